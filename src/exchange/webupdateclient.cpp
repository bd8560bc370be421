#include "exchange/webupdateclient.h"

#include "core/appglobals.h"
#include "core/translation.h"
#include "platform/apppaths.h"
#include "platform/clock.h"
#include "platform/ownfile.h"
#include "platform/wholefile.h"

#include <QEventLoop>
#include <QFileInfo>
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
const char *const RedirectFollowed = "purvexaRedirectFollowed";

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
            reply->setProperty(RedirectFollowed, reply->url().resolved(target));
            emit reply->redirectAllowed();
        } else {
            reply->setProperty(RedirectRefused, reply->url().resolved(target));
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

QString WebUpdateClient::redirectFailure(QNetworkReply *reply)
{
    if (const QVariant refused = reply->property(RedirectRefused); refused.isValid())
        return RefusedRedirectText(refused.toUrl());
    // Redirects that go on and on end either at Qt's limit or, where the
    // server closes each connection, in a reply with no answer of its own:
    // its status is then still Qt's starting value of 100, which no server
    // sent (nor is it ever told as one).
    const QVariant followed = reply->property(RedirectFollowed);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::TooManyRedirectsError
        || (followed.isValid() && reply->error() == QNetworkReply::NoError && status < 200))
        return TooManyRedirectsText(followed.toUrl());
    return QString();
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
    answered_ = false;
    if (!IsAllowedUpdateAddress(url)) {
        error = RefusedAddressText(url);
        return Failed;
    }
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
    } else if (const QString redirect = redirectFailure(reply); !redirect.isEmpty()) {
        error = redirect;
        answered_ = true;
        result = Failed;
    } else if (status > 200) {
        error = statusText(reply);
        answered_ = true;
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
        answered_ = true;
        emit progress(66);
    }
    emit progress(100);
    return result;
}

// -- the download ---------------------------------------------------------------

UpdateDownload::UpdateDownload(WebUpdateClient &client, const TWebUpdateServerInformation &info,
                               const QString &publicKey, qint64 maxFileSize, QObject *parent)
    : QObject(parent)
    , client_(client)
    , info_(info)
    , publicKey_(publicKey)
    , maxFileSize_(maxFileSize)
{
    fileName_ = UpdateFileNameFromUrl(QUrl(info.UpdateURL));
}

UpdateDownload::~UpdateDownload()
{
    ReleaseDownload();
}

QString UpdateDownload::partialPath() const
{
    return UpdateDownloadsFolder() + fileName_ + QLatin1String(WebUpdate::PartialFileSuffix);
}

void UpdateDownload::ReleaseDownload()
{
    partial_.reset();
    partialId_ = FileIdentity();
    // Only the download's own file: the folder is empty when the data
    // folder is unknown.
    if (!App().DocumentsFolder.isEmpty())
        QFile::remove(partialPath());
}

void UpdateDownload::ResetDownload()
{
    resumePosition_ = 0;
    bytesThisPass_ = 0;
    writePosition_ = 0;
    earlierMs_ = 0;
    largestRead_ = 0;
    largestWaiting_ = 0;
    savedPath_.clear();
    // A partial file under this name is one a killed run left behind.
    ReleaseDownload();
}

qint64 UpdateDownload::elapsedMs() const
{
    if (!passStart_.isValid())
        return earlierMs_;
    return earlierMs_ + qMax<qint64>(0, passStart_.msecsTo(Clock::now()));
}

bool UpdateDownload::openPartial()
{
    partial_.reset();
    const QString folder = UpdateDownloadsFolder();
    if (App().DocumentsFolder.isEmpty() || !AppPaths::makeFolder(folder))
        return false;
    const QString path = partialPath();
    if (!WriteFaultFor(path).isEmpty())
        return false;
    if (resumePosition_ > 0 && partialId_.known) {
        // Only the file this download made: a link (or another file) put
        // under its name meanwhile is never written through.
        if (std::unique_ptr<QFile> file = ReopenOwnFile(path, partialId_)) {
            // Resumed from what the file really holds.
            resumePosition_ = qMin(resumePosition_, file->size());
            partial_ = std::move(file);
            return true;
        }
    }
    // From the start, in a file made new: whatever holds the name goes (a
    // link itself, not the file it points at), and a name taken again
    // before the file is made fails the pass rather than being followed.
    resumePosition_ = 0;
    partialId_ = FileIdentity();
    QFile::remove(path);
    std::unique_ptr<QFile> file = CreateOwnFile(path, AppPaths::newFileMode(path));
    if (!file)
        return false;
    partialId_ = identityOf(*file);
    partial_ = std::move(file);
    return true;
}

void UpdateDownload::writeData(QNetworkReply *reply)
{
    if (!partial_ || overflow_ || writeFailed_)
        return;
    if (!statusChecked_) {
        statusChecked_ = true;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 200 && resumePosition_ > 0) {
            // The server sends the whole file again, not the part asked for:
            // it goes in from the start.
            resumePosition_ = 0;
            writePosition_ = 0;
            if (!partial_->resize(0)) {
                writeFailed_ = true;
                reply->abort();
                return;
            }
        } else if (status == 206) {
            static const QRegularExpression range(QStringLiteral("^bytes\\s+(\\d+)-"));
            const QRegularExpressionMatch m =
                range.match(QString::fromLatin1(reply->rawHeader(QByteArrayLiteral("Content-Range"))));
            if (m.hasMatch()) {
                const qint64 from = m.captured(1).toLongLong();
                if (from != resumePosition_ && from <= partial_->size()) {
                    resumePosition_ = from;
                    writePosition_ = from;
                }
            }
        }
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool fileBytes = status == 200 || status == 206;
    QByteArray chunk(WebUpdate::DownloadChunkSize, Qt::Uninitialized);
    while (reply->bytesAvailable() > 0) {
        largestWaiting_ = qMax(largestWaiting_, reply->bytesAvailable());
        const qint64 got = reply->read(chunk.data(), chunk.size());
        if (got <= 0)
            break;
        largestRead_ = qMax(largestRead_, got);
        // An error page is read and let go, so the reply can finish.
        if (!fileBytes)
            continue;
        if (writePosition_ + got > qint64(info_.UpdateFileSize)) {
            // More than the file's size: not this file.
            overflow_ = true;
            reply->abort();
            return;
        }
        if (!partial_->seek(writePosition_) || partial_->write(chunk.constData(), got) != got) {
            writeFailed_ = true;
            reply->abort();
            return;
        }
        writePosition_ += got;
        bytesThisPass_ = writePosition_ - resumePosition_;
        emit received();
    }
}

UpdateDownload::PassResult UpdateDownload::DownloadUpdate()
{
    failureText_.clear();
    resumable_ = false;
    overflow_ = false;
    writeFailed_ = false;
    statusChecked_ = false;
    const QUrl url(info_.UpdateURL);
    if (!IsAllowedUpdateAddress(url)) {
        failureText_ = RefusedAddressText(url);
        return Broken;
    }
    if (qint64(info_.UpdateFileSize) > maxFileSize_) {
        const auto megabytes = [](qint64 bytes) { return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024)); };
        failureText_ = text("The Update File is %1 MB, larger than the %2 MB that PROGRAM_NAME accepts for an update, "
                            "so it was not downloaded.")
                           .arg(megabytes(info_.UpdateFileSize), megabytes(maxFileSize_));
        ReleaseDownload();
        return Broken;
    }
    if (resumePosition_ != 0 || bytesThisPass_ != 0) {
        resumePosition_ = qMax<qint64>(0, resumePosition_);
        bytesThisPass_ = 0;
    }
    if (!openPartial()) {
        failureText_ = text("An Error occurred while saving the Update File to your computer.");
        ReleaseDownload();
        return Broken;
    }
    passStart_ = Clock::now();
    writePosition_ = resumePosition_;
    lastRange_ = "bytes=" + QByteArray::number(resumePosition_) + '-' + QByteArray::number(info_.UpdateFileSize);
    QNetworkRequest request = client_.request(url);
    request.setRawHeader(QByteArrayLiteral("Range"), lastRange_);
    // HTTP/1.1, whose reply keeps to the read buffer's size below.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    QNetworkReply *reply = client_.manager().get(request);
    // The reply stops taking bytes from the connection once about a chunk
    // waits unread, so a slow disk never lets the file pile up in memory.
    reply->setReadBufferSize(WebUpdate::DownloadChunkSize);
    client_.watchRedirects(reply);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { writeData(reply); });
    emit passStarted();
    client_.wait(reply);
    writeData(reply);
    reply->deleteLater();
    partial_.reset();

    if (client_.cancelled()) {
        ReleaseDownload();
        return Cancelled;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (writeFailed_) {
        failureText_ = text("An Error occurred while saving the Update File to your computer.");
        return Broken;
    }
    if (overflow_) {
        failureText_ = text("Complete update file was not downloaded");
        return Broken;
    }
    if (const QString redirect = WebUpdateClient::redirectFailure(reply); !redirect.isEmpty()) {
        failureText_ = redirect;
        return Broken;
    }
    if (status > 200 && status != 206) {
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
    ReleaseDownload();
    return false;
}

UpdateDownload::VerifyResult UpdateDownload::SaveAndVerifyUpdate()
{
    partial_.reset();
    savedPath_.clear();
    const QString partial = partialPath();
    const QString target = UpdateDownloadsFolder() + fileName_;
    const auto notSaved = [this](const char *message) {
        ReleaseDownload();
        verifyError_ = text(message);
        return NotSaved;
    };
    if (App().DocumentsFolder.isEmpty() || !QFileInfo::exists(partial))
        return notSaved("An Error occurred while saving the Update File to your computer.");
    // Everything below works on the file this download made, open: a link or
    // another file put under its name is neither cut, checked nor renamed.
    const std::unique_ptr<QFile> file = ReopenOwnFile(partial, partialId_);
    if (!file)
        return notSaved("The downloaded Update File was replaced by another file before it could be checked, so it "
                        "was not used.  Please try again.");
    // Bytes past the file's size (left from before a 200 answer to a
    // resume) are no part of it.
    if (!file->resize(info_.UpdateFileSize))
        return notSaved("An Error occurred while saving the Update File to your computer.");
    QString crcError;
    const std::optional<quint32> crc = FileCrc32(*file, &crcError);
    if (!crc) {
        ReleaseDownload();
        verifyError_ = crcError;
        return CheckFailed;
    }
    // Rejected bytes never take the update's name: the user is not offered
    // them, not even by the file manager.
    if (*crc != info_.UpdateFileCRC32 || !VerifyUpdateFileSignature(*file, info_.UpdateSignature, publicKey_)) {
        ReleaseDownload();
        verifyError_ = text("An error occurred while checking the contents of the Update.  Please try again.");
        return CheckFailed;
    }
    SetOpenFileMode(*file, AppPaths::replacementMode(target));
    // A plain file: a journal-named file beside it means nothing to it.
    if (!ReplacePlainFileInOneStep(partial, target))
        return notSaved("An Error occurred while saving the Update File to your computer.");
    // The name was renamed, not the file: had something taken the partial
    // file's name in between, that is what now has the update's name.
    if (!IsOwnFile(target, partialId_)) {
        QFile::remove(target);
        return notSaved("The downloaded Update File was replaced by another file before it could be checked, so it "
                        "was not used.  Please try again.");
    }
    partialId_ = FileIdentity();
    savedPath_ = target;
    return Verified;
}
