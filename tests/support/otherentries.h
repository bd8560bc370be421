#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include "support/testdb.h"

#include <cstring>

#include <sqlite3.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Entries that are no backup of the program's, laid under a backup's name as
// a user, a sync tool or another program may leave them: "pipe", "folder",
// "socket", "link to nothing" and "link to a file" (a file of its own beside
// the folder, in "linked/"), and the regular files "empty file", "text file"
// and "foreign database" (an SQLite file of another program), and backups
// of the program's copy damaged where their header and length do not show
// it: "zeroed page 1", "one-page header" and "cut short, counters differ"
// (TestDb::DamagedBackup). SQLite files in write-ahead-log mode, which no
// backup run leaves: "WAL database with its log" (another program's, its
// last change still in the "-wal" beside it, with the "-shm"), "backup in
// WAL mode with its log" (a backup of the program's switched to that mode
// by another program, likewise) and "backup in WAL mode" (switched, then
// closed: nothing beside it). And "backup without a Version row": a backup
// of the program's whose Version table holds no row, which no restore can
// use; "backup with a change cut off": a backup of the program's with the
// journal of a change that was being written into it when its writer was
// killed (SQLite would roll it back at the next opening for writing). A
// folder holds a file, so that one written into or removed shows.
namespace OtherEntries {

// The damaged backups among the kinds.
inline const QStringList DamagedBackups{QStringLiteral("zeroed page 1"), QStringLiteral("one-page header"),
                                        QStringLiteral("cut short, counters differ")};
// The files in write-ahead-log mode.
inline const QStringList WalFiles{QStringLiteral("WAL database with its log"),
                                  QStringLiteral("backup in WAL mode with its log"),
                                  QStringLiteral("backup in WAL mode")};

// The files no backup run leaves, though SQLite may read them as a backup
// of the program's.
inline const QStringList NotLeftByABackupRun = WalFiles
    + QStringList{QStringLiteral("backup without a Version row"), QStringLiteral("backup with a change cut off")};

// Runs sql on the file at path, switched to write-ahead-log mode first; with
// keepLog the last change stays in the log beside it, as a program that
// ended without closing the file leaves it.
inline bool writeInWalMode(const QString &path, const char *sql, bool keepLog)
{
    sqlite3 *db = nullptr;
    bool done = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                nullptr)
            == SQLITE_OK
        && sqlite3_exec(db, "pragma journal_mode = wal", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (done && keepLog)
        done = sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) == SQLITE_OK;
    done = done && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done && QFileInfo::exists(path + QStringLiteral("-wal")) == keepLog;
}

inline bool make(const QString &kind, const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    const QFileInfo info(path);
    QDir().mkpath(info.absolutePath());
    if (kind == QLatin1String("empty file") || kind == QLatin1String("text file")) {
        QFile file(path);
        const QByteArray text = kind == QLatin1String("text file") ? QByteArray("a sync tool's note\n") : QByteArray();
        return file.open(QIODevice::NewOnly) && file.write(text) == text.size();
    }
    if (kind == QLatin1String("foreign database")) {
        sqlite3 *db = nullptr;
        const bool made = sqlite3_open_v2(native.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                == SQLITE_OK
            && sqlite3_exec(db, "create table Notes (Note text); insert into Notes values ('not ours');", nullptr,
                            nullptr, nullptr)
                == SQLITE_OK;
        sqlite3_close(db);
        return made;
    }
    if (kind == QLatin1String("WAL database with its log"))
        return writeInWalMode(path, "create table Notes (Note text); insert into Notes values ('not ours');", true);
    if (kind == QLatin1String("backup with a change cut off")) {
        // The file and its journal as they lie while the change is written:
        // what a writer killed then leaves.
        const QString writing = info.absolutePath() + QStringLiteral("/../writing/") + info.fileName();
        QString error;
        QDir().mkpath(QFileInfo(writing).absolutePath());
        if (!TestDb::createSample(writing, &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        // A change of more pages than SQLite's cache holds: some are written
        // into the file before it commits, once the journal holding them as
        // they were is complete. The file keeps its length.
        sqlite3 *db = nullptr;
        bool cut = sqlite3_open_v2(QFile::encodeName(writing).constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
                == SQLITE_OK
            && sqlite3_exec(db,
                            "pragma cache_size = 2; begin; delete from Version; delete from Tasks; delete from States; "
                            "delete from OrderItems; delete from SupplierOrders; delete from Products; "
                            "delete from Customers;",
                            nullptr, nullptr, nullptr)
                == SQLITE_OK;
        cut = cut && QFile::copy(writing, path)
            && QFile::copy(writing + QStringLiteral("-journal"), path + QStringLiteral("-journal"));
        sqlite3_exec(db, "rollback", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        // Made as meant: the journal is complete (it begins with SQLite's
        // mark), and the file's header still vouches for its length.
        QFile journal(path + QStringLiteral("-journal"));
        QFile file(path);
        const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(100) : QByteArray();
        const auto number = [&header](int at) {
            return header.size() < at + 4 ? 0u : qFromBigEndian<quint32>(header.constData() + at);
        };
        const qint64 pageSize = header.size() == 100 ? (quint8(header[16]) << 8 | quint8(header[17])) : 0;
        return cut && journal.open(QIODevice::ReadOnly)
            && journal.read(8) == QByteArray::fromHex("d9d505f920a163d7") && number(24) == number(92)
            && file.size() == qint64(number(28)) * pageSize;
    }
    if (WalFiles.contains(kind) || kind == QLatin1String("backup without a Version row")) {
        QString error;
        if (!TestDb::createSample(path, &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        if (WalFiles.contains(kind))
            return writeInWalMode(path, "insert into Tasks (OrderID, TaskShort, Completed) values (1, 'in WAL', 0)",
                                  kind == QLatin1String("backup in WAL mode with its log"));
        sqlite3 *db = nullptr;
        const bool emptied = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
                == SQLITE_OK
            && sqlite3_exec(db, "delete from Version", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return emptied;
    }
    if (const qsizetype damage = DamagedBackups.indexOf(kind); damage >= 0) {
        QString error;
        const bool made = TestDb::createDamagedBackup(path, TestDb::DamagedBackup(damage), &error);
        if (!made)
            qWarning("%s", qPrintable(error));
        return made;
    }
    if (kind == QLatin1String("pipe"))
        return ::mkfifo(native.constData(), 0600) == 0;
    if (kind == QLatin1String("folder")) {
        QFile inside(path + QStringLiteral("/notes.txt"));
        return QDir().mkpath(path) && inside.open(QIODevice::WriteOnly) && inside.write("kept") == 4;
    }
    if (kind == QLatin1String("link to nothing"))
        return QFile::link(info.absolutePath() + QStringLiteral("/../nowhere/") + info.fileName(), path);
    if (kind == QLatin1String("link to a file")) {
        const QString target = info.absolutePath() + QStringLiteral("/../linked/") + info.fileName();
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile file(target);
        return file.open(QIODevice::WriteOnly) && file.write("a file of its own") == 17 && (file.close(), true)
            && QFile::link(target, path);
    }
    if (kind == QLatin1String("socket")) {
        // Bound by its name in its own folder: a socket's path is short.
        const QString before = QDir::currentPath();
        if (!QDir::setCurrent(info.absolutePath()))
            return false;
        const QByteArray name = QFile::encodeName(info.fileName());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        bool bound = fd >= 0 && size_t(name.size()) < sizeof(address.sun_path);
        if (bound) {
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
        }
        if (fd >= 0)
            ::close(fd); // the socket's name stays
        QDir::setCurrent(before);
        return bound;
    }
    return false;
}

// What lies at path, without following a link: enough to see that nothing
// was written through it, over it or into it.
inline QString signature(const QString &path)
{
    struct stat st;
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &st) != 0)
        return QStringLiteral("nothing");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("pipe");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("socket");
    if (S_ISLNK(st.st_mode)) {
        const QString target = QFileInfo(path).symLinkTarget();
        QFile file(target);
        const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
        return QStringLiteral("link to %1 holding %2").arg(target, QString::fromUtf8(content));
    }
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("folder holding ")
            + QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).join(',');
    // A file is told by what it holds: one written over or replaced shows.
    // So are the files SQLite keeps beside a database: one made, changed or
    // removed shows as well.
    const auto held = [](const QString &file) {
        QFile f(file);
        const QByteArray content = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        return QStringLiteral("file of %1 bytes, %2")
            .arg(f.size())
            .arg(QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex()));
    };
    QString text = QStringLiteral("%1 (inode %2)").arg(held(path)).arg(qulonglong(st.st_ino));
    for (const char *beside : {"-journal", "-wal", "-shm"}) {
        const QString file = path + QLatin1String(beside);
        if (QFileInfo::exists(file))
            text += QStringLiteral(", %1 beside: %2").arg(QLatin1String(beside), held(file));
    }
    return text;
}

} // namespace OtherEntries
