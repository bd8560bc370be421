#include "documents/classicorderreport.h"

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/reportmargins.h"
#include "core/startdefaults.h"
#include "core/translation.h"
#include "orders/orderrecords.h"
#include "orders/ordertotals.h"

using namespace OrderDocumentText;

namespace {

ReportFont tahoma(double points, bool bold = false)
{
    return ReportFont::of(QStringLiteral("Tahoma"), points, bold);
}

// The boxes and rules are drawn 3 units thick.
constexpr double Thick = 3;

// The columns of the item rows: the left edge of each cell's box, the
// text's left and width inside it.
enum LineColumn { OrderedColumn, ReceivedColumn, DescriptionColumn, PriceColumn, Tax1Column, Tax2Column, TotalColumn };
struct Column {
    double boxLeft;
    double textLeft;
    double textWidth;
};
constexpr Column Columns[] = {
    {8, 16, 73},    // Quantity Ordered
    {96, 104, 49},  // Quantity Received
    {160, 168, 241}, // Description
    {424, 432, 57}, // Unit Price
    {496, 504, 57}, // tax 1
    {568, 576, 57}, // tax 2
    {640, 648, 57}, // Total Amount
};
constexpr double TableRight = 713;
// A cell's text stands this far inside its box's left edge, and keeps
// TextPadding - TextInset from its right edge; a heading keeps HeadingInset
// on either side.
constexpr double TextInset = 8;
constexpr double TextPadding = 15;
constexpr double HeadingInset = 3;
// How narrow the description's box may become for the amounts' sake, and
// the box of a tax the order does not use.
constexpr double LeastDescriptionBox = 150;
constexpr double LeastUnusedTaxBox = 24;
// How small an amount may be set before it would have to break.
constexpr double SmallestAmount = 6;

double boxRight(size_t column)
{
    return column + 1 < std::size(Columns) ? Columns[column + 1].boxLeft : TableRight;
}

} // namespace

TfrmClassicOrderReport::TfrmClassicOrderReport(const QSqlDatabase &db)
    : db_(db)
{
    BandReport &r = qrptClassicOrderReport;
    r.orientation = QPageLayout::Portrait;
    r.previewMaximised = true;
    r.footerOnLastPage = true;

    const ReportFont plain = tahoma(10);
    const ReportFont bold = tahoma(10, true);
    const ReportFont small = tahoma(8);

    ReportBand &title = r.use(r.titleBand, 495);
    leftHeader_ = &title.addText(8, 8, 185, {}, small, 89).wrap(false);
    centreHeader_ = &title.addText(200, 8, 321, {}, tahoma(14, true), 89).wrap(false).align(Qt::AlignHCenter);
    rightHeader_ = &title.addText(528, 8, 185, {}, small, 89).wrap(false);
    reportTitle_ = &title.addText(8, 106, 705, {}, ReportFont::of(QStringLiteral("Arial Black"), 20))
                        .align(Qt::AlignHCenter);
    // The numbers in two columns, each fitted to its labels. Every text
    // wraps within its place rather than being cut: what stands below a
    // wrapped text moves down with it, and a box around it stretches.
    auto pair = [&](double left, double top, const QString &caption, ReportElement *&value, const ReportFont &font,
                    ReportElement **label = nullptr) {
        ReportElement &l = title.addText(left, top, 130, caption, font);
        value = &title.addText(left + 136, top, left < 300 ? 217 : 209, {}, font);
        (left < 300 ? leftNumbers_ : rightNumbers_) << LabelledValue{&l, value, value->rect};
        if (label)
            *label = &l;
    };
    pair(8, 160, TranslateText("Account Number:"), accountNumber_, plain);
    pair(368, 160, {}, purchaseOrderNo_, bold, &purchaseOrderNoLabel_);
    pair(8, 184, TranslateText("Vendor Number:"), vendorNumber_, plain);
    pair(368, 184, TranslateText("Order Date:"), orderDate_, plain);
    pair(8, 208, TranslateText("Dept./Proj. Code:"), departmentCode_, plain);
    info_ = &title.addText(368, 208, 345, {}, small, 33).wrap();
    pair(8, 232, TranslateText("Quote Request No:"), quoteRequestNo_, plain, &quoteRequestNoLabel_);
    // Numbers, codes and the date are read whole: set smaller before they
    // break.
    for (ReportElement *number : {accountNumber_, purchaseOrderNo_, vendorNumber_, orderDate_, departmentCode_,
                                  quoteRequestNo_})
        number->whole(8);

    title.addText(8, 256, 345, TranslateText("Vendor:"), bold).wrap();
    title.addRectangle(QRectF(8, 280, 345, 145), Thick);
    title.addText(368, 256, 345, TranslateText("Delivery Address:"), bold).wrap();
    title.addRectangle(QRectF(368, 280, 345, 145), Thick);
    // Seven lines of 16 each.
    vendorBlock_ = &title.addText(16, 288, 329, {}, plain, 112).wrap();
    deliveryBlock_ = &title.addText(376, 288, 329, {}, plain, 112).wrap();
    fullName_ = &title.addText(16, 400, 329, {}, plain).wrap();

    title.addText(8, 434, 705, TranslateText("Please ship the following as specified:"), plain)
        .align(Qt::AlignHCenter)
        .wrap();
    title.addRectangle(QRectF(40, 456, 641, 25), Thick);
    notes_ = &title.addText(48, 460, 625, {}, plain).wrap();

    // The column headings, each in its box, at the top of every page of
    // rows.
    ReportBand &headingBand = r.use(r.columnHeaderBand, 39);
    headingBand.addRectangle(QRectF(8, 0, TableRight - 8, 41), Thick);
    const char *headings[] = {"Quantity Ordered", "Quantity Received", "Description", "Unit Price", nullptr, nullptr,
                              "Total Amount"};
    for (size_t i = 0; i < std::size(Columns); ++i) {
        if (i > 0)
            headingRules_[i] = &headingBand.addLine(Columns[i].boxLeft, 0, Columns[i].boxLeft, 41, Thick);
        // A heading takes its whole box between the rules: the cells' text
        // widths are too narrow for words such as "Received". It wraps at
        // its words, set a little smaller where a word alone is wider (the
        // row's headings alike), and the boxes grow with it.
        headings_[i] = &headingBand.addText(Columns[i].boxLeft + HeadingInset, 4,
                                      boxRight(i) - Columns[i].boxLeft - 2 * HeadingInset,
                                      headings[i] ? TranslateText(headings[i]) : QString(), small, 33)
                            .fitWidth(7)
                            .sharesSizeWith(1)
                            .align(Qt::AlignHCenter);
    }
    tax1Heading_ = headings_[Tax1Column];
    tax2Heading_ = headings_[Tax2Column];

    // One row per line and the delivery row: a rule above each row, rules
    // between the cells that follow the row's height. The summary's rule
    // closes the table.
    ReportBand &detail = r.use(r.detailBand, 33);
    detail.addLine(8, 0, TableRight, 0, Thick);
    detail.addLine(8, 0, 8, 33, Thick).followsBandHeight = true;
    for (size_t i = 1; i < std::size(Columns); ++i) {
        detailRules_[i] = &detail.addLine(Columns[i].boxLeft, 0, Columns[i].boxLeft, 33, Thick);
        detailRules_[i]->followsBandHeight = true;
    }
    detail.addLine(TableRight, 0, TableRight, 33, Thick).followsBandHeight = true;
    for (size_t i = 0; i < std::size(Columns); ++i) {
        if (i == ReceivedColumn)
            continue; // filled in by hand
        ReportElement &cell = detail.addText(Columns[i].textLeft, 8, Columns[i].textWidth, {}, small).wrap();
        // An amount is never broken; an order code, or a word, wider than
        // the description is set smaller before it breaks.
        if (i >= PriceColumn)
            cell.align(Qt::AlignRight).whole(SmallestAmount);
        else if (i == DescriptionColumn)
            cell.fitWidth(SmallestAmount);
        cells_[i] = &cell;
    }
    quantity_ = cells_[OrderedColumn];
    description_ = cells_[DescriptionColumn];
    unitPrice_ = cells_[PriceColumn];
    tax1_ = cells_[Tax1Column];
    tax2_ = cells_[Tax2Column];
    total_ = cells_[TotalColumn];

    ReportBand &summary = r.use(r.summaryBand, 80);
    // The totals and the payment line, then the form in a band of its own:
    // the totals stay under the lines whenever they fit on the page.
    summary.addLine(8, 0, TableRight, 0, Thick);
    // Right-aligned labels with the room to their left for longer languages.
    netLabel_ = &summary.addText(8, 8, 504, {}, bold).align(Qt::AlignRight).wrap();
    netTotal_ = &summary.addText(520, 8, 193, {}, bold).align(Qt::AlignRight).whole(7);
    orderTotalLabel_ = &summary.addText(8, 32, 504, {}, bold).align(Qt::AlignRight).wrap();
    orderTotal_ = &summary.addText(520, 32, 193, {}, bold).align(Qt::AlignRight).whole(7);
    orderDetails_ = &summary.addText(8, 58, 705, {}, bold).wrap();

    // The form to fill in by hand, right under the payment line.
    ReportBand &form = summary.addChild(163);
    form.addText(8, 8, 160, TranslateText("Explanation for use:"), plain).wrap();
    form.addLine(168, 22, TableRight, 22, 1);
    form.addText(8, 40, 160, TranslateText("Order by:"), plain).wrap();
    form.addRectangle(QRectF(168, 42, 12, 12), 1);
    form.addText(186, 40, 80, TranslateText("Phone"), plain).wrap();
    form.addRectangle(QRectF(272, 42, 12, 12), 1);
    form.addText(290, 40, 100, TranslateText("Salesman"), plain).wrap();
    form.addLine(400, 54, TableRight, 54, 1);
    form.addText(8, 72, 160, TranslateText("Ordered by:"), plain).wrap();
    purchaser_ = &form.addText(168, 72, 280, {}, plain).wrap();
    form.addText(480, 72, 50, TranslateText("Date:"), plain).wrap();
    orderedDate_ = &form.addText(536, 72, 177, {}, plain).wrap();
    form.addText(8, 104, 160, TranslateText("Authorised By:"), plain).wrap();
    authorisedBy_ = &form.addText(168, 104, 280, {}, plain).wrap();
    form.addText(480, 104, 50, TranslateText("Date:"), plain).wrap();
    form.addLine(536, 118, TableRight, 118, 1);
    form.addText(8, 136, 160, TranslateText("Received By:"), plain).wrap();
    form.addLine(168, 150, 448, 150, 1);
    form.addText(480, 136, 50, TranslateText("Date:"), plain).wrap();
    form.addLine(536, 150, TableRight, 150, 1);

    ReportBand &footer = r.use(r.pageFooterBand, 47);
    footer.addLine(8, 3, TableRight, 3, 1);
    fileName_ = &footer.addText(8, 8, 345, {}, small);
    footer.addPageNumber(400, 8, 305, TranslateText("Page") + QLatin1Char(' '), small).align(Qt::AlignRight);

    r.beforePrint = [this] { qrptClassicOrderReportBeforePrint(); };
    r.onNeedData = [this] { return qrptClassicOrderReportNeedData(); };
}

void TfrmClassicOrderReport::qrptClassicOrderReportBeforePrint()
{
    const TSettings &s = App().Settings;
    BandReport &r = qrptClassicOrderReport;
    r.paper = ReportFormsPaper();
    r.margins = QMarginsF(10, BoundedReportMargin(s.TopReportMargin), 10, BoundedReportMargin(s.BottomReportMargin));
    next_ = 0;
    rounding_ = 0;
    if (!ReportOrder)
        return;
    const TOrder &o = *ReportOrder;
    const bool quote = o.Quote;
    r.reportTitle = quote ? s.QuoteRequestReportTitle : s.SupplierOrderReportTitle;

    leftHeader_->text = s.ClassicReportHeaderLeft.join(QLatin1Char('\n'));
    centreHeader_->text = s.ClassicReportHeaderMiddle.join(QLatin1Char('\n'));
    rightHeader_->text = s.ClassicReportHeaderRight.join(QLatin1Char('\n'));
    reportTitle_->text = r.reportTitle;
    accountNumber_->text = o.AccountNumber;
    purchaseOrderNoLabel_->text = quote ? TranslateText("Quote Request No:") : TranslateText("Purchase Order No:");
    purchaseOrderNo_->text = quote ? o.QuoteNumber : o.PurchaseOrderNo;
    vendorNumber_->text = o.SupplierNumber;
    // Dated by its creation, also a quote request.
    orderDate_->text = DisplayDate(o.OrderCreationDate, s);
    departmentCode_->text = o.DepartmentCode;
    info_->text = quote ? QString()
                        : TranslateText("Invoice correspondence, Shipping Papers and all Packages must reference Purchase Order No.");
    quoteRequestNoLabel_->show(!quote);
    quoteRequestNo_->text = quote ? QString() : o.QuoteNumber;
    FitLabelColumn(leftNumbers_);
    FitLabelColumn(rightNumbers_);

    vendorBlock_->text = AddressLines(SupplierAddress(o));
    deliveryBlock_->text = AddressLines(DeliveryAddress(o, s, db_));
    fullName_->text = o.SalesContact.isEmpty() ? QString() : TranslateText("FAO: ") + o.SalesContact;
    notes_->text = o.OrderNoteEntry;

    prices_ = PricesPrinted(o, s);
    tax1Shown_ = Tax1Shown(o);
    tax2Shown_ = Tax2Shown(o);
    // The bare tax names as headings.
    tax1Heading_->text = prices_ && tax1Shown_ ? (s.TaxRate1Name.isEmpty() ? TranslateText("Tax 1:") : s.TaxRate1Name)
                                               : QString();
    tax2Heading_->text = prices_ && tax2Shown_ ? (s.TaxRate2Name.isEmpty() ? TranslateText("Tax 2:") : s.TaxRate2Name)
                                               : QString();

    const QString totalsMask = NumberMaskFor(s.TotalsDP);
    if (prices_) {
        // The figures the wizard and the order list show; the table's totals
        // add up to the order total, a cent of rounding in a row of its own.
        const TShownTotals shown = ShownOrderTotals(o, qMax(0, s.TotalsDP));
        rounding_ = shown.LineTotalsRounding;
        netLabel_->text = TranslateText("Net Item(s) Subtotal:");
        netTotal_->text = Amount(o, totalsMask, shown.NetTotal);
        orderTotalLabel_->text = TranslateText("Order Total:");
        orderTotal_->text = Amount(o, totalsMask, shown.OrderTotal);
        orderDetails_->text = PaymentLine(o, s);
    } else {
        for (ReportElement *e : {netLabel_, netTotal_, orderTotalLabel_, orderTotal_, orderDetails_})
            e->text.clear();
    }
    purchaser_->text = o.PurchaserName;
    orderedDate_->text = DisplayDate(o.OrderCreationDate, s);
    authorisedBy_->text = AuthorisedBy(o, db_);
    fileName_->text = FooterFileName(PdfFileName);
    fitLineColumns();
}

void TfrmClassicOrderReport::fitLineColumns()
{
    QStringList amounts[std::size(Columns)];
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        const RowTexts texts = rowTexts(row);
        amounts[PriceColumn] << texts.price;
        amounts[Tax1Column] << texts.tax1;
        amounts[Tax2Column] << texts.tax2;
        amounts[TotalColumn] << texts.total;
    }
    const ReportFont cellFont = cells_[PriceColumn]->font;
    QList<TableColumn> columns;
    for (size_t i = 0; i < std::size(Columns); ++i) {
        const double width = boxRight(i) - Columns[i].boxLeft;
        TableColumn column{Columns[i].boxLeft, width, 0, width};
        if (!amounts[i].isEmpty())
            column.need = WidestText(amounts[i], cellFont) + TextPadding;
        column.need = qMax(column.need, WidestText({headings_[i]->text}, headings_[i]->font, true) + 2 * HeadingInset);
        columns << column;
    }
    columns[DescriptionColumn].least = LeastDescriptionBox;
    // An unused tax keeps its empty column, narrowed first.
    QList<int> donors;
    for (int c : {Tax2Column, Tax1Column})
        if (headings_[c]->text.isEmpty() && amounts[c].join(QString()).isEmpty()) {
            columns[c].least = LeastUnusedTaxBox;
            donors << c;
        }
    donors << DescriptionColumn;
    FitTableColumns(columns, donors);
    for (size_t i = 0; i < std::size(Columns); ++i) {
        const double left = columns[qsizetype(i)].left;
        const double width = columns[qsizetype(i)].width;
        headings_[i]->rect.moveLeft(left + HeadingInset);
        headings_[i]->rect.setWidth(width - 2 * HeadingInset);
        if (cells_[i]) {
            cells_[i]->rect.moveLeft(left + TextInset);
            cells_[i]->rect.setWidth(width - TextPadding);
        }
        for (ReportElement *rule : {headingRules_[i], detailRules_[i]})
            if (rule)
                rule->rect.moveLeft(left);
    }
}

int TfrmClassicOrderReport::rowCount() const
{
    if (!ReportOrder)
        return 0;
    return int(ReportOrder->Items.size()) + (rounding_ != 0 ? 2 : 1);
}

TfrmClassicOrderReport::RowTexts TfrmClassicOrderReport::rowTexts(int row) const
{
    const TOrder &o = *ReportOrder;
    const TSettings &s = App().Settings;
    const QString taxMask = NumberMaskFor(s.TaxDP);
    const QString totalsMask = NumberMaskFor(s.TotalsDP);
    double price = 0, tax1 = 0, tax2 = 0, total = 0;
    QString priceMask;
    RowTexts texts;
    if (row > int(o.Items.size())) {
        // The rounding row, after the delivery row: its total alone.
        texts.description = TranslateText("Rounding");
        texts.total = CurrencyAmountText(o.OrderCurrency, totalsMask, rounding_);
        return texts;
    }
    if (row < int(o.Items.size())) {
        const TOrderItem &item = *o.Items[size_t(row)];
        texts.quantity = ItemQuantity(item);
        texts.description = ItemDescription(item);
        priceMask = PriceMaskFor(s.ProductPriceDP, s.TotalsDP);
        price = item.UnitNetPrice;
        tax1 = item.Tax1Amount;
        tax2 = item.Tax2Amount;
        total = item.LineTotal();
    } else {
        // Every order ends with its delivery row, charged or not; its one
        // is written as the language writes numbers ("1,0"), as the lines'
        // quantities and the amounts are.
        texts.quantity = FormatFloat(QStringLiteral("0.0"), 1);
        texts.description = DeliveryDescription(o);
        priceMask = totalsMask;
        price = o.DeliveryCost;
        tax1 = o.DeliveryTax1Amount;
        tax2 = o.DeliveryTax2Amount;
        total = o.DeliveryTotal;
    }
    if (prices_) {
        texts.price = Amount(o, priceMask, price);
        texts.tax1 = tax1Shown_ ? Amount(o, taxMask, tax1) : QString();
        texts.tax2 = tax2Shown_ ? Amount(o, taxMask, tax2) : QString();
        texts.total = Amount(o, totalsMask, total);
    }
    return texts;
}

bool TfrmClassicOrderReport::qrptClassicOrderReportNeedData()
{
    if (next_ >= rowCount())
        return false;
    const RowTexts texts = rowTexts(next_++);
    quantity_->text = texts.quantity;
    description_->text = texts.description;
    unitPrice_->text = texts.price;
    tax1_->text = texts.tax1;
    tax2_->text = texts.tax2;
    total_->text = texts.total;
    return true;
}
