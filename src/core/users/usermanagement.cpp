/*
 * Carries out the user manager's commands and the log-in checks on a UserList. Each command
 * validates its input, shows a message when it refuses, changes the TUser in place and writes it
 * through save or UserList's own calls. The helper save shows one error message on failure unless
 * a refusal has already explained it. Commands that hide, reinstate or add users reload the list,
 * which replaces every TUser, so pointers taken before a reload must not be used afterwards.
 */
#include "usermanagement.h"

#include "core/appglobals.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/users/passwordhash.h"

#include <cmath>

namespace {

void tell(const char *text)
{
    ShowInfoMessage(TranslateText(QLatin1String(text)));
}

bool save(UserList &list, TUser &user)
{
    const RefusedWrites refused(list.database());
    if (list.SaveUser(user))
        return true;
    // The import saves inside its transaction: told once that has ended. A
    // refusal has told the user why.
    if (!refused.any())
        ShowAfterTransaction(list.database(), TranslateText(QStringLiteral("An error occurred while saving the User.")));
    return false;
}

bool hasDigit(const QString &text)
{
    for (QChar c : text)
        if (c.isDigit())
            return true;
    return false;
}

} // namespace

bool SetUserLevel(UserList &list, TUser &user, int level)
{
    // An administrator keeps every right whatever box is ticked.
    user.UserLevel = user.Administrator ? int(UserLevelUnrestricted) : level;
    return save(list, user);
}

bool SetUserAdministrator(UserList &list, TUser &user, bool administrator)
{
    if (administrator) {
        user.Administrator = true;
        user.UserLevel = UserLevelUnrestricted;
        return save(list, user);
    }
    // Only the last visible administrator is protected, because hidden ones cannot log in. With
    // one visible and one hidden administrator the count is 1, so the change is refused.
    if (user.Administrator && list.CountVisibleAdministrators() < 2) {
        tell("There must always be at least one user with Administrator rights.  To remove them from this User, "
             "please assign another user as an Administrator first.");
        return false;
    }
    user.Administrator = false;
    return save(list, user);
}

bool RenameUser(UserList &list, TUser &user, const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        tell("Please enter a User name.");
        return false;
    }
    // The table compares without case for plain letters; the list covers the rest.
    Query q(list.database(), QStringLiteral("select UserID from Users where UserName = :P_UserName and UserID <> :P_UserID"));
    q.bind(QStringLiteral(":P_UserName"), trimmed).bind(QStringLiteral(":P_UserID"), user.UserID);
    const TUser *other = list.findUser(trimmed, Qt::CaseInsensitive);
    // Either source finding another row refuses the name; comparing other with &user lets a user
    // take a different case of its own name.
    if (q.first() || (other && other != &user)) {
        tell("There is already another User with this name.");
        return false;
    }
    user.UserName = trimmed;
    return save(list, user);
}

QString FormatUserLimit(double limit)
{
    QString text = QString::number(limit, 'f', 2);
    // 1250.5 becomes "1250.50" and then "1250,50" where the decimal separator is a comma; no group
    // separators are added.
    text.replace(QLatin1Char('.'), App().DecimalSeparator);
    return text;
}

bool SetUserLimitFromText(UserList &list, TUser &user, const QString &text)
{
    // A non-empty text with no digit, such as "abc", returns false without changing anything; an
    // empty text sets the limit to 0.
    const bool convertible = text.trimmed().isEmpty() || hasDigit(text);
    // Read as every typed amount is ("1,250.50" and "1.250,50" alike); only
    // a text that reader refuses is repaired as the limit always was.
    double typed = 0;
    if (!text.trimmed().isEmpty() && !ParseAmount(text, typed))
        typed = ParseNumberTolerant(text.trimmed());
    if (!convertible)
        return false;
    // Held in single precision, as the limit always was.
    const double limit = double(std::fabs(float(typed)));
    user.AuthorisationLevel = limit;
    // A nonzero limit moves a non-administrator to level 2, the level the limit applies to; a zero
    // limit leaves the level alone.
    if (limit != 0 && !user.Administrator)
        user.UserLevel = UserLevelRestrictedSpend;
    return save(list, user);
}

bool ResetUserPassword(UserList &list, TUser &user)
{
    if (ShowTaskMessage(TranslateText(QStringLiteral("Are you sure you want to reset the current user's password to blank?")),
                        IconWarning, ButtonYes + ButtonNo)
        != mrYes)
        return false;
    // The empty text is itself the stored form for no password, so nothing is hashed.
    user.UserPassword.clear();
    if (!save(list, user))
        return false;
    tell("The User's Password has been reset to blank.");
    return true;
}

TUser *AddNewUserNamed(UserList &list, const QString &typedName)
{
    const QString name = typedName.trimmed();
    if (name.isEmpty()) {
        tell("Please enter a User name.");
        return nullptr;
    }
    TUser *existing = nullptr;
    // Every user of the name is checked, so one visible match refuses even after a hidden one; the
    // first hidden match is offered for reinstatement.
    for (const auto &u : list.users()) {
        if (u->UserName.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (!u->UserHidden) {
            tell("A User already exists with the same Name.  Please enter a different Name when adding a new User.");
            return nullptr;
        }
        if (!existing)
            existing = u.get();
    }
    if (existing) {
        if (ShowTaskMessage(TranslateText(QStringLiteral("A previously deleted User has the same Name as the one you "
                                                         "have entered.  Would you like to reinstate the User?")),
                            IconQuestion, ButtonYes + ButtonNo)
            != mrYes)
            return nullptr;
        existing->UserHidden = false;
        const int id = existing->UserID;
        if (!save(list, *existing))
            return nullptr;
        // The reload replaces every TUser, so the reinstated user is found again by key rather
        // than through existing.
        list.ReloadUsers();
        for (const auto &u : list.users())
            if (u->UserID == id)
                return u.get();
        return nullptr;
    }
    if (!list.AddUser(name, false, false, true, QString(), 0, UserLevelViewOnly))
        return nullptr;
    // Looked up after AddUser's reload, because the list then holds new objects.
    TUser *added = list.findUser(name, Qt::CaseInsensitive);
    ShowInfoMessage(TranslateText(QStringLiteral("The new User %1 has been added.")).arg(name));
    return added;
}

bool DeleteUser(UserList &list, TUser *user)
{
    if (!user) {
        tell("Please select a User to delete.");
        return false;
    }
    if (list.CountVisibleUsers() <= 1) {
        tell("There must always be at least 1 User.  Please enter additional Users before attempting to delete this one.");
        return false;
    }
    if (ShowTaskMessage(TranslateText(QStringLiteral("Are you sure you want to delete the currently selected User?"))
                            + QStringLiteral("\n\n")
                            + TranslateText(QStringLiteral("Please note that deleting a User does not remove their Orders or Quotes.")),
                        IconQuestion, ButtonYes + ButtonNo)
        != mrYes)
        return false;
    // This check comes after the confirmation, so an administrator is refused only once the user
    // has answered yes.
    if (user->Administrator) {
        tell("The currently selected User is an Administrator and cannot be deleted.  Please remove Administrator "
             "status, before attempting to delete this User.");
        return false;
    }
    user->UserHidden = true;
    const RefusedWrites refused(list.database());
    if (!list.SaveUser(*user)) {
        // Restores the flag so the list in memory matches the unchanged row.
        user->UserHidden = false;
        if (!refused.any())
            tell("An error occurred while deleting the User.");
        return false;
    }
    list.ReloadUsers();
    return true;
}

bool ImportUserLines(UserList &list, const QStringList &lines, const std::function<void(int)> &progress)
{
    const RefusedWrites refused(list.database());
    TransactionScope tx(list.database());
    // Each failing step has told the user; a failed begin or commit is told below.
    bool told = false;
    bool ok = tx.begun();
    int done = 0;
    for (const QString &typed : lines) {
        if (!ok)
            break;
        const QString line = typed.trimmed();
        bool matched = false;
        for (const auto &u : list.users()) {
            // Here names must match exactly, case included. AddUser compares without case, so a
            // line differing from a stored name only in case adds nothing and still counts as
            // success.
            if (u->UserName != line)
                continue;
            matched = true;
            if (u->UserHidden && ok) {
                u->UserHidden = false;
                // A reinstated user comes back with no rights and no limit, whatever the hidden
                // row held.
                u->UserLevel = UserLevelViewOnly;
                u->Administrator = false;
                u->AuthorisationLevel = 0;
                ok = save(list, *u);
                told = !ok;
            }
        }
        if (ok && !matched && !line.isEmpty()) {
            // There is no reload here, so the new user is appended, and a later line with the same
            // name matches it and adds nothing.
            ok = list.AddUser(line, false, false, false, QString(), 0, UserLevelViewOnly);
            told = !ok;
        }
        if (progress)
            progress(++done);
    }
    if (ok && tx.commit())
        return true;
    // The TUser objects were changed and their Stored updated even though the rows were rolled
    // back; the reload puts the list back in step with the table.
    tx.rollback();
    // Nothing of the list was stored: show the table as it is.
    list.ReloadUsers();
    if (!told && !refused.any())
        tell("An error occurred while saving the User.");
    return false;
}

PasswordChange ChangeUserPassword(TUser &user, const QString &current, const QString &new1, const QString &new2,
                                  bool mustSet)
{
    // An empty stored password accepts any current text that normalises to empty.
    if (!PasswordMatches(user.UserPassword, current)) {
        tell("An error occurred while validating your Current Password.  Please try again.");
        return PasswordChange::WrongCurrent;
    }
    if (new1 != new2) {
        tell("Your New Passwords do not match.  Please try entering the New Passwords again.");
        return PasswordChange::Mismatch;
    }
    // The length is checked on the text as typed, before trimming and case folding.
    if (new1.size() > MaxPasswordLength) {
        tell("Please enter a New Password that is between 0 and 20 characters long.");
        return PasswordChange::TooLong;
    }
    if (mustSet && NormalisePassword(new1).isEmpty()) {
        tell("As an Administrator you must set a Password before continuing.");
        return PasswordChange::Empty;
    }
    // Only the TUser changes here; nothing is written to the table.
    user.UserPassword = HashPassword(new1);
    tell("Your New Password has been accepted.");
    return PasswordChange::Accepted;
}

LogInCheck CheckUserPassword(UserList &list, const QString &name, const QString &password, TUser **user,
                             bool administrator)
{
    // A list that cannot be read again is checked as it stands.
    list.ReloadUsers();
    // Log-in needs the exact case of the name, even though other commands treat names without
    // case.
    TUser *found = list.findUser(name, Qt::CaseSensitive);
    // A hidden user, or a non-administrator when an administrator is required, reads as not found,
    // just like an unknown name.
    if (found && (found->UserHidden || (administrator && !found->Administrator)))
        found = nullptr;
    if (user)
        *user = found;
    if (!found)
        return LogInCheck::NotFound;
    return PasswordMatches(found->UserPassword, password) ? LogInCheck::Accepted : LogInCheck::WrongPassword;
}
