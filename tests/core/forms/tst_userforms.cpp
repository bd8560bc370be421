/*
 * Tests the user log-in, administrator log-in, user manager, change-password and quick-entry
 * windows against a real SQLite file, reached through the session and host as the program reaches
 * them. init builds a fresh WindowFixture for each test, and host_ and messages_ point into it
 * until cleanup drops it and clears the fixed clock. Modal windows are driven by handlers
 * registered with TestSupport::onNextModal before the call that opens them; a handler that leads
 * to a further window registers that window's handler too. Messages are recorded rather than
 * shown, so each test compares the texts told. Shared-database tests also check the lock file, the
 * notice file and the Audit rows a command leaves.
 */
#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/useradminlogin.h"
#include "core/forms/userlogin.h"
#include "core/forms/usermanager.h"
#include "core/forms/usermanagerchangepassword.h"
#include "core/forms/usermanagerquickentry.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/lock/lockfiles.h"
#include "core/users/passwordhash.h"
#include "core/users/usermanagement.h"
#include "core/users/usersession.h"
#include "platform/clock.h"
#include "platform/inifile.h"
#include "support/commandfixture.h"
#include "support/dbrows.h"
#include "support/forms/dialogcommandhost.h"
#include "support/forms/modaldriver.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Users with passwords hashed cheaply, so the tests stay quick.
struct UserRow {
    // Plain text; addRows stores only its hash, and an empty password stands for a user who has
    // none yet.
    const char *name;
    const char *password;
    bool administrator;
    // Stored as UserLevel: the grid shows 1 as add-only, and ticking unrestricted stores 3.
    int level;
};

// Casts the open modal to the expected form; on a mismatch it logs the dialog's object name and
// returns null, so the caller's QVERIFY fails with that name in the log instead of using a bad
// pointer.
template <class Form>
Form *modalAs(QDialog *dialog)
{
    auto *form = qobject_cast<Form *>(dialog);
    if (!form)
        qWarning("unexpected dialog %s", qPrintable(dialog->objectName()));
    return form;
}

// The real log-in windows, reached through the session as in the program, on
// a host that "Manage Users..." takes as the window's host.
using WindowFixture = CommandFixtureOf<DialogWindowHost>;

// Given to Clock::setNow by the tests that compare notice and refresh times; cleanup clears it
// again.
const QDateTime Start(QDate(2026, 3, 10), QTime(9, 0));
// Expected both as the lock file's Action and as the audit Detail when a password is set during a
// log-in.
const QString SetPasswordAction = QStringLiteral("Set an Administrator Password");
// Told once when another computer removes the lock during Manage Users, and nothing from the edit
// is written.
const QString LockLostText =
    QStringLiteral("The Database Lock was removed by another user while you were working. Nothing was stored.");

// The change-password window of a first administrator log-in: "Tulip" is set.
void setTulip(QDialog *d)
{
    // Used directly as an onNextModal handler; both new-password fields hold the same text so the
    // click is accepted, and later checks test the stored hash against "tulip" in lower case.
    auto *change = modalAs<TfrmUserManagerChangePassword>(d);
    QVERIFY(change);
    change->txtNewPassword1->setText(QStringLiteral("Tulip"));
    change->txtNewPassword2->setText(QStringLiteral("Tulip"));
    change->btnChangePassword->click();
}

// Another computer sharing the file changes a user through a connection of
// its own, without telling this one.
bool changeFromAnotherComputer(const QString &path, const QString &sql, const QVariantMap &values)
{
    // A connection name of its own keeps this from taking over the connection the program uses.
    const QString name = QStringLiteral("anotherComputer");
    bool ok = false;
    {
        // The inner block ends other and q before removeDatabase, as Qt needs so that no query
        // still holds the connection when it is removed.
        QSqlDatabase other = addSqliteConnection(name);
        if (openDatabaseFile(other, path)) {
            Query q(other, sql);
            // Each key is bound as given, so callers pass placeholder names with the colon, as in
            // ":p"; an empty map binds nothing.
            for (auto it = values.begin(); it != values.end(); ++it)
                q.bind(it.key(), it.value());
            // ok stays false when the file does not open or the statement fails, and the caller's
            // QVERIFY stops the test.
            ok = q.exec();
        }
        other.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

QString storedPassword(const QString &name)
{
    // Reads the hash straight from the table rather than from the session's list, so it shows what
    // was written; empty when no such row exists.
    Query q(TdmOrders::dbKavelund(), QStringLiteral("select UserPassword from Users where UserName = :n"));
    q.bind(QStringLiteral(":n"), name);
    return q.first() ? q.text(QStringLiteral("UserPassword")) : QString();
}

} // namespace

class TstUserForms : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void logInIsCaseBlindAndBlankTolerant();
    void wrongPasswordKeepsTheWindowOpen();
    void logInPreselectsTheLastNameOrAnAdministrator();
    void administratorWithoutPasswordSetsOneFirst();
    void administratorWithoutPasswordOnADatabaseThatCanOnlyBeRead();
    void administratorLogInListsAdministratorsOnly();
    void administratorLogInOffersTheOnlyOrTheLastOne();
    void administratorLogInWithoutAdministrators();
    void administratorLogInRefusesTheCloseBox();
    void logInChecksWhatAnotherComputerStored_data();
    void logInChecksWhatAnotherComputerStored();
    void logOut();
    void gridShowsLevelsAndTakesClicks();
    void gridKeepsTheLastAdministrator();
    void gridLimitEdit();
    void toolbarCommandsAnswerTheirKeys();
    void manageUsersRunsUnderTheLock();
    void passwordSetAtLogInIsGuarded_data();
    void passwordSetAtLogInIsGuarded();
    void reloadWhileSettingThePasswordStopsTheCommand();
    void managerChangesTellTheOthers_data();
    void managerChangesTellTheOthers();
    void quickEntryWindow();
    void quickEntryWindowKeepsTheLinesWhenAWriteFails();

private:
    void addRows(std::initializer_list<UserRow> rows);
    // "Manage Users..." with Anna's password "rose"; act works the open manager.
    void manageUsers(const std::function<void(TfrmUserManager &)> &act);

    // Rebuilt by init for every test; host_ and messages_ point into it and must not be used after
    // cleanup until the next init.
    std::unique_ptr<WindowFixture> f_;
    DialogWindowHost *host_ = nullptr;
    RecordingMessageService *messages_ = nullptr;
};

void TstUserForms::init()
{
    f_ = std::make_unique<WindowFixture>();
    // Every test needs the database, so a fixture that failed to open it stops the test here with
    // the fixture's error text.
    QVERIFY2(f_->db.isReady(), qPrintable(f_->db.error()));
    host_ = &f_->host;
    messages_ = &f_->messages;
    // The remembered administrator is kept in the application settings, outside the fixture, so
    // without this it would carry from one test to the next and change what the administrator
    // log-in preselects.
    App().Settings.LastAdministrator.clear();
}

void TstUserForms::cleanup()
{
    f_.reset();
    // Tests that fixed the clock at Start hand it back here.
    Clock::setNow(QDateTime());
}

void TstUserForms::manageUsers(const std::function<void(TfrmUserManager &)> &act)
{
    // Registers the administrator log-in's handler before tbiManageUsersClick opens it; that
    // handler registers the manager's handler before clicking OK, since the manager opens once the
    // log-in is accepted. act runs while the manager is open and Close ends it, so the whole
    // command finishes inside tbiManageUsersClick.
    TestSupport::onNextModal([act](QDialog *d) {
        auto *login = modalAs<TfrmUserAdminLogin>(d);
        QVERIFY(login);
        login->cboUsername->setCurrentText(QStringLiteral("Anna"));
        login->txtPassword->setText(QStringLiteral("rose"));
        TestSupport::onNextModal([act](QDialog *d2) {
            auto *manager = modalAs<TfrmUserManager>(d2);
            QVERIFY(manager);
            act(*manager);
            manager->btnClose->click();
        });
        login->btnOK->click();
    });
    tbiManageUsersClick(*host_);
}

void TstUserForms::addRows(std::initializer_list<UserRow> rows)
{
    // One prepared statement serves every row, each bound afresh; AuthorisationLevel and
    // UserHidden are always 0, so each added user starts visible.
    Query q(TdmOrders::dbKavelund(),
            QStringLiteral("insert into Users (UserName, UserPassword, Administrator, UserLevel, AuthorisationLevel, "
                           "UserHidden) values (:n, :p, :a, :l, 0, 0)"));
    for (const UserRow &r : rows) {
        q.bind(QStringLiteral(":n"), QString::fromUtf8(r.name));
        q.bind(QStringLiteral(":p"), HashPassword(QString::fromUtf8(r.password), 1000));
        q.bind(QStringLiteral(":a"), r.administrator).bind(QStringLiteral(":l"), r.level);
        QVERIFY(q.exec());
    }
    // The session reads the users again after the inserts, so a second addRows call in one test
    // makes the new rows offered too.
    QVERIFY(host_->session.LoadUsers());
}

void TstUserForms::logInIsCaseBlindAndBlankTolerant()
{
    addRows({{"Anna", "secret", true, 3}, {"Ben", "", false, 1}});
    TestSupport::onNextModal([](QDialog *d) {
        auto *form = modalAs<TfrmUserLogin>(d);
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("User Login"));
        form->cboUsername->setCurrentText(QStringLiteral("Anna"));
        // Typed with blanks around it and in mixed case, yet it matches "secret": the log-in
        // ignores both, and Return accepts as OK would.
        QTest::keyClicks(form->txtPassword, QStringLiteral(" SeCrEt "));
        QTest::keyClick(form->txtPassword, Qt::Key_Return);
    });
    // The accepted name is returned, and also becomes the last name, the caption, and exactly one
    // settings save.
    QCOMPARE(host_->session.LogIn(), QStringLiteral("Anna"));
    QCOMPARE(host_->logInsShown, 1);
    QCOMPARE(host_->session.LoggedInUserName, QStringLiteral("Anna"));
    QCOMPARE(host_->session.LastLoggedInName, QStringLiteral("Anna"));
    QCOMPARE(host_->captions, QStringList{"Anna"});
    QCOMPARE(host_->settingsSaves, 1);
    QVERIFY(messages_->messages.isEmpty());
}

void TstUserForms::wrongPasswordKeepsTheWindowOpen()
{
    addRows({{"Anna", "secret", true, 3}});
    bool stayedOpen = false;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *form = modalAs<TfrmUserLogin>(d);
        QVERIFY(form);
        form->cboUsername->setCurrentText(QStringLiteral("Anna"));
        // One letter too many: OK is refused, the message is told, and the window stays up so the
        // handler can still click Exit Program.
        form->txtPassword->setText(QStringLiteral("secrets"));
        form->btnOK->click();
        stayedOpen = form->isVisible();
        form->btnExitProgram->click();
    });
    // Exit Program makes LogIn return this marker instead of a name, and nobody is logged in.
    QCOMPARE(host_->session.LogIn(), QStringLiteral("TERMINATE_PROGRAM_SIGNALLED"));
    QVERIFY(stayedOpen);
    QCOMPARE(messages_->texts(), QStringList{"An error occurred while validating your Password.  Please try again."});
    QVERIFY(host_->session.LoggedInUserName.isEmpty());
    QVERIFY(host_->captions.isEmpty());
}

void TstUserForms::logInPreselectsTheLastNameOrAnAdministrator()
{
    addRows({{"Anna", "", true, 3}, {"Ben", "", false, 2}, {"Cara", "", true, 3}, {"Dan", "", false, 0}});
    QString preselected;
    QStringList offered;
    // Records the preselected name and every name offered, then leaves through Exit Program so
    // LogIn returns.
    auto look = [&](QDialog *d) {
        auto *form = modalAs<TfrmUserLogin>(d);
        QVERIFY(form);
        preselected = form->cboUsername->currentText();
        offered.clear();
        for (int i = 0; i < form->cboUsername->count(); ++i)
            offered << form->cboUsername->itemText(i);
        form->btnExitProgram->click();
    };
    TestSupport::onNextModal(look);
    host_->session.LogIn();
    // Every user is offered, administrator or not.
    QCOMPARE(offered, QStringList({"Anna", "Ben", "Cara", "Dan"}));
    // With no last name, an administrator is preselected, here Cara rather than the first row.
    QCOMPARE(preselected, QStringLiteral("Cara"));
    // A last name on the session wins over that choice, even for a user who is not an
    // administrator.
    host_->session.LastLoggedInName = QStringLiteral("Ben");
    TestSupport::onNextModal(look);
    host_->session.LogIn();
    QCOMPARE(preselected, QStringLiteral("Ben"));
}

void TstUserForms::administratorWithoutPasswordSetsOneFirst()
{
    addRows({{"Anna", "", true, 3}});
    QString hint;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *login = modalAs<TfrmUserLogin>(d);
        QVERIFY(login);
        login->cboUsername->setCurrentText(QStringLiteral("Anna"));
        // First try: the new password is left empty and refused; then one is set.
        TestSupport::onNextModal([&](QDialog *d2) {
            auto *change = modalAs<TfrmUserManagerChangePassword>(d2);
            QVERIFY(change);
            // The change-password window shows the user's name and hides the current-password
            // field, as there is no password to give.
            hint = change->lblName->text();
            QVERIFY(!change->txtCurrentPassword->isVisible());
            // Both new fields are still empty: the click is refused and the window stays open.
            change->btnChangePassword->click();
            QVERIFY(change->isVisible());
            change->txtNewPassword1->setText(QStringLiteral("Tulip"));
            change->txtNewPassword2->setText(QStringLiteral("Tulip"));
            change->btnChangePassword->click();
        });
        login->btnOK->click();
    });
    // The log-in completes only once the password is set, and the two messages come in that order.
    QCOMPARE(host_->session.LogIn(), QStringLiteral("Anna"));
    QCOMPARE(hint, QStringLiteral("Anna"));
    QCOMPARE(messages_->texts(), QStringList({"As an Administrator you must set a Password before continuing.",
                                              "Your New Password has been accepted."}));
    QSqlQuery q(TdmOrders::dbKavelund());
    QVERIFY(q.exec(QStringLiteral("select UserPassword from Users where UserName = 'Anna'")) && q.next());
    // The stored hash is checked against the lower-case form of what was typed, the case the
    // log-in ignores.
    QVERIFY(PasswordMatches(q.value(0).toString(), QStringLiteral("tulip")));
}

void TstUserForms::administratorWithoutPasswordOnADatabaseThatCanOnlyBeRead()
{
    addRows({{"Anna", "", true, 3}});
    // The user list is told it cannot write; an administrator without a password is then let in
    // rather than asked for one that could not be stored.
    host_->session.Users().setDatabaseWritable(false);
    const QString before = storedPassword(QStringLiteral("Anna"));
    bool askedForAPassword = false;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *login = modalAs<TfrmUserLogin>(d);
        QVERIFY(login);
        login->cboUsername->setCurrentText(QStringLiteral("Anna"));
        // A password window would be open when this runs; it ends with the login.
        QTimer::singleShot(0, login, [&] {
            if (auto *change = qobject_cast<TfrmUserManagerChangePassword *>(QApplication::activeModalWidget())) {
                askedForAPassword = true;
                change->reject();
            }
        });
        login->btnOK->click();
    });
    QCOMPARE(host_->session.LogIn(), QStringLiteral("Anna"));
    QVERIFY(!askedForAPassword);
    QVERIFY2(messages_->messages.isEmpty(), qPrintable(messages_->texts().join('|')));
    // The hash stored before the log-in is left untouched.
    QCOMPARE(storedPassword(QStringLiteral("Anna")), before);
}

void TstUserForms::administratorLogInListsAdministratorsOnly()
{
    addRows({{"Anna", "rose", true, 3}, {"Ben", "", false, 3}, {"Cara", "lily", true, 3}});
    // A non-administrator is logged in; the administrator log-in must leave that session user as
    // it is.
    host_->session.LoggedInUserName = QStringLiteral("Ben");
    QStringList offered;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *form = modalAs<TfrmUserAdminLogin>(d);
        QVERIFY(form);
        for (int i = 0; i < form->cboUsername->count(); ++i)
            offered << form->cboUsername->itemText(i);
        // With two administrators and none remembered, nothing is preselected.
        QCOMPARE(form->cboUsername->currentIndex(), -1);
        // OK with no name chosen is refused with a message, and the window stays for the second
        // try.
        form->btnOK->click();
        form->cboUsername->setCurrentText(QStringLiteral("Cara"));
        // Upper case and a trailing blank still match "lily".
        form->txtPassword->setText(QStringLiteral("LILY "));
        form->btnOK->click();
    });
    QVERIFY(host_->session.AdministratorLogin());
    QCOMPARE(host_->administratorLogInsShown, 1);
    QCOMPARE(offered, QStringList({"Anna", "Cara"}));
    QCOMPARE(messages_->texts(), QStringList{"Please select a User Administrator before continuing."});
    QCOMPARE(host_->session.LoggedInUserName, QStringLiteral("Ben"));
}

void TstUserForms::administratorLogInOffersTheOnlyOrTheLastOne()
{
    addRows({{"Anna", "rose", true, 3}, {"Ben", "", false, 3}});
    QString offered;
    auto logInAs = [&](const QString &name, const QString &password) {
        // name and password are copied into the handler, which runs later inside
        // AdministratorLogin; offered records the name preselected when the window opened.
        TestSupport::onNextModal([&offered, name, password](QDialog *d) {
            auto *form = modalAs<TfrmUserAdminLogin>(d);
            QVERIFY(form);
            offered = form->cboUsername->currentText();
            form->cboUsername->setCurrentIndex(form->cboUsername->findText(name));
            QTest::keyClicks(form->txtPassword, password);
            QTest::keyClick(form->txtPassword, Qt::Key_Return);
        });
        return host_->session.AdministratorLogin();
    };
    // The only administrator is offered: the password is all there is to type.
    QVERIFY(logInAs(QStringLiteral("Anna"), QStringLiteral("rose")));
    // The first log-in also remembers Anna, which the next check relies on.
    QCOMPARE(offered, QStringLiteral("Anna"));
    // Of two, the one who last logged in on this computer, kept in its settings.
    addRows({{"Cara", "lily", true, 3}});
    // Counts settings saves so the next log-in can be shown to save once when it remembers a new
    // administrator.
    const int saves = host_->settingsSaves;
    QVERIFY(logInAs(QStringLiteral("Cara"), QStringLiteral("lily")));
    // Still Anna, remembered by the first log-in, although Cara is chosen this time.
    QCOMPARE(offered, QStringLiteral("Anna"));
    QCOMPARE(App().Settings.LastAdministrator, QStringLiteral("Cara"));
    QCOMPARE(host_->settingsSaves, saves + 1);
    QVERIFY(logInAs(QStringLiteral("Cara"), QStringLiteral("lily")));
    QCOMPARE(offered, QStringLiteral("Cara"));
    // A refused log-in remembers nobody new.
    QVERIFY(!logInAs(QStringLiteral("Anna"), QStringLiteral("wrong")));
    // The wrong password makes AdministratorLogin return false, and the remembered name stays
    // Cara.
    QCOMPARE(App().Settings.LastAdministrator, QStringLiteral("Cara"));
    // Of two, with nobody remembered here, the user chooses.
    App().Settings.LastAdministrator.clear();
    QVERIFY(logInAs(QStringLiteral("Anna"), QStringLiteral("rose")));
    QCOMPARE(offered, QString());
}

void TstUserForms::administratorLogInWithoutAdministrators()
{
    // The list was never loaded: nobody to offer.
    QVERIFY(!host_->session.AdministratorLogin());
    // The only message; no window opens, so no handler is registered.
    QCOMPARE(messages_->texts(), QStringList{"Purvexa was unable to locate a User Administrator.  Please contact Support "
                                             "for further information."});
}

void TstUserForms::administratorLogInRefusesTheCloseBox()
{
    addRows({{"Anna", "rose", true, 3}});
    bool stayedOpen = false;
    TestSupport::onNextModal([&](QDialog *d) {
        // Closing by the window's close box is ignored: the window stays visible and tells the
        // user to choose a password or Cancel; Cancel then makes AdministratorLogin return false.
        d->close();
        stayedOpen = d->isVisible();
        modalAs<TfrmUserAdminLogin>(d)->btnCancel->click();
    });
    QVERIFY(!host_->session.AdministratorLogin());
    QVERIFY(stayedOpen);
    QCOMPARE(messages_->texts(), QStringList{"Please select an Administrator User's Password or Cancel to continue."});
}

void TstUserForms::logInChecksWhatAnotherComputerStored_data()
{
    // administratorWindow picks AdministratorLogin over LogIn; change runs on a second connection,
    // with newPassword hashed and bound as :p when present; refusal is the one message expected,
    // empty when the log-in must succeed.
    QTest::addColumn<bool>("administratorWindow");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    const QString setBens = QStringLiteral("update Users set UserPassword = :p where UserName = 'Ben'");
    const QString setAnnas = QStringLiteral("update Users set UserPassword = :p where UserName = 'Anna'");
    const QString wrong = QStringLiteral("An error occurred while validating your Password.  Please try again.");
    QTest::addRow("log-in: the password set there") << false << setBens << "Tulip" << "Ben" << "tulip" << "";
    // The list read earlier still has Ben's empty password; leaving the field empty must now fail,
    // so the log-in checks what is stored, not the list.
    QTest::addRow("log-in: the empty one it replaced") << false << setBens << "Tulip" << "Ben" << "" << wrong;
    QTest::addRow("administrator: the password set there") << true << setAnnas << "lily" << "Anna" << "lily" << "";
    QTest::addRow("administrator: the one it replaced") << true << setAnnas << "lily" << "Anna" << "rose" << wrong;
    // Hiding Ben counts as deleting him.
    QTest::addRow("log-in: deleted there")
        << false << "update Users set UserHidden = 1 where UserName = 'Ben'" << "" << "Ben" << ""
        << "Purvexa was unable to locate your User Information.  Please contact Support for more information.";
    QTest::addRow("administrator: the role taken away there")
        << true << "update Users set Administrator = 0 where UserName = 'Cara'" << "" << "Cara" << "iris"
        << "Purvexa was unable to locate your User Administrator Information.  Please contact Support for more "
           "information.";
}

void TstUserForms::logInChecksWhatAnotherComputerStored()
{
    QFETCH(bool, administratorWindow);
    QFETCH(QString, change);
    QFETCH(QString, newPassword);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    addRows({{"Anna", "rose", true, 3}, {"Ben", "", false, 2}, {"Cara", "iris", true, 3}});
    // This computer read the users before the other one changed them.
    QVariantMap values;
    // Rows that change no password bind nothing.
    if (!newPassword.isEmpty())
        values.insert(QStringLiteral(":p"), HashPassword(newPassword, 1000));
    QVERIFY(changeFromAnotherComputer(f_->db.path(), change, values));
    bool stayedOpen = false;
    TestSupport::onNextModal([&](QDialog *d) {
        // UserLoginBase lets one handler drive both windows through the fields they share.
        auto *form = qobject_cast<UserLoginBase *>(d);
        QVERIFY(form);
        form->cboUsername->setCurrentText(name);
        // The name is still offered from the list read before the change, so it is the stored row
        // that refuses.
        QCOMPARE(form->cboUsername->currentText(), name);
        form->txtPassword->setText(typed);
        form->btnOK->click();
        stayedOpen = form->isVisible();
        // A refused log-in leaves the window open; Cancel ends it so the call returns.
        if (stayedOpen)
            form->btnCancel->click();
    });
    // LogIn counts as accepted only when it returns the chosen name.
    const bool accepted =
        administratorWindow ? host_->session.AdministratorLogin() : host_->session.LogIn() == name;
    QCOMPARE(accepted, refusal.isEmpty());
    QCOMPARE(stayedOpen, !refusal.isEmpty());
    QCOMPARE(messages_->texts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
}

void TstUserForms::logOut()
{
    host_->session.LoggedInUserName = QStringLiteral("Anna");
    // No window is involved: the session's name is cleared and the not-logged-in caption is put
    // up.
    host_->session.tbiLogOutClick();
    QVERIFY(host_->session.LoggedInUserName.isEmpty());
    QCOMPARE(host_->captions, QStringList{"Not Logged In"});
}

void TstUserForms::gridShowsLevelsAndTakesClicks()
{
    addRows({{"Anna", "", true, 3}, {"Ben", "", false, 1}});
    TfrmUserManager form(nullptr);
    form.Users = &host_->session.Users();
    form.show();
    QTableWidget *grid = form.sgrdUserList;
    // Header rows come first, then one row per user: two users give HeaderRows + 2 rows.
    QCOMPARE(grid->rowCount(), TfrmUserManager::HeaderRows + 2);
    QCOMPARE(grid->item(0, TfrmUserManager::ColViewOnly)->text(), QStringLiteral("User Access"));
    QCOMPARE(grid->columnSpan(0, TfrmUserManager::ColViewOnly), 5);
    QCOMPARE(grid->item(1, TfrmUserManager::ColRestricted)->text(), QStringLiteral("Restricted Spend Level"));
    const int benRow = form.rowOfUser(host_->session.Users().findUser(QStringLiteral("Ben")));
    QCOMPARE(benRow, 3);
    // Level 1 shows as add-only ticked and view-only clear.
    auto ticked = [&](int column) { return grid->item(benRow, column)->checkState() == Qt::Checked; };
    QVERIFY(ticked(TfrmUserManager::ColAddOnly));
    QVERIFY(!ticked(TfrmUserManager::ColViewOnly));

    // The access boxes act as one choice: ticking unrestricted clears add-only, and level 3 is
    // written to the table at once, with no save step.
    grid->item(benRow, TfrmUserManager::ColUnrestricted)->setCheckState(Qt::Checked);
    QVERIFY(ticked(TfrmUserManager::ColUnrestricted));
    QVERIFY(!ticked(TfrmUserManager::ColAddOnly));
    QSqlQuery q(TdmOrders::dbKavelund());
    QVERIFY(q.exec(QStringLiteral("select UserLevel from Users where UserName = 'Ben'")) && q.next());
    QCOMPARE(q.value(0).toInt(), 3);

    // Sorting by name turns the rows round.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 0)).center());
    QCOMPARE(grid->item(TfrmUserManager::HeaderRows, TfrmUserManager::ColName)->text(), QStringLiteral("Ben"));
}

void TstUserForms::gridKeepsTheLastAdministrator()
{
    addRows({{"Anna", "", true, 3}, {"Ben", "", false, 1}});
    TfrmUserManager form(nullptr);
    form.Users = &host_->session.Users();
    form.show();
    const int annaRow = form.rowOfUser(host_->session.Users().findUser(QStringLiteral("Anna")));
    // Unticking the only administrator is undone on the spot and the rule is told.
    form.sgrdUserList->item(annaRow, TfrmUserManager::ColAdministrator)->setCheckState(Qt::Unchecked);
    QCOMPARE(form.sgrdUserList->item(annaRow, TfrmUserManager::ColAdministrator)->checkState(), Qt::Checked);
    QCOMPARE(messages_->texts(),
             QStringList{"There must always be at least one user with Administrator rights.  To remove them from this "
                         "User, please assign another user as an Administrator first."});
}

void TstUserForms::gridLimitEdit()
{
    addRows({{"Anna", "", true, 3}, {"Vera", "", false, 0}});
    TfrmUserManager form(nullptr);
    form.Users = &host_->session.Users();
    form.show();
    const int row = form.rowOfUser(host_->session.Users().findUser(QStringLiteral("Vera")));
    // A negative limit loses its sign and is shown with two decimals, -250 becoming 250.00;
    // setting a limit also ticks restricted and clears view-only.
    form.sgrdUserList->item(row, TfrmUserManager::ColLimit)->setText(QStringLiteral("-250"));
    QCOMPARE(form.sgrdUserList->item(row, TfrmUserManager::ColLimit)->text(), QStringLiteral("250.00"));
    QCOMPARE(form.sgrdUserList->item(row, TfrmUserManager::ColRestricted)->checkState(), Qt::Checked);
    QCOMPARE(form.sgrdUserList->item(row, TfrmUserManager::ColViewOnly)->checkState(), Qt::Unchecked);
}

void TstUserForms::toolbarCommandsAnswerTheirKeys()
{
    addRows({{"Anna", "", true, 3}});
    TfrmUserManager form(nullptr);
    form.Users = &host_->session.Users();
    form.show();
    // The window must be active and the grid focused before key clicks, or the shortcuts would not
    // reach the form.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.sgrdUserList->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), form.sgrdUserList);
    // The desktop gives the window its activation back after each dialog;
    // the offscreen one does not, so the test does.
    auto press = [&form](QKeyCombination key) {
        // Each press reactivates the form, waits for a focus widget, then sends the key to it.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    };
    // Each key is named where the mouse user meets the command.
    QCOMPARE(form.tbiQuickEntry->toolTip(), QStringLiteral("Quick Entry (Ctrl+E)"));
    QCOMPARE(form.tbiAddNewUser->toolTip(), QStringLiteral("Add New User (Ctrl+N)"));
    QCOMPARE(form.tbiDeleteSelectedUser->toolTip(), QStringLiteral("Delete Selected User (Del)"));

    QString asked;
    // The Add New User prompt takes the name typed into its focused field; Return accepts it.
    TestSupport::onNextModal([&asked](QDialog *d) {
        asked = d->windowTitle();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Carl"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    press(Qt::CTRL | Qt::Key_N);
    QCOMPARE(asked, QStringLiteral("Add New User"));
    TUser *carl = host_->session.Users().findUser(QStringLiteral("Carl"));
    QVERIFY(carl);
    // The new user becomes the grid's current row.
    QCOMPARE(form.sgrdUserList->currentRow(), form.rowOfUser(carl));

    QCOMPARE(messages_->texts(), QStringList{"The new User Carl has been added."});
    // Cleared so the delete's confirmation is the only message counted next.
    messages_->messages.clear();

    // Delete works on the current row, Carl's; the only message is the confirmation, and the row
    // ends hidden rather than removed.
    press(Qt::Key_Delete);
    QCOMPARE(messages_->texts().size(), 1);
    QVERIFY(messages_->texts().first().startsWith(QStringLiteral("Are you sure you want to delete")));
    QSqlQuery q(TdmOrders::dbKavelund());
    QVERIFY(q.exec(QStringLiteral("select UserHidden from Users where UserName = 'Carl'")) && q.next());
    QCOMPARE(q.value(0).toInt(), 1);

    QString opened;
    // Escape closes the quick-entry window, known here only by its object name.
    TestSupport::onNextModal([&opened](QDialog *d) {
        opened = d->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    press(Qt::CTRL | Qt::Key_E);
    QCOMPARE(opened, QStringLiteral("TfrmUserManagerQuickEntry"));
}

void TstUserForms::manageUsersRunsUnderTheLock()
{
    addRows({{"Anna", "rose", true, 3}});
    // With a shared database, Manage Users takes the lock before the administrator log-in appears.
    host_->settings.SharedDatabase = true;
    const QString lockPath = f_->lockPath();
    QString holderAction;
    bool managerShown = false;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *login = modalAs<TfrmUserAdminLogin>(d);
        QVERIFY(login);
        // Read while the log-in is open, so it shows the lock already held with the Manage Users
        // action.
        holderAction = IniFile(lockPath).readString(QStringLiteral("Lock"), QStringLiteral("Action"));
        TestSupport::onNextModal([&](QDialog *d2) {
            auto *manager = modalAs<TfrmUserManager>(d2);
            QVERIFY(manager);
            // The manager lists the single user below its header rows.
            managerShown = manager->sgrdUserList->rowCount() == TfrmUserManager::HeaderRows + 1;
            manager->btnClose->click();
        });
        login->cboUsername->setCurrentText(QStringLiteral("Anna"));
        login->txtPassword->setText(QStringLiteral("rose"));
        login->btnOK->click();
    });
    tbiManageUsersClick(*host_);
    QCOMPARE(holderAction, QStringLiteral("Manage Users"));
    QVERIFY(managerShown);
    // The lock is released once the command ends.
    QVERIFY(!QFile::exists(lockPath));
    // Nothing was changed: nobody need read the users again.
    QVERIFY(!QFile::exists(f_->noticePath()));
    QSqlQuery q(TdmOrders::dbKavelund());
    // The command writes its own audit row even when nothing else changes.
    QVERIFY(q.exec(QStringLiteral("select Detail from Audit")) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("Manage Users"));
    // The update poll is running again after the command.
    QVERIFY(host_->pollRunning);
}

void TstUserForms::passwordSetAtLogInIsGuarded_data()
{
    // window picks how the log-in is reached: LogIn, AdministratorLogin, or the administrator
    // log-in inside Manage Users; audit lists the Detail rows expected in order, the first also
    // being the lock's Action while the password is set.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("audit");
    QTest::addRow("log-in") << "user" << QStringList{SetPasswordAction};
    QTest::addRow("administrator log-in") << "administrator" << QStringList{SetPasswordAction};
    // Under the lock the manager's command already holds.
    QTest::addRow("administrator log-in of Manage Users")
        << "manager" << QStringList{QStringLiteral("Manage Users"), SetPasswordAction};
}

void TstUserForms::passwordSetAtLogInIsGuarded()
{
    QFETCH(QString, window);
    QFETCH(QStringList, audit);
    addRows({{"Anna", "", true, 3}, {"Ben", "", false, 1}});
    host_->settings.SharedDatabase = true;
    // Another window (or computer) read the users before the password was set.
    UserList earlier;
    // Loaded before the password is set, so its copy of Anna still has no password.
    QVERIFY(earlier.LoadUsers(QStringLiteral("Anna")));
    QString lockAction;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *login = qobject_cast<UserLoginBase *>(d);
        QVERIFY(login);
        login->cboUsername->setCurrentText(QStringLiteral("Anna"));
        TestSupport::onNextModal([&](QDialog *d2) {
            // Read while the password window is open, when the lock is held.
            lockAction = IniFile(f_->lockPath()).readString(QStringLiteral("Lock"), QStringLiteral("Action"));
            setTulip(d2);
        });
        login->btnOK->click();
        // Registered only after OK returns, once the password window has come and gone, so this
        // handler is the one left for the manager window that follows.
        if (window == QLatin1String("manager"))
            TestSupport::onNextModal([](QDialog *d3) { QVERIFY(modalAs<TfrmUserManager>(d3)); });
    });
    if (window == QLatin1String("user"))
        QCOMPARE(host_->session.LogIn(), QStringLiteral("Anna"));
    else if (window == QLatin1String("administrator"))
        QVERIFY(host_->session.AdministratorLogin());
    else
        tbiManageUsersClick(*host_);

    // Stored under the lock, with its audit row, and the others are told.
    QCOMPARE(lockAction, audit.first());
    QCOMPARE(DbRows::auditDetails(), audit);
    QVERIFY(!QFile::exists(f_->lockPath()));
    // A notice file is left so other computers read the users again.
    QVERIFY(QFile::exists(f_->noticePath()));
    QVERIFY(host_->pollRunning);
    QVERIFY(PasswordMatches(storedPassword(QStringLiteral("Anna")), QStringLiteral("tulip")));

    // The earlier list changes another column of Anna: the password stays.
    QVERIFY(SetUserLimitFromText(earlier, *earlier.findUser(QStringLiteral("Anna")), QStringLiteral("75")));
    // Still the new password after the stale list writes Anna's limit, so that write reaches only
    // the column it changed.
    QVERIFY(PasswordMatches(storedPassword(QStringLiteral("Anna")), QStringLiteral("tulip")));
}

void TstUserForms::reloadWhileSettingThePasswordStopsTheCommand()
{
    addRows({{"Anna", "", true, 3}});
    host_->settings.SharedDatabase = true;
    Clock::setNow(Start);
    // The last refresh is ten minutes before Start and the notice one minute before it, so the
    // notice is newer and the log-in must read the database again.
    host_->shared.LastRefresh = Start.addSecs(-600);
    QVERIFY(WriteUpdateNotice(f_->lockPath(), QStringLiteral("Ben"), QStringLiteral("Add an Order"),
                              QStringLiteral("writer-ben"), Start.addSecs(-60)));
    bool stayedOpen = false;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *login = modalAs<TfrmUserLogin>(d);
        QVERIFY(login);
        login->cboUsername->setCurrentText(QStringLiteral("Anna"));
        // The other computer's change is read in first; then the password is set.
        login->btnOK->click();
        // The first OK only reloads and tells the user; the window stays open for a second OK,
        // which opens the password window.
        stayedOpen = login->isVisible();
        TestSupport::onNextModal(setTulip);
        login->btnOK->click();
    });
    {
        // The log-in read the orders again: what the command began on is gone.
        GuardedCommand cmd(*host_, Right::Edit, QLatin1String(Actions::EditOrder));
        QVERIFY(!cmd.begun());
    }
    QVERIFY(stayedOpen);
    // Exactly one reload, and the password is still set and audited after it.
    QCOMPARE(host_->reloads, 1);
    QCOMPARE(host_->session.LoggedInUserName, QStringLiteral("Anna"));
    QCOMPARE(messages_->texts(),
             QStringList({"Purvexa has detected that your Database has been updated by another User.  It will now "
                          "automatically update its database and you will then be able to try your action again.",
                          "Your New Password has been accepted."}));
    QCOMPARE(DbRows::auditDetails(), QStringList{SetPasswordAction});
    QVERIFY(!QFile::exists(f_->lockPath()));
    QVERIFY(host_->pollRunning);
}

void TstUserForms::managerChangesTellTheOthers_data()
{
    QTest::addColumn<QString>("edit");
    // Ben removes the manager's lock in his options before the edit.
    QTest::addColumn<bool>("lockBroken");
    // stored says whether the table ends different; benLoggedOut says whether the other computer's
    // session loses Ben after its poll.
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("benLoggedOut");
    QTest::addRow("nothing changed") << "none" << false << false << false;
    const QList<std::pair<const char *, const char *>> edits{
        {"level", "level"},         {"administrator", "administrator"}, {"spending limit", "limit"},
        {"rename", "rename"},       {"delete", "delete"},               {"reinstate", "reinstate"},
        {"add", "add"},             {"reset password", "reset"},        {"set password", "password"},
        {"quick entry", "quick"}};
    // Every edit gets two rows: stored normally, and refused when the lock was broken; only
    // deleting Ben logs him out elsewhere.
    for (const auto &[name, edit] : edits) {
        const bool deleted = QLatin1String(edit) == QLatin1String("delete");
        QTest::addRow("%s", name) << edit << false << true << deleted;
        QTest::addRow("%s, lock broken", name) << edit << true << false << false;
    }
}

void TstUserForms::managerChangesTellTheOthers()
{
    QFETCH(QString, edit);
    QFETCH(bool, lockBroken);
    QFETCH(bool, stored);
    QFETCH(bool, benLoggedOut);
    Clock::setNow(Start);
    addRows({{"Anna", "rose", true, 3}, {"Ben", "lily", false, 1}, {"Cara", "", false, 0}});
    // Cara is hidden first so the reinstate edit, adding her by name, brings her back.
    DbRows::exec(QStringLiteral("update Users set UserHidden = 1 where UserName = 'Cara'"));
    QVERIFY(host_->session.LoadUsers());
    host_->settings.SharedDatabase = true;
    // Snapshot of the stored rows, compared afterwards to see whether anything was written.
    const auto before = host_->session.Users().storedRows();

    // Ben works on another computer of the shared database.
    FakeCommandHost other;
    // The other computer shares the settings but has its own settings file and user, and last
    // refreshed one minute before Start.
    other.settings = host_->settings;
    other.settings.SettingsFile = f_->file(QStringLiteral("other.ini"));
    other.settings.UserName = QStringLiteral("Ben");
    QVERIFY(other.session.LoadUsers());
    other.session.LoggedInUserName = QStringLiteral("Ben");
    other.shared.LastRefresh = Start.addSecs(-60);

    manageUsers([&](TfrmUserManager &manager) {
        if (lockBroken)
            QCOMPARE(other.shared.RemoveDatabaseLock(), int(LockReleased));
        QTableWidget *grid = manager.sgrdUserList;
        const int ben = manager.rowOfUser(manager.Users->findUser(QStringLiteral("Ben")));
        QVERIFY(ben >= TfrmUserManager::HeaderRows);
        // Reset and set password are buttons placed in Ben's row.
        auto button = [&](int column) { return qobject_cast<QPushButton *>(grid->cellWidget(ben, column)); };
        // Answers the Add New User prompt with a name; it must be registered before the trigger
        // that opens the prompt.
        auto typeName = [](const QString &name) {
            TestSupport::onNextModal([name](QDialog *d) {
                auto *input = qobject_cast<QInputDialog *>(d);
                QVERIFY(input);
                input->setTextValue(name);
                input->accept();
            });
        };
        if (edit == QLatin1String("level")) {
            grid->item(ben, TfrmUserManager::ColRestricted)->setCheckState(Qt::Checked);
        } else if (edit == QLatin1String("administrator")) {
            grid->item(ben, TfrmUserManager::ColAdministrator)->setCheckState(Qt::Checked);
        } else if (edit == QLatin1String("limit")) {
            grid->item(ben, TfrmUserManager::ColLimit)->setText(QStringLiteral("75"));
        } else if (edit == QLatin1String("rename")) {
            grid->item(ben, TfrmUserManager::ColName)->setText(QStringLiteral("Benedict"));
        } else if (edit == QLatin1String("delete")) {
            grid->selectRow(ben);
            manager.tbiDeleteSelectedUser->trigger();
        } else if (edit == QLatin1String("reinstate")) {
            typeName(QStringLiteral("Cara"));
            manager.tbiAddNewUser->trigger();
        } else if (edit == QLatin1String("add")) {
            typeName(QStringLiteral("Dora"));
            manager.tbiAddNewUser->trigger();
        } else if (edit == QLatin1String("reset")) {
            button(TfrmUserManager::ColResetPassword)->click();
        } else if (edit == QLatin1String("password")) {
            TestSupport::onNextModal([](QDialog *d) {
                auto *change = modalAs<TfrmUserManagerChangePassword>(d);
                QVERIFY(change);
                change->txtCurrentPassword->setText(QStringLiteral("lily"));
                change->txtNewPassword1->setText(QStringLiteral("iris"));
                change->txtNewPassword2->setText(QStringLiteral("iris"));
                change->btnChangePassword->click();
            });
            button(TfrmUserManager::ColSetPassword)->click();
        } else if (edit == QLatin1String("quick")) {
            TestSupport::onNextModal([](QDialog *d) {
                auto *quick = modalAs<TfrmUserManagerQuickEntry>(d);
                QVERIFY(quick);
                quick->memUsers->setPlainText(QStringLiteral("Eve"));
                quick->btnOK->click();
            });
            manager.tbiQuickEntry->trigger();
        }
    });

    UserList now;
    QVERIFY(now.LoadUsers(QStringLiteral("Anna")));
    // Compared with a fresh read of the table, not with the manager's list.
    QCOMPARE(now.storedRows() != before, stored);
    // The command's audit row goes in with its change: a change refused
    // leaves only the other computer's row.
    QCOMPARE(DbRows::auditDetails().size(), 1);
    // With a broken lock the single row is the other host's lock removal, whose Detail starts with
    // the holder; otherwise it is the manager's own row.
    if (lockBroken)
        QVERIFY2(DbRows::auditDetails().first().startsWith(QStringLiteral("Remove Database Lock (held by ")),
                 qPrintable(DbRows::auditDetails().first()));
    else
        QCOMPARE(DbRows::auditDetails().first(), QStringLiteral("Manage Users"));
    // A refused write is told once, and no error besides.
    const QStringList told = messages_->texts();
    QCOMPARE(told.count(LockLostText), lockBroken ? 1 : 0);
    // No message may contain "error"; the joined texts show in a failure.
    QVERIFY2(told.filter(QStringLiteral("error"), Qt::CaseInsensitive).isEmpty(), qPrintable(told.join('|')));
    QVERIFY(!QFile::exists(f_->lockPath()));
    // A notice is left only when something was stored.
    QCOMPARE(QFile::exists(f_->noticePath()), stored);

    // The other computer's poll reads the users again, and a deleted Ben loses his rights.
    other.shared.tmrDBUpdateCheckTimer();
    // Running the other host's update check by hand: it reloads once if a notice was left, and its
    // list then matches the table.
    QCOMPARE(other.reloads, stored ? 1 : 0);
    QVERIFY(other.session.Users().storedRows() == now.storedRows());
    QCOMPARE(other.session.LoggedInUserName.isEmpty(), benLoggedOut);
}

void TstUserForms::quickEntryWindow()
{
    addRows({{"Anna", "", true, 3}});
    TfrmUserManagerQuickEntry *form = nullptr;
    // CreateFormSafe fills form; the test does not touch form again after ShowModalAndFree.
    CreateFormSafe(form, nullptr);
    QVERIFY(form);
    form->Users = &host_->session.Users();
    QString label;
    int progress = 0;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *quick = modalAs<TfrmUserManagerQuickEntry>(d);
        QVERIFY(quick);
        // OK on an empty memo is refused with a message and the window stays.
        quick->btnOK->click();
        QVERIFY(quick->isVisible());
        // Four lines, one blank and one a case-insensitive repeat of Ben: progress reaches 4, one
        // step per line, yet only Ben and Cara are added.
        quick->memUsers->setPlainText(QStringLiteral("Ben\n\nben\nCara"));
        quick->btnOK->click();
        label = quick->lblImportProgress->text();
        progress = quick->prgImport->value();
    });
    // mrOk once the import is done.
    QCOMPARE(ShowModalAndFree(form), int(mrOk));
    QCOMPARE(label, QStringLiteral("Import Complete."));
    QCOMPARE(progress, 4);
    QCOMPARE(messages_->texts(), QStringList({"Please enter Users to Import first.", "Your Users have been Imported."}));
    QVERIFY(host_->session.LoadUsers());
    QCOMPARE(host_->session.Users().visibleUserNames(), QStringList({"Anna", "Ben", "Cara"}));
}

void TstUserForms::quickEntryWindowKeepsTheLinesWhenAWriteFails()
{
    addRows({{"Anna", "", true, 3}});
    // The trigger makes the insert of Cara fail in the database itself.
    DbRows::exec(QStringLiteral("create trigger refuse_cara before insert on Users when new.UserName = 'Cara' "
                                "begin select raise(abort, 'write refused'); end"));
    TfrmUserManagerQuickEntry *form = nullptr;
    CreateFormSafe(form, nullptr);
    QVERIFY(form);
    form->Users = &host_->session.Users();
    bool stayedOpen = false;
    QString lines;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *quick = modalAs<TfrmUserManagerQuickEntry>(d);
        QVERIFY(quick);
        // Ben comes before Cara, yet the count below stays at one row, so none of the three is
        // written when one insert fails.
        quick->memUsers->setPlainText(QStringLiteral("Ben\nCara\nDan"));
        quick->btnOK->click();
        stayedOpen = quick->isVisible();
        lines = quick->memUsers->toPlainText();
        // btrnCancel closes the window, giving mrCancel.
        quick->btrnCancel->click();
    });
    QCOMPARE(ShowModalAndFree(form), int(mrCancel));
    QVERIFY(stayedOpen);
    QCOMPARE(lines, QStringLiteral("Ben\nCara\nDan"));
    QCOMPARE(messages_->texts(), QStringList{"Error occurred while adding a User to the User List."});
    QCOMPARE(DbRows::count(QStringLiteral("Users")), 1);
    // The session's list has not gained Ben either.
    QCOMPARE(host_->session.Users().visibleUserNames(), QStringList{"Anna"});
}

QTEST_MAIN(TstUserForms)
#include "tst_userforms.moc"
