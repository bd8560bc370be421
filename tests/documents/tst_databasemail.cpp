// The database mailed to support: the zip that goes with the mail (a copy of
// the database without password hashes, nothing left behind) and the support
// report that goes in its text (no credential in it).

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/settings.h"
#include "documents/mail/databasemail.h"
#include "documents/mail/supportreport.h"
#include "support/testdb.h"
#include "support/testsupport.h"
#include "support/zippeddatabase.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// These two hash-like values are stored as the passwords of two added users. The tests look for a
// piece of each in the zipped copy and expect both unchanged in the live database.
const QByteArray HashA = "pbkdf2-sha256$ALPHAHASHd41d8cd98f00b204e980";
const QByteArray HashB = "pbkdf2-sha256$BRAVOHASH9e107d9d372bb6826bd8";

// Reads the stored password of every user from the live database, in user-id order. It returns an
// empty list if the query fails to run.
QStringList livePasswords()
{
    QStringList out;
    Query q(TdmOrders::dbKavelund(), QStringLiteral("select UserPassword from Users order by UserID"));
    if (q.exec())
        while (q.next())
            out << q.text(QStringLiteral("UserPassword"));
    return out;
}

} // namespace

// Each test gets a fresh sample database with two extra administrator users, a work folder, and a
// temporary folder that `TMPDIR` points at while the test runs.
class TstDatabaseMail : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void zipHoldsDatabaseWithoutHashes();
    void unusableDatabase_data();
    void unusableDatabase();
    void reportLeavesOutSecrets_data();
    void reportLeavesOutSecrets();
    void reportOfMissingSettingsFile();
    void supportAddressIsASetting_data();
    void supportAddressIsASetting();

private:
    // Everything the attachment makes goes into the temporary folder, which
    // must be empty again afterwards.
    bool tempFolderEmpty() const { return QDir(tmp_->path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    // A fresh database per test, destroyed last in `cleanup`.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // The folder `TMPDIR` points at during a test. On Unix, `QDir::tempPath()` reads `TMPDIR`,
    // which routes the attachment's temporary files here, where `tempFolderEmpty` looks for them.
    std::unique_ptr<QTemporaryDir> tmp_;
    // A folder for the files the tests write themselves: settings files, files that are not
    // databases, and the unzipped copy.
    std::unique_ptr<QTemporaryDir> work_;
    // The `TMPDIR` value before the test. An empty value is treated as "not set" when it is
    // restored.
    QByteArray oldTmp_;
};

void TstDatabaseMail::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    // Ends the test with the database's own error if it could not be set up, since every later
    // step needs it.
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    // Adds two administrators. Each name is the first 20 characters of its hash, which differ
    // between the two, so the names are distinct.
    for (const QByteArray &hash : {HashA, HashB}) {
        Query q(TdmOrders::dbKavelund(), QStringLiteral("insert into Users (UserName, UserPassword, Administrator) "
                                                        "values (:name, :hash, 1)"));
        q.bind(QStringLiteral(":name"), QString::fromLatin1(hash.left(20))).bind(QStringLiteral(":hash"), QString::fromLatin1(hash));
        QVERIFY(q.exec());
    }
    work_ = std::make_unique<QTemporaryDir>();
    tmp_ = std::make_unique<QTemporaryDir>();
    // The old value is saved before being replaced, so `cleanup` can put it back.
    oldTmp_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp_->path()));
}

void TstDatabaseMail::cleanup()
{
    // `TMPDIR` is restored before `tmp_` is destroyed, so it never points at a deleted folder.
    if (oldTmp_.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTmp_);
    // The temporary folders go first, and the database last.
    tmp_.reset();
    work_.reset();
    db_.reset();
}

// Builds the attachment from the test database and checks its file name, content type and content
// id. It checks that nothing was left in the temporary folder. It checks that the zip holds
// exactly the database file, with the order count of the sample and every user password blank. It
// also checks that the live database still has both hashes and is still open.
void TstDatabaseMail::zipHoldsDatabaseWithoutHashes()
{
    MailPart part;
    QString error;
    QCOMPARE(MakeDatabaseAttachment(db_->path(), part, &error), DatabaseAttachmentResult::Ready);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(part.fileName, QStringLiteral("PurvexaDatabase.zip"));
    QCOMPARE(part.contentType, QStringLiteral("application/octet-stream"));
    QCOMPARE(part.contentId, QStringLiteral("attach_1"));
    QVERIFY(tempFolderEmpty());

    const QMap<QString, QByteArray> files = ZipEntries(part.data);
    // Exactly one entry, under the database file name, with no temporary or side files added.
    QCOMPARE(files.keys(), QStringList{"KavelundPurvexa.mdb"});
    const QByteArray copy = files.first();
    // Not even a freed page of the copy keeps a hash.
    QVERIFY(!copy.contains(HashA.mid(14, 9)));
    QVERIFY(!copy.contains(HashB.mid(14, 9)));
    // Opens the copy's bytes as a database, using the work folder, and returns its order count and
    // user passwords.
    const ZippedDatabaseRows rows = ReadDatabaseBytes(copy, work_->path());
    QCOMPARE(rows.orders, TestDb::Sample::OrderCount);
    // Two blank passwords: the two users added in `init`, kept in the copy with their hashes
    // removed.
    QCOMPARE(rows.passwords, (QStringList{"", ""}));
    // The live database is only read.
    QCOMPARE(livePasswords(), (QStringList{QString::fromLatin1(HashA), QString::fromLatin1(HashB)}));
    QVERIFY(TdmOrders::dbKavelund().isOpen());
}

// Three ways the database cannot be attached. "no file" has a path in the work folder that was
// never created. "no location" has an empty name, so the test passes a null path. "not a database"
// has a file of plain text, which must give `ZipFailed` instead of `MissingDatabase`.
void TstDatabaseMail::unusableDatabase_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("contents");   // empty: no file at all
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("message");
    const QString missing = QStringLiteral("Unable to locate the Orders Database.");
    const QString failed = QStringLiteral("An error occurred while achiving the Orders Database before emailing.");
    QTest::addRow("no file") << "gone.mdb" << QByteArray() << int(DatabaseAttachmentResult::MissingDatabase) << missing;
    QTest::addRow("no location") << "" << QByteArray() << int(DatabaseAttachmentResult::MissingDatabase) << missing;
    QTest::addRow("not a database") << "other.mdb" << QByteArray("Standard Jet DB, not SQLite")
                                    << int(DatabaseAttachmentResult::ZipFailed) << failed;
}

void TstDatabaseMail::unusableDatabase()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFETCH(int, expected);
    QFETCH(QString, message);
    // An empty file name becomes a null path instead of the work folder itself.
    const QString path = file.isEmpty() ? QString() : work_->filePath(file);
    // A file is written only for the row that has contents. The other rows point at nothing.
    if (!contents.isEmpty())
        TestSupport::writeFile(path, contents);
    MailPart part;
    const DatabaseAttachmentResult result = MakeDatabaseAttachment(path, part);
    QCOMPARE(int(result), expected);
    QCOMPARE(DatabaseAttachmentMessage(result), message);
    // A failed attachment leaves the mail part without data, and the temporary folder empty.
    QVERIFY(part.data.isEmpty());
    QVERIFY(tempFolderEmpty());
    // The file that is not a database must be left byte for byte as written.
    if (!contents.isEmpty())
        QCOMPARE(TestSupport::readFile(path), contents);
}

// The `field` strings are matched by the chain in `reportLeavesOutSecrets`, and any other name
// sets `CredentialKey`. The digit names the account: 1 for `EmailAccounts[0]` and 2 for
// `EmailAccounts[1]`.
void TstDatabaseMail::reportLeavesOutSecrets_data()
{
    // Each secret is set in the settings and saved the way the program saves
    // them (log-ins enciphered); neither form may reach the report.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("secret");
    QTest::addRow("SMTP password") << "SMTPAuthenticatePassword2" << "Smtp-Pass-Word-7731";
    QTest::addRow("SMTP user name") << "SMTPAuthenticateUsername1" << "login.name.5519";
    QTest::addRow("proxy password") << "ProxyPassword" << "Proxy-Pass-4410";
    QTest::addRow("proxy user name") << "ProxyUsername" << "proxy.login.8812";
    QTest::addRow("cipher key") << "CredentialKey" << "OwnCipherKey-zQ93kd";
}

// Saves settings holding one row's secret plus a password that is always set for the first
// account. It then appends a plain password in the older style and a key from a later version to
// the file. The report must contain none of these, neither enciphered form, and not the default
// key, while keeping the server and marking the hidden entries "(left out)".
void TstDatabaseMail::reportLeavesOutSecrets()
{
    QFETCH(QString, field);
    QFETCH(QString, secret);
    TSettings s;
    s.EmailAccounts[0].SMTPServer = QStringLiteral("mail.office.test");
    s.EmailAccounts[0].SMTPAuthenticatePassword = QStringLiteral("First-Pass-1100");
    // The second account holds this row's secret, while the first account's password is set above.
    // This way two accounts are written in one file.
    if (field == "SMTPAuthenticatePassword2")
        s.EmailAccounts[1].SMTPAuthenticatePassword = secret;
    else if (field == "SMTPAuthenticateUsername1")
        s.EmailAccounts[0].SMTPAuthenticateUsername = secret;
    else if (field == "ProxyPassword")
        s.ProxyPassword = secret;
    else if (field == "ProxyUsername")
        s.ProxyUsername = secret;
    else
        s.CredentialKey = secret;
    const QString folder = work_->path() + "/";
    // The same folder is passed for both folder arguments.
    QVERIFY(SaveSettings(s, folder, folder));
    const QString file = folder + QLatin1String(SettingsFiles::SettingsFileName);
    // An older file's plain log-in and a key of a later version, too.
    QByteArray raw = TestSupport::readFile(file);
    // Appended as raw INI text with CRLF line ends. The report must hide keys in sections that
    // `SaveSettings` did not write.
    raw += "[E-mail]\r\nSMTPAuthenticatePassword3=Plain-Old-6620\r\n[Sync]\r\nServerPassword=Later-Key-3391\r\n";
    TestSupport::writeFile(file, raw);

    const QString report = SupportReport(file, QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
    // Each form is checked separately: the row's secret and the first account's password, both
    // plain and enciphered with the key in use, the appended values, and the default key. For the
    // cipher-key row, the key in use is the secret itself.
    for (const QString &hidden : {secret, QStringLiteral("First-Pass-1100"), QStringLiteral("Plain-Old-6620"),
                                  QStringLiteral("Later-Key-3391"), EncryptSetting(secret, s.CredentialKey),
                                  EncryptSetting(QStringLiteral("First-Pass-1100"), s.CredentialKey),
                                  QString::fromLatin1(DefaultCredentialKey)})
        QVERIFY2(!report.contains(hidden), qPrintable(hidden));
    // The rest of the file is there, so support sees the set-up.
    QVERIFY(report.contains("SMTPServer1=mail.office.test\r\n"));
    // The enciphered entry stays in the report under its name, with only its value replaced.
    QVERIFY(report.contains("SMTPEncryptedAuthenticatePassword1=(left out)\r\n"));
    QVERIFY(report.contains("ServerPassword=(left out)\r\n"));
    // The file's text is framed by start and end markers that show the native path, and the framed
    // text starts with the file's first section.
    QVERIFY(report.contains("<Start of " + QDir::toNativeSeparators(file) + ">\r\n[Language]"));
    QVERIFY(report.contains("<End of " + QDir::toNativeSeparators(file) + ">\r\n\r\nSystem Information:\r\n\r\n"));
    QVERIFY(report.startsWith("Purvexa Information:\r\n\r\nError Date/Time - 05 Mar 2026 "));
    QVERIFY(report.contains("\r\nPurvexa Version - 4.0.0 Build 0197\r\n\r\nPurvexa Configuration Files:\r\n\r\n"));
}

// The settings file is never created, so the report must say it could not find it and still go on
// to the system information.
void TstDatabaseMail::reportOfMissingSettingsFile()
{
    const QString file = work_->filePath("KavelundPurvexa.ini");
    const QString report = SupportReport(file, QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
    QVERIFY(report.contains("\r\nUnable to find configuration file - " + QDir::toNativeSeparators(file)
                            + "\r\n\r\nSystem Information:\r\n"));
    // These values come from Qt at run time, so the test builds its expected lines the same way.
    QVERIFY(report.contains("Processor Type - " + QSysInfo::currentCpuArchitecture() + "\r\n"));
    QVERIFY(report.contains("Qt Version - " + QLatin1String(qVersion()) + "\r\n"));
}

// A file with no support section must give the built-in address. A file whose support section
// names an address must give that address.
void TstDatabaseMail::supportAddressIsASetting_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("address");
    QTest::addRow("built in") << QByteArray("[Registration]\r\nName=Jo\r\n") << "support@purvexa.example";
    QTest::addRow("pointed elsewhere") << QByteArray("[support]\r\nsupportemailaddress=help@127.0.0.1\r\n")
                                       << "help@127.0.0.1";
}

// Loads the settings from a file written by hand, compares the support address, then saves and
// reads the file back.
void TstDatabaseMail::supportAddressIsASetting()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, address);
    const QString folder = work_->path() + "/";
    const QString path = folder + QLatin1String(SettingsFiles::SettingsFileName);
    TestSupport::writeFile(path, file);
    TSettings s;
    LoadSettings(s, folder, folder);
    QCOMPARE(s.SupportEmailAddress, address);
    // Saving keeps a chosen address and never writes the built-in one.
    QVERIFY(SaveSettings(s, folder, folder));
    // A chosen address is written back only in the row that set it.
    QCOMPARE(TestSupport::readFile(path).contains("help@127.0.0.1"), address == "help@127.0.0.1");
    // The built-in address stays out of the saved file in both rows.
    QVERIFY(!TestSupport::readFile(path).contains("support@purvexa.example"));
}

QTEST_MAIN(TstDatabaseMail)
#include "tst_databasemail.moc"
