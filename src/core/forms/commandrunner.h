#pragma once

#include <QString>

#include <exception>
#include <functional>

// Runs a command's handler (a menu item, a toolbar button, a click on the
// chart). An exception that the command did not handle is shown to the user
// here, once; the command's own guards have released its lock and reloaded
// the orders on the way out (see GuardedCommand).
void RunCommand(const std::function<void()> &handler);

// The problem report of a running program: the window that shows an error no
// command handled and lets the user send it to support. It belongs to the
// windows above the core; the main window installs the program's one when it
// is made (InstallApplicationErrorReport) and removes it when it goes.
class ApplicationErrorReport
{
public:
    virtual ~ApplicationErrorReport() = default;
    // Shows the report for an error with that message. False when it cannot
    // be shown now (it is already open): the plain message box is shown then.
    virtual bool ShowApplicationError(const QString &message) = 0;
};

// The report HandleApplicationException shows (not owned); nullptr: none, the
// plain message box.
void InstallApplicationErrorReport(ApplicationErrorReport *report);
ApplicationErrorReport *InstalledApplicationErrorReport();

// Shows an exception that no command handled: the normal cursor back, then
// the installed problem report, or the error in a message box when there is
// none or it is open already. The dialog whose handler raised stays open.
void HandleApplicationException(const std::exception *error);
