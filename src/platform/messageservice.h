#pragma once

#include <QString>
#include <functional>

class QWidget;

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
};

// Every message box of the program goes through the installed service, so
// tests can replace it to record the texts and script the answers.
class MessageService
{
public:
    virtual ~MessageService() = default;
    // Shows the message modally and returns the modal result of the pressed button.
    virtual int show(const TaskMessage &message, QWidget *owner) = 0;

    static MessageService &instance();
    // Installs a replacement (not owned); nullptr restores the task dialog.
    static void install(MessageService *service);
    // Called with the target of a link clicked in a message.
    static void setLinkHandler(std::function<void(const QString &)> handler);
    static void openLink(const QString &href);
};

// The modal result a button flag stands for.
int modalResultOfButton(int button);
