#pragma once

#include <QFileDevice>
#include <QString>

// The per-user folders and the program's own folder. Every folder name ends
// with "/" so that file names can be appended directly.
namespace AppPaths {

// The settings folder: the user's configuration folder + "Purvexa/", created
// when missing; the program's folder when the system folder is unknown; empty
// when the product folder can neither be found nor created.
QString GetAppDataFolder();
// The data folder: the same rule on the user's documents folder.
QString GetDocumentsFolder();
// Like GetAppDataFolder, but empty when the system folder is unknown.
QString GetAppDataFolderNoFallback();
// The folder of the program file ("beside the program").
QString programFolder();

// Adds a trailing "/" unless the text is empty or has one.
QString withSlash(const QString &folder);

// What the program makes in the user's own folders (the settings folder and
// the data folder) is for that user alone: the business's data and the
// password hashes are no business of the other accounts of the computer.
// Anywhere else -- a shared folder the user chose for the database, the
// numbers or the PDFs -- what it makes takes the system's defaults, so that
// the others who share the folder can use it, and no mode the user set on an
// existing folder or file is changed.
inline constexpr QFileDevice::Permissions PrivateFolderMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
inline constexpr QFileDevice::Permissions PrivateFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// path is the settings folder or the data folder, or lies inside one.
bool isInUserFolders(const QString &path);
// Makes folder and the folders missing above it; those it makes in the
// user's own folders are private. True when the folder is there afterwards.
bool makeFolder(const QString &folder);
// The mode a file about to be created at path gets: private in the user's
// own folders; elsewhere none, for the system's default.
QFileDevice::Permissions newFileMode(const QString &path);
// Gives file, which is about to take the place of target, the mode target
// should have: that of the file it replaces, else the mode of a new file
// there. A file system without modes (a network share) keeps its own.
void setReplacementMode(const QString &file, const QString &target);
// The mode setReplacementMode gives (none: the file keeps its own).
QFileDevice::Permissions replacementMode(const QString &target);

// Finds a file in a folder without regard to case (files may have been copied
// from Windows); returns the full path of the match, or folder + name if none.
QString findFileNoCase(const QString &folder, const QString &name);

}
