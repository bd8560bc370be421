#include "purvexaapplication.h"

#include "core/forms/commandrunner.h"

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

void HandleApplicationActivate()
{
    if (QWidget *dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
    }
}
