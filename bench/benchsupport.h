#pragma once

// What the benchmarks share: messages printed instead of waiting for a click,
// the settings file of the tests that asks nothing at start, and the median of
// a run.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/schema.h"
#include "platform/messageservice.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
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

// A recursive table n(i) counting 1..last, to start a statement that has
// SQLite write many generated rows in one go.
inline QString countingTo(qint64 last)
{
    return QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ").arg(last);
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A new database of the current layout in a temporary folder, opened as
// dbKavelund, with the program's settings and data folders beside it.
struct BenchDatabase {
    QTemporaryDir dir;
    TdmOrders dm;
    QString path = dir.path() + QStringLiteral("/KavelundPurvexa.mdb");
    QString error;

    // False, with error set, when the database could not be made or opened.
    // With a file given, a copy of it (which the benchmark may change)
    // instead of a new one.
    bool open(const QString &copyOf = QString())
    {
        App().AppDataFolder = dir.path() + QStringLiteral("/config/");
        App().DocumentsFolder = dir.path() + QStringLiteral("/data/");
        if (copyOf.isEmpty() ? !createEmptyDatabase(path, &error) : !QFile::copy(copyOf, path)) {
            if (!copyOf.isEmpty())
                error = QStringLiteral("cannot copy ") + copyOf;
            return false;
        }
        return dm.open(path, &error);
    }

    // The settings file of the tests, which asks nothing at the window's
    // creation.
    static void writeQuietProfile()
    {
        QDir().mkpath(App().AppDataFolder);
        QDir().mkpath(App().DocumentsFolder);
        TestSupport::writeQuietProfile(App().AppDataFolder, QStringLiteral("Bench"));
    }
};
