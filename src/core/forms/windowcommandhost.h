#pragma once

#include "core/commandhost.h"

#include <QString>
#include <functional>

class QAction;
class QWidget;

// What the options dialog reaches in the parts above the core: the progress
// chart template manager and the sample orders (orders). The main window
// gives the program's through WindowCommandHost; this base offers neither,
// so the manager's button stays disabled and the sample orders stay as they
// are.
class OptionsServices
{
public:
    virtual ~OptionsServices() = default;
    virtual bool offersProgressCharts() const { return false; }
    // The progress-chart template manager over owner.
    virtual void manageProgressCharts(QWidget *owner) { Q_UNUSED(owner); }
    // Inserts (show true) or removes the sample orders and their rows.
    virtual void toggleSampleOrders(bool show) { Q_UNUSED(show); }
};

// What a subsystem's commands need of the main window: the guarded steps of
// CommandHost, the window that owns their dialogs, and the command table
// their menu and toolbar entries live in. Each subsystem's forms/ binds its
// entries to its handlers through this, so the window does not grow with
// every command. The three windows of the guarded steps are the real ones.
class WindowCommandHost : public CommandHost
{
public:
    // Owner of the dialogs the commands show.
    virtual QWidget *hostWindow() = 0;

    // Gives a command of the table its handler ("tbiManageUsers"). A command
    // without one stays disabled, so the menus are complete while some
    // commands are still to come. The handler runs through RunCommand.
    virtual void bindCommand(const QString &name, std::function<void()> handler) = 0;
    // A command of the table by its name; null for an unknown name.
    virtual QAction *command(const QString &name) const = 0;

    // -- what the options dialog needs of the window ---------------------------

    // Which tab the options open on (0 General, 1 Email, 2 Reports).
    int OptionsStartPage = 0;
    virtual OptionsServices &optionsServices() { return noOptions_; }

    // The window catches up with edited options, one step each, in the order
    // the options command runs them once its dialog is closed. A window
    // without the part a step refreshes keeps the empty default.
    virtual void buildNumberMasks() {}
    virtual void fillFinancialsSummary() {}
    // The summary panels of the selected order, when one with items is selected.
    virtual void refreshSelectedOrderSummary() {}
    // The captions of the e-mail account items, without selecting the default.
    virtual void refreshEmailAccountItems() {}
    virtual void applyReportPaperSize() {}
    virtual void resetViewCaptions() {}
    virtual void fillOrderTree() {}
    virtual void updateWebUpdateMenus() {}

    // -- the archived-database mode --------------------------------------------

    // Shows which database the connection is on: the caption of the database
    // label and the hint with the full path.
    virtual void showDatabaseConnection(const QString &caption, const QString &hint)
    {
        Q_UNUSED(caption);
        Q_UNUSED(hint);
    }
    // Runs the start-up load again, shortly (its one-shot timer): the
    // database now configured is opened, backed up and its orders loaded.
    virtual void restartStartupLoad() {}
    // Enters or leaves the archived-database mode: the flag that archiveMode()
    // reads, the "Archived Database" item, "Close Archived Database..." and
    // the commands that change data follow it.
    virtual void setArchiveMode(bool on) { Q_UNUSED(on); }

    bool showLogIn(UserSession &session) override;
    bool showAdministratorLogIn(UserList &users) override;
    void showDatabaseInUse(const QString &userName, const QString &action) override;
    // The start-up load names the damage first thing (see StartupLoad).
    void databaseDamaged() override { restartStartupLoad(); }

private:
    OptionsServices noOptions_;
};
