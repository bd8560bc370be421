/*
 * Builds what each tree cell shows for an order and its lines, working from the records alone.
 * Each cell has an HTML form for the view, with every record text escaped and amounts formatted by
 * the masks and locale of a TOrderRowFormat. It also has a plain visible form without markup, used
 * by searching and width sampling. The plain forms join the same parts in the same order as the
 * markup forms, with a line break where the markup has br, so the two must change together. The
 * remaining functions choose a row's picture index and the selected order's colour from its flags.
 */
#include "orders/ordertreerows.h"

#include "core/translation.h"
#include "core/textcontrast.h"

namespace {

QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

// Gray opens a font tag that each caller closes. Both strings are built once at static
// initialisation, from the colour MarkupColour gives at that time.
const QString Gray = QStringLiteral("<font color=\"%1\">").arg(MarkupColour(QuietTextColour));
const QString Navy = QStringLiteral("<html><font color=\"navy\">");

// An invalid due date never counts as overdue, and the comparison is strict, so a due date equal
// to now is not yet late.
bool overdue(const TOrder &order, const QDateTime &now)
{
    return order.OrderDueDate.isValid() && now > order.OrderDueDate;
}

} // namespace

QString PictureMarkup(const QString &name)
{
    return QStringLiteral("<html><img src=\"%1\" width=\"16\" height=\"16\"></html>").arg(name);
}

QString OrderRowMainText(const TOrder &order)
{
    return QStringLiteral("<html>") + esc(order.OrderName) + QStringLiteral("<br>") + Gray + esc(order.CompanyName)
        + QStringLiteral("</font>");
}

QString OrderRowOrderText(const TOrder &order, const TOrderRowFormat &format)
{
    // A quote request shows only its number, with no amount line.
    if (order.Quote)
        return Navy + esc(order.QuoteNumber) + QStringLiteral("</font>");
    return Navy + esc(order.PurchaseOrderNo) + QStringLiteral("</font><br>") + Gray + esc(order.OrderCurrency)
        + esc(FormatFloat(format.TotalsMask, order.NetTotal, format.Locale)) + QStringLiteral("</font>");
}

// The four picture cells: made once, shared by every row.
QString UnpaidPictureText(bool lit)
{
    // Each markup string is made on first use; later calls return a QString that shares its data.
    static const QString unpaid = PictureMarkup(QLatin1String(PicUnpaid));
    static const QString disabled = PictureMarkup(QLatin1String(PicUnpaidDisabled));
    return lit ? unpaid : disabled;
}

QString MemoPictureText(bool lit)
{
    static const QString outstanding = PictureMarkup(QLatin1String(PicOutstanding));
    static const QString disabled = PictureMarkup(QLatin1String(PicOutstandingDisabled));
    return lit ? outstanding : disabled;
}

bool OrderRowUnpaidLit(const TOrder &order)
{
    // Quote requests are never lit, whatever their paid flag says.
    return !order.OrderPaid && !order.Quote;
}

QString OrderRowUnpaidText(const TOrder &order)
{
    return UnpaidPictureText(OrderRowUnpaidLit(order));
}

QString OrderRowMemoText(const TOrder &order)
{
    return MemoPictureText(order.HasOpenMemos);
}

QString GeneralNumberText(double value, QChar decimalSeparator)
{
    // The 'g' format with 15 digits drops trailing zeros and switches to exponent form for extreme
    // values: 2.5 gives "2.5", 3.0 gives "3" and 1e20 gives "1e+20". With a comma separator, 2.5
    // becomes "2,5".
    QString s = QString::number(value, 'g', 15);
    if (decimalSeparator != QLatin1Char('.'))
        s.replace(QLatin1Char('.'), decimalSeparator);
    return s;
}

QString ItemRowMainText(const TOrderItem &line, const TOrderRowFormat &format)
{
    return QStringLiteral("<html>") + esc(GeneralNumberText(line.Quantity, format.Locale.decimalSeparator))
        + QLatin1Char(' ') + esc(line.OrderUnitsLabel) + QStringLiteral(" x ") + esc(line.Description);
}

QString ItemRowOrderText(const TOrder &order, const TOrderItem &line, const TOrderRowFormat &format)
{
    // Nothing, not empty markup: a screen reader reads a cell's text when
    // its words are empty.
    if (order.Quote)
        return QString();
    return QStringLiteral("<html>") + Gray + esc(order.OrderCurrency)
        + esc(FormatFloat(format.PriceMask, line.NetAmount, format.Locale)) + QStringLiteral("</font>");
}

QString OrderRowVisibleText(const TOrder &order)
{
    return order.OrderName + QLatin1Char('\n') + order.CompanyName;
}

QString ItemRowVisibleText(const TOrderItem &line, const TOrderRowFormat &format)
{
    return ItemRowVisiblePrefix(line, format) + line.Description;
}

QString ItemRowVisiblePrefix(const TOrderItem &line, const TOrderRowFormat &format)
{
    // Must match what ItemRowMainText shows before the description and what longestLine counts:
    // quantity, one space, unit, then the three characters " x ".
    return GeneralNumberText(line.Quantity, format.Locale.decimalSeparator) + QLatin1Char(' ') + line.OrderUnitsLabel
        + QStringLiteral(" x ");
}

QString OrderRowOrderVisibleText(const TOrder &order, const TOrderRowFormat &format)
{
    if (order.Quote)
        return order.QuoteNumber;
    return order.PurchaseOrderNo + QLatin1Char('\n') + order.OrderCurrency
        + FormatFloat(format.TotalsMask, order.NetTotal, format.Locale);
}

QString ItemRowOrderVisibleText(const TOrder &order, const TOrderItem &line, const TOrderRowFormat &format)
{
    if (order.Quote)
        return QString();
    return order.OrderCurrency + FormatFloat(format.PriceMask, line.NetAmount, format.Locale);
}

QString OrderRowUnpaidVisibleText(const TOrder &order)
{
    if (order.Quote)
        return TranslateText(QStringLiteral("No payment due"));
    return TranslateText(order.OrderPaid ? QStringLiteral("Paid") : QStringLiteral("Unpaid"));
}

QString OrderRowMemoVisibleText(const TOrder &order)
{
    return TranslateText(order.HasOpenMemos ? QStringLiteral("Open memos") : QStringLiteral("No open memos"));
}

int ReceivedStatusOfLines(const TOrder &order)
{
    // Reads only the lines already loaded in order.Items.
    ReceiptTally tally;
    for (const auto &line : order.Items)
        tally.add(line->ItemQuantityReceived, line->Quantity);
    return tally.status();
}

int OrderRowPicture(const TOrder &o, const QDateTime &now)
{
    const bool late = overdue(o, now);
    // Purchase orders are checked in a fixed priority: cancelled 3, on hold 8, completed 4, then
    // unauthorised 9 or 6 by lateness. Example: an order that is authorised, not late and has some
    // lines received (status 1) gives 5; with every line or no line received it gives 7.
    if (!o.Quote) {
        if (o.OrderCancelled)
            return 3;
        if (o.OrderOnHold)
            return 8;
        if (o.OrderCompleted)
            return 4;
        if (!o.OrderAuthorised)
            return late ? 9 : 6;
        if (late)
            return 10;
        return ReceivedStatusOfLines(o) == 1 ? 5 : 7;
    }
    // Quote requests have no on-hold picture and no received state: cancelled 11, completed 12,
    // authorised 16 or 14 by lateness, otherwise 15 or 13.
    if (o.OrderCancelled)
        return 11;
    if (o.OrderCompleted)
        return 12;
    if (o.OrderAuthorised)
        return late ? 16 : 14;
    return late ? 15 : 13;
}

int ItemRowPicture(const TOrder &order, const TOrderItem &line)
{
    if (order.Quote)
        return -1;
    // A line counts as started when it is flagged received or has any received quantity, and it
    // gives 2 once the received quantity reaches the ordered one. Example: 3 received of 4 gives
    // 1, and flagged with 0 received of 4 also gives 1.
    if (line.ItemReceived || line.ItemQuantityReceived != 0.0)
        return line.ItemQuantityReceived >= line.Quantity ? 2 : 1;
    return 0;
}

QRgb OrderRowColour(const TOrder &order)
{
    // Only quote requests and orders on hold get a colour of their own. Cancelled is checked
    // before on hold, so an order that is both keeps the default colour.
    if (order.Quote)
        return 0xFFCCE7CC;
    if (order.OrderCancelled)
        return NoOrderColour;
    if (order.OrderOnHold)
        return 0xFFFBDCBC;
    return NoOrderColour;
}
