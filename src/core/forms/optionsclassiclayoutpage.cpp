/*
 * Builds the Classic Layout page: three plain-text memos for the left, middle and right header
 * blocks of the classic printout. load shows each stored list of header lines in its memo, one
 * item per line. save reads each memo back into a list through memoLines.
 */
#include "core/forms/optionsclassiclayoutpage.h"

#include "core/forms/optionsparts.h"
#include "core/settings.h"

#include <QFormLayout>
#include <QPlainTextEdit>

using namespace OptionsParts;

OptionsClassicLayoutPage::OptionsClassicLayoutPage()
    : OptionsPage("tabReporting_ClassicLayout", "Classic Layout")
{
    auto *form = new QFormLayout;
    memClassicTemplateLeftHeader = memo("memClassicTemplateLeftHeader", this);
    addRow(form, "Left-hand side Header (5 lines only):", memClassicTemplateLeftHeader);
    memClassicTemplateMiddleHeader = memo("memClassicTemplateMiddleHeader", this);
    addRow(form, "Middle Header (3 lines only):", memClassicTemplateMiddleHeader);
    memClassicTemplateRightHeader = memo("memClassicTemplateRightHeader", this);
    addRow(form, "Right-hand side Header (5 lines only):", memClassicTemplateRightHeader);
    formPage(this, form);
}

void OptionsClassicLayoutPage::load(const TSettings &s)
{
    // Each stored list is joined with newlines, so a three-item list fills three lines of the
    // memo.
    memClassicTemplateLeftHeader->setPlainText(s.ClassicReportHeaderLeft.join(QLatin1Char('\n')));
    memClassicTemplateMiddleHeader->setPlainText(s.ClassicReportHeaderMiddle.join(QLatin1Char('\n')));
    memClassicTemplateRightHeader->setPlainText(s.ClassicReportHeaderRight.join(QLatin1Char('\n')));
}

void OptionsClassicLayoutPage::save(TSettings &s)
{
    // The headers are written in the same left, middle, right order that load reads them, so each
    // memo goes back to the setting it was filled from.
    s.ClassicReportHeaderLeft = memoLines(memClassicTemplateLeftHeader);
    s.ClassicReportHeaderMiddle = memoLines(memClassicTemplateMiddleHeader);
    s.ClassicReportHeaderRight = memoLines(memClassicTemplateRightHeader);
}
