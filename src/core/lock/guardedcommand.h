#pragma once

#include "core/database/transactionscope.h"

#include <QString>

class CommandHost;
class SharedDatabase;

// The right a command needs before it may begin.
enum class Right {
    None,          // no check (the command checks later, or needs none)
    Add,           // add orders or quote requests
    Edit,          // change an existing order
    Administrator, // an administrator's password, asked every time
};

// Every command that changes data runs inside one of these, and no other
// code takes the shared-database lock for a command:
//
//   GuardedCommand cmd(host, Right::Edit, Actions::EditOrder);
//   if (!cmd.begun()) return;     // refused: nothing held, poll running
//   ... the command's dialogs and questions: no transaction is open yet ...
//   TransactionScope tx(db);      // then its writes, in one short transaction
//   if (!write(tx) || !tx.commit()) return;   // reported; nothing to reload
//   cmd.changed();                // on scope exit: reload, notice, unlock
//
// Beginning loads orders put away after a load stopped on the file (the
// file now in its place is read as at start, and the command stops when it
// cannot be), checks the right, reloads and stops when another computer
// changed the data, then takes the shared-database lock (with an audit row).
// It stops as well when a log-in asked for by the rights check read the data
// again (a password set at log-in is stored by a command of its own).
// Leaving the scope, however it is left, reloads the orders and writes the
// update notice when changed() was called, releases the lock and restarts the
// poll. A refused command leaves everything as it found it. A command left
// by an exception reloads the orders, so the screen shows what is stored,
// and writes no notice unless it had already called changed(); the
// exception goes on to the command's caller (RunCommand), which reports it.
// So does a command one of whose transactions was refused because another
// computer changed the data or took the lock (see RefuseTransaction).
//
// Damage SQLite reports to any statement on the file, on this connection or
// any other (a write, a read, a copy), refuses the open transaction, and no
// command begins while the file is known damaged. The audit row goes in with
// the command's change (see SharedDatabase::LockDatabase), so a refused
// change leaves none, and the update notice is written only when something
// was stored. The orders are not read again from such a file: once no
// command holds the lock the host names the damage
// (CommandHost::databaseDamaged), once per command, saying whether the
// command had stored a change before the damage was found.
class GuardedCommand
{
public:
    GuardedCommand(CommandHost &host, Right right, const QString &action);
    // May pass on a failure of the closing reload (never while unwinding).
    ~GuardedCommand() noexcept(false);

    GuardedCommand(const GuardedCommand &) = delete;
    GuardedCommand &operator=(const GuardedCommand &) = delete;

    // True when the command may go on (and holds the lock).
    bool begun() const { return begun_; }
    // The command changed data the other computers must reload. With
    // reloadOrders false the command has reloaded the orders itself.
    void changed(bool reloadOrders = true);
    // Ends the command now instead of at the end of the scope.
    void end();

private:
    CommandHost &host_;
    // The orders were loaded, or loaded now from a file put away before (see
    // CommandHost::loadOrdersPutAway); first, so that what is counted below
    // is counted on the file the command works on.
    bool loaded_ = false;
    // Exceptions in flight when the command began: more at the end means it
    // is being left by one.
    int uncaught_ = 0;
    RefusedWrites refused_;
    bool begun_ = false;
    // Not run inside another command: this one stopped the poll and starts
    // it again, and reloads after an exception.
    bool outermost_ = false;
    bool changed_ = false;
    bool reload_ = true;
    // Transactions stored on the connection before the command began.
    int storedBefore_ = 0;
    // end() has run: the damage is named once per command.
    bool ended_ = false;
};

// For a command that reads the database without a guard (it changes no
// data): when the file is known damaged, nothing of it is read; the damage
// is named again with the offer of a backup, as a guarded command's is.
// Orders put away are loaded first, as for a guarded command. True when the
// command must not begin.
bool RefusedForDamage(CommandHost &host);

// Holds the shared-database lock for work that no user started (the backup
// at start-up): no rights check and no reload, only the lock, released with
// the scope however it is left.
class DatabaseLockScope
{
public:
    DatabaseLockScope(SharedDatabase &shared, const QString &action);
    ~DatabaseLockScope();

    DatabaseLockScope(const DatabaseLockScope &) = delete;
    DatabaseLockScope &operator=(const DatabaseLockScope &) = delete;

    bool locked() const { return locked_; }
    // The others must reload: an update notice is written on release.
    void changed() { changed_ = true; }

private:
    SharedDatabase &shared_;
    bool locked_ = false;
    bool changed_ = false;
};
