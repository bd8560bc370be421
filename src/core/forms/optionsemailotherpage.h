#pragma once

#include "core/forms/optionspage.h"

class QLineEdit;

// Other Settings of the e-mail: the addresses every mail is copied to.
class OptionsEmailOtherPage : public OptionsPage
{
    Q_OBJECT
public:
    OptionsEmailOtherPage();

    void load(const TSettings &s) override;
    void save(TSettings &s) override;

    QLineEdit *txtCCEmail = nullptr;
};
