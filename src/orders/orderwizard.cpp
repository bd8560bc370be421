/*
 * Builds and adjusts the working order of one order-wizard run and holds the rules of its first
 * step. Free functions format what step 1 shows (supplier entries, addresses, missing-field
 * messages, due-day text) and offer a number; RecordConversion links a converted quote to its new
 * purchase order. TOrderWizard keeps the order in working_, which PrepareNewOrder or
 * LoadExistingOrder replace. PrepareCopy and PrepareConversion then change what LoadExistingOrder
 * loaded. ChooseSupplier, SetBasics, the number checks and AcceptBasics follow as the user fills
 * step 1, and discountSupplierID_ carries across calls which supplier's discount is applied.
 */
#include "orderwizard.h"

#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/displayformat.h"
#include "core/messages.h"
#include "core/ponumbers.h"
#include "core/settings.h"
#include "core/translation.h"
#include "orders/ordertotals.h"

namespace {

// Empty parts are dropped so no ", , " appears; {"A", "", "B"} gives "A, B", and all empty parts
// give an empty string, which SupplierChoiceHint tests for.
QString joinNonEmpty(std::initializer_list<QString> parts)
{
    QStringList kept;
    for (const QString &p : parts)
        if (!p.isEmpty())
            kept << p;
    return kept.join(QStringLiteral(", "));
}

} // namespace

void ApplySupplierToOrder(const TOrderSupplier &supplier, TOrder &order)
{
    order.SupplierID = supplier.SupplierID;
    // Assigning through the base reference overwrites only the TSupplierFields part of order;
    // SupplierID is set above because it lives in TOrderSupplier, not in that base.
    static_cast<TSupplierFields &>(order) = supplier;
}

void ClearOrderSupplier(TOrder &order)
{
    // A default TOrderSupplier has SupplierID -1 and default supplier fields, so clearing goes
    // through the same two assignments as choosing.
    ApplySupplierToOrder(TOrderSupplier(), order);
}

QString SupplierChoiceText(const TOrderSupplier &s)
{
    // Each empty field becomes its translated placeholder, so the entry always has four parts; an
    // empty account number gives "Name, No Account Number, Contact, Mail".
    auto orElse = [](const QString &value, const char *placeholder) {
        return value.isEmpty() ? TranslateText(placeholder) : value;
    };
    return QStringList{orElse(s.CompanyName, "(No Company Name Entered)"),
                       orElse(s.AccountNumber, "No Account Number"), orElse(s.SalesContact, "No Sales Contact"),
                       orElse(s.EmailAddress, "No Email Address")}
        .join(QStringLiteral(", "));
}

QString SupplierChoiceHint(const TOrderSupplier &s)
{
    const QString address =
        joinNonEmpty({s.Address1, s.Address2, s.Address3, s.City, s.Region, s.PostalCode, s.Country});
    // When all seven parts are empty the join is empty and the translated fallback is shown
    // instead.
    return address.isEmpty() ? TranslateText("No additional Supplier details available") : address;
}

QString DeliveryAddressText(const QString &contactName, const QString &address1, const QString &address2,
                            const QString &city, const QString &region, const QString &postalCode,
                            const QString &country)
{
    return joinNonEmpty({contactName, address1, address2, city, region, postalCode, country});
}

TNumberOffer OfferOrderNumber(const QSqlDatabase &db, const TSettings &settings, bool quote)
{
    TNumberOffer offer;
    // Quote requests and purchase orders have separate settings for automatic numbering, prefix
    // and next number.
    offer.Automatic = quote ? settings.GenerateQuoteNo : settings.GeneratePurchaseOrderNo;
    if (offer.Automatic) {
        const QString &prefix = quote ? settings.QuotePrefix : settings.PurchaseOrderPrefix;
        // Counter and Text are filled only when numbering is automatic; otherwise the offer keeps
        // Counter 0 and an empty Text.
        offer.Counter = NextUnusedOrderCounter(db, quote, prefix,
                                               quote ? settings.NextQuoteNo : settings.NextPurchaseOrderNo);
        offer.Text = FormatOrderNumber(prefix, offer.Counter);
    }
    return offer;
}

QStringList MissingBasics(bool supplierChosen, const QString &orderName, bool deliveryChosen, const QString &number,
                          bool quote)
{
    // Each missing basic adds one translated sentence, in a fixed order; an empty list means step
    // 1 may go on.
    QStringList missing;
    if (!supplierChosen)
        missing << TranslateText("Please select a Supplier.");
    if (orderName.isEmpty())
        missing << TranslateText("Please enter your Order Description.");
    if (!deliveryChosen)
        missing << TranslateText("Please enter a Delivery Address for your Order.");
    if (number.isEmpty())
        missing << (quote ? TranslateText("Please enter your Quote Request Number.")
                          : TranslateText("Please enter your Purchase Order Number."));
    return missing;
}

QString MissingBasicsMessage(const QStringList &missing)
{
    // The heading is followed by three line breaks, then each entry ends with one CRLF.
    QString text = TranslateText("Please enter the following information before continuing with your Order:")
        + QStringLiteral("\r\n\r\n\r\n");
    for (const QString &entry : missing)
        text += entry + QStringLiteral("\r\n");
    return text;
}

QString DueDaysText(const QDateTime &dueDate, const QDateTime &now, bool quote)
{
    // daysTo counts calendar days between the two dates and ignores the times; a due date three
    // days before now's date gives -3, and an invalid due date gives 0.
    const qint64 days = dueDate.isValid() ? now.date().daysTo(dueDate.date()) : 0;
    return (quote ? TranslateText("Quotation Due in %1 Days") : TranslateText("Order Due in %1 Days")).arg(days);
}

bool RecordConversion(const QSqlDatabase &db, int quoteID, const TOrder &newOrder, const QDateTime &now)
{
    // Every failure path shows the same message through ShowAfterTransaction and returns false.
    auto failed = [&db] {
        ShowAfterTransaction(db, TranslateText("An error occurred while converting the Memos from your Quote Request "
                                               "to your new Purchase Order."));
        return false;
    };
    TransactionScope tx(db);
    // If the transaction cannot begin, nothing is attempted.
    if (!tx.begun())
        return failed();
    // A quote that names a purchase order already keeps that number.
    Query named(db, QStringLiteral("update SupplierOrders set PurchaseOrderNo = :p_PurchaseOrderNo, "
                                   "PurchaseOrderDate = :p_PurchaseOrderDate where OrderID = :p_OrderID and "
                                   "(PurchaseOrderNo is null or PurchaseOrderNo = '')"));
    named.bind(QStringLiteral(":p_PurchaseOrderNo"), newOrder.PurchaseOrderNo)
        .bind(QStringLiteral(":p_PurchaseOrderDate"), newOrder.PurchaseOrderDate)
        .bind(QStringLiteral(":p_OrderID"), quoteID);
    if (!named.exec())
        return failed();
    // Copies each memo of the quote with insert ... select: it keeps the texts and completion
    // state, takes the new order's ID and now as created date, and inserts in TaskID order.
    Query memos(db, QStringLiteral("insert into Tasks (OrderID, TaskShort, TaskLong, Completed, CompletedDate, "
                                   "CreatedDate) select :p_NewOrderID, TaskShort, TaskLong, Completed, CompletedDate, "
                                   ":p_CreatedDate from Tasks where OrderID = :p_OrderID order by TaskID"));
    memos.bind(QStringLiteral(":p_NewOrderID"), newOrder.OrderID)
        .bind(QStringLiteral(":p_CreatedDate"), now)
        .bind(QStringLiteral(":p_OrderID"), quoteID);
    // The commit is attempted only when the memo copy ran; a failed commit also reports failure.
    if (!memos.exec() || !tx.commit())
        return failed();
    return true;
}

// -- the working order ---------------------------------------------------------

TOrderWizard::TOrderWizard(OrderReferenceData &data, const QSqlDatabase &db)
    : data_(data)
    , db_(db)
    , working_(std::make_unique<TAddOrder>())
{
}

void TOrderWizard::PrepareNewOrder(const TSettings &settings, const QDateTime &now)
{
    // A fresh TAddOrder, plus the resets below, keeps nothing of an earlier load or run in the new
    // order.
    working_ = std::make_unique<TAddOrder>();
    LoadedBasics = TLoadedBasics();
    LoadedChart.ClearStages();
    SourceOrderID = -1;
    // With no discount supplier recorded, AcceptBasics will apply the chosen supplier's discount.
    discountSupplierID_ = -1;
    TOrder &o = order();
    ClearOrderSupplier(o);
    o.OrderDueDate = now.addDays(settings.DefaultLeadTimeDays);
    o.OrderCurrency = data_.defaultCurrencySymbol(false);
    o.PaymentMethodID = -1;
    o.PaymentMethod.clear();
    o.AdvancePayment = 0.0;
    o.OrderNoteEntry.clear();
    // No discount chosen yet: Next puts the supplier's there.
    o.OrderDiscount = -1;
    o.ShippingAddressID = -1;
    o.DeliveryTax1 = settings.TaxRate1;
    o.DeliveryTax2 = settings.TaxRate2;
    o.DeliveryTax1Used = settings.UseTaxRate1;
    o.DeliveryTax2Used = settings.UseTaxRate2;
    o.DeliveryCompoundTax = settings.CompoundTax;
    o.PurchaserName = settings.Name;
    // findPurchaser gives -1 for a name not stored yet.
    o.PurchaserID = data_.findPurchaser(settings.Name);
    // The order's kind follows Modes.QuoteMode, and only the date of that kind is set to now.
    o.Quote = Modes.QuoteMode;
    if (o.Quote)
        o.QuoteDate = now;
    else
        o.PurchaseOrderDate = now;
    o.OrderCreationDate = now;
    o.DeliveryPriceDescription = settings.DeliveryPriceDescription;
}

void TOrderWizard::LoadExistingOrder(const TOrder &source, bool asConversion, const QDateTime &now)
{
    working_ = std::make_unique<TAddOrder>();
    TOrder &o = order();
    // Modes.CopyMode must already be set: it decides OrderID here and discountSupplierID_ at the
    // end.
    SourceOrderID = source.OrderID;
    // A copy or a conversion becomes a row of its own: until the commit
    // writes it, it has no key (and never the source's).
    o.OrderID = Modes.CopyMode ? -1 : source.OrderID;
    o.SupplierID = source.SupplierID;
    // asConversion forces a purchase order whatever the source was.
    o.Quote = asConversion ? false : source.Quote;
    o.QuoteNumber = source.QuoteNumber;
    o.QuoteDate = source.QuoteDate;
    o.PurchaseOrderNo = source.PurchaseOrderNo;
    // The supplier columns are taken from the source order, not reread from the supplier's row.
    static_cast<TSupplierFields &>(o) = source;
    o.OrderDueDate = source.OrderDueDate;
    o.OrderName = source.OrderName;
    o.OrderAuthorised = source.OrderAuthorised;
    o.OrderAuthorisedBy = source.OrderAuthorisedBy;
    o.OrderAuthorisedDate = source.OrderAuthorisedDate;
    o.DepartmentCode = source.DepartmentCode;
    o.OrderTotal = source.OrderTotal;
    o.OrderCreationDate = source.OrderCreationDate;
    o.PurchaseOrderDate = source.PurchaseOrderDate;
    o.CarrierID = source.CarrierID;
    o.DeliveryCourier = source.DeliveryCourier;
    o.DeliveryLabelID = source.DeliveryLabelID;
    o.DeliveryCost = source.DeliveryCost;
    o.DeliveryPriceDescription = source.DeliveryPriceDescription;
    o.PaymentMethodID = source.PaymentMethodID;
    o.PaymentMethod = source.PaymentMethod;
    o.AdvancePayment = source.AdvancePayment;
    o.OrderNoteEntry = source.OrderNoteEntry;
    o.OrderDiscount = source.OrderDiscount;
    o.ShippingAddressID = source.ShippingAddressID;
    o.DeliveryTax1 = source.DeliveryTax1;
    o.DeliveryTax1Used = source.DeliveryTax1Used;
    o.DeliveryTax2 = source.DeliveryTax2;
    o.DeliveryTax2Used = source.DeliveryTax2Used;
    o.DeliveryCompoundTax = source.DeliveryCompoundTax;
    o.MasterStatesID = source.MasterStatesID;
    o.OrderCurrency = source.OrderCurrency;
    o.PurchaserName = source.PurchaserName;
    o.PurchaserID = source.PurchaserID;

    LoadedBasics = TLoadedBasics();
    // Which number is kept for comparison depends on Modes.QuoteMode, and ChecksDuplicateNumber
    // compares against it.
    LoadedBasics.Number = Modes.QuoteMode ? source.QuoteNumber : source.PurchaseOrderNo;
    LoadedBasics.CompanyName = source.CompanyName;
    LoadedBasics.AccountNumber = source.AccountNumber;
    LoadedBasics.EmailAddress = source.EmailAddress;
    LoadedBasics.SalesContact = source.SalesContact;
    LoadedBasics.OrderDueDate = source.OrderDueDate;
    LoadedBasics.MasterStatesID = source.MasterStatesID;
    LoadedBasics.SupplierID = source.SupplierID;
    LoadedBasics.OrderName = source.OrderName;
    LoadedBasics.OrderCurrency = source.OrderCurrency;
    LoadedBasics.CarrierID = source.CarrierID;
    LoadedBasics.DeliveryCost = source.DeliveryCost;
    LoadedBasics.PaymentMethodID = source.PaymentMethodID;
    LoadedBasics.AdvancePayment = source.AdvancePayment;
    LoadedBasics.OrderNoteEntry = source.OrderNoteEntry;
    LoadedBasics.OrderDiscount = source.OrderDiscount;
    LoadedBasics.DepartmentCode = source.DepartmentCode;
    LoadedBasics.ShippingAddressID = source.ShippingAddressID;
    LoadedBasics.OrderTotal = source.OrderTotal;

    // Stage definitions only: a chart of no order has no authorisation
    // stage, and CopyFrom drops all progress.
    const QDateTime moment = now.addDays(1);
    {
        TGraphicalStateChart stored;
        stored.LoadFromStates(db_, source.MasterStatesID, moment);
        o.ProgressChart().CopyFrom(stored);
        LoadedChart.CopyFrom(stored);
    }
    o.ProgressChart().ShowHeader = false;
    o.ChartLoaded = true;

    // Each stored line becomes a new item; its key is kept and recorded in
    // LoadedBasics.OrderItemIDs in list order.
    for (const auto &line : source.Items) {
        TOrderItem &item = o.addItem();
        item.OrderItemsID = line->OrderItemsID;
        LoadedBasics.OrderItemIDs << line->OrderItemsID;
        item.ProductID = line->ProductID;
        item.Quantity = line->Quantity;
        item.Price = line->Price;
        item.StatesID = line->StatesID;
        item.OrderCode = line->OrderCode;
        item.Description = line->Description;
        item.UserDescription = line->UserDescription;
        item.Tax1Used = line->Tax1Used;
        item.Tax2Used = line->Tax2Used;
        item.Tax1Rate = line->Tax1Rate;
        item.Tax2Rate = line->Tax2Rate;
        item.ItemCompoundTax = line->ItemCompoundTax;
        item.OrderUnitsLabel = line->OrderUnitsLabel;
        item.ItemReceived = line->ItemReceived;
        item.ItemQuantityReceived = line->ItemQuantityReceived;
        // Lines take the order's supplier, not whatever the stored line had.
        item.SupplierID = o.SupplierID;
        // Every loaded price counts as unconfirmed.
        item.PriceConfirmed = false;
        TGraphicalStateChart stored;
        stored.LoadFromStates(db_, line->StatesID, moment);
        item.chart().CopyFrom(stored);
        item.chart().ShowHeader = false;
        item.ChartLoaded = true;
    }

    // Set only once the order and its lines are loaded.
    Modes.ExistingOrder = true;
    // An edited order carries the discount of its stored supplier; a copy or
    // a conversion is a new order and takes its supplier's discount.
    discountSupplierID_ = Modes.CopyMode ? -1 : source.SupplierID;
}

namespace {

// What a copy or conversion must not take over from its source: its own
// authorisation (within the limits of whoever authorises it) and anything
// received against the source.
void startAfresh(TOrder &o)
{
    // Clears the order's authorisation and, on every line, the received flag and quantity.
    o.OrderAuthorised = false;
    o.OrderAuthorisedBy = 0;
    o.OrderAuthorisedDate = QDateTime();
    for (const auto &item : o.Items) {
        item->ItemReceived = false;
        item->ItemQuantityReceived = 0.0;
    }
}

} // namespace

// Works on the order LoadExistingOrder loaded and on LoadedBasics.
void TOrderWizard::PrepareCopy(const QDateTime &now)
{
    TOrder &o = order();
    o.OrderCreationDate = now;
    // A fixed fortnight, whatever the default lead time says.
    o.OrderDueDate = now.addDays(14);
    // A copied quote request loses any purchase-order number and date; a copied purchase order
    // keeps its number and is dated now.
    if (o.Quote) {
        o.PurchaseOrderDate = QDateTime();
        o.PurchaseOrderNo.clear();
        o.QuoteDate = now;
    } else {
        o.PurchaseOrderDate = now;
    }
    startAfresh(o);
    // LoadedBasics takes the copy's new due date and number, so later comparisons start from the
    // copy, not the source.
    LoadedBasics.OrderDueDate = o.OrderDueDate;
    LoadedBasics.Number = Modes.QuoteMode ? o.QuoteNumber : o.PurchaseOrderNo;
}

// The order's Quote flag is not changed here; LoadExistingOrder with asConversion sets it false.
void TOrderWizard::PrepareConversion(const QDateTime &now, const TSettings &settings)
{
    TOrder &o = order();
    o.OrderCreationDate = now;
    o.PurchaseOrderDate = now;
    startAfresh(o);
    PrepareItemsForConversion(settings);
}

void TOrderWizard::PrepareItemsForConversion(const TSettings &settings)
{
    TOrder &o = order();
    // Every line's tax rates and flags are replaced by the settings' defaults, whatever the quote
    // had.
    for (const auto &item : o.Items) {
        item->Tax1Rate = settings.TaxRate1;
        item->Tax2Rate = settings.TaxRate2;
        item->Tax1Used = settings.UseTaxRate1;
        item->Tax2Used = settings.UseTaxRate2;
        item->ItemCompoundTax = settings.CompoundTax;
        item->PriceConfirmed = false;
    }
    // The order keeps the quote request's currency: a price confirmed as it
    // stands ("Edit Selected Item Price") is in it. The first price or
    // delivery charge chosen from another currency may still change it
    // (TOrderItemsStep); a quote request without one takes the default.
    if (o.OrderCurrency.isEmpty())
        o.OrderCurrency = data_.defaultCurrencySymbol(true);
}

bool TOrderWizard::ChooseSupplier(int supplierID, bool reread)
{
    TOrder &o = order();
    // Any negative key clears the supplier and succeeds.
    if (supplierID < 0) {
        ClearOrderSupplier(o);
        return true;
    }
    // The same supplier without reread is not read again, so the order keeps its supplier columns.
    if (supplierID == o.SupplierID && !reread)
        return true;
    TOrderSupplier supplier;
    bool found = false;
    // A read error returns false with the order untouched.
    if (!data_.readSupplier(supplierID, supplier, found))
        return false;
    // A supplier that no longer exists still returns true, and the order keeps its current
    // supplier columns.
    if (found)
        ApplySupplierToOrder(supplier, o);
    return true;
}

void TOrderWizard::SetBasics(const QString &number, const QString &orderName, const QDateTime &dueDate,
                             const QString &departmentCode)
{
    TOrder &o = order();
    // The number goes to one field only; the other kind's number stays as it was.
    if (Modes.QuoteMode)
        o.QuoteNumber = number;
    else
        o.PurchaseOrderNo = number;
    o.OrderName = orderName;
    o.OrderDueDate = dueDate;
    o.DepartmentCode = departmentCode;
}

bool TOrderWizard::ChecksDuplicateNumber() const
{
    // An edit checks too once the user typed another number: its own row
    // never counts (see NumberInUse).
    return !Modes.ExistingOrder || Modes.CopyMode
        || (Modes.QuoteMode ? order().QuoteNumber : order().PurchaseOrderNo) != LoadedBasics.Number;
}

bool TOrderWizard::NumberInUse(bool *failed) const
{
    // *failed is reset first, so it reflects only this call.
    if (failed)
        *failed = false;
    const TOrder &o = order();
    // Only orders of the same kind count: a quote request and a purchase
    // order may share a number.
    Query q(db_, Modes.QuoteMode ? QStringLiteral("select OrderID from SupplierOrders where QuoteNumber = :p_internal "
                                                  "and Quote <> 0 and OrderID <> :p_self limit 1")
                                 : QStringLiteral("select OrderID from SupplierOrders where PurchaseOrderNo = "
                                                  ":p_internal and Quote = 0 and OrderID <> :p_self limit 1"));
    q.bind(QStringLiteral(":p_internal"), Modes.QuoteMode ? o.QuoteNumber : o.PurchaseOrderNo)
        .bind(QStringLiteral(":p_self"), (Modes.ExistingOrder && !Modes.CopyMode) ? o.OrderID : -1);
    // A query error returns false with *failed set, so a caller must check failed to tell "free"
    // from "unknown".
    if (!q.exec()) {
        if (failed)
            *failed = true;
        return false;
    }
    // True when any other order of that kind has the number; the query stops at the first match.
    return q.next();
}

void TOrderWizard::AcceptBasics()
{
    TOrder &o = order();
    // Each line takes the order's current supplier, even when the discount below is not touched.
    for (const auto &item : o.Items)
        item->SupplierID = o.SupplierID;
    // The discount is applied only once per supplier, so going back and accepting step 1 again
    // keeps a discount the user changed.
    if (o.SupplierID != -1 && o.SupplierID != discountSupplierID_) {
        const std::optional<double> discount = data_.supplierDiscount(o.SupplierID);
        // With no stored discount the order goes back to -1, meaning none chosen.
        o.OrderDiscount = discount.value_or(-1);
        // The supplier is recorded even when its discount is rejected below, so the message is not
        // shown again on the next Next.
        discountSupplierID_ = o.SupplierID;
        // Stored by an import or another program: the discount box would
        // silently make it 0 % or 100 %, and every line dearer or free.
        if (discount && !IsApplicableDiscount(*discount)) {
            o.OrderDiscount = 0;
            ShowInfoMessage(TranslateText("The discount stored for the supplier \"%1\" is %2 %, which is not "
                                          "between 0 and 100. It has not been applied: this order has no discount. "
                                          "Please correct the supplier's discount in its details.")
                                .arg(o.CompanyName, FormatFloat(QStringLiteral("#,##0.##"), *discount)));
        }
    }
}
