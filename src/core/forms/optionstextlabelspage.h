#pragma once

#include "core/forms/optionspage.h"

#include <QHash>

class QLineEdit;
class QPushButton;

// Modern Layout - Text Labels, and Text Labels 2: the captions of the modern
// printout. The two pages share one table of edits, kept by the first,
// since a reset button may refill a label on the other page.
class OptionsTextLabelsPage : public OptionsPage
{
    Q_OBJECT
public:
    // The first page; the second is built on it.
    OptionsTextLabelsPage();
    explicit OptionsTextLabelsPage(OptionsTextLabelsPage *first);

    void load(const TSettings &s) override;
    void save(TSettings &s) override;

    // The edits of both pages by control name (on the first page).
    QHash<QString, QLineEdit *> textLabelEdits;
    QPushButton *btnResetLabelsToDefault = nullptr;

private:
    void build();
    void resetLabels();

    OptionsTextLabelsPage *first_;
    int page_;
};
