/*
 * Upgrades a database file by working on a copy of it. DatabaseUpgradeRun::run first copies the
 * file to a version-named backup and to "newconvert.mdb" beside it. It then opens that work copy
 * and runs each middle step in its own transaction, and finally puts the work copy in the file's
 * place in one replace. The observer is told of every labelled step through one shared index, so
 * stepStarted and stepFinished calls line up with labels(): first the copy, then each middle step,
 * then the replace. Settings changes that steps queue are applied only after the replace, and
 * never for an archived database. Free helpers give titles, backup names and a check of the linked
 * SQLite version.
 */
#include "maintenance/databaseupgrade.h"

#include "maintenance/upgradesteps.h"

#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/database/databasecopy.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "core/settings.h"
#include "platform/apppaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVersionNumber>

#include <exception>

namespace {

// The oldest library whose ALTER TABLE does what the version steps need
// (DROP COLUMN came with 3.35).
const QVersionNumber OldestSqlite(3, 35);

// The user's sentence, then what the system said.
QString withReason(const QString &text, const QString &reason)
{
    // An empty reason adds nothing, so no blank line is left under the text.
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}

// The code in the backup's name, which follows the first version of each upgrade except the last:
// Upgrade310to400 gives "320".
const char *backupCode(DatabaseUpgrade upgrade)
{
    switch (upgrade) {
    case DatabaseUpgrade::Upgrade210to211: return "210";
    case DatabaseUpgrade::Upgrade300to310: return "300";
    case DatabaseUpgrade::Upgrade310to400: return "320";
    }
    // A value outside the enum gives an empty code, so the name holds "__" at that place.
    return "";
}

} // namespace

QString DatabaseUpgradeTitle(DatabaseUpgrade upgrade)
{
    switch (upgrade) {
    case DatabaseUpgrade::Upgrade210to211:
        return TranslateText(QStringLiteral("Performing Database Upgrade: 2.1.0 to 3.0.0"));
    case DatabaseUpgrade::Upgrade300to310:
        return TranslateText(QStringLiteral("Performing Database Upgrade: 3.0.0 to 3.1.0"));
    case DatabaseUpgrade::Upgrade310to400:
        return TranslateText(QStringLiteral("Performing Database Upgrade: 3.2.0 to 4.0.0"));
    }
    return QString();
}

QString DatabaseUpgradeBackupSuffix(DatabaseUpgrade upgrade)
{
    return QStringLiteral("_DatabaseUpgradeBackup_%1_KavelundPurvexa.mdb.bak").arg(QLatin1String(backupCode(upgrade)));
}

QString DatabaseUpgradeWorkCopyPath(const QString &databasePath)
{
    // The work copy lies in the database's own folder, so the final replace stays within one
    // folder; its fixed name is reused by every run.
    return QFileInfo(databasePath).absoluteDir().filePath(QStringLiteral("newconvert.mdb"));
}

// completeBaseName drops only the last suffix. For example, "/data/KavelundPurvexa.mdb" with
// Upgrade300to310 gives "/data/KavelundPurvexa_DatabaseUpgradeBackup_300_KavelundPurvexa.mdb.bak".
QString DatabaseUpgradeBackupPath(const QString &databasePath, DatabaseUpgrade upgrade)
{
    const QFileInfo info(databasePath);
    return info.absoluteDir().filePath(info.completeBaseName() + DatabaseUpgradeBackupSuffix(upgrade));
}

QList<UpgradeStep> DatabaseUpgradeSteps(DatabaseUpgrade upgrade)
{
    switch (upgrade) {
    case DatabaseUpgrade::Upgrade210to211: return UpgradeStepsFrom210();
    case DatabaseUpgrade::Upgrade300to310: return UpgradeStepsFrom211();
    case DatabaseUpgrade::Upgrade310to400: return UpgradeStepsFrom310();
    }
    return {};
}

QString LinkedSqliteVersion()
{
    // The inner block ends the QSqlDatabase handle before removeDatabase, which Qt requires for a
    // connection to be removed cleanly. If the in-memory database does not open or returns no row,
    // the result is empty.
    const QString name = QStringLiteral("sqliteVersion");
    QString version;
    {
        QSqlDatabase db = addSqliteConnection(name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (db.open()) {
            Query q(db, QStringLiteral("select sqlite_version()"));
            if (q.first())
                version = q.raw().value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return version;
}

QString SqliteVersionWarning(const SqliteVersionProvider &provider)
{
    // An empty or unparsable string gives a null version. For example, "3.31.1" is below 3.35 and
    // draws the outdated warning, while "3.45.0" returns an empty string, meaning no warning.
    const QVersionNumber version = QVersionNumber::fromString(provider());
    if (version.isNull())
        return TranslateText(QStringLiteral(
            "PROGRAM_NAME was unable to detect the SQLite database library on your PC, which might cause problems "
            "with PROGRAM_NAME.\n\nIf any problems occur, please contact Support for more information."));
    if (version < OldestSqlite)
        return TranslateText(QStringLiteral(
                                 "PROGRAM_NAME has detected that you are using v%1 of the SQLite database library.  "
                                 "This is an outdated version of the database library, which might cause problems to "
                                 "occur with the Database Upgrade.\n\nIf any problems occur, please update the SQLite "
                                 "library of your system to version 3.35 or later."))
            .arg(version.toString());
    return QString();
}

DatabaseUpgradeRun::DatabaseUpgradeRun(DatabaseUpgrade upgrade, const QString &databasePath,
                                       bool isArchivedDatabase, QList<UpgradeStep> middleSteps)
    : upgrade_(upgrade)
    , databasePath_(databasePath)
    , isArchivedDatabase_(isArchivedDatabase)
    , middleSteps_(std::move(middleSteps))
{
}

QStringList DatabaseUpgradeRun::labels() const
{
    QStringList out{TranslateText(QStringLiteral("1.  Creating a new database to prepare for conversion"))};
    for (const UpgradeStep &step : middleSteps_)
        out << step.label;
    // The last label's number counts the first step and every middle step: with 3 middle steps it
    // reads "5.".
    out << TranslateText(QStringLiteral("%1.  Copying new Database to proper location.")).arg(middleSteps_.size() + 2);
    return out;
}

bool DatabaseUpgradeRun::run(DatabaseUpgradeObserver &observer)
{
    QString failure;
    int index = 0;
    bool marked = true;
    // finish reports the current index and then advances it, so the next stepStarted names the
    // next label. It resets marked for the next step and returns ok so each caller can stop on
    // failure.
    auto finish = [&](bool ok) {
        observer.stepFinished(index, ok, marked);
        marked = true;
        if (!ok) {
            ShowInfoMessage(failure);
            observer.failureLogged(failure);
        }
        ++index;
        return ok;
    };

    observer.stepStarted(index);
    if (!finish(createWorkCopy(failure)))
        return false;

    UpgradeStepContext context;
    context.isArchivedDatabase = isArchivedDatabase_;
    QString reason;
    bool opened = false;
    // The middle steps run inside withDatabaseFile on the work copy; a failing step breaks the
    // loop and makes stepsDone false.
    const bool stepsDone =
        withDatabaseFile(DatabaseUpgradeWorkCopyPath(databasePath_), &reason, [&](QSqlDatabase &db) {
            opened = true;
            context.db = db;
            bool ok = true;
            for (const UpgradeStep &step : std::as_const(middleSteps_)) {
                observer.stepStarted(index);
                context.failureLeavesLabelBlack = false;
                context.notes.clear();
                const bool stepOk = runMiddleStep(step, context, failure);
                // A step may ask that its failure leave its label black; this flag is cleared
                // before every step.
                marked = !context.failureLeavesLabelBlack;
                if (!(ok = finish(stepOk)))
                    break;
                // Notes are shown only for a step that committed, after its finish, so they never
                // come before a failure's message.
                for (const QString &note : std::as_const(context.notes)) {
                    ShowInfoMessage(note);
                    observer.failureLogged(note);
                }
            }
            // The context's handle is dropped before withDatabaseFile returns, so context.db holds
            // no connection once the work copy is done with.
            context.db = QSqlDatabase();
            return ok;
        });
    // When the work copy never opened, index still points at the first middle step, so that label
    // carries the connection failure.
    if (!opened) {
        // Every version's step 2 begins by connecting to the work copy.
        failure = withReason(TranslateText(QStringLiteral("Failed to connect to the new Database.")), reason);
        observer.stepStarted(index);
        finish(false);
    }
    if (!stepsDone)
        return false;

    observer.stepStarted(index);
    if (!finish(replaceDatabase(failure)))
        return false;

    // Flags that record rows the steps added belong to the upgraded file: set
    // only once it is the database.
    if (!isArchivedDatabase_ && !context.settingsChanges.isEmpty()) {
        // Each queued change edits the settings in order, and they are saved once after the last.
        for (const auto &change : std::as_const(context.settingsChanges))
            change(App().Settings);
        SaveSettings();
    }
    return true;
}

bool DatabaseUpgradeRun::createWorkCopy(QString &failure)
{
    const QString workCopy = DatabaseUpgradeWorkCopyPath(databasePath_);
    // A journal left by an earlier, interrupted run would be played into the
    // fresh copy.
    removeDatabaseFile(workCopy);
    QString reason;
    // The backup is made before the work copy, so a failed backup stops the run before any work
    // copy exists.
    if (!copyDatabaseFile(databasePath_, DatabaseUpgradeBackupPath(databasePath_, upgrade_), &reason)) {
        failure = withReason(TranslateText(QStringLiteral("Failed to create the backup database for conversion.")),
                             reason);
        return false;
    }
    if (!copyDatabaseFile(databasePath_, workCopy, &reason)) {
        failure = withReason(TranslateText(QStringLiteral("Failed to create the new database for conversion.")),
                             reason);
        return false;
    }
    return true;
}

QString DatabaseUpgradeError(const QString &message)
{
    return TranslateText(QStringLiteral("An error occurred while upgrading the Database, with message: %1.  "
                                        "Please contact Support for further information."))
        .arg(message);
}

bool DatabaseUpgradeRun::runMiddleStep(const UpgradeStep &step, UpgradeStepContext &context, QString &failure)
{
    // The step's changes land together; what a failed one wrote is of no
    // account, as the work copy is thrown away, but it stays out of sight.
    // Messages a step leaves for after its transaction come before its
    // failure's.
    TransactionScope tx(context.db);
    if (!tx.begun()) {
        failure = DatabaseUpgradeError(tx.errorText());
        return false;
    }
    try {
        if (!step.run(context, failure))
            return false;
    } catch (const std::exception &e) {
        // The exception's text is read in the local 8-bit encoding and wrapped in the same message
        // as other step errors.
        failure = DatabaseUpgradeError(QString::fromLocal8Bit(e.what()));
        return false;
    }
    // A commit failure fails the step even when its own run succeeded.
    if (!tx.commit()) {
        failure = DatabaseUpgradeError(tx.errorText());
        return false;
    }
    return true;
}

bool DatabaseUpgradeRun::replaceDatabase(QString &failure)
{
    const QString workCopy = DatabaseUpgradeWorkCopyPath(databasePath_);
    // The database keeps its mode (a shared file stays shared).
    AppPaths::setReplacementMode(workCopy, databasePath_);
    // There is never a moment without a database, and a failure leaves the
    // old one whole.
    QString reason;
    // On failure, withReason adds the system's reason under the user's sentence.
    if (!replaceFileInOneStep(workCopy, databasePath_, &reason)) {
        failure = withReason(
            TranslateText(QStringLiteral("Failed to copy the newly converted database back to the original.")),
            reason);
        return false;
    }
    return true;
}
