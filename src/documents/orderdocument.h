#pragma once

#include "core/database/dmorders.h"
#include "documents/reportengine.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <memory>

class TOrder;
class TOrderItem;
struct TSettings;

// The printed document of one order or quote request, in either layout: the
// standard one (TfrmReportOrderDetails) or the boxed classic one
// (TfrmClassicOrderReport, chosen by the setting OrderPrintoutTemplate). The
// same document is previewed, printed and saved as the order's PDF.
//
//   std::unique_ptr<TOrderDocument> doc = NewOrderDocument();
//   doc->ReportOrder = &order;                 // its totals computed
//   doc->PdfFileName = OrderDocumentFileName(order);
//   PreviewReport(doc->report(), owner);
//
// Every text is read from the order and the settings when the report runs.
// Supplier, product and user texts are drawn as the plain text they are.
class TOrderDocument
{
public:
    virtual ~TOrderDocument() = default;
    // The order to print; not owned. Its lines and totals are loaded.
    const TOrder *ReportOrder = nullptr;
    // The file name shown at the foot of every page (a folder is dropped).
    QString PdfFileName;
    virtual BandReport &report() = 0;
};

// The document of the layout the settings choose.
std::unique_ptr<TOrderDocument> NewOrderDocument(const QSqlDatabase &db = TdmOrders::dbKavelund());

// Writes the order's document (the settings' layout) whole as a PDF file at
// path, with path's file name in its footer. False with the reason in error.
bool ExportOrderDocumentToPdf(const TOrder &order, const QString &path, QString *error = nullptr);

// Texts both layouts make alike.
namespace OrderDocumentText {

// An address as the documents print it, one line each.
struct AddressBlock {
    QString company, address1, address2, address3, city, region, country;
};

// The seven lines of an address one under the other, empty ones kept, as
// one text: a line that wraps moves the block's lower lines down, not the
// other block beside it.
QString AddressLines(const AddressBlock &address);
// Region and postal code joined by ", " when both exist, else the one that does.
QString RegionLine(const QString &region, const QString &postalCode);
// An address as printed: its city and region lines in the order its country
// writes them (the post code before the city or on the region line), or,
// without a known country, in that of the dictionary's language.
AddressBlock PrintedAddress(const QString &company, const QString &address1, const QString &address2,
                            const QString &address3, const QString &city, const QString &region,
                            const QString &postalCode, const QString &country);
// The supplier's address of the order.
AddressBlock SupplierAddress(const TOrder &order);
// The own company from the settings.
AddressBlock OwnCompanyAddress(const TSettings &settings);
// The own company's city, region, post code and country on one line, in the
// order its country writes them.
QString OwnCityLine(const TSettings &settings);
// The order's delivery address: its ShippingAddresses row, or the own
// company without one (or when it cannot be read).
AddressBlock DeliveryAddress(const TOrder &order, const TSettings &settings, const QSqlDatabase &db);
// The authoriser's user name ("User Not Found" for a user no longer there),
// or "Not Authorised".
QString AuthorisedBy(const TOrder &order, const QSqlDatabase &db);
// Amounts are printed for purchase orders when the setting asks for them.
bool PricesPrinted(const TOrder &order, const TSettings &settings);
// A tax is shown when the delivery or at least one line uses it.
bool Tax1Shown(const TOrder &order);
bool Tax2Shown(const TOrder &order);
// A tax's column heading and its total's label, each one whole text of the
// dictionary, so that a language orders the words and writes the colon its
// own way ("Total TVA :"). A tax total label the user changed stays as typed.
QString TaxHeading(const QString &taxName);
QString TaxTotalLabel(const QString &taxName, const QString &totalTaxLabel);
// The currency symbol directly followed by the amount in the mask.
QString Amount(const TOrder &order, const QString &mask, double amount);
// "Description, OrderCode" and ", UserDescription" when there is one.
QString ItemDescription(const TOrderItem &item);
// The quantity as a plain number, then the unit.
QString ItemQuantity(const TOrderItem &item);
// The delivery description with its courier in brackets.
QString DeliveryDescription(const TOrder &order);
// The payment line: "<PaymentMethod label> <method>" and, with an advance
// payment, the advance and the outstanding amount.
QString PaymentLine(const TOrder &order, const TSettings &settings);
// A date in the display date format; empty for no date.
QString DisplayDate(const QDateTime &date, const TSettings &settings);
// The file-name part of a path.
QString FooterFileName(const QString &pdfFileName);

// A label with its value beside it, as the layout places them.
struct LabelledValue {
    ReportElement *label;
    ReportElement *value;
    QRectF valueBox; // as laid out
};
// One column of labelled values. Label texts come from the settings and the
// dictionary, and a language may need more room for them than the layout
// gives: the values start after the column's widest label, measured in its
// font (never left of the layout's place), keep their right edge and wrap
// rather than run out of it. A label that would take more than two thirds
// of the column's width wraps instead.
void FitLabelColumn(const QList<LabelledValue> &column);

// One column of the table of lines, left to right: its box, how wide its
// texts need it, and how narrow it may become when another column needs
// its room.
struct TableColumn {
    double left = 0;
    double width = 0;
    double need = 0;
    double least = 0;
};
// An amount is never broken, and a supplier must not misread one: each
// column narrower than it needs takes the room from the donors, in the
// order given, each down to its least; the columns to its right move along,
// keeping the gaps between them. Columns that fit keep the layout's place.
void FitTableColumns(QList<TableColumn> &columns, const QList<int> &donors);
// The width the widest of texts needs in font: each whole, or, with
// pieces, its widest piece (the words of a heading that may wrap).
double WidestText(const QStringList &texts, const ReportFont &font, bool pieces = false);

} // namespace OrderDocumentText
