/*
 * Edits the four texts used in e-mail subjects: two for purchase orders and two for quote
 * requests, each pair in its own group box. load and save copy the same four settings in and out
 * with no checks, so an empty edit stores an empty text.
 */
#include "core/forms/optionsmainsubjectspage.h"

#include "core/forms/optionsparts.h"
#include "core/settings.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace OptionsParts;

OptionsMainSubjectsPage::OptionsMainSubjectsPage()
    : OptionsPage("tabEmail_MainEmailSubjects", "Main Email Subjects")
{
    // Each entry pairs a line-edit member with its object name and its row caption.
    QGroupBox *orderGroup = editGroup("Purchase Order - Default Email Subject Text",
                                      {{txtEmailPurchaseOrderLabel, "txtEmailPurchaseOrderLabel", "Purchase Order:"},
                                       {txtEmailAccountNumberLabel, "txtEmailAccountNumberLabel", "Account Number:"}},
                                      this);
    QGroupBox *quoteGroup =
        editGroup("Quote Request - Default Email Subject Text",
                  {{txtEmailQuoteRequestLabel, "txtEmailQuoteRequestLabel", "Quote Request:"},
                   {txtEmailQuoteAccountNumberLabel, "txtEmailQuoteAccountNumberLabel", "Account Number:"}},
                  this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(orderGroup);
    layout->addWidget(quoteGroup);
    // The stretch takes the spare height, which keeps both groups at the top of the page.
    layout->addStretch();
}

void OptionsMainSubjectsPage::load(const TSettings &s)
{
    txtEmailPurchaseOrderLabel->setText(s.EmailPurchaseOrderLabel);
    txtEmailAccountNumberLabel->setText(s.EmailAccountNumberLabel);
    txtEmailQuoteRequestLabel->setText(s.EmailQuoteRequestLabel);
    txtEmailQuoteAccountNumberLabel->setText(s.EmailQuoteAccountNumberLabel);
}

void OptionsMainSubjectsPage::save(TSettings &s)
{
    s.EmailPurchaseOrderLabel = txtEmailPurchaseOrderLabel->text();
    s.EmailAccountNumberLabel = txtEmailAccountNumberLabel->text();
    s.EmailQuoteRequestLabel = txtEmailQuoteRequestLabel->text();
    s.EmailQuoteAccountNumberLabel = txtEmailQuoteAccountNumberLabel->text();
}
