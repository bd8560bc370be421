#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// The language chooser: the dictionary's languages, the current one
// preselected.
class TfrmSelectLanguage : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSelectLanguage(QWidget *owner = nullptr);

    // The dictionary index of the chosen language.
    int selectedLanguage() const;
    void setSelectedLanguage(int index);

    QLabel *lblSelectLanguage;
    QListWidget *lstLanguages;
    QPushButton *btnOK;
    QPushButton *btnCancel;
};

// Asks for a language: a notice that translations may be incomplete, then the
// language chooser with the current language preselected. A confirmed choice
// switches the dictionary and is stored (English, with a message, when it
// cannot be selected); the settings are saved either way.
void SelectLanguage(QWidget *owner = nullptr);

// The "Select Language..." command: SelectLanguage, the owner translated
// again (TranslateForm) into the language now selected, then the advice to
// restart.
void SelectLanguageClick(QWidget *owner = nullptr);

// The language of a start, once the settings are loaded: the stored language,
// falling back to English with a message when it cannot be selected; no
// language chosen yet (LanguageCode 0) asks through SelectLanguage.
void ApplyLanguageAtStart(QWidget *owner = nullptr);
