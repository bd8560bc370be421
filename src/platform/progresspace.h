#pragma once

#include <QElapsedTimer>

// How often a long run shows its progress: its first and last steps, and in
// between no more often than the interval. A window drawn after every step
// of a fast loop costs more than the steps themselves.
class ProgressPace
{
public:
    explicit ProgressPace(qint64 intervalMs)
        : intervalMs_(intervalMs)
    {
    }

    // Whether the step at position (of count) is to be shown now.
    bool due(qint64 position, qint64 count)
    {
        if (position < count && shown_.isValid() && shown_.elapsed() < intervalMs_)
            return false;
        shown_.start();
        return true;
    }

    // The next step is shown whatever the time (a new run).
    void reset() { shown_.invalidate(); }

private:
    qint64 intervalMs_;
    QElapsedTimer shown_;
};
