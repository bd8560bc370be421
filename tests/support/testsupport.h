#pragma once

#include <QString>

namespace TestSupport {
// Writes text to a file, creating its folder; fails the test on error.
void writeFile(const QString &path, const QByteArray &contents);
QByteArray readFile(const QString &path);
// The permission bits of a file or folder (0600, 0755 ...); -1 when it is missing.
int fileMode(const QString &path);
// The process's file creation mask.
int creationMask();

// Writes a settings file into folder for a start without first-run dialogs:
// English chosen, no tutorial, tips, web update or PDF archiving, a user name
// and company, the numbering already moved to the number file. Keys already
// in the file are replaced, others kept.
void writeTestProfile(const QString &folder);
// The same for a benchmark: false when the file could not be saved.
bool writeQuietProfile(const QString &folder, const QString &name);

// Points the program's settings and data folders (App()) at folder, with the
// trailing "/" they always have.
void useFolders(const QString &settingsFolder, const QString &dataFolder);
}
