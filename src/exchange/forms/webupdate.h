#pragma once

#include "exchange/webupdate.h"
#include "exchange/webupdateclient.h"

#include <QDateTime>
#include <QDialog>
#include <QTextBrowser>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;

// What installing a downloaded update needs of the program: the backups made
// before it, and the end of the program afterwards.
class WebUpdateHost
{
public:
    virtual ~WebUpdateHost() = default;
    // The automatic database backup and the program backup.
    virtual void createUpdateBackups() = 0;
    // Ends the program as its Exit command does.
    virtual void endProgram() = 0;
};

// HTML from the update server: shown, its links opened by the desktop, and
// nothing it names loaded (no pictures from this computer's files).
class WebUpdateHtmlView : public QTextBrowser
{
    Q_OBJECT
public:
    explicit WebUpdateHtmlView(QWidget *parent = nullptr);
    QVariant loadResource(int type, const QUrl &name) override;
};

// "Web Update": asks the update servers whether a newer version exists,
// shows it, downloads it, checks it and hands it to the user to install.
class TfrmWebUpdate2 : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmWebUpdate2(WebUpdateHost *host, QWidget *owner = nullptr);
    ~TfrmWebUpdate2() override;

    // Picks the address asked first; tests choose it.
    RandomSource pickAddress = SystemRandom();
    // The key a download's signature must match: the program's own; tests
    // sign with theirs.
    QString updatePublicKey = QLatin1String(WebUpdate::PublicKey);

    QLabel *lblYourVersion = nullptr;
    QLabel *lblLatestVersion = nullptr;
    QLabel *lblWebUpdateServer = nullptr;
    QProgressBar *prgStatus = nullptr;
    QStackedWidget *pgcMain = nullptr;

    QWidget *tabCheckForUpdate = nullptr;
    WebUpdateHtmlView *lblHTMLUpdate = nullptr;
    QPushButton *btnUpdate = nullptr;
    QPushButton *btnUpdateLater = nullptr;

    QWidget *tabDownloadInformation = nullptr;
    WebUpdateHtmlView *txtDownloadInformationHTML = nullptr;
    QPushButton *btnDownloadInformationUpdateNow = nullptr;

    QWidget *tabDownloadError = nullptr;
    WebUpdateHtmlView *memErrorHTML = nullptr;
    QPushButton *btnWebSite = nullptr;
    QPushButton *btnExitUpdateLater = nullptr;

    QWidget *tabDownloadUpdate = nullptr;
    QLabel *lblBytesDownloaded = nullptr;
    QLabel *lblBytesRemaining = nullptr;
    QLabel *lblTransferRate = nullptr;
    QPushButton *btnInstallUpdate = nullptr;
    QPushButton *btnInstallUpdateLater = nullptr;
    QPushButton *btnResumeDownload = nullptr;

    QTimer *tmrWebUpdate = nullptr;
    QTimer *tmrAutoClose = nullptr;
    QTimer *tmrStatusUpdate = nullptr;
    QTimer *tmrTransferRate = nullptr;

    // Runs the whole check and chooses the page.
    void CheckForUpdate();
    void ShowDownloadError(const QString &text);
    // The auto-close timer's check: closes the window once the clock has
    // reached the close time the answer asked for.
    void tmrAutoCloseTimer();
    void btnDownloadInformationUpdateNowClick();
    void btnResumeDownloadClick();
    void btnInstallUpdateClick();
    // The three cancel buttons, Esc and the close box.
    void reject() override;

    // The parsed answer of the check (null before one).
    const TWebUpdateServerInformation *serverInformation() const { return info_.get(); }
    UpdateDownload *download() const { return download_.get(); }
    QDateTime autoCloseTime() const { return closeAt_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildCheckPage();
    QWidget *buildInformationPage();
    QWidget *buildErrorPage();
    QWidget *buildDownloadPage();
    void FormShow();
    void DownloadUpdate();
    void SaveAndVerifyUpdate();
    void updateStatusLabels();
    void updateTransferRate();
    void stopTimers();
    void closeWindow();
    void openLink(const QUrl &url);

    WebUpdateHost *host_ = nullptr;
    WebUpdateClient client_;
    std::unique_ptr<TWebUpdateServerInformation> info_;
    std::unique_ptr<UpdateDownload> download_;
    QStringList urls_;
    QString errorHtml_;
    QDateTime closeAt_;
    qint64 lastTotal_ = 0;
    bool shown_ = false;
    bool closing_ = false;
};

namespace ExchangeServices {
// Help > "Web Update...": nothing while web update is off.
void ShowWebUpdate(QWidget *owner, WebUpdateHost *host);
}
