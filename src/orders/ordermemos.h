#pragma once

#include <QColor>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <vector>

// One memo of an order (a row of Tasks).
struct TOrderMemo {
    int TaskID = 0;
    QString TaskShort;
    bool Completed = false;
    QDateTime CreatedDate;
    QDateTime CompletedDate;
};

// A completed memo's text in the list: grey, yet readable on its white.
inline const QColor CompletedMemoColour(100, 100, 100);

// The order's memos, open ones first, each group in the order they were
// added. False on a read error (memos then holds what was read).
bool LoadOrderMemos(const QSqlDatabase &db, int orderID, std::vector<TOrderMemo> &memos);

// True when at least one memo is open.
bool AnyOpenMemo(const std::vector<TOrderMemo> &memos);

// Adds an open memo typed by the user (cut to 255 characters) in one
// transaction; returns its key, 0 when it could not be stored. An order
// deleted meanwhile refuses the transaction (see RefuseTransaction), as does
// a memo gone when it is ticked.
int AddOrderMemo(const QSqlDatabase &db, int orderID, const QString &text, const QDateTime &now);

// Ticks or unticks a memo; the completion date is written either way.
bool SetMemoCompleted(const QSqlDatabase &db, int taskID, bool completed, const QDateTime &now);

// Writes one memo for another part of the program (the e-mail services
// record each attached file as a completed memo); runs inside the caller's
// command and transaction. Returns the new key, or 0 after telling the user
// "An Error occurred while adding the New Task.".
int InsertMemo(const QSqlDatabase &db, const QString &text, bool completed, int orderID, const QDateTime &now);
