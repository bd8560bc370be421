/*
 * Keeps the Users table in memory as TUser rows and writes changes back column by column.
 * LoadUsers reads the table and then repairs it: it creates an administrator for an empty table,
 * replaces clear-text passwords with hashes and promotes a user when no visible administrator
 * remains, saving only on a writable database. SaveUser wraps writeUser in a transaction and, on
 * success, copies the columns into Stored. writeUser compares against Stored on the next save to
 * update only the changed columns. The free functions decide order rights and spending limits from
 * a user's level.
 */
#include "userlist.h"

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "core/users/passwordhash.h"

#include <algorithm>

namespace {

std::unique_ptr<TUser> userFromRow(const Query &q)
{
    auto u = std::make_unique<TUser>();
    u->UserID = int(q.integer(QStringLiteral("UserID")));
    u->UserName = q.text(QStringLiteral("UserName"));
    u->UserPassword = q.text(QStringLiteral("UserPassword"));
    u->Administrator = q.flag(QStringLiteral("Administrator"));
    // An administrator reads as unrestricted whatever the row holds; writeUser relies on this by
    // writing the level with every change of role.
    u->UserLevel = u->Administrator ? int(UserLevelUnrestricted) : int(q.integer(QStringLiteral("UserLevel")));
    u->AuthorisationLevel = q.number(QStringLiteral("AuthorisationLevel"));
    u->UserHidden = q.flag(QStringLiteral("UserHidden"));
    // Stored starts equal to the columns just read, so saving an untouched user writes nothing.
    u->Stored = *u;
    return u;
}

} // namespace

QSqlDatabase UserList::database() const
{
    return TdmOrders::dbKavelund();
}

bool UserList::LoadUsers(const QString &defaultAdministrator)
{
    defaultAdministrator_ = defaultAdministrator;
    const QSqlDatabase db = database();
    {
        Query q(db, QStringLiteral("select UserID, UserName, UserPassword, Administrator, UserLevel, "
                                   "AuthorisationLevel, UserHidden from Users order by UserName, UserID"));
        if (!q.exec())
            return false;
        std::vector<std::unique_ptr<TUser>> read;
        while (q.next())
            read.push_back(userFromRow(q));
        // A failed exec has already returned, leaving the previous list in place.
        list_ = std::move(read);
    }

    // On a read-only database no administrator can be created, so an empty table gives an empty
    // list.
    if (list_.empty() && !writable_)
        return true;
    if (list_.empty()) {
        // Someone must be able to run the user manager. A name is needed to
        // pick the user at log-in, so an unnamed installation gets a generic one.
        const QString name = defaultAdministrator.trimmed().isEmpty() ? QStringLiteral("Administrator")
                                                                      : defaultAdministrator.trimmed();
        // With reload, AddUser calls LoadUsers again, which now finds this row and runs the
        // repairs below on it.
        return AddUser(name, true, false, true, QString(), 0, UserLevelUnrestricted);
    }

    std::vector<TUser *> toSave;
    // Passwords of older databases were kept as typed; keep only their hash.
    for (auto &u : list_) {
        if (!u->UserPassword.isEmpty() && !IsPasswordHash(u->UserPassword)) {
            // Both comparisons normalise first, so the hash matches the same typed texts as the
            // clear text did. A clear text of only blanks hashes to the empty text, meaning no
            // password.
            u->UserPassword = HashPassword(u->UserPassword);
            toSave.push_back(u.get());
        }
    }
    if (CountVisibleAdministrators() == 0) {
        // A hidden administrator cannot log in, so the first visible user
        // (or, when all are hidden, the first one, shown again) takes the role.
        TUser *first = nullptr;
        for (auto &u : list_)
            if (!u->UserHidden) {
                first = u.get();
                break;
            }
        if (!first) {
            first = list_.front().get();
            first->UserHidden = false;
        }
        first->Administrator = true;
        first->UserLevel = UserLevelUnrestricted;
        // The first user may already be queued for its new hash; this keeps it in the queue once.
        if (std::find(toSave.begin(), toSave.end(), first) == toSave.end())
            toSave.push_back(first);
    }
    // On a read-only database the repairs stay in memory only: Stored keeps the columns as read.
    if (toSave.empty() || !writable_)
        return true;
    TransactionScope tx(db);
    bool saved = tx.begun();
    // After the first failed save the remaining users are skipped and commit is not called.
    // LoadUsers still returns true, because the list itself was read.
    for (TUser *u : toSave)
        saved = saved && SaveUser(*u);
    if (saved)
        tx.commit();
    return true;
}

bool UserList::SaveUser(TUser &user)
{
    // Nothing to write: nothing to refuse either.
    if (user.UserID != -1 && static_cast<const TUserColumns &>(user) == user.Stored)
        return true;
    // A transaction of its own (a savepoint inside a caller's), so that a
    // lock taken away by another computer meanwhile stores nothing.
    TransactionScope tx(database());
    // The key is kept so that a new user whose transaction fails afterwards goes back to -1
    // instead of keeping a key from the rolled-back insert.
    const int id = user.UserID;
    if (tx.begun() && writeUser(user) && tx.commit()) {
        // The next save compares against what was just written.
        user.Stored = user;
        return true;
    }
    user.UserID = id;
    return false;
}

bool UserList::writeUser(TUser &user)
{
    if (user.UserID == -1) {
        Query q(database(), QStringLiteral("insert into Users (UserName, UserPassword, Administrator, UserLevel, "
                                           "AuthorisationLevel, UserHidden) values (:P_UserName, :P_UserPassword, "
                                           ":P_Administrator, :P_UserLevel, :P_AuthorisationLevel, :P_UserHidden)"));
        q.bind(QStringLiteral(":P_UserName"), user.UserName)
            .bind(QStringLiteral(":P_UserPassword"), user.UserPassword)
            .bind(QStringLiteral(":P_Administrator"), user.Administrator)
            .bind(QStringLiteral(":P_UserLevel"), user.UserLevel)
            .bind(QStringLiteral(":P_AuthorisationLevel"), user.AuthorisationLevel)
            .bind(QStringLiteral(":P_UserHidden"), user.UserHidden);
        if (!q.exec())
            return false;
        user.UserID = int(q.lastInsertId());
        return true;
    }

    // Only columns that differ from Stored are set, so columns another list has changed meanwhile
    // stay as they are. Renaming alone gives "update Users set UserName = :P_UserName where UserID
    // = :P_UserID".
    const TUserColumns &was = user.Stored;
    QStringList sets;
    auto changed = [&sets](bool differs, const char *column) {
        if (differs)
            sets << QLatin1String(column) + QStringLiteral(" = :P_") + QLatin1String(column);
        return differs;
    };
    const bool name = changed(user.UserName != was.UserName, "UserName");
    const bool password = changed(user.UserPassword != was.UserPassword, "UserPassword");
    const bool administrator = changed(user.Administrator != was.Administrator, "Administrator");
    // An administrator's level reads as 3 whatever is stored, so the level
    // goes with every change of the role: the row then says what the grid showed.
    const bool level = changed(user.UserLevel != was.UserLevel || administrator, "UserLevel");
    const bool limit = changed(user.AuthorisationLevel != was.AuthorisationLevel, "AuthorisationLevel");
    const bool hidden = changed(user.UserHidden != was.UserHidden, "UserHidden");
    if (sets.isEmpty())
        return true;
    // The column names are the fixed ones above; the values are bound.
    Query q(database(), QStringLiteral("update Users set ") + sets.join(QStringLiteral(", "))
                            + QStringLiteral(" where UserID = :P_UserID"));
    if (name)
        q.bind(QStringLiteral(":P_UserName"), user.UserName);
    if (password)
        q.bind(QStringLiteral(":P_UserPassword"), user.UserPassword);
    if (administrator)
        q.bind(QStringLiteral(":P_Administrator"), user.Administrator);
    if (level)
        q.bind(QStringLiteral(":P_UserLevel"), user.UserLevel);
    if (limit)
        q.bind(QStringLiteral(":P_AuthorisationLevel"), user.AuthorisationLevel);
    if (hidden)
        q.bind(QStringLiteral(":P_UserHidden"), user.UserHidden);
    q.bind(QStringLiteral(":P_UserID"), user.UserID);
    return q.exec();
}

bool UserList::AddUser(const QString &name, bool administrator, bool hidden, bool reload, const QString &password,
                       double authorisationLevel, int userLevel)
{
    // An existing name in any case returns true without writing or reloading anything.
    if (findUser(name, Qt::CaseInsensitive))
        return true;
    auto user = std::make_unique<TUser>();
    user->UserName = name;
    user->UserPassword = HashPassword(password);
    user->Administrator = administrator;
    user->UserLevel = administrator ? int(UserLevelUnrestricted) : userLevel;
    user->AuthorisationLevel = authorisationLevel;
    user->UserHidden = hidden;
    const RefusedWrites refused(database());
    if (!SaveUser(*user)) {
        // A refusal has told the user why.
        if (!refused.any())
            ShowAfterTransaction(database(), TranslateText(QStringLiteral("Error occurred while adding a User to the User List.")));
        return false;
    }
    // It is appended out of name order; with reload the list is read again in the table's order.
    list_.push_back(std::move(user));
    if (reload)
        return LoadUsers(defaultAdministrator_);
    return true;
}

std::vector<std::pair<int, TUserColumns>> UserList::storedRows() const
{
    std::vector<std::pair<int, TUserColumns>> rows;
    for (const auto &u : list_)
        rows.emplace_back(u->UserID, u->Stored);
    // Sorted by key, not name, so two snapshots taken around a command line up element by element
    // even after a rename.
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    return rows;
}

int UserList::CountVisibleUsers() const
{
    int n = 0;
    for (const auto &u : list_)
        n += u->UserHidden ? 0 : 1;
    return n;
}

int UserList::CountVisibleAdministrators() const
{
    int n = 0;
    for (const auto &u : list_)
        n += (!u->UserHidden && u->Administrator) ? 1 : 0;
    return n;
}

TUser *UserList::findUser(const QString &name, Qt::CaseSensitivity cs) const
{
    for (const auto &u : list_)
        if (u->UserName.compare(name, cs) == 0)
            return u.get();
    return nullptr;
}

QStringList UserList::visibleUserNames() const
{
    QStringList out;
    for (const auto &u : list_)
        if (!u->UserHidden)
            out << u->UserName;
    return out;
}

QStringList UserList::visibleAdministratorNames() const
{
    QStringList out;
    for (const auto &u : list_)
        if (!u->UserHidden && u->Administrator)
            out << u->UserName;
    return out;
}

bool UserMayAdd(const TUser &user)
{
    // Levels are ordered: adding needs level 1 or above, editing level 2 or above, and an
    // administrator passes both.
    return user.Administrator || user.UserLevel >= UserLevelAddOnly;
}

bool UserMayEdit(const TUser &user)
{
    return user.Administrator || user.UserLevel >= UserLevelRestrictedSpend;
}

bool WithinSpendingLimit(double orderTotal, double limit)
{
    // A total of 99.999999 rounds to 10000 cents, equal to a limit of 100.00, and passes; 100.006
    // rounds to 10001 and fails.
    return std::llround(orderTotal * 100.0) <= std::llround(limit * 100.0);
}

QString GetUserNameByID(const QSqlDatabase &db, int userID)
{
    Query q(db, QStringLiteral("select UserName from Users where UserID = :P_UserID"));
    q.bind(QStringLiteral(":P_UserID"), userID);
    // The fixed text is returned untranslated.
    return q.first() ? q.text(QStringLiteral("UserName")) : QStringLiteral("User Not Found");
}
