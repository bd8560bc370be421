#pragma once

#include "core/forms/formparts.h"

#include <QStringList>

#include <initializer_list>

class QDoubleSpinBox;
class QCheckBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The pieces the pages of the options dialog are built from. Captions are
// given in English: the dialog translates them all once it is built.
namespace OptionsParts {

using FormParts::lineEdit;
using FormParts::setWholeText;
QCheckBox *checkBox(const char *name, const char *caption, QWidget *parent);
QPushButton *pushButton(const char *name, const char *caption, QWidget *parent);
QDoubleSpinBox *decimalEdit(const char *name, int decimals, double maximum, QWidget *parent);
// A memo that Tab leaves, so the page can be walked with the keyboard.
QPlainTextEdit *memo(const char *name, QWidget *parent);

// A row of a form: the caption bound to its input, and what follows the
// input on the same line (a unit, a browse button).
QLabel *addRow(QFormLayout *form, const char *caption, QWidget *input, QWidget *after = nullptr);
QLabel *note(const char *text);

// The common page: its form at the top, the space below it left empty.
void formPage(QWidget *page, QFormLayout *form);
// A page that is one button at its top left, disabled until the dialog has
// what the button needs.
QPushButton *buttonPage(QWidget *page, const char *name, const char *caption);

// A titled group of text edits of 255 characters, each with its caption.
struct GroupRow {
    QLineEdit *&edit;
    const char *name;
    const char *caption;
};
QGroupBox *editGroup(const char *title, std::initializer_list<GroupRow> rows, QWidget *page);

// A memo's text as the lines a setting keeps; an empty memo is no lines.
QStringList memoLines(const QPlainTextEdit *m);

} // namespace OptionsParts
