#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cctype>
#include <unistd.h>

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{
}

SingleInstance::~SingleInstance() = default;

namespace {

// The display as part of a socket file name: letters, digits and "-" kept,
// every other byte written as "_" and two hex digits, so that two displays
// never share a name; a long one (a Wayland socket path) as a hash, to stay
// within the length of a socket path.
QString displayPart(const QString &display)
{
    if (display.isEmpty())
        return QStringLiteral("nodisplay");
    QString d = display;
    // ":0" and ":0.0" are one display: the screen number is no part of it.
    static const QRegularExpression screen(QStringLiteral("^(.*:\\d+)\\.\\d+$"));
    const QRegularExpressionMatch m = screen.match(d);
    if (m.hasMatch())
        d = m.captured(1);
    QString out;
    for (const char c : d.toUtf8()) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-')
            out += QLatin1Char(c);
        else
            out += QStringLiteral("_") + QString::number(static_cast<unsigned char>(c), 16).rightJustified(2, u'0');
    }
    if (out.size() > 40)
        out = QStringLiteral("h")
              + QString::fromLatin1(QCryptographicHash::hash(d.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    return out;
}

} // namespace

QString SingleInstance::sessionDisplay()
{
    // The runtime folder is shared by all sessions of a user; the display
    // tells one session from another.
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    return wayland.isEmpty() ? qEnvironmentVariable("DISPLAY") : wayland;
}

QString SingleInstance::serverNameFor(const QString &display)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/TfrmMainKavelundPurvexa-") + QString::number(getuid()) + u'-'
           + displayPart(display);
}

QString SingleInstance::serverName()
{
    return serverNameFor(sessionDisplay());
}

bool SingleInstance::otherInstanceRunning()
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    const bool up = socket.waitForConnected(1000);
    socket.abort();
    return up;
}

bool SingleInstance::sendToRunning(const QString &word, int *reply, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(word.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (!socket.waitForReadyRead(timeoutMs))
            break;
        answer += socket.readAll();
    }
    if (reply)
        *reply = answer.trimmed().toInt();
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen()
{
    // The lock closes the race between two starts at the same moment: only one
    // of them checks for a listener and starts listening at a time.
    QLockFile lock(serverName() + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(5000))
        return false;
    if (otherInstanceRunning())
        return false;
    // A socket file left by a crashed instance is removed only now that
    // connecting to it has failed.
    QLocalServer::removeServer(serverName());
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(serverName())) {
        server_.reset();
        return false;
    }
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    return true;
}

bool SingleInstance::isListening() const
{
    return server_ && server_->isListening();
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            const QString word = QString::fromUtf8(socket->readLine()).trimmed();
            const int result = handler_ ? handler_(word) : 0;
            socket->write(QByteArray::number(result) + '\n');
            socket->flush();
        });
    }
}
