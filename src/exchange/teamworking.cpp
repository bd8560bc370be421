#include "exchange/teamworking.h"

#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/database/databasecopy.h"
#include "core/database/dmorders.h"
#include "core/databaseconnection.h"
#include "core/lock/actiontexts.h"
#include "core/lock/lockfiles.h"
#include "core/messages.h"
#include "core/settings.h"
#include "documents/reportexport.h"
#include "documents/testreport.h"
#include "orders/orderpdf.h"
#include "platform/apppaths.h"
#include "platform/inifile.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlQuery>

#include <algorithm>
#include <utility>

namespace TeamWorking {

namespace {

bool writeFails(const QString &path)
{
    return !WriteFaultFor(path).isEmpty();
}

QString testFile(const QString &folder)
{
    return folder + QLatin1String(TestFileName);
}

QString pdfFolderOf(const SharingRun &run)
{
    return QFileInfo(run.newDatabasePath).absolutePath() + QLatin1Char('/') + QLatin1String(PdfFolderName)
        + QLatin1Char('/');
}

// Shows the status of every test from first on: "Not Tested", or "N/A" for
// those that do not apply.
void markRestNotTested(int first, int count, const std::vector<bool> &applies, const StatusShown &shown)
{
    for (int t = first; t < count; ++t)
        shown(t, applies[t] ? TestStatus::NotTested : TestStatus::NotApplicable);
}

// Runs tests in order, showing each one's result; stops at the first failure.
bool runInOrder(const std::vector<std::function<bool()>> &tests, const std::vector<bool> &applies,
                const StatusShown &shown)
{
    const int count = int(tests.size());
    for (int t = 0; t < count; ++t) {
        if (!applies[t])
            continue;
        const bool passed = tests[t]();
        shown(t, passed ? TestStatus::Passed : TestStatus::Failed);
        if (!passed) {
            markRestNotTested(t + 1, count, applies, shown);
            return false;
        }
    }
    return true;
}

// The settings folder's record of a copy into a shared folder.
QString copyRecordFile()
{
    return App().AppDataFolder + QLatin1String(CopyRecordFileName);
}

const QLatin1String CopyRecordSection("Sharing");
const QLatin1String CopyRecordKey("CopyFolder");

QString copyWorkPath(const QString &folder)
{
    return folder + QLatin1String(Product::DatabaseFileName) + QLatin1String(CopyWorkSuffix);
}

// Removes a copy's work files in folder; the caller holds the folder's lock.
QStringList removeCopyWork(const QString &folder)
{
    QStringList removed;
    const QString copy = copyWorkPath(folder);
    for (const QString &work : {copy, databaseCopyWorkPath(copy)}) {
        for (const char *side : {"", "-journal", "-wal", "-shm"}) {
            const QString path = work + QLatin1String(side);
            if (QFileInfo::exists(path))
                removed << path;
        }
        removeDatabaseFile(work);
    }
    removed.erase(std::remove_if(removed.begin(), removed.end(), [](const QString &p) { return QFileInfo::exists(p); }),
                  removed.end());
    return removed;
}

// This computer's claim on a shared folder for a copy into it: the record
// naming the folder (so that a killed copy's files are found again), then
// the folder's lock under the record's own lock id. On release the lock goes
// first, then the record.
class FolderClaim
{
public:
    explicit FolderClaim(const QString &folder)
        : lockPath_(GetLockFileName(folder + QLatin1String(Product::DatabaseFileName)))
    {
        IniFile record(copyRecordFile());
        record.writeString(CopyRecordSection, CopyRecordKey, folder);
        // Beside the settings file, and as private as it.
        if (!record.save(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return;
        const int result = AcquireDatabaseLock(lockPath_, App().Settings.Name,
                                               QLatin1String(Actions::NetworkingAndSharingWizard), copyRecordFile());
        held_ = result == LockAcquired || result == LockAlreadyOwn;
    }
    ~FolderClaim()
    {
        // Another computer's lock is no claim of ours: the record stays for a later try.
        if (held_ && ReleaseOwnDatabaseLock(lockPath_, copyRecordFile()) == LockReleased)
            QFile::remove(copyRecordFile());
    }

    FolderClaim(const FolderClaim &) = delete;
    FolderClaim &operator=(const FolderClaim &) = delete;

    bool held() const { return held_; }

private:
    QString lockPath_;
    bool held_ = false;
};

} // namespace

namespace {

// In the order of TestStatus.
const char *const StatusTexts[] = {"Please Wait...", "Passed", "Failed", "Not Tested", "N/A", "Copying... Please Wait"};
const char *const DatabaseCaptions[] = {"File Creation Test",
                                        "File Write Test",
                                        "File Read Test",
                                        "Copy PROGRAM_NAME Database",
                                        "Access PROGRAM_NAME Database",
                                        "Created Shared Database Backup Folder",
                                        "Update PROGRAM_NAME Database ADO Link"};
const char *const PdfCaptions[] = {"Create the Shared Purchase Order PDF Folder", "PDF Saving Test",
                                   "Transfer Order PDF's"};

QStringList listOf(const char *const *texts, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QLatin1String(texts[i]);
    return out;
}

} // namespace

const char *TestStatusText(TestStatus status)
{
    return StatusTexts[int(status)];
}

QStringList DatabaseTestCaptions()
{
    return listOf(DatabaseCaptions, DatabaseTestCount);
}

QStringList PdfTestCaptions()
{
    return listOf(PdfCaptions, PdfTestCount);
}

QString WithFinalSlash(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString DatabaseInFolder(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    const QString found = AppPaths::findFileNoCase(folder, QLatin1String(Product::DatabaseFileName));
    return QFileInfo(found).isFile() ? found : QString();
}

ExistingDatabase DescribeDatabase(const QString &path)
{
    ExistingDatabase found;
    found.lastChanged = QFileInfo(path).lastModified();
    found.readable = withDatabaseFile(path, nullptr, [&found](QSqlDatabase &db) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("select count(*) from SupplierOrders")) || !q.next())
            return false;
        found.orders = q.value(0).toInt();
        return true;
    });
    return found;
}

bool TestFileCreate(const QString &folder)
{
    const QString path = testFile(folder);
    if (QFileInfo::exists(path) && !QFile::remove(path))
        return false;
    // An empty file: a folder may take new files and still refuse writing
    // into them, which the write test finds.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.close();
    return QFileInfo::exists(path);
}

bool TestFileWrite(const QString &folder, int &number)
{
    number = int(QRandomGenerator::global()->bounded(99999));
    const QString path = testFile(folder);
    if (writeFails(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray line = QByteArray::number(number) + "\r\n";
    return file.write(line) == line.size() && file.flush();
}

bool TestFileRead(const QString &folder, int number)
{
    const QString path = testFile(folder);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray first = file.readLine().trimmed();
    file.close();
    bool isNumber = false;
    const int read = first.toInt(&isNumber);
    return isNumber && read == number && QFile::remove(path);
}

bool CopyDatabaseToSharedFolder(const QString &source, const QString &folder, bool *placed)
{
    if (placed)
        *placed = false;
    if (source.isEmpty() || !QFileInfo(source).isFile())
        return false;
    const QString target = folder + QLatin1String(Product::DatabaseFileName);
    // Another computer's shared database: its orders are not ours to replace.
    if (!DatabaseInFolder(folder).isEmpty())
        return false;
    // What a killed copy of ours left in another folder goes first: the
    // record names one folder at a time.
    RemoveAbandonedSharingCopy();
    // Under the folder's lock: another computer sharing into the same folder
    // at once would find its work files taken away.
    FolderClaim claim(folder);
    if (!claim.held())
        return false;
    removeCopyWork(folder);
    const QString copy = copyWorkPath(folder);
    QSqlDatabase db = TdmOrders::dbKavelund();
    db.close();
    // Through SQLite into a checked file of our own, then given its name by
    // a rename that refuses a file which appeared there meanwhile.
    bool copied = copyDatabaseFile(source, copy);
    if (copied && (writeFails(target) || !QFile::rename(copy, target))) {
        removeDatabaseFile(copy);
        copied = false;
    }
    if (placed)
        *placed = copied;
    const bool reopened = openDatabaseFile(db, source);
    return copied && reopened && QFileInfo(target).isFile();
}

QStringList RemoveAbandonedSharingCopy()
{
    const QString recordPath = copyRecordFile();
    if (!QFileInfo::exists(recordPath))
        return {};
    const QString folder = WithFinalSlash(IniFile(recordPath).readString(CopyRecordSection, CopyRecordKey));
    if (folder.isEmpty()) {
        QFile::remove(recordPath);
        return {};
    }
    // A network folder out of reach now may be back at a later start.
    if (!QFileInfo(folder).isDir())
        return {};
    FolderClaim claim(folder);
    return claim.held() ? removeCopyWork(folder) : QStringList();
}

bool TestDatabaseAccess(const QString &path)
{
    if (path.isEmpty() || writeFails(path))
        return false;
    return withDatabaseFile(path, nullptr, [](QSqlDatabase &db) {
        QSqlQuery q(db);
        return q.exec(QStringLiteral("CREATE TABLE TestTable (TestRecord VarChar(255) NULL)"))
            && q.exec(QStringLiteral("DROP TABLE TestTable"));
    });
}

bool CreateSharedBackupFolder(const QString &folder)
{
    const QString backups = folder + QLatin1String(BackupFolderName);
    return !writeFails(backups) && QDir().mkpath(backups);
}

namespace {

// Removes the server's copy that this run made, under the folder's lock: a
// computer working on it keeps it. Empties run.copyMade when it is gone.
void removeCopyMade(SharingRun &run)
{
    if (run.copyMade.isEmpty())
        return;
    FolderClaim claim(QFileInfo(run.copyMade).absolutePath() + QLatin1Char('/'));
    if (!claim.held())
        return;
    removeDatabaseFile(run.copyMade);
    if (!QFileInfo::exists(run.copyMade))
        run.copyMade.clear();
}

// After a set-up that failed or was left: with the original database open
// again the copy goes; without it, the copy may be the only sound one, and
// it stays for the user, who is told where it lies.
void keepOrRemoveCopyMade(SharingRun &run, bool originalOpen)
{
    if (originalOpen)
        removeCopyMade(run);
    else if (!run.copyMade.isEmpty())
        run.copyLeft = std::exchange(run.copyMade, QString());
}

} // namespace

OriginalLink OriginalLinkOf(const TSettings &settings)
{
    OriginalLink link;
    link.databaseLocation = settings.DatabaseLocation;
    link.sharedDatabase = settings.SharedDatabase;
    link.backupLocation = settings.DatabaseBackupLocation;
    link.sharedBackup = settings.SharedDatabaseBackup;
    link.pdfFolder = settings.PurchaseOrderFileDirectory;
    return link;
}

bool RunDatabaseAccessTests(SharingRun &run, TSettings &settings, const StatusShown &shown)
{
    const QString folder = run.folder;
    std::vector<bool> applies(DatabaseTestCount, true);
    applies[CopyDatabaseTest] = run.server;
    for (int t = 0; t < DatabaseTestCount; ++t)
        shown(t, applies[t] ? TestStatus::Waiting : TestStatus::NotApplicable);
    // The client's database is the one already in the folder; the server's
    // is the copy about to be made.
    QString shared = run.server ? folder + QLatin1String(Product::DatabaseFileName) : DatabaseInFolder(folder);
    const bool passed = runInOrder(
        {
            [&] { return TestFileCreate(folder); },
            [&] { return TestFileWrite(folder, run.writtenNumber); },
            [&] { return TestFileRead(folder, run.writtenNumber); },
            [&] {
                bool placed = false;
                const bool copied = CopyDatabaseToSharedFolder(settings.DatabaseLocation, folder, &placed);
                if (placed)
                    run.copyMade = shared;
                return copied;
            },
            [&] { return TestDatabaseAccess(shared); },
            [&] { return CreateSharedBackupFolder(folder); },
            [&] {
                if (!SwitchDatabaseLink(settings, shared))
                    return false;
                run.newDatabasePath = shared;
                settings.DatabaseBackupLocation = folder + QLatin1String(BackupFolderName);
                settings.SharedDatabaseBackup = true;
                return true;
            },
        },
        applies, shown);
    if (!passed) {
        // A test that failed half-way leaves no probe behind, and no copy
        // that a colleague could take for the shared orders.
        if (QFileInfo::exists(testFile(folder)))
            QFile::remove(testFile(folder));
        keepOrRemoveCopyMade(run, TdmOrders::dbKavelund().isOpen());
    }
    return passed;
}

bool RestoreOriginalLink(SharingRun &run, TSettings &settings)
{
    const OriginalLink &original = run.original;
    bool reopened = true;
    QSqlDatabase db = TdmOrders::dbKavelund();
    // A copy that could not open the original again left the connection closed.
    if (!run.newDatabasePath.isEmpty() || !db.isOpen()) {
        db.close();
        reopened = openDatabaseFile(db, original.databaseLocation);
        run.newDatabasePath.clear();
    }
    settings.DatabaseLocation = original.databaseLocation;
    settings.SharedDatabase = original.sharedDatabase;
    settings.DatabaseBackupLocation = original.backupLocation;
    settings.SharedDatabaseBackup = original.sharedBackup;
    settings.PurchaseOrderFileDirectory = original.pdfFolder;
    run.previousPdfFolder.clear();
    run.newPdfFolder.clear();
    // Off the copy now: nobody else has been told of it.
    keepOrRemoveCopyMade(run, reopened);
    return reopened;
}

bool CreateSharedPdfFolder(const SharingRun &run)
{
    if (run.newDatabasePath.isEmpty() || !QFileInfo(QFileInfo(run.newDatabasePath).absolutePath()).isDir())
        return false;
    const QString pdfs = pdfFolderOf(run);
    return !writeFails(pdfs) && QDir().mkpath(pdfs);
}

bool TestPdfSaving(SharingRun &run, TSettings &settings)
{
    const QString pdfs = pdfFolderOf(run);
    const QString path = pdfs + QLatin1String(TestPdfName);
    if (writeFails(path))
        return false;
    TfrmTestReport testReport;
    if (!ExportReportToPdf(path, testReport.qrptTestReport))
        return false;
    const bool whole = QFileInfo(path).size() >= MinimumTestPdfSize;
    QFile::remove(path);
    if (!whole)
        return false;
    run.previousPdfFolder = OrderPdfFolder();
    run.newPdfFolder = pdfs;
    settings.PurchaseOrderFileDirectory = pdfs;
    return true;
}

bool CopyFolderFiles(const QString &source, const QString &destination,
                     const std::function<void(int done, int count)> &progress)
{
    const QString aborted = TranslateText(QStringLiteral("The Order PDF Transfer has been aborted."));
    if (source.isEmpty() || destination.isEmpty() || !QFileInfo(source).isDir() || !QFileInfo(destination).isDir()) {
        ShowTaskMessage(TranslateText(QStringLiteral("PROGRAM_NAME was unable to locate the folders for the Order PDF "
                                                     "Transfer."))
                            + QStringLiteral("\n\n") + aborted,
                        IconError, ButtonOk);
        return false;
    }
    // The same folder under another name: there is nothing to move.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(destination).canonicalFilePath())
        return true;
    const QFileInfoList files = QDir(source).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    int done = 0;
    for (const QFileInfo &file : files) {
        if (progress)
            progress(done, int(files.size()));
        const QString target = WithFinalSlash(destination) + file.fileName();
        const QString part = target + QStringLiteral(".part");
        QFile::remove(part);
        bool copied = !writeFails(target) && QFile::copy(file.absoluteFilePath(), part);
        // PDFs are plain files: a name beside one that ends in "-journal"
        // is no database journal of it.
        if (copied)
            copied = ReplacePlainFileInOneStep(part, target);
        if (!copied) {
            QFile::remove(part);
            ShowTaskMessage(TranslateText(QStringLiteral("PROGRAM_NAME encountered an error while Transferring the "
                                                         "Order PDF's."))
                                + QStringLiteral("\n\n") + aborted,
                            IconError, ButtonOk);
            return false;
        }
        ++done;
    }
    if (progress)
        progress(done, int(files.size()));
    return true;
}

bool RunPdfFolderTests(SharingRun &run, TSettings &settings, bool transfer, const StatusShown &shown,
                       const std::function<bool(const QString &source, const QString &destination)> &copyPdfs)
{
    std::vector<bool> applies(PdfTestCount, true);
    applies[TransferPdfsTest] = transfer;
    for (int t = 0; t < PdfTestCount; ++t)
        shown(t, applies[t] ? TestStatus::Waiting : TestStatus::NotApplicable);
    return runInOrder(
        {
            [&] { return CreateSharedPdfFolder(run); },
            [&] { return TestPdfSaving(run, settings); },
            [&] {
                shown(TransferPdfsTest, TestStatus::Copying);
                return copyPdfs ? copyPdfs(run.previousPdfFolder, run.newPdfFolder)
                                : CopyFolderFiles(run.previousPdfFolder, run.newPdfFolder);
            },
        },
        applies, shown);
}


} // namespace TeamWorking
