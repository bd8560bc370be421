#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <thread>

// Where and how a mail is handed over.
struct SmtpServer {
    QString host;
    int port = 25;
    // TLS from the first byte (smtps). Otherwise STARTTLS is used when the
    // server offers it, and is required whenever a log-in is sent.
    bool implicitTls = false;
    bool authenticate = false;
    QString userName;
    QString password;   // never logged, shown or put into a result
    // Certificates to trust instead of the system's (a test's own authority).
    QString caFile;
    int connectTimeoutSeconds = 30;
    // How long the server may stay silent (no answer, no byte of the mail
    // taken) before the attempt ends, also while its answer to the whole mail
    // is awaited.
    int answerTimeoutSeconds = 60;
};

// The step of the sending sequence that failed; None when the mail went out.
enum class SmtpStep { None, Connect, Authenticate, Send, Disconnect };

// What made a step fail, where the program knows it well enough to tell the
// user in plain words; None for the failures the step's message covers.
enum class SmtpReason {
    None,
    CertificateNotTrusted,   // the server's certificate failed the check
    NoEncryption,            // a log-in was due, but the server gave no TLS
    NoLogin,                 // a log-in was due, but the server offers none
    LibrarySetup,            // the mail library refused one of its settings
    MailRefused,             // the server refused the mail; serverReply says why
    NoAnswer,                // the server fell silent before the mail was handed over
    NoConfirmation,          // the whole mail was written out, the server fell silent
};

struct SmtpResult {
    SmtpStep failedStep = SmtpStep::None;
    SmtpReason reason = SmtpReason::None;
    // The server's last reply code (e.g. 535, 550); 0 when it never answered.
    int responseCode = 0;
    // The server's last reply line (e.g. "554 5.7.1 Rejected"); empty when none.
    QString serverReply;
    bool cancelled = false;
    // The whole mail with its ending had been written and the connection
    // still stood when the attempt ended (or the server answered the end):
    // without that answer, nobody knows whether it took the mail. A server
    // that closed or reset the connection before its answer has not.
    bool dataSent = false;
    // What went wrong, for a log or a test; holds no credential.
    QString detail;
    bool ok() const { return failedStep == SmtpStep::None; }
};

// Called while the attempt runs (also while the server's answers are awaited,
// at least once a second): bytes sent so far and the whole size. Returning
// false cancels the attempt.
using SmtpProgress = std::function<bool(qint64 sent, qint64 total)>;

// Hands a composed message (ComposeMail) to the server: connect, STARTTLS
// when offered (or implicit TLS), log in when asked, send to every recipient,
// disconnect. Certificates are checked. A log-in never travels unencrypted:
// a server that offers no TLS, or offers it and then fails to give it, gets
// no log-in and the attempt ends at the authentication step. An account that
// asks for a log-in at a server that offers none ends there too, before
// anything is sent. A server silent for longer than answerTimeoutSeconds
// ends the attempt. Blocks until done; any thread.
SmtpResult SendSmtpMail(const SmtpServer &server, const QString &envelopeFrom, const QStringList &recipients,
                        const QByteArray &message, const SmtpProgress &progress = {});

// Sends one message on a worker thread, so that the window that started it
// keeps painting. Signals arrive on the thread that owns the job: started
// once, progress whenever the count has grown by more than progressStep since
// the last report, then finished (after a last progress at the full size on
// success). cancel() may be called at any time, also after the whole mail was
// handed over and its answer is awaited. Destroying a running job cancels it
// and waits for the worker.
class MailSendJob : public QObject
{
    Q_OBJECT
public:
    MailSendJob(const SmtpServer &server, const QString &envelopeFrom, const QStringList &recipients,
                const QByteArray &message, qint64 progressStep, QObject *parent = nullptr);
    ~MailSendJob() override;

    void start();
    void cancel() { cancelled_ = true; }
    bool isRunning() const { return running_; }
    qint64 messageSize() const { return message_.size(); }
    SmtpResult result() const { return result_; }

signals:
    void started(qint64 total);
    void progress(qint64 sent, qint64 total);
    void finished(const SmtpResult &result);

private:
    void run();

    SmtpServer server_;
    QString from_;
    QStringList recipients_;
    QByteArray message_;
    qint64 step_ = 0;
    qint64 reported_ = 0;   // the last count signalled
    SmtpResult result_;
    bool running_ = false;
    std::atomic<bool> cancelled_{false};
    std::thread worker_;
};

// Starts the job and waits for it in a local event loop (windows keep
// painting meanwhile); returns its result.
SmtpResult RunMailJob(MailSendJob &job);

Q_DECLARE_METATYPE(SmtpResult)
