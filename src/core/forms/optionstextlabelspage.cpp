#include "core/forms/optionstextlabelspage.h"

#include "core/forms/optionsparts.h"
#include "core/messages.h"
#include "core/optionsrules.h"
#include "core/settings.h"
#include "core/translation.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace OptionsParts;

OptionsTextLabelsPage::OptionsTextLabelsPage()
    : OptionsPage("tabReporting_ModernLayoutTextLabels", "Modern Layout - Text Labels")
    , first_(this)
    , page_(1)
{
    build();
}

OptionsTextLabelsPage::OptionsTextLabelsPage(OptionsTextLabelsPage *first)
    : OptionsPage("tabReporting_ModernLayoutTextLabels2", "Modern Layout - Text Labels 2")
    , first_(first)
    , page_(2)
{
    build();
}

void OptionsTextLabelsPage::build()
{
    // The first page in two columns of 13 and the rest, the second in one.
    auto *left = new QFormLayout;
    QFormLayout *right = page_ == 1 ? new QFormLayout : left;
    int onPage = 0;
    for (const TTextLabelEntry &e : OptionsTextLabels()) {
        if (e.page != page_)
            continue;
        QLineEdit *edit = lineEdit(e.control, 30, this);
        first_->textLabelEdits.insert(QLatin1String(e.control), edit);
        addRow(onPage++ < 13 ? left : right, e.caption, edit);
    }
    btnResetLabelsToDefault = pushButton(page_ == 1 ? "btnResetLabelsToDefault" : "btnResetLabelsToDefault2",
                                         "Reset Labels to Default", this);
    auto *layout = new QVBoxLayout(this);
    if (right != left) {
        auto *columns = new QHBoxLayout;
        columns->addLayout(left);
        columns->addLayout(right);
        layout->addLayout(columns);
    } else {
        layout->addLayout(left);
    }
    layout->addWidget(note("Please check the Modern Template Printout to ensure that custom text fits within the available area."));
    layout->addWidget(btnResetLabelsToDefault, 0, Qt::AlignLeft);
    layout->addStretch();
    connect(btnResetLabelsToDefault, &QPushButton::clicked, this, &OptionsTextLabelsPage::resetLabels);
}

void OptionsTextLabelsPage::load(const TSettings &s)
{
    for (const TTextLabelEntry &e : OptionsTextLabels())
        if (e.page == page_)
            first_->textLabelEdits.value(QLatin1String(e.control))->setText(s.*(e.field));
}

void OptionsTextLabelsPage::save(TSettings &s)
{
    for (const TTextLabelEntry &e : OptionsTextLabels())
        if (e.page == page_)
            s.*(e.field) = first_->textLabelEdits.value(QLatin1String(e.control))->text();
}

void OptionsTextLabelsPage::resetLabels()
{
    if (ShowTaskMessage(TranslateText(QStringLiteral("Are you sure you want to reset the labels to the Default text?")),
                        IconWarning, ButtonYes | ButtonNo)
        != mrYes)
        return;
    // The page's button: it may refill labels of either page, in the
    // dictionary's language as the defaults are, and whole where that
    // language's default is longer than a label typed in the box.
    for (const TTextLabelEntry &e : OptionsTextLabels())
        if (e.resetBy == page_)
            setWholeText(first_->textLabelEdits.value(QLatin1String(e.control)), TranslateText(e.resetText));
}
