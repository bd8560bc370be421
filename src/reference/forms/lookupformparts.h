#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Pieces the list and edit dialogs of the lookup tables share.
namespace LookupFormParts {

// A text of the lookup descriptions, translated.
QString text(const char *source);

// The header panel: the title in bold on the left, the program's small logo
// on the right. The title label is "lblTitle", the logo "imgLogo".
QWidget *headerPanel(QWidget *dialog, const QString &title);

// A push button drawn as a link (the Manage links of the list dialogs).
QPushButton *linkButton(const QString &caption, QWidget *parent);

// A button of the bottom panel; never a default button, so Enter in an
// edit does not press it.
QPushButton *button(const QString &caption, const char *objectName, QWidget *parent);

// A label bound to its input.
QLabel *labelFor(const QString &caption, QWidget *input, QWidget *parent);

} // namespace LookupFormParts
