/*
 * Keeps the order wizard's items step as rules apart from its window: display texts for suppliers,
 * products, prices, rates and totals, and TOrderItemsStep, which edits the working order's lines,
 * currency, discount, delivery, carrier and payment method in place. Each edit checks its input,
 * shows a message and returns false when it refuses, and otherwise recalculates the changed line
 * or the order's totals. The order's currency is held in DialogCurrency and copied into the order
 * by ApplyDialogCurrency; the first line, or while converting an unpriced order, may set it, and
 * later lines and delivery prices must match it. Prepare must run first, since it fills
 * DialogCurrency, and Finish last; for an existing order TItemChangeLog tracks added lines and the
 * stored IDs of removed ones.
 */
#include "orderitemsstep.h"

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/startdefaults.h"
#include "core/taxrates.h"
#include "core/translation.h"
#include "ordertotals.h"

#include <QLocale>

namespace {

// The placeholder is passed untranslated and translated at each call, only when the value is
// empty.
QString orElse(const QString &value, const char *placeholder)
{
    return value.isEmpty() ? TranslateText(placeholder) : value;
}

// One text shared by the line and delivery currency messages; it is translated where it is used.
const QString CurrencyMismatchEnd = QStringLiteral(
    "If you would like to use a different Currency for your order, please remove all Order Items and select the "
    "correct Order Currency when adding the first Order Item.");

QString quantityNotANumber()
{
    // The example uses the program's own separator, e.g. "9,5" when the decimal separator is a
    // comma.
    return TranslateText("The Product Quantity must be a number (e.g. %1).")
        .arg(QStringLiteral("9") + App().DecimalSeparator + QStringLiteral("5"));
}

} // namespace

// -- texts ----------------------------------------------------------------------------

TItemsMasks TItemsMasks::program()
{
    // Every mask and the locale come from the settings at the time of the call, so a changed
    // setting takes effect on the next call.
    TItemsMasks m;
    const TSettings &s = App().Settings;
    m.PriceMask = PriceMaskFor(s.ProductPriceDP, s.TotalsDP);
    m.TaxMask = NumberMaskFor(s.TaxDP);
    m.TotalsMask = NumberMaskFor(s.TotalsDP);
    m.Locale = DisplayLocale::program();
    return m;
}

QString TItemsMasks::price(double value) const
{
    return FormatFloat(PriceMask, value, Locale);
}

QString TItemsMasks::tax(double value) const
{
    return FormatFloat(TaxMask, value, Locale);
}

QString TItemsMasks::totals(double value) const
{
    return FormatFloat(TotalsMask, value, Locale);
}

int TItemsMasks::totalsDecimals() const
{
    // Decimals counted after the point of the totals mask: "#,##0.00" has '.' at index 5 of 8
    // characters, giving 8 - 5 - 1 = 2; a mask with no point gives 0.
    const qsizetype point = TotalsMask.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(TotalsMask.size() - point - 1);
}

QString ItemsSupplierText(const TItemsSupplier &s, bool hasProducts)
{
    // Each of the four parts falls back to its own placeholder, so the text always has four
    // comma-separated parts.
    QString text = orElse(s.CompanyName, "(No Company Name Entered)") + QStringLiteral(", ")
        + orElse(s.AccountNumber, "No Account Number") + QStringLiteral(", ")
        + orElse(s.SalesContact, "No Sales Contact") + QStringLiteral(", ")
        + orElse(s.EmailAddress, "No Email Address");
    return hasProducts ? text : TranslateText("%1 - No Products").arg(text);
}

TItemsPlaceholders TItemsPlaceholders::translated()
{
    // Translated once, so a caller listing a large catalogue can pass these to ItemsProductText
    // instead of translating three texts per row.
    return {TranslateText("(No Description)"), TranslateText("No Order Code"), TranslateText("No User Description")};
}

QString ItemsProductText(const TItemsProduct &p, const TItemsPlaceholders &none)
{
    const QString &description = p.Description.isEmpty() ? none.NoDescription : p.Description;
    const QString &code = p.OrderCode.isEmpty() ? none.NoOrderCode : p.OrderCode;
    const QString &user = p.UserDescription.isEmpty() ? none.NoUserDescription : p.UserDescription;
    const QLatin1String comma(", ");
    QString text;
    // Room for the three parts and the two ", " separators (4 characters), so the appends do not
    // reallocate.
    text.reserve(description.size() + code.size() + user.size() + 4);
    text.append(description).append(comma).append(code).append(comma).append(user);
    return text;
}

QString ItemsProductText(const TItemsProduct &p)
{
    return ItemsProductText(p, TItemsPlaceholders::translated());
}

bool PriceLevelOffered(const TItemsProduct &p, int level)
{
    // Level 1 is always offered; levels 2 and 3 only with a non-zero price or a label, e.g. Price2
    // of 0.0 with no label hides level 2; anything outside 1 to 3 never.
    if (level == 1)
        return true;
    if (level < 1 || level > 3)
        return false;
    const std::size_t i = std::size_t(level - 1);
    return p.Price[i] != 0.0 || !p.PriceLabel[i].isEmpty();
}

QString ItemsPriceText(const TItemsProduct &p, int level, const TItemsMasks &masks)
{
    // Out-of-range levels are clamped, so level 0 shows level 1 and level 5 shows level 3.
    const std::size_t i = std::size_t(qBound(1, level, 3) - 1);
    // The label is the user's own text: only the placeholder for none is translated.
    const QString label = p.PriceLabel[i].isEmpty() ? TranslateText("(No Price Description)") : p.PriceLabel[i];
    return p.PriceCurrency[i] + masks.price(p.Price[i]) + QStringLiteral(", ") + label;
}

QString QuantityEntryText(double quantity)
{
    // Up to 15 significant digits in the C locale, with no thousands separators or trailing zeros:
    // 2.5 becomes "2.5" then "2,5" with a comma separator, and 3.0 becomes "3", a form
    // ParseQuantity reads back.
    QString t = QLocale::c().toString(quantity, 'g', 15);
    return t.replace(QLatin1Char('.'), App().DecimalSeparator);
}

QString RateValueText(double rate)
{
    return FormatFloat(QStringLiteral("#0.0#"), rate, DisplayLocale::program());
}

QString RateText(double rate)
{
    return RateValueText(rate) + QStringLiteral("%");
}

TItemsTotalsTexts ItemsTotalsTexts(TOrder &o, const TItemsMasks &masks)
{
    // Recalculated first so the texts never show stale figures; the order is changed in place.
    CalcOrderTotals(o);
    const QString &c = o.OrderCurrency;
    // The summary step's figures, so that both steps show the same discount.
    const TShownTotals shown = ShownOrderTotals(o, masks.totalsDecimals());
    TItemsTotalsTexts t;
    t.ItemSubtotal = c + masks.totals(shown.NetSubtotal);
    // Chosen by the order's percent: with no discount percent the text is "(No Discount)",
    // otherwise the shown amount is named.
    t.Discount = o.OrderDiscount != 0.0
        ? TranslateText("(Discount of %1)").arg(c + masks.totals(shown.Discount))
        : TranslateText("(No Discount)");
    t.Delivery = c + masks.totals(shown.Delivery);
    t.Tax1Subtotal = c + masks.totals(shown.Tax1);
    t.Tax2Subtotal = c + masks.totals(shown.Tax2);
    // Rounding stays empty unless the subtotals were rounded.
    if (shown.SubtotalsRounding != 0.0)
        t.Rounding = CurrencyAmountText(c, masks.TotalsMask, shown.SubtotalsRounding, masks.Locale);
    t.OrderTotal = c + masks.totals(shown.OrderTotal);
    return t;
}

// -- the log --------------------------------------------------------------------------

void TItemChangeLog::lineAdded(const TOrderItem *line)
{
    // Holds pointers into order.Items, so the logged lines must still be in the order when the log
    // is read.
    added_ << line;
}

void TItemChangeLog::lineRemoved(const TOrderItem *line)
{
    // A line added and removed in the same edit leaves no trace; a line never stored (ID of 0 or
    // below) is dropped, and only a stored line's OrderItemsID is kept for removal.
    if (added_.removeOne(line))
        return;
    if (line->OrderItemsID > 0)
        removed_ << line->OrderItemsID;
}

QList<int> TItemChangeLog::addedPositions(const TOrder &order) const
{
    QList<int> positions;
    // Matched by pointer against the current lines, so positions reflect any removals since the
    // line was added.
    for (const TOrderItem *line : added_)
        for (std::size_t i = 0; i < order.Items.size(); ++i)
            if (order.Items[i].get() == line)
                positions << int(i);
    return positions;
}

// -- the step -------------------------------------------------------------------------

TChosenPrice ChosenPriceOf(const TItemsProduct &p, int level)
{
    TChosenPrice c;
    c.ProductID = p.ProductID;
    c.Level = level;
    c.OrderCode = p.OrderCode;
    c.Description = p.Description;
    c.UserDescription = p.UserDescription;
    // Outside 1 to 3 the price and currency keep their defaults, unlike ItemsPriceText, which
    // clamps.
    if (level >= 1 && level <= 3) {
        c.Price = p.Price[std::size_t(level - 1)];
        c.Currency = p.PriceCurrency[std::size_t(level - 1)];
    }
    return c;
}

TOrderItemsStep::TOrderItemsStep(TOrder &order, const WizardModes &modes, const TItemTaxDefaults &taxes)
    : order_(order)
    , modes_(modes)
    , taxes_(taxes)
{
}

void TOrderItemsStep::Prepare()
{
    // Later currency checks compare against this, starting from the order's stored currency.
    DialogCurrency = order_.OrderCurrency;
    // -1 means no discount was set and quietly becomes 0; any other value out of range is reset to
    // 0 with a message.
    if (order_.OrderDiscount == -1) {
        order_.OrderDiscount = 0;
    } else if (!IsApplicableDiscount(order_.OrderDiscount)) {
        // A discount stored by an older version or another program: the
        // discount box would silently make it 0 % or 100 %.
        ShowInfoMessage(TranslateText("This order's stored discount of %1 % is not between 0 and 100 and has not "
                                      "been applied: the order has no discount until one is chosen.")
                            .arg(FormatFloat(QStringLiteral("#,##0.##"), order_.OrderDiscount)));
        order_.OrderDiscount = 0;
    }
}

TOrderItem *TOrderItemsStep::line(int position)
{
    // Out-of-range positions give nullptr, which each caller turns into a message or a silent
    // return.
    if (position < 0 || position >= int(order_.Items.size()))
        return nullptr;
    return order_.Items[std::size_t(position)].get();
}

bool TOrderItemsStep::ParseQuantity(const QString &text, double &quantity, QString &problems) const
{
    const QString crlf = QStringLiteral("\r\n");
    // Collects every complaint, one per CRLF-ended line; the result is true only when none was
    // found.
    problems.clear();
    if (text.isEmpty())
        problems += TranslateText("Please enter the Product Quantity.") + crlf;
    double value = 0;
    // Read as every typed number is: "1.234,5" and "1,234.5" alike, and the
    // form the step itself shows.
    if (!ParseAmount(text, value, App().DecimalSeparator))
        problems += quantityNotANumber() + crlf;
    else if (!(value > 0))
        // A line of nothing (or of less than nothing) orders nothing.
        problems += TranslateText("The Product Quantity must be greater than 0.") + crlf;
    // Set even on failure; callers use it only when the result is true.
    quantity = value;
    return problems.isEmpty();
}

bool TOrderItemsStep::hasPricedLine() const
{
    // Converting, only a line with a confirmed price counts; in every other mode any line does, so
    // the result is just whether the order has lines.
    for (const auto &item : order_.Items)
        if (!modes_.ConvertMode || item->PriceConfirmed)
            return true;
    return false;
}

bool TOrderItemsStep::AcceptCurrency(const QString &currency, bool firstLine)
{
    // A quote request carries no prices, so any currency is taken and DialogCurrency is left
    // alone.
    if (modes_.QuoteMode)
        return true;
    // Converting, the first price chosen may set the currency, as long as
    // no line has been priced in the quote request's.
    if (firstLine || (modes_.ConvertMode && (order_.OrderCurrency.isEmpty() || !hasPricedLine()))) {
        // A delivery price chosen in the order's former currency would stay
        // in that currency's amount: it goes, so the order never mixes two.
        if (currency != DialogCurrency && order_.DeliveryCost != 0.0 && !DialogCurrency.isEmpty()) {
            order_.DeliveryCost = 0.0;
            ShowInfoMessage(TranslateText("The Delivery Price has been removed because its Currency does not match the new "
                               "Order Currency.  Please choose the Delivery Price again."));
        }
        DialogCurrency = currency;
        ApplyDialogCurrency();
    }
    // After any switch above, this only refuses a line whose currency differs, e.g. a second line
    // in EUR on an order in GBP.
    if (currency != DialogCurrency) {
        ShowInfoMessage(TranslateText("The Currency of the Order Item you have selected does not match the Order Currency.")
                        + QStringLiteral("\r\n\r\n")
                        + TranslateText("Please change the Order Item Currency to match the Order Currency.")
                        + QStringLiteral("\r\n\r\n") + TranslateText(CurrencyMismatchEnd));
        return false;
    }
    return true;
}

void TOrderItemsStep::ApplyDialogCurrency()
{
    order_.OrderCurrency = DialogCurrency;
}

bool TOrderItemsStep::AddLine(const TChosenPrice &choice, const QString &quantityText, const QString &unitsLabel)
{
    double quantity = 0;
    QString problems;
    if (!ParseQuantity(quantityText, quantity, problems)) {
        ShowInfoMessage(TranslateText("Please check the following information before adding your Subitem:")
                        + QStringLiteral("\r\n\r\n\r\n") + problems);
        return false;
    }
    if (!AcceptCurrency(choice.Currency, order_.Items.empty()))
        return false;
    // All checks come before the line is created, so a refusal never leaves a half-filled line in
    // the order.
    TOrderItem &item = order_.addItem();
    item.Quantity = quantity;
    item.OrderItemsID = -1; // not written yet
    item.StatesID = 0;
    // A quote request stores a price of 0 whatever level was chosen.
    item.Price = modes_.QuoteMode ? 0.0 : choice.Price;
    item.ProductID = choice.ProductID;
    item.OrderCode = choice.OrderCode;
    item.Description = choice.Description;
    item.UserDescription = choice.UserDescription;
    item.SupplierID = order_.SupplierID;
    // The tax defaults are copied onto the line now; later changes to the defaults leave it as it
    // is.
    item.Tax1Rate = taxes_.TaxRate1;
    item.Tax2Rate = taxes_.TaxRate2;
    item.Tax1Used = taxes_.UseTaxRate1;
    item.Tax2Used = taxes_.UseTaxRate2;
    item.ItemCompoundTax = taxes_.CompoundTax;
    item.OrderUnitsLabel = unitsLabel;
    item.ChartLoaded = false;
    item.ItemReceived = false;
    item.ItemQuantityReceived = 0;
    item.PriceConfirmed = true;
    CalcItemTotals(item, order_.OrderDiscount);
    if (modes_.ExistingOrder)
        ItemChangeLog.lineAdded(&item);
    return true;
}

bool TOrderItemsStep::UpdateLine(int position, const TChosenPrice &choice, const QString &quantityText,
                                 const QString &unitsLabel)
{
    double quantity = 0;
    QString problems;
    if (!ParseQuantity(quantityText, quantity, problems)) {
        // Unlike AddLine, the problems are shown without a heading and without the trailing line
        // break.
        ShowInfoMessage(problems.trimmed());
        return false;
    }
    TOrderItem *item = line(position);
    if (!item) {
        ShowInfoMessage(TranslateText("Please select an Order Item."));
        return false;
    }
    // firstLine is false: an update never sets the currency except, converting, while no line is
    // priced.
    if (!AcceptCurrency(choice.Currency, false))
        return false;
    // The line keeps its OrderItemsID, taxes and received state; only the product, price and
    // quantity change.
    item->ProductID = choice.ProductID;
    item->OrderCode = choice.OrderCode;
    item->Description = choice.Description;
    item->UserDescription = choice.UserDescription;
    item->OrderUnitsLabel = unitsLabel;
    item->Price = modes_.QuoteMode ? 0.0 : choice.Price;
    item->Quantity = quantity;
    item->PriceConfirmed = true;
    CalcItemTotals(*item, order_.OrderDiscount);
    return true;
}

bool TOrderItemsStep::RemoveLine(int position)
{
    TOrderItem *item = line(position);
    if (!item) {
        ShowInfoMessage(TranslateText("Please select an Order Item."));
        return false;
    }
    // Logged before erase, while the line and its OrderItemsID can still be read.
    if (modes_.ExistingOrder)
        ItemChangeLog.lineRemoved(item);
    order_.Items.erase(order_.Items.begin() + position);
    // The currency stays: the next first line sets it again.
    return true;
}

bool TOrderItemsStep::SetLinePrice(int position, const QString &answer)
{
    TOrderItem *item = line(position);
    if (!item) {
        ShowInfoMessage(TranslateText("Please select an Order Item."));
        return false;
    }
    double price = 0;
    // An empty answer is a price of 0; a typed one is read with either
    // separator, never as a hundred times what was meant.
    if (!answer.trimmed().isEmpty() && !ParseAmount(answer, price, App().DecimalSeparator)) {
        ShowInfoMessage(TranslateText("Please enter a valid Per-Product Price."));
        return false;
    }
    if (price < 0) {
        ShowInfoMessage(TranslateText("A Per-Product Price cannot be negative.  Please enter a price of 0 or more."));
        return false;
    }
    // In quote mode any typed price becomes 0 but still counts as confirmed.
    item->Price = modes_.QuoteMode ? 0.0 : price;
    item->PriceConfirmed = true;
    CalcItemTotals(*item, order_.OrderDiscount);
    return true;
}

void TOrderItemsStep::SetLineTaxUsed(int position, int tax, bool used)
{
    TOrderItem *item = line(position);
    if (!item)
        return;
    // Any tax number other than 1 selects tax 2.
    bool &flag = tax == 1 ? item->Tax1Used : item->Tax2Used;
    // An unchanged flag skips the recalculation.
    if (flag == used)
        return;
    flag = used;
    CalcItemTotals(*item, order_.OrderDiscount);
}

bool TOrderItemsStep::parseRate(const QString &answer, double &rate) const
{
    // Parsed first, then range-checked; each failure shows its own message and leaves rate
    // unusable.
    if (!ParseAmount(answer, rate, App().DecimalSeparator)) {
        // The example in the form the language writes rates in, as the
        // rate buttons show them.
        ShowInfoMessage(TranslateText("Please enter a valid Tax Rate, e.g. %1.").arg(RateValueText(17.5)));
        return false;
    }
    if (!IsValidTaxRate(rate)) {
        ShowInfoMessage(TaxRateRangeMessage());
        return false;
    }
    return true;
}

bool TOrderItemsStep::AcceptRate(const QString &answer) const
{
    // Checks a typed rate with the setters' messages but stores nothing.
    double rate = 0;
    return parseRate(answer, rate);
}

bool TOrderItemsStep::SetLineTaxRate(int position, int tax, const QString &answer)
{
    TOrderItem *item = line(position);
    if (!item)
        return false;
    double rate = 0;
    if (!parseRate(answer, rate))
        return false;
    (tax == 1 ? item->Tax1Rate : item->Tax2Rate) = rate;
    CalcItemTotals(*item, order_.OrderDiscount);
    return true;
}

QString TaxNameOrDefault(int tax)
{
    const QString name = tax == 1 ? App().Settings.TaxRate1Name : App().Settings.TaxRate2Name;
    // An empty setting falls back to the translated "Tax 1" or "Tax 2".
    return name.isEmpty() ? (tax == 1 ? TranslateText("Tax 1") : TranslateText("Tax 2")) : name;
}

// Each caption is one text of the dictionary with the tax's name (and the
// delivery charge's) in its place.
QString TOrderItemsStep::ItemRateCaption(int tax) const
{
    return TranslateText("Enter %1 Rate").arg(TaxNameOrDefault(tax));
}

QString TOrderItemsStep::ItemRatePrompt(int tax) const
{
    return TranslateText("%1 Rate:").arg(TaxNameOrDefault(tax));
}

QString TOrderItemsStep::DeliveryRateCaption(int tax) const
{
    return TranslateText("Enter %1 Rate for %2").arg(TaxNameOrDefault(tax), order_.DeliveryPriceDescription);
}

QString TOrderItemsStep::DeliveryRatePrompt(int tax) const
{
    return TranslateText("%1 Rate for %2").arg(TaxNameOrDefault(tax), order_.DeliveryPriceDescription);
}

QString TOrderItemsStep::DiscountRangeMessage()
{
    return TranslateText("Please enter a Discount between 0 and 100.");
}

bool TOrderItemsStep::SetDiscount(double percent)
{
    // An out-of-range percent keeps the previous discount.
    if (!IsApplicableDiscount(percent)) {
        ShowInfoMessage(DiscountRangeMessage());
        return false;
    }
    order_.OrderDiscount = percent;
    CalcOrderTotals(order_);
    return true;
}

bool TOrderItemsStep::ChooseDeliveryPrice(const TDeliveryPriceChoice &price)
{
    if (!modes_.QuoteMode) {
        // Converting, the delivery price may fix the currency while no line
        // is priced yet; once one is, it is held to the lines' currency as
        // in every other mode.
        if (modes_.ConvertMode && !hasPricedLine()) {
            DialogCurrency = price.Currency;
            ApplyDialogCurrency();
        }
        if (order_.Items.empty()) {
            ShowInfoMessage(TranslateText("Please add an Order Item to your Order before selecting the Delivery Price."));
            return false;
        }
        if (price.Currency != DialogCurrency) {
            ShowInfoMessage(
                TranslateText("The Currency of the Delivery Price you have selected does not match the Order Currency.")
                + QStringLiteral("\r\n\r\n")
                + TranslateText("Please choose another Delivery Price which has a Currency to match the Order Currency.")
                + QStringLiteral("\r\n\r\n") + TranslateText(CurrencyMismatchEnd));
            return false;
        }
    }
    // In quote mode the price is taken whatever its currency and whether or not the order has
    // lines.
    order_.DeliveryCost = price.Price;
    CalcOrderTotals(order_);
    return true;
}

void TOrderItemsStep::SetDeliveryTaxUsed(int tax, bool used)
{
    (tax == 1 ? order_.DeliveryTax1Used : order_.DeliveryTax2Used) = used;
    CalcOrderTotals(order_);
}

bool TOrderItemsStep::SetDeliveryTaxRate(int tax, const QString &answer)
{
    double rate = 0;
    if (!parseRate(answer, rate))
        return false;
    (tax == 1 ? order_.DeliveryTax1 : order_.DeliveryTax2) = rate;
    CalcOrderTotals(order_);
    return true;
}

void TOrderItemsStep::ChooseCarrier(const TCarrierChoice &carrier, int carrierID)
{
    // The ID comes from the caller, since the carrier list carries none (see findCarrierID).
    order_.DeliveryCourier = carrier.CompanyName;
    order_.CarrierID = carrierID;
}

void TOrderItemsStep::ChoosePaymentMethod(const TPaymentMethodChoice &method, int paymentMethodID)
{
    order_.PaymentMethod = method.Description;
    order_.PaymentMethodID = paymentMethodID;
}

int TOrderItemsStep::DefaultCarrier(const QList<TCarrierChoice> &carriers) const
{
    // An existing order keeps its stored carrier: no default is proposed.
    if (modes_.ExistingOrder)
        return -1;
    int chosen = -1;
    // The last flagged default wins, e.g. flags at 1 and 4 choose 4.
    for (int i = 0; i < carriers.size(); ++i)
        if (carriers[i].IsDefault)
            chosen = i;
    return chosen;
}

int TOrderItemsStep::DefaultPaymentMethod(const QList<TPaymentMethodChoice> &methods) const
{
    if (modes_.ExistingOrder)
        return -1;
    int chosen = -1;
    for (int i = 0; i < methods.size(); ++i)
        if (methods[i].IsDefault)
            chosen = i;
    return chosen;
}

QStringList TOrderItemsStep::UnpricedLines() const
{
    QStringList out;
    for (const auto &item : order_.Items)
        if (!item->PriceConfirmed)
            out << item->Description + QStringLiteral(", ") + item->OrderCode + QStringLiteral(" x ")
                    + QuantityEntryText(item->Quantity);
    return out;
}

bool TOrderItemsStep::Finish(const QString &advancePaymentText, const QString &notes, const QString &carrierChosen,
                             const QString &paymentMethodChosen)
{
    double advance = 0;
    // A blank advance payment is 0.
    const bool advanceRead = advancePaymentText.trimmed().isEmpty()
        || ParseAmount(advancePaymentText, advance, App().DecimalSeparator);
    if (!advanceRead) {
        ShowInfoMessage(TranslateText("The Advance Payment must be a valid number (format %1).")
                            .arg(QStringLiteral("4") + App().ThousandSeparator + QStringLiteral("500")
                                 + App().DecimalSeparator + QStringLiteral("99")));
        return false;
    }
    if (advance < 0) {
        ShowInfoMessage(TranslateText("The Advance Payment cannot be negative."));
        return false;
    }
    // The checks run in a fixed order and only the first failure is reported.
    if (carrierChosen.isEmpty()) {
        ShowInfoMessage(TranslateText("Please choose your Delivery Method before continuing."));
        return false;
    }
    if (paymentMethodChosen.isEmpty()) {
        ShowInfoMessage(TranslateText("Please choose your Payment Method before continuing."));
        return false;
    }
    if (modes_.ConvertMode) {
        const QStringList unpriced = UnpricedLines();
        if (!unpriced.isEmpty()) {
            QString text = TranslateText("Please update the following items in your Order with Prices before continuing:")
                + QStringLiteral("\r\n\r\n");
            for (const QString &entry : unpriced)
                text += entry + QStringLiteral("\r\n");
            ShowInfoMessage(text);
            return false;
        }
    }
    // After the convert check; with no lines UnpricedLines is empty anyway, so this still catches
    // an empty order.
    if (order_.Items.empty()) {
        ShowInfoMessage(TranslateText("You must add one Item to your Order"));
        return false;
    }
    // A quote request keeps the order's own currency; otherwise DialogCurrency is written into the
    // order.
    const QString currency = modes_.QuoteMode ? order_.OrderCurrency : DialogCurrency;
    order_.OrderCurrency = currency;
    CalcOrderTotals(order_);
    // Compared with the freshly recalculated total; the user may still keep an advance above it.
    if (!modes_.QuoteMode && advance > order_.OrderTotal) {
        const TItemsMasks masks = TItemsMasks::program();
        if (ShowTaskMessage(TranslateText("The Advance Payment of %1 is more than the Order Total of %2.  Do you want to "
                                          "keep it?")
                                .arg(currency + masks.totals(advance), currency + masks.totals(order_.OrderTotal)),
                            IconWarning, ButtonYes | ButtonNo)
            != mrYes)
            return false;
    }
    // Notes are cut to their first 255 characters.
    order_.OrderNoteEntry = notes.left(255);
    order_.DeliveryCourier = carrierChosen;
    order_.AdvancePayment = advance;
    return true;
}
