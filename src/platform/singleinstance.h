#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;

// One running instance per desktop session. The first instance listens on a
// local socket named after the main window class, the user and the session's
// display; a later start on the same display finds it there and hands over
// its command-line word. A start of the same user on another display (a
// remote desktop beside the local one) runs an instance of its own.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // The word a start without a recognised parameter sends: the running
    // instance shows its window.
    static constexpr const char *ShowYourself = "show yourself";

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // The socket's full name for this desktop session.
    static QString serverName();
    // The name for a given display (empty: none).
    static QString serverNameFor(const QString &display);
    // The display this start shows its windows on: $WAYLAND_DISPLAY, else
    // $DISPLAY; empty when there is neither.
    static QString sessionDisplay();

    // True when another instance is listening.
    static bool otherInstanceRunning();

    // Sends a word to the running instance and waits for its answer; false when
    // no instance answered. The answer (the receiver's result) goes to *reply.
    static bool sendToRunning(const QString &word, int *reply = nullptr, int timeoutMs = 3000);

    // Becomes the listening instance. Returns false when another instance is
    // already listening (it won the start race) or the socket cannot be made.
    bool listen();
    bool isListening() const;

    // The receiver: given the word, returns the result sent back.
    void setHandler(std::function<int(const QString &)> handler) { handler_ = std::move(handler); }

private:
    void onNewConnection();

    std::unique_ptr<QLocalServer> server_;
    std::function<int(const QString &)> handler_;
};
