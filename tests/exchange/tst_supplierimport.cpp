// The supplier import's rules and writes on a real database file: the
// targets and their automatic mapping, the mapping's checks, the value of
// each column, duplicates by company name (without regard to case, also
// beyond A to Z) and the four answers to them, the large-import question,
// a failure half-way, texts that must be stored as they are, a spreadsheet's
// file through the reader, and the rows named as not imported.

#include "core/database/connection.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/translation.h"
#include "exchange/delimitedreader.h"
#include "exchange/supplierimport.h"
#include "platform/messageservice.h"
#include "support/dbrows.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QSqlQuery>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// A file's columns as the wizard maps them.
MappedFields mapping(const QStringList &targets)
{
    // Field i of each record goes to targets[i], and each column's title is the target's own name,
    // so any message that quotes a title shows the target.
    MappedFields m;
    for (int i = 0; i < targets.size(); ++i) {
        m.targets << targets.at(i);
        m.titles << targets.at(i);
        m.fieldNumbers << i;
    }
    return m;
}

// The three-column mapping most tests use, so their records are written as {company, contact,
// e-mail}.
const MappedFields Basic = mapping({"CompanyName", "SalesContact", "EmailAddress"});

QStringList companies()
{
    // The tests read these names in SupplierID order, so .mid(TestDb::Sample::SupplierCount) gives
    // just the rows a test added, in the order they were inserted, and constLast() gives the
    // newest.
    return DbRows::texts("Customers", "CompanyName", "SupplierID");
}

int supplierCount()
{
    // Suppliers live in the Customers table, so this counts every row there, sample rows included.
    return int(companies().size());
}

QString column(const QString &company, const QString &name)
{
    // Ordering by SupplierID descending makes first() land on the newest row when a company name
    // is stored more than once, as after "create new".
    Query q(DbRows::db(), QStringLiteral("select %1 from Customers where CompanyName = :c order by SupplierID desc").arg(name));
    q.bind(QStringLiteral(":c"), company);
    return q.first() ? q.value(name).toString() : QStringLiteral("<none>");
}

QStringList tables()
{
    QStringList out;
    QSqlQuery q(DbRows::db());
    // The sorted list of table names lets the hostile-text test show that no table was created or
    // dropped by the import.
    q.exec(QStringLiteral("select name from sqlite_master where type = 'table' order by name"));
    while (q.next())
        out << q.value(0).toString();
    return out;
}

} // namespace

char *toString(const ImportLeftOut &row)
{
    // Lets QCOMPARE print each left-out row as "line: reason" when two lists differ; QTest frees
    // the returned string.
    return QTest::toString(QStringLiteral("%1: %2").arg(row.line).arg(row.reason));
}

// Each test function runs on a fresh temporary copy of the sample database and a new recording
// message service, built in init and dropped in cleanup.
class TstSupplierImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void targetsSortedWithoutRegardToCase();
    void autoMapping_data();
    void autoMapping();
    void mappingChecks_data();
    void mappingChecks();
    void mappingMessagesNameTheFieldInTheLanguage_data();
    void mappingMessagesNameTheFieldInTheLanguage();
    void valuesOfColumns_data();
    void valuesOfColumns();
    void hostileTextStoredAsItIs();
    void commaDecimalDiscountStored();
    void apostropheStoredOnceAndFoundAgain_data();
    void apostropheStoredOnceAndFoundAgain();
    void duplicatesBeyondAtoZ();
    void alwaysAnswersLastForTheRun();
    void updateChangesOnlyMappedColumns();
    void largeImportAsksFirst_data();
    void largeImportAsksFirst();
    void failureKeepsEarlierRecords_data();
    void failureKeepsEarlierRecords();
    void fileKnownDamagedIsLeftToTheCommand();
    void moreRecordsThanABatchStoredOnce();
    void batchNotCommittedNamesItsFirstRecord();
    void emptyRecordsWriteNothing();
    void spreadsheetStoredAsWritten();
    void startRowCountsRecords();
    void finishedMessageNamesWhatWasLeftOut_data();
    void finishedMessageNamesWhatWasLeftOut();

private:
    // Runs ImportSupplierRecords with only the duplicate question hooked; the C locale default
    // makes decimal points parse the same on any machine.
    SupplierImportResult run(const QList<ImportRecord> &records, const MappedFields &mapped = Basic,
                             std::function<int(const DuplicateSupplier &)> ask = {}, int batchSize = 100,
                             const QLocale &locale = QLocale::c());

    // The temporary sample database that DbRows::db() and the import write to; its path lets other
    // connections open the same file.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Records each message the import shows; texts() lists them in order and answers queues the
    // replies to questions.
    std::unique_ptr<RecordingMessageService> messages_;
};

void TstSupplierImport::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    // QVERIFY2 carries the database's own error text, so a failed setup says why instead of just
    // failing.
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
}

void TstSupplierImport::cleanup()
{
    // Torn down in the reverse of the order init builds them.
    messages_.reset();
    db_.reset();
}

SupplierImportResult TstSupplierImport::run(const QList<ImportRecord> &records, const MappedFields &mapped,
                                            std::function<int(const DuplicateSupplier &)> ask, int batchSize,
                                            const QLocale &locale)
{
    SupplierImportHooks hooks;
    // An empty std::function means no duplicate question is hooked, which is fine for runs whose
    // company names are all new.
    hooks.askDuplicate = std::move(ask);
    SupplierImportOptions options;
    options.batchSize = batchSize;
    options.locale = locale;
    return ImportSupplierRecords(records, mapped, hooks, options);
}

void TstSupplierImport::targetsSortedWithoutRegardToCase()
{
    QStringList targets;
    QVERIFY(ReadSupplierImportTargets(targets));
    // NoImportTarget heads the list ahead of the sorted names, giving the mapping page its "no
    // target" choice.
    QCOMPARE(targets.size(), 41);
    QCOMPARE(targets.constFirst(), NoImportTarget);
    // A case-sensitive sort would put "VATNumber" before "Valid".
    QVERIFY(targets.indexOf("Valid") < targets.indexOf("VATNumber"));
    // Checks the order between two names that share their first letter.
    QVERIFY(targets.indexOf("SpousesInterests") < targets.indexOf("SupplierNumber"));
    // Reading the targets must show no message.
    QVERIFY(messages_->texts().isEmpty());
}

void TstSupplierImport::autoMapping_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("expected");
    // Titles match targets without regard to case, and each result comes back in the target's own
    // spelling.
    QTest::addRow("other case") << QStringList{"companyname", "EMAILADDRESS"} << QStringList{"CompanyName", "EmailAddress"};
    // Once a target is taken, a later title that matches it gets (None): the first column wins.
    QTest::addRow("same title twice") << QStringList{"City", "city"} << QStringList{"City", "(None)"};
    // A title that names no target, an empty one included, maps to (None).
    QTest::addRow("no title of a column") << QStringList{"Field #0", "E-mail", ""}
                                          << QStringList{"(None)", "(None)", "(None)"};
}

void TstSupplierImport::autoMapping()
{
    QFETCH(QStringList, titles);
    QFETCH(QStringList, expected);
    // AutoMapFields returns one target per title, in the titles' order.
    QCOMPARE(AutoMapFields(titles, SupplierImportTargets()), expected);
}

void TstSupplierImport::mappingChecks_data()
{
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<bool>("mandatory");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    // Compared character for character, line-break characters included; it names the target and
    // the title of the first column that took it.
    const QString twice = QStringLiteral(
        "The Purvexa Field \"City\" has already been mapped to the \"Town\" Field.\n\r\n\rPlease change this field "
        "mapping to a different Purvexa Field before attempting to re-use it.");
    // Even when the company and contact are not required, mapping one target twice is refused.
    QTest::addRow("twice, single choice") << QStringList{"City", "City"} << false << false << twice;
    // With both required fields mapped, the duplicate is the only complaint, so exactly one
    // message is expected.
    QTest::addRow("twice, at Next") << QStringList{"CompanyName", "SalesContact", "City", "City"} << true << false
                                    << twice;
    // Without the mandatory check, mapping neither required field is accepted and shows nothing.
    QTest::addRow("single choice needs nothing") << QStringList{"(None)", "City"} << false << true << QString();
    // With nothing mapped the general message is shown rather than one naming both fields, unlike
    // "neither" below, where City is mapped.
    QTest::addRow("nothing mapped") << QStringList{"(None)", "(None)"} << true << false
                                    << "Please select a Field Mapping to continue.";
    QTest::addRow("neither") << QStringList{"City"} << true << false
                             << "Please select a Field Mapping for the CompanyName and SalesContact fields to continue.";
    QTest::addRow("no contact") << QStringList{"CompanyName"} << true << false
                                << "Please select a Field Mapping for the SalesContact field to continue.";
    QTest::addRow("no company") << QStringList{"SalesContact"} << true << false
                                << "Please select a Field Mapping for the CompanyName field to continue.";
    // Column order does not matter, and the (None) column is not carried into the result.
    QTest::addRow("both") << QStringList{"SalesContact", "(None)", "CompanyName"} << true << true << QString();
}

void TstSupplierImport::mappingChecks()
{
    QFETCH(QStringList, targets);
    QFETCH(bool, mandatory);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    QList<ImportColumn> columns;
    // The first column that takes City is called Town.
    for (int i = 0; i < targets.size(); ++i)
        columns.append({targets.indexOf("City") == i ? QStringLiteral("Town") : QStringLiteral("Col%1").arg(i),
                        targets.at(i), i});
    MappedFields mapped;
    // The out parameter gets the accepted mapping.
    QCOMPARE(ValidateFieldMappings(columns, mandatory, &mapped), accepted);
    // Either exactly one message or none is shown.
    QCOMPARE(messages_->texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (accepted)
        QCOMPARE(mapped.targets.size(), targets.size() - targets.count(NoImportTarget));
}

void TstSupplierImport::mappingMessagesNameTheFieldInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QString>("message");
    const QStringList twice{"PostalCode", "PostalCode"};
    // The message quotes the target by its translated name and the column by its title, "Zip", as
    // the first column is titled.
    QTest::addRow("twice, German") << 8 << twice
                                   << "Das Purvexa-Feld \u201ePostleitzahl\u201c wurde bereits dem Feld \u201eZip\u201c "
                                      "zugeordnet.\n\r\n\rBitte \u00e4ndern Sie diese Feldzuordnung auf ein anderes "
                                      "Purvexa-Feld, bevor Sie versuchen, es erneut zu verwenden.";
    QTest::addRow("twice, French") << 7 << twice
                                   << "Le champ Purvexa \u00ab Code postal \u00bb a d\u00e9j\u00e0 \u00e9t\u00e9 "
                                      "associ\u00e9 au champ \u00ab Zip \u00bb.\n\r\n\rVeuillez associer ce "
                                      "champ \u00e0 un autre champ Purvexa avant d'essayer de le r\u00e9utiliser.";
    // The English mapping page shows the targets by their own names.
    QTest::addRow("no company, English") << int(LanguageEnglish) << QStringList{"SalesContact"}
                                         << "Please select a Field Mapping for the CompanyName field to continue.";
    QTest::addRow("no company, German") << 8 << QStringList{"SalesContact"}
                                        << "Bitte w\u00e4hlen Sie eine Feldzuordnung f\u00fcr das Feld Firmenname, um "
                                           "fortzufahren.";
    QTest::addRow("no contact, German") << 8 << QStringList{"CompanyName"}
                                        << "Bitte w\u00e4hlen Sie eine Feldzuordnung f\u00fcr das Feld "
                                           "Vertriebskontakt, um fortzufahren.";
    QTest::addRow("neither, German") << 8 << QStringList{"City"}
                                     << "Bitte w\u00e4hlen Sie eine Feldzuordnung f\u00fcr die Felder Firmenname "
                                        "und Vertriebskontakt, um fortzufahren.";
    QTest::addRow("neither, French") << 7 << QStringList{"City"}
                                     << "Veuillez choisir une association pour les champs Nom de la soci\u00e9t\u00e9 "
                                        "et Contact commercial pour continuer.";
}

void TstSupplierImport::mappingMessagesNameTheFieldInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, targets);
    QFETCH(QString, message);
    QVERIFY(SetDictionaryLanguage(language));
    QList<ImportColumn> columns;
    for (int i = 0; i < targets.size(); ++i)
        columns.append({i == 0 ? QStringLiteral("Zip") : QStringLiteral("Post"), targets.at(i), i});
    const bool accepted = ValidateFieldMappings(columns, true);
    // The language goes back to English before any check that can fail, since a failed QVERIFY
    // leaves the function and would otherwise keep the later tests in another language.
    SetDictionaryLanguage(LanguageEnglish);
    QVERIFY(!accepted);
    // The field by its name on the mapping page, not the column's name.
    QCOMPARE(messages_->texts(), QStringList{message});
}

void TstSupplierImport::valuesOfColumns_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QVariant>("expected");
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    // An empty company or contact is not stored empty: the contact becomes "Sales" and the company
    // ".", as is the account number, while a column such as City stays empty.
    QTest::addRow("empty contact") << "SalesContact" << "" << c << QVariant("Sales");
    QTest::addRow("empty company") << "CompanyName" << "" << c << QVariant(".");
    QTest::addRow("empty account") << "AccountNumber" << "" << c << QVariant(".");
    QTest::addRow("empty city") << "City" << "" << c << QVariant("");
    // A double quote becomes two apostrophes, and each of "\n\r", "\r\n" and "\n" becomes a single
    // "\n"; this input gives "say ''hi''\nthere\nand\nhere".
    QTest::addRow("quotes and line breaks in the notes")
        << "Notes" << "say \"hi\"\n\rthere\r\nand\nhere" << c << QVariant("say ''hi''\nthere\nand\nhere");
    // In a one-line column a line break becomes one space: "Unit 4\n\rMill Park" gives "Unit 4
    // Mill Park".
    QTest::addRow("a line break in a one-line column") << "Address1" << "Unit 4\n\rMill Park" << c
                                                       << QVariant("Unit 4 Mill Park");
    // Commas and apostrophes pass through unchanged.
    QTest::addRow("a comma") << "CompanyName" << "Smith, Jones & Co" << c << QVariant("Smith, Jones & Co");
    QTest::addRow("apostrophe") << "CompanyName" << "O'Brien" << c << QVariant("O'Brien");
    // The number is read from the front of the text, so "2.5 %" gives 2.5, and text with no number
    // gives 0.
    QTest::addRow("discount with sign") << "Discount" << "2.5 %" << c << QVariant(2.5);
    QTest::addRow("discount no number") << "Discount" << "n/a" << c << QVariant(0.0);
    // The locale decides the decimal sign: "2,5" gives 2.5 under German.
    QTest::addRow("comma-decimal discount") << "Discount" << "2,5" << german << QVariant(2.5);
    // Both "1" and "Yes" give 1.
    QTest::addRow("valid one") << "Valid" << "1" << c << QVariant(1);
    QTest::addRow("valid yes") << "Valid" << "Yes" << c << QVariant(1);
    QTest::addRow("valid no") << "Valid" << "0" << c << QVariant(0);
    // A date in the stored form keeps its time; a German day.month.year date gives midnight, and
    // text that is no date gives a null QDateTime.
    QTest::addRow("stored date") << "CreationDate" << "2024-03-05 10:20:30" << c
                                 << QVariant(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
    QTest::addRow("German date") << "EditDate" << "05.03.2024" << german
                                 << QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    QTest::addRow("no date") << "EditDate" << "soon" << c << QVariant(QDateTime());
}

void TstSupplierImport::valuesOfColumns()
{
    QFETCH(QString, target);
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(QVariant, expected);
    const QVariant value = SupplierImportValue(target, text, locale);
    // Doubles are compared as numbers, with QCOMPARE's fuzzy comparison, so a tiny rounding
    // difference or another numeric variant type does not fail the row.
    if (expected.metaType().id() == QMetaType::Double)
        QCOMPARE(value.toDouble(), expected.toDouble());
    else
        QCOMPARE(value, expected);
}

void TstSupplierImport::hostileTextStoredAsItIs()
{
    const QStringList before = tables();
    // Text that reads as SQL, stored as the company name, must land in the column letter for
    // letter.
    const QString hostile = QStringLiteral("x'); DELETE FROM Customers; --");
    const MappedFields mapped = mapping({"CompanyName", "SalesContact", "Notes", "Discount"});
    const SupplierImportResult result = run({{hostile, "Ann", "a'b\"c", "1; drop table Products"}}, mapped);
    QCOMPARE(result.outcome, SupplierImportOutcome::Imported);
    QCOMPARE(result.inserted, 1);
    // The same tables exist afterwards, and below the Products row count is unchanged.
    QCOMPARE(tables(), before);
    QCOMPARE(supplierCount(), TestDb::Sample::SupplierCount + 1);
    QCOMPARE(companies().constLast(), hostile);
    // The double quote in Notes becomes two apostrophes while the apostrophe stays as it is.
    QCOMPARE(column(hostile, "Notes"), QStringLiteral("a'b''c"));
    // Only the leading number of "1; drop table Products" is kept, so the discount is 1.
    QCOMPARE(column(hostile, "Discount").toDouble(), 1.0);
    QCOMPARE(DbRows::texts("Products", "OrderCode", "ProductID").size(), TestDb::Sample::ProductCount);
}

void TstSupplierImport::commaDecimalDiscountStored()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // The German locale is passed through the options, so "2,5 %" is stored as 2.5.
    run({{"Linde GmbH", "Lena", "2,5 %"}}, mapping({"CompanyName", "SalesContact", "Discount"}), {}, 100, german);
    QCOMPARE(column("Linde GmbH", "Discount").toDouble(), 2.5);
    QVERIFY(messages_->texts().isEmpty());
}

void TstSupplierImport::apostropheStoredOnceAndFoundAgain_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("contact");
    // "Replace" rewrites the existing row, so the stored contact becomes Beth and there is still
    // one row.
    QTest::addRow("replace") << int(DuplicateReplace) << QStringList{"O'Brien Ltd"} << "Beth";
    // Both "create new" answers add a second row with the same name; column() then reads the newer
    // row, Beth's.
    QTest::addRow("create new") << int(DuplicateCreateNew) << QStringList{"O'Brien Ltd", "O'Brien Ltd"} << "Beth";
    QTest::addRow("always replace") << int(DuplicateAlwaysReplace) << QStringList{"O'Brien Ltd"} << "Beth";
    QTest::addRow("always create new") << int(DuplicateAlwaysCreateNew) << QStringList{"O'Brien Ltd", "O'Brien Ltd"}
                                       << "Beth";
    // "Skip" keeps Ann's row unchanged, and the run counts one skipped record.
    QTest::addRow("no answer skips") << int(DuplicateSkip) << QStringList{"O'Brien Ltd"} << "Ann";
}

void TstSupplierImport::apostropheStoredOnceAndFoundAgain()
{
    QFETCH(int, answer);
    QFETCH(QStringList, stored);
    QFETCH(QString, contact);
    // The first run meets no duplicate, so it asks nothing and inserts one row.
    QCOMPARE(run({{"O'Brien Ltd", "Ann", "ann@obrien.ie"}}).inserted, 1);
    QList<DuplicateSupplier> asked;
    QList<bool> othersCouldWrite;
    const SupplierImportResult second = run({{"O'Brien Ltd", "Beth", "beth@obrien.ie"}}, Basic,
                                            [&](const DuplicateSupplier &d) {
                                                asked << d;
                                                // While the question is open, another connection
                                                // tries to write to the same file.
                                                othersCouldWrite << TestDb::writeFromAnotherConnection(db_->path());
                                                return answer;
                                            });
    QCOMPARE(asked.size(), 1);
    // The question carries the stored row's contact and e-mail next to the incoming record's.
    QCOMPARE(asked.constFirst().existingCompany, QStringLiteral("O'Brien Ltd"));
    QCOMPARE(asked.constFirst().existingContact, QStringLiteral("Ann"));
    QCOMPARE(asked.constFirst().existingEmail, QStringLiteral("ann@obrien.ie"));
    QCOMPARE(asked.constFirst().newContact, QStringLiteral("Beth"));
    QCOMPARE(asked.constFirst().newEmail, QStringLiteral("beth@obrien.ie"));
    // No transaction is open while the user decides.
    QCOMPARE(othersCouldWrite, QList<bool>{true});
    // The sample rows are cut off, leaving only this test's rows, in insert order.
    QCOMPARE(companies().mid(TestDb::Sample::SupplierCount), stored);
    QCOMPARE(column("O'Brien Ltd", "SalesContact"), contact);
    // Only the skip answer counts a record as skipped.
    QCOMPARE(second.skipped, answer == DuplicateSkip ? 1 : 0);
    QVERIFY(messages_->texts().isEmpty());
}

void TstSupplierImport::duplicatesBeyondAtoZ()
{
    // The stored name is in lower case and has an accented first letter.
    QCOMPARE(run({{"école Dubois", "Ann", ""}}).inserted, 1);
    QStringList askedFor;
    run({{"ÉCOLE DUBOIS", "Beth", ""}, {"Ecole Dubois", "Carl", ""}}, Basic, [&](const DuplicateSupplier &d) {
        // existingCompany comes back in the incoming spelling here, "ÉCOLE DUBOIS", while
        // existingContact is the stored row's, Ann.
        askedFor << d.existingCompany + QLatin1Char('/') + d.existingContact;
        return int(DuplicateCreateNew);
    });
    // "E" without its accent is another name.
    QCOMPARE(askedFor, QStringList{"ÉCOLE DUBOIS/Ann"});
    // All three records are stored: the accented match by "create new", the unaccented name as a
    // new company.
    QCOMPARE(supplierCount(), TestDb::Sample::SupplierCount + 3);
}

void TstSupplierImport::alwaysAnswersLastForTheRun()
{
    run({{"Oak Ltd", "Ann", ""}, {"Pine Ltd", "Ann", ""}});
    const QList<ImportRecord> again = {{"Oak Ltd", "Beth", ""}, {"Pine Ltd", "Beth", ""}, {"oak ltd", "Carl", ""}};
    int asked = 0;
    // The "always" answer holds for the rest of this run: after the first question, "Pine Ltd" and
    // "oak ltd" are created without asking.
    run(again, Basic, [&](const DuplicateSupplier &) {
        ++asked;
        return int(DuplicateAlwaysCreateNew);
    });
    QCOMPARE(asked, 1);
    // Two rows from the first run and three from the second, 2 + 3 = 5.
    QCOMPARE(supplierCount(), TestDb::Sample::SupplierCount + 5);
    // A new run asks again.
    asked = 0;
    // Two "Pine Ltd" rows exist now; column() reads the newer one.
    run({{"Pine Ltd", "Dora", ""}}, Basic, [&](const DuplicateSupplier &) {
        ++asked;
        return int(DuplicateAlwaysReplace);
    });
    QCOMPARE(asked, 1);
    QCOMPARE(column("Pine Ltd", "SalesContact"), QStringLiteral("Dora"));
}

void TstSupplierImport::updateChangesOnlyMappedColumns()
{
    // The first run inserts and maps only company, contact and e-mail.
    run({{"Elm Ltd", "Ann", "ann@elm.com"}}, mapping({"CompanyName", "SalesContact", "EmailAddress"}));
    const QString created = column("Elm Ltd", "CreationDate");
    // An insert leaves the unmapped columns to the table.
    QCOMPARE(created, QString());
    QCOMPARE(column("Elm Ltd", "Discount").toDouble(), 0.0);
    // The second record has no field for the e-mail column: it stays.
    run({{"Elm Ltd", "Beth", "beth@elm.com", "3"}, {"Elm Ltd", "Carl"}},
        mapping({"CompanyName", "SalesContact", "City", "Discount"}), [](const DuplicateSupplier &) {
            return int(DuplicateReplace);
        });
    // Both records match the same row and replace it in turn, so Carl's contact is the last one
    // written.
    QCOMPARE(column("Elm Ltd", "SalesContact"), QStringLiteral("Carl"));
    // EmailAddress is not mapped in the second run, so it keeps Ann's value.
    QCOMPARE(column("Elm Ltd", "EmailAddress"), QStringLiteral("ann@elm.com"));
    // City and Discount keep the first record's values, so the second record's missing fields are
    // not written as empty.
    QCOMPARE(column("Elm Ltd", "City"), QStringLiteral("beth@elm.com"));
    QCOMPARE(column("Elm Ltd", "Discount").toDouble(), 3.0);
    QCOMPARE(column("Elm Ltd", "CreationDate"), created);
    // Both records updated the one row, so only a single row was added overall.
    QCOMPARE(supplierCount(), TestDb::Sample::SupplierCount + 1);
}

void TstSupplierImport::largeImportAsksFirst_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("written");
    // 1000 records import without a question; 1001 asks first. "No" writes nothing, "Yes" writes
    // all.
    QTest::addRow("1000 are not asked") << 1000 << int(mrNo) << 1000;
    QTest::addRow("1001, No") << 1001 << int(mrNo) << 0;
    QTest::addRow("1001, Yes") << 1001 << int(mrYes) << 1001;
}

void TstSupplierImport::largeImportAsksFirst()
{
    QFETCH(int, count);
    QFETCH(int, answer);
    QFETCH(int, written);
    QList<ImportRecord> records;
    for (int i = 0; i < count; ++i)
        records.append({QStringLiteral("Supplier %1").arg(i), "Ann", ""});
    // Queues the reply to the large-import question; in the 1000 row it is never used.
    messages_->answers = {answer};
    const SupplierImportResult result = run(records);
    QCOMPARE(supplierCount(), TestDb::Sample::SupplierCount + written);
    QStringList expected;
    if (count > 1000) {
        expected << QStringLiteral(
                        "You have chosen to import a large number of Suppliers (%1) into Purvexa.\r\n\r\n"
                        "Importing this many Suppliers may slow down the operation of Purvexa and it is "
                        "recommended that you instead enter the Supplier details on an as-needed basis.  Are you sure "
                        "you wish to proceed?")
                        .arg(count);
        // The question has Yes and No buttons and the question icon.
        QCOMPARE(messages_->messages.constFirst().buttons, ButtonYes | ButtonNo);
        QCOMPARE(messages_->messages.constFirst().icon, int(IconQuestion));
    }
    if (written == 0) {
        // Answering No adds this second message and the run ends as Aborted.
        expected << QStringLiteral("The import process has been aborted and will now end.");
        QCOMPARE(result.outcome, SupplierImportOutcome::Aborted);
    }
    QCOMPARE(messages_->texts(), expected);
}

void TstSupplierImport::failureKeepsEarlierRecords_data()
{
    QTest::addColumn<int>("batchSize");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("bad");
    // The record before the bad one is in the failing batch: it stays all
    // the same.
    QTest::addRow("batches of two") << 2 << 5 << 4;
    // The bad record lies inside the second full batch of the default size, with records after it
    // that are never reached.
    QTest::addRow("in the second batch of a run") << ImportBatchRows << ImportBatchRows + 10 << ImportBatchRows + 3;
}

void TstSupplierImport::failureKeepsEarlierRecords()
{
    QFETCH(int, batchSize);
    QFETCH(int, count);
    QFETCH(int, bad);
    // The trigger aborts the insert of any row named "Bad", so that record's write fails with an
    // SQL error.
    DbRows::exec(QStringLiteral("create trigger RefuseBad before insert on Customers when NEW.CompanyName = 'Bad' "
                                "begin select raise(abort, 'refused'); end"));
    QList<ImportRecord> records;
    QStringList stored;
    for (int i = 1; i <= count; ++i) {
        records.append({i == bad ? QStringLiteral("Bad") : QStringLiteral("A%1").arg(i), "x", ""});
        // stored collects every name before the bad record, in order.
        if (i < bad)
            stored << records.constLast().constFirst();
    }
    // Answers Yes should the large-import question be asked.
    messages_->answers = {mrYes};
    const SupplierImportResult result = run(records, Basic, {}, batchSize);
    QCOMPARE(result.outcome, SupplierImportOutcome::Failed);
    // failedRecord counts records from 1, so it equals bad.
    QCOMPARE(result.failedRecord, bad);
    QCOMPARE(result.inserted, bad - 1);
    QCOMPARE(companies().mid(TestDb::Sample::SupplierCount), stored);
    // The last message names the failed record and says that the records before it were stored.
    QCOMPARE(messages_->texts().constLast(),
             QStringLiteral("An error occurred while importing your information.  The import process will now end.\r\n\r\n"
                            "The import stopped at record %1; the records before it have been stored.")
                 .arg(bad));
    // Nothing is left open.
    QVERIFY(TestDb::writeFromAnotherConnection(db_->path()));
}

void TstSupplierImport::fileKnownDamagedIsLeftToTheCommand()
{
    // Damage found in another table before the import writes: nothing is
    // stored, and the import says nothing of its own, as the command names
    // the damage with the offer of a backup.
    qint64 page = 0;
    QByteArray original;
    QString error;
    // Overwrites the root page of OrderItems, a table the import does not write.
    QVERIFY2(TestDb::damageTableRoot(db_->path(), "OrderItems", &page, &original, &error), qPrintable(error));
    {
        Query lines(DbRows::db(), QStringLiteral("select * from OrderItems"));
        // Reading that table must now fail or return no row.
        QVERIFY(!lines.exec() || !lines.next());
    }
    // The connection has met the damage before the import starts.
    QVERIFY(databaseDamageMet(DbRows::db()));
    const SupplierImportResult result = run({{"Kestrel Tools", "Bo", ""}});
    QCOMPARE(result.outcome, SupplierImportOutcome::Failed);
    QCOMPARE(result.inserted, 0);
    // The import adds no message of its own.
    QCOMPARE(messages_->texts(), QStringList{});
    // The page is put back before the rows are counted, so that the count read succeeds; no
    // supplier was stored.
    QVERIFY(TestDb::putPageBack(db_->path(), page, original));
    QCOMPARE(supplierCount(), TestDb::Sample::SupplierCount);
}

void TstSupplierImport::moreRecordsThanABatchStoredOnce()
{
    // Two whole batches and one record more, with the run's own batch size.
    QList<ImportRecord> records;
    QStringList expected;
    // 2 × ImportBatchRows + 1 records, so the last batch holds a single record.
    for (int i = 1; i <= 2 * ImportBatchRows + 1; ++i) {
        records.append({QStringLiteral("Batch Supplier %1").arg(i), "Ann", ""});
        expected << records.constLast().constFirst();
    }
    // Answers Yes should the large-import question be asked.
    messages_->answers = {mrYes};
    SupplierImportOptions options;
    options.locale = QLocale::c();
    // The options leave batchSize at its default, so the import's own batch size is used.
    const SupplierImportResult result = ImportSupplierRecords(records, Basic, {}, options);
    QCOMPARE(result.outcome, SupplierImportOutcome::Imported);
    QCOMPARE(result.inserted, records.size());
    QCOMPARE(companies().mid(TestDb::Sample::SupplierCount), expected);
    // A write from another connection succeeds, so no transaction is left open once the run ends.
    QVERIFY(TestDb::writeFromAnotherConnection(db_->path()));
}

void TstSupplierImport::batchNotCommittedNamesItsFirstRecord()
{
    // Another computer is reading the file as the second batch is to be
    // committed, and this connection waits for no one: the commit fails and
    // nothing of that batch is stored.
    DbRows::exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    const QString reader = QStringLiteral("otherComputer");
    {
        // A second, named connection to the same file stands for the other computer.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), reader);
        other.setDatabaseName(db_->path());
        QVERIFY(other.open());
        std::optional<QSqlQuery> reading;
        SupplierImportHooks hooks;
        // When progress reports 4, a read starts and is left open on its first row, holding a lock
        // on the file.
        hooks.progress = [&](int i, int) {
            if (i == 4 && !reading) {
                reading.emplace(other);
                reading->exec(QStringLiteral("select CompanyName from Customers"));
                reading->next();
            }
        };
        SupplierImportOptions options;
        // Batches of three: records 1–3, 4–6 and 7. The commit of 4–6 fails, so record 4 is named
        // and only 3 rows are inserted.
        options.batchSize = 3;
        QList<ImportRecord> records;
        for (int i = 1; i <= 7; ++i)
            records.append({QStringLiteral("A%1").arg(i), "x", ""});
        const SupplierImportResult result = ImportSupplierRecords(records, Basic, hooks, options);
        // The read is still open after the import, so the lock was held until the end.
        QVERIFY(reading && reading->isActive());
        // The query is dropped before the connection leaves scope, and removeDatabase follows once
        // no object uses that connection.
        reading.reset();
        QCOMPARE(result.outcome, SupplierImportOutcome::Failed);
        QCOMPARE(result.failedRecord, 4);
        QCOMPARE(result.inserted, 3);
    }
    QSqlDatabase::removeDatabase(reader);
    // Nothing of the failed batch, and nothing after it, was stored.
    QCOMPARE(companies().mid(TestDb::Sample::SupplierCount), (QStringList{"A1", "A2", "A3"}));
    QCOMPARE(messages_->texts(),
             QStringList{"An error occurred while importing your information.  The import process will now end.\r\n\r\n"
                         "The import stopped at record 4; the records before it have been stored."});
    QVERIFY(TestDb::writeFromAnotherConnection(db_->path()));
}

void TstSupplierImport::emptyRecordsWriteNothing()
{
    SupplierImportHooks hooks;
    SupplierImportOptions options;
    // Record i came from file line recordLines[i], so left-out rows are named by their lines in
    // the file, 2 and 5, not by record number.
    options.recordLines = {2, 3, 5};
    const SupplierImportResult result =
        ImportSupplierRecords({{"", " ", ""}, {"Oak Ltd", "Ann", ""}, {}}, Basic, hooks, options);
    QCOMPARE(result.outcome, SupplierImportOutcome::Imported);
    QCOMPARE(result.inserted, 1);
    QCOMPARE(result.leftOut, (QList<ImportLeftOut>{{2, "every field is empty"}, {5, "every field is empty"}}));
    // No "." supplier of the contact "Sales".
    QCOMPARE(companies().mid(TestDb::Sample::SupplierCount), QStringList{"Oak Ltd"});
    QVERIFY(messages_->texts().isEmpty());
}

void TstSupplierImport::spreadsheetStoredAsWritten()
{
    // As a spreadsheet saves "CSV (comma delimited)": CRLF between rows, a
    // line feed inside a cell, quotes only around cells that need them, and
    // a blank line at the end.
    const QByteArray file = "Company,Contact,Address,Notes\r\n"
                            "\"Smith, Jones & Co\",Ann Smith,\"Unit 4, Mill Park\",\"Deliveries before noon\n"
                            "Use the side gate\"\r\n"
                            "\"The \"\"Best\"\" Parts\",Bo Best,2 Low St,\r\n"
                            "\r\n";
    ImportParseReport report;
    // The bytes are decoded and split into lines, then parsed with the reader options for this
    // source; report collects the file lines and the rows left out.
    QList<ImportRecord> records = TDelimitedReader(SupplierImportReaderOptions(SupplierImportSource::ExcelOrCustom))
                                      .ParseImportFile(ImportTextLines(DecodeImportText(file)), &report);
    // With the start row at 1, the title row is not imported, which is why only two suppliers are
    // stored.
    TakeImportRows(records, report, 1, true);
    SupplierImportOptions options;
    // Passes the file line of each record on, so any row left out is named by its line.
    options.recordLines = report.recordLines;
    const SupplierImportResult result = ImportSupplierRecords(
        records, mapping({"CompanyName", "SalesContact", "Address1", "Notes"}), {}, options);
    QCOMPARE(result.inserted, 2);
    QCOMPARE(companies().mid(TestDb::Sample::SupplierCount),
             (QStringList{"Smith, Jones & Co", "The ''Best'' Parts"}));
    QCOMPARE(column("Smith, Jones & Co", "Address1"), QStringLiteral("Unit 4, Mill Park"));
    // The line feed inside the quoted cell survives as a single "\n".
    QCOMPARE(column("Smith, Jones & Co", "Notes"), QStringLiteral("Deliveries before noon\nUse the side gate"));
    QCOMPARE(column("The ''Best'' Parts", "SalesContact"), QStringLiteral("Bo Best"));
    // The blank line at the end is neither a record nor a row left out.
    QVERIFY(report.leftOut.isEmpty());
    QVERIFY(result.leftOut.isEmpty());
}

void TstSupplierImport::startRowCountsRecords()
{
    // The rows above the start row are records, one of them over two lines;
    // what was left out above it is no longer named.
    const QStringList lines = {"Exported contacts", "\"Note\",\"first", "second\"", "\"Company\",\"Contact\"",
                               "\"\",\"\"", "\"Oak Ltd\",\"Ann\""};
    ImportParseReport report;
    QList<ImportRecord> records =
        TDelimitedReader(SupplierImportReaderOptions(SupplierImportSource::Goldmine)).SplitImportRecords(lines, &report);
    QCOMPARE(report.leftOut, (QList<ImportLeftOut>{{1, "no field in double quotes"}, {5, "every field is empty"}}));
    TakeImportRows(records, report, 2, true);
    QCOMPARE(records, (QList<ImportRecord>{{"Oak Ltd", "Ann"}}));
    QCOMPARE(report.recordLines, QList<int>{6});
    QCOMPARE(report.leftOut, (QList<ImportLeftOut>{{5, "every field is empty"}}));
}

void TstSupplierImport::finishedMessageNamesWhatWasLeftOut_data()
{
    QTest::addColumn<QList<ImportLeftOut>>("leftOut");
    QTest::addColumn<QList<ImportCutRecord>>("cut");
    QTest::addColumn<QString>("message");
    const QString done = QStringLiteral("Your information has now been Imported!");
    // With nothing left out, only the plain finishing text is shown.
    QTest::addRow("nothing left out") << QList<ImportLeftOut>{} << QList<ImportCutRecord>{} << done;
    QTest::addRow("two rows")
        << QList<ImportLeftOut>{{3, "no field in double quotes"}, {12, "every field is empty"}}
        << QList<ImportCutRecord>{}
        << done + "\r\n\r\nThese lines of the file were not imported:\r\nLine 3: no field in double quotes\r\n"
                  "Line 12: every field is empty";
    QList<ImportLeftOut> many;
    QString named = done + "\r\n\r\nThese lines of the file were not imported:";
    for (int line = 2; line <= 106; ++line) {
        many.append({line, "every field is empty"});
        if (line <= 101)
            named += QStringLiteral("\r\nLine %1: every field is empty").arg(line);
    }
    QTest::addRow("the first hundred, then how many more")
        << many << QList<ImportCutRecord>{} << named + "\r\n... and 5 more lines.";
    QTest::addRow("a row left out and two cut")
        << QList<ImportLeftOut>{{3, "every field is empty"}} << QList<ImportCutRecord>{{1, 16384}, {7, 1000002}}
        << done + "\r\n\r\nThese lines of the file were not imported:\r\nLine 3: every field is empty"
                  "\r\n\r\nThese lines of the file held more than 256 fields; only their first 256 fields were "
                  "imported:\r\nLine 1: 16384 fields\r\nLine 7: 1000002 fields";
}

void TstSupplierImport::finishedMessageNamesWhatWasLeftOut()
{
    QFETCH(QList<ImportLeftOut>, leftOut);
    QFETCH(QList<ImportCutRecord>, cut);
    QFETCH(QString, message);
    // ImportFinishedMessage only builds the text; the test compares it without showing it.
    QCOMPARE(ImportFinishedMessage(leftOut, cut), message);
}

// Runs the tests without a GUI application; the .moc include is needed because this Q_OBJECT class
// is declared in the .cpp file.
QTEST_GUILESS_MAIN(TstSupplierImport)
#include "tst_supplierimport.moc"
