/*
 * Points the data module's shared database connection at a file and builds what the window's
 * database label should show. It also finds that file through the ODBC entry in the registry and
 * checks a file's layout version. Captions come from captionOf, and connectionCaption adds a
 * message to the user when opening failed. SwitchDatabaseLink keeps the connection and
 * settings.DatabaseLocation in step, and puts both back when the new file fails. The file checks
 * read through withDatabaseFile read-only, while CheckDatabaseVersion and RunUpgradeChain work on
 * the open connection, the chain re-reading the version before each wizard.
 */
#include "databaseconnection.h"

#include "core/database/connection.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/schema.h"
#include "core/messages.h"
#include "core/settings.h"
#include "platform/registry.h"

#include <QDir>
#include <QFileInfo>

// With home "/home/u", "/home/u/Documents/P/a.db" gives "~/Documents/P". "/srv/shared/P/a.db"
// gives the three parts srv, shared and P, so an ellipsis and "shared/P". A file in the home
// folder itself gives "~", and one in the root gives "/".
QString DatabaseFolderName(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QString folder = QDir::cleanPath(QFileInfo(path).absolutePath());
    const QString home = QDir::cleanPath(QDir::homePath());
    QString head = QStringLiteral("/");
    QString rest = folder.mid(1);
    // Comparing with home plus a slash keeps a sibling such as "/home/u2" from counting as below
    // "/home/u".
    if (folder == home || folder.startsWith(home + QLatin1Char('/'))) {
        head = QStringLiteral("~/");
        rest = folder.mid(home.size() + 1);
    }
    const QStringList parts = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return head == QLatin1String("/") ? head : QStringLiteral("~");
    if (parts.size() <= 2)
        return head + parts.join(QLatin1Char('/'));
    return QStringLiteral("\u2026/") + parts.mid(parts.size() - 2).join(QLatin1Char('/'));
}

QString DatabaseOnText(const QString &path)
{
    return TranslateText(QStringLiteral("Database on %1")).arg(DatabaseFolderName(path));
}

namespace {

DatabaseConnectionCaption captionOf(const QString &path, bool opened)
{
    // An unopened connection gets a "Database not Connected" caption whose hint still carries the
    // path, with connected false.
    if (!opened) {
        const QString notConnected = TranslateText(QStringLiteral("Database not Connected"));
        return {notConnected, notConnected + QStringLiteral(" - ") + path, false};
    }
    return {DatabaseOnText(path), path, true};
}

DatabaseConnectionCaption connectionCaption(const QString &path, bool opened)
{
    // Only a failure reaches the user; the caption is captionOf's either way.
    if (!opened)
        ShowInfoMessage(TranslateText(QStringLiteral("An error occurred while updating the ADO Database Connection.")));
    return captionOf(path, opened);
}

} // namespace

DatabaseConnectionCaption SetDatabaseConnection(TdmOrders &dm, const QString &path)
{
    // When dm is not open, open is not called and the result is the connected caption for path;
    // otherwise it follows dm.open(path).
    return connectionCaption(path, !dm.isOpen() || dm.open(path));
}

DatabaseConnectionCaption SwitchDatabaseConnection(const QString &path)
{
    // Copies of a QSqlDatabase are handles on one named connection, so opening this copy opens the
    // shared one, whatever state it was in.
    QSqlDatabase db = TdmOrders::dbKavelund();
    return connectionCaption(path, openDatabaseFile(db, path));
}

bool SwitchDatabaseLink(TSettings &settings, const QString &sharedPath, DatabaseConnectionCaption *caption)
{
    QSqlDatabase db = TdmOrders::dbKavelund();
    const QString previous = settings.DatabaseLocation;
    const bool wasOpen = db.isOpen();
    // Writes the caption only when the caller gave somewhere to put it; each return path calls it
    // once.
    auto shown = [caption](const QString &path, bool connected) {
        if (caption)
            *caption = captionOf(path, connected);
    };
    // Checked before anything is closed: a location naming no file would
    // otherwise leave the program without a database.
    if (!QFileInfo(sharedPath).isFile() || previous.isEmpty() || !QFileInfo(previous).isFile()) {
        shown(previous, wasOpen);
        return false;
    }
    // From here on the connection is closed. The shared file is judged by IsForeignDatabaseFile
    // before openDatabaseFile touches it.
    db.close();
    settings.DatabaseLocation = sharedPath;
    if (!IsForeignDatabaseFile(sharedPath) && openDatabaseFile(db, sharedPath)) {
        shown(sharedPath, true);
        return true;
    }
    // Rollback: the connection and DatabaseLocation return to the previous file, so the settings
    // never name a file the connection is not on. The result stays false even when reopening
    // works.
    db.close();
    settings.DatabaseLocation = previous;
    const bool reopened = openDatabaseFile(db, previous);
    if (!reopened)
        ShowInfoMessage(TranslateText(QStringLiteral(
            "An error occurred while updating the PROGRAM_NAME ADO Link that PROGRAM_NAME was unable to recover "
            "from.  Please restart PROGRAM_NAME and if problems occur contact Support.")));
    shown(previous, reopened);
    return false;
}

bool GetDatabasePathFromDsn(QString &path)
{
    // path is written only when the key exists.
    const Registry &registry = Registry::instance();
    const QString key = QLatin1String(OdbcDataSourceKey);
    if (!registry.keyExists(RegistryRoot::CurrentUser, key))
        return false;
    path = registry.readString(RegistryRoot::CurrentUser, key, QLatin1String(OdbcDatabaseValue));
    return true;
}

bool IsForeignDatabaseFile(const QString &path)
{
    // A file that fileIsNotADatabase rejects is foreign at once. Otherwise only a definite "no
    // Version table" counts, and an unreadable table list (empty optional) does not.
    if (fileIsNotADatabase(path))
        return true;
    const std::optional<bool> version = HasVersionTable(path);
    return version && !*version;
}

std::optional<bool> HasVersionTable(const QString &path)
{
    // On a connection of its own: the check of the whole file asks too,
    // on its thread.
    std::optional<bool> found;
    withDatabaseFile(
        path, nullptr,
        [&found](QSqlDatabase &db) {
            // collate nocase lets a table named "version" or "VERSION" count too.
            Query q(db, QStringLiteral("select count(*) as n from sqlite_master "
                                       "where type = 'table' and name = :name collate nocase"));
            // found stays empty when the query yields no row, which is how "could not read"
            // differs from "no such table".
            if (q.bind(QStringLiteral(":name"), QStringLiteral("Version")).first())
                found = q.integer(QStringLiteral("n")) > 0;
            return true;
        },
        FileAccess::ReadOnly);
    return found;
}

QString DatabaseFileVersion(const QString &path, QString *reason)
{
    QString version;
    QString why;
    // why is handed to withDatabaseFile as well as set from the query's error text.
    withDatabaseFile(
        path, &why,
        [&](QSqlDatabase &db) {
            Query q(db, QStringLiteral("select VersionStr from Version"));
            if (q.first())
                version = q.text(QStringLiteral("VersionStr"));
            else
                why = q.errorText();
            return true;
        },
        FileAccess::ReadOnly);
    if (version.isEmpty() && reason)
        *reason = why.isEmpty() ? QStringLiteral("no Version row") : why;
    return version;
}

bool CheckDatabaseVersion(QString &version, QString &expectedVersion, QString &notes)
{
    // Set first, so the caller has it on the failure path too.
    expectedVersion = QLatin1String(CurrentDatabaseVersion);
    Query q = TdmOrders::query(QStringLiteral("qryDetectDatabaseVersion"));
    // Only the first row counts; the statement is finished on both paths before returning.
    if (q.isPrepared() && q.first()) {
        notes = q.text(QStringLiteral("BriefNotes"));
        version = q.text(QStringLiteral("VersionStr"));
        q.finish();
        return version == expectedVersion;
    }
    q.finish();
    ShowInfoMessage(TranslateText(QStringLiteral("An error occurred while checking the PROGRAM_NAME Database Version.")));
    // "Unknown" matches none of RunUpgradeChain's starting versions.
    version = QStringLiteral("Unknown");
    return false;
}

bool RunUpgradeChain(QSqlDatabase db, const QString &path, const std::function<void(DatabaseUpgrade)> &runWizard)
{
    // Each wizard brings the file one version further, so a 2.1.0 database
    // passes all three at once.
    struct Step {
        const char *fromVersion;
        DatabaseUpgrade upgrade;
    };
    // The steps run in this order in one pass, each re-reading the version. 2.1.0 becomes 2.1.1
    // after the first wizard, which the second step then matches, and so on. A wizard that leaves
    // the version unchanged makes every later step skip, and the result is still true.
    static constexpr Step chain[] = {
        {"2.1.0", DatabaseUpgrade::Upgrade210to211},
        {"2.1.1", DatabaseUpgrade::Upgrade300to310},
        {"3.1.0", DatabaseUpgrade::Upgrade310to400},
    };
    QString version;
    QString expected;
    QString notes;
    for (const Step &step : chain) {
        // Skipped when the version is already current or is not this step's starting version.
        if (CheckDatabaseVersion(version, expected, notes) || version != QLatin1String(step.fromVersion))
            continue;
        // The wizard works on the file with the connection closed; db is a handle, so this closes
        // the shared connection.
        db.close();
        runWizard(step.upgrade);
        // Returns false with the connection closed; the remaining steps are not tried.
        if (!openDatabaseFile(db, path))
            return false;
    }
    return true;
}

QString IncompatibleVersionMessage(const QString &version, const QString &expectedVersion)
{
    // %1 takes the version found and %2 the expected one.
    return TranslateText("PROGRAM_NAME has detected that it is being used with an incompatible Database version (%1 "
                         "instead of %2).  This may have occurred due to a problem with an Upgrade or with your "
                         "computer.")
        .arg(version, expectedVersion);
}
