// Fonts, colours and the text routines of the progress charts.

#include "chartpainting.h"

#include <QPainter>

namespace {

QFont makeFont(int pixelSize)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(true);
    return f;
}

// A piece of a word too wide for the width: as many characters as fit with
// the hyphen, but at least one so that breaking always ends.
int fittingPrefix(const QFontMetrics &fm, const QString &word, int width)
{
    int n = 1;
    while (n < word.size() && fm.horizontalAdvance(word.left(n + 1) + QLatin1Char('-')) <= width)
        ++n;
    return n;
}

} // namespace

const QFont &ChartTitleFont()
{
    // 10 points at the 96 dots per inch the chart geometry assumes.
    static const QFont font = makeFont(13);
    return font;
}

const QFont &ChartHeaderFont()
{
    // 8 points at 96 dots per inch.
    static const QFont font = makeFont(11);
    return font;
}

QRgb StageFillColour(bool completed, bool current, bool overdue)
{
    using namespace ChartColours;
    if (completed)
        return CompletedFill;
    if (current)
        return overdue ? CurrentOverdueFill : CurrentFill;
    return overdue ? PendingOverdueFill : PendingFill;
}

StageTitleColours StageTitleColoursOf(bool completed, bool current, bool overdue, bool compact)
{
    using namespace ChartColours;
    return {completed ? TextCompleted : Text,
            completed && !compact ? CompletedFillNormal : StageFillColour(completed, current, overdue)};
}

QStringList WrapTitleLines(const QFontMetrics &fm, const QString &title, int width)
{
    QStringList lines;
    if (title.isEmpty())
        return lines;
    if (fm.horizontalAdvance(title) < width - ChartGeometry::OneLineSlack) {
        lines << title;
        return lines;
    }
    // Every blank starts a new line, so two blanks leave an empty one.
    const QStringList words = title.split(QLatin1Char(' '));
    for (QString word : words) {
        while (word.size() > 1 && fm.horizontalAdvance(word) > width) {
            const int n = fittingPrefix(fm, word, width);
            lines << word.left(n) + QLatin1Char('-');
            word = word.mid(n);
        }
        lines << word;
    }
    return lines;
}

QString AddEllipsis(const QString &text)
{
    const qsizetype len = text.size();
    if (len <= 2)
        return text;
    if (len == 3)
        return text.left(2) + QLatin1Char('.');
    if (len == 4)
        return text.left(2) + QLatin1String("..");
    return text.left(len - 3) + QLatin1String("...");
}

QString FitTextToWidth(const QFontMetrics &fm, int maxWidth, const QString &text)
{
    // Without room or text there is nothing to shorten, and the estimate
    // below would divide by zero.
    if (text.isEmpty() || maxWidth <= 0)
        return QString();
    const int len = int(text.size());
    const float average = float(fm.horizontalAdvance(text)) / float(len);
    if (average <= 0.0f)
        return text;
    auto shortened = [&](int n) { return AddEllipsis(text.left(n)); };

    int n = qBound(0, int(float(maxWidth) / average), len);
    if (fm.horizontalAdvance(shortened(n)) < maxWidth) {
        while (n <= len && fm.horizontalAdvance(shortened(n)) < maxWidth)
            ++n;
        --n;
    } else {
        // At n = 0 the text is empty and fits any positive width.
        while (n > 0 && fm.horizontalAdvance(shortened(n)) >= maxWidth)
            --n;
    }
    return shortened(qMin(n, len));
}

bool DrawTextFitted(QPainter &painter, int rightMargin, int bottomMargin, int x, int y, const QString &text,
                    int level, QRgb colour)
{
    const QPaintDevice *device = painter.device();
    if (!device)
        return false;
    const int availableWidth = device->width() - rightMargin;
    const int availableHeight = device->height() - bottomMargin;
    const QFontMetrics fm = painter.fontMetrics();
    if (y + fm.height() > availableHeight)
        return false;
    QString shown = text;
    if (x + fm.horizontalAdvance(shown) > availableWidth)
        shown = FitTextToWidth(fm, availableWidth - x, shown);
    const bool antialiased = painter.testRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing, level > 0);
    painter.setPen(QColor::fromRgba(colour));
    painter.drawText(x, y + fm.ascent(), shown);
    painter.setRenderHint(QPainter::TextAntialiasing, antialiased);
    return true;
}

bool DrawTextFitted(QImage &bitmap, const QFont &font, int rightMargin, int bottomMargin, int x, int y,
                    const QString &text, int level, QRgb colour)
{
    if (bitmap.isNull())
        return false;
    QPainter painter(&bitmap);
    painter.setFont(font);
    return DrawTextFitted(painter, rightMargin, bottomMargin, x, y, text, level, colour);
}
