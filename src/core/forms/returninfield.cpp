#include "core/forms/returninfield.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Hands Return to the field and keeps it from going on to the dialog. A line
// edit leaves Return unaccepted, and an unaccepted key travels on to the
// parents, the dialog's default button among them, filtered or not.
class ReturnStaysInField : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        watched->event(event);
        event->accept();
        return true;
    }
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
