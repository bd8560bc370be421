#include "core/database/databasecopy.h"

#include "core/database/connection.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "platform/apppaths.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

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
        Query q(db, QStringLiteral("pragma quick_check"));
        if (!q.first()) {
            reason = q.errorText();
            return false;
        }
        const QString result = q.raw().value(0).toString();
        if (result == QLatin1String("ok"))
            return true;
        reason = QStringLiteral("The copy of the database is damaged: ") + result;
        return false;
    });
    if (!sound) {
        removeDatabaseFile(part);
        return failWith(error, reason);
    }
    if (error)
        error->clear();
    return true;
}

bool copyDatabaseFile(const QString &source, const QString &target, QString *error)
{
    const QString part = databaseCopyWorkPath(target);
    if (!makeCheckedDatabaseCopy(source, part, error))
        return false;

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
    // Reading the file is what makes SQLite look at the journal.
    withDatabaseFile(path, &reason, [](QSqlDatabase &) { return true; });
    if (!QFileInfo::exists(journal))
        return true;
    return failWith(error, QStringLiteral("The journal of an unfinished change lies beside %1%2")
                               .arg(path, reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
}

bool replaceFileInOneStep(const QString &source, const QString &target, QString *error)
{
    if (!settleDatabaseJournal(source, error) || !settleDatabaseJournal(target, error))
        return false;
    // rename() replaces the target in one step: no moment without a file.
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(source).toStdString(), QFile::encodeName(target).toStdString(), ec);
    if (ec && error)
        *error = QString::fromStdString(ec.message());
    return !ec;
}

void removeDatabaseFile(const QString &path)
{
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}
