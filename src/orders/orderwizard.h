#pragma once

#include "orders/orderrecords.h"
#include "orders/progresschart.h"
#include "reference/supplierfields.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct TSettings;

// The working order of one run of the order wizard and the rules of its
// first step (basics and supplier). The dialogs of the wizard live in
// orders/forms/; everything they decide is here, so it can be tested
// without a window.

// What the command running the wizard tells each step.
struct WizardModes {
    // Steps 1 to 3: the working order was loaded from an existing order;
    // step 4: it is written back over that order's row.
    bool ExistingOrder = false;
    // A copy; a conversion sets it too. A copy is written as a new order.
    bool CopyMode = false;
    bool QuoteMode = false;
    // A quote request becomes a purchase order.
    bool ConvertMode = false;
    bool MultiQuoteMode = false;
};

// The supplier columns an order carries: what step 1 copies from the
// supplier's row into the working order.
struct TOrderSupplier : TSupplierFields {
    int SupplierID = -1;
};

// Puts the supplier and its columns into the order.
void ApplySupplierToOrder(const TOrderSupplier &supplier, TOrder &order);
// No supplier: SupplierID -1 and the supplier's columns empty.
void ClearOrderSupplier(TOrder &order);

// A supplier as step 1 lists it: company name, account number, contact and
// e-mail address joined by ", ", the translated placeholder for each empty
// one.
QString SupplierChoiceText(const TOrderSupplier &supplier);
// Its address in one line, or the translated "No additional Supplier
// details available".
QString SupplierChoiceHint(const TOrderSupplier &supplier);

// One delivery address as step 1 offers it.
struct TDeliveryChoice {
    int ShippingID = -1;
    QString CompanyName; // the entry of the drop-down
    QString Text;        // the address shown under it
    bool IsDefault = false;
};

// The address shown for a delivery address: the non-empty parts joined by ", ".
QString DeliveryAddressText(const QString &contactName, const QString &address1, const QString &address2,
                            const QString &city, const QString &region, const QString &postalCode,
                            const QString &country);

// One department or project code.
struct TDepartmentCodeChoice {
    QString Code;
    bool IsDefault = false;
};

// What the wizard needs of the reference data: the suppliers, delivery
// addresses, department codes, currencies and purchasers. The program's
// reads them through the reference services (orders/orderreferencedata.h);
// tests may give their own.
class OrderReferenceData
{
public:
    virtual ~OrderReferenceData() = default;

    // Every supplier by company name, A to Z. False after a database error
    // (the suppliers read until then stay in the list).
    virtual bool readSuppliers(QList<TOrderSupplier> &suppliers) = 0;
    // The supplier of that key as stored now; found is false when there is
    // none. False after a database error.
    virtual bool readSupplier(int supplierID, TOrderSupplier &supplier, bool &found) = 0;
    // The supplier's discount in percent as stored; none when there is no
    // such supplier.
    virtual std::optional<double> supplierDiscount(int supplierID) = 0;
    // Every delivery address by company name. False after a database error.
    virtual bool readDeliveryAddresses(QList<TDeliveryChoice> &addresses) = 0;
    // Every department code by code. False after a database error.
    virtual bool readDepartmentCodes(QList<TDepartmentCodeChoice> &codes) = 0;
    // The default currency's symbol; empty when there is none, which the
    // user is told unless silent.
    virtual QString defaultCurrencySymbol(bool silent) = 0;
    // The PurchaserID of that name; -1 when there is none yet. Nothing is
    // written while the wizard runs: the commit adds a new purchaser.
    virtual int findPurchaser(const QString &name) = 0;
};

// The basics an existing order had when it was loaded; the summary step
// lists what the user changed against them.
struct TLoadedBasics {
    QString Number; // the quote number of a quote request, else the purchase-order number
    QString CompanyName;
    QString AccountNumber;
    QString EmailAddress;
    QString SalesContact;
    QDateTime OrderDueDate;
    int MasterStatesID = 0;
    int SupplierID = -1;
    QString OrderName;
    QString OrderCurrency;
    int CarrierID = -1;
    double DeliveryCost = 0.0;
    int PaymentMethodID = -1;
    double AdvancePayment = 0.0;
    QString OrderNoteEntry;
    double OrderDiscount = 0.0;
    QString DepartmentCode;
    int ShippingAddressID = -1;
    // The order's total when it was loaded: an edit that raises it needs
    // the order authorised again.
    double OrderTotal = 0.0;
    // The keys of the stored lines, in list order: the summary step counts
    // the lines removed and the commit deletes them.
    QList<int> OrderItemIDs;
};

// One quote request of a multiple-quote run: the supplier it goes to (its
// text as the step listed it) and the request's number.
struct TQuoteRequestTarget {
    int SupplierID = -1;
    QString SupplierText;
    QString QuoteNumber;
};

// What step 1 offers as the new order's number.
struct TNumberOffer {
    // Numbering is automatic for this kind: the box shows Text, read-only.
    bool Automatic = false;
    QString Text;
    // The counter in Text.
    int Counter = 0;
};

// The number step 1 offers a new purchase order or quote request from the
// number file's values: the prefix and the next number with at least five
// digits when numbering is automatic for the kind, else nothing. A number
// that an order of the kind in db has already is passed over (see
// NextUnusedOrderCounter); the number file follows when the order is written.
TNumberOffer OfferOrderNumber(const QSqlDatabase &db, const TSettings &settings, bool quote);

// What Next of step 1 finds missing, in the order the user is told:
// supplier, description, delivery address, number.
QStringList MissingBasics(bool supplierChosen, const QString &orderName, bool deliveryChosen, const QString &number,
                          bool quote);
// The message listing them.
QString MissingBasicsMessage(const QStringList &missing);

// "Order Due in N Days" ("Quotation Due in N Days"): N counts calendar days
// from today, negative when the date has passed.
QString DueDaysText(const QDateTime &dueDate, const QDateTime &now, bool quote);

// After a quote request was converted into the purchase order newOrder (as
// written): the quote names the purchase order unless it names one already,
// and its memos are copied to the new order, created now. One transaction;
// false, after telling the user, when it failed (nothing is written then).
bool RecordConversion(const QSqlDatabase &db, int quoteID, const TOrder &newOrder, const QDateTime &now);

// The working order of one wizard run with what step 1 keeps of it. The
// later steps read and change the same object.
class TOrderWizard
{
public:
    TOrderWizard(OrderReferenceData &data, const QSqlDatabase &db);
    TOrderWizard(const TOrderWizard &) = delete;
    TOrderWizard &operator=(const TOrderWizard &) = delete;

    OrderReferenceData &data() { return data_; }
    QSqlDatabase db() const { return db_; }

    // Step 1's flags.
    WizardModes Modes;

    // Entry 0 of Orders is the order being built; replaced whenever step 1
    // prepares or loads an order.
    TAddOrder &working() { return *working_; }
    TOrder &order() { return working_->order(); }
    const TOrder &order() const { return working_->order(); }

    TLoadedBasics LoadedBasics;
    // The number offered from the number file when step 1 was last shown;
    // empty when none was. The commit advances the number file only when
    // the order still carries it.
    QString OfferedNumber;
    // The stage definitions of the loaded order, without progress; empty for
    // a new order. The stage set-up step starts from them.
    TGraphicalStateChart LoadedChart;
    // The order a copy, conversion or edit was loaded from; -1 for a new one.
    int SourceOrderID = -1;
    // A multiple-quote run: one request per entry, top to bottom. The shared
    // working order carries the content; the commit writes it once for each.
    QList<TQuoteRequestTarget> QuoteRequests;

    // A new purchase order or quote request (Modes.QuoteMode): an empty
    // working order with the defaults of the settings, the default
    // currency, the purchaser of the settings' user name and the due date
    // DefaultLeadTimeDays from now.
    void PrepareNewOrder(const TSettings &settings, const QDateTime &now);
    // Copies an existing order with its lines and stage definitions (no
    // progress) into a new working order; asConversion makes it a purchase
    // order. An edit keeps the source's OrderID; a copy or conversion
    // (Modes.CopyMode) starts without one, since it becomes a new row. Sets
    // Modes.ExistingOrder.
    void LoadExistingOrder(const TOrder &source, bool asConversion, const QDateTime &now);
    // A copy starts afresh: created now and due in 14 days, a quote
    // request's copy without purchase-order number and date, unauthorised
    // and with nothing received.
    void PrepareCopy(const QDateTime &now);
    // A conversion is created and ordered now, unauthorised, with nothing
    // received, the default taxes on every line and the quote's currency.
    void PrepareConversion(const QDateTime &now, const TSettings &settings);
    // Every line takes the default taxes and must have its price confirmed
    // again; the order keeps the quote request's currency (the default one
    // when it has none) until a price of another currency is chosen first.
    void PrepareItemsForConversion(const TSettings &settings);

    // The supplier chosen in step 1 (-1: none). The supplier's columns are
    // read from its row when it is another supplier than the order's, and
    // with reread also for the same one (after its details were edited).
    // False when the row could not be read (the order is left as it was).
    bool ChooseSupplier(int supplierID, bool reread = false);
    // The other basics as step 1 shows them; the number goes to the quote
    // number of a quote request, else to the purchase-order number.
    void SetBasics(const QString &number, const QString &orderName, const QDateTime &dueDate,
                   const QString &departmentCode);
    // The number step 1 must check for duplicates: new orders, copies and
    // conversions, and an edit whose number differs from the stored one.
    bool ChecksDuplicateNumber() const;
    // Whether the order's number is used by another order of the same kind
    // (a quote request's number by a quote request, a purchase order's by a
    // purchase order), compared as the database compares text; an edited
    // order's own row does not count. *failed is
    // set when the check could not run.
    bool NumberInUse(bool *failed = nullptr) const;
    // The user went on from step 1: the lines take the order's supplier, and
    // the supplier's discount is applied when the supplier has none applied
    // yet (a new order, a copy or conversion, or another supplier than the
    // stored order's). An order keeps its discount otherwise: editing its
    // basics never reprices it. A stored discount outside 0 to 100 is not
    // applied: the user is told, and the order has none.
    void AcceptBasics();

private:
    OrderReferenceData &data_;
    QSqlDatabase db_;
    std::unique_ptr<TAddOrder> working_;
    // The supplier whose discount the order carries (-1: none applied yet).
    int discountSupplierID_ = -1;
};
