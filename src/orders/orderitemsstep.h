#pragma once

#include "orders/orderrecords.h"
#include "core/displayformat.h"
#include "orders/orderwizard.h"

#include <QList>
#include <QString>

#include <array>

// The rules of the order wizard's items step: the lines of the working order
// with their quantities, prices, units and taxes, the one currency of the
// order, the discount, the delivery charge with its taxes, the delivery and
// payment methods, the advance payment and what Next checks. The dialog
// (orders/forms/wizarditems.h) only shows and asks; everything it decides is
// here, so it can be tested without a window. Refusals reach the user
// through the message service.

// -- what the step reads of the reference data ------------------------------------

// A supplier as the product trees list it.
struct TItemsSupplier {
    int SupplierID = 0;
    QString CompanyName;
    QString AccountNumber;
    QString SalesContact;
    QString EmailAddress;
};

// A product with its three price levels (index 0 to 2 for levels 1 to 3).
struct TItemsProduct {
    int ProductID = 0;
    int SupplierID = 0;
    QString Description;
    QString OrderCode;
    QString UserDescription;
    std::array<double, 3> Price{};
    std::array<QString, 3> PriceLabel;
    std::array<QString, 3> PriceCurrency;
    int OrderUnitsID = 0;
};

// Every supplier by company name and every product that is not hidden, by
// description.
struct TItemsCatalogue {
    QList<TItemsSupplier> suppliers;
    QList<TItemsProduct> products;
};

// One delivery price of the drop-down, with its value as stored: nothing is
// read back from the shown text.
struct TDeliveryPriceChoice {
    int DeliveryPriceID = -1;
    double Price = 0.0;
    QString Currency;
    QString Description;
};

// One delivery method (a carrier's company and contact).
struct TCarrierChoice {
    QString CompanyName;
    QString ContactName;
    bool IsDefault = false;
};

// One payment method.
struct TPaymentMethodChoice {
    int PaymentMethodID = -1;
    QString Description;
    bool IsDefault = false;
};

// What the items step needs of the reference data (suppliers, products,
// order units, delivery prices, carriers, payment methods). The program's
// reads them through the reference services (orders/orderitemsdata.h); tests
// give their own.
class OrderItemsReference
{
public:
    virtual ~OrderItemsReference() = default;
    // False after a database error (what was read until then stays).
    virtual bool readCatalogue(TItemsCatalogue &catalogue) = 0;
    // The product of that key (hidden or not); found false when there is
    // none. False after a database error.
    virtual bool readProduct(int productID, TItemsProduct &product, bool &found) = 0;
    // The label of the product's order unit; of the default unit when the
    // product is missing; empty when there is no such unit.
    virtual QString orderUnitsLabel(int productID) = 0;
    // Delivery prices by price, carriers by company name, payment methods by
    // description. False after a database error.
    virtual bool readDeliveryPrices(QList<TDeliveryPriceChoice> &prices) = 0;
    virtual bool readCarriers(QList<TCarrierChoice> &carriers) = 0;
    virtual bool readPaymentMethods(QList<TPaymentMethodChoice> &methods) = 0;
    // The carrier of that company and contact (the list names no key); -1
    // when there is none or on a database error.
    virtual int findCarrierID(const QString &companyName, const QString &contactName) = 0;
};

// -- texts of the trees, the grid and the totals ----------------------------------

// The display masks of the step (from the settings' decimal places).
struct TItemsMasks {
    QString PriceMask = QStringLiteral("#,##0.000");
    QString TaxMask = QStringLiteral("#,##0.00");
    QString TotalsMask = QStringLiteral("#,##0.00");
    // The program's separators (and the system's date parts, unused here),
    // taken once: asking the system for them per amount is slow.
    DisplayLocale Locale;
    // The settings' masks and App()'s separators.
    static TItemsMasks program();
    QString price(double value) const;
    QString tax(double value) const;
    QString totals(double value) const;
    // The decimals TotalsMask shows ("#,##0.00" two).
    int totalsDecimals() const;
};

// Company name, account, contact and e-mail joined by ", " (each or its
// placeholder), " - No Products" appended for a supplier without products.
QString ItemsSupplierText(const TItemsSupplier &supplier, bool hasProducts);
// Description, order code and user description, each or its placeholder.
QString ItemsProductText(const TItemsProduct &product);
// The placeholders of empty product texts, translated once for a whole tree.
struct TItemsPlaceholders {
    QString NoDescription;
    QString NoOrderCode;
    QString NoUserDescription;
    static TItemsPlaceholders translated();
};
QString ItemsProductText(const TItemsProduct &product, const TItemsPlaceholders &placeholders);
// Whether the tree offers the price level (1 to 3): level 1 always, the
// others when their price is not 0 or their label is not empty.
bool PriceLevelOffered(const TItemsProduct &product, int level);
// Currency, the price with the price mask, ", " and the label or
// "(No Price Description)".
QString ItemsPriceText(const TItemsProduct &product, int level, const TItemsMasks &masks);

// A quantity in its shortest decimal form ("2", "2.5", "1234"), with the
// program's decimal separator and no grouping, so that the quantity box
// reads it back as it was.
QString QuantityEntryText(double quantity);
// A tax rate as its button shows it ("17.5%", "0.0%").
QString RateText(double rate);
// A rate in an input box ("17.5", "0.0").
QString RateValueText(double rate);
// The name of tax 1 or 2 as the settings give it, "Tax 1" or "Tax 2" when
// it has none.
QString TaxNameOrDefault(int tax);

// The texts of the totals panel.
struct TItemsTotalsTexts {
    QString ItemSubtotal; // after the discount, as the step's lines are
    QString Discount; // "(Discount of $6.00)" or "(No Discount)"
    QString Delivery;
    QString Tax1Subtotal;
    QString Tax2Subtotal;
    // The cent left between the rows above and the total ("-$0.01"); empty
    // when they add up.
    QString Rounding;
    QString OrderTotal;
};
// Runs CalcOrderTotals and formats the result with the order's currency:
// the figures the summary step shows (ShownOrderTotals).
TItemsTotalsTexts ItemsTotalsTexts(TOrder &order, const TItemsMasks &masks);

// -- the log of line changes -------------------------------------------------------

// The lines added and the stored lines removed while the step edits an
// existing order, kept as lines and keys rather than positions: a removal
// never shifts what an earlier addition points at, and a line added and
// removed again in the same run leaves no trace.
class TItemChangeLog
{
public:
    void lineAdded(const TOrderItem *line);
    // A stored line (OrderItemsID > 0) is recorded by its key; a line added
    // in this run is dropped from the additions.
    void lineRemoved(const TOrderItem *line);

    // The lines added that are still in the order, in the order added.
    const QList<const TOrderItem *> &addedLines() const { return added_; }
    // Their positions in order.Items now.
    QList<int> addedPositions(const TOrder &order) const;
    // The keys of the stored lines removed, in the order removed.
    const QList<int> &removedOrderItemIDs() const { return removed_; }
    bool isEmpty() const { return added_.isEmpty() && removed_.isEmpty(); }

private:
    QList<const TOrderItem *> added_;
    QList<int> removed_;
};

// -- the step's rules --------------------------------------------------------------

// A product and price level chosen in a product tree. Level 0: a product row
// of a quote request (no price).
struct TChosenPrice {
    int ProductID = 0;
    int Level = 0;
    QString OrderCode;
    QString Description;
    QString UserDescription;
    double Price = 0.0;
    QString Currency;
};

// The price of a level (0: none) of a product read from the catalogue.
TChosenPrice ChosenPriceOf(const TItemsProduct &product, int level);

// The tax defaults a new line takes.
struct TItemTaxDefaults {
    double TaxRate1 = 0.0;
    double TaxRate2 = 0.0;
    bool UseTaxRate1 = false;
    bool UseTaxRate2 = false;
    bool CompoundTax = false;
};

class TOrderItemsStep
{
public:
    TOrderItemsStep(TOrder &order, const WizardModes &modes, const TItemTaxDefaults &taxes);

    TOrder &order() { return order_; }
    const WizardModes &modes() const { return modes_; }

    // The currency the order is kept in.
    QString DialogCurrency;
    // Filled only for an existing order.
    TItemChangeLog ItemChangeLog;

    // The first showing: the order's currency becomes the step's, a discount
    // not yet known becomes 0.
    void Prepare();

    // Reads a quantity: a number (strictly, with the program's decimal
    // separator) greater than 0. False with the problem texts (each ending
    // with a line break) when it is not.
    bool ParseQuantity(const QString &text, double &quantity, QString &problems) const;

    // Adds a line of the chosen product. False, after telling the user, when
    // the quantity or the currency is refused.
    bool AddLine(const TChosenPrice &choice, const QString &quantityText, const QString &unitsLabel);
    // Changes the line at position to the chosen product and quantity; its
    // taxes stay.
    bool UpdateLine(int position, const TChosenPrice &choice, const QString &quantityText, const QString &unitsLabel);
    // Takes the line out (no confirmation).
    bool RemoveLine(int position);
    // A per-product price typed by the user; a negative price is refused.
    bool SetLinePrice(int position, const QString &answer);
    // Tax 1 or 2 of a line switched on or off.
    void SetLineTaxUsed(int position, int tax, bool used);
    // Tax 1 or 2 of a line re-rated: a number between 0 and 100.
    bool SetLineTaxRate(int position, int tax, const QString &answer);

    // The currency rule: true when a price in currency may join the order;
    // the first priced line (or, converting, the first price at all) fixes
    // the order's currency.
    bool AcceptCurrency(const QString &currency, bool firstLine);
    // The order and the step take the currency.
    void ApplyDialogCurrency();

    // The discount in percent, between 0 and 100; every line is recalculated.
    bool SetDiscount(double percent);
    // The sentence a discount outside 0 to 100 is refused with.
    static QString DiscountRangeMessage();

    // A delivery price chosen from the drop-down.
    bool ChooseDeliveryPrice(const TDeliveryPriceChoice &price);
    void SetDeliveryTaxUsed(int tax, bool used);
    bool SetDeliveryTaxRate(int tax, const QString &answer);
    // True for a tax rate the re-rating takes; else false, after telling the
    // user why (the rate input boxes check the answer before they close).
    bool AcceptRate(const QString &answer) const;
    // The caption and prompt of the rate input boxes.
    QString ItemRateCaption(int tax) const;
    QString ItemRatePrompt(int tax) const;
    QString DeliveryRateCaption(int tax) const;
    QString DeliveryRatePrompt(int tax) const;

    // A delivery method or payment method chosen.
    void ChooseCarrier(const TCarrierChoice &carrier, int carrierID);
    void ChoosePaymentMethod(const TPaymentMethodChoice &method, int paymentMethodID);
    // The index of the carrier and payment method a new order starts with
    // (the last default row wins); -1 for an existing order or none.
    int DefaultCarrier(const QList<TCarrierChoice> &carriers) const;
    int DefaultPaymentMethod(const QList<TPaymentMethodChoice> &methods) const;

    // Next: checks the step and writes the last values into the order.
    // False, after telling the user (or after the user declined the advance
    // payment warning), when the step must stay open.
    bool Finish(const QString &advancePaymentText, const QString &notes, const QString &carrierChosen,
                const QString &paymentMethodChosen);

    // The lines a conversion still has to price, as Next lists them.
    QStringList UnpricedLines() const;

private:
    TOrderItem *line(int position);
    bool parseRate(const QString &answer, double &rate) const;
    bool hasPricedLine() const;

    TOrder &order_;
    WizardModes modes_;
    TItemTaxDefaults taxes_;
};
