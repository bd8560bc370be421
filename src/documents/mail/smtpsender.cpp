#include "smtpsender.h"

#include "mailmessage.h"

#include <QEventLoop>
#include <QSysInfo>

#include <curl/curl.h>

#include <mutex>

namespace {

void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What the protocol dialogue showed so far, from libcurl's trace of the
// commands and answers. Only the command words are kept: the AUTH line
// carries the log-in.
struct Dialogue {
    bool mustAuthenticate = false;
    bool answered = false;        // the server spoke at all
    bool authSent = false;
    bool authAccepted = false;
    bool loginMissing = false;    // MAIL FROM about to go without the log-in
    bool inAuth = false;
};

struct Transfer {
    const QByteArray *message = nullptr;
    qint64 offset = 0;
    const SmtpProgress *progress = nullptr;
    Dialogue dialogue;
    bool cancelled = false;
};

int traceCallback(CURL *, curl_infotype type, char *data, size_t size, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    Dialogue &d = t->dialogue;
    const QByteArray line = QByteArray::fromRawData(data, qsizetype(size));
    if (type == CURLINFO_HEADER_IN) {
        d.answered = true;
        if (d.inAuth) {
            if (line.startsWith("235"))
                d.authAccepted = true;
            if (!line.startsWith("334"))
                d.inAuth = false;
        }
    } else if (type == CURLINFO_HEADER_OUT) {
        if (line.startsWith("AUTH")) {
            d.authSent = true;
            d.inAuth = true;
        } else if (line.startsWith("MAIL FROM") && d.mustAuthenticate && !d.authAccepted) {
            d.loginMissing = true;
        }
    }
    return 0;
}

size_t readCallback(char *buffer, size_t size, size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    // The server offered no log-in although the account needs one: nothing
    // of the mail is handed over.
    if (t->dialogue.loginMissing)
        return CURL_READFUNC_ABORT;
    const qint64 room = qint64(size * count);
    const qint64 left = t->message->size() - t->offset;
    const qint64 n = std::min(room, left);
    memcpy(buffer, t->message->constData() + t->offset, size_t(n));
    t->offset += n;
    return size_t(n);
}

int progressCallback(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded)
{
    auto *t = static_cast<Transfer *>(user);
    if (t->dialogue.loginMissing)
        return 1;
    if (t->progress && *t->progress && !(*t->progress)(qint64(uploaded), t->message->size())) {
        t->cancelled = true;
        return 1;
    }
    return 0;
}

bool isPlainHost(const QString &host)
{
    if (host.isEmpty())
        return false;
    for (QChar c : host)
        if (!(c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_' || c == u':'))
            return false;
    return true;
}

QByteArray ehloName()
{
    QByteArray name;
    for (char c : QSysInfo::machineHostName().toLatin1())
        if (std::isalnum(uchar(c)) || c == '.' || c == '-')
            name += c;
    return name.isEmpty() ? QByteArray("localhost") : name;
}

struct CurlHandle {
    CURL *handle = curl_easy_init();
    curl_slist *recipients = nullptr;
    ~CurlHandle()
    {
        curl_slist_free_all(recipients);
        if (handle)
            curl_easy_cleanup(handle);
    }
};

SmtpStep classify(CURLcode code, const Transfer &t, bool authenticate)
{
    const Dialogue &d = t.dialogue;
    if (d.loginMissing)
        return SmtpStep::Authenticate;
    switch (code) {
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        return SmtpStep::Authenticate;
    case CURLE_USE_SSL_FAILED:
        // TLS was required because a log-in was to follow.
        return authenticate ? SmtpStep::Authenticate : SmtpStep::Connect;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
        return SmtpStep::Connect;
    default:
        break;
    }
    if (!d.answered)
        return SmtpStep::Connect;
    if (d.authSent && !d.authAccepted)
        return SmtpStep::Authenticate;
    return SmtpStep::Send;
}

} // namespace

SmtpResult SendSmtpMail(const SmtpServer &server, const QString &envelopeFrom, const QStringList &recipients,
                        const QByteArray &message, const SmtpProgress &progress)
{
    SmtpResult result;
    const QString host = server.host.trimmed();
    if (!isPlainHost(host) || server.port < 0 || server.port > 65535) {
        result.failedStep = SmtpStep::Connect;
        result.detail = QStringLiteral("Not a server name: %1").arg(MailEncoding::headerSafe(host));
        return result;
    }
    initCurlOnce();
    CurlHandle curl;
    if (!curl.handle) {
        result.failedStep = SmtpStep::Connect;
        result.detail = QStringLiteral("The mail library could not start.");
        return result;
    }
    CURL *h = curl.handle;
    Transfer t;
    t.message = &message;
    t.progress = &progress;
    t.dialogue.mustAuthenticate = server.authenticate;

    const QString hostPart = host.contains(u':') ? u'[' + host + u']' : host;
    const QByteArray url = (server.implicitTls ? QByteArray("smtps://") : QByteArray("smtp://"))
                           + hostPart.toUtf8() + ':' + QByteArray::number(server.port) + '/' + ehloName();
    const QByteArray from = '<' + EnvelopeAddress(envelopeFrom).toUtf8() + '>';
    for (const QString &r : recipients) {
        const QString address = EnvelopeAddress(r);
        if (!address.isEmpty())
            curl.recipients = curl_slist_append(curl.recipients, ('<' + address.toUtf8() + '>').constData());
    }
    if (!curl.recipients) {
        result.failedStep = SmtpStep::Send;
        result.detail = QStringLiteral("No recipient.");
        return result;
    }
    const QByteArray user = server.userName.toUtf8();
    const QByteArray password = server.password.toUtf8();
    const QByteArray caFile = server.caFile.toLocal8Bit();
    char errorBuffer[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, long(std::max(1, server.connectTimeoutSeconds)));
    // A server that stops answering ends the attempt instead of hanging it.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, 60L);
    // STARTTLS when offered; with a log-in to send, TLS or nothing. (Trying
    // alone would log in unencrypted after a refused STARTTLS.)
    curl_easy_setopt(h, CURLOPT_USE_SSL, long(server.authenticate ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAINFO, caFile.constData());
    if (server.authenticate) {
        curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, curl.recipients);
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
    curl_easy_setopt(h, CURLOPT_READFUNCTION, readCallback);
    curl_easy_setopt(h, CURLOPT_READDATA, &t);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, progressCallback);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
    // The trace only feeds the dialogue state above; nothing is printed.
    curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, traceCallback);
    curl_easy_setopt(h, CURLOPT_DEBUGDATA, &t);

    const CURLcode code = curl_easy_perform(h);
    if (code == CURLE_OK && !t.dialogue.loginMissing)
        return result;
    result.failedStep = classify(code, t, server.authenticate);
    result.cancelled = t.cancelled;
    if (t.dialogue.loginMissing)
        result.detail = QStringLiteral("The server offers no log-in.");
    else
        result.detail = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
    return result;
}

MailSendJob::MailSendJob(const SmtpServer &server, const QString &envelopeFrom, const QStringList &recipients,
                         const QByteArray &message, qint64 progressStep, QObject *parent)
    : QObject(parent), server_(server), from_(envelopeFrom), recipients_(recipients), message_(message),
      step_(progressStep)
{
    qRegisterMetaType<SmtpResult>();
}

MailSendJob::~MailSendJob()
{
    cancelled_ = true;
    if (worker_.joinable())
        worker_.join();
}

void MailSendJob::start()
{
    if (running_)
        return;
    if (worker_.joinable())
        worker_.join();
    running_ = true;
    cancelled_ = false;
    reported_ = 0;
    emit started(message_.size());
    worker_ = std::thread([this] { run(); });
}

void MailSendJob::run()
{
    qint64 lastReported = 0;
    const SmtpProgress report = [this, &lastReported](qint64 sent, qint64 total) {
        // Dot-stuffing may add a few bytes on the wire; the bar ends at the size.
        sent = std::min(sent, total);
        if (sent - lastReported > step_) {
            lastReported = sent;
            QMetaObject::invokeMethod(
                this,
                [this, sent, total] {
                    reported_ = sent;
                    emit this->progress(sent, total);
                },
                                      Qt::QueuedConnection);
        }
        return !cancelled_.load();
    };
    const SmtpResult result = SendSmtpMail(server_, from_, recipients_, message_, report);
    QMetaObject::invokeMethod(
        this,
        [this, result] {
            if (worker_.joinable())
                worker_.join();
            result_ = result;
            running_ = false;
            if (result.ok() && reported_ < message_.size())
                emit progress(message_.size(), message_.size());
            emit finished(result);
        },
        Qt::QueuedConnection);
}

SmtpResult RunMailJob(MailSendJob &job)
{
    QEventLoop loop;
    QObject::connect(&job, &MailSendJob::finished, &loop, &QEventLoop::quit);
    job.start();
    if (job.isRunning())
        loop.exec();
    return job.result();
}
