#pragma once

#include <QFileDevice>
#include <QString>

#include <memory>

class QFile;

// Which file a name stands for: another file renamed or linked into its
// place has another device or inode.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    bool known = false;

    bool operator==(const FileIdentity &other) const = default;
};

// The file at path, a link followed; unknown when there is none.
FileIdentity identityOf(const QString &path);
// The file an open file is.
FileIdentity identityOf(const QFile &file);

// A file of the program's own making in a folder where something else may
// be put under its name meanwhile (a link to another file, or another
// file): it is made new, never through a link, and used again only while
// the name still stands for it, so that no byte goes into any other file.

// Makes a new regular file at path, open for reading and writing, with the
// given mode (none: the default of a new file). Fails, with the reason, when
// anything is at path already, a link too: a link is neither followed nor
// replaced.
std::unique_ptr<QFile> CreateOwnFile(const QString &path, QFileDevice::Permissions permissions = {},
                                     QString *error = nullptr);

// Gives an open file the mode, on the file itself rather than by its name.
// Empty permissions change nothing.
bool SetOpenFileMode(QFile &file, QFileDevice::Permissions permissions);

// True when path itself (not a link to it) is the regular file identity
// names, and this user's.
bool IsOwnFile(const QString &path, const FileIdentity &identity);

// Opens the file at path for reading and writing only when it is still the
// one identity names (IsOwnFile, checked on the file opened). Fails, with
// the reason, for a link or any other file, which is left as it is.
std::unique_ptr<QFile> ReopenOwnFile(const QString &path, const FileIdentity &identity, QString *error = nullptr);
