#pragma once

class QLineEdit;
class QWidget;

// Return in field does what the field's returnPressed connections say (move
// on, search, add a line) and stops there: the dialog's default button is
// not pressed as well.
void KeepReturnInField(QLineEdit *field);

// Return in a list window's filter takes the user to the list the filter
// narrowed; the window's default button (Close) is left alone.
void ReturnGoesToList(QLineEdit *filter, QWidget *list);
