#pragma once

class QWidget;

// The user's choice of language, kept as LanguageCode in the settings.

// Asks for a language: a notice that translations may be incomplete, then the
// language chooser with the current language preselected. A confirmed choice
// switches the dictionary and is stored (English, with a message, when it
// cannot be selected); the settings are saved either way.
void SelectLanguage(QWidget *owner = nullptr);

// The "Select Language..." command: SelectLanguage, then the advice to restart.
void SelectLanguageClick(QWidget *owner = nullptr);

// The language of a start, once the settings are loaded: the stored language,
// falling back to English with a message when it cannot be selected; no
// language chosen yet (LanguageCode 0) asks through SelectLanguage.
void ApplyLanguageAtStart(QWidget *owner = nullptr);
