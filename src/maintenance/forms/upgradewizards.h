#pragma once

#include "core/databaseconnection.h"
#include "maintenance/databaseupgrade.h"

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

// The wizard that brings an older database one version further:
// TfrmDBUpgrade210to211 (from "2.1.0"), TfrmDBUpgrade300to310 (from "2.1.1")
// or TfrmDBUpgrade310to400 (from "3.1.0"), one dialog for all three. It does
// nothing until "Start Conversion"; it closes itself after a successful run,
// and after a failure the user closes it.
class TfrmDBUpgrade : public QDialog, private DatabaseUpgradeObserver
{
    Q_OBJECT

public:
    TfrmDBUpgrade(DatabaseUpgrade upgrade, const QString &databasePath, bool isArchivedDatabase,
                  QList<UpgradeStep> middleSteps, QWidget *owner = nullptr,
                  SqliteVersionProvider sqliteVersion = LinkedSqliteVersion);

    QList<QLabel *> stepLabels() const { return stepLabels_; }
    QListWidget *lbLog = nullptr;
    QLabel *lblSuccess = nullptr;
    QPushButton *btnStartConversion = nullptr;
    QPushButton *btnClose = nullptr;
    QPushButton *btnHelp = nullptr;

    void btnStartConversionClick();

    // Whether a failure of that step (by label, from 0) brings up the
    // library warning: a schema step (2 to 5) with an SQLite library that is
    // too old or not found.
    bool warnsAboutLibrary(int failedStep) const;
    // The step the last run stopped at; -1 when none failed.
    int failedStep() const { return failedStep_; }

private:

    void stepStarted(int index) override;
    void stepFinished(int index, bool ok, bool marked) override;
    void failureLogged(const QString &text) override;
    void setLabelLook(int index, bool bold, const QString &colour);

    DatabaseUpgrade upgrade_;
    DatabaseUpgradeRun run_;
    SqliteVersionProvider sqliteVersion_;
    int failedStep_ = -1;
    QList<QLabel *> stepLabels_;
};

// Runs the wizard on the database file; the caller has closed its connection
// and opens it again afterwards. The file's Version row then names the new
// version when the upgrade succeeded and is unchanged otherwise. A version
// without steps of its own shows nothing and leaves the file as it is, as
// when the user closes the wizard. Returns the wizard's modal result.
int RunDatabaseUpgradeWizard(DatabaseUpgrade upgrade, const QString &databasePath, bool isArchivedDatabase,
                             QWidget *owner);
