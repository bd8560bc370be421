#include "maintenance/workfiles.h"

#include "core/database/databasecopy.h"
#include "maintenance/backuplocations.h"

#include <QDir>
#include <QFileInfo>

namespace {

// What SQLite may keep beside a database file.
const char *const SqliteSideFiles[] = {"-journal", "-wal", "-shm"};

QString nameIn(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath() + QLatin1Char('/');
}

// The work file a name found on disk belongs to: itself, or the file whose
// SQLite side file it is.
QString workFileOf(const QString &name)
{
    for (const char *side : SqliteSideFiles) {
        if (name.endsWith(QLatin1String(side)))
            return name.chopped(int(qstrlen(side)));
    }
    return name;
}

// Every work name ends like this; a name that does not (a database, a
// backup, an archive) is never removed, whatever a place's pattern says.
bool hasWorkEnding(const QString &name)
{
    return name.endsWith(QLatin1String(DatabaseCopyWorkSuffix)) || name.endsWith(QStringLiteral(".new"));
}

} // namespace

QList<WorkFilePlace> WorkFilePlaces()
{
    QList<WorkFilePlace> places;
    auto add = [&places](const QString &path) { places.append({folderOf(path), nameIn(path)}); };
    // A copy that is checked before it takes its name, and the temporary file
    // the database copy writes first.
    auto addChecked = [&add](const QString &target) {
        add(CheckedCopyPath(target));
        add(databaseCopyWorkPath(CheckedCopyPath(target)));
    };

    // The restores.
    addChecked(LiveDatabasePath());
    add(databaseCopyWorkPath(PreRestoralPath()));
    // The manual backup.
    addChecked(ManualBackupPath());
    // The daily backups: one a day, so any day's.
    const QString anyDay = QStringLiteral("*.mdb");
    add(databaseCopyWorkPath(AutoBackupFolder() + QLatin1String(Backups::AutoBackupPrefix) + anyDay));
    add(databaseCopyWorkPath(LocalBackupFolder() + QLatin1String(Backups::LocalBackupPrefix) + anyDay));
    // The archive run: its safety copy, and an archive of any name in the
    // archive folder.
    add(databaseCopyWorkPath(ArchiveSafetyCopyPath()));
    add(databaseCopyWorkPath(ArchiveDatabaseFolder() + anyDay));
    return places;
}

QStringList RemoveAbandonedWorkFiles()
{
    const QString live = QFileInfo(LiveDatabasePath()).absoluteFilePath();
    QStringList removed;
    for (const WorkFilePlace &place : WorkFilePlaces()) {
        QStringList filters{place.name};
        for (const char *side : SqliteSideFiles)
            filters << place.name + QLatin1String(side);
        // Made by this program under these very names: no other case, and
        // never through a link.
        const QStringList found = QDir(place.folder).entryList(
            filters, QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::CaseSensitive, QDir::Name);
        for (const QString &name : found) {
            const QString work = workFileOf(name);
            const QString path = place.folder + work;
            if (!hasWorkEnding(work) || QFileInfo(path).absoluteFilePath() == live)
                continue;
            // The work file and SQLite's files beside it go together: a
            // journal beside no database of its own is of no use to anyone.
            removeDatabaseFile(path);
            const QString foundPath = place.folder + name;
            if (!QFileInfo::exists(foundPath) && !removed.contains(foundPath))
                removed << foundPath;
        }
    }
    return removed;
}
