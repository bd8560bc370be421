#include "orders/forms/ordertreecontroller.h"

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/formparts.h"
#include "core/forms/waitcursor.h"
#include "core/settings.h"
#include "core/textcontrast.h"
#include "core/translation.h"
#include "orders/financials.h"
#include "orders/ordertreemodel.h"
#include "orders/forms/ordertreeview.h"
#include "orders/ordertreerows.h"
#include "platform/clock.h"
#include "platform/heapreturns.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <exception>

namespace {

// Lets the loading panel paint. User input waits, and timers and hand-overs
// hold back as they do for an open dialog, so nothing starts over a
// half-loaded list.
void paintPending()
{
    ModalDialogScope busy;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString twoBreaks()
{
    return QStringLiteral("\n\n");
}

// Orders whose FindFast texts are prepared per turn of the event loop.
constexpr int FindFastSlice = 5000;

} // namespace

TOrderTreeController::TOrderTreeController(const Widgets &widgets, Seams seams, QObject *parent)
    : QObject(parent)
    , w_(widgets)
    , seams_(std::move(seams))
    , treeAlive_(widgets.tree)
{
    buildControls();
    auto *tree = w_.tree;
    connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { selectionChanged(); });
    connect(tree, &QTreeView::collapsed, this, [this](const QModelIndex &i) { treePurchaseOrdersItemCollapse(i); });
    connect(tree, &QTreeView::expanded, this, [this](const QModelIndex &i) { treePurchaseOrdersItemExpand(i); });
    // What comes into view opens: scrolled to, shown by a taller tree, or
    // moved up by an order closed above it.
    auto openNearView = [this] {
        if (!treeBusy_)
            openFindFastNearView();
    };
    connect(tree->verticalScrollBar(), &QScrollBar::valueChanged, this, openNearView);
    connect(tree, &TOrderTreeView::resized, this, openNearView);
    connect(tree, &QTreeView::collapsed, this, openNearView);
    // After a fill the texts FindFast looks in are prepared while the user
    // looks at the list, so that the first key finds them ready.
    findFastPreparing_ = new QTimer(this);
    findFastPreparing_->setInterval(0);
    connect(findFastPreparing_, &QTimer::timeout, this, [this] {
        if (w_.tree->orderModel()->prepareFindFastTexts(FindFastSlice))
            findFastPreparing_->stop();
    });
    tree->installEventFilter(this);
}

TOrderTreeController::~TOrderTreeController()
{
    // The view's rows point into the list; drop them first.
    if (treeAlive_)
        treeAlive_->orderModel()->clear();
}

void TOrderTreeController::buildControls()
{
    // English texts throughout: the window that holds the controls
    // translates them with its own (TranslateForm), and again from English
    // when the language changes.

    // Tabs.
    if (w_.tabs->count() == 0) {
        w_.tabs->addTab(QStringLiteral("All"));
        w_.tabs->addTab(QStringLiteral("Orders"));
        w_.tabs->addTab(QStringLiteral("Quote Requests"));
    }
    w_.tabs->setCurrentIndex(0);
    connect(w_.tabs, &QTabBar::currentChanged, this, [this] { OrderTreeTabsClick(); });

    // Full-search bar: the drop-down, the box (already there), the active
    // term and "Clear".
    auto *menu = new QMenu(w_.searchBar);
    menu->setObjectName(QStringLiteral("tbsSearchMenu"));
    auto item = [this, menu](const char *name, const char *caption, bool check) {
        auto *a = menu->addAction(QLatin1String(caption));
        a->setObjectName(QLatin1String(name));
        a->setCheckable(check);
        a->setChecked(check);
        // On the new state, however it changed (a click, a key, a screen
        // reader's toggle): a click emits toggled once as well.
        if (check)
            connect(a, &QAction::toggled, this, [this] { SearchIncludeClick(); });
        return a;
    };
    tbiSearchNow = item("tbiSearchNow", "Search Now...", false);
    connect(tbiSearchNow, &QAction::triggered, this, [this] { tbiSearchNowClick(); });
    menu->addSeparator();
    tbiSearchSupplierDetails = item("tbiSearchSupplierDetails", "Include Supplier Details in Search", true);
    tbiSearchOrderDetails = item("tbiSearchOrderDetails", "Include Details in Search", true);
    tbiSearchOrderItemDetails = item("tbiSearchOrderItemDetails", "Include Item Details in Search", true);
    tbiSearchOrderMemos = item("tbiSearchOrderMemos", "Include Memo Details in Search", true);
    tbiSearchOrderEmails = item("tbiSearchOrderEmails", "Include E-mail Details in Search", true);

    tbsSearch = new QToolButton(w_.searchBar);
    tbsSearch->setObjectName(QStringLiteral("tbsSearch"));
    tbsSearch->setText(QStringLiteral("Full Search"));
    tbsSearch->setMenu(menu);
    tbsSearch->setPopupMode(QToolButton::MenuButtonPopup);
    tbsSearch->setIcon(FormParts::themeIcon(tbsSearch, "edit-find", QStyle::SP_FileDialogContentsView));
    // A button put on the bar whole does not follow the bar's style.
    tbsSearch->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(tbsSearch, &QToolButton::clicked, this, [this] { tbsSearchClick(); });
    QAction *boxAction = w_.searchBar->actions().value(0);
    w_.searchBar->insertWidget(boxAction, tbsSearch);

    lblSearchTerm = new QLabel(w_.searchBar);
    lblSearchTerm->setObjectName(QStringLiteral("lblSearchTerm"));
    lblSearchTerm->setStyleSheet(
        QStringLiteral("color: %1; font-weight: bold;").arg(MarkupColour(AttentionTextColour)));
    QAction *labelAction = w_.searchBar->addWidget(lblSearchTerm);
    labelAction->setObjectName(QStringLiteral("lblSearchTermAction"));
    labelAction->setVisible(false);
    tbiCancelSearch = w_.searchBar->addAction(QStringLiteral("Clear"));
    tbiCancelSearch->setObjectName(QStringLiteral("tbiCancelSearch"));
    FormParts::showPictures(w_.searchBar, {{tbiCancelSearch, "edit-clear", QStyle::SP_DialogResetButton}});
    tbiCancelSearch->setVisible(false);
    connect(tbiCancelSearch, &QAction::triggered, this, [this] { tbiCancelSearchClick(); });
    connect(w_.txtSearchTerm, &QLineEdit::returnPressed, this, [this] { txtSearchTermKeyPress(); });

    // FindFast row above the tree.
    auto *row = new QWidget(w_.panPurchaseOrderTree);
    row->setObjectName(QStringLiteral("panOrderTreeFindFast"));
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    lblOrderTreeFindFast = new QLabel(QStringLiteral("FindFast"), row);
    lblOrderTreeFindFast->setObjectName(QStringLiteral("lblOrderTreeFindFast"));
    txtOrderTreeFindFast = new QLineEdit(row);
    txtOrderTreeFindFast->setObjectName(QStringLiteral("txtOrderTreeFindFast"));
    lblOrderTreeFindFast->setBuddy(txtOrderTreeFindFast);
    btnOrderTreeSearch = new QPushButton(QStringLiteral("Find"), row);
    btnOrderTreeSearch->setObjectName(QStringLiteral("btnOrderTreeSearch"));
    h->addWidget(lblOrderTreeFindFast);
    h->addWidget(txtOrderTreeFindFast, 1);
    h->addWidget(btnOrderTreeSearch);
    if (auto *layout = qobject_cast<QBoxLayout *>(w_.panPurchaseOrderTree->layout()))
        layout->insertWidget(qMax(0, layout->indexOf(w_.tree)), row);
    connect(btnOrderTreeSearch, &QPushButton::clicked, this, [this] { btnOrderTreeSearchClick(); });
    connect(txtOrderTreeFindFast, &QLineEdit::textEdited, this, [this] {
        if (!treeBusy_)
            btnOrderTreeSearchClick();
    });

    // Progress of loading and filling.
    prgOrderLoadingStatus = new QProgressBar(w_.panDatabaseLoading);
    prgOrderLoadingStatus->setObjectName(QStringLiteral("prgOrderLoadingStatus"));
    if (auto *layout = qobject_cast<QBoxLayout *>(w_.panDatabaseLoading->layout()))
        layout->addWidget(prgOrderLoadingStatus);

    // Disabled until the first load.
    DisableSearchControls();
}

void TOrderTreeController::setHideItemsTicked(bool completed, bool cancelled)
{
    if (QAction *a = w_.command(QStringLiteral("tbiShowCompletedOrders")))
        a->setChecked(completed);
    if (QAction *a = w_.command(QStringLiteral("tbiShowCancelledOrders")))
        a->setChecked(cancelled);
}

TOrderLoadOptions TOrderTreeController::loadOptions() const
{
    const TSettings &s = App().Settings;
    TOrderLoadOptions o;
    o.Sort = OrderSortFromSetting(s.SortOrder);
    o.Tab = w_.tabs->currentIndex() < 0 ? TabAll : w_.tabs->currentIndex();
    o.ShowCompletedOrders = s.ShowCompletedOrders;
    o.ShowCancelledOrders = s.ShowCancelledOrders;
    o.Search.Active = SearchActive;
    o.Search.Term = w_.txtSearchTerm->text();
    o.Search.SupplierDetails = tbiSearchSupplierDetails->isChecked();
    o.Search.OrderDetails = tbiSearchOrderDetails->isChecked();
    o.Search.OrderItemDetails = tbiSearchOrderItemDetails->isChecked();
    o.Search.OrderMemos = tbiSearchOrderMemos->isChecked();
    o.Search.OrderEmails = tbiSearchOrderEmails->isChecked();
    return o;
}

void TOrderTreeController::EnableSearchControls()
{
    for (QWidget *c : {static_cast<QWidget *>(w_.txtSearchTerm), static_cast<QWidget *>(tbsSearch),
                       static_cast<QWidget *>(lblOrderTreeFindFast), static_cast<QWidget *>(txtOrderTreeFindFast),
                       static_cast<QWidget *>(btnOrderTreeSearch)})
        c->setEnabled(true);
    tbiCancelSearch->setEnabled(true);
}

void TOrderTreeController::DisableSearchControls()
{
    for (QWidget *c : {static_cast<QWidget *>(w_.txtSearchTerm), static_cast<QWidget *>(tbsSearch),
                       static_cast<QWidget *>(lblOrderTreeFindFast), static_cast<QWidget *>(txtOrderTreeFindFast),
                       static_cast<QWidget *>(btnOrderTreeSearch)})
        c->setEnabled(false);
    tbiCancelSearch->setEnabled(false);
}

void TOrderTreeController::SizeOrderTreeColumns()
{
    w_.tree->SizeOrderTreeColumns();
}

TOrderRowFormat TOrderTreeController::rowFormat() const
{
    TOrderRowFormat format;
    if (w_.totalsMask && !w_.totalsMask->isEmpty())
        format.TotalsMask = *w_.totalsMask;
    if (w_.priceMask && !w_.priceMask->isEmpty())
        format.PriceMask = *w_.priceMask;
    return format;
}

void TOrderTreeController::LoadOrders()
{
    TOrderLoader loader(TdmOrders::dbKavelund());
    loadOrders(loader);
}

void TOrderTreeController::LoadOrders(const std::function<void(const QString &text)> &failureReport)
{
    TOrderLoader loader(TdmOrders::dbKavelund());
    loader.setFailureReport(failureReport);
    loadOrders(loader);
}

void TOrderTreeController::loadOrders(TOrderLoader &loader)
{
    if (putAway_)
        return;
    WaitCursor wait;
    DisableSearchControls();
    // Hiding the tree moves the focus away; the refilled tree takes it back.
    treeHadFocus_ = treeHadFocus_ || w_.tree->hasFocus();
    // The rows point into the list: empty them before the records go.
    treeBusy_ = true;
    stopFindFastOpening();
    findFastPreparing_->stop();
    w_.tree->orderModel()->clear();
    treeBusy_ = false;
    // The records are freed or put in a new order by the load.
    noOrderSelected();
    if (seams_.clearOrderSummary)
        seams_.clearOrderSummary();

    w_.tree->hide();
    w_.lblOrderLoadingStatus->setText(TranslateText(QStringLiteral("Loading your Orders...")));
    prgOrderLoadingStatus->setRange(0, 0);
    w_.panDatabaseLoading->show();
    paintPending();

    if (seams_.loadBegun)
        seams_.loadBegun();
    // The texts the fill that follows takes from the orders are begun as
    // soon as the orders have their lines.
    loader.setLinesAttached([model = w_.tree->orderModel(), format = rowFormat()](const TOrderList &orders) {
        model->prepareTextsBeside(orders, format);
    });
    LoadedOrders.load(loader, TdmOrders::dbKavelund(), loadOptions());
    loader.setLinesAttached({});
    freeAfterFill_ = freeAfterFill_ || LoadedOrders.lastLoadRead();

    w_.panDatabaseLoading->hide();
    w_.tree->show();
    if (w_.lastRefreshTime)
        *w_.lastRefreshTime = Clock::now();
    if (seams_.ordersLoaded)
        seams_.ordersLoaded();
    EnableSearchControls();
}

bool TOrderTreeController::LoadReportOrders(int supplierID, bool openOnly, const QDateTime &startDate,
                                            const QDateTime &endDate, bool overdueOnly, bool departmentOnly,
                                            const QString &departmentText, bool quoteRequests, bool cancelledOnly)
{
    return TOrderLoader(TdmOrders::dbKavelund())
        .LoadReportOrders(ReportOrders, supplierID, openOnly, startDate, endDate, overdueOnly, departmentOnly,
                          departmentText, quoteRequests, cancelledOnly);
}

void TOrderTreeController::FillOrderTree()
{
    if (putAway_)
        return;
    WaitCursor wait;
    treeBusy_ = true;
    DisableSearchControls();
    auto *tree = w_.tree;
    auto *model = tree->orderModel();
    const bool refocus = treeHadFocus_ || tree->hasFocus();
    treeHadFocus_ = false;
    tree->hide();
    tree->setEnabled(false);
    txtOrderTreeFindFast->clear();
    w_.lblOrderLoadingStatus->setText(TranslateText(QStringLiteral("Processing your Orders...")));
    const int count = int(LoadedOrders.size());
    prgOrderLoadingStatus->setRange(0, qMax(0, count - 1));
    prgOrderLoadingStatus->setValue(0);
    w_.panDatabaseLoading->show();
    paintPending();

    SelectedOrderID = -1;
    expandedByAuto_ = QPersistentModelIndex();
    stopFindFastOpening();
    model->setFormat(rowFormat());
    model->beginFill();
    model->prepareBeside(LoadedOrders.list());
    if (seams_.fillBegun)
        seams_.fillBegun();
    model->reserveRows(count);
    int lastShown = 0;
    const int step = qMax(count / 20, 1);
    for (int i = 0; i < count; ++i) {
        if (i - lastShown > step) {
            lastShown = i;
            prgOrderLoadingStatus->setValue(i);
            prgOrderLoadingStatus->repaint();
        }
        model->AddOrderRow(*LoadedOrders[std::size_t(i)], i);
    }
    model->endFill();
    prgOrderLoadingStatus->setValue(prgOrderLoadingStatus->maximum());
    SizeOrderTreeColumns();
    // Nothing before here shows a message or runs events, which could
    // change the orders the texts are prepared from.
    model->takeFindFastBeside();
    if (seams_.treeFilled)
        seams_.treeFilled();
    w_.panDatabaseLoading->hide();
    tree->setEnabled(true);
    tree->show();
    treeBusy_ = false;

    if (model->rowCount() == 0)
        noOrderSelected();
    QModelIndex target = w_.rememberedOrder ? orderIndex(*w_.rememberedOrder) : QModelIndex();
    if (!target.isValid()) {
        if (w_.rememberedOrder)
            *w_.rememberedOrder = -1;
        target = model->index(0, 0);
    }
    if (target.isValid()) {
        tree->selectRow(target);
    }
    EnableSearchControls();
    if (refocus)
        tree->setFocus();
    findFastPreparing_->start();
    // After the orders were read again, the list's records, texts and rows
    // before them are gone now: their pages go back to the system rather
    // than stay with the program all day. A sort or hide change, which
    // lists the same records again, leaves the walk over the heap (a third
    // of its fill) to the next read.
    if (freeAfterFill_) {
        freeAfterFill_ = false;
        returnFreeHeapPages();
    }
}

void TOrderTreeController::RefreshOrderRow(TOrder &order)
{
    // The busy flag keeps the selection handler out; the tree stays enabled
    // so that it keeps the focus.
    auto *tree = w_.tree;
    treeBusy_ = true;
    const bool refreshed = tree->orderModel()->RefreshOrderRow(order);
    if (!refreshed) {
        treeBusy_ = false;
        FillOrderTree();
        return;
    }
    if (tree->currentIndex().isValid())
        tree->scrollTo(tree->currentIndex());
    treeBusy_ = false;
    findFastPreparing_->start();
    // The order was read again: so is its chart.
    order.ChartLoaded = true;
    order.ProgressChart().LoadFromStates(TdmOrders::dbKavelund(), order.MasterStatesID, order.OrderDueDate);
    order.ProgressChart().BackgroundColour = OrderRowColour(order);
    if (order.OrderID == SelectedOrderID && seams_.orderSelected)
        seams_.orderSelected(&order);
}

void TOrderTreeController::RefreshOrder(int orderID)
{
    auto reloadAll = [this] {
        LoadOrders();
        FillOrderTree();
    };
    TOrder *order = LoadedOrders.find(orderID);
    auto *tree = w_.tree;
    // A search or FindFast term may match the order or not after the change
    // (its lines, memos, e-mails): the list is read as the search reads it.
    if (!order || SearchActive || !tree->orderModel()->findFastTerm().isEmpty()) {
        reloadAll();
        return;
    }
    // Other orders show the same supplier's columns: when they changed, or
    // the order took another supplier, all are read again.
    const QVariantList supplier = SupplierColumnValues(*order);
    const QStringList listTexts = FinancialsListTexts(*order);
    TOrderLoader loader(TdmOrders::dbKavelund());
    if (LoadedOrders.refresh(loader, orderID) != TLoadedOrders::Refresh::Refreshed
        || SupplierColumnValues(*order) != supplier
        || !LoadedOrders.keepsPlace(TdmOrders::dbKavelund(), loadOptions(), orderID)) {
        reloadAll();
        return;
    }
    auto *model = tree->orderModel();
    const QModelIndex before = orderIndex(orderID);
    const bool wasOpen = before.isValid() && tree->isExpanded(before);
    RefreshOrderRow(*order);
    UpdateOrderRowIcons(*order);
    // As after a fill: the selected order's own row is current, opened.
    const QModelIndex row = orderIndex(orderID);
    if (row.isValid() && wasOpen && model->rowCount(row) > 0)
        tree->expand(row);
    if (row.isValid() && orderID == SelectedOrderID && tree->currentIndex() != row) {
        tree->selectRow(row);
    }
    if (seams_.orderRefreshed)
        seams_.orderRefreshed(FinancialsListTexts(*order) != listTexts);
}

QModelIndex TOrderTreeController::orderIndex(int orderID) const
{
    const TOrder *order = LoadedOrders.find(orderID);
    return order ? w_.tree->orderModel()->indexOfOrder(*order) : QModelIndex();
}

void TOrderTreeController::UpdateOrderRowIcons(const TOrder &order)
{
    w_.tree->orderModel()->UpdateOrderRowIcons(order);
}

void TOrderTreeController::selectionChanged()
{
    if (treeBusy_)
        return;
    const QModelIndexList rows = w_.tree->selectionModel()->selectedRows(0);
    if (rows.isEmpty())
        treePurchaseOrdersAfterSelectionChange();
    else
        treePurchaseOrdersItemSelectedChange(rows.first());
}

void TOrderTreeController::treePurchaseOrdersItemSelectedChange(const QModelIndex &index)
{
    if (treeBusy_ || !index.isValid())
        return;
    auto *model = w_.tree->orderModel();
    TOrder *order = model->orderAt(index);
    if (!order)
        return;
    const bool isLine = index.parent().isValid();
    if (!isLine && autoExpand_ && !w_.tree->isExpanded(index) && model->rowCount(index) > 0) {
        // A selected order opens; the one opened before closes again.
        if (expandedByAuto_.isValid() && expandedByAuto_ != index && model->findFastTerm().isEmpty())
            w_.tree->collapse(expandedByAuto_);
        expandedByAuto_ = index;
        w_.tree->expand(index);
    }
    if (order->OrderID == SelectedOrderID && order->ChartLoaded)
        return;
    // The panels follow at once, without events in between; disabling the
    // tree meanwhile would send its focus elsewhere (to the panel tabs).
    SelectedOrderID = order->OrderID;
    if (!order->ChartLoaded) {
        order->ChartLoaded = true;
        order->ProgressChart().LoadFromStates(TdmOrders::dbKavelund(), order->MasterStatesID, order->OrderDueDate);
    }
    order->ProgressChart().BackgroundColour = OrderRowColour(*order);
    if (seams_.orderSelected)
        seams_.orderSelected(order);
    if (w_.rememberedOrder)
        *w_.rememberedOrder = order->OrderID;
}

void TOrderTreeController::noOrderSelected()
{
    SelectedOrderID = -1;
    if (seams_.orderSelected)
        seams_.orderSelected(nullptr);
}

void TOrderTreeController::treePurchaseOrdersAfterSelectionChange()
{
    if (w_.tree->selectionModel()->hasSelection())
        return;
    if (w_.rememberedOrder)
        *w_.rememberedOrder = -1;
    noOrderSelected();
}

void TOrderTreeController::treePurchaseOrdersItemCollapse(const QModelIndex &index)
{
    if (treeBusy_ || SelectedOrderID < 0 || index.parent().isValid() || !w_.tree->currentIndex().isValid())
        return;
    autoExpand_ = false;
    auto on = qScopeGuard([this] { autoExpand_ = true; });
    if (expandedByAuto_ == index)
        expandedByAuto_ = QPersistentModelIndex();
    w_.tree->setCurrentIndex(index);
}

void TOrderTreeController::treePurchaseOrdersItemExpand(const QModelIndex &index)
{
    if (treeBusy_)
        return;
    const QModelIndex current = w_.tree->currentIndex();
    const QModelIndex currentRoot = current.parent().isValid() ? current.parent() : current;
    if (currentRoot.row() == index.row() && current.isValid())
        return;
    w_.tree->selectRow(index);
}

bool TOrderTreeController::sampleOrdersShown()
{
    return SampleOrdersShown(App().Settings);
}

void TOrderTreeController::hideRefused(const char *firstSentence)
{
    ShowInfoMessage(TranslateText(firstSentence) + twoBreaks()
                    + TranslateText("To remove the Sample Orders, uncheck the \"Sample Orders\" button above the Orders "
                                    "List on the main interface.")
                    + twoBreaks()
                    + TranslateText("If that option is not displayed, select the Tools->Options menu option, then "
                                    "uncheck the \"Sample Orders\" checkbox in the General tab."));
    App().Settings.ShowCompletedOrders = true;
    App().Settings.ShowCancelledOrders = true;
    setHideItemsTicked(false, false);
}

void TOrderTreeController::tbiShowCompletedOrdersClick()
{
    QAction *a = w_.command(QStringLiteral("tbiShowCompletedOrders"));
    App().Settings.ShowCompletedOrders = !(a && a->isChecked());
    if (sampleOrdersShown())
        hideRefused("You cannot hide Completed Orders while you are displaying Sample Orders.");
    LoadOrders();
    FillOrderTree();
}

void TOrderTreeController::tbiShowCancelledOrdersClick()
{
    QAction *a = w_.command(QStringLiteral("tbiShowCancelledOrders"));
    App().Settings.ShowCancelledOrders = !(a && a->isChecked());
    if (sampleOrdersShown())
        hideRefused("You cannot hide Cancelled Orders while you are displaying Sample Orders.");
    LoadOrders();
    FillOrderTree();
}

void TOrderTreeController::OrderTreeTabsClick()
{
    const int index = w_.tabs->currentIndex();
    if (w_.lastTabIndex && index == *w_.lastTabIndex)
        return;
    if (w_.lastTabIndex)
        *w_.lastTabIndex = index;
    w_.tabs->setEnabled(false);
    auto enable = qScopeGuard([this] { w_.tabs->setEnabled(true); });
    LoadOrders();
    FillOrderTree();
}

int TOrderTreeController::currentTab() const
{
    return w_.tabs->currentIndex();
}

void TOrderTreeController::showTab(int tab)
{
    if (tab != w_.tabs->currentIndex())
        w_.tabs->setCurrentIndex(tab); // runs OrderTreeTabsClick
}

void TOrderTreeController::ForgetSelection()
{
    if (w_.rememberedOrder)
        *w_.rememberedOrder = -1;
}

bool TOrderTreeController::SelectOrderByID(int orderID)
{
    auto *tree = w_.tree;
    const QModelIndex target = orderIndex(orderID);
    if (!target.isValid())
        return false;
    tree->selectRow(target);
    return SelectedOrderID == orderID;
}

void TOrderTreeController::txtSearchTermKeyPress()
{
    if (w_.txtSearchTerm->text().isEmpty()) {
        ShowInfoMessage(TranslateText("Please enter a Search Term before Searching."));
        return;
    }
    tbiSearchNowClick();
}

void TOrderTreeController::tbiSearchNowClick()
{
    if (SearchActive) {
        const int answer = ShowTaskMessage(TranslateText("A Search is currently in progress.") + twoBreaks()
                                               + TranslateText("Would you like to start a new Search?"),
                                           IconQuestion, ButtonYes | ButtonNo);
        if (answer != mrYes)
            return;
        tbiCancelSearchClick();
    }
    const QString term = w_.txtSearchTerm->text();
    if (term.isEmpty()) {
        ShowInfoMessage(TranslateText("Please enter a Search Term before Searching."));
        return;
    }
    if (!loadOptions().Search.anyGroup()) {
        ShowInfoMessage(TranslateText("You must select at least 1 Search Option before you can do a Search."));
        return;
    }
    if (w_.tabs->currentIndex() != TabAll)
        w_.tabs->setCurrentIndex(TabAll); // runs OrderTreeTabsClick
    // The search is tried before the list is emptied: one that finds nothing
    // leaves the list shown as it is.
    TOrderLoader loader(TdmOrders::dbKavelund());
    TOrderLoadOptions options = loadOptions();
    options.Search.Active = true;
    bool found = false;
    {
        WaitCursor wait;
        found = loader.FindsOrders(options);
    }
    if (!found) {
        ShowInfoMessage(TranslateText(QStringLiteral("PROGRAM_NAME was unable to find any Orders that match your Search Term."))
                            + twoBreaks() + TranslateText(QStringLiteral("The Search will be aborted.")));
        showSearchBox();
        return;
    }
    lblSearchTerm->setText(term);
    for (QAction *a : w_.searchBar->actions()) {
        if (w_.searchBar->widgetForAction(a) == lblSearchTerm)
            a->setVisible(true);
        else if (w_.searchBar->widgetForAction(a) == w_.txtSearchTerm)
            a->setVisible(false);
    }
    SearchActive = true;
    tbiCancelSearch->setVisible(true);
    loadOrders(loader);
    FillOrderTree();
}

void TOrderTreeController::SearchIncludeClick()
{
    if (!SearchActive)
        return;
    LoadOrders();
    FillOrderTree();
}

void TOrderTreeController::tbiCancelSearchClick()
{
    showSearchBox();
    SearchActive = false;
    LoadOrders();
    FillOrderTree();
}

void TOrderTreeController::showSearchBox()
{
    for (QAction *a : w_.searchBar->actions()) {
        if (w_.searchBar->widgetForAction(a) == lblSearchTerm)
            a->setVisible(false);
        else if (w_.searchBar->widgetForAction(a) == w_.txtSearchTerm)
            a->setVisible(true);
    }
    tbiCancelSearch->setVisible(false);
    w_.txtSearchTerm->clear();
    w_.txtSearchTerm->setFocus();
}

void TOrderTreeController::btnOrderTreeSearchClick()
{
    if (treeBusy_)
        return;
    WaitCursor wait;
    auto *tree = w_.tree;
    auto *model = tree->orderModel();
    const int selectedID = SelectedOrderID;
    treeBusy_ = true;
    stopFindFastOpening();
    model->setFindFastTerm(txtOrderTreeFindFast->text());
    const QString term = model->findFastTerm();
    const QModelIndex row = orderIndex(selectedID);
    if (term.isEmpty()) {
        tree->collapseAll();
    } else {
        findFastPreparing_->stop(); // the search prepared them all
        findFastOpened_.assign(std::size_t(model->rowCount()), 0);
        findFastToOpen_ = model->rowCount();
        // Two screens either side of the selection cover what the screen
        // shows wherever the selection lands on it. Without one the screen
        // keeps its top row, the order row the scroll bar counts to: no row
        // is open yet.
        const int margin = 2 * tree->rowsOnScreen();
        if (row.isValid()) {
            openFindFastRows(row.row() - margin, row.row() + margin, -1);
        } else {
            const int top = qMin(tree->verticalScrollBar()->value(), model->rowCount() - 1);
            openFindFastRows(top - margin, top + margin, top);
        }
    }
    expandedByAuto_ = QPersistentModelIndex();
    if (row.isValid()) {
        tree->selectRow(row);
    }
    treeBusy_ = false;
    openFindFastNearView();
    tree->viewport()->update();
    // The selected order's row is hidden now: nothing is selected.
    if (!row.isValid() && selectedID >= 0) {
        if (w_.rememberedOrder)
            *w_.rememberedOrder = -1;
        noOrderSelected();
    }
}

bool TOrderTreeController::FindFastPending() const
{
    return findFastPreparing_->isActive();
}

void TOrderTreeController::openFindFastRows(int first, int last, int topOrder)
{
    if (findFastToOpen_ == 0)
        return;
    first = qMax(first, 0);
    last = qMin(last, int(findFastOpened_.size()) - 1);
    std::vector<std::pair<int, int>> runs;
    for (int r = first; r <= last; ++r) {
        if (findFastOpened_[std::size_t(r)])
            continue;
        findFastOpened_[std::size_t(r)] = 1;
        --findFastToOpen_;
        if (!runs.empty() && runs.back().second == r - 1)
            runs.back().second = r;
        else
            runs.emplace_back(r, r);
    }
    if (runs.empty())
        return;
    // Opening a row selects nothing.
    const bool busy = treeBusy_;
    treeBusy_ = true;
    w_.tree->expandOrderRows(runs, topOrder);
    treeBusy_ = busy;
}

void TOrderTreeController::openFindFastNearView()
{
    if (findFastToOpen_ == 0)
        return;
    auto *tree = w_.tree;
    auto orderRow = [](const QModelIndex &i) { return i.parent().isValid() ? i.parent().row() : i.row(); };
    const QModelIndex top = tree->indexAt(QPoint(0, 0));
    if (!top.isValid())
        return;
    const QModelIndex bottom = tree->indexAt(QPoint(0, tree->viewport()->height() - 1));
    const int first = orderRow(top);
    const int last = bottom.isValid() ? orderRow(bottom) : tree->orderModel()->rowCount() - 1;
    openFindFastRows(first - tree->rowsOnScreen(), last + tree->rowsOnScreen(), first);
}

void TOrderTreeController::stopFindFastOpening()
{
    findFastOpened_.clear();
    findFastToOpen_ = 0;
}

bool TOrderTreeController::eventFilter(QObject *watched, QEvent *event)
{
    // A key may move anywhere (End, Page Down, a row's first letters): the
    // rows it moves over are all open first.
    if (watched == w_.tree && event->type() == QEvent::KeyPress && findFastToOpen_ > 0)
        openFindFastRows(0, w_.tree->orderModel()->rowCount() - 1, w_.tree->topOrderRow());
    return QObject::eventFilter(watched, event);
}
