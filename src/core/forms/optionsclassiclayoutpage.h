#pragma once

#include "core/forms/optionspage.h"

class QPlainTextEdit;

// Classic Layout: the three header blocks of the classic printout.
class OptionsClassicLayoutPage : public OptionsPage
{
    Q_OBJECT
public:
    OptionsClassicLayoutPage();

    void load(const TSettings &s) override;
    void save(TSettings &s) override;

    QPlainTextEdit *memClassicTemplateLeftHeader = nullptr, *memClassicTemplateMiddleHeader = nullptr,
                   *memClassicTemplateRightHeader = nullptr;
};
