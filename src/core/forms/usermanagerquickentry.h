/*
 * Declares a dialog that exposes its widgets and a UserList pointer, which starts null, as public
 * members, and that handles being shown through showEvent alongside private show and OK handlers.
 */
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class UserList;

// Adds many users at once, one name a line.
class TfrmUserManagerQuickEntry : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmUserManagerQuickEntry(QWidget *owner);

    UserList *Users = nullptr;

    QPlainTextEdit *memUsers;
    QLabel *lblImportProgress;
    QProgressBar *prgImport;
    QPushButton *btnOK;
    QPushButton *btnHelp;
    QPushButton *btrnCancel;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void btnOKClick();
};
