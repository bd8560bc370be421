#pragma once

class WindowCommandHost;

// Binds the application core's commands of the main window: log in and out,
// the user manager, the options, the language and the help file.
void InstallCoreCommands(WindowCommandHost &host);
