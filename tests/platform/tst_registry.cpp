// The registry stand-ins: ODBC data sources from unixODBC's files, other keys
// from memory.

#include "platform/registry.h"
#include "support/testsupport.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// The ODBC data-source key in registry path form, with a trailing backslash; rows below change its
// case and drop the backslash to show that lookups ignore both.
const QString DsnKey = QStringLiteral("software\\ODBC\\ODBC.INI\\Kavelund Purvexa\\");
}

// Checks OdbcIniRegistry, which answers data-source keys from ini files, MemoryRegistry, and the
// process-wide instance chosen through Registry::install.
class TstRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void odbcEntries_data();
    void odbcEntries();
    void machineReadsOnlyTheSystemFile();
    void otherKeysAreNotFound_data();
    void otherKeysAreNotFound();
    void memoryStandIn();
    void installedRegistryIsUsed();

private:
    // A fresh temporary folder per test. Replacing the previous one removes its folder, so no row
    // sees files written by another.
    std::unique_ptr<QTemporaryDir> dir_;
    // Paths only: the files exist only once a test writes them, so the "no files" cases read paths
    // that are absent.
    QString userFile_;
    QString systemFile_;
};

void TstRegistry::init()
{
    // QtTest calls init before every test function and before every row of a data-driven one, so
    // each row gets its own empty folder.
    dir_ = std::make_unique<QTemporaryDir>();
    userFile_ = dir_->filePath("home/.odbc.ini");
    systemFile_ = dir_->filePath("etc/odbc.ini");
}

void TstRegistry::odbcEntries_data()
{
    // File contents per row. An empty array means that file is never written.
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("dbq");

    // A full unixODBC-style user file: the list of data sources, then the source's own section
    // holding Driver and DBQ.
    const QByteArray entry = "[ODBC Data Sources]\nKavelund Purvexa = Purvexa database\n\n"
                             "[Kavelund Purvexa]\nDriver = SQLite3\nDBQ = /srv/office/KavelundPurvexa.mdb\n";
    QTest::addRow("user file") << entry << QByteArray() << DsnKey << true << "/srv/office/KavelundPurvexa.mdb";
    // Case-insensitive matching with no trailing backslash still finds the section and its DBQ.
    QTest::addRow("key in another case, no trailing backslash")
        << entry << QByteArray() << "Software\\odbc\\Odbc.ini\\KAVELUND PURVEXA" << true
        << "/srv/office/KavelundPurvexa.mdb";
    // The user file holds only another section. The system file has a comment line and lower-case
    // section and value names, yet its DBQ is found.
    QTest::addRow("system file when the user file lacks it")
        << QByteArray("[Other]\nDBQ=/x.mdb\n") << QByteArray("# system\n[kavelund purvexa]\ndbq=/etc-db.mdb\n")
        << DsnKey << true << "/etc-db.mdb";
    // When both files hold the section, the user file's value wins. Lookup goes through the list
    // in order and stops at the first match.
    QTest::addRow("user file first") << QByteArray("[Kavelund Purvexa]\nDBQ=/user.mdb\n")
                                     << QByteArray("[Kavelund Purvexa]\nDBQ=/system.mdb\n") << DsnKey << true
                                     << "/user.mdb";
    // The key exists because the section does. A missing value reads as an empty string, not as a
    // failure of the key.
    QTest::addRow("entry without DBQ") << QByteArray("[Kavelund Purvexa]\nDriver=SQLite3\n") << QByteArray()
                                       << DsnKey << true << "";
    // An empty assignment gives the same empty result as a missing DBQ.
    QTest::addRow("entry with empty DBQ") << QByteArray("[Kavelund Purvexa]\nDBQ=\n") << QByteArray() << DsnKey
                                          << true << "";
    // A file without the section leaves the key absent.
    QTest::addRow("no entry") << QByteArray("[Other]\nDBQ=/x.mdb\n") << QByteArray() << DsnKey << false << "";
    QTest::addRow("no files") << QByteArray() << QByteArray() << DsnKey << false << "";
}

void TstRegistry::odbcEntries()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, system);
    QFETCH(QString, key);
    QFETCH(bool, exists);
    QFETCH(QString, dbq);
    // Skipping empty contents leaves the file absent rather than empty.
    if (!user.isEmpty())
        TestSupport::writeFile(userFile_, user);
    if (!system.isEmpty())
        TestSupport::writeFile(systemFile_, system);

    // Two file lists: the first is searched for CurrentUser, user file then system file. The
    // second serves LocalMachine, as machineReadsOnlyTheSystemFile shows.
    const OdbcIniRegistry registry({userFile_, systemFile_}, {systemFile_});
    // Every row asks under CurrentUser, so the system file is reached only through the first list.
    QCOMPARE(registry.keyExists(RegistryRoot::CurrentUser, key), exists);
    QCOMPARE(registry.readString(RegistryRoot::CurrentUser, key, "DBQ"), dbq);
}

// LocalMachine must not see the user file even when only the user file holds the section.
void TstRegistry::machineReadsOnlyTheSystemFile()
{
    TestSupport::writeFile(userFile_, "[Kavelund Purvexa]\nDBQ=/user.mdb\n");
    const OdbcIniRegistry registry({userFile_, systemFile_}, {systemFile_});
    QVERIFY(!registry.keyExists(RegistryRoot::LocalMachine, DsnKey));
    // The system file is written after the registry was built, and it is still read. Files are
    // consulted at lookup, not loaded in the constructor.
    TestSupport::writeFile(systemFile_, "[Kavelund Purvexa]\nDBQ=/system.mdb\n");
    QCOMPARE(registry.readString(RegistryRoot::LocalMachine, DsnKey, "DBQ"), QStringLiteral("/system.mdb"));
}

void TstRegistry::otherKeysAreNotFound_data()
{
    // Keys that are not a data source directly below ODBC.INI: a non-ODBC path, the root itself,
    // and a subkey of a source.
    QTest::addColumn<QString>("key");
    QTest::addRow("shell folders") << "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
    QTest::addRow("the ODBC root itself") << "Software\\ODBC\\ODBC.INI";
    QTest::addRow("below a data source") << "Software\\ODBC\\ODBC.INI\\Kavelund Purvexa\\Engines";
}

void TstRegistry::otherKeysAreNotFound()
{
    QFETCH(QString, key);
    // A section named like the last part of the shell-folders key exists, yet it must not answer
    // that key. Only data-source keys map to sections.
    TestSupport::writeFile(userFile_, "[Kavelund Purvexa]\nDBQ=/user.mdb\n[Shell Folders]\nPersonal=/docs\n");
    // No LocalMachine files are needed here, so that list is empty.
    const OdbcIniRegistry registry({userFile_}, {});
    QVERIFY(!registry.keyExists(RegistryRoot::CurrentUser, key));
    // Unknown keys read as a null QString.
    QCOMPARE(registry.readString(RegistryRoot::CurrentUser, key, "DBQ"), QString());
}

void TstRegistry::memoryStandIn()
{
    // A new MemoryRegistry holds no keys.
    MemoryRegistry registry;
    QVERIFY(!registry.keyExists(RegistryRoot::CurrentUser, DsnKey));
    // addKey creates a key with no values. It is then found in a different case and without the
    // trailing backslash.
    registry.addKey(RegistryRoot::CurrentUser, DsnKey);
    QVERIFY(registry.keyExists(RegistryRoot::CurrentUser, "SOFTWARE\\odbc\\odbc.ini\\kavelund purvexa"));
    // A key with no such value reads as an empty string.
    QCOMPARE(registry.readString(RegistryRoot::CurrentUser, DsnKey, "DBQ"), QString());
    // The value is set as "dbq" and read as "DBQ": value names match without regard to case.
    registry.setString(RegistryRoot::CurrentUser, DsnKey, "dbq", "/a.mdb");
    QCOMPARE(registry.readString(RegistryRoot::CurrentUser, DsnKey, "DBQ"), QStringLiteral("/a.mdb"));
    // Keys under CurrentUser are invisible under LocalMachine.
    QVERIFY(!registry.keyExists(RegistryRoot::LocalMachine, DsnKey));
}

void TstRegistry::installedRegistryIsUsed()
{
    MemoryRegistry registry;
    registry.setString(RegistryRoot::CurrentUser, DsnKey, "DBQ", "/memory.mdb");
    // Registry::instance now returns the installed object, so code using the instance reads the
    // memory values.
    Registry::install(&registry);
    QCOMPARE(Registry::instance().readString(RegistryRoot::CurrentUser, DsnKey, "DBQ"), QStringLiteral("/memory.mdb"));
    // The memory registry lives on this stack frame. It must be uninstalled before it goes out of
    // scope, or instance() would refer to a dead object.
    Registry::install(nullptr);
    QVERIFY(&Registry::instance() != &registry);
}

QTEST_MAIN(TstRegistry)
#include "tst_registry.moc"
