// An order as a QuickBooks IIF file: the exact bytes for an order with two
// lines and a delivery charge, the same in an English and a comma-decimal
// locale; the transaction balances its splits; values holding tabs or line
// breaks keep the columns; the proposed file name.

#include "core/appglobals.h"
#include "exchange/quickbooksexport.h"
#include "orders/orderrecords.h"
#include "orders/ordertotals.h"

#include <QLocale>
#include <QTest>

#include <memory>

namespace {

// PO-00007 of 8 April 2008 to Alder Components, 10% order discount: three
// bolts at 20 with 17.5% tax, two and a half boxes of washers at 1234
// without tax, and a courier at 12.50 with 20% tax.
std::unique_ptr<TOrder> twoLinesAndDelivery()
{
    auto order = std::make_unique<TOrder>();
    order->PurchaseOrderNo = QStringLiteral("PO-00007");
    order->CompanyName = QStringLiteral("Alder Components");
    order->OrderCreationDate = QDateTime(QDate(2008, 4, 8), QTime(14, 5));
    order->OrderDiscount = 10;
    TOrderItem &bolts = order->addItem();
    bolts.Description = QStringLiteral("Hex bolts M6");
    bolts.OrderCode = QStringLiteral("A-100");
    bolts.Quantity = 3;
    bolts.Price = 20;
    bolts.Tax1Used = true;
    bolts.Tax1Rate = 17.5;
    TOrderItem &washers = order->addItem();
    washers.Description = QStringLiteral("Washers M6");
    washers.OrderCode = QStringLiteral("A-200");
    washers.Quantity = 2.5;
    washers.Price = 1234;
    order->DeliveryCost = 12.5;
    order->DeliveryPriceDescription = QStringLiteral("Courier");
    order->DeliveryTax1Used = true;
    order->DeliveryTax1 = 20;
    CalcOrderTotals(*order);
    return order;
}

const QByteArray Header = "!TRNS\tTRNSID\tTRNSTYPE\tDATE\tACCNT\tNAME\tCLASS\tAMOUNT\tDOCNUM\tMEMO\tCLEAR\tTOPRINT\t"
                          "NAMEISTAXABLE\tADDR1\t\r\n"
                          "!SPL\tSPLID\tTRNSTYPE\tDATE\tACCNT\tNAME\tCLASS\tAMOUNT\tDOCNUM\tMEMO\tCLEAR\tQNTY\tPRICE\t"
                          "INVITEM\t\r\n"
                          "!ENDTRNS\t\r\n";

// The AMOUNT column of the file's TRNS and SPL lines, in cents.
qint64 amountIn(const QByteArray &line)
{
    const QList<QByteArray> fields = line.split('\t');
    return qRound64(fields.value(7).toDouble() * 100);
}

} // namespace

class TstQuickBooksExport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void orderFile_data();
    void orderFile();
    void transactionBalancesItsSplits();
    void orderWithoutItemsOrDelivery();
    void tabsAndLineBreaksKeepTheColumns();
    void proposedFileName();
};

void TstQuickBooksExport::cleanup()
{
    QLocale::setDefault(QLocale::c());
    App().DecimalSeparator = QLatin1Char('.');
    App().ThousandSeparator = QLatin1Char(',');
}

void TstQuickBooksExport::orderFile_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addRow("English") << QStringLiteral("en_US");
    QTest::addRow("comma decimal") << QStringLiteral("de_DE");
}

void TstQuickBooksExport::orderFile()
{
    QFETCH(QString, locale);
    const QLocale system(locale);
    QLocale::setDefault(system);
    App().DecimalSeparator = system.decimalPoint().at(0);
    App().ThousandSeparator = system.groupSeparator().at(0);
    const std::unique_ptr<TOrder> order = twoLinesAndDelivery();
    const QByteArray expected = Header
        + "TRNS\t\tPURCHORD\t04/08/08\tPurchase Orders\tAlder Components\t\t-2854.95\tPO-00007\t\tN\tY\tN\t\t\r\n"
          "SPL\t\tPURCHORD\t04/08/08\tInventory Asset\t\t\t63.45\t\tHex bolts M6,A-100\tN\t3\t20.00\tA-100\t\r\n"
          "SPL\t\tPURCHORD\t04/08/08\tInventory Asset\t\t\t2776.50\t\tWashers M6,A-200\tN\t2.5\t1234.00\tA-200\t\r\n"
          "SPL\t\tPURCHORD\t04/08/08\tInventory Asset\t\t\t15.00\t\tCourier\tN\t1\t12.50\t\t\r\n"
          "ENDTRNS\t\r\n";
    QCOMPARE(IifOrderFile(*order), expected);
}

void TstQuickBooksExport::transactionBalancesItsSplits()
{
    // Lines whose totals fall between cents: each split is rounded, and the
    // transaction is the sum of the rounded splits.
    const std::unique_ptr<TOrder> order = twoLinesAndDelivery();
    for (const auto &line : order->Items)
        line->Price += 0.003;
    order->DeliveryCost = 10.004;
    CalcOrderTotals(*order);
    const QList<QByteArray> lines = IifOrderFile(*order).split('\n');
    qint64 transaction = 0;
    qint64 splits = 0;
    int splitLines = 0;
    for (const QByteArray &line : lines) {
        if (line.startsWith("TRNS\t"))
            transaction = amountIn(line);
        if (line.startsWith("SPL\t")) {
            splits += amountIn(line);
            ++splitLines;
        }
    }
    QCOMPARE(splitLines, 3);
    QCOMPARE(transaction, -splits);
    // And it is the order's total to the cent.
    QVERIFY(qAbs(double(splits) - order->OrderTotal * 100) <= 1.0);
}

void TstQuickBooksExport::orderWithoutItemsOrDelivery()
{
    TOrder order;
    order.PurchaseOrderNo = QStringLiteral("PO-1");
    order.CompanyName = QStringLiteral("Birch");
    order.OrderCreationDate = QDateTime(QDate(2026, 12, 31), QTime(9, 0));
    CalcOrderTotals(order);
    QCOMPARE(IifOrderFile(order),
             Header + "TRNS\t\tPURCHORD\t12/31/26\tPurchase Orders\tBirch\t\t00.00\tPO-1\t\tN\tY\tN\t\t\r\nENDTRNS\t\r\n");
}

void TstQuickBooksExport::tabsAndLineBreaksKeepTheColumns()
{
    const std::unique_ptr<TOrder> order = twoLinesAndDelivery();
    order->CompanyName = QStringLiteral("Alder\tComponents");
    order->Items.front()->Description = QStringLiteral("Hex\tbolts\r\nM6, zinc");
    order->Items.front()->OrderCode = QStringLiteral("A\t100");
    const QList<QByteArray> lines = IifOrderFile(*order).split('\n');
    QCOMPARE(lines.size(), 9); // eight lines and what follows the last break
    for (const QByteArray &line : lines.mid(0, 8))
        QCOMPARE(line.count('\t'), line.startsWith('!') || line.startsWith("TRNS") || line.startsWith("SPL")
                                       ? (line.startsWith("!ENDTRNS") ? 1 : 14)
                                       : 1);
    QVERIFY(lines.at(3).contains("\tAlder Components\t"));
    QVERIFY(lines.at(4).contains("\tHex bolts  M6, zinc,A 100\tN\t3\t20.00\tA 100\t"));
}

void TstQuickBooksExport::proposedFileName()
{
    TOrder order;
    order.PurchaseOrderNo = QStringLiteral("PO\\7/a:b*c?d\"e<f>g|h");
    QCOMPARE(IifFileNameFor(order), QStringLiteral("PO-7-a-b-c-d-e-f-g-h.iif"));
}

QTEST_GUILESS_MAIN(TstQuickBooksExport)
#include "tst_quickbooksexport.moc"
