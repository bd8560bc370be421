#include "core/forms/optionsmodernlayoutpage.h"

#include "core/forms/optionsparts.h"
#include "core/settings.h"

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
    std::array<bool, 5> TSettings::*printExtra;
    std::array<QString, 5> TSettings::*extra;
    bool TSettings::*printFooter;
    QStringList TSettings::*footer;
    int TSettings::*extraAlignment;
    int TSettings::*footerAlignment;
};

namespace {

const ModernLayoutDocument OrderDocument = {
    "tabReporting_ModernLayoutPurchaseOrder", "Modern Layout - Purchase Order",
    "chkExtraOrderInfo", "txtExtraOrderInfo", "Print Extra Order Information ",
    "chkPrintReportFooter", "Print Order Footer (3 Lines Only):", "memPrintReportFooter",
    "Extra Order Information Text Alignment:", "optExtraOrderAlignment", "optReportFooterAlignment",
    &TSettings::PrintExtraOrderInfo, &TSettings::ExtraOrderInfo, &TSettings::PrintReportFooter,
    &TSettings::ReportFooter, &TSettings::ExtraOrderInfoTextAlignment, &TSettings::ReportFooterTextAlignment,
};

const ModernLayoutDocument QuoteDocument = {
    "tabReporting_ModernLayoutQuoteRequest", "Modern Layout - Quote Request",
    "chkExtraQuoteInfo", "txtExtraQuoteInfo", "Print Extra Quote Request Info ",
    "chkPrintQuoteFooter", "Print Quote Request Footer (3 Lines):", "memPrintQuoteFooter",
    "Extra Quote Request Info Alignment:", "optExtraQuoteAlignment", "optQuoteFooterAlignment",
    &TSettings::PrintExtraQuoteInfo, &TSettings::ExtraQuoteInfo, &TSettings::PrintQuoteFooter,
    &TSettings::QRReportFooter, &TSettings::ExtraQuoteInfoTextAlignment, &TSettings::QuoteFooterTextAlignment,
};

// The alignment buttons of one setting: ids 1 left, 2 centre, 3 right.
QButtonGroup *alignmentGroup(QFormLayout *form, const char *caption, const char *prefix, QWidget *parent)
{
    auto *group = new QButtonGroup(parent);
    auto *line = new QHBoxLayout;
    const char *sides[] = {"Left", "Centre", "Right"};
    for (int i = 0; i < 3; ++i) {
        auto *b = new QRadioButton(QLatin1String(sides[i]), parent);
        b->setObjectName(QLatin1String(prefix) + QLatin1String(sides[i]));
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
    for (QAbstractButton *b : group->buttons())
        b->setChecked(group->id(b) == value);
    group->setExclusive(true);
}

void storeAlignment(const QButtonGroup *group, int &setting)
{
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
        const QByteArray n = QByteArray::number(i + 1);
        const QByteArray caption = document_.lineCaption + n + ":";
        QCheckBox *box = checkBox((document_.checkName + n).constData(), caption.constData(), this);
        QLineEdit *edit = lineEdit((document_.editName + n).constData(), 125, this);
        chkExtraInfo[i] = box;
        txtExtraInfo[i] = edit;
        form->addRow(box);
        addRow(form, "Text:", edit);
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
        const QScopedValueRollback guard(filling_, true);
        for (int i = 0; i < 5; ++i) {
            chkExtraInfo[i]->setChecked((s.*document_.printExtra)[size_t(i)]);
            txtExtraInfo[i]->setText((s.*document_.extra)[size_t(i)]);
        }
        memPrintFooter->setPlainText((s.*document_.footer).join(QLatin1Char('\n')));
        chkPrintFooter->setChecked(s.*document_.printFooter);
    }
    selectAlignment(grpExtraAlignment, s.*document_.extraAlignment);
    selectAlignment(grpFooterAlignment, s.*document_.footerAlignment);
}

void OptionsModernLayoutPage::save(TSettings &s)
{
    for (int i = 0; i < 5; ++i) {
        (s.*document_.extra)[size_t(i)] = txtExtraInfo[i]->text();
        (s.*document_.printExtra)[size_t(i)] = chkExtraInfo[i]->isChecked();
    }
    s.*document_.printFooter = chkPrintFooter->isChecked();
    s.*document_.footer = memoLines(memPrintFooter);
    storeAlignment(grpExtraAlignment, s.*document_.extraAlignment);
    storeAlignment(grpFooterAlignment, s.*document_.footerAlignment);
}
