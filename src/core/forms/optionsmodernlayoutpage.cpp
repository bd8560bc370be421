/*
 * Builds one settings page for either the purchase order printout or the quote request printout.
 * The page has five extra-information lines, each with a print checkbox, a footer memo with its
 * own checkbox, and two left/centre/right alignment choices. The constructor picks one of two
 * ModernLayoutDocument tables, which supplies the object names, the captions and pointers to
 * TSettings members. Through those pointers, load and save read and write either document's fields
 * with the same code. Typing into a line or the footer checks its box, and filling_ stops load's
 * own filling of the memo from doing the same.
 */
#include "core/forms/optionsmodernlayoutpage.h"

#include "core/forms/optionsparts.h"
#include "core/settings.h"
#include "core/translation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>

using namespace OptionsParts;

// What one document's page is named and which settings it edits.
struct ModernLayoutDocument {
    const char *pageName;
    const char *pageCaption;
    const char *checkName;
    const char *editName;
    const char *lineCaption;
    const char *footerCheckName;
    const char *footerCheckCaption;
    const char *footerName;
    const char *extraAlignmentCaption;
    const char *extraAlignmentPrefix;
    const char *footerAlignmentPrefix;
    // These are pointers to TSettings members: s.*printExtra reaches PrintExtraOrderInfo or
    // PrintExtraQuoteInfo in whichever settings object is given.
    std::array<bool, 5> TSettings::*printExtra;
    std::array<QString, 5> TSettings::*extra;
    bool TSettings::*printFooter;
    QStringList TSettings::*footer;
    int TSettings::*extraAlignment;
    int TSettings::*footerAlignment;
};

namespace {

// The captions are English: the dialog translates them with the page.
const ModernLayoutDocument OrderDocument = {
    .pageName = "tabReporting_ModernLayoutPurchaseOrder",
    .pageCaption = "Modern Layout - Purchase Order",
    .checkName = "chkExtraOrderInfo",
    .editName = "txtExtraOrderInfo",
    .lineCaption = "Print Extra Order Information %1:",
    .footerCheckName = "chkPrintReportFooter",
    .footerCheckCaption = "Print Order Footer (3 Lines Only):",
    .footerName = "memPrintReportFooter",
    .extraAlignmentCaption = "Extra Order Information Text Alignment:",
    .extraAlignmentPrefix = "optExtraOrderAlignment",
    .footerAlignmentPrefix = "optReportFooterAlignment",
    .printExtra = &TSettings::PrintExtraOrderInfo,
    .extra = &TSettings::ExtraOrderInfo,
    .printFooter = &TSettings::PrintReportFooter,
    .footer = &TSettings::ReportFooter,
    .extraAlignment = &TSettings::ExtraOrderInfoTextAlignment,
    .footerAlignment = &TSettings::ReportFooterTextAlignment,
};

// This table has the same shape as OrderDocument; only the names, the captions and the members
// pointed to differ.
const ModernLayoutDocument QuoteDocument = {
    .pageName = "tabReporting_ModernLayoutQuoteRequest",
    .pageCaption = "Modern Layout - Quote Request",
    .checkName = "chkExtraQuoteInfo",
    .editName = "txtExtraQuoteInfo",
    .lineCaption = "Print Extra Quote Request Info %1:",
    .footerCheckName = "chkPrintQuoteFooter",
    .footerCheckCaption = "Print Quote Request Footer (3 Lines):",
    .footerName = "memPrintQuoteFooter",
    .extraAlignmentCaption = "Extra Quote Request Info Alignment:",
    .extraAlignmentPrefix = "optExtraQuoteAlignment",
    .footerAlignmentPrefix = "optQuoteFooterAlignment",
    .printExtra = &TSettings::PrintExtraQuoteInfo,
    .extra = &TSettings::ExtraQuoteInfo,
    .printFooter = &TSettings::PrintQuoteFooter,
    .footer = &TSettings::QRReportFooter,
    .extraAlignment = &TSettings::ExtraQuoteInfoTextAlignment,
    .footerAlignment = &TSettings::QuoteFooterTextAlignment,
};

// The alignment buttons' captions, in English like the others.
const char *const AlignmentSides[] = {"Left", "Centre", "Right"};

// The alignment buttons of one setting: ids 1 left, 2 centre, 3 right.
QButtonGroup *alignmentGroup(QFormLayout *form, const char *caption, const char *prefix, QWidget *parent)
{
    auto *group = new QButtonGroup(parent);
    auto *line = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto *b = new QRadioButton(QLatin1String(AlignmentSides[i]), parent);
        // Object names join the prefix and the side, so optExtraOrderAlignment plus Centre gives
        // optExtraOrderAlignmentCentre.
        b->setObjectName(QLatin1String(prefix) + QLatin1String(AlignmentSides[i]));
        group->addButton(b, i + 1);
        line->addWidget(b);
    }
    line->addStretch();
    form->addRow(new QLabel(QLatin1String(caption)), line);
    return group;
}

void selectAlignment(QButtonGroup *group, int value)
{
    // Another value selects none: the group must let go of its choice first.
    group->setExclusive(false);
    // For example, a value of 2 checks Centre and unchecks the other two, while a value of 0 or 4
    // leaves all three unchecked.
    for (QAbstractButton *b : group->buttons())
        b->setChecked(group->id(b) == value);
    group->setExclusive(true);
}

void storeAlignment(const QButtonGroup *group, int &setting)
{
    // checkedId() is -1 when no button is checked, so an alignment that was loaded out of range
    // and left untouched keeps whatever value s already holds.
    if (group->checkedId() >= 1)
        setting = group->checkedId();
}

} // namespace

OptionsModernLayoutPage::OptionsModernLayoutPage(Document document)
    : OptionsPage(document == QuoteRequest ? QuoteDocument.pageName : OrderDocument.pageName,
                  document == QuoteRequest ? QuoteDocument.pageCaption : OrderDocument.pageCaption)
    , document_(document == QuoteRequest ? QuoteDocument : OrderDocument)
{
    auto *form = new QFormLayout;
    for (int i = 0; i < 5; ++i) {
        // Rows are numbered 1 to 5: for i = 2, the box is named chkExtraOrderInfo3 or
        // chkExtraQuoteInfo3 and its caption carries 3.
        const QByteArray n = QByteArray::number(i + 1);
        // Numbered in the language shown: the dialog then finds no English
        // source to translate again.
        QCheckBox *box = checkBox((document_.checkName + n).constData(), "", this);
        box->setText(TranslateText(document_.lineCaption).arg(i + 1));
        QLineEdit *edit = lineEdit((document_.editName + n).constData(), 125, this);
        chkExtraInfo[i] = box;
        txtExtraInfo[i] = edit;
        form->addRow(box);
        addRow(form, "Text:", edit);
        // textEdited fires only on user edits and not on setText, so load can fill the lines
        // without checking their boxes.
        connect(edit, &QLineEdit::textEdited, box, [box] { box->setChecked(true); });
    }
    chkPrintFooter = checkBox(document_.footerCheckName, document_.footerCheckCaption, this);
    memPrintFooter = memo(document_.footerName, this);
    form->addRow(chkPrintFooter);
    addRow(form, "Footer Text:", memPrintFooter);
    // Filling the memo is not typing in it.
    connect(memPrintFooter, &QPlainTextEdit::textChanged, chkPrintFooter, [this] {
        if (!filling_)
            chkPrintFooter->setChecked(true);
    });
    grpExtraAlignment = alignmentGroup(form, document_.extraAlignmentCaption, document_.extraAlignmentPrefix, this);
    grpFooterAlignment = alignmentGroup(form, "Report Footer Text Alignment:", document_.footerAlignmentPrefix, this);
    formPage(this, form);
}

void OptionsModernLayoutPage::load(const TSettings &s)
{
    {
        // While the guard is alive, filling_ is true, so the textChanged signal from setPlainText
        // does not check the footer box. Leaving the block restores filling_ to false.
        const QScopedValueRollback guard(filling_, true);
        for (int i = 0; i < 5; ++i) {
            chkExtraInfo[i]->setChecked((s.*document_.printExtra)[size_t(i)]);
            txtExtraInfo[i]->setText((s.*document_.extra)[size_t(i)]);
        }
        memPrintFooter->setPlainText((s.*document_.footer).join(QLatin1Char('\n')));
        // The box is set after the text, so the page shows the stored print flag.
        chkPrintFooter->setChecked(s.*document_.printFooter);
    }
    selectAlignment(grpExtraAlignment, s.*document_.extraAlignment);
    selectAlignment(grpFooterAlignment, s.*document_.footerAlignment);
}

void OptionsModernLayoutPage::save(TSettings &s)
{
    // Each of the five rows writes its text and its flag at the same index, so row 1 maps to
    // element 0.
    for (int i = 0; i < 5; ++i) {
        (s.*document_.extra)[size_t(i)] = txtExtraInfo[i]->text();
        (s.*document_.printExtra)[size_t(i)] = chkExtraInfo[i]->isChecked();
    }
    s.*document_.printFooter = chkPrintFooter->isChecked();
    // load joins the stored lines with newlines, and on save the memo goes back into a list
    // through memoLines.
    s.*document_.footer = memoLines(memPrintFooter);
    storeAlignment(grpExtraAlignment, s.*document_.extraAlignment);
    storeAlignment(grpFooterAlignment, s.*document_.footerAlignment);
}
