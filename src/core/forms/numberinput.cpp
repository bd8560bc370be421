#include "core/forms/numberinput.h"

#include "core/displayformat.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/taxrates.h"
#include "core/translation.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

NumberSpinBox::NumberSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    setLocale(DisplayLanguageLocale());
}

QString NumberSpinBox::typedNumber(const QString &text) const
{
    QString t = text;
    if (!prefix().isEmpty() && t.startsWith(prefix()))
        t.remove(0, prefix().size());
    if (!suffix().isEmpty() && t.endsWith(suffix()))
        t.chop(suffix().size());
    return t.trimmed();
}

QChar NumberSpinBox::decimalSeparator() const
{
    const QString point = locale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

QValidator::State NumberSpinBox::validate(QString &text, int &) const
{
    const QString t = typedNumber(text);
    // Only what a number is written with can be typed; a number on its way
    // ("1.", "-", "1.2") waits for the rest.
    for (const QChar c : t) {
        const bool part = c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('-')
            || c == QLatin1Char('+') || c == QLatin1Char(' ') || c == QLatin1Char('\'') || c == QChar(0x00A0)
            || c == QChar(0x202F) || c == QChar(0x2019) || c == decimalSeparator();
        if (!part)
            return QValidator::Invalid;
    }
    double value = 0;
    if (!ParseAmount(t, value, decimalSeparator()))
        return QValidator::Intermediate;
    return value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

double NumberSpinBox::valueFromText(const QString &text) const
{
    double v = 0;
    return ParseAmount(typedNumber(text), v, decimalSeparator()) ? v : value();
}

void NumberSpinBox::fixup(QString &) const
{
    // Qt's own drops the language's group separator, which would make
    // "1.234,5" typed on an English box 1.2345: what the reader does not
    // take is left as typed, and refused.
}

QString NumberSpinBox::rangeMessage() const
{
    if (!rangeMessage_.isEmpty())
        return rangeMessage_;
    auto shown = [this](double v) { return locale().toString(v, 'f', QLocale::FloatingPointShortest); };
    return TranslateText("Please enter a number between %1 and %2.").arg(shown(minimum()), shown(maximum()));
}

void NumberSpinBox::keepRefusedText(const QString &typed)
{
    // The numbers taken on the way ("1.23" of "1.234,5") are given back.
    setValue(typing_ ? valueBeforeTyping_ : value());
    typing_ = false;
    lineEdit()->setText(typed);
}

void NumberSpinBox::tellRefused()
{
    ShowInfoMessage(rangeMessage());
    // The box's page comes forward, so that the focus can go into it.
    for (QWidget *w = this; w && !w->isWindow(); w = w->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        if (!stack)
            continue;
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
            tabs->setCurrentWidget(w);
        else
            stack->setCurrentWidget(w);
    }
    setFocus(Qt::OtherFocusReason);
}

bool NumberSpinBox::takeTypedNumber()
{
    if (hasAcceptableInput()) {
        interpretText();
        typing_ = false;
        return true;
    }
    keepRefusedText(lineEdit()->text());
    tellRefused();
    return false;
}

void NumberSpinBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A refused text stays, and so does the form: its default button is
        // not pressed.
        if (!takeTypedNumber()) {
            event->accept();
            return;
        }
    } else if (!typing_ && !event->text().isEmpty()) {
        typing_ = true;
        valueBeforeTyping_ = value();
    }
    QDoubleSpinBox::keyPressEvent(event);
}

void NumberSpinBox::focusInEvent(QFocusEvent *event)
{
    typing_ = false;
    QDoubleSpinBox::focusInEvent(event);
}

void NumberSpinBox::focusOutEvent(QFocusEvent *event)
{
    const QString typed = lineEdit()->text();
    const bool taken = hasAcceptableInput();
    QDoubleSpinBox::focusOutEvent(event);
    if (taken) {
        typing_ = false;
        return;
    }
    keepRefusedText(typed);
    // Leaving by Tab is done typing: the refusal follows once the focus has
    // moved. A click elsewhere may be on Cancel, so there the form's check
    // tells.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && !hasAcceptableInput())
                tellRefused();
        });
}

bool TakeTypedNumbers(QWidget *form)
{
    for (NumberSpinBox *box : form->findChildren<NumberSpinBox *>())
        if (!box->takeTypedNumber())
            return false;
    return true;
}

NumberSpinBox *TaxRateBox(const char *name, QWidget *parent)
{
    auto *box = new NumberSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(3);
    box->setRange(0, MaxTaxRate);
    box->setRangeMessage(TaxRateRangeMessage());
    return box;
}
