#pragma once

#include "platform/messageservice.h"

#include <QList>
#include <QStringList>

#include <functional>

// Stands in for the message boxes in tests: records every message and answers
// from a script (when the script is empty: the message's default button, as
// Return would, else OK or the first button). onShow, when set, runs while
// each message is "open", before it is answered.
class RecordingMessageService : public MessageService
{
public:
    RecordingMessageService() { MessageService::install(this); }
    ~RecordingMessageService() override { MessageService::install(nullptr); }

    int show(const TaskMessage &message) override
    {
        messages << message;
        if (onShow)
            onShow(message);
        if (!answers.isEmpty())
            return answers.takeFirst();
        if (message.buttons & message.defaultButton)
            return modalResultOfButton(message.defaultButton);
        for (int b : {ButtonOk, ButtonYes, ButtonNo, ButtonCancel, ButtonRetry, ButtonClose})
            if (message.buttons & b)
                return modalResultOfButton(b);
        return mrOk;
    }

    QStringList texts() const
    {
        QStringList out;
        for (const TaskMessage &m : messages)
            out << m.text;
        return out;
    }

    QList<TaskMessage> messages;
    QList<int> answers;
    std::function<void(const TaskMessage &)> onShow;
};
