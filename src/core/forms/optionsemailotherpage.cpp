/*
 * Shows the CC addresses setting in a single line edit and copies it back as is. load puts UserCC
 * into the edit, and save writes the edit's text into UserCC.
 */
#include "core/forms/optionsemailotherpage.h"

#include "core/forms/optionsparts.h"
#include "core/settings.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

using namespace OptionsParts;

OptionsEmailOtherPage::OptionsEmailOtherPage()
    : OptionsPage("tabEmail_OtherSettings", "Other Settings")
{
    auto *form = new QFormLayout;
    txtCCEmail = lineEdit("txtCCEmail", 0, this);
    addRow(form, "CC E-mail Addresses:", txtCCEmail);
    form->addRow(note("Separate multiple e-mail addresses with the ; symbol."));
    formPage(this, form);
}

void OptionsEmailOtherPage::load(const TSettings &s)
{
    txtCCEmail->setText(s.UserCC);
}

void OptionsEmailOtherPage::save(TSettings &s)
{
    // No splitting or checking happens here, so a list such as a;b is stored as one string.
    s.UserCC = txtCCEmail->text();
}
