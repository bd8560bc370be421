#pragma once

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

// Finds a file in a folder without regard to case (files may have been copied
// from Windows); returns the full path of the match, or folder + name if none.
QString findFileNoCase(const QString &folder, const QString &name);

}
