#pragma once

class QObject;
class QWidget;

// Translates the visible text of one object by its class (check box, label,
// button, tool button, action, menu, text edit, and the captions of a few
// named forms); other classes are left as they are.
void TranslateComponent(QObject *component);

// Translates a whole form once it is built from English source texts: its
// caption, every tooltip, group-box title and tab text, and TranslateComponent
// on the form and each object in it. A form either calls this once at the end
// of its constructor or passes its texts through TranslateText itself.
void TranslateForm(QWidget *form);
