#pragma once

// The drawing pieces of progress charts: fonts, colours, the picture list and
// the small text routines. The charts themselves paint through
// TGraphicalStateChart; these are shared with anything else that draws on a
// chart bitmap (the status strip, previews).

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRgb>
#include <QString>
#include <QStringList>

class QPainter;

namespace ChartGeometry {
// Height of one title line, and of a box without a title.
inline constexpr int LineHeight = 20;
// Vertical room between two boxes; the arrow sits in it.
inline constexpr int StateGap = 14;
// Room right of a normal box for the e-mail icon and its mark.
inline constexpr int IconRoom = 38;
// Margins of the stage column.
inline constexpr int LeftMargin = 12;
inline constexpr int TopMargin = 12;
inline constexpr int TopMarginWithHeader = 32;
inline constexpr int RightMargin = 27;
// Longest column drawn, before the top and bottom margin.
inline constexpr int ContentCap = 1000;
// A title narrower than the layout width less this stays on one line.
inline constexpr int OneLineSlack = 120;
} // namespace ChartGeometry

namespace ChartColours {
inline constexpr QRgb CompletedFill = 0xFFC0C0C0;
inline constexpr QRgb CompletedFillNormal = 0xFFEBE3D2;
inline constexpr QRgb CurrentFill = 0xFFA9BCE7;
inline constexpr QRgb CurrentOverdueFill = 0xFFF39DA5;
inline constexpr QRgb PendingFill = 0xFFE7ECF8;
inline constexpr QRgb PendingOverdueFill = 0xFFFCE4E6;
inline constexpr QRgb Border = 0xFF4B5B5A;
inline constexpr QRgb BorderCompleted = 0x4F4B5B5A;
inline constexpr QRgb Text = 0xFF060606;
// Greyed against Text, yet dark enough to be read on either completed fill.
inline constexpr QRgb TextCompleted = 0xFF4A4A4A;
inline constexpr QRgb HotBorder = 0xFFA13B45;
inline constexpr QRgb HeaderBorder = 0xFF94A6D4;
inline constexpr QRgb HeaderCaption = 0xFF3459B5;
inline constexpr QRgb HeaderUnderline = 0xFFA6BAE6;
inline constexpr QRgb DefaultBackground = 0xFFDAE2F4;
inline constexpr QRgb EditorBackground = 0xFFF8E2E4;
} // namespace ChartColours

// The picture list of the charts, 32-bit with alpha.
enum ChartPictureIndex {
    PictureEnvelope = 0,      // 18 x 15, the e-mail icon of a stage
    PictureEmailedTick = 1,   // 24 x 21, over the icon: the e-mail was sent
    PictureCompletedTick = 2, // 28 x 23, a completed stage
    PictureHotEnvelope = 3,   // 18 x 15, the e-mail icon under the mouse
    PictureUnsentCross = 4,   // 16 x 14, over the icon: completed, e-mail not sent
    ChartPictureCount = 5
};

// The picture of that index (drawn once, then kept); a null image for an
// index out of range.
const QImage &ChartPicture(int index);

// Stage titles and the header caption. Sizes are in pixels, as the charts are
// laid out in pixels whatever the screen's resolution.
const QFont &ChartTitleFont();
const QFont &ChartHeaderFont();

// The fill of a stage box by its state (grey when completed).
QRgb StageFillColour(bool completed, bool current, bool overdue);

// The colour of a stage's title and that of the box it is written on, in a
// full or a compact chart (not under the mouse).
struct StageTitleColours {
    QRgb text;
    QRgb fill;
};
StageTitleColours StageTitleColoursOf(bool completed, bool current, bool overdue, bool compact);

// The title cut into lines for a layout width: one line when it is narrow
// enough, else one word per line, a word wider than the width broken into
// pieces that end in "-". An empty title gives no lines.
QStringList WrapTitleLines(const QFontMetrics &metrics, const QString &title, int width);

// The text with its end replaced by dots: up to two characters unchanged,
// three keep two and one dot, four keep two and two dots, longer ones lose
// their last three characters to "...".
QString AddEllipsis(const QString &text);

// The longest start of the text, ended by AddEllipsis, that is narrower than
// maxWidth. Empty when the text is empty or there is no room at all.
QString FitTextToWidth(const QFontMetrics &metrics, int maxWidth, const QString &text);

// Draws text with its top-left corner at (x, y) in the painter's font, when
// it fits the height of the painter's device less bottomMargin; a text too
// wide for the device's width less rightMargin is shortened first. level 0
// draws without anti-aliasing. False when nothing was drawn.
bool DrawTextFitted(QPainter &painter, int rightMargin, int bottomMargin, int x, int y, const QString &text,
                    int level, QRgb colour);
// The same on a bitmap with a font.
bool DrawTextFitted(QImage &bitmap, const QFont &font, int rightMargin, int bottomMargin, int x, int y,
                    const QString &text, int level, QRgb colour);
