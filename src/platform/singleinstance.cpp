#include "singleinstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <unistd.h>

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName()
{
    // The runtime folder is per login session, which is what "per desktop" means here.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/TfrmMainKavelundPurvexa-") + QString::number(getuid());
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
