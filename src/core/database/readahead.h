#pragma once

#include "core/database/sqliterows.h"

#include <QSqlDatabase>

#include <functional>
#include <system_error>
#include <thread>
#include <utility>

// A list read on a connection of its own on another thread from the moment
// it is made, for a list shown later or beside other reading: a shop's
// history holds hundreds of thousands of rows. It holds what the database
// held then, as a list filled then would. Without a connection of its own
// (inside a transaction, in memory, a driver on another SQLite) nothing runs
// and take() reads the list then.
//
// read(source, ok) reads the list from a reader connection (sqlite3 *) or
// from a Qt connection (const QSqlDatabase &), saying in ok whether it did.
template <class Rows>
class ReadAhead
{
public:
    template <class Read>
    ReadAhead(const QSqlDatabase &db, Read read)
        : readOnDb_([read](const QSqlDatabase &on, bool *ok) { return read(on, ok); })
        , reader_(SqliteRows::openReader(db))
    {
        if (!reader_)
            return;
        try {
            thread_ = std::thread([this, read] { rows_ = read(reader_, &ok_); });
        } catch (const std::system_error &) {
            // No thread to spare: take() reads them.
            SqliteRows::closeReader(reader_);
            reader_ = nullptr;
        }
    }
    // Stops a read still running.
    ~ReadAhead()
    {
        if (thread_.joinable()) {
            // Not wanted any more: the statement stops at its next row.
            SqliteRows::interrupt(reader_);
            thread_.join();
        }
        if (reader_)
            SqliteRows::closeReader(reader_);
    }
    ReadAhead(const ReadAhead &) = delete;
    ReadAhead &operator=(const ReadAhead &) = delete;

    // The list, once read (waits for the read); a read that failed is made
    // again on db, so that a failure shows as a read there shows it. Taken
    // once.
    Rows take(const QSqlDatabase &db, bool *ok = nullptr)
    {
        if (thread_.joinable())
            thread_.join();
        if (!ok_)
            return readOnDb_(db, ok);
        ok_ = false;
        if (ok)
            *ok = true;
        return std::move(rows_);
    }

private:
    std::function<Rows(const QSqlDatabase &, bool *)> readOnDb_;
    sqlite3 *reader_ = nullptr;
    std::thread thread_;
    Rows rows_{};
    bool ok_ = false;
};
