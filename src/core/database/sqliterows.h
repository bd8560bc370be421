#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <memory>

class Query;
struct sqlite3;
struct sqlite3_stmt;

// Reads the rows of one select straight from SQLite, on the handle of an open
// Qt connection: for the lists that read a whole business's history, where
// going through QVariant for every value would cost more than SQLite itself.
// Each value comes out as the Qt driver would give it (text, numbers, dates
// and flags read as Query and the database value helpers read them), so a
// list read here holds the same as one read through Query.
//
// This works only when Qt's SQLite driver runs on the very SQLite library
// this program links: the handle belongs to the library that made it. That
// is checked once, on the first open connection (readsDirectly); a driver on
// another SQLite (Qt's own copy, another version) gets the same rows and
// values through Query instead, only more slowly.
//
// Parameters are bound by name (":p_Name") before the first row; writing
// statements go through Query.
class SqliteRows
{
public:
    SqliteRows(const QSqlDatabase &db, const QString &sql);
    // The same on a connection opened by openReader.
    SqliteRows(sqlite3 *reader, const QString &sql);
    ~SqliteRows();
    SqliteRows(const SqliteRows &) = delete;
    SqliteRows &operator=(const SqliteRows &) = delete;

    // False when the statement could not be prepared or a step failed.
    bool ok() const { return error_.isEmpty(); }
    QString errorText() const { return error_; }

    // Binds an integer, number, text or null (an invalid QVariant).
    void bind(const QString &name, const QVariant &value);

    // The next row; false at the end and after a failure.
    bool next();

    // The position of a result column by name (as the Qt driver names it:
    // without table and quotes), -1 when there is none.
    int column(const QString &name) const;
    int columnCount() const;

    bool isNull(int i) const;
    int integer(int i) const;     // as QVariant::toInt
    double real(int i) const;     // as QVariant::toDouble
    QString text(int i) const;    // null for NULL, else as QVariant::toString
    // The same text in UTF-8, a null view for NULL: read directly, SQLite's
    // own bytes without a conversion. Valid until the next row.
    QByteArrayView utf8(int i) const;
    QDateTime date(int i) const;  // as fromDbDate
    bool flag(int i) const;       // as fromDbFlag
    // The value as the Qt driver would hand it over.
    QVariant value(int i) const;

    // Whether the rows of db are read straight from SQLite: Qt's driver
    // reports the source id of the library linked here (asked through the
    // driver), and its SQLite functions are the ones linked here. Found out
    // once and kept; false for a connection that is not open.
    static bool readsDirectly(const QSqlDatabase &db);
    // Test seam: the source id the check takes the driver to report (empty:
    // ask the driver). Makes the check run again.
    static void setDriverSourceIdForTesting(const QString &sourceId);

    // db's SQLite handle, for SQLite's own functions: null when db's rows are
    // not read directly (the handle belongs to another SQLite) or db is not
    // open. The connection keeps it; it must not be closed.
    static sqlite3 *handle(const QSqlDatabase &db);

    // A read-only connection of its own to db's file, for reading on another
    // thread while db reads too (SQLite lets readers run side by side).
    // Null when db's rows are not read directly, db has no file of its own
    // or holds a transaction open: another connection would not see what
    // db sees. Close it with closeReader once its rows are done with.
    static sqlite3 *openReader(const QSqlDatabase &db);
    static void closeReader(sqlite3 *reader);
    // Stops the statement running on reader (from any thread) at its next row.
    static void interrupt(sqlite3 *reader);

private:
    bool executed() const;
    void prepare(sqlite3 *handle);

    sqlite3_stmt *stmt_ = nullptr;
    // The way through Qt's driver, when it runs on another SQLite; executed
    // once the parameters are bound.
    std::unique_ptr<Query> query_;
    mutable bool executed_ = false;
    QString sql_;
    // The program's connection the rows are read on; empty for a reader of
    // its own.
    QString connection_;
    mutable QString error_;
    // The texts utf8 gave on the way through Qt's driver, by column.
    mutable QList<QByteArray> utf8_;
    bool done_ = false;
};

// Binds parameter i (from 1) of a statement to a value as Qt's driver binds
// it: an integer, number, text or NULL (an invalid or null QVariant). SQLite's
// result code.
int BindSqliteValue(sqlite3_stmt *stmt, int i, const QVariant &value);

// Makes the SQL function contains_text(text, term) known to the connection:
// 1 when the term occurs in the text without regard to the case of any
// letter, as QString::contains with Qt::CaseInsensitive finds it; 0 for an
// empty term or a NULL text. So a search filters its rows inside SQLite by
// the program's own rule. False when the connection is not open.
bool RegisterContainsText(const QSqlDatabase &db);
