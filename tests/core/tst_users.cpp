/*
 * Tests user management against the database of a fresh CommandFixture, which init creates for
 * each test and cleanup destroys. Each test inserts rows straight into Users with addRows, refills
 * the session's UserList with LoadUsers, and calls the function under test. It then checks both
 * the list in memory and the stored row, which stored and userCount read without going through the
 * list. Text shown to the user is captured by the recording message service and compared word for
 * word. Queued answers and the fake host's logInAs stand in for the user's replies.
 */
#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/users/passwordhash.h"
#include "core/users/usermanagement.h"
#include "core/users/usersession.h"
#include "support/commandfixture.h"

#include <QSqlQuery>
#include <QTest>

namespace {

// One row for addRows to insert. The name is UTF-8 and is converted on insert. Password and
// spending limit are not part of the row, because addRows always writes them empty and zero.
struct UserRow {
    const char *name;
    bool administrator;
    int level;
    bool hidden;
};

// A Users row as read back by stored(). The member defaults are what a name with no matching row
// yields, so a missing user reads as empty, false and zero.
struct StoredUser {
    QString name;
    QString password;
    bool administrator = false;
    int level = 0;
    double limit = 0;
    bool hidden = false;
};

// Reads the row straight from the database, matching the exact name. Tests therefore see what was
// written, not what the UserList holds. Select columns 0 to 5 map in order onto the brace
// initialiser. Integer flag columns count as true when they are nonzero.
StoredUser stored(const QString &name)
{
    QSqlQuery q(TdmOrders::dbKavelund());
    q.prepare(QStringLiteral("select UserName, UserPassword, Administrator, UserLevel, AuthorisationLevel, UserHidden "
                             "from Users where UserName = :n"));
    q.bindValue(QStringLiteral(":n"), name);
    q.exec();
    if (!q.next())
        return {};
    return {q.value(0).toString(), q.value(1).toString(), q.value(2).toInt() != 0, q.value(3).toInt(),
            q.value(4).toDouble(), q.value(5).toInt() != 0};
}

// Counts every row, hidden ones included. A deleted user is hidden, not removed, so the count
// stays the same after a delete. Returns -1 when the query yields no row, which keeps a failed
// query apart from an empty table.
int userCount()
{
    QSqlQuery q(TdmOrders::dbKavelund());
    q.exec(QStringLiteral("select count(*) from Users"));
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

// Each name_data slot fills a table that QtTest runs against the slot of the same name without the
// suffix, once for each row.
class TstUsers : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void emptyTableCreatesOneAdministrator_data();
    void emptyTableCreatesOneAdministrator();
    void aVisibleAdministratorIsRestored_data();
    void aVisibleAdministratorIsRestored();
    void passwordsAreStoredHashedAndMatchCaseBlind();
    void olderClearTextPasswordsAreHashedOnLoad();
    void rightsOfEachLevel_data();
    void rightsOfEachLevel();
    void nobodyLoggedInIsAskedToLogIn_data();
    void nobodyLoggedInIsAskedToLogIn();
    void loggedInUserMissingFromTheList();
    void deletedUserLosesRights_data();
    void deletedUserLosesRights();
    void lastVisibleAdministratorIsKept();
    void lastVisibleUserIsNotDeleted();
    void administratorIsNotDeleted();
    void deletedUserIsHiddenAndCanBeReinstated();
    void addingAUserOfAnExistingName();
    void renamingToAnotherUsersName();
    void typedLimit_data();
    void typedLimit();
    void typedLimitWithCommaDecimals();
    void newPasswordRules_data();
    void newPasswordRules();
    void quickEntry();
    void quickEntryStoresAllLinesOrNone();
    void anEditWritesOnlyWhatItChanged_data();
    void anEditWritesOnlyWhatItChanged();
    void userNameById();

private:
    // Inserts rows with an empty password and a zero spending limit, bypassing UserList. The
    // session only sees them after the next LoadUsers.
    void addRows(std::initializer_list<UserRow> rows);
    // The session's own list. LoadUsers refills it, and the rights checks read it.
    UserList &users() { return host_->session.Users(); }

    // Owns the fixture. host_ and messages_ point into it, so after cleanup resets it they are not
    // valid until the next init.
    std::unique_ptr<CommandFixture> f_;
    // The fake host around the session. It records log-in windows, captions and settings saves,
    // and logInAs sets the name its log-in window returns.
    FakeCommandHost *host_ = nullptr;
    // Records each message shown. Its answers list supplies the replies to questions.
    RecordingMessageService *messages_ = nullptr;
};

// A new fixture for every test, so no rows, messages or log-ins carry over between tests. QVERIFY2
// stops the test, showing the database's error text, if the database did not open.
void TstUsers::init()
{
    f_ = std::make_unique<CommandFixture>();
    QVERIFY2(f_->db.isReady(), qPrintable(f_->db.error()));
    host_ = &f_->host;
    messages_ = &f_->messages;
    // Default settings user. The first-administrator test and the second UserList in
    // anEditWritesOnlyWhatItChanged rely on this name.
    host_->settings.UserName = QStringLiteral("Anna Smith");
}

void TstUsers::cleanup()
{
    f_.reset();
}

// One prepared query is reused, and all four values are bound again for each row. A failed insert
// returns from addRows and marks the test failed, but the calling test carries on.
void TstUsers::addRows(std::initializer_list<UserRow> rows)
{
    Query q(TdmOrders::dbKavelund(),
            QStringLiteral("insert into Users (UserName, UserPassword, Administrator, UserLevel, AuthorisationLevel, "
                           "UserHidden) values (:n, '', :a, :l, 0, :h)"));
    for (const UserRow &r : rows) {
        q.bind(QStringLiteral(":n"), QString::fromUtf8(r.name)).bind(QStringLiteral(":a"), r.administrator);
        q.bind(QStringLiteral(":l"), r.level).bind(QStringLiteral(":h"), r.hidden);
        QVERIFY(q.exec());
    }
}

void TstUsers::emptyTableCreatesOneAdministrator_data()
{
    QTest::addColumn<QString>("settingsName");
    QTest::addColumn<QString>("expected");
    QTest::addRow("named after the settings' user") << "Anna Smith" << "Anna Smith";
    // With no settings name the created administrator falls back to the fixed name
    // "Administrator".
    QTest::addRow("no name in the settings") << "" << "Administrator";
}

// Loading an empty table must store exactly one visible, unrestricted administrator with an empty
// password and a real ID. Loading a second time, when that administrator exists, must not add
// another.
void TstUsers::emptyTableCreatesOneAdministrator()
{
    QFETCH(QString, settingsName);
    QFETCH(QString, expected);
    host_->settings.UserName = settingsName;
    QVERIFY(host_->session.LoadUsers());
    QCOMPARE(userCount(), 1);
    QCOMPARE(int(users().users().size()), 1);
    const TUser &u = *users().users().front();
    QCOMPARE(u.UserName, expected);
    QVERIFY(u.UserID > 0);
    QVERIFY(u.Administrator);
    QCOMPARE(u.UserLevel, int(UserLevelUnrestricted));
    QVERIFY(!u.UserHidden);
    QCOMPARE(stored(expected).password, QString());
    QVERIFY(stored(expected).administrator);
    // Loading again adds nobody.
    QVERIFY(host_->session.LoadUsers());
    QCOMPARE(userCount(), 1);
}

void TstUsers::aVisibleAdministratorIsRestored_data()
{
    // fixture picks one of three starting tables in the test. administrator is the one visible
    // administrator expected after loading.
    QTest::addColumn<int>("fixture");
    QTest::addColumn<QString>("administrator");
    // Neither user is an administrator. Ben is inserted first at level 1 and Anna second at level
    // 0, yet Anna is expected.
    QTest::addRow("administrator cleared outside the program") << 0 << "Anna";
    // Anna is the only administrator but hidden. Of the visible users, Ben at level 2 is expected
    // rather than Cara at level 0.
    QTest::addRow("the only administrator is hidden") << 1 << "Ben";
    QTest::addRow("every user hidden") << 2 << "Anna";
}

// After loading there must be exactly one visible administrator. Its row must be stored as
// administrator and not hidden, and its level raised to unrestricted.
void TstUsers::aVisibleAdministratorIsRestored()
{
    QFETCH(int, fixture);
    QFETCH(QString, administrator);
    if (fixture == 0)
        addRows({{"Ben", false, 1, false}, {"Anna", false, 0, false}});
    else if (fixture == 1)
        addRows({{"Anna", true, 3, true}, {"Cara", false, 0, false}, {"Ben", false, 2, false}});
    else
        addRows({{"Ben", false, 0, true}, {"Anna", false, 0, true}});
    QVERIFY(host_->session.LoadUsers());
    QCOMPARE(users().visibleAdministratorNames(), QStringList{administrator});
    const StoredUser s = stored(administrator);
    QVERIFY(s.administrator);
    QVERIFY(!s.hidden);
    QCOMPARE(users().findUser(administrator)->UserLevel, int(UserLevelUnrestricted));
}

// The stored value must be a hash that does not contain the password in any case. The password
// check ignores case and surrounding spaces, so " SeCrEt " passes. A longer or empty password
// fails, and the user name must match exactly.
void TstUsers::passwordsAreStoredHashedAndMatchCaseBlind()
{
    addRows({{"Anna", true, 3, false}});
    QVERIFY(host_->session.LoadUsers());
    TUser *anna = users().findUser(QStringLiteral("Anna"));
    QCOMPARE(ChangeUserPassword(*anna, QString(), QStringLiteral("secret"), QStringLiteral("secret")), PasswordChange::Accepted);
    QVERIFY(users().SaveUser(*anna));
    const QString hash = stored(QStringLiteral("Anna")).password;
    QVERIFY(IsPasswordHash(hash));
    QVERIFY(!hash.contains(QLatin1String("secret"), Qt::CaseInsensitive));

    QVERIFY(host_->session.LoadUsers());
    QCOMPARE(CheckUserPassword(users(), QStringLiteral("Anna"), QStringLiteral(" SeCrEt "), nullptr), LogInCheck::Accepted);
    QCOMPARE(CheckUserPassword(users(), QStringLiteral("Anna"), QStringLiteral("secrets"), nullptr), LogInCheck::WrongPassword);
    QCOMPARE(CheckUserPassword(users(), QStringLiteral("Anna"), QString(), nullptr), LogInCheck::WrongPassword);
    // The name is picked from a list, so it is looked up exactly.
    QCOMPARE(CheckUserPassword(users(), QStringLiteral("anna"), QStringLiteral("secret"), nullptr), LogInCheck::NotFound);
    // The same password hashes differently each time (salted).
    QVERIFY(HashPassword(QStringLiteral("secret")) != hash);
}

// Writes a clear-text password directly, as older data might hold. LoadUsers must replace it with
// a hash that still accepts the same password, ignoring case and leading spaces.
void TstUsers::olderClearTextPasswordsAreHashedOnLoad()
{
    addRows({{"Anna", true, 3, false}});
    QSqlQuery q(TdmOrders::dbKavelund());
    QVERIFY(q.exec(QStringLiteral("update Users set UserPassword = 'Secret'")));
    QVERIFY(host_->session.LoadUsers());
    QVERIFY(IsPasswordHash(stored(QStringLiteral("Anna")).password));
    QCOMPARE(CheckUserPassword(users(), QStringLiteral("Anna"), QStringLiteral(" SECRET"), nullptr), LogInCheck::Accepted);
}

// Levels 0 to 3 as stored in UserLevel. An empty expected message means the check must show
// nothing.
void TstUsers::rightsOfEachLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("administrator");
    QTest::addColumn<bool>("mayEdit");
    QTest::addColumn<QString>("editMessage");
    QTest::addColumn<bool>("mayAdd");
    QTest::addColumn<QString>("addMessage");
    const QString viewEdit = "You can only View Orders/Quotes, not Edit them.  Please contact your Administrator for further advice.";
    const QString addEdit = "You can only Add Orders/Quote, not Edit them.  Please contact your Administrator for further advice.";
    const QString viewAdd = "You can only View Orders/Quotes, not Add them.  Please contact your Administrator for further advice.";
    QTest::addRow("view only") << 0 << false << false << viewEdit << false << viewAdd;
    // Level 1 may add but not edit, and its refusal uses a different sentence from level 0.
    QTest::addRow("add only") << 1 << false << false << addEdit << true << QString();
    QTest::addRow("restricted spend level") << 2 << false << true << QString() << true << QString();
    QTest::addRow("unrestricted") << 3 << false << true << QString() << true << QString();
    QTest::addRow("administrator") << 3 << true << true << QString() << true << QString();
}

// The administrator row exists for every case, so Vera is never the only user. The logged-in names
// are written in lower case, so the cases only pass if the current user is looked up ignoring
// case.
void TstUsers::rightsOfEachLevel()
{
    QFETCH(int, level);
    QFETCH(bool, administrator);
    QFETCH(bool, mayEdit);
    QFETCH(QString, editMessage);
    QFETCH(bool, mayAdd);
    QFETCH(QString, addMessage);
    addRows({{"Admin", true, 3, false}});
    QVERIFY(host_->session.LoadUsers());
    if (!administrator)
        QVERIFY(users().AddUser(QStringLiteral("Vera"), false, false, true, QString(), 0, level));
    host_->session.LoggedInUserName = administrator ? QStringLiteral("admin") : QStringLiteral("vera");

    QCOMPARE(host_->session.CheckEditRight(), mayEdit);
    QCOMPARE(messages_->texts(), editMessage.isEmpty() ? QStringList() : QStringList{editMessage});
    // Cleared so the add check's messages are compared on their own.
    messages_->messages.clear();
    QCOMPARE(host_->session.CheckAddRight(), mayAdd);
    QCOMPARE(messages_->texts(), addMessage.isEmpty() ? QStringList() : QStringList{addMessage});
}

void TstUsers::nobodyLoggedInIsAskedToLogIn_data()
{
    // Each check asks for a log-in while nobody is logged in. When it is cancelled, both checks
    // ask, which gives 2 windows. After a log-in, only the first asks, which gives 1.
    QTest::addColumn<QString>("logInAs");   // empty: the log-in window is cancelled
    QTest::addColumn<bool>("mayEdit");
    QTest::addColumn<bool>("mayAdd");
    QTest::addColumn<int>("logInsShown");
    QTest::addColumn<QStringList>("messages");
    QTest::addRow("log-in cancelled") << "" << false << false << 2
        << QStringList({"You must log in as a User with Editing rights before attempting to Edit.",
                        "You must log in as a User with Add rights before attempting to Add."});
    QTest::addRow("an administrator logs in") << "Anna" << true << true << 1 << QStringList();
    QTest::addRow("a view-only user logs in") << "Vera" << false << false << 1
        << QStringList({"You can only View Orders/Quotes, not Edit them.  Please contact your Administrator for further advice.",
                        "You can only View Orders/Quotes, not Add them.  Please contact your Administrator for further advice."});
}

// Nobody is logged in at the start. host_->logInAs is what the fake log-in window returns, and
// empty means cancelled.
void TstUsers::nobodyLoggedInIsAskedToLogIn()
{
    QFETCH(QString, logInAs);
    QFETCH(bool, mayEdit);
    QFETCH(bool, mayAdd);
    QFETCH(int, logInsShown);
    QFETCH(QStringList, messages);
    addRows({{"Anna", true, 3, false}, {"Vera", false, 0, false}});
    QVERIFY(host_->session.LoadUsers());
    host_->logInAs = logInAs;
    QCOMPARE(host_->session.CheckEditRight(), mayEdit);
    // Once someone has logged in, the next check does not ask again.
    QCOMPARE(host_->session.CheckAddRight(), mayAdd);
    QCOMPARE(host_->logInsShown, logInsShown);
    QCOMPARE(messages_->texts(), messages);
    QCOMPARE(host_->session.LoggedInUserName, logInAs);
    // A cancelled log-in must leave the caption and settings untouched. A successful one sets the
    // caption to the name, remembers it as the last log-in, and saves the settings once.
    if (logInAs.isEmpty()) {
        QVERIFY(host_->captions.isEmpty());
        QCOMPARE(host_->settingsSaves, 0);
    } else {
        // The log-in is shown and remembered for the next start.
        QCOMPARE(host_->captions, QStringList{logInAs});
        QCOMPARE(host_->session.LastLoggedInName, logInAs);
        QCOMPARE(host_->settingsSaves, 1);
    }
}

// No rows are added, so LoadUsers creates only the administrator. A logged-in name absent from the
// list must refuse the right and report a lookup error rather than ask for a log-in.
void TstUsers::loggedInUserMissingFromTheList()
{
    QVERIFY(host_->session.LoadUsers());
    host_->session.LoggedInUserName = QStringLiteral("Zed");
    QVERIFY(!host_->session.CheckEditRight());
    QCOMPARE(messages_->texts(),
             QStringList{"An error occurred while trying to lookup the information for the currently logged in User."});
}

// The user is removed either through DeleteUser here, or by hiding the row directly and reloading,
// as a change made on another computer would show.
void TstUsers::deletedUserLosesRights_data()
{
    QTest::addColumn<bool>("elsewhere");
    QTest::addRow("deleted here") << false;
    QTest::addRow("deleted on another computer, users reloaded") << true;
}

// Ben has full rights before the delete. The second check shows that losing the user also loses
// the rights.
void TstUsers::deletedUserLosesRights()
{
    QFETCH(bool, elsewhere);
    addRows({{"Anna", true, 3, false}, {"Ben", false, 3, false}});
    QVERIFY(host_->session.LoadUsers());
    host_->session.LoggedInUserName = QStringLiteral("Ben");
    QVERIFY(host_->session.CheckEditRight());
    if (elsewhere) {
        QVERIFY(QSqlQuery(TdmOrders::dbKavelund()).exec(QStringLiteral("update Users set UserHidden = 1 where UserName = 'Ben'")));
        QVERIFY(host_->session.LoadUsers());
        // Reloading must drop a logged-in name that is now hidden.
        QVERIFY(host_->session.LoggedInUserName.isEmpty());
    } else {
        QVERIFY(DeleteUser(users(), users().findUser(QStringLiteral("Ben"))));
    }
    // In both cases no logged-in user is found any more.
    QVERIFY(!host_->session.LoggedInUser());
    messages_->messages.clear();

    // The rights check asks for a log-in; cancelled, it refuses.
    QCOMPARE(host_->logInsShown, 0);
    // logInAs is never set in this test, so the log-in window counts as cancelled.
    QVERIFY(!host_->session.CheckEditRight());
    QCOMPARE(host_->logInsShown, 1);
    QCOMPARE(messages_->texts(), QStringList{"You must log in as a User with Editing rights before attempting to Edit."});
    QVERIFY(host_->session.LoggedInUserName.isEmpty());
    // The last caption shown must be the not-logged-in caption.
    QCOMPARE(host_->captions.value(host_->captions.size() - 1), QStringLiteral("Not Logged In"));
}

// Anna is the only visible administrator, so removing her rights is refused with a message. The
// refusal changes neither memory nor the stored row. Once Cara is an administrator, which also
// raises her to unrestricted, Anna's rights can be removed.
void TstUsers::lastVisibleAdministratorIsKept()
{
    // A hidden administrator cannot log in, so it does not count.
    addRows({{"Anna", true, 3, false}, {"Ben", true, 3, true}, {"Cara", false, 0, false}});
    QVERIFY(host_->session.LoadUsers());
    TUser *anna = users().findUser(QStringLiteral("Anna"));
    QVERIFY(!SetUserAdministrator(users(), *anna, false));
    QCOMPARE(messages_->texts(),
             QStringList{"There must always be at least one user with Administrator rights.  To remove them from this "
                         "User, please assign another user as an Administrator first."});
    QVERIFY(anna->Administrator);
    QVERIFY(stored(QStringLiteral("Anna")).administrator);

    TUser *cara = users().findUser(QStringLiteral("Cara"));
    QVERIFY(SetUserAdministrator(users(), *cara, true));
    QCOMPARE(cara->UserLevel, int(UserLevelUnrestricted));
    QVERIFY(SetUserAdministrator(users(), *anna, false));
    QVERIFY(!stored(QStringLiteral("Anna")).administrator);
    QVERIFY(stored(QStringLiteral("Cara")).administrator);
}

// Ben is hidden, so Anna is the only visible user and cannot be deleted. Passing no user at all
// asks for a selection instead.
void TstUsers::lastVisibleUserIsNotDeleted()
{
    addRows({{"Anna", false, 0, false}, {"Ben", true, 3, true}});
    QVERIFY(host_->session.LoadUsers());
    QCOMPARE(users().CountVisibleUsers(), 1);
    QVERIFY(!DeleteUser(users(), users().findUser(QStringLiteral("Anna"))));
    QCOMPARE(messages_->texts(),
             QStringList{"There must always be at least 1 User.  Please enter additional Users before attempting to delete this one."});
    QVERIFY(!stored(QStringLiteral("Anna")).hidden);
    messages_->messages.clear();
    QVERIFY(!DeleteUser(users(), nullptr));
    QCOMPARE(messages_->texts(), QStringList{"Please select a User to delete."});
}

// The confirmation question comes first and the refusal after it. So being an administrator is
// only checked once the delete has been confirmed, and the row stays visible.
void TstUsers::administratorIsNotDeleted()
{
    addRows({{"Anna", true, 3, false}, {"Ben", false, 1, false}});
    QVERIFY(host_->session.LoadUsers());
    QVERIFY(!DeleteUser(users(), users().findUser(QStringLiteral("Anna"))));
    QCOMPARE(messages_->texts().last(),
             QStringLiteral("The currently selected User is an Administrator and cannot be deleted.  Please remove "
                            "Administrator status, before attempting to delete this User."));
    QCOMPARE(messages_->texts().first(),
             QStringLiteral("Are you sure you want to delete the currently selected User?\n\nPlease note that deleting "
                            "a User does not remove their Orders or Quotes."));
    QVERIFY(!stored(QStringLiteral("Anna")).hidden);
}

// A delete hides the row and keeps it, so the count stays 2. Adding the same name in another case
// finds the hidden user. When the question is answered yes, that user is reinstated with its
// stored spelling and no new row is written.
void TstUsers::deletedUserIsHiddenAndCanBeReinstated()
{
    addRows({{"Anna", true, 3, false}, {"Ben", false, 2, false}});
    QVERIFY(host_->session.LoadUsers());
    QVERIFY(DeleteUser(users(), users().findUser(QStringLiteral("Ben"))));
    QVERIFY(stored(QStringLiteral("Ben")).hidden);
    QCOMPARE(users().visibleUserNames(), QStringList{"Anna"});
    QCOMPARE(userCount(), 2);

    messages_->messages.clear();
    messages_->answers = {mrYes};
    TUser *ben = AddNewUserNamed(users(), QStringLiteral("BEN"));
    QVERIFY(ben);
    QCOMPARE(ben->UserName, QStringLiteral("Ben"));
    QCOMPARE(messages_->texts(),
             QStringList{"A previously deleted User has the same Name as the one you have entered.  Would you like to reinstate the User?"});
    QVERIFY(!stored(QStringLiteral("Ben")).hidden);
    QCOMPARE(userCount(), 2);
}

// Names are compared ignoring case, and a name of only spaces counts as empty. Each refusal shows
// its message and returns null. A successful add stores a view-only, non-administrator user and
// confirms it, so the three messages arrive in call order.
void TstUsers::addingAUserOfAnExistingName()
{
    addRows({{"Anna", true, 3, false}});
    QVERIFY(host_->session.LoadUsers());
    QVERIFY(!AddNewUserNamed(users(), QStringLiteral("anna")));
    QVERIFY(!AddNewUserNamed(users(), QStringLiteral("  ")));
    TUser *cara = AddNewUserNamed(users(), QStringLiteral("Cara"));
    QVERIFY(cara);
    QVERIFY(cara->UserID > 0);
    QCOMPARE(cara->UserLevel, int(UserLevelViewOnly));
    QVERIFY(!cara->Administrator);
    QCOMPARE(messages_->texts(),
             QStringList({"A User already exists with the same Name.  Please enter a different Name when adding a new User.",
                          "Please enter a User name.", "The new User Cara has been added."}));
    QCOMPARE(userCount(), 2);
}

// Renaming refuses another user's name in any case and leaves the name unchanged. A successful
// rename keeps the other columns, as the level 0 check shows. Changing only the case of the user's
// own name is not counted as a clash.
void TstUsers::renamingToAnotherUsersName()
{
    addRows({{"Anna", true, 3, false}, {"Ben", false, 0, false}});
    QVERIFY(host_->session.LoadUsers());
    TUser *ben = users().findUser(QStringLiteral("Ben"));
    QVERIFY(!RenameUser(users(), *ben, QStringLiteral("ANNA")));
    QCOMPARE(messages_->texts(), QStringList{"There is already another User with this name."});
    QCOMPARE(ben->UserName, QStringLiteral("Ben"));
    QVERIFY(RenameUser(users(), *ben, QStringLiteral("Benedict")));
    QCOMPARE(stored(QStringLiteral("Benedict")).level, 0);
    // Changing only the case of one's own name is allowed.
    QVERIFY(RenameUser(users(), *ben, QStringLiteral("BENEDICT")));
}

// typed is the text entered. A nonzero limit moves a view-only user to level 2, and shown is
// FormatUserLimit's text with two decimals and no thousands separator.
void TstUsers::typedLimit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("limit");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("shown");
    QTest::addRow("negative becomes positive") << "-250" << true << 250.0 << 2 << "250.00";
    // "1,250.5" becomes 1250.5. The comma is treated as a thousands separator, and the dot marks
    // the decimals.
    QTest::addRow("thousands separator repaired") << "1,250.5" << true << 1250.5 << 2 << "1250.50";
    // Read as every typed amount is: a separator never divides it by 1000.
    QTest::addRow("thousands separator alone") << "1,250" << true << 1250.0 << 2 << "1250.00";
    QTest::addRow("a German amount") << "1.250,50" << true << 1250.5 << 2 << "1250.50";
    QTest::addRow("zero keeps the level") << "0" << true << 0.0 << 0 << "0.00";
    // The limit goes through single precision, so the expected value is 123456.789 rounded to
    // float and widened back to double.
    QTest::addRow("single precision") << "123456.789" << true << double(123456.789f) << 2 << "123456.79";
    // A refused entry leaves both the limit and the level as they were.
    QTest::addRow("no number refused") << "lots" << false << 0.0 << 0 << "0.00";
}

// Checks the result, the list in memory and the stored row, so a value changed only in memory
// fails.
void TstUsers::typedLimit()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(double, limit);
    QFETCH(int, level);
    QFETCH(QString, shown);
    addRows({{"Anna", true, 3, false}, {"Vera", false, 0, false}});
    QVERIFY(host_->session.LoadUsers());
    TUser *vera = users().findUser(QStringLiteral("Vera"));
    QCOMPARE(SetUserLimitFromText(users(), *vera, typed), accepted);
    QCOMPARE(vera->AuthorisationLevel, limit);
    QCOMPARE(vera->UserLevel, level);
    QCOMPARE(FormatUserLimit(vera->AuthorisationLevel), shown);
    QCOMPARE(stored(QStringLiteral("Vera")).limit, limit);
    QCOMPARE(stored(QStringLiteral("Vera")).level, level);
}

// Switches the app-wide separators to comma decimals and dot thousands. Both are restored before
// any QVERIFY, because a failing check returns early and would leave the global setting changed
// for later tests.
void TstUsers::typedLimitWithCommaDecimals()
{
    addRows({{"Anna", true, 3, false}, {"Vera", false, 0, false}});
    QVERIFY(host_->session.LoadUsers());
    const QChar decimal = App().DecimalSeparator;
    const QChar thousands = App().ThousandSeparator;
    App().DecimalSeparator = QLatin1Char(',');
    App().ThousandSeparator = QLatin1Char('.');
    TUser *vera = users().findUser(QStringLiteral("Vera"));
    // Expected to give 1250.5, made positive like other negative entries, and formatted as
    // "1250,50" with the comma decimal.
    const bool accepted = SetUserLimitFromText(users(), *vera, QStringLiteral("-1.250,5"));
    const QString shown = FormatUserLimit(vera->AuthorisationLevel);
    App().DecimalSeparator = decimal;
    App().ThousandSeparator = thousands;
    QVERIFY(accepted);
    QCOMPARE(vera->AuthorisationLevel, 1250.5);
    QCOMPARE(shown, QStringLiteral("1250,50"));
}

void TstUsers::newPasswordRules_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("new1");
    QTest::addColumn<QString>("new2");
    QTest::addColumn<bool>("mustSet");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    const QString accepted = "Your New Password has been accepted.";
    // The current password " OLD " matches "old", so case and spaces are ignored. Twenty
    // characters is the longest length accepted.
    QTest::addRow("twenty characters") << " OLD " << "abcdefghijklmnopqrst" << "abcdefghijklmnopqrst" << false << int(PasswordChange::Accepted) << accepted;
    QTest::addRow("twenty-one characters") << "old" << "abcdefghijklmnopqrstu" << "abcdefghijklmnopqrstu" << false << int(PasswordChange::TooLong)
                                           << "Please enter a New Password that is between 0 and 20 characters long.";
    QTest::addRow("empty is allowed") << "old" << "" << "" << false << int(PasswordChange::Accepted) << accepted;
    // mustSet rejects an empty new password, which is otherwise allowed.
    QTest::addRow("empty refused at a first administrator log-in") << "old" << "" << "" << true << int(PasswordChange::Empty)
                                                                   << "As an Administrator you must set a Password before continuing.";
    QTest::addRow("wrong current password") << "new" << "x" << "x" << false << int(PasswordChange::WrongCurrent)
                                            << "An error occurred while validating your Current Password.  Please try again.";
    // The two new entries are compared with case, unlike a password check against a stored hash.
    QTest::addRow("new ones differ in case") << "old" << "Tulip" << "tulip" << false << int(PasswordChange::Mismatch)
                                             << "Your New Passwords do not match.  Please try entering the New Passwords again.";
}

// A standalone TUser not held in any list, so only the password rules are tested and nothing is
// stored. Every case must show exactly one message. A refused change must leave the hash
// unchanged.
void TstUsers::newPasswordRules()
{
    QFETCH(QString, current);
    QFETCH(QString, new1);
    QFETCH(QString, new2);
    QFETCH(bool, mustSet);
    QFETCH(int, result);
    QFETCH(QString, message);
    TUser user;
    user.UserName = QStringLiteral("Anna");
    user.UserPassword = HashPassword(QStringLiteral("old"), 1000);
    const QString before = user.UserPassword;
    QCOMPARE(int(ChangeUserPassword(user, current, new1, new2, mustSet)), result);
    QCOMPARE(messages_->texts(), QStringList{message});
    if (result == int(PasswordChange::Accepted)) {
        QVERIFY(PasswordMatches(user.UserPassword, new1));
        // An accepted empty password is stored as an empty string rather than as a hash.
        QCOMPARE(user.UserPassword.isEmpty(), new1.isEmpty());
    } else {
        QCOMPARE(user.UserPassword, before);
    }
}

// Of the five lines, the blank line and the repeated "anna" and "ben" are skipped, ignoring case.
// The hidden administrator Ben is reinstated as a plain level 0 user. The callback's last value
// equals the number of lines, and nothing is shown.
void TstUsers::quickEntry()
{
    addRows({{"Admin", true, 3, false}, {"Ben", true, 2, true}});
    QVERIFY(host_->session.LoadUsers());
    int progress = 0;
    ImportUserLines(users(), {"Anna", "", "anna", "Ben", "ben"}, [&](int done) { progress = done; });
    QCOMPARE(progress, 5);
    QVERIFY(host_->session.LoadUsers());
    QCOMPARE(users().visibleUserNames(), QStringList({"Admin", "Anna", "Ben"}));
    QCOMPARE(userCount(), 3);
    // The deleted Ben came back as a plain user.
    const StoredUser ben = stored(QStringLiteral("Ben"));
    QVERIFY(!ben.hidden);
    QVERIFY(!ben.administrator);
    QCOMPARE(ben.level, 0);
    QVERIFY(messages_->messages.isEmpty());
}

// A trigger makes the insert for Cara fail, so the import fails part way through its lines.
void TstUsers::quickEntryStoresAllLinesOrNone()
{
    addRows({{"Admin", true, 3, false}, {"Ben", false, 2, true}});
    QVERIFY(host_->session.LoadUsers());
    // The third line cannot be written, as with a full disk.
    QVERIFY(QSqlQuery(TdmOrders::dbKavelund())
                .exec(QStringLiteral("create trigger refuse_cara before insert on Users when new.UserName = 'Cara' "
                                     "begin select raise(abort, 'write refused'); end")));
    ImportUserLines(users(), {"Anna", "Ben", "Cara", "Dan"});
    // Neither the line before nor the reinstated Ben was kept.
    QCOMPARE(userCount(), 2);
    QVERIFY(stored(QStringLiteral("Ben")).hidden);
    QCOMPARE(stored(QStringLiteral("Ben")).level, 2);
    // The list shows what is stored.
    QCOMPARE(users().visibleUserNames(), QStringList{"Admin"});
    QVERIFY(users().findUser(QStringLiteral("Ben"))->UserHidden);
    QCOMPARE(messages_->texts(), QStringList{"Error occurred while adding a User to the User List."});

    messages_->messages.clear();
    QVERIFY(QSqlQuery(TdmOrders::dbKavelund()).exec(QStringLiteral("drop trigger refuse_cara")));
    // Run again without the trigger, all four lines are stored and nothing is shown.
    ImportUserLines(users(), {"Anna", "Ben", "Cara", "Dan"});
    QVERIFY(host_->session.LoadUsers());
    QCOMPARE(users().visibleUserNames(), QStringList({"Admin", "Anna", "Ben", "Cara", "Dan"}));
    QVERIFY(messages_->messages.isEmpty());
}

// Each case edits one thing through a stale list. The remaining columns give the row expected
// afterwards, with every unedited column keeping its inserted value.
void TstUsers::anEditWritesOnlyWhatItChanged_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("administrator");
    QTest::addColumn<int>("level");
    QTest::addColumn<double>("limit");
    QTest::addColumn<bool>("hidden");
    QTest::addRow("level") << "level" << "Ben" << false << 2 << 0.0 << false;
    // Making Ben an administrator also raises his level to 3.
    QTest::addRow("administrator") << "administrator" << "Ben" << true << 3 << 0.0 << false;
    QTest::addRow("spending limit") << "limit" << "Ben" << false << 2 << 75.0 << false;
    QTest::addRow("name") << "rename" << "Benedict" << false << 1 << 0.0 << false;
    QTest::addRow("deleted") << "delete" << "Ben" << false << 1 << 0.0 << true;
}

// earlier is loaded before Ben's password is set and so holds his old, empty password. Each edit
// through it must write only the column it changes. The later password must survive, and no row
// may be added.
void TstUsers::anEditWritesOnlyWhatItChanged()
{
    QFETCH(QString, edit);
    QFETCH(QString, name);
    QFETCH(bool, administrator);
    QFETCH(int, level);
    QFETCH(double, limit);
    QFETCH(bool, hidden);
    addRows({{"Anna", true, 3, false}, {"Ben", false, 1, false}});
    QVERIFY(host_->session.LoadUsers());
    // Another window (or computer) read the users before Ben's password was set.
    UserList earlier;
    QVERIFY(earlier.LoadUsers(QStringLiteral("Anna Smith")));
    TUser *ben = users().findUser(QStringLiteral("Ben"));
    QCOMPARE(ChangeUserPassword(*ben, QString(), QStringLiteral("tulip"), QStringLiteral("tulip")), PasswordChange::Accepted);
    QVERIFY(users().SaveUser(*ben));
    messages_->messages.clear();

    TUser *old = earlier.findUser(QStringLiteral("Ben"));
    QVERIFY(old);
    if (edit == QLatin1String("level"))
        QVERIFY(SetUserLevel(earlier, *old, UserLevelRestrictedSpend));
    else if (edit == QLatin1String("administrator"))
        QVERIFY(SetUserAdministrator(earlier, *old, true));
    else if (edit == QLatin1String("limit"))
        QVERIFY(SetUserLimitFromText(earlier, *old, QStringLiteral("75")));
    else if (edit == QLatin1String("rename"))
        QVERIFY(RenameUser(earlier, *old, QStringLiteral("Benedict")));
    else if (edit == QLatin1String("delete"))
        QVERIFY(DeleteUser(earlier, old));

    const StoredUser s = stored(name);
    QCOMPARE(s.name, name);
    QCOMPARE(s.administrator, administrator);
    QCOMPARE(s.level, level);
    QCOMPARE(s.limit, limit);
    QCOMPARE(s.hidden, hidden);
    // The password set meanwhile is kept.
    QVERIFY(PasswordMatches(s.password, QStringLiteral("TULIP")));
    QCOMPARE(userCount(), 2);
}

// An ID with no user gives the fixed text "User Not Found" rather than an empty name.
void TstUsers::userNameById()
{
    addRows({{"Anna", true, 3, false}, {"Ben", false, 0, false}});
    QVERIFY(host_->session.LoadUsers());
    QCOMPARE(host_->session.GetUserNameByID(users().findUser(QStringLiteral("Ben"))->UserID), QStringLiteral("Ben"));
    QCOMPARE(host_->session.GetUserNameByID(9999), QStringLiteral("User Not Found"));
}

// Runs the tests without a GUI application. The moc include is needed because TstUsers is declared
// with Q_OBJECT in this .cpp file.
QTEST_GUILESS_MAIN(TstUsers)
#include "tst_users.moc"
