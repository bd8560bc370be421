#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>
#include <map>

// A small HTTP server on 127.0.0.1 for the update exchange: each request is
// answered by the handler, and the answer can break off after some bytes of
// its body, as a dropped connection does. One request per connection.
class FakeUpdateServer : public QObject
{
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };
    struct Response {
        int status = 200;
        QByteArray reason = "OK";
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // Closes the connection after this many bytes of the body (the
        // header still announces the whole length); -1 sends it all.
        qint64 dropAfter = -1;
    };

    std::function<Response(const Request &)> handler;
    QList<Request> requests;

    FakeUpdateServer()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    quint16 port() const { return server_.serverPort(); }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
    }

    // An address on 127.0.0.1 where nobody listens: a port just let go,
    // so a request to it is refused.
    static QString refusingUrl(const QString &path)
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
    }

    // The requests made to a path, in order.
    QList<Request> requestsTo(const QByteArray &path) const
    {
        QList<Request> out;
        for (const Request &r : requests)
            if (r.path == path)
                out << r;
        return out;
    }
    QList<QByteArray> paths() const
    {
        QList<QByteArray> out;
        for (const Request &r : requests)
            out << r.path;
        return out;
    }

    // The fields of a multipart form, in order.
    static QList<QPair<QString, QString>> formFields(const Request &request)
    {
        QList<QPair<QString, QString>> out;
        const QByteArray type = request.headers.value("content-type");
        const qsizetype at = type.indexOf("boundary=");
        if (at < 0)
            return out;
        QByteArray boundary = type.mid(at + 9);
        if (boundary.startsWith('"'))
            boundary = boundary.mid(1, boundary.size() - 2);
        const QList<QByteArray> parts = request.body.split('\n');
        Q_UNUSED(parts);
        const QByteArray marker = "--" + boundary;
        qsizetype pos = request.body.indexOf(marker);
        static const QRegularExpression name(QStringLiteral("name=\"([^\"]*)\""));
        while (pos >= 0) {
            const qsizetype next = request.body.indexOf(marker, pos + marker.size());
            if (next < 0)
                break;
            const QByteArray part = request.body.mid(pos + marker.size(), next - pos - marker.size());
            const qsizetype split = part.indexOf("\r\n\r\n");
            if (split >= 0) {
                const QString head = QString::fromUtf8(part.left(split));
                QByteArray value = part.mid(split + 4);
                if (value.endsWith("\r\n"))
                    value.chop(2);
                out << qMakePair(name.match(head).captured(1), QString::fromUtf8(value));
            }
            pos = next;
        }
        return out;
    }

    // An answer of the update server from its detail lines and address lines.
    static QByteArray answer(const QList<QByteArray> &details, const QList<QByteArray> &urls = {},
                             const QByteArray &eol = "\r\n")
    {
        QByteArray out = eol + eol + "Some page text" + eol + "[WebUpdateServerDetails]" + eol;
        for (const QByteArray &line : details)
            out += line + eol;
        out += "[EndWebUpdateServerDetails]" + eol + "[WebUpdateInfoURLs]" + eol;
        for (const QByteArray &line : urls)
            out += line + eol;
        out += "[EndWebUpdateInfoURLs]" + eol;
        return out;
    }

    static Response ok(const QByteArray &body)
    {
        Response r;
        r.body = body;
        return r;
    }

    // "302 Found", sending the request on to location.
    static Response redirectTo(const QByteArray &location)
    {
        Response r;
        r.status = 302;
        r.reason = "Found";
        r.headers << qMakePair(QByteArray("Location"), location);
        return r;
    }

    // An answer of a server that gives no usable details, by kind: "v2"
    // (details of another server version), "html" (a page without them),
    // "500" (a server error), "302 away" (sent on to an address that is
    // not used), "302 self" (sent on to "/self", which a handler answering
    // it the same sends on to itself without end).
    static Response unusable(const QByteArray &kind)
    {
        Response r;
        if (kind == "v2") {
            r.body = answer({"WebUpdateServerVersion=2.0.0", "UpdateAllowed=1"});
        } else if (kind == "html") {
            r.body = "<html><body>Maintenance</body></html>\r\n";
        } else if (kind == "500") {
            r.status = 500;
            r.reason = "Internal Server Error";
            r.body = "oops";
        } else if (kind == "302 away") {
            r = redirectTo("http://update.invalid/check");
        } else if (kind == "302 self") {
            r = redirectTo("/self");
        }
        return r;
    }

private:
    void readFrom(QTcpSocket *socket)
    {
        QByteArray &data = pending_[socket];
        data += socket->readAll();
        const qsizetype end = data.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request request;
        const QList<QByteArray> lines = data.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines.at(i).indexOf(':');
            if (colon > 0)
                request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
        }
        const qint64 length = request.headers.value("content-length", "0").toLongLong();
        if (data.size() - end - 4 < length)
            return;
        request.body = data.mid(end + 4, length);
        pending_.erase(socket);
        requests << request;
        const Response response = handler ? handler(request) : Response{404, "Not Found", {}, {}, -1};
        QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + response.reason + "\r\n";
        bool hasLength = false;
        for (const auto &h : response.headers) {
            out += h.first + ": " + h.second + "\r\n";
            if (h.first.toLower() == "content-length")
                hasLength = true;
        }
        if (!hasLength)
            out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        out += "Connection: close\r\n\r\n";
        if (response.dropAfter >= 0) {
            out += response.body.left(response.dropAfter);
            socket->write(out);
            socket->flush();
            socket->waitForBytesWritten(2000);
            socket->abort();
            return;
        }
        out += response.body;
        socket->write(out);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    std::map<QTcpSocket *, QByteArray> pending_;
};
