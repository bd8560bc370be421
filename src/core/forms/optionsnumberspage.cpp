/*
 * Edits the automatic numbering of purchase orders and quote requests. Each has a checkbox, a
 * prefix, the next counter, and a disabled preview that FormatOrderNumber builds from the prefix
 * and the counter. Every change to these controls sets numberingChanged_. saveBeforeSampleOrders
 * writes the number file through SavePONumberSettings only while that flag is set, and clears the
 * flag when the write succeeds. load fills the controls, which fires those same signals, so it
 * clears the flag at its end.
 */
#include "core/forms/optionsnumberspage.h"

#include "core/appglobals.h"
#include "core/forms/optionsparts.h"
#include "core/ponumbers.h"
#include "core/settings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

#include <climits>

using namespace OptionsParts;

namespace {

QSpinBox *counterEdit(const char *name, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    // Counters run from 0 to INT_MAX; the box allows 0, but sePurchaseOrderNoChange turns it into
    // 1.
    spin->setRange(0, INT_MAX);
    return spin;
}

} // namespace

OptionsNumbersPage::OptionsNumbersPage()
    : OptionsPage("tabGeneral_OrderQuotationNumbers", "Order/Quote Request Numbers")
{
    auto *form = new QFormLayout;
    chkGeneratePurchaseOrderNo = checkBox("chkGeneratePurchaseOrderNo", "Automatically generate Purchase Order Numbers", this);
    form->addRow(chkGeneratePurchaseOrderNo);
    txtPurchaseOrderNoPrefix = lineEdit("txtPurchaseOrderNoPrefix", 200, this);
    addRow(form, "Purchase Order Number Prefix:", txtPurchaseOrderNoPrefix);
    sePurchaseOrderNo = counterEdit("sePurchaseOrderNo", this);
    addRow(form, "Next Purchase Order Number:", sePurchaseOrderNo);
    txtPurchaseOrderNumberPreview = lineEdit("txtPurchaseOrderNumberPreview", 0, this);
    txtPurchaseOrderNumberPreview->setEnabled(false);
    addRow(form, "Purchase Order Number Preview:", txtPurchaseOrderNumberPreview);
    chkGenerateQuoteNumber = checkBox("chkGenerateQuoteNumber", "Automatically generate Quote Request Numbers", this);
    form->addRow(chkGenerateQuoteNumber);
    txtQuoteNoPrefix = lineEdit("txtQuoteNoPrefix", 200, this);
    addRow(form, "Quote Request Number Prefix:", txtQuoteNoPrefix);
    seQuoteNo = counterEdit("seQuoteNo", this);
    addRow(form, "Next Quote Request Number:", seQuoteNo);
    txtQuoteNumberPreview = lineEdit("txtQuoteNumberPreview", 0, this);
    txtQuoteNumberPreview->setEnabled(false);
    addRow(form, "Quote Request Number Preview:", txtQuoteNumberPreview);
    formPage(this, form);

    connect(chkGeneratePurchaseOrderNo, &QCheckBox::toggled, this, &OptionsNumbersPage::numberingChanged);
    connect(chkGenerateQuoteNumber, &QCheckBox::toggled, this, &OptionsNumbersPage::numberingChanged);
    connect(txtPurchaseOrderNoPrefix, &QLineEdit::textChanged, this, [this] {
        numberingChanged();
        UpdatePurchaseOrderNumberPreview();
    });
    connect(txtQuoteNoPrefix, &QLineEdit::textChanged, this, [this] {
        numberingChanged();
        UpdateQuoteNumberPreview();
    });
    // Both counters share sePurchaseOrderNoChange, and each preview is updated after the 0 check,
    // so a preview never shows counter 0.
    connect(sePurchaseOrderNo, &QSpinBox::valueChanged, this, [this] {
        sePurchaseOrderNoChange(sePurchaseOrderNo);
        UpdatePurchaseOrderNumberPreview();
    });
    connect(seQuoteNo, &QSpinBox::valueChanged, this, [this] {
        sePurchaseOrderNoChange(seQuoteNo);
        UpdateQuoteNumberPreview();
    });
}

void OptionsNumbersPage::load(const TSettings &s)
{
    chkGeneratePurchaseOrderNo->setChecked(s.GeneratePurchaseOrderNo);
    txtPurchaseOrderNoPrefix->setText(s.PurchaseOrderPrefix);
    sePurchaseOrderNo->setValue(s.NextPurchaseOrderNo);
    // This call is needed besides the signal: a new spin box already holds 0, so loading 0 emits
    // no valueChanged, and only this call turns it into 1.
    sePurchaseOrderNoChange(sePurchaseOrderNo);   // a counter of 0 shows as 1
    chkGenerateQuoteNumber->setChecked(s.GenerateQuoteNo);
    txtQuoteNoPrefix->setText(s.QuotePrefix);
    seQuoteNo->setValue(s.NextQuoteNo);
    sePurchaseOrderNoChange(seQuoteNo);
    // The previews are rebuilt explicitly because an unchanged prefix or counter emits no signal
    // that would rebuild them.
    UpdatePurchaseOrderNumberPreview();
    UpdateQuoteNumberPreview();
    // Filling is no change: an untouched numbering writes no number file.
    numberingChanged_ = false;
}

void OptionsNumbersPage::saveBeforeSampleOrders(TSettings &s)
{
    s.GeneratePurchaseOrderNo = chkGeneratePurchaseOrderNo->isChecked();
    s.PurchaseOrderPrefix = txtPurchaseOrderNoPrefix->text();
    s.NextPurchaseOrderNo = sePurchaseOrderNo->value();
    s.GenerateQuoteNo = chkGenerateQuoteNumber->isChecked();
    s.QuotePrefix = txtQuoteNoPrefix->text();
    s.NextQuoteNo = seQuoteNo->value();
    if (numberingChanged_ && SavePONumberSettings(s, App().DocumentsFolder, false))
        numberingChanged_ = false;
}

void OptionsNumbersPage::numberingChanged()
{
    numberingChanged_ = true;
}

void OptionsNumbersPage::sePurchaseOrderNoChange(QSpinBox *edit)
{
    if (edit->value() == 0) {
        // setValue(1) emits valueChanged again, which re-enters this method with 1, and that call
        // only marks the change. For example, typing 0 shows 1, selected so that the next
        // keystroke replaces it.
        edit->setValue(1);
        edit->selectAll();
    }
    // Any counter change counts as a numbering change, including one made by the 0 check.
    numberingChanged();
}

void OptionsNumbersPage::UpdatePurchaseOrderNumberPreview()
{
    txtPurchaseOrderNumberPreview->setText(FormatOrderNumber(txtPurchaseOrderNoPrefix->text(), sePurchaseOrderNo->value()));
}

void OptionsNumbersPage::UpdateQuoteNumberPreview()
{
    txtQuoteNumberPreview->setText(FormatOrderNumber(txtQuoteNoPrefix->text(), seQuoteNo->value()));
}
