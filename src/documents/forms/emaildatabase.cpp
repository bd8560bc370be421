/*
 * Builds a window that sends the orders database to support. PrepareDatabaseEmail must run before
 * the window is shown: it fixes the account copy, subject and recipient, and showing the window
 * then builds the support report. Send calls SendDatabaseToSupport, which zips the database on a
 * worker thread through makeAttachment while a local event loop keeps the window painting. It then
 * mails the zip through the account current at that moment and logs the sent mail. sending_ and
 * the disabled Send button mark a send in progress, and both are restored whether the zip fails,
 * the server refuses or the mail goes.
 */
#include "emaildatabase.h"

#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/forms/formparts.h"
#include "core/messages.h"
#include "documents/forms/mailwindowparts.h"
#include "documents/mail/databasemail.h"
#include "documents/mail/mailsequence.h"
#include "documents/mail/sentmaillog.h"
#include "documents/mail/supportreport.h"
#include "platform/clock.h"

#include <QCheckBox>
#include <QShowEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

TfrmEmailDatabase::TfrmEmailDatabase(const TSettings &settings, const QSqlDatabase &db, QWidget *parent)
    : MailSendingDialog(2, parent)
    , settings_(settings)
    , db_(db)
{
    setObjectName(QStringLiteral("TfrmEmailDatabase"));
    setWindowTitle(TranslateText("Send Database to Support"));
    auto *layout = new QVBoxLayout(this);

    // The text is written with CR LF breaks, which are turned into plain newlines for the label.
    lblExplanation = new QLabel(
        TranslateText("This allows you to email your Orders Database to our Support Department.  Please only email "
                      "your Database if you have been requested to by our Support Department.  All information will "
                      "be treated as strictly confidential.\r\n\r\nYou can use the Support Information option in the "
                      "Help menu to email Support about any issues you may be encountering, without having to email "
                      "your Orders Database.  Please note that your Database may be very large, so it may take a "
                      "while to complete sending the email.  Please ensure that all other copies that might use the "
                      "Orders Database are shut down before sending.")
            .replace(QLatin1String("\r\n"), QLatin1String("\n")),
        this);
    lblExplanation->setObjectName(QStringLiteral("lblExplanation"));
    lblExplanation->setWordWrap(true);
    layout->addWidget(lblExplanation);

    auto *lblAdditionalInformation = new QLabel(TranslateText("Additional Information"), this);
    lblAdditionalInformation->setObjectName(QStringLiteral("lblAdditionalInformation"));
    memoFeatureRequestText = new QPlainTextEdit(this);
    memoFeatureRequestText->setObjectName(QStringLiteral("memoFeatureRequestText"));
    memoFeatureRequestText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memoFeatureRequestText->setTabChangesFocus(true);
    lblAdditionalInformation->setBuddy(memoFeatureRequestText);
    layout->addWidget(lblAdditionalInformation);
    layout->addWidget(memoFeatureRequestText, 1);

    cbCCMyself = new QCheckBox(TranslateText("CC to myself"), this);
    cbCCMyself->setObjectName(QStringLiteral("cbCCMyself"));
    cbCCMyself->setToolTip(TranslateText("Send a copy of this Feature Request E-mail to myself"));
    // A copy to the sender is on by default; SendDatabaseToSupport reads the box only when
    // sending.
    cbCCMyself->setChecked(true);
    layout->addWidget(cbCCMyself);

    // The support report is kept here read-only and hidden along with its label; FormShow fills it
    // on each show.
    memErrorReport = new QPlainTextEdit(this);
    memErrorReport->setObjectName(QStringLiteral("memErrorReport"));
    memErrorReport->setReadOnly(true);
    auto *lblErrorReport = new QLabel(TranslateText("Support Information"), this);
    lblErrorReport->setBuddy(memErrorReport);
    lblErrorReport->hide();
    memErrorReport->hide();
    layout->addWidget(lblErrorReport);
    layout->addWidget(memErrorReport);

    auto *bottom = new QHBoxLayout;
    // Zipping reports no count: a busy bar while it runs.
    prgZipping = new QProgressBar(this);
    prgZipping->setObjectName(QStringLiteral("prgZipping"));
    prgZipping->setAccessibleName(TranslateText("Zipping the Orders Database"));
    prgZipping->setRange(0, 0);
    prgZipping->hide();
    // This creates lblEmailing and prgEmailing, which share the bottom row with the zip bar;
    // makeAttachment hides them while zipping.
    makeEmailingProgress(this, lblEmailing, prgEmailing);
    bottom->addWidget(prgZipping, 1);
    bottom->addWidget(lblEmailing);
    bottom->addWidget(prgEmailing, 1);
    bottom->addStretch();
    // This creates the three buttons, so the connect to btnSend can only come after it.
    addSendButtons(bottom, btnSend, btnCancel, btnHelp);
    layout->addLayout(bottom);
    FormParts::openAtSize(this, QSize(520, 460));

    connect(btnSend, &QPushButton::clicked, this, [this] { btnSendClick(); });
}

void TfrmEmailDatabase::PrepareDatabaseEmail()
{
    // This copy names the sender in the subject and is used later for the sent-mail log row, while
    // the mail itself goes out through a fresh copy taken at send time.
    copy_ = TakeEmailAccountCopy(settings_, CurrentEmailAccounts().current());
    subject_ = DatabaseMailSubject(copy_.FromAddress, Clock::now());
    recipient_ = settings_.SupportEmailAddress;
}

void TfrmEmailDatabase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimised window,
    // so the focus and report are reset only for shows the program starts.
    if (!event->spontaneous())
        FormShow();
}

void TfrmEmailDatabase::FormShow()
{
    memoFeatureRequestText->setFocus();
    memoFeatureRequestText->moveCursor(QTextCursor::Start);
    report_ = SupportReport(App().AppDataFolder + QLatin1String(Product::SettingsFileName), Clock::now());
    memErrorReport->clear();
    // This edits a copy of the report: report_ keeps its CR LF line ends for the mail body.
    memErrorReport->setPlainText(QString(report_).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void TfrmEmailDatabase::btnSendClick()
{
    // The click's test is true only when SendDatabaseToSupport returns 6.
    sendAndClose([this] { return SendDatabaseToSupport() == 6; });
}

bool TfrmEmailDatabase::makeAttachment(MailPart &part)
{
    const QString path = settings_.DatabaseLocation;
    DatabaseAttachmentResult made = DatabaseAttachmentResult::MissingDatabase;
    lblEmailing->hide();
    prgEmailing->hide();
    // While the zip is made, the busy bar stands in for the emailing progress.
    prgZipping->show();
    {
        // The copy and the zip of a large database take a while; the window
        // keeps painting meanwhile; a cancel (sending_ is set) is taken once
        // the zip is made, before the server is asked.
        QEventLoop loop;
        // made and part are written on the worker thread; wait() joins it before either is read
        // and before the unique_ptr deletes the QThread.
        std::unique_ptr<QThread> worker(QThread::create([&] { made = MakeDatabaseAttachment(path, part); }));
        connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
        worker->start();
        // Runs until the worker's finished signal quits the loop.
        loop.exec();
        worker->wait();
    }
    prgZipping->hide();
    if (made == DatabaseAttachmentResult::Ready)
        return true;
    // The copy met damage in the database: the window closes, and the
    // damage is named once, with the offer of a backup.
    if (databaseDamageMet(db_)) {
        QDialog::done(QDialog::Rejected);
        return false;
    }
    // Any other result, including a missing database, gets its own message and returns false.
    ShowInfoMessage(DatabaseAttachmentMessage(made));
    return false;
}

int TfrmEmailDatabase::SendDatabaseToSupport()
{
    // The report is empty when the window was never shown, so it is built here instead.
    if (report_.isEmpty())
        report_ = SupportReport(App().AppDataFolder + QLatin1String(Product::SettingsFileName), Clock::now());
    TMailFields fields;
    fields.Text = DatabaseMailBody(memoFeatureRequestText->toPlainText(), report_);
    // The user may have switched accounts since the window was prepared.
    const TEmailAccountCopy current = TakeEmailAccountCopy(settings_, CurrentEmailAccounts().current());
    fields.To = recipient_;
    // When the box is checked, the copy goes to the current account's From address; otherwise the
    // CC is left empty.
    fields.CC = cbCCMyself->isChecked() ? current.FromAddress : QString();
    fields.Subject = subject_;

    sending_ = true;
    btnSend->setEnabled(false);
    MailPart zip;
    if (!makeAttachment(zip)) {
        sending_ = false;
        btnSend->setEnabled(true);
        // Returning 0 makes the click's test false.
        return 0;
    }
    fields.Attachments << zip;
    const TPreparedMail mail = PrepareMail(current, fields, Mailer::Database, MailCaFile());
    // Emptied so that the zip's bytes are not held twice during the send.
    zip = MailPart();
    fields.Attachments.clear();   // the composed message holds the bytes now
    // Sending reports its progress on lblEmailing and prgEmailing.
    const SmtpResult result = sendShowingProgress(mail, Mailer::Database, lblEmailing, prgEmailing);
    sending_ = false;
    btnSend->setEnabled(true);
    if (!result.ok()) {
        // A refused or failed send shows the SMTP failure message and returns 0, so nothing is
        // logged.
        ShowInfoMessage(SmtpFailureMessage(Mailer::Database, result));
        return 0;
    }

    // The attachments were cleared above, so the zip's name is passed to the log row separately;
    // the sender comes from the copy taken at preparation.
    TSentEmailRow row = SentEmailRowFor(copy_, fields, fields.Text, 0, 0, {QLatin1String(DatabaseMail::ZipName)});
    // The log keeps the default CC whether or not a copy was sent.
    row.CC = copy_.UserCC;
    InsertSentEmailRow(db_, row);
    ShowInfoMessage(TranslateText("The Orders Database has been sent."));
    // 6 is the value that btnSendClick's test checks for.
    return 6;
}


