// Adding and finding rows of the lookup tables, on a real database file.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "platform/clock.h"
#include "reference/referencerows.h"
#include "support/recordingmessageservice.h"
#include "support/dbrows.h"
#include "support/testdb.h"

#include <QTest>

namespace {

using namespace DbRows;

QStringList currencies()
{
    return rows("Currencies", "CurrencySymbol", "CurrencyDefault", "CurrencyID");
}
QStringList units()
{
    return rows("OrderUnits", "OrderUnitsLabel", "OrderUnitsDefault", "OrderUnitsID");
}

} // namespace

class TstReferenceRows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertCurrency_data();
    void insertCurrency();
    void insertCurrencyCutsLongSymbols();
    void insertCurrencyFailureIsReported();
    void insertDepartmentCode();
    void insertDeliveryAddress();
    void insertDeliveryAddressFailure();
    void findOrAddOrderUnit_data();
    void findOrAddOrderUnit();
    void findOrAddOrderUnitFailure();
    void defaultCurrencySymbol_data();
    void defaultCurrencySymbol();

private:
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
};

void TstReferenceRows::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    Clock::setNow(QDateTime(QDate(2024, 5, 6), QTime(9, 30)));
}

void TstReferenceRows::cleanup()
{
    Clock::setNow(QDateTime());
    messages_.reset();
    db_.reset();
}

void TstReferenceRows::insertCurrency_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<QStringList>("after");
    QTest::addRow("new default takes the flag") << QStringList{"$*", "EUR"} << "kr" << true
                                                << QStringList{"$", "EUR", "kr*"};
    QTest::addRow("new, not default") << QStringList{"$*"} << "kr" << false << QStringList{"$*", "kr"};
    QTest::addRow("existing symbol stays as it is, even as default")
        << QStringList{"$*", "EUR"} << "EUR" << true << QStringList{"$*", "EUR"};
    QTest::addRow("existing in another case") << QStringList{"$*", "eur"} << "EUR" << true
                                              << QStringList{"$*", "eur"};
    QTest::addRow("existing with non-ASCII case") << QStringList{"zł*"} << "ZŁ" << false << QStringList{"zł*"};
    QTest::addRow("empty symbol does nothing") << QStringList{"$*"} << "" << true << QStringList{"$*"};
}

void TstReferenceRows::insertCurrency()
{
    QFETCH(QStringList, before);
    QFETCH(QString, symbol);
    QFETCH(bool, isDefault);
    QFETCH(QStringList, after);
    for (const QString &row : before) {
        Query q(db(), "insert into Currencies (CurrencySymbol, CurrencyDefault) values (:s, :d)");
        q.bind(":s", QString(row).remove('*')).bind(":d", row.endsWith('*'));
        QVERIFY(q.exec());
    }
    QVERIFY(InsertCurrency(symbol, isDefault));
    QCOMPARE(currencies(), after);
    QVERIFY(messages_->messages.isEmpty());
}

void TstReferenceRows::insertCurrencyCutsLongSymbols()
{
    const QString longSymbol(300, 'X');
    QVERIFY(InsertCurrency(longSymbol, false));
    QCOMPARE(currencies(), QStringList{QString(255, 'X')});
    // The stored, cut symbol is found again: no second row.
    QVERIFY(InsertCurrency(longSymbol, false));
    QCOMPARE(currencies().size(), 1);
}

void TstReferenceRows::insertCurrencyFailureIsReported()
{
    exec("drop table Currencies");
    QVERIFY(!InsertCurrency("$", true));
    QCOMPARE(messages_->texts(), QStringList{"An error occurred while adding the new Currency Symbol."});
}

void TstReferenceRows::insertDepartmentCode()
{
    QVERIFY(InsertDepartmentCode("Sales", true));
    QVERIFY(InsertDepartmentCode("Office", true));
    // No duplicate test: the list dialogs decide that.
    QVERIFY(InsertDepartmentCode("Sales", false));
    QCOMPARE(rows("DepartmentCode", "DepartmentCode", "DepartmentCodeDefault", "DepartmentCodeID"),
             (QStringList{"Sales", "Office*", "Sales"}));
    exec("drop table DepartmentCode");
    QVERIFY(!InsertDepartmentCode("Lab", false));
    // Failures are not shown.
    QVERIFY(messages_->messages.isEmpty());
}

void TstReferenceRows::insertDeliveryAddress()
{
    TDeliveryAddress first;
    first.ContactName = "Robin Quill";
    first.CompanyName = "Quill Fabrication";
    first.Address1 = "1 Mill Lane";
    first.City = "Leeds";
    first.Notes = QString(300, 'n');
    const int a = InsertDeliveryAddress(first, true);
    QVERIFY(a > 0);
    // The same contact and company again is a new row with the newer key.
    const int b = InsertDeliveryAddress(first, true);
    QVERIFY(b > a);
    TDeliveryAddress other;
    other.CompanyName = "Depot";
    const int c = InsertDeliveryAddress(other, false);
    QVERIFY(c > b);

    QCOMPARE(rows("ShippingAddresses", "CompanyName", "ShippingDefault", "ShippingID"),
             (QStringList{"Quill Fabrication", "Quill Fabrication*", "Depot"}));
    Query q(db(), "select ContactName, Address1, City, Notes, CreationDate, EditDate, Valid "
                  "from ShippingAddresses where ShippingID = :id");
    q.bind(":id", a);
    QVERIFY(q.first());
    QCOMPARE(q.text("ContactName"), QStringLiteral("Robin Quill"));
    QCOMPARE(q.text("Address1"), QStringLiteral("1 Mill Lane"));
    QCOMPARE(q.text("City"), QStringLiteral("Leeds"));
    QCOMPARE(q.text("Notes").size(), 255);
    QCOMPARE(q.text("CreationDate"), QStringLiteral("2024-05-06 09:30:00"));
    QCOMPARE(q.text("EditDate"), QStringLiteral("2024-05-06 09:30:00"));
    QVERIFY(q.flag("Valid"));
    QVERIFY(messages_->messages.isEmpty());
}

void TstReferenceRows::insertDeliveryAddressFailure()
{
    exec("drop table ShippingAddresses");
    QCOMPARE(InsertDeliveryAddress(TDeliveryAddress(), true), 0);
    QCOMPARE(messages_->texts(), QStringList{"An Error occurred while adding the New Delivery Address."});
}

void TstReferenceRows::findOrAddOrderUnit_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("after");
    const QStringList start = {"unit(s)*", "Metres"};
    QTest::addRow("existing label") << "Metres" << true << 2 << start;
    QTest::addRow("existing in another case") << "METRES" << false << 2 << start;
    QTest::addRow("empty label touches nothing") << "" << true << 0 << start;
    QTest::addRow("new default takes the flag") << "pcs" << true << 3 << QStringList{"unit(s)", "Metres", "pcs*"};
    QTest::addRow("new, not default") << "Feet" << false << 3 << QStringList{"unit(s)*", "Metres", "Feet"};
}

void TstReferenceRows::findOrAddOrderUnit()
{
    QFETCH(QString, label);
    QFETCH(bool, isDefault);
    QFETCH(int, key);
    QFETCH(QStringList, after);
    exec("insert into OrderUnits (OrderUnitsLabel, OrderUnitsDefault) values ('unit(s)', 1)");
    exec("insert into OrderUnits (OrderUnitsLabel, OrderUnitsDefault) values ('Metres', 0)");
    QCOMPARE(FindOrAddOrderUnit(label, isDefault), key);
    QCOMPARE(units(), after);
    // Asking again finds the same row.
    if (key > 0)
        QCOMPARE(FindOrAddOrderUnit(label, false), key);
    QCOMPARE(units(), after);
}

void TstReferenceRows::findOrAddOrderUnitFailure()
{
    exec("drop table OrderUnits");
    QCOMPARE(FindOrAddOrderUnit("Feet", false), -1);
    QCOMPARE(messages_->texts(), QStringList{"An error occurred while adding the new Order Unit."});
}

void TstReferenceRows::defaultCurrencySymbol_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QStringList>("shown");
    const QString two = "insert into Currencies (CurrencySymbol, CurrencyDefault) values ('$', 0), ('kr', 1)";
    const QString none = "insert into Currencies (CurrencySymbol, CurrencyDefault) values ('$', 0)";
    QTest::addRow("default present") << two << false << true << "kr" << QStringList{};
    QTest::addRow("no default") << none << false << false << "" << QStringList{"Unable to find a Default Currency Symbol."};
    QTest::addRow("no default, silent") << none << true << false << "" << QStringList{};
    QTest::addRow("unreadable") << "drop table Currencies" << false << false << ""
                                << QStringList{"Unable to retrieve the Default Currency Symbol"};
    QTest::addRow("unreadable, silent") << "drop table Currencies" << true << false << "" << QStringList{};
}

void TstReferenceRows::defaultCurrencySymbol()
{
    QFETCH(QString, setup);
    QFETCH(bool, silent);
    QFETCH(bool, found);
    QFETCH(QString, symbol);
    QFETCH(QStringList, shown);
    exec(setup);
    QString result = "stale";
    QCOMPARE(GetDefaultCurrencySymbol(silent, result), found);
    QCOMPARE(result, symbol);
    QCOMPARE(messages_->texts(), shown);
}

QTEST_MAIN(TstReferenceRows)
#include "tst_referencerows.moc"
