#include "core/database/databasecopy.h"

#include "core/database/connection.h"
#include "core/database/query.h"
#include "core/database/sqliterows.h"
#include "core/database/transactionscope.h"
#include "platform/apppaths.h"
#include "platform/wholefile.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <atomic>

namespace {

bool failWith(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

QString journalOf(const QString &path)
{
    return path + QStringLiteral("-journal");
}

bool quickCheck(QSqlDatabase &db, QString *reason)
{
    QString findings;
    if (databaseQuickCheck(db, &findings))
        return true;
    *reason = QStringLiteral("The copy of the database is damaged: ") + findings;
    return false;
}

// The end of making a copy at part: when it failed, the part goes and the
// reason is told.
bool endCopy(bool made, const QString &part, const QString &reason, QString *error)
{
    if (!made) {
        removeDatabaseFile(part);
        return failWith(error, reason);
    }
    if (error)
        error->clear();
    return true;
}

} // namespace

bool makeCheckedDatabaseCopy(const QString &source, const QString &path, QString *error,
                             const DatabaseCopyChange &change)
{
    QString reason;
    const QString part = QFileInfo(path).absoluteFilePath();
    // VACUUM INTO writes only into a new (or empty) file.
    removeDatabaseFile(part);

    const bool copied = withDatabaseFile(source, &reason, [&](QSqlDatabase &db) {
        Query q(db, QStringLiteral("vacuum into :target"));
        if (q.bind(QStringLiteral(":target"), QVariant(part)).exec())
            return true;
        reason = q.errorText();
        return false;
    });
    if (!copied) {
        removeDatabaseFile(part);
        return failWith(error, reason);
    }

    const bool sound = withDatabaseFile(part, &reason, [&](QSqlDatabase &db) {
        if (change) {
            TransactionScope tx(db);
            if (!tx.begun()) {
                reason = tx.errorText();
                return false;
            }
            if (!change(db, &reason))
                return false;
            if (!tx.commit()) {
                reason = tx.errorText();
                return false;
            }
        }
        return quickCheck(db, &reason);
    });
    return endCopy(sound, part, reason, error);
}

namespace {

QString quotedName(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// What a partial copy takes over of its source besides the rows.
struct DatabaseLayout {
    // Settings of the new file, before its first table (attached files
    // must share one text encoding); then the header's numbers.
    QStringList settings;
    QStringList numbers;
    QStringList tables;
    QStringList tableSql;
    // Indexes, triggers and views: made once the rows are in, so that no
    // trigger fires on them and each index is built in one go.
    QStringList laterSql;
    bool counters = false;
};

bool readLayout(QSqlDatabase &db, DatabaseLayout *layout, QString *reason)
{
    for (const char *name : {"encoding", "page_size", "auto_vacuum", "user_version", "application_id"}) {
        Query q(db, QStringLiteral("pragma %1").arg(QLatin1String(name)));
        if (!q.first()) {
            *reason = q.errorText();
            return false;
        }
        const QString value = q.raw().value(0).toString();
        const bool header = qstrcmp(name, "user_version") == 0 || qstrcmp(name, "application_id") == 0;
        (header ? layout->numbers : layout->settings)
            << QStringLiteral("pragma %1 = '%2'").arg(QLatin1String(name), value);
    }
    Query q(db, QStringLiteral("select type, name, sql from main.sqlite_master where sql is not null order by rowid"));
    if (!q.exec()) {
        *reason = q.errorText();
        return false;
    }
    while (q.next()) {
        const QString type = q.raw().value(0).toString();
        const QString name = q.raw().value(1).toString();
        const QString sql = q.raw().value(2).toString();
        if (type == QLatin1String("table")) {
            // SQLite's own tables: the key counters are made with the first
            // table that counts its keys.
            if (name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)) {
                if (name.compare(QLatin1String("sqlite_sequence"), Qt::CaseInsensitive) == 0)
                    layout->counters = true;
                continue;
            }
            layout->tables << name;
            layout->tableSql << sql;
        } else {
            layout->laterSql << sql;
        }
    }
    return true;
}

bool buildPartialCopy(QSqlDatabase &copy, const QString &source, const DatabaseLayout &layout,
                      const DatabaseCopyRows &rows, QString *reason)
{
    auto run = [&](const QString &sql) {
        Query q(copy, sql);
        if (q.exec())
            return true;
        *reason = q.errorText();
        return false;
    };
    for (const QString &setting : layout.settings)
        if (!run(setting))
            return false;
    Query attach(copy, QStringLiteral("attach database :file as Source"));
    attach.bind(QStringLiteral(":file"), sqliteUri(source, false));
    if (!attach.exec()) {
        *reason = attach.errorText();
        return false;
    }
    attach.finish();
    bool ok = true;
    {
        // One transaction: the source's rows are read as of one moment. It
        // only reads the source, so it takes the write lock of the copy
        // alone (its first statements write the copy): the source's other
        // users, such as other computers sharing it, go on saving.
        TransactionScope tx(copy, TransactionScope::WriteLock::AtFirstWrite);
        ok = tx.begun();
        if (!ok)
            *reason = tx.errorText();
        for (qsizetype i = 0; ok && i < layout.tables.size(); ++i)
            ok = run(layout.tableSql.at(i));
        for (qsizetype i = 0; ok && i < layout.tables.size(); ++i) {
            const QString name = quotedName(layout.tables.at(i));
            const QString where = rows ? rows(layout.tables.at(i)) : QString();
            ok = run(QStringLiteral("insert into main.%1 select * from Source.%1").arg(name)
                     + (where.isEmpty() ? QString() : QStringLiteral(" where ") + where));
        }
        if (ok && layout.counters)
            ok = run(QStringLiteral("delete from main.sqlite_sequence"))
                && run(QStringLiteral("insert into main.sqlite_sequence select * from Source.sqlite_sequence"));
        for (qsizetype i = 0; ok && i < layout.laterSql.size(); ++i)
            ok = run(layout.laterSql.at(i));
        for (qsizetype i = 0; ok && i < layout.numbers.size(); ++i)
            ok = run(layout.numbers.at(i));
        if (ok && !tx.commit()) {
            *reason = tx.errorText();
            ok = false;
        }
    }
    Query(copy, QStringLiteral("detach database Source")).exec();
    // The copy is new and written by this connection alone: damage SQLite
    // met is the source's, where the program's other connections read it.
    if (!ok && databaseFailureOf(*reason) == DatabaseFailure::Damaged)
        noteDatabaseFileDamage(source);
    return ok;
}

} // namespace

bool makeCheckedPartialDatabaseCopy(const QString &source, const QString &path, const DatabaseCopyRows &rows,
                                    QString *error)
{
    QString reason;
    const QString part = QFileInfo(path).absoluteFilePath();
    removeDatabaseFile(part);

    DatabaseLayout layout;
    bool ok = withDatabaseFile(source, &reason, [&](QSqlDatabase &db) { return readLayout(db, &layout, &reason); });
    if (ok) {
        static std::atomic<int> serial = 0;
        const QString name = QStringLiteral("partialDatabaseCopy%1").arg(++serial);
        {
            QSqlDatabase copy = addSqliteConnection(name);
            ok = openOrCreateDatabaseFile(copy, part, &reason) && buildPartialCopy(copy, source, layout, rows, &reason)
                && quickCheck(copy, &reason);
            copy.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    return endCopy(ok, part, reason, error);
}

namespace {

// Puts a finished copy at part in target's place.
bool placeCopy(const QString &part, const QString &target, QString *error)
{
    // A file written over keeps its mode; a new one in the user's own folders
    // is the user's alone (SQLite made the copy readable by all).
    AppPaths::setReplacementMode(part, target);

    QString why;
    if (!replaceFileInOneStep(part, target, &why)) {
        removeDatabaseFile(part);
        return failWith(error, why);
    }
    if (error)
        error->clear();
    return true;
}

// SQLite's backup of the file open on from into a new file at part; false
// with a reason, or with direct cleared when from's handle is not ours.
bool backUpPages(QSqlDatabase &from, const QString &part, int *pages, bool *direct, QString *reason)
{
    sqlite3 *source = SqliteRows::handle(from);
    if (!source) {
        *direct = false;
        return false;
    }
    static std::atomic<int> serial = 0;
    const QString name = QStringLiteral("databasePageCopy%1").arg(++serial);
    bool copied = false;
    {
        QSqlDatabase to = addSqliteConnection(name);
        if (openOrCreateDatabaseFile(to, part, reason)) {
            sqlite3 *target = SqliteRows::handle(to);
            sqlite3_backup *backup = target ? sqlite3_backup_init(target, "main", source, "main") : nullptr;
            if (!backup) {
                *reason = target ? QString::fromUtf8(sqlite3_errmsg(target))
                                 : QStringLiteral("The copy could not be opened through SQLite.");
            } else {
                // Every page in one step, under one read lock of the source:
                // the copy is the file as of one moment.
                const int rc = sqlite3_backup_step(backup, -1);
                *pages = sqlite3_backup_pagecount(backup);
                sqlite3_backup_finish(backup);
                copied = rc == SQLITE_DONE;
                if (!copied)
                    *reason = QString::fromUtf8(sqlite3_errmsg(target));
                // The pages are the source's, read as they lie in its file.
                if ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB)
                    noteDatabaseFileDamage(QString::fromUtf8(sqlite3_db_filename(source, "main")));
            }
        }
        to.close();
    }
    QSqlDatabase::removeDatabase(name);
    return copied;
}

} // namespace

bool copyDatabaseFile(const QString &source, const QString &target, QString *error)
{
    const QString part = databaseCopyWorkPath(target);
    if (!makeCheckedDatabaseCopy(source, part, error))
        return false;
    return placeCopy(part, target, error);
}

bool copyDatabaseFileToFreeName(const QString &source, const QString &target, QString *error)
{
    const QString part = databaseCopyWorkPath(target);
    if (!makeCheckedDatabaseCopy(source, part, error))
        return false;
    // Nothing is replaced: the copy gets the mode of a new file there.
    if (const QFileDevice::Permissions mode = AppPaths::newFileMode(target))
        QFile::setPermissions(part, mode);
    // A journal beside the new name would be rolled into the copy, and no
    // database of that name is there to settle it against.
    QString why;
    if (QFileInfo::exists(journalOf(target)) || QFileInfo(journalOf(target)).isSymLink())
        why = QStringLiteral("The journal of an unfinished change lies beside %1").arg(target);
    if (!why.isEmpty() || !settleDatabaseJournal(part, &why) || !PlacePlainFileUnderFreeName(part, target, &why)) {
        removeDatabaseFile(part);
        return failWith(error, why);
    }
    if (error)
        error->clear();
    return true;
}

bool copyDatabasePages(const QString &source, const QString &target, QString *error)
{
    const QString part = databaseCopyWorkPath(target);
    removeDatabaseFile(part);
    QString reason;
    bool direct = true;
    int pages = -1;
    bool ok = withDatabaseFile(source, &reason, [&](QSqlDatabase &from) {
        return backUpPages(from, part, &pages, &direct, &reason);
    });
    if (!direct) {
        removeDatabaseFile(part);
        return copyDatabaseFile(source, target, error);
    }
    ok = ok && withDatabaseFile(part, &reason, [&](QSqlDatabase &db) {
        Query q(db, QStringLiteral("pragma page_count"));
        if (!q.first()) {
            reason = q.errorText();
            return false;
        }
        if (q.raw().value(0).toInt() == pages)
            return true;
        reason = QStringLiteral("The copy of the database is incomplete: %1 of %2 pages.")
                     .arg(q.raw().value(0).toInt())
                     .arg(pages);
        return false;
    });
    if (!ok) {
        removeDatabaseFile(part);
        return failWith(error, reason);
    }
    return placeCopy(part, target, error);
}

bool copyDamagedDatabaseFile(const QString &source, const QString &target, QString *error)
{
    const QString part = databaseCopyWorkPath(target);
    removeDatabaseFile(part);
    QFile file(source);
    if (!file.copy(part)) {
        removeDatabaseFile(part);
        return failWith(error, file.errorString());
    }
    return placeCopy(part, target, error);
}

QString databaseCopyWorkPath(const QString &target)
{
    return QFileInfo(target).absoluteFilePath() + QLatin1String(DatabaseCopyWorkSuffix);
}

bool settleDatabaseJournal(const QString &path, QString *error)
{
    const QString journal = journalOf(path);
    if (!QFileInfo::exists(journal))
        return true;
    QString reason;
    // Taking the file's write lock makes SQLite look at the journal and roll
    // back the change it holds. A journal SQLite leaves then was cut off
    // before its header was written, which happens before the file itself
    // is first changed (a run killed in its first moments): the file needs
    // nothing of it, and the write lock shows that no one is still writing
    // it. SQLite would write over it at the next change; it goes now.
    withDatabaseFile(path, &reason, [&](QSqlDatabase &db) {
        TransactionScope tx(db);
        if (!tx.begun()) {
            reason = tx.errorText();
            return false;
        }
        QFile::remove(journal);
        return true;
    });
    if (!QFileInfo::exists(journal))
        return true;
    return failWith(error, QStringLiteral("The journal of an unfinished change lies beside %1%2")
                               .arg(path, reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
}

bool replaceFileInOneStep(const QString &source, const QString &target, QString *error)
{
    if (!settleDatabaseJournal(source, error) || !settleDatabaseJournal(target, error))
        return false;
    return ReplacePlainFileInOneStep(source, target, error);
}

void removeDatabaseFile(const QString &path)
{
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}
