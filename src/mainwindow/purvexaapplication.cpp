#include "purvexaapplication.h"

#include "core/forms/commandrunner.h"
#include "core/messages.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

// F1 alone; Shift+F1 is Qt's "What's This?".
bool isHelpKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    return key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The window the user asks about: the one the key was pressed in, or the
// window a pop-up (a menu, a combo box's list) was opened from. Help
// buttons name their window's page by the window's object name, as this does.
QString helpTopicOf(QWidget *receiver)
{
    QWidget *window = receiver->window();
    while (window->windowType() == Qt::Popup && window->parentWidget())
        window = window->parentWidget()->window();
    return window->objectName();
}

} // namespace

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
        if (isHelpKey(event) && receiver->isWidgetType()) {
            ShowHelpFile(helpTopicOf(static_cast<QWidget *>(receiver)));
            return true;
        }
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
