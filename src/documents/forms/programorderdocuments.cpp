/*
 * Implements OrderDocuments by handing each request on: the PDF goes to ExportOrderDocumentToPdf,
 * the preview builds a new order document and shows it modally, and the status e-mail goes to
 * SendOrderStatusEmail with the host given at construction.
 */
#include "documents/forms/programorderdocuments.h"

#include "documents/forms/mailcommands.h"
#include "documents/forms/reportpreview.h"
#include "documents/orderdocument.h"

bool ProgramOrderDocuments::writeOrderPdf(const TOrder &order, const QString &path, QString *error)
{
    return ExportOrderDocumentToPdf(order, path, error);
}

bool ProgramOrderDocuments::previewOrder(QWidget *owner, const TOrder &order)
{
    std::unique_ptr<TOrderDocument> document = NewOrderDocument();
    // False when no document can be made. Otherwise the answer is true once the modal preview has
    // closed, and the order pointer outlives it.
    if (!document)
        return false;
    document->ReportOrder = &order;
    document->PdfFileName = OrderDocumentFileName(order);
    PreviewReport(document->report(), owner);
    return true;
}

int ProgramOrderDocuments::composeOrderStatusEmail(QWidget *owner, TOrder &order, const QString &body,
                                                   const QString &subject)
{
    return SendOrderStatusEmail(host_, owner, order, body, subject);
}
