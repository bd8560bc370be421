/*
 * Lays out the supplier list as a band report and fills it one supplier at a time. The constructor
 * builds three bands and keeps pointers to the elements it must fill later. The title band holds a
 * heading, three labelled facts and a separator. The detail band holds the company name, eleven
 * labelled values, the notes and a block address. The footer holds a separator and the page
 * number. Before each run, qrptCustomerReportBeforePrint takes paper, margins, separator
 * visibility and the header texts from the settings, and rewinds the cursor. The engine then calls
 * qrptCustomerReportNeedData once per detail row until it returns false.
 */
#include "documents/supplierlistreport.h"

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/reportmargins.h"
#include "core/startdefaults.h"
#include "core/translation.h"
#include "documents/listingreportparts.h"
#include "platform/clock.h"

#include <tuple>

using ListingReportParts::AddLabelledValue;
using OrderDocumentText::FitLabelColumn;
using OrderDocumentText::LabelledValue;

namespace {

// The thin blue line between the title, the suppliers and the footer.
const QColor SeparatorColour(0x1f, 0x4e, 0xa8);

} // namespace

TfrmCustomerReport::TfrmCustomerReport(const QList<TSupplier> &suppliers)
    : suppliers_(suppliers)
{
    BandReport &r = qrptCustomerReport;
    r.reportTitle = TranslateText("Supplier List");
    r.orientation = QPageLayout::Portrait;

    const ReportFont heading = ReportFont::of(QStringLiteral("Arial Black"), 18);
    const ReportFont label = ReportFont::of(QStringLiteral("Tahoma"), 8, true);
    const ReportFont value = ReportFont::of(QStringLiteral("Tahoma"), 8);

    // In every language the values start after the widest label of their
    // column and wrap rather than end cut.
    ReportBand &title = r.use(r.titleBand, 136);
    title.addText(24, 8, 500, TranslateText("Supplier List"), heading).fitWidth(14);
    QList<LabelledValue> facts;
    // Each tuple names where a fact sits, its label and the member that keeps the value element,
    // so that the before-print handler can write the user's name, company and time into it.
    for (const auto &[top, text, shown] : {std::tuple{56, "Name:", &userName_}, {74, "Company:", &company_},
                                           {92, "Report Created:", &created_}}) {
        facts << AddLabelledValue(title, top, 24, 140, 540, TranslateText(text), label, value);
        *shown = facts.last().value;
    }
    // Fitting runs once all three facts exist, because the value column is placed after the widest
    // of their translated labels.
    FitLabelColumn(facts);
    separators_ << &title.addRectangle(QRectF(24, 120, 689, 4), 0, SeparatorColour, SeparatorColour);

    ReportBand &detail = r.use(r.detailBand, 250);
    companyName_ = &detail.addText(24, 6, 689, {}, ReportFont::of(QStringLiteral("Tahoma"), 10, true)).wrap();
    const char *labels[] = {"Sales Contact:", "Account Number:", "Email Address:", "Supplier Discount:",
                            "Work Phone Number:", "Work Fax Number:", "Mobile Fax Number:", "Home Phone Number:",
                            "Work Extension:", "Web Site:", "VAT/Tax Number:", "Notes:"};
    QList<LabelledValue> fields;
    double top = 28;
    for (const char *text : labels) {
        fields << AddLabelledValue(detail, top, 24, 175, 410, TranslateText(text), label, value);
        values_ << fields.last().value;
        top += 16;
    }
    // The last label is "Notes:", so its value comes out of values_; the eleven left line up index
    // by index with the values array in qrptCustomerReportNeedData, and a label added or moved
    // here must be moved there too.
    notes_ = values_.takeLast();
    FitLabelColumn(fields);
    // The address lines one under the other in one text: a line that wraps
    // moves the lines below it down, not the fields beside it.
    ReportElement &addressLabel = detail.addText(430, 28, 70, TranslateText("Address:"), label);
    // The box is seven lines of 16 points high, one for each part the address can have: company,
    // three street lines, city, region line and country.
    address_ = &detail.addText(505, 28, 208, {}, value, 7 * 16);
    FitLabelColumn({LabelledValue{&addressLabel, address_, address_->rect}});

    ReportBand &footer = r.use(r.pageFooterBand, 40);
    separators_ << &footer.addRectangle(QRectF(24, 6, 689, 4), 0, SeparatorColour, SeparatorColour);
    footer.addPageNumber(513, 16, 200, TranslateText("Page") + QLatin1Char(' '), value).align(Qt::AlignRight);

    // Both handlers capture this, which is why the class cannot be copied.
    r.beforePrint = [this] { qrptCustomerReportBeforePrint(); };
    r.onNeedData = [this] { return qrptCustomerReportNeedData(); };
}

QString TfrmCustomerReport::RegionLine(const TSupplier &s)
{
    // For example, Region "North" and PostalCode "1234" give "North, 1234"; with only "1234" set
    // the result is "1234", and with both empty it is empty.
    if (!s.Region.isEmpty() && !s.PostalCode.isEmpty())
        return s.Region + QStringLiteral(", ") + s.PostalCode;
    return s.Region.isEmpty() ? s.PostalCode : s.Region;
}

void TfrmCustomerReport::qrptCustomerReportBeforePrint()
{
    const TSettings &settings = App().Settings;
    qrptCustomerReport.paper = ReportPaperForSetting(settings.Size);
    // Left and right margins are fixed at 10; only top and bottom come from the settings, each
    // passed through BoundedReportMargin.
    qrptCustomerReport.margins = QMarginsF(10, BoundedReportMargin(settings.TopReportMargin), 10,
                                                BoundedReportMargin(settings.BottomReportMargin));
    for (ReportElement *separator : separators_)
        separator->show(settings.DisplayBlueLineSeparator);
    userName_->text = settings.Name;
    company_->text = settings.Company;
    created_->text = FormatDateTime(MediumDateFormatFor(settings.MediumDateFormat) + QStringLiteral(" hh:nn"),
                                    Clock::now());
    // Rewinding here lets a report that is previewed and then printed list every supplier again.
    next_ = 0;
}

bool TfrmCustomerReport::qrptCustomerReportNeedData()
{
    // False tells the engine the data is done; with an empty list the first call already returns
    // it.
    if (next_ >= suppliers_.size())
        return false;
    const TSupplier &s = suppliers_.at(next_++);
    companyName_->text = s.CompanyName;
    // The order must follow the labels without "Notes:". The discount is the only value formatted
    // here, with a percent sign added.
    const QString values[] = {s.SalesContact, s.AccountNumber, s.EmailAddress,
                              SupplierDiscountText(s.Discount) + QLatin1Char('%'), s.WorkPhone, s.FaxNumber,
                              s.MobilePhone, s.HomePhone, s.WorkExtension, s.WebSite, s.VATNumber};
    for (int i = 0; i < values_.size(); ++i)
        values_[i]->text = values[i];
    notes_->text = s.Notes;
    // The address without gaps where a part is empty.
    QStringList address;
    // The company name heads the address too, and empty parts are dropped. For example, with
    // Address2 and Region empty but PostalCode set, the lines run company, Address1, Address3,
    // city, postal code, country.
    for (const QString &part : {s.CompanyName, s.Address1, s.Address2, s.Address3, s.City, RegionLine(s), s.Country})
        if (!part.isEmpty())
            address << part;
    address_->text = address.join(QLatin1Char('\n'));
    return true;
}
