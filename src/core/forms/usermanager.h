#pragma once

#include <QDialog>

class WindowCommandHost;
class QAction;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class UserList;
struct TUser;

// Keeps the users with their levels, administrator flags, limits and passwords.
class TfrmUserManager : public QDialog
{
    Q_OBJECT
public:
    // Columns of the grid.
    enum Column {
        ColName = 0,
        ColViewOnly = 1,
        ColAddOnly = 2,
        ColRestricted = 3,
        ColLimit = 4,
        ColUnrestricted = 5,
        ColAdministrator = 6,
        ColSetPassword = 7,
        ColResetPassword = 8,
        ColumnCount = 9,
    };
    // The two header rows come first.
    static constexpr int HeaderRows = 2;

    explicit TfrmUserManager(QWidget *owner);

    UserList *Users = nullptr;

    QTableWidget *sgrdUserList;
    QAction *tbiQuickEntry;
    QAction *tbiAddNewUser;
    QAction *tbiDeleteSelectedUser;
    QPushButton *btnClose;
    QPushButton *btnHelp;

    void FillUserGrid();
    // The user of a grid row; nullptr for a header row or an empty one.
    TUser *userOfRow(int row) const;
    int rowOfUser(const TUser *user) const;

    void tbiAddNewUserClick();
    void tbiDeleteSelectedUserClick();
    void tbiQuickEntryClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void fillHeader();
    void fillRow(int row, TUser &user);
    void cellChanged(QTableWidgetItem *item);
    void setPasswordClick(int row);
    void resetPasswordClick(int row);
    TUser *userOfRowOrTell(int row);

    bool filling_ = false;
    Qt::SortOrder nameOrder_ = Qt::AscendingOrder;
};

// "Manage Users...": after a reload check and under the lock, an
// administrator's password opens the user manager. When it stored anything,
// the update notice tells the others to read the users again.
void tbiManageUsersClick(WindowCommandHost &host);
