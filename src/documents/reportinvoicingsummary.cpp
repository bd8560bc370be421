#include "documents/reportinvoicingsummary.h"

#include "core/appglobals.h"
#include "core/reportmargins.h"
#include "core/translation.h"
#include "documents/listingreportparts.h"
#include "platform/clock.h"

#include <algorithm>

namespace {

using namespace ListingReportParts;

} // namespace

std::vector<TOverviewBlock> OverviewCurrencyBlocks(const TOrderList &orders, const QDateTime &now)
{
    std::vector<TOverviewBlock> blocks;
    for (const auto &order : orders) {
        auto it = std::find_if(blocks.begin(), blocks.end(),
                               [&](const TOverviewBlock &b) { return b.Currency == order->OrderCurrency; });
        if (it == blocks.end()) {
            blocks.push_back(TOverviewBlock{order->OrderCurrency});
            it = blocks.end() - 1;
        }
        TOverviewBlock &b = *it;
        ++b.Count[TOverviewBlock::Total];
        if (order->OrderCancelled)
            continue;
        TOverviewBlock::Group group;
        if (order->OrderCompleted)
            group = order->OrderInvoiced ? TOverviewBlock::Invoiced : TOverviewBlock::Received;
        else
            group = PastDue(*order, now) ? TOverviewBlock::Overdue : TOverviewBlock::InProgress;
        ++b.Count[group];
        b.Net[group] += order->NetTotal;
        b.Gross[group] += order->OrderTotal;
        b.Net[TOverviewBlock::Total] += order->NetTotal;
        b.Gross[TOverviewBlock::Total] += order->OrderTotal;
    }
    return blocks;
}

TfrmReportInvoicingSummary::TfrmReportInvoicingSummary(const TOrderList &orders, const TReportCriteria &criteria)
    : orders_(orders)
    , criteria_(criteria)
{
    BandReport &r = qrptReportInvoicingSummary;
    r.orientation = QPageLayout::Portrait;
    const ReportFont text = ReportFont::of(QStringLiteral("Tahoma"), 10);
    const ReportFont bold = text.withBold();

    ReportBand &title = r.use(r.titleBand, 187);
    qrlblReportTitle = &title.addText(16, 8, 480, OverviewReportTitle(criteria_),
                                      ReportFont::of(QStringLiteral("Arial Black"), 18));
    logo_ = &title.addImage(QRectF(512, 8, 200, 100), QImage(), ReportElement::Unscaled);
    const char *labels[] = {"Name:", "Company:", "Report Created:", "Report Start Date:", "Report End Date:"};
    ReportElement **values[] = {&userName_, &company_, &created_, &startDate_, &endDate_};
    for (int i = 0; i < 5; ++i) {
        title.addText(16, 48 + 24 * i, 140, TranslateText(labels[i]), bold);
        *values[i] = &title.addText(160, 48 + 24 * i, 340, {}, text);
    }
    separators_ << &title.addRectangle(QRectF(16, 178, 686, 4), 0, SeparatorColour, SeparatorColour);

    ReportBand &detail = r.use(r.detailBand, 288);
    detail.addText(16, 16, 196, TranslateText("Currency:"), bold);
    currency_ = &detail.addText(216, 16, 280, {}, bold);
    detail.addText(216, 72, 84, TranslateText("Orders:"), bold);
    detail.addText(304, 72, 188, TranslateText("Net Costs:"), bold);
    detail.addText(496, 72, 206, TranslateText("Gross Costs:"), bold);
    const char *rowLabels[] = {"Total Orders:", "Orders Completed (Received):", "Orders Completed (Invoiced):",
                               "Orders In Progress:", "Orders Overdue to Receive:"};
    const double tops[] = {104, 144, 176, 216, 256};
    for (int g = 0; g < TOverviewBlock::GroupCount; ++g) {
        // Sized to its text: a label a little wider in the font that stands
        // for Tahoma is shown whole rather than cut.
        detail.addText(16, tops[g], 196, TranslateText(rowLabels[g]), text).sizedToText();
        rows_[g] = {&detail.addText(216, tops[g], 84, {}, text), &detail.addText(304, tops[g], 188, {}, text),
                    &detail.addText(496, tops[g], 206, {}, text)};
    }

    ReportBand &footer = r.use(r.pageFooterBand, 26);
    separators_ << &footer.addRectangle(QRectF(16, 2, 686, 4), 0, SeparatorColour, SeparatorColour);
    footer.addPageNumber(640, 7, 62, TranslateText("Page") + QLatin1Char(' '), ReportFont::of(QStringLiteral("Tahoma"), 8))
        .align(Qt::AlignRight)
        .sizedToText();

    r.beforePrint = [this] { qrptReportInvoicingSummaryBeforePrint(); };
    r.onNeedData = [this] { return qrptReportInvoicingSummaryNeedData(); };
}

void TfrmReportInvoicingSummary::qrptReportInvoicingSummaryBeforePrint()
{
    const TSettings &s = App().Settings;
    BandReport &r = qrptReportInvoicingSummary;
    r.paper = ReportFormsPaper();
    r.margins = QMarginsF(10, BoundedReportMargin(s.TopReportMargin), 10, BoundedReportMargin(s.BottomReportMargin));
    r.reportTitle = qrlblReportTitle->text;
    for (ReportElement *separator : separators_)
        separator->show(s.DisplayBlueLineSeparator);
    LoadCompanyLogo(*logo_, s, QPointF(512, 8));
    userName_->text = s.Name;
    company_->text = s.Company;
    const QDateTime now = Clock::now();
    created_->text = DisplayDate(now.date(), s);
    startDate_->text = DisplayDate(criteria_.StartDate, s);
    endDate_->text = DisplayDate(criteria_.EndDate, s);
    blocks_ = OverviewCurrencyBlocks(orders_, now);
    next_ = 0;
}

bool TfrmReportInvoicingSummary::qrptReportInvoicingSummaryNeedData()
{
    if (next_ >= blocks_.size())
        return false;
    const TOverviewBlock &b = blocks_[next_++];
    const TSettings &s = App().Settings;
    currency_->text = b.Currency;
    for (int g = 0; g < TOverviewBlock::GroupCount; ++g) {
        rows_[g][0]->text = QString::number(b.Count[g]);
        rows_[g][1]->text = Amount(b.Currency, b.Net[g], s);
        rows_[g][2]->text = Amount(b.Currency, b.Gross[g], s);
    }
    return true;
}
