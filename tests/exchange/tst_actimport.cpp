// The contact manager's contacts imported as suppliers on a real database
// file: the columns each contact fills, the defaults of an empty contact,
// duplicates by company and the answers to them, what a replace keeps, texts
// stored as read (cut to 255), and the ends of a run: a failing contact
// manager, a failing write, a closed database and an empty contact table.

#include "core/database/query.h"
#include "exchange/actimport.h"
#include "platform/clock.h"
#include "support/dbrows.h"
#include "support/fakecontactmanager.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QTest>

#include <memory>

namespace {

// Runs ImportActContacts over a temporary copy of the sample database, with contacts supplied by a
// fake contact manager. init opens a fresh database, message recorder and contact manager and
// fixes the clock that creation and edit dates are compared to. Each test fills act_->contacts and
// sets its failure switches, then calls run, which opens the fake contact database, records every
// progress call and duplicate question, and answers duplicates through the given function or with
// Skip when none is given. Results are read back through DbRows and the lookups here, which take a
// company's newest supplier, together with the close count and the recorded messages.
const QDateTime Now(QDate(2026, 5, 4), QTime(10, 30, 15));

// All company names in SupplierID order, so the rows after the sample's come out in the order the
// import wrote them.
QStringList companies()
{
    return DbRows::texts("Customers", "CompanyName", "SupplierID");
}

// The newest supplier of that company.
QVariant column(const QString &company, const QString &name)
{
    // The column name is spliced into the SQL text and only the company is bound; callers pass
    // fixed column names.
    Query q(DbRows::db(),
            QStringLiteral("select %1 from Customers where CompanyName = :c order by SupplierID desc").arg(name));
    q.bind(QStringLiteral(":c"), company);
    return q.first() ? q.value(name) : QVariant(QStringLiteral("<none>"));
}

// Same lookup as column, read through Query::date; a missing company gives an invalid QDateTime.
QDateTime date(const QString &company, const QString &name)
{
    Query q(DbRows::db(),
            QStringLiteral("select %1 from Customers where CompanyName = :c order by SupplierID desc").arg(name));
    q.bind(QStringLiteral(":c"), company);
    return q.first() ? q.date(name) : QDateTime();
}

// Sets only company, contact and email; an empty email is still inserted as an empty field.
FakeContactManager::Contact contact(const QString &company, const QString &person, const QString &email = QString())
{
    return {{ActField::Company, company}, {ActField::Contact, person}, {ActField::Email, email}};
}

} // namespace

class TstActImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void contactsBecomeSuppliers();
    void textsStoredAsRead_data();
    void textsStoredAsRead();
    void replaceKeepsWhatTheContactHasNot();
    void duplicateAnswers_data();
    void duplicateAnswers();
    void contactManagerFailingHalfWay();
    void writeFailingHalfWay();
    void nothingToRead_data();
    void nothingToRead();

private:
    // batchSize defaults to 100, more than any contact list here, so only
    // contactManagerFailingHalfWay, which passes 2, sees more than one batch.
    ActImportResult run(const std::function<int(const DuplicateSupplier &)> &ask = {}, int batchSize = 100);

    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<FakeContactManager> act_;
    // Every duplicate question in the order asked; init clears it.
    QList<DuplicateSupplier> asked_;
    // (index, count) pairs as reported, index counted from 1.
    QList<std::pair<int, int>> progress_;
};

void TstActImport::init()
{
    // The Sample copy already holds TestDb::Sample::SupplierCount suppliers, among them Birch
    // Office Supply at SupplierID 2 and Cedar Tools, which the duplicate tests match.
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    act_ = std::make_unique<FakeContactManager>();
    asked_.clear();
    progress_.clear();
    Clock::setNow(Now);
}

void TstActImport::cleanup()
{
    Clock::setNow(QDateTime());
    messages_.reset();
    db_.reset();
}

ActImportResult TstActImport::run(const std::function<int(const DuplicateSupplier &)> &ask, int batchSize)
{
    // The import gets the contact database already opened; nothingToRead's second row sets
    // act_->opens to false to try a closed one.
    std::unique_ptr<ActDatabase> database = act_->createDatabase();
    database->Open(QStringLiteral("contacts.dbf"));
    ActImportHooks hooks;
    hooks.progress = [this](int i, int count) { progress_.append({i, count}); };
    // Each question is recorded before it is answered, so asked_ counts questions even when an
    // Always answer stops further asking.
    hooks.askDuplicate = [this, ask](const DuplicateSupplier &d) {
        asked_ << d;
        return ask ? ask(d) : int(DuplicateSkip);
    };
    ActImportOptions options;
    options.batchSize = batchSize;
    return ImportActContacts(*database, hooks, options);
}

void TstActImport::contactsBecomeSuppliers()
{
    FakeContactManager::Contact full = contact(QStringLiteral("Müller & Söhne"), QStringLiteral("Jörg Müller"),
                                               QStringLiteral("joerg@mueller.example"));
    const QList<std::pair<int, const char *>> fields = {
        {ActField::FirstName, "FirstName"},   {ActField::LastName, "LastName"},
        {ActField::Address1, "Address1"},     {ActField::Address2, "Address2"},
        {ActField::Address3, "Address3"},     {ActField::City, "City"},
        {ActField::Region, "Region"},         {ActField::PostalCode, "PostalCode"},
        {ActField::Country, "Country"},       {ActField::Title, "Title"},
        {ActField::SpouseName, "SpouseName"}, {ActField::Hometown, "Hometown"},
        {ActField::Notes, "Notes"},           {ActField::WebSite, "WebSite"},
        {ActField::WorkPhone, "WorkPhone"},   {ActField::WorkExtension, "WorkExtension"},
        {ActField::HomePhone, "HomePhone"},   {ActField::MobilePhone, "MobilePhone"},
        {ActField::Fax, "FaxNumber"},
    };
    // Each field gets a distinct text naming its column, so a value landing in the wrong column
    // shows up below.
    for (const auto &[field, name] : fields)
        full.insert(field, QStringLiteral("%1 of Müller").arg(QLatin1String(name)));
    // Three contacts: one wholly empty, one matching a sample company in another case, and one
    // with every field set.
    act_->contacts = {contact(QString(), QString()),
                     contact(QStringLiteral("BIRCH OFFICE SUPPLY"), QStringLiteral("Bo"),
                             QStringLiteral("bo@b.example")),
                     full};
    // The question leaves the file free for the others while it waits.
    bool fileFree = false;
    // While the single question waits, a write through another connection must succeed, showing
    // that the import holds no lock on the file then.
    const ActImportResult result = run([&](const DuplicateSupplier &) {
        fileFree = TestDb::writeFromAnotherConnection(db_->path());
        return int(DuplicateCreateNew);
    });
    QCOMPARE(result.outcome, ActImportOutcome::Imported);
    // 3 inserted: CreateNew adds Birch again beside the sample row instead of replacing it.
    QCOMPARE(result.inserted, 3);
    QVERIFY(fileFree);
    QCOMPARE(companies().mid(TestDb::Sample::SupplierCount),
             (QStringList{".", "BIRCH OFFICE SUPPLY", "Müller & Söhne"}));
    // The empty contact is kept, under the defaults.
    QCOMPARE(column(".", "SalesContact").toString(), QStringLiteral("Sales"));
    // The empty contact's company and account number are both stored as ".".
    QCOMPARE(column(".", "AccountNumber").toString(), QStringLiteral("."));
    QCOMPARE(date(".", "CreationDate"), Now);
    QCOMPARE(date(".", "EditDate"), Now);
    // The stored company is found in another case, and asked about once.
    QCOMPARE(asked_.size(), 1);
    const DuplicateSupplier &d = asked_.constFirst();
    QCOMPARE(d.existingCompany, QStringLiteral("BIRCH OFFICE SUPPLY"));
    QCOMPARE(d.existingContact, QStringLiteral("Sam Birch"));
    QCOMPARE(d.existingEmail, QStringLiteral("sales@birch.example"));
    QCOMPARE(d.newCompany, QStringLiteral("BIRCH OFFICE SUPPLY"));
    QCOMPARE(d.newContact, QStringLiteral("Bo"));
    QCOMPARE(d.newEmail, QStringLiteral("bo@b.example"));
    // Every field goes to its column.
    const QString mueller = QStringLiteral("Müller & Söhne");
    QCOMPARE(column(mueller, "SalesContact").toString(), QStringLiteral("Jörg Müller"));
    QCOMPARE(column(mueller, "EmailAddress").toString(), QStringLiteral("joerg@mueller.example"));
    // A new supplier gets "." as account number even with other fields present; a replace empties
    // it instead.
    QCOMPARE(column(mueller, "AccountNumber").toString(), QStringLiteral("."));
    for (const auto &[field, name] : fields)
        QCOMPARE(column(mueller, QLatin1String(name)).toString(),
                 QStringLiteral("%1 of Müller").arg(QLatin1String(name)));
    // One progress call per contact, counted from 1, with the total each time.
    QCOMPARE(progress_, (QList<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    // The contact database is closed once, at the end of the run.
    QCOMPARE(act_->closes, 1);
    QVERIFY(messages_->texts().isEmpty());
}

void TstActImport::textsStoredAsRead_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("stored");
    // Text that would end the statement early if spliced into SQL; stored unchanged, it shows the
    // values are bound, not pasted in.
    const QString hostile = QStringLiteral("x'); DELETE FROM Customers; --");
    QTest::addRow("hostile company") << int(ActField::Company) << "CompanyName" << hostile << hostile;
    QTest::addRow("hostile notes") << int(ActField::Notes) << "Notes" << hostile << hostile;
    // A bind-name look-alike and markup are stored literally too.
    QTest::addRow("markup") << int(ActField::City) << "City" << "<b>York</b> :p_city" << "<b>York</b> :p_city";
    QTest::addRow("line breaks kept") << int(ActField::Notes) << "Notes" << "one\r\ntwo" << "one\r\ntwo";
    // 259 characters: 250 a's then bcdefghij; cut to 255, the stored text ends in bcde.
    const QString longText = QString(250, QLatin1Char('a')) + QStringLiteral("bcdefghij");
    QTest::addRow("long notes cut") << int(ActField::Notes) << "Notes" << longText << longText.left(255);
    QTest::addRow("long company cut") << int(ActField::Company) << "CompanyName" << longText << longText.left(255);
}

void TstActImport::textsStoredAsRead()
{
    QFETCH(int, field);
    QFETCH(QString, column);
    QFETCH(QString, read);
    QFETCH(QString, stored);
    FakeContactManager::Contact c = contact(QStringLiteral("Yew Ltd"), QStringLiteral("Ann"));
    // insert overwrites the value contact() set when field is Company, and adds the field
    // otherwise.
    c.insert(field, read);
    // A second contact follows, so a fault in the first that broke the run would change the count
    // of 2.
    act_->contacts = {c, contact(QStringLiteral("Zed Ltd"), QStringLiteral("Zoe"))};
    QCOMPARE(run().inserted, 2);
    // Ann marks the first row whatever its company or the tested column holds.
    Query q(DbRows::db(), QStringLiteral("select %1 from Customers where SalesContact = 'Ann'").arg(column));
    QVERIFY(q.first());
    QCOMPARE(q.text(column), stored);
    QCOMPARE(companies().size(), TestDb::Sample::SupplierCount + 2);
}

void TstActImport::replaceKeepsWhatTheContactHasNot()
{
    // Supplier 2 gets values in columns with no contact field, plus an old creation date and
    // notes, to see which a replace keeps.
    DbRows::exec(QStringLiteral("update Customers set VATNumber = 'GB 123', Discount = 2.5, SupplierNumber = 'S-7', "
                                "CreationDate = '2020-01-02T03:04:05', Notes = 'old' where SupplierID = 2"));
    // The company in lower case still matches Birch's row, since the match ignores case.
    FakeContactManager::Contact c =
        contact(QStringLiteral("birch office supply"), QString(), QStringLiteral("n@b.example"));
    c.insert(ActField::City, QStringLiteral("Ripon"));
    act_->contacts = {c};
    const ActImportResult result = run([](const DuplicateSupplier &) { return int(DuplicateReplace); });
    // Replace updates in place: 1 updated, nothing added, the row count unchanged.
    QCOMPARE(result.updated, 1);
    QCOMPARE(result.inserted, 0);
    Query q(DbRows::db(), QStringLiteral("select * from Customers where SupplierID = 2"));
    QVERIFY(q.first());
    // The contact's fields as read, empty ones too; the account number emptied.
    QCOMPARE(q.text("CompanyName"), QStringLiteral("birch office supply"));
    QCOMPARE(q.text("SalesContact"), QString());
    QCOMPARE(q.text("EmailAddress"), QStringLiteral("n@b.example"));
    QCOMPARE(q.text("City"), QStringLiteral("Ripon"));
    QCOMPARE(q.text("Notes"), QString());
    QCOMPARE(q.text("AccountNumber"), QString());
    // A replace stamps both creation and edit date with now, overwriting 2020-01-02.
    QCOMPARE(q.date("CreationDate"), Now);
    QCOMPARE(q.date("EditDate"), Now);
    // What the contact manager does not hold stays.
    QCOMPARE(q.text("VATNumber"), QStringLiteral("GB 123"));
    QCOMPARE(q.number("Discount"), 2.5);
    QCOMPARE(q.text("SupplierNumber"), QStringLiteral("S-7"));
    QCOMPARE(companies().size(), TestDb::Sample::SupplierCount);
}

void TstActImport::duplicateAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("contacts"); // of Birch's and Cedar's newest rows
    QTest::addColumn<int>("added");
    // Contacts: Birch "B1", Cedar "C1", Birch "B2", a new company.
    QTest::addRow("replace") << int(DuplicateReplace) << 3 << QStringList{"B2", "C1"} << 1;
    QTest::addRow("create new") << int(DuplicateCreateNew) << 3 << QStringList{"B2", "C1"} << 4;
    // An Always answer is asked once and holds for the later Birch and Cedar duplicates, which go
    // unasked.
    QTest::addRow("always replace asks once") << int(DuplicateAlwaysReplace) << 1 << QStringList{"B2", "C1"} << 1;
    // All four become new rows; Birch's newest holds B2.
    QTest::addRow("always create new asks once") << int(DuplicateAlwaysCreateNew) << 1 << QStringList{"B2", "C1"} << 4;
    // The sample contacts Sam Birch and Kim Cedar stay and only Fir is added.
    QTest::addRow("no answer skips") << int(DuplicateSkip) << 3 << QStringList{"Sam Birch", "Kim Cedar"} << 1;
}

void TstActImport::duplicateAnswers()
{
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(QStringList, contacts);
    QFETCH(int, added);
    act_->contacts = {contact(QStringLiteral("Birch Office Supply"), QStringLiteral("B1")),
                     contact(QStringLiteral("CEDAR TOOLS"), QStringLiteral("C1")),
                     contact(QStringLiteral("Birch Office Supply"), QStringLiteral("B2")),
                     contact(QStringLiteral("Fir Ltd"), QStringLiteral("F1"))};
    // Every question gets the row's answer.
    run([answer](const DuplicateSupplier &) { return answer; });
    QCOMPARE(asked_.size(), questions);
    QCOMPARE(column("Birch Office Supply", "SalesContact").toString(), contacts.at(0));
    // LIKE finds Cedar whatever the case, since the stored and imported names differ in case.
    Query q(DbRows::db(), QStringLiteral("select SalesContact from Customers where CompanyName like 'cedar tools' "
                                         "order by SupplierID desc"));
    QVERIFY(q.first());
    QCOMPARE(q.text("SalesContact"), contacts.at(1));
    QCOMPARE(companies().size(), TestDb::Sample::SupplierCount + added);
}

void TstActImport::contactManagerFailingHalfWay()
{
    for (int i = 1; i <= 5; ++i)
        act_->contacts << contact(QStringLiteral("A%1").arg(i), QStringLiteral("x"));
    // Reading the fourth contact fails; with batches of 2, A1 and A2 come in the first batch and
    // A3 had been read in the broken second one.
    act_->failAtContact = 4;
    const ActImportResult result = run({}, 2);
    QCOMPARE(result.outcome, ActImportOutcome::ContactManagerFailed);
    QCOMPARE(result.inserted, 3);
    // The third contact was in the batch the failure broke off: it stays.
    QCOMPARE(companies().mid(TestDb::Sample::SupplierCount), (QStringList{"A1", "A2", "A3"}));
    QCOMPARE(act_->closes, 1);
    QVERIFY(messages_->texts().isEmpty());
    // Nothing is left open.
    QVERIFY(TestDb::writeFromAnotherConnection(db_->path()));
}

void TstActImport::writeFailingHalfWay()
{
    // A SQLite trigger aborts any insert of company Bad, so the second write fails.
    DbRows::exec(QStringLiteral("create trigger RefuseBad before insert on Customers when NEW.CompanyName = 'Bad' "
                                "begin select raise(abort, 'refused'); end"));
    act_->contacts = {contact(QStringLiteral("A1"), QStringLiteral("x")),
                      contact(QStringLiteral("Bad"), QStringLiteral("x")),
                      contact(QStringLiteral("A3"), QStringLiteral("x"))};
    const ActImportResult result = run();
    QCOMPARE(result.outcome, ActImportOutcome::DatabaseFailed);
    // A1 stays and A3 is never written once the write has failed.
    QCOMPARE(companies().mid(TestDb::Sample::SupplierCount), QStringList{"A1"});
    QCOMPARE(act_->closes, 1);
    // The record number counts from 1, so record 2 is Bad.
    QCOMPARE(messages_->texts(),
             QStringList{"An error occurred while importing your information.  The import process will now end.\r\n\r\n"
                         "The import stopped at record 2; the records before it have been stored."});
    // The failed write leaves nothing open that would block another connection.
    QVERIFY(TestDb::writeFromAnotherConnection(db_->path()));
}

void TstActImport::nothingToRead_data()
{
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("contacts");
    // An empty table leaves nothing to read, so failAtContact never fires.
    QTest::addRow("empty contact table") << true << 0;
    // A database that is not open is read from nowhere, even with two contacts waiting.
    QTest::addRow("database not open") << false << 2;
}

void TstActImport::nothingToRead()
{
    QFETCH(bool, opens);
    QFETCH(int, contacts);
    act_->opens = opens;
    for (int i = 0; i < contacts; ++i)
        act_->contacts << contact(QStringLiteral("A%1").arg(i), QStringLiteral("x"));
    // Reading any contact would fail: none is read.
    act_->failAtContact = 1;
    const ActImportResult result = run();
    // Both rows end as Imported, with nothing written and no progress call.
    QCOMPARE(result.outcome, ActImportOutcome::Imported);
    QVERIFY(!result.wroteAny());
    QVERIFY(progress_.isEmpty());
    QCOMPARE(companies().size(), TestDb::Sample::SupplierCount);
    // The contact database is closed once even when it never opened or held nothing.
    QCOMPARE(act_->closes, 1);
    QVERIFY(messages_->texts().isEmpty());
}

QTEST_GUILESS_MAIN(TstActImport)
#include "tst_actimport.moc"
