/*
 * Checks the number file that holds the purchase-order and quote-request counters and prefixes:
 * how a number is formatted, where the file is read and written (the data folder, or a shared
 * folder when sharing is on), the question before a shared file is overwritten, the one-time move
 * of counters out of the settings file, and moving shared counters past numbers already stored in
 * the database. Each test builds its own folders inside a temporary directory and records
 * messages, with the answers to any question queued beforehand. LoadPONumberSettings and
 * SavePONumberSettings work on a TSettings and the data folder; saving also takes whether to ask
 * before overwriting and, in the last test, the database.
 */
#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/ponumbers.h"
#include "core/settings.h"
#include "platform/inifile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

namespace {

// A data folder and a would-be shared folder of their own for one test.
struct Folders {
    // Removed with everything in it when the Folders object goes out of scope, so tests never see
    // each other's files.
    QTemporaryDir dir;
    QString settings;
    QString data;
    QString shared;   // without a trailing "/", as typed by a user
    Folders()
    {
        // The settings and data paths end in "/", so file names are appended to them directly.
        settings = dir.filePath("config/Purvexa/");
        data = dir.filePath("docs/Purvexa/");
        // The shared folder is not created here: tests that need it call mkpath themselves, and
        // one test relies on its absence.
        shared = dir.filePath("office/share");
        QDir().mkpath(settings);
        QDir().mkpath(data);
    }
    QString dataFile() const { return data + "KavelundPurvexaPO.ini"; }
    // Adds the "/" that the shared path lacks, whereas dataFile appends straight to a path that
    // already ends in one.
    QString sharedFile() const { return shared + "/KavelundPurvexaPO.ini"; }
};

// Writes a complete number file with CRLF line ends, both generators on and quote prefix QR-; only
// the order counter, the order prefix and the quote counter vary.
void writeNumberFile(const QString &path, int nextOrder, const QString &orderPrefix = "P-", int nextQuote = 1)
{
    TestSupport::writeFile(path, QString("[Order Settings]\r\nGeneratePurchaseOrderNo=1\r\nNextPurchaseOrderNo=%1\r\n"
                                         "PurchaseOrderPrefix=%2\r\nGenerateQuoteNo=1\r\nNextQuoteNo=%3\r\nQuotePrefix=QR-\r\n")
                                     .arg(nextOrder)
                                     .arg(orderPrefix)
                                     .arg(nextQuote)
                                     .toUtf8());
}

int nextOrderIn(const QString &path)
{
    // -1 stands for a missing file or key, which no real counter takes.
    return IniFile(path).readInteger("Order Settings", "NextPurchaseOrderNo", -1);
}

// The exact question shown before a save overwrites a number file already present in the shared
// folder.
const QString OverwriteQuestion =
    "The folder you selected already contains Quote Request and Purchase Order Number settings.  Do you wish to overwrite "
    "those?\r\n\r\nIf you would like to use Quote Request and Purchase Order Number settings that have been previously "
    "shared to this location, select 'No'.";

} // namespace

class TstPONumbers : public QObject
{
    Q_OBJECT
private slots:
    void formatOrderNumber_data();
    void formatOrderNumber();
    void newFileListsTheKeysInOrder();
    void missingFileGivesDefaults();
    void notSharedUsesTheDataFolder();
    void sharedFolderGetsItsSlash();
    void missingSharedFolderFallsBackWithMessage();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void noQuestionUnlessAskedAndPresent_data();
    void noQuestionUnlessAskedAndPresent();
    void legacyNumberingMovesToTheNumberFile();
    void legacyMoveKeepsHigherCounters_data();
    void legacyMoveKeepsHigherCounters();
    void movedNumberingIsNotMovedAgain();
    void sharedFileStartsAfterStoredOrders_data();
    void sharedFileStartsAfterStoredOrders();
};

void TstPONumbers::formatOrderNumber_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("expected");
    // Counters are padded with zeros to five digits: 42 becomes 00042 behind the prefix.
    QTest::addRow("padded") << "P-" << 42 << "P-00042";
    QTest::addRow("single digit") << "P-" << 7 << "P-00007";
    QTest::addRow("five digits") << "P-" << 99999 << "P-99999";
    // A counter with more than five digits is written in full, never cut to five.
    QTest::addRow("six digits in full") << "P-" << 100000 << "P-100000";
    QTest::addRow("more digits in full") << "P-" << 123456 << "P-123456";
    QTest::addRow("quote prefix") << "QR-" << 1 << "QR-00001";
    // An empty prefix leaves only the padded digits.
    QTest::addRow("no prefix") << "" << 315 << "00315";
}

void TstPONumbers::formatOrderNumber()
{
    QFETCH(QString, prefix);
    QFETCH(int, counter);
    QFETCH(QString, expected);
    QCOMPARE(FormatOrderNumber(prefix, counter), expected);
}

void TstPONumbers::newFileListsTheKeysInOrder()
{
    Folders f;
    TSettings s;
    s.NextPurchaseOrderNo = 42;
    s.PurchaseOrderPrefix = "PO/";
    s.GenerateQuoteNo = false;
    // Passing false for the overwrite question means no question can be raised; the file is
    // written to the data folder.
    QVERIFY(SavePONumberSettings(s, f.data, false));
    // The six keys come in a fixed order with CRLF line ends; the quote prefix and quote counter,
    // not set here, come out as QR- and 1.
    QCOMPARE(TestSupport::readFile(f.dataFile()),
             QByteArray("[Order Settings]\r\nGeneratePurchaseOrderNo=1\r\nNextPurchaseOrderNo=42\r\nPurchaseOrderPrefix=PO/\r\n"
                        "GenerateQuoteNo=0\r\nNextQuoteNo=1\r\nQuotePrefix=QR-\r\n"));
}

void TstPONumbers::missingFileGivesDefaults()
{
    Folders f;
    RecordingMessageService messages;
    TSettings s;
    s.NextPurchaseOrderNo = 77;
    s.QuotePrefix = "Q";
    s.GeneratePurchaseOrderNo = false;
    // With no number file every number setting is reset to its default, overriding 77, Q and false
    // set above, and nothing is reported.
    LoadPONumberSettings(s, f.data);
    QCOMPARE(s.GeneratePurchaseOrderNo, true);
    QCOMPARE(s.NextPurchaseOrderNo, 1);
    QCOMPARE(s.PurchaseOrderPrefix, QString("P-"));
    QCOMPARE(s.GenerateQuoteNo, true);
    QCOMPARE(s.NextQuoteNo, 1);
    QCOMPARE(s.QuotePrefix, QString("QR-"));
    QVERIFY(messages.messages.isEmpty());
}

void TstPONumbers::notSharedUsesTheDataFolder()
{
    Folders f;
    RecordingMessageService messages;
    QDir().mkpath(f.shared);
    writeNumberFile(f.sharedFile(), 900);
    writeNumberFile(f.dataFile(), 12, "ORD-", 5);
    TSettings s;
    s.UseSharedPONumbers = false;
    s.SharedPONumbersLocation = f.shared;
    // With sharing off the shared location is ignored even though a number file exists there, so
    // the data file's 12, ORD- and 5 are read.
    LoadPONumberSettings(s, f.data);
    QCOMPARE(s.NextPurchaseOrderNo, 12);
    QCOMPARE(s.PurchaseOrderPrefix, QString("ORD-"));
    QCOMPARE(s.NextQuoteNo, 5);
    s.NextPurchaseOrderNo = 13;
    // Asking is requested, yet no question comes: the data file is written and the shared file
    // keeps 900.
    QVERIFY(SavePONumberSettings(s, f.data, true));
    QCOMPARE(nextOrderIn(f.dataFile()), 13);
    QCOMPARE(nextOrderIn(f.sharedFile()), 900);
    QVERIFY(messages.messages.isEmpty());
}

void TstPONumbers::sharedFolderGetsItsSlash()
{
    Folders f;
    RecordingMessageService messages;
    QDir().mkpath(f.shared);
    writeNumberFile(f.sharedFile(), 500);
    writeNumberFile(f.dataFile(), 12);
    TSettings s;
    s.UseSharedPONumbers = true;
    s.SharedPONumbersLocation = f.shared;
    // Loading with sharing on reads the shared file's 500, not the data file's 12.
    LoadPONumberSettings(s, f.data);
    // Loading adds the missing "/" to the location held in memory.
    QCOMPARE(s.SharedPONumbersLocation, f.shared + "/");
    QCOMPARE(s.NextPurchaseOrderNo, 500);

    // The slash is removed again to show that saving adds it on its own as well.
    s.SharedPONumbersLocation = f.shared;
    s.NextPurchaseOrderNo = 501;
    QVERIFY(SavePONumberSettings(s, f.data, false));
    QCOMPARE(s.SharedPONumbersLocation, f.shared + "/");
    QCOMPARE(nextOrderIn(f.sharedFile()), 501);
    // A shared save writes only the shared file; the data file keeps its 12.
    QCOMPARE(nextOrderIn(f.dataFile()), 12);
    QVERIFY(messages.messages.isEmpty());

    // The slash reaches the settings file at its next save.
    QVERIFY(SaveSettings(s, f.settings, f.data));
    // The settings file stores the location with its trailing "/".
    QCOMPARE(IniFile(f.settings + "KavelundPurvexa.ini").readString("Preferences", "SharedPONumbersLocation"), f.shared + "/");
}

void TstPONumbers::missingSharedFolderFallsBackWithMessage()
{
    Folders f;
    RecordingMessageService messages;
    writeNumberFile(f.dataFile(), 12);
    TSettings s;
    s.UseSharedPONumbers = true;
    s.SharedPONumbersLocation = f.shared;
    // The message names the location with the "/" already added.
    const QString message = "Purvexa was unable to locate the Purchase Order INI File at " + f.shared + "/";

    LoadPONumberSettings(s, f.data);
    // The shared folder is missing, so the data file's counter 12 is used instead.
    QCOMPARE(s.NextPurchaseOrderNo, 12);
    QCOMPARE(messages.texts(), QStringList{message});
    LoadPONumberSettings(s, f.data);
    // Every load that misses the folder reports it again; the message is not limited to once.
    QCOMPARE(messages.texts(), QStringList({message, message}));

    // Written to the data folder meanwhile, without a message; the setting stays.
    s.NextPurchaseOrderNo = 13;
    // Saving falls back to the data file too, without a message, leaves sharing switched on and
    // does not create the shared folder.
    QVERIFY(SavePONumberSettings(s, f.data, true));
    QCOMPARE(nextOrderIn(f.dataFile()), 13);
    QCOMPARE(messages.messages.size(), 2);
    QVERIFY(s.UseSharedPONumbers);
    QVERIFY(!QFileInfo::exists(f.shared));

    // The folder is back: its own values count again.
    QDir().mkpath(f.shared);
    // Once the folder and its file exist, the next load reads 700 from them and adds no message.
    writeNumberFile(f.sharedFile(), 700);
    LoadPONumberSettings(s, f.data);
    QCOMPARE(s.NextPurchaseOrderNo, 700);
    QCOMPARE(messages.messages.size(), 2);
}

void TstPONumbers::overwriteQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("inMemory");
    QTest::addColumn<int>("inSharedFile");
    // Yes writes the values in memory (10 and the default prefix) over the shared file.
    QTest::addRow("Yes overwrites the shared counters") << int(mrYes) << 10 << 10;
    // No reads the shared file into memory instead (500 and SH-) and leaves the file as it was.
    QTest::addRow("No keeps the shared counters") << int(mrNo) << 500 << 500;
}

void TstPONumbers::overwriteQuestion()
{
    QFETCH(int, answer);
    QFETCH(int, inMemory);
    QFETCH(int, inSharedFile);
    Folders f;
    RecordingMessageService messages;
    messages.answers << answer;
    QDir().mkpath(f.shared);
    writeNumberFile(f.sharedFile(), 500, "SH-");
    TSettings s;
    s.UseSharedPONumbers = true;
    s.SharedPONumbersLocation = f.shared;
    s.NextPurchaseOrderNo = 10;
    // The save returns true for either answer.
    QVERIFY(SavePONumberSettings(s, f.data, true));
    QCOMPARE(messages.texts(), QStringList{OverwriteQuestion});
    QCOMPARE(messages.messages[0].buttons, int(ButtonYes | ButtonNo));
    QCOMPARE(messages.messages[0].icon, int(IconQuestion));
    QCOMPARE(s.NextPurchaseOrderNo, inMemory);
    QCOMPARE(s.PurchaseOrderPrefix, QString(answer == mrYes ? "P-" : "SH-"));
    QCOMPARE(nextOrderIn(f.sharedFile()), inSharedFile);
    // A shared save never writes the data file, whichever answer was given.
    QVERIFY(!QFileInfo::exists(f.dataFile()));
}

void TstPONumbers::noQuestionUnlessAskedAndPresent_data()
{
    QTest::addColumn<bool>("askOverwrite");
    QTest::addColumn<bool>("sharedFilePresent");
    // Not asking, even with a shared file present, writes 10 straight over its 500.
    QTest::addRow("not asked, file present") << false << true;
    // Asking with no shared file yet has nothing to overwrite, so the file is created with 10 and
    // no question.
    QTest::addRow("asked, no file yet") << true << false;
}

void TstPONumbers::noQuestionUnlessAskedAndPresent()
{
    QFETCH(bool, askOverwrite);
    QFETCH(bool, sharedFilePresent);
    Folders f;
    RecordingMessageService messages;
    QDir().mkpath(f.shared);
    if (sharedFilePresent)
        writeNumberFile(f.sharedFile(), 500);
    TSettings s;
    s.UseSharedPONumbers = true;
    // Given with the trailing slash this time, which must work as well as without.
    s.SharedPONumbersLocation = f.shared + "/";
    s.NextPurchaseOrderNo = 10;
    QVERIFY(SavePONumberSettings(s, f.data, askOverwrite));
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(nextOrderIn(f.sharedFile()), 10);
}

void TstPONumbers::legacyNumberingMovesToTheNumberFile()
{
    Folders f;
    RecordingMessageService messages;
    writeNumberFile(f.dataFile(), 17);
    // A settings file that still holds the counters under [Order Settings] and marks the move as
    // not done with UsingNewPOIniFile=0.
    TestSupport::writeFile(f.settings + "KavelundPurvexa.ini",
                           "[Order Settings]\r\nNextPurchaseOrderNo=250\r\nPurchaseOrderPrefix=ORD-\r\nGenerateQuoteNo=0\r\n"
                           "NextQuoteNo=31\r\n[Preferences]\r\nUsingNewPOIniFile=0\r\n");
    TSettings s;
    LoadSettings(s, f.settings, f.data);
    // Loading moves the numbering and sets the flag in memory; 250 replaces the number file's 17
    // because it is the higher counter.
    QVERIFY(s.UsingNewPOIniFile);
    QCOMPARE(s.NextPurchaseOrderNo, 250);
    const IniFile numbers(f.dataFile());
    QCOMPARE(numbers.readInteger("Order Settings", "NextPurchaseOrderNo", -1), 250);
    QCOMPARE(numbers.readString("Order Settings", "PurchaseOrderPrefix"), QString("ORD-"));
    QCOMPARE(numbers.readBool("Order Settings", "GenerateQuoteNo", true), false);
    QCOMPARE(numbers.readInteger("Order Settings", "NextQuoteNo", -1), 31);
    // The settings file has no quote prefix, so QR- comes through unchanged.
    QCOMPARE(numbers.readString("Order Settings", "QuotePrefix"), QString("QR-"));
    QVERIFY(messages.messages.isEmpty());

    QVERIFY(SaveSettings(s, f.settings, f.data));
    const IniFile settings(f.settings + "KavelundPurvexa.ini");
    // The flag reaches the settings file as 1 at the next save.
    QCOMPARE(settings.readString("Preferences", "UsingNewPOIniFile"), QString("1"));
    // The old keys stay where they were.
    QCOMPARE(settings.readString("Order Settings", "NextPurchaseOrderNo"), QString("250"));
}

void TstPONumbers::legacyMoveKeepsHigherCounters_data()
{
    QTest::addColumn<QString>("legacyKeys"); // the settings file's [Order Settings] lines
    QTest::addColumn<int>("fileOrder");      // the number file's counters; 0: no number file
    QTest::addColumn<int>("fileQuote");
    QTest::addColumn<int>("order");          // what the number file holds afterwards
    QTest::addColumn<int>("quote");
    // Without legacy counters the number file keeps its own values.
    QTest::addRow("no legacy keys: the file is left alone") << "" << 500 << 40 << 500 << 40;
    // No legacy counters and no number file: loading does not create one.
    QTest::addRow("no legacy keys, no file: none made") << "" << 0 << 0 << 0 << 0;
    QTest::addRow("file counted further") << "NextPurchaseOrderNo=250\r\nNextQuoteNo=31\r\n" << 500 << 40 << 500 << 40;
    // Each counter keeps the higher of the two values: 250 beats 17 and 31 beats 3.
    QTest::addRow("legacy counted further") << "NextPurchaseOrderNo=250\r\nNextQuoteNo=31\r\n" << 17 << 3 << 250 << 31;
    // The counters are compared one at a time: 250 beats 17 for orders while the file's 40 beats
    // 31 for quotes.
    QTest::addRow("each counter on its own") << "NextPurchaseOrderNo=250\r\nNextQuoteNo=31\r\n" << 17 << 40 << 250 << 40;
    // A prefix with no counters changes neither counter.
    QTest::addRow("prefix alone keeps the counters") << "PurchaseOrderPrefix=ORD-\r\n" << 500 << 40 << 500 << 40;
    // With no number file one is created: the legacy order counter 250 is taken, and the quote
    // counter, found in neither place, becomes 1.
    QTest::addRow("no file yet") << "NextPurchaseOrderNo=250\r\n" << 0 << 0 << 250 << 1;
}

void TstPONumbers::legacyMoveKeepsHigherCounters()
{
    QFETCH(QString, legacyKeys);
    QFETCH(int, fileOrder);
    QFETCH(int, fileQuote);
    QFETCH(int, order);
    QFETCH(int, quote);
    Folders f;
    RecordingMessageService messages;
    // A fileOrder of 0 means no number file is written for the row.
    if (fileOrder > 0)
        writeNumberFile(f.dataFile(), fileOrder, "P-", fileQuote);
    TestSupport::writeFile(f.settings + "KavelundPurvexa.ini",
                           ("[Order Settings]\r\n" + legacyKeys + "[Preferences]\r\nUsingNewPOIniFile=0\r\n").toUtf8());
    TSettings s;
    LoadSettings(s, f.settings, f.data);
    QVERIFY(s.UsingNewPOIniFile);
    // The number file must exist exactly in the rows that expect a counter in it.
    QCOMPARE(QFileInfo::exists(f.dataFile()), order > 0);
    if (order > 0) {
        QCOMPARE(nextOrderIn(f.dataFile()), order);
        QCOMPARE(IniFile(f.dataFile()).readInteger("Order Settings", "NextQuoteNo", -1), quote);
    }
    QVERIFY(messages.messages.isEmpty());
}

void TstPONumbers::movedNumberingIsNotMovedAgain()
{
    Folders f;
    writeNumberFile(f.dataFile(), 17);
    TestSupport::writeFile(f.settings + "KavelundPurvexa.ini",
                           "[Order Settings]\r\nNextPurchaseOrderNo=250\r\n[Preferences]\r\nUsingNewPOIniFile=1\r\n");
    TSettings s;
    LoadSettings(s, f.settings, f.data);
    // The number file keeps its own 17.
    QCOMPARE(nextOrderIn(f.dataFile()), 17);
}

void TstPONumbers::sharedFileStartsAfterStoredOrders_data()
{
    QTest::addColumn<QStringList>("orders"); // purchase-order numbers in the database
    QTest::addColumn<QStringList>("quotes"); // quote-request numbers
    QTest::addColumn<bool>("shared");
    QTest::addColumn<int>("sharedFileOrder"); // a shared file already there (answered Yes); 0: none
    QTest::addColumn<int>("ownOrder");        // this computer's counters before
    QTest::addColumn<int>("ownQuote");
    QTest::addColumn<int>("order"); // the counters written
    QTest::addColumn<int>("quote");
    QTest::addColumn<bool>("told");
    QTest::addColumn<bool>("readable"); // the stored numbers can be read
    QStringList forty;
    for (int i = 1; i <= 40; ++i)
        forty << FormatOrderNumber("P-", i);
    // Numbers of other prefixes and hand-typed ones are no counters of these.
    const QStringList others{"PO-00099", "P-77", "QR-x"};
    // Forty P- numbers give 41; among the quotes only QR-00001 and QR-00006 count, giving 7, while
    // PO-00099, P-77, QR-99 and QR-x are not counted.
    QTest::addRow("joining a database with orders") << forty + others << QStringList{"QR-00001", "QR-00006", "QR-99"}
                                                    << true << 0 << 1 << 1 << 41 << 7 << true << true;
    // P-00050 gives 51 although 2 to 49 are free: the count goes on after the highest number, not
    // into a gap.
    QTest::addRow("after the highest, not the first gap") << QStringList{"P-00001", "P-00050"} << QStringList{}
                                                          << true << 0 << 1 << 1 << 51 << 1 << true << true;
    // QR-00012-1 and QR-00012-2 both count as quote 12, so the next quote is 13.
    QTest::addRow("a multiple-quote run's base") << QStringList{} << QStringList{"QR-00012-1", "QR-00012-2"} << true
                                                 << 0 << 1 << 1 << 1 << 13 << true << true;
    // Counters of 100 and 9, already past 40 and 3, are kept and nothing is told.
    QTest::addRow("own counters further on: kept") << forty << QStringList{"QR-00003"} << true << 0 << 100 << 9
                                                   << 100 << 9 << false << true;
    // Orders with other prefixes only: both counters stay at 1 and nothing is told.
    QTest::addRow("no orders of those prefixes") << others << QStringList{} << true << 0 << 1 << 1 << 1 << 1 << false << true;
    // After Yes to the overwrite question the counters move past the database to 41, not to the
    // shared file's 500.
    QTest::addRow("overwriting a shared file") << forty << QStringList{} << true << 500 << 1 << 1 << 41 << 1 << true << true;
    // With sharing off the data file is written with the counters as they are, and nothing is
    // told.
    QTest::addRow("not shared: this computer's file") << forty << QStringList{} << false << 0 << 1 << 1 << 1 << 1
                                                      << false << true;
    // A damaged or unreachable order table: the counters stay, and the user hears that they may collide.
    QTest::addRow("stored numbers unreadable") << forty << QStringList{} << true << 0 << 5 << 2 << 5 << 2 << false
                                               << false;
}

void TstPONumbers::sharedFileStartsAfterStoredOrders()
{
    QFETCH(QStringList, orders);
    QFETCH(QStringList, quotes);
    QFETCH(bool, shared);
    QFETCH(int, sharedFileOrder);
    QFETCH(int, ownOrder);
    QFETCH(int, ownQuote);
    QFETCH(int, order);
    QFETCH(int, quote);
    QFETCH(bool, told);
    QFETCH(bool, readable);
    TestDb::TempDatabase db(TestDb::TempDatabase::Empty);
    QVERIFY2(db.isReady(), qPrintable(db.error()));
    // Each number becomes one order row of supplier 1, stored as a quote number or a
    // purchase-order number depending on which list holds it.
    for (const QString &number : orders + quotes) {
        const bool isQuote = quotes.contains(number);
        Query q(TdmOrders::dbKavelund(), "insert into SupplierOrders (SupplierID, PurchaseOrderNo, Quote, QuoteNumber) "
                                         "values (1, :po, :quote, :qr)");
        q.bind(":po", isQuote ? QString() : number).bind(":quote", isQuote).bind(":qr", isQuote ? number : QString());
        QVERIFY2(q.exec(), qPrintable(q.errorText()));
    }
    if (!readable) {
        // Renaming the table leaves the database open but makes the stored numbers impossible to
        // read.
        Query hide(TdmOrders::dbKavelund(), "alter table SupplierOrders rename to SupplierOrdersElsewhere");
        QVERIFY2(hide.exec(), qPrintable(hide.errorText()));
    }
    Folders f;
    RecordingMessageService messages;
    QDir().mkpath(f.shared);
    // An existing shared file raises the overwrite question, so Yes is queued for it.
    if (sharedFileOrder > 0) {
        writeNumberFile(f.sharedFile(), sharedFileOrder);
        messages.answers << mrYes;
    }
    TSettings s;
    s.UseSharedPONumbers = shared;
    s.SharedPONumbersLocation = f.shared;
    s.NextPurchaseOrderNo = ownOrder;
    s.NextQuoteNo = ownQuote;
    // Passing the database lets the save look up the numbers already stored before writing the
    // counters.
    QVERIFY(SavePONumberSettings(s, f.data, true, TdmOrders::dbKavelund()));
    // The counters are read back from the shared file when sharing is on, otherwise from the data
    // file.
    const QString file = shared ? f.sharedFile() : f.dataFile();
    QCOMPARE(nextOrderIn(file), order);
    QCOMPARE(IniFile(file).readInteger("Order Settings", "NextQuoteNo", -1), quote);
    // The counters written also replace those in memory.
    QCOMPARE(s.NextPurchaseOrderNo, order);
    QCOMPARE(s.NextQuoteNo, quote);
    // Messages must come in this order: the overwrite question first, then either the notice that
    // the counters moved or the warning that they could not be checked.
    QStringList expected;
    if (sharedFileOrder > 0)
        expected << OverwriteQuestion;
    if (told)
        expected << QString("The Database already holds Purchase Orders or Quote Requests with the shared numbers' "
                            "prefixes, so the shared numbering starts after them: the next Purchase Order Number is %1 "
                            "and the next Quote Request Number is %2.")
                        .arg(FormatOrderNumber("P-", order), FormatOrderNumber("QR-", quote));
    if (!readable)
        expected << QString("Purvexa could not read the Purchase Order and Quote Request Numbers already in the "
                            "Database, so the shared numbering could not be moved on past them: the next Purchase Order "
                            "Number %1 and the next Quote Request Number %2 may repeat numbers already used.  Please "
                            "check them in Tools->Options->General->Order/Quote Request Numbers and set them after the "
                            "highest numbers in use.")
                        .arg(FormatOrderNumber("P-", order), FormatOrderNumber("QR-", quote));
    QCOMPARE(messages.texts(), expected);
    // The warning about possibly repeated numbers is shown with the warning icon.
    if (!readable)
        QCOMPARE(messages.messages.last().icon, int(IconWarning));
}

QTEST_MAIN(TstPONumbers)
#include "tst_ponumbers.moc"
