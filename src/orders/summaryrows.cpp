/*
 * Builds the HTML rows of the order wizard's summary: one row per order line and, unless quoting,
 * the total rows beneath. A line row holds the escaped description with the order code in a
 * quieter colour. Its amount reads quantity x price = gross amount, or quantity and unit for a
 * quote. Total rows take their figures from ShownOrderTotals at the totals' decimals, so each
 * shows a rounded value and any rounding difference gets a row of its own. Optional rows appear
 * only when they carry something.
 */
#include "orders/summaryrows.h"

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/settings.h"
#include "core/textcontrast.h"
#include "core/translation.h"
#include "orders/orderitemsstep.h"
#include "orders/orderrecords.h"
#include "orders/ordertotals.h"
#include "orders/orderwizard.h"

QList<TSummaryLineRow> SummaryLineRows(const TOrder &order, const WizardModes &modes, const TItemsMasks &masks)
{
    // The currency is user text inside HTML, so it is escaped once here and put before every
    // price.
    const QString currency = order.OrderCurrency.toHtmlEscaped();
    QList<TSummaryLineRow> rows;
    for (const auto &line : order.Items) {
        TSummaryLineRow row;
        row.Name = QStringLiteral("<html>") + line->Description.toHtmlEscaped() + QStringLiteral("<br>")
            + QStringLiteral("<font color=\"%1\">").arg(MarkupColour(QuietTextColour))
            + line->OrderCode.toHtmlEscaped() + QStringLiteral("</font>");
        // Before discount and tax: the rows beneath take those off and on.
        row.Amount = modes.QuoteMode
            ? FormatFloat(QString(), line->Quantity, masks.Locale) + QLatin1Char(' ')
                + line->OrderUnitsLabel.toHtmlEscaped()
            : FormatFloat(QString(), line->Quantity, masks.Locale) + QStringLiteral(" x ") + currency + masks.price(line->Price)
                + QStringLiteral(" = ") + currency + masks.totals(line->GrossAmount());
        // Keeps the line's key with the row so a row can be traced back to its order item.
        row.OrderItemsID = line->OrderItemsID;
        rows << row;
    }
    return rows;
}

QList<QPair<QString, QString>> SummaryTotalRows(const TOrder &order, const WizardModes &modes,
                                                const TItemsMasks &masks)
{
    // A quote request has no prices, so it has no total rows either.
    if (modes.QuoteMode)
        return {};
    const QString currency = order.OrderCurrency.toHtmlEscaped();
    // Each amount has the currency text in front, is formatted through the totals mask in the
    // masks' locale and is wrapped in bold HTML.
    auto amount = [&](double value) {
        return QStringLiteral("<html><strong><font color=\"clNavy\">") + CurrencyAmountText(currency, masks.TotalsMask, value, masks.Locale)
            + QStringLiteral("</font></strong>");
    };
    auto caption = [](const QString &text) { return QStringLiteral("<html>") + text.toHtmlEscaped(); };

    // All totals are rounded to the decimals the totals mask shows, so the rows hold exactly what
    // the user reads.
    const int decimals = masks.totalsDecimals();
    const TShownTotals shown = ShownOrderTotals(order, decimals);
    const bool discounted = order.OrderDiscount != 0.0;
    const QString rounding = caption(TranslateText("Rounding:"));

    QList<QPair<QString, QString>> rows;
    // The item subtotal would repeat the net subtotal unless a discount or rounding lies between
    // them, so it is listed only then.
    if (discounted || shown.Rounding != 0.0)
        rows << qMakePair(caption(TranslateText("Item Subtotal:")), amount(shown.ItemSubtotal));
    if (discounted)
        rows << qMakePair(caption(TranslateText("%1% Discount")
                                      .arg(FormatFloat(QStringLiteral("0.##"), order.OrderDiscount, masks.Locale))),
                          amount(-shown.Discount));
    if (shown.Rounding != 0.0)
        rows << qMakePair(rounding, amount(shown.Rounding));
    // The delivery caption is the order's own text, escaped like every other caption.
    rows << qMakePair(caption(TranslateText("Net Subtotal:")), amount(shown.NetSubtotal))
         << qMakePair(caption(order.DeliveryPriceDescription), amount(shown.Delivery));
    if (shown.NetTotalRounding != 0.0)
        rows << qMakePair(rounding, amount(shown.NetTotalRounding));
    rows << qMakePair(caption(TranslateText("Net Total:")), amount(shown.NetTotal));
    const TSettings &s = App().Settings;
    // A tax row appears when the settings use that rate, even at zero, or when the order carries
    // that tax anyway.
    if (shown.Tax1 != 0.0 || s.UseTaxRate1)
        rows << qMakePair(caption(TranslateText("%1 Subtotal").arg(TaxNameOrDefault(1))), amount(shown.Tax1));
    if (shown.Tax2 != 0.0 || s.UseTaxRate2)
        rows << qMakePair(caption(TranslateText("%1 Subtotal").arg(TaxNameOrDefault(2))), amount(shown.Tax2));
    // The total every other view shows; the cent its rounded rows leave is a row.
    if (shown.TotalRounding != 0.0)
        rows << qMakePair(rounding, amount(shown.TotalRounding));
    // The order total including tax is always the last row.
    rows << qMakePair(caption(TranslateText("Order Total (including Tax):")), amount(shown.OrderTotal));
    return rows;
}
