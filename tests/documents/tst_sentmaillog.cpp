// The sent-mail log: the row the mailers write and the lists that show it.

#include "core/database/dbvalues.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/sqliterows.h"
#include "core/settings.h"
#include "documents/mail/sentmaillog.h"
#include "documents/mail/sentmaillogmodel.h"
#include "platform/clock.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

#include <memory>

#include <sqlite3.h>

namespace {

// Builds a mail with fixed addresses, a 440-character body and two attachment paths in folders.
// Only the order, supplier and title vary.
TSentEmailRow mail(int orderId, int supplierId, const QString &title)
{
    TSentEmailRow r;
    r.To = QStringLiteral("sales@supplier.test");
    r.From = QStringLiteral("Jo Buyer<jo@buyer.test>");
    r.CC = QStringLiteral("boss@buyer.test");
    r.BCC = QStringLiteral("jo@buyer.test");
    r.Title = title;
    r.Body = QString(QStringLiteral("Body text. ")).repeated(40);
    r.HTMLBody = QStringLiteral("<p>Hi</p>");
    r.OrderID = orderId;
    r.SupplierID = supplierId;
    // Only the file names are kept, joined by commas, as rowIsWrittenAsLogged reads back:
    // "PO-1001-1.zip,notes.txt".
    r.FileAttachments = JoinAttachmentNames({"/tmp/x/PO-1001-1.zip", "/home/a/notes.txt"});
    return r;
}

} // namespace

class TstSentMailLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowIsWrittenAsLogged();
    void orderLogMatchesOrderAndSupplier();
    void allLogNumbersNewestFirst();
    void allLogLeavesBodiesUnread();
    void allLogReadsNoPageOfTheBodies();
    void cellsAreEscaped();
    void failuresLeaveListsEmpty();
    void listModel();
    void listGivesBackWhatWasStored_data();
    void listGivesBackWhatWasStored();
    void longListKeepsEveryLine();
    void readAheadGivesTheSameList_data();
    void readAheadGivesTheSameList();
    void clickFindsFirstOrder_data();
    void clickFindsFirstOrder();

private:
    // Every test reads and writes through TdmOrders::dbKavelund(). db_ only owns the sample
    // database behind it.
    QSqlDatabase db() { return TdmOrders::dbKavelund(); }
    std::unique_ptr<TestDb::TempDatabase> db_;
};

void TstSentMailLog::init()
{
    // Each test gets a fresh sample database. The clock is fixed, and InsertSentEmailRow stores
    // that time as DateSent.
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    Clock::setNow(QDateTime(QDate(2026, 3, 1), QTime(9, 30)));
}

void TstSentMailLog::cleanup()
{
    // Undoes the driver override and the clock first, so the next test starts plain, and then
    // drops the database.
    SqliteRows::setDriverSourceIdForTesting(QString());
    Clock::setNow(QDateTime());
    db_.reset();
}

void TstSentMailLog::rowIsWrittenAsLogged()
{
    // A 300-character title checks that the write cuts it to the column's 255 characters.
    const TSentEmailRow row = mail(1, 1, QString(300, u'S'));
    QVERIFY(InsertSentEmailRow(db(), row));
    Query q(db(), "select \"To\", \"From\", CC, BCC, Title, Body, HTMLBody, DateSent, OrderID, SupplierID, ProductID,"
                  " FileAttachments from EmailStore");
    QVERIFY(q.first());
    QCOMPARE(q.text("To"), row.To);
    QCOMPARE(q.text("From"), row.From);
    QCOMPARE(q.text("CC"), row.CC);
    QCOMPARE(q.text("BCC"), row.BCC);
    QCOMPARE(q.text("Title"), QString(255, u'S'));   // cut to the column's width
    QCOMPARE(q.text("Body"), row.Body);                // long text kept whole
    QCOMPARE(q.text("HTMLBody"), row.HTMLBody);
    QCOMPARE(q.date("DateSent"), QDateTime(QDate(2026, 3, 1), QTime(9, 30)));
    QCOMPARE(q.integer("OrderID"), 1);
    QCOMPARE(q.integer("SupplierID"), 1);
    // mail() never sets a product, and it is stored as 0.
    QCOMPARE(q.integer("ProductID"), 0);
    QCOMPARE(q.text("FileAttachments"), QStringLiteral("PO-1001-1.zip,notes.txt"));
}

// Only mails of both order 1 and supplier 1 belong to the order's log. The supplier-2 and order-0
// mails are left out, and the two matches come back in the order they were written.
void TstSentMailLog::orderLogMatchesOrderAndSupplier()
{
    QVERIFY(InsertSentEmailRow(db(), mail(1, 1, "first")));
    QVERIFY(InsertSentEmailRow(db(), mail(1, 2, "before the supplier changed")));
    QVERIFY(InsertSentEmailRow(db(), mail(0, 1, "supplier mail")));
    QVERIFY(InsertSentEmailRow(db(), mail(1, 1, "second")));
    bool ok = false;
    const SentEmailLogRows rows = LoadOrderSentEmails(db(), 1, 1, &ok);
    QVERIFY(ok);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).Title, QStringLiteral("first"));
    QCOMPARE(rows.at(1).Title, QStringLiteral("second"));
    QCOMPARE(rows.at(0).To, QStringLiteral("sales@supplier.test"));
    QCOMPARE(rows.at(0).DateSent, QDateTime(QDate(2026, 3, 1), QTime(9, 30)));
}

// The mails are sent on March 1 at 9:30, March 2 at 8:00 (twice) and March 1 at 12:00. Newest
// first gives the quote, then the 12:00 mail, then the 9:30 mail. The mail with no order is left
// out, and each number comes from its sample order.
void TstSentMailLog::allLogNumbersNewestFirst()
{
    QVERIFY(InsertSentEmailRow(db(), mail(1, 1, "PO mail")));
    Clock::setNow(QDateTime(QDate(2026, 3, 2), QTime(8, 0)));
    QVERIFY(InsertSentEmailRow(db(), mail(3, 1, "Quote mail")));
    QVERIFY(InsertSentEmailRow(db(), mail(0, 2, "no order: never listed")));
    Clock::setNow(QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
    QVERIFY(InsertSentEmailRow(db(), mail(2, 2, "second PO mail")));
    bool ok = false;
    const SentEmailLogRows rows = LoadAllSentEmails(db(), &ok);
    QVERIFY(ok);
    QStringList seen;
    for (const TSentEmailLogRow &r : rows)
        seen << r.Number + ' ' + r.Title;
    // The subject is the mail's Title, not the supplier contact's.
    QCOMPARE(seen, QStringList({"QR-2001 Quote mail", "PO-1002 second PO mail", "PO-1001 PO mail"}));
}

namespace {

// Refuses every read of a mail's bodies on the connection while it lives.
class BodiesRefused
{
public:
    // The authorizer is installed on construction and removed in the destructor. Copying is
    // deleted, so it is removed exactly once.
    explicit BodiesRefused(sqlite3 *handle) : handle_(handle) { sqlite3_set_authorizer(handle_, refuse, nullptr); }
    ~BodiesRefused() { sqlite3_set_authorizer(handle_, nullptr, nullptr); }
    BodiesRefused(const BodiesRefused &) = delete;
    BodiesRefused &operator=(const BodiesRefused &) = delete;

private:
    // SQLite consults the authorizer for each column a statement reads as it is prepared, and
    // SQLITE_DENY makes that prepare fail. LoadAllSentEmails succeeding therefore proves that its
    // query names neither body column.
    static int refuse(void *, int action, const char *table, const char *column, const char *, const char *)
    {
        // Names are compared without case, as SQL identifiers are.
        const bool body = action == SQLITE_READ && qstricmp(table, "EmailStore") == 0
            && (qstricmp(column, "Body") == 0 || qstricmp(column, "HTMLBody") == 0);
        return body ? SQLITE_DENY : SQLITE_OK;
    }
    sqlite3 *handle_;
};

} // namespace

void TstSentMailLog::allLogLeavesBodiesUnread()
{
    // A long history's bodies are hundreds of megabytes: the list of every
    // mail neither reads nor sorts them.
    QVERIFY(InsertSentEmailRow(db(), mail(1, 1, "PO mail")));
    sqlite3 *handle = SqliteRows::handle(db());
    QVERIFY(handle);
    const BodiesRefused refused(handle);
    bool ok = false;
    const SentEmailLogRows rows = LoadAllSentEmails(db(), &ok);
    QVERIFY(ok);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).Number, QStringLiteral("PO-1001"));
    QCOMPARE(rows.at(0).FileAttachments, QStringLiteral("PO-1001-1.zip,notes.txt"));
}

void TstSentMailLog::allLogReadsNoPageOfTheBodies()
{
    // Each mail's row takes most of a page of its own, as a shop's mails
    // with their HTML do. The list comes from pages that hold its columns
    // alone: a handful, however many mails there are.
    const int mails = 80;
    // The HTML body is 3180 characters, so each row fills much of a database page.
    TSentEmailRow row = mail(1, 1, "PO mail");
    row.HTMLBody = QString(QStringLiteral("<p>Dear supplier, please find our order attached.</p>")).repeated(60);
    for (int i = 0; i < mails; ++i) {
        // Each mail is one minute later than the one before, and the order cycles through 1, 2 and
        // 3.
        Clock::setNow(QDateTime(QDate(2026, 3, 1), QTime(9, 30)).addSecs(60 * i));
        row.OrderID = 1 + i % 3;
        QVERIFY(InsertSentEmailRow(db(), row));
    }
    // A new connection, with nothing of the file in its cache.
    QVERIFY(db_->dm().open(db_->path()));
    // This first small query makes the connection's opening reads happen before counting starts.
    QVERIFY(Query(db(), QStringLiteral("select count(*) from Version")).first());
    sqlite3 *handle = SqliteRows::handle(db());
    QVERIFY(handle);
    int pagesRead = 0;
    int highest = 0;
    // A reset flag of 1 reads the miss counter and sets it to zero. The call below, with 0, then
    // reads only the misses caused by LoadAllSentEmails.
    sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_MISS, &pagesRead, &highest, 1);
    bool ok = false;
    QCOMPARE(LoadAllSentEmails(db(), &ok).size(), mails);
    QVERIFY(ok);
    sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_MISS, &pagesRead, &highest, 0);
    // For 80 mails the list must miss fewer than 20 pages.
    QVERIFY2(pagesRead < mails / 4, qPrintable(QString::number(pagesRead)));
}

void TstSentMailLog::cellsAreEscaped()
{
    TSettings s;
    s.MediumDateFormat = 0;
    TSentEmailLogRow row;
    row.Number = "PO<1>";
    row.To = "\"A & B\" <a@b.test>";
    row.Title = "<b>Price</b> & terms";
    row.DateSent = QDateTime(QDate(2026, 3, 1), QTime(9, 5));
    row.FileAttachments = "a<b>.pdf";
    // Cells are, in order, number, recipient, subject, date and attachments. Each text cell starts
    // with "<html>" and has its text HTML-escaped.
    const QStringList cells = AllSentEmailCells(row, s);
    QCOMPARE(cells.size(), AllSentEmailHeaders().size());
    QCOMPARE(cells.at(0), QStringLiteral("<html>PO&lt;1&gt;"));
    QCOMPARE(cells.at(1), QStringLiteral("<html>&quot;A &amp; B&quot; &lt;a@b.test&gt;"));
    QCOMPARE(cells.at(2), QStringLiteral("<html>&lt;b&gt;Price&lt;/b&gt; &amp; terms"));
    QVERIFY2(cells.at(3).endsWith(QStringLiteral(" 09:05")), qPrintable(cells.at(3)));
    QVERIFY2(cells.at(3).contains(QStringLiteral("2026")), qPrintable(cells.at(3)));
    QCOMPARE(cells.at(4), QStringLiteral("<html>a&lt;b&gt;.pdf"));
    // The one-order list is the same without its first, number, column, and its widths drop the 75
    // for that column.
    QCOMPARE(OrderSentEmailCells(row, s), cells.mid(1));
    QCOMPARE(OrderSentEmailWidths(), QList<int>({150, 145, 100, 300}));
    QCOMPARE(AllSentEmailWidths(), QList<int>({75, 150, 145, 100, 300}));
    // An invalid date gives empty text.
    QCOMPARE(SentEmailDateText(QDateTime(), s), QString());
}

void TstSentMailLog::failuresLeaveListsEmpty()
{
    // Records the messages shown to the user while it lives.
    RecordingMessageService messages;
    QVERIFY(InsertSentEmailRow(db(), mail(1, 1, "kept")));
    // With the table gone, every later statement on it fails to prepare.
    QSqlQuery(db()).exec("drop table EmailStore");
    // The write and the one order's list log it; the list of every mail is
    // read straight from SQLite and reports it through ok alone.
    for (int i = 0; i < 2; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot prepare"));
    QVERIFY(!InsertSentEmailRow(db(), mail(1, 1, "lost")));
    QCOMPARE(messages.texts(), QStringList({"Error updating Email Table"}));
    // ok starts true so that the check below shows the function set it to false.
    bool ok = true;
    QVERIFY(LoadOrderSentEmails(db(), 1, 1, &ok).isEmpty());
    QVERIFY(!ok);
    ok = true;
    QVERIFY(LoadAllSentEmails(db(), &ok).isEmpty());
    QVERIFY(!ok);
}

void TstSentMailLog::listModel()
{
    TSettings s;
    SentEmailLogModel model(SentEmailLogModel::AllOrders);
    // The tester checks the model's consistency on each change and reports through QtTest.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(InsertSentEmailRow(db(), mail(1, 1, "<i>one</i>")));
    QVERIFY(InsertSentEmailRow(db(), mail(3, 1, "two")));
    model.setRows(LoadAllSentEmails(db()), s);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Number"));
    QCOMPARE(model.columnWidths(), AllSentEmailWidths());
    // Row 1 is the older mail, order 1's, since the list is newest first. Column 2 is its subject,
    // escaped.
    const QModelIndex first = model.index(1, 2);
    QCOMPARE(first.data().toString(), QStringLiteral("<html>&lt;i&gt;one&lt;/i&gt;"));
    // EmailIdRole gives the stored id, 1 for the first mail written.
    QCOMPARE(first.data(SentEmailLogModel::EmailIdRole).toInt(), 1);
    QCOMPARE(model.index(0, 0).data(SentEmailLogModel::NumberRole).toString(), QStringLiteral("QR-2001"));
    // setRows replaces the rows already held.
    model.setRows(LoadOrderSentEmails(db(), 1, 1), s);   // refilled
    QCOMPARE(model.rowCount(), 1);

    SentEmailLogModel order(SentEmailLogModel::OneOrder);
    QAbstractItemModelTester orderTester(&order, QAbstractItemModelTester::FailureReportingMode::QtTest);
    order.setRows(LoadOrderSentEmails(db(), 1, 1), s);
    // The one-order model has no number column, so it has four columns and Subject is column 1.
    QCOMPARE(order.columnCount(), 4);
    QCOMPARE(order.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Subject"));
}

namespace {

// A line as text, each field's NULL told from an empty text.
QString described(const TSentEmailLogRow &r)
{
    // A null text prints as NULL and any other in quotes, so "" and a null string read
    // differently.
    const auto text = [](const QString &t) { return t.isNull() ? QStringLiteral("NULL") : u'"' + t + u'"'; };
    const QString sent = r.DateSent.isValid() ? r.DateSent.toString(Qt::ISODate) : QStringLiteral("no date");
    return QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6")
        .arg(QString::number(r.EMailID), text(r.Number), text(r.To), text(r.Title), sent, text(r.FileAttachments));
}

QStringList described(const SentEmailLogRows &rows)
{
    QStringList lines;
    for (const TSentEmailLogRow &r : rows)
        lines << described(r);
    return lines;
}

QDateTime inMarch(int day, int hour)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, 0));
}

TSentEmailLogRow logRow(int id, const QString &number, const QString &to, const QString &title, const QDateTime &sent,
                        const QString &attachments)
{
    // Fields are in member order: id, number, recipient, title, date sent and attachments.
    return {id, number, to, title, sent, attachments};
}

// Logs the line for order orderId of supplier 1, its number as the order's
// purchase-order number, every text as given (a null one as NULL).
bool logLine(const QSqlDatabase &db, int orderId, const TSentEmailLogRow &r)
{
    // Sets order orderId's purchase-order number to r.Number, so the list reads the line's number
    // back as given. The mail goes to supplier 1 with fixed bodies. If the update fails, && skips
    // the insert.
    QSqlQuery number(db);
    number.prepare("update SupplierOrders set PurchaseOrderNo = :number where OrderID = :order and Quote = 0");
    number.bindValue(":number", r.Number);
    number.bindValue(":order", orderId);
    QSqlQuery mail(db);
    mail.prepare("insert into EmailStore (\"To\", Title, Body, HTMLBody, DateSent, OrderID, SupplierID, ProductID,"
                 " FileAttachments) values (:to, :title, 'body', '<p>body</p>', :sent, :order, 1, 0, :files)");
    mail.bindValue(":to", r.To);
    mail.bindValue(":title", r.Title);
    mail.bindValue(":sent", toDbDate(r.DateSent));
    mail.bindValue(":order", orderId);
    mail.bindValue(":files", r.FileAttachments);
    return number.exec() && mail.exec();
}

} // namespace

void TstSentMailLog::listGivesBackWhatWasStored_data()
{
    QTest::addColumn<TSentEmailLogRow>("row");
    const QDateTime sent(QDate(2026, 3, 2), QTime(9, 30, 15));
    QStringList many;
    // 3000 attachment names joined make a text tens of kilobytes long.
    for (int i = 1; i <= 3000; ++i)
        many << QStringLiteral("Anhang-%1-Größe.pdf").arg(i);
    QTest::addRow("German umlauts")
        << logRow(2, "PO-Ä1", "müller@straße.test", "Größere Bürostühle für Köln", sent, "Übersicht.pdf,Maße.xlsx");
    QTest::addRow("Greek word") << logRow(2, "Π-1", "πωλήσεις@example.test", "Παραγγελία", sent, "τιμές.pdf");
    QTest::addRow("emoji") << logRow(2, "PO-📦", "sales@supplier.test", "Shipped 🚚 today 📦", sent, "📎.pdf");
    QTest::addRow("empty texts") << logRow(2, "", "", "", sent, "");
    QTest::addRow("NULL texts") << logRow(2, QString(), QString(), QString(), sent, QString());
    QTest::addRow("very long attachment list")
        << logRow(2, "PO-1", "sales@supplier.test", "Drawings", sent, many.join(u','));
    QTest::addRow("no date") << logRow(2, "PO-1", "sales@supplier.test", "Undated", QDateTime(), "a.pdf");
}

void TstSentMailLog::listGivesBackWhatWasStored()
{
    QFETCH(TSentEmailLogRow, row);
    // Between two lines that share an address, so that a text running into
    // its neighbour's, or a line out of its place, shows.
    const TSentEmailLogRow before =
        logRow(1, "PO-1002", "sales@supplier.test", "Earlier line", inMarch(3, 10), "before.pdf");
    const TSentEmailLogRow after = logRow(3, "QR-2001", "sales@supplier.test", "Later line", inMarch(1, 8), "after.pdf");
    SentEmailLogRows filled;
    // The three lines are first checked in SentEmailLogRows alone, with no database involved.
    for (const TSentEmailLogRow &r : {before, row, after})
        filled.append(r);
    QCOMPARE(filled.size(), 3);
    QCOMPARE(described(filled), QStringList({described(before), described(row), described(after)}));
    // The null-ness of the middle line's number survives storage.
    QCOMPARE(filled.number(1).isNull(), row.Number.isNull());
    QCOMPARE(filled.emailId(2), 3);
    // squeeze is followed by the same check, so compacting keeps each line intact.
    filled.squeeze();
    QCOMPARE(described(filled.at(1)), described(row));

    // The same read back from the database, straight from SQLite and through
    // Qt's driver: newest first, a line without a date last.
    QVERIFY(logLine(db(), 2, before));
    QVERIFY(logLine(db(), 1, row));
    QVERIFY(logLine(db(), 3, after));
    // An undated line sorts after every dated one.
    const QStringList newestFirst = row.DateSent.isValid()
                                        ? QStringList({described(before), described(row), described(after)})
                                        : QStringList({described(before), described(after), described(row)});
    TSentEmailLogRow ofOneOrder = row;
    ofOneOrder.Number = QString();   // the one order's list has no numbers
    for (const bool throughQt : {false, true}) {
        // A non-empty driver source id makes loading read through Qt's driver, with a warning. An
        // empty one restores reading straight from SQLite, and cleanup resets it.
        SqliteRows::setDriverSourceIdForTesting(throughQt ? QStringLiteral("another SQLite") : QString());
        if (throughQt)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("read through the driver"));
        bool ok = false;
        QCOMPARE(described(LoadAllSentEmails(db(), &ok)), newestFirst);
        QVERIFY(ok);
        QCOMPARE(described(LoadOrderSentEmails(db(), 1, 1, &ok)), QStringList{described(ofOneOrder)});
        QVERIFY(ok);
    }
}

void TstSentMailLog::longListKeepsEveryLine()
{
    // Lines enough to fill several of the list's chunks, a few addresses
    // shared among them: each comes back whole and in its place.
    const QStringList addresses{"sales@supplier.test", "müller@straße.test", "πωλήσεις@example.test"};
    QStringList expected;
    SentEmailLogRows rows;
    // 5000 lines: every seventh is undated, every fifth has null attachments, and the three
    // addresses are used in turn.
    for (int i = 1; i <= 5000; ++i) {
        const TSentEmailLogRow r = logRow(i, QStringLiteral("PO-%1").arg(i), addresses.at(i % addresses.size()),
                                          QStringLiteral("Bestellung %1 – Größe ✓").arg(i),
                                          i % 7 ? inMarch(1 + i % 28, i % 24) : QDateTime(),
                                          i % 5 ? QStringLiteral("PO-%1.pdf").arg(i) : QString());
        rows.append(r);
        expected << described(r);
    }
    // squeeze comes before the last append, so a line added after compacting is checked too.
    rows.squeeze();
    // Added after the filling was done: whole, only its address not shared.
    const TSentEmailLogRow last = logRow(5001, "PO-5001", addresses.at(0), "after the filling", inMarch(2, 9), "x.pdf");
    rows.append(last);
    expected << described(last);
    QCOMPARE(described(rows), expected);
}

void TstSentMailLog::readAheadGivesTheSameList_data()
{
    QTest::addColumn<bool>("inTransaction");
    QTest::addRow("read beside on a connection of its own") << false;
    // A connection of its own would not see what the open transaction wrote.
    QTest::addRow("inside a transaction: read when taken") << true;
}

void TstSentMailLog::readAheadGivesTheSameList()
{
    QFETCH(bool, inTransaction);
    QVERIFY(InsertSentEmailRow(db(), mail(1, 1, "PO mail")));
    Clock::setNow(QDateTime(QDate(2026, 3, 2), QTime(8, 0)));
    QVERIFY(InsertSentEmailRow(db(), mail(3, 1, "Quote mail – Größe")));
    if (inTransaction)
        QVERIFY(db().transaction());
    QVERIFY(InsertSentEmailRow(db(), mail(2, 2, "second PO mail")));
    // The expected list comes from a direct load, and includes the mail written inside the open
    // transaction.
    const QStringList expected = described(LoadAllSentEmails(db()));
    QCOMPARE(expected.size(), 3);
    {
        // Dropped while it may still be reading: it stops, and nothing waits.
        AllSentEmailsReadAhead dropped(db());
    }
    AllSentEmailsReadAhead readAhead(db());
    bool ok = false;
    // take reads on the caller's connection and reports success through ok, like
    // LoadAllSentEmails.
    QCOMPARE(described(readAhead.take(db(), &ok)), expected);
    QVERIFY(ok);
    // Rolling back removes the third mail. init gives the next test a fresh database anyway.
    if (inTransaction)
        QVERIFY(db().rollback());
}

void TstSentMailLog::clickFindsFirstOrder_data()
{
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("index");
    // The result is the index of the first entry equal to the number, or -1. Matching is exact and
    // case-sensitive, so "po-1" and "PO-10" do not match "PO-1".
    QTest::addRow("match") << QStringList{"PO-1", "QR-2", "PO-3"} << "QR-2" << 1;
    QTest::addRow("two matches: the first") << QStringList{"PO-1", "PO-3", "PO-3"} << "PO-3" << 1;
    QTest::addRow("exact only") << QStringList{"po-1", "PO-10"} << "PO-1" << -1;
    QTest::addRow("empty tree") << QStringList{} << "PO-1" << -1;
}

void TstSentMailLog::clickFindsFirstOrder()
{
    QFETCH(QStringList, tree);
    QFETCH(QString, number);
    QFETCH(int, index);
    QCOMPARE(FindOrderForSentEmail(tree, number), index);
}

QTEST_GUILESS_MAIN(TstSentMailLog)
#include "tst_sentmaillog.moc"
