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
