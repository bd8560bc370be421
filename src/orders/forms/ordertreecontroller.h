#pragma once

#include "orders/loadedorders.h"
#include "orders/ordertreerows.h"
#include "orders/orderloader.h"
#include "orders/orderrecords.h"

#include <QDateTime>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include "orders/forms/ordertreeview.h"

#include <functional>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTabBar;
class QToolBar;
class QTimer;
class QToolButton;
class QWidget;
class TOrderTreeView;

// The order list of the main window: loads the orders, fills the tree, and
// runs the commands that change what the tree shows (tabs, sort, hide, full
// search, FindFast) and the selection. The window's other panels follow the
// selection through the seams.
class TOrderTreeController : public QObject
{
    Q_OBJECT
public:
    // The window's parts the order list works with. The state pointers are
    // the window's own fields, so that other commands see the same values.
    struct Widgets {
        QWidget *window = nullptr;
        QWidget *panPurchaseOrderTree = nullptr;
        TOrderTreeView *tree = nullptr;
        QTabBar *tabs = nullptr;
        QToolBar *searchBar = nullptr;
        QLineEdit *txtSearchTerm = nullptr;
        QWidget *panDatabaseLoading = nullptr;
        QLabel *lblOrderLoadingStatus = nullptr;
        std::function<QAction *(const QString &name)> command;
        int *rememberedOrder = nullptr;
        int *lastTabIndex = nullptr;
        QDateTime *lastRefreshTime = nullptr;
        const QString *priceMask = nullptr;
        const QString *totalsMask = nullptr;
    };
    // Panels that follow the order list; each may be empty.
    struct Seams {
        // The selected order changed (null: none). Shows its chart, summary,
        // memos, e-mails and supplier; the chart is loaded and coloured
        // already. Called with null before the loaded orders are freed.
        std::function<void(TOrder *order)> orderSelected;
        // The summary panel shows nothing while the list reloads.
        std::function<void()> clearOrderSummary;
        // A load begins: what reads the database apart from the orders (the
        // log of all sent e-mails) may start on other threads.
        std::function<void()> loadBegun;
        // A fill of the whole list begins: what sums it up may start on
        // other threads, and must be done by treeFilled, which follows
        // before anything can change the orders.
        std::function<void()> fillBegun;
        // After every fill: supplier list, financials.
        std::function<void()> treeFilled;
        // After every load: notices of other users up to now are seen.
        std::function<void()> ordersLoaded;
        // After one order was read again in place of a load and fill: what
        // sums up the whole list is out of date; listTextsChanged tells
        // whether the order's texts in the financial panels' lists
        // (FinancialsListTexts) changed.
        std::function<void(bool listTextsChanged)> orderRefreshed;
    };

    TOrderTreeController(const Widgets &widgets, Seams seams, QObject *parent = nullptr);
    ~TOrderTreeController() override;

    // The loaded order list and the report order list. Every load frees the
    // records: keep an OrderID across a reload, never a pointer.
    TLoadedOrders LoadedOrders;
    TOrderList ReportOrders;
    // The order selected in the tree (-1: none), and its record.
    int SelectedOrderID = -1;
    TOrder *selectedOrder() const { return LoadedOrders.find(SelectedOrderID); }
    bool SearchActive = false;

    // The orders are put away: a load stopped on the database file (found
    // damaged, or not one the program can use). Until the next read of the
    // whole list (putAway(false)) no load reads that file and no fill shows
    // the orders read before it.
    void putAway(bool away) { putAway_ = away; }
    bool isPutAway() const { return putAway_; }

    void LoadOrders();
    // The same, the loader's failure messages handed to failureReport
    // instead of being shown.
    void LoadOrders(const std::function<void(const QString &text)> &failureReport);
    void FillOrderTree();
    void RefreshOrderRow(TOrder &order);
    // After a command changed one order: reads that order again and shows
    // it in its row and the panels, or loads and fills the whole list when
    // the change may add, remove or move rows (by the tab, the hide items,
    // a search or FindFast, the sort, or a supplier other orders share).
    void RefreshOrder(int orderID);
    void UpdateOrderRowIcons(const TOrder &order);
    bool LoadReportOrders(int supplierID, bool openOnly, const QDateTime &startDate, const QDateTime &endDate,
                          bool overdueOnly, bool departmentOnly, const QString &departmentText, bool quoteRequests,
                          bool cancelledOnly);
    void EnableSearchControls();
    void DisableSearchControls();
    void SizeOrderTreeColumns();

    // What the next load shows: the settings' sort and hide choices, the tab
    // and an active full search.
    TOrderLoadOptions loadOptions() const;

    // The tab shown (OrderTreeTab); showing another runs OrderTreeTabsClick as
    // a click on it does.
    int currentTab() const;
    void showTab(int tab);
    // The next fill selects the first row, not the order selected before.
    void ForgetSelection();
    // Selects the row of the loaded order with that key, as a click on it
    // does (the panels follow), and brings it into view. False when the
    // order is not listed (hidden by the tab, the hide items or a search).
    bool SelectOrderByID(int orderID);

    // Commands. The sort items are the window's: they store SortOrder in the
    // settings and reload.
    void tbiShowCompletedOrdersClick();
    void tbiShowCancelledOrdersClick();
    void OrderTreeTabsClick();
    void tbsSearchClick() { tbiSearchNowClick(); }
    void tbiSearchNowClick();
    void txtSearchTermKeyPress();
    void tbiCancelSearchClick();
    void SearchIncludeClick();
    void btnOrderTreeSearchClick();
    // Whether FindFast still has work waiting for the event loop: its texts
    // to prepare after a fill.
    bool FindFastPending() const;

    // Controls made here, reachable by name for the window and tests.
    QToolButton *tbsSearch = nullptr;
    QAction *tbiSearchNow = nullptr;
    QAction *tbiSearchSupplierDetails = nullptr;
    QAction *tbiSearchOrderDetails = nullptr;
    QAction *tbiSearchOrderItemDetails = nullptr;
    QAction *tbiSearchOrderMemos = nullptr;
    QAction *tbiSearchOrderEmails = nullptr;
    QAction *tbiCancelSearch = nullptr;
    QLabel *lblSearchTerm = nullptr;
    QLabel *lblOrderTreeFindFast = nullptr;
    QLineEdit *txtOrderTreeFindFast = nullptr;
    QPushButton *btnOrderTreeSearch = nullptr;
    QProgressBar *prgOrderLoadingStatus = nullptr;

private:
    void buildControls();
    // The root row of the loaded order with that key, when shown.
    QModelIndex orderIndex(int orderID) const;
    void loadOrders(TOrderLoader &loader);
    // The masks and separators the rows are shown with now.
    TOrderRowFormat rowFormat() const;
    // The search box back in place of the active term, empty, with the focus.
    void showSearchBox();
    void setHideItemsTicked(bool completed, bool cancelled);
    void treePurchaseOrdersItemSelectedChange(const QModelIndex &index);
    void treePurchaseOrdersAfterSelectionChange();
    void treePurchaseOrdersItemCollapse(const QModelIndex &index);
    void treePurchaseOrdersItemExpand(const QModelIndex &index);
    void selectionChanged();
    static bool sampleOrdersShown();
    void hideRefused(const char *firstSentence);
    void noOrderSelected();
    // FindFast opens the matching orders as they come into view: those a
    // few screens around the selection with the key (one layout of the
    // tree), then what scrolling, a taller tree or a closed order brings
    // into view, and all that are left when a key moves in the tree. Each
    // opened order costs the tree a persistent index, made, checked in every
    // layout and freed again by the next key: opening every match with the
    // key made the first letters of a term cost several times their filter.
    // Rows opening above the screen leave the rows on it where they are; an
    // order the user closed stays closed.
    void openFindFastRows(int first, int last, int topOrder);
    void openFindFastNearView();
    void stopFindFastOpening();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Widgets w_;
    Seams seams_;
    bool treeBusy_ = false;
    bool putAway_ = false;
    // The next fill follows a read of the orders: it gives the free heap back.
    bool freeAfterFill_ = false;
    bool treeHadFocus_ = false;
    bool autoExpand_ = true;
    QPersistentModelIndex expandedByAuto_;
    QTimer *findFastPreparing_ = nullptr;
    // Per order row of the FindFast term shown: whether FindFast opened it
    // already; and how many it has yet to open.
    std::vector<char> findFastOpened_;
    int findFastToOpen_ = 0;
    // The window may destroy the tree before this object.
    QPointer<TOrderTreeView> treeAlive_;
};
