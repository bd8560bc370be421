#include "core/forms/commandrunner.h"

#include "core/messages.h"

#include <QApplication>

namespace {

ApplicationErrorReport *installedReport = nullptr;

} // namespace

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
