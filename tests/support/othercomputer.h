#pragma once

#include "core/database/connection.h"
#include "support/fakecommandhost.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// A second computer sharing a test's database file: a connection of its own
// (its writes wait for no transaction of the program's connection) and a
// settings file of its own, so a lock identity of its own. Its fake main
// window's shared database takes and breaks locks and writes its audit rows
// through that connection.
class OtherComputer
{
public:
    static constexpr const char *ConnectionName = "otherComputer";

    OtherComputer(const QString &databasePath, const QString &settingsFile, const QString &userName)
        : ready(open(databasePath))
        , host(QLatin1String(ConnectionName))
    {
        host.settings.SharedDatabase = true;
        host.settings.DatabaseLocation = databasePath;
        host.settings.UserName = userName;
        host.settings.SettingsFile = settingsFile;
    }
    ~OtherComputer()
    {
        db().close();
        QSqlDatabase::removeDatabase(QLatin1String(ConnectionName));
    }

    OtherComputer(const OtherComputer &) = delete;
    OtherComputer &operator=(const OtherComputer &) = delete;

    static QSqlDatabase db() { return QSqlDatabase::database(QLatin1String(ConnectionName), false); }

    // One statement through this computer's connection.
    static bool exec(const QString &sql)
    {
        QSqlQuery q(db());
        return q.exec(sql);
    }

    // Breaks the lock beside the database as the options' button does; then,
    // unless sql is empty, changes the data under a lock of its own and
    // leaves its update notice.
    bool breakLockAndWrite(const QString &sql)
    {
        if (host.shared.RemoveDatabaseLock() != 0)
            return false;
        if (sql.isEmpty())
            return true;
        if (!host.shared.LockDatabase(true, QStringLiteral("Cancel an Order - PO-1"), true, false))
            return false;
        const bool written = exec(sql);
        host.shared.UnlockDatabase(true);
        return written;
    }

    const bool ready;
    FakeCommandHost host;

private:
    static bool open(const QString &path)
    {
        QSqlDatabase db = addSqliteConnection(QLatin1String(ConnectionName));
        return openDatabaseFile(db, path);
    }
};
