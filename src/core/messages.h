#pragma once

#include "appglobals.h"
#include "platform/messageservice.h"
#include "translation.h"

#include <source_location>

class QUrl;

// The program's message boxes, titled with the product name. They go through
// the installed MessageService, which places them over the window the user
// is working in; code that shows a message needs no window of its own.

//
// No box may open while a transaction is open on the program's connection
// (dbKavelund): it would keep every other computer sharing the file waiting
// for as long as it stays open. Roll back or commit first, then tell the
// user; a report inside the transaction goes through ShowAfterTransaction.
// A debug build stops at such a call, naming the caller and where the
// transaction began. A release build logs it, holds a message with OK alone
// until the transaction has ended, and answers a question with mrCancel
// without asking (the command goes no further).

// Shows a message with an OK button.
void ShowInfoMessage(const QString &message, std::source_location caller = std::source_location::current());

// Shows a message with an icon kind and a sum of buttons; returns the modal
// result of the pressed button (mrYes, mrNo, ...).
int ShowTaskMessage(const QString &message, int iconKind, int buttons,
                    std::source_location caller = std::source_location::current());
// The same with the button Return presses (one of buttons), for a question
// whose first answer is not the safe one.
int ShowTaskMessage(const QString &message, int iconKind, int buttons, int defaultButton,
                    std::source_location caller = std::source_location::current());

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
