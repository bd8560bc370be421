// The databases of versions 2.1.0 and 2.1.1 that the upgrade tests start
// from, as make_old_databases.py writes them: the program must see the
// version each one claims, and their columns must be of the kinds it reads.

#include "core/database/dmorders.h"
#include "core/database/schema.h"
#include "core/databaseconnection.h"
#include "orders/progresschart.h"
#include "support/recordingmessageservice.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Each data row names a database file that initTestCase has the Python script write into dir_, so
// every test here reads those fixtures and not a database of its own.
class TstOldDatabases : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void versionAndLayout_data();
    void versionAndLayout();
    void stagesFileAsTheProgramReadsIt();

private:
    // Holds the generated fixture files for the whole run; QTemporaryDir deletes the folder and
    // its files when the test object is destroyed.
    QTemporaryDir dir_;
};

void TstOldDatabases::initTestCase()
{
    QVERIFY(dir_.isValid());
    // The script is found under PURVEXA_SOURCE_DIR; if that variable is unset, the path starts at
    // "/tests/…", the script is not found and the exit-code check below fails.
    const QString script = qEnvironmentVariable("PURVEXA_SOURCE_DIR") + "/tests/maintenance/make_old_databases.py";
    QProcess python;
    // ForwardedChannels sends the script's output straight into the test log, so a fixture that
    // fails to build shows its own error text.
    python.setProcessChannelMode(QProcess::ForwardedChannels);
    python.start(QStringLiteral("/usr/bin/python3"), {script, dir_.path()});
    // waitForFinished returns false after two minutes without an exit, which stops the test case
    // before any fixture is used.
    QVERIFY(python.waitForFinished(120000));
    QCOMPARE(python.exitStatus(), QProcess::NormalExit);
    QCOMPARE(python.exitCode(), 0);
}

void TstOldDatabases::versionAndLayout_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("version");
    // Faults the current layout check must name, and names it must not.
    QTest::addColumn<QStringList>("lacking");
    QTest::addColumn<QStringList>("present");

    // before211 holds the tables and columns that 2.1.1 brings and before310 those that 3.1.0
    // brings; each row lists what its file must lack and what it must already have.
    const QStringList before211{"Carriers", "PaymentMethod", "SupplierOrders.OrderCurrency", "Version.ChangeLog",
                                "OrderItems.Tax1Rate", "Customers.Discount"};
    const QStringList before310{"Audit", "Currencies", "OrderTemplates", "SupplierOrders.Quote",
                                "Products.HideProduct", "EmailStore.FileAttachments"};
    QTest::addRow("2.1.0") << "v210.mdb" << "2.1.0" << before211 + before310 << QStringList{"Tasks"};
    QTest::addRow("2.1.0 with UpgradeDate")
        << "v210_upgradedate.mdb" << "2.1.0" << before211 << QStringList{"Version.UpgradeDate"};
    QTest::addRow("2.1.1") << "v211.mdb" << "2.1.1" << before310 << before211;
    QTest::addRow("2.1.1 with Audit") << "v211_audit.mdb" << "2.1.1" << QStringList{"Currencies"}
                                      << QStringList{"Audit"};
    QTest::addRow("3.1.0") << "v310.mdb" << "3.1.0"
                           << QStringList{"Users", "OrderUnits", "SupplierOrders.OrderAuthorised",
                                          "OrderItems.ItemQuantityReceived", "Products.OrderUnitsID"}
                           << before211 + before310;
}

void TstOldDatabases::versionAndLayout()
{
    QFETCH(QString, file);
    QFETCH(QString, version);
    QFETCH(QStringList, lacking);
    QFETCH(QStringList, present);

    RecordingMessageService messages;
    TdmOrders dm;
    QVERIFY(dm.open(dir_.filePath(file)));
    QString v, expected, notes;
    // CheckDatabaseVersion returns false because the file is older than the program, and fills v
    // with the file's version and expected with the program's.
    QVERIFY(!CheckDatabaseVersion(v, expected, notes));
    QCOMPARE(v, version);
    QCOMPARE(expected, QStringLiteral("4.0.0"));
    QCOMPARE(messages.texts(), QStringList{});

    // Each fault is a table name, a "Table.Column" name, or a line of the form "Table.Column:
    // FOUND instead of WANTED" for a column of the wrong kind.
    const QStringList faults = CheckDatabaseLayout(TdmOrders::dbKavelund());
    for (const QString &name : lacking)
        QVERIFY2(faults.contains(name), qPrintable(name));
    for (const QString &name : present)
        QVERIFY2(!faults.contains(name), qPrintable(name));
    // A column the old file has is of the kind the program reads from it,
    // but for the whole-number quantity that the 3.1.0 upgrade widens.
    QCOMPARE(faults.filter(QLatin1String(" instead of ")),
             QStringList{QStringLiteral("OrderItems.Quantity: INTEGER instead of REAL")});
}

void TstOldDatabases::stagesFileAsTheProgramReadsIt()
{
    TGraphicalStateChart chart;
    // Reads the stages file that the script writes beside the databases, from the same path under
    // which the program looks for it.
    chart.LoadDefaultStages(dir_.filePath(QLatin1String(DefaultStagesFileName)), false);
    QCOMPARE(chart.count(), 4);
    QCOMPARE(chart.stage(0).StageTitle, QStringLiteral("Order Placed, by e-mail"));
    QVERIFY(chart.stage(0).EmailPrompt);
    // Line breaks in the stored e-mail text are bare CR characters, so a blank line is "\r\r" and
    // not CR LF.
    QCOMPARE(chart.stage(0).EmailText,
             QStringLiteral("Dear [SALES_CONTACT],\r\rPlease accept our order, [PURCHASE_ORDER_NO], and confirm "
                            "price, quantity and delivery date.\rThanks, the buyer"));
    QVERIFY(!chart.stage(1).EmailPrompt);
    QCOMPARE(chart.stage(2).StageTitle, QStringLiteral("Received, checked"));
    QCOMPARE(chart.stage(3).StageTitle, QStringLiteral("Paid"));
}

QTEST_MAIN(TstOldDatabases)
#include "tst_olddatabases.moc"
