#pragma once

#include <QString>
#include <QStringList>

// What a start does before any window exists: the single-instance check and
// the per-user folders with the first-start migration or initial copy.

// Windows redirected an older installation's writes into a per-user copy of
// the program folder; there is no such copy here, so this is always empty.
QString GetVirtualStoreFolder();
// The older-system branch never applies here.
bool IsWindowsNT6OrLater();
// Window ghosting is a Windows feature; nothing to switch off here.
void DisableWindowGhosting();

// Copies the first existing source over target, keeping a target that was
// there before as target + ".bak", then renames the source to source + ".bak".
// A database is copied through SQLite, so a journal left beside it by an
// interrupted write is applied first and the copy holds what was committed.
// Nothing happens when no source exists or it is already in the target folder.
void MigrateFile(const QString &source1, const QString &source2, const QString &target);
void DeleteFileIfExists(const QString &file);
// Moves the first existing source folder into targetFolder (merging with what
// is there, files replaced).
void MoveFolderTo(const QString &source1, const QString &source2, const QString &targetFolder);
// Copies the source folder into targetFolder. Existing files are replaced only
// when overwrite is set. False when a copy failed; a missing source is no failure.
bool CopyFolderTo(const QString &sourceFolder, const QString &targetFolder, bool overwrite);

// The settings folder holds no settings file: this user starts for the first time.
bool IsFirstStart(const QString &settingsFolder);

// Moves an older installation beside the program into the two folders and
// rewrites the four stored paths that pointed beside the program.
void MigrateOlderInstallation(const QString &programFolder, const QString &settingsFolder, const QString &dataFolder);

// Copies the shipped initial files of a new installation (the database
// through SQLite). A file already in place is kept; each failed copy is
// reported with a warning and the next follows.
void CopyInitialFiles(const QString &programFolder, const QString &settingsFolder, const QString &dataFolder);

// The first-start decision and its migration or initial copy. On every
// start the shipped e-mail templates (and their pictures) that the data
// folder lacks are copied, quietly; a template of the user's, under any case
// of its name, is never replaced.
void PrepareUserFolders(const QString &programFolder, const QString &settingsFolder, const QString &dataFolder);

// The single-instance check of a start. Returns true when this start must end
// at once because another instance runs (the word was handed over to it).
bool HandOverToRunningInstance(const QStringList &arguments);
