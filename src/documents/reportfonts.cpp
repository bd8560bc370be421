#include "documents/reportfonts.h"

#include <QFontMetricsF>
#include <QImage>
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
    // The longest start that fits: at least one character, so a line always
    // moves on.
    qsizetype low = 1;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (measured(text.left(mid)) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    return text.left(low);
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
    QStringList lines;
    for (const QString &paragraph : normalised.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString &word : words(paragraph)) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (measured(candidate) <= fits) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            line = word;
            // A word wider than the whole line is broken where it overflows.
            while (line.size() > 1 && measured(line) > fits) {
                const QString head = cut(line, width);
                lines << head;
                line = line.mid(head.size());
            }
        }
        lines << line;
    }
    return lines;
}
