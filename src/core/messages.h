#pragma once

#include "appglobals.h"
#include "platform/messageservice.h"
#include "translation.h"

class QUrl;

// The program's message boxes, titled with the product name. They go through
// the installed MessageService, which places them over the window the user
// is working in; code that shows a message needs no window of its own.

// Shows a message with an OK button.
void ShowInfoMessage(const QString &message);

// Shows a message with an icon kind and a sum of buttons; returns the modal
// result of the pressed button (mrYes, mrNo, ...).
int ShowTaskMessage(const QString &message, int iconKind, int buttons);

// Opens a link clicked in a message box with the desktop's handler.
void OpenHyperlink(const QString &href);

// Opens a web (http, https) or mail (mailto) address with the desktop's
// handler. False, telling nobody, for any other address (a link must never
// start a program) or when the desktop could not open it.
bool OpenWebOrMailUrl(const QUrl &url);

// Opens the help book beside the program in the desktop's browser, at the
// page of the window whose object name is topic (a window without a page of
// its own, or no topic, opens the contents).
void ShowHelpFile(const QString &topic = QString());
// The same on a given help folder.
void ShowHelpPage(const QString &helpFolder, const QString &topic);
