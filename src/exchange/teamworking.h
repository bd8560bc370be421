#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct TSettings;

// The networking and sharing wizard's work on a shared folder: the access
// tests that prove the folder and the database in it can be written, the
// copy of the database into it, the switch of the connection, the shared
// backup and PDF folders and the transfer of the order PDFs. Folders are
// passed with a final "/".

namespace TeamWorking {

inline constexpr const char *TestFileName = "test.txt";
inline constexpr const char *TestPdfName = "TestPDF.pdf";
inline constexpr const char *BackupFolderName = "BackupDatabases";
inline constexpr const char *PdfFolderName = "PurchaseOrders";
// The smallest test PDF that counts as written whole.
inline constexpr qint64 MinimumTestPdfSize = 2048;
// The copy of the database into the shared folder is made as
// "KavelundPurvexa.mdb.copying" (written first as its ".part"), checked,
// then renamed to the database's name.
inline constexpr const char *CopyWorkSuffix = ".copying";
// In the settings folder while this computer copies into a shared folder:
// the folder ([Sharing] CopyFolder) and the id of the folder's lock taken
// for the copy ([Lock] LockID; the settings file's own lock id is the
// database's, which the wizard's command may hold meanwhile).
inline constexpr const char *CopyRecordFileName = "KavelundPurvexaSharing.ini";

// What a test's label shows.
enum class TestStatus { Waiting, Passed, Failed, NotTested, NotApplicable, Copying };

// The label's text (English; shown translated).
const char *TestStatusText(TestStatus status);

// The tests of the database page in their order; the copy is the server's
// alone (the client's shows "N/A").
enum DatabaseTest {
    FileCreationTest,
    FileWriteTest,
    FileReadTest,
    CopyDatabaseTest,
    DatabaseAccessTest,
    // The switch of the program's database comes last: a test that fails
    // leaves the program on the database it started with.
    SharedBackupFolderTest,
    DatabaseLinkTest,
    DatabaseTestCount
};
// The tests of the PDF folder page; the transfer runs only when asked for.
enum PdfTest { CreatePdfFolderTest, PdfSavingTest, TransferPdfsTest, PdfTestCount };

// The captions of the tests' labels, in their order (English).
QStringList DatabaseTestCaptions();
QStringList PdfTestCaptions();

// Called as each label changes.
using StatusShown = std::function<void(int test, TestStatus status)>;

// What the wizard may change of the program's database link, as it was
// before: a set-up left before its end puts it back.
struct OriginalLink {
    QString databaseLocation;
    bool sharedDatabase = false;
    QString backupLocation;
    bool sharedBackup = false;
    QString pdfFolder;
};
OriginalLink OriginalLinkOf(const TSettings &settings);

// The state a run of the wizard keeps between its pages.
struct SharingRun {
    OriginalLink original;      // the link when the wizard was shown
    QString copyMade;           // the server's copy this run made in the folder
    // This run's copy, left in the folder because the original database
    // did not open again after it was made: no longer the run's to remove,
    // and the user is to be told where it lies.
    QString copyLeft;
    bool server = false;
    QString folder;             // the shared folder, with a final "/"
    int writtenNumber = -1;     // what the write test wrote
    QString newDatabasePath;    // the shared database once the link test passed
    QString previousPdfFolder;  // the PDF folder before the PDF test passed
    QString newPdfFolder;
};

// Folder with a final "/" (an empty one stays empty).
QString WithFinalSlash(const QString &folder);
// The program's database in folder, found without regard to case; empty
// when there is none.
QString DatabaseInFolder(const QString &folder);

// What a database already in a chosen folder holds, so that the user knows
// whose it is before deciding.
struct ExistingDatabase {
    bool readable = false; // it opens and has the orders table
    int orders = 0;        // purchase orders and quote requests
    QDateTime lastChanged;
};
ExistingDatabase DescribeDatabase(const QString &path);

bool TestFileCreate(const QString &folder);
// Rewrites test.txt with one line: a random whole number from 0 to 99998,
// kept in number.
bool TestFileWrite(const QString &folder, int &number);
// The first line of test.txt is number; the file is then deleted.
bool TestFileRead(const QString &folder, int number);
// Copies the database at source into folder through SQLite, checked, with
// the program's connection closed meanwhile and opened on source again. A
// database already in folder is never replaced: the copy fails instead. The
// copy holds the folder's lock file (the shared database's), so it fails as
// well while another computer holds that lock. placed, when given, tells
// whether the copy took its name in folder, also when source did not open
// again afterwards (false is returned then).
bool CopyDatabaseToSharedFolder(const QString &source, const QString &folder, bool *placed = nullptr);
// Removes what a copy into a shared folder left there when it was killed
// (the ".copying" file and its ".part", with SQLite's files beside them),
// in the folder noted in the settings folder's record, and the record. Only
// while it holds the folder's lock: another computer's copy under way there,
// or its shared database in use, keeps everything until a later call.
// Nothing else in the folder is touched. Returns the paths removed.
QStringList RemoveAbandonedSharingCopy();
// A connection of its own creates and drops TestTable in the database at path.
bool TestDatabaseAccess(const QString &path);
// BackupDatabases in folder, made when missing (a file of that name fails).
bool CreateSharedBackupFolder(const QString &folder);

// The whole database page: each test in turn, each label shown through
// shown; after a failure the rest are not tested (the client's copy stays
// "N/A"). True when every test passed; the connection is then on the shared
// database, settings.DatabaseLocation names it and the shared backup
// location and flag are set. On a failure the program's settings are as
// before and its connection is on the original database again, and the copy
// this run made is removed again; when the original database did not open
// again, the copy stays, named in run.copyLeft.
// Nothing is written to the settings file: that is for the set-up's end.
bool RunDatabaseAccessTests(SharingRun &run, TSettings &settings, const StatusShown &shown);

// A set-up left before its end: the connection opens the original database
// again (also when the tests left it closed) and the settings the wizard
// changed (database location, shared mode, backup location and flag, PDF
// folder) are put back. The server's copy made by this run is removed,
// unless another computer holds the folder's lock (then it stays, named in
// run.copyMade) or the original database did not open again (then it stays,
// named in run.copyLeft). Nothing else in the folder is touched. False when
// the original database did not open again.
bool RestoreOriginalLink(SharingRun &run, TSettings &settings);

// PurchaseOrders/ beside the shared database, created when missing.
bool CreateSharedPdfFolder(const SharingRun &run);
// Writes the test page as TestPDF.pdf into the shared PDF folder, checks its
// size and deletes it; the settings' PDF folder then becomes the shared one
// (the previous one kept in run).
bool TestPdfSaving(SharingRun &run, TSettings &settings);

// Copies the files (not the subfolders) of source into destination, a file
// of the same name replaced whole. progress gets the number of files done
// and their count. The user is told when a folder is missing or a copy
// fails; false then.
bool CopyFolderFiles(const QString &source, const QString &destination,
                     const std::function<void(int done, int count)> &progress = {});

// The whole PDF page; with transfer the old PDFs are copied over (else that
// label shows "N/A"). transfer runs the copy (the forms show its progress).
bool RunPdfFolderTests(SharingRun &run, TSettings &settings, bool transfer, const StatusShown &shown,
                       const std::function<bool(const QString &source, const QString &destination)> &copyPdfs);

} // namespace TeamWorking
