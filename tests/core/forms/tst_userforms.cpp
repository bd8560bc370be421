#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/useradminlogin.h"
#include "core/forms/userlogin.h"
#include "core/forms/usermanager.h"
#include "core/forms/usermanagerchangepassword.h"
#include "core/forms/usermanagerquickentry.h"
#include "core/lock/lockfiles.h"
#include "core/users/passwordhash.h"
#include "core/users/usersession.h"
#include "platform/inifile.h"
#include "support/commandfixture.h"
#include "support/forms/dialogcommandhost.h"
#include "support/forms/modaldriver.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>

namespace {

// Users with passwords hashed cheaply, so the tests stay quick.
struct UserRow {
    const char *name;
    const char *password;
    bool administrator;
    int level;
};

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
    void administratorLogInListsAdministratorsOnly();
    void administratorLogInWithoutAdministrators();
    void administratorLogInRefusesTheCloseBox();
    void logOut();
    void gridShowsLevelsAndTakesClicks();
    void gridKeepsTheLastAdministrator();
    void gridLimitEdit();
    void manageUsersRunsUnderTheLock();
    void quickEntryWindow();

private:
    void addRows(std::initializer_list<UserRow> rows);

    std::unique_ptr<WindowFixture> f_;
    DialogWindowHost *host_ = nullptr;
    RecordingMessageService *messages_ = nullptr;
};

void TstUserForms::init()
{
    f_ = std::make_unique<WindowFixture>();
    QVERIFY2(f_->db.isReady(), qPrintable(f_->db.error()));
    host_ = &f_->host;
    messages_ = &f_->messages;
}

void TstUserForms::cleanup()
{
    f_.reset();
}

void TstUserForms::addRows(std::initializer_list<UserRow> rows)
{
    Query q(TdmOrders::dbKavelund(),
            QStringLiteral("insert into Users (UserName, UserPassword, Administrator, UserLevel, AuthorisationLevel, "
                           "UserHidden) values (:n, :p, :a, :l, 0, 0)"));
    for (const UserRow &r : rows) {
        q.bind(QStringLiteral(":n"), QString::fromUtf8(r.name));
        q.bind(QStringLiteral(":p"), HashPassword(QString::fromUtf8(r.password), 1000));
        q.bind(QStringLiteral(":a"), r.administrator).bind(QStringLiteral(":l"), r.level);
        QVERIFY(q.exec());
    }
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
        QTest::keyClicks(form->txtPassword, QStringLiteral(" SeCrEt "));
        QTest::keyClick(form->txtPassword, Qt::Key_Return);
    });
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
        form->txtPassword->setText(QStringLiteral("secrets"));
        form->btnOK->click();
        stayedOpen = form->isVisible();
        form->btnExitProgram->click();
    });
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
    QCOMPARE(offered, QStringList({"Anna", "Ben", "Cara", "Dan"}));
    QCOMPARE(preselected, QStringLiteral("Cara"));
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
            hint = change->lblName->text();
            QVERIFY(!change->txtCurrentPassword->isVisible());
            change->btnChangePassword->click();
            QVERIFY(change->isVisible());
            change->txtNewPassword1->setText(QStringLiteral("Tulip"));
            change->txtNewPassword2->setText(QStringLiteral("Tulip"));
            change->btnChangePassword->click();
        });
        login->btnOK->click();
    });
    QCOMPARE(host_->session.LogIn(), QStringLiteral("Anna"));
    QCOMPARE(hint, QStringLiteral("Anna"));
    QCOMPARE(messages_->texts(), QStringList({"As an Administrator you must set a Password before continuing.",
                                              "Your New Password has been accepted."}));
    QSqlQuery q(TdmOrders::dbKavelund());
    QVERIFY(q.exec(QStringLiteral("select UserPassword from Users where UserName = 'Anna'")) && q.next());
    QVERIFY(PasswordMatches(q.value(0).toString(), QStringLiteral("tulip")));
}

void TstUserForms::administratorLogInListsAdministratorsOnly()
{
    addRows({{"Anna", "rose", true, 3}, {"Ben", "", false, 3}, {"Cara", "lily", true, 3}});
    host_->session.LoggedInUserName = QStringLiteral("Ben");
    QStringList offered;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *form = modalAs<TfrmUserAdminLogin>(d);
        QVERIFY(form);
        for (int i = 0; i < form->cboUsername->count(); ++i)
            offered << form->cboUsername->itemText(i);
        QCOMPARE(form->cboUsername->currentIndex(), -1);
        form->btnOK->click();
        form->cboUsername->setCurrentText(QStringLiteral("Cara"));
        form->txtPassword->setText(QStringLiteral("LILY "));
        form->btnOK->click();
    });
    QVERIFY(host_->session.AdministratorLogin());
    QCOMPARE(host_->administratorLogInsShown, 1);
    QCOMPARE(offered, QStringList({"Anna", "Cara"}));
    QCOMPARE(messages_->texts(), QStringList{"Please select a User Administrator before continuing."});
    QCOMPARE(host_->session.LoggedInUserName, QStringLiteral("Ben"));
}

void TstUserForms::administratorLogInWithoutAdministrators()
{
    // The list was never loaded: nobody to offer.
    QVERIFY(!host_->session.AdministratorLogin());
    QCOMPARE(messages_->texts(), QStringList{"Purvexa was unable to locate a User Administrator.  Please contact Support "
                                             "for further information."});
}

void TstUserForms::administratorLogInRefusesTheCloseBox()
{
    addRows({{"Anna", "rose", true, 3}});
    bool stayedOpen = false;
    TestSupport::onNextModal([&](QDialog *d) {
        d->close();
        stayedOpen = d->isVisible();
        modalAs<TfrmUserAdminLogin>(d)->btnCancel->click();
    });
    QVERIFY(!host_->session.AdministratorLogin());
    QVERIFY(stayedOpen);
    QCOMPARE(messages_->texts(), QStringList{"Please select an Administrator User's Password or Cancel to continue."});
}

void TstUserForms::logOut()
{
    host_->session.LoggedInUserName = QStringLiteral("Anna");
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
    QCOMPARE(grid->rowCount(), TfrmUserManager::HeaderRows + 2);
    QCOMPARE(grid->item(0, TfrmUserManager::ColViewOnly)->text(), QStringLiteral("User Access"));
    QCOMPARE(grid->columnSpan(0, TfrmUserManager::ColViewOnly), 5);
    QCOMPARE(grid->item(1, TfrmUserManager::ColRestricted)->text(), QStringLiteral("Restricted Spend Level"));
    const int benRow = form.rowOfUser(host_->session.Users().findUser(QStringLiteral("Ben")));
    QCOMPARE(benRow, 3);
    auto ticked = [&](int column) { return grid->item(benRow, column)->checkState() == Qt::Checked; };
    QVERIFY(ticked(TfrmUserManager::ColAddOnly));
    QVERIFY(!ticked(TfrmUserManager::ColViewOnly));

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
    form.sgrdUserList->item(row, TfrmUserManager::ColLimit)->setText(QStringLiteral("-250"));
    QCOMPARE(form.sgrdUserList->item(row, TfrmUserManager::ColLimit)->text(), QStringLiteral("250.00"));
    QCOMPARE(form.sgrdUserList->item(row, TfrmUserManager::ColRestricted)->checkState(), Qt::Checked);
    QCOMPARE(form.sgrdUserList->item(row, TfrmUserManager::ColViewOnly)->checkState(), Qt::Unchecked);
}

void TstUserForms::manageUsersRunsUnderTheLock()
{
    addRows({{"Anna", "rose", true, 3}});
    host_->settings.SharedDatabase = true;
    const QString lockPath = f_->lockPath();
    QString holderAction;
    bool managerShown = false;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *login = modalAs<TfrmUserAdminLogin>(d);
        QVERIFY(login);
        holderAction = IniFile(lockPath).readString(QStringLiteral("Lock"), QStringLiteral("Action"));
        TestSupport::onNextModal([&](QDialog *d2) {
            auto *manager = modalAs<TfrmUserManager>(d2);
            QVERIFY(manager);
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
    QVERIFY(!QFile::exists(lockPath));
    // The user manager's changes concern nobody's loaded orders: no notice.
    QVERIFY(!QFile::exists(f_->noticePath()));
    QSqlQuery q(TdmOrders::dbKavelund());
    QVERIFY(q.exec(QStringLiteral("select Detail from Audit")) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("Manage Users"));
    QVERIFY(host_->pollRunning);
}

void TstUserForms::quickEntryWindow()
{
    addRows({{"Anna", "", true, 3}});
    TfrmUserManagerQuickEntry *form = nullptr;
    CreateFormSafe(form, nullptr);
    QVERIFY(form);
    form->Users = &host_->session.Users();
    QString label;
    int progress = 0;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *quick = modalAs<TfrmUserManagerQuickEntry>(d);
        QVERIFY(quick);
        quick->btnOK->click();
        QVERIFY(quick->isVisible());
        quick->memUsers->setPlainText(QStringLiteral("Ben\n\nben\nCara"));
        quick->btnOK->click();
        label = quick->lblImportProgress->text();
        progress = quick->prgImport->value();
    });
    QCOMPARE(ShowModalAndFree(form), int(mrOk));
    QCOMPARE(label, QStringLiteral("Import Complete."));
    QCOMPARE(progress, 4);
    QCOMPARE(messages_->texts(), QStringList({"Please enter Users to Import first.", "Your Users have been Imported."}));
    QVERIFY(host_->session.LoadUsers());
    QCOMPARE(host_->session.Users().visibleUserNames(), QStringList({"Anna", "Ben", "Cara"}));
}

QTEST_MAIN(TstUserForms)
#include "tst_userforms.moc"
