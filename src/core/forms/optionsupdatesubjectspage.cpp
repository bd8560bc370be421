#include "core/forms/optionsupdatesubjectspage.h"

#include "core/forms/optionsparts.h"
#include "core/settings.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace OptionsParts;

OptionsUpdateSubjectsPage::OptionsUpdateSubjectsPage()
    : OptionsPage("tabEmail_UpdateEmailSubjects", "Update Email Subjects")
{
    QGroupBox *orderGroup =
        editGroup("Purchase Order - Default Email Text",
                  {{txtSupplierEmail[0], "txtSupplierEmail1", "Cancel your Order:"},
                   {txtSupplierEmail[1], "txtSupplierEmail2", "Order Update Request:"},
                   {txtSupplierEmail[2], "txtSupplierEmail3", "Restore your Order:"},
                   {txtEmailOrderUpdateRequestLabel, "txtEmailOrderUpdateRequestLabel", "Order Update Request:"}},
                  this);
    QGroupBox *quoteGroup =
        editGroup("Quote Requests - Default Email Text",
                  {{txtSupplierQuoteEmail[0], "txtSupplierQuoteEmail1", "Cancel your Quote Request:"},
                   {txtSupplierQuoteEmail[1], "txtSupplierQuoteEmail2", "Quote Request Update:"},
                   {txtSupplierQuoteEmail[2], "txtSupplierQuoteEmail3", "Restore the Quote Request:"},
                   {txtEmailQuoteUpdateRequestLabel, "txtEmailQuoteUpdateRequestLabel", "Quote Request Update:"}},
                  this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(orderGroup);
    layout->addWidget(quoteGroup);
    layout->addStretch();
}

void OptionsUpdateSubjectsPage::load(const TSettings &s)
{
    for (int i = 0; i < 3; ++i) {
        txtSupplierEmail[i]->setText(s.SupplierEmail[size_t(i)]);
        txtSupplierQuoteEmail[i]->setText(s.SupplierQuoteEmail[size_t(i)]);
    }
    txtEmailOrderUpdateRequestLabel->setText(s.EmailOrderUpdateRequestLabel);
    txtEmailQuoteUpdateRequestLabel->setText(s.EmailQuoteUpdateRequestLabel);
}

void OptionsUpdateSubjectsPage::save(TSettings &s)
{
    for (int i = 0; i < 3; ++i) {
        s.SupplierEmail[size_t(i)] = txtSupplierEmail[i]->text();
        s.SupplierQuoteEmail[size_t(i)] = txtSupplierQuoteEmail[i]->text();
    }
    s.EmailOrderUpdateRequestLabel = txtEmailOrderUpdateRequestLabel->text();
    s.EmailQuoteUpdateRequestLabel = txtEmailQuoteUpdateRequestLabel->text();
}
