/*
 * Builds the plain-text "Send Email" window and sends what it holds. The constructor lays out the
 * address, subject, text, read-receipt and attachment controls and wires Send to sendAndClose
 * around SendPlainEmail, whose 1 means sent. LoadAccountIntoSendMail keeps a copy of the current
 * account and resets CC and attachments. The two Prepare functions call it first, then fill
 * subject, recipient, text and the SupplierID/OrderID pair. SendPlainEmail later writes that pair
 * into the sent-mail log, so a caller prepares, shows, and a successful send logs the mail.
 */
#include "sendmail.h"

#include "core/appglobals.h"
#include "core/database/query.h"
#include "core/forms/dialoghelpers.h"
#include "core/messages.h"
#include "documents/forms/mailwindowparts.h"
#include "documents/mail/mailfiles.h"
#include "documents/mail/mailsequence.h"
#include "documents/mail/ordermail.h"
#include "documents/mail/sentmaillog.h"
#include "orders/orderrecords.h"
#include "platform/clock.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSendMail::TfrmSendMail(const TSettings &settings, const QSqlDatabase &db, QWidget *parent)
    : MailSendingDialog(7, parent)
    , settings_(settings)
    , db_(db)
{
    setObjectName(QStringLiteral("TfrmSendMail"));
    setWindowTitle(TranslateText("Send Email"));
    auto *layout = new QVBoxLayout(this);
    accountBar = new MailAccountBar(this);
    lblAccountName = accountBar->lblAccountName;
    layout->addWidget(accountBar);
    auto *form = new QFormLayout;
    // Every line edit holds at most 255 characters, which is why the Prepare functions and
    // LoadAccountIntoSendMail cut their texts with left(255) before setting them.
    auto edit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(255);
        return e;
    };
    txtEmailTo = edit("txtEmailTo");
    txtEmailCC = edit("txtEmailCC");
    txtEmailSubject = edit("txtEmailSubject");
    memEmail = new QPlainTextEdit(this);
    memEmail->setObjectName(QStringLiteral("memEmail"));
    // Tab goes on to the next control: a tab character has no place in a mail.
    memEmail->setTabChangesFocus(true);
    form->addRow(TranslateText("To:"), txtEmailTo);
    form->addRow(TranslateText("CC:"), txtEmailCC);
    form->addRow(TranslateText("Subject:"), txtEmailSubject);
    form->addRow(TranslateText("Email Text"), memEmail);
    // addRow with a string creates the label, so labelForField finds it; making each label the
    // buddy of its field sends the label's focus to the field.
    for (QWidget *w : {static_cast<QWidget *>(txtEmailTo), static_cast<QWidget *>(txtEmailCC),
                       static_cast<QWidget *>(txtEmailSubject), static_cast<QWidget *>(memEmail)})
        if (auto *l = qobject_cast<QLabel *>(form->labelForField(w)))
            l->setBuddy(w);
    layout->addLayout(form, 1);
    chkRequestReadReceipt = new QCheckBox(TranslateText("Request Read Receipt"), this);
    chkRequestReadReceipt->setObjectName(QStringLiteral("chkRequestReadReceipt"));
    chkRequestReadReceipt->setChecked(true);
    layout->addWidget(chkRequestReadReceipt);
    attachments = new MailAttachmentList(this);
    layout->addWidget(attachments);
    auto *bottom = new QHBoxLayout;
    // Creates lblEmailing and prgEmailing, so it must run before the bottom row adds them.
    makeEmailingProgress(this, lblEmailing, prgEmailing);
    elbtnSendEmail = new QPushButton(TranslateText("Send Email"), this);
    elbtnSendEmail->setObjectName(QStringLiteral("elbtnSendEmail"));
    // Return in the address or subject sends; the message keeps its Return.
    elbtnSendEmail->setDefault(true);
    elbtnCancelEmail = new QPushButton(TranslateText("Don't Send Email"), this);
    elbtnCancelEmail->setObjectName(QStringLiteral("elbtnCancelEmail"));
    bottom->addWidget(lblEmailing);
    bottom->addWidget(prgEmailing, 1);
    bottom->addWidget(elbtnSendEmail);
    bottom->addWidget(elbtnCancelEmail);
    layout->addLayout(bottom);
    // sendAndClose takes a check returning true only when SendPlainEmail gives 1; -1 (bad
    // addresses or failed send) keeps the window open.
    connect(elbtnSendEmail, &QPushButton::clicked, this,
            [this] { sendAndClose([this] { return SendPlainEmail() == 1; }); });
    connect(elbtnCancelEmail, &QPushButton::clicked, this, &MailSendingDialog::cancel);
}

void TfrmSendMail::LoadAccountIntoSendMail()
{
    // copy_ feeds the sent-mail log row; the mail itself goes out with a copy taken again at send
    // time in SendPlainEmail.
    copy_ = TakeEmailAccountCopy(settings_, CurrentEmailAccounts().current());
    txtEmailCC->setText(copy_.UserCC.left(255));
    accountBar->SyncEmailAccountMenus();
    // Files picked for an earlier mail are dropped, so a reused window starts with no attachments.
    attachments->clear();
}

int TfrmSendMail::SendPlainEmail()
{
    TMailFields fields;
    fields.To = txtEmailTo->text();
    fields.Subject = txtEmailSubject->text();
    fields.CC = txtEmailCC->text();
    fields.Text = memEmail->toPlainText();
    fields.RequestReadReceipt = chkRequestReadReceipt->isChecked();
    // Bad addresses stop before any file is read or anything is sent.
    if (!CheckMailAddresses(fields))
        return -1;
    MailPart part;
    // A path ReadMailPart fails on is left out of the mail without a message; part is reused and
    // appended by value on each success.
    for (const QString &path : attachments->paths())
        if (ReadMailPart(path, part))
            fields.Attachments << part;
    const TEmailAccountCopy current = TakeEmailAccountCopy(settings_, CurrentEmailAccounts().current());
    const TPreparedMail mail = PrepareMail(current, fields, Mailer::PlainEmail, MailCaFile());
    // While the send runs, sending_ is set and Send is disabled, so a second click cannot start
    // another send; both are reset before the result is checked.
    sending_ = true;
    elbtnSendEmail->setEnabled(false);
    const SmtpResult result = sendShowingProgress(mail, Mailer::PlainEmail, lblEmailing, prgEmailing);
    sending_ = false;
    elbtnSendEmail->setEnabled(true);
    if (!result.ok()) {
        ShowInfoMessage(SmtpFailureMessage(Mailer::PlainEmail, result));
        return -1;
    }
    QStringList names;
    // Only the file names go to the log, without their folders.
    for (const QString &p : attachments->paths())
        names << QFileInfo(p).fileName();
    // The row takes the account loaded by LoadAccountIntoSendMail and the Supplier and Order IDs
    // the Prepare function set.
    InsertSentEmailRow(db_, SentEmailRowFor(copy_, fields, fields.Text, OrderID, SupplierID, names));
    // Supplier mails set OrderID to 0, so only order status mails add memos to an order.
    if (OrderID > 0)
        InsertOrderMailMemos(db_, OrderID, names, Clock::now(), settings_);
    // The confirmation closes itself after 1000 ms.
    ShowAutoCloseMessage(TranslateText("The Email has been sent."), 1000, this);
    return 1;
}



void PrepareSupplierEmail(TfrmSendMail &window, const QSqlDatabase &db, const QString &text, int supplierId)
{
    window.LoadAccountIntoSendMail();
    // Looks up the supplier by SupplierID; it reads only the first row returned.
    Query q(db, QStringLiteral("select EmailAddress, AccountNumber from Customers where SupplierID = :p_SupplierID"));
    q.bind(QStringLiteral(":p_SupplierID"), supplierId);
    // When the query fails or finds no row, subject and To keep what LoadAccountIntoSendMail left
    // and a message is shown, but text and IDs are still filled.
    if (q.exec() && q.next()) {
        window.txtEmailSubject->setText(
            (App().Settings.EmailAccountNumberLabel + QLatin1Char(' ') + q.text(QStringLiteral("AccountNumber"))).left(255));
        window.txtEmailTo->setText(q.text(QStringLiteral("EmailAddress")).left(255));
    } else {
        ShowInfoMessage(TranslateText("PROGRAM_NAME was unable to retrieve the Supplier information from the Database."));
    }
    window.memEmail->setPlainText(WithSenderBlock(text, App().Settings));
    window.SupplierID = supplierId;
    // OrderID 0 marks a mail about no order, so sending adds no order memos.
    window.OrderID = 0;
}

void PrepareOrderStatusEmail(TfrmSendMail &window, const TOrder &order, const QString &text, const QString &word)
{
    const TSettings &s = App().Settings;
    window.LoadAccountIntoSendMail();
    // For a quote with QuoteNumber "Q-12", word "Cancelled" and AccountNumber "A7" the subject is
    // the quote-request label, " Q-12 - Cancelled - ", the quote account-number label, " A7";
    // other orders use the purchase-order labels and PurchaseOrderNo instead.
    const QString subject = order.Quote ? s.EmailQuoteRequestLabel + QLatin1Char(' ') + order.QuoteNumber + QStringLiteral(" - ")
                                              + word + QStringLiteral(" - ") + s.EmailQuoteAccountNumberLabel
                                              + QLatin1Char(' ') + order.AccountNumber
                                        : s.EmailPurchaseOrderLabel + QLatin1Char(' ') + order.PurchaseOrderNo
                                              + QStringLiteral(" - ") + word + QStringLiteral(" - ")
                                              + s.EmailAccountNumberLabel + QLatin1Char(' ') + order.AccountNumber;
    window.txtEmailSubject->setText(subject.left(255));
    window.txtEmailTo->setText(order.EmailAddress.left(255));
    window.memEmail->setPlainText(WithSenderBlock(text, s));
    window.SupplierID = order.SupplierID;
    window.OrderID = order.OrderID;
}
