#pragma once

#include "core/forms/optionspage.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
struct ModernLayoutDocument;

// Modern Layout - Purchase Order, and the same page for the quote request:
// five extra lines and a footer, each printed when its box is checked, and
// their alignments. Typing in a line or the footer checks its box.
class OptionsModernLayoutPage : public OptionsPage
{
    Q_OBJECT
public:
    enum Document { PurchaseOrder, QuoteRequest };
    explicit OptionsModernLayoutPage(Document document);

    void load(const TSettings &s) override;
    void save(TSettings &s) override;

    QCheckBox *chkExtraInfo[5] = {};
    QLineEdit *txtExtraInfo[5] = {};
    QCheckBox *chkPrintFooter = nullptr;
    QPlainTextEdit *memPrintFooter = nullptr;
    // Left, centre, right; ids 1, 2, 3 as the alignment settings count.
    QButtonGroup *grpExtraAlignment = nullptr, *grpFooterAlignment = nullptr;

private:
    const ModernLayoutDocument &document_;
    bool filling_ = false;
};
