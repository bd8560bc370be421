/*
 * Runs every event through QApplication::notify inside a try block, so an exception escaping a
 * handler ends in an error box over the main window instead of ending the program. Whenever the
 * program becomes the active application again, the open modal dialog is raised.
 */
#include "purvexaapplication.h"

#include "core/appglobals.h"
#include "core/dialoghelpers.h"

#include <QWidget>

PurvexaApplication::PurvexaApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    connect(this, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            HandleApplicationActivate();
    });
}

bool PurvexaApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        HandleApplicationException(&e);
    } catch (...) {
        HandleApplicationException(nullptr);
    }
    return false;
}

void HandleApplicationException(const std::exception *error)
{
    // Each restoreOverrideCursor pops one pushed cursor, so the loop empties the stack and the box
    // does not appear under a busy cursor.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    const QString what = error ? QString::fromLocal8Bit(error->what()) : TranslateText(QStringLiteral("Unknown error"));
    ShowTaskMessage(TranslateText(QStringLiteral("An unexpected error occurred in PROGRAM_NAME:")) + QStringLiteral("\n\n") + what,
                    IconError, ButtonOk, App().MainWindow);
}

void HandleApplicationActivate()
{
    if (QWidget *dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
    }
}
