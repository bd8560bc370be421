#pragma once

#include "core/databaseconnection.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

struct TSettings;

// The run behind the upgrade wizards' "Start Conversion": a work copy
// "newconvert.mdb" beside the database and a backup are taken through SQLite,
// the version's steps change the work copy, and only when all of them
// succeeded does the work copy replace the database (one rename in the same
// folder). Until then the database file is only read, so any failure leaves
// it byte for byte as it was.

// What a version's step works with: the work copy's connection, and the
// settings changes it wants once the upgraded database is in place.
struct UpgradeStepContext {
    QSqlDatabase db;
    bool isArchivedDatabase = false;
    // Applied and saved only once the upgraded file is the database, and
    // never for an archive (its rows say nothing about this computer's).
    QList<std::function<void(TSettings &)>> settingsChanges;
    // Set by a step whose failure leaves its label black: the statement
    // refused was the step's own doing, not a fault of the file.
    bool failureLeavesLabelBlack = false;
    // What a step that succeeded wants the user to know all the same (the
    // Error Log and a message).
    QStringList notes;
};

// One named step of a version. It returns false with the text the user
// reads (the "Error Log" line) in failure. Each step runs in a transaction of
// its own on the work copy.
struct UpgradeStep {
    QString label;   // the whole caption, numbered ("2.  Adding new tables to the database.")
    std::function<bool(UpgradeStepContext &context, QString &failure)> run;
};

// The message of an error a step did not foresee, with the system's text.
QString DatabaseUpgradeError(const QString &message);

// The wizard's header title and the suffix of its backup file.
QString DatabaseUpgradeTitle(DatabaseUpgrade upgrade);
QString DatabaseUpgradeBackupSuffix(DatabaseUpgrade upgrade);

// The work copy and the backup beside databasePath. The backup is named from
// the database's own file name (Orders.mdb gives
// Orders_DatabaseUpgradeBackup_210_KavelundPurvexa.mdb.bak).
QString DatabaseUpgradeWorkCopyPath(const QString &databasePath);
QString DatabaseUpgradeBackupPath(const QString &databasePath, DatabaseUpgrade upgrade);

// The schema steps of each version, run between the copy and the copy back.
// Empty while a version has none.
QList<UpgradeStep> DatabaseUpgradeSteps(DatabaseUpgrade upgrade);

// The SQLite library the upgrade runs on: its version text ("3.45.1"), empty
// when it cannot be read. Tests hand the wizard another.
using SqliteVersionProvider = std::function<QString()>;
QString LinkedSqliteVersion();
// The warning about a library older than 3.35 or not found; empty when the
// library will do.
QString SqliteVersionWarning(const SqliteVersionProvider &provider = LinkedSqliteVersion);

// Follows the run for a window: each step's start and end, and each line of
// the Error Log (a failure, or a step's note; already shown to the user in a
// message box).
class DatabaseUpgradeObserver
{
public:
    virtual ~DatabaseUpgradeObserver() = default;
    virtual void stepStarted(int index) = 0;
    // marked: a failure shows in red (some failures leave the label as it is).
    virtual void stepFinished(int index, bool ok, bool marked) = 0;
    virtual void failureLogged(const QString &text) = 0;
};

class DatabaseUpgradeRun
{
public:
    DatabaseUpgradeRun(DatabaseUpgrade upgrade, const QString &databasePath, bool isArchivedDatabase,
                       QList<UpgradeStep> middleSteps);

    // Every label shown, the copy and the copy back included.
    QStringList labels() const;

    // Runs every step in order and stops at the first that fails. True when
    // the database was replaced by the upgraded copy and the steps' settings
    // changes were applied and saved.
    bool run(DatabaseUpgradeObserver &observer);

private:
    bool createWorkCopy(QString &failure);
    bool runMiddleStep(const UpgradeStep &step, UpgradeStepContext &context, QString &failure);
    bool replaceDatabase(QString &failure);

    DatabaseUpgrade upgrade_;
    QString databasePath_;
    bool isArchivedDatabase_;
    QList<UpgradeStep> middleSteps_;
};
