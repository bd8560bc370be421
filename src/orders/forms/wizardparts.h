#pragma once

#include "core/forms/formparts.h"

#include <QString>
#include <Qt>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// Pieces the order wizard's steps build their controls from, beside the
// program's own (core/forms/formparts.h).
namespace WizardParts {

// A line edit of that name holding at most maxLength characters.
using FormParts::lineEdit;
// A label of that name, mostly for a value the step fills in.
QLabel *label(const char *name, QWidget *parent, const QString &caption = QString());

// The name of tax 1 or 2 as the settings give it (may be empty).
QString taxName(int tax);

// What kind of entry a drop-down item is (KindRole). Entries are told apart
// by this, never by their text: a delivery address may well be called "Edit
// this list.".
enum ChoiceKind { ChoiceValue = 0, ChoiceNoneFound = 1, ChoiceEditList = 2 };
constexpr int KindRole = Qt::UserRole;

// Adds an entry of a kind; returns its index.
int addChoice(QComboBox *combo, const QString &caption, ChoiceKind kind);
// The separator and "Edit this list.", which is disabled when nobody can
// open the list.
void addListEnd(QComboBox *combo, bool canEdit);
// The kind of the entry at index; -1 for the separator or no entry.
int kindOf(const QComboBox *combo, int index);

} // namespace WizardParts
