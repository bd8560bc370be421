#include "platform/wholefile.h"

#include "platform/apppaths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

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

QString WriteFaultFor(const QString &path)
{
    return faultFor(writeFault(), path);
}

void SetWriteFaultForTesting(FileFault fault)
{
    writeFault() = std::move(fault);
}

bool WriteWholeFile(const QString &path, const QByteArray &data, QString *error, QFileDevice::Permissions permissions)
{
    auto fail = [error](const QString &reason) { return failWith(error, reason); };
    if (const QString fault = faultFor(writeFault(), path); !fault.isEmpty())
        return fail(fault);
    // QSaveFile gives a file it writes over the mode that file had.
    if (!permissions && !QFileInfo::exists(path))
        permissions = AppPaths::newFileMode(path);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return fail(f.errorString());
    if (permissions)
        f.setPermissions(permissions);
    if (f.write(data) != data.size() || !f.flush()) {
        const QString reason = f.error() != QFileDevice::NoError ? f.errorString()
                                                                 : QStringLiteral("The file could not be written in full.");
        f.cancelWriting();
        return fail(reason);
    }
    if (!f.commit())
        return fail(f.errorString());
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
    if (f.error() != QFileDevice::NoError || (f.size() > 0 && data.size() != f.size())) {
        data.clear();
        return failWith(error, f.error() != QFileDevice::NoError ? f.errorString()
                                                                  : QStringLiteral("The file could not be read in full."));
    }
    return true;
}
