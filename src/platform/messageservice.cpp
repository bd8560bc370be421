/*
 * Keeps one installed message service behind a global pointer, falling back to a logging service
 * that answers Cancel, and maps button flags to modal results.
 */
#include "messageservice.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMessages, "purvexa.messages")

namespace {
MessageService *installed = nullptr;

// Without a window to show it in, a message is logged and nobody agrees to
// anything.
class LoggedMessages : public MessageService
{
public:
    int show(const TaskMessage &message) override
    {
        qCWarning(lcMessages).noquote() << message.title << ":" << message.text;
        return mrCancel;
    }
};

}

MessageService &MessageService::instance()
{
    static LoggedMessages log;
    return installed ? *installed : log;
}

void MessageService::install(MessageService *service)
{
    installed = service;
}

int modalResultOfButton(int button)
{
    switch (button) {
    case ButtonOk: return mrOk;
    case ButtonYes: return mrYes;
    case ButtonNo: return mrNo;
    case ButtonCancel: return mrCancel;
    case ButtonRetry: return mrRetry;
    case ButtonClose: return mrClose;
    }
    // A value that is not exactly one known flag, such as 9 (Ok plus Cancel) or 0, gives mrNone.
    return mrNone;
}
