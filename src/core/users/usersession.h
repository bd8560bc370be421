#pragma once

#include "core/users/userlist.h"

#include <QString>

class CommandHost;

// The result of a log-in that was cancelled.
inline constexpr const char *TerminateProgramSignalled = "TERMINATE_PROGRAM_SIGNALLED";

// Who is logged in, and the rights checks of the commands. The main window
// owns one; nobody is logged in at start, and a log-in lasts until the user
// logs out or the program ends.
class UserSession
{
public:
    explicit UserSession(CommandHost &host);

    UserList &Users() { return users_; }
    const UserList &Users() const { return users_; }
    // The window the log-in runs in: its guard stores a password set at log-in.
    CommandHost &host() const { return host_; }

    // Reads the users (once the database is open, and again when another
    // computer changed the database).
    bool LoadUsers();
    // Logs out a logged-in user who has since been deleted (hidden).
    void LogOutIfDeleted();

    // Shows the log-in window; returns the chosen name, or
    // TerminateProgramSignalled when it was cancelled (nothing changes then).
    QString LogIn();
    // "Log Out".
    void tbiLogOutClick();
    // Called by the log-in window when a user gave the right password.
    void logInAccepted(const QString &userName);

    // True when the logged-in user may edit orders, respectively add them;
    // logs in first when nobody is. A refusal is explained to the user.
    bool CheckEditRight();
    bool CheckAddRight();
    // Asks for an administrator's password; true when one was given. The
    // logged-in user does not change.
    bool AdministratorLogin();

    QString GetUserNameByID(int userID) const;
    // The logged-in user, or nullptr (also for a deleted one).
    const TUser *LoggedInUser() const;

    QString LoggedInUserName;
    // The last name that logged in since the program started.
    QString LastLoggedInName;

private:
    const TUser *userForRightsCheck(const char *notLoggedInText);

    CommandHost &host_;
    UserList users_;
};
