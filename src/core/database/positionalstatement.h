#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A write run many times over, its values bound by position (the text's
// placeholders are "?", the first one 1): for the imports, which store a
// million rows, where binding by name through Qt's driver and a QVariant per
// value cost as much as SQLite's own work. It runs straight on SQLite's
// handle when db's rows are read directly (SqliteRows::readsDirectly), else
// through Qt's driver. Values are stored as Query stores them: a null text as
// the empty text, bindText cut to 255 characters, bindLongText whole. A value
// stays bound until it is bound again, so a value that every run writes
// alike is bound once.
class PositionalStatement
{
public:
    PositionalStatement(const QSqlDatabase &db, const QString &sql);
    ~PositionalStatement();
    PositionalStatement(const PositionalStatement &) = delete;
    PositionalStatement &operator=(const PositionalStatement &) = delete;

    // False when the text did not compile.
    bool isPrepared() const { return prepared_; }

    void bindText(int i, const QString &text);
    void bindLongText(int i, const QString &text);
    void bindInteger(int i, qint64 number);
    void bindReal(int i, double number);
    // A value exactly as given, as Query::bind takes a QVariant; QVariant()
    // is NULL.
    void bind(int i, const QVariant &value);

    // Runs the statement with the values bound; it may then be bound and run
    // again. False when it failed (logged with the statement).
    bool exec();
    // The key of the row the last insert added; -1 when there is none.
    qint64 lastInsertId() const;

    // Whether it runs on SQLite's own handle (not through Qt's driver).
    bool runsDirectly() const { return handle_ != nullptr; }
    // Run directly: the rows the last run changed, also when it failed
    // partway (an "or fail" statement keeps the rows before the failing one),
    // and whether a transaction is still open (an error such as a full disk
    // rolls it back whole).
    qint64 changes() const;
    bool inTransaction() const;

private:
    void bindString(int i, const QString &text);

    QString sql_;
    // Each text bound, in the database's own encoding, held here for SQLite
    // to read in place rather than copy and convert for every run.
    std::vector<QByteArray> texts_;
    bool prepared_ = false;
    sqlite3 *handle_ = nullptr;
    sqlite3_stmt *stmt_ = nullptr;
    // Through the driver, when it runs on another SQLite.
    std::optional<QSqlQuery> query_;
    qint64 lastId_ = -1;
    qint64 changes_ = 0;
};

// A page cache of its own size on db's connection while it lives, the
// connection's own size again after: a run that writes a million rows keeps
// its tables' and indexes' pages at hand across its transactions instead of
// writing and reading them again (SQLite's default is 2 MiB).
class PageCacheScope
{
public:
    PageCacheScope(const QSqlDatabase &db, int mebibytes);
    ~PageCacheScope();
    PageCacheScope(const PageCacheScope &) = delete;
    PageCacheScope &operator=(const PageCacheScope &) = delete;

private:
    QSqlDatabase db_;
    std::optional<qint64> before_;
};

// The page cache the imports write with.
inline constexpr int ImportPageCacheMiB = 32;
