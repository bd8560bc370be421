#pragma once

#include "support/testsupport.h"

#include <QByteArray>
#include <QFile>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QThread>

// Another program changing a database file: the sqlite3 shell begins a
// change, deletes the rows of a table and adds 400 rows of text to Audit.
// Its cache of one page sends the changed pages to the file before the
// commit, so while it is under way the file is half-changed and its journal
// holds the old pages. Ended by kill() (as a crash or a power cut ends a
// program: a hot journal stays) or by finish() (rollback or commit).
class SqliteWriter
{
public:
    SqliteWriter(const QString &path, const QString &emptiedTable)
        : path_(path)
        , underWay_(path + QStringLiteral(".under-way"))
    {
        shell_.start(QStringLiteral("/usr/bin/sqlite3"), {path});
        if (!shell_.waitForStarted())
            return;
        shell_.write((QStringLiteral(".bail on\n"
                                     "pragma cache_size = 1;\n"
                                     "begin immediate;\n"
                                     "delete from ")
                      + emptiedTable
                      + QStringLiteral(";\n"
                                       "with recursive n(i) as (select 1 union all select i + 1 from n where i < 400) "
                                       "insert into Audit (Detail) select hex(randomblob(100)) from n;\n"
                                       ".once ")
                      + underWay_ + QStringLiteral("\nselect 'under way';\n"))
                         .toUtf8());
        shell_.waitForBytesWritten();
        // Written by the shell only once every statement before it has run.
        const QDeadlineTimer deadline(20000);
        while (!TestSupport::readFile(underWay_).contains("under way") && !deadline.hasExpired()
               && shell_.state() == QProcess::Running)
            QThread::msleep(10);
        underWayNow_ = TestSupport::readFile(underWay_).contains("under way");
        QFile::remove(underWay_);
    }
    ~SqliteWriter()
    {
        if (shell_.state() != QProcess::NotRunning)
            kill();
    }
    SqliteWriter(const SqliteWriter &) = delete;
    SqliteWriter &operator=(const SqliteWriter &) = delete;

    // The change is in the file and its journal lies beside it.
    bool underWay() const { return underWayNow_ && QFileInfo::exists(path_ + QStringLiteral("-journal")); }

    void kill()
    {
        shell_.kill();
        shell_.waitForFinished();
    }
    // Ends the change with "rollback" or "commit"; true when the shell did so without an error.
    bool finish(const char *statement)
    {
        shell_.write(QByteArray(statement) + ";\n.quit\n");
        shell_.waitForBytesWritten();
        shell_.closeWriteChannel();
        return shell_.waitForFinished() && shell_.exitStatus() == QProcess::NormalExit && shell_.exitCode() == 0;
    }

private:
    QString path_;
    QString underWay_;
    QProcess shell_;
    bool underWayNow_ = false;
};
