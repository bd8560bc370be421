/*
 * Checks loading and saving the program's settings: the INI file in the settings folder, the
 * report text files in the data folder, enciphered log-ins, default texts that follow the chosen
 * language, view-menu state, and what happens when a file cannot be read or written. Each test
 * works in a settings folder and a data folder of its own; init pins the clock so date defaults
 * are fixed, and cleanup clears the read and write fault hooks, the clock and the default locale.
 * Several checks walk SettingsTable::entries(), the table of section, key, kind, field accessor
 * and default value behind both directions. Messages are caught by a RecordingMessageService
 * created inside the test.
 */
#include "core/appglobals.h"
#include "core/language.h"
#include "core/settings.h"
#include "core/translation.h"
#include "platform/clock.h"
#include "platform/inifile.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include "support/recordingmessageservice.h"
#include "support/filesizelimit.h"
#include "support/testsupport.h"

namespace {

// The credential key a new file receives and the one used when the stored key is empty; the
// known-answer values below were made with it.
const QString DocumentedKey = QStringLiteral("Wq7zmTe2KpuV5hc[oRb1nJd6yLf0sGiA3vEk8t`w9PaQcZx4UeMr2N");

// A settings folder and a data folder of their own for one test.
struct Folders {
    QTemporaryDir dir;
    QString settings;
    QString data;
    Folders()
    {
        settings = dir.filePath("config/Purvexa/");
        data = dir.filePath("docs/Purvexa/");
        QDir().mkpath(settings);
        QDir().mkpath(data);
    }
    // The settings path already ends in "/"; writeIni replaces the whole file and iniText returns
    // its raw bytes.
    QString iniPath() const { return settings + "KavelundPurvexa.ini"; }
    void writeIni(const QByteArray &text) const { TestSupport::writeFile(iniPath(), text); }
    QByteArray iniText() const { return TestSupport::readFile(iniPath()); }
};

// Starts from a default TSettings, so the result shows only what the files give.
TSettings loaded(const Folders &f)
{
    TSettings s;
    LoadSettings(s, f.settings, f.data);
    return s;
}

} // namespace

class TstSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void saveFromDefaultsWritesEveryKey_data();
    void saveFromDefaultsWritesEveryKey();
    void newFileHoldsEverySectionAndKey();
    void savedFileIsOwnerOnly();
    void roundTripKeepsWhatItDoesNotOwn();
    void everyKeyHasItsOwnField();
    void everyFieldRoundTrips();
    void unreadableValuesGiveDefaults_data();
    void unreadableValuesGiveDefaults();
    void computedDefaults();
    void floatsSurviveALocaleChange();
    void unreadableFileIsNeverSavedOver_data();
    void unreadableFileIsNeverSavedOver();

    void rc4PublishedVectors_data();
    void rc4PublishedVectors();
    void encipheredKnownAnswer_data();
    void encipheredKnownAnswer();
    void decryptSkipsCharactersOutsideAlphabet_data();
    void decryptSkipsCharactersOutsideAlphabet();
    void storedCredentialsInTheFile();
    void longCredentialStaysOnOneLine();
    void legacyPlainCredentialMoves_data();
    void legacyPlainCredentialMoves();
    void credentialKeyIsASetting();

    void reportTextsLoad_data();
    void reportTextsLoad();
    void reportTextsWritten();
    void reportTextWriteFailureSkipsOnlyThatFile();
    void defaultTextsFollowTheLanguage();

    void checkProfileWritable();
    void profileNotWritableMessages();

    void viewMenuFromSortOrder_data();
    void viewMenuFromSortOrder();
    void sortOrderFromMenu_data();
    void sortOrderFromMenu();
    void sampleOrdersKeepCompletedAndCancelledShown_data();
    void sampleOrdersKeepCompletedAndCancelledShown();
    void fullDiskKeepsTheOldFiles();
    void failedSaveIsToldOnce_data();
    void failedSaveIsToldOnce();
};

void TstSettings::init()
{
    // Fixes the day that LastWeeklyCheck takes when the file holds none.
    Clock::setNow(QDateTime(QDate(2024, 5, 6), QTime(9, 30)));
}

// Runs after every test, failed ones included, so a fault hook, a fixed clock or a German locale
// set in one test does not reach the next.
void TstSettings::cleanup()
{
    IniFile::setReadFaultForTesting({});
    SetWriteFaultForTesting({});
    Clock::setNow(QDateTime());
    QLocale::setDefault(QLocale::c());
}

void TstSettings::saveFromDefaultsWritesEveryKey_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // 2024-05-06 is day 45418 counted from 30 December 1899.
    QTest::addRow("language") << "Language" << "LanguageCode" << "0";
    // Only the first of the three accounts is the default in a new file.
    QTest::addRow("first account is default") << "E-mail" << "AccountAsDefault1" << "1";
    QTest::addRow("third account not default") << "E-mail" << "AccountAsDefault3" << "0";
    QTest::addRow("port") << "E-mail" << "SMTPPort2" << "25";
    // The plain log-in and password keys are still written, always empty; the values themselves go
    // to the enciphered keys.
    QTest::addRow("plain log-in written empty") << "E-mail" << "SMTPAuthenticateUsername3" << "";
    QTest::addRow("plain password written empty") << "E-mail" << "SMTPAuthenticatePassword1" << "";
    QTest::addRow("enciphered log-in empty") << "E-mail" << "SMTPEncryptedAuthenticateUsername2" << "";
    QTest::addRow("currency") << "Regional Settings" << "CurrencySymbol" << "$";
    QTest::addRow("paper") << "Paper" << "Size" << "1";
    QTest::addRow("lead time") << "Order Settings" << "DefaultLeadTimeDays" << "14";
    QTest::addRow("report title") << "Preferences" << "SupplierOrderReportTitle" << "Purchase Order";
    QTest::addRow("first quote line printed") << "Preferences" << "PrintExtraQuoteInfo1" << "1";
    QTest::addRow("second quote line not printed") << "Preferences" << "PrintExtraQuoteInfo2" << "0";
    QTest::addRow("first quote line") << "Preferences" << "ExtraQuoteInfo1"
                                      << "Please quote price and confirm delivery time for the items above.";
    QTest::addRow("restore mail") << "Preferences" << "SupplierEmail3"
                                  << "Please reinstate the above Purchase Order.  If required please contact us for further information.";
    QTest::addRow("quote cancel mail") << "Preferences" << "SupplierQuoteEmail1" << "Please cancel the above Quote Request.";
    // -1 is the stored value for the row named detecting the date format.
    QTest::addRow("date format to detect") << "Preferences" << "MediumDateFormat" << "-1";
    QTest::addRow("tax rate 1") << "Preferences" << "TaxRate1" << "17.5";
    QTest::addRow("tax rate 2") << "Preferences" << "TaxRate2" << "0";
    QTest::addRow("margin") << "Preferences" << "TopReportMargin" << "10";
    QTest::addRow("label with slash") << "Preferences" << "VATTaxNoLabel" << "VAT/Tax Number:";
    QTest::addRow("payment label") << "Preferences" << "PaymentMethod" << "Payment Method:";
    QTest::addRow("alignment") << "Preferences" << "QuoteFooterTextAlignment" << "2";
    // A new file starts with the numbering already in the number file, so the flag is written as
    // 1.
    QTest::addRow("numbering moved") << "Preferences" << "UsingNewPOIniFile" << "1";
    QTest::addRow("purchasers need not be added") << "Preferences" << "AddPurchasersAndPurchaseMethods" << "1";
    QTest::addRow("pdf write delay") << "Preferences" << "OrderPDFFileWriteDelay" << "100";
    QTest::addRow("sample order id") << "DemoEntry" << "DemoTaskItemID4" << "0";
    QTest::addRow("name") << "Registration" << "Name" << "";
    QTest::addRow("weekly check today") << "WebUpdate" << "LastWeeklyCheck" << "45418";
    QTest::addRow("proxy port") << "WebUpdate" << "ProxyPort" << "3128";
    QTest::addRow("proxy log-in empty") << "WebUpdate" << "ProxyUsername" << "";
    QTest::addRow("poll minutes") << "Database" << "DatabaseUpdateTime" << "15";
    // A new file receives the documented key.
    QTest::addRow("credential key") << "Security" << "CredentialKey" << DocumentedKey;
}

void TstSettings::saveFromDefaultsWritesEveryKey()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    Folders f;
    TSettings s = loaded(f);
    QVERIFY(SaveSettings(s, f.settings, f.data));
    const IniFile ini(f.iniPath());
    // valueExists tells an absent key from an empty value, which readString alone cannot do for
    // the rows expecting empty text.
    QVERIFY2(ini.valueExists(section, key), qPrintable(section + "/" + key));
    QCOMPARE(ini.readString(section, key), expected);
}

void TstSettings::newFileHoldsEverySectionAndKey()
{
    Folders f;
    TSettings s = loaded(f);
    QVERIFY(SaveSettings(s, f.settings, f.data));
    const IniFile ini(f.iniPath());
    // Counted from the documented key tables; [Security] also remembers the
    // administrator who last logged in on this computer.
    const QList<std::pair<QString, int>> expected = {
        {"Language", 1}, {"E-mail", 34}, {"Regional Settings", 1}, {"Paper", 1}, {"Order Settings", 1},
        {"Preferences", 139}, {"DemoEntry", 21}, {"Registration", 2}, {"WebUpdate", 8}, {"Database", 5},
        {"Security", 2},
    };
    QStringList sections;
    // Each section must hold exactly its count of keys, all different from one another.
    for (const auto &[section, count] : expected) {
        sections << section;
        const QStringList keys = ini.keys(section);
        QCOMPARE(keys.size(), count);
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), count);
    }
    // The sections come in this order and no others are written.
    QCOMPARE(ini.sections(), sections);
    // Read but never written.
    QVERIFY(!ini.valueExists("Preferences", "UnitsLabel"));
    QVERIFY(!ini.valueExists("E-mail", "SMTPAnswerTimeout"));
    // The six numbering keys belong to the number file and are not written to the settings file.
    for (const char *legacy : {"GeneratePurchaseOrderNo", "NextPurchaseOrderNo", "PurchaseOrderPrefix", "GenerateQuoteNo",
                               "NextQuoteNo", "QuotePrefix"})
        QVERIFY(!ini.valueExists("Order Settings", legacy));
    // The PDF folder defaults to PurchaseOrders/ inside the data folder.
    QCOMPARE(ini.readString("Preferences", "PurchaseOrderFileDirectory"), f.data + "PurchaseOrders/");
}

void TstSettings::savedFileIsOwnerOnly()
{
    Folders f;
    TestSupport::writeFile(f.iniPath(), "[Registration]\r\nName=Anna\r\n");
    // 0x6644 in Qt's flags gives read and write to owner and user and read to group and others, so
    // the save has to take rights away from an existing file.
    QFile::setPermissions(f.iniPath(), QFileDevice::Permissions(0x6644));
    TSettings s = loaded(f);
    QVERIFY(SaveSettings(s, f.settings, f.data));
    const QFileDevice::Permissions p = QFileInfo(f.iniPath()).permissions();
    QVERIFY(p.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // No group or other bits may remain after the save.
    QCOMPARE(p & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                  | QFileDevice::WriteOther | QFileDevice::ExeOther),
             QFileDevice::Permissions());
}

void TstSettings::roundTripKeepsWhatItDoesNotOwn()
{
    Folders f;
    // A leading comment, unknown sections, a comment and an unknown key inside a known section,
    // commas in values and backslashes all have to survive a save untouched.
    f.writeIni("; my notes\r\n"
               "[Lock]\r\nLockID=7\r\n\r\n"
               "[Preferences]\r\n; keep this comment\r\nMyOwnKey=kept, with a comma\r\nTaxRate1=20\r\n\r\n"
               "[Position]\r\nFlags=0\r\nShowCmd=1\r\nPixelsPerInch=96\r\nMinMaxPos=-1,-1,-1,-1\r\nNormPos=10,20,810,620\r\n\r\n"
               "[Somebody Else]\r\nWhatever=\\\\server\\share\r\n");
    TSettings s = loaded(f);
    QCOMPARE(s.TaxRate1, 20.0);
    QVERIFY(SaveSettings(s, f.settings, f.data));
    const QByteArray text = f.iniText();
    // The comment and the first section stay at the head of the file, ahead of the settings' own
    // sections.
    QVERIFY(text.startsWith("; my notes\r\n[Lock]\r\nLockID=7\r\n"));
    // Known keys are updated in place, so the comment and the unknown key before TaxRate1 keep
    // their places.
    QVERIFY(text.contains("[Preferences]\r\n; keep this comment\r\nMyOwnKey=kept, with a comma\r\nTaxRate1=20\r\n"));
    QVERIFY(text.contains("[Position]\r\nFlags=0\r\nShowCmd=1\r\nPixelsPerInch=96\r\nMinMaxPos=-1,-1,-1,-1\r\nNormPos=10,20,810,620\r\n"));
    QVERIFY(text.contains("[Somebody Else]\r\nWhatever=\\\\server\\share\r\n"));

    // And again: a second save changes nothing.
    TSettings again = loaded(f);
    QVERIFY(SaveSettings(again, f.settings, f.data));
    // Byte for byte the same, so repeated saves do not drift.
    QCOMPARE(f.iniText(), text);
}

void TstSettings::everyKeyHasItsOwnField()
{
    TSettings s;
    QSet<QString> keys;
    QSet<const void *> fields;
    for (const SettingsTable::Entry &e : SettingsTable::entries()) {
        // Section and key are compared in lower case, since the reader matches names without
        // regard to case.
        const QString id = e.section.toLower() + "/" + e.key.toLower();
        QVERIFY2(!keys.contains(id), qPrintable(id));
        keys.insert(id);
        // An entry that only writes an empty key has no field.
        if (e.kind == SettingsTable::Kind::WrittenEmpty) {
            QVERIFY(!e.field);
            continue;
        }
        QVERIFY2(e.field, qPrintable(id));
        const SettingsTable::FieldRef ref = e.field(s);
        // The field's address, whatever its type, identifies it across entries.
        const void *address = std::visit([](auto *p) { return static_cast<const void *>(p); }, ref);
        QVERIFY2(!fields.contains(address), qPrintable(id));
        fields.insert(address);
        // The default has the field's type.
        QCOMPARE(ref.index(), e.defaultValue.index());
    }
}

void TstSettings::everyFieldRoundTrips()
{
    Folders f;
    TSettings s = loaded(f);
    // A distinct value in every field, none of them its default.
    int n = 0;
    for (const SettingsTable::Entry &e : SettingsTable::entries()) {
        // Entries with no field, read-only entries and the credential key keep their values.
        if (!e.field || e.kind == SettingsTable::Kind::ReadOnly || e.key == "CredentialKey")
            continue;
        ++n;
        std::visit(
            [&](auto *p) {
                using T = std::remove_pointer_t<decltype(p)>;
                // Values come from the running count n: strings carry a comma, a semicolon and a
                // non-ASCII letter, flags are the opposite of their defaults, and a float such as
                // 3.125 is exact in binary, so it can be compared exactly after the round trip.
                if constexpr (std::is_same_v<T, QString>)
                    *p = QString("value %1, with comma; and ü").arg(n);
                else if constexpr (std::is_same_v<T, int>)
                    *p = 1000 + n;
                else if constexpr (std::is_same_v<T, bool>)
                    *p = !std::get<bool>(e.defaultValue);
                else if constexpr (std::is_same_v<T, double>)
                    *p = n + 0.125;
                else
                    *p = QDate(2021, 1, 1).addDays(n);
            },
            e.field(s));
    }
    // Sample orders shown would force the two show settings on.
    s.SampleOrdersCheckbox = false;
    // Left false, the load would set the flag to true again, as the legacy move shows, and the
    // round trip would differ.
    s.UsingNewPOIniFile = true;
    // The list fields are outside the types the loop fills, so they get values of their own; the
    // middle header includes an empty line.
    s.ReportFooter = QStringList{"Footer line 1", "Footer line 2"};
    s.QRReportFooter = QStringList{"Quote footer"};
    s.ClassicReportHeaderLeft = QStringList{"Main Office:", "Tel: 123"};
    s.ClassicReportHeaderMiddle = QStringList{"Company", "", "City"};
    s.ClassicReportHeaderRight = QStringList{"Right"};
    QVERIFY(SaveSettings(s, f.settings, f.data));

    TSettings back = loaded(f);
    // The read-only label and the number file are not part of the settings file.
    back.UnitsLabel = s.UnitsLabel;
    // These fields are read from the number file, which this save does not write, so they are
    // copied across before comparing.
    back.GeneratePurchaseOrderNo = s.GeneratePurchaseOrderNo;
    back.NextPurchaseOrderNo = s.NextPurchaseOrderNo;
    back.PurchaseOrderPrefix = s.PurchaseOrderPrefix;
    back.GenerateQuoteNo = s.GenerateQuoteNo;
    back.NextQuoteNo = s.NextQuoteNo;
    back.QuotePrefix = s.QuotePrefix;
    for (const SettingsTable::Entry &e : SettingsTable::entries()) {
        if (!e.field)
            continue;
        const bool same = std::visit(
            [&](auto *p) {
                using T = std::remove_pointer_t<decltype(p)>;
                // The accessor on back returns a pointer of the same type, so std::get takes the
                // same field there.
                return *p == *std::get<T *>(e.field(back));
            },
            e.field(s));
        QVERIFY2(same, qPrintable(e.section + "/" + e.key));
    }
    // The whole objects must be equal as well, lists included.
    QVERIFY(back == s);
}

void TstSettings::unreadableValuesGiveDefaults_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    // Text in an integer key falls back to the default port 25.
    QTest::addRow("integer text") << QByteArray("[E-mail]\r\nSMTPPort1=abc\r\n") << "SMTPPort1" << "25";
    // 0x3 is read as the hexadecimal number 3.
    QTest::addRow("hexadecimal integer") << QByteArray("[Preferences]\r\nSortOrder=0x3\r\n") << "SortOrder" << "3";
    QTest::addRow("float text") << QByteArray("[Preferences]\r\nTaxRate1=x\r\n") << "TaxRate1" << "17.5";
    // yes is no number, so the flag keeps its default, true.
    QTest::addRow("flag text") << QByteArray("[Preferences]\r\nShowTips=yes\r\n") << "ShowTips" << "true";
    // Any non-zero number sets a flag: -1 reads as true.
    QTest::addRow("flag any non-zero") << QByteArray("[Preferences]\r\nShowTips=0\r\nFirstRun=-1\r\n") << "FirstRun" << "true";
    // Section and key names match whatever their case.
    QTest::addRow("key without case") << QByteArray("[preferences]\r\ntaxrate2=5.5\r\n") << "TaxRate2" << "5.5";
    // An empty value stays empty and is not replaced by the default.
    QTest::addRow("empty string kept") << QByteArray("[Preferences]\r\nTaxRate1Name=\r\n") << "TaxRate1Name" << "";
}

void TstSettings::unreadableValuesGiveDefaults()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    Folders f;
    f.writeIni(line);
    const TSettings s = loaded(f);
    // Each field is turned into text so that one string column can hold every expected value.
    const QHash<QString, QString> values = {
        {"SMTPPort1", QString::number(s.EmailAccounts[0].SMTPPort)},
        {"SortOrder", QString::number(s.SortOrder)},
        {"TaxRate1", QString::number(s.TaxRate1)},
        {"TaxRate2", QString::number(s.TaxRate2)},
        {"ShowTips", s.ShowTips ? "true" : "false"},
        {"FirstRun", s.FirstRun ? "true" : "false"},
        {"TaxRate1Name", s.TaxRate1Name},
    };
    QCOMPARE(values.value(field), expected);
}

void TstSettings::computedDefaults()
{
    Folders f;
    // There is no printout name and no check day: the name comes from the registration company,
    // the PDF folder from the data folder, and the check day from the fixed clock.
    f.writeIni("[Registration]\r\nCompany=Brightwater Ltd\r\n[WebUpdate]\r\n");
    TSettings s = loaded(f);
    QCOMPARE(s.OrderPrintoutCompanyName, QString("Brightwater Ltd"));
    QCOMPARE(s.PurchaseOrderFileDirectory, f.data + "PurchaseOrders/");
    QCOMPARE(s.LastWeeklyCheck, QDate(2024, 5, 6));

    // Stored values override all three computed defaults.
    f.writeIni("[Registration]\r\nCompany=Brightwater Ltd\r\n[Preferences]\r\nOrderPrintoutCompanyName=Brightwater Trading\r\n"
               "PurchaseOrderFileDirectory=/srv/pdf/\r\n[WebUpdate]\r\nLastWeeklyCheck=45000\r\n");
    s = loaded(f);
    QCOMPARE(s.OrderPrintoutCompanyName, QString("Brightwater Trading"));
    QCOMPARE(s.PurchaseOrderFileDirectory, QString("/srv/pdf/"));
    // 45000 is read as a day count on the same scale as 45418.
    QCOMPARE(s.LastWeeklyCheck, QDate(2023, 3, 15));
    QVERIFY(SaveSettings(s, f.settings, f.data));
    // The day is written back as the same count, 45000.
    QCOMPARE(IniFile(f.iniPath()).readString("WebUpdate", "LastWeeklyCheck"), QString("45000"));
}

void TstSettings::floatsSurviveALocaleChange()
{
    Folders f;
    // A German default locale uses a comma decimal, which the file must not take over.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Reading takes a comma decimal as well as a dot.
    f.writeIni("[Preferences]\r\nTaxRate1=20,5\r\nTaxRate2=7.25\r\n");
    TSettings s = loaded(f);
    QCOMPARE(s.TaxRate1, 20.5);
    QCOMPARE(s.TaxRate2, 7.25);
    s.TopReportMargin = 12.75;
    QVERIFY(SaveSettings(s, f.settings, f.data));
    const QByteArray text = f.iniText();
    // Floats are written with a dot whatever the locale.
    QVERIFY(text.contains("\r\nTaxRate1=20.5\r\n"));
    QVERIFY(text.contains("\r\nTopReportMargin=12.75\r\n"));

    // Back in the C locale the values written with a dot read the same.
    QLocale::setDefault(QLocale::c());
    const TSettings back = loaded(f);
    QCOMPARE(back.TaxRate1, 20.5);
    QCOMPARE(back.TopReportMargin, 12.75);
}

void TstSettings::unreadableFileIsNeverSavedOver_data()
{
    QTest::addColumn<bool>("folderInItsPlace");
    // Tests run as root, who reads any file: the missing read permission is
    // made through the INI reader's fault seam.
    QTest::addRow("no read permission") << false;
    // A folder where the INI file should be cannot be read as a file.
    QTest::addRow("a folder in its place") << true;
}

void TstSettings::unreadableFileIsNeverSavedOver()
{
    QFETCH(bool, folderInItsPlace);
    Folders f;
    const QByteArray original = "[Preferences]\r\nTaxRate1=12.5\r\nOwnKey=kept\r\n[Registration]\r\nName=Anna\r\n";
    // Cleared later so the file turns readable again part-way through the test.
    bool unreadable = true;
    if (folderInItsPlace) {
        QVERIFY(QDir().mkpath(f.iniPath()));
    } else {
        f.writeIni(original);
        const QString path = QFileInfo(f.iniPath()).absoluteFilePath();
        // Paths are compared in absolute form, so another spelling of the same path still fails.
        IniFile::setReadFaultForTesting([&unreadable, path](const QString &name) {
            return unreadable && QFileInfo(name).absoluteFilePath() == path;
        });
    }
    auto fileUnchanged = [&] {
        return folderInItsPlace ? QFileInfo(f.iniPath()).isDir() : f.iniText() == original;
    };
    RecordingMessageService messages;

    TSettings s = loaded(f);
    // Nothing is read, so the default stands instead of the file's 12.5.
    QCOMPARE(s.TaxRate1, TSettings().TaxRate1);
    // Exactly one warning, naming the path of the file.
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY2(messages.messages[0].text.startsWith("Purvexa could not read its settings file:\n\n" + f.iniPath() + "\n\n"),
             qPrintable(messages.messages[0].text));
    QCOMPARE(messages.messages[0].icon, int(IconWarning));

    // The defaults in memory never replace what the file holds.
    s.TaxRate2 = 3.25;
    // The save refuses and returns false.
    QVERIFY(!SaveSettings(s, f.settings, f.data));
    QVERIFY(fileUnchanged());
    // Loading again in the same run tells no more.
    loaded(f);
    // Saving still refuses after a second load, and no new message appears.
    QVERIFY(!SaveSettings(s, f.settings, f.data));
    QCOMPARE(messages.messages.size(), 1);
    // Readable again later in the run: the settings in memory are still the
    // defaults, so the file waits for the next start.
    unreadable = false;
    // Even with the file readable again the save refuses, silently, because the values in memory
    // did not come from the file.
    QVERIFY(!SaveSettings(s, f.settings, f.data));
    QVERIFY(fileUnchanged());
    QCOMPARE(messages.messages.size(), 1);
}

void TstSettings::rc4PublishedVectors_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipherHex");
    QTest::addRow("Key") << QByteArray("Key") << QByteArray("Plaintext") << QByteArray("bbf316e8d940af0ad3");
    QTest::addRow("Wiki") << QByteArray("Wiki") << QByteArray("pedia") << QByteArray("1021bf0420");
    QTest::addRow("Secret") << QByteArray("Secret") << QByteArray("Attack at dawn") << QByteArray("4543cb48deea40ac797757fb1333");
}

void TstSettings::rc4PublishedVectors()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipherHex);
    QCOMPARE(Rc4Crypt(plain, key).toHex(), cipherHex);
    // RC4 is its own inverse: applying it to the cipher bytes with the same key gives the
    // plaintext back.
    QCOMPARE(Rc4Crypt(QByteArray::fromHex(cipherHex), key), plain);
    // An empty input or an empty key gives an empty result.
    QCOMPARE(Rc4Crypt(QByteArray(), key), QByteArray());
    QCOMPARE(Rc4Crypt(plain, QByteArray()), QByteArray());
}

void TstSettings::encipheredKnownAnswer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    // Computed apart from the program, with a separate RC4 and Base64.
    QTest::addRow("short password") << "secret" << DocumentedKey << "pzNzEJ/e";
    // 16 bytes need 24 Base64 characters, the last two being padding.
    QTest::addRow("address, padded") << "anna@example.com" << DocumentedKey << "tTh+A7rPChBccT++Tuc9wg==";
    QTest::addRow("punctuation") << "P4ssw0rd!" << DocumentedKey << "hGJjEY2aABUQ";
    // Each character becomes one Latin-1 byte before enciphering: six characters, six bytes, eight
    // Base64 characters.
    QTest::addRow("one byte per Latin-1 character") << QString::fromUtf8("Müller") << DocumentedKey << "map8Dp/Y";
    QTest::addRow("another key") << "secret" << "another key" << "eqQ3+uiK";
    // Empty text is stored empty rather than as enciphered output.
    QTest::addRow("empty stays empty") << "" << DocumentedKey << "";
}

void TstSettings::encipheredKnownAnswer()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QCOMPARE(EncryptSetting(text, key), stored);
    // Deciphering gives back the exact text, the Latin-1 letter included.
    QCOMPARE(DecryptSetting(stored, key), text);
}

void TstSettings::decryptSkipsCharactersOutsideAlphabet_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    // A line break inside the stored value is skipped.
    QTest::addRow("line break of an older file") << "tTh+A7rPChBc\r\ncT++Tuc9wg==" << "anna@example.com";
    QTest::addRow("stray characters") << "pz*Nz!EJ/e" << "secret";
    // A value without its padding still deciphers.
    QTest::addRow("no padding") << "tTh+A7rPChBccT++Tuc9wg" << "anna@example.com";
    // With no valid character left the result is empty, not an error.
    QTest::addRow("nothing valid") << "***" << "";
}

void TstSettings::decryptSkipsCharactersOutsideAlphabet()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QCOMPARE(DecryptSetting(stored, DocumentedKey), expected);
}

void TstSettings::storedCredentialsInTheFile()
{
    Folders f;
    TSettings s = loaded(f);
    s.EmailAccounts[1].SMTPAuthenticatePassword = "secret";
    s.EmailAccounts[2].SMTPAuthenticateUsername = "anna@example.com";
    s.ProxyUsername = "P4ssw0rd!";
    QVERIFY(SaveSettings(s, f.settings, f.data));
    const IniFile ini(f.iniPath());
    // Key numbers count from 1, so the account at index 1 is written as
    // SMTPEncryptedAuthenticatePassword2.
    QCOMPARE(ini.readString("E-mail", "SMTPEncryptedAuthenticatePassword2"), QString("pzNzEJ/e"));
    QCOMPARE(ini.readString("E-mail", "SMTPEncryptedAuthenticateUsername3"), QString("tTh+A7rPChBccT++Tuc9wg=="));
    // The proxy log-in is stored enciphered under its own key name, which carries no "Encrypted".
    QCOMPARE(ini.readString("WebUpdate", "ProxyUsername"), QString("hGJjEY2aABUQ"));
    // No log-in in clear anywhere in the file.
    const QByteArray text = f.iniText();
    QVERIFY(!text.contains("secret"));
    QVERIFY(!text.contains("anna@example.com"));
    // Loading deciphers the password again.
    QCOMPARE(loaded(f).EmailAccounts[1].SMTPAuthenticatePassword, QString("secret"));
}

void TstSettings::longCredentialStaysOnOneLine()
{
    Folders f;
    TSettings s = loaded(f);
    const QString password = QString("0123456789abcdefghij").repeated(6);   // 120 characters
    s.EmailAccounts[0].SMTPAuthenticatePassword = password;
    s.ProxyPassword = password;
    QVERIFY(SaveSettings(s, f.settings, f.data));
    const QByteArray text = f.iniText();
    const int at = text.indexOf("SMTPEncryptedAuthenticatePassword1=");
    const QByteArray line = text.mid(at, text.indexOf("\r\n", at) - at);
    // 120 bytes give 160 Base64 characters (120 / 3 * 4), so the value was written with no line
    // breaks.
    QCOMPARE(line.size(), qsizetype(strlen("SMTPEncryptedAuthenticatePassword1=") + 160));
    const TSettings back = loaded(f);
    QCOMPARE(back.EmailAccounts[0].SMTPAuthenticatePassword, password);
    QCOMPARE(back.ProxyPassword, password);
}

void TstSettings::legacyPlainCredentialMoves_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("account");
    QTest::addColumn<bool>("password");
    QTest::addColumn<QString>("expected");
    // Each of the three accounts, once for the log-in name and once for the password.
    for (int n = 1; n <= 3; ++n) {
        QTest::addRow("log-in name %d", n) << QString("[E-mail]\r\nSMTPAuthenticateUsername%1=plain user %1\r\n").arg(n).toUtf8()
                                          << n << false << QString("plain user %1").arg(n);
        QTest::addRow("password %d", n) << QString("[E-mail]\r\nSMTPAuthenticatePassword%1=plain pass %1\r\n").arg(n).toUtf8()
                                       << n << true << QString("plain pass %1").arg(n);
    }
    // When both keys are present the enciphered one is used and the plain one is ignored.
    QTest::addRow("enciphered wins") << QByteArray("[E-mail]\r\nSMTPAuthenticatePassword1=old\r\nSMTPEncryptedAuthenticatePassword1=pzNzEJ/e\r\n")
                                     << 1 << true << "secret";
}

void TstSettings::legacyPlainCredentialMoves()
{
    QFETCH(QByteArray, file);
    QFETCH(int, account);
    QFETCH(bool, password);
    QFETCH(QString, expected);
    Folders f;
    f.writeIni(file);
    TSettings s = loaded(f);
    const TEmailAccountSettings &a = s.EmailAccounts[size_t(account - 1)];
    // A plain value from the file is loaded into the field as it stands.
    QCOMPARE(password ? a.SMTPAuthenticatePassword : a.SMTPAuthenticateUsername, expected);

    QVERIFY(SaveSettings(s, f.settings, f.data));
    const IniFile ini(f.iniPath());
    const QString kind = password ? "Password" : "Username";
    // After the save the plain key still exists but holds nothing: a missing key would have given
    // the fallback "absent".
    QCOMPARE(ini.readString("E-mail", QString("SMTPAuthenticate%1%2").arg(kind).arg(account), "absent"), QString());
    // The value now sits enciphered under the documented key.
    QCOMPARE(DecryptSetting(ini.readString("E-mail", QString("SMTPEncryptedAuthenticate%1%2").arg(kind).arg(account)),
                            DocumentedKey),
             expected);
    // The plain value appears nowhere in the saved file.
    QVERIFY(!f.iniText().contains(expected.toUtf8()));
}

void TstSettings::credentialKeyIsASetting()
{
    Folders f;
    // The password was enciphered under the key named in [Security], and loading deciphers it with
    // that key.
    f.writeIni("[E-mail]\r\nSMTPEncryptedAuthenticatePassword1=eqQ3+uiK\r\n[WebUpdate]\r\nProxyUsername=hGJjEY2aABUQ\r\n"
               "[Security]\r\nCredentialKey=another key\r\n");
    TSettings s = loaded(f);
    QCOMPARE(s.EmailAccounts[0].SMTPAuthenticatePassword, QString("secret"));
    // A proxy log-in has no plain-text fallback; under another key it is not the old text.
    QVERIFY(s.ProxyUsername != "P4ssw0rd!");
    // An emptied key does not lose the log-ins: the documented key stands in.
    f.writeIni("[E-mail]\r\nSMTPEncryptedAuthenticatePassword1=pzNzEJ/e\r\n[Security]\r\nCredentialKey=\r\n");
    // The empty key gives way to the documented key, under which this password was enciphered.
    QCOMPARE(loaded(f).EmailAccounts[0].SMTPAuthenticatePassword, QString("secret"));
}

void TstSettings::reportTextsLoad_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("contents");   // "<missing>" for no file
    QTest::addColumn<QStringList>("expected");
    const QString footer = "Please enter your Report Footer in Options on the Tools menu.";
    const QString quoteFooter = "Please enter your Quote Report Footer in Options on the Tools menu.";
    // A missing or empty footer file gives the placeholder text.
    QTest::addRow("footer missing") << "ReportFooter.dat" << QByteArray("<missing>") << QStringList{footer};
    QTest::addRow("footer without content") << "ReportFooter.dat" << QByteArray("") << QStringList{footer};
    // A file holding only a line end gives one empty line, not the placeholder.
    QTest::addRow("footer of one empty line") << "ReportFooter.dat" << QByteArray("\r\n") << QStringList{""};
    // CR, LF and CRLF each end a line, and a last line without an end still counts.
    QTest::addRow("every line end") << "ReportFooter.dat" << QByteArray("a\rb\nc\r\nd") << QStringList{"a", "b", "c", "d"};
    // A blank line in the middle is kept, while the final CRLF adds no empty line.
    QTest::addRow("blank line inside") << "ReportFooter.dat" << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
    QTest::addRow("quote footer missing") << "QRReportFooter.dat" << QByteArray("<missing>") << QStringList{quoteFooter};
    QTest::addRow("quote footer") << "QRReportFooter.dat" << QByteArray("Thank you\r\n") << QStringList{"Thank you"};
    // Header files have no placeholder: missing or empty gives an empty list.
    QTest::addRow("classic header missing stays empty") << "ClassicReportHeaderLeft.dat" << QByteArray("<missing>") << QStringList{};
    QTest::addRow("classic header empty stays empty") << "ClassicReportHeaderRight.dat" << QByteArray("") << QStringList{};
    // The byte before "e 1" is not valid UTF-8, and it is read as the letter in the expected text,
    // so the file is taken in a single-byte encoding.
    QTest::addRow("classic header of Windows") << "ClassicReportHeaderMiddle.dat" << QByteArray("Stra\xdf" "e 1\r\n")
                                               << QStringList{QString::fromUtf8("Straße 1")};
    // The file is found whatever the case of its name.
    QTest::addRow("file name without case") << "reportfooter.DAT" << QByteArray("Found\r\n") << QStringList{"Found"};
}

void TstSettings::reportTextsLoad()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, expected);
    Folders f;
    if (contents != "<missing>")
        TestSupport::writeFile(f.data + file, contents);
    const TSettings s = loaded(f);
    const QHash<QString, QStringList> lists = {
        {"reportfooter.dat", s.ReportFooter},
        {"qrreportfooter.dat", s.QRReportFooter},
        {"classicreportheaderleft.dat", s.ClassicReportHeaderLeft},
        {"classicreportheadermiddle.dat", s.ClassicReportHeaderMiddle},
        {"classicreportheaderright.dat", s.ClassicReportHeaderRight},
    };
    // The lookup uses the lower-cased name, so the row with the mixed-case name finds its list.
    QCOMPARE(lists.value(file.toLower()), expected);
}

void TstSettings::reportTextsWritten()
{
    Folders f;
    TSettings s = loaded(f);
    s.QRReportFooter = QStringList{"Line one", "", "Line three"};
    s.ClassicReportHeaderLeft = QStringList{"Main Office:", QString::fromUtf8("Tel: 0049 Köln")};
    s.ClassicReportHeaderRight = QStringList{""};
    QVERIFY(SaveSettings(s, f.settings, f.data));
    // A footer left as loaded is written as its placeholder, ended with CRLF.
    QCOMPARE(TestSupport::readFile(f.data + "ReportFooter.dat"),
             QByteArray("Please enter your Report Footer in Options on the Tools menu.\r\n"));
    QCOMPARE(TestSupport::readFile(f.data + "QRReportFooter.dat"), QByteArray("Line one\r\n\r\nLine three\r\n"));
    // Text is written as UTF-8, even though a non-UTF-8 file is accepted on reading.
    QCOMPARE(TestSupport::readFile(f.data + "ClassicReportHeaderLeft.dat"),
             QString::fromUtf8("Main Office:\r\nTel: 0049 Köln\r\n").toUtf8());
    // A list of one empty line is written as a single CRLF.
    QCOMPARE(TestSupport::readFile(f.data + "ClassicReportHeaderRight.dat"), QByteArray("\r\n"));
    QVERIFY(QFileInfo::exists(f.data + "ClassicReportHeaderMiddle.dat"));
    // An empty list still creates its file, with no bytes in it, and reads back as an empty list.
    QCOMPARE(TestSupport::readFile(f.data + "ClassicReportHeaderMiddle.dat"), QByteArray());

    const TSettings back = loaded(f);
    QCOMPARE(back.QRReportFooter, s.QRReportFooter);
    QCOMPARE(back.ClassicReportHeaderLeft, s.ClassicReportHeaderLeft);
    QCOMPARE(back.ClassicReportHeaderRight, s.ClassicReportHeaderRight);
    QCOMPARE(back.ClassicReportHeaderMiddle, QStringList{});
}

void TstSettings::defaultTextsFollowTheLanguage()
{
    const int French = 7;
    // App().Settings is shared by the whole program, so it is kept here and put back at the end.
    const TSettings saved = App().Settings;
    Folders f;
    // A German user (language 8) who changed one caption and kept the
    // others, the e-mail texts and the footers as they came.
    f.writeIni("[Language]\r\nLanguageCode=8\r\n[Preferences]\r\nSupplierLabel=Unser Lieferant:\r\n");
    TSettings &s = App().Settings;
    LoadSettings(s, f.settings, f.data);
    // As the start does once the settings are read.
    ApplyLanguageChoice(s.LanguageCode);
    // Texts left as they came show in German once the language is applied.
    QCOMPARE(s.SupplierOrderReportTitle, QStringLiteral("Bestellung"));
    QCOMPARE(s.DeliveryAddressLabel, QStringLiteral("Lieferadresse:"));
    QCOMPARE(s.SupplierEmail[0], QStringLiteral("Bitte stornieren Sie die oben genannte Bestellung."));
    QCOMPARE(s.EmailPurchaseOrderLabel, QStringLiteral("Bestellung:"));
    QCOMPARE(s.TaxRate1Name, QStringLiteral("Steuer 1"));
    // The caption the user changed stays as typed.
    QCOMPARE(s.SupplierLabel, QStringLiteral("Unser Lieferant:"));
    QVERIFY(IsFooterPlaceholder(s.ReportFooter));
    QVERIFY(s.ReportFooter.first().startsWith(QString::fromUtf8("Bitte geben Sie Ihre Fußzeile")));

    // The file keeps the English defaults and the user's text as typed.
    QVERIFY(SaveSettings(s, f.settings, f.data));
    const QByteArray ini = f.iniText();
    // The file holds the English default, not the German text shown.
    QVERIFY2(ini.contains("\nDeliveryAddressLabel=Delivery Address:\r"), ini.constData());
    QVERIFY(ini.contains("\nSupplierOrderReportTitle=Purchase Order\r"));
    QVERIFY(ini.contains("\nSupplierLabel=Unser Lieferant:\r"));
    QCOMPARE(TestSupport::readFile(f.data + "ReportFooter.dat"),
             QByteArray("Please enter your Report Footer in Options on the Tools menu.\r\n"));

    // Another language takes the defaults along, never the user's text.
    ApplyLanguageChoice(French);
    QCOMPARE(s.DeliveryAddressLabel, QStringLiteral("Adresse de livraison :"));
    QCOMPARE(s.SupplierQuoteEmail[1], QStringLiteral("Merci de me faire savoir où en est la demande de devis ci-dessus."));
    QCOMPARE(s.SupplierLabel, QStringLiteral("Unser Lieferant:"));
    QVERIFY(s.ReportFooter.first().startsWith(QStringLiteral("Veuillez saisir")));
    // A user who typed the default of the language chosen typed the default.
    s.PurchaserLabel = QStringLiteral("Acheteur :");
    // A fresh load under the French dictionary turns the English default in the file into French,
    // while the user's caption is kept.
    QCOMPARE(loaded(f).SupplierLabel, QStringLiteral("Unser Lieferant:"));
    QCOMPARE(loaded(f).DeliveryAddressLabel, QStringLiteral("Adresse de livraison :"));
    ApplyLanguageChoice(LanguageEnglish);
    QCOMPARE(s.DeliveryAddressLabel, QStringLiteral("Delivery Address:"));
    // The label typed as the French default is taken for a default and turns English with the
    // rest.
    QCOMPARE(s.PurchaserLabel, QStringLiteral("Purchaser:"));
    QCOMPARE(s.ReportFooter, QStringList{"Please enter your Report Footer in Options on the Tools menu."});
    QCOMPARE(s.SupplierLabel, QStringLiteral("Unser Lieferant:"));
    QCOMPARE(CurrentDictionaryLanguage(), LanguageEnglish);
    App().Settings = saved;
}

void TstSettings::reportTextWriteFailureSkipsOnlyThatFile()
{
    Folders f;
    TSettings s = loaded(f);
    s.ClassicReportHeaderLeft = QStringList{"Left"};
    s.ClassicReportHeaderRight = QStringList{"Right"};
    // A folder in the way makes this one file unwritable.
    QVERIFY(QDir().mkpath(f.data + "QRReportFooter.dat"));
    // The save still succeeds, with the other report files and the INI file written.
    QVERIFY(SaveSettings(s, f.settings, f.data));
    QCOMPARE(TestSupport::readFile(f.data + "ClassicReportHeaderLeft.dat"), QByteArray("Left\r\n"));
    QCOMPARE(TestSupport::readFile(f.data + "ClassicReportHeaderRight.dat"), QByteArray("Right\r\n"));
    QVERIFY(QFileInfo::exists(f.iniPath()));
    // Unreadable on the next load: the list is empty, then takes the placeholder.
    QCOMPARE(loaded(f).QRReportFooter, QStringList{"Please enter your Quote Report Footer in Options on the Tools menu."});
}

void TstSettings::checkProfileWritable()
{
    Folders f;
    // The check writes a test.ini with Test=Test under [Test] into the folder, and the file is
    // still there afterwards.
    QVERIFY(CheckProfileWritable(f.settings));
    QCOMPARE(IniFile(f.settings + "test.ini").readString("Test", "Test"), QString("Test"));
    // A folder that cannot exist: a plain file stands where it would be.
    TestSupport::writeFile(f.dir.filePath("blocked"), "x");
    // A path leading through a plain file cannot be created, so the check fails.
    QVERIFY(!CheckProfileWritable(f.dir.filePath("blocked") + "/Purvexa/"));
}

void TstSettings::profileNotWritableMessages()
{
    RecordingMessageService messages;
    ReportProfileNotWritable("/home/anna/.config/Purvexa/");
    // Two messages in order: an error naming the folder, then the notice of shutting down, shown
    // with an OK button only.
    QCOMPARE(messages.texts(),
             QStringList({"Purvexa has detected it may not be able to run correctly due to being unable to save information "
                          "to your User Profile at the location below.\n\n/home/anna/.config/Purvexa/\n\n"
                          "Please contact Technical Support for more information on this issue.",
                          "Purvexa will now automatically shut down.  Please ensure that your User Profile is accessible and "
                          "attempt to run Purvexa again."}));
    QCOMPARE(messages.messages[0].icon, int(IconError));
    QCOMPARE(messages.messages[1].buttons, int(ButtonOk));
}

void TstSettings::viewMenuFromSortOrder_data()
{
    QTest::addColumn<int>("sortOrder");
    QTest::addColumn<int>("checkedItem");
    QTest::addRow("most recent") << 0 << 0;
    QTest::addRow("most overdue") << 1 << 1;
    QTest::addRow("supplier") << 2 << 2;
    QTest::addRow("unpaid") << 6 << 6;
    // Values outside 0 to 6 check the first item.
    QTest::addRow("beyond the items") << 7 << 0;
    QTest::addRow("negative") << -1 << 0;
}

void TstSettings::viewMenuFromSortOrder()
{
    QFETCH(int, sortOrder);
    QFETCH(int, checkedItem);
    TSettings s;
    s.SortOrder = sortOrder;
    const TViewMenuState m = ViewMenuStateFor(s);
    // Exactly one of the seven items is checked.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(m.SortItemChecked[size_t(i)], i == checkedItem);
}

void TstSettings::sortOrderFromMenu_data()
{
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("expected");
    QTest::addRow("one ticked") << QList<int>{4} << 0 << 4;
    // With several ticked the lowest index wins, whatever order they were ticked in.
    QTest::addRow("first ticked wins") << QList<int>{5, 2} << 0 << 2;
    // Nothing ticked keeps the previous order.
    QTest::addRow("none keeps previous") << QList<int>{} << 3 << 3;
}

void TstSettings::sortOrderFromMenu()
{
    QFETCH(QList<int>, checked);
    QFETCH(int, previous);
    QFETCH(int, expected);
    std::array<bool, 7> items{};
    for (int i : checked)
        items[size_t(i)] = true;
    QCOMPARE(SortOrderFromMenu(items, previous), expected);
}

void TstSettings::sampleOrdersKeepCompletedAndCancelledShown_data()
{
    QTest::addColumn<bool>("sampleOrders");
    QTest::addColumn<bool>("demoAdded");
    QTest::addColumn<bool>("showCompleted");
    QTest::addColumn<bool>("sampleItemVisible");
    // The file says 0 for both show settings, yet sample orders that are on and have been added
    // force both shown.
    QTest::addRow("sample orders shown") << true << true << true << true;
    // A fresh profile: the button's setting is on, but no sample order exists.
    QTest::addRow("sample orders on, none added") << true << false << false << false;
    QTest::addRow("sample orders off") << false << true << false << false;
}

void TstSettings::sampleOrdersKeepCompletedAndCancelledShown()
{
    QFETCH(bool, sampleOrders);
    QFETCH(bool, demoAdded);
    QFETCH(bool, showCompleted);
    QFETCH(bool, sampleItemVisible);
    Folders f;
    f.writeIni(QString("[Preferences]\r\nSampleOrdersCheckbox=%1\r\nShowCompletedOrders=0\r\nShowCancelledOrders=0\r\n"
                       "[DemoEntry]\r\nDemoEntryAdded=%2\r\n")
                   .arg(int(sampleOrders))
                   .arg(int(demoAdded))
                   .toUtf8());
    const TSettings s = loaded(f);
    // Completed and cancelled orders follow the same rule, shown in the same rows.
    QCOMPARE(s.ShowCompletedOrders, showCompleted);
    QCOMPARE(s.ShowCancelledOrders, showCompleted);
    const TViewMenuState m = ViewMenuStateFor(s);
    QCOMPARE(m.HideCompletedChecked, !showCompleted);
    QCOMPARE(m.HideCancelledChecked, !showCompleted);
    // The menu item for sample orders is visible only in the row where sample orders are on and
    // added.
    QCOMPARE(m.ShowSampleOrdersVisible, sampleItemVisible);
}

void TstSettings::fullDiskKeepsTheOldFiles()
{
    Folders f;
    TSettings s;
    s.ClassicReportHeaderMiddle = QStringList{"Old Company", "Old Street"};
    // A first save with enough room gives the old files to compare with.
    QVERIFY(SaveSettings(s, f.settings, f.data));
    const QByteArray oldHeader = TestSupport::readFile(f.data + "ClassicReportHeaderMiddle.dat");
    const QByteArray oldIni = f.iniText();
    QVERIFY(!oldHeader.isEmpty());

    // The disk takes only a few bytes: no new text can be written in full.
    s.ClassicReportHeaderMiddle = QStringList{QString(2048, QLatin1Char('x'))};
    s.Company = QString(2048, QLatin1Char('y'));
    bool saved = true;
    {
        FileSizeLimit limit(8);
        QVERIFY(limit.active());
        // Both the header text and the company are far beyond the limit, so both writes fail.
        saved = SaveSettings(s, f.settings, f.data);
    }
    // A failed write makes the whole save report false.
    QVERIFY(!saved);
    // Neither file is left cut off: both keep what they held.
    QCOMPARE(TestSupport::readFile(f.data + "ClassicReportHeaderMiddle.dat"), oldHeader);
    QCOMPARE(f.iniText(), oldIni);
    for (const QString &name : QDir(f.data).entryList(QDir::Files))
        QVERIFY2(!name.contains(".dat."), qPrintable(name + " left behind"));
}

void TstSettings::failedSaveIsToldOnce_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("reason"); // empty: the system's own words
    QTest::addRow("full disk") << true << QString();
    // A write hook answers Permission denied for the INI path only.
    QTest::addRow("read-only file") << false << "Permission denied";
}

void TstSettings::failedSaveIsToldOnce()
{
    QFETCH(bool, fullDisk);
    QFETCH(QString, reason);
    Folders f;
    TSettings s;
    RecordingMessageService messages;
    QVERIFY(SaveSettings(s, f.settings, f.data));
    QVERIFY(messages.messages.isEmpty());
    const QByteArray before = f.iniText();

    s.Company = QStringLiteral("Alder Components Ltd");
    const QString ini = f.iniPath();
    // Each call fails one save in the row's way; the size limit ends with its scope and the hook
    // is removed after the save.
    auto failingSave = [&] {
        if (fullDisk) {
            FileSizeLimit limit(8);
            return SaveSettings(s, f.settings, f.data);
        }
        SetWriteFaultForTesting([ini](const QString &path) {
            return path == ini ? QStringLiteral("Permission denied") : QString();
        });
        const bool saved = SaveSettings(s, f.settings, f.data);
        SetWriteFaultForTesting({});
        return saved;
    };
    QVERIFY(!failingSave());
    QCOMPARE(messages.messages.size(), 1);
    const QString text = messages.messages[0].text;
    const QString head = "Purvexa could not save its settings:\n\n" + ini + "\n";
    QVERIFY2(text.startsWith(head), qPrintable(text));
    // The reason is the line after the path; with a full disk any non-empty text from the system
    // is accepted.
    const QString told = text.mid(head.size()).section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(reason.isEmpty() ? !told.isEmpty() : told == reason, qPrintable(told));
    QVERIFY2(text.endsWith("\n\nPurvexa will try again at the next save, but until a save works, changes to the "
                           "settings will be lost when Purvexa closes.  Please make sure that there is space on the "
                           "disk and that you may change the file."),
             qPrintable(text));
    QCOMPARE(messages.messages[0].icon, int(IconWarning));
    // The failed save left the file as it was before.
    QCOMPARE(f.iniText(), before);

    // Not again while the saves keep failing.
    QVERIFY(!failingSave());
    QCOMPARE(messages.messages.size(), 1);
    // A save that works says nothing and keeps the changes ...
    QVERIFY(SaveSettings(s, f.settings, f.data));
    QCOMPARE(messages.messages.size(), 1);
    // The changed company name reaches the file.
    QVERIFY(f.iniText().contains("Company=Alder Components Ltd"));
    // ... and a new run of failures is told again.
    QVERIFY(!failingSave());
    // A save that works resets the told state, so the next failure is reported again.
    QCOMPARE(messages.messages.size(), 2);
}

QTEST_MAIN(TstSettings)
#include "tst_settings.moc"
