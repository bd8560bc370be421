#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Stands in, while it lives, for the desktop's handlers of the given URL
// schemes (the browser, the mail program, a file's viewer) and records what
// the program asks them to open.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    explicit OpenedUrls(const QStringList &schemes = {QStringLiteral("file")})
        : schemes_(schemes)
    {
        for (const QString &scheme : schemes_)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~OpenedUrls() override
    {
        for (const QString &scheme : schemes_)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    OpenedUrls(const OpenedUrls &) = delete;
    OpenedUrls &operator=(const OpenedUrls &) = delete;

    QList<QUrl> urls;

    // What was opened, as the addresses were handed over.
    QStringList encoded() const
    {
        QStringList out;
        for (const QUrl &url : urls)
            out << QString::fromLatin1(url.toEncoded());
        return out;
    }
    // The local files that were opened.
    QStringList files() const
    {
        QStringList out;
        for (const QUrl &url : urls)
            out << url.toLocalFile();
        return out;
    }

public slots:
    void open(const QUrl &url) { urls << url; }

private:
    QStringList schemes_;
};
