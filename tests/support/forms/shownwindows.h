#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QStringList>

namespace TestSupport {

// A window or dialog of its own (a tool window such as Options too), not a
// menu, pop-up or tool tip.
inline bool isOwnWindow(const QWidget *window)
{
    const Qt::WindowType type = window->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

// Sees each window as it is shown, while it lives: a window shown by a
// command is recorded before the command returns, with nothing to wait for.
class WindowShowWatch : public QObject
{
public:
    WindowShowWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~WindowShowWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    virtual void windowShown(QWidget *window) = 0;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow())
            windowShown(static_cast<QWidget *>(watched));
        return false;
    }
};

// The windows and dialogs shown while it lives, by object name (the class
// name when there is none), for a test that says "nothing opened". Each one
// is closed as soon as it shows, so a dialog that should not have come cannot
// hang the test. A command runs its dialogs with exec(), so once it has
// returned every dialog it opened has been shown and recorded: the test
// asserts right away.
class ShownWindows : public WindowShowWatch
{
public:
    // Handles what the command left queued first, so that a window it only
    // asked for is counted too.
    QStringList names()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return names_;
    }

protected:
    void windowShown(QWidget *window) override
    {
        if (!isOwnWindow(window))
            return;
        names_ << (window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                  : window->objectName());
        if (auto *dialog = qobject_cast<QDialog *>(window))
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
    }

private:
    QStringList names_;
};

} // namespace TestSupport
