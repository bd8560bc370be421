#include "startupload.h"

#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/schema.h"
#include "core/database/transactionscope.h"
#include "core/displayformat.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/startdefaults.h"
#include "platform/apppaths.h"
#include "platform/clock.h"

#include <QDir>
#include <QFileInfo>

#include <optional>


namespace {

bool isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// True when folder holds the program's database file (any case: the file
// may have been copied from Windows).
bool folderHoldsDatabase(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    return isFile(AppPaths::findFileNoCase(folder, QLatin1String(Product::DatabaseFileName)));
}

} // namespace

void DatabaseFileCheckAhead::start(const QString &path)
{
    if (!isFile(path) || check_.valid())
        return;
    path_ = path;
    // The check opens the file to write: another program's file is left as
    // it is (the load names it).
    check_ = std::async(std::launch::async, [path] {
        return IsForeignDatabaseFile(path) ? DatabaseFileCheck::Unchecked : checkDatabaseFile(path);
    });
}

std::future<DatabaseFileCheck> DatabaseFileCheckAhead::take(const QString &path)
{
    if (path != path_)
        return {};
    path_.clear();
    return std::move(check_);
}

StartupLoad::StartupLoad(StartupLoadHost &host, StartupServices &services, TdmOrders &dm,
                         DatabaseFileCheckAhead *ahead)
    : host_(host)
    , services_(services)
    , dm_(dm)
    , ahead_(ahead)
{
}

StartupLoad::Outcome StartupLoad::tmrLoadOrdersTimer()
{
    TSettings &s = App().Settings;
    host_.setOrderSearchEnabled(false);

    if (!resolveDatabaseFile()) {
        host_.setOrderTreeVisible(false);
        host_.setLoadingPanelVisible(false);
        return stop(NoDatabase);
    }

    const DatabaseConnectionCaption caption = SetDatabaseConnection(dm_, s.DatabaseLocation);
    host_.showDatabaseConnection(caption.text, caption.hint);
    host_.setOrderTreeVisible(false);
    host_.setLoadingPanelVisible(true);
    dm_.close();

    // Whatever the file turns out to be, what killed runs left beside it and
    // beside the backups goes now rather than when the same command runs again.
    services_.removeAbandonedWorkFiles();

    // An empty file or another program's would only fail every version
    // check: it is named once, and nothing of it is backed up or opened.
    if (IsForeignDatabaseFile(s.DatabaseLocation)) {
        showDatabaseErrorMessage(
            TranslateText(QStringLiteral("The file below is not a PROGRAM_NAME Database.  It may be empty or damaged, "
                                         "or belong to another program."))
            + QStringLiteral("\n\n") + QDir::toNativeSeparators(s.DatabaseLocation));
        return stop(NotADatabase);
    }

    // A file damaged in its middle opens and passes every check of its
    // layout; it would fail only where a reader or a write met a damaged
    // page, after the backups had tried to copy it. SQLite reads it whole:
    // a damaged file is neither written nor backed up, and the newest backup
    // is offered in its place. Before the day's backups the check comes
    // first; on a later start it reads the file on a connection of its own
    // while the list loads, and whatever writes waits for its verdict. A
    // check of this file begun before the load serves either way.
    std::future<DatabaseFileCheck> fileCheck;
    if (ahead_)
        fileCheck = ahead_->take(s.DatabaseLocation);
    if (services_.dailyBackupsDue()) {
        const DatabaseFileCheck verdict = fileCheck.valid() ? fileCheck.get() : checkDatabaseFile(s.DatabaseLocation);
        if (verdict == DatabaseFileCheck::Damaged && !restoreDamagedDatabase(s.DatabaseLocation))
            return stop(DamagedFile);
    } else if (!fileCheck.valid()) {
        fileCheck = std::async(std::launch::async, [path = s.DatabaseLocation] { return checkDatabaseFile(path); });
    }
    // The verdict, where the load is about to write: a damaged file is
    // closed and the backup offered; one restored in its place is loaded
    // from the start.
    const auto endAfterCheck = [&](FileCheckResult result) -> std::optional<Outcome> {
        switch (result) {
        case FileCheckResult::Passed:
            return std::nullopt;
        case FileCheckResult::Restored:
            return tmrLoadOrdersTimer();
        case FileCheckResult::Refused:
            break;
        }
        dm_.close();
        return stop(DamagedFile);
    };
    const auto checkedBeforeWriting = [&] { return endAfterCheck(awaitFileCheck(fileCheck, s.DatabaseLocation)); };

    const QString linkError = TranslateText(QStringLiteral(
        "An Error occurred while PROGRAM_NAME was initialising the Database Link.  This may have occurred due to a "
        "problem with the Installation, an Upgrade or with your computer."));
    if (!dm_.open(s.DatabaseLocation)) {
        showDatabaseErrorMessage(linkError);
        return stop(LinkFailed);
    }

    // An upgrade writes: no wizard runs before the check has passed.
    FileCheckResult beforeUpgrade = FileCheckResult::Passed;
    const bool chained = RunUpgradeChain(TdmOrders::dbKavelund(), s.DatabaseLocation, [&](DatabaseUpgrade upgrade) {
        if (beforeUpgrade == FileCheckResult::Passed)
            beforeUpgrade = awaitFileCheck(fileCheck, s.DatabaseLocation);
        if (beforeUpgrade == FileCheckResult::Passed)
            services_.runUpgradeWizard(upgrade, s.DatabaseLocation);
    });
    if (const std::optional<Outcome> ended = endAfterCheck(beforeUpgrade))
        return *ended;
    if (!chained) {
        showDatabaseErrorMessage(linkError);
        return stop(LinkFailed);
    }
    QString version;
    QString expected;
    QString notes;
    if (!CheckDatabaseVersion(version, expected, notes)) {
        showDatabaseErrorMessage(IncompatibleVersionMessage(version, expected));
        return stop(IncompatibleVersion);
    }

    // A file of the right version may still have lost a table or column (an
    // interrupted copy, a hand repair): every reader would fail on its own.
    // It is named once, before anything reads or writes it.
    const QStringList layoutFaults = CheckDatabaseLayout(TdmOrders::dbKavelund());
    if (!layoutFaults.isEmpty()) {
        showDamagedLayout(layoutFaults);
        return stop(DamagedLayout);
    }

    // Only a database that opened and passed the checks is backed up: the
    // copies of a damaged one would fail, each blaming something else,
    // before the user learnt what is wrong.
    dm_.close();
    services_.createDailyBackups();

    if (!dm_.isOpen() && !dm_.open(s.DatabaseLocation)) {
        showCannotLocateDatabase();
        host_.setOrderTreeVisible(false);
        host_.setLoadingPanelVisible(false);
        return stop(ReopenFailed);
    }

    // Every write would fail with a message of its own: the user is told
    // once, and what writes stays off.
    const bool readOnly = !databaseIsWritable(TdmOrders::dbKavelund());
    host_.setDatabaseReadOnly(readOnly);
    if (readOnly)
        showReadOnlyDatabase(s.DatabaseLocation);

    // A failed repair is tried again at the next start.
    if (!readOnly && !s.SetAttachmentMemosToComplete) {
        if (const std::optional<Outcome> ended = checkedBeforeWriting())
            return *ended;
        if (CompleteAttachmentMemos(TdmOrders::dbKavelund())) {
            s.SetAttachmentMemosToComplete = true;
            SaveSettings();
        }
    }

    host_.loadOrders();
    // The commands, the one-time rows, the users' repairs and the sample
    // orders all may write.
    if (const std::optional<Outcome> ended = checkedBeforeWriting())
        return *ended;
    host_.enableCommands(true);
    if (!readOnly) {
        // Made once, after the list: a file without them reads slower and
        // gives the same rows. One that cannot be made now is made at a
        // later start.
        QSqlDatabase db = TdmOrders::dbKavelund();
        AddMissingLayoutIndexes(db);
        addOneTimeDefaults();
    }
    services_.loadUsers(!readOnly);

    if (!readOnly && host_.firstRunFlag() && !s.DemoEntryAdded && s.SampleOrdersCheckbox) {
        host_.setFirstRunFlag(false);
        host_.showSampleOrders();
        s.SampleOrdersCheckbox = true;
    }
    if (host_.actOrderFlag())
        host_.startNewOrderFromAct();
    services_.startUpdatePoll();
    host_.setOrderSearchEnabled(true);
    if (host_.alertsPending()) {
        host_.setAlertsPending(false);
        host_.showOverdueAlerts();
    }
    return Loaded;
}

QString DatabaseFileLocated(const QString &setting)
{
    if (!setting.isEmpty())
        return setting;
    QString dsnPath;
    if (GetDatabasePathFromDsn(dsnPath))
        return dsnPath;
    if (!App().DocumentsFolder.isEmpty())
        return AppPaths::findFileNoCase(App().DocumentsFolder, QLatin1String(Product::DatabaseFileName));
    return setting;
}

bool StartupLoad::resolveDatabaseFile()
{
    TSettings &s = App().Settings;
    const QString defaultName = QLatin1String(Product::DatabaseFileName);
    s.DatabaseLocation = DatabaseFileLocated(s.DatabaseLocation);
    if (isFile(s.DatabaseLocation))
        return true;

    const int answer = ShowTaskMessage(
        TranslateText(QStringLiteral("PROGRAM_NAME was unable to locate or could not access its Database.  Would you "
                                     "like PROGRAM_NAME to attempt to use the Default Database in its Program "
                                     "Folder to correct this problem?")),
        IconWarning, ButtonYes | ButtonNo);
    if (answer != mrYes) {
        showCannotLocateDatabase();
        return false;
    }
    if (folderHoldsDatabase(App().DocumentsFolder))
        s.DatabaseLocation = AppPaths::findFileNoCase(App().DocumentsFolder, defaultName);
    if (s.DatabaseLocation.isEmpty() || !folderHoldsDatabase(QFileInfo(s.DatabaseLocation).absolutePath())) {
        showCannotLocateDatabase();
        return false;
    }
    return true;
}

void StartupLoad::showCannotLocateDatabase()
{
    showDatabaseErrorMessage(TranslateText(QStringLiteral(
        "PROGRAM_NAME is unable to locate or could not access its Database.  This error may have occurred due to a "
        "problem with the Installation, an Upgrade or with your computer or network.")));
}

void StartupLoad::showReadOnlyDatabase(const QString &path)
{
    ShowTaskMessage(TranslateText(QStringLiteral("PROGRAM_NAME can only read its Database:"))
                        + QStringLiteral("\n\n") + QDir::toNativeSeparators(path) + QStringLiteral("\n\n")
                        + TranslateText(QStringLiteral("The file or its folder is read-only, so your Orders are shown "
                                                       "but cannot be changed.  To change them, make sure that you "
                                                       "may write to the file and its folder, then start "
                                                       "PROGRAM_NAME again.")),
                    IconWarning, ButtonOk);
}

void StartupLoad::showDamagedLayout(const QStringList &faults)
{
    // A file of an older layout may lack dozens of columns: the first ones
    // show what is wrong, and the count says how much more there is.
    constexpr int shown = 25;
    QString list = QStringList(faults.mid(0, shown)).join(QLatin1Char('\n'));
    if (faults.size() > shown)
        list += QStringLiteral("\n\u2026 (+%1)").arg(faults.size() - shown);
    showDatabaseErrorMessage(TranslateText(QStringLiteral("PROGRAM_NAME has found that tables or columns of its "
                                                          "Database are missing or of the wrong type:"))
                             + QStringLiteral("\n\n") + list);
}

bool StartupLoad::restoreDamagedDatabase(const QString &path)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    const DatabaseBackupOffer backup = services_.newestDatabaseBackup();
    if (backup.path.isEmpty()) {
        showDatabaseErrorMessage(
            TranslateText(QStringLiteral("PROGRAM_NAME has found that its Database below is damaged, and nothing has "
                                         "been written to it:\n\n%1\n\nThere is no backup from which PROGRAM_NAME "
                                         "could restore it.  If you keep a copy of your Database elsewhere, put it "
                                         "in the place of this file and start PROGRAM_NAME again."))
                .arg(shownPath));
        return false;
    }
    const QString written =
        FormatDateTime(MediumDateFormatFor(App().Settings.MediumDateFormat), backup.written);
    const QString question =
        TranslateText(QStringLiteral("PROGRAM_NAME has found that its Database below is damaged, and nothing has been "
                                     "written to it:\n\n%1\n\nThe newest backup of your Database was made on "
                                     "%2:\n\n%3\n\nWould you like PROGRAM_NAME to put this backup in the place of "
                                     "the damaged Database?  The damaged Database is kept as %4.  If you answer No, "
                                     "your Order Information will not be loaded."))
            .arg(shownPath, written, QDir::toNativeSeparators(backup.path),
                 QDir::toNativeSeparators(backup.damagedKeptAs));
    // Replacing the database must be chosen, as with the restore commands.
    if (ShowTaskMessage(question, IconWarning, ButtonYes | ButtonNo, ButtonNo) != mrYes)
        return false;
    // The restore checked its copy before it took the database's place.
    return services_.restoreDatabaseBackup(backup, path);
}

StartupLoad::FileCheckResult StartupLoad::awaitFileCheck(std::future<DatabaseFileCheck> &check, const QString &path)
{
    // Taken once: the later waits of the same load find it passed.
    if (!check.valid() || check.get() != DatabaseFileCheck::Damaged)
        return FileCheckResult::Passed;
    // As when the check came first: nothing of the damaged file is shown or kept open.
    dm_.close();
    host_.setOrderTreeVisible(false);
    host_.setLoadingPanelVisible(true);
    return restoreDamagedDatabase(path) ? FileCheckResult::Restored : FileCheckResult::Refused;
}

void StartupLoad::showDatabaseErrorMessage(const QString &firstText)
{
    const QString lineBreaks = QStringLiteral("\n\n");
    ShowTaskMessage(firstText + lineBreaks
                        + TranslateText(QStringLiteral(
                            "To prevent problems occurring, your Order Information will not be loaded.  Please note "
                            "that PROGRAM_NAME may encounter other errors if you continue to use it."))
                        + lineBreaks
                        + TranslateText(QStringLiteral("To repair your Database, please see the PROGRAM_NAME Help "
                                                       "File for information on contacting our Support team.")),
                    IconError, ButtonOk);
}

StartupLoad::Outcome StartupLoad::stop(Outcome outcome)
{
    // Releasing the backup lock re-arms the poll; a load that did not finish
    // must not poll (a reload would read a database that was refused).
    host_.stopUpdatePoll();
    return outcome;
}

void StartupLoad::addOneTimeDefaults()
{
    TSettings &s = App().Settings;
    struct Job {
        bool TSettings::*done;
        bool (StartupServices::*run)();
        bool saveNow;
    };
    // The order units' flag is kept for the next save, as it always was.
    static constexpr Job jobs[] = {
        {&TSettings::CarriersPricesInserted, &StartupServices::addDefaultCarriersAndDeliveryPrices, true},
        {&TSettings::CurrenciesInserted, &StartupServices::addDefaultCurrencies, true},
        {&TSettings::DepartmentCodesInserted, &StartupServices::addDefaultDepartmentCodes, true},
        {&TSettings::OrderTemplatesInserted, &StartupServices::addDefaultChartTemplates, true},
        {&TSettings::AddPurchasersAndPurchaseMethods, &StartupServices::addDefaultPurchasersAndPaymentMethods, true},
        {&TSettings::AddedShippingAddresses, &StartupServices::addOwnCompanyShippingAddress, true},
        {&TSettings::InsertOrderUnitsDefaults, &StartupServices::addDefaultOrderUnits, false},
    };
    for (const Job &job : jobs) {
        if (s.*job.done)
            continue;
        // A job that failed keeps its flag off, so the next start tries again.
        if (!(services_.*job.run)())
            continue;
        s.*job.done = true;
        if (job.saveNow)
            SaveSettings();
    }
}

bool CompleteAttachmentMemos(const QSqlDatabase &db)
{
    TransactionScope tx(db);
    if (!tx.begun())
        return false;
    // instr() matches the exact text, as the memo writers spell it.
    Query q(db, QStringLiteral("update Tasks set Completed = 1, CompletedDate = :now "
                               "where Completed = 0 and (instr(TaskShort, :attached) > 0 "
                               "or instr(TaskShort, :attachment) > 0)"));
    q.bind(QStringLiteral(":now"), Clock::now())
        .bind(QStringLiteral(":attached"), QStringLiteral("File attached, "))
        .bind(QStringLiteral(":attachment"), QStringLiteral("File Attachment - "));
    return q.isPrepared() && q.exec() && tx.commit();
}
