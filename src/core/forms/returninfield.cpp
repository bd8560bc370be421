#include "core/forms/returninfield.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Hands Return to the field and keeps it from going on to the dialog.
class ReturnStaysInField : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (handing_ || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        handing_ = true;
        QCoreApplication::sendEvent(watched, event);
        handing_ = false;
        return true;
    }

private:
    bool handing_ = false;
};

} // namespace

void KeepReturnInField(QLineEdit *field)
{
    field->installEventFilter(new ReturnStaysInField(field));
}
