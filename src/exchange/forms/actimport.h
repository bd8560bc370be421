#pragma once

#include "exchange/actimport.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TfrmDuplicateContactFound;

// "ACT! Database Login": the user name and password of a contact database
// that has users. Emptied each time it is shown.
class TfrmActDatabaseLogin : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmActDatabaseLogin(QWidget *owner = nullptr);

    QLineEdit *edtUserName = nullptr;
    QLineEdit *edtPassword = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void okClick();
};

// "Import Suppliers from ACT!": opens the contact database the user chooses
// (logging in when it has users), shows its versions and contact count, and
// imports its contacts as suppliers.
class TfrmImportFromACT : public QDialog
{
    Q_OBJECT

public:
    // Without a contact manager no database opens and nothing is told.
    explicit TfrmImportFromACT(ContactManager *contactManager = nullptr, QWidget *owner = nullptr);
    ~TfrmImportFromACT() override;

    QLineEdit *edtDatabase = nullptr;
    QPushButton *btnBrowse = nullptr;
    QLabel *lblStatus = nullptr;
    QLabel *lblSuppliersCount = nullptr;
    QLabel *lblACTVersion = nullptr;
    QLabel *lblACTOLEVersion = nullptr;
    QLabel *lblDatabaseVersion = nullptr;
    QProgressBar *prgImport = nullptr;
    QPushButton *btnHelp = nullptr;
    QPushButton *btnImport = nullptr;
    QPushButton *btnCancel = nullptr;

    // The path goes into the edit and the database is opened; when that
    // fails, the edit is emptied (and Import so disabled).
    void chooseFile(const QString &path);

    bool wroteAny() const { return wroteAny_; }
    TfrmActDatabaseLogin *loginDialog() const { return login_; }

    // Not while the import runs.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void browseClick();
    bool openActDatabase(const QString &path);
    void importClick();
    void failedToOpen();

    ContactManager *contactManager_;
    std::unique_ptr<ActDatabase> database_;
    TfrmActDatabaseLogin *login_ = nullptr;
    TfrmDuplicateContactFound *duplicate_ = nullptr;
    int contactCount_ = 0;
    bool importing_ = false;
    bool wroteAny_ = false;
};

// Runs the dialog modally over owner; true when it stored anything. Without a
// contact manager it shows nothing.
bool RunActImport(QWidget *owner, ContactManager *contactManager);
