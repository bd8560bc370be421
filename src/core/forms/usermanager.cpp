/*
 * Shows the users of a UserList in a grid with two header rows, and turns each edit in it into a
 * stored change. FillUserGrid rebuilds the whole grid from the list, skipping hidden users and
 * reversing the list's order for a descending name sort. fillRow writes one user's row and keeps
 * the TUser's address in its name cell, which userOfRow and rowOfUser read back. cellChanged
 * passes an edited cell to the user-management calls and then redraws that row, while the filling_
 * flag keeps the grid's own writes from counting as edits. After each stored change the window
 * checks ClosedForDamage before it touches the grid again.
 */
#include "usermanager.h"

#include "core/database/transactionscope.h"
#include "core/forms/formparts.h"
#include "core/forms/windowcommandhost.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/formparts.h"
#include "core/forms/usermanagerchangepassword.h"
#include "core/forms/usermanagerquickentry.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/programimages.h"
#include "core/textcontrast.h"
#include "core/users/usermanagement.h"
#include "core/users/usersession.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Role under which each user row's name cell holds the address of its TUser, as a quintptr.
constexpr int UserPointerRole = Qt::UserRole;
// Grid column of each user level, indexed by level number; ColLimit sits between Restricted and
// Unrestricted, so the levels 0 to 3 map to columns 1, 2, 3 and 5.
constexpr int LevelColumns[] = {TfrmUserManager::ColViewOnly, TfrmUserManager::ColAddOnly,
                                TfrmUserManager::ColRestricted, TfrmUserManager::ColUnrestricted};

// Builds a header cell that is translated, centred and bold, with only ItemIsEnabled set, so it
// can be neither selected, edited nor checked.
QTableWidgetItem *headerItem(const char *text)
{
    auto *item = new QTableWidgetItem(TranslateText(QLatin1String(text)));
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignCenter);
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
    item->setBackground(QColor(0xe4, 0xe4, 0xe4));
    return item;
}

// Builds a level or administrator box that is checkable and selectable but lacks ItemIsEditable,
// so typing opens no editor in it; a click toggles the check state and raises itemChanged for
// cellChanged.
QTableWidgetItem *checkItem(bool checked)
{
    auto *item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

// Inverse of LevelColumns: column 5 gives level 3, while the limit column 4 and every non-level
// column give -1, which cellChanged takes to mean that the cell is not a level box.
int levelOfColumn(int column)
{
    for (int level = 0; level < 4; ++level)
        if (LevelColumns[level] == column)
            return level;
    return -1;
}

} // namespace

TfrmUserManager::TfrmUserManager(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("TfrmUserManager"));
    setWindowTitle(TranslateText(QStringLiteral("User Manager")));
    FormParts::openAtSize(this, QSize(960, 480));

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(ProgramResourceImage(QStringLiteral("LOGO_SMALL_SIZE")));
    auto *heading = new QLabel(TranslateText(QStringLiteral("User Manager")), this);
    QFont big = heading->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    heading->setFont(big);
    auto *subHeading = new QLabel(TranslateText(QStringLiteral("Manage your Users and Settings")), this);

    auto *toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("tbUsers"));
    tbiQuickEntry = toolbar->addAction(TranslateText(QStringLiteral("Quick Entry")));
    tbiQuickEntry->setObjectName(QStringLiteral("tbiQuickEntry"));
    tbiAddNewUser = toolbar->addAction(TranslateText(QStringLiteral("Add New User")));
    tbiAddNewUser->setObjectName(QStringLiteral("tbiAddNewUser"));
    tbiDeleteSelectedUser = toolbar->addAction(TranslateText(QStringLiteral("Delete Selected User")));
    tbiDeleteSelectedUser->setObjectName(QStringLiteral("tbiDeleteSelectedUser"));
    FormParts::commandKeys(this, tbiQuickEntry, {QKeySequence(Qt::CTRL | Qt::Key_E)});
    FormParts::commandKeys(this, tbiAddNewUser, {QKeySequence(Qt::CTRL | Qt::Key_N)});
    FormParts::commandKeys(this, tbiDeleteSelectedUser, {QKeySequence(Qt::Key_Delete)});
    FormParts::showPictures(toolbar, {
        {tbiQuickEntry, "document-edit", QStyle::SP_FileDialogDetailedView},
        {tbiAddNewUser, "list-add-user", QStyle::SP_FileDialogNewFolder},
        {tbiDeleteSelectedUser, "list-remove-user", QStyle::SP_TrashIcon},
    });

    sgrdUserList = new QTableWidget(this);
    sgrdUserList->setObjectName(QStringLiteral("sgrdUserList"));
    sgrdUserList->setAccessibleName(TranslateText(QStringLiteral("User List")));
    sgrdUserList->setColumnCount(ColumnCount);
    sgrdUserList->horizontalHeader()->hide();
    sgrdUserList->verticalHeader()->hide();
    sgrdUserList->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgrdUserList->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets typing start an edit straight away in name and limit cells; the check
    // boxes and header cells carry no editable flag and ignore it.
    sgrdUserList->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                  | QAbstractItemView::AnyKeyPressed);
    FormParts::tabLeavesView(sgrdUserList);
    // One width per Column value, in enum order, from ColName up to ColResetPassword.
    const int widths[ColumnCount] = {150, 60, 60, 40, 80, 80, 100, 150, 125};
    for (int c = 0; c < ColumnCount; ++c)
        sgrdUserList->setColumnWidth(c, widths[c]);

    btnClose = new QPushButton(TranslateText(QStringLiteral("Close")), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    btnHelp = new QPushButton(TranslateText(QStringLiteral("&Help")), this);

    auto *top = new QHBoxLayout;
    auto *headings = new QVBoxLayout;
    headings->addWidget(heading);
    headings->addWidget(subHeading);
    top->addLayout(headings);
    top->addStretch();
    top->addWidget(logo);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(toolbar);
    layout->addWidget(sgrdUserList);
    layout->addLayout(buttons);

    connect(tbiQuickEntry, &QAction::triggered, this, &TfrmUserManager::tbiQuickEntryClick);
    connect(tbiAddNewUser, &QAction::triggered, this, &TfrmUserManager::tbiAddNewUserClick);
    connect(tbiDeleteSelectedUser, &QAction::triggered, this, &TfrmUserManager::tbiDeleteSelectedUserClick);
    // Close only ends the dialog with mrClose; no save happens here, because every edit was passed
    // to the user-management calls when it was made.
    connect(btnClose, &QPushButton::clicked, this, [this] { done(mrClose); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    connect(sgrdUserList, &QTableWidget::itemChanged, this, &TfrmUserManager::cellChanged);
    // Activating a cell that holds a password button clicks that button, since those buttons take
    // no focus; cells without a QPushButton are left alone.
    connect(sgrdUserList, &QTableWidget::activated, this, [this](const QModelIndex &index) {
        if (auto *button = qobject_cast<QPushButton *>(sgrdUserList->cellWidget(index.row(), index.column())))
            button->click();
    });
    connect(sgrdUserList, &QTableWidget::cellClicked, this, [this](int row, int column) {
        // Only the names can be sorted, by a click on their heading.
        if (row == 0 && column == ColName) {
            // Each click on the Name heading flips the order, and the grid is then rebuilt in the
            // new order.
            nameOrder_ = nameOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
            FillUserGrid();
        }
    });
}

void TfrmUserManager::showEvent(QShowEvent *event)
{
    // FormShow runs before Qt shows the dialog, so every showing starts from the users read
    // afresh.
    FormShow();
    QDialog::showEvent(event);
}

void TfrmUserManager::FormShow()
{
    // Without a list nothing is reloaded, and FillUserGrid then draws only the two header rows.
    if (Users)
        Users->ReloadUsers();
    // The users a damaged file gave, or those read before, are not shown as
    // the stored ones.
    if (ClosedForDamage(this))
        return;
    FillUserGrid();
}

void TfrmUserManager::fillHeader()
{
    // Spans are cleared before they are set again, so that each fill starts from the same header
    // layout.
    sgrdUserList->clearSpans();
    sgrdUserList->setItem(0, ColName, headerItem("Name"));
    // Name, Administrator and both password columns span both header rows; "User Access" spans
    // columns 1 to 5 above the level names in row 1.
    sgrdUserList->setSpan(0, ColName, 2, 1);
    sgrdUserList->setItem(0, ColViewOnly, headerItem("User Access"));
    sgrdUserList->setSpan(0, ColViewOnly, 1, 5);
    sgrdUserList->setItem(0, ColAdministrator, headerItem("Administrator"));
    sgrdUserList->setSpan(0, ColAdministrator, 2, 1);
    sgrdUserList->setItem(0, ColSetPassword, headerItem("Set/Change Password"));
    sgrdUserList->setSpan(0, ColSetPassword, 2, 1);
    sgrdUserList->setItem(0, ColResetPassword, headerItem("Reset Password"));
    sgrdUserList->setSpan(0, ColResetPassword, 2, 1);
    sgrdUserList->setItem(1, ColViewOnly, headerItem("View Only"));
    sgrdUserList->setItem(1, ColAddOnly, headerItem("Add Only"));
    sgrdUserList->setItem(1, ColRestricted, headerItem("Restricted Spend Level"));
    // "Restricted Spend Level" covers both ColRestricted and ColLimit, so the limit column has no
    // heading of its own.
    sgrdUserList->setSpan(1, ColRestricted, 1, 2);
    sgrdUserList->setItem(1, ColUnrestricted, headerItem("Unrestricted"));
}

void TfrmUserManager::FillUserGrid()
{
    // filling_ stays set for the whole rebuild, so any itemChanged raised by the grid's own writes
    // is ignored by cellChanged instead of being stored as an edit.
    filling_ = true;
    sgrdUserList->clearContents();
    // The grid keeps these addresses in its name cells; each reload of the list in this file is
    // followed by a new fill.
    std::vector<TUser *> visible;
    if (Users)
        for (const auto &u : Users->users())
            if (!u->UserHidden)
                visible.push_back(u.get());
    // The list's own order counts as ascending, and a descending sort just reverses it: A, B, C
    // shows as C, B, A.
    if (nameOrder_ == Qt::DescendingOrder)
        std::reverse(visible.begin(), visible.end());
    // There are two header rows plus one row per visible user; with three visible users the grid
    // has five rows, and the users sit in rows 2 to 4.
    sgrdUserList->setRowCount(HeaderRows + int(visible.size()));
    fillHeader();
    for (size_t i = 0; i < visible.size(); ++i)
        fillRow(HeaderRows + int(i), *visible[i]);
    filling_ = false;
}

void TfrmUserManager::fillRow(int row, TUser &user)
{
    // cellChanged also calls fillRow on its own, so the flag is saved and restored rather than
    // cleared; that leaves FillUserGrid's flag set while fillRow runs inside it.
    const bool wasFilling = filling_;
    filling_ = true;
    auto *name = new QTableWidgetItem(user.UserName);
    // userOfRow reads this address back, so a row maps to its user without relying on the order of
    // rows.
    name->setData(UserPointerRole, QVariant::fromValue(reinterpret_cast<quintptr>(&user)));
    sgrdUserList->setItem(row, ColName, name);
    for (int level = 0; level < 4; ++level)
        sgrdUserList->setItem(row, LevelColumns[level], checkItem(user.UserLevel == level));
    auto *limit = new QTableWidgetItem(FormatUserLimit(user.AuthorisationLevel));
    limit->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The limit only counts at the restricted spend level.
    if (user.UserLevel != UserLevelRestrictedSpend)
        limit->setForeground(QColor::fromRgb(QuietTextColour));
    sgrdUserList->setItem(row, ColLimit, limit);
    sgrdUserList->setItem(row, ColAdministrator, checkItem(user.Administrator));

    // The buttons are cells of the grid: the arrow keys reach them and Enter
    // presses them, so Tab does not walk through them.
    auto *setPassword = new QPushButton(TranslateText(QStringLiteral("Set/Change Password...")), sgrdUserList);
    setPassword->setFocusPolicy(Qt::NoFocus);
    // The row is read from the name item at click time rather than fixed here, so the click acts
    // on whatever row that name cell is in at that moment.
    connect(setPassword, &QPushButton::clicked, this, [this, name] { setPasswordClick(name->row()); });
    sgrdUserList->setCellWidget(row, ColSetPassword, setPassword);
    auto *resetPassword = new QPushButton(TranslateText(QStringLiteral("Reset Password...")), sgrdUserList);
    resetPassword->setFocusPolicy(Qt::NoFocus);
    connect(resetPassword, &QPushButton::clicked, this, [this, name] { resetPasswordClick(name->row()); });
    sgrdUserList->setCellWidget(row, ColResetPassword, resetPassword);
    filling_ = wasFilling;
}

TUser *TfrmUserManager::userOfRow(int row) const
{
    // Header rows hold no user; a row without a name item, as after clearContents, also gives
    // nullptr.
    if (row < HeaderRows)
        return nullptr;
    const QTableWidgetItem *name = sgrdUserList->item(row, ColName);
    return name ? reinterpret_cast<TUser *>(name->data(UserPointerRole).value<quintptr>()) : nullptr;
}

int TfrmUserManager::rowOfUser(const TUser *user) const
{
    // A linear search from the first user row; it returns -1 when the user has no row, as a hidden
    // user never does.
    for (int row = HeaderRows; row < sgrdUserList->rowCount(); ++row)
        if (userOfRow(row) == user)
            return row;
    return -1;
}

TUser *TfrmUserManager::userOfRowOrTell(int row)
{
    TUser *user = userOfRow(row);
    // The message is shown here for a header or empty row, so callers only need to return on
    // nullptr.
    if (!user)
        ShowInfoMessage(TranslateText(QStringLiteral("Unable to access User information.")));
    return user;
}

void TfrmUserManager::cellChanged(QTableWidgetItem *item)
{
    // This skips the grid's own writes, a missing list and header cells, so that only a user's
    // edit of a user row reaches the stores.
    if (filling_ || !Users || item->row() < HeaderRows)
        return;
    const int row = item->row();
    TUser *user = userOfRowOrTell(row);
    if (!user)
        return;
    const int column = item->column();
    if (column == ColName) {
        RenameUser(*Users, *user, item->text());
    } else if (column == ColLimit) {
        SetUserLimitFromText(*Users, *user, item->text());
    } else if (column == ColAdministrator) {
        // A ticked box makes the user an administrator, and an unticked one clears the flag.
        SetUserAdministrator(*Users, *user, item->checkState() == Qt::Checked);
    } else if (const int level = levelOfColumn(column); level >= 0) {
        // A level box can only be ticked; unticking the ticked one keeps it.
        SetUserLevel(*Users, *user, level);
    }
    // When ClosedForDamage is true the handler stops here, before fillRow redraws from users that
    // may no longer be the stored ones.
    if (ClosedForDamage(this))
        return;
    // The row shows what the user now holds, refused edits included.
    fillRow(row, *user);
}

void TfrmUserManager::setPasswordClick(int row)
{
    TUser *user = userOfRowOrTell(row);
    if (!user || !Users)
        return;
    // CreateFormSafe leaves form null when it cannot make the window, and nothing more happens
    // then.
    TfrmUserManagerChangePassword *form = nullptr;
    CreateFormSafe(form, this);
    if (!form)
        return;
    form->User = user;
    // Kept so that a failed save can put the old password back, and the TUser in memory does not
    // hold a password that was never saved.
    const QString before = user->UserPassword;
    const int result = ShowModalAndFree(form);
    delete form; // left behind only when showing failed
    // This is taken before SaveUser, so refused.any() tells whether this save was the one refused.
    const RefusedWrites refused(Users->database());
    if (result == mrOk && !Users->SaveUser(*user)) {
        user->UserPassword = before;
        // A refusal has told the user why.
        if (!ClosedForDamage(this) && !refused.any())
            ShowInfoMessage(TranslateText(QStringLiteral("An error occurred while saving the User.")));
    }
}

void TfrmUserManager::resetPasswordClick(int row)
{
    TUser *user = userOfRowOrTell(row);
    // A false result only leads to the damage check; no message of its own is shown here, and the
    // grid is not refilled in either case.
    if (user && Users && !ResetUserPassword(*Users, *user))
        ClosedForDamage(this);
}

void TfrmUserManager::tbiAddNewUserClick()
{
    if (!Users)
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, TranslateText(QStringLiteral("Add New User")),
                                               TranslateText(QStringLiteral("Please enter your new User name:")),
                                               QLineEdit::Normal, QString(), &ok);
    // Cancelling the input box ends here; an empty name with OK still goes on to AddNewUserNamed.
    if (!ok)
        return;
    // user may be null when no user was added; the grid is refilled either way unless
    // ClosedForDamage is true.
    TUser *user = AddNewUserNamed(*Users, name);
    if (ClosedForDamage(this))
        return;
    FillUserGrid();
    // Selects the new user's row; a hidden user has no row, so nothing is selected.
    if (user) {
        const int row = rowOfUser(user);
        if (row >= 0)
            sgrdUserList->selectRow(row);
    }
}

void TfrmUserManager::tbiDeleteSelectedUserClick()
{
    if (!Users)
        return;
    const int row = sgrdUserList->currentRow();
    // currentRow can point at a row while nothing is selected, so the selection is checked first;
    // with no selection, or on a header row, DeleteUser receives nullptr.
    TUser *user = sgrdUserList->selectionModel()->hasSelection() ? userOfRow(row) : nullptr;
    // Only a successful delete redraws the grid; a failure goes on to the damage check.
    if (DeleteUser(*Users, user))
        FillUserGrid();
    else
        ClosedForDamage(this);
}

void TfrmUserManager::tbiQuickEntryClick()
{
    TfrmUserManagerQuickEntry *form = nullptr;
    CreateFormSafe(form, this);
    if (form) {
        form->Users = Users;
        ShowModalAndFree(form);
        delete form; // left behind only when showing failed
    }
    // The list is read again whether the quick entry ended with OK, with Cancel or was never
    // shown, and the grid is then refilled from it.
    if (Users)
        Users->ReloadUsers();
    if (ClosedForDamage(this))
        return;
    FillUserGrid();
}

void tbiManageUsersClick(WindowCommandHost &host)
{
    // The administrator's password is asked for under the lock.
    GuardedCommand cmd(host, Right::None, QLatin1String(Actions::ManageUsers));
    // When the guarded command cannot begin, nothing is shown.
    if (!cmd.begun())
        return;
    UserSession &session = host.userSession();
    // A failed or cancelled administrator log-in ends here, while still inside the command.
    if (!session.AdministratorLogin())
        return;
    // A snapshot of what is stored, compared once the window has closed; an equal value means no
    // edit was written and no change is announced.
    const auto before = session.Users().storedRows();
    ShowFormModal<TfrmUserManager>(host.hostWindow(), [&](TfrmUserManager &form) { form.Users = &session.Users(); });
    // Every edit of the window is stored at once. The others must read the
    // users again, or a user deleted or demoted here keeps the rights there;
    // the orders here need no reload.
    if (session.Users().storedRows() != before)
        cmd.changed(false);
}
