#pragma once

#include <QChar>
#include <QString>

// Text helpers for file names, for comparing names as the stored database
// did, and for numbers typed with foreign separators. The decimal separator
// defaults to the system's (kept in App()).

// True when both texts are the same without regard to case, also beyond
// ASCII ("ZŁ" and "zł").
bool SameText(const QString &a, const QString &b);

// Replaces each character a file name cannot hold (\ / : * ? " < > |) by "-".
QString SanitiseFileName(const QString &text);

// The digits and decimal separators of the text, in their order.
QString DigitsAndSeparatorOnly(const QString &text, QChar decimalSeparator = QChar());

// A number from text typed with any decimal and thousands separators; 0 for
// empty text, and 0 with a message when even the repaired text is no number.
double ParseNumberTolerant(const QString &text, QChar decimalSeparator = QChar());

// The repaired text that ParseNumberTolerant would convert.
QString CleanNumberText(const QString &text, QChar decimalSeparator = QChar());

// Reads a price or amount typed into an edit box, silently: "1,250.00" and
// "1.250,00" are 1250 with either decimal separator, "12,50" is 12.5 with
// either. The decimal separator is the last "." or "," of the text when both
// occur; when only one kind occurs, the given separator is decimal, and the
// other one groups thousands where it can ("1,250" with ".", "1.250" with
// ",": one to three digits, then groups of three) and is decimal otherwise
// ("12,50" with "."), so a separator never multiplies the amount. Spaces,
// no-break spaces and apostrophes group thousands as well. False (and value
// 0) for empty text, letters or other characters, and separators in places
// no number has them.
bool ParseAmount(const QString &text, double &value, QChar decimalSeparator = QChar());

// Converts strictly with the given decimal separator and no thousands
// separators (an optional sign and exponent are allowed).
bool StrictTextToFloat(const QString &text, QChar decimalSeparator, double &value);
