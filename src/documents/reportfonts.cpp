#include "documents/reportfonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextBoundaryFinder>
#include <QtMath>

#include <algorithm>

namespace {

// Pixels of a point at 96 per inch, rounded as the layouts' fonts were.
int pixelsOfPoints(double points)
{
    return qMax(1, qRound(points * 96.0 / 72.0));
}

// A device of 96 dots per inch (a QImage's default) to measure on.
const QPaintDevice *measuringDevice()
{
    static const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    return &device;
}

// Where each character of text ends, in UTF-16 units. A text is only ever
// cut between them: a letter beyond the Basic Multilingual Plane (an emoji,
// a rare CJK letter) takes two units and an accent may follow its letter,
// and half of one prints as a replacement box.
QList<qsizetype> characterEnds(const QString &text)
{
    QList<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() != -1)
        ends << finder.position();
    return ends;
}

bool oneCharacter(const QString &text)
{
    return characterEnds(text).size() <= 1;
}

} // namespace

QFont ReportQFont(const ReportFont &font)
{
    QString family = font.face;
    QFont::Weight weight = font.bold ? QFont::Bold : QFont::Normal;
    if (font.face.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0) {
        family = QStringLiteral("DejaVu Sans");
    } else if (font.face.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) {
        family = QStringLiteral("Liberation Sans");
    } else if (font.face.compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0) {
        // Liberation Sans has no black face: the heaviest installed one serves.
        family = QStringLiteral("Liberation Sans");
        weight = QFont::Black;
    }
    QFont f(family);
    f.setPixelSize(pixelsOfPoints(font.pointSize));
    f.setWeight(weight);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    // Unhinted outlines measure the same at every size and on every screen.
    f.setHintingPreference(QFont::PreferNoHinting);
    // No OpenType shaping for scripts that do without it: its ligatures put
    // one glyph for "fi" or "ff" into a PDF, whose text then reads "Oﬃce" to
    // a search or a copy. The layout measures with this font, so its widths
    // are the drawn ones.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferNoShaping));
    return f;
}

ReportTextMeasure::ReportTextMeasure(const ReportFont &font)
    : font_(ReportQFont(font))
    , metrics_(std::make_unique<QFontMetricsF>(font_, measuringDevice()))
    , lineHeight_(qCeil(metrics_->height()))
{
}

ReportTextMeasure::~ReportTextMeasure() = default;

double ReportTextMeasure::measured(const QString &text) const
{
    return metrics_->horizontalAdvance(text);
}

double ReportTextMeasure::width(const QString &text) const
{
    if (const auto known = widths_.constFind(text); known != widths_.cend())
        return *known;
    // Bounded: the texts of a year's listing that never come again (order
    // numbers and names) would otherwise all be kept until it is laid out.
    constexpr qsizetype MostRemembered = 8192;
    if (widths_.size() >= MostRemembered)
        widths_.clear();
    const double measuredWidth = measured(text);
    widths_.insert(text, measuredWidth);
    return measuredWidth;
}

QString ReportTextMeasure::cut(const QString &text, double width) const
{
    if (this->width(text) <= width)
        return text;
    // The longest start of whole characters that fits: at least one, so a
    // line always moves on.
    const QList<qsizetype> ends = characterEnds(text);
    qsizetype low = 0;
    qsizetype high = ends.size() - 1;
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (measured(text.left(ends[mid])) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    return text.left(ends.value(low, text.size()));
}

QStringList ReportTextMeasure::words(const QString &line)
{
    QStringList pieces;
    for (const QString &word : line.split(QLatin1Char(' '))) {
        // A colon or mark set off by a space stays on its word's line.
        const bool punctuation = !word.isEmpty() && std::all_of(word.cbegin(), word.cend(), [](QChar c) {
            return QStringLiteral(":;!?%\u00bb").contains(c);
        });
        if (punctuation && !pieces.isEmpty() && !pieces.last().isEmpty())
            pieces.last() += QLatin1Char(' ') + word;
        else
            pieces << word;
    }
    return pieces;
}

namespace {

const QChar Ellipsis(0x2026);

// A word with a digit, or with capitals and no small letter, is a code: an
// order code, a part, account or order number ("NF-203", "12-345-67",
// "KTO-2026-0004711-SUED", "DIN-ISO"). A reader copies it as printed, so it
// is never broken at its hyphens.
bool isCode(const QString &word)
{
    bool digits = false, capitals = false, small = false;
    for (const QChar c : word) {
        digits = digits || c.isDigit();
        capitals = capitals || c.isUpper();
        small = small || c.isLower();
    }
    return digits || (capitals && !small);
}

// Where a word of words joined by hyphens may break: after a hyphen between
// letters ("M\u00fcller-" / "L\u00fcdenscheidt"), so that "-5", a dash set off by
// spaces and a code stay as they are.
bool breaksAfter(const QString &word, qsizetype i)
{
    return word[i] == QLatin1Char('-') && i > 0 && i + 1 < word.size() && word[i - 1].isLetter()
        && word[i + 1].isLetter();
}

// A word's parts, each ending at a hyphen it may break after.
QStringList hyphenParts(const QString &word)
{
    if (isCode(word))
        return {word};
    QStringList parts;
    qsizetype from = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (breaksAfter(word, i)) {
            parts << word.mid(from, i + 1 - from);
            from = i + 1;
        }
    }
    parts << word.mid(from);
    return parts;
}

} // namespace

QStringList ReportTextMeasure::pieces(const QString &line)
{
    QStringList out;
    for (const QString &word : words(line))
        out << hyphenParts(word);
    return out;
}

QString ReportTextMeasure::elided(const QString &text, double width) const
{
    if (this->width(text) <= width + 0.01)
        return text;
    return endedWithEllipsis(text, width);
}

QString ReportTextMeasure::endedWithEllipsis(const QString &line, double width) const
{
    const double room = width - measured(QString(Ellipsis));
    QString start = room > 0 && measured(line) > room ? cut(line, room) : line;
    // cut keeps one character even where none fits.
    if (room <= 0 || measured(start) > room)
        start.clear();
    while (start.endsWith(QLatin1Char(' ')))
        start.chop(1);
    return start + Ellipsis;
}

QStringList ReportTextMeasure::wrap(const QString &text, double width) const
{
    // A little slack, so a text that fits exactly stays on its line whatever
    // the rounding of its advances.
    const double fits = width + 0.01;
    // Most cells fit on their line whole: one measure of the text, mostly one
    // remembered, rather than one per word. Leading spaces are dropped below.
    const bool oneParagraph = !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
    if (oneParagraph && !text.startsWith(QLatin1Char(' ')) && this->width(text) <= fits)
        return {text};
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const double hyphen = measured(QStringLiteral("-"));
    QStringList lines;
    for (const QString &paragraph : normalised.split(QLatin1Char('\n'))) {
        QString line;
        const QStringList paragraphWords = words(paragraph);
        for (qsizetype w = 0; w < paragraphWords.size(); ++w) {
            const QStringList parts = hyphenParts(paragraphWords[w]);
            for (qsizetype p = 0; p < parts.size(); ++p) {
                // The parts of one word follow each other without a space.
                const bool spaced = p == 0 && w > 0;
                const QString candidate = line.isEmpty() ? parts[p] : line + (spaced ? QStringLiteral(" ") : QString()) + parts[p];
                if (measured(candidate) <= fits) {
                    line = candidate;
                    continue;
                }
                if (!line.isEmpty())
                    lines << line;
                line = parts[p];
                // A part wider than the whole line, as a last resort, is broken
                // after a hyphen of its own where one fits (a code then reads
                // as written), else where it overflows, marked with a hyphen.
                while (measured(line) > fits && !oneCharacter(line)) {
                    QString head = cut(line, width);
                    const qsizetype dash = head.size() < line.size() ? head.lastIndexOf(QLatin1Char('-')) : -1;
                    if (dash > 0) {
                        head.truncate(dash + 1);
                    } else {
                        head = cut(line, width - hyphen);
                        if (head.size() >= line.size())
                            head.truncate(characterEnds(line).first());
                    }
                    line = line.mid(head.size());
                    if (!head.endsWith(QLatin1Char('-')) && !oneCharacter(head))
                        head += QLatin1Char('-');
                    lines << head;
                }
            }
        }
        lines << line;
    }
    return lines;
}
