#pragma once

class QDateTimeEdit;

// A date input that names days and months in the chosen language and shows
// the date in full as that language writes it ("Montag, 28. Dezember 2026").
void longDateInput(QDateTimeEdit *edit);

// A date box whose calendar drops down, by its arrow or by the keys every
// drop-down of the desktop opens with: Alt+Down, Alt+Up and F4. Those keys
// never step the part of the date under the cursor, whatever the box's state.
void calendarDateInput(QDateTimeEdit *edit);
