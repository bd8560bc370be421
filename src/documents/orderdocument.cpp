/*
 * Builds the texts that both order layouts print from an order, the settings and the database, and
 * fits already placed report elements to the width their text measures. The address helpers all
 * pass through PrintedAddress, which gets the city and region lines from CityAndRegionLines in the
 * order the country writes them. FitLabelColumn and FitTableColumns read the boxes the layout gave
 * and rewrite them in place, so they work on elements that are already positioned.
 * NewOrderDocument chooses the layout from the settings, and ExportOrderDocumentToPdf sets the
 * order and footer file name before the report runs, since every text is read then.
 */
#include "documents/orderdocument.h"

#include "core/appglobals.h"
#include "core/database/query.h"
#include "core/displayformat.h"
#include "core/startdefaults.h"
#include "core/translation.h"
#include "core/users/userlist.h"
#include "documents/classicorderreport.h"
#include "documents/orderdetailsreport.h"
#include "documents/reportexport.h"
#include "orders/orderrecords.h"

#include <QFileInfo>

#include <limits>

namespace OrderDocumentText {

QString AddressLines(const AddressBlock &a)
{
    // Empty lines are joined too, so the text always has seven lines and each line keeps its row.
    return QStringList{a.company, a.address1, a.address2, a.address3, a.city, a.region, a.country}.join(
        QLatin1Char('\n'));
}

QString RegionLine(const QString &region, const QString &postalCode)
{
    // An empty city and false for post code before city leave only the region line, which is the
    // only part used.
    return CityAndRegionLines(QString(), region, postalCode, false).region;
}

AddressBlock PrintedAddress(const QString &company, const QString &address1, const QString &address2,
                            const QString &address3, const QString &city, const QString &region,
                            const QString &postalCode, const QString &country)
{
    // The post code goes before the city when the country, or otherwise the dictionary's language,
    // writes it that way.
    const AddressCityLines lines =
        CityAndRegionLines(city, region, postalCode, PostcodeBeforeCity(country, CurrentDictionaryLanguage()));
    return {company, address1, address2, address3, lines.city, lines.region, country};
}

AddressBlock SupplierAddress(const TOrder &o)
{
    return PrintedAddress(o.CompanyName, o.Address1, o.Address2, o.Address3, o.City, o.Region, o.PostalCode,
                          o.Country);
}

AddressBlock OwnCompanyAddress(const TSettings &s)
{
    return PrintedAddress(s.OrderPrintoutCompanyName, s.CompanyAddress1, s.CompanyAddress2, s.CompanyAddress3,
                          s.CompanyCity, s.CompanyRegion, s.CompanyPostcode, s.CompanyCountry);
}

QString OwnCityLine(const TSettings &s)
{
    return CityLine(s.CompanyCity, s.CompanyRegion, s.CompanyPostcode, s.CompanyCountry,
                    PostcodeBeforeCity(s.CompanyCountry, CurrentDictionaryLanguage()));
}

AddressBlock DeliveryAddress(const TOrder &order, const TSettings &settings, const QSqlDatabase &db)
{
    // -1 marks an order with no ShippingAddresses row.
    if (order.ShippingAddressID == -1)
        return OwnCompanyAddress(settings);
    Query q(db, QStringLiteral("select CompanyName, Address1, Address2, Address3, City, Region, PostalCode, Country"
                               " from ShippingAddresses where ShippingID = :p_ShippingID"));
    q.bind(QStringLiteral(":p_ShippingID"), order.ShippingAddressID);
    // An address that is gone, or cannot be read, is replaced by the own one.
    if (!q.first())
        return OwnCompanyAddress(settings);
    return PrintedAddress(q.text(QStringLiteral("CompanyName")), q.text(QStringLiteral("Address1")),
                          q.text(QStringLiteral("Address2")), q.text(QStringLiteral("Address3")),
                          q.text(QStringLiteral("City")), q.text(QStringLiteral("Region")),
                          q.text(QStringLiteral("PostalCode")), q.text(QStringLiteral("Country")));
}

QString AuthorisedBy(const TOrder &order, const QSqlDatabase &db)
{
    if (!order.OrderAuthorised)
        return TranslateText(QStringLiteral("Not Authorised"));
    return GetUserNameByID(db, order.OrderAuthorisedBy);
}

bool PricesPrinted(const TOrder &order, const TSettings &settings)
{
    return settings.PrintOrderPricesAndTotals && !order.Quote;
}

QString TaxHeading(const QString &taxName)
{
    return TranslateText("%1:").arg(taxName);
}

QString TaxTotalLabel(const QString &taxName, const QString &totalTaxLabel)
{
    // The settings hold the default label in the language chosen.
    if (totalTaxLabel == TranslateText("Total"))
        return TranslateText("%1 Total:").arg(taxName);
    return TranslateText("%1 %2:").arg(taxName, totalTaxLabel);
}

bool Tax1Shown(const TOrder &order)
{
    // The delivery is checked first, then the lines, and the loop stops at the first user of the
    // tax; an order with no lines and no delivery tax shows none.
    if (order.DeliveryTax1Used)
        return true;
    for (const auto &item : order.Items)
        if (item->Tax1Used)
            return true;
    return false;
}

bool Tax2Shown(const TOrder &order)
{
    if (order.DeliveryTax2Used)
        return true;
    for (const auto &item : order.Items)
        if (item->Tax2Used)
            return true;
    return false;
}

QString Amount(const TOrder &order, const QString &mask, double amount)
{
    // The currency text is put directly in front of the formatted number, with no space between
    // them.
    return order.OrderCurrency + FormatFloat(mask, amount);
}

QString ItemDescription(const TOrderItem &item)
{
    QString text = item.Description + QStringLiteral(", ") + item.OrderCode;
    if (!item.UserDescription.isEmpty())
        text += QStringLiteral(", ") + item.UserDescription;
    return text;
}

QString ItemQuantity(const TOrderItem &item)
{
    // The general number format: no trailing zeros, the system's separator.
    QString number = QString::number(item.Quantity, 'g', 15);
    number.replace(QLatin1Char('.'), App().DecimalSeparator);
    return number + QLatin1Char(' ') + item.OrderUnitsLabel;
}

QString DeliveryDescription(const TOrder &order)
{
    QString text = order.DeliveryPriceDescription;
    if (!order.DeliveryCourier.isEmpty())
        text += QStringLiteral(" (") + order.DeliveryCourier + QLatin1Char(')');
    return text;
}

QString PaymentLine(const TOrder &order, const TSettings &settings)
{
    QString text = settings.PaymentMethod + QLatin1Char(' ') + order.PaymentMethod;
    // Only a nonzero advance adds the two amounts. With OrderTotal 100 and an advance of 30, the
    // outstanding amount is 70, and both use the totals' decimal places.
    if (order.AdvancePayment != 0.0) {
        const QString mask = NumberMaskFor(settings.TotalsDP);
        text += QStringLiteral(", ") + TranslateText(QStringLiteral("Advance Payment:")) + QLatin1Char(' ')
            + Amount(order, mask, order.AdvancePayment) + QStringLiteral(", ")
            + TranslateText(QStringLiteral("Outstanding Amount:")) + QLatin1Char(' ')
            + Amount(order, mask, order.OrderTotal - order.AdvancePayment);
    }
    return text;
}

QString DisplayDate(const QDateTime &date, const TSettings &settings)
{
    // An invalid (null) date prints as empty rather than as a formatted default.
    if (!date.isValid())
        return {};
    return FormatDateTime(MediumDateFormatFor(settings.MediumDateFormat), date);
}

QString FooterFileName(const QString &pdfFileName)
{
    return QFileInfo(pdfFileName).fileName();
}

void FitLabelColumn(const QList<LabelledValue> &column)
{
    if (column.isEmpty())
        return;
    // Room between a label and its value.
    constexpr double Gap = 8;
    // Each distinct font builds one measure, reused across the column. The unique_ptr keeps the
    // returned reference valid when the vector grows.
    std::vector<std::pair<ReportFont, std::unique_ptr<ReportTextMeasure>>> measures;
    auto measureOf = [&measures](const ReportFont &font) -> const ReportTextMeasure & {
        for (const auto &m : measures)
            if (m.first == font)
                return *m.second;
        measures.emplace_back(font, std::make_unique<ReportTextMeasure>(font));
        return *measures.back().second;
    };
    // All labels of a column are taken to start where the first one does.
    const double labelLeft = column.first().label->rect.left();
    double valueLeft = 0;
    // The values get the rightmost start and the leftmost end found in the column, so every value
    // fits inside each box.
    double valueRight = std::numeric_limits<double>::max();
    double widest = 0;
    for (const LabelledValue &p : column) {
        valueLeft = qMax(valueLeft, p.valueBox.left());
        valueRight = qMin(valueRight, p.valueBox.right());
        // Hidden labels take no room, but they are still resized below.
        if (p.label->visible)
            widest = qMax(widest, measureOf(p.label->font).width(p.label->text));
    }
    // With labelLeft 0, valueRight 300 and a widest label of 250, the label gets 200, so the
    // values start at 208 at the least.
    const double labelWidth = qMin(widest, (valueRight - labelLeft) * 2 / 3);
    valueLeft = qMax(valueLeft, labelLeft + labelWidth + Gap);
    for (const LabelledValue &p : column) {
        // Auto size is switched off so the label keeps the fixed width and wraps to it.
        p.label->autoSize = false;
        p.label->rect.setWidth(valueLeft - Gap - labelLeft);
        p.label->wrap();
        // Each value keeps its own top, height and right edge; only its left edge moves.
        p.value->rect = QRectF(valueLeft, p.valueBox.top(), p.valueBox.right() - valueLeft, p.valueBox.height());
        p.value->wrap();
    }
}

void FitTableColumns(QList<TableColumn> &columns, const QList<int> &donors)
{
    // The gaps are recorded before any width changes, so the columns can be laid out again with
    // the same spacing.
    QList<double> gaps;
    for (qsizetype i = 0; i + 1 < columns.size(); ++i)
        gaps << columns[i + 1].left - (columns[i].left + columns[i].width);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        // A column that fits gives a zero or negative shortfall, and the donor loop stops at once.
        double missing = columns[i].need - columns[i].width;
        for (int d : donors) {
            if (missing <= 0)
                break;
            // A column never donates to itself, and donor indices out of range are skipped.
            if (d == i || d < 0 || d >= columns.size())
                continue;
            // A donor gives only its room above its least, and never more than is missing. With
            // width 120, least 80 and 50 missing, it gives 40, and the next donor is asked for the
            // other 10.
            const double given = qBound(0.0, columns[d].width - columns[d].least, missing);
            columns[d].width -= given;
            columns[i].width += given;
            missing -= given;
        }
    }
    // The first column keeps its left edge, and each later column follows its neighbour plus the
    // original gap.
    for (qsizetype i = 1; i < columns.size(); ++i)
        columns[i].left = columns[i - 1].left + columns[i - 1].width + gaps[i - 1];
}

double WidestText(const QStringList &texts, const ReportFont &font, bool pieces)
{
    const ReportTextMeasure measure(font);
    double widest = 0;
    for (const QString &text : texts)
        for (const QString &line : QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')).split(QLatin1Char('\n')))
            for (const QString &piece : pieces ? ReportTextMeasure::pieces(line) : QStringList{line})
                widest = qMax(widest, measure.width(piece));
    return widest;
}

} // namespace OrderDocumentText

std::unique_ptr<TOrderDocument> NewOrderDocument(const QSqlDatabase &db)
{
    // Any nonzero template value selects the classic layout; zero selects the standard one.
    if (App().Settings.OrderPrintoutTemplate != 0)
        return std::make_unique<TfrmClassicOrderReport>(db);
    return std::make_unique<TfrmReportOrderDetails>(db);
}

bool ExportOrderDocumentToPdf(const TOrder &order, const QString &path, QString *error)
{
    // The document reads from the default database.
    std::unique_ptr<TOrderDocument> document = NewOrderDocument();
    document->ReportOrder = &order;
    // Only the file name of the path is kept for the footer.
    document->PdfFileName = QFileInfo(path).fileName();
    return ExportReportToPdf(path, document->report(), error);
}
