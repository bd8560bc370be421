#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;
class QWidget;

// Pieces the program's list and edit dialogs share.
namespace FormParts {

// A source text, translated.
QString text(const char *source);

// The header panel: the title in bold on the left, the program's small logo
// on the right. The title label is "lblTitle", the logo "imgLogo"; a
// subtitle, when given, is "lblSubtitle" under the title.
QWidget *headerPanel(QWidget *dialog, const QString &title, const QString &subtitle = QString());

// A push button drawn as a link (the Manage links of the list dialogs).
QPushButton *linkButton(const QString &caption, QWidget *parent);

// A button of the bottom panel; never a default button, so Enter in an
// edit does not press it.
QPushButton *button(const QString &caption, const char *objectName, QWidget *parent);

// The one-shot timer that runs a list's filter this long after the last key
// ("tmrCompleteLookup"); each key restarts it.
QTimer *filterTimer(QWidget *owner, int delayMs);

// The body of a list window: the list's group on the left, the Information
// and Manage groups above each other on the right, Help and Close along the
// bottom. Returns the window's layout, to which the header panel is put on
// top (insertWidget(0, ...)).
QVBoxLayout *listWindowLayout(QWidget *window, QWidget *listGroup, QWidget *information, QWidget *manage,
                              QPushButton *help, QPushButton *close);

// A label bound to its input.
QLabel *labelFor(const QString &caption, QWidget *input, QWidget *parent);

// A line edit of that object name taking at most maxLength characters (0:
// Qt's own limit).
QLineEdit *lineEdit(const char *name, int maxLength, QWidget *parent);

} // namespace FormParts
