#pragma once

#include "core/users/userlist.h"

#include <QString>
#include <QStringList>
#include <functional>

// The rules of the user manager, apart from its window. Each step saves what
// it changed and explains a refusal to the user; false means refused or failed.

// Sets the level (0 to 3) from a level box.
bool SetUserLevel(UserList &list, TUser &user, int level);
// Makes the user an administrator (level 3) or takes the role away; the last
// visible administrator keeps it.
bool SetUserAdministrator(UserList &list, TUser &user, bool administrator);
// Renames the user unless another user has the name.
bool RenameUser(UserList &list, TUser &user, const QString &name);
// Takes a spending limit typed in any number format; a negative one counts
// as positive, and a limit moves the user to the restricted spend level.
bool SetUserLimitFromText(UserList &list, TUser &user, const QString &text);
// The limit as the grid shows it.
QString FormatUserLimit(double limit);
// Asks, then sets the password to blank.
bool ResetUserPassword(UserList &list, TUser &user);

// "Add New User" with the name typed: adds the user, or offers to reinstate a
// deleted one of that name. Returns the user to select, or nullptr.
TUser *AddNewUserNamed(UserList &list, const QString &name);
// "Delete Selected User": hides the user after asking. The last visible user
// and administrators stay.
bool DeleteUser(UserList &list, TUser *user);

// Quick entry: adds each line's user (blanks around a name dropped),
// reinstating deleted ones of exactly that name; blank lines and names
// already present in any case are skipped. progress is called
// with the number of lines done. All lines are written in one transaction:
// when one fails, none is stored, the list is read again and false returned
// after telling the user.
bool ImportUserLines(UserList &list, const QStringList &lines, const std::function<void(int)> &progress = {});

// Checks the three texts of the change-password window and, when they pass,
// gives the user the new password (the caller saves the user). mustSet
// refuses an empty new password (an administrator's first log-in).
enum class PasswordChange { Accepted, WrongCurrent, Mismatch, TooLong, Empty };
PasswordChange ChangeUserPassword(TUser &user, const QString &current, const QString &new1, const QString &new2,
                                  bool mustSet = false);
inline constexpr int MaxPasswordLength = 20;

// The log-in check of both log-in windows: the users are read again first
// (another computer may have set a password, deleted the user or taken the
// role since this list was read), then the user by exact name (a deleted one,
// or with administrator a user who is none, counts as not found), then the
// password. The windows tell the user why a check failed.
enum class LogInCheck { Accepted, NotFound, WrongPassword };
LogInCheck CheckUserPassword(UserList &list, const QString &name, const QString &password, TUser **user,
                             bool administrator = false);
