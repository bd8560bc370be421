/*
 * Runs the web update dialog: on its first showing it resets its pages, and a 200 ms single-shot
 * timer then starts the check, which posts an update request to each stored address in the order
 * UpdateUrlOrder gives until one answer parses, or shows the error page when none does. A parsed
 * answer replaces the stored addresses and then starts the download at once (forced), offers the
 * update, or explains why none is allowed and may close after a capped delay. The download page
 * drives an UpdateDownload pass by pass while two timers refresh counts and rate. A verified file
 * is shown in its folder for the user to install, and the host is asked to end the program.
 */
#include "exchange/forms/webupdate.h"

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/forms/formparts.h"
#include "core/messages.h"
#include "exchange/forms/informationdialogs.h"
#include "platform/clock.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace {

// Passes the UTF-8 source through TranslateText, so captions and messages are translated when they
// are built.
QString text(const char *source)
{
    return TranslateText(QString::fromUtf8(source));
}

// With auto-default off, a button becomes the Enter key's default only when the code calls
// setDefault on it, as each step of the dialog does.
QPushButton *pageButton(const char *name, const char *caption, QWidget *parent)
{
    auto *b = new QPushButton(text(caption), parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// Plain text, so values such as a server name are shown as they are and never read as rich text.
QLabel *valueLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Formats a count of seconds as H:MM:SS, with hours unpadded and not wrapped at 24; a negative
// count shows as 0:00:00. Example: 3725 gives 3725/3600 = 1, (3725/60)%60 = 2 and 3725%60 = 5, so
// "1:02:05".
QString hoursMinutesSeconds(qint64 seconds)
{
    seconds = qMax<qint64>(0, seconds);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// The view never navigates by itself; clicked links reach openLink through anchorClicked, which
// hands them to the system.
WebUpdateHtmlView::WebUpdateHtmlView(QWidget *parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

// Returns nothing for any image or style sheet the HTML refers to, so the server's HTML cannot
// make the view load files or other resources.
QVariant WebUpdateHtmlView::loadResource(int, const QUrl &)
{
    return QVariant();
}

// Builds the header, the version rows, the progress bar, the four stacked pages and the timers; no
// request is made here, the check begins from the first showEvent.
TfrmWebUpdate2::TfrmWebUpdate2(WebUpdateHost *host, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , host_(host)
{
    setObjectName(QStringLiteral("TfrmWebUpdate2"));
    setWindowTitle(text("Web Update"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FormParts::headerPanel(this, text("Web Update"), text("Check for an updated version of PROGRAM_NAME!")));

    auto *versions = new QFormLayout;
    lblYourVersion = valueLabel("lblYourVersion", this);
    lblLatestVersion = valueLabel("lblLatestVersion", this);
    lblWebUpdateServer = valueLabel("lblWebUpdateServer", this);
    versions->addRow(text("Your Version:"), lblYourVersion);
    versions->addRow(text("Latest Version:"), lblLatestVersion);
    versions->addRow(text("Web Update Server:"), lblWebUpdateServer);
    layout->addLayout(versions);

    prgStatus = new QProgressBar(this);
    prgStatus->setObjectName(QStringLiteral("prgStatus"));
    prgStatus->setAccessibleName(text("Progress"));
    prgStatus->setTextVisible(false);
    layout->addWidget(prgStatus);

    pgcMain = new QStackedWidget(this);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    tabCheckForUpdate = buildCheckPage();
    tabDownloadInformation = buildInformationPage();
    tabDownloadError = buildErrorPage();
    tabDownloadUpdate = buildDownloadPage();
    for (QWidget *page : {tabCheckForUpdate, tabDownloadInformation, tabDownloadError, tabDownloadUpdate})
        pgcMain->addWidget(page);
    layout->addWidget(pgcMain, 1);

    // Started by FormShow, so the dialog is on screen before CheckForUpdate runs its requests.
    tmrWebUpdate = new QTimer(this);
    tmrWebUpdate->setObjectName(QStringLiteral("tmrWebUpdate"));
    tmrWebUpdate->setSingleShot(true);
    tmrWebUpdate->setInterval(200);
    connect(tmrWebUpdate, &QTimer::timeout, this, [this] {
        tmrWebUpdate->stop();
        CheckForUpdate();
    });
    // Checked against the program's clock, so the close time is the one the
    // answer asked for however the timer is woken.
    tmrAutoClose = new QTimer(this);
    tmrAutoClose->setObjectName(QStringLiteral("tmrAutoClose"));
    tmrAutoClose->setInterval(250);
    connect(tmrAutoClose, &QTimer::timeout, this, &TfrmWebUpdate2::tmrAutoCloseTimer);
    // Refreshes the byte counts ten times a second while a download receives data.
    tmrStatusUpdate = new QTimer(this);
    tmrStatusUpdate->setObjectName(QStringLiteral("tmrStatusUpdate"));
    tmrStatusUpdate->setInterval(100);
    connect(tmrStatusUpdate, &QTimer::timeout, this, &TfrmWebUpdate2::updateStatusLabels);
    // The 5000 ms interval must match the 5.0 seconds that updateTransferRate divides by.
    tmrTransferRate = new QTimer(this);
    tmrTransferRate->setObjectName(QStringLiteral("tmrTransferRate"));
    tmrTransferRate->setInterval(5000);
    connect(tmrTransferRate, &QTimer::timeout, this, &TfrmWebUpdate2::updateTransferRate);

    // A download pass sets the maximum to the file size, so progress from the client during a
    // check sets it back to 100 before showing a percentage.
    connect(&client_, &WebUpdateClient::progress, prgStatus, [this](int percent) {
        prgStatus->setMaximum(100);
        prgStatus->setValue(percent);
    });
    // The client reports each server as it moves between addresses, which is why CheckForUpdate
    // keeps the label text of the server that answered.
    connect(&client_, &WebUpdateClient::serverShown, lblWebUpdateServer, &QLabel::setText);
    FormParts::openAtSize(this, QSize(560, 470));
}

TfrmWebUpdate2::~TfrmWebUpdate2() = default;

// While the check runs "Update Later" is the default; "Update Information" stays disabled until an
// answer allows an update.
QWidget *TfrmWebUpdate2::buildCheckPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabCheckForUpdate"));
    auto *layout = new QVBoxLayout(page);
    lblHTMLUpdate = new WebUpdateHtmlView(page);
    lblHTMLUpdate->setObjectName(QStringLiteral("lblHTMLUpdate"));
    lblHTMLUpdate->setAccessibleName(text("Update Information"));
    connect(lblHTMLUpdate, &QTextBrowser::anchorClicked, this, &TfrmWebUpdate2::openLink);
    layout->addWidget(lblHTMLUpdate, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnUpdate = pageButton("btnUpdate", "Update Information >>", page);
    btnUpdateLater = pageButton("btnUpdateLater", "Update Later", page);
    btnUpdateLater->setDefault(true);
    buttons->addWidget(btnUpdate);
    buttons->addWidget(btnUpdateLater);
    layout->addLayout(buttons);
    connect(btnUpdate, &QPushButton::clicked, this, [this] {
        pgcMain->setCurrentWidget(tabDownloadInformation);
        btnDownloadInformationUpdateNow->setDefault(true);
        btnDownloadInformationUpdateNow->setFocus();
    });
    // Goes through reject, so the question about a downloaded update and closeWindow both apply.
    connect(btnUpdateLater, &QPushButton::clicked, this, &TfrmWebUpdate2::reject);
    return page;
}

QWidget *TfrmWebUpdate2::buildInformationPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabDownloadInformation"));
    auto *layout = new QVBoxLayout(page);
    txtDownloadInformationHTML = new WebUpdateHtmlView(page);
    txtDownloadInformationHTML->setObjectName(QStringLiteral("txtDownloadInformationHTML"));
    txtDownloadInformationHTML->setAccessibleName(text("Changes in the Update"));
    connect(txtDownloadInformationHTML, &QTextBrowser::anchorClicked, this, &TfrmWebUpdate2::openLink);
    layout->addWidget(txtDownloadInformationHTML, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnDownloadInformationUpdateNow = pageButton("btnDownloadInformationUpdateNow", "Update Now! >>", page);
    buttons->addWidget(btnDownloadInformationUpdateNow);
    layout->addLayout(buttons);
    connect(btnDownloadInformationUpdateNow, &QPushButton::clicked, this,
            &TfrmWebUpdate2::btnDownloadInformationUpdateNowClick);
    return page;
}

// Shown by ShowDownloadError; its details view collects every error text shown since FormShow.
QWidget *TfrmWebUpdate2::buildErrorPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabDownloadError"));
    auto *layout = new QVBoxLayout(page);
    auto *problem = new QLabel(text("A problem has occurred while attempting to access the Web Update."), page);
    problem->setWordWrap(true);
    QFont bold = problem->font();
    bold.setBold(true);
    problem->setFont(bold);
    layout->addWidget(problem);
    auto *advice = new QLabel(text("Please try again later, as there may be a problem with your Internet connection or "
                                   "the Update Servers.  ")
                                  + QStringLiteral("\n\n")
                                  + text("If you continue to experience problems, you can also download your Update "
                                         "from our Web Site."),
                              page);
    advice->setWordWrap(true);
    layout->addWidget(advice);
    memErrorHTML = new WebUpdateHtmlView(page);
    memErrorHTML->setObjectName(QStringLiteral("memErrorHTML"));
    memErrorHTML->setAccessibleName(text("Error Details"));
    connect(memErrorHTML, &QTextBrowser::anchorClicked, this, &TfrmWebUpdate2::openLink);
    layout->addWidget(memErrorHTML, 1);
    auto *buttons = new QHBoxLayout;
    btnWebSite = pageButton("btnWebSite", "Visit the PROGRAM_NAME Website...", page);
    btnExitUpdateLater = pageButton("btnExitUpdateLater", "Exit and Update Later", page);
    buttons->addWidget(btnWebSite);
    buttons->addStretch();
    buttons->addWidget(btnExitUpdateLater);
    layout->addLayout(buttons);
    // Opens the product web site directly, without leaving the dialog.
    connect(btnWebSite, &QPushButton::clicked, this, [] { OpenProductWebSite(); });
    connect(btnExitUpdateLater, &QPushButton::clicked, this, &TfrmWebUpdate2::reject);
    return page;
}

QWidget *TfrmWebUpdate2::buildDownloadPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabDownloadUpdate"));
    auto *layout = new QVBoxLayout(page);
    auto *rows = new QFormLayout;
    lblBytesDownloaded = valueLabel("lblBytesDownloaded", page);
    lblBytesRemaining = valueLabel("lblBytesRemaining", page);
    lblTransferRate = valueLabel("lblTransferRate", page);
    rows->addRow(text("Downloaded:"), lblBytesDownloaded);
    rows->addRow(text("Download Remaining:"), lblBytesRemaining);
    rows->addRow(text("Transfer Rate:"), lblTransferRate);
    layout->addLayout(rows);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    btnResumeDownload = pageButton("btnResumeDownload", "Resume Update", page);
    btnInstallUpdateLater = pageButton("btnInstallUpdateLater", "Cancel Update", page);
    btnInstallUpdate = pageButton("btnInstallUpdate", "Install Update Now! >>", page);
    buttons->addWidget(btnResumeDownload);
    buttons->addStretch();
    buttons->addWidget(btnInstallUpdateLater);
    buttons->addWidget(btnInstallUpdate);
    layout->addLayout(buttons);
    connect(btnResumeDownload, &QPushButton::clicked, this, &TfrmWebUpdate2::btnResumeDownloadClick);
    connect(btnInstallUpdateLater, &QPushButton::clicked, this, &TfrmWebUpdate2::reject);
    connect(btnInstallUpdate, &QPushButton::clicked, this, &TfrmWebUpdate2::btnInstallUpdateClick);
    return page;
}

// FormShow runs only on the first showing, so hiding and showing the dialog again does not start a
// second check.
void TfrmWebUpdate2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

// Puts every page, button and label back to its waiting state before the check; the stored
// addresses are reloaded here and replaced only by a good answer.
void TfrmWebUpdate2::FormShow()
{
    tmrAutoClose->stop();
    btnInstallUpdate->setEnabled(false);
    btnResumeDownload->setEnabled(false);
    btnInstallUpdateLater->setEnabled(true);
    urls_ = LoadUpdateUrls();
    errorHtml_.clear();
    memErrorHTML->clear();
    lblWebUpdateServer->clear();
    // Today's date is recorded before the check runs, so a failed or cancelled check still counts
    // as this week's check.
    App().Settings.LastWeeklyCheck = Clock::today();
    pgcMain->setCurrentWidget(tabCheckForUpdate);
    lblYourVersion->setText(YourVersionText());
    lblLatestVersion->clear();
    lblHTMLUpdate->setHtml(text("Please wait while PROGRAM_NAME checks for an updated version!"));
    txtDownloadInformationHTML->setHtml(text("The updated version of PROGRAM_NAME contains many great new features!"));
    prgStatus->setMaximum(100);
    prgStatus->setValue(0);
    btnUpdate->setEnabled(false);
    btnUpdateLater->setEnabled(true);
    for (QLabel *label : {lblBytesDownloaded, lblBytesRemaining, lblTransferRate})
        label->setText(text("Please Wait..."));
    // Proxy settings are applied before the timer fires, so every request in the check uses them.
    client_.applyProxy(App().Settings);
    tmrWebUpdate->start();
}

// Tries each address until an answer parses; a Cancelled result closes the window at once.
// Example: address A answers "not compatible with this version" and B refuses the connection: the
// error shown is A's message beside A's server name, since only A counts as answered.
void TfrmWebUpdate2::CheckForUpdate()
{
    // What a server answered outweighs a later address that could not be
    // reached: "not compatible with this version" is the server's word, a
    // refused connection only says that address is down.
    QString lastError;
    std::optional<QString> lastAnswer;
    // The server named beside the error is the one whose answer is shown,
    // not the last address tried.
    QString answeredServer;
    std::unique_ptr<TWebUpdateServerInformation> found;
    for (const QString &address : UpdateUrlOrder(urls_, pickAddress)) {
        const QUrl url(address);
        const FormFields form = BuildUpdateRequestForm(url, Clock::now());
        QString error;
        QByteArray answer;
        const int result = client_.PostUpdateRequest(url, form, error, answer);
        if (result == WebUpdateClient::Cancelled) {
            closeWindow();
            return;
        }
        if (result == WebUpdateClient::Received) {
            auto info = std::make_unique<TWebUpdateServerInformation>();
            // An answer that fails to parse leaves its parse error in error, and the loop goes on
            // to the next address.
            if (ParseServerInformation(answer, *info, error)) {
                found = std::move(info);
                break;
            }
        }
        lastError = error;
        if (client_.answered()) {
            lastAnswer = error;
            answeredServer = lblWebUpdateServer->text();
        }
    }
    // If the window began closing while the requests ran, nothing more is shown.
    if (closing_)
        return;
    if (!found) {
        // Restores the answering server's name, which later addresses tried may have replaced in
        // the label.
        if (lastAnswer)
            lblWebUpdateServer->setText(answeredServer);
        ShowDownloadError(lastAnswer.value_or(lastError));
        return;
    }
    // The answer is kept in info_, which the download and its page buttons use from here on.
    info_ = std::move(found);
    lblLatestVersion->setText(LatestVersionText(*info_));
    // The server's own list of addresses replaces the stored one and is saved for later checks.
    urls_ = UrlsFromAnswer(info_->URLs);
    SaveUpdateUrls(urls_);

    // A forced update skips the information page and starts downloading straight away.
    if (info_->UpdateAllowed && info_->ForceUpdate) {
        btnDownloadInformationUpdateNowClick();
    } else if (info_->UpdateAllowed) {
        btnUpdate->setEnabled(true);
        btnUpdate->setDefault(true);
        btnUpdate->setFocus();
        btnUpdateLater->setEnabled(false);
        lblHTMLUpdate->setHtml(SubstituteTerms(info_->UpdateInfoMessage));
        txtDownloadInformationHTML->setHtml(SubstituteTerms(info_->UpdateVersionChanges));
    } else {
        btnUpdate->setEnabled(false);
        btnUpdateLater->setEnabled(true);
        btnUpdateLater->setDefault(true);
        lblHTMLUpdate->setHtml(SubstituteTerms(info_->UpdateInfoMessage));
        // Auto-close applies only to an error-free answer with a positive delay, capped at
        // WebUpdate::MaxCloseDelayMs; a larger request waits only the cap.
        if (!info_->ErrorOccurred && info_->WebUpdateCloseDelay > 0) {
            closeAt_ = Clock::now().addMSecs(qMin(info_->WebUpdateCloseDelay, WebUpdate::MaxCloseDelayMs));
            tmrAutoClose->start();
        }
    }
}

// Stops the download timers and shows the error page, appending to earlier errors. Example: "A"
// then "B" shows as A, a blank line, B; an empty later text adds nothing. The text is HTML-escaped
// first, so server messages show literally.
void TfrmWebUpdate2::ShowDownloadError(const QString &errorText)
{
    stopTimers();
    pgcMain->setCurrentWidget(tabDownloadError);
    btnExitUpdateLater->setDefault(true);
    const QString escaped = errorText.toHtmlEscaped();
    if (errorHtml_.isEmpty())
        errorHtml_ = escaped;
    else if (!escaped.isEmpty())
        errorHtml_ += QStringLiteral("<br><br>") + escaped;
    // The messages' double spaces after a full stop are kept.
    memErrorHTML->setHtml(QStringLiteral("<div style=\"white-space:pre-wrap\">") + errorHtml_ + QStringLiteral("</div>"));
}

// Checked every 250 ms; an invalid closeAt_ means no deadline has been set.
void TfrmWebUpdate2::tmrAutoCloseTimer()
{
    if (closeAt_.isValid() && Clock::now() >= closeAt_)
        closeWindow();
}

// Needs a parsed answer in info_; each call builds a new UpdateDownload from it and the update
// public key, replacing any earlier one.
void TfrmWebUpdate2::btnDownloadInformationUpdateNowClick()
{
    if (!info_)
        return;
    pgcMain->setCurrentWidget(tabDownloadUpdate);
    btnInstallUpdateLater->setDefault(true);
    download_ = std::make_unique<UpdateDownload>(client_, *info_, updatePublicKey);
    connect(download_.get(), &UpdateDownload::passStarted, this, [this] {
        // At least 1, so a zero file size still gives the bar a valid range.
        prgStatus->setMaximum(qMax(1, int(download_->fileSize())));
        // Starting from the resume position, the first rate reading counts only bytes received in
        // this pass.
        lastTotal_ = download_->resumePosition();
        updateStatusLabels();
        stopTimers();
    });
    connect(download_.get(), &UpdateDownload::received, this, [this] {
        // Clamped, so a total beyond the reported size never overflows the bar.
        prgStatus->setValue(int(qMin<qint64>(download_->totalReceived(), prgStatus->maximum())));
        // The status and rate timers start with the first bytes of a pass and stop when the pass
        // ends.
        if (!tmrStatusUpdate->isActive())
            tmrStatusUpdate->start();
        if (!tmrTransferRate->isActive())
            tmrTransferRate->start();
    });
    prgStatus->setValue(0);
    // Reset only here; a resume calls DownloadUpdate without it, so the earlier data is continued.
    download_->ResetDownload();
    DownloadUpdate();
}

// Runs one download pass. A complete pass goes on to verification; a failure the download can
// handle offers "Resume Update"; any other failure shows the error page. Nothing happens after a
// cancel or once the window is closing.
void TfrmWebUpdate2::DownloadUpdate()
{
    const UpdateDownload::PassResult result = download_->DownloadUpdate();
    if (result == UpdateDownload::Cancelled || closing_)
        return;
    if (result == UpdateDownload::Complete) {
        updateStatusLabels();
        stopTimers();
        lblBytesRemaining->setText(text("Download Complete!"));
        SaveAndVerifyUpdate();
        return;
    }
    if (download_->HandleDownloadFailure(download_->resumable())) {
        updateStatusLabels();
        stopTimers();
        ShowInfoMessage(text("A problem occurred while downloading the Web Update.") + QStringLiteral("\n\n")
                        + text("If you would like to Resume the Web Update Download, select the 'Resume Update' button.  "
                               "If you would like to update another time select the 'Cancel Update' button."));
        btnResumeDownload->setEnabled(true);
        btnResumeDownload->setDefault(true);
        return;
    }
    ShowDownloadError(download_->failureText());
}

// Disabled first, so a second click cannot start another pass while this one runs.
void TfrmWebUpdate2::btnResumeDownloadClick()
{
    btnResumeDownload->setEnabled(false);
    DownloadUpdate();
}

// Only a Verified result enables the install button; any other result shows the verify error
// instead.
void TfrmWebUpdate2::SaveAndVerifyUpdate()
{
    if (download_->SaveAndVerifyUpdate() != UpdateDownload::Verified) {
        ShowDownloadError(download_->verifyError());
        return;
    }
    btnInstallUpdate->setEnabled(true);
    btnInstallUpdate->setDefault(true);
    ShowInfoMessage(text("Your PROGRAM_NAME Update is downloaded!  Please click on \"Install Update Now\" to install "
                         "this new update."));
}

// Needs a saved file. The buttons are disabled so nothing else starts; with a host, backups are
// made first and the program is asked to end after the dialog closes. Without a host, only the
// folder and the message are shown.
void TfrmWebUpdate2::btnInstallUpdateClick()
{
    if (!download_ || download_->savedPath().isEmpty())
        return;
    btnInstallUpdate->setEnabled(false);
    btnInstallUpdateLater->setEnabled(false);
    btnResumeDownload->setEnabled(false);
    if (host_)
        host_->createUpdateBackups();
    // The program never runs what it downloaded: the user installs the
    // checked file from the folder it is shown in.
    const QString path = download_->savedPath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    ShowInfoMessage(text("The checked Update has been saved as:") + QStringLiteral("\n\n") + QDir::toNativeSeparators(path)
                    + QStringLiteral("\n\n")
                    + text("Its folder is now shown.  Please close all copies of PROGRAM_NAME, then open the Update "
                           "there to install it.  Once the Update has finished, please start PROGRAM_NAME again as "
                           "normal."));
    closeWindow();
    if (host_)
        host_->endProgram();
}

// Once closing has begun this only closes the dialog. While a checked download waits to be
// installed, the user must confirm; any answer but Yes keeps the dialog open.
void TfrmWebUpdate2::reject()
{
    if (closing_) {
        QDialog::reject();
        return;
    }
    if (btnInstallUpdate->isEnabled()
        && ShowTaskMessage(text("Are you sure you wish to cancel without installing the Web Update you have downloaded?"),
                           IconQuestion, ButtonYes | ButtonNo)
               != mrYes)
        return;
    closeWindow();
}

// closing_ is set first, so a check or download pass that returns after the cancel sees it and
// shows nothing; the timers stop so no auto-close or status tick fires on a closing form.
void TfrmWebUpdate2::closeWindow()
{
    closing_ = true;
    tmrAutoClose->stop();
    tmrWebUpdate->stop();
    stopTimers();
    client_.cancel();
    if (download_)
        download_->ReleaseDownload();
    QDialog::reject();
}

void TfrmWebUpdate2::stopTimers()
{
    tmrStatusUpdate->stop();
    tmrTransferRate->stop();
}

// The rate is the average over the whole pass. Example: 512000 bytes in 10000 ms is 51200 bytes/s;
// of a 1024000-byte file 512000 remain, shown as "500 KB in 0:00:10". While the rate is zero the
// remaining label keeps its text.
void TfrmWebUpdate2::updateStatusLabels()
{
    if (!download_)
        return;
    const qint64 total = download_->totalReceived();
    const qint64 size = download_->fileSize();
    const qint64 elapsedMs = download_->elapsedMs();
    lblBytesDownloaded->setText(text("%1 KB of %2 KB in %3")
                                    .arg(total / 1024)
                                    .arg(size / 1024)
                                    .arg(hoursMinutesSeconds(elapsedMs / 1000)));
    const double rate = elapsedMs > 0 ? double(total) / (double(elapsedMs) / 1000.0) : 0.0;
    if (rate > 0) {
        const qint64 remaining = qMax<qint64>(0, size - total);
        lblBytesRemaining->setText(
            text("%1 KB in %2").arg(remaining / 1024).arg(hoursMinutesSeconds(qint64(double(remaining) / rate))));
    }
    prgStatus->setValue(int(qMin<qint64>(total, prgStatus->maximum())));
}

// Bytes since the last tick over the 5-second interval. Example: 256000 new bytes give 256000 /
// 1024 / 5 = 50.0 KB/s.
void TfrmWebUpdate2::updateTransferRate()
{
    if (!download_)
        return;
    const qint64 total = download_->totalReceived();
    lblTransferRate->setText(text("%1 KB/s").arg(FormatFloat(QStringLiteral("0.0"), double(total - lastTotal_) / 1024.0 / 5.0)));
    lastTotal_ = total;
}

// Only web and mail links are handed on; a failure is reported instead of being ignored.
void TfrmWebUpdate2::openLink(const QUrl &url)
{
    if (!OpenWebOrMailUrl(url))
        ShowTaskMessage(text("Unable to start web browser. Please ensure it is correctly setup."), IconWarning, ButtonOk);
}

namespace ExchangeServices {

// Does nothing when web update is disabled in the settings; the modal scope lasts while the dialog
// runs, and the form is destroyed when exec returns.
void ShowWebUpdate(QWidget *owner, WebUpdateHost *host)
{
    if (App().Settings.DisableWebUpdate)
        return;
    ModalDialogScope modal;
    TfrmWebUpdate2 form(host, owner);
    form.exec();
}

} // namespace ExchangeServices
