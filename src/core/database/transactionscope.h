#pragma once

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

    QSqlDatabase db_;
    QString savepoint_; // empty for the outermost scope
    bool active_ = false;
    QString error_;
};
