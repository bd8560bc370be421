#include "core/forms/dateinput.h"

#include "core/displayformat.h"

#include <QDateTimeEdit>

void longDateInput(QDateTimeEdit *edit)
{
    const QLocale language = DisplayLanguageLocale();
    edit->setLocale(language);
    edit->setDisplayFormat(language.dateFormat(QLocale::LongFormat));
}
