#pragma once

#include "orders/orderrecords.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class SqliteRows;

// The seven ways the order list can be sorted; the values are those stored
// as the setting SortOrder.
enum class OrderSort {
    MostRecentEntryAtTop = 0,
    MostOverdueOrderAtTop = 1,
    SortSupplier = 2,
    SortOrderDescription = 3,
    SortOrderThenQuote = 4,
    SortQRNoThenPONo = 5,
    SortUnpaidThenMostRecentEntry = 6,
};

// The tabs of the order tree.
enum OrderTreeTab { TabAll = 0, TabOrders = 1, TabQuoteRequests = 2 };

// A full search: the term and which groups of an order's texts it looks in.
struct TOrderSearch {
    bool Active = false;
    QString Term;
    bool OrderDetails = true;     // numbers, names, courier, notes, authoriser ...
    bool SupplierDetails = true;  // the supplier's address and contact columns
    bool OrderItemDetails = true; // order codes and descriptions of the lines
    bool OrderMemos = true;       // memo titles
    bool OrderEmails = true;      // logged e-mails of the order
    bool anyGroup() const { return OrderDetails || SupplierDetails || OrderItemDetails || OrderMemos || OrderEmails; }
};

// What the main list shows.
struct TOrderLoadOptions {
    OrderSort Sort = OrderSort::MostRecentEntryAtTop;
    int Tab = TabAll;
    bool ShowCompletedOrders = true;
    bool ShowCancelledOrders = true;
    TOrderSearch Search;
};

// The sort of a stored SortOrder value; anything outside 0 to 6 sorts by
// order description, the choice that remains when none is ticked.
OrderSort OrderSortFromSetting(int value);

// Shown for an order whose supplier row no longer exists, and for a line
// whose product row no longer exists, so that neither drops out of the lists.
inline constexpr const char *MissingSupplierText = "Supplier not found";
inline constexpr const char *MissingProductText = "Product not found";

// The select statements of the main list, run in the order given: one for
// most sorts, two when purchase orders and quote requests are listed apart.
QStringList OrderListStatements(const TOrderLoadOptions &options);

// Whether the term occurs in the text, without regard to the case of any
// letter; an empty term occurs nowhere.
bool ContainsSearchTerm(const QString &term, const QString &text);

// Reads orders and their lines into records. Each loader reads every table it
// needs once: lines are attached to their orders through a hash on OrderID,
// and a full search finds its OrderIDs inside SQLite first, then reads those
// orders and their lines alone.
//
// Failures are told to the user with the fixed sentences of the order list
// and leave what was read so far in place.
class TOrderLoader
{
public:
    explicit TOrderLoader(const QSqlDatabase &db);

    // The main list: orders of the options' tab and hide settings, in the
    // order of the sort, kept only when they match an active full search;
    // with their lines and totals. Returns false after a failure message.
    bool LoadOrders(TOrderList &list, const TOrderLoadOptions &options);
    // Called by LoadOrders once the list's orders all have their lines,
    // before the totals are made: what reads only their own columns may
    // begin (the list is not changed after it).
    void setLinesAttached(std::function<void(const TOrderList &)> linesAttached)
    {
        linesAttached_ = std::move(linesAttached);
    }
    // Where the loader's failure messages go instead of being shown (e.g. to
    // a start that first finds out whether the file is damaged); an empty
    // function shows them again.
    void setFailureReport(std::function<void(const QString &text)> failureReport)
    {
        failureReport_ = std::move(failureReport);
    }

    // Every order, oldest first, with lines and without totals (archiving).
    bool LoadAllOrders(TOrderList &list);

    // The orders of a listing report created from start's day to end's day
    // inclusive; supplierID -1 for all suppliers. Of the selection flags the
    // first one set decides (open, overdue, cancelled, department); none set
    // keeps every order. With lines and totals. Always true.
    bool LoadReportOrders(TOrderList &list, int supplierID, bool openOnly, const QDateTime &startDate,
                          const QDateTime &endDate, bool overdueOnly, bool departmentOnly,
                          const QString &departmentText, bool quoteRequests, bool cancelledOnly);

    // The same orders handed to take in pieces of at most piece orders (0:
    // all in one), each with its lines and totals; a piece take leaves in
    // the list is let go before the next is read, so a year's orders need
    // not all be held at once. Always true.
    bool ReadReportOrders(int supplierID, bool openOnly, const QDateTime &startDate, const QDateTime &endDate,
                          bool overdueOnly, bool departmentOnly, const QString &departmentText, bool quoteRequests,
                          bool cancelledOnly, std::size_t piece, const std::function<void(TOrderList &)> &take);

    // One order with its lines and totals. An order that no longer exists
    // leaves the record as it was, silently; a failing statement is reported.
    bool LoadOrderByID(int orderID, TOrder &order);

    // True when no full search is active or the order matches the term in
    // one of the ticked groups.
    bool MatchesSearchTerm(const TOrder &order, const TOrderSearch &search);

    // The OrderIDs of the orders whose texts in the ticked groups contain
    // the term (ContainsSearchTerm), found by SQLite without reading the
    // orders. A failing statement finds nothing.
    const QSet<int> &SearchHits(const TOrderSearch &search);
    // Whether LoadOrders would list any order for these options: a full
    // search that finds nothing is told before the list is emptied.
    bool FindsOrders(const TOrderLoadOptions &options);

    // OrderIDs with at least one open memo.
    QSet<int> OrdersWithOpenMemos();

private:
    // Attaches every line of the database to its order of the list; lines of
    // orders not in the list are skipped. With listedOnly the lines of the
    // listed orders alone are read (a list found by a search). False when
    // the statement failed.
    bool AttachItems(TOrderList &list, bool listedOnly = false);
    // Runs a list statement (ending in its order by), the records in its
    // order; with only, just the orders of those OrderIDs are read.
    bool ReadSortedOrders(const QString &sql, std::vector<std::unique_ptr<TOrder>> &out, const QString &errorText,
                          const QSet<int> *only = nullptr);
    bool RunOrderStatement(const QString &sql, const QHash<QString, QVariant> &binds,
                           const std::function<void(std::unique_ptr<TOrder>)> &take, const QString &errorText);

    // The last search's hits, kept for the search they answer.
    struct SearchHitsKept {
        bool valid = false;
        TOrderSearch search;
        QSet<int> ids;
    };

    QSqlDatabase db_;
    SearchHitsKept hits_;
    QSet<int> openMemos_;
    bool openMemosRead_ = false;
    std::function<void(const TOrderList &)> linesAttached_;
    std::function<void(const QString &)> failureReport_;

    // A failure message: to failureReport_, or shown.
    void report(const QString &text) const;
};

// The columns of an order's supplier that the loaders copy into it: when an
// order's list is unchanged after reading it again, the other orders of its
// supplier show nothing new.
QVariantList SupplierColumnValues(const TOrder &order);
