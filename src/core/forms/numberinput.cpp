#include "core/forms/numberinput.h"

#include "core/displayformat.h"
#include "core/numbertext.h"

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
    // take is left as typed, and the box keeps its value.
}
