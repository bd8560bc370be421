/*
 * Tests the helpers that build and read dated backup file names and that pick the backup folders
 * from the shared-backup settings. init resets the global settings and documents folder before
 * each test function, so values that folders writes do not leak into later cases. nameDates feeds
 * a data table to BackupNameDate and expects a null QDate whenever the name does not fit the
 * requested prefix or holds no valid date.
 */
#include "core/appglobals.h"
#include "core/settings.h"
#include "maintenance/backuplocations.h"

#include <QTest>

class TstBackupLocations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void datedNames();
    void nameDates_data();
    void nameDates();
    void folders_data();
    void folders();
};

void TstBackupLocations::init()
{
    // Back to default settings; folders sets SharedDatabaseBackup, DatabaseBackupLocation and
    // LastAutoBackup on this global object.
    App().Settings = TSettings();
    App().DocumentsFolder = QStringLiteral("/home/buyer/Documents/Purvexa/");
}

void TstBackupLocations::datedNames()
{
    // Month and day are zero-padded to two digits, so April 8 becomes "-04-08".
    QCOMPARE(DatedBackupName(Backups::AutoBackupPrefix, QDate(2008, 4, 8)),
             QStringLiteral("KavelundPurvexa-AutoBackup-2008-04-08.mdb"));
    QCOMPARE(DatedBackupName(Backups::LocalBackupPrefix, QDate(2026, 12, 31)),
             QStringLiteral("KavelundPurvexa-LocalAutoBackup-2026-12-31.mdb"));
}

void TstBackupLocations::nameDates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("local");
    QTest::addColumn<QDate>("date");

    QTest::addRow("automatic") << "KavelundPurvexa-AutoBackup-2008-04-08.mdb" << false << QDate(2008, 4, 8);
    // The three date parts may be split by any character, and text after the date, here " (2)", is
    // ignored.
    QTest::addRow("any separators and a tail") << "KavelundPurvexa-AutoBackup-2008_04.08 (2).mdb" << false
                                               << QDate(2008, 4, 8);
    // The prefix is matched without regard to case.
    QTest::addRow("prefix in another case") << "kavelundpurvexa-autobackup-2008-04-08.mdb" << false << QDate(2008, 4, 8);
    QTest::addRow("local") << "KavelundPurvexa-LocalAutoBackup-2026-01-31.mdb" << true << QDate(2026, 1, 31);
    // A name is read only with the prefix of its own kind; with the other prefix the date is null.
    QTest::addRow("local name read as automatic") << "KavelundPurvexa-LocalAutoBackup-2026-01-31.mdb" << false << QDate();
    QTest::addRow("automatic name read as local") << "KavelundPurvexa-AutoBackup-2026-01-31.mdb" << true << QDate();
    QTest::addRow("manual backup") << "KavelundPurvexa-Backup.mdb" << false << QDate();
    QTest::addRow("no such month") << "KavelundPurvexa-AutoBackup-2008-13-08.mdb" << false << QDate();
    // 2009 is not a leap year, so February 29 is rejected rather than moved to March 1.
    QTest::addRow("no such day") << "KavelundPurvexa-AutoBackup-2009-02-29.mdb" << false << QDate();
    // Each part has a fixed width: "4" where two digits are expected gives no date.
    QTest::addRow("one digit month") << "KavelundPurvexa-AutoBackup-2008-4-08.mdb" << false << QDate();
    QTest::addRow("too short") << "KavelundPurvexa-AutoBackup-2008.mdb" << false << QDate();
}

void TstBackupLocations::nameDates()
{
    QFETCH(QString, name);
    QFETCH(bool, local);
    QFETCH(QDate, date);
    QCOMPARE(BackupNameDate(name, local ? Backups::LocalBackupPrefix : Backups::AutoBackupPrefix), date);
}

void TstBackupLocations::folders_data()
{
    QTest::addColumn<bool>("shared");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("autoFolder");
    QTest::addColumn<QString>("manualBackup");
    QTest::addColumn<QString>("restoreFolder");

    const QString data = QStringLiteral("/home/buyer/Documents/Purvexa/");
    // When not shared, the location is ignored and the automatic, manual and restore paths all sit
    // under the documents folder.
    QTest::addRow("own computer") << false << "/srv/net/BackupDatabases" << data + "BackupDatabases/"
                                  << data + "KavelundPurvexa-Backup.mdb" << data + "BackupDatabases/";
    QTest::addRow("shared, the wizard's folder")
        << true << "/srv/net/BackupDatabases" << "/srv/net/BackupDatabases/"
        << "/srv/net/BackupDatabases/KavelundPurvexa-Backup.mdb" << "/srv/net/BackupDatabases/";
    QTest::addRow("shared, final separator")
        << true << "/srv/net/BackupDatabases/" << "/srv/net/BackupDatabases/"
        << "/srv/net/BackupDatabases/KavelundPurvexa-Backup.mdb" << "/srv/net/BackupDatabases/";
    // The automatic folder stays the wizard's folder whatever the location is, while manual
    // backups and restores follow the location; its trailing backslash comes back as a forward
    // slash.
    QTest::addRow("shared, another folder")
        << true << "/srv/net/Safe\\" << "/srv/net/BackupDatabases/" << "/srv/net/Safe/KavelundPurvexa-Backup.mdb"
        << "/srv/net/Safe/";
}

void TstBackupLocations::folders()
{
    QFETCH(bool, shared);
    QFETCH(QString, location);
    QFETCH(QString, autoFolder);
    QFETCH(QString, manualBackup);
    QFETCH(QString, restoreFolder);
    App().Settings.SharedDatabaseBackup = shared;
    App().Settings.DatabaseBackupLocation = location;
    // A name edited by hand to lead elsewhere stays in the folder.
    App().Settings.LastAutoBackup = QStringLiteral("../../KavelundPurvexa-AutoBackup-2026-04-08.mdb");

    QCOMPARE(AutoBackupFolder(), autoFolder);
    // The local folder stays under the documents folder in every case, shared or not.
    QCOMPARE(LocalBackupFolder(), App().DocumentsFolder + QStringLiteral("LocalBackupDatabases/"));
    QCOMPARE(ManualBackupPath(), manualBackup);
    // The restore path joins the expected folder with only the file name part of LastAutoBackup.
    QCOMPARE(AutoRestoreSourcePath(), restoreFolder + QStringLiteral("KavelundPurvexa-AutoBackup-2026-04-08.mdb"));

    App().Settings.LastAutoBackup.clear();
    // With no recorded automatic backup there is nothing to restore, so the path is empty rather
    // than a bare folder.
    QVERIFY(AutoRestoreSourcePath().isEmpty());
}

QTEST_MAIN(TstBackupLocations)
#include "tst_backuplocations.moc"
