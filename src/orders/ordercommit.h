#pragma once

#include "orders/orderitemsstep.h"
#include "orders/orderwizard.h"
#include "orders/summaryrows.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

struct TSettings;

// The last step of the order wizard as rules: what the summary lists (the
// supplier and the products that will be added or changed) and the commit
// that writes the working order. Every write of one order runs in one
// transaction: the supplier, its new products, the chart rows, the order
// and its lines are stored together or not at all. Keys are taken from the
// row just inserted, and a supplier is always named by its SupplierID.

// The pictures of the impending-changes rows.
enum SummaryIcon { IconUnchanged = 0, IconExistingProduct = 1, IconNewSupplier = 2, IconNewProduct = 3 };

// One row of an impending-changes tree (HTML text) with the rows under it.
struct TSummaryRow {
    QString Text;
    int Icon = IconUnchanged;
    QStringList Children;
};

// What the commit does to the order's supplier.
struct TSupplierDecision {
    bool NewSupplier = false;      // no stored supplier: a row is added
    bool ExistingSupplier = false; // the stored row of the order's SupplierID
    bool AccountNumberChanged = false;
    bool EmailAddressChanged = false;
    bool OtherDetailsChanged = false;
    // A letter per changed column (see SupplierChangeColumn), a to z.
    QString SupplierChangeCodes;
};

// The Customers column of a change code letter; empty for an unknown letter.
QString SupplierChangeColumn(QChar code);

// A product the commit will add.
struct TNewProductEntry {
    QString OrderCode;
    QString Description;
    double Price = 0.0;
};

// Everything the summary step shows and the commit reads of it.
struct TCommitSummary {
    QList<TSummaryRow> SupplierRows;
    QList<TSummaryRow> ProductRows;
    TSupplierDecision Supplier;
    QList<TNewProductEntry> NewProducts;
    // The order's lines, then the rows that take them to the order total
    // (caption, amount; none for a quote request).
    QList<TSummaryLineRow> LineRows;
    QList<QPair<QString, QString>> TotalRows;
};

// The changes of a new order, copy, conversion or multiple-quote run: the
// supplier as stored against the order's, and each distinct line's product
// (existing, or new with its price). Runs the order totals.
TCommitSummary BuildNewOrderSummary(const QSqlDatabase &db, TOrderWizard &wizard, const WizardModes &modes,
                                    const TItemsMasks &masks);
// The changes of an edited order: its basics against those it was loaded
// with, and the numbers of lines removed and added.
TCommitSummary BuildEditedOrderSummary(TOrderWizard &wizard, const WizardModes &modes, const TItemsMasks &masks);

// Heading and window caption of the summary for the wizard's mode.
struct TSummaryCaptions {
    QString Heading;
    QString Caption;
};
TSummaryCaptions SummaryCaptions(const TOrder &order, const WizardModes &modes);

// -- the writes (each inside the caller's transaction) ----------------------------

// Adds a States row with the chart's stage texts, e-mail texts and prompts;
// its StateID, or -1 after a failure (error set).
int InsertStatesRow(const QSqlDatabase &db, const TGraphicalStateChart &chart, QString *error = nullptr);
// The first default order unit; -1 when there is none or it cannot be read.
int DefaultOrderUnitsID(const QSqlDatabase &db);
// The product of a line: its own ProductID when that product exists (and,
// with ownSupplierOnly, belongs to supplierID), else a product of supplierID
// with the line's order code and description, else a new product of
// supplierID priced at the line's price. -1 after a failure (error set).
int FindOrInsertItemProduct(const QSqlDatabase &db, const TOrderItem &line, int supplierID, const QString &currency,
                            bool ownSupplierOnly, QString *error = nullptr);
// Adds the line's product for supplierID; its ProductID or -1 (error set).
int InsertItemProduct(const QSqlDatabase &db, const TOrderItem &line, int supplierID, const QString &currency,
                      QString *error = nullptr);

// Whether another order of the order's kind already carries its number
// (the order's own row excepted). failed is set when the check could not run.
bool CommitNumberInUse(const QSqlDatabase &db, const TOrder &order, bool *failed = nullptr);

// Whether an edit raised the order's total (compared in cents). Writing an
// edited order clears its authorisation when it did.
bool OrderTotalRaised(double loadedTotal, double newTotal);

// -- the commit --------------------------------------------------------------------

struct TCommitOptions {
    WizardModes Modes;
    // For a multiple-quote run: the lines may only use products of the
    // request's own supplier.
    bool OwnSupplierProductsOnly = false;
};

// Writes the wizard's order in one transaction: a new row (new order, copy,
// conversion) or, with Modes.ExistingOrder, over its stored row, which must
// still be there and not cancelled, as must each stored line it changes or
// removes. On success the order carries its new keys; on failure nothing is
// stored and error says why. Data changed by another computer meanwhile
// refuses the transaction (see RefuseTransaction).
bool CommitOrder(const QSqlDatabase &db, TOrderWizard &wizard, const TSupplierDecision &supplier,
                 const TCommitOptions &options, QString *error);

// Advances the number file's counter of the kind past number (the number
// that was offered, which may lie past numbers already taken) when, read
// again under the file's lock now, the counter has not gone beyond it. True
// when it advanced.
bool AdvanceOrderNumber(TSettings &settings, const QString &dataFolder, bool quote, const QString &number);

// One quote request per entry of wizard.QuoteRequests, each in its own
// transaction, each for its own supplier. The working order ends carrying
// the last request written.
struct TQuoteRunOutcome {
    QList<int> Written;  // the OrderIDs, in run order
    QStringList Failed;  // "<supplier>: <reason>" per request not written
    // A request was refused (see RefuseTransaction): the run stopped there.
    bool Refused = false;
};
TQuoteRunOutcome CommitQuoteRequests(const QSqlDatabase &db, TOrderWizard &wizard);

// What Finish stores for the program: the commit and the number file. The
// keys of the orders written go to written, in run order (the working order
// carries the last), for the caller to save their PDFs. False, after telling
// the user, when nothing was written; the step then stays open. A
// multiple-quote run names the requests it could not write. A refused
// transaction has told the user why; nothing more is said.
bool FinishOrderWizard(const QSqlDatabase &db, TOrderWizard &wizard, const WizardModes &modes,
                       const TSupplierDecision &supplier, TSettings &settings, const QString &dataFolder,
                       QList<int> &written);
