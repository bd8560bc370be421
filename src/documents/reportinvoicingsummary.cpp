/*
 * Lays out and feeds a portrait overview of orders grouped by currency. OverviewCurrencyBlocks
 * turns the orders into one block of counts and sums per currency. The constructor builds the
 * bands once, with empty value cells. The before-print handler fills the title values, computes
 * the blocks and fits the block columns to their texts. The need-data handler then writes one
 * block into the detail cells per call until none remain. The block list and the cursor next_ are
 * shared between the two handlers and are reset before printing, so the before-print handler must
 * run before the need-data calls, or those calls find no blocks.
 */
#include "documents/reportinvoicingsummary.h"

#include "core/appglobals.h"
#include "core/reportmargins.h"
#include "core/translation.h"
#include "documents/listingreportparts.h"
#include "platform/clock.h"

#include <algorithm>

namespace {

using namespace ListingReportParts;
using namespace OrderDocumentText;

// The columns of a block, left to right: the row labels, the counts, the
// net and the gross amounts (left and width).
constexpr struct {
    double left, width;
} BlockColumns[] = {{16, 192}, {216, 80}, {304, 184}, {496, 206}};
// Each column begins 8 past the previous column's end: the labels end at 208 and the counts begin
// at 216, the counts end at 296 and the net amounts begin at 304. This enum indexes the table and
// columns_.
enum { LabelColumn, CountColumn, NetColumn, GrossColumn };
// The title band: its height, where its separator is, where the title and
// the values end as laid out.
constexpr double TitleHeight = 187, TitleSeparatorTop = 178, TitleRight = 496, ValuesEnd = 500;

} // namespace

std::vector<TOverviewBlock> OverviewCurrencyBlocks(const TOrderList &orders, const QDateTime &now)
{
    std::vector<TOverviewBlock> blocks;
    // A linear search keeps the blocks in the order their currencies first appear: orders in EUR,
    // USD, EUR give two blocks, EUR first.
    for (const auto &order : orders) {
        auto it = std::find_if(blocks.begin(), blocks.end(),
                               [&](const TOverviewBlock &b) { return b.Currency == order->OrderCurrency; });
        if (it == blocks.end()) {
            blocks.push_back(TOverviewBlock{order->OrderCurrency});
            it = blocks.end() - 1;
        }
        TOverviewBlock &b = *it;
        // Counted before the cancelled check, so a cancelled order adds one to Total's count and
        // nothing to any sum. An invoiced EUR order of 100 net plus a cancelled one give
        // Count[Total] 2, Count[Invoiced] 1 and Net[Total] 100.
        ++b.Count[TOverviewBlock::Total];
        if (order->OrderCancelled)
            continue;
        // Completion is tested first, so a completed order is never Overdue, whatever its due
        // date.
        TOverviewBlock::Group group;
        if (order->OrderCompleted)
            group = order->OrderInvoiced ? TOverviewBlock::Invoiced : TOverviewBlock::Received;
        else
            group = PastDue(*order, now) ? TOverviewBlock::Overdue : TOverviewBlock::InProgress;
        ++b.Count[group];
        b.Net[group] += order->NetTotal;
        b.Gross[group] += order->OrderTotal;
        // Total's sums gather every group's, so Net[Total] equals the sum of the four group nets.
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

    // The title band keeps this laid-out height here; the before-print handler adds the room a
    // tall logo takes.
    ReportBand &title = r.use(r.titleBand, TitleHeight);
    qrlblReportTitle = &title.addText(16, 8, TitleRight - 16, OverviewReportTitle(criteria_),
                                      ReportFont::of(QStringLiteral("Arial Black"), 18))
                            .fitWidth(14);
    logo_ = &title.addImage(QRectF(512, 8, 200, 100), QImage(), ReportElement::Unscaled);
    const char *labels[] = {"Name:", "Company:", "Report Created:", "Report Start Date:", "Report End Date:"};
    // Parallel to labels: the i-th value element is stored into the i-th member, so the two arrays
    // must keep the same order and length.
    ReportElement **values[] = {&userName_, &company_, &created_, &startDate_, &endDate_};
    for (int i = 0; i < 5; ++i) {
        facts_ << AddLabelledValue(title, 48 + 24 * i, 16, 160, ValuesEnd, TranslateText(labels[i]), bold, text);
        *values[i] = facts_.last().value;
    }
    separators_ << &title.addRectangle(QRectF(16, TitleSeparatorTop, 686, 4), 0, SeparatorColour, SeparatorColour);
    titleSeparator_ = separators_.last();

    ReportBand &detail = r.use(r.detailBand, 288);
    // Every text of a block column passes through here, so that fitBlockColumns can later move and
    // resize it together with its column.
    auto add = [&detail, this](int column, double top, const QString &content, const ReportFont &font) {
        ReportElement &e = detail.addText(BlockColumns[column].left, top, BlockColumns[column].width, content, font);
        columns_[column] << &e;
        return &e;
    };
    add(LabelColumn, 16, TranslateText("Currency:"), bold);
    // Kept out of columns_: it starts under the count column and runs past it, and it is only
    // moved to the count column's fitted left.
    currency_ = &detail.addText(216, 16, 280, {}, bold);
    add(CountColumn, 72, TranslateText("Orders:"), bold)->wrap();
    add(NetColumn, 72, TranslateText("Net Costs:"), bold)->wrap();
    add(GrossColumn, 72, TranslateText("Gross Costs:"), bold)->wrap();
    const char *rowLabels[] = {"Total Orders:", "Orders Completed (Received):", "Orders Completed (Invoiced):",
                               "Orders In Progress:", "Orders Overdue to Receive:"};
    // One top per group, with rowLabels in the group enum's order, so row g shows the counts and
    // sums of group g.
    const double tops[] = {104, 144, 176, 216, 256};
    for (int g = 0; g < TOverviewBlock::GroupCount; ++g) {
        // Wraps only where even the room the amounts leave is too narrow.
        add(LabelColumn, tops[g], TranslateText(rowLabels[g]), text)->wrap();
        // Cells in the order count, net, gross, which is the order the need-data handler fills
        // them in.
        rows_[g] = {add(CountColumn, tops[g], {}, text), add(NetColumn, tops[g], {}, text),
                    add(GrossColumn, tops[g], {}, text)};
    }

    ReportBand &footer = r.use(r.pageFooterBand, 26);
    separators_ << &footer.addRectangle(QRectF(16, 2, 686, 4), 0, SeparatorColour, SeparatorColour);
    footer.addPageNumber(640, 7, 62, TranslateText("Page") + QLatin1Char(' '), ReportFont::of(QStringLiteral("Tahoma"), 8))
        .align(Qt::AlignRight)
        .sizedToText();

    // The engine calls back through the captured this, so this object must outlive every run of
    // the report.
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
    // The title and the values start after the widest label and end before
    // the logo; a tall logo moves the separator and the blocks down.
    const LogoRoom room = RoomForLogo(*logo_, r.bandWidth(), TitleSeparatorTop);
    qrlblReportTitle->rect.setRight(qMin(TitleRight, room.right));
    for (LabelledValue &fact : facts_)
        fact.valueBox.setRight(qMin(ValuesEnd, room.right));
    FitLabelColumn(facts_);
    // The separator and the band both move down by room.down, so the gap below the separator stays
    // the same.
    titleSeparator_->rect.moveTop(TitleSeparatorTop + room.down);
    r.titleBand.height = TitleHeight + room.down;
    userName_->text = s.Name;
    company_->text = s.Company;
    const QDateTime now = Clock::now();
    created_->text = DisplayDate(now.date(), s);
    startDate_->text = DisplayDate(criteria_.StartDate, s);
    endDate_->text = DisplayDate(criteria_.EndDate, s);
    // Uses the same now as the creation date, so the printed date and the overdue split agree. The
    // blocks must exist before fitBlockColumns measures their amounts.
    blocks_ = OverviewCurrencyBlocks(orders_, now);
    // Starting again at the first block lets the report run more than once.
    next_ = 0;
    fitBlockColumns();
}

void TfrmReportInvoicingSummary::fitBlockColumns()
{
    const TSettings &s = App().Settings;
    std::array<QStringList, 4> amounts;
    for (const TOverviewBlock &b : blocks_) {
        for (int g = 0; g < TOverviewBlock::GroupCount; ++g) {
            amounts[CountColumn] << QString::number(b.Count[g]);
            amounts[NetColumn] << Amount(b.Currency, b.Net[g], s);
            amounts[GrossColumn] << Amount(b.Currency, b.Gross[g], s);
        }
    }
    QList<TableColumn> columns;
    for (int c = LabelColumn; c <= GrossColumn; ++c) {
        // need starts at the laid-out width, so measuring can only widen what a column asks for.
        TableColumn column{BlockColumns[c].left, BlockColumns[c].width, 0, BlockColumns[c].width};
        for (const ReportElement *e : columns_[c])
            column.need = qMax(column.need, WidestText({e->text}, e->font));
        // The amounts of every block are measured, so one width fits all blocks. The label column
        // has no amounts and gets an empty list. All amount cells share the text font of
        // rows_[0][0].
        column.need = qMax(column.need, WidestText(amounts[c], rows_[0][0]->font));
        columns << column;
    }
    // The amounts stay whole; they give the room they do not need.
    columns[NetColumn].least = columns[NetColumn].need;
    columns[GrossColumn].least = columns[GrossColumn].need;
    FitTableColumns(columns, {GrossColumn, NetColumn});
    for (int c = LabelColumn; c <= GrossColumn; ++c) {
        for (ReportElement *e : columns_[c]) {
            e->rect.moveLeft(columns[c].left);
            e->rect.setWidth(columns[c].width);
        }
    }
    // Lines the currency name up with the counts below it.
    currency_->rect.moveLeft(columns[CountColumn].left);
}

bool TfrmReportInvoicingSummary::qrptReportInvoicingSummaryNeedData()
{
    // With no block left, or no orders at all, the detail rows end.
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
