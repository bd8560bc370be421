/*
 * Puts the selected order's document on screen or on the printer, and refuses cancelled orders
 * with a message naming the restore menu path. Both commands take a GuardedCommand first and read
 * the selection again after it begins. Each then builds a fresh TOrderDocument that points at that
 * order. PreviewOrder without takeLock skips the guard, for callers such as the order e-mail
 * window that already hold it.
 */
#include "documents/forms/orderdocumentcommands.h"

#include "core/database/dmorders.h"
#include "core/forms/waitcursor.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/messages.h"
#include "documents/forms/documentservices.h"
#include "documents/forms/reportpreview.h"
#include "documents/orderdocument.h"
#include "orders/forms/ordercommandhost.h"
#include "orders/orderpdf.h"
#include "orders/orderrecords.h"

#include <QPrinter>

namespace {

bool refuseCancelled(const OrderCommandHost &host, const TOrder &order)
{
    // Returns true after telling the user, so callers just stop.
    if (!order.OrderCancelled)
        return false;
    ShowInfoMessage(TranslateText("You cannot Print Purchase Orders/Quote Requests that have been Cancelled.  Please "
                                  "restore this Purchase Orders/Quote Requests first by selecting the \"%1\" menu "
                                  "option.")
                        .arg(RestoreOrderMenuPath(host)));
    return true;
}

// The document of the order with the footer's file name of the copies in
// the PDF folder.
std::unique_ptr<TOrderDocument> documentOf(const TOrder &order)
{
    std::unique_ptr<TOrderDocument> document = NewOrderDocument();
    // The document keeps a pointer, so the order must outlive it.
    document->ReportOrder = &order;
    document->PdfFileName = OrderDocumentFileName(order);
    return document;
}

void preview(OrderCommandHost &host, const TOrder &order)
{
    if (refuseCancelled(host, order))
        return;
    std::unique_ptr<TOrderDocument> document = documentOf(order);
    PreviewReport(document->report(), host.hostWindow());
}

} // namespace

void PreviewOrder(OrderCommandHost &host, bool takeLock)
{
    // A preview needs no printer: only printing checks for one.
    if (!takeLock) {
        if (TOrder *order = host.selectedOrder())
            preview(host, *order);
        return;
    }
    const TOrder *selected = host.selectedOrder();
    if (!selected)
        return;
    GuardedCommand cmd(host, Right::None,
                       ActionText(selected->Quote ? Actions::ViewQuoteRequest : Actions::ViewOrder,
                                  OrderDisplayNumber(*selected)));
    if (!cmd.begun())
        return;
    // Beginning may have read the orders again: take the selection anew.
    if (TOrder *order = host.selectedOrder())
        preview(host, *order);
}

void PrintOrder(OrderCommandHost &host)
{
    // The printer check comes first, so without a printer no selection or lock is asked for.
    if (!DocumentServices::CheckDefaultPrinter())
        return;
    const TOrder *selected = RequireSelectedOrder(host);
    if (!selected)
        return;
    GuardedCommand cmd(host, Right::None,
                       ActionText(selected->Quote ? Actions::PrintQuoteRequest : Actions::PrintOrder,
                                  OrderDisplayNumber(*selected)));
    if (!cmd.begun())
        return;
    const TOrder *order = host.selectedOrder();
    if (!order || refuseCancelled(host, *order))
        return;
    const std::unique_ptr<QPrinter> printer = DocumentServices::NewReportPrinter();
    // A set-up the user cancels ends the command with nothing printed.
    if (!DocumentServices::RunPrintSetup(host.hostWindow(), *printer))
        return;
    // The paper size is applied before the document and its report are made.
    DocumentServices::ApplyReportPaperSize();
    std::unique_ptr<TOrderDocument> document = documentOf(*order);
    QString error;
    bool printed;
    {
        // The wait cursor covers only the printing and is gone again before any error message.
        WaitCursor wait;
        printed = PrintReportPages(document->report().prepare(), *printer, &error);
    }
    if (!printed)
        ShowTaskMessage(TranslateText("An error occurred while printing your Report.") + QStringLiteral("\n\n") + error,
                        IconError, ButtonOk);
}

void InstallOrderDocumentCommands(OrderCommandHost &host)
{
    // Both view commands take the lock, since they run as commands of their own.
    host.bindCommand(QStringLiteral("tbiCustomerOrderReport"), [&host] { PreviewOrder(host, true); });
    host.bindCommand(QStringLiteral("tbiMenuViewOrder"), [&host] { PreviewOrder(host, true); });
    host.bindCommand(QStringLiteral("tbiPrintOrder"), [&host] { PrintOrder(host); });
}
