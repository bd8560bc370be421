/*
 * Composes an idea and mails it to the support address from the current email account.
 * ComposeFeatureRequest first makes sure an account is configured, then builds the window,
 * prefills the sender block and calls PrepareSmtpFromCurrentAccount to fix the account copy,
 * subject and recipient before exec. Send passes a callback to sendAndClose; the callback checks
 * the attachment and calls SendIdea. SendIdea builds the fields from the account current at that
 * moment, attaches the file only if it still passes the check, and sends with progress. After a
 * successful send it logs a sent row and returns 6, which the callback turns into true.
 */
#include "featurerequest.h"

#include "core/appglobals.h"
#include "core/forms/dialoghelpers.h"
#include "core/database/dmorders.h"
#include "core/forms/formparts.h"
#include "core/messages.h"
#include "documents/mail/mailfiles.h"
#include "documents/mail/mailsequence.h"
#include "documents/mail/sentmaillog.h"
#include "exchange/supportmail.h"
#include "platform/clock.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTextCursor>
#include <QVBoxLayout>

TfrmFeatureRequest::TfrmFeatureRequest(const TSettings &settings, const QSqlDatabase &db, QWidget *parent)
    : MailSendingDialog(2, parent)
    , settings_(settings)
    , db_(db)
{
    setObjectName(QStringLiteral("TfrmFeatureRequest"));
    setWindowTitle(TranslateText("Ideas"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FormParts::headerPanel(this, TranslateText("Ideas")));

    grpMyIdea = new QGroupBox(TranslateText("My Idea"), this);
    grpMyIdea->setObjectName(QStringLiteral("grpMyIdea"));
    auto *idea = new QVBoxLayout(grpMyIdea);
    lblIdea = new QLabel(TranslateText("Your Idea:"), grpMyIdea);
    lblIdea->setObjectName(QStringLiteral("lblIdea"));
    memoFeatureRequestText = new QPlainTextEdit(grpMyIdea);
    memoFeatureRequestText->setObjectName(QStringLiteral("memoFeatureRequestText"));
    memoFeatureRequestText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memoFeatureRequestText->setTabChangesFocus(true);
    lblIdea->setBuddy(memoFeatureRequestText);
    idea->addWidget(lblIdea);
    idea->addWidget(memoFeatureRequestText, 1);

    cbCCMyself = new QCheckBox(TranslateText("CC to myself"), grpMyIdea);
    cbCCMyself->setObjectName(QStringLiteral("cbCCMyself"));
    cbCCMyself->setToolTip(TranslateText("Send a copy of this Feature Request E-mail to myself"));
    // A copy to the sender is on by default.
    cbCCMyself->setChecked(true);
    idea->addWidget(cbCCMyself);

    auto *file = new QHBoxLayout;
    elsbAttachment = new QPushButton(TranslateText("Attach a File (Max. 1 MB)"), grpMyIdea);
    elsbAttachment->setObjectName(QStringLiteral("elsbAttachment"));
    elsbAttachment->setToolTip(TranslateText("Attach a File (Max. 1 MB)"));
    elsbAttachment->setAutoDefault(false);
    lblAttachment = new QLabel(grpMyIdea);
    lblAttachment->setObjectName(QStringLiteral("lblAttachment"));
    lblAttachment->setTextFormat(Qt::PlainText);
    file->addWidget(elsbAttachment);
    file->addWidget(lblAttachment, 1);
    idea->addLayout(file);
    layout->addWidget(grpMyIdea, 1);

    grpEmailProgress = new QGroupBox(TranslateText("Email Progress"), this);
    grpEmailProgress->setObjectName(QStringLiteral("grpEmailProgress"));
    auto *progress = new QHBoxLayout(grpEmailProgress);
    // makeEmailingProgress creates the label and the bar into the two members, which the layout
    // then takes.
    makeEmailingProgress(grpEmailProgress, lblEmailing, prgEmailing);
    progress->addWidget(lblEmailing);
    progress->addWidget(prgEmailing, 1);
    // Keeps the group's height while the progress is hidden.
    grpEmailProgress->setMinimumHeight(grpEmailProgress->sizeHint().height() + prgEmailing->sizeHint().height());
    layout->addWidget(grpEmailProgress);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    addSendButtons(bottom, btnSend, btnCancel, btnHelp);
    layout->addLayout(bottom);
    // Starting with an empty path sets the "No Attachment" caption.
    setAttachment(QString());
    FormParts::openAtSize(this, QSize(520, 440));

    connect(elsbAttachment, &QPushButton::clicked, this, [this] { elsbAttachmentClick(); });
    connect(btnSend, &QPushButton::clicked, this, [this] { btnSendClick(); });
}

void TfrmFeatureRequest::PrepareSmtpFromCurrentAccount()
{
    // copy_ is taken once, here. The send itself uses the account current at send time, but the
    // sent-mail row is built from this copy.
    copy_ = TakeEmailAccountCopy(settings_, CurrentEmailAccounts().current());
    // The subject is fixed at this point from the from-address and time, and does not change if
    // the user switches accounts later.
    subject_ = IdeaMailSubject(copy_.FromAddress, Clock::now());
    recipient_ = settings_.SupportEmailAddress;
}

void TfrmFeatureRequest::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt marks a show as spontaneous when it comes from the window system, for example when the
    // window is restored. Only shows made by the program move focus and put the cursor back at the
    // start.
    if (!event->spontaneous())
        FormShow();
}

void TfrmFeatureRequest::FormShow()
{
    memoFeatureRequestText->setFocus();
    memoFeatureRequestText->moveCursor(QTextCursor::Start);
}

void TfrmFeatureRequest::setAttachment(const QString &path)
{
    attachment_ = path;
    // The label shows IdeaAttachmentCaption, and the tooltip shows the full path; with no file,
    // both show "No Attachment".
    const QString caption = path.isEmpty() ? TranslateText("No Attachment") : IdeaAttachmentCaption(path);
    lblAttachment->setText(caption);
    lblAttachment->setToolTip(path.isEmpty() ? caption : path);
}

void TfrmFeatureRequest::elsbAttachmentClick()
{
    // A cancelled dialog removes the file chosen before.
    const QString path = chooseFile ? chooseFile(this)
                                    : QFileDialog::getOpenFileName(this, TranslateText("Attach File to E-mail"), FileDialogFolder());
    setAttachment(path);
}

void TfrmFeatureRequest::btnSendClick()
{
    // sendAndClose receives true only when SendIdea returns 6; address errors and send failures
    // give false.
    sendAndClose([this] {
        if (!attachment_.isEmpty()) {
            // An attachment that fails the check is dropped with a message before sending, and the
            // idea still goes out.
            const IdeaAttachmentCheck check = CheckIdeaAttachment(attachment_);
            if (check != IdeaAttachmentCheck::Ready) {
                // The idea goes out without it.
                setAttachment(QString());
                ShowInfoMessage(IdeaAttachmentMessage(check));
            }
        }
        return SendIdea() == 6;
    });
}

int TfrmFeatureRequest::SendIdea()
{
    TMailFields fields;
    fields.Text = memoFeatureRequestText->toPlainText();
    // The user may have switched accounts since the window was prepared.
    const TEmailAccountCopy current = TakeEmailAccountCopy(settings_, CurrentEmailAccounts().current());
    fields.To = recipient_;
    // The copy goes to the from-address of the account current at send time, not to the address in
    // copy_.
    fields.CC = cbCCMyself->isChecked() ? current.FromAddress : QString();
    fields.Subject = subject_;
    QString attachedName;
    if (!attachment_.isEmpty()) {
        MailPart part;
        // The file is checked again at send time and read as application/octet-stream with the
        // fixed content id; if either step fails, the attachment is dropped.
        if (CheckIdeaAttachment(attachment_) == IdeaAttachmentCheck::Ready
            && ReadMailPart(attachment_, part, QStringLiteral("application/octet-stream"),
                            QLatin1String(IdeaAttachmentContentId))) {
            attachedName = part.fileName;
            fields.Attachments << part;
        } else {
            // Gone or grown since it was checked: the idea still goes.
            setAttachment(QString());
            ShowInfoMessage(IdeaAttachmentMessage(IdeaAttachmentCheck::Missing));
        }
    }
    // Failing addresses return 0 before anything is prepared or sent.
    if (!CheckMailAddresses(fields))
        return 0;

    const TPreparedMail mail = PrepareMail(current, fields, Mailer::Ideas, MailCaFile());
    fields.Attachments.clear();   // the composed message holds the bytes now
    // sending_ is set and Send is disabled only for the duration of the send; both are restored
    // whatever the result.
    sending_ = true;
    btnSend->setEnabled(false);
    const SmtpResult result = sendShowingProgress(mail, Mailer::Ideas, lblEmailing, prgEmailing);
    sending_ = false;
    btnSend->setEnabled(true);
    // A failed send shows the SMTP message, returns 0 and logs no row.
    if (!result.ok()) {
        ShowInfoMessage(SmtpFailureMessage(Mailer::Ideas, result));
        return 0;
    }

    // A row is logged only after a successful send. fields no longer holds the attachment bytes,
    // so the file name is passed separately.
    InsertSentEmailRow(db_, IdeaSentEmailRow(copy_, fields, attachedName));
    ShowInfoMessage(TranslateText("The Idea has been sent."));
    return 6;
}

int ComposeFeatureRequest(QWidget *owner)
{
    // Without a configured account the function returns 0 and shows no window.
    if (!CurrentEmailAccounts().EnsureEmailAccountConfigured())
        return 0;
    TfrmFeatureRequest window(App().Settings, TdmOrders::dbKavelund(), owner);
    // The sender block is prefilled; on show, FormShow puts the cursor back at its start.
    window.memoFeatureRequestText->setPlainText(SenderBlock(App().Settings));
    window.PrepareSmtpFromCurrentAccount();
    ModalDialogScope modal;
    return window.exec();
}
