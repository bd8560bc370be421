#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A named pipe (FIFO), as a user may pick one in a file dialog. A reader that
// opens it waits for a writer; while the pipe lives a writer opens it and
// closes it again as soon as someone opens it for reading, so that such a
// reader gets an empty file and the test fails on what it read instead of
// hanging.
class NamedPipe
{
public:
    explicit NamedPipe(const QString &path) : path_(QFile::encodeName(path))
    {
        made_ = mkfifo(path_.constData(), 0600) == 0;
        if (made_)
            writer_ = std::thread([this] { releaseReaders(); });
    }
    ~NamedPipe()
    {
        stop_ = true;
        if (writer_.joinable())
            writer_.join();
        if (made_)
            unlink(path_.constData());
    }
    NamedPipe(const NamedPipe &) = delete;
    NamedPipe &operator=(const NamedPipe &) = delete;

    bool made() const { return made_; }
    // True once anyone opened the pipe for reading.
    bool wasOpened() const { return readers_ > 0; }

private:
    void releaseReaders()
    {
        while (!stop_) {
            // Without a reader a non-blocking open fails at once (ENXIO).
            const int fd = open(path_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ++readers_;
                close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> readers_{0};
    std::thread writer_;
};
