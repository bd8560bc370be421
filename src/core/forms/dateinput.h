#pragma once

class QDateTimeEdit;

// A date input that names days and months in the chosen language and shows
// the date in full as that language writes it ("Montag, 28. Dezember 2026").
void longDateInput(QDateTimeEdit *edit);
