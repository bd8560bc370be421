/*
 * Turns an order into the texts, colours, hints and visibility flags of a summary panel.
 * ClearedOrderSummary gives the empty panel, and OrderSummaryOf starts from it and overwrites the
 * fields that an order with lines fills. It uses DueDateSummary and CreatedDateSummary for the
 * date lines and a caller-given finder for the newest PDF names. EveryKindOfOrderSummary returns
 * the empty panel followed by one filled panel for each combination of five order flags.
 */
#include "orders/ordersummary.h"

#include "core/displayformat.h"
#include "core/translation.h"
#include "orders/orderrecords.h"

#include <QFileInfo>

#include <exception>

namespace {

// Builds one panel value; by default it is blue and not bold, with no hint.
SummaryText value(const QString &text, const QColor &colour = SummaryColours::Blue, bool bold = false)
{
    SummaryText t;
    t.text = text;
    t.colour = colour;
    t.bold = bold;
    return t;
}

// The value with its own text as its hint, for a label too narrow to show it.
SummaryText hinted(SummaryText t)
{
    t.hint = t.text;
    return t;
}

// An empty formatter, as in default-constructed formats, falls back to LongDateText.
QString longDateOf(const QDate &date, const std::function<QString(const QDate &)> &longDate)
{
    return longDate ? longDate(date) : LongDateText(date);
}

// The file-name part of the newest PDF.
QString newestPdfName(const TOrder &order, OrderPdfKind kind, const LatestOrderPdfFinder &latestPdf)
{
    // The finder returns either a path or the NoOrderPdfFound text itself; that text is shown
    // translated, and any path is shown as its file name without folders.
    const QString path = latestPdf(order, kind);
    if (path == QLatin1String(NoOrderPdfFound))
        return TranslateText(NoOrderPdfFound);
    return QFileInfo(path).fileName();
}

} // namespace

SummaryText DueDateSummary(const QDateTime &due, bool completed, const QDateTime &now,
                           const std::function<QString(const QDate &)> &longDate)
{
    // No date is "None", never a distance from the calendar's day zero; and
    // never overdue.
    if (!due.isValid())
        return value(TranslateText("None"), SummaryColours::Blue, true);
    // daysTo counts calendar days and ignores the time: now late on one day and due early the next
    // gives 1, shown as the date plus "1 days time".
    const qint64 days = now.date().daysTo(due.date());
    const QString date = longDateOf(due.date(), longDate);
    if (days == 0)
        return value(date + QStringLiteral(", ") + TranslateText("Today"), SummaryColours::DarkRed, true);
    if (days > 0)
        return value(date + QStringLiteral(", ") + TranslateText("%1 days time").arg(days),
                     SummaryColours::Blue, true);
    // Past dates negate the count, so days -3 reads "3 days ago"; red marks an overdue order, blue
    // one already completed.
    return value(date + QStringLiteral(", ") + TranslateText("%1 days ago").arg(-days),
                 completed ? SummaryColours::Blue : SummaryColours::Red, true);
}

SummaryText CreatedDateSummary(const QDateTime &created, const QDateTime &now,
                               const std::function<QString(const QDate &)> &longDate)
{
    // Unlike the due date, a missing creation date is plain, a future one is shown as such, and
    // the colour stays blue in every case.
    if (!created.isValid())
        return value(TranslateText("None"));
    const qint64 days = now.date().daysTo(created.date());
    QString text = longDateOf(created.date(), longDate) + QStringLiteral(", ");
    if (days == 0)
        text += TranslateText("Today");
    else if (days > 0)
        text += TranslateText("%1 days into the future").arg(days);
    else
        text += TranslateText("%1 days ago").arg(-days);
    return value(text);
}

TOrderSummaryView ClearedOrderSummary()
{
    // The base for every panel: the amount, notes, status and memo values have empty text but
    // their colours and weight are already set, so a filled panel only overwrites what an order
    // changes.
    TOrderSummaryView v;
    v.cleared = true;
    v.tabCaption = TranslateText("Summary");
    v.summaryType = TranslateText("Summary:");
    const QString none = TranslateText("None Selected");
    v.purchaseOrderNumber = hinted(value(none, SummaryColours::Blue, true));
    v.memosOrderDetails = hinted(value(none));
    v.dueDateLabel = TranslateText("Order Due Date:");
    v.createdLabel = TranslateText("Order Created:");
    v.dueDate.bold = true;
    v.grossOrderValue = value({}, SummaryColours::Black, true);
    v.advancePayment = value({}, SummaryColours::Black, true);
    v.grossOutstanding = value({}, SummaryColours::Black, true);
    v.notes = value({}, SummaryColours::WindowGrey);
    v.invoiced = value({}, SummaryColours::Grey);
    v.paid = value({}, SummaryColours::Grey);
    v.memos = value({}, SummaryColours::Grey);
    return v;
}

TOrderSummaryView OrderSummaryOf(const TOrder *order, const QDateTime &now, const OrderSummaryFormats &formats,
                                 const LatestOrderPdfFinder &latestPdf)
{
    // Fields not set below keep these cleared values.
    TOrderSummaryView v = ClearedOrderSummary();
    // An order without lines shows the empty panel.
    if (!order || order->Items.empty())
        return v;
    const TOrder &o = *order;
    const bool quote = o.Quote;
    v.cleared = false;
    v.tabCaption = quote ? TranslateText("Quote Request Summary") : TranslateText("Order Summary");
    v.summaryType = quote ? TranslateText("Quote Request Summary:") : TranslateText("Purchase Order Summary:");

    const QString number = OrderDisplayNumber(o);
    v.purchaseOrderNumber = hinted(value(number, SummaryColours::Blue, true));
    v.memosOrderDetails = hinted(value(TranslateText("Memos for: ") + number));
    v.accountNumber = hinted(value(o.AccountNumber));

    v.dueDateLabel = quote ? TranslateText("Quote Req. Due:") : TranslateText("Order Due Date:");
    v.dueDate = hinted(DueDateSummary(o.OrderDueDate, o.OrderCompleted, now, formats.longDate));
    v.createdLabel = quote ? TranslateText("Quote Req. Created:") : TranslateText("Order Created:");
    // A quote request counts from QuoteDate, an order from OrderCreationDate.
    v.created = hinted(CreatedDateSummary(quote ? o.QuoteDate : o.OrderCreationDate, now, formats.longDate));

    v.showPdfVisible = true;
    // Without a purchase order number no file is looked for; the button is enabled only when the
    // found name differs from the translated "None".
    if (!o.PurchaseOrderNo.isEmpty()) {
        v.orderFilename = value(newestPdfName(o, OrderPdfKind::PurchaseOrder, latestPdf));
        v.showPdfEnabled = v.orderFilename.text != TranslateText("None");
    } else {
        v.orderFilename = value(TranslateText("None"));
    }

    // Each amount is the currency text followed by the value formatted with totalsMask.
    auto amount = [&](double a) { return o.OrderCurrency + FormatFloat(formats.totalsMask, a); };
    const QString cancelled = TranslateText("Cancelled");
    if (o.OrderCancelled) {
        const QString text = o.OrderCancelEmailSent
                                 ? TranslateText("Cancelled, Email sent %1")
                                       .arg(FormatDateTime(formats.mediumDateFormat + QStringLiteral(" hh:nn"),
                                                           o.OrderCancelEmailDate))
                                 : TranslateText("Cancelled, Email not sent");
        v.grossOrderValue = value(text, SummaryColours::Red, true);
        v.advancePayment = value(cancelled, SummaryColours::Red, true);
        v.grossOutstanding = value(cancelled, SummaryColours::Red, true);
    } else {
        QString text = amount(o.OrderTotal);
        // Measured before the payment method is added: if the amount reads "$12.50" and the method
        // is "Card", the text becomes "$12.50 Card" with a whole length of 6.
        const int amountLength = int(text.size());
        if (!o.PaymentMethod.isEmpty())
            text += QLatin1Char(' ') + o.PaymentMethod;
        v.grossOrderValue = value(text, SummaryColours::Black, true);
        v.advancePayment = value(amount(o.AdvancePayment), SummaryColours::Black, true);
        v.grossOutstanding = value(amount(o.OrderTotal - o.AdvancePayment), SummaryColours::Black, true);
        // The amounts are read whole; the payment method may be cut.
        v.grossOrderValue.wholeLength = amountLength;
        v.advancePayment.wholeLength = int(v.advancePayment.text.size());
        v.grossOutstanding.wholeLength = int(v.grossOutstanding.text.size());
    }
    // Set after both branches so the hint always matches the shown text; quotes hide all three.
    for (SummaryText *t : {&v.grossOrderValue, &v.advancePayment, &v.grossOutstanding}) {
        t->hint = t->text;
        t->visible = !quote;
    }

    v.notes = o.OrderNoteEntry.isEmpty() ? value(TranslateText("Notes - No"), SummaryColours::WindowGrey)
                                         : value(TranslateText("Notes - Yes"), SummaryColours::Navy);
    const bool invoiced = o.OrderInvoiced;
    const bool paid = o.OrderPaid;
    // With neither flag set both read grey; once either is set, the missing one turns red and bold
    // to stand out, so invoiced but unpaid shows a blue Invoiced and a red Not Paid.
    if (!invoiced && !paid) {
        v.invoiced = value(TranslateText("Not Invoiced"), SummaryColours::Grey);
        v.paid = value(TranslateText("Not Paid"), SummaryColours::Grey);
    } else {
        v.invoiced = invoiced ? value(TranslateText("Invoiced"), SummaryColours::Blue, true)
                              : value(TranslateText("Not Invoiced"), SummaryColours::Red, true);
        v.paid = paid ? value(TranslateText("Paid"), SummaryColours::Blue, true) : value(TranslateText("Not Paid"), SummaryColours::Red, true);
    }
    v.invoiced.visible = !quote;
    v.paid.visible = !quote;

    v.quoteRequestNo = hinted(value(o.QuoteNumber.isEmpty() ? TranslateText("None") : o.QuoteNumber));
    v.showQuotePdfVisible = true;
    if (!o.QuoteNumber.isEmpty()) {
        v.quoteFilename = hinted(value(newestPdfName(o, OrderPdfKind::QuoteRequest, latestPdf)));
        // As for the purchase order, enabled only when a name other than the translated "None" was
        // found.
        v.showQuotePdfEnabled = v.quoteFilename.text != TranslateText("None");
    } else {
        v.quoteFilename = hinted(value(TranslateText("None")));
    }
    v.receivedItemsVisible = !quote;

    v.memos = o.HasOpenMemos ? value(TranslateText("Outstanding Memos"), SummaryColours::Red, true)
                             : value(TranslateText("No outstanding Memos"), SummaryColours::Grey);
    return v;
}

std::vector<TOrderSummaryView> EveryKindOfOrderSummary()
{
    std::vector<TOrderSummaryView> kinds{ClearedOrderSummary()};
    TOrder order;
    // One line keeps OrderSummaryOf from returning the empty panel, and both numbers are set so
    // both PDF branches run.
    order.addItem();
    order.PurchaseOrderNo = QStringLiteral("1");
    order.QuoteNumber = QStringLiteral("1");
    // No file is looked for: a file's name is a value, cut to its room.
    const LatestOrderPdfFinder none = [](const TOrder &, OrderPdfKind) { return QString::fromLatin1(NoOrderPdfFound); };
    // Each of the five bits of kind sets one flag, so 32 passes give every combination: kind 5 is
    // a quote with open memos and no notes, not invoiced and not paid.
    for (int kind = 0; kind < 32; ++kind) {
        order.Quote = kind & 1;
        order.OrderNoteEntry = kind & 2 ? QStringLiteral("1") : QString();
        order.HasOpenMemos = kind & 4;
        order.OrderInvoiced = kind & 8;
        order.OrderPaid = kind & 16;
        // The default QDateTime is invalid, so both dates read "None" and the date formatter is
        // never called.
        kinds.push_back(OrderSummaryOf(&order, QDateTime(), {}, none));
    }
    return kinds;
}
