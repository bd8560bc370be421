#pragma once

#include "exchange/webupdate.h"

#include <QByteArray>
#include <QDateTime>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>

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
};

// The download of an update file into memory: one request pass at a time,
// resumed from shortly before a break, then saved into the downloads folder
// and checked against the CRC-32 and the signature of the server's answer.
class UpdateDownload : public QObject
{
    Q_OBJECT
public:
    enum PassResult { Complete, Cancelled, Broken };
    enum VerifyResult { Verified, NotSaved, CheckFailed };

    UpdateDownload(WebUpdateClient &client, const TWebUpdateServerInformation &info, QObject *parent = nullptr);

    // Empties the buffer and all counts.
    void ResetDownload();
    // One request pass. Broken: failureText() and resumable() say why.
    PassResult DownloadUpdate();
    // After a broken pass: true when a resume is offered (the position moves
    // back by the overlap); false when it is not and the buffer is dropped.
    bool HandleDownloadFailure(bool resumable);
    // Saves the buffer into the downloads folder and checks it.
    VerifyResult SaveAndVerifyUpdate();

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
    QString savedPath() const { return savedPath_; }
    // The Range header of the last request.
    QByteArray lastRange() const { return lastRange_; }

signals:
    // A pass starts (its request is sent).
    void passStarted();
    // Bytes arrived.
    void received();

private:
    void writeData(QNetworkReply *reply);

    WebUpdateClient &client_;
    TWebUpdateServerInformation info_;
    qint64 resumePosition_ = 0;
    qint64 bytesThisPass_ = 0;
    qint64 writePosition_ = 0;
    QDateTime passStart_;
    qint64 earlierMs_ = 0;
    QByteArray buffer_;
    QString fileName_;
    QString savedPath_;
    QString failureText_;
    QString verifyError_;
    QByteArray lastRange_;
    bool resumable_ = false;
    bool statusChecked_ = false;
    bool overflow_ = false;
};
