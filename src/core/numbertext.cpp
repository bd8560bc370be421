#include "numbertext.h"

#include "appglobals.h"
#include "core/messages.h"
#include "translation.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

QChar separatorOr(QChar sep)
{
    return sep.isNull() ? App().DecimalSeparator : sep;
}

QString repair(const QString &text, QChar sep)
{
    QString s = text;
    // The last non-digit is taken as the decimal separator...
    for (int i = s.size() - 1; i >= 0; --i) {
        if (!s.at(i).isDigit() || s.at(i).unicode() > 127) {
            s[i] = sep;
            break;
        }
    }
    // ...and of the rest only digits and signs stay.
    bool kept = false;
    for (int i = s.size() - 1; i >= 0; --i) {
        const QChar c = s.at(i);
        if (c == sep && !kept) {
            kept = true;
            continue;
        }
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digit && c != QLatin1Char('+') && c != QLatin1Char('-'))
            s.remove(i, 1);
    }
    return s;
}

void reportNotANumber(const QString &repaired)
{
    ShowInfoMessage(TranslateText(QStringLiteral("An error occurred while trying to convert the Number")) + QStringLiteral(" \"")
                        + repaired + QLatin1Char('"'));
}

} // namespace

QString SanitiseFileName(const QString &text)
{
    QString out = text;
    for (QChar c : {QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char(':'), QLatin1Char('*'), QLatin1Char('?'),
                    QLatin1Char('"'), QLatin1Char('<'), QLatin1Char('>'), QLatin1Char('|')})
        out.replace(c, QLatin1Char('-'));
    return out;
}

QString DigitsAndSeparatorOnly(const QString &text, QChar decimalSeparator)
{
    const QChar sep = separatorOr(decimalSeparator);
    QString out;
    for (QChar c : text)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == sep)
            out += c;
    return out;
}

bool StrictTextToFloat(const QString &text, QChar decimalSeparator, double &value)
{
    const QString t = text.trimmed();
    const QString sep = QRegularExpression::escape(QString(decimalSeparator));
    const QRegularExpression shape(QStringLiteral("^[+-]?(\\d+(%1\\d*)?|%1\\d+)([eE][+-]?\\d+)?$").arg(sep));
    if (!shape.match(t).hasMatch())
        return false;
    QString c = t;
    c.replace(decimalSeparator, QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(c, &ok);
    if (ok)
        value = v;
    return ok;
}

double ParseNumberTolerant(const QString &text, QChar decimalSeparator)
{
    if (text.isEmpty())
        return 0;
    const QChar sep = separatorOr(decimalSeparator);
    double v = 0;
    if (StrictTextToFloat(text, sep, v))
        return v;
    const QString repaired = repair(text, sep);
    if (StrictTextToFloat(repaired, sep, v))
        return v;
    reportNotANumber(repaired);
    return 0;
}

QString CleanNumberText(const QString &text, QChar decimalSeparator)
{
    if (text.isEmpty())
        return text;
    const QChar sep = separatorOr(decimalSeparator);
    double v = 0;
    if (StrictTextToFloat(text, sep, v))
        return text;
    const QString repaired = repair(text, sep);
    if (!StrictTextToFloat(repaired, sep, v))
        reportNotANumber(repaired);
    return repaired;
}
