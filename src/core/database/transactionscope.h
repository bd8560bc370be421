#pragma once

#include "platform/messageservice.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <source_location>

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
// A transaction can be refused although every statement ran: a write found
// its row no longer as the command read it (RefuseTransaction, usually
// through Query::execOne), this computer lost the shared-database lock
// (the connection's WriteLockCheck), or the database file was replaced since
// the connection opened it (checked as the outermost scope begins; the
// connection is then opened on the new file, so nothing is ever written
// through the old one). Its commit then fails and stores
// nothing, and once it has ended the user reads why, instead of the reports
// told about it meanwhile.
//
// Scopes nest: an inner scope on the same connection becomes a savepoint, so
// a helper that guards its own writes can be called inside a larger command.
// All transactions on a connection must go through this class, since it keeps
// the nesting depth per connection (the program uses one thread).
class TransactionScope
{
public:
    // When the outermost scope takes SQLite's write lock.
    enum class WriteLock {
        // At once (BEGIN IMMEDIATE): a deferred transaction that later needs
        // to write can fail with "busy" without the busy wait helping.
        AtBegin,
        // At the first write, on the file written (BEGIN): for a transaction
        // that writes a file of its own while it only reads another attached
        // to it, whose other users may go on writing until it is read.
        AtFirstWrite,
    };

    // begunAt names the command in the messages that find a box shown while
    // the transaction is open.
    explicit TransactionScope(const QSqlDatabase &db,
                              std::source_location begunAt = std::source_location::current());
    TransactionScope(const QSqlDatabase &db, WriteLock writeLock,
                     std::source_location begunAt = std::source_location::current());
    ~TransactionScope();

    TransactionScope(const TransactionScope &) = delete;
    TransactionScope &operator=(const TransactionScope &) = delete;

    // False when the transaction could not be started (file busy, closed).
    bool begun() const { return active_; }
    // Makes the writes permanent; false when that failed or the transaction
    // was refused, in which case the scope still rolls them back when it ends.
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
// answer before the transaction begins. On a connection that met damage in
// its file the report is dropped: the one message about the damage takes its
// place.
void ShowAfterTransaction(const QSqlDatabase &db, const QString &message, int iconKind = IconNone);

// Where the outermost transaction open on the named connection was begun;
// nothing when none is open there.
std::optional<std::source_location> OpenTransactionBegunAt(const QString &connection);

// Why a transaction stores nothing although its statements ran.
enum class Refusal {
    // A row the command read was changed or deleted by another computer.
    RowChanged,
    // Another computer removed this computer's shared-database lock.
    LockLost,
    // Another file was put in the database's place (a restore) since the
    // connection opened it: the connection is opened on the new file, and
    // what the command read came from the old one.
    DatabaseReplaced,
    // SQLite reported the database file damaged (isDamageError). Nothing is
    // said when the transaction ends: the command's guard names the damage
    // once, with the way to a backup (see GuardedCommand).
    DatabaseDamaged,
};

// What the user reads when a transaction was refused for that reason.
QString refusalText(Refusal why);

// Refuses the transaction open on db's connection: every scope's commit on
// it fails until the outermost one has ended, and then the user is told why
// (the first reason only; the reports held by ShowAfterTransaction for that
// transaction are dropped, as nothing they speak of was stored). Outside a
// transaction the user is told at once.
void RefuseTransaction(const QSqlDatabase &db, Refusal why);

// Every failed statement on a connection passes through here (Query and the
// scopes call it). A failure SQLite reports as damage is noted on the
// connection (noteDatabaseDamage) and refuses the open transaction
// (Refusal::DatabaseDamaged), so that a command that goes on after it
// stores nothing more; from then on no transaction begins on the connection
// until it is opened again on an intact file.
void NoteStatementFailure(const QSqlDatabase &db, const QSqlError &error);

// Whether this computer may still commit on a connection, and what goes into
// the file with a change. The shared-database lock sets one while a command
// holds it; the outermost commit asks it and refuses the transaction
// (Refusal::LockLost) when it says no.
class WriteLockCheck
{
public:
    virtual ~WriteLockCheck() = default;
    virtual bool stillHeld() = 0;
    // Rows that belong with the command's change (its audit row): written
    // inside the outermost transaction, just before it commits, so that they
    // are stored with the change or not at all. A write that SQLite finds
    // damage in refuses the transaction.
    virtual void writeWithChange(const QSqlDatabase &) {}
    // The outermost transaction committed: what writeWithChange wrote is stored.
    virtual void changeStored() {}
};
// nullptr removes the check. The check must outlive its setting.
void SetWriteLockCheck(const QSqlDatabase &db, WriteLockCheck *check);

// How many outermost transactions committed on the connection so far: a
// command that compares the count before and after knows whether it stored
// anything.
int StoredTransactions(const QSqlDatabase &db);

// Tells whether a transaction on a connection was refused since it was made,
// so that a caller neither reports a refusal a second time as an error nor
// offers to try again what another computer has changed:
//   RefusedWrites refused(db);
//   if (!SaveSomething(db)) { if (!refused.any()) report(); close(); }
class RefusedWrites
{
public:
    explicit RefusedWrites(const QSqlDatabase &db);
    bool any() const;

private:
    QString connection_;
    int before_ = 0;
};
