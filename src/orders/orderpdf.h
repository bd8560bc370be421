#pragma once

#include "orders/orderrecords.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>


// The order PDF files: one file-name rule for the saved copies of every
// purchase order and quote request, saving the next copy, finding the newest
// and tidying the folder. The newest copy of an order stays in the PDF
// folder; older copies go to its "Archive" subfolder. Names are compared
// without regard to case: the files may have come from a case-blind file
// system.
//
// A name is base + "-" + N + ".pdf" with base = number + "-" + date + "-" +
// company: the number and the supplier's company name with the characters a
// file name cannot hold replaced (SanitiseFileName), the date in the dashed
// date format of the settings' date order ("05-Mar-2009" or "Mar-05-2009").

// Which form of an order's name: a quote request's (quote number and quote
// date) or a purchase order's (purchase-order number and creation date; a
// record still marked as a quote request uses its purchase-order date).
enum class OrderPdfKind { PurchaseOrder, QuoteRequest };

// What FindLatestOrderPdf answers when there is no copy.
inline constexpr const char *NoOrderPdfFound = "None Found";

// The PDF folder (the setting PurchaseOrderFileDirectory, else the data
// folder's "PurchaseOrders"), ending with "/", and its archive subfolder.
QString OrderPdfFolder();
QString OrderPdfArchiveFolder();
// The date format of the names for the settings' date order.
QString OrderPdfDateFormat();

// The kind of name a record is saved under: its own.
inline OrderPdfKind OrderPdfKindOf(const TOrder &order)
{
    return order.Quote ? OrderPdfKind::QuoteRequest : OrderPdfKind::PurchaseOrder;
}

// The three parts a name is made of, as the order holds them.
struct OrderPdfNameParts {
    QString number;
    QDateTime date; // invalid: no date
    QString company;
    bool complete() const { return !number.isEmpty() && date.isValid() && !company.isEmpty(); }
};
OrderPdfNameParts OrderPdfNamePartsOf(const TOrder &order, OrderPdfKind kind);

// The most bytes a file name may take (UTF-8, as Linux stores names).
inline constexpr qsizetype FileNameMaxBytes = 255;
// The most bytes of a whole path, its closing zero included.
inline constexpr qsizetype PathMaxBytes = 4096;
// The most bytes of a base name: the whole name keeps room for the longest
// copy number ("-1000.pdf"), the temporary name the file is written under
// (".XXXXXX") and the " (99)" a clash in the archive adds.
inline constexpr qsizetype OrderPdfBaseMaxBytes = FileNameMaxBytes - 9 - 7 - 5;

// The base name of the parts (missing parts leave their place empty). A
// long company name is cut so that the base takes at most
// OrderPdfBaseMaxBytes; the number and the date stay whole.
QString OrderPdfBaseName(const OrderPdfNameParts &parts, const QString &dateFormat);
QString OrderPdfBaseName(const TOrder &order, OrderPdfKind kind, const QString &dateFormat = OrderPdfDateFormat());
// The longest beginning of text that takes at most maxUtf8Bytes in UTF-8,
// cut between whole characters.
QString LeadingTextWithin(const QString &text, qsizetype maxUtf8Bytes);
// base + "-" + copy + ".pdf".
QString OrderPdfFileName(const QString &base, int copy);

// The "*.pdf" files of a folder (".pdf" in any case), looked up by name
// without regard to case; each keeps the name it is stored under. An
// unreadable or missing folder lists nothing.
class PdfFileListing
{
public:
    PdfFileListing() = default;
    // With a prefix, only the names that begin with it (in any case): the
    // copies of one order in a folder of thousands.
    explicit PdfFileListing(const QString &folder, const QString &prefix = QString());
    // From names alone (as a folder would list them).
    static PdfFileListing ofNames(const QStringList &fileNames);
    // This listing and the names besides.
    PdfFileListing with(const QStringList &fileNames) const;

    bool contains(const QString &fileName) const { return stored_.contains(fileName.toLower()); }
    // The name as stored; empty when there is none.
    QString storedName(const QString &fileName) const { return stored_.value(fileName.toLower()); }
    int count() const { return int(stored_.size()); }
    // The lower-case names.
    QStringList names() const { return stored_.keys(); }

private:
    QHash<QString, QString> stored_; // lower case -> as stored
};

// The copy a new save gets, after the copies in the archive: 1 unless the
// archive holds copy 1, else the smallest number from 2 up that the archive
// does not hold (a gap in the run is filled).
int NextOrderPdfCopy(const PdfFileListing &archive, const QString &base);

// The highest copy from 1 to 999 of base in the listing; 0 when none.
int LatestOrderPdfCopy(const PdfFileListing &listing, const QString &base);

// The full path of the newest copy of the order's PDF in the PDF folder (the
// highest number), as the file is stored; "None Found" when there is none.
QString FindLatestOrderPdf(const TOrder &order, OrderPdfKind kind);

// The file name printed at the foot of an order document that is viewed or
// printed: base-1.pdf when the PDF folder has no copy 1, else the last copy
// of the unbroken run 1, 2, 3 ... in the folder. The record's own kind of name.
QString OrderDocumentFileName(const TOrder &order);

// Moves source into targetFolder under its own name. A file of that name
// (in any case) already there is neither overwritten nor lost: the moved
// file then takes the name with " (2)", " (3)" ... before ".pdf". The new
// path, or empty when the source is missing, lies in targetFolder already or
// could not be moved (it then stays where it is).
QString MoveFileIfDifferentFolder(const QString &source, const QString &targetFolder);

// Draws an order's document into a PDF file. The documents, which lay the
// document out, implement it; the order commands reach it through their
// command host.
class OrderPdfWriter
{
public:
    virtual ~OrderPdfWriter() = default;
    // The order document of the layout the settings choose, showing the
    // path's file name in its footer, written whole at path. False with the
    // reason in error.
    virtual bool writeOrderPdf(const TOrder &order, const QString &path, QString *error) = 0;
};

// A PDF shorter than this was not written whole.
inline constexpr qint64 MinimumOrderPdfSize = 2048;

// Saves the order's document as its next PDF copy, numbered after the copies
// in the archive and those about to join them: once the new copy is written
// whole, the earlier copies in the PDF folder move to the archive. A copy
// that cannot be written leaves them in place, and the message gives the
// writer's reason. True when it was saved, or when saving PDFs is switched
// off (AutoSaveOrderPDF); false after telling the user why not. The file is
// complete when this returns.
bool SaveOrderPdf(const TOrder &order, OrderPdfWriter &writer);

// Of the names in a PDF folder, those the archive command moves: of each
// base (one for each order name), every copy but the newest; and every other
// name shaped like an order PDF (number, date, company, copy). Files of any
// other name stay.
QStringList OrderPdfsToArchive(const QStringList &bases, const QStringList &folderFileNames);

// Whether a file name has the shape of an order PDF: "<number>-<date>-<company>-<copy>.pdf"
// with the date day first or month first, in any case.
bool LooksLikeOrderPdfName(const QString &fileName);

// Whether the PDF folder holds any PDF file at all: a new profile has none,
// and the archive has nothing to do there.
bool OrderPdfFolderHoldsPdfs();

// Which names of an order keep their newest copy: both (a purchase order
// made from a quote request keeps the quote's too), or the record's own.
enum class OrderPdfNames { Both, OwnKind };
// Why an archive run stopped before moving anything.
enum class OrderPdfArchiveStop { None, FolderNotMade, OrdersUnread };

// Keeps the newest copy of every order of the database in the PDF folder and
// moves the older copies, and the order PDFs of orders no longer there, into
// the archive; other files and sub-folders stay. On a stop, *folderText says
// which folder could not be made. Tells the user nothing.
OrderPdfArchiveStop ArchiveOrderPdfFiles(const QSqlDatabase &db, OrderPdfNames names, QString *folderText);

// "Archive old Quote Request and Purchase Order PDFs...": the same with both
// names. False when it stopped on an error, after telling the user; the
// caller tells of the success.
bool ArchiveOrderPdfs(const QSqlDatabase &db);
