/*
 * Writes whole files through QSaveFile, so that a target is either fully replaced or left as it
 * was; it also renames files into place and reads files whole. WriteWholeFile drives one
 * WholeFileWriter through open, write and commit. Any failing step records its reason once and
 * cancels, which discards the temporary file. The read and write faults live in function-local
 * statics shared by every call and are checked before a file is opened, so a test can make a path
 * fail without touching the disk.
 */
#include "platform/wholefile.h"

#include "platform/apppaths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A function-local static, built on first use. The installed fault stays between calls and is
// shared by ReadWholeFile and ReadFaultFor.
FileFault &readFault()
{
    static FileFault fault;
    return fault;
}

FileFault &writeFault()
{
    static FileFault fault;
    return fault;
}

QString faultFor(const FileFault &fault, const QString &path)
{
    return fault ? fault(path) : QString();
}

bool failWith(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

void SetReadFaultForTesting(FileFault fault)
{
    readFault() = std::move(fault);
}

QString ReadFaultFor(const QString &path)
{
    return faultFor(readFault(), path);
}

QString WriteFaultFor(const QString &path)
{
    return faultFor(writeFault(), path);
}

void SetWriteFaultForTesting(FileFault fault)
{
    writeFault() = std::move(fault);
}

WholeFileWriter::WholeFileWriter(const QString &path, QFileDevice::Permissions permissions)
    : path_(path)
    , permissions_(permissions)
{
}

WholeFileWriter::~WholeFileWriter()
{
    cancel();
}

// Only the first reason is kept, so the commit after a failed piece (which finds no file) does not
// hide why that piece failed. An empty reason becomes a generic message.
bool WholeFileWriter::fail(const QString &reason)
{
    if (error_.isEmpty())
        error_ = reason.isEmpty() ? QStringLiteral("The file could not be written in full.") : reason;
    cancel();
    return false;
}

void WholeFileWriter::cancel()
{
    if (file_) {
        // Uncommitted, the temporary file goes with it.
        file_->cancelWriting();
        file_.reset();
    }
}

bool WholeFileWriter::open()
{
    if (const QString fault = faultFor(writeFault(), path_); !fault.isEmpty())
        return fail(fault);
    // QSaveFile gives a file it writes over the mode that file had.
    if (!permissions_ && !QFileInfo::exists(path_))
        permissions_ = AppPaths::newFileMode(path_);
    file_ = std::make_unique<QSaveFile>(path_);
    if (!file_->open(QIODevice::WriteOnly))
        return fail(file_->errorString());
    // Set either by the caller or, for a new file, by AppPaths above. When it is unset, the mode
    // QSaveFile keeps for a file written over stands.
    if (permissions_)
        file_->setPermissions(permissions_);
    return true;
}

bool WholeFileWriter::write(const QByteArray &piece)
{
    // Once a piece has failed, file_ is gone, so every later write or commit lands here and fail
    // keeps the earlier reason.
    if (!file_)
        return fail(QString());
    // Flushed at once, so that a short write is seen here and not missed by
    // the commit.
    if (file_->write(piece) != piece.size() || !file_->flush())
        return fail(file_->error() != QFileDevice::NoError ? file_->errorString() : QString());
    return true;
}

bool WholeFileWriter::commit()
{
    if (!file_)
        return fail(QString());
    if (!file_->commit()) {
        // The reason is taken before the reset because it lives in the QSaveFile being destroyed.
        // Resetting first means fail's cancel finds no file.
        const QString reason = file_->errorString();
        file_.reset();
        return fail(reason);
    }
    file_.reset();
    return true;
}

bool WriteWholeFile(const QString &path, const QByteArray &data, QString *error, QFileDevice::Permissions permissions)
{
    WholeFileWriter file(path, permissions);
    if (file.open() && file.write(data) && file.commit())
        return true;
    // Reached only after open, write or commit failed, so errorString already holds the first
    // reason.
    return failWith(error, file.errorString());
}

bool ReplacePlainFileInOneStep(const QString &source, const QString &target, QString *error)
{
    // rename() replaces the target in one step: no moment without a file.
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(source).toStdString(), QFile::encodeName(target).toStdString(), ec);
    if (ec)
        return failWith(error, QString::fromStdString(ec.message()));
    return true;
}

bool PlacePlainFileUnderFreeName(const QString &source, const QString &target, QString *error)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    const auto failed = [error](int code) { return failWith(error, QString::fromLocal8Bit(std::strerror(code))); };
    // Some file systems (network shares among them) know neither way: they
    // say so, and nothing has changed.
    const auto unsupported = [](int code) {
        // These codes mean the method is not available here. Any other code, such as EEXIST, is a
        // real refusal and is reported at once.
        return code == EINVAL || code == ENOSYS || code == ENOTSUP || code == EOPNOTSUPP || code == EPERM;
    };
    // RENAME_NOREPLACE makes the kernel refuse with EEXIST when anything lies at target, in a
    // single step.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (!unsupported(errno))
        return failed(errno);
    // link fails when target exists. On success the file has both names, and dropping the source
    // name leaves it under target only.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return true;
    }
    if (!unsupported(errno))
        return failed(errno);
    struct stat st;
    // lstat rather than stat, so a link at target that points at nothing still counts as taken.
    if (::lstat(to.constData(), &st) == 0)
        return failed(EEXIST);
    if (::rename(from.constData(), to.constData()) != 0)
        return failed(errno);
    return true;
}

bool ReadWholeFile(const QString &path, QByteArray &data, QString *error)
{
    data.clear();
    if (const QString fault = faultFor(readFault(), path); !fault.isEmpty())
        return failWith(error, fault);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return failWith(error, f.errorString());
    data = f.readAll();
    // A reported size of 0 is not compared, so a file that reports no size is accepted with
    // whatever readAll returned.
    if (f.error() != QFileDevice::NoError || (f.size() > 0 && data.size() != f.size())) {
        data.clear();
        return failWith(error, f.error() != QFileDevice::NoError ? f.errorString()
                                                                  : QStringLiteral("The file could not be read in full."));
    }
    return true;
}
