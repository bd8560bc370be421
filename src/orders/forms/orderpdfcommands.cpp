/*
 * Finds, offers to create and opens the selected order's newest PDF, and archives old PDFs.
 * showOrderPdf refuses a missing selection and a cancelled order, then looks for an existing file
 * of the asked kind and opens it when found. Only when none exists and the record is of that same
 * kind does it ask, save a new copy through the host's documents, refill the summary and search
 * again. All its messages come from one of two text sets, chosen by the kind. Archiving is refused
 * on the host's damage check and runs under a wait cursor.
 */
#include "orders/forms/orderpdfcommands.h"

#include "core/database/dmorders.h"
#include "core/forms/waitcursor.h"
#include "core/lock/guardedcommand.h"
#include "core/messages.h"
#include "orders/forms/ordercommandhost.h"
#include "orders/forms/orderdocuments.h"
#include "orders/orderrecords.h"

#include <QDesktopServices>
#include <QUrl>

#include <exception>

namespace {

// The texts of the two buttons.
struct PdfTexts {
    // Told when the order is cancelled; %1 takes the menu path of the restore command.
    const char *cancelled;
    // Told when no file was found and the record is of the other kind, so none can be made.
    const char *wrongKind;
    // Opens the question that offers to make a new copy.
    const char *notFound;
    // Told when the search after saving still finds no file.
    const char *notCreated;
};

const PdfTexts OrderTexts = {
    "You cannot view the Purchase Order PDF for orders that have been Cancelled.  Please restore this order first by "
    "selecting the \"%1\" menu option.",
    "PROGRAM_NAME was unable to create a Purchase Order PDF, as you have a Quote Request selected.  Please select the "
    "appropriate Purchase Order to allow you to create a Purchase Order PDF.",
    "PROGRAM_NAME was unable to locate a PDF for this Order.  ",
    "PROGRAM_NAME was unable to create a PDF for this Order.  Please contact Support if this problem reoccurs.",
};

const PdfTexts QuoteTexts = {
    "You cannot view the Quote Request PDF for Quote Requests/Purchase Orders that have been Cancelled.  Please "
    "restore this order first by selecting the \"%1\" menu option.",
    "PROGRAM_NAME was unable to create a Quote Request PDF, as you have a Purchase Order selected.  Please select the "
    "appropriate Quote Request to allow you to create a Quote Request PDF.",
    "PROGRAM_NAME was unable to locate a PDF for this Quote Request.  ",
    "PROGRAM_NAME was unable to create a PDF for this Quote Request.  Please contact Support if this problem "
    "reoccurs.",
};

// Opens a found file; only a viewer that fails to start is reported, as a warning.
void openFound(const QString &path)
{
    if (!OpenOrderPdf(path))
        ShowTaskMessage(TranslateText("Unable to start the default PDF Viewer on your system. Please ensure it is correctly setup."),
                        IconWarning, ButtonOk);
}

void showOrderPdf(OrderCommandHost &host, OrderPdfKind kind, const std::function<void()> &refillSummary,
                  const PdfTexts &texts)
{
    TOrder *order = RequireSelectedOrder(host);
    if (!order)
        return;
    if (order->OrderCancelled) {
        ShowInfoMessage(TranslateText(texts.cancelled).arg(RestoreOrderMenuPath(host)));
        return;
    }
    // A search that finds nothing returns this marker, so each search result is compared against
    // it.
    const QString none = QLatin1String(NoOrderPdfFound);
    QString path = FindLatestOrderPdf(*order, kind);
    if (path != none) {
        openFound(path);
        return;
    }
    // Only the record's own kind of PDF can be made from it.
    if (OrderPdfKindOf(*order) != kind) {
        ShowInfoMessage(TranslateText(texts.wrongKind));
        return;
    }
    const int answer = ShowTaskMessage(TranslateText(texts.notFound) + QStringLiteral("\n\n")
                                           + TranslateText("Would you like to create and view a new PDF for this Order?"),
                                       IconQuestion, ButtonYes | ButtonNo);
    if (answer != mrYes)
        return;
    // The save's result is not checked here; the second search decides whether a copy now exists.
    host.orderDocuments().saveOrderPdf(*order);
    // The summary is refilled before searching again, so the panel shows what is stored after the
    // save.
    if (refillSummary)
        refillSummary();
    path = FindLatestOrderPdf(*order, kind);
    if (path != none)
        openFound(path);
    else
        ShowInfoMessage(TranslateText(texts.notCreated));
}

} // namespace

bool OpenOrderPdf(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void ShowOrderPdfClick(OrderCommandHost &host, OrderPdfKind kind, const std::function<void()> &refillSummary)
{
    // Any kind other than QuoteRequest takes the purchase-order texts.
    const bool quote = kind == OrderPdfKind::QuoteRequest;
    showOrderPdf(host, kind, refillSummary, quote ? QuoteTexts : OrderTexts);
}

void ArchiveOrderPdfClick(OrderCommandHost &host)
{
    if (RefusedForDamage(host))
        return;
    bool archived;
    {
        // The wait cursor is scoped to the archiving, so it is restored before the message shows.
        WaitCursor wait;
        archived = ArchiveOrderPdfs(TdmOrders::dbKavelund());
    }
    // Nothing is shown when archiving reports failure.
    if (archived)
        ShowInfoMessage(TranslateText("The old Quote Request and Purchase Order PDF's have been Archived."));
}

void InstallOrderPdfCommands(OrderCommandHost &host)
{
    // Only the archive command is bound by name; View PDF is reached through the summary panel's
    // buttons.
    host.bindCommand(QStringLiteral("tbiArchiveOrderPDf"), [&host] { ArchiveOrderPdfClick(host); });
}
