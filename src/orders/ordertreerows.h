#pragma once

#include "core/displayformat.h"
#include "orders/chartpainting.h"
#include "orders/orderrecords.h"

#include <QDateTime>
#include <QRgb>
#include <QString>


// What the order tree shows for an order and its lines: the HTML texts of the
// cells, the row pictures and the colour of the selected order. Plain
// functions over the records, so the rules hold without a window.

// The cells of a tree row, in column order.
enum OrderTreeColumn {
    ColName = 0,
    ColOrder = 1,
    ColUnpaidImage = 2,
    ColMemoImage = 3,
    OrderTreeColumnCount = 4,
};

// The four column pictures named in the cell markup.
inline constexpr const char *PicOutstanding = "Outstanding";
inline constexpr const char *PicOutstandingDisabled = "OutstandingDisabled";
inline constexpr const char *PicUnpaid = "Unpaid";
inline constexpr const char *PicUnpaidDisabled = "UnpaidDisabled";

// The markup that shows one of the column pictures at 16 x 16.
QString PictureMarkup(const QString &name);

// The masks and separators the amounts are shown with. The locale is read
// once per fill, not once per cell.
struct TOrderRowFormat {
    QString TotalsMask = QStringLiteral("#,##0.00");
    QString PriceMask = QStringLiteral("#,##0.000");
    DisplayLocale Locale = DisplayLocale::program();

    bool operator==(const TOrderRowFormat &) const = default;
};

QString OrderRowMainText(const TOrder &order);
QString OrderRowOrderText(const TOrder &order, const TOrderRowFormat &format);
QString OrderRowUnpaidText(const TOrder &order);
QString OrderRowMemoText(const TOrder &order);
// Whether the unpaid picture of an order's row is lit (an unpaid purchase
// order), and the picture cells by whether they are lit.
bool OrderRowUnpaidLit(const TOrder &order);
QString UnpaidPictureText(bool lit);
QString MemoPictureText(bool lit);
QString ItemRowMainText(const TOrderItem &line, const TOrderRowFormat &format);
QString ItemRowOrderText(const TOrder &order, const TOrderItem &line, const TOrderRowFormat &format);

// A quantity in the general number format: up to 15 significant digits, no
// trailing zeros, no thousands separators.
QString GeneralNumberText(double value, QChar decimalSeparator);

// The text a reader sees in the main cell of a row, without the markup (the
// two lines of an order row are joined by a line break).
QString OrderRowVisibleText(const TOrder &order);
QString ItemRowVisibleText(const TOrderItem &line, const TOrderRowFormat &format);
// What a line's visible text shows before the description: the quantity and
// the unit.
QString ItemRowVisiblePrefix(const TOrderItem &line, const TOrderRowFormat &format);
// The same for the "Order" cell: the number, then the amount.
QString OrderRowOrderVisibleText(const TOrder &order, const TOrderRowFormat &format);
QString ItemRowOrderVisibleText(const TOrder &order, const TOrderItem &line, const TOrderRowFormat &format);
// What the picture cells of an order row say to a reader: "Unpaid" and
// "Open memos" when their picture is lit, else nothing.
QString OrderRowUnpaidVisibleText(const TOrder &order);
QString OrderRowMemoVisibleText(const TOrder &order);

// 0 every line received, 1 some, 2 none (also without lines); from the
// loaded lines, without reading the database.
int ReceivedStatusOfLines(const TOrder &order);

// The picture of an order's row (index into the seventeen row pictures) at
// the time now, and of a line's row (-1 for none).
int OrderRowPicture(const TOrder &order, const QDateTime &now);
int ItemRowPicture(const TOrder &order, const TOrderItem &line);

// The colour (0xAARRGGBB) that marks the selected order: its chart's
// background and the tint of its tabs.
QRgb OrderRowColour(const TOrder &order);
inline constexpr QRgb NoOrderColour = ChartColours::DefaultBackground;
