#pragma once

#include "documents/forms/mailwindowparts.h"
#include "documents/mail/mailaccounts.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
struct TSettings;

// "Ideas": a suggestion mailed to support through the current account, with
// at most one file of up to 1 MB, and logged like the other mails. Closes
// with 6 when sent and 2 on Cancel; a failed attempt leaves it open.
class TfrmFeatureRequest : public MailSendingDialog
{
    Q_OBJECT
public:
    TfrmFeatureRequest(const TSettings &settings, const QSqlDatabase &db, QWidget *parent = nullptr);

    QGroupBox *grpMyIdea;
    QLabel *lblIdea;
    QPlainTextEdit *memoFeatureRequestText;
    QCheckBox *cbCCMyself;
    QPushButton *elsbAttachment;
    QLabel *lblAttachment;
    QGroupBox *grpEmailProgress;
    QLabel *lblEmailing;
    QProgressBar *prgEmailing;
    QPushButton *btnSend;
    QPushButton *btnCancel;
    QPushButton *btnHelp;

    // The account copy, subject and recipient, before the window is shown.
    void PrepareSmtpFromCurrentAccount();
    // The "Send" action: 6 sent, 0 not.
    int SendIdea();

    QString subject() const { return subject_; }
    QString recipient() const { return recipient_; }
    // The full path of the attached file; empty for none.
    QString attachment() const { return attachment_; }

    // Where the file dialog is asked; tests answer here. Empty: the dialog.
    std::function<QString(QWidget *)> chooseFile;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void elsbAttachmentClick();
    void btnSendClick();
    void setAttachment(const QString &path);

    const TSettings &settings_;
    QSqlDatabase db_;
    TEmailAccountCopy copy_;
    QString subject_;
    QString recipient_;
    QString attachment_;
};

// "Ideas..." of the Help menu: the account guard, then the window with the
// sender block under an empty idea. Returns the window's result (0 when the
// guard refused).
int ComposeFeatureRequest(QWidget *owner);
