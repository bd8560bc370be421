#include "documents/classicorderreport.h"

#include "core/appglobals.h"
#include "core/startdefaults.h"
#include "core/translation.h"
#include "orders/orderrecords.h"

using namespace OrderDocumentText;

namespace {

ReportFont tahoma(double points, bool bold = false)
{
    return ReportFont::of(QStringLiteral("Tahoma"), points, bold);
}

// The boxes and rules are drawn 3 units thick.
constexpr double Thick = 3;

// The columns of the item rows: left edge of each cell's box, the text's
// left and width inside it.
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

    ReportBand &title = r.use(r.titleBand, 534);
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

    // The column headings, each in its box.
    title.addRectangle(QRectF(8, 495, TableRight - 8, 41), Thick);
    const char *headings[] = {"Quantity Ordered", "Quantity Received", "Description", "Unit Price", nullptr, nullptr,
                              "Total Amount"};
    for (size_t i = 0; i < std::size(Columns); ++i) {
        if (i > 0)
            title.addLine(Columns[i].boxLeft, 495, Columns[i].boxLeft, 536, Thick);
        // A heading takes its whole box between the rules: the cells' text
        // widths are too narrow for words such as "Received". It wraps at
        // its words, set a little smaller where a word alone is wider, and
        // the boxes grow with it.
        const double boxRight = i + 1 < std::size(Columns) ? Columns[i + 1].boxLeft : TableRight;
        ReportElement &heading = title.addText(Columns[i].boxLeft + Thick, 499, boxRight - Columns[i].boxLeft - 2 * Thick,
                                               headings[i] ? TranslateText(headings[i]) : QString(), small, 33)
                                     .fitWidth(7)
                                     .align(Qt::AlignHCenter);
        if (i == 4)
            tax1Heading_ = &heading;
        else if (i == 5)
            tax2Heading_ = &heading;
    }

    // One row per line and the delivery row: a rule above each row, rules
    // between the cells that follow the row's height. The summary's rule
    // closes the table.
    ReportBand &detail = r.use(r.detailBand, 33);
    detail.addLine(8, 0, TableRight, 0, Thick);
    detail.addLine(8, 0, 8, 33, Thick).followsBandHeight = true;
    for (const Column &c : Columns)
        if (c.boxLeft > 8)
            detail.addLine(c.boxLeft, 0, c.boxLeft, 33, Thick).followsBandHeight = true;
    detail.addLine(TableRight, 0, TableRight, 33, Thick).followsBandHeight = true;
    quantity_ = &detail.addText(Columns[0].textLeft, 8, Columns[0].textWidth, {}, small).wrap();
    description_ = &detail.addText(Columns[2].textLeft, 8, Columns[2].textWidth, {}, small).wrap();
    unitPrice_ = &detail.addText(Columns[3].textLeft, 8, Columns[3].textWidth, {}, small).align(Qt::AlignRight).wrap();
    tax1_ = &detail.addText(Columns[4].textLeft, 8, Columns[4].textWidth, {}, small).align(Qt::AlignRight).wrap();
    tax2_ = &detail.addText(Columns[5].textLeft, 8, Columns[5].textWidth, {}, small).align(Qt::AlignRight).wrap();
    total_ = &detail.addText(Columns[6].textLeft, 8, Columns[6].textWidth, {}, small).align(Qt::AlignRight).wrap();

    ReportBand &summary = r.use(r.summaryBand, 243);
    summary.addLine(8, 0, TableRight, 0, Thick);
    // Right-aligned labels with the room to their left for longer languages.
    netLabel_ = &summary.addText(8, 8, 504, {}, bold).align(Qt::AlignRight).wrap();
    netTotal_ = &summary.addText(520, 8, 193, {}, bold).align(Qt::AlignRight).wrap();
    orderTotalLabel_ = &summary.addText(8, 32, 504, {}, bold).align(Qt::AlignRight).wrap();
    orderTotal_ = &summary.addText(520, 32, 193, {}, bold).align(Qt::AlignRight).wrap();
    orderDetails_ = &summary.addText(8, 58, 705, {}, bold).wrap();

    // The form to fill in by hand.
    summary.addText(8, 88, 160, TranslateText("Explanation for use:"), plain).wrap();
    summary.addLine(168, 102, TableRight, 102, 1);
    summary.addText(8, 120, 160, TranslateText("Order by:"), plain).wrap();
    summary.addRectangle(QRectF(168, 122, 12, 12), 1);
    summary.addText(186, 120, 80, TranslateText("Phone"), plain).wrap();
    summary.addRectangle(QRectF(272, 122, 12, 12), 1);
    summary.addText(290, 120, 100, TranslateText("Salesman"), plain).wrap();
    summary.addLine(400, 134, TableRight, 134, 1);
    summary.addText(8, 152, 160, TranslateText("Ordered by:"), plain).wrap();
    purchaser_ = &summary.addText(168, 152, 280, {}, plain).wrap();
    summary.addText(480, 152, 50, TranslateText("Date:"), plain).wrap();
    orderedDate_ = &summary.addText(536, 152, 177, {}, plain).wrap();
    summary.addText(8, 184, 160, TranslateText("Authorised By:"), plain).wrap();
    authorisedBy_ = &summary.addText(168, 184, 280, {}, plain).wrap();
    summary.addText(480, 184, 50, TranslateText("Date:"), plain).wrap();
    summary.addLine(536, 198, TableRight, 198, 1);
    summary.addText(8, 216, 160, TranslateText("Received By:"), plain).wrap();
    summary.addLine(168, 230, 448, 230, 1);
    summary.addText(480, 216, 50, TranslateText("Date:"), plain).wrap();
    summary.addLine(536, 230, TableRight, 230, 1);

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
    r.margins = QMarginsF(10, s.TopReportMargin, 10, s.BottomReportMargin);
    next_ = 0;
    deliveryRowDone_ = false;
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
        netLabel_->text = TranslateText("Net Item(s) Subtotal:");
        netTotal_->text = Amount(o, totalsMask, o.NetSubtotal + o.DeliveryCost);
        orderTotalLabel_->text = TranslateText("Order Total:");
        orderTotal_->text = Amount(o, totalsMask, o.OrderTotal);
        orderDetails_->text = PaymentLine(o, s);
    } else {
        for (ReportElement *e : {netLabel_, netTotal_, orderTotalLabel_, orderTotal_, orderDetails_})
            e->text.clear();
    }
    purchaser_->text = o.PurchaserName;
    orderedDate_->text = DisplayDate(o.OrderCreationDate, s);
    authorisedBy_->text = AuthorisedBy(o, db_);
    fileName_->text = FooterFileName(PdfFileName);
}

bool TfrmClassicOrderReport::qrptClassicOrderReportNeedData()
{
    if (!ReportOrder)
        return false;
    const TOrder &o = *ReportOrder;
    const TSettings &s = App().Settings;
    const QString taxMask = NumberMaskFor(s.TaxDP);
    const QString totalsMask = NumberMaskFor(s.TotalsDP);
    double price = 0, tax1 = 0, tax2 = 0, total = 0;
    QString priceMask;
    if (next_ < int(o.Items.size())) {
        const TOrderItem &item = *o.Items[size_t(next_++)];
        quantity_->text = ItemQuantity(item);
        description_->text = ItemDescription(item);
        priceMask = PriceMaskFor(s.ProductPriceDP, s.TotalsDP);
        price = item.UnitNetPrice;
        tax1 = item.Tax1Amount;
        tax2 = item.Tax2Amount;
        total = item.LineTotal();
    } else if (!deliveryRowDone_) {
        // Every order ends with its delivery row, charged or not.
        deliveryRowDone_ = true;
        quantity_->text = QStringLiteral("1.0");
        description_->text = DeliveryDescription(o);
        priceMask = totalsMask;
        price = o.DeliveryCost;
        tax1 = o.DeliveryTax1Amount;
        tax2 = o.DeliveryTax2Amount;
        total = o.DeliveryTotal;
    } else {
        return false;
    }
    unitPrice_->text = prices_ ? Amount(o, priceMask, price) : QString();
    tax1_->text = prices_ && tax1Shown_ ? Amount(o, taxMask, tax1) : QString();
    tax2_->text = prices_ && tax2Shown_ ? Amount(o, taxMask, tax2) : QString();
    total_->text = prices_ ? Amount(o, totalsMask, total) : QString();
    return true;
}
