#include "platform/wholefile.h"

#include <QSaveFile>

bool WriteWholeFile(const QString &path, const QByteArray &data, QString *error, QFileDevice::Permissions permissions)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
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
