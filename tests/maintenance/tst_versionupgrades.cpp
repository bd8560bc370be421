// The upgrades of 2.1.0 and 2.1.1 databases, run on files that a script of
// the tests writes in the older layouts: what each version's steps add, that
// nothing that was there is lost, and that a failure leaves the file as it was.

#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/schema.h"
#include "core/settings.h"
#include "core/translation.h"
#include "maintenance/databaseupgrade.h"
#include "orders/progresschart.h"
#include "reference/defaultrows.h"
#include "support/dbrows.h"
#include "support/recordingmessageservice.h"
#include "support/testsupport.h"
#include "support/upgraderecorder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace UpgradeFiles;
using DbRows::rows;
using DbRows::texts;

namespace {

// Every row of every table, by table and key (rowid).
using Snapshot = QMap<QString, QMap<qint64, QVariantMap>>;

// The file is opened through withDatabaseFile. Tables come from sqlite_master, without SQLite's
// own sqlite_* tables, and a table whose select fails, such as one declared WITHOUT ROWID, is
// skipped.
Snapshot snapshot(const QString &path)
{
    Snapshot out;
    withDatabaseFile(path, nullptr, [&](QSqlDatabase &db) {
        QStringList tables;
        Query names(db, QStringLiteral("select name from sqlite_master where type = 'table' and "
                                       "name not like 'sqlite%'"));
        if (names.exec())
            while (names.next())
                tables << names.text(QStringLiteral("name"));
        for (const QString &table : tables) {
            QSqlQuery q(db);
            // rowid is selected first as RowKey, so field 0 is the key and the copied columns
            // start at index 1.
            if (!q.exec(QStringLiteral("select rowid as RowKey, * from %1").arg(table)))
                continue;
            auto &rows = out[table];
            while (q.next()) {
                QVariantMap row;
                const QSqlRecord r = q.record();
                for (int i = 1; i < r.count(); ++i)
                    row.insert(r.fieldName(i), r.value(i));
                rows.insert(q.value(0).toLongLong(), row);
            }
        }
        return true;
    });
    return out;
}

// Equal, a whole number and the same real number alike (a column that became
// a real number keeps its values).
bool sameValue(const QVariant &a, const QVariant &b)
{
    // Two non-null values that are not strings are compared as doubles: an integer 3 and a real
    // 3.0 are equal, as needed for a column that was widened to REAL.
    const bool numbers = a.typeId() != QMetaType::QString && b.typeId() != QMetaType::QString && !a.isNull()
        && !b.isNull();
    // Otherwise the values must be equal and both null or both non-null.
    return numbers ? a.toDouble() == b.toDouble() : a == b && a.isNull() == b.isNull();
}

// Where the later snapshot lost or changed a value of the earlier one; the
// columns in `changing` ("Table.Column") may change.
QStringList lostValues(const Snapshot &before, const Snapshot &after, const QStringList &changing)
{
    QStringList lost;
    for (auto table = before.begin(); table != before.end(); ++table) {
        for (auto row = table->begin(); row != table->end(); ++row) {
            const QVariantMap upgraded = after.value(table.key()).value(row.key());
            if (upgraded.isEmpty()) {
                lost << QStringLiteral("%1 row %2").arg(table.key()).arg(row.key());
                continue;
            }
            for (auto value = row->begin(); value != row->end(); ++value) {
                const QString where = table.key() + QLatin1Char('.') + value.key();
                if (changing.contains(where))
                    continue;
                if (!upgraded.contains(value.key()) || !sameValue(upgraded.value(value.key()), value.value()))
                    lost << QStringLiteral("%1 of row %2: %3 -> %4")
                                .arg(where)
                                .arg(row.key())
                                .arg(value.value().toString(), upgraded.value(value.key()).toString());
            }
        }
    }
    return lost;
}

} // namespace

// Each test copies one generated fixture into its own temporary folder, runs one upgrade through
// DatabaseUpgradeRun with recorder_, and then checks the file, the settings and what the run
// logged.
class TstVersionUpgrades : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void from210();
    void notesBecomeMemos_data();
    void notesBecomeMemos();
    void from211_data();
    void from211();
    void chainKeepsEveryValue_data();
    void chainKeepsEveryValue();
    void archiveChangesNoSettings();
    void from310();
    void pdfFolderLeftAlone_data();
    void pdfFolderLeftAlone();
    void failureLeavesTheFile_data();
    void failureLeavesTheFile();

private:
    // A fixture file copied into this test's folder as its database.
    QString database(const QString &fixture);
    bool upgrade(DatabaseUpgrade upgrade, bool archived = false);
    // The second form takes the step list, so a test can insert a step of its own; the first
    // passes the steps the upgrade normally runs.
    bool upgrade(DatabaseUpgrade upgrade, QList<UpgradeStep> steps, bool archived = false);

    // Fixtures are built once for the whole run, while dir_ is made anew in each init, so every
    // test starts on an unchanged copy.
    QTemporaryDir fixtures_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<RecordingMessageService> messages_;
    // Collects the run's failure texts in log and its step events in events; replaced with an
    // empty recorder in each init.
    UpgradeRecorder recorder_;
    QString db_;
};

void TstVersionUpgrades::initTestCase()
{
    QVERIFY(fixtures_.isValid());
    const QString script = qEnvironmentVariable("PURVEXA_SOURCE_DIR") + "/tests/maintenance/make_old_databases.py";
    QProcess python;
    python.setProcessChannelMode(QProcess::ForwardedChannels);
    python.start(QStringLiteral("/usr/bin/python3"), {script, fixtures_.path()});
    QVERIFY(python.waitForFinished(120000));
    // Only the exit code is checked; an exit by crash or timeout shows up there too, or at the
    // wait above.
    QCOMPARE(python.exitCode(), 0);
}

void TstVersionUpgrades::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir().mkpath(dir_->filePath(QStringLiteral("settings"))));
    QVERIFY(QDir().mkpath(dir_->filePath(QStringLiteral("data"))));
    // The upgrades save the settings, whose text files and order folder live
    // in the data folder.
    TestSupport::useFolders(dir_->filePath(QStringLiteral("settings")), dir_->filePath(QStringLiteral("data")));
    App().Settings = TSettings();
    TSettings &s = App().Settings;
    // Name becomes the purchaser and authoriser, the tax rates and delivery description go into
    // the old orders, and Company into the delivery address.
    s.Name = QStringLiteral("Robin Quill");
    s.Company = QStringLiteral("Quill Fabrication");
    s.CompanyCity = QStringLiteral("Bergen");
    s.TaxRate1 = 20;
    s.UseTaxRate1 = true;
    s.TaxRate2 = 5;
    s.UseTaxRate2 = false;
    s.CompoundTax = true;
    s.DeliveryPriceDescription = QStringLiteral("Carriage");
    s.CurrencySymbol = QStringLiteral("kr.");
    // As a settings file of before 2.1.1 has it.
    s.AddPurchasersAndPurchaseMethods = false;
    messages_ = std::make_unique<RecordingMessageService>();
    recorder_ = UpgradeRecorder();
}

void TstVersionUpgrades::cleanup()
{
    messages_.reset();
    dir_.reset();
    App().Settings = TSettings();
    // from211's German row changes the dictionary language, so it goes back to English for the
    // next test.
    SetDictionaryLanguage(LanguageEnglish);
}

QString TstVersionUpgrades::database(const QString &fixture)
{
    db_ = dir_->filePath(QStringLiteral("KavelundPurvexa.mdb"));
    // Removing any earlier copy first matters because QFile::copy does not overwrite an existing
    // file.
    QFile::remove(db_);
    if (!QFile::copy(fixtures_.filePath(fixture), db_))
        return QString();
    return db_;
}

bool TstVersionUpgrades::upgrade(DatabaseUpgrade upgrade, bool archived)
{
    return this->upgrade(upgrade, DatabaseUpgradeSteps(upgrade), archived);
}

bool TstVersionUpgrades::upgrade(DatabaseUpgrade upgrade, QList<UpgradeStep> steps, bool archived)
{
    // archived is passed to the run; the archive tests show that it then changes no settings.
    DatabaseUpgradeRun run(upgrade, db_, archived, std::move(steps));
    return run.run(recorder_);
}

void TstVersionUpgrades::from210()
{
    QVERIFY(!database("v210.mdb").isEmpty());
    // On failure, the recorder's log is printed as the reason.
    QVERIFY2(upgrade(DatabaseUpgrade::Upgrade210to211), qPrintable(recorder_.log.join('\n')));
    QCOMPARE(versionOf(db_), QStringLiteral("2.1.1"));
    QVERIFY(App().Settings.AddPurchasersAndPurchaseMethods);
    // The taxes message comes once, before the run's own success.
    QCOMPARE(messages_->texts().filter(QStringLiteral("current Tax Preferences have been applied")).size(), 1);

    TdmOrders dm;
    QVERIFY(dm.open(db_));
    QCOMPARE(texts("PaymentMethod", "PaymentMethodDescription", "PaymentMethodID"),
             (QStringList{"Unknown", "Account", "Invoice", "Cash", "Credit Card", "Cheque", "Debit Card",
                          "Bank Transfer"}));
    QCOMPARE(texts("Purchasers", "PurchaserName", "PurchaserID"), QStringList{"Robin Quill"});
    // Every order names payment method 1 and purchaser 1, with the user's
    // taxes; every item has them too.
    Query orders(DbRows::db(), "select count(*) as n from SupplierOrders where PaymentMethodID = 1 and "
                               "PaymentMethod = 'Unknown' and PurchaserID = 1 and PurchaserName = 'Robin Quill' "
                               "and AuthorisedBy = 'Robin Quill' and DeliveryTax1 = 20 and DeliveryTax2 = 5 and "
                               "DeliveryTax1Used = 1 and DeliveryTax2Used = 0 and DeliveryCompoundTax = 1 and "
                               "CarrierID = -1 and DeliveryLabelID = -1 and DeliveryCost = 0 and "
                               "DeliveryPriceDescription = 'Carriage' and OrderCurrency = ''");
    QVERIFY(orders.first());
    QCOMPARE(orders.integer("n"), 6);
    Query items(DbRows::db(), "select count(*) as n, sum(Tax1Rate = 20 and Tax2Rate = 5 and Tax1Used = 1 and "
                              "Tax2Used = 0 and ItemCompoundTax = 1) as taxed from OrderItems");
    QVERIFY(items.first());
    // taxed sums a true/false test per item, so it equals n only when every item took the
    // settings' taxes.
    QCOMPARE(items.integer("taxed"), items.integer("n"));
    Query products(DbRows::db(), "select count(*) as n from Products where Price2 = 0 and Price3 = 0 and "
                                 "CategoryID = -1 and StockLevel = 0 and TrackStock = 0 and PriceLabel1 = '' "
                                 "and Thumbnail is null");
    QVERIFY(products.first());
    QCOMPARE(products.integer("n"), 3);
    Query version(DbRows::db(), "select UpgradeDate, ChangeLog from Version");
    QVERIFY(version.first());
    QVERIFY(version.date("UpgradeDate").isValid());
    // The retired columns are gone, the new tables empty but for the seeds.
    QVERIFY(!Query(DbRows::db(), "select OrderNotes from SupplierOrders").isPrepared());
    QVERIFY(!Query(DbRows::db(), "select PackingAndCarriage from SupplierOrders").isPrepared());
    QCOMPARE(texts("Carriers", "CompanyName", "CarrierID"), QStringList{});
    // A new carrier takes the defaults its table was made with.
    DbRows::exec("insert into Carriers (CompanyName) values ('Fast Freight')");
    Query carrier(DbRows::db(), "select Valid, Address1, CreationDate from Carriers");
    QVERIFY(carrier.first());
    QCOMPARE(carrier.raw().value(0).toInt(), 1);
    QCOMPARE(carrier.raw().value(1).toString(), QString(""));
    QVERIFY(carrier.raw().value(2).isNull());
}

void TstVersionUpgrades::notesBecomeMemos_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QStringList>("memos");
    // Each note line becomes one memo in line order; an empty line between others becomes an empty
    // memo.
    QTest::addRow("two lines") << "P-0001"
                               << QStringList{"Chase the supplier", "Call before delivery", "Gate code 1234"};
    QTest::addRow("empty line between") << "P-0002" << QStringList{"a", "", "b"};
    QTest::addRow("typed mark, last line break")
        << "P-0003" << QStringList{"Price   too high"};
    QTest::addRow("leading line break") << "QR-0001" << QStringList{"", "Leading empty line"};
    // An order without a note, or with an empty one, gets no memo at all.
    QTest::addRow("no note") << "P-0004" << QStringList{};
    QTest::addRow("empty note") << "P-0005" << QStringList{};
}

void TstVersionUpgrades::notesBecomeMemos()
{
    QFETCH(QString, order);
    QFETCH(QStringList, memos);
    QVERIFY(!database("v210.mdb").isEmpty());
    QVERIFY2(upgrade(DatabaseUpgrade::Upgrade210to211), qPrintable(recorder_.log.join('\n')));
    TdmOrders dm;
    QVERIFY(dm.open(db_));
    // Ordering by TaskID gives the memos in the order the upgrade inserted them.
    Query q(DbRows::db(), "select TaskShort, CreatedDate from Tasks where OrderID = (select OrderID from "
                          "SupplierOrders where PurchaseOrderNo = :no) order by TaskID");
    q.bind(":no", order);
    QVERIFY(q.exec());
    QStringList found;
    while (q.next())
        found << q.text("TaskShort");
    QCOMPARE(found, memos);
}

void TstVersionUpgrades::from211_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("withStagesFile");
    QTest::addColumn<int>("language");
    // Order, quote request and default order template.
    QTest::addColumn<QStringList>("templates");
    // Names of the order, quote request and default templates, in that order, as the upgrade makes
    // them in English.
    const QStringList english{"Purchase Order Template", "Quote Request Template", "Default Order Template"};
    QTest::addRow("own symbol, stages file") << "kr." << true << LanguageEnglish << english;
    QTest::addRow("common symbol, built-in stages") << "$" << false << LanguageEnglish << english;
    // The templates are named in the language chosen before the upgrade.
    QTest::addRow("German") << "kr." << false << 8
                            << QStringList{QString::fromUtf8("Vorlage f\u00fcr Bestellungen"),
                                           QString::fromUtf8("Vorlage f\u00fcr Angebotsanfragen"),
                                           QString::fromUtf8("Standardvorlage f\u00fcr Bestellungen")};
}

void TstVersionUpgrades::from211()
{
    QFETCH(QString, symbol);
    QFETCH(bool, withStagesFile);
    QFETCH(int, language);
    QFETCH(QStringList, templates);
    QVERIFY(SetDictionaryLanguage(language));
    App().Settings.CurrencySymbol = symbol;
    // A stages file in AppDataFolder takes the place of the built-in stages in the default
    // template.
    if (withStagesFile)
        QVERIFY(QFile::copy(fixtures_.filePath(DefaultStagesFileName),
                            App().AppDataFolder + QLatin1String(DefaultStagesFileName)));
    QVERIFY(!database("v211.mdb").isEmpty());
    // A 2.1.1 file is taken to 3.1.0 by the Upgrade300to310 steps.
    QVERIFY2(upgrade(DatabaseUpgrade::Upgrade300to310), qPrintable(recorder_.log.join('\n')));
    QCOMPARE(versionOf(db_), QStringLiteral("3.1.0"));
    const TSettings &s = App().Settings;
    QVERIFY(s.CurrenciesInserted && s.DepartmentCodesInserted && s.OrderTemplatesInserted && s.AddedShippingAddresses);
    QVERIFY2(messages_->texts().filter(QStringLiteral("error"), Qt::CaseInsensitive).isEmpty(),
             qPrintable(messages_->texts().join('\n')));

    TdmOrders dm;
    QVERIFY(dm.open(db_));
    // The system's symbol is the default unless the user's own symbol is none
    // of the common ones; the orders' own currency is added, not as default.
    const QStringList currencies = rows("Currencies", "CurrencySymbol", "CurrencyDefault", "CurrencyID");
    const QStringList common{"$", "\u00A3", "\u20AC", "\u00A5", "USD", "CHF"};
    // "$" is common, so the default is SystemCurrencySymbol(); "kr." is not, so "kr." itself
    // becomes the default.
    const QString expectedDefault = common.contains(symbol) ? SystemCurrencySymbol() : symbol;
    // rows() appends "*" to the default entry, and filter matches it within the text, so exactly
    // one entry may be the default.
    QCOMPARE(currencies.filter(QStringLiteral("*")), QStringList{expectedDefault + "*"});
    QVERIFY(currencies.contains("R$"));
    // USD and CHF are each present once, whether or not they are the default.
    QCOMPARE(currencies.filter(QRegularExpression("^(USD|CHF)\\*?$")).size(), 2);
    QVERIFY(!currencies.contains("") && !currencies.contains("*"));
    // All three products have all three price currencies set to the default, and none is hidden.
    Query prices(DbRows::db(), "select count(*) as n from Products where PriceCurrency1 = :s and "
                               "PriceCurrency2 = :s and PriceCurrency3 = :s and HideProduct = 0");
    prices.bind(":s", expectedDefault);
    QVERIFY(prices.first());
    QCOMPARE(prices.integer("n"), 3);
    QCOMPARE(texts("DeliveryPrices", "DeliveryPriceCurrency", "DeliveryPriceID"), QStringList{expectedDefault});

    // The third template is the order default and the second the quote default, so each list
    // carries its star on a different entry.
    QCOMPARE(rows("OrderTemplates", "OrderTemplateName", "OrderTemplateDefault", "OrderTemplatesID"),
             (QStringList{templates.at(0), templates.at(1), templates.at(2) + "*"}));
    QCOMPARE(rows("OrderTemplates", "OrderTemplateName", "QuoteTemplateDefault", "OrderTemplatesID"),
             (QStringList{templates.at(0), templates.at(1) + "*", templates.at(2)}));
    Query stages(DbRows::db(), "select State1Text, State1EmailText from OrderTemplates where OrderTemplateName = :name");
    stages.bind(":name", templates.at(2));
    QVERIFY(stages.first());
    TGraphicalStateChart expected;
    // An empty path loads the built-in stages, so expected holds what the upgrade should have
    // copied in either case.
    expected.LoadDefaultStages(withStagesFile ? App().AppDataFolder + QLatin1String(DefaultStagesFileName) : QString(),
                               false);
    QCOMPARE(stages.text("State1Text"), expected.stage(0).StageTitle);
    QCOMPARE(stages.text("State1EmailText"), expected.stage(0).EmailText);
    if (withStagesFile)
        QCOMPARE(stages.text("State1Text"), QStringLiteral("Order Placed, by e-mail"));
    // The seeded lists' own names in the languages are the seeding's tests.
    if (language != LanguageEnglish)
        return;

    QCOMPARE(rows("DepartmentCode", "DepartmentCode", "DepartmentCodeDefault", "DepartmentCodeID"),
             (QStringList{"4001", "5001", "6001", "Sales", "Office*", "Engineering"}));

    // The own company delivers every order.
    QCOMPARE(rows("ShippingAddresses", "CompanyName", "ShippingDefault", "ShippingID"),
             QStringList{"Quill Fabrication*"});
    // All six orders point to the one shipping address and take the defaults of the new columns.
    Query delivery(DbRows::db(), "select count(*) as n from SupplierOrders where ShippingAddressID = "
                                 "(select ShippingID from ShippingAddresses) and Quote = 0 and OrderOnHold = 0 "
                                 "and DepartmentCode = '' and QuoteDate is null and PurchaseOrderDate is null");
    QVERIFY(delivery.first());
    QCOMPARE(delivery.integer("n"), 6);
    // The first entry of each list by name is its default.
    QCOMPARE(rows("PaymentMethod", "PaymentMethodDescription", "PaymentMethodDefault", "PaymentMethodDescription"),
             (QStringList{"Cash*", "Cheque", "Credit Card", "Unknown"}));
    QCOMPARE(rows("Authorisers", "AuthoriserName", "AuthoriserDefault", "AuthoriserID"), QStringList{"Chris Boss*"});
    QCOMPARE(rows("Carriers", "CompanyName", "CarrierDefault", "CarrierID"), QStringList{"Fast Freight, Ltd.*"});
    QCOMPARE(texts("EmailStore", "FileAttachments", "EMailID"), QStringList{""});
}

void TstVersionUpgrades::chainKeepsEveryValue_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("changing");
    // The version string always changes; from 2.1.0 the notes and packing columns are dropped as
    // well.
    QTest::addRow("2.1.0") << "v210.mdb"
                           << QStringList{"Version.VersionStr", "SupplierOrders.OrderNotes",
                                          "SupplierOrders.PackingAndCarriage"};
    QTest::addRow("2.1.1") << "v211.mdb" << QStringList{"Version.VersionStr"};
    QTest::addRow("3.1.0") << "v310.mdb" << QStringList{"Version.VersionStr"};
}

void TstVersionUpgrades::chainKeepsEveryValue()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, changing);
    QVERIFY(!database(fixture).isEmpty());
    const Snapshot before = snapshot(db_);
    QVERIFY(!before.value("SupplierOrders").isEmpty());
    // Each wizard as the start-up chain runs them.
    for (const auto &[from, upgrade] : {std::pair{"2.1.0", DatabaseUpgrade::Upgrade210to211},
                                        std::pair{"2.1.1", DatabaseUpgrade::Upgrade300to310},
                                        std::pair{"3.1.0", DatabaseUpgrade::Upgrade310to400}}) {
        if (versionOf(db_) == QLatin1String(from))
            QVERIFY2(this->upgrade(upgrade), qPrintable(recorder_.log.join('\n')));
    }
    QCOMPARE(versionOf(db_), QStringLiteral("4.0.0"));
    // Every row and value of the fixture survives, apart from the columns allowed to change.
    QCOMPARE(lostValues(before, snapshot(db_), changing), QStringList{});

    // The file now has the current layout, whole.
    TdmOrders dm;
    QVERIFY(dm.open(db_));
    // An empty fault list from the layout check means the file now has every table and column of
    // the current layout, each of the right kind.
    QCOMPARE(CheckDatabaseLayout(TdmOrders::dbKavelund()), QStringList{});
}

void TstVersionUpgrades::archiveChangesNoSettings()
{
    QVERIFY(!database("v211.mdb").isEmpty());
    // true marks the file as an archive, so the run updates the database but none of the program's
    // settings.
    QVERIFY2(upgrade(DatabaseUpgrade::Upgrade300to310, true), qPrintable(recorder_.log.join('\n')));
    const TSettings &s = App().Settings;
    QVERIFY(!s.CurrenciesInserted && !s.DepartmentCodesInserted && !s.OrderTemplatesInserted
            && !s.AddedShippingAddresses);
    // No settings file is written into the data folder either.
    QVERIFY(!QFile::exists(App().AppDataFolder + QLatin1String(Product::SettingsFileName)));
    // The archive got its rows all the same.
    TdmOrders dm;
    QVERIFY(dm.open(db_));
    QCOMPARE(texts("ShippingAddresses", "CompanyName", "ShippingID"), QStringList{"Quill Fabrication"});
}

// The order PDF folder of the 3.1.0 user, copied for this test, as the
// settings name it.
static QString pdfFolderFor310(const QString &fixtures, const QString &work)
{
    const QString folder = work + QStringLiteral("/PurchaseOrders/");
    QDir().mkpath(folder + QStringLiteral("sub"));
    const QDir from(fixtures + QStringLiteral("/pdfs310"));
    for (const QString &name : from.entryList(QDir::Files))
        QFile::copy(from.filePath(name), folder + name);
    QFile::copy(from.filePath(QStringLiteral("sub/kept.pdf")), folder + QStringLiteral("sub/kept.pdf"));
    App().Settings.PurchaseOrderFileDirectory = folder;
    App().Settings.MediumDateFormat = 0; // month first: "Mar-02-2009"
    return folder;
}

static QStringList entries(const QString &folder)
{
    // Files and folders, sorted by name, so comparisons do not depend on the order of the file
    // system.
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

void TstVersionUpgrades::from310()
{
    TSettings &s = App().Settings;
    s.Name = QStringLiteral("Ann");
    s.UnitsLabel = QString();
    s.AutoSaveOrderPDF = true;
    const QString pdfs = pdfFolderFor310(fixtures_.path(), dir_->path());
    // An archived copy of the same name stays as it is.
    QVERIFY(QDir().mkpath(pdfs + "Archive"));
    const QString archived = pdfs + "Archive/P-0001-Mar-02-2009-Bolt Supplies-1.pdf";
    {
        QFile old(archived);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("archived before") > 0);
    }
    QVERIFY(!database("v310.mdb").isEmpty());
    // A deleted item's key (P-0005's) is never handed out again, also after
    // the item table is made anew.
    qint64 lastItem = 0;
    QVERIFY(withDatabaseFile(db_, nullptr, [&](QSqlDatabase &db) {
        Query last(db, "select max(OrderItemsID) as id from OrderItems");
        lastItem = last.first() ? last.integer("id") : 0;
        Query drop(db, "delete from OrderItems where OrderItemsID = :id");
        return drop.bind(":id", lastItem).exec();
    }));

    QVERIFY2(upgrade(DatabaseUpgrade::Upgrade310to400), qPrintable(recorder_.log.join('\n')));
    QCOMPARE(versionOf(db_), QStringLiteral("4.0.0"));
    QVERIFY(s.InsertOrderUnitsDefaults);
    // The order without an authoriser is named, and the upgrade went on.
    QCOMPARE(recorder_.log.size(), 1);
    QVERIFY2(recorder_.log.first().endsWith(QStringLiteral("\n\nP-0004")), qPrintable(recorder_.log.first()));
    QVERIFY(messages_->texts().contains(recorder_.log.first()));
    QVERIFY(!messages_->texts().filter(QStringLiteral("The User Ann has been added")).isEmpty());

    TdmOrders dm;
    QVERIFY(dm.open(db_));
    // One user per name, whatever its case; only the user is administrator.
    QCOMPARE(rows("Users", "UserName", "Administrator", "UserID"),
             (QStringList{"Ann*", "Bob", QStringLiteral("\u00e5sa \u00f6berg"), "Carl"}));
    Query users(DbRows::db(), "select count(*) as n from Users where UserPassword = '' and UserLevel = 3 and "
                              "AuthorisationLevel = 0");
    QVERIFY(users.first());
    QCOMPARE(users.integer("n"), 4);
    // A purchase order or a quote request has only one of its two numbers set, so joining both
    // gives whichever it has.
    Query orders(DbRows::db(), "select coalesce(PurchaseOrderNo, '') || coalesce(QuoteNumber, '') as number, "
                               "OrderAuthorised, (select UserName from Users where UserID = OrderAuthorisedBy) as "
                               "name, OrderAuthorisedDate from SupplierOrders order by OrderID");
    QVERIFY(orders.exec());
    QStringList authorised;
    while (orders.next())
        authorised << QStringLiteral("%1 %2 %3 %4")
                          .arg(orders.text("number"), orders.flag("OrderAuthorised") ? "yes" : "no",
                               orders.text("name"), orders.raw().value(3).toString());
    // P-0004 has no authoriser, so its name and date are empty, leaving "P-0004 no" followed by
    // two spaces.
    QCOMPARE(authorised, (QStringList{"P-0001 yes Ann 2009-03-02 10:00:00", "P-0002 yes Bob 2009-03-03 10:00:00",
                                      "P-0003 yes Carl 2009-03-04 10:00:00", "P-0004 no  ",
                                      "QR-0001 yes Bob 2009-03-14 15:30:00",
                                      QStringLiteral("P-0005 yes \u00e5sa \u00f6berg 2009-03-07 10:00:00")}));
    // A completed purchase order was received in full; a completed quote
    // request and the open orders were not.
    Query items(DbRows::db(), "select o.PurchaseOrderNo || o.QuoteNumber as number, i.Quantity, "
                              "i.ItemQuantityReceived, i.ItemReceived, typeof(i.Quantity) as kind from OrderItems i "
                              "join SupplierOrders o on o.OrderID = i.CustomerOrdersID order by i.OrderItemsID");
    QVERIFY(items.exec());
    QStringList received;
    while (items.next())
        received << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(items.text("number"))
                        .arg(items.number("Quantity"))
                        .arg(items.number("ItemQuantityReceived"))
                        .arg(items.flag("ItemReceived") ? "received" : "-", items.text("kind"));
    // Only P-0002, a completed purchase order, has its quantities received; the quote request
    // QR-0001 has none.
    QCOMPARE(received, (QStringList{"P-0001 2 0 - real", "P-0002 2.5 2.5 received real",
                                    "P-0002 3 3 received real", "P-0003 1 0 - real", "P-0004 4 0 - real",
                                    "QR-0001 6 0 - real"}));
    DbRows::exec("insert into OrderItems (CustomerOrdersID, Quantity) values (1, 1)");
    Query added(DbRows::db(), "select max(OrderItemsID) as id from OrderItems");
    QVERIFY(added.first());
    QCOMPARE(added.integer("id"), lastItem + 1);

    QCOMPARE(rows("OrderUnits", "OrderUnitsLabel", "OrderUnitsDefault", "OrderUnitsID"),
             (QStringList{"unit(s)*", "Feet", "Inches", "Metres", "Meters", "CuFt", "Gallons", "Litres", "Tonnes",
                          "m3"}));
    // Exactly one product takes the default unit, unit(s).
    Query units(DbRows::db(), "select count(*) as n from Products where OrderUnitsID = (select OrderUnitsID from "
                              "OrderUnits where OrderUnitsDefault <> 0)");
    QVERIFY(units.first());
    QCOMPARE(units.integer("n"), 1);
    QCOMPARE(CheckDatabaseLayout(TdmOrders::dbKavelund()), QStringList{});

    // The newest copy of P-0001 stays; the older ones and a copy number past
    // the highest go to the archive; other files and the sub-folder stay.
    QCOMPARE(entries(pdfs), (QStringList{"Archive", "P-0001-Mar-02-2009-Bolt Supplies-5.pdf", "readme.txt", "sub"}));
    QCOMPARE(entries(pdfs + "Archive"),
             (QStringList{"P-0001-Mar-02-2009-Bolt Supplies-1 (2).pdf", "P-0001-Mar-02-2009-Bolt Supplies-1.pdf",
                          "P-0001-Mar-02-2009-Bolt Supplies-1001.pdf", "P-0001-Mar-02-2009-Bolt Supplies-2.pdf"}));
    // The file already in the archive keeps its old content and is not overwritten.
    QCOMPARE(TestSupport::readFile(archived), QByteArray("archived before"));
    QCOMPARE(entries(pdfs + "sub"), QStringList{"kept.pdf"});
}

void TstVersionUpgrades::pdfFolderLeftAlone_data()
{
    QTest::addColumn<bool>("autoSave");
    QTest::addColumn<bool>("archived");
    // With PDFs not saved automatically, or on an archive database, the PDF folder must stay as it
    // was.
    QTest::addRow("PDFs not saved") << false << false;
    // The archive's orders are not those of the PDF folder.
    QTest::addRow("archive database") << true << true;
}

void TstVersionUpgrades::pdfFolderLeftAlone()
{
    QFETCH(bool, autoSave);
    QFETCH(bool, archived);
    App().Settings.Name = QStringLiteral("Ann");
    App().Settings.AutoSaveOrderPDF = autoSave;
    const QString pdfs = pdfFolderFor310(fixtures_.path(), dir_->path());
    const QStringList before = entries(pdfs);
    QVERIFY(!database("v310.mdb").isEmpty());
    QVERIFY2(upgrade(DatabaseUpgrade::Upgrade310to400, archived), qPrintable(recorder_.log.join('\n')));
    QCOMPARE(versionOf(db_), QStringLiteral("4.0.0"));
    QCOMPARE(entries(pdfs), before);
    // Unit defaults are marked for insertion only when the database is not an archive.
    QCOMPARE(App().Settings.InsertOrderUnitsDefaults, !archived);
}

void TstVersionUpgrades::failureLeavesTheFile_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("upgrade");
    // A statement run on the work copy before the version's step `before`.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("failure");
    // A word and the step's 1-based number in the unchanged list, e.g. "failed 5".
    QTest::addColumn<QString>("event");

    const int from210 = int(DatabaseUpgrade::Upgrade210to211);
    const int from211 = int(DatabaseUpgrade::Upgrade300to310);
    // The fixture already has UpgradeDate, so step 3 is refused without any inserted fault.
    QTest::addRow("2.1.0 has UpgradeDate already")
        << "v210_upgradedate.mdb" << from210 << "" << 0 << "Failed to add UpgradeDate to Version" << "refused 3";
    QTest::addRow("2.1.1 has Audit already")
        << "v211_audit.mdb" << from211 << "" << 0 << "Failed to create the Audit Table" << "failed 2";
    // A note line that cannot become a memo keeps the notes column.
    QTest::addRow("a memo refused")
        << "v210.mdb" << from210
        << "create trigger refuse before insert on Tasks when new.TaskShort = 'b' "
           "begin select raise(abort, 'refused'); end"
        << 3 << "Failed to copy the Order Notes into Memos" << "failed 5";
    // A Users table made before the steps run makes the step that creates Users fail.
    QTest::addRow("3.1.0 has Users already")
        << "v310.mdb" << int(DatabaseUpgrade::Upgrade310to400) << "create table Users (UserID integer)" << 0
        << "Failed to create the Users Table" << "failed 2";
    QTest::addRow("own company address refused")
        << "v211.mdb" << from211
        << "create trigger refuse before insert on ShippingAddresses begin select raise(abort, 'refused'); end"
        << 3 << "Failed to add your own Company as the default Delivery Address" << "failed 5";
}

void TstVersionUpgrades::failureLeavesTheFile()
{
    QFETCH(QString, fixture);
    QFETCH(int, upgrade);
    QFETCH(QString, fault);
    QFETCH(int, before);
    QFETCH(QString, failure);
    QFETCH(QString, event);
    QVERIFY(!database(fixture).isEmpty());
    // The file's hash from before the run; after the failure the file must be the same, byte for
    // byte.
    const QByteArray hash = sha256(db_);
    const QString version = versionOf(db_);

    QList<UpgradeStep> steps = DatabaseUpgradeSteps(DatabaseUpgrade(upgrade));
    if (!fault.isEmpty())
        steps.insert(before, {QStringLiteral("Fault"), [fault](UpgradeStepContext &c, QString &why) {
                                  Query q(c.db, fault);
                                  why = q.errorText();
                                  return q.exec();
                              }});
    // The upgrade must report failure for every row here.
    QVERIFY(!this->upgrade(DatabaseUpgrade(upgrade), steps));

    QCOMPARE(recorder_.log, QStringList{failure});
    // The failing step's label (the fault's own step shifts the later ones
    // by one).
    const int index = event.section(' ', 1).toInt() - 1 + (fault.isEmpty() ? 0 : 1);
    QCOMPARE(recorder_.events.last(), event.section(' ', 0, 0) + ' ' + QString::number(index));
    QCOMPARE(sha256(db_), hash);
    QCOMPARE(versionOf(db_), version);
    const TSettings &s = App().Settings;
    // None of the six settings flags that the upgrades set may be on after a failure, and no
    // settings file may be saved.
    QCOMPARE((QList<bool>{s.AddPurchasersAndPurchaseMethods, s.CurrenciesInserted, s.DepartmentCodesInserted,
                          s.OrderTemplatesInserted, s.AddedShippingAddresses, s.InsertOrderUnitsDefaults}),
             QList<bool>(6, false));
    QVERIFY(!QFile::exists(App().AppDataFolder + QLatin1String(Product::SettingsFileName)));
}

QTEST_MAIN(TstVersionUpgrades)
#include "tst_versionupgrades.moc"
