#include "core/forms/returninfield.h"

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
        // Handed to the field alone, and marked taken: the field ignores
        // Return, which would otherwise travel on to the dialog all the same.
        handing_ = true;
        watched->event(event);
        handing_ = false;
        event->accept();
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

void ReturnGoesToList(QLineEdit *filter, QWidget *list)
{
    KeepReturnInField(filter);
    QObject::connect(filter, &QLineEdit::returnPressed, list, [list] { list->setFocus(Qt::OtherFocusReason); });
}
