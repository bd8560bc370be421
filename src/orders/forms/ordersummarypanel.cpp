/*
 * Builds and fills the order summary panel. The constructor creates caption labels, values, two
 * PDF buttons and clickable link labels, lays them in a three-column grid, and routes clicks to
 * the PDF, received-items, notes and invoice commands. FillOrderSummary turns an order into a
 * TOrderSummaryView; showView stores it, remeasures widths when needed, applies it to the widgets
 * and announces a changed caption. The panel's size hints come from applying every kind of summary
 * in turn, so its width stays the same as the selection moves between kinds.
 */
#include "orders/forms/ordersummarypanel.h"

#include "core/forms/commandrunner.h"
#include "core/forms/formparts.h"
#include "orders/forms/followupcommands.h"

#include "core/appglobals.h"
#include "core/startdefaults.h"
#include "core/translation.h"
#include "orders/forms/ordercommandhost.h"
#include "orders/forms/orderpdfcommands.h"
#include "platform/clock.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace {

// A caption label, shown as the plain text it is. On a narrow screen it
// breaks between its words, so the panel can yield width to the order list.
QLabel *newLabel(QWidget *parent, const char *name, const char *caption = "")
{
    auto *label = new WrappingLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// A value that may be too long for the panel: it ends in "..." rather than
// widening the panel, and its tool tip holds the whole text.
QLabel *newValue(QWidget *parent, const char *name)
{
    auto *label = new ElidedLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Ignored horizontally: the layout may give the value less than its text's width, which lets
    // it elide instead of widening the panel.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

SummaryLinkLabel *newLink(QWidget *parent, const char *name, const char *caption = "")
{
    // Links start unwrapped, so a short state keeps to one line; the constructor switches only the
    // received-items link to wrap.
    auto *link = new SummaryLinkLabel(parent);
    link->setObjectName(QLatin1String(name));
    link->setText(QString::fromUtf8(caption));
    return link;
}

// An amount: its room is taken from the captions and the states beside it,
// which break into lines, rather than from its digits.
QLabel *newAmount(QWidget *parent, const char *name)
{
    QLabel *label = newValue(parent, name);
    // Preferred brings back the width claim that newValue's Ignored dropped, so an amount shows
    // its digits whole.
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return label;
}

// Copies each part of a SummaryText onto a label: text, colour, weight, visibility and, unless
// withHint is false, the tool tip. Only ElidedLabel values take wholeLength; captions and links
// pass it by.
void apply(QLabel *label, const SummaryText &t, bool withHint = true)
{
    label->setText(t.text);
    if (auto *value = qobject_cast<ElidedLabel *>(label))
        value->setWholeLength(t.wholeLength);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, t.colour);
    label->setPalette(pal);
    QFont f = label->font();
    f.setBold(t.bold);
    label->setFont(f);
    label->setVisible(t.visible);
    // The notes, invoiced and paid links pass false, so these calls leave their tool tips
    // unchanged.
    if (withHint)
        label->setToolTip(t.hint);
}

} // namespace

SummaryLinkLabel::SummaryLinkLabel(QWidget *parent)
    : WrappingLabel(QString(), parent)
{
    setWordWrap(false);
    setCursor(Qt::PointingHandCursor);
    // Tab focus lets the keyboard reach a link; keyPressEvent then makes it clickable without a
    // mouse.
    setFocusPolicy(Qt::TabFocus);
}

void SummaryLinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // The base handler runs first; the click counts only for a left button released inside the
    // label, so pressing and dragging off it does nothing.
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void SummaryLinkLabel::keyPressEvent(QKeyEvent *event)
{
    // Return, Enter and Space act as a click and are not handed to QLabel, so the key is consumed
    // here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        Q_EMIT clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

TOrderSummaryPanel::TOrderSummaryPanel(OrderCommandHost &host, QWidget *parent)
    : QWidget(parent)
    , host_(host)
{
    setObjectName(QStringLiteral("panOrderSummary"));
    // English texts: the window translates its panels with itself.
    lblOrderSummaryType = newLabel(this, "lblOrderSummaryType", "Summary:");
    lblPurchaseOrderNumber = newValue(this, "lblPurchaseOrderNumber");
    auto *accountLabel = newLabel(this, "lblAccountNumberLabel", "Account Number:");
    lblAccountNumber = newValue(this, "lblAccountNumber");
    lblOrderDueDateLabel = newLabel(this, "lblOrderDueDateLabel", "Order Due Date:");
    lblOrderDueDate = newValue(this, "lblOrderDueDate");
    lblOrderCreatedLabel = newLabel(this, "lblOrderCreatedLabel", "Order Created:");
    lblOrderCreated = newValue(this, "lblOrderCreated");
    auto *orderFileLabel = newLabel(this, "lblOrderFilenameLabel", "Purchase Order:");
    lblOrderFilename = newValue(this, "lblOrderFilename");
    btnShowPDF = new QPushButton(QStringLiteral("View PDF"), this);
    btnShowPDF->setObjectName(QStringLiteral("btnShowPDF"));
    btnShowPDF->setToolTip(QStringLiteral("View PDF"));
    btnShowPDF->setAccessibleName(QStringLiteral("View the Purchase Order PDF"));
    lblGrossOrderValueLabel = newLabel(this, "lblGrossOrderValueLabel", "Gross Order Value:");
    lblGrossOrderValue = newAmount(this, "lblGrossOrderValue");
    lblAdvancePaymentLabel = newLabel(this, "lblAdvancePaymentLabel", "Advance Payment:");
    lblAdvancePayment = newAmount(this, "lblAdvancePayment");
    lblGrossOutstandingLabel = newLabel(this, "lblGrossOutstandingLabel", "Gross Outstanding:");
    lblGrossOutstanding = newAmount(this, "lblGrossOutstanding");
    auto *quoteNumberLabel = newLabel(this, "lblQuoteRequestNoLabel", "Quote Request No:");
    lblQuoteRequestNo = newValue(this, "lblQuoteRequestNo");
    auto *quoteFileLabel = newLabel(this, "lblQuoteFilenameLabel", "Quote Request:");
    lblQuoteFilename = newValue(this, "lblQuoteFilename");
    btnShowQuotePDF = new QPushButton(QStringLiteral("View PDF"), this);
    btnShowQuotePDF->setObjectName(QStringLiteral("btnShowQuotePDF"));
    btnShowQuotePDF->setToolTip(QStringLiteral("View PDF"));
    btnShowQuotePDF->setAccessibleName(QStringLiteral("View the Quote Request PDF"));
    lblReceivedItemsLabel = newLabel(this, "lblReceivedItemsLabel", "Received Items:");
    lblEditReceivedOrderItems = newLink(this, "lblEditReceivedOrderItems", "Check-off Received Items");
    // Only this link wraps: its caption is long and it has the value columns to itself.
    lblEditReceivedOrderItems->setWordWrap(true);
    lblNotesNone = newLink(this, "lblNotesNone");
    lblInvoiced = newLink(this, "lblInvoiced");
    lblPaid = newLink(this, "lblPaid");
    lblSummaryOrderMemos = newLink(this, "lblSummaryOrderMemos");

    // Columns: 0 holds captions, 1 values and amounts, 2 the states beside the amounts; plain
    // values span columns 1 and 2.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(3);
    // Shared by the row lambdas below, each of which advances it past the rows it fills.
    int row = 0;
    // Values have the width of the states' column too: only the short
    // amounts share their row with a state, so the states widen the panel
    // no more than the longest caption of a value does.
    auto addRow = [&](QWidget *caption, QWidget *value) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row++, 1, 1, 2);
    };
    // A PDF file's name is long: it has the panel's whole width, under its
    // caption and the button that opens it.
    auto addFileRows = [&](QWidget *caption, QLabel *name, QPushButton *button) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(button, row++, 1, 1, 2, Qt::AlignLeft);
        // The name takes the row under the caption and button; for the purchase-order file that is
        // row 4 for the caption and button and row 5 for the name, leaving row at 6.
        grid->addWidget(name, row++, 0, 1, 3);
    };
    addRow(lblOrderSummaryType, lblPurchaseOrderNumber);
    addRow(accountLabel, lblAccountNumber);
    addRow(lblOrderDueDateLabel, lblOrderDueDate);
    addRow(lblOrderCreatedLabel, lblOrderCreated);
    addFileRows(orderFileLabel, lblOrderFilename, btnShowPDF);
    // Four value rows and the file's two rows come first, so amountRow is 6 and the amounts fill
    // rows 6, 7 and 8.
    const int amountRow = row;
    auto addAmountRow = [&](QWidget *caption, QWidget *amount) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(amount, row++, 1);
    };
    addAmountRow(lblGrossOrderValueLabel, lblGrossOrderValue);
    addAmountRow(lblAdvancePaymentLabel, lblAdvancePayment);
    addAmountRow(lblGrossOutstandingLabel, lblGrossOutstanding);
    addRow(quoteNumberLabel, lblQuoteRequestNo);
    addFileRows(quoteFileLabel, lblQuoteFilename, btnShowQuotePDF);
    addRow(lblReceivedItemsLabel, lblEditReceivedOrderItems);
    // The memos link spans columns 0 and 1, leaving column 2 empty on its row.
    grid->addWidget(lblSummaryOrderMemos, row++, 0, 1, 2);
    // The states to the right of the amounts.
    grid->addWidget(lblNotesNone, amountRow, 2);
    grid->addWidget(lblInvoiced, amountRow + 1, 2);
    grid->addWidget(lblPaid, amountRow + 2, 2);
    // Column 1 takes any spare width; the empty row after the last one takes spare height, so the
    // rows stay packed at the top.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);

    connect(btnShowPDF, &QPushButton::clicked, this, &TOrderSummaryPanel::btnShowPDFClick);
    connect(btnShowQuotePDF, &QPushButton::clicked, this, &TOrderSummaryPanel::btnShowQuotePDFClick);
    connect(lblEditReceivedOrderItems, &SummaryLinkLabel::clicked, this, [this] {
        // The link fires the main window's action only when it exists and is enabled, so the
        // action's own enabling also governs the link.
        if (QAction *item = host_.command(QStringLiteral("tbiEditReceivedOrderItems")); item && item->isEnabled())
            item->trigger();
    });
    connect(lblNotesNone, &SummaryLinkLabel::clicked, this, &TOrderSummaryPanel::notesClicked);
    connect(lblInvoiced, &SummaryLinkLabel::clicked, this, &TOrderSummaryPanel::invoicedClicked);
    connect(lblPaid, &SummaryLinkLabel::clicked, this, &TOrderSummaryPanel::paidClicked);
    // The notes, invoice and payment links change the order: not while an
    // archive database is open.
    auto editing = [this](void (*command)(OrderCommandHost &)) {
        return [this, command] {
            if (host_.archiveMode())
                return;
            RunCommand([this, command] { command(host_); });
        };
    };
    connect(this, &TOrderSummaryPanel::notesClicked, this, editing(&NotesClick));
    connect(this, &TOrderSummaryPanel::invoicedClicked, this, editing(&EditInvoicesClick));
    // The invoiced and paid links both open the same invoices command.
    connect(this, &TOrderSummaryPanel::paidClicked, this, editing(&EditInvoicesClick));
    connect(lblSummaryOrderMemos, &SummaryLinkLabel::clicked, this, &TOrderSummaryPanel::memosClicked);

    // Fills every widget with the cleared state, measures the widths and sets the received-items
    // action's visibility before any order is chosen.
    showView(ClearedOrderSummary());
    // The window's first caption stays until an order is shown.
    view_.tabCaption.clear();
}

void TOrderSummaryPanel::FillOrderSummary(const TOrder *order)
{
    const TSettings &s = App().Settings;
    OrderSummaryFormats formats;
    // The totals mask and date format are read from the settings at each fill, so a changed
    // setting shows on the next fill.
    formats.totalsMask = NumberMaskFor(s.TotalsDP);
    formats.mediumDateFormat = MediumDateFormatFor(s.MediumDateFormat);
    // The current time is read once and handed to OrderSummaryOf with the formats.
    showView(OrderSummaryOf(order, Clock::now(), formats));
}

void TOrderSummaryPanel::ClearOrderSummary()
{
    showView(ClearedOrderSummary());
}

void TOrderSummaryPanel::showView(const TOrderSummaryView &v)
{
    // Compared before view_ is overwritten, so captionChanged is emitted only when the caption
    // really differs.
    const bool captionChanges = v.tabCaption != view_.tabCaption;
    view_ = v;
    // measureWidths reapplies view_ only when it remeasures, so view_ must be set before it; the
    // applyView after it covers its early return.
    measureWidths();
    applyView(v);
    // The main window's received-items action is shown or hidden together with the panel's link.
    if (QAction *item = host_.command(QStringLiteral("tbiEditReceivedOrderItems")))
        item->setVisible(v.receivedItemsVisible);
    if (captionChanges)
        Q_EMIT captionChanged(v.tabCaption);
}

// Keeps widthLeast_ and widthWanted_ as the largest minimum and preferred layout widths over every
// kind of summary, found by applying each kind to the real widgets and asking the layout.
void TOrderSummaryPanel::measureWidths()
{
    const std::vector<TOrderSummaryView> kinds = EveryKindOfOrderSummary();
    // The texts of the kinds, in the panel's font: the same ones need no
    // measuring again.
    QString texts = font().key();
    for (const TOrderSummaryView &kind : kinds) {
        for (const QString &caption : {kind.summaryType, kind.dueDateLabel, kind.createdLabel})
            texts += QLatin1Char('|') + caption;
        for (const SummaryText *link : {&kind.notes, &kind.invoiced, &kind.paid, &kind.memos})
            texts += QLatin1Char('|') + link->text + (link->bold ? QStringLiteral("*") : QString());
    }
    if (texts == measuredTexts_)
        return;
    measuredTexts_ = texts;
    widthLeast_ = 0;
    widthWanted_ = 0;
    // A kind may hide the link that has the focus: it gets it back.
    const QPointer<QWidget> focused = focusWidget();
    for (const TOrderSummaryView &kind : kinds) {
        applyView(kind);
        // Invalidating drops the layout's cached sizes, so minimumSize and sizeHint reflect the
        // kind just applied.
        layout()->invalidate();
        widthLeast_ = qMax(widthLeast_, layout()->minimumSize().width());
        widthWanted_ = qMax(widthWanted_, layout()->sizeHint().width());
    }
    // Puts the current view back on the widgets after the trial kinds.
    applyView(view_);
    // The focus is restored only when the widget is visible again, lost it during the trial and
    // sits in the active window, so focus is never taken from another window.
    if (focused && focused->isVisible() && !focused->hasFocus() && focused->window()->isActiveWindow())
        focused->setFocus();
    // Tells the parent layout to ask for the new size hints.
    updateGeometry();
}

QSize TOrderSummaryPanel::sizeHint() const
{
    // The width is the widest kind's preferred width; the height is the ordinary one for the
    // contents now shown.
    return {widthWanted_, QWidget::sizeHint().height()};
}

QSize TOrderSummaryPanel::minimumSizeHint() const
{
    return {widthLeast_, QWidget::minimumSizeHint().height()};
}

void TOrderSummaryPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A new font or style changes text widths: clearing the key forces showView to remeasure even
    // when the texts are the same.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        measuredTexts_.clear();
        showView(view_);
    }
}

void TOrderSummaryPanel::applyView(const TOrderSummaryView &v)
{
    // The captions of the summary type, due date and created date change only in text, never in
    // visibility or colour.
    lblOrderSummaryType->setText(v.summaryType);
    apply(lblPurchaseOrderNumber, v.purchaseOrderNumber);
    apply(lblAccountNumber, v.accountNumber);
    lblOrderDueDateLabel->setText(v.dueDateLabel);
    apply(lblOrderDueDate, v.dueDate);
    lblOrderCreatedLabel->setText(v.createdLabel);
    apply(lblOrderCreated, v.created);
    apply(lblOrderFilename, v.orderFilename);
    btnShowPDF->setVisible(v.showPdfVisible);
    btnShowPDF->setEnabled(v.showPdfEnabled);
    apply(lblGrossOrderValue, v.grossOrderValue);
    apply(lblAdvancePayment, v.advancePayment);
    apply(lblGrossOutstanding, v.grossOutstanding);
    // The amounts' captions are shown or hidden together, following the gross value's visibility.
    for (QLabel *caption : {lblGrossOrderValueLabel, lblAdvancePaymentLabel, lblGrossOutstandingLabel})
        caption->setVisible(v.grossOrderValue.visible);
    apply(lblQuoteRequestNo, v.quoteRequestNo);
    apply(lblQuoteFilename, v.quoteFilename);
    btnShowQuotePDF->setVisible(v.showQuotePdfVisible);
    btnShowQuotePDF->setEnabled(v.showQuotePdfEnabled);
    lblReceivedItemsLabel->setVisible(v.receivedItemsVisible);
    lblEditReceivedOrderItems->setVisible(v.receivedItemsVisible);
    apply(lblNotesNone, v.notes, false);
    apply(lblInvoiced, v.invoiced, false);
    apply(lblPaid, v.paid, false);
    apply(lblSummaryOrderMemos, v.memos);
}

void TOrderSummaryPanel::btnShowPDFClick()
{
    // Once a new PDF is saved, the summary is filled again from the host's current selection.
    ShowOrderPdfClick(host_, OrderPdfKind::PurchaseOrder, [this] { FillOrderSummary(host_.selectedOrder()); });
}

void TOrderSummaryPanel::btnShowQuotePDFClick()
{
    // Same as the purchase-order button, with QuoteRequest selecting that kind's file and texts.
    ShowOrderPdfClick(host_, OrderPdfKind::QuoteRequest, [this] { FillOrderSummary(host_.selectedOrder()); });
}
