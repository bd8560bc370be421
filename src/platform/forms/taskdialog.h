#pragma once

#include "platform/messageservice.h"

#include <QDialog>

#include <functional>

// Opens the target of a link clicked (or chosen with the keyboard) in a
// message; without one a link opens nothing.
using MessageLinkOpener = std::function<void(const QString &href)>;

// The program's message box: title, main instruction, message, icon, footer
// and a row of common buttons; each button closes it with its modal result.
class TaskDialog : public QDialog
{
    Q_OBJECT
public:
    TaskDialog(const TaskMessage &message, QWidget *parent, MessageLinkOpener openLink = {});
};

// The service of the running program: shows a TaskDialog over the open
// modal dialog, else over the active window, whose links go to openLink.
class TaskDialogService : public MessageService
{
public:
    explicit TaskDialogService(MessageLinkOpener openLink = {})
        : openLink_(std::move(openLink))
    {
    }
    int show(const TaskMessage &message) override;

private:
    MessageLinkOpener openLink_;
};
