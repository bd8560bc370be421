#pragma once

class QObject;
class QWidget;

// Translates the visible text of one object by its class (check box, label,
// button, tool button, action, menu, text edit, and the captions of a few
// named forms); other classes are left as they are. Each text it translates
// keeps its English source on the object.
void TranslateComponent(QObject *component);

// Translates a whole form built from English source texts: its caption,
// every tooltip and accessible name, group-box title, tab text, toolbar
// title, list column caption and drop-down entry (of a list that cannot be
// typed in), and
// TranslateComponent on the form and each object in it. A form either calls
// this at the end of its constructor or passes its texts through
// TranslateText itself.
//
// Called again on the same form (after the language changed), it translates
// each text once more from the English it kept, never from the translation
// shown. Texts the program has set since, and objects added since, are left
// as they are: they belong to whoever set them.
void TranslateForm(QWidget *form);
