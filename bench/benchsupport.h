#pragma once

// What the benchmarks share: messages printed instead of waiting for a click,
// the settings file of the tests that asks nothing at start, and the median of
// a run.

#include "platform/messageservice.h"
#include "support/testsupport.h"

#include <QString>
#include <QTextStream>

#include <algorithm>
#include <vector>

class PrintedMessages : public MessageService
{
public:
    int show(const TaskMessage &message) override
    {
        QTextStream(stdout) << "message: " << message.text << Qt::endl;
        return mrOk;
    }
};

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
