// The main window's panels: the header, the order tree with its tabs and
// search, the summary, sent e-mails and memos of the selected order, the
// suppliers and financials, and what each of them shows.

#include "mainwindow.h"

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/forms/formparts.h"
#include "core/translation.h"
#include "documents/forms/documentservices.h"
#include "orders/forms/chartview.h"
#include "orders/forms/financialspanels.h"
#include "orders/forms/followupcommands.h"
#include "orders/forms/ordersummarypanel.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/forms/ordertreeview.h"
#include "orders/ordertreemodel.h"
#include "orders/forms/overduealerts.h"
#include "orders/orderrecords.h"
#include "platform/clock.h"
#include "reference/forms/referenceservices.h"
#include "reference/forms/supplierpane.h"
#include "reference/referencerows.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QLabel *label(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

template <class W>
W *named(W *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

// The order list's load shows its progress in the loading panel; a panel
// that says why nothing loads has none.
void showLoadingProgress(QWidget *panel, bool shown)
{
    if (auto *progress = panel->findChild<QProgressBar *>(QStringLiteral("prgOrderLoadingStatus")))
        progress->setVisible(shown);
}

} // namespace

void TfrmMainKavelundPurvexa::buildPanels()
{
    setWindowTitle(QStringLiteral("PROGRAM_NAME"));
    // The normal size fits a 1280 x 720 screen with its frame.
    FormParts::openAtSize(this, QSize(1260, 660));
    setMinimumSize(800, 600);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(8);
    setFont(f);

    auto *central = new QWidget(this);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(4, 4, 4, 4);

    // Header: company and user, e-mail account, today and the database.
    auto *header = new QHBoxLayout;
    imgTopLeft = label(QStringLiteral("imgTopLeft"), QString(), central);
    imgTopLeft->setMinimumWidth(220);
    imgTopEmail = label(QStringLiteral("imgTopEmail"), QString(), central);
    btnEmailSelect = named(new QToolButton(central), QStringLiteral("btnEmailSelect"));
    btnEmailSelect->setArrowType(Qt::DownArrow);
    btnEmailSelect->setAccessibleName(QStringLiteral("Select your Email Account"));
    lblCurrentUser = label(QStringLiteral("lblCurrentUser"), QStringLiteral("Not Logged In"), central);
    // The database's place may be a long path: it ends in "..." when the
    // header has no room, with the whole text in its tool tip.
    lblDatabaseConnection = named(new ElidedLabel(central), QStringLiteral("lblDatabaseConnection"));
    lblCurrentDay = label(QStringLiteral("lblCurrentDay"), QString(), central);
    header->addWidget(imgTopLeft);
    header->addWidget(lblCurrentUser);
    header->addWidget(imgTopEmail);
    header->addWidget(btnEmailSelect, 0, Qt::AlignBottom);
    header->addStretch();
    // An open archive says so here, where there is room in every language.
    btnArchivedDatabase = named(new QToolButton(central), QStringLiteral("btnArchivedDatabase"));
    btnArchivedDatabase->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnArchivedDatabase->setAutoRaise(true);
    btnArchivedDatabase->hide();
    header->addWidget(btnArchivedDatabase);
    header->addWidget(lblDatabaseConnection);
    header->addSpacing(16);
    header->addWidget(lblCurrentDay);
    outer->addLayout(header);

    auto *split = named(new QSplitter(Qt::Horizontal, central), QStringLiteral("splMain"));
    outer->addWidget(split, 1);

    // Left: the order tree with its tabs and search.
    panPurchaseOrderTree = named(new QWidget(split), QStringLiteral("panPurchaseOrderTree"));
    auto *left = new QVBoxLayout(panPurchaseOrderTree);
    left->setContentsMargins(0, 0, 0, 0);
    OrderTreeTabs = named(new QTabBar(panPurchaseOrderTree), QStringLiteral("OrderTreeTabs"));
    for (const char *tab : {"All", "Orders", "Quote Requests"})
        OrderTreeTabs->addTab(QLatin1String(tab));
    // Three short captions, each shown whole: the list's pane is at least as
    // wide as they are in the chosen language.
    OrderTreeTabs->setElideMode(Qt::ElideNone);
    OrderTreeTabs->setUsesScrollButtons(false);
    // Two rows of commands: one row would be wider than the list needs to be.
    tbOrdersList = named(new QToolBar(panPurchaseOrderTree), QStringLiteral("tbOrdersList"));
    tbOrdersListSort = named(new QToolBar(panPurchaseOrderTree), QStringLiteral("tbOrdersListSort"));
    for (QToolBar *bar : {tbOrdersList, tbOrdersListSort})
        bar->setIconSize(QSize(16, 16));
    tbSearchOrdersList = named(new QToolBar(panPurchaseOrderTree), QStringLiteral("tbSearchOrdersList"));
    txtSearchTerm = named(new QLineEdit(tbSearchOrdersList), QStringLiteral("txtSearchTerm"));
    tbSearchOrdersList->addWidget(txtSearchTerm);
    treePurchaseOrders = named(new TOrderTreeView(panPurchaseOrderTree), QStringLiteral("treePurchaseOrders"));
    // What a screen reader calls the parts that have no label beside them.
    txtSearchTerm->setAccessibleName(QStringLiteral("Full Search"));
    treePurchaseOrders->setAccessibleName(QStringLiteral("Orders"));
    panDatabaseLoading = named(new QWidget(panPurchaseOrderTree), QStringLiteral("panDatabaseLoading"));
    auto *loading = new QVBoxLayout(panDatabaseLoading);
    lblOrderLoadingStatus = label(QStringLiteral("lblOrderLoadingStatus"), QString(), panDatabaseLoading);
    loading->addWidget(lblOrderLoadingStatus);
    panDatabaseLoading->hide();
    left->addWidget(OrderTreeTabs);
    left->addWidget(tbOrdersList);
    left->addWidget(tbOrdersListSort);
    left->addWidget(tbSearchOrdersList);
    left->addWidget(treePurchaseOrders, 1);
    left->addWidget(panDatabaseLoading);
    // The summary measures its captions in the chosen language once it shows
    // the orders, after the window was first laid out.
    connect(treePurchaseOrders->orderModel(), &QAbstractItemModel::modelReset, this, [this] {
        if (panesFollowWindow_ && pgcInfo->isVisible())
            sizePanes();
    });

    // Middle: summary panels, the selected order's chart and its memos.
    auto *middle = named(new QWidget(split), QStringLiteral("panMiddle"));
    auto *mid = new QVBoxLayout(middle);
    mid->setContentsMargins(0, 0, 0, 0);
    pgcOrderSummary = named(new QTabWidget(middle), QStringLiteral("pgcOrderSummary"));
    tabOrderSummary = named(new QWidget(pgcOrderSummary), QStringLiteral("tabOrderSummary"));
    auto *summaryLayout = new QVBoxLayout(tabOrderSummary);
    // The panel keeps its own margins.
    summaryLayout->setContentsMargins(0, 0, 0, 0);
    summaryPanel_ = new TOrderSummaryPanel(*this, tabOrderSummary);
    summaryLayout->addWidget(summaryPanel_, 1);
    connect(summaryPanel_, &TOrderSummaryPanel::captionChanged, this,
            [this](const QString &caption) { pgcOrderSummary->setTabText(pgcOrderSummary->indexOf(tabOrderSummary), caption); });
    pgcOrderSummary->addTab(tabOrderSummary, QStringLiteral("Summary"));
    auto *tabOrderEmails = named(new QWidget(pgcOrderSummary), QStringLiteral("tabOrderSentEmails"));
    auto *mailLayout = new QVBoxLayout(tabOrderEmails);
    // Its columns come with their headers when the log is set up: until then
    // a screen reader finds no columns named only by numbers.
    sgrdOrderSentEmailLog = named(new QTableWidget(tabOrderEmails), QStringLiteral("sgrdOrderSentEmailLog"));
    sgrdOrderSentEmailLog->setAccessibleName(QStringLiteral("Sent Emails"));
    mailLayout->addWidget(sgrdOrderSentEmailLog);
    pgcOrderSummary->addTab(tabOrderEmails, QStringLiteral("Sent Emails"));
    mid->addWidget(pgcOrderSummary, 2);
    imgOrderProgress = named(new ChartView(middle), QStringLiteral("imgOrderProgress"));
    // Low enough to leave the summary its captions' lines in a window of
    // 1280 x 720.
    imgOrderProgress->setMinimumHeight(100);
    imgOrderProgress->setInset(4);
    imgOrderProgress->setAccessibleName(QStringLiteral("Progress Chart"));
    mid->addWidget(imgOrderProgress, 3);
    lblTasks = label(QStringLiteral("lblTasks"), QStringLiteral("Memos"), middle);
    treeTasklist = named(new QTreeWidget(middle), QStringLiteral("treeTasklist"));
    treeTasklist->setHeaderHidden(true);
    edTasks = named(new QLineEdit(middle), QStringLiteral("edTasks"));
    mid->addWidget(lblTasks);
    mid->addWidget(treeTasklist, 1);
    mid->addWidget(edTasks);
    memoList_ = new TOrderMemoList(*this, treeTasklist, edTasks, lblTasks, this);
    connect(summaryPanel_, &TOrderSummaryPanel::memosClicked, treeTasklist, [this] { treeTasklist->setFocus(); });

    // Right: suppliers, all sent e-mails and the chart of no order.
    auto *right = named(new QWidget(split), QStringLiteral("panRight"));
    auto *rl = new QVBoxLayout(right);
    rl->setContentsMargins(0, 0, 0, 0);
    pgcInfo = named(new QTabWidget(right), QStringLiteral("pgcInfo"));
    tabCustomerList = named(new QWidget(pgcInfo), QStringLiteral("tabCustomerList"));
    auto *cl = new QVBoxLayout(tabCustomerList);
    supplierPane_ = new TSupplierPane(*this, tabCustomerList);
    treeContactList = supplierPane_->treeContactList;
    cl->addWidget(supplierPane_);
    pgcInfo->addTab(tabCustomerList, QStringLiteral("Suppliers"));
    connect(supplierPane_, &TSupplierPane::captionChanged, this, [this](const QString &caption) {
        pgcInfo->setTabText(pgcInfo->indexOf(tabCustomerList), caption);
        // The count in the caption widens its tab.
        if (panesFollowWindow_ && pgcInfo->isVisible())
            sizePanes();
    });
    auto *tabAllEmails = named(new QWidget(pgcInfo), QStringLiteral("tabAllSentEmails"));
    auto *al = new QVBoxLayout(tabAllEmails);
    // A view over rows made when shown: a long history logs a mail per order.
    sgrdAllSentEmailLog = named(new QTableView(tabAllEmails), QStringLiteral("sgrdAllSentEmailLog"));
    sgrdAllSentEmailLog->setAccessibleName(QStringLiteral("All Sent Emails"));
    al->addWidget(sgrdAllSentEmailLog);
    pgcInfo->addTab(tabAllEmails, QStringLiteral("All Sent Emails"));
    // Five tabs on a narrow pane: each keeps its whole caption, and Qt's
    // arrows beside them, named in the language, bring the others into sight.
    QTabBar *infoTabs = pgcInfo->tabBar();
    infoTabs->setElideMode(Qt::ElideNone);
    infoTabs->setUsesScrollButtons(true);
    if (auto *arrow = infoTabs->findChild<QToolButton *>(QStringLiteral("ScrollLeftButton"), Qt::FindDirectChildrenOnly))
        arrow->setAccessibleName(QStringLiteral("Scroll Left"));
    if (auto *arrow = infoTabs->findChild<QToolButton *>(QStringLiteral("ScrollRightButton"), Qt::FindDirectChildrenOnly))
        arrow->setAccessibleName(QStringLiteral("Scroll Right"));
    rl->addWidget(pgcInfo, 3);
    imgMiddleBottom = named(new ChartView(right, false), QStringLiteral("imgMiddleBottom"));
    imgMiddleBottom->setMinimumHeight(120);
    imgMiddleBottom->setMaximumWidth(375);
    imgMiddleBottom->setAccessibleName(QStringLiteral("Progress Chart Status"));
    rl->addWidget(imgMiddleBottom, 2);

    // The grids' panels set their headings when they fill them; until then
    // Qt's numbered headers ("1 2 3") would stand in for real ones.
    for (QTableView *grid : {static_cast<QTableView *>(sgrdOrderSentEmailLog), sgrdAllSentEmailLog}) {
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
    }

    split->setChildrenCollapsible(false);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    split->setStretchFactor(2, 0);
    split->installEventFilter(this);
    connect(split, &QSplitter::splitterMoved, this, [this] { panesFollowWindow_ = false; });
    setCentralWidget(central);
}

void TfrmMainKavelundPurvexa::sizePanes()
{
    auto *split = findChild<QSplitter *>(QStringLiteral("splMain"));
    const int room = split->width() - 2 * split->handleWidth();
    // The right pane as wide as its five tabs in the chosen language.
    const int frame = pgcInfo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    int right = pgcInfo->tabBar()->sizeHint().width() + 2 * frame;
    // The order list as wide as its bars and tabs, and wide enough for a
    // name or an item line of a usual length beside its picture. The panes'
    // widths never follow the orders' texts, as the supplier pane's never
    // follows a name: a longer name or line is cut or wraps within the list.
    int leftLeast = panPurchaseOrderTree->minimumSizeHint().width();
    for (const QToolBar *bar : {tbOrdersList, tbOrdersListSort, tbSearchOrdersList})
        leftLeast = qMax(leftLeast, bar->sizeHint().width());
    // The summary with its captions on one line and its tabs whole; on a
    // narrow screen its captions break between words.
    const int middleLeast = split->widget(1)->minimumSizeHint().width();
    const int middleWanted = middleLeast + summaryPanel_->sizeHint().width() - summaryPanel_->minimumSizeHint().width();
    const int wanted = qMax(leftLeast, treePurchaseOrders->widthForLetters(32));
    // An item line of that length in two lines.
    const int readable = qMax(leftLeast, treePurchaseOrders->widthForLetters(16));
    // A narrow window takes from the list before the summary's captions;
    // a wide one gives the rest to the summary and its chart.
    int left = qMax(leftLeast, qMin(wanted, room - right - middleWanted));
    // Where that would leave the list too narrow for such lines to read in
    // two lines, the right-hand panels (their tabs scroll), then the summary
    // (its captions break) yield first.
    if (room - right - middleWanted < readable) {
        const int rightLeast = split->widget(2)->minimumSizeHint().width();
        left = qMax(leftLeast, qMin(readable, room - rightLeast - middleLeast));
        right = qMax(rightLeast, qMin(right, room - left - middleWanted));
    }
    split->setSizes({left, room - left - right, right});
}

bool TfrmMainKavelundPurvexa::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && panesFollowWindow_ && watched->objectName() == QLatin1String("splMain"))
        sizePanes();
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMainKavelundPurvexa::buildOrderTree()
{
    TOrderTreeController::Widgets w;
    w.window = this;
    w.panPurchaseOrderTree = panPurchaseOrderTree;
    w.tree = treePurchaseOrders;
    w.tabs = OrderTreeTabs;
    w.searchBar = tbSearchOrdersList;
    w.txtSearchTerm = txtSearchTerm;
    w.panDatabaseLoading = panDatabaseLoading;
    w.lblOrderLoadingStatus = lblOrderLoadingStatus;
    w.command = [this](const QString &name) { return command(name); };
    w.rememberedOrder = &RememberedOrder;
    w.lastTabIndex = &LastTabIndex;
    w.lastRefreshTime = &LastRefreshTime;
    w.priceMask = &PriceMask;
    w.totalsMask = &TotalsMask;
    TOrderTreeController::Seams seams;
    seams.orderSelected = [this](TOrder *order) {
        OrderSelected(order);
        DocumentServices::FillOrderSentEmailGrid(this, order);
    };
    seams.clearOrderSummary = [this] { summaryPanel_->ClearOrderSummary(); };
    // The log of all sent e-mails and the suppliers' names are read beside
    // the orders: a long history logs a mail per order, and a contacts
    // import brings hundreds of thousands of suppliers.
    seams.loadBegun = [this] {
        DocumentServices::FillAllSentEmailGrid(this);
        supplierPane_->ReadSupplierListAhead();
    };
    seams.ordersLoaded = [this] { shared_.MarkRefreshed(); };
    seams.fillBegun = [this] { financials_->PrepareBeside(OrderTreeTab(orderTree_->currentTab())); };
    seams.treeFilled = [this] {
        supplierPane_->FillSupplierList();
        FillFinancialsSummary();
    };
    seams.orderRefreshed = [this](bool listTextsChanged) {
        DocumentServices::AllSentEmailsChanged(this);
        financials_->RefreshOrder(OrderTreeTab(orderTree_->currentTab()), listTextsChanged);
        SizeSummaryGridColumns();
    };
    orderTree_ = new TOrderTreeController(w, std::move(seams), this);

    // The summaries of the loaded orders, beside the suppliers.
    financials_ = new TFinancialsPanels(
        orderTree_->LoadedOrders.list(),
        [] {
            QString symbol;
            GetDefaultCurrencySymbol(true, symbol);
            return symbol;
        },
        pgcInfo);
    financials_->setClock([] { return Clock::now(); });
    sgrdFinancialsSummary = financials_->sgrdFinancialsSummary;
    sgrdOrdersSummary = financials_->sgrdOrdersSummary;
    int at = pgcInfo->indexOf(tabCustomerList);
    pgcInfo->insertTab(++at, financials_->tabFinancials, QStringLiteral("Financials"));
    pgcInfo->insertTab(++at, financials_->tabSummary, QStringLiteral("Product Quantities"));
    pgcInfo->insertTab(++at, financials_->tabMonthlySummary, QStringLiteral("Monthly Spend"));

    TOverdueAlerts::Seams alertSeams;
    alertSeams.loadedOrders = [this]() -> const TOrderList & { return orderTree_->LoadedOrders.list(); };
    alertSeams.selectOrder = [this](int orderID) { orderTree_->SelectOrderByID(orderID); };
    alertSeams.mediumDate = [this](const QDateTime &date) { return FormatDateTime(MediumDateFormatText, date); };
    alertSeams.modalDialogOpen = [] { return ModalDialogOpen(); };
    alertSeams.now = [] { return Clock::now(); };
    overdueAlerts_ = new TOverdueAlerts(this, std::move(alertSeams));
}

void TfrmMainKavelundPurvexa::LoadOrders()
{
    orderTree_->LoadOrders();
}

void TfrmMainKavelundPurvexa::FillOrderTree()
{
    orderTree_->FillOrderTree();
}

TOrder *TfrmMainKavelundPurvexa::selectedOrder()
{
    return orderTree_ ? orderTree_->LoadedOrders.find(SelectedOrderID) : nullptr;
}

void TfrmMainKavelundPurvexa::refreshOrder(int orderID)
{
    orderTree_->RefreshOrder(orderID);
}

void TfrmMainKavelundPurvexa::repaintOrderTree()
{
    treePurchaseOrders->viewport()->update();
}

void TfrmMainKavelundPurvexa::refreshSummaryPanels()
{
    // The financial panels join here when they come.
    summaryPanel_->FillOrderSummary(selectedOrder());
}

void TfrmMainKavelundPurvexa::refreshSelectedOrderSummary()
{
    const TOrder *order = selectedOrder();
    if (order && !order->Items.empty() && treePurchaseOrders->currentIndex().isValid())
        refreshSummaryPanels();
}

void TfrmMainKavelundPurvexa::reloadOrderMemos()
{
    memoList_->LoadOrderMemos(selectedOrder());
}

void TfrmMainKavelundPurvexa::OrderSelected(TOrder *order)
{
    ShowSelectedOrderChart(order);
    summaryPanel_->FillOrderSummary(order);
    memoList_->LoadOrderMemos(order);
    if (order)
        supplierPane_->selectSupplier(order->SupplierID);
}

void TfrmMainKavelundPurvexa::LayoutMainPanels()
{
    ReferenceServices::LayoutSupplierPane(this);
    SizeSummaryGridColumns();
    pgcInfo->show();
}

void TfrmMainKavelundPurvexa::SizeSummaryGridColumns()
{
    if (sgrdFinancialsSummary->columnCount() > 0)
        sgrdFinancialsSummary->setColumnWidth(0, qMax(50, sgrdFinancialsSummary->parentWidget()->width() - 30));
    if (sgrdOrdersSummary->model()->columnCount() > 2) {
        const int w = sgrdOrdersSummary->parentWidget()->width() - sgrdOrdersSummary->columnWidth(1) -
                      sgrdOrdersSummary->columnWidth(2) - 30;
        sgrdOrdersSummary->setColumnWidth(0, qMax(50, w));
    }
}

void TfrmMainKavelundPurvexa::FillFinancialsSummary()
{
    financials_->Refresh(OrderTreeTab(orderTree_->currentTab()));
    SizeSummaryGridColumns();
}

void TfrmMainKavelundPurvexa::setOrderSearchEnabled(bool enabled)
{
    tbSearchOrdersList->setEnabled(enabled);
    if (enabled)
        orderTree_->EnableSearchControls();
    else
        orderTree_->DisableSearchControls();
}

void TfrmMainKavelundPurvexa::showDatabaseConnection(const QString &caption, const QString &hint)
{
    lblDatabaseConnection->setText(caption);
    lblDatabaseConnection->setToolTip(hint);
}

void TfrmMainKavelundPurvexa::setOrderTreeVisible(bool visible)
{
    treePurchaseOrders->setVisible(visible);
}

void TfrmMainKavelundPurvexa::setLoadingPanelVisible(bool visible)
{
    if (visible) {
        lblOrderLoadingStatus->setText(TranslateText(QStringLiteral("Loading your Orders...")));
        showLoadingProgress(panDatabaseLoading, true);
    }
    panDatabaseLoading->setVisible(visible);
}

void TfrmMainKavelundPurvexa::showOrdersNotLoaded(const QString &why)
{
    orderTree_->putAway(true);
    treePurchaseOrders->hide();
    lblOrderLoadingStatus->setText(why);
    showLoadingProgress(panDatabaseLoading, false);
    panDatabaseLoading->show();
}

bool TfrmMainKavelundPurvexa::ordersPutAway() const
{
    return orderTree_ && orderTree_->isPutAway();
}

void TfrmMainKavelundPurvexa::showLoadingStatus(const QString &text)
{
    lblOrderLoadingStatus->setText(text);
    lblOrderLoadingStatus->repaint();
}

void TfrmMainKavelundPurvexa::showLoggedInUser(const QString &caption)
{
    lblCurrentUser->setText(caption);
}
