#include "documents/orderdetailsreport.h"

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/messages.h"
#include "core/programimages.h"
#include "core/reportmargins.h"
#include "core/startdefaults.h"
#include "core/translation.h"
#include "orders/orderrecords.h"
#include "orders/ordertotals.h"

#include <QFileInfo>

using namespace OrderDocumentText;

namespace {

// The thin blue line between the parts of the document.
const QColor SeparatorColour(0x1f, 0x4e, 0xa8);

ReportFont tahoma(double points, bool bold = false)
{
    return ReportFont::of(QStringLiteral("Tahoma"), points, bold);
}

// A footer memo's alignment setting: 1 left, 2 centred, 3 right; any other
// value leaves the alignment as it was.
void applyAlignment(ReportElement &memo, int setting)
{
    if (setting == 1)
        memo.align(Qt::AlignLeft);
    else if (setting == 2)
        memo.align(Qt::AlignHCenter);
    else if (setting == 3)
        memo.align(Qt::AlignRight);
}

// The lines whose switch is on, in order.
QString switchedLines(const std::array<QString, 5> &lines, const std::array<bool, 5> &on)
{
    QStringList out;
    for (size_t i = 0; i < lines.size(); ++i)
        if (on[i])
            out << lines[i];
    return out.join(QLatin1Char('\n'));
}

// The columns of the lines, left to right: item number, description,
// quantity, price, tax 1, tax 2 and total; the headings and the cells of a
// column share its left edge and width.
enum LineColumn { ItemColumn, DescriptionColumn, QuantityColumn, PriceColumn, Tax1Column, Tax2Column, TotalColumn };
constexpr struct {
    double left, width;
} LineColumns[] = {{32, 41}, {80, 201}, {288, 57}, {352, 81}, {440, 81}, {528, 81}, {616, 89}};
// How narrow the description may become for the amounts' sake, and a tax
// column the order does not use.
constexpr double LeastDescriptionWidth = 120;
constexpr double LeastUnusedTaxWidth = 8;
// The headings of the lines share one size.
constexpr int HeadingRow = 1;
// How small an amount may be set before it would have to break.
constexpr double SmallestAmount = 6;
// The totals' band, where its second tax and its order total stand, and the
// height of a row: a rounding row, when there is one, takes the second tax's
// place when that is not printed, else it comes under it and moves the total
// down.
constexpr double SummaryHeight = 106;
constexpr double Tax2Top = 64;
constexpr double OverallTotalTop = 88;
constexpr double TotalsRow = 16;
// The room the extra lines take at the top of the footer.
constexpr double ExtraLinesHeight = 66;
// As much of the totals band as the delivery's line takes when no amount is
// printed.
constexpr double DeliveryOnlyHeight = 48;

// The program's own logo, drawn once.
const QImage &builtInLogo()
{
    static const QImage logo = ProgramResourceImage(QStringLiteral("REPORT_LOGO")).toImage();
    return logo;
}

} // namespace

TfrmReportOrderDetails::TfrmReportOrderDetails(const QSqlDatabase &db)
    : db_(db)
{
    BandReport &r = qrptOrderDetails;
    r.orientation = QPageLayout::Portrait;
    r.previewMaximised = true;
    r.footerOnLastPage = true;

    const ReportFont plain = tahoma(10);
    const ReportFont bold = tahoma(10, true);
    const ReportFont small = tahoma(8);
    auto separator = [this](ReportBand &band, double top) {
        separators_ << &band.addRectangle(QRectF(24, top + 2, 689, 4), 0, SeparatorColour, SeparatorColour);
    };

    // Every text wraps within its place rather than being cut: what stands
    // below a wrapped text moves down with it.
    ReportBand &title = r.use(r.titleBand, 536);
    senderCompany_ = &title.addText(32, 40, 425, {}, bold).wrap();
    senderAddress_ = &title.addText(32, 64, 425, {}, plain).wrap();
    senderAddress2_ = &title.addText(32, 80, 425, {}, plain).wrap();
    senderContacts_ = &title.addText(32, 97, 425, {}, plain).wrap();
    emailContacts_ = &title.addText(32, 113, 425, {}, plain).wrap();
    webContacts_ = &title.addText(32, 129, 425, {}, plain).wrap();
    taxNumber_ = &title.addText(32, 145, 425, {}, plain).wrap();
    logo_ = &title.addImage(QRectF(504, 5, 200, 100), QImage());
    // A longer title than the layout's is set a little smaller before it wraps.
    reportTitle_ = &title.addText(464, 106, 241, {}, ReportFont::of(QStringLiteral("Arial Black"), 18))
                        .align(Qt::AlignRight)
                        .fitWidth(14);
    // Right of the sender's tax numbers, which end at 457.
    purchaseOrderNo_ = &title.addText(464, 144, 241, {}, bold).align(Qt::AlignRight).wrap();
    separator(title, 162);

    supplierLabel_ = &title.addText(32, 176, 337, {}, bold).wrap();
    deliveryAddressLabel_ = &title.addText(376, 176, 329, {}, bold).wrap();
    // Seven lines of 16 each.
    supplierBlock_ = &title.addText(32, 200, 337, {}, plain, 112).wrap();
    deliveryBlock_ = &title.addText(376, 200, 329, {}, plain, 112).wrap();
    vatLabel_ = &title.addText(32, 328, 161, {}, plain);
    vatNumber_ = &title.addText(200, 328, 185, {}, plain);
    leftFacts_ << LabelledValue{vatLabel_, vatNumber_, vatNumber_->rect};
    separator(title, 354);

    // The facts in two columns: bold labels, plain values.
    auto left = [&](double top, ReportElement *&label, ReportElement *&value, double valueWidth = 169) {
        label = &title.addText(32, top, 167, {}, bold);
        value = &title.addText(200, top, valueWidth, {}, plain);
        leftFacts_ << LabelledValue{label, value, value->rect};
    };
    auto right = [&](double top, ReportElement *&label, ReportElement *&value, double labelWidth = 129) {
        label = &title.addText(376, top, labelWidth, {}, bold);
        value = &title.addText(512, top, 193, {}, plain);
        rightFacts_ << LabelledValue{label, value, value->rect};
    };
    left(368, faoLabel_, fullName_);
    right(368, faxLabel_, fax_, 137);
    left(384, telephoneLabel_, tel_);
    // Numbers and dates are read whole: set smaller before they break.
    for (ReportElement *number : {vatNumber_, fax_, tel_})
        number->whole(8);
    right(384, supplierNumberLabel_, supplierNumber_);
    left(408, orderDateLabel_, orderDate_);
    right(408, accountNumberLabel_, accountNumber_);
    left(424, requiredDateLabel_, requiredDate_);
    right(424, purchaserLabel_, purchaser_);
    left(440, orderDescriptionLabel_, orderName_);
    right(440, authorisedByLabel_, authorisedBy_);
    left(456, quoteNumberLabel_, quoteNumber_);
    right(456, departmentLabel_, department_);
    left(472, notesLabel_, notes_, 505);
    for (ReportElement *number : {supplierNumber_, orderDate_, accountNumber_, requiredDate_, quoteNumber_, department_})
        number->whole(8);
    separator(title, 498);

    detailLabel_ = &title.addText(32, 510, 673, {}, ReportFont::of(QStringLiteral("Arial Black"), 12)).wrap();
    // The headings of the lines, at the top of every page of lines. A
    // heading wider than its column wraps at its words, set a little
    // smaller where a word alone is wider than the column even after the
    // columns were fitted; the headings of the row share that size.
    ReportBand &headings = r.use(r.columnHeaderBand, 27);
    const ReportFont heading = tahoma(8, true);
    constexpr double SmallestHeading = 7;
    for (int c = ItemColumn; c <= TotalColumn; ++c) {
        ReportElement &h = headings.addText(LineColumns[c].left, 0, LineColumns[c].width, {}, heading)
                               .fitWidth(SmallestHeading)
                               .sharesSizeWith(HeadingRow);
        if (c >= QuantityColumn)
            h.align(Qt::AlignRight);
        headings_[c] = &h;
    }
    itemHeading_ = headings_[ItemColumn];
    descriptionHeading_ = headings_[DescriptionColumn];
    quantityHeading_ = headings_[QuantityColumn];
    priceHeading_ = headings_[PriceColumn];
    tax1Heading_ = headings_[Tax1Column];
    tax2Heading_ = headings_[Tax2Column];
    totalHeading_ = headings_[TotalColumn];
    separator(headings, 18);

    ReportBand &detail = r.use(r.detailBand, 24);
    for (int c = ItemColumn; c <= TotalColumn; ++c) {
        ReportElement &cell = detail.addText(LineColumns[c].left, 4, LineColumns[c].width, {}, small).wrap();
        if (c >= QuantityColumn)
            cell.align(Qt::AlignRight);
        // An amount is never broken; an order code, or a word, wider than
        // the description is set smaller before it breaks.
        if (c >= PriceColumn)
            cell.whole(SmallestAmount);
        else if (c == DescriptionColumn)
            cell.fitWidth(SmallestAmount);
        cells_[c] = &cell;
    }
    itemNo_ = cells_[ItemColumn];
    description_ = cells_[DescriptionColumn];
    quantity_ = cells_[QuantityColumn];
    price_ = cells_[PriceColumn];
    tax1Cost_ = cells_[Tax1Column];
    tax2Cost_ = cells_[Tax2Column];
    totalPrice_ = cells_[TotalColumn];

    // The totals, then the payment line in a band of its own: the totals
    // stay under the lines whenever they fit on the page, and only the
    // payment line moves on when it alone does not.
    ReportBand &summary = r.use(r.summaryBand, SummaryHeight);
    separator(summary, 2);
    auto total = [&](double top, ReportElement *&label, ReportElement *&value) {
        label = &summary.addText(32, top, 449, {}, bold).align(Qt::AlignRight).wrap();
        value = &summary.addText(528, top, 177, {}, bold).align(Qt::AlignRight).whole(7);
    };
    total(8, totalValueLabel_, productTotal_);
    total(24, postageDescription_, postagePrice_);
    total(48, tax1SubtotalLabel_, tax1Subtotal_);
    total(Tax2Top, tax2SubtotalLabel_, tax2Subtotal_);
    total(Tax2Top, roundingLabel_, rounding_);
    total(OverallTotalTop, overallTotalLabel_, overallTotal_);
    ReportBand &payment = summary.addChild(38);
    separator(payment, 0);
    orderDetails_ = &payment.addText(32, 8, 673, {}, plain).wrap();
    separator(payment, 26);
    // Without a payment line (a quote request, prices not printed) the band
    // takes no room: two separators alone would start a page of their own.
    payment.beforePrint = [this](bool &print) { print = !orderDetails_->text.isEmpty(); };

    ReportBand &footer = r.use(r.pageFooterBand, 160);
    extraDetails_ = &footer.addText(32, 0, 673, {}, small, 65).wrap(false).align(Qt::AlignHCenter);
    separator(footer, 66);
    pageFooter_ = &footer.addText(32, 72, 673, {}, small, 41).wrap(false).align(Qt::AlignHCenter);
    separator(footer, 114);
    fileName_ = &footer.addText(32, 120, 337, {}, small);
    footer.addPageNumber(400, 120, 305, TranslateText(QStringLiteral("Page")) + QLatin1Char(' '), small)
        .align(Qt::AlignRight);
    for (const ReportElement &e : footer.elements)
        footerTops_.push_back(e.rect.top());

    r.beforePrint = [this] { qrptOrderDetailsBeforePrint(); };
    r.onNeedData = [this] { return qrptOrderDetailsNeedData(); };
}

void TfrmReportOrderDetails::qrptOrderDetailsBeforePrint()
{
    const TSettings &s = App().Settings;
    BandReport &r = qrptOrderDetails;
    for (ReportElement *separator : separators_)
        separator->show(s.DisplayBlueLineSeparator);
    r.paper = ReportFormsPaper();
    r.margins = QMarginsF(10, BoundedReportMargin(s.TopReportMargin), 10, BoundedReportMargin(s.BottomReportMargin));
    next_ = 0;
    if (!ReportOrder)
        return;
    const TOrder &o = *ReportOrder;
    const bool quote = o.Quote;
    r.reportTitle = quote ? s.QuoteRequestReportTitle : s.SupplierOrderReportTitle;

    // The label texts: every one from the settings.
    supplierLabel_->text = s.SupplierLabel;
    deliveryAddressLabel_->text = s.DeliveryAddressLabel;
    vatLabel_->text = s.VATTaxNoLabel;
    faoLabel_->text = s.FAOLabel;
    faxLabel_->text = s.FaxLabel;
    telephoneLabel_->text = s.TelephoneLabel;
    supplierNumberLabel_->text = s.SupplierNumberLabel;
    orderDateLabel_->text = quote ? s.QuoteRequestDateLabel : s.OrderDateLabel;
    accountNumberLabel_->text = s.AccountNumberLabel;
    requiredDateLabel_->text = s.RequiredDeliveryDateLabel;
    purchaserLabel_->text = s.PurchaserLabel;
    orderDescriptionLabel_->text = quote ? s.QuoteDescriptionLabel : s.OrderDescriptionLabel;
    authorisedByLabel_->text = s.AuthorisedByLabel;
    quoteNumberLabel_->text = s.QuoteRequestNumberLabel;
    departmentLabel_->text = s.DepartmentCodeLabel;
    notesLabel_->text = quote ? s.QuoteNotesLabel : s.OrderNotesLabel;
    detailLabel_->text = quote ? s.QuoteDetailLabel : s.OrderDetailLabel;
    itemHeading_->text = s.ItemLabel;
    descriptionHeading_->text = s.DescriptionLabel;
    quantityHeading_->text = s.QuantityLabel;
    FitLabelColumn(leftFacts_);
    FitLabelColumn(rightFacts_);

    applyAlignment(*pageFooter_, quote ? s.QuoteFooterTextAlignment : s.ReportFooterTextAlignment);
    applyAlignment(*extraDetails_, quote ? s.ExtraQuoteInfoTextAlignment : s.ExtraOrderInfoTextAlignment);

    // The logo: the user's picture when set and present (stretched to the
    // box if asked), else the program's.
    const bool custom = s.UseCustomCompanyLogo && QFileInfo::exists(s.CustomCompanyLogoPath);
    QImage logo;
    if (custom)
        logo.load(s.CustomCompanyLogoPath);
    else
        logo = builtInLogo();
    if (logo.isNull() && custom)
        ShowTaskMessage(TranslateText(QStringLiteral("An error occurred while opening the Company Logo for your Report.  "
                                                     "If this problem persists, please contact Support.")),
                        IconError, ButtonOk);
    logo_->image = logo;
    logo_->fit = custom && s.StretchCompanyLogo ? ReportElement::Stretch : ReportElement::Unscaled;
    logo_->rect = QRectF(504, 5, 200, 100);
    // The program's own logo is wider than the box: shrunk to its width,
    // keeping its shape, rather than cut off.
    if (!custom && !logo.isNull() && logo.width() > 200) {
        logo_->fit = ReportElement::Stretch;
        logo_->rect.setHeight(qMin(100.0, 200.0 * logo.height() / logo.width()));
    }

    // The order's own texts.
    orderDate_->text = DisplayDate(quote ? o.QuoteDate : o.OrderCreationDate, s);
    requiredDate_->text = DisplayDate(o.OrderDueDate, s);
    orderName_->text = o.OrderName;
    quoteNumber_->text = o.QuoteNumber;
    supplierBlock_->text = AddressLines(SupplierAddress(o));
    deliveryBlock_->text = AddressLines(DeliveryAddress(o, s, db_));
    fileName_->text = FooterFileName(PdfFileName);
    tel_->text = o.WorkPhone;
    fax_->text = o.FaxNumber;
    vatNumber_->text = o.VATNumber;
    supplierNumber_->text = o.SupplierNumber;
    fullName_->text = o.SalesContact;
    accountNumber_->text = o.AccountNumber;
    purchaser_->text = o.PurchaserName;
    authorisedBy_->text = AuthorisedBy(o, db_);
    department_->text = o.DepartmentCode;
    notes_->text = o.OrderNoteEntry;

    // The tax registration line.
    QString taxLine;
    if (!s.TaxNumber1.isEmpty() && !s.TaxRate1Name.isEmpty())
        taxLine = s.TaxRate1Name + QLatin1Char(' ') + s.NumberLabel + QLatin1Char(' ') + s.TaxNumber1;
    if (!s.TaxNumber2.isEmpty() && !s.TaxRate2Name.isEmpty()) {
        if (!taxLine.isEmpty())
            taxLine += QStringLiteral(" , ");
        taxLine += s.TaxRate2Name + QLatin1Char(' ') + s.NumberLabel + QLatin1Char(' ') + s.TaxNumber2;
    }

    // The sender.
    if (s.PrintCompanyDetailsOnReport) {
        senderCompany_->text = s.OrderPrintoutCompanyName;
        QString address = s.CompanyAddress1;
        for (const QString &part : {s.CompanyAddress2, s.CompanyAddress3})
            if (!part.isEmpty())
                address += QStringLiteral(", ") + part;
        senderAddress_->text = address;
        senderAddress2_->text = OwnCityLine(s);
        QString contacts = TranslateText(QStringLiteral("Tel: ")) + s.CompanyTel;
        if (!s.CompanyFax.isEmpty())
            contacts += TranslateText(QStringLiteral(", Fax: ")) + s.CompanyFax;
        senderContacts_->text = contacts;
        emailContacts_->text = s.CompanyEmail.isEmpty() ? QString() : TranslateText(QStringLiteral("Email: ")) + s.CompanyEmail;
        webContacts_->text = s.CompanyWeb.isEmpty() ? QString() : TranslateText(QStringLiteral("Web: ")) + s.CompanyWeb;
        taxNumber_->text = taxLine;
    } else {
        for (ReportElement *e : {senderCompany_, senderAddress_, senderAddress2_, senderContacts_, emailContacts_,
                                 webContacts_, taxNumber_})
            e->text.clear();
    }

    reportTitle_->text = r.reportTitle;
    purchaseOrderNo_->text = quote ? s.QuoteRequestNumberLabel + QLatin1Char(' ') + o.QuoteNumber
                                   : s.PurchaseOrderNoLabel + QLatin1Char(' ') + o.PurchaseOrderNo;
    // The number and the sender's tax numbers share a line: the number takes
    // the room it needs from the right, down to the title's width, and the
    // tax numbers the rest; each wraps in its part rather than run into the
    // other.
    const double numberWidth = ReportTextMeasure(purchaseOrderNo_->font).width(purchaseOrderNo_->text);
    const double taxEnd = 32 + qMin(425.0, ReportTextMeasure(taxNumber_->font).width(taxNumber_->text));
    const double numberLeft = qMin(464.0, qMax(705 - numberWidth, taxEnd + 16));
    purchaseOrderNo_->rect.setLeft(numberLeft);
    taxNumber_->rect.setWidth(numberLeft - 16 - 32);

    // Prices, taxes and totals.
    prices_ = PricesPrinted(o, s);
    tax1Shown_ = Tax1Shown(o);
    tax2Shown_ = Tax2Shown(o);
    const QString totalsMask = NumberMaskFor(s.TotalsDP);
    const QString tax1Name = s.TaxRate1Name.isEmpty() ? TranslateText("Tax 1") : s.TaxRate1Name;
    const QString tax2Name = s.TaxRate2Name.isEmpty() ? TranslateText("Tax 2") : s.TaxRate2Name;
    postageDescription_->text = DeliveryDescription(o);
    bool rounding = false;
    if (prices_) {
        priceHeading_->text = s.ValueLabel;
        tax1Heading_->text = TaxHeading(tax1Name);
        tax2Heading_->text = TaxHeading(tax2Name);
        totalHeading_->text = s.ItemTotalLabel;
        totalValueLabel_->text = s.TotalValueLabel;
        // The figures the wizard and the order list show; the cent their
        // rounding leaves before the total is a row of its own.
        const TShownTotals shown = ShownOrderTotals(o, qMax(0, s.TotalsDP));
        productTotal_->text = Amount(o, totalsMask, shown.NetSubtotal);
        postagePrice_->text = Amount(o, totalsMask, shown.Delivery);
        tax1SubtotalLabel_->text = TaxTotalLabel(tax1Name, s.TotalTaxLabel);
        tax1Subtotal_->text = Amount(o, totalsMask, shown.Tax1);
        tax2SubtotalLabel_->text = TaxTotalLabel(tax2Name, s.TotalTaxLabel);
        tax2Subtotal_->text = Amount(o, totalsMask, shown.Tax2);
        rounding = shown.SubtotalsRounding != 0.0;
        roundingLabel_->text = rounding ? TranslateText("Rounding:") : QString();
        rounding_->text = rounding ? CurrencyAmountText(o.OrderCurrency, totalsMask, shown.SubtotalsRounding) : QString();
        overallTotalLabel_->text = s.OverallTotalLabel;
        overallTotal_->text = Amount(o, totalsMask, shown.OrderTotal);
        orderDetails_->text = PaymentLine(o, s);
    } else {
        for (ReportElement *e : {priceHeading_, tax1Heading_, tax2Heading_, totalHeading_, totalValueLabel_,
                                 productTotal_, postagePrice_, tax1SubtotalLabel_, tax1Subtotal_, tax2SubtotalLabel_,
                                 tax2Subtotal_, roundingLabel_, rounding_, overallTotalLabel_, overallTotal_,
                                 orderDetails_})
            e->text.clear();
    }
    if (!tax1Shown_)
        for (ReportElement *e : {tax1Heading_, tax1SubtotalLabel_, tax1Subtotal_})
            e->text.clear();
    if (!tax2Shown_)
        for (ReportElement *e : {tax2Heading_, tax2SubtotalLabel_, tax2Subtotal_})
            e->text.clear();
    const double below = rounding && !tax2Subtotal_->text.isEmpty() ? TotalsRow : 0;
    roundingLabel_->rect.moveTop(Tax2Top + below);
    rounding_->rect.moveTop(Tax2Top + below);
    overallTotalLabel_->rect.moveTop(OverallTotalTop + below);
    overallTotal_->rect.moveTop(OverallTotalTop + below);
    // The empty rows of the amounts take no room on the page.
    r.summaryBand.height = prices_ ? SummaryHeight + below : DeliveryOnlyHeight;

    // The extra lines and the footer text. The placeholder of a footer never
    // entered is a note to the user, not to the supplier.
    const QStringList &footer = quote ? s.QRReportFooter : s.ReportFooter;
    const bool printFooter = (quote ? s.PrintQuoteFooter : s.PrintReportFooter) && !IsFooterPlaceholder(footer);
    extraDetails_->text = quote ? switchedLines(s.ExtraQuoteInfo, s.PrintExtraQuoteInfo)
                                : switchedLines(s.ExtraOrderInfo, s.PrintExtraOrderInfo);
    pageFooter_->text = printFooter ? footer.join(QLatin1Char('\n')) : QString();

    // Without extra lines the footer begins at its separator: the room they
    // would take is the page's, for the lines and the totals.
    ReportBand &footerBand = r.pageFooterBand;
    const double trimmed = extraDetails_->text.isEmpty() ? ExtraLinesHeight : 0;
    footerBand.height = 160 - trimmed;
    for (std::size_t i = 0; i < footerTops_.size(); ++i)
        footerBand.elements[i].rect.moveTop(footerTops_[i] - trimmed);
    extraDetails_->show(!extraDetails_->text.isEmpty());

    fitLineColumns();
}

void TfrmReportOrderDetails::fitLineColumns()
{
    QStringList amounts[TotalColumn + 1];
    if (ReportOrder) {
        for (const auto &item : ReportOrder->Items) {
            const RowAmounts row = rowAmounts(*item);
            amounts[PriceColumn] << row.price;
            amounts[Tax1Column] << row.tax1;
            amounts[Tax2Column] << row.tax2;
            amounts[TotalColumn] << row.total;
        }
    }
    const ReportFont cellFont = cells_[PriceColumn]->font;
    QList<TableColumn> columns;
    for (int c = ItemColumn; c <= TotalColumn; ++c) {
        TableColumn column{LineColumns[c].left, LineColumns[c].width, 0, LineColumns[c].width};
        column.need = qMax(WidestText(amounts[c], cellFont),
                           WidestText({headings_[c]->text}, headings_[c]->font, true));
        columns << column;
    }
    columns[DescriptionColumn].least = LeastDescriptionWidth;
    QList<int> donors;
    for (int c : {Tax2Column, Tax1Column})
        if (headings_[c]->text.isEmpty() && amounts[c].join(QString()).isEmpty()) {
            columns[c].least = LeastUnusedTaxWidth;
            donors << c;
        }
    donors << DescriptionColumn;
    FitTableColumns(columns, donors);
    for (int c = ItemColumn; c <= TotalColumn; ++c) {
        for (ReportElement *e : {headings_[c], cells_[c]}) {
            e->rect.moveLeft(columns[c].left);
            e->rect.setWidth(columns[c].width);
        }
    }
}

TfrmReportOrderDetails::RowAmounts TfrmReportOrderDetails::rowAmounts(const TOrderItem &item) const
{
    if (!prices_ || !ReportOrder)
        return {};
    const TOrder &o = *ReportOrder;
    const TSettings &s = App().Settings;
    return {Amount(o, PriceMaskFor(s.ProductPriceDP, s.TotalsDP), item.UnitNetPrice),
            tax1Shown_ ? Amount(o, NumberMaskFor(s.TaxDP), item.Tax1Amount) : QString(),
            tax2Shown_ ? Amount(o, NumberMaskFor(s.TaxDP), item.Tax2Amount) : QString(),
            Amount(o, NumberMaskFor(s.TotalsDP), item.LineTotal())};
}

bool TfrmReportOrderDetails::qrptOrderDetailsNeedData()
{
    if (!ReportOrder || next_ >= int(ReportOrder->Items.size()))
        return false;
    const TOrderItem &item = *ReportOrder->Items[size_t(next_)];
    ++next_;
    itemNo_->text = QString::number(next_);
    description_->text = ItemDescription(item);
    quantity_->text = ItemQuantity(item);
    const RowAmounts row = rowAmounts(item);
    price_->text = row.price;
    tax1Cost_->text = row.tax1;
    tax2Cost_->text = row.tax2;
    totalPrice_->text = row.total;
    return true;
}
