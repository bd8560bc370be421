/*
 * Builds a landscape listing of purchase orders or quote requests, with each order's item lines
 * below it and, for orders only, totals per currency. Orders are first turned into compact
 * TListingOrder records whose texts and item lines live in shared pieces, either all at once or
 * piece by piece while loading. The constructor lays out the bands once. The before-print handler
 * fills the header and computes the totals. The need-data handler moves a cursor through the
 * records and fills the row cells, and itemNeedData walks the current record's items. After
 * releaseOrdersAsLaidOut, each record is emptied once the next one is requested.
 */
#include "documents/reportpurchaseorders.h"

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/reportmargins.h"
#include "core/translation.h"
#include "documents/listingreportparts.h"
#include "documents/orderdocument.h"
#include "orders/orderloader.h"
#include "platform/clock.h"

#include <algorithm>

namespace {

using namespace ListingReportParts;
using OrderDocumentText::FitLabelColumn;
using OrderDocumentText::FitTableColumns;
using OrderDocumentText::LabelledValue;
using OrderDocumentText::TableColumn;
using OrderDocumentText::WidestText;

// Column boxes (left, width) of the order rows, shared by their headings;
// each ends a little before the next begins, so that no two texts of a row
// run together.
struct Column {
    double left;
    double width;
};
// The number column ends at 148 and the date begins at 154. These are only starting boxes; the
// constructor widens or narrows them to fit the headings.
constexpr Column Number{18, 130}, Date{154, 82}, Supplier{242, 170}, Description{418, 176}, Status{600, 84},
    Net{690, 114}, Gross{810, 119};
// The item lines: the quantity under the status, the amounts under the
// order's.
constexpr Column ItemCode{146, 178}, ItemDescription{330, 264};
// How narrow the supplier and the description may become for the room the
// headings of another language need.
constexpr double LeastTextWidth = 100;
// The page header: its height, where its separator is, where the title and
// the right column's values end as laid out.
constexpr double HeaderHeight = 131, HeaderSeparatorTop = 124, TitleRight = 716, RightValuesEnd = 720;

// The status column, in the order that decides.
enum class RowStatus : std::uint8_t { Cancelled, Completed, Overdue, OnHold, Outstanding, Incomplete };

RowStatus statusOf(const TOrder &order, const QDateTime &now)
{
    // The tests run in the enum's order and the first that holds wins: a completed order past its
    // due date is Completed, and an on-hold order past its due date is Overdue.
    if (order.OrderCancelled)
        return RowStatus::Cancelled;
    if (order.OrderCompleted)
        return RowStatus::Completed;
    if (PastDue(order, now))
        return RowStatus::Overdue;
    if (order.OrderOnHold)
        return RowStatus::OnHold;
    // Only open orders that are not past due and not on hold reach this line; quotes read
    // Outstanding and purchase orders Incomplete.
    return order.Quote ? RowStatus::Outstanding : RowStatus::Incomplete;
}

QString statusText(RowStatus status)
{
    switch (status) {
    case RowStatus::Cancelled:
        return TranslateText("Cancelled");
    case RowStatus::Completed:
        return TranslateText("Completed");
    case RowStatus::Overdue:
        return TranslateText("Overdue");
    case RowStatus::OnHold:
        return TranslateText("On-Hold");
    case RowStatus::Outstanding:
        return TranslateText("Outstanding");
    case RowStatus::Incomplete:
        // Incomplete falls out of the switch, so every path, including a value the switch does not
        // list, returns a text.
        break;
    }
    return TranslateText("Incomplete");
}

// Adds what the listing prints of orders, read together, as one piece: their
// texts in one block, their item lines in another.
void appendListingPiece(TListingOrders &listing, const TOrderList &orders, bool quote, const QDateTime &now)
{
    // Quote requests use the quote number and orders the purchase order number; the date further
    // down follows the same choice.
    const auto number = [quote](const TOrder &o) -> const QString & { return quote ? o.QuoteNumber : o.PurchaseOrderNo; };
    auto piece = std::make_shared<TListingPiece>();
    // A first pass adds up the text lengths and item counts, so the piece's buffers are reserved
    // once and the second pass appends without reallocating. Both passes skip null orders, so
    // their totals agree.
    qsizetype chars = 0;
    std::size_t items = 0;
    for (const auto &order : orders) {
        if (!order)
            continue;
        const TOrder &o = *order;
        chars += number(o).size() + o.CompanyName.size() + o.OrderName.size() + o.OrderCurrency.size();
        for (const auto &item : o.Items)
            chars += item->OrderCode.size() + item->Description.size() + item->OrderUnitsLabel.size();
        items += o.Items.size();
    }
    piece->Texts.reserve(chars);
    piece->Items.reserve(items);
    // Stores text as an offset and length into the piece's one string: "PO-1" followed by "ACME"
    // become {0, 4} and {4, 4}.
    const auto keep = [&piece](const QString &text) {
        const TListingText t{quint32(piece->Texts.size()), quint32(text.size())};
        piece->Texts += text;
        return t;
    };
    for (const auto &order : orders) {
        if (!order)
            continue;
        const TOrder &o = *order;
        TListingOrder &l = listing.emplace_back();
        // Every record holds the shared piece, so the texts and items stay alive as long as any
        // record of that piece does.
        l.Piece = piece;
        l.Number = keep(number(o));
        l.CompanyName = keep(o.CompanyName);
        l.OrderName = keep(o.OrderName);
        l.Currency = keep(o.OrderCurrency);
        l.Date = quote ? o.QuoteDate : o.OrderCreationDate;
        l.Net = o.NetTotal;
        l.Gross = o.OrderTotal;
        // The status is fixed here, using the now passed in, and is not recomputed when the report
        // prints.
        l.Status = std::uint8_t(statusOf(o, now));
        l.Cancelled = o.OrderCancelled;
        // The record's items are the ItemCount entries of piece->Items starting at FirstItem,
        // because they are appended right after this.
        l.FirstItem = quint32(piece->Items.size());
        l.ItemCount = quint32(o.Items.size());
        for (const auto &item : o.Items)
            piece->Items.push_back({keep(item->OrderCode), keep(item->Description), keep(item->OrderUnitsLabel),
                                    item->Quantity, item->GrossAmount(), item->LineTotal()});
    }
}

// Fills a cell in the room its text already has: a listing fills its cells
// millions of times.
void setCellText(ReportElement &cell, QStringView text)
{
    cell.text.resize(text.size());
    std::copy(text.begin(), text.end(), cell.text.begin());
}

QString plainQuantity(double quantity)
{
    // Fifteen significant digits, then the application's decimal separator: with a comma
    // separator, 2.5 becomes "2,5" and 3 stays "3".
    QString number = QString::number(quantity, 'g', 15);
    number.replace(QLatin1Char('.'), App().DecimalSeparator);
    return number;
}

} // namespace

std::vector<TCurrencyTotals> ListingCurrencyTotals(const TListingOrders &orders)
{
    std::vector<TCurrencyTotals> totals;
    for (const TListingOrder &order : orders) {
        // Currencies are matched by text, in the order they first appear. A cancelled order still
        // adds its currency, so a currency with only cancelled orders shows zero sums.
        const QStringView currency = order.text(order.Currency);
        auto it = std::find_if(totals.begin(), totals.end(),
                               [&](const TCurrencyTotals &t) { return t.Currency == currency; });
        if (it == totals.end()) {
            totals.push_back({currency.toString()});
            it = totals.end() - 1;
        }
        if (order.Cancelled)
            continue;
        it->Net += order.Net;
        it->Gross += order.Gross;
    }
    return totals;
}

QString ListingStatusText(const TOrder &order, const QDateTime &now)
{
    return statusText(statusOf(order, now));
}

TListingOrders ListingOrders(const TOrderList &orders, const TReportCriteria &criteria, const QDateTime &now)
{
    TListingOrders listing;
    // One piece holds all the orders; the reserve allows one record per order, null ones included.
    listing.reserve(orders.size());
    appendListingPiece(listing, orders, criteria.QuoteRequests, now);
    return listing;
}

bool LoadListingOrders(const TReportCriteria &c, TListingOrders &orders)
{
    orders.clear();
    // The full orders of one piece at a time: what the listing keeps of a
    // year's orders is a fraction of them.
    constexpr std::size_t Piece = 2000;
    // One now serves every piece, so all statuses are judged at the same moment.
    const QDateTime now = Clock::now();
    // Returns what the loader returns; records already appended for earlier pieces stay in orders
    // whatever the result.
    return TOrderLoader(TdmOrders::dbKavelund())
        .ReadReportOrders(c.supplierForLoad(), c.OpenOrdersOnly, QDateTime(c.StartDate, QTime(0, 0)),
                          QDateTime(c.EndDate, QTime(0, 0)), c.OverdueOrdersOnly, c.DepartmentReport,
                          c.DepartmentCode, c.QuoteRequests, c.CancelledOrdersOnly, Piece, [&](TOrderList &piece) {
                              appendListingPiece(orders, piece, c.QuoteRequests, now);
                          });
}

TfrmReportPurchaseOrders::TfrmReportPurchaseOrders(const TOrderList &orders, const TReportCriteria &criteria)
    : TfrmReportPurchaseOrders(ListingOrders(orders, criteria, Clock::now()), criteria)
{
}

TfrmReportPurchaseOrders::TfrmReportPurchaseOrders(TListingOrders orders, const TReportCriteria &criteria)
    : orders_(std::move(orders))
    , criteria_(criteria)
{
    BandReport &r = qrptReportPurchaseOrders;
    r.orientation = QPageLayout::Landscape;
    const bool quotes = criteria_.QuoteRequests;

    const ReportFont text = ReportFont::of(QStringLiteral("Arial"), 10);
    const ReportFont bold = text.withBold();
    const ReportFont italic = text.withItalic();

    ReportBand &header = r.use(r.pageHeaderBand, HeaderHeight);
    logo_ = &header.addImage(QRectF(728, 5, 200, 100), QImage(), ReportElement::Unscaled);
    qrlblReportTitle = &header.addText(16, 8, TitleRight - 16, ListingReportTitle(criteria_),
                                       ReportFont::of(QStringLiteral("Arial Black"), 18))
                            .fitWidth(14);
    // The values start after the widest label of their column (the choice
    // of a supplier or department report is known when the report runs).
    auto pair = [&](QList<LabelledValue> &facts, double left, double valueLeft, double top, const QString &label) {
        // The left column's values end at 326, before the right column's labels begin at 336. The
        // right column's values end at RightValuesEnd and are narrowed for the logo when printing.
        facts << AddLabelledValue(header, top, left, valueLeft, left == 16 ? 326 : RightValuesEnd, label, bold, text);
        return facts.last().value;
    };
    userName_ = pair(leftFacts_, 16, 136, 48, TranslateText("Name:"));
    company_ = pair(leftFacts_, 16, 136, 72, TranslateText("Company:"));
    created_ = pair(leftFacts_, 16, 136, 96, TranslateText("Report Created:"));
    startDate_ = pair(rightFacts_, 336, 480, 48, TranslateText("Report Start Date:"));
    endDate_ = pair(rightFacts_, 336, 480, 72, TranslateText("Report End Date:"));
    // The label starts empty; the before-print handler names it after the report's supplier or
    // department choice.
    choice_ = pair(rightFacts_, 336, 480, 96, QString());
    choiceLabel_ = rightFacts_.last().label;
    separators_ << &header.addRectangle(QRectF(16, HeaderSeparatorTop, 937, 4), 0, SeparatorColour, SeparatorColour);
    headerSeparator_ = separators_.last();

    // A heading wraps at its words within its column; a column gets the
    // room its headings' longest word needs (of the order and of its item
    // lines below it) from the supplier and the description.
    ReportBand &title = r.use(r.titleBand, 32);
    const QString headingTexts[] = {
        quotes ? TranslateText("Quote Number:") : TranslateText("Purchase Order No:"),
        quotes ? TranslateText("Quote Date:") : TranslateText("Order Date:"),
        TranslateText("Supplier:"),
        quotes ? TranslateText("Description:") : TranslateText("Order Description"),
        TranslateText("Status:"),
        quotes ? QString() : TranslateText("Net Cost:"),
        quotes ? QString() : TranslateText("Gross Cost:"),
    };
    const QString itemHeadingTexts[] = {TranslateText("Item Order Code:"), TranslateText("Item Description:"),
                                        TranslateText("Quantity:"),
                                        quotes ? QString() : TranslateText("Net Item Cost:"),
                                        quotes ? QString() : TranslateText("Gross Item Cost:")};
    enum { NumberColumn, DateColumn, SupplierColumn, DescriptionColumn, StatusColumn, NetColumn, GrossColumn };
    QList<TableColumn> columns;
    for (const Column &c : {Number, Date, Supplier, Description, Status, Net, Gross})
        columns << TableColumn{c.left, c.width, 0, c.width};
    // Headings wrap at their words, so a column needs the room of its heading's longest word.
    for (int i = NumberColumn; i <= GrossColumn; ++i)
        columns[i].need = WidestText({headingTexts[i]}, bold, true);
    // The status, net and gross columns also hold the quantity and the two item amounts below
    // them, so they need room for those italic headings too.
    for (const auto &[column, heading] : {std::pair{StatusColumn, 2}, {NetColumn, 3}, {GrossColumn, 4}})
        columns[column].need = qMax(columns[column].need, WidestText({itemHeadingTexts[heading]}, italic, true));
    columns[SupplierColumn].least = LeastTextWidth;
    columns[DescriptionColumn].least = LeastTextWidth;
    // Neither the supplier nor the description column shrinks below LeastTextWidth when giving up
    // room.
    FitTableColumns(columns, {SupplierColumn, DescriptionColumn});
    for (int i = NumberColumn; i <= GrossColumn; ++i)
        headings_ << &title.addText(columns[i].left, 9, columns[i].width, headingTexts[i], bold).wrap();

    ReportBand &detail = r.use(r.detailBand, 26);
    // The cells follow the column enum's order, so cells_[i] receives column i's value.
    for (const TableColumn &c : columns)
        cells_ << &detail.addText(c.left, 4, c.width, {}, text).wrap();

    items_ = &r.addSubDetail();
    // With item information off, both item bands are disabled, and itemNeedData also returns false
    // at once.
    items_->headerBand.enabled = criteria_.DisplayOrderItemInformation;
    items_->headerBand.height = 18;
    items_->detailBand.enabled = criteria_.DisplayOrderItemInformation;
    items_->detailBand.height = 16;
    // The item's description ends where the order's does.
    const TableColumn &description = columns[DescriptionColumn];
    // The item description runs from 330 to the order description's right end: with that column
    // unchanged at 418 and 176 wide, its width is 418 + 176 - 330 = 264.
    const Column itemColumns[] = {
        ItemCode,
        {ItemDescription.left, description.left + description.width - ItemDescription.left},
        {columns[StatusColumn].left, columns[StatusColumn].width},
        {columns[NetColumn].left, columns[NetColumn].width},
        {columns[GrossColumn].left, columns[GrossColumn].width}};
    for (int i = 0; i < 5; ++i) {
        itemHeadings_ << &items_->headerBand
                              .addText(itemColumns[i].left, 1, itemColumns[i].width, itemHeadingTexts[i], italic)
                              .wrap();
        itemCells_ << &items_->detailBand.addText(itemColumns[i].left, 0, itemColumns[i].width, {}, text).wrap();
    }
    // The item rows start again at the first item each time they begin below an order.
    items_->beforeRows = [this] { nextItem_ = 0; };
    items_->onNeedData = [this] { return itemNeedData(); };

    // Quote requests carry no amounts, so they have no totals.
    if (!quotes) {
        ReportBand &summary = r.use(r.summaryBand, 82);
        totalsLabel_ = &summary.addText(18, 17, 400, TranslateText("Customer Order Totals:"), bold);
        summary.addText(18, 41, 150, TranslateText("Currency:"), bold);
        summary.addText(170, 41, 190, TranslateText("Net Cost:"), bold);
        summary.addText(370, 41, 190, TranslateText("Gross Cost:"), bold);
        currencies_ = &summary.addText(18, 65, 150, {}, text).wrap();
        netSums_ = &summary.addText(170, 65, 190, {}, text).wrap();
        grossSums_ = &summary.addText(370, 65, 190, {}, text).wrap();
        // The totals are written once, just before the summary band prints.
        summary.beforePrint = [this](bool &) { SummaryBand1BeforePrint(); };
    }

    ReportBand &footer = r.use(r.pageFooterBand, 26);
    separators_ << &footer.addRectangle(QRectF(16, 2, 937, 4), 0, SeparatorColour, SeparatorColour);
    footer.addPageNumber(858, 7, 95, TranslateText("Page") + QLatin1Char(' '), ReportFont::of(QStringLiteral("Arial"), 8))
        .align(Qt::AlignRight);

    r.beforePrint = [this] { qrptReportPurchaseOrdersBeforePrint(); };
    r.onNeedData = [this] { return qrptReportPurchaseOrdersNeedData(); };
}

void TfrmReportPurchaseOrders::qrptReportPurchaseOrdersBeforePrint()
{
    const TSettings &s = App().Settings;
    BandReport &r = qrptReportPurchaseOrders;
    r.paper = ReportFormsPaper();
    r.margins = QMarginsF(10, BoundedReportMargin(s.TopReportMargin), 10, BoundedReportMargin(s.BottomReportMargin));
    r.reportTitle = qrlblReportTitle->text;
    for (ReportElement *separator : separators_)
        separator->show(s.DisplayBlueLineSeparator);
    LoadCompanyLogo(*logo_, s, QPointF(728, 5));
    // The title and the values of the right column end before the logo; a
    // tall logo moves the separator and the rows down.
    const LogoRoom logo = RoomForLogo(*logo_, r.bandWidth(), HeaderSeparatorTop);
    qrlblReportTitle->rect.setRight(qMin(TitleRight, logo.right));
    for (LabelledValue &fact : rightFacts_)
        fact.valueBox.setRight(qMin(RightValuesEnd, logo.right));
    headerSeparator_->rect.moveTop(HeaderSeparatorTop + logo.down);
    r.pageHeaderBand.height = HeaderHeight + logo.down;

    userName_->text = s.Name;
    company_->text = s.Company;
    startDate_->text = DisplayDate(criteria_.StartDate, s);
    endDate_->text = DisplayDate(criteria_.EndDate, s);
    created_->text = DisplayDate(Clock::now().date(), s);
    // A supplier report takes precedence when both choices are set; with neither choice, the label
    // and the value are blank.
    if (criteria_.SupplierReport) {
        choiceLabel_->text = TranslateText("Supplier:");
        choice_->text = criteria_.SupplierText;
    } else if (criteria_.DepartmentReport) {
        choiceLabel_->text = TranslateText("Department Code:");
        choice_->text = criteria_.DepartmentCode;
    } else {
        choiceLabel_->text.clear();
        choice_->text.clear();
    }
    // The label columns are fitted after the choice label is set, because their width depends on
    // that label.
    FitLabelColumn(leftFacts_);
    FitLabelColumn(rightFacts_);
    next_ = 0;
    current_ = nullptr;
    // The totals are computed before any record is released, and the summary reads totals_, so
    // releasing records does not change them.
    totals_ = ListingCurrencyTotals(orders_);
}

void TfrmReportPurchaseOrders::releaseOrdersAsLaidOut()
{
    // Only sets a flag. From then on, each need-data call replaces the previous record with a
    // default one, so records already laid out stop holding their share of the piece.
    release_ = true;
}

bool TfrmReportPurchaseOrders::qrptReportPurchaseOrdersNeedData()
{
    // The order before, with its item lines, is on its page.
    if (release_ && next_ > 0)
        orders_[next_ - 1] = TListingOrder();
    // Past the last record, current_ is cleared so that itemNeedData feeds nothing. With release
    // on, the last record has already been emptied above, and swapping with an empty vector frees
    // the storage that clear would keep.
    if (next_ >= orders_.size()) {
        current_ = nullptr;
        if (release_)
            TListingOrders().swap(orders_);
        return false;
    }
    const TListingOrder &o = orders_[next_++];
    current_ = &o;
    // Kept as a string for the item rows' amounts, which use the order's currency.
    currency_ = o.text(o.Currency).toString();
    const TSettings &s = App().Settings;
    const bool quote = criteria_.QuoteRequests;
    setCellText(*cells_[0], o.text(o.Number));
    cells_[1]->text = DisplayDate(o.Date, s);
    setCellText(*cells_[2], o.text(o.CompanyName));
    setCellText(*cells_[3], o.text(o.OrderName));
    cells_[4]->text = statusText(RowStatus(o.Status));
    // Quote requests leave the amount cells blank.
    cells_[5]->text = quote ? QString() : Amount(currency_, o.Net, s);
    cells_[6]->text = quote ? QString() : Amount(currency_, o.Gross, s);
    return true;
}

bool TfrmReportPurchaseOrders::itemNeedData()
{
    // Item rows end when items are hidden, when there is no current order, or when every item of
    // the order has been fed.
    if (!criteria_.DisplayOrderItemInformation || !current_ || nextItem_ >= current_->ItemCount)
        return false;
    const TListingOrder &o = *current_;
    const TListingItem &item = o.item(nextItem_++);
    const TSettings &s = App().Settings;
    const bool quote = criteria_.QuoteRequests;
    setCellText(*itemCells_[0], o.text(item.OrderCode));
    setCellText(*itemCells_[1], o.text(item.Description));
    // Built in place in the cell: a quantity of 2.5 with units "kg" and a comma separator reads
    // "2,5 kg".
    QString &quantity = itemCells_[2]->text;
    quantity = plainQuantity(item.Quantity);
    quantity += QLatin1Char(' ');
    quantity += o.text(item.OrderUnitsLabel);
    // Before the order's discount and taxes, then the line as charged.
    itemCells_[3]->text = quote ? QString() : Amount(currency_, item.GrossAmount, s);
    itemCells_[4]->text = quote ? QString() : Amount(currency_, item.LineTotal, s);
    return true;
}

void TfrmReportPurchaseOrders::SummaryBand1BeforePrint()
{
    const TSettings &s = App().Settings;
    QStringList currencies, net, gross;
    for (const TCurrencyTotals &t : totals_) {
        currencies << t.Currency;
        net << Amount(t.Currency, t.Net, s);
        gross << Amount(t.Currency, t.Gross, s);
    }
    // Each column's entries are joined line by line in the same currency order, so a currency's
    // net and gross sit on its own line: EUR and USD give "EUR\r\nUSD".
    const QString lineBreak = QStringLiteral("\r\n");
    currencies_->text = currencies.join(lineBreak);
    netSums_->text = net.join(lineBreak);
    grossSums_->text = gross.join(lineBreak);
}
