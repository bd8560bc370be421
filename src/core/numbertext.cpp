/*
 * Turns typed text into numbers at three levels of tolerance. StrictTextToFloat accepts one shape
 * with a given decimal separator. ParseNumberTolerant and CleanNumberText retry with a repaired
 * text and report a failure in a message box. ParseAmount reads prices silently, telling decimal
 * from thousands separators by their kind, count and grouping. A null separator argument means the
 * one kept in App(), and small helpers cover case-free comparison, file names and digit filtering.
 */
#include "numbertext.h"

#include "appglobals.h"
#include "core/messages.h"
#include "translation.h"

#include <QLocale>

#include <cmath>

namespace {

QChar separatorOr(QChar sep)
{
    return sep.isNull() ? App().DecimalSeparator : sep;
}

// The rightmost non-digit becomes the only decimal separator and every other non-digit except a
// sign goes. With sep '.', "12,5" becomes "12.5", and "1.234,5" becomes "1.234.5" and then
// "1234.5".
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
        // The first sep met from the end is the one the first loop placed, since it replaced the
        // rightmost non-digit. Every earlier sep is dropped, and signs stay wherever they stand.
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
    ShowInfoMessage(TranslateText(QStringLiteral("An error occurred while trying to convert the Number \"%1\"")).arg(repaired));
}

} // namespace

bool SameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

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
    // Every separator is kept, not just one, and signs are dropped: "-1.2.3" with '.' gives
    // "1.2.3".
    for (QChar c : text)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == sep)
            out += c;
    return out;
}

namespace {

// Whether t reads [+-]digits[sep digits] or [+-]sep digits, with an optional
// exponent [eE][+-]digits. A scan, not a pattern: an import reads a price per
// record through here.
bool hasNumberShape(QStringView t, QChar sep)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    auto digits = [&] {
        const qsizetype from = i;
        while (i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'))
            ++i;
        return i - from;
    };
    // Examples after trimming: "-.5e3" and "5." pass, while ".", "e5", "1e" and any text with a
    // character after the number fail.
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    const qsizetype whole = digits();
    qsizetype fraction = 0;
    if (i < n && t[i] == sep) {
        ++i;
        fraction = digits();
    }
    if (whole == 0 && fraction == 0)
        return false;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == n;
}

} // namespace

bool StrictTextToFloat(const QString &text, QChar decimalSeparator, double &value)
{
    const QString t = text.trimmed();
    if (!hasNumberShape(t, decimalSeparator))
        return false;
    QString c = t;
    // Mapping the separator to '.' lets the C locale, which takes no grouping, convert the text
    // once its shape is known. value is left untouched on failure.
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
    // The repaired text is tried only when the text as typed fails, and the message names it when
    // that fails too.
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
    // Text that already converts comes back unchanged. Otherwise the repaired text is returned
    // even when it still fails, after the message.
    if (StrictTextToFloat(text, sep, v))
        return text;
    const QString repaired = repair(text, sep);
    if (!StrictTextToFloat(repaired, sep, v))
        reportNotANumber(repaired);
    return repaired;
}

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Characters that can only group thousands.
bool isSpacing(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F) || c == QLatin1Char('\'')
        || c == QChar(0x2019);
}

// Digits in groups of three after a first group of one to three, the groups
// parted by any of the grouping characters.
bool validGrouping(const QString &integerPart)
{
    // For "1 250 000" the groups are 1, 3 and 3 and pass. "1234 567" fails on a first group of
    // four, and a leading, doubled or trailing grouping character fails on an empty or short
    // group.
    int group = 0;
    bool first = true;
    for (QChar c : integerPart) {
        if (isDigit(c)) {
            ++group;
            continue;
        }
        if (group == 0 || (first ? group > 3 : group != 3))
            return false;
        first = false;
        group = 0;
    }
    return first ? group > 0 : group == 3;
}

} // namespace

bool ParseAmount(const QString &text, double &value, QChar decimalSeparator)
{
    value = 0;
    const QChar dec = separatorOr(decimalSeparator);
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t.at(0) == QLatin1Char('-');
        t = t.mid(1).trimmed();
    }
    if (t.isEmpty())
        return false;

    auto isPoint = [dec](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char(',') || c == dec; };
    int lastMark = -1;
    int points = 0;      // "." and "," (and the decimal separator) in all
    int lastKindCount = 0; // how often the last of them occurs
    bool spacing = false;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (isDigit(c))
            continue;
        if (isPoint(c)) {
            ++points;
            lastMark = i;
        } else if (isSpacing(c)) {
            spacing = true;
        } else {
            return false;
        }
    }
    // This counts the character at lastMark. It differs from points exactly when a second kind of
    // point occurs.
    if (lastMark >= 0)
        lastKindCount = int(t.count(t.at(lastMark)));

    int decimalAt = -1;
    if (lastMark >= 0) {
        const QChar last = t.at(lastMark);
        if (lastKindCount != points) {
            // Both kinds: the last one is the decimal separator, once only.
            if (lastKindCount > 1)
                return false;
            decimalAt = lastMark;
        } else if (lastKindCount == 1) {
            const QString before = t.left(lastMark);
            const QString after = t.mid(lastMark + 1);
            // For a single mark used once: "1,250" with '.' is grouped (1250), "12,50" and "0,250"
            // are decimal (12.5 and 0.25), and "1,250" with ',' is 1.25, because the mark is then
            // the decimal separator.
            const bool looksGrouped = !spacing && after.size() == 3 && before.size() >= 1 && before.size() <= 3
                && before.at(0) != QLatin1Char('0');
            if (last == dec || !looksGrouped)
                decimalAt = lastMark;
        }
        // Else one kind, several times: it groups thousands.
    }

    const QString integerPart = decimalAt >= 0 ? t.left(decimalAt) : t;
    const QString fraction = decimalAt >= 0 ? t.mid(decimalAt + 1) : QString();
    for (QChar c : fraction)
        if (!isDigit(c))
            return false;
    QString digits;
    for (QChar c : integerPart)
        if (isDigit(c))
            digits += c;
    // Grouping is checked only when the integer part holds non-digits. "1.250,00" with '.' splits
    // at the comma into "1.250" and "00"; the groups 1 and 3 pass, giving 1250.
    if (digits.size() != integerPart.size() && !validGrouping(integerPart))
        return false;
    if (digits.isEmpty() && fraction.isEmpty())
        return false;
    bool ok = false;
    // The parts are joined with '.' for the C locale, an empty side standing as "0", so ",5" reads
    // 0.5. isfinite turns away an infinite result.
    const double v = QLocale::c().toDouble((digits.isEmpty() ? QStringLiteral("0") : digits) + QLatin1Char('.')
                                               + (fraction.isEmpty() ? QStringLiteral("0") : fraction),
                                           &ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = negative ? -v : v;
    return true;
}
