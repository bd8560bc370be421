#pragma once

#include "core/database/connection.h"
#include "core/database/query.h"
#include "maintenance/databaseupgrade.h"
#include "support/testsupport.h"

#include <QCryptographicHash>
#include <QStringList>

// What a database upgrade run showed, for the upgrade tests: each step's
// start and end ("start 1", "done 1", "failed 2" in red, "refused 2" with the
// label left black) and the Error Log.
struct UpgradeRecorder : DatabaseUpgradeObserver {
    QStringList events;
    QStringList log;
    void stepStarted(int index) override { events << QStringLiteral("start %1").arg(index); }
    void stepFinished(int index, bool ok, bool marked) override
    {
        events << QStringLiteral("%1 %2").arg(ok ? QStringLiteral("done") : marked ? QStringLiteral("failed")
                                                                                 : QStringLiteral("refused"))
                      .arg(index);
    }
    void failureLogged(const QString &text) override { log << text; }
};

namespace UpgradeFiles {

inline QByteArray sha256(const QString &path)
{
    return QCryptographicHash::hash(TestSupport::readFile(path), QCryptographicHash::Sha256);
}

// The Version row of a database file.
inline QString versionOf(const QString &path)
{
    QString version;
    withDatabaseFile(path, nullptr, [&](QSqlDatabase &db) {
        Query q(db, QStringLiteral("select VersionStr from Version"));
        if (q.first())
            version = q.raw().value(0).toString();
        return true;
    });
    return version;
}

} // namespace UpgradeFiles
