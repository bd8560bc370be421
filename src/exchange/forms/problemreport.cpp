/*
 * Shows the problem report window, used both for an application error and for the user's own
 * support request, and lets the user send, mail or copy the report. ProblemReportHandler registers
 * itself as the application's error report and builds one TfrmExceptionHandler lazily. It builds
 * the window again after the dictionary language changes, and never shows a second report over a
 * visible one. ShowReport fills the window from the mode, the error text, the settings file path
 * and the current time, then runs it modally. The report can be mailed through the program's own
 * account, started in the user's normal mail client, or copied; Exit ends the application with
 * code 1 through the handler.
 */
#include "problemreport.h"

#include "core/appglobals.h"
#include "core/forms/formparts.h"
#include "core/forms/windowcommandhost.h"
#include "core/messages.h"
#include "core/translation.h"
#include "documents/mail/supportreport.h"
#include "platform/clock.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString settingsFilePath()
{
    // The settings file path named in the report is the data folder joined directly with the file
    // name, with no separator added.
    return App().AppDataFolder + QLatin1String(Product::SettingsFileName);
}

QString withNewlines(const QString &text)
{
    // Each CRLF pair becomes LF for the edit box and the clipboard, so "a\r\nb" becomes "a\nb"; a
    // lone CR or LF is left unchanged.
    return QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

TfrmExceptionHandler::TfrmExceptionHandler(const TSettings &settings, WindowCommandHost *host, QWidget *parent)
    : MailSendingDialog(Continue, parent)
    , settings_(settings)
    , host_(host)
{
    setObjectName(QStringLiteral("TfrmExceptionHandler"));
    setWindowTitle(TranslateText("PROGRAM_NAME: Problem Report"));
    auto *layout = new QVBoxLayout(this);

    lblInformation = new QLabel(this);
    lblInformation->setObjectName(QStringLiteral("lblInformation"));
    lblInformation->setWordWrap(true);
    // The support address is a setting: shown as typed, never as markup.
    lblInformation->setTextFormat(Qt::PlainText);
    // Selectable, so the user can copy the support address that appears in the text.
    lblInformation->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblInformation);

    Label1 = new QLabel(TranslateText("Description of problem (please let us know what you were doing before the "
                                      "error message - for example adding a new Order, editing an Order, printing "
                                      "an Order)"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    memSupportInfo = new QPlainTextEdit(this);
    memSupportInfo->setObjectName(QStringLiteral("memSupportInfo"));
    // Tab moves focus on instead of typing a tab character, so the buttons can be reached from the
    // keyboard.
    memSupportInfo->setTabChangesFocus(true);
    Label1->setBuddy(memSupportInfo);
    layout->addWidget(Label1);
    layout->addWidget(memSupportInfo, 1);

    lblErrorReport = new QLabel(TranslateText("Support Information"), this);
    lblErrorReport->setObjectName(QStringLiteral("lblErrorReport"));
    memErrorReport = new QPlainTextEdit(this);
    memErrorReport->setObjectName(QStringLiteral("memErrorReport"));
    memErrorReport->setReadOnly(true);
    // No wrapping, so each line of the report stays on one row.
    memErrorReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    memErrorReport->setTabChangesFocus(true);
    lblErrorReport->setBuddy(memErrorReport);
    layout->addWidget(lblErrorReport);
    layout->addWidget(memErrorReport, 2);

    btnEmailReport = new QPushButton(TranslateText("Email to Support using default Email Account in PROGRAM_NAME"), this);
    btnEmailReport->setObjectName(QStringLiteral("btnEmailReport"));
    // Not auto-default, so Return never presses these buttons merely because they have focus.
    btnEmailReport->setAutoDefault(false);
    btnEmailUsingNormalClient = new QPushButton(TranslateText("Email to Support using your normal Email Client"), this);
    btnEmailUsingNormalClient->setObjectName(QStringLiteral("btnEmailUsingNormalClient"));
    btnEmailUsingNormalClient->setAutoDefault(false);
    btnCopyClipboard = new QPushButton(TranslateText("Copy Information to Clipboard"), this);
    btnCopyClipboard->setObjectName(QStringLiteral("btnCopyClipboard"));
    btnCopyClipboard->setAutoDefault(false);
    auto *mailButtons = new QVBoxLayout;
    mailButtons->addWidget(btnEmailReport);
    mailButtons->addWidget(btnEmailUsingNormalClient);
    mailButtons->addWidget(btnCopyClipboard);
    layout->addLayout(mailButtons);

    ElGraphicButton2 = new QPushButton(TranslateText("Continue Working"), this);
    ElGraphicButton2->setObjectName(QStringLiteral("ElGraphicButton2"));
    // Return outside the description goes back to work, never ends the program.
    ElGraphicButton2->setDefault(true);
    btnExit = new QPushButton(TranslateText("Exit PROGRAM_NAME"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    btnExit->setAutoDefault(false);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ElGraphicButton2);
    bottom->addWidget(btnExit);
    layout->addLayout(bottom);

    // The Options dialog is opened from this single-shot timer, 10 ms after the question is
    // answered, so it starts from the event loop rather than inside the click that asked for it.
    tmrDisplaySystemSetup = new QTimer(this);
    tmrDisplaySystemSetup->setObjectName(QStringLiteral("tmrDisplaySystemSetup"));
    tmrDisplaySystemSetup->setSingleShot(true);
    tmrDisplaySystemSetup->setInterval(10);

    FormParts::openAtSize(this, QSize(640, 560));

    connect(btnCopyClipboard, &QPushButton::clicked, this, [this] { btnCopyClipboardClick(); });
    connect(btnEmailReport, &QPushButton::clicked, this, [this] { btnEmailReportClick(); });
    connect(btnEmailUsingNormalClient, &QPushButton::clicked, this, [this] { btnEmailUsingNormalClientClick(); });
    connect(ElGraphicButton2, &QPushButton::clicked, this, &MailSendingDialog::cancel);
    connect(btnExit, &QPushButton::clicked, this, [this] {
        // Ignored while a mail is being sent.
        if (sending())
            return;
        // The dialog finishes with Exit before the signal is emitted, so exec() returns Exit and
        // the handler's slot then asks the application to quit.
        done(Exit);
        emit exitRequested();
    });
    connect(tmrDisplaySystemSetup, &QTimer::timeout, this, [this] { tmrDisplaySystemSetupTimer(); });
}

void TfrmExceptionHandler::FillReport(const std::optional<QString> &error, ProblemReportMode mode)
{
    // The mode is kept because the mail subject is built from it later.
    mode_ = mode;
    const QString address = settings_.SupportEmailAddress;
    lblInformation->setText(ProblemReportInformation(mode, address));
    setWindowTitle(ProblemReportCaption(mode));
    // Exit is offered only for errors; a support request can only go back to work.
    btnExit->setVisible(mode == ProblemReportMode::Error);
    // The error block belongs to an error; support mode never shows one.
    report_ = ProblemReport(mode == ProblemReportMode::Error ? error : std::nullopt, settingsFilePath(), Clock::now());
    memErrorReport->clear();
    memErrorReport->setPlainText(withNewlines(report_));
}

int TfrmExceptionHandler::ShowReport(const std::optional<QString> &error, ProblemReportMode mode)
{
    FillReport(error, mode);
    // ModalDialogScope stays alive for the whole of exec().
    ModalDialogScope modal;
    return exec();
}

void TfrmExceptionHandler::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs only for shows the program starts, not when the window system shows the window again,
    // so each report clears the description once.
    if (!event->spontaneous())
        FormShow();
}

void TfrmExceptionHandler::FormShow()
{
    // The description starts empty for each report, even when the same window is reused.
    memSupportInfo->clear();
    memSupportInfo->setFocus();
    QApplication::beep();
}

void TfrmExceptionHandler::copyReport()
{
    QApplication::clipboard()->setText(withNewlines(report_));
}

void TfrmExceptionHandler::btnCopyClipboardClick()
{
    copyReport();
    ShowInfoMessage(TranslateText("The Error Information has been copied to the Clipboard"));
}

void TfrmExceptionHandler::btnEmailReportClick()
{
    if (sending())
        return;
    const QString description = memSupportInfo->toPlainText();
    // A description made only of spaces counts as empty, and focus returns to it.
    if (description.trimmed().isEmpty()) {
        ShowInfoMessage(TranslateText("Please enter a Problem Description before Emailing to Support."));
        memSupportInfo->setFocus();
        return;
    }
    // If the default account is not set up, nothing is sent; the user may agree to open Options,
    // which the timer does after this handler returns.
    if (!IsEmailAccountConfigured(settings_, DefaultEmailAccount(settings_))) {
        const QString question =
            TranslateText("Your Email Options have not been configured for the default account.")
            + QStringLiteral("\r\n\r\n") + TranslateText("Would you like to configure your Email Options now?")
            + QStringLiteral("\r\n\r\n")
            + TranslateText("Please enter your own Email address, and that of the person who co-ordinates your "
                            "work, in the Email Settings tab.");
        if (ShowTaskMessage(question, IconInformation, ButtonYes | ButtonNo) == mrYes)
            tmrDisplaySystemSetup->start();
        return;
    }

    TMailFields fields;
    fields.Subject = ProblemReportSubject(mode_);
    fields.Text = ProblemReportBody(description, report_);
    const TEmailAccountCopy account = ProblemReportAccount(settings_);
    // This second check is on the account chosen for problem reports, not on the default account.
    if (!ProblemReportAccountUsable(account)) {
        ShowInfoMessage(TranslateText("Your Email options have not been configured for this account."));
        return;
    }
    fields.To = settings_.SupportEmailAddress;
    // A false result from CheckMailAddresses stops the send.
    if (!CheckMailAddresses(fields))
        return;
    const TPreparedMail mail = PrepareMail(account, fields, Mailer::ProblemReport, MailCaFile());

    // The send blocks, so the buttons that could resend or close are disabled and a wait cursor is
    // shown; all of these are restored before any result message appears.
    sending_ = true;
    btnEmailReport->setEnabled(false);
    ElGraphicButton2->setEnabled(false);
    btnExit->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const SmtpResult result = sendShowingProgress(mail, Mailer::ProblemReport, nullptr, nullptr);
    QApplication::restoreOverrideCursor();
    sending_ = false;
    btnEmailReport->setEnabled(true);
    ElGraphicButton2->setEnabled(true);
    btnExit->setEnabled(true);
    if (!result.ok()) {
        ShowInfoMessage(SmtpFailureMessage(Mailer::ProblemReport, result));
        return;
    }
    ShowInfoMessage(TranslateText("Your Support Information has been Emailed successfully.  Please press the "
                                  "Continue or Exit button to continue."));
}

void TfrmExceptionHandler::btnEmailUsingNormalClientClick()
{
    // Copies first, so the report is already on the clipboard when the message says it is; the
    // copy confirmation also appears.
    btnCopyClipboardClick();
    const QString address = settings_.SupportEmailAddress;
    ShowTaskMessage(TranslateText("PROGRAM_NAME will now open up a blank email window with your normal Email Client "
                                  "(e.g. Microsoft Outlook, Microsoft Outlook Express).")
                        + QStringLiteral("\r\n\r\n")
                        + TranslateText("The Support Information has also been copied to your Clipboard.  Please "
                                        "type in the problem you are experiencing and then paste in the Support "
                                        "Information beneath it and send the email to us at %1.")
                              .arg(address),
                    IconInformation, ButtonOk);
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    // An empty or blank address gives the same failure message without trying to open a mail
    // client.
    if (address.trimmed().isEmpty() || !OpenWebOrMailUrl(url))
        ShowTaskMessage(TranslateText("Unable to start email client. Please ensure it is correctly setup."),
                        IconWarning, ButtonOk);
}

void TfrmExceptionHandler::tmrDisplaySystemSetupTimer()
{
    tmrDisplaySystemSetup->stop();
    // Without a host, or when the Options action is missing or disabled, the user is told and
    // nothing opens.
    QAction *options = host_ ? host_->command(QStringLiteral("tbiOptions")) : nullptr;
    if (!options || !options->isEnabled()) {
        ShowInfoMessage(TranslateText("An error occurred while displaying the Options dialog."));
        return;
    }
    // The options open on their Email page this once.
    host_->OptionsStartPage = 1;
    options->trigger();
    host_->OptionsStartPage = 0;
}

ProblemReportHandler::ProblemReportHandler(const TSettings &settings, WindowCommandHost *host, QWidget *owner)
    : QObject(owner)
    , settings_(settings)
    , host_(host)
    , owner_(owner)
{
    setObjectName(QStringLiteral("ProblemReportHandler"));
}

ProblemReportHandler::~ProblemReportHandler()
{
    // Unregisters only while this handler is still the installed report, so a handler installed
    // later is left in place.
    if (InstalledApplicationErrorReport() == this)
        InstallApplicationErrorReport(nullptr);
    // data() is null when no window exists, and deleting null does nothing.
    delete window_.data();
}

void ProblemReportHandler::install()
{
    InstallApplicationErrorReport(this);
}

TfrmExceptionHandler &ProblemReportHandler::window()
{
    // Made in the dictionary's language of the moment; made again after the
    // user chose another one.
    if (window_ && language_ != CurrentDictionaryLanguage() && !window_->isVisible())
        delete window_.data();
    if (!window_) {
        language_ = CurrentDictionaryLanguage();
        window_ = new TfrmExceptionHandler(settings_, host_, owner_);
        // Exit from the window ends the application's event loop with code 1.
        connect(window_, &TfrmExceptionHandler::exitRequested, this, [] { QCoreApplication::exit(1); });
    }
    return *window_;
}

int ProblemReportHandler::show(const std::optional<QString> &error, ProblemReportMode mode)
{
    return window().ShowReport(error, mode);
}

bool ProblemReportHandler::ShowApplicationError(const QString &message)
{
    // An error while the report is open (in its own buttons, or a timer
    // meanwhile) is not shown over it.
    if (window_ && window_->isVisible())
        return false;
    show(message, ProblemReportMode::Error);
    return true;
}

void ProblemReportHandler::ShowSupportInformation()
{
    // A support request made while a report is visible does nothing.
    if (window_ && window_->isVisible())
        return;
    show(std::nullopt, ProblemReportMode::Support);
}
