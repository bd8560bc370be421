#pragma once

#include "documents/forms/mailwindowparts.h"

#include "documents/mail/mailaccounts.h"
#include "documents/mail/mailmessage.h"

#include <QSqlDatabase>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
struct TSettings;

// "Send Database to Support": mails the database, zipped and with the users'
// password hashes blanked, to the support address together with the user's
// text and the support report, through the current account. Closes with 6
// when sent and 2 on Cancel; a failed attempt leaves it open. Cancel (or
// Escape) while the database is zipped or sent cancels the send instead, and
// the window stays open.
class TfrmEmailDatabase : public MailSendingDialog
{
    Q_OBJECT
public:
    TfrmEmailDatabase(const TSettings &settings, const QSqlDatabase &db, QWidget *parent = nullptr);

    QLabel *lblExplanation;
    QPlainTextEdit *memoFeatureRequestText;   // "Additional Information"
    QCheckBox *cbCCMyself;
    QPlainTextEdit *memErrorReport;           // the support report, never shown
    QProgressBar *prgZipping;
    QLabel *lblEmailing;
    QProgressBar *prgEmailing;
    QPushButton *btnSend;
    QPushButton *btnCancel;
    QPushButton *btnHelp;

    // The account copy, subject and recipient, before the window is shown.
    void PrepareDatabaseEmail();
    // The "Send" action: 6 sent, 0 not.
    int SendDatabaseToSupport();

    QString subject() const { return subject_; }
    QString recipient() const { return recipient_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void btnSendClick();
    // The zip made off the window's thread while the window keeps painting.
    bool makeAttachment(MailPart &part);

    const TSettings &settings_;
    QSqlDatabase db_;
    TEmailAccountCopy copy_;
    QString subject_;
    QString recipient_;
    QString report_;
};
