// Amounts, percentages and quantities as a person of the program's language
// reads them, whatever the system's language: the main window's list and
// summary, the wizard's item and summary steps, the options' tax rates and
// the order's PDF each show one form in English, German and French, and the
// order's sums read alike everywhere. The test runs twice, on a system with a
// decimal point and on a German one with a decimal comma (see CMakeLists.txt).

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/forms/newoptions.h"
#include "core/translation.h"
#include "documents/orderdocument.h"
#include "exchange/quickbooksexport.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/completeorder.h"
#include "orders/forms/wizarditems.h"
#include "orders/orderitemsdata.h"
#include "orders/orderreferencedata.h"
#include "orders/orderwizard.h"
#include "platform/inifile.h"
#include "reference/defaultrows.h"
#include "support/dbrows.h"
#include "support/forms/fakeorderdocuments.h"
#include "support/forms/mainwindowfixture.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>

namespace {

const int French = 7;
const int German = 8;
const QDateTime Now(QDate(2026, 3, 2), QTime(9, 30));

// Every text a window shows: captions, entries, spin boxes and the cells of
// its lists, with HTML markup taken out.
QStringList shownTexts(QWidget *window)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QStringList out;
    auto add = [&out](QString text) {
        text.remove(tags).replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
        if (!text.trimmed().isEmpty())
            out << text;
    };
    for (QLabel *l : window->findChildren<QLabel *>())
        add(l->text());
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        add(b->text());
    for (QLineEdit *e : window->findChildren<QLineEdit *>())
        add(e->text());
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *model = view->model();
        if (!model)
            continue;
        std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
            for (int r = 0; r < model->rowCount(parent); ++r)
                for (int c = 0; c < model->columnCount(parent); ++c) {
                    const QModelIndex i = model->index(r, c, parent);
                    add(i.data(Qt::DisplayRole).toString());
                    if (c == 0)
                        walk(i);
                }
        };
        walk(QModelIndex());
    }
    return out;
}

// The amounts (after the euro sign), percentages (before "%") and
// quantities (before " x ") of the texts that are not written as the
// language writes numbers; counted tells how many were checked.
QStringList foreignNumbers(const QStringList &texts, QChar decimal, const QString &group, int *counted)
{
    static const QRegularExpression amount(QStringLiteral("\u20AC\\s?(-?\\d[\\d.,'\u00A0\u202F]*\\d)"));
    static const QRegularExpression percent(QStringLiteral("(\\d[\\d.,]*)\\s?%"));
    static const QRegularExpression quantity(QStringLiteral("(\\d[\\d.,]*) x "));
    const QString d = QRegularExpression::escape(QString(decimal));
    const QString g = QRegularExpression::escape(group);
    const QRegularExpression grouped(QStringLiteral("^-?\\d{1,3}(%1\\d{3})*(%2\\d+)?$").arg(g, d));
    const QRegularExpression plain(QStringLiteral("^\\d+(%1\\d+)?$").arg(d));
    QStringList wrong;
    for (const QString &text : texts) {
        for (const auto &[pattern, form] : {std::pair{&amount, &grouped}, {&percent, &plain}, {&quantity, &plain}}) {
            auto it = pattern->globalMatch(text);
            while (it.hasNext()) {
                const QString number = it.next().captured(1);
                ++*counted;
                if (!form->match(number).hasMatch())
                    wrong << number + QStringLiteral(" in \"") + text + QLatin1Char('"');
            }
        }
    }
    return wrong;
}

QString pdfText(const QString &path)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    return text.waitForFinished(20000) ? QString::fromUtf8(text.readAllStandardOutput()) : QString();
}

// The main window started in a language on an empty shared database.
struct LanguageWindow {
    explicit LanguageWindow(int language)
        : homeReady(startHome(language))
    {
    }
    // Prices of three decimals, totals of two and tax 1 named and at its
    // rate; the wizard's reference rows and the rows the statements insert
    // (an order of key 1 among them), read with that order selected and the
    // window shown. Null when any of it failed.
    TOrder *load(double taxRate, const QString &taxName, const QList<const char *> &statements)
    {
        if (!TestSupport::useWindowSettings(db.path()))
            return nullptr;
        TSettings &s = App().Settings;
        s.ProductPriceDP = 3;
        s.TotalsDP = 2;
        s.TaxRate1 = taxRate;
        s.UseTaxRate1 = true;
        s.TaxRate1Name = taxName;
        if (!AddDefaultCarriersAndDeliveryPrices() || !AddDefaultPurchasersAndPaymentMethods()
            || !AddDefaultOrderUnits() || !TestSupport::insertWizardBasics())
            return nullptr;
        for (const char *statement : statements)
            if (!DbRows::execOk(QString::fromUtf8(statement)))
                return nullptr;
        if (!TestSupport::logInAndLoad(w))
            return nullptr;
        w.orderTree().SelectOrderByID(1);
        w.show();
        QCoreApplication::processEvents();
        return w.selectedOrder();
    }

    static bool startHome(int language)
    {
        QDir(QDir::homePath() + "/.config/Purvexa").removeRecursively();
        QDir(QDir::homePath() + "/Documents/Purvexa").removeRecursively();
        TestSupport::useHomeFolders(Now);
        IniFile ini(App().AppDataFolder + "KavelundPurvexa.ini");
        ini.writeInteger("Language", "LanguageCode", language);
        return ini.save();
    }

    bool homeReady;
    TestDb::TempDatabase db{TestDb::TempDatabase::Empty};
    RecordingMessageService messages;
    TfrmMainKavelundPurvexa w;
};

} // namespace

class TstWindowAmounts : public QObject
{
    Q_OBJECT
private slots:
    void oneFormPerLanguage_data();
    void oneFormPerLanguage();
    void oneTotalEverywhere_data();
    void oneTotalEverywhere();
};

void TstWindowAmounts::oneFormPerLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QString>("group");
    // The order total, as the summary panel shows it.
    QTest::addColumn<QString>("total");
    QTest::addRow("English") << int(LanguageEnglish) << QChar('.') << QStringLiteral(",")
                             << QStringLiteral("\u20AC702,450.73");
    QTest::addRow("German") << German << QChar(',') << QStringLiteral(".") << QStringLiteral("\u20AC702.450,73");
    QTest::addRow("French") << French << QChar(',') << QStringLiteral("\u202F")
                            << QStringLiteral("\u20AC702\u202F450,73");
}

void TstWindowAmounts::oneFormPerLanguage()
{
    QFETCH(int, language);
    QFETCH(QChar, decimal);
    QFETCH(QString, group);
    QFETCH(QString, total);

    LanguageWindow window(language);
    QVERIFY(window.homeReady && window.db.isReady());
    QCOMPARE(CurrentDictionaryLanguage(), language);
    // An order of four lines with a 2.5 % discount and 19 % tax on each; the
    // first three amounts each round up.
    TOrder *order = window.load(
        19, QStringLiteral("VAT"),
        {"insert into Customers (SupplierID, CompanyName, AccountNumber, City, Discount) values "
         "(2, 'Alder Components', 'A-1', 'Leeds', 2.5)",
         "insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, OrderName, Quote,"
         " OrderCreationDate, OrderDueDate, OrderCancelled, OrderCurrency, OrderDiscount,"
         " MasterStatesID, DeliveryCost, DeliveryPriceDescription) values (1, 2, 'PO-00006',"
         " 'Fixings', 0, '2026-02-27 09:00:00', '2026-04-30 00:00:00', 0, '\u20AC', 2.5, 0, 0,"
         " 'Collection')",
         "insert into Products (ProductID, SupplierID, OrderCode, Description, Price) values"
         " (11, 2, 'A-100', 'Hex bolts', 4.085), (12, 2, 'A-200', 'Washers', 7.755),"
         " (13, 2, 'A-300', 'Lock nuts', 5.205), (14, 2, 'B-100', 'Steel beams', 242143.5)",
         "insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity, Tax1Rate, Tax1Used)"
         " values (1, 11, 4.085, 3, 19, 1), (1, 12, 7.755, 7, 19, 1), (1, 13, 5.205, 1, 19, 1),"
         " (1, 14, 242143.5, 2.5, 19, 1)"});
    QVERIFY(order);
    TfrmMainKavelundPurvexa &w = window.w;
    RecordingMessageService &messages = window.messages;
    auto *grossValue = w.findChild<QLabel *>(QStringLiteral("lblGrossOrderValue"));
    QVERIFY(grossValue);
    QVERIFY2(grossValue->text().startsWith(total), qPrintable(grossValue->text()));

    QMap<QString, QStringList> shown;
    shown["main window"] = shownTexts(&w);
    TOrderWizard wizard(ProgramReferenceData(), TdmOrders::dbKavelund());
    wizard.LoadExistingOrder(*order, false, Now);
    {
        TfrmAddASubItem items(nullptr, wizard, WizardModes(), ProgramOrderItemsData());
        items.show();
        shown["wizard step 2"] = shownTexts(&items);
        shown["wizard step 2"] << items.txtSupplierDiscount->text();
    }
    FakeOrderDocuments documents;
    {
        TfrmCompleteOrder summary(nullptr, wizard, WizardModes(), documents);
        summary.show();
        shown["wizard step 4"] = shownTexts(&summary);
    }
    {
        TfrmNewOptions options(nullptr);
        options.show();
        auto *rate = options.findChild<QDoubleSpinBox *>(QStringLiteral("txtTaxRate1"));
        QVERIFY(rate);
        // A rate, read as the language writes it, followed by the sign.
        shown["options"] = QStringList{rate->text() + QStringLiteral(" %")};
    }
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("order.pdf"));
    QString error;
    QVERIFY2(ExportOrderDocumentToPdf(*order, pdf, &error), qPrintable(error));
    QString printed = pdfText(pdf);
    // pdftotext gives the narrow space French groups digits with as a plain one.
    if (group == QStringLiteral("\u202F"))
        printed.replace(QRegularExpression(QStringLiteral("(\\d) (?=\\d{3}(?!\\d))")), QStringLiteral("\\1\u202F"));
    shown["PDF"] = printed.split(QLatin1Char('\n'));
    w.hide();

    QStringList problems;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        int counted = 0;
        for (const QString &wrong : foreignNumbers(it.value(), decimal, group, &counted))
            problems << it.key() + QStringLiteral(": ") + wrong;
        if (counted == 0)
            problems << it.key() + QStringLiteral(": no numbers read");
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral(" | "))));
    // The sums read alike: the order total in the list's summary, the wizard
    // and the PDF; the net subtotal on both steps and in the PDF.
    const QString net = QStringLiteral("590") + group + QStringLiteral("294") + decimal + QStringLiteral("73");
    for (const char *where : {"wizard step 2", "wizard step 4", "PDF"}) {
        const QString all = shown[where].join(QLatin1Char('\n'));
        QVERIFY2(all.contains(total), qPrintable(QString::fromLatin1(where) + QStringLiteral(": ") + all));
        QVERIFY2(all.contains(QStringLiteral("\u20AC") + net), qPrintable(QString::fromLatin1(where) + ": " + all));
    }
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('|')));
}

void TstWindowAmounts::oneTotalEverywhere_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("total");
    // The rows' sum, which no view shows as the total.
    QTest::addColumn<QString>("rowsSum");
    QTest::addColumn<QString>("rounding");
    QTest::addRow("French") << French << QStringLiteral("\u20AC4\u202F482,45") << QStringLiteral("4\u202F482,46")
                            << QStringLiteral("-\u20AC0,01");
    QTest::addRow("German") << German << QStringLiteral("\u20AC4.482,45") << QStringLiteral("4.482,46")
                            << QStringLiteral("-\u20AC0,01");
    QTest::addRow("English") << int(LanguageEnglish) << QStringLiteral("\u20AC4,482.45") << QStringLiteral("4,482.46")
                             << QStringLiteral("-\u20AC0.01");
}

// A French order with TVA at 20 %, two and a half at 12.75 and three at
// 1234.50: net 3735.375 and TVA 747.075 each round up, the order's total
// 4482.45 does not. The list's summary, both wizard steps, both layouts of
// the PDF (which the e-mail attaches) and the QuickBooks file show that one
// total, and where the rows above it miss it, a rounding row says by how much.
void TstWindowAmounts::oneTotalEverywhere()
{
    QFETCH(int, language);
    QFETCH(QString, total);
    QFETCH(QString, rowsSum);
    QFETCH(QString, rounding);

    LanguageWindow window(language);
    QVERIFY(window.homeReady && window.db.isReady());
    QCOMPARE(CurrentDictionaryLanguage(), language);
    TOrder *order = window.load(
        20, QStringLiteral("TVA"),
        {"insert into Customers (SupplierID, CompanyName, AccountNumber, City) values "
         "(2, 'Fournitures Lefebvre', 'F-1', 'Lyon')",
         "insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, OrderName, Quote,"
         " OrderCreationDate, OrderDueDate, OrderCancelled, OrderCurrency, OrderDiscount,"
         " MasterStatesID, DeliveryCost, DeliveryPriceDescription) values (1, 2, 'BC-0042',"
         " 'Pi\u00e8ces', 0, '2026-02-27 09:00:00', '2026-04-30 00:00:00', 0, '\u20AC', 0, 0, 0,"
         " 'Collection')",
         "insert into Products (ProductID, SupplierID, OrderCode, Description, Price) values"
         " (11, 2, 'F-12', 'Joints', 12.75), (12, 2, 'F-34', 'Vannes', 1234.5)",
         "insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity, Tax1Rate, Tax1Used)"
         " values (1, 11, 12.75, 2.5, 20, 1), (1, 12, 1234.5, 3, 20, 1)"});
    QVERIFY(order);
    TfrmMainKavelundPurvexa &w = window.w;
    RecordingMessageService &messages = window.messages;
    TSettings &s = App().Settings;
    QStringList problems;
    auto see = [&problems](const char *where, const QString &shown, const QString &expected) {
        if (shown != expected)
            problems << QStringLiteral("%1: \"%2\", not \"%3\"").arg(QLatin1String(where), shown, expected);
    };
    auto *grossValue = w.findChild<QLabel *>(QStringLiteral("lblGrossOrderValue"));
    QVERIFY(grossValue);
    see("main window", grossValue->text().left(total.size()), total);

    TOrderWizard wizard(ProgramReferenceData(), TdmOrders::dbKavelund());
    wizard.LoadExistingOrder(*order, false, Now);
    {
        TfrmAddASubItem items(nullptr, wizard, WizardModes(), ProgramOrderItemsData());
        items.show();
        see("step 2's total", items.lblOrderTotal->text(), total);
        auto *roundingLabel = items.findChild<QLabel *>(QStringLiteral("lblRounding"));
        QVERIFY(roundingLabel);
        see("step 2's rounding", roundingLabel->isVisibleTo(&items) ? roundingLabel->text() : QString(), rounding);
    }
    FakeOrderDocuments documents;
    {
        TfrmCompleteOrder summary(nullptr, wizard, WizardModes(), documents);
        summary.show();
        static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
        const QTreeWidget *tree = summary.treePurchaseOrder;
        auto row = [&](int i) {
            const QTreeWidgetItem *item = tree->topLevelItem(i);
            return QString(item->text(0)).remove(tags) + QLatin1Char(' ') + QString(item->text(1)).remove(tags);
        };
        const int last = tree->topLevelItemCount() - 1;
        see("step 4's total", row(last), TranslateText("Order Total (including Tax):") + QLatin1Char(' ') + total);
        see("step 4's rounding", row(last - 1), TranslateText("Rounding:") + QLatin1Char(' ') + rounding);
    }
    QTemporaryDir folder;
    // The e-mail attaches the order's PDF file, written the same way.
    for (int layout : {0, 1}) {
        s.OrderPrintoutTemplate = layout;
        const QString pdf = folder.filePath(QStringLiteral("order%1.pdf").arg(layout));
        QString error;
        QVERIFY2(ExportOrderDocumentToPdf(*order, pdf, &error), qPrintable(error));
        QString printed = pdfText(pdf);
        // pdftotext gives the narrow space French groups digits with as a plain one.
        if (language == French)
            printed.replace(QRegularExpression(QStringLiteral("(\\d) (?=\\d{3}(?!\\d))")),
                            QStringLiteral("\\1\u202F"));
        const char *where = layout ? "classic PDF" : "standard PDF";
        if (!printed.contains(total) || printed.contains(rowsSum))
            problems << QString::fromLatin1(where) + QStringLiteral(": ") + printed;
        // The standard layout's rows are the subtotals, which miss the total
        // by the cent; the classic layout's are the lines' totals, which do not.
        if (printed.contains(QRegularExpression(QRegularExpression::escape(TranslateText("Rounding:")) + QStringLiteral(" +")
                                                + QRegularExpression::escape(rounding)))
            != (layout == 0))
            problems << QString::fromLatin1(where) + QStringLiteral(", rounding: ") + printed;
    }
    QString transaction;
    for (const QByteArray &line : IifOrderFile(*order).split('\n'))
        if (line.startsWith("TRNS\t"))
            transaction = QString::fromLatin1(line.split('\t').value(7));
    see("QuickBooks file", transaction, QStringLiteral("-4482.45"));
    w.hide();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral(" | "))));
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('|')));
}

QTEST_MAIN(TstWindowAmounts)
#include "tst_windowamounts.moc"
