#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

// Levels of rights over orders.
enum UserLevelKind {
    UserLevelViewOnly = 0,
    UserLevelAddOnly = 1,
    UserLevelRestrictedSpend = 2,
    UserLevelUnrestricted = 3,
};

// The columns of a Users row that the program changes.
struct TUserColumns {
    QString UserName;
    QString UserPassword;       // stored form (see passwordhash.h); empty: no password
    bool Administrator = false; // an administrator always has level 3 in memory
    int UserLevel = UserLevelViewOnly;
    double AuthorisationLevel = 0; // largest order total a level-2 user may authorise
    bool UserHidden = false;       // deleted: kept, but neither shown nor offered

    bool operator==(const TUserColumns &) const = default;
};

// One user of the Users table.
struct TUser : TUserColumns {
    int UserID = -1; // -1 until written
    // The columns as this list last read or wrote them. A save writes only
    // the columns that differ, so a list loaded earlier never writes back
    // what another list (or computer) has changed since.
    TUserColumns Stored;
};

// The users, sorted by name as the table returns them. Every rights check
// reads this list.
class UserList
{
public:
    UserList() = default;
    UserList(const UserList &) = delete;
    UserList &operator=(const UserList &) = delete;

    const std::vector<std::unique_ptr<TUser>> &users() const { return list_; }

    // Reads all users. An empty table gets one administrator named after
    // defaultAdministrator (the settings' user name); a table without a
    // visible administrator gets one. False when the table cannot be read
    // (the list then stays as it was). On a database that can only be read
    // nothing is written: the repairs hold in memory only, and an empty table
    // gives an empty list.
    bool LoadUsers(const QString &defaultAdministrator);
    // Reads them again (with the name given last).
    bool ReloadUsers() { return LoadUsers(defaultAdministrator_); }
    // Writes one user in a transaction of its own: a new one whole (it
    // receives its key), a stored one only in the columns changed since it
    // was read or last written. A refused transaction (see
    // RefuseTransaction) has told the user why; see RefusedWrites.
    bool SaveUser(TUser &user);
    // Creates and writes a user unless one of the name exists (any case).
    // With reload, the list is read again afterwards. False after telling the
    // user when writing failed.
    bool AddUser(const QString &name, bool administrator, bool hidden, bool reload, const QString &password,
                 double authorisationLevel, int userLevel);

    int CountVisibleUsers() const;
    int CountVisibleAdministrators() const;
    // The first user of that name, or nullptr.
    TUser *findUser(const QString &name, Qt::CaseSensitivity cs = Qt::CaseInsensitive) const;
    QStringList visibleUserNames() const;
    QStringList visibleAdministratorNames() const;

    QSqlDatabase database() const;
    // Whether the database may be written (false: opened for reading only).
    void setDatabaseWritable(bool writable) { writable_ = writable; }
    bool databaseWritable() const { return writable_; }

    // Each user's key with its columns as last read or written, by key. A
    // command compares them before and after to tell whether it stored anything.
    std::vector<std::pair<int, TUserColumns>> storedRows() const;

private:
    // The statement of SaveUser, inside its transaction.
    bool writeUser(TUser &user);

    std::vector<std::unique_ptr<TUser>> list_;
    QString defaultAdministrator_;
    bool writable_ = true;
};

// Whether a user may add orders and quote requests, and edit them.
bool UserMayAdd(const TUser &user);
bool UserMayEdit(const TUser &user);
// Whether an order total lies within a spending limit. Both are compared in
// whole cents, so a total that shows as the limit (computed as 99.99999...)
// passes.
bool WithinSpendingLimit(double orderTotal, double limit);

// The name of a user by key (who authorised an order); "User Not Found" when
// there is none.
QString GetUserNameByID(const QSqlDatabase &db, int userID);
