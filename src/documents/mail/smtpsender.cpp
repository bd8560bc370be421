#include "smtpsender.h"

#include "mailmessage.h"

#include <QEventLoop>
#include <QSysInfo>

#include <curl/curl.h>

#include <chrono>
#include <mutex>

namespace {

void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

using SteadyClock = std::chrono::steady_clock;

struct Transfer {
    CURL *handle = nullptr;
    const QByteArray *message = nullptr;
    qint64 offset = 0;
    const SmtpProgress *progress = nullptr;
    bool mustAuthenticate = false;
    bool loginMissing = false;    // stopped before MAIL FROM: no log-in took place
    bool cancelled = false;
    bool dataSent = false;        // the whole mail was written to the connection
    bool timedOut = false;        // the server stayed silent too long
    QByteArrayList replies;       // the server's last reply lines
    std::chrono::milliseconds silenceLimit{60000};
    SteadyClock::time_point lastSign = SteadyClock::now();   // the last reply or byte taken
    qint64 lastUploaded = 0;

    // All of it written; libcurl writes its ending "<CRLF>.<CRLF>" in the
    // same step. Written is not read: only the server's answer, or a
    // connection that stood until the attempt was given up, lets the server
    // have the mail. (The count includes the dots the data's escaping adds,
    // so this may come a few bytes early.)
    void noteUploaded(qint64 uploaded)
    {
        if (message->size() > 0 && uploaded >= message->size())
            dataSent = true;
    }

    // Asked while the attempt runs, also while libcurl waits for the answer
    // to the whole mail: false stops it (cancelled, or silent too long).
    bool goOn(qint64 uploaded)
    {
        const SteadyClock::time_point now = SteadyClock::now();
        if (uploaded != lastUploaded) {
            lastUploaded = uploaded;
            lastSign = now;
        }
        noteUploaded(uploaded);
        if (progress && *progress && !(*progress)(uploaded, message->size())) {
            cancelled = true;
            return false;
        }
        if (now - lastSign > silenceLimit) {
            timedOut = true;
            return false;
        }
        return true;
    }
};

// Runs once the connection stands: greeting, EHLO, STARTTLS and the log-in
// are done, MAIL FROM is next. libcurl goes on without a log-in when the
// server offers none; an account that needs one stops here, before anything
// of the mail is handed over. A log-in that took place was answered 235.
int prereqCallback(void *user, char *, char *, int, int)
{
    auto *t = static_cast<Transfer *>(user);
    if (!t->mustAuthenticate)
        return CURL_PREREQFUNC_OK;
    long code = 0;
    if (curl_easy_getinfo(t->handle, CURLINFO_RESPONSE_CODE, &code) != CURLE_OK || code != 235) {
        t->loginMissing = true;
        return CURL_PREREQFUNC_ABORT;
    }
    return CURL_PREREQFUNC_OK;
}

size_t readCallback(char *buffer, size_t size, size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    const qint64 room = qint64(size * count);
    const qint64 left = t->message->size() - t->offset;
    const qint64 n = std::min(room, left);
    memcpy(buffer, t->message->constData() + t->offset, size_t(n));
    t->offset += n;
    return size_t(n);
}

// Every reply line of the server (libcurl hands them over as headers).
size_t replyCallback(char *buffer, size_t size, size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    const QByteArray line = QByteArray(buffer, qsizetype(size * count)).trimmed();
    if (!line.isEmpty())
        t->replies << line;
    if (t->replies.size() > 16)
        t->replies.removeFirst();
    t->lastSign = SteadyClock::now();
    return size * count;
}

// libcurl waits for the answer to the whole mail inside one call; only this
// callback reaches it there.
int progressCallback(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded)
{
    auto *t = static_cast<Transfer *>(user);
    return t->goOn(qint64(uploaded)) ? 0 : 1;
}

// Runs the attempt step by step, so that a cancel or a silent server ends it
// in any phase (connecting, the conversation, the data, the answer).
CURLcode perform(CURL *h, Transfer &t)
{
    CURLM *multi = curl_multi_init();
    if (!multi)
        return CURLE_OUT_OF_MEMORY;
    if (curl_multi_add_handle(multi, h) != CURLM_OK) {
        curl_multi_cleanup(multi);
        return CURLE_OUT_OF_MEMORY;
    }
    CURLcode code = CURLE_OK;
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            code = CURLE_SEND_ERROR;
            break;
        }
        if (running == 0) {
            int left = 0;
            while (CURLMsg *m = curl_multi_info_read(multi, &left))
                if (m->msg == CURLMSG_DONE && m->easy_handle == h)
                    code = m->data.result;
            break;
        }
        curl_off_t uploaded = 0;
        curl_easy_getinfo(h, CURLINFO_SIZE_UPLOAD_T, &uploaded);
        if (!t.goOn(qint64(uploaded))) {
            code = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        // Short enough that a cancel is taken at once.
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    curl_multi_remove_handle(multi, h);
    curl_multi_cleanup(multi);
    return code;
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

// Sets the options one by one; the first one libcurl refuses is kept and
// the rest are skipped, so that a refused option is reported, not ignored.
class Options
{
public:
    explicit Options(CURL *handle)
        : handle_(handle)
    {
    }
    template<typename T>
    void set(CURLoption option, T value)
    {
        if (failed_ != CURLE_OK)
            return;
        failed_ = curl_easy_setopt(handle_, option, value);
        if (failed_ != CURLE_OK)
            option_ = option;
    }
    bool ok() const { return failed_ == CURLE_OK; }
    QString detail() const
    {
        const curl_easyoption *known = curl_easy_option_by_id(option_);
        return QStringLiteral("The mail library refused the option %1: %2")
            .arg(known ? QString::fromLatin1(known->name) : QString::number(int(option_)),
                 QString::fromUtf8(curl_easy_strerror(failed_)));
    }

private:
    CURL *handle_;
    CURLcode failed_ = CURLE_OK;
    CURLoption option_ = CURLOPT_URL;
};

// The server closed or reset the connection (end of file, ECONNRESET, EPIPE):
// libcurl's write of the mail or its ending, or its read of the answer,
// failed.
bool connectionBroken(CURLcode code)
{
    return code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR || code == CURLE_GOT_NOTHING;
}

// Which step failed, from libcurl's result and the server's last reply code
// (0 when it never answered).
void classify(CURLcode code, long responseCode, const Transfer &t, SmtpResult &result)
{
    result.responseCode = int(responseCode);
    // The reply that carried the code (the goodbye to QUIT may follow it).
    const QByteArray code3 = QByteArray::number(responseCode);
    for (qsizetype i = t.replies.size() - 1; i >= 0 && responseCode > 0; --i)
        if (t.replies.at(i).startsWith(code3)) {
            // Shown to the user as one line of reasonable length.
            QString reply = QString::fromUtf8(t.replies.at(i)).left(300);
            for (QChar &c : reply)
                if (!c.isPrint())
                    c = u' ';
            result.serverReply = reply;
            break;
        }
    if (t.loginMissing) {
        result.failedStep = SmtpStep::Authenticate;
        result.reason = SmtpReason::NoLogin;
        return;
    }
    // A cancelled transfer ends as aborted by its callback: it failed where
    // it stood, like any other break.
    result.cancelled = t.cancelled;
    const bool timedOut = t.timedOut || code == CURLE_OPERATION_TIMEDOUT;
    // The server broke the connection before it answered the end of the
    // mail: whatever it read, it has no whole mail to deliver (an answer
    // would have ended the attempt without this error).
    if (t.dataSent && !t.cancelled && !timedOut && connectionBroken(code)) {
        result.failedStep = SmtpStep::Send;
        return;
    }
    result.dataSent = t.dataSent;
    if (t.dataSent) {
        // The whole mail was written and the connection stood: only the
        // server's answer (the last reply code: 354 until it comes, 0 while
        // only part of it came) tells whether it took the mail.
        result.failedStep = SmtpStep::Send;
        if (!t.cancelled)
            result.reason = responseCode >= 400 ? SmtpReason::MailRefused : SmtpReason::NoConfirmation;
        return;
    }
    switch (code) {
    case CURLE_LOGIN_DENIED:   // the server refused the log-in (535)
    case CURLE_AUTH_ERROR:
        result.failedStep = SmtpStep::Authenticate;
        return;
    case CURLE_USE_SSL_FAILED:
        // TLS is required only when a log-in is to follow: the server offered
        // no STARTTLS, or refused it when asked.
        result.failedStep = t.mustAuthenticate ? SmtpStep::Authenticate : SmtpStep::Connect;
        if (t.mustAuthenticate)
            result.reason = SmtpReason::NoEncryption;
        return;
    case CURLE_PEER_FAILED_VERIFICATION:
        result.failedStep = SmtpStep::Connect;
        result.reason = SmtpReason::CertificateNotTrusted;
        return;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
        result.failedStep = SmtpStep::Connect;
        return;
    default:
        // A server that never answered was not reached; one that answered
        // refused the sender, a recipient (550) or the mail, or broke off.
        // (Timeouts and cancels land here too.)
        result.failedStep = responseCode == 0 ? SmtpStep::Connect : SmtpStep::Send;
        if (t.cancelled)
            return;
        if (timedOut)
            result.reason = SmtpReason::NoAnswer;
        else if (responseCode >= 400)
            result.reason = SmtpReason::MailRefused;
        return;
    }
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
    t.handle = h;
    t.message = &message;
    t.progress = &progress;
    t.mustAuthenticate = server.authenticate;
    t.silenceLimit = std::chrono::seconds(std::max(1, server.answerTimeoutSeconds));

    const QString hostPart = host.contains(u':') ? u'[' + host + u']' : host;
    const QByteArray url = (server.implicitTls ? QByteArray("smtps://") : QByteArray("smtp://"))
                           + hostPart.toUtf8() + ':' + QByteArray::number(server.port) + '/' + ehloName();
    const QByteArray from = '<' + EnvelopeAddress(envelopeFrom).toUtf8() + '>';
    for (const QString &r : recipients) {
        const QString address = EnvelopeAddress(r);
        if (address.isEmpty())
            continue;
        // A failed append leaves the list as it was: it is kept, to be freed.
        curl_slist *grown = curl_slist_append(curl.recipients, ('<' + address.toUtf8() + '>').constData());
        if (!grown) {
            result.failedStep = SmtpStep::Connect;
            result.reason = SmtpReason::LibrarySetup;
            result.detail = QStringLiteral("The mail library could not take the recipients.");
            return result;
        }
        curl.recipients = grown;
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

    Options o(h);
    o.set(CURLOPT_URL, url.constData());
    o.set(CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    o.set(CURLOPT_NOSIGNAL, 1L);
    o.set(CURLOPT_ERRORBUFFER, errorBuffer);
    o.set(CURLOPT_CONNECTTIMEOUT, long(std::max(1, server.connectTimeoutSeconds)));
    // The connection ends with this attempt, while its callbacks still apply:
    // a kept connection would later be closed without them, and its QUIT to
    // a silent server would wait minutes for an answer.
    o.set(CURLOPT_FORBID_REUSE, 1L);
    // STARTTLS when offered; with a log-in to send, TLS or nothing. (Trying
    // alone would log in unencrypted after a refused STARTTLS.)
    o.set(CURLOPT_USE_SSL, long(server.authenticate ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    o.set(CURLOPT_SSL_VERIFYPEER, 1L);
    o.set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        o.set(CURLOPT_CAINFO, caFile.constData());
    if (server.authenticate) {
        o.set(CURLOPT_USERNAME, user.constData());
        o.set(CURLOPT_PASSWORD, password.constData());
    }
    o.set(CURLOPT_MAIL_FROM, from.constData());
    o.set(CURLOPT_MAIL_RCPT, curl.recipients);
    o.set(CURLOPT_UPLOAD, 1L);
    o.set(CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
    o.set(CURLOPT_READFUNCTION, readCallback);
    o.set(CURLOPT_READDATA, &t);
    o.set(CURLOPT_NOPROGRESS, 0L);
    o.set(CURLOPT_XFERINFOFUNCTION, progressCallback);
    o.set(CURLOPT_XFERINFODATA, &t);
    o.set(CURLOPT_HEADERFUNCTION, replyCallback);
    o.set(CURLOPT_HEADERDATA, &t);
    o.set(CURLOPT_PREREQFUNCTION, prereqCallback);
    o.set(CURLOPT_PREREQDATA, &t);
    if (!o.ok()) {
        result.failedStep = SmtpStep::Connect;
        result.reason = SmtpReason::LibrarySetup;
        result.detail = o.detail();
        return result;
    }

    t.lastSign = SteadyClock::now();
    const CURLcode code = perform(h, t);
    // The last step may have handed over the rest of the mail.
    curl_off_t uploaded = 0;
    if (curl_easy_getinfo(h, CURLINFO_SIZE_UPLOAD_T, &uploaded) == CURLE_OK)
        t.noteUploaded(qint64(uploaded));
    if (code == CURLE_OK)
        return result;
    long responseCode = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &responseCode);
    classify(code, responseCode, t, result);
    if (t.loginMissing)
        result.detail = QStringLiteral("The server offers no log-in.");
    else if (t.cancelled)
        result.detail = QStringLiteral("Cancelled.");
    else if (t.timedOut)
        result.detail = QStringLiteral("The server was silent for %1 s.").arg(t.silenceLimit.count() / 1000);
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
        // The whole mail handed over is shown at once, however small: the
        // wait for the server's answer follows.
        if (sent - lastReported > step_ || (sent == total && lastReported < total)) {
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
