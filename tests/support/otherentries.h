#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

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
// (TestDb::DamagedBackup). A folder holds a file, so that one written into
// or removed shows.
namespace OtherEntries {

// The damaged backups among the kinds.
inline const QStringList DamagedBackups{QStringLiteral("zeroed page 1"), QStringLiteral("one-page header"),
                                        QStringLiteral("cut short, counters differ")};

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
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return QStringLiteral("file of %1 bytes, %2 (inode %3)")
        .arg(file.size())
        .arg(QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex()))
        .arg(qulonglong(st.st_ino));
}

} // namespace OtherEntries
