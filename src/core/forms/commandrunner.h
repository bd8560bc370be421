#pragma once

#include <exception>
#include <functional>

// Runs a command's handler (a menu item, a toolbar button, a click on the
// chart). An exception that the command did not handle is shown to the user
// here, once; the command's own guards have released its lock and reloaded
// the orders on the way out (see GuardedCommand).
void RunCommand(const std::function<void()> &handler);

// Shows an exception that no command handled: the normal cursor back, then
// the error through the message boxes.
void HandleApplicationException(const std::exception *error);
