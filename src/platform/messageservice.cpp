#include "messageservice.h"
#include "taskdialog.h"

namespace {
MessageService *installed = nullptr;

std::function<void(const QString &)> &linkHandler()
{
    static std::function<void(const QString &)> handler;
    return handler;
}
}

MessageService &MessageService::instance()
{
    static TaskDialogService dialogs;
    return installed ? *installed : dialogs;
}

void MessageService::install(MessageService *service)
{
    installed = service;
}

void MessageService::setLinkHandler(std::function<void(const QString &)> handler)
{
    linkHandler() = std::move(handler);
}

void MessageService::openLink(const QString &href)
{
    if (linkHandler())
        linkHandler()(href);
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
    return mrNone;
}
