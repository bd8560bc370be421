#include "core/forms/dateinput.h"

#include "core/displayformat.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

bool opensCalendar(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_F4)
        return mods == Qt::NoModifier;
    return (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && mods == Qt::AltModifier;
}

// Qt's date box opens its calendar only for a press on its arrow; the keys
// reach it as that press, so the calendar opens, placed and dated, as it
// does for the mouse.
class CalendarKeys : public QObject
{
public:
    explicit CalendarKeys(QDateTimeEdit *edit)
        : QObject(edit)
        , edit_(edit)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != edit_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!opensCalendar(key))
            return false;
        // The box's own keys before any shortcut of its window.
        event->accept();
        if (event->type() == QEvent::KeyPress && edit_->calendarPopup() && !edit_->isReadOnly())
            pressArrow();
        return true;
    }

private:
    void pressArrow()
    {
        // The box finds its arrow as a combo box's, and so does this.
        QStyleOptionComboBox option;
        option.initFrom(edit_);
        option.editable = true;
        option.subControls = QStyle::SC_All;
        const QRect arrow = edit_->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, edit_);
        const QPointF at = arrow.center();
        QMouseEvent press(QEvent::MouseButtonPress, at, edit_->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(edit_, &press);
    }

    QDateTimeEdit *edit_;
};

} // namespace

void longDateInput(QDateTimeEdit *edit)
{
    const QLocale language = DisplayLanguageLocale();
    edit->setLocale(language);
    edit->setDisplayFormat(language.dateFormat(QLocale::LongFormat));
}

void calendarDateInput(QDateTimeEdit *edit)
{
    edit->setCalendarPopup(true);
    edit->installEventFilter(new CalendarKeys(edit));
}
