#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Writes data as the whole new content of a file, or leaves the file as it
// was: the bytes go to a temporary file beside it, which replaces the file
// only once every byte has been written. QSaveFile alone is not enough: a
// short write (a full disk, a quota) while its buffer goes out is no error to
// its commit, which would put the cut-off text in place of the old file.
// error, when given, receives the reason of a failure.
bool WriteWholeFile(const QString &path, const QByteArray &data, QString *error = nullptr,
                    QFileDevice::Permissions permissions = {});
