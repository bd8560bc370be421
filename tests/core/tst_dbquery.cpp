// Storing and reading values, the statement helper and transactions.

#include "core/database/connection.h"
#include "core/database/databasecopy.h"
#include "core/database/dbvalues.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <stdexcept>

#include <sys/resource.h>

namespace {

// A box shown by a process of its own, which the stop at a box inside a
// transaction ends. The variable says where: "inside" (a message inside the
// transaction), "question" (a question inside it) or "after" (a message once
// it was rolled back). The process ends with 0 when the user was told
// "Saved." once.
const char BoxChildVariable[] = "PURVEXA_BOX_IN_TRANSACTION_CHILD";

// Runs only in the child process started by boxInsideATransactionStopsTheProgram. Exit code 2
// means the setup failed and keeps that case apart from 1, which means the wrong messages were
// recorded.
int showBoxInChild()
{
    // The stop aborts the process: no core file for it.
    const rlimit noCore{0, 0};
    // A zero core-size limit keeps the abort that the stop causes from writing a core file for
    // every such row.
    setrlimit(RLIMIT_CORE, &noCore);
    // QCoreApplication keeps a reference to argc and uses argv for its whole life, so both live in
    // this frame until the function returns.
    int argc = 1;
    char name[] = "box-in-transaction";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const QString where = qEnvironmentVariable(BoxChildVariable);
    TestDb::TempDatabase db(TestDb::TempDatabase::Empty);
    if (!db.isReady())
        return 2;
    RecordingMessageService messages;
    {
        TransactionScope tx(TdmOrders::dbKavelund());
        if (!tx.begun())
            return 2;
        if (where == QLatin1String("inside"))
            ShowInfoMessage(QStringLiteral("Saved."));
        else if (where == QLatin1String("question"))
            ShowTaskMessage(QStringLiteral("Delete the order?"), IconQuestion, ButtonYes | ButtonNo);
        // The explicit rollback ends the transaction before the "after" message, so that message
        // is shown at once rather than held.
        tx.rollback();
        if (where == QLatin1String("after"))
            ShowInfoMessage(QStringLiteral("Saved."));
    }
    // 0 only when exactly one "Saved." was recorded; a held question is never recorded, so it
    // cannot produce this result.
    return messages.texts() == QStringList{QStringLiteral("Saved.")} ? 0 : 1;
}

} // namespace

class TstDbQuery : public QObject
{
    Q_OBJECT

public:
    // QTest calls initMain before it builds the application. In the child, the variable diverts
    // the run into showBoxInChild, and std::_Exit ends the process without running the test suite,
    // static destructors or atexit handlers.
    static void initMain()
    {
        if (qEnvironmentVariableIsSet(BoxChildVariable))
            std::_Exit(showBoxInChild());
    }

private slots:
    void init();
    void cleanup();

    void flagRoundTrip_data();
    void flagRoundTrip();
    void storedFlagReading_data();
    void storedFlagReading();
    void dateRoundTrip_data();
    void dateRoundTrip();
    void storedDateReading_data();
    void storedDateReading();
    void datesSortInTimeOrder();

    void textIsCut_data();
    void textIsCut();
    void nullTextIsStoredEmpty();
    void nullColumnsReadAsNothing();

    void unknownColumnDoesNotPrepare();
    void lastInsertIdIsTheNewKey();
    void rebindAndRunAgain();

    void transactionCommits();
    void transactionRollsBackWhenNotCommitted();
    void transactionRollsBackOnException();
    void nestedScopeUndoesOnlyItsOwnWrites();
    void nestedScopeWritesGoWithOuterRollback();
    void scopeOnClosedConnectionDoesNotBegin();
    void damageRefusesTheTransactionAndEveryLaterOne_data();
    void damageRefusesTheTransactionAndEveryLaterOne();
    void messagesWaitUntilTheTransactionHasEnded_data();
    void messagesWaitUntilTheTransactionHasEnded();
    void boxesInsideATransactionAreHeld_data();
    void boxesInsideATransactionAreHeld();
    void boxInsideATransactionStopsTheProgram_data();
    void boxInsideATransactionStopsTheProgram();
    void refusedTransactionStoresNothingAndTellsWhyOnce_data();
    void refusedTransactionStoresNothingAndTellsWhyOnce();
    void writeOfOneRowOutsideATransaction();
    void writeAfterTheFileWasReplaced();

private:
    qint64 insertTask(const QString &text);
    qint64 taskCount();
    QVariant storedValue(const QString &column, qint64 taskId);

    // A fresh empty database for each test; the tests reach it through the program's shared static
    // connection, which its data module opens.
    std::unique_ptr<TestDb::TempDatabase> db_;
};

void TstDbQuery::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
}

void TstDbQuery::cleanup()
{
    db_.reset();
}

// Returns the new TaskID, or -1 when the insert fails, so callers can check "> 0". OrderID is
// always 1.
qint64 TstDbQuery::insertTask(const QString &text)
{
    Query q(TdmOrders::dbKavelund(), QStringLiteral("insert into Tasks (OrderID, TaskShort) values (1, :text)"));
    return q.bind(QStringLiteral(":text"), text).exec() ? q.lastInsertId() : -1;
}

// -1 on failure never equals a real count, so comparisons against it fail visibly.
qint64 TstDbQuery::taskCount()
{
    Query q(TdmOrders::dbKavelund(), QStringLiteral("select count(*) as n from Tasks"));
    return q.first() ? q.integer(QStringLiteral("n")) : -1;
}

// A plain QSqlQuery shows the value as SQLite stored it, without Query's conversions. The column
// name is spliced in with arg() because identifiers cannot be bound, and "<no row>" is a marker
// that no expected value matches.
QVariant TstDbQuery::storedValue(const QString &column, qint64 taskId)
{
    QSqlQuery q(TdmOrders::dbKavelund());
    q.prepare(QStringLiteral("select %1 from Tasks where TaskID = :id").arg(column));
    q.bindValue(QStringLiteral(":id"), taskId);
    if (!q.exec() || !q.next())
        return QStringLiteral("<no row>");
    return q.value(0);
}

void TstDbQuery::flagRoundTrip_data()
{
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("stored");
    QTest::addRow("true") << true << 1;
    QTest::addRow("false") << false << 0;
}

// A bound flag is stored as 1 or 0 and read back through Query::flag().
void TstDbQuery::flagRoundTrip()
{
    QFETCH(bool, flag);
    QFETCH(int, stored);
    const qint64 id = insertTask(QStringLiteral("memo"));
    Query update(TdmOrders::dbKavelund(), QStringLiteral("update Tasks set Completed = :done where TaskID = :id"));
    QVERIFY(update.bind(QStringLiteral(":done"), flag).bind(QStringLiteral(":id"), id).exec());
    QCOMPARE(storedValue(QStringLiteral("Completed"), id).toInt(), stored);
    Query read(TdmOrders::dbKavelund(), QStringLiteral("select Completed from Tasks where TaskID = :id"));
    QVERIFY(read.bind(QStringLiteral(":id"), id).first());
    QCOMPARE(read.flag(QStringLiteral("Completed")), flag);
    // Finding rows by flag works with the stored form.
    Query count(TdmOrders::dbKavelund(), QStringLiteral("select count(*) as n from Tasks where Completed <> 0"));
    QVERIFY(count.first());
    QCOMPARE(count.integer(QStringLiteral("n")), qint64(flag ? 1 : 0));
}

// Any non-zero value reads as true, including -1 and the text "-1"; zero and NULL read as false.
void TstDbQuery::storedFlagReading_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("expected");
    QTest::addRow("one") << QVariant(1) << true;
    QTest::addRow("minus one, as older files stored true") << QVariant(-1) << true;
    QTest::addRow("other non-zero") << QVariant(2) << true;
    QTest::addRow("zero") << QVariant(0) << false;
    QTest::addRow("null") << QVariant() << false;
    QTest::addRow("text minus one") << QVariant(QStringLiteral("-1")) << true;
    QTest::addRow("text zero") << QVariant(QStringLiteral("0")) << false;
}

void TstDbQuery::storedFlagReading()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, expected);
    QCOMPARE(fromDbFlag(stored), expected);
    // The same through a stored row (an integer column that may hold NULL).
    Query insert(TdmOrders::dbKavelund(), QStringLiteral("insert into SupplierOrders (ItemsCount) values (:v)"));
    QVERIFY(insert.bind(QStringLiteral(":v"), stored).exec());
    Query read(TdmOrders::dbKavelund(), QStringLiteral("select ItemsCount from SupplierOrders where OrderID = :id"));
    QVERIFY(read.bind(QStringLiteral(":id"), insert.lastInsertId()).first());
    QCOMPARE(read.flag(QStringLiteral("ItemsCount")), expected);
}

// A valid date is stored as text in "yyyy-MM-dd HH:mm:ss" form, and an invalid QDateTime is stored
// as NULL.
void TstDbQuery::dateRoundTrip_data()
{
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QVariant>("stored");
    QTest::addRow("afternoon") << QDateTime(QDate(2024, 3, 1), QTime(14, 5, 7)) << QVariant(QStringLiteral("2024-03-01 14:05:07"));
    QTest::addRow("midnight") << QDateTime(QDate(2023, 12, 31), QTime(0, 0)) << QVariant(QStringLiteral("2023-12-31 00:00:00"));
    QTest::addRow("leap day") << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)) << QVariant(QStringLiteral("2024-02-29 23:59:59"));
    QTest::addRow("no date") << QDateTime() << QVariant();
}

void TstDbQuery::dateRoundTrip()
{
    QFETCH(QDateTime, value);
    QFETCH(QVariant, stored);
    const qint64 id = insertTask(QStringLiteral("memo"));
    Query update(TdmOrders::dbKavelund(), QStringLiteral("update Tasks set CreatedDate = :date where TaskID = :id"));
    QVERIFY(update.bind(QStringLiteral(":date"), value).bind(QStringLiteral(":id"), id).exec());
    const QVariant actual = storedValue(QStringLiteral("CreatedDate"), id);
    // For the NULL row the stored value must really be NULL; its text is printed if it is not.
    if (stored.isNull())
        QVERIFY2(actual.isNull(), qPrintable(actual.toString()));
    else
        QCOMPARE(actual.toString(), stored.toString());
    Query read(TdmOrders::dbKavelund(), QStringLiteral("select CreatedDate from Tasks where TaskID = :id"));
    QVERIFY(read.bind(QStringLiteral(":id"), id).first());
    QCOMPARE(read.date(QStringLiteral("CreatedDate")), value);
    QCOMPARE(read.date(QStringLiteral("CreatedDate")).isValid(), value.isValid());
}

// Accepted forms: space or "T" between date and time, milliseconds, or a date alone, which means
// midnight. NULL, empty text, unparseable text and a day that does not exist, such as 30 February,
// all give an invalid QDateTime.
void TstDbQuery::storedDateReading_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QDateTime>("expected");
    const QDateTime noon(QDate(2024, 5, 6), QTime(12, 0));
    QTest::addRow("our format") << QVariant(QStringLiteral("2024-05-06 12:00:00")) << noon;
    QTest::addRow("iso with T") << QVariant(QStringLiteral("2024-05-06T12:00:00")) << noon;
    QTest::addRow("with milliseconds") << QVariant(QStringLiteral("2024-05-06 12:00:00.000")) << noon;
    QTest::addRow("date only") << QVariant(QStringLiteral("2024-05-06")) << QDateTime(QDate(2024, 5, 6), QTime(0, 0));
    QTest::addRow("null") << QVariant() << QDateTime();
    QTest::addRow("empty") << QVariant(QString()) << QDateTime();
    QTest::addRow("garbage") << QVariant(QStringLiteral("next Tuesday")) << QDateTime();
    QTest::addRow("impossible day") << QVariant(QStringLiteral("2023-02-30 10:00:00")) << QDateTime();
}

void TstDbQuery::storedDateReading()
{
    QFETCH(QVariant, stored);
    QFETCH(QDateTime, expected);
    const QDateTime actual = fromDbDate(stored);
    QCOMPARE(actual.isValid(), expected.isValid());
    if (expected.isValid()) {
        QCOMPARE(actual, expected);
        // Every parsed date is in local time, the same spec the round trip binds with.
        QCOMPARE(actual.timeSpec(), Qt::LocalTime);
    }
}

// Because the stored text is year-first and zero-padded, SQL text ordering matches time order. The
// four values sort as 2023-12-31 23:59:59, 2024-02-10 08:05, 2024-02-10 17:30 and 2024-10-02
// 09:00, the same order std::sort gives the QDateTimes.
void TstDbQuery::datesSortInTimeOrder()
{
    const QList<QDateTime> dates = {
        QDateTime(QDate(2024, 10, 2), QTime(9, 0)), QDateTime(QDate(2024, 2, 10), QTime(17, 30)),
        QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)), QDateTime(QDate(2024, 2, 10), QTime(8, 5)),
    };
    for (const QDateTime &d : dates) {
        Query q(TdmOrders::dbKavelund(), QStringLiteral("insert into Tasks (CreatedDate) values (:d)"));
        QVERIFY(q.bind(QStringLiteral(":d"), d).exec());
    }
    Query q(TdmOrders::dbKavelund(), QStringLiteral("select CreatedDate from Tasks order by CreatedDate"));
    QVERIFY(q.exec());
    QList<QDateTime> read;
    while (q.next())
        read << q.date(QStringLiteral("CreatedDate"));
    QList<QDateTime> sorted = dates;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(read, sorted);
}

// bind() cuts text to 255 UTF-16 units, and bindLong() keeps it whole. In the last row, 254 'a's
// put the emoji's two units at positions 254 and 255; cutting at 255 would keep a lone high
// surrogate, so the cut stops at 254.
void TstDbQuery::textIsCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("longText");
    QTest::addColumn<int>("storedLength");
    QTest::addRow("short") << QStringLiteral("Chase the supplier") << false << 18;
    QTest::addRow("exactly 255") << QString(255, u'x') << false << 255;
    QTest::addRow("300 cut to 255") << QString(300, u'y') << false << 255;
    QTest::addRow("300 kept as long text") << QString(300, u'z') << true << 300;
    // A character outside the basic plane must not be split in half.
    QTest::addRow("surrogate pair at the edge") << QString(254, u'a') + QStringLiteral("\U0001F600") + QStringLiteral("tail")
                                                << false << 254;
}

void TstDbQuery::textIsCut()
{
    QFETCH(QString, text);
    QFETCH(bool, longText);
    QFETCH(int, storedLength);
    Query q(TdmOrders::dbKavelund(), QStringLiteral("insert into Tasks (TaskShort) values (:text)"));
    if (longText)
        q.bindLong(QStringLiteral(":text"), text);
    else
        q.bind(QStringLiteral(":text"), text);
    QVERIFY(q.exec());
    const QString stored = storedValue(QStringLiteral("TaskShort"), q.lastInsertId()).toString();
    QCOMPARE(stored.size(), storedLength);
    QCOMPARE(stored, text.left(storedLength));
    // For bind() rows, cut255 must agree with what was stored; for the bindLong() row it still
    // gives the first 255 units.
    QCOMPARE(cut255(text), longText ? text.left(255) : stored);
}

// A null QString bound as text is stored as '' rather than NULL, so a search for empty text finds
// the row.
void TstDbQuery::nullTextIsStoredEmpty()
{
    const qint64 id = insertTask(QString());
    const QVariant stored = storedValue(QStringLiteral("TaskShort"), id);
    QVERIFY(!stored.isNull());
    QCOMPARE(stored.toString(), QString());
    Query empty(TdmOrders::dbKavelund(), QStringLiteral("select count(*) as n from Tasks where TaskShort = ''"));
    QVERIFY(empty.first());
    QCOMPARE(empty.integer(QStringLiteral("n")), qint64(1));
}

// On NULL columns Query's readers give 0, 0.0, empty text, false and an invalid date, and only
// isNull() tells NULL apart from a real zero.
void TstDbQuery::nullColumnsReadAsNothing()
{
    QSqlQuery insert(TdmOrders::dbKavelund());
    QVERIFY(insert.exec(QStringLiteral("insert into OrderItems (CustomerOrdersID) values (NULL)")));
    Query q(TdmOrders::dbKavelund(), QStringLiteral(
        "select CustomerOrdersID, Price, Tax1Rate, StockDecremented, ItemReceived from OrderItems"));
    QVERIFY(q.first());
    QVERIFY(q.isNull(QStringLiteral("CustomerOrdersID")));
    QCOMPARE(q.integer(QStringLiteral("CustomerOrdersID")), qint64(0));
    QCOMPARE(q.number(QStringLiteral("Price")), 0.0);
    QCOMPARE(q.text(QStringLiteral("Price")), QString());
    QCOMPARE(q.flag(QStringLiteral("ItemReceived")), false);
    QVERIFY(!q.date(QStringLiteral("Price")).isValid());
}

// The statement is prepared when the Query is built. An unknown column leaves it unprepared, so
// exec() fails and errorText() names the column. An empty statement behaves the same way.
void TstDbQuery::unknownColumnDoesNotPrepare()
{
    Query q(TdmOrders::dbKavelund(), QStringLiteral("select NoSuchColumn from Tasks where TaskID = :id"));
    QVERIFY(!q.isPrepared());
    QVERIFY(!q.bind(QStringLiteral(":id"), 1).exec());
    QVERIFY(q.errorText().contains(QLatin1String("NoSuchColumn")));
    Query empty(TdmOrders::dbKavelund(), QString());
    QVERIFY(!empty.isPrepared());
    QVERIFY(!empty.exec());
    QVERIFY(!empty.errorText().isEmpty());
}

// Keys come from a fresh table, so the first is positive, and the next insert gets the key after
// it even with identical text.
void TstDbQuery::lastInsertIdIsTheNewKey()
{
    const qint64 first = insertTask(QStringLiteral("same text"));
    const qint64 second = insertTask(QStringLiteral("same text"));
    QVERIFY(first > 0);
    QCOMPARE(second, first + 1);
    QCOMPARE(storedValue(QStringLiteral("TaskID"), second).toLongLong(), second);
}

// One Query is reused: bind() replaces the earlier value on each run, and finish() ends the open
// result before the read is bound again.
void TstDbQuery::rebindAndRunAgain()
{
    Query insert(TdmOrders::dbKavelund(), QStringLiteral("insert into Tasks (OrderID, TaskShort) values (:order, :text)"));
    for (int i = 1; i <= 3; ++i)
        QVERIFY(insert.bind(QStringLiteral(":order"), i).bind(QStringLiteral(":text"), QString::number(i)).exec());
    Query read(TdmOrders::dbKavelund(), QStringLiteral("select TaskShort from Tasks where OrderID = :order"));
    for (int i = 1; i <= 3; ++i) {
        QVERIFY(read.bind(QStringLiteral(":order"), i).first());
        QCOMPARE(read.text(QStringLiteral("TaskShort")), QString::number(i));
        read.finish();
    }
}

void TstDbQuery::transactionCommits()
{
    {
        TransactionScope tx(TdmOrders::dbKavelund());
        QVERIFY(tx.begun());
        QVERIFY(insertTask(QStringLiteral("kept")) > 0);
        QVERIFY(tx.commit());
    }
    QCOMPARE(taskCount(), qint64(1));
}

// The early return leaves the scope without commit(), and its destructor has to undo the first
// insert. The later insert and the new scope show that the connection was not left in an open
// transaction.
void TstDbQuery::transactionRollsBackWhenNotCommitted()
{
    auto command = [this]() {
        TransactionScope tx(TdmOrders::dbKavelund());
        if (!tx.begun())
            return false;
        if (insertTask(QStringLiteral("first half")) < 0)
            return false;
        Query fails(TdmOrders::dbKavelund(), QStringLiteral("insert into Tasks (NoSuchColumn) values (1)"));
        if (!fails.exec())
            return false; // the early return must not leave the first insert behind
        return tx.commit();
    };
    QVERIFY(!command());
    QCOMPARE(taskCount(), qint64(0));
    // The connection is usable afterwards and not stuck in a transaction.
    QVERIFY(insertTask(QStringLiteral("later")) > 0);
    TransactionScope again(TdmOrders::dbKavelund());
    QVERIFY(again.begun());
    QVERIFY(again.commit());
}

// Unwinding through the scope's destructor undoes the insert, the same as leaving the scope
// without commit().
void TstDbQuery::transactionRollsBackOnException()
{
    try {
        TransactionScope tx(TdmOrders::dbKavelund());
        QVERIFY(tx.begun());
        QVERIFY(insertTask(QStringLiteral("lost")) > 0);
        throw std::runtime_error("command failed");
    } catch (const std::runtime_error &) {
    }
    QCOMPARE(taskCount(), qint64(0));
}

// An inner scope left without commit() undoes only its own insert; the outer insert survives and
// is committed as row 1.
void TstDbQuery::nestedScopeUndoesOnlyItsOwnWrites()
{
    {
        TransactionScope outer(TdmOrders::dbKavelund());
        QVERIFY(outer.begun());
        QVERIFY(insertTask(QStringLiteral("outer")) > 0);
        {
            TransactionScope inner(TdmOrders::dbKavelund());
            QVERIFY(inner.begun());
            QVERIFY(insertTask(QStringLiteral("inner")) > 0);
        }
        QCOMPARE(taskCount(), qint64(1));
        QVERIFY(outer.commit());
    }
    QCOMPARE(taskCount(), qint64(1));
    QCOMPARE(storedValue(QStringLiteral("TaskShort"), 1).toString(), QStringLiteral("outer"));
}

// The inner commit() alone stores nothing, because the outer scope ends without commit() and its
// rollback takes the inner write with it.
void TstDbQuery::nestedScopeWritesGoWithOuterRollback()
{
    {
        TransactionScope outer(TdmOrders::dbKavelund());
        QVERIFY(outer.begun());
        TransactionScope inner(TdmOrders::dbKavelund());
        QVERIFY(inner.begun());
        QVERIFY(insertTask(QStringLiteral("inner")) > 0);
        QVERIFY(inner.commit());
        QCOMPARE(taskCount(), qint64(1));
    }
    QCOMPARE(taskCount(), qint64(0));
}

// On a closed connection nothing begins, commit() fails, and errorText() says why.
void TstDbQuery::scopeOnClosedConnectionDoesNotBegin()
{
    db_->dm().close();
    TransactionScope tx(TdmOrders::dbKavelund());
    QVERIFY(!tx.begun());
    QVERIFY(!tx.commit());
    QVERIFY(!tx.errorText().isEmpty());
}

void TstDbQuery::messagesWaitUntilTheTransactionHasEnded_data()
{
    QTest::addColumn<QString>("end");
    QTest::addRow("commit") << "commit";
    QTest::addRow("rollback") << "rollback";
    QTest::addRow("scope left") << "scope left";
}

// ShowAfterTransaction holds its messages until the outermost scope ends, whether by commit,
// rollback or leaving the scope. At each show, onShow tries a write from another connection; a
// true result means the transaction's lock was already released. Messages come out in the order
// given, and a message with no icon argument still gets ButtonOk.
void TstDbQuery::messagesWaitUntilTheTransactionHasEnded()
{
    QFETCH(QString, end);
    const QSqlDatabase db = TdmOrders::dbKavelund();
    RecordingMessageService messages;
    QList<bool> othersWrote;
    messages.onShow = [&](const TaskMessage &) { othersWrote << TestDb::writeFromAnotherConnection(db_->path()); };
    {
        TransactionScope outer(db);
        QVERIFY(outer.begun());
        {
            // A helper's own scope ends, but the command's is still open.
            TransactionScope inner(db);
            QVERIFY(inner.begun());
            ShowAfterTransaction(db, QStringLiteral("inner failed"), IconError);
        }
        ShowAfterTransaction(db, QStringLiteral("outer failed"));
        QVERIFY(messages.messages.isEmpty());
        if (end == QLatin1String("commit"))
            QVERIFY(outer.commit());
        else if (end == QLatin1String("rollback"))
            outer.rollback();
    }
    QCOMPARE(messages.texts(), (QStringList{QStringLiteral("inner failed"), QStringLiteral("outer failed")}));
    QCOMPARE(messages.messages.at(0).icon, int(IconError));
    QCOMPARE(messages.messages.at(0).buttons, int(ButtonOk));
    QCOMPARE(othersWrote, (QList<bool>{true, true}));

    // With no transaction open, the message is shown at once.
    ShowAfterTransaction(db, QStringLiteral("told at once"));
    QCOMPARE(messages.texts().size(), 3);
}

void TstDbQuery::boxesInsideATransactionAreHeld_data()
{
    QTest::addColumn<QString>("box");
    // Empty: the question is answered Cancel and never shown.
    QTest::addColumn<QString>("shownAfter");
    QTest::addColumn<int>("result");
    QTest::addRow("information") << "info" << "Saved." << int(mrOk);
    QTest::addRow("error") << "error" << "The order could not be saved." << int(mrOk);
    QTest::addRow("question") << "question" << "" << int(mrCancel);
}

// In release builds an information or error box shown inside a transaction is held until the
// transaction ends. A question cannot wait for an answer, so it returns mrCancel at once and is
// never shown. ignoreMessage makes the test fail unless the warning naming the caller and the
// start of the transaction is logged.
void TstDbQuery::boxesInsideATransactionAreHeld()
{
#ifndef QT_NO_DEBUG
    QSKIP("A debug build stops at a box shown inside a transaction.");
#endif
    QFETCH(QString, box);
    QFETCH(QString, shownAfter);
    QFETCH(int, result);
    const QSqlDatabase db = TdmOrders::dbKavelund();
    RecordingMessageService messages;
    QList<bool> othersWrote;
    messages.onShow = [&](const TaskMessage &) { othersWrote << TestDb::writeFromAnotherConnection(db_->path()); };
    {
        TransactionScope tx(db);
        QVERIFY(tx.begun());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("shown by .*tst_dbquery.* while the transaction begun by .*tst_dbquery")));
        int answer = mrNone;
        if (box == QLatin1String("info")) {
            ShowInfoMessage(QStringLiteral("Saved."));
            answer = mrOk;
        } else if (box == QLatin1String("error")) {
            answer = ShowTaskMessage(QStringLiteral("The order could not be saved."), IconError, ButtonOk);
        } else {
            answer = ShowTaskMessage(QStringLiteral("Delete the order?"), IconQuestion, ButtonYes | ButtonNo);
        }
        QCOMPARE(answer, result);
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(tx.commit());
    }
    if (shownAfter.isEmpty()) {
        QVERIFY(messages.messages.isEmpty());
        return;
    }
    QCOMPARE(messages.texts(), QStringList{shownAfter});
    // Only the error box carries IconError; the information box is shown with IconNone.
    QCOMPARE(messages.messages.at(0).icon, box == QLatin1String("error") ? int(IconError) : int(IconNone));
    QCOMPARE(othersWrote, QList<bool>{true});
}

void TstDbQuery::boxInsideATransactionStopsTheProgram_data()
{
    QTest::addColumn<QString>("where");
    // PURVEXA_STOP_AT_BOX_IN_TRANSACTION set: a release build (as CI builds
    // the tests) stops as a debug build does.
    QTest::addColumn<bool>("stopTurnedOn");
    QTest::addColumn<bool>("stops");
    QTest::addRow("message inside, stop turned on") << "inside" << true << true;
    QTest::addRow("question inside, stop turned on") << "question" << true << true;
    QTest::addRow("message after the rollback, stop turned on") << "after" << true << false;
#ifdef QT_NO_DEBUG
    QTest::addRow("message inside, release build: held, no stop") << "inside" << false << false;
#else
    QTest::addRow("message inside, debug build: stops of itself") << "inside" << false << true;
#endif
}

// The test binary is started again as a child, and initMain sends it into showBoxInChild. A stop
// must end in a crash whose error output names the kind of box and both places in this file;
// otherwise the child has to exit normally with 0.
void TstDbQuery::boxInsideATransactionStopsTheProgram()
{
    QFETCH(QString, where);
    QFETCH(bool, stopTurnedOn);
    QFETCH(bool, stops);
    // The child's database folder, left behind by a process that stops.
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(BoxChildVariable), where);
    // The child's temporary database lives under this folder, so the parent removes it even when
    // the crashing child cannot clean up after itself.
    environment.insert(QStringLiteral("TMPDIR"), temp.path());
    // The stop variable is first removed, so the parent's own environment cannot decide a row; it
    // is set again only where the row asks for it.
    environment.remove(QStringLiteral("PURVEXA_STOP_AT_BOX_IN_TRANSACTION"));
    if (stopTurnedOn)
        environment.insert(QStringLiteral("PURVEXA_STOP_AT_BOX_IN_TRANSACTION"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    const QString told = QString::fromLocal8Bit(child.readAllStandardError());
    if (stops) {
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, qPrintable(told));
        // The stop names the box, its caller and where the transaction began.
        const QString kind = where == QLatin1String("question") ? QStringLiteral("question") : QStringLiteral("message");
        QVERIFY2(told.contains(QRegularExpression(QStringLiteral("A %1 was shown by .*tst_dbquery.* while the "
                                                                 "transaction begun by .*tst_dbquery")
                                                      .arg(kind))),
                 qPrintable(told));
    } else {
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(told));
        QVERIFY2(child.exitCode() == 0, qPrintable(told));
        QVERIFY2(!told.contains(QLatin1String("ASSERT failure")), qPrintable(told));
        // Held until the rollback, and said so.
        QCOMPARE(told.contains(QLatin1String("shown once the transaction has ended")), where == QLatin1String("inside"));
    }
}

namespace {

// The shared-database lock's side of a commit, answered by the test.
class ScriptedLockCheck : public WriteLockCheck
{
public:
    // Counts each call and answers whatever the test put in held, so a row can make the lock
    // appear lost between two commits.
    bool stillHeld() override
    {
        ++asked;
        return held;
    }
    bool held = true;
    int asked = 0;
};

} // namespace

void TstDbQuery::refusedTransactionStoresNothingAndTellsWhyOnce_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("message");
    const QString changed =
        QStringLiteral("Another computer changed this order while you were working on it. Nothing was stored.");
    QTest::addRow("row gone") << "row gone" << changed;
    QTest::addRow("row no longer as read") << "row changed" << changed;
    QTest::addRow("lock lost") << "lock lost"
                               << "The Database Lock was removed by another user while you were working. Nothing was "
                                  "stored.";
}

// Three causes make the outermost commit refuse: an update that finds no row, an update whose row
// no longer matches what was read, and a lock that is no longer held at commit time. Whatever the
// cause, one warning says why, every write of the transaction is undone, and the held "inner
// failed" message is dropped.
void TstDbQuery::refusedTransactionStoresNothingAndTellsWhyOnce()
{
    QFETCH(QString, cause);
    QFETCH(QString, message);
    const QSqlDatabase db = TdmOrders::dbKavelund();
    RecordingMessageService messages;
    QList<bool> othersWrote;
    messages.onShow = [&](const TaskMessage &) { othersWrote << TestDb::writeFromAnotherConnection(db_->path()); };
    ScriptedLockCheck lock;
    SetWriteLockCheck(db, &lock);
    const qint64 memo = insertTask(QStringLiteral("open"));
    // Ticked by another computer after the command read it.
    if (cause == QLatin1String("row changed"))
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("update Tasks set Completed = 1")));
    const qint64 before = taskCount();
    const RefusedWrites refused(db);
    {
        TransactionScope outer(db);
        QVERIFY(outer.begun());
        QVERIFY(insertTask(QStringLiteral("written first")) > 0);
        {
            // A helper's own scope meets the change.
            TransactionScope inner(db);
            QVERIFY(inner.begun());
            Query tick(db, QStringLiteral("update Tasks set Completed = 1 where TaskID = :id and Completed = 0"));
            // In "row gone" the id is 100 past the memo, so the conditional update matches
            // nothing.
            tick.bind(QStringLiteral(":id"), cause == QLatin1String("row gone") ? memo + 100 : memo);
            if (cause == QLatin1String("lock lost")) {
                // With the lock lost the update succeeds and the inner commit passes; only the
                // outermost commit asks the lock, and by then it is released.
                QVERIFY(tick.execOne());
                QVERIFY(inner.commit());
                lock.held = false;
            } else {
                // execOne() fails when no row was affected, so the inner commit is refused too.
                QVERIFY(!tick.execOne());
                QVERIFY(!inner.commit());
            }
            ShowAfterTransaction(db, QStringLiteral("inner failed"), IconError);
        }
        // Nothing is reported refused yet; that happens when the outermost transaction ends.
        QVERIFY(!refused.any());
        QVERIFY(!outer.commit());
        QVERIFY(messages.messages.isEmpty());
    }
    // Only why: what the helpers held back speaks of what was not stored.
    QCOMPARE(messages.texts(), QStringList{message});
    QCOMPARE(messages.messages.at(0).icon, int(IconWarning));
    QCOMPARE(othersWrote, QList<bool>{true});
    // "written first" was undone along with the rest, so the count is back to what it was before
    // the transaction.
    QCOMPARE(taskCount(), before);
    QVERIFY(refused.any());
    // Asked once, by the outermost commit alone.
    QCOMPARE(lock.asked, cause == QLatin1String("lock lost") ? 1 : 0);

    // The next transaction begins afresh.
    lock.held = true;
    const RefusedWrites next(db);
    {
        TransactionScope tx(db);
        QVERIFY(insertTask(QStringLiteral("written later")) > 0);
        QVERIFY(tx.commit());
    }
    QVERIFY(!next.any());
    // Without a lock check installed, held = false no longer matters, and the empty transaction
    // commits without a warning.
    SetWriteLockCheck(db, nullptr);
    lock.held = false;
    {
        TransactionScope tx(db);
        QVERIFY(tx.commit());
    }
    QCOMPARE(messages.texts().size(), 1);
}

void TstDbQuery::writeOfOneRowOutsideATransaction()
{
    const QSqlDatabase db = TdmOrders::dbKavelund();
    RecordingMessageService messages;
    const RefusedWrites refused(db);
    Query q(db, QStringLiteral("delete from Tasks where TaskID = :id"));
    // A delete of one existing row succeeds outside any transaction and refuses nothing.
    QVERIFY(q.bind(QStringLiteral(":id"), insertTask(QStringLiteral("memo"))).execOne());
    QVERIFY(!refused.any());
    // Gone already: told at once.
    QVERIFY(!q.execOne());
    QVERIFY(refused.any());
    QCOMPARE(messages.texts(),
             QStringList{"Another computer changed this order while you were working on it. Nothing was stored."});
    // A failed statement is no refusal.
    Query broken(db, QStringLiteral("update Tasks set NoSuchColumn = 1"));
    // A statement that fails with an SQL error is no refusal and shows nothing.
    QVERIFY(!broken.execOne());
    QCOMPARE(messages.texts().size(), 1);
}

void TstDbQuery::writeAfterTheFileWasReplaced()
{
    QSqlDatabase db = TdmOrders::dbKavelund();
    RecordingMessageService messages;
    const qint64 before = taskCount();
    // Another computer restores a backup: a copy with one memo more takes the
    // file's name while this connection still has the old file open.
    const QString restored = db_->folder() + QStringLiteral("/restored.mdb");
    QVERIFY(copyDatabaseFile(db_->path(), restored));
    QVERIFY(TestDb::writeFromAnotherConnection(
        restored, QStringLiteral("insert into Tasks (OrderID, TaskShort) values (1, 'in the backup')")));
    // The restored copy takes the database's name while this connection still has the old file
    // open.
    QVERIFY(replaceFileInOneStep(restored, db_->path()));

    const RefusedWrites refused(db);
    {
        TransactionScope tx(db);
        QVERIFY(tx.begun());
        insertTask(QStringLiteral("begun on the old file"));
        // The transaction began on the replaced file, so its commit is refused with the "replaced"
        // warning and stores nothing.
        QVERIFY(!tx.commit());
    }
    QCOMPARE(messages.texts(),
             QStringList{"The Database was replaced by another user while you were working. Nothing was stored."});
    QVERIFY(refused.any());
    // The connection now reads the restored file, and writes to it.
    QCOMPARE(taskCount(), before + 1);
    {
        TransactionScope tx(db);
        QVERIFY(insertTask(QStringLiteral("written afterwards")) > 0);
        QVERIFY(tx.commit());
    }
    // Closing and reopening shows that both the restored memo and the later write are on disk in
    // the new file.
    db.close();
    QVERIFY(db_->dm().open(db_->path()));
    QCOMPARE(taskCount(), before + 2);
    QCOMPARE(messages.texts().size(), 1);
}

QTEST_GUILESS_MAIN(TstDbQuery)
#include "tst_dbquery.moc"

void TstDbQuery::damageRefusesTheTransactionAndEveryLaterOne_data()
{
    QTest::addColumn<QString>("statement"); // meets the damaged table
    QTest::addColumn<bool>("inside");       // in a transaction that wrote before, else before any
    QTest::addRow("a read in a transaction") << "select OrderName from SupplierOrders" << true;
    QTest::addRow("a write in a transaction") << "update SupplierOrders set OrderName = 'x'" << true;
    QTest::addRow("a read before the transaction") << "select OrderName from SupplierOrders" << false;
}

// The damage stays unnoticed until a statement meets the damaged table. A transaction that meets
// it is refused as a whole, even writes made after the failure, and every later scope refuses to
// begin. When the read comes before any transaction, the first scope afterwards already refuses.
void TstDbQuery::damageRefusesTheTransactionAndEveryLaterOne()
{
    QFETCH(QString, statement);
    QFETCH(bool, inside);
    RecordingMessageService messages;
    const QSqlDatabase db = TdmOrders::dbKavelund();
    QString error;
    QVERIFY2(TestDb::damageTableRoot(db_->path(), QStringLiteral("SupplierOrders"), nullptr, nullptr, &error),
             qPrintable(error));
    QVERIFY(!databaseDamageMet(db));
    // A read fails on its first row: on running or on stepping to it.
    auto fails = [&] {
        Query q(db, statement);
        // A read can fail either when it runs or when it steps to its first row, so both count as
        // failing.
        return !q.exec() || !q.next();
    };
    if (!inside)
        QVERIFY(fails());
    {
        TransactionScope tx(db);
        // Begins only when no damage has been met yet; in the "before" row the failing read has
        // already been met.
        QCOMPARE(tx.begun(), inside);
        if (inside) {
            QVERIFY(insertTask(QStringLiteral("before the damage")) > 0);
            QVERIFY(fails());
            ShowAfterTransaction(db, QStringLiteral("Error updating Order Information"));
            // What the command goes on to do is not stored either.
            insertTask(QStringLiteral("after the damage"));
            QVERIFY(!tx.commit());
        }
    }
    QCOMPARE(databaseDamageMet(db), true);
    // The damage is tied to the file where it was met.
    QCOMPARE(damagedDatabaseFile(db), db_->path());
    // Named once, by the command's guard: nothing here.
    QCOMPARE(messages.texts(), QStringList());
    // Both inserts of the refused transaction were undone.
    QCOMPARE(taskCount(), qint64(0));
    {
        TransactionScope later(db);
        QVERIFY(!later.begun());
    }
    QCOMPARE(taskCount(), qint64(0));
    // Another file in its place is not the damaged one.
    QVERIFY2(TestDb::createSample(db_->path() + QStringLiteral(".new"), &error), qPrintable(error));
    QVERIFY(QFile::remove(db_->path()));
    QVERIFY(QFile::rename(db_->path() + QStringLiteral(".new"), db_->path()));
    // A fresh file put under the same name clears the damage, because the damage belongs to the
    // file that was replaced.
    QVERIFY(!databaseDamageMet(db));
}
