#include "core/database/connection.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

QSqlDatabase addSqliteConnection(const QString &connectionName)
{
    return QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
}

QString sqliteUri(const QString &path, bool create)
{
    // Encoding the path keeps "?", "#" and "%" in folder names from being
    // read as parts of the URI.
    const QString file = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())
                             .toString(QUrl::FullyEncoded);
    return file + (create ? QStringLiteral("?mode=rwc") : QStringLiteral("?mode=rw"));
}

namespace {
bool openWith(QSqlDatabase &db, const QString &path, bool create, QString *error)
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
    db.setDatabaseName(sqliteUri(path, create));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(DbBusyTimeoutMs));
    if (!db.open())
        return fail(db.lastError().text());
    // SQLite reads the file lazily: the first statement is what finds out
    // whether it is a database at all.
    const QStringList pragmas = {
        QStringLiteral("PRAGMA busy_timeout = %1").arg(DbBusyTimeoutMs),
        QStringLiteral("PRAGMA foreign_keys = OFF"),
        QStringLiteral("PRAGMA journal_mode = DELETE"),
    };
    for (const QString &pragma : pragmas) {
        QSqlQuery q(db);
        if (!q.exec(pragma))
            return fail(q.lastError().text());
    }
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("select count(*) from sqlite_master")))
        return fail(check.lastError().text());
    if (error)
        error->clear();
    return true;
}
}

bool openDatabaseFile(QSqlDatabase &db, const QString &path, QString *error)
{
    return openWith(db, path, false, error);
}

bool openOrCreateDatabaseFile(QSqlDatabase &db, const QString &path, QString *error)
{
    return openWith(db, path, true, error);
}
