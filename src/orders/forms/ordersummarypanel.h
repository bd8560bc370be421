#pragma once

#include "core/forms/formparts.h"
#include "orders/ordersummary.h"

#include <QLabel>
#include <QWidget>

class OrderCommandHost;
class QPushButton;

// A label that works as a link: a click, or Enter or Space while it has the
// focus, emits clicked. It keeps to one line unless given word wrap.
class SummaryLinkLabel : public WrappingLabel
{
    Q_OBJECT
public:
    explicit SummaryLinkLabel(QWidget *parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// The order summary of the main window (its tab "tabOrderSummary"): the
// selected order's number, account number, due and creation dates with their
// distance from today, value, advance payment and amount outstanding, the
// newest PDF files of the order and of its quote request with their "View
// PDF" buttons, the notes, invoiced and paid states and whether memos are
// open. The window tells it the selected order; every fill works the texts
// out afresh (OrderSummaryOf). Controls are named as the window's were.
class TOrderSummaryPanel : public QWidget
{
    Q_OBJECT
public:
    TOrderSummaryPanel(OrderCommandHost &host, QWidget *parent);

    // Shows the order (null: the empty panel).
    void FillOrderSummary(const TOrder *order);
    void ClearOrderSummary();
    // What the panel shows now.
    const TOrderSummaryView &view() const { return view_; }

    // As wide as the panel is for the widest kind of order, whichever it
    // shows: selecting another order never moves the window's panes.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QLabel *lblOrderSummaryType;
    QLabel *lblPurchaseOrderNumber;
    QLabel *lblAccountNumber;
    QLabel *lblOrderDueDateLabel;
    QLabel *lblOrderDueDate;
    QLabel *lblOrderCreatedLabel;
    QLabel *lblOrderCreated;
    QLabel *lblOrderFilename;
    QPushButton *btnShowPDF;
    QLabel *lblGrossOrderValueLabel;
    QLabel *lblGrossOrderValue;
    QLabel *lblAdvancePaymentLabel;
    QLabel *lblAdvancePayment;
    QLabel *lblGrossOutstandingLabel;
    QLabel *lblGrossOutstanding;
    QLabel *lblQuoteRequestNo;
    QLabel *lblQuoteFilename;
    QPushButton *btnShowQuotePDF;
    QLabel *lblReceivedItemsLabel;
    SummaryLinkLabel *lblEditReceivedOrderItems;
    SummaryLinkLabel *lblNotesNone;
    SummaryLinkLabel *lblInvoiced;
    SummaryLinkLabel *lblPaid;
    SummaryLinkLabel *lblSummaryOrderMemos;

signals:
    // The tab's caption: "Summary", "Order Summary" or "Quote Request Summary".
    void captionChanged(const QString &caption);
    // The links whose dialogs belong to other parts of the program.
    void notesClicked();
    void invoicedClicked();
    void paidClicked();
    void memosClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showView(const TOrderSummaryView &view);
    // The labels and buttons as the view has them.
    void applyView(const TOrderSummaryView &view);
    // The widths of the widest kind, measured again when their texts or the
    // font change.
    void measureWidths();
    void btnShowPDFClick();
    void btnShowQuotePDFClick();

    OrderCommandHost &host_;
    TOrderSummaryView view_;
    QString measuredTexts_;
    int widthLeast_ = 0;
    int widthWanted_ = 0;
};
