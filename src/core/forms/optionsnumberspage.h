#pragma once

#include "core/forms/optionspage.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

// Order/Quote Request Numbers: the numbering of both, with a preview of the
// next number. The number file is written on Save, and only when one of
// these controls changed.
class OptionsNumbersPage : public OptionsPage
{
    Q_OBJECT
public:
    OptionsNumbersPage();

    void load(const TSettings &s) override;
    void saveBeforeSampleOrders(TSettings &s) override;

    void UpdatePurchaseOrderNumberPreview();
    void UpdateQuoteNumberPreview();

    QCheckBox *chkGeneratePurchaseOrderNo = nullptr, *chkGenerateQuoteNumber = nullptr;
    QLineEdit *txtPurchaseOrderNoPrefix = nullptr, *txtQuoteNoPrefix = nullptr;
    QSpinBox *sePurchaseOrderNo = nullptr, *seQuoteNo = nullptr;
    QLineEdit *txtPurchaseOrderNumberPreview = nullptr, *txtQuoteNumberPreview = nullptr;

private:
    void sePurchaseOrderNoChange(QSpinBox *edit);
    void numberingChanged();

    bool numberingChanged_ = false;
};
