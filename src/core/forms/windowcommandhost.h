#pragma once

#include "core/commandhost.h"

#include <QString>
#include <functional>

class QAction;
class QWidget;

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

    bool showLogIn(UserSession &session) override;
    bool showAdministratorLogIn(UserList &users) override;
    void showDatabaseInUse(const QString &userName, const QString &action) override;
};
