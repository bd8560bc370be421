#pragma once

#include "orders/orderpdf.h"

#include <QString>

#include <functional>

class OrderCommandHost;

// The order PDF files from the main window: "View PDF" of the summary panel
// (the newest copy of the selected order's purchase-order or quote-request
// PDF, offered to be made when there is none) and the archive command.

// Opens a PDF file with the desktop's viewer; false when none could start.
bool OpenOrderPdf(const QString &path);

// "View PDF" beside the purchase-order number (PurchaseOrder) or the quote
// number (QuoteRequest). refillSummary runs after a new copy was saved.
void ShowOrderPdfClick(OrderCommandHost &host, OrderPdfKind kind, const std::function<void()> &refillSummary);

// "Archive old Quote Request and Purchase Order PDFs...".
void ArchiveOrderPdfClick(OrderCommandHost &host);

// Binds the archive command of the Tools menu.
void InstallOrderPdfCommands(OrderCommandHost &host);
