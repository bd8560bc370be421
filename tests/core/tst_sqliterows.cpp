// The direct reader gives every value as the Qt driver and the database
// value helpers give it, whatever a column holds; so does its way through the
// driver, taken when the driver runs on another SQLite than the one linked.
// Every case runs both ways.

#include "core/database/connection.h"
#include "core/database/dbvalues.h"
#include "core/database/dmorders.h"
#include "core/database/positionalstatement.h"
#include "core/database/query.h"
#include "core/database/sqliterows.h"
#include "support/testdb.h"

#include <QTest>

#include <sqlite3.h>

#include <memory>

// Each case gets a fresh TempDatabase from init. The connection it reads through is the one
// TdmOrders::dbKavelund returns, and that same connection also feeds the Query used as the
// reference.
class TstSqliteRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void checkFindsTheLinkedLibrary();
    void readersKeepNoCountOfMemory();
    void readsAsTheQtDriver_data();
    void readsAsTheQtDriver();
    void columnsByName_data() { bothWays(); }
    void columnsByName();
    void boundParameters_data() { bothWays(); }
    void boundParameters();
    void failuresAreReported_data() { bothWays(); }
    void failuresAreReported();
    void positionalValuesStayBound_data() { bothWays(); }
    void positionalValuesStayBound();

private:
    // Adds one bool column, throughQt, with two rows. Each case that uses it runs once reading
    // directly and once with the driver made to look as if it ran on another SQLite.
    static void bothWays()
    {
        QTest::addColumn<bool>("throughQt");
        QTest::addRow("direct") << false;
        QTest::addRow("through the Qt driver") << true;
    }
    // The driver taken to run on another SQLite, or asked again.
    static void driverOnOtherSqlite(bool other)
    {
        // A non-empty source id makes readsDirectly answer false, as checkFindsTheLinkedLibrary
        // shows. The null QString removes the override, so the driver's real answer is used again.
        SqliteRows::setDriverSourceIdForTesting(other ? QStringLiteral("2001-01-01 00:00:00 another build") : QString());
    }

    QSqlDatabase db() const { return TdmOrders::dbKavelund(); }
    // Owns the temporary database of the running case. It is released in cleanup, after the
    // override is cleared.
    std::unique_ptr<TestDb::TempDatabase> db_;
};

void TstSqliteRows::initTestCase()
{
    // As the program's start does, before its first connection.
    prepareSqliteForThreads();
}

void TstSqliteRows::init()
{
    // boundParameters expects its third insert to get SupplierID 3, and positionalValuesStayBound
    // expects exactly its four rows. Both hold only when Customers starts without rows.
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
}

void TstSqliteRows::cleanup()
{
    // QTest calls cleanup after a failed case too, so the override a case set cannot carry the
    // driver path into the next case.
    driverOnOtherSqlite(false);
    db_.reset();
}

void TstSqliteRows::checkFindsTheLinkedLibrary()
{
    // The program and Qt's driver share the system's SQLite here: a check
    // that failed on it would send every long list the slow way.
    QVERIFY(SqliteRows::readsDirectly(db()));
    // The answer flips both ways on the same connection, so readsDirectly's result is not fixed by
    // its first call.
    driverOnOtherSqlite(true);
    QVERIFY(!SqliteRows::readsDirectly(db()));
    driverOnOtherSqlite(false);
    QVERIFY(SqliteRows::readsDirectly(db()));
    // A default-constructed QSqlDatabase has no driver behind it and is never read directly.
    QVERIFY(!SqliteRows::readsDirectly(QSqlDatabase()));
}

// A start reads on several connections at once: none of them takes the lock
// that counting SQLite's memory takes for each allocation.
void TstSqliteRows::readersKeepNoCountOfMemory()
{
    // A separate raw handle for the same database; it must be given back through closeReader.
    sqlite3 *reader = SqliteRows::openReader(db());
    QVERIFY(reader);
    {
        // The block ends the life of rows before closeReader runs on its handle.
        SqliteRows rows(reader, QStringLiteral("select name from sqlite_master order by name"));
        int tables = 0;
        while (rows.next())
            ++tables;
        QVERIFY(rows.ok());
        QVERIFY(tables > 0);
    }
    SqliteRows::closeReader(reader);
    // SQLite's high-water mark stays zero only while it keeps no memory statistics, so a real
    // query that allocates still leaves it at zero.
    QCOMPARE(sqlite3_memory_highwater(0), sqlite3_int64(0));
}

void TstSqliteRows::readsAsTheQtDriver_data()
{
    QTest::addColumn<bool>("throughQt");
    QTest::addColumn<QString>("expression");
    // Each expression is pasted after select, so text values carry their own quotes. Together they
    // cover null, integers, reals, text and blobs, plus texts shaped like numbers, flags and
    // dates, and dates just outside the program's own form.
    const std::pair<const char *, const char *> values[] = {
        {"null", "null"},
        {"integer", "42"},
        {"negative integer", "-7"},
        {"wide integer", "8589934597"},
        {"zero", "0"},
        {"number", "2.75"},
        {"text number", "'12.5'"},
        {"text", "'Bolts & Nuts'"},
        {"accents", "'Müller Größe ŝ €'"},
        {"empty text", "''"},
        {"our date", "'2024-03-31 14:05:09'"},
        {"date in a DST change", "'2024-03-31 02:30:00'"},
        {"ISO date", "'2024-03-31T14:05:09'"},
        {"date with fraction", "'2024-03-31 14:05:09.250'"},
        {"date alone", "'2024-03-31'"},
        {"padded date", "' 2024-03-31 14:05:09 '"},
        {"impossible date", "'2024-02-30 10:00:00'"},
        {"our date with a digit of another script", "'2024-03-31 14:05:0٩'"},
        {"our date's length in bytes, a sign of three", "'2024-03-31 14:05€'"},
        {"word true", "'true'"},
        {"blob", "x'414243'"},
    };
    // Every value is added twice, giving row names such as "direct, integer" and "through the Qt
    // driver, integer".
    for (bool throughQt : {false, true})
        for (const auto &[name, expression] : values)
            QTest::addRow("%s, %s", throughQt ? "through the Qt driver" : "direct", name)
                << throughQt << QString::fromUtf8(expression);
}

void TstSqliteRows::readsAsTheQtDriver()
{
    QFETCH(bool, throughQt);
    QFETCH(QString, expression);
    driverOnOtherSqlite(throughQt);
    // With expression 42 the statement is select 42 as V.
    const QString sql = QStringLiteral("select %1 as V").arg(expression);
    // Query reads through the Qt driver. Its raw QVariant is the reference that each SqliteRows
    // getter below must match.
    Query q(db(), sql);
    QVERIFY(q.first());
    const QVariant v = q.raw().value(0);
    SqliteRows rows(db(), sql);
    QVERIFY2(rows.next(), qPrintable(rows.errorText()));
    // Each getter must equal the QVariant conversion the program uses. SQL NULL gives a null
    // QString and a null QByteArray, while the empty text gives non-null empty ones.
    QCOMPARE(rows.isNull(0), v.isNull());
    QCOMPARE(rows.integer(0), v.toInt());
    QCOMPARE(rows.real(0), v.toDouble());
    QCOMPARE(rows.text(0), v.isNull() ? QString() : v.toString());
    QCOMPARE(rows.text(0).isNull(), v.isNull());
    QCOMPARE(rows.utf8(0).isNull(), v.isNull());
    QCOMPARE(QString::fromUtf8(rows.utf8(0)), rows.text(0));
    QCOMPARE(rows.flag(0), fromDbFlag(v));
    // fromDbDate is the program's own date helper, so date must agree with it even when both give
    // an invalid QDateTime.
    const QDateTime expected = fromDbDate(v);
    QCOMPARE(rows.date(0).isValid(), expected.isValid());
    QCOMPARE(rows.date(0), expected);
    // Our own form, read by hand, agrees with Qt's general parser.
    const QDateTime general = QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // For the padded, ISO, fractional or impossible texts Qt's parser gives an invalid QDateTime,
    // and this comparison is skipped.
    if (general.isValid())
        QCOMPARE(rows.date(0), general);
    // A one-row select: the second next returns false while ok stays true, so reaching the end is
    // not an error.
    QVERIFY(!rows.next());
    QVERIFY(rows.ok());
}

void TstSqliteRows::columnsByName()
{
    QFETCH(bool, throughQt);
    driverOnOtherSqlite(throughQt);
    // Lookups go by the name of each result column. The table prefix is not part of that name, and
    // "To" needs quoting. The EmailStore join adds no column.
    SqliteRows rows(db(), QStringLiteral("select SupplierOrders.OrderID, Customers.CompanyName, \"To\" as \"To\","
                                         " 1 as Later from SupplierOrders left join Customers"
                                         " on Customers.SupplierID = SupplierOrders.SupplierID"
                                         " left join EmailStore on EmailStore.OrderID = SupplierOrders.OrderID"));
    // Preparation happens at construction, so ok can be checked before any next.
    QVERIFY2(rows.ok(), qPrintable(rows.errorText()));
    QCOMPARE(rows.columnCount(), 4);
    QCOMPARE(rows.column(QStringLiteral("OrderID")), 0);
    // A name in another case still finds its column.
    QCOMPARE(rows.column(QStringLiteral("companyname")), 1);
    QCOMPARE(rows.column(QStringLiteral("To")), 2);
    QCOMPARE(rows.column(QStringLiteral("Later")), 3);
    // SupplierID appears only in the join condition, not among the results, so it gives -1.
    QCOMPARE(rows.column(QStringLiteral("SupplierID")), -1);
}

void TstSqliteRows::boundParameters()
{
    QFETCH(bool, throughQt);
    driverOnOtherSqlite(throughQt);
    // The rows go in through Query's named bindings, so the quote and semicolon in the second name
    // are stored as plain text.
    Query insert(db(), QStringLiteral("insert into Customers (CompanyName, City) values (:name, :city)"));
    for (const char *name : {"Alder", "O'Brien; drop table Customers", "Birch"}) {
        insert.bind(QStringLiteral(":name"), QString::fromUtf8(name)).bind(QStringLiteral(":city"), QStringLiteral("Leeds"));
        QVERIFY(insert.exec());
    }
    // With rows inserted as Alder 1, O'Brien 2 and Birch 3, :p_Name matches row 2 and :p_ID
    // matches row 3. :p_None, bound to a null QVariant, makes City = NULL, which matches nothing.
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

void TstSqliteRows::positionalValuesStayBound()
{
    // A value bound once is written by every run after it; texts beyond
    // ASCII come through whole, a null or empty one as the empty text (not
    // NULL), bindText cut to 255 characters, bindLongText whole.
    QFETCH(bool, throughQt);
    driverOnOtherSqlite(throughQt);
    // 300 characters of é, each two bytes in UTF-8, so a cut made by bytes rather than characters
    // would show in the counts.
    const QString longName = QString(300, QChar(0x00E9));
    {
        // The block ends insert before the Query reads the rows back.
        PositionalStatement insert(db(), QStringLiteral("insert into Customers (CompanyName, City, Notes) values (?, ?, ?)"));
        QVERIFY(insert.isPrepared());
        // City is bound once before the loop, and every run in the loop must still write it.
        insert.bindText(2, QStringLiteral("Zürich"));
        for (const QString &name : {QStringLiteral("Ærø ApS"), QString(), QStringLiteral(""), longName}) {
            insert.bindText(1, name);
            // Notes gets the name twice. "Ærø ApS" is 7 characters, so Notes holds 14, and
            // longName gives 600 with nothing cut.
            insert.bindLongText(3, name + name);
            QVERIFY(insert.exec());
        }
    }
    Query q(db(), QStringLiteral("select CompanyName, typeof(CompanyName) as kind, City, Notes from Customers "
                                 "order by SupplierID"));
    QVERIFY(q.exec());
    QStringList rows;
    while (q.next())
        rows << q.text(QStringLiteral("CompanyName")).left(3) + QString::number(q.text(QStringLiteral("CompanyName")).size())
                + '|' + q.text(QStringLiteral("kind")) + '|' + q.text(QStringLiteral("City")) + '|'
                + QString::number(q.text(QStringLiteral("Notes")).size());
    // The null and the empty name both come back as text of length 0. longName comes back cut to
    // 255 characters.
    QCOMPARE(rows, (QStringList{"Ærø7|text|Zürich|14", "0|text|Zürich|0", "0|text|Zürich|0",
                                QStringLiteral("ééé255|text|Zürich|600")}));
}

void TstSqliteRows::failuresAreReported()
{
    QFETCH(bool, throughQt);
    driverOnOtherSqlite(throughQt);
    // An unknown column fails at preparation, so ok is false right after construction and
    // errorText names the column.
    SqliteRows broken(db(), QStringLiteral("select NoSuchColumn from Customers"));
    QVERIFY(!broken.ok());
    QVERIFY(broken.errorText().contains(QStringLiteral("NoSuchColumn")));
    QVERIFY(!broken.next());

    SqliteRows unknown(db(), QStringLiteral("select 1 where 1 = :p_One"));
    // Binding a name the statement lacks turns the rows into a failure rather than being passed
    // over.
    unknown.bind(QStringLiteral(":p_Two"), 1);
    QVERIFY(!unknown.ok());
    QVERIFY(!unknown.next());

    // A default QSqlDatabase that was never opened: the rows report failure and give no row.
    QSqlDatabase closed;
    SqliteRows none(closed, QStringLiteral("select 1"));
    QVERIFY(!none.ok());
    QVERIFY(!none.next());
}

// No GUI application is needed; the tests run under a core application.
QTEST_GUILESS_MAIN(TstSqliteRows)
#include "tst_sqliterows.moc"
