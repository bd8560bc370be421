#include "core/database/connection.h"

#include "core/database/sqliterows.h"
#include "platform/ownfile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <sqlite3.h>

#include <atomic>
#include <mutex>
#include <optional>

void prepareSqliteForThreads()
{
    // Refused once SQLite is in use: it then counts, as before.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
}

QSqlDatabase addSqliteConnection(const QString &connectionName)
{
    return QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
}

namespace {

std::function<bool(const QString &)> &readOnlyOpen()
{
    static std::function<bool(const QString &)> readOnly;
    return readOnly;
}

} // namespace

void setReadOnlyOpenForTesting(std::function<bool(const QString &path)> readOnly)
{
    readOnlyOpen() = std::move(readOnly);
}

namespace {

// How openWith opens a file.
enum class Opening {
    Existing,
    Create,
    ReadOnly, // FileAccess::ReadOnly
};

QString encodedFile(const QString &path)
{
    // Encoding the path keeps "?", "#" and "%" in folder names from being
    // read as parts of the URI.
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
}

// The URI that reads the file at path and writes nothing, neither in it
// nor beside it.
QString readOnlyUri(const QString &path)
{
    // With a log beside it, SQLite reads the log too, and would note its
    // readers in the shared memory beside it, or make that when it is
    // missing: the shared memory is only read (the log is then read whole),
    // and without it the file is not opened at all.
    const QFileInfo log(path + QStringLiteral("-wal"));
    if (log.exists() || log.isSymLink())
        return encodedFile(path) + QStringLiteral("?mode=ro&readonly_shm=1");
    // A file in write-ahead-log mode (its read version at offset 19 is 2)
    // without a log is whole as it stands and open nowhere, but SQLite
    // would make a log and shared memory beside it even to read it.
    QFile file(path);
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(20) : QByteArray();
    if (header.size() == 20 && header.at(19) == 2)
        return encodedFile(path) + QStringLiteral("?mode=ro&immutable=1");
    // Any other file is read under SQLite's locks; one whose journal holds
    // a change cut off is refused, not rolled back.
    return encodedFile(path) + QStringLiteral("?mode=ro");
}

QString uriFor(const QString &path, Opening opening)
{
    if (opening == Opening::ReadOnly)
        return readOnlyUri(path);
    if (opening == Opening::Existing && readOnlyOpen() && readOnlyOpen()(path))
        return encodedFile(path) + QStringLiteral("?mode=ro");
    return encodedFile(path) + (opening == Opening::Create ? QStringLiteral("?mode=rwc") : QStringLiteral("?mode=rw"));
}

} // namespace

QString sqliteUri(const QString &path, bool create)
{
    return uriFor(path, create ? Opening::Create : Opening::Existing);
}

bool fileIsNotADatabase(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    static const QByteArray header("SQLite format 3\0", 16);
    return f.read(header.size()) != header;
}

bool databaseIsWritable(const QSqlDatabase &db)
{
    // A table made and rolled back at once changes nothing, but makes SQLite
    // take the write lock and create the journal beside the file, which is
    // what a read-only file or folder refuses.
    auto refusedAsReadOnly = [](const QSqlError &error) {
        // SQLITE_PERM, SQLITE_READONLY, SQLITE_CANTOPEN (also as extended codes).
        const int code = error.nativeErrorCode().toInt() & 0xff;
        return code == 3 || code == 8 || code == 14;
    };
    QSqlQuery begin(db);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return !refusedAsReadOnly(begin.lastError());
    QSqlQuery write(db);
    const bool written = write.exec(QStringLiteral("CREATE TABLE PurvexaWriteCheck (Probe INTEGER)"));
    const QSqlError error = write.lastError();
    write.finish();
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return written || !refusedAsReadOnly(error);
}

namespace {

// The file each open connection was opened on, by connection name. A copy
// of the database may be made on a thread of its own while the program's
// connection works, so the notes are taken under a lock.
struct OpenedFile {
    QString path;
    FileIdentity identity;
};

// A file SQLite reported damage in, on whichever connection: the name it
// was found under and the file that was there then.
struct DamagedFile {
    QString path;
    FileIdentity identity;
    // A command had stored a change in it before the damage was found.
    bool afterStoring = false;
};

class OpenedFiles
{
public:
    void note(const QString &connection, const OpenedFile &file)
    {
        const std::lock_guard lock(mutex_);
        files_.insert(connection, file);
    }
    void markDamaged(const DamagedFile &file)
    {
        if (!file.identity.known)
            return;
        const std::lock_guard lock(mutex_);
        for (const DamagedFile &known : damaged_)
            if (known.identity == file.identity && known.path == file.path)
                return;
        damaged_.append(file);
    }
    void forgetDamage(const FileIdentity &identity)
    {
        const std::lock_guard lock(mutex_);
        damaged_.removeIf([&](const DamagedFile &known) { return known.identity == identity; });
    }
    void markAfterStoring(const FileIdentity &identity)
    {
        const std::lock_guard lock(mutex_);
        for (DamagedFile &known : damaged_)
            if (known.identity == identity)
                known.afterStoring = true;
    }
    // The note on the file, when it is one SQLite found damaged that still
    // lies where it was found: a file renamed over it (a restore) is another
    // file, and a new file that got the number of a removed one is not the
    // one found.
    std::optional<DamagedFile> damaged(const FileIdentity &identity) const
    {
        if (!identity.known)
            return std::nullopt;
        QList<DamagedFile> candidates;
        {
            const std::lock_guard lock(mutex_);
            for (const DamagedFile &known : damaged_)
                if (known.identity == identity)
                    candidates.append(known);
        }
        std::optional<DamagedFile> found;
        for (const DamagedFile &known : candidates) {
            if (!(identityOf(known.path) == known.identity))
                continue;
            if (!found)
                found = known;
            found->afterStoring = found->afterStoring || known.afterStoring;
        }
        return found;
    }
    void forget(const QString &connection)
    {
        const std::lock_guard lock(mutex_);
        files_.remove(connection);
    }
    std::optional<OpenedFile> find(const QString &connection) const
    {
        const std::lock_guard lock(mutex_);
        const auto found = files_.constFind(connection);
        if (found == files_.constEnd())
            return std::nullopt;
        return *found;
    }

private:
    mutable std::mutex mutex_;
    QHash<QString, OpenedFile> files_;
    QList<DamagedFile> damaged_;
};

OpenedFiles &openedFiles()
{
    static OpenedFiles files;
    return files;
}

bool openWith(QSqlDatabase &db, const QString &path, Opening opening, QString *error);

// Opens the file and notes which one it was. The name is looked at before and
// after: a file renamed into its place meanwhile is opened again, so the note
// never speaks of another file than the one opened.
bool openAndNote(QSqlDatabase &db, const QString &path, Opening opening, QString *error)
{
    openedFiles().forget(db.connectionName());
    for (int attempt = 0; attempt < 3; ++attempt) {
        const FileIdentity before = identityOf(path);
        if (!openWith(db, path, opening, error))
            return false;
        const FileIdentity after = identityOf(path);
        // A file made by this very opening had no identity before it.
        if (!before.known || before == after || attempt == 2) {
            openedFiles().note(db.connectionName(), {path, after});
            return true;
        }
    }
    return false;
}

bool openWith(QSqlDatabase &db, const QString &path, Opening opening, QString *error)
{
    auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        db.close();
        return false;
    };
    if (db.isOpen())
        db.close();
    if (path.isEmpty())
        return fail(QStringLiteral("No database file was given."));
    db.setDatabaseName(uriFor(path, opening));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(DbBusyTimeoutMs));
    if (!db.open())
        return fail(db.lastError().text());
    // SQLite reads the file lazily: the first statement is what finds out
    // whether it is a database at all.
    QStringList pragmas = {
        QStringLiteral("PRAGMA busy_timeout = %1").arg(DbBusyTimeoutMs),
        QStringLiteral("PRAGMA foreign_keys = OFF"),
    };
    // A file only read keeps its mode.
    if (opening != Opening::ReadOnly)
        pragmas << QStringLiteral("PRAGMA journal_mode = DELETE");
    for (const QString &pragma : pragmas) {
        QSqlQuery q(db);
        if (!q.exec(pragma))
            return fail(q.lastError().text());
    }
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("select count(*) from sqlite_master")))
        return fail(check.lastError().text());
    // Settled here, on the first connection of the run, rather than in the
    // middle of the first list read.
    SqliteRows::readsDirectly(db);
    if (error)
        error->clear();
    return true;
}
}

bool openDatabaseFile(QSqlDatabase &db, const QString &path, QString *error)
{
    return openAndNote(db, path, Opening::Existing, error);
}

bool databaseFileReplaced(const QSqlDatabase &db)
{
    if (!db.isOpen())
        return false;
    const std::optional<OpenedFile> found = openedFiles().find(db.connectionName());
    if (!found || !found->identity.known)
        return false;
    const FileIdentity now = identityOf(found->path);
    return now.known && !(now == found->identity);
}

bool isDamageError(const QSqlError &error)
{
    if (!error.isValid())
        return false;
    // The driver gives SQLite's (possibly extended) result code.
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    if (numeric && (code == SQLITE_CORRUPT || code == SQLITE_NOTADB))
        return true;
    const QString text = error.text();
    return databaseFailureOf(text) == DatabaseFailure::Damaged
        || text.contains(QLatin1String(sqlite3_errstr(SQLITE_NOTADB)), Qt::CaseInsensitive);
}

void noteDatabaseDamage(const QSqlDatabase &db)
{
    const std::optional<OpenedFile> found = openedFiles().find(db.connectionName());
    if (found)
        openedFiles().markDamaged({found->path, found->identity});
}

void noteDatabaseFileDamage(const QString &path)
{
    if (!path.isEmpty())
        openedFiles().markDamaged({QFileInfo(path).absoluteFilePath(), identityOf(path)});
}

void forgetDatabaseFileDamage(const QString &path)
{
    const FileIdentity identity = identityOf(path);
    if (identity.known)
        openedFiles().forgetDamage(identity);
}

namespace {

// The note on the file the connection was opened on, while that file is
// still there.
std::optional<DamagedFile> damageOf(const QSqlDatabase &db, QString *path = nullptr)
{
    const std::optional<OpenedFile> found = openedFiles().find(db.connectionName());
    if (!found)
        return std::nullopt;
    // Another file in its place (a restore) is not the one found damaged.
    const FileIdentity now = identityOf(found->path);
    if (found->identity.known && now.known && !(now == found->identity))
        return std::nullopt;
    if (path)
        *path = found->path;
    return openedFiles().damaged(found->identity);
}

} // namespace

QString damagedDatabaseFile(const QSqlDatabase &db)
{
    QString path;
    return damageOf(db, &path) ? path : QString();
}

void noteDatabaseDamageAfterStoring(const QSqlDatabase &db)
{
    const std::optional<OpenedFile> found = openedFiles().find(db.connectionName());
    if (found && damageOf(db))
        openedFiles().markAfterStoring(found->identity);
}

bool databaseDamageFoundAfterStoring(const QSqlDatabase &db)
{
    const std::optional<DamagedFile> note = damageOf(db);
    return note && note->afterStoring;
}

bool reopenReplacedDatabaseFile(QSqlDatabase &db, QString *error)
{
    if (!databaseFileReplaced(db))
        return false;
    const QString path = openedFiles().find(db.connectionName()).value_or(OpenedFile()).path;
    return openAndNote(db, path, Opening::Existing, error);
}

bool withDatabaseFile(const QString &path, QString *error, const std::function<bool(QSqlDatabase &db)> &work,
                      FileAccess access)
{
    static std::atomic<int> serial = 0;
    const QString name = QStringLiteral("databaseFile%1").arg(++serial);
    bool ok = false;
    {
        QSqlDatabase db = addSqliteConnection(name);
        if (openAndNote(db, path, access == FileAccess::ReadOnly ? Opening::ReadOnly : Opening::Existing, error))
            ok = work(db);
        db.close();
    }
    openedFiles().forget(name);
    QSqlDatabase::removeDatabase(name);
    return ok;
}

bool openOrCreateDatabaseFile(QSqlDatabase &db, const QString &path, QString *error)
{
    return openAndNote(db, path, Opening::Create, error);
}

DatabaseFailure databaseFailureOf(const QString &reason)
{
    auto names = [&reason](int code) {
        return reason.contains(QLatin1String(sqlite3_errstr(code)), Qt::CaseInsensitive);
    };
    if (names(SQLITE_CORRUPT))
        return DatabaseFailure::Damaged;
    // "database is locked" and "database table is locked".
    if (names(SQLITE_BUSY) || names(SQLITE_LOCKED))
        return DatabaseFailure::Busy;
    return DatabaseFailure::Other;
}

namespace {

// The rows of "pragma quick_check" ("ok", or one per finding); nothing, with
// the error in error, when the check itself failed.
std::optional<QStringList> quickCheckRows(QSqlDatabase &db, QString *error)
{
    QSqlQuery q(db);
    QStringList rows;
    if (q.exec(QStringLiteral("pragma quick_check"))) {
        while (q.next())
            rows << q.value(0).toString();
        if (!q.lastError().isValid() && !rows.isEmpty())
            return rows;
    }
    *error = q.lastError().text();
    return std::nullopt;
}

bool isOk(const QStringList &rows)
{
    return rows == QStringList{QStringLiteral("ok")};
}

} // namespace

bool databaseQuickCheck(QSqlDatabase &db, QString *findings)
{
    QString error;
    const std::optional<QStringList> rows = quickCheckRows(db, &error);
    if (rows && isOk(*rows))
        return true;
    if (findings)
        *findings = rows ? rows->join(QLatin1Char('\n')) : error;
    return false;
}

DatabaseFileCheck checkDatabaseFile(const QString &path, QString *findings, FileAccess access)
{
    QString why;
    std::optional<QStringList> rows;
    withDatabaseFile(
        path, &why,
        [&](QSqlDatabase &db) {
            rows = quickCheckRows(db, &why);
            return true;
        },
        access);
    if (rows && isOk(*rows))
        return DatabaseFileCheck::Intact;
    if (rows)
        why = rows->join(QLatin1Char('\n'));
    if (findings)
        *findings = why;
    // A check that did not run counts as damage only when SQLite said so
    // (on opening, or while it read); a busy or unreadable file is left to
    // the opening to report.
    return rows || databaseFailureOf(why) == DatabaseFailure::Damaged ? DatabaseFileCheck::Damaged
                                                                       : DatabaseFileCheck::Unchecked;
}
