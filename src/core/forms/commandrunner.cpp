#include "core/forms/commandrunner.h"

#include "core/messages.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

ApplicationErrorReport *installedReport = nullptr;

// When a command's dialogs and messages have closed, the keyboard goes back
// to the window the command came from: the desktop does not always hand it
// back, and a window reloaded under a dialog may have lost its focused
// control. A window the command opened and left open keeps the keyboard,
// and a control the command chose keeps the focus.
class KeyboardReturn
{
public:
    KeyboardReturn()
        : window_(QApplication::activeWindow())
        , focus_(QApplication::focusWidget())
    {
    }
    ~KeyboardReturn()
    {
        if (!window_ || !window_->isVisible() || QApplication::activeModalWidget()
            || (QApplication::activeWindow() && QApplication::activeWindow() != window_))
            return;
        if (!QApplication::activeWindow()) {
            window_->raise();
            window_->activateWindow();
        }
        const QWidget *now = window_->focusWidget();
        if (now && now->isVisible() && now->isEnabled())
            return;
        if (focus_ && focus_->window() == window_ && focus_->isVisible() && focus_->isEnabled())
            focus_->setFocus(Qt::ActiveWindowFocusReason);
        else if (QWidget *first = firstInTabOrder())
            first->setFocus(Qt::ActiveWindowFocusReason);
    }
    KeyboardReturn(const KeyboardReturn &) = delete;
    KeyboardReturn &operator=(const KeyboardReturn &) = delete;

private:
    QWidget *firstInTabOrder() const
    {
        for (QWidget *w = window_->nextInFocusChain(); w && w != window_; w = w->nextInFocusChain())
            if (w->window() == window_ && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
                return w;
        return nullptr;
    }

    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

} // namespace

void RunCommand(const std::function<void()> &handler)
{
    if (!handler)
        return;
    const KeyboardReturn keyboardBack;
    try {
        handler();
    } catch (const std::exception &e) {
        HandleApplicationException(&e);
    } catch (...) {
        HandleApplicationException(nullptr);
    }
}

void InstallApplicationErrorReport(ApplicationErrorReport *report)
{
    installedReport = report;
}

ApplicationErrorReport *InstalledApplicationErrorReport()
{
    return installedReport;
}

void HandleApplicationException(const std::exception *error)
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    const QString what = error ? QString::fromLocal8Bit(error->what()) : TranslateText(QStringLiteral("Unknown error"));
    if (installedReport) {
        // An error inside the report (or while it is open) must not open it
        // over itself: that one goes to the plain box.
        try {
            if (installedReport->ShowApplicationError(what))
                return;
        } catch (...) {
        }
    }
    ShowTaskMessage(TranslateText(QStringLiteral("An unexpected error occurred in PROGRAM_NAME:")) + QStringLiteral("\n\n") + what,
                    IconError, ButtonOk);
}
