#include "documents/supplierlistreport.h"

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/reportmargins.h"
#include "core/startdefaults.h"
#include "core/translation.h"
#include "platform/clock.h"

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

    ReportBand &title = r.use(r.titleBand, 136);
    title.addText(24, 8, 500, TranslateText("Supplier List"), heading);
    title.addText(24, 56, 110, TranslateText("Name:"), label);
    userName_ = &title.addText(140, 56, 400, {}, value);
    title.addText(24, 74, 110, TranslateText("Company:"), label);
    company_ = &title.addText(140, 74, 400, {}, value);
    title.addText(24, 92, 110, TranslateText("Report Created:"), label);
    created_ = &title.addText(140, 92, 400, {}, value);
    separators_ << &title.addRectangle(QRectF(24, 120, 689, 4), 0, SeparatorColour, SeparatorColour);

    ReportBand &detail = r.use(r.detailBand, 250);
    companyName_ = &detail.addText(24, 6, 689, {}, ReportFont::of(QStringLiteral("Tahoma"), 10, true));
    const char *labels[] = {"Sales Contact:", "Account Number:", "Email Address:", "Supplier Discount:",
                            "Work Phone Number:", "Work Fax Number:", "Mobile Fax Number:", "Home Phone Number:",
                            "Work Extension:", "Web Site:", "VAT/Tax Number:"};
    double top = 28;
    for (const char *text : labels) {
        detail.addText(24, top, 145, TranslateText(text), label);
        values_ << &detail.addText(175, top, 235, {}, value);
        top += 16;
    }
    detail.addText(24, top, 145, TranslateText("Notes:"), label);
    notes_ = &detail.addText(175, top, 235, {}, value).wrap();
    detail.addText(430, 28, 70, TranslateText("Address:"), label);
    for (int line = 0; line < 7; ++line)
        addressLines_ << &detail.addText(505, 28 + line * 16, 208, {}, value);

    ReportBand &footer = r.use(r.pageFooterBand, 40);
    separators_ << &footer.addRectangle(QRectF(24, 6, 689, 4), 0, SeparatorColour, SeparatorColour);
    footer.addPageNumber(513, 16, 200, TranslateText("Page") + QLatin1Char(' '), value).align(Qt::AlignRight);

    r.beforePrint = [this] { qrptCustomerReportBeforePrint(); };
    r.onNeedData = [this] { return qrptCustomerReportNeedData(); };
}

QString TfrmCustomerReport::RegionLine(const TSupplier &s)
{
    if (!s.Region.isEmpty() && !s.PostalCode.isEmpty())
        return s.Region + QStringLiteral(", ") + s.PostalCode;
    return s.Region.isEmpty() ? s.PostalCode : s.Region;
}

void TfrmCustomerReport::qrptCustomerReportBeforePrint()
{
    const TSettings &settings = App().Settings;
    qrptCustomerReport.paper = ReportPaperForSetting(settings.Size);
    qrptCustomerReport.margins = QMarginsF(10, BoundedReportMargin(settings.TopReportMargin), 10,
                                                BoundedReportMargin(settings.BottomReportMargin));
    for (ReportElement *separator : separators_)
        separator->show(settings.DisplayBlueLineSeparator);
    userName_->text = settings.Name;
    company_->text = settings.Company;
    created_->text = FormatDateTime(MediumDateFormatFor(settings.MediumDateFormat) + QStringLiteral(" hh:nn"),
                                    Clock::now());
    next_ = 0;
}

bool TfrmCustomerReport::qrptCustomerReportNeedData()
{
    if (next_ >= suppliers_.size())
        return false;
    const TSupplier &s = suppliers_.at(next_++);
    companyName_->text = s.CompanyName;
    const QString values[] = {s.SalesContact, s.AccountNumber, s.EmailAddress,
                              SupplierDiscountText(s.Discount) + QLatin1Char('%'), s.WorkPhone, s.FaxNumber,
                              s.MobilePhone, s.HomePhone, s.WorkExtension, s.WebSite, s.VATNumber};
    for (int i = 0; i < values_.size(); ++i)
        values_[i]->text = values[i];
    notes_->text = s.Notes;
    // The address without gaps where a part is empty.
    QStringList address;
    for (const QString &part : {s.CompanyName, s.Address1, s.Address2, s.Address3, s.City, RegionLine(s), s.Country})
        if (!part.isEmpty())
            address << part;
    for (int i = 0; i < addressLines_.size(); ++i)
        addressLines_[i]->text = address.value(i);
    return true;
}
