/*
 * Installs, in the slot that OrderPreviewSeam returns, a preview that builds a new order document
 * for the order and shows it modally. The document keeps a pointer to the order, which stays valid
 * because PreviewReport returns only once the preview has closed. The preview answers false when
 * no document is made or a standard exception escapes.
 */
#include "documents/forms/orderpreviewseam.h"

#include "documents/forms/reportpreview.h"
#include "documents/orderdocument.h"
#include "orders/orderpdf.h"
#include "reference/forms/completeorder.h"

#include <exception>

void InstallOrderPreviewSeam()
{
    OrderPreviewSeam() = [](QWidget *owner, const TOrder &order) {
        try {
            std::unique_ptr<TOrderDocument> document = NewOrderDocument();
            if (!document)
                return false;
            document->ReportOrder = &order;
            document->PdfFileName = OrderDocumentFileName(order);
            PreviewReport(document->report(), owner);
            return true;
        } catch (const std::exception &) {
            return false;
        }
    };
}
