#pragma once

#include <QString>

class OrderCommandHost;

// Binds the support commands of the Help menu ("Send Info to Support...",
// "Contact Support", "Ideas...") and, in a program with a main window,
// installs the problem report that errors no command handled are shown in.
void InstallSupportCommands(OrderCommandHost &host);

// "Contact Support": where to find help, in a message that names the menu
// path of "Send Info to Support...".
void tbiSupportClick(const QString &sendInfoPath);
