#pragma once

#include <QString>

// Icon kinds of the task dialog.
enum TaskIcon {
    IconBlank = 0,
    IconWarning = 1,
    IconQuestion = 2,
    IconError = 3,
    IconInformation = 4,
    IconNone = 5,
    IconShield = 6,
};

// Common buttons, combined as a sum of flags.
enum TaskButton {
    ButtonOk = 1,
    ButtonYes = 2,
    ButtonNo = 4,
    ButtonCancel = 8,
    ButtonRetry = 16,
    ButtonClose = 32,
};

// Modal results of dialogs and message boxes.
enum ModalResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
};

struct TaskMessage {
    QString title;        // window title and main instruction
    QString text;         // the message itself; may hold <a href> links
    QString footer;       // footer line; may hold a link
    int icon = IconNone;
    int buttons = ButtonOk;
    // The button Return presses (one flag of buttons); 0: the first.
    int defaultButton = 0;
};

// Every message box of the program goes through the installed service: the
// program installs its task dialog at start, tests a recorder that keeps the
// texts and scripts the answers. Code that shows a message names no window:
// the service places the box over whatever the user is looking at.
class MessageService
{
public:
    virtual ~MessageService() = default;
    // Shows the message modally and returns the modal result of the pressed button.
    virtual int show(const TaskMessage &message) = 0;

    // The installed service. Before any is installed, messages go to the
    // log and every question is answered with Cancel.
    static MessageService &instance();
    // Installs a service (not owned); nullptr goes back to the log.
    static void install(MessageService *service);
};

// The modal result a button flag stands for.
int modalResultOfButton(int button);
