#pragma once

#include "exchange/webupdate.h"
#include "platform/ownfile.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QNetworkReply;
class QNetworkRequest;

// The update server's two exchanges over HTTP: the request of the check and
// the download of the update file. Each call waits for its answer while the
// window's events go on, so the window stays responsive and its cancel reaches
// the running call (cancel()).
class WebUpdateClient : public QObject
{
    Q_OBJECT
public:
    enum PostResult { Received = 0, Cancelled = 1, Failed = 2 };

    explicit WebUpdateClient(QObject *parent = nullptr);

    // The proxy of the settings, or none.
    void applyProxy(const TSettings &settings);

    // Posts the form to url; Received with the answer's text, Cancelled, or
    // Failed with the error text (possibly empty).
    int PostUpdateRequest(const QUrl &url, const FormFields &form, QString &error, QByteArray &answer);
    // Whether the server of the last request answered it in full (its
    // details, an error status, a redirect), whatever it said, rather than
    // the request failing on its way: no connection, no answer in time or
    // one broken off, an address not used.
    bool answered() const { return answered_; }

    // Stops the running exchange; it then reads as cancelled.
    void cancel();
    bool cancelled() const { return cancelled_; }

    QNetworkAccessManager &manager() { return manager_; }
    // A request with the user agent, the read time-out and the checked
    // redirects set.
    QNetworkRequest request(const QUrl &url) const;
    // Follows the reply's redirects to addresses that may be used; any other
    // ends the reply.
    void watchRedirects(QNetworkReply *reply);
    // Waits for the reply to finish, processing the window's events meanwhile.
    void wait(QNetworkReply *reply);
    // Why the reply's redirects ended it (one refused, or too many), or
    // nothing when they did not.
    static QString redirectFailure(QNetworkReply *reply);
    // A reply's status line as the error page tells it.
    static QString statusText(QNetworkReply *reply);

signals:
    // Progress of the check in percent (0, 33, 66, 100).
    void progress(int percent);
    // The server being asked ("https://host").
    void serverShown(const QString &text);

private:
    QNetworkAccessManager manager_;
    QPointer<QNetworkReply> running_;
    bool cancelled_ = false;
    bool answered_ = false;
};

// The download of an update file: one request pass at a time, streamed in
// small chunks into a partial file beside the file's final name, resumed
// from that file shortly before a break, then checked against the CRC-32 and
// the signature of the server's answer. Only a file that passes both takes
// its final name; any other is removed.
class UpdateDownload : public QObject
{
    Q_OBJECT
public:
    enum PassResult { Complete, Cancelled, Broken };
    enum VerifyResult { Verified, NotSaved, CheckFailed };

    // publicKey: the key the file's signature must match (base64 of its 32
    // bytes). maxFileSize: the largest file size accepted from the answer.
    UpdateDownload(WebUpdateClient &client, const TWebUpdateServerInformation &info,
                   const QString &publicKey = QLatin1String(WebUpdate::PublicKey),
                   qint64 maxFileSize = WebUpdate::MaxUpdateFileSize, QObject *parent = nullptr);
    // An unfinished download's partial file goes with it.
    ~UpdateDownload() override;

    // Drops the partial file and all counts.
    void ResetDownload();
    // One request pass. Broken: failureText() and resumable() say why.
    PassResult DownloadUpdate();
    // After a broken pass: true when a resume is offered (the position moves
    // back by the overlap); false when it is not and the partial file is
    // dropped.
    bool HandleDownloadFailure(bool resumable);
    // Checks the partial file and, when it passes, gives it its final name
    // in the downloads folder.
    VerifyResult SaveAndVerifyUpdate();
    // Drops the partial file (a checked file stays). A pass running meanwhile
    // writes nothing more.
    void ReleaseDownload();

    QString failureText() const { return failureText_; }
    bool resumable() const { return resumable_; }
    QString verifyError() const { return verifyError_; }

    qint64 resumePosition() const { return resumePosition_; }
    qint64 bytesThisPass() const { return bytesThisPass_; }
    qint64 totalReceived() const { return resumePosition_ + bytesThisPass_; }
    qint64 fileSize() const { return info_.UpdateFileSize; }
    // Seconds of downloading, over all passes.
    qint64 elapsedMs() const;
    QString fileName() const { return fileName_; }
    // The checked file (empty until one is).
    QString savedPath() const { return savedPath_; }
    // Where the bytes go while they arrive.
    QString partialPath() const;
    // The Range header of the last request.
    QByteArray lastRange() const { return lastRange_; }
    // The most bytes taken from the reply at once, and the most that waited
    // in it unread: what the download holds in memory.
    qint64 largestRead() const { return largestRead_; }
    qint64 largestWaiting() const { return largestWaiting_; }

signals:
    // A pass starts (its request is sent).
    void passStarted();
    // Bytes arrived.
    void received();

private:
    bool openPartial();
    void writeData(QNetworkReply *reply);

    WebUpdateClient &client_;
    TWebUpdateServerInformation info_;
    QString publicKey_;
    qint64 maxFileSize_ = 0;
    qint64 resumePosition_ = 0;
    qint64 bytesThisPass_ = 0;
    qint64 writePosition_ = 0;
    QDateTime passStart_;
    qint64 earlierMs_ = 0;
    std::unique_ptr<QFile> partial_;
    // The partial file this download made; a pass resumes only into it.
    FileIdentity partialId_;
    QString fileName_;
    QString savedPath_;
    QString failureText_;
    QString verifyError_;
    QByteArray lastRange_;
    qint64 largestRead_ = 0;
    qint64 largestWaiting_ = 0;
    bool resumable_ = false;
    bool statusChecked_ = false;
    bool overflow_ = false;
    bool writeFailed_ = false;
};
