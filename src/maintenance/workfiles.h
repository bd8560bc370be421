#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The files that the backups, the restores and the archive run write beside
// their targets while they work, and their removal once a run was killed
// before it could remove them itself. A run that ends, well or not, leaves
// none of them; one killed half-way leaves up to a whole database's size.
//
// Only the names below are ever removed, and only where their run writes
// them: never the live database, a backup, an archive, the kept earlier
// archive (".bak"), or a file the program did not make. SQLite's files
// beside a work file (its "-journal", "-wal", "-shm") go with it; a journal
// beside any other file belongs to that file and stays.

// Where one kind of work file lies: its folder (ending with "/") and its name,
// in which "*" stands for the part that varies (a backup's date, an
// archive's name).
struct WorkFilePlace {
    QString folder;
    QString name;
};

// Every place, for the settings as they are now:
//  - the restores' checked copy beside the live database
//    (".KavelundPurvexa.mdb.new") and its ".part";
//  - the manual backup's checked copy (".KavelundPurvexa-Backup.mdb.new") and
//    its ".part", and the pre-restoral copy's ".part", in the manual backup
//    folder;
//  - the ".part" of the day's automatic and local backups in their folders;
//  - the ".part" of the archive run's safety copy in the data folder, and of
//    an archive in the archive folder ("*.mdb.part").
QList<WorkFilePlace> WorkFilePlaces();

// Removes the work files of WorkFilePlaces() with what SQLite keeps beside
// them. The caller makes sure that no run is under way (it holds the
// shared-database lock). Returns the paths removed.
QStringList RemoveAbandonedWorkFiles();
