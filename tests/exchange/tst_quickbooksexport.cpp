// An order as a QuickBooks IIF file: the exact bytes for an order with two
// lines and a delivery charge, the same in an English and a comma-decimal
// locale; the transaction is the order's gross as printed (P-Sample01's
// 45.06) and balances its splits, each its line's total as printed and a cent
// of rounding a split of its own; each split's quantity times its price is
// its amount, whatever the quantities; the text in Windows-1252, and the
// values it cannot hold named; values holding tabs, line breaks or double
// quotes keep the columns; the proposed file name.

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "exchange/quickbooksexport.h"
#include "orders/orderrecords.h"
#include "orders/ordertotals.h"

#include <QLocale>
#include <QTest>

#include <memory>
#include <tuple>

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

// P-Sample01 as the sample orders make it: five black pens at 4.08, one red
// at 5.20 and one blue at 7.75, each with 17.5% tax, and carriage of 5 with
// 17.5% tax.
std::unique_ptr<TOrder> samplePurchaseOrder(double discount)
{
    auto order = std::make_unique<TOrder>();
    order->PurchaseOrderNo = QStringLiteral("P-Sample01");
    order->CompanyName = QStringLiteral("Brightline Office Supplies");
    order->OrderCreationDate = QDateTime(QDate(2026, 1, 31), QTime(10, 30));
    order->OrderDiscount = discount;
    const struct {
        const char *code;
        const char *description;
        double quantity;
        double price;
    } lines[] = {{"565531", "Ballpoint Pens Black (12 pack)", 5, 4.08},
                 {"821277", "Ballpoint Pens Red (12 pack)", 1, 5.20},
                 {"189241", "Ballpoint Pens Blue (12 pack)", 1, 7.75}};
    for (const auto &l : lines) {
        TOrderItem &item = order->addItem();
        item.OrderCode = QLatin1String(l.code);
        item.Description = QLatin1String(l.description);
        item.Quantity = l.quantity;
        item.Price = l.price;
        item.Tax1Rate = 17.5;
        item.Tax1Used = true;
    }
    order->DeliveryCost = 5;
    order->DeliveryPriceDescription = QStringLiteral("Carriage");
    order->DeliveryTax1 = 17.5;
    order->DeliveryTax1Used = true;
    CalcOrderTotals(*order);
    return order;
}

// A French order with 20 % TVA: two and a half at 12.75 and three at
// 1234.50, net 3735.375 and tax 747.075, whose rows each round up while its
// total, 4482.45, does not.
std::unique_ptr<TOrder> frenchOrder(double discount)
{
    auto order = std::make_unique<TOrder>();
    order->PurchaseOrderNo = QStringLiteral("BC-0042");
    order->CompanyName = QStringLiteral("Fournitures Lefebvre");
    order->OrderCreationDate = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    order->OrderDiscount = discount;
    for (const auto &[code, quantity, price] : {std::tuple{"F-12", 2.5, 12.75}, {"F-34", 3.0, 1234.50}}) {
        TOrderItem &item = order->addItem();
        item.OrderCode = QLatin1String(code);
        item.Description = QStringLiteral("Pi\u00e8ce");
        item.Quantity = quantity;
        item.Price = price;
        item.Tax1Rate = 20;
        item.Tax1Used = true;
    }
    CalcOrderTotals(*order);
    return order;
}

// Order lines as quantity and unit price.
using Lines = QList<QPair<double, double>>;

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

// The AMOUNT column of the transaction line and of each split line.
QByteArray transactionAmount(const QByteArray &file)
{
    for (const QByteArray &line : file.split('\n'))
        if (line.startsWith("TRNS\t"))
            return line.split('\t').value(7);
    return {};
}

QList<QByteArray> splitAmounts(const QByteArray &file)
{
    QList<QByteArray> out;
    for (const QByteArray &line : file.split('\n'))
        if (line.startsWith("SPL\t"))
            out << line.split('\t').value(7);
    return out;
}

} // namespace

Q_DECLARE_METATYPE(IifReplacedValue)

char *toString(const IifReplacedValue &v)
{
    return QTest::toString(QStringLiteral("%1 \"%2\" as \"%3\"").arg(v.what, v.value, v.written));
}

class TstQuickBooksExport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void orderFile_data();
    void orderFile();
    void transactionIsThePrintedGross_data();
    void transactionIsThePrintedGross();
    void transactionBalancesItsSplits();
    void quantityTimesPriceIsTheAmount_data();
    void quantityTimesPriceIsTheAmount();
    void replacedValues_data();
    void replacedValues();
    void replacedValuesText();
    void textInWindows1252_data();
    void textInWindows1252();
    void doubleQuotesKeepTheFieldWhole();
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
          "SPL\t\tPURCHORD\t04/08/08\tInventory Asset\t\t\t63.45\t\tHex bolts M6,A-100\tN\t3\t21.15\tA-100\t\r\n"
          "SPL\t\tPURCHORD\t04/08/08\tInventory Asset\t\t\t2776.50\t\tWashers M6,A-200\tN\t2.5\t1110.60\tA-200\t\r\n"
          "SPL\t\tPURCHORD\t04/08/08\tInventory Asset\t\t\t15.00\t\tCourier\tN\t1\t15.00\t\t\r\n"
          "ENDTRNS\t\r\n";
    QCOMPARE(IifOrderFile(*order), expected);
}

void TstQuickBooksExport::transactionIsThePrintedGross_data()
{
    QTest::addColumn<bool>("french");
    QTest::addColumn<double>("discount");
    QTest::addColumn<QByteArray>("transaction");
    QTest::addColumn<QList<QByteArray>>("splits");
    // The lines rounded one by one come to 45.07 and 41.15: each split is
    // its line as printed, and the cent they leave is a split of its own.
    QTest::addRow("P-Sample01") << false << 0.0 << QByteArray("-45.06")
                                << QList<QByteArray>{"23.97", "06.11", "09.11", "05.88", "-00.01"};
    QTest::addRow("P-Sample01 with 10 percent discount")
        << false << 10.0 << QByteArray("-41.14") << QList<QByteArray>{"21.57", "05.50", "08.20", "05.88", "-00.01"};
    // Net and tax each round up, the lines' totals do not: no rounding split.
    QTest::addRow("French order") << true << 0.0 << QByteArray("-4482.45")
                                  << QList<QByteArray>{"38.25", "4444.20"};
    QTest::addRow("French order with 3 percent discount")
        << true << 3.0 << QByteArray("-4347.98") << QList<QByteArray>{"37.10", "4310.87", "00.01"};
}

void TstQuickBooksExport::transactionIsThePrintedGross()
{
    QFETCH(bool, french);
    QFETCH(double, discount);
    QFETCH(QByteArray, transaction);
    QFETCH(QList<QByteArray>, splits);
    const std::unique_ptr<TOrder> order = french ? frenchOrder(discount) : samplePurchaseOrder(discount);
    // What the window shows and the order document prints as the gross.
    QCOMPARE(QByteArray("-") + FormatFloat(QStringLiteral("0.00"), order->OrderTotal).toLatin1(), transaction);
    QCOMPARE(QByteArray("-") + FormatFloat(QStringLiteral("0.00"), ShownOrderTotals(*order, 2).OrderTotal).toLatin1(),
             transaction);
    const QByteArray file = IifOrderFile(*order);
    QCOMPARE(transactionAmount(file), transaction);
    QCOMPARE(splitAmounts(file), splits);
    // A rounding split says so, with the quantity 1 and its amount as the price.
    for (const QByteArray &line : file.split('\n'))
        if (line.startsWith("SPL\t") && line.contains("\tRounding\t"))
            QCOMPARE(line.split('\t').mid(11, 3), (QList<QByteArray>{"1", splits.last(), ""}));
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
    // And it is the order's total to the cent, as shown.
    QCOMPARE(transaction, -qint64(qRound64(FormatFloat(QStringLiteral("0.00"), order->OrderTotal).toDouble() * 100)));
}

void TstQuickBooksExport::quantityTimesPriceIsTheAmount_data()
{
    // Lines as quantity and unit price, with 5% order discount and 17.5% tax
    // on each, and the sample's carriage.
    QTest::addColumn<Lines>("lines");
    QTest::addRow("fractional quantities")
        << Lines{{2.5, 1234}, {0.333, 19.99}, {1.75, 3.10}};
    QTest::addRow("large quantities") << Lines{{10000, 0.0123}, {250000, 0.004}, {999, 1.01}};
    QTest::addRow("a line of no quantity") << Lines{{0, 5}, {3, 4.08}};
    QTest::addRow("prices below the cent") << Lines{{7, 0.001}, {3, 0.125}, {11, 0.3333}};
}

void TstQuickBooksExport::quantityTimesPriceIsTheAmount()
{
    QFETCH(Lines, lines);
    const std::unique_ptr<TOrder> order = samplePurchaseOrder(5);
    order->Items.clear();
    for (const auto &[quantity, price] : lines) {
        TOrderItem &item = order->addItem();
        item.OrderCode = QStringLiteral("X-%1").arg(order->Items.size());
        item.Quantity = quantity;
        item.Price = price;
        item.Tax1Rate = 17.5;
        item.Tax1Used = true;
    }
    CalcOrderTotals(*order);
    qint64 balance = 0;
    int splits = 0;
    int roundingSplits = 0;
    for (const QByteArray &line : IifOrderFile(*order).split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (line.startsWith("TRNS\t"))
            balance += amountIn(line);
        if (!line.startsWith("SPL\t"))
            continue;
        ++splits;
        if (fields.value(9) == "Rounding")
            ++roundingSplits;
        balance += amountIn(line);
        bool quantityRead = false;
        bool priceRead = false;
        const double quantity = fields.value(11).toDouble(&quantityRead);
        const double price = fields.value(12).toDouble(&priceRead);
        QVERIFY2(quantityRead && priceRead, line.constData());
        QVERIFY2(qRound64(quantity * price * 100) == amountIn(line), line.constData());
    }
    // A split per line and the carriage's, and at most one for a cent of rounding.
    QCOMPARE(splits - roundingSplits, lines.size() + 1);
    QVERIFY(roundingSplits <= 1);
    QCOMPARE(balance, qint64(0));
}

void TstQuickBooksExport::replacedValues_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<IifReplacedValue>>("replaced");
    QTest::addRow("Western European letters") << QStringLiteral("Zoë & Søn Café") << QStringLiteral("A-100")
                                              << QList<IifReplacedValue>{};
    QTest::addRow("Cyrillic supplier")
        << QStringLiteral("ООО «Ромашка»") << QStringLiteral("A-100")
        << QList<IifReplacedValue>{{"Supplier", QStringLiteral("ООО «Ромашка»"), QStringLiteral("??? «???????»")}};
    QTest::addRow("accents the page lacks")
        << QStringLiteral("Dvořák") << QStringLiteral("A-100")
        << QList<IifReplacedValue>{{"Supplier", QStringLiteral("Dvořák"), QStringLiteral("Dvorák")}};
    // The code is on both lines, and named once.
    QTest::addRow("Greek order code")
        << QStringLiteral("Alder") << QStringLiteral("Α-100")
        << QList<IifReplacedValue>{{"Order Code", QStringLiteral("Α-100"), QStringLiteral("?-100")}};
}

void TstQuickBooksExport::replacedValues()
{
    QFETCH(QString, company);
    QFETCH(QString, code);
    QFETCH(QList<IifReplacedValue>, replaced);
    const std::unique_ptr<TOrder> order = twoLinesAndDelivery();
    order->CompanyName = company;
    for (const auto &line : order->Items)
        line->OrderCode = code;
    QCOMPARE(IifReplacedValues(*order), replaced);
}

void TstQuickBooksExport::replacedValuesText()
{
    const std::unique_ptr<TOrder> order = twoLinesAndDelivery();
    order->CompanyName = QStringLiteral("ООО «Ромашка»");
    order->DeliveryPriceDescription = QStringLiteral("Доставка");
    for (int i = 0; i < 6; ++i) {
        TOrderItem &item = order->addItem();
        item.Description = QStringLiteral("Болт %1").arg(i);
        item.OrderCode = QStringLiteral("B-%1").arg(i);
        item.Quantity = 1;
    }
    CalcOrderTotals(*order);
    const QList<IifReplacedValue> replaced = IifReplacedValues(*order);
    QCOMPARE(replaced.size(), 8);
    QCOMPARE(replaced.last(), (IifReplacedValue{"Delivery", QStringLiteral("Доставка"), QStringLiteral("????????")}));
    QCOMPARE(IifReplacedValuesText(replaced.mid(0, 2)),
             QStringLiteral("Supplier \"ООО «Ромашка»\" is written as \"??? «???????»\"\r\n"
                            "Description \"Болт 0\" is written as \"???? 0\""));
    // A long list ends with how many more there are.
    QList<IifReplacedValue> many;
    for (int i = 0; i < 12; ++i)
        many << IifReplacedValue{"Description", QStringLiteral("Болт %1").arg(i), QStringLiteral("???? %1").arg(i)};
    const QStringList lines = IifReplacedValuesText(many).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines.at(9), QStringLiteral("Description \"Болт 9\" is written as \"???? 9\""));
    QCOMPARE(lines.last(), QStringLiteral("and 2 more values"));
}

void TstQuickBooksExport::textInWindows1252_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QByteArray>("written");
    QTest::addRow("Western European letters") << QStringLiteral("Zoë & Søn Café") << QByteArray("Zo\xEB & S\xF8n Caf\xE9");
    QTest::addRow("euro sign and dashes") << QStringLiteral("Ærø – €uro") << QByteArray("\xC6r\xF8 \x96 \x80uro");
    QTest::addRow("accents the page lacks") << QStringLiteral("Dvořák Őrség") << QByteArray("Dvor\xE1k Ors\xE9g");
    QTest::addRow("letters the page lacks") << QStringLiteral("Łódź 東京") << QByteArray("?\xF3" "dz ??");
}

void TstQuickBooksExport::textInWindows1252()
{
    QFETCH(QString, company);
    QFETCH(QByteArray, written);
    const std::unique_ptr<TOrder> order = twoLinesAndDelivery();
    order->CompanyName = company;
    const QList<QByteArray> lines = IifOrderFile(*order).split('\n');
    QCOMPARE(lines.value(3).split('\t').value(5), written);
}

void TstQuickBooksExport::doubleQuotesKeepTheFieldWhole()
{
    const std::unique_ptr<TOrder> order = twoLinesAndDelivery();
    order->Items.front()->Description = QStringLiteral("Ruler 12\" \"steel\"");
    order->CompanyName = QStringLiteral("\"Alder\" Components");
    const QByteArray file = IifOrderFile(*order);
    const QList<QByteArray> lines = file.split('\n');
    QCOMPARE(lines.value(3).split('\t').value(5), QByteArray("\"\"\"Alder\"\" Components\""));
    QCOMPARE(lines.value(4).split('\t').value(9), QByteArray("\"Ruler 12\"\" \"\"steel\"\",A-100\""));
    // A reader that honours quotes finds fourteen fields on each line and
    // the values as they were.
    auto readQuoted = [](const QByteArray &line) {
        QList<QByteArray> fields(1);
        bool quoted = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const char c = line.at(i);
            if (quoted && c == '"' && i + 1 < line.size() && line.at(i + 1) == '"') {
                fields.last() += '"';
                ++i;
            } else if (c == '"' && (quoted || fields.last().isEmpty())) {
                quoted = !quoted;
            } else if (c == '\t' && !quoted) {
                fields << QByteArray();
            } else if (c != '\r') {
                fields.last() += c;
            }
        }
        return fields;
    };
    const QList<QByteArray> transaction = readQuoted(lines.value(3));
    QCOMPARE(transaction.size(), 15); // fourteen fields and the empty one after the last tab
    QCOMPARE(transaction.value(5), QByteArray("\"Alder\" Components"));
    QCOMPARE(transaction.value(7), QByteArray("-2854.95"));
    const QList<QByteArray> split = readQuoted(lines.value(4));
    QCOMPARE(split.size(), 15);
    QCOMPARE(split.value(9), QByteArray("Ruler 12\" \"steel\",A-100"));
    QCOMPARE(split.value(13), QByteArray("A-100"));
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
    QVERIFY(lines.at(4).contains("\tHex bolts  M6, zinc,A 100\tN\t3\t21.15\tA 100\t"));
}

void TstQuickBooksExport::proposedFileName()
{
    TOrder order;
    order.PurchaseOrderNo = QStringLiteral("PO\\7/a:b*c?d\"e<f>g|h");
    QCOMPARE(IifFileNameFor(order), QStringLiteral("PO-7-a-b-c-d-e-f-g-h.iif"));
}

QTEST_GUILESS_MAIN(TstQuickBooksExport)
#include "tst_quickbooksexport.moc"
