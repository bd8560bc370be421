#pragma once

#include "documents/forms/mailwindowparts.h"

#include "documents/mail/mailaccounts.h"

#include <QSqlDatabase>

class MailAccountBar;
class MailAttachmentList;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TOrder;
struct TSettings;

// "Send Email": a short plain-text mail to a supplier with up to three files,
// sent through the current account. Closes with 6 when sent, 7 when not; a
// failed or cancelled attempt leaves it open ("Don't Send Email" or Escape
// cancels a send under way).
class TfrmSendMail : public MailSendingDialog
{
    Q_OBJECT
public:
    TfrmSendMail(const TSettings &settings, const QSqlDatabase &db, QWidget *parent = nullptr);

    QLineEdit *txtEmailTo;
    QLineEdit *txtEmailCC;
    QLineEdit *txtEmailSubject;
    QPlainTextEdit *memEmail;
    QCheckBox *chkRequestReadReceipt;
    MailAttachmentList *attachments;
    QPushButton *elbtnSendEmail;
    QPushButton *elbtnCancelEmail;
    QLabel *lblEmailing;
    QProgressBar *prgEmailing;
    MailAccountBar *accountBar;
    QLabel *lblAccountName;

    int SupplierID = 0;
    int OrderID = 0;   // 0: the mail is about no order

    // CC and the account copy of the current account.
    void LoadAccountIntoSendMail();
    // The "Send Email" action: 1 sent (the window closes with 6), -1 not.
    int SendPlainEmail();

private:
    const TSettings &settings_;
    QSqlDatabase db_;
    TEmailAccountCopy copy_;
};

// Fills the window with the supplier (subject from the account-number label,
// To from its address) and the text above the sender block.
void PrepareSupplierEmail(TfrmSendMail &window, const QSqlDatabase &db, const QString &text, int supplierId);
// Fills the window for a status mail about the order.
void PrepareOrderStatusEmail(TfrmSendMail &window, const TOrder &order, const QString &text, const QString &word);
