#pragma once

#include <QChar>
#include <QString>

// Text helpers for file names and for numbers typed with foreign separators.
// The decimal separator defaults to the system's (kept in App()).

// Replaces each character a file name cannot hold (\ / : * ? " < > |) by "-".
QString SanitiseFileName(const QString &text);

// The digits and decimal separators of the text, in their order.
QString DigitsAndSeparatorOnly(const QString &text, QChar decimalSeparator = QChar());

// A number from text typed with any decimal and thousands separators; 0 for
// empty text, and 0 with a message when even the repaired text is no number.
double ParseNumberTolerant(const QString &text, QChar decimalSeparator = QChar());

// The repaired text that ParseNumberTolerant would convert.
QString CleanNumberText(const QString &text, QChar decimalSeparator = QChar());

// Converts strictly with the given decimal separator and no thousands
// separators (an optional sign and exponent are allowed).
bool StrictTextToFloat(const QString &text, QChar decimalSeparator, double &value);
