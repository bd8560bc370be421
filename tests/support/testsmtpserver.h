#pragma once

// One local SMTP server process (aiosmtpd, tests/documents/smtptestserver.py)
// and the folder it stores the received mails in, as parsed JSON.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestSmtpServer
{
public:
    // tls: "starttls" or "smtps" for a mode without TLS of its own.
    TestSmtpServer(const QString &mode, const QString &certFolder = QString(), const QString &user = QString(),
                   const QString &password = QString(), const QString &tls = QString())
    {
        const QString script = qEnvironmentVariable("PURVEXA_SOURCE_DIR") + "/tests/documents/smtptestserver.py";
        QStringList args{"-W", "ignore", script, "--folder", dir_.path(), "--mode", mode};
        if (!user.isEmpty())
            args << "--user" << user << "--password" << password;
        if (!certFolder.isEmpty())
            args << "--cert" << certFolder + "/cert.pem" << "--key" << certFolder + "/key.pem";
        if (!tls.isEmpty())
            args << "--tls" << tls;
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral("/usr/bin/python3"), args);
        // The server names its port once it listens; a busy machine may take
        // a while to start Python.
        (void)QTest::qWaitFor([this] {
            return QFile::exists(dir_.filePath("port.txt")) || process_.state() == QProcess::NotRunning;
        }, 60000);
        QFile f(dir_.filePath("port.txt"));
        if (f.open(QIODevice::ReadOnly))
            port_ = f.readAll().trimmed().toInt();
    }
    ~TestSmtpServer()
    {
        process_.kill();
        process_.waitForFinished(5000);
    }

    int port() const { return port_; }
    QString folder() const { return dir_.path(); }
    // A stalling mode has reached the point where it stops answering.
    bool stalled() const { return QFile::exists(dir_.filePath("stalled")); }

    // The n-th mail as it arrived, and the commands the server was sent.
    QByteArray rawMail(int n) const
    {
        QFile f(dir_.filePath(QStringLiteral("mail%1.eml").arg(n)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList commands() const
    {
        QFile f(dir_.filePath("commands.log"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // The n-th mail as the parser saw it (from 1); empty when none arrived.
    QJsonObject mail(int n) const
    {
        QFile f(dir_.filePath(QStringLiteral("mail%1.json").arg(n)));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }

    // The content types and file names of a mail's leaf parts (the
    // multipart containers left out), in order.
    static QStringList partTypes(const QJsonObject &mail) { return leaves(mail, "type"); }
    static QStringList partNames(const QJsonObject &mail) { return leaves(mail, "filename"); }
    static QStringList leaves(const QJsonObject &mail, const char *key)
    {
        QStringList out;
        for (const QJsonValue &v : mail.value("parts").toArray())
            if (!v.toObject().value("type").toString().startsWith(QLatin1String("multipart/")))
                out << v.toObject().value(QLatin1String(key)).toString();
        return out;
    }

private:
    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
};

// A certificate for 127.0.0.1 made for one test run.
inline bool MakeTestCertificate(const QString &folder)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                   "subjectAltName=IP:127.0.0.1", "-keyout", folder + "/key.pem", "-out", folder + "/cert.pem"});
    return openssl.waitForFinished(60000) && openssl.exitCode() == 0;
}
