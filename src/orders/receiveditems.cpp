/*
 * Supports checking off the received items of an order. LoadReceivedItems reads each line with its
 * product and unit. The Set and MarkAll helpers change rows in memory and flag them Updated.
 * ValidateReceivedQuantity checks a typed amount against the ordered one. SaveReceivedItems then
 * writes only the flagged rows in one transaction.
 */
#include "receiveditems.h"

#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/numbertext.h"
#include "core/translation.h"

// Full needs both the flag and the whole amount. Example: flag set, ordered 5, received 3 gives 1,
// and received 0 gives 0.
int ReceivedItemStatus(bool fullyReceived, double ordered, double received)
{
    if (fullyReceived && received >= ordered)
        return 2;
    return received != 0.0 ? 1 : 0;
}

bool LoadReceivedItems(const QSqlDatabase &db, int orderID, std::vector<TReceivedItemRow> &rows)
{
    // Emptied first, so a failed select leaves rows empty.
    rows.clear();
    // Left joins keep lines without a product or unit. The line key breaks ties between equal
    // descriptions, so the order is stable between loads.
    Query q(db, QStringLiteral(
                    "select OrderItems.OrderItemsID as OrderItemsID, OrderItems.Quantity as Quantity, "
                    "OrderItems.ItemReceived as ItemReceived, OrderItems.ItemQuantityReceived as ItemQuantityReceived, "
                    "Products.OrderCode as OrderCode, Products.Description as Description, "
                    "OrderUnits.OrderUnitsLabel as OrderUnitsLabel "
                    "from OrderItems left join Products on OrderItems.ProductID = Products.ProductID "
                    "left join OrderUnits on Products.OrderUnitsID = OrderUnits.OrderUnitsID "
                    "where OrderItems.CustomerOrdersID = :P_OrderID "
                    "order by Products.Description, OrderItems.OrderItemsID"));
    q.bind(QStringLiteral(":P_OrderID"), orderID);
    if (!q.exec())
        return false;
    while (q.next()) {
        TReceivedItemRow row;
        row.OrderItemsID = int(q.integer(QStringLiteral("OrderItemsID")));
        row.Description = q.text(QStringLiteral("Description"));
        row.OrderCode = q.text(QStringLiteral("OrderCode"));
        row.OrderUnitsLabel = q.text(QStringLiteral("OrderUnitsLabel"));
        row.Quantity = q.number(QStringLiteral("Quantity"));
        const double received = q.number(QStringLiteral("ItemQuantityReceived"));
        const bool flag = q.flag(QStringLiteral("ItemReceived"));
        // Example: flag set, ordered 10, received 8 loads as not fully received.
        row.FullyReceived = flag && row.Quantity <= received;
        // More than ordered was stored by older versions: show the ordered amount.
        row.Received = received > row.Quantity ? row.Quantity : received;
        rows.push_back(row);
    }
    return true;
}

ReceivedEntry ValidateReceivedQuantity(const QString &text, double ordered, const QLocale &locale)
{
    ReceivedEntry e;
    // Read as every typed number is, in the language's form or another.
    const QChar decimal = locale.decimalPoint().isEmpty() ? QLatin1Char('.') : locale.decimalPoint().at(0);
    double value = 0.0;
    if (!ParseAmount(text, value, decimal)) {
        e.kind = ReceivedEntry::NotANumber;
        // The example joins 9 and 5 with the locale's decimal point, e.g. "9,5" in a comma locale.
        e.message = TranslateText("The Received Quantity must be a number (e.g. %1).")
                        .arg(QStringLiteral("9") + locale.decimalPoint() + QStringLiteral("5"));
        return e;
    }
    // Checked before the negative case. The entry carries the amount capped at ordered, marked
    // fully received, along with the message.
    if (value > ordered) {
        e.kind = ReceivedEntry::GreaterThanOrdered;
        e.value = ordered;
        e.fullyReceived = true;
        e.message = TranslateText(
            QStringLiteral("You cannot enter a Received Quantity value greater than the Ordered Quantity."));
        return e;
    }
    // A negative amount becomes 0, not received.
    if (value < 0.0) {
        e.kind = ReceivedEntry::Negative;
        e.value = 0.0;
        e.fullyReceived = false;
        e.message = TranslateText(QStringLiteral("You cannot enter negative values for the Received Quantity."));
        return e;
    }
    e.value = value;
    // Example: ordered 4, typed 4 is fully received; typed 3.5 is only partly received.
    e.fullyReceived = value >= ordered;
    return e;
}

void SetRowReceived(TReceivedItemRow &row, double received, bool fullyReceived)
{
    row.Received = received;
    row.FullyReceived = fullyReceived;
    row.Updated = true;
}

void SetRowBox(TReceivedItemRow &row, bool checked)
{
    // Ticking sets received to the ordered quantity; clearing sets it to 0.
    SetRowReceived(row, checked ? row.Quantity : 0.0, checked);
}

void MarkAllReceived(std::vector<TReceivedItemRow> &rows)
{
    for (TReceivedItemRow &row : rows)
        SetRowBox(row, true);
}

QString QuantityText(double value, const QLocale &locale)
{
    QLocale l = locale;
    // Example: 1234.5 shows as "1234.5", not "1,234.5", in an English locale.
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // Written out: a round quantity such as 100000 never shows as "1E+05",
    // which no one types and no reader takes back.
    return l.toString(value, 'f', QLocale::FloatingPointShortest);
}

bool SaveReceivedItems(const QSqlDatabase &db, const std::vector<TReceivedItemRow> &rows, QString *failedRow)
{
    // Every update below shares this transaction; an early return skips the commit.
    TransactionScope tx(db);
    if (!tx.begun())
        return false;
    // A line of an order that another computer cancelled or deleted
    // meanwhile is no longer the line that was checked off. Its own order
    // is looked up by key: a list of every open order costs a scan of the
    // whole history per line.
    Query q(db, QStringLiteral("update OrderItems set ItemReceived = :P_ItemReceived, "
                               "ItemQuantityReceived = :P_ItemQuantityReceived where OrderItemsID = :P_OrderItemsID "
                               "and exists (select 1 from SupplierOrders where "
                               "SupplierOrders.OrderID = OrderItems.CustomerOrdersID and "
                               "coalesce(SupplierOrders.OrderCancelled, 0) = 0)"));
    for (const TReceivedItemRow &row : rows) {
        // Only rows changed in memory are written; the others keep what is stored.
        if (!row.Updated)
            continue;
        q.bind(QStringLiteral(":P_ItemReceived"), row.FullyReceived)
            .bind(QStringLiteral(":P_ItemQuantityReceived"), row.Received)
            .bind(QStringLiteral(":P_OrderItemsID"), row.OrderItemsID);
        // The first row that execOne does not accept names the failure by its description and ends
        // the save before the commit.
        if (!q.execOne()) {
            if (failedRow)
                *failedRow = row.Description;
            return false;
        }
    }
    return tx.commit();
}
