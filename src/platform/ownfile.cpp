/*
 * Creates and reopens files through POSIX descriptors, so each check is made on the file actually
 * opened rather than on a name that may change in between. A FileIdentity records a file's device
 * and inode. CreateOwnFile makes the file and identityOf(QFile) records it; IsOwnFile or
 * ReopenOwnFile later accept the name only while it leads to that same regular file of the
 * effective user. Descriptors are handed to a QFile that closes them.
 */
#include "platform/ownfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileIdentity identityFrom(const struct stat &st)
{
    return {quint64(st.st_dev), quint64(st.st_ino), true};
}

bool isOwn(const struct stat &st, const FileIdentity &identity)
{
    // An unknown identity never matches; a regular file counts only when its owner is the
    // effective user and its device and inode match.
    return identity.known && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && identityFrom(st) == identity;
}

template<typename T>
T failWith(QString *error, const QString &reason, T result = T())
{
    if (error)
        *error = reason;
    return result;
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

mode_t modeOf(QFileDevice::Permissions p)
{
    mode_t mode = 0;
    const struct {
        QFileDevice::Permission qt;
        mode_t posix;
    } bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH},
    };
    for (const auto &b : bits) {
        if (p.testFlag(b.qt))
            mode |= b.posix;
    }
    return mode;
}

// The descriptor in a QFile that closes it; none when Qt refuses it.
std::unique_ptr<QFile> wrap(int fd, const QString &path, QString *error)
{
    auto file = std::make_unique<QFile>(path);
    // Unbuffered: each write is on its way to the disk at once.
    if (!file->open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        // QFile did not take the descriptor, so it is closed here and none leaks.
        return failWith<std::unique_ptr<QFile>>(error, file->errorString());
    }
    return file;
}

} // namespace

FileIdentity identityOf(const QString &path)
{
    struct stat st {};
    // stat follows a link, and a relative path is made absolute first; a missing file or an empty
    // path gives an unknown identity.
    if (path.isEmpty() || ::stat(QFile::encodeName(QFileInfo(path).absoluteFilePath()).constData(), &st) != 0)
        return {};
    return identityFrom(st);
}

FileIdentity identityOf(const QFile &file)
{
    struct stat st {};
    if (file.handle() < 0 || ::fstat(file.handle(), &st) != 0)
        return {};
    return identityFrom(st);
}

std::unique_ptr<QFile> CreateOwnFile(const QString &path, QFileDevice::Permissions permissions, QString *error)
{
    // O_EXCL with O_CREAT fails on anything already at path, a dangling link included; the mode
    // 0666 is still reduced by the umask.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
    if (fd < 0)
        return failWith<std::unique_ptr<QFile>>(error, systemError(errno));
    // Set on the open file: a name can be swapped, the descriptor cannot.
    if (permissions && ::fchmod(fd, modeOf(permissions)) != 0) {
        // errno is kept before close and unlink, either of which may overwrite it.
        const int code = errno;
        ::close(fd);
        ::unlink(QFile::encodeName(path).constData());
        return failWith<std::unique_ptr<QFile>>(error, systemError(code));
    }
    return wrap(fd, path, error);
}

bool SetOpenFileMode(QFile &file, QFileDevice::Permissions permissions)
{
    // Empty permissions succeed without a call; a closed file fails.
    return !permissions || (file.handle() >= 0 && ::fchmod(file.handle(), modeOf(permissions)) == 0);
}

bool IsOwnFile(const QString &path, const FileIdentity &identity)
{
    struct stat st {};
    // lstat looks at the name itself, so a link at path is not a regular file and fails.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && isOwn(st, identity);
}

std::unique_ptr<QFile> ReopenOwnFile(const QString &path, const FileIdentity &identity, QString *error)
{
    // O_NONBLOCK: a pipe or device in its place is not waited on; it has no
    // effect on a regular file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failWith<std::unique_ptr<QFile>>(error, systemError(errno));
    struct stat st {};
    // The check runs on the opened descriptor, so a file swapped in after the name was checked is
    // still caught.
    if (::fstat(fd, &st) != 0 || !isOwn(st, identity)) {
        ::close(fd);
        return failWith<std::unique_ptr<QFile>>(error, QStringLiteral("%1 is not the file this program made there.")
                                                           .arg(path));
    }
    return wrap(fd, path, error);
}
