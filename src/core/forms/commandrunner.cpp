#include "core/forms/commandrunner.h"

#include "core/messages.h"

#include <QApplication>

void RunCommand(const std::function<void()> &handler)
{
    if (!handler)
        return;
    try {
        handler();
    } catch (const std::exception &e) {
        HandleApplicationException(&e);
    } catch (...) {
        HandleApplicationException(nullptr);
    }
}

void HandleApplicationException(const std::exception *error)
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    const QString what = error ? QString::fromLocal8Bit(error->what()) : TranslateText(QStringLiteral("Unknown error"));
    ShowTaskMessage(TranslateText(QStringLiteral("An unexpected error occurred in PROGRAM_NAME:")) + QStringLiteral("\n\n") + what,
                    IconError, ButtonOk);
}
