#pragma once

class QLineEdit;

// Return in field does what the field's returnPressed connections say (move
// on, search, add a line) and stops there: the dialog's default button is
// not pressed as well.
void KeepReturnInField(QLineEdit *field);
