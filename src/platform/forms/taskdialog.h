#pragma once

#include "platform/messageservice.h"

#include <QDialog>

// The program's message box: title, main instruction, message, icon, footer
// and a row of common buttons; each button closes it with its modal result.
class TaskDialog : public QDialog
{
    Q_OBJECT
public:
    TaskDialog(const TaskMessage &message, QWidget *parent);
};

// The service of the running program: shows a TaskDialog over the open
// modal dialog, else over the active window.
class TaskDialogService : public MessageService
{
public:
    int show(const TaskMessage &message) override;
};
