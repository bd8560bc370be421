#include "exchange/webupdateclient.h"

#include "core/appglobals.h"
#include "core/translation.h"
#include "platform/apppaths.h"
#include "platform/clock.h"
#include "platform/wholefile.h"

#include <QEventLoop>
#include <QHttpMultiPart>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

namespace {

QString text(const char *source)
{
    return TranslateText(QString::fromUtf8(source));
}

const char *const RedirectRefused = "purvexaRedirectRefused";

} // namespace

// -- the client -----------------------------------------------------------------

WebUpdateClient::WebUpdateClient(QObject *parent)
    : QObject(parent)
{
    manager_.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

void WebUpdateClient::applyProxy(const TSettings &settings)
{
    if (settings.UseProxyServer && !settings.ProxyServer.trimmed().isEmpty())
        manager_.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, settings.ProxyServer.trimmed(),
                                        quint16(settings.ProxyPort), settings.ProxyUsername, settings.ProxyPassword));
    else
        manager_.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

QNetworkRequest WebUpdateClient::request(const QUrl &url) const
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, UpdateUserAgent());
    request.setTransferTimeout(WebUpdate::ReadTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    return request;
}

void WebUpdateClient::watchRedirects(QNetworkReply *reply)
{
    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &target) {
        if (IsAllowedUpdateAddress(reply->url().resolved(target))) {
            emit reply->redirectAllowed();
        } else {
            reply->setProperty(RedirectRefused, true);
            reply->abort();
        }
    });
}

void WebUpdateClient::wait(QNetworkReply *reply)
{
    running_ = reply;
    if (!reply->isFinished()) {
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    running_ = nullptr;
}

void WebUpdateClient::cancel()
{
    cancelled_ = true;
    if (running_)
        running_->abort();
}

QString WebUpdateClient::statusText(QNetworkReply *reply)
{
    return text("Transfer ended with code %1 - %2")
        .arg(QString::number(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()),
             reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
}

int WebUpdateClient::PostUpdateRequest(const QUrl &url, const FormFields &form, QString &error, QByteArray &answer)
{
    answer.clear();
    if (!url.isValid() || url.host().isEmpty() || !IsAllowedUpdateAddress(url))
        return Failed;
    emit progress(0);
    emit progress(33);
    emit serverShown(url.scheme().toLower() + QStringLiteral("://") + url.host());

    QUrl target = url;
    target.setQuery(QString());
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto &field : form) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(field.first));
        part.setBody(field.second.toUtf8());
        multi->append(part);
    }
    QNetworkReply *reply = manager_.post(request(target), multi);
    multi->setParent(reply);
    watchRedirects(reply);
    wait(reply);
    reply->deleteLater();

    int result = Received;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (cancelled_) {
        result = Cancelled;
    } else if (reply->property(RedirectRefused).toBool()) {
        error = text("Error: %1").arg(reply->errorString());
        result = Failed;
    } else if (status != 0 && status != 200) {
        error = statusText(reply);
        result = Failed;
    } else if (reply->error() != QNetworkReply::NoError) {
        switch (reply->error()) {
        case QNetworkReply::OperationCanceledError:
        case QNetworkReply::TimeoutError:
            error = text("A Read Timeout has occurred while downloading the Update.");
            break;
        default:
            error = text("Error: %1").arg(reply->errorString());
            break;
        }
        result = Failed;
    } else {
        answer = reply->readAll();
        emit progress(66);
    }
    emit progress(100);
    return result;
}

// -- the download ---------------------------------------------------------------

UpdateDownload::UpdateDownload(WebUpdateClient &client, const TWebUpdateServerInformation &info, QObject *parent)
    : QObject(parent)
    , client_(client)
    , info_(info)
{
    fileName_ = UpdateFileNameFromUrl(QUrl(info.UpdateURL));
}

void UpdateDownload::ResetDownload()
{
    resumePosition_ = 0;
    bytesThisPass_ = 0;
    writePosition_ = 0;
    earlierMs_ = 0;
    buffer_.clear();
    savedPath_.clear();
}

qint64 UpdateDownload::elapsedMs() const
{
    if (!passStart_.isValid())
        return earlierMs_;
    return earlierMs_ + qMax<qint64>(0, passStart_.msecsTo(Clock::now()));
}

void UpdateDownload::writeData(QNetworkReply *reply)
{
    if (!statusChecked_) {
        statusChecked_ = true;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 200 && resumePosition_ > 0) {
            // The server sends the whole file again, not the part asked for:
            // it goes in from the start.
            resumePosition_ = 0;
            writePosition_ = 0;
            buffer_.clear();
        } else if (status == 206) {
            static const QRegularExpression range(QStringLiteral("^bytes\\s+(\\d+)-"));
            const QRegularExpressionMatch m =
                range.match(QString::fromLatin1(reply->rawHeader(QByteArrayLiteral("Content-Range"))));
            if (m.hasMatch()) {
                const qint64 from = m.captured(1).toLongLong();
                if (from != resumePosition_ && from <= buffer_.size()) {
                    resumePosition_ = from;
                    writePosition_ = from;
                }
            }
        } else if (status != 200) {
            return;
        }
    }
    const QByteArray data = reply->readAll();
    if (data.isEmpty())
        return;
    if (writePosition_ + data.size() > qint64(info_.UpdateFileSize)) {
        // More than the file's size: not this file.
        overflow_ = true;
        reply->abort();
        return;
    }
    if (buffer_.size() < writePosition_ + data.size())
        buffer_.resize(writePosition_ + data.size());
    memcpy(buffer_.data() + writePosition_, data.constData(), size_t(data.size()));
    writePosition_ += data.size();
    bytesThisPass_ = writePosition_ - resumePosition_;
    emit received();
}

UpdateDownload::PassResult UpdateDownload::DownloadUpdate()
{
    failureText_.clear();
    resumable_ = false;
    overflow_ = false;
    statusChecked_ = false;
    const QUrl url(info_.UpdateURL);
    if (!IsAllowedUpdateAddress(url)) {
        failureText_ = text("Error: %1").arg(text("The address of the update may not be used."));
        return Broken;
    }
    passStart_ = Clock::now();
    if (resumePosition_ != 0 || bytesThisPass_ != 0) {
        resumePosition_ = qMax<qint64>(0, resumePosition_);
        bytesThisPass_ = 0;
    }
    writePosition_ = resumePosition_;
    lastRange_ = "bytes=" + QByteArray::number(resumePosition_) + '-' + QByteArray::number(info_.UpdateFileSize);
    QNetworkRequest request = client_.request(url);
    request.setRawHeader(QByteArrayLiteral("Range"), lastRange_);
    QNetworkReply *reply = client_.manager().get(request);
    client_.watchRedirects(reply);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { writeData(reply); });
    emit passStarted();
    client_.wait(reply);
    if (reply->bytesAvailable() > 0)
        writeData(reply);
    reply->deleteLater();

    if (client_.cancelled()) {
        buffer_.clear();
        return Cancelled;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (overflow_) {
        failureText_ = text("Complete update file was not downloaded");
        return Broken;
    }
    if (reply->property(RedirectRefused).toBool()) {
        failureText_ = text("Error: %1").arg(reply->errorString());
        return Broken;
    }
    if (status != 0 && status != 200 && status != 206) {
        failureText_ = WebUpdateClient::statusText(reply);
        return Broken;
    }
    switch (reply->error()) {
    case QNetworkReply::NoError:
        if (totalReceived() == info_.UpdateFileSize)
            return Complete;
        failureText_ = text("Complete update file was not downloaded");
        resumable_ = true;
        return Broken;
    case QNetworkReply::RemoteHostClosedError:
        resumable_ = true;
        return Broken;
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        failureText_ = text("A Read Timeout has occurred while downloading the Update.");
        resumable_ = true;
        return Broken;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        failureText_ = reply->errorString();
        resumable_ = true;
        return Broken;
    default:
        failureText_ = text("Error: %1").arg(reply->errorString());
        return Broken;
    }
}

bool UpdateDownload::HandleDownloadFailure(bool resumable)
{
    if (resumable && bytesThisPass_ != 0) {
        earlierMs_ += qMax<qint64>(0, passStart_.msecsTo(Clock::now()));
        passStart_ = QDateTime();
        resumePosition_ = qMax<qint64>(0, resumePosition_ + bytesThisPass_ - WebUpdate::ResumeOverlap);
        bytesThisPass_ = 0;
        return true;
    }
    buffer_.clear();
    return false;
}

UpdateDownload::VerifyResult UpdateDownload::SaveAndVerifyUpdate()
{
    const QString folder = UpdateDownloadsFolder();
    const QByteArray data = buffer_.left(info_.UpdateFileSize);
    buffer_.clear();
    savedPath_ = folder + fileName_;
    if (App().DocumentsFolder.isEmpty() || !AppPaths::makeFolder(folder) || !WriteWholeFile(savedPath_, data)) {
        verifyError_ = text("An Error occurred while saving the Update File to your computer.");
        return NotSaved;
    }
    QString crcError;
    const std::optional<quint32> crc = FileCrc32(savedPath_, &crcError);
    if (!crc) {
        verifyError_ = crcError;
        return CheckFailed;
    }
    QByteArray saved;
    if (*crc != info_.UpdateFileCRC32 || !ReadWholeFile(savedPath_, saved)
        || !VerifyUpdateSignature(saved, info_.UpdateSignature, App().Settings.UpdatePublicKey)) {
        verifyError_ = text("An error occurred while checking the contents of the Update.  Please try again.");
        return CheckFailed;
    }
    return Verified;
}
