// The direct reader gives every value as the Qt driver and the database
// value helpers give it, whatever a column holds.

#include "core/database/dbvalues.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/sqliterows.h"
#include "support/testdb.h"

#include <QTest>

#include <memory>

class TstSqliteRows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readsAsTheQtDriver_data();
    void readsAsTheQtDriver();
    void columnsByName();
    void boundParameters();
    void failuresAreReported();

private:
    QSqlDatabase db() const { return TdmOrders::dbKavelund(); }
    std::unique_ptr<TestDb::TempDatabase> db_;
};

void TstSqliteRows::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
}

void TstSqliteRows::cleanup()
{
    db_.reset();
}

void TstSqliteRows::readsAsTheQtDriver_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addRow("null") << "null";
    QTest::addRow("integer") << "42";
    QTest::addRow("negative integer") << "-7";
    QTest::addRow("wide integer") << "8589934597";
    QTest::addRow("zero") << "0";
    QTest::addRow("number") << "2.75";
    QTest::addRow("text number") << "'12.5'";
    QTest::addRow("text") << "'Bolts & Nuts'";
    QTest::addRow("accents") << "'Müller Größe ŝ €'";
    QTest::addRow("empty text") << "''";
    QTest::addRow("our date") << "'2024-03-31 14:05:09'";
    QTest::addRow("date in a DST change") << "'2024-03-31 02:30:00'";
    QTest::addRow("ISO date") << "'2024-03-31T14:05:09'";
    QTest::addRow("date with fraction") << "'2024-03-31 14:05:09.250'";
    QTest::addRow("date alone") << "'2024-03-31'";
    QTest::addRow("padded date") << "' 2024-03-31 14:05:09 '";
    QTest::addRow("impossible date") << "'2024-02-30 10:00:00'";
    QTest::addRow("word true") << "'true'";
    QTest::addRow("blob") << "x'414243'";
}

void TstSqliteRows::readsAsTheQtDriver()
{
    QFETCH(QString, expression);
    const QString sql = QStringLiteral("select %1 as V").arg(expression);
    Query q(db(), sql);
    QVERIFY(q.first());
    const QVariant v = q.raw().value(0);
    SqliteRows rows(db(), sql);
    QVERIFY2(rows.next(), qPrintable(rows.errorText()));
    QCOMPARE(rows.isNull(0), v.isNull());
    QCOMPARE(rows.integer(0), v.toInt());
    QCOMPARE(rows.real(0), v.toDouble());
    QCOMPARE(rows.text(0), v.isNull() ? QString() : v.toString());
    QCOMPARE(rows.text(0).isNull(), v.isNull());
    QCOMPARE(rows.flag(0), fromDbFlag(v));
    const QDateTime expected = fromDbDate(v);
    QCOMPARE(rows.date(0).isValid(), expected.isValid());
    QCOMPARE(rows.date(0), expected);
    QVERIFY(!rows.next());
    QVERIFY(rows.ok());
}

void TstSqliteRows::columnsByName()
{
    SqliteRows rows(db(), QStringLiteral("select SupplierOrders.OrderID, Customers.CompanyName, \"To\" as \"To\","
                                         " 1 as Later from SupplierOrders left join Customers"
                                         " on Customers.SupplierID = SupplierOrders.SupplierID"
                                         " left join EmailStore on EmailStore.OrderID = SupplierOrders.OrderID"));
    QVERIFY2(rows.ok(), qPrintable(rows.errorText()));
    QCOMPARE(rows.columnCount(), 4);
    QCOMPARE(rows.column(QStringLiteral("OrderID")), 0);
    QCOMPARE(rows.column(QStringLiteral("companyname")), 1);
    QCOMPARE(rows.column(QStringLiteral("To")), 2);
    QCOMPARE(rows.column(QStringLiteral("Later")), 3);
    QCOMPARE(rows.column(QStringLiteral("SupplierID")), -1);
}

void TstSqliteRows::boundParameters()
{
    Query insert(db(), QStringLiteral("insert into Customers (CompanyName, City) values (:name, :city)"));
    for (const char *name : {"Alder", "O'Brien; drop table Customers", "Birch"}) {
        insert.bind(QStringLiteral(":name"), QString::fromUtf8(name)).bind(QStringLiteral(":city"), QStringLiteral("Leeds"));
        QVERIFY(insert.exec());
    }
    SqliteRows rows(db(), QStringLiteral("select CompanyName from Customers where CompanyName = :p_Name"
                                         " or SupplierID = :p_ID or City = :p_None order by SupplierID"));
    rows.bind(QStringLiteral(":p_Name"), QStringLiteral("O'Brien; drop table Customers"));
    rows.bind(QStringLiteral(":p_ID"), 3);
    rows.bind(QStringLiteral(":p_None"), QVariant());
    QStringList names;
    while (rows.next())
        names << rows.text(0);
    QVERIFY2(rows.ok(), qPrintable(rows.errorText()));
    QCOMPARE(names, (QStringList{"O'Brien; drop table Customers", "Birch"}));
}

void TstSqliteRows::failuresAreReported()
{
    SqliteRows broken(db(), QStringLiteral("select NoSuchColumn from Customers"));
    QVERIFY(!broken.ok());
    QVERIFY(broken.errorText().contains(QStringLiteral("NoSuchColumn")));
    QVERIFY(!broken.next());

    SqliteRows unknown(db(), QStringLiteral("select 1 where 1 = :p_One"));
    unknown.bind(QStringLiteral(":p_Two"), 1);
    QVERIFY(!unknown.ok());
    QVERIFY(!unknown.next());

    QSqlDatabase closed;
    SqliteRows none(closed, QStringLiteral("select 1"));
    QVERIFY(!none.ok());
    QVERIFY(!none.next());
}

QTEST_GUILESS_MAIN(TstSqliteRows)
#include "tst_sqliterows.moc"
