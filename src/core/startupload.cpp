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

StartupLoad::StartupLoad(StartupLoadHost &host, StartupServices &services, TdmOrders &dm)
    : host_(host)
    , services_(services)
    , dm_(dm)
{
}

StartupLoad::Outcome StartupLoad::tmrLoadOrdersTimer()
{
    TSettings &s = App().Settings;
    host_.setOrderSearchEnabled(false);

    // No start reads every page, so damage a command met during the day is
    // told here by the connection: nothing more reads or writes the file
    // before the user has chosen.
    // With the orders put away the user may have put a sound copy in the
    // damaged file's place, by renaming it there or copying it over the
    // file; a copy keeps the file's identity, so the file now there is
    // read whole and checked.
    const QString damaged = damagedDatabaseFile(TdmOrders::dbKavelund());
    if (!damaged.isEmpty() && QFileInfo(damaged) == QFileInfo(s.DatabaseLocation)) {
        if (!host_.ordersPutAway()
            || services_.checkWholeDatabaseFile(s.DatabaseLocation) != DatabaseFileCheck::Intact) {
            host_.enableCommands(false);
            return damagedFile(s.DatabaseLocation);
        }
        forgetDatabaseFileDamage(s.DatabaseLocation);
    }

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
        return notLoaded(NotADatabase, TranslateText(QStringLiteral("Your Orders are not loaded because the Database "
                                                                    "file is not a PROGRAM_NAME Database.")));
    }

    // SQLite is not asked to read the whole file at every start: that holds
    // a read lock over the file for as long as it reads, and another
    // computer's save waits behind it until its busy time-out fails it. The
    // whole file is read where it is read anyway (the day's backups, an
    // upgrade's copy) and where a fault needs telling apart from damage,
    // always under the shared lock, so that the others are told the
    // database is in use instead; elsewhere damage is found where the start
    // reads, and whatever SQLite calls damaged there gets the same one
    // message.
    const QString linkError = TranslateText(QStringLiteral(
        "An Error occurred while PROGRAM_NAME was initialising the Database Link.  This may have occurred due to a "
        "problem with the Installation, an Upgrade or with your computer."));
    const QString linkFailed = TranslateText(
        QStringLiteral("Your Orders are not loaded because the Database could not be opened."));
    QString why;
    if (!dm_.open(s.DatabaseLocation, &why)) {
        if (databaseFailureOf(why) == DatabaseFailure::Damaged)
            return damagedFile(s.DatabaseLocation);
        showDatabaseErrorMessage(linkError);
        return notLoaded(LinkFailed, linkFailed);
    }
    // The version is read several times below, each failure shown on its
    // own: a damaged page under it is named once, first.
    {
        Query version(TdmOrders::dbKavelund(), QStringLiteral("select VersionStr from Version"));
        if (!version.first() && databaseFailureOf(version.errorText()) == DatabaseFailure::Damaged) {
            version.finish();
            return damagedFile(s.DatabaseLocation);
        }
    }

    // An upgrade copies and writes the whole file: it is read whole first.
    // When another computer holds the lock, the upgrade's own copy is
    // checked before anything is converted.
    bool upgradeRefused = false;
    const bool chained = RunUpgradeChain(TdmOrders::dbKavelund(), s.DatabaseLocation, [&](DatabaseUpgrade upgrade) {
        if (!upgradeRefused)
            upgradeRefused = wholeFileDamaged(s.DatabaseLocation);
        if (!upgradeRefused)
            services_.runUpgradeWizard(upgrade, s.DatabaseLocation);
    });
    if (upgradeRefused)
        return damagedFile(s.DatabaseLocation);
    if (!chained) {
        showDatabaseErrorMessage(linkError);
        return notLoaded(LinkFailed, linkFailed);
    }
    QString version;
    QString expected;
    QString notes;
    if (!CheckDatabaseVersion(version, expected, notes)) {
        showDatabaseErrorMessage(IncompatibleVersionMessage(version, expected));
        return notLoaded(IncompatibleVersion, TranslateText(QStringLiteral("Your Orders are not loaded because the "
                                                                           "Database version is incompatible.")));
    }

    // A file of the right version may still have lost a table or column (an
    // interrupted copy, a hand repair): every reader would fail on its own.
    // It is named once, before anything reads or writes it.
    const QStringList layoutFaults = CheckDatabaseLayout(TdmOrders::dbKavelund());
    if (!layoutFaults.isEmpty()) {
        if (wholeFileDamaged(s.DatabaseLocation))
            return damagedFile(s.DatabaseLocation);
        showDamagedLayout(layoutFaults);
        return notLoaded(DamagedLayout, TranslateText(QStringLiteral("Your Orders are not loaded because tables or "
                                                                     "columns of the Database are missing or of the "
                                                                     "wrong type.")));
    }

    // The day's backups read the whole file: its check comes first, under
    // the same lock, so that a damaged file is never copied into them.
    dm_.close();
    const DailyBackupResult backups = services_.createDailyBackups(s.DatabaseLocation);
    if (backups == DailyBackupResult::Damaged)
        return damagedFile(s.DatabaseLocation);

    if (!dm_.isOpen() && !dm_.open(s.DatabaseLocation, &why)) {
        if (databaseFailureOf(why) == DatabaseFailure::Damaged)
            return damagedFile(s.DatabaseLocation);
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

    // A failed repair is tried again at the next start. It writes before the
    // list has read the file: once in a settings file's life, so the file
    // is read whole first when the backups did not (a new user's first
    // start makes its own local backups, and has). While another computer
    // holds the lock the file is not read, and the repair waits for a later
    // start.
    if (!readOnly && !s.SetAttachmentMemosToComplete) {
        const std::optional<DatabaseFileCheck> checked = backups == DailyBackupResult::Made
            ? std::optional(DatabaseFileCheck::Intact)
            : services_.checkWholeDatabaseFile(s.DatabaseLocation);
        if (checked == DatabaseFileCheck::Damaged)
            return damagedFile(s.DatabaseLocation);
        if (checked) {
            if (CompleteAttachmentMemos(TdmOrders::dbKavelund(), &why)) {
                s.SetAttachmentMemosToComplete = true;
                SaveSettings();
            } else if (databaseFailureOf(why) == DatabaseFailure::Damaged) {
                return damagedFile(s.DatabaseLocation);
            }
        }
    }

    // What the list could not read is said once: as damage, when SQLite
    // finds the file damaged, before any of it is shown; otherwise (another
    // computer writing a long change, say) the list is read once more and
    // tells what fails as it always does.
    if (!host_.loadOrders(true).isEmpty()) {
        if (wholeFileDamaged(s.DatabaseLocation))
            return damagedFile(s.DatabaseLocation);
        host_.loadOrders(false);
    }
    host_.enableCommands(true);
    if (!readOnly) {
        // Made once, after the list: a file without them reads slower and
        // gives the same rows. One that cannot be made now is made at a
        // later start.
        services_.addMissingLayoutIndexes();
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
    // A command that stored its change before a read after it found the
    // damage: its change is in the file.
    const QString found = databaseDamageFoundAfterStoring(TdmOrders::dbKavelund())
        ? TranslateText(QStringLiteral("PROGRAM_NAME has found that its Database below is damaged.  What you stored "
                                       "before the damage was found has been written to it, and nothing has been "
                                       "written to it since:"))
        : TranslateText(QStringLiteral("PROGRAM_NAME has found that its Database below is damaged, and nothing has "
                                       "been written to it:"));
    const QString head = found + QStringLiteral("\n\n") + QDir::toNativeSeparators(path) + QStringLiteral("\n\n");
    const DatabaseBackupOffer backup = services_.newestDatabaseBackup();
    const QStringList passedOver = BackupsPassedOver(backup.damaged, backup.notRegular);
    const QString passedOverList = passedOver.join(QLatin1Char('\n'));
    if (backup.path.isEmpty()) {
        showDatabaseErrorMessage(
            head
            + (passedOver.isEmpty()
                   ? TranslateText(QStringLiteral("There is no backup from which PROGRAM_NAME could restore it.  If "
                                                  "you keep a copy of your Database elsewhere, put it in the place of "
                                                  "this file and start PROGRAM_NAME again."))
                   : TranslateText(QStringLiteral("None of its backups can take its place:\n\n%1\n\nIf you keep a "
                                                  "copy of your Database elsewhere, put it in the place of this file "
                                                  "and start PROGRAM_NAME again."))
                         .arg(passedOverList)));
        return false;
    }
    const QString written =
        FormatDateTime(MediumDateFormatFor(App().Settings.MediumDateFormat), backup.written);
    const QString shownBackup = QDir::toNativeSeparators(backup.path);
    const QString keptAs = QDir::toNativeSeparators(backup.damagedKeptAs);
    const QString question = head
        + (passedOver.isEmpty()
               ? TranslateText(QStringLiteral("The newest backup of your Database was made on %1:\n\n%2\n\nWould you "
                                              "like PROGRAM_NAME to put this backup in the place of the damaged "
                                              "Database?  The damaged Database is kept as %3.  If you answer No, your "
                                              "Order Information will not be loaded."))
                     .arg(written, shownBackup, keptAs)
               : passedOverList + QStringLiteral("\n\n")
                   + TranslateText(QStringLiteral("The newest intact backup of your Database was made on "
                                                  "%1:\n\n%2\n\nWould you like PROGRAM_NAME to put this backup in "
                                                  "the place of the damaged Database?  The damaged Database is kept "
                                                  "as %3.  If you answer No, your Order Information will not be "
                                                  "loaded."))
                         .arg(written, shownBackup, keptAs));
    // Replacing the database must be chosen, as with the restore commands.
    if (ShowTaskMessage(question, IconWarning, ButtonYes | ButtonNo, ButtonNo) != mrYes)
        return false;
    // The restore checked its copy before it took the database's place.
    return services_.restoreDatabaseBackup(backup, path);
}

QStringList BackupsPassedOver(const QStringList &damaged, const QStringList &notRegular)
{
    QStringList lines;
    for (const QString &path : damaged)
        lines << TranslateText(QStringLiteral("The backup %1 is damaged as well.")).arg(QDir::toNativeSeparators(path));
    for (const QString &path : notRegular)
        lines << TranslateText(QStringLiteral("The backup %1 is no regular file (it may be a link to another "
                                              "file), so it is not restored."))
                     .arg(QDir::toNativeSeparators(path));
    return lines;
}

bool StartupLoad::wholeFileDamaged(const QString &path)
{
    // A check refused by another computer's lock, or one that could not
    // read the file, finds nothing: the start goes on as it would without.
    return services_.checkWholeDatabaseFile(path) == DatabaseFileCheck::Damaged;
}

StartupLoad::Outcome StartupLoad::damagedFile(const QString &path)
{
    // Nothing of the damaged file is shown or kept open; one restored in its
    // place is loaded from the start.
    dm_.close();
    host_.setOrderTreeVisible(false);
    host_.setLoadingPanelVisible(true);
    if (restoreDamagedDatabase(path))
        return tmrLoadOrdersTimer();
    return notLoaded(DamagedFile, TranslateText(QStringLiteral("Your Orders are not loaded because the Database file "
                                                               "is damaged.")));
}

StartupLoad::Outcome StartupLoad::notLoaded(Outcome outcome, const QString &why)
{
    // Not a load that never ends: the pane says why there are no orders, and
    // they stay put away until a load reads the file again.
    host_.showOrdersNotLoaded(why);
    return stop(outcome);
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

bool CompleteAttachmentMemos(const QSqlDatabase &db, QString *error)
{
    TransactionScope tx(db);
    const auto failed = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (!tx.begun())
        return failed(tx.errorText());
    // instr() matches the exact text, as the memo writers spell it.
    Query q(db, QStringLiteral("update Tasks set Completed = 1, CompletedDate = :now "
                               "where Completed = 0 and (instr(TaskShort, :attached) > 0 "
                               "or instr(TaskShort, :attachment) > 0)"));
    q.bind(QStringLiteral(":now"), Clock::now())
        .bind(QStringLiteral(":attached"), QStringLiteral("File attached, "))
        .bind(QStringLiteral(":attachment"), QStringLiteral("File Attachment - "));
    if (!q.isPrepared() || !q.exec())
        return failed(q.errorText());
    return tx.commit() || failed(tx.errorText());
}
