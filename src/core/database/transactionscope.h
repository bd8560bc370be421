#pragma once

#include "platform/messageservice.h"

#include <QSqlDatabase>
#include <QString>

// Runs a command's writes as one unit: everything written while the scope is
// alive is undone unless commit() succeeded, so no error path (early return,
// exception) leaves half a change in the file.
//
//   TransactionScope tx(db);
//   if (!tx.begun()) { report; return false; }
//   ... statements ...
//   if (!tx.commit()) { report; return false; }
//
// Reports inside the scope go through ShowAfterTransaction (below), so that
// no message box stays open while the file is locked.
//
// Scopes nest: an inner scope on the same connection becomes a savepoint, so
// a helper that guards its own writes can be called inside a larger command.
// All transactions on a connection must go through this class, since it keeps
// the nesting depth per connection (the program uses one thread).
class TransactionScope
{
public:
    explicit TransactionScope(const QSqlDatabase &db);
    ~TransactionScope();

    TransactionScope(const TransactionScope &) = delete;
    TransactionScope &operator=(const TransactionScope &) = delete;

    // False when the transaction could not be started (file busy, closed).
    bool begun() const { return active_; }
    // Makes the writes permanent; false when that failed, in which case the
    // scope still rolls them back when it ends.
    bool commit();
    // Undoes the writes now instead of at the end of the scope.
    void rollback();
    QString errorText() const { return error_; }

private:
    bool run(const QString &statement);
    void end();

    QSqlDatabase db_;
    QString savepoint_; // empty for the outermost scope
    bool active_ = false;
    QString error_;
};

// Tells the user about a command's writes (mostly that they failed) once no
// transaction is open on db's connection: a message box left open while the
// write lock is held keeps every other computer sharing the file waiting for
// as long as it stays open. Shown at once when no scope is open on the
// connection, otherwise right after the outermost scope has committed or
// rolled back, in the order told. OK is its only button: a question needs its
// answer before the transaction begins.
void ShowAfterTransaction(const QSqlDatabase &db, const QString &message, int iconKind = IconNone);
