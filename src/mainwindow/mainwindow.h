#pragma once

#include "core/lock/shareddatabase.h"
#include "core/startupload.h"
#include "core/users/usersession.h"
#include "documents/forms/programorderdocuments.h"
#include "exchange/actlink.h"
#include "exchange/forms/webupdate.h"
#include "orders/forms/ordercommandhost.h"
#include "orders/forms/orderoptionsservices.h"
#include "programservices.h"

#include <QDateTime>
#include <QHash>
#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class ChartRulesHost;
class ChartView;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabBar;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QListView;
class QTreeWidget;
class QWidget;
class TGraphicalStateChart;
class TOrder;
class TFinancialsPanels;
class TOrderTreeController;
class TOverdueAlerts;
class TOrderMemoList;
class TOrderSummaryPanel;
class TOrderTreeView;
class TSupplierPane;

// The program's main window: the frame, its life cycle, the command table
// and the run-time state the commands share. Each subsystem binds its own
// commands to the table through OrderCommandHost (see the Install...Commands
// functions of the forms/ folders), so the window holds no command's work.
// mainwindow.cpp holds the life cycle and the command table, mainpanels.cpp
// the panels and what they show, mainchart.cpp the progress charts.
class TfrmMainKavelundPurvexa : public QMainWindow, public OrderCommandHost, public StartupLoadHost
{
    Q_OBJECT
public:
    explicit TfrmMainKavelundPurvexa(QWidget *parent = nullptr, const QStringList &arguments = {});
    ~TfrmMainKavelundPurvexa() override;

    // A word handed over by a second start of the program. Returns 22 when
    // the word was a non-empty text, 0 otherwise; nothing happens while a
    // modal dialog is open.
    int WMCopyData(const QString &word);

    // Off from the first showing until the start-up load has opened the
    // database: the commands that need it follow (those that change data
    // only while it is writable and no archive is open), and so do the panels.
    void EnableCommands(bool enabled);
    void BuildNumberMasks();
    void ShowTodayDate();
    void LayoutMainPanels();
    void SizeSummaryGridColumns();
    // Brings the Financials, Product Quantities and Monthly Spend tabs up to
    // the loaded orders: the one on screen at once, the others when shown.
    void FillFinancialsSummary();
    void ResizeProgressCharts(bool redrawSelected);
    // Colours the panels that follow the selected order.
    void TintOrderPanels(QRgb colour);

    // -- progress charts -------------------------------------------------------

    // Shows the order's chart in imgOrderProgress (loading it on its first
    // showing), or the empty chart when order is null. The order tree calls
    // this when the selection changes; the order must stay alive while it is
    // selected (call again with null before the orders are freed).
    void ShowSelectedOrderChart(TOrder *order);
    // Mouse handling of imgOrderProgress, in bitmap coordinates.
    void imgOrderProgressMouseDown(Qt::MouseButton button, bool doubleClick, const QPoint &point);
    void imgOrderProgressMouseMove(const QPoint &point);
    // The status line of one stage under the chart, or only the cleared strip.
    void ShowStageStatus(bool clearOnly, int index);
    // What the chart rules ask of the program (log-in, users, the dialogs of
    // received items, stage e-mails and order PDFs). Null puts back the
    // window's own, made of its user session.
    void setChartRulesHost(ChartRulesHost *rules);
    ChartRulesHost &chartRulesHost() override;
    OrderDocuments &orderDocuments() override { return documents_; }
    ReferenceFormServices &referenceServices() override { return referenceServices_; }
    OptionsServices &optionsServices() override { return optionsServices_; }
    TGraphicalStateChart *noOrderChart() const { return noOrderChart_.get(); }
    void UpdateWebUpdateMenus();
    // The company logo for reports: the custom file when set and present,
    // else the built-in one.
    QPixmap LoadCompanyLogo();

    // -- what the commands need of the window (OrderCommandHost) ---------------

    SharedDatabaseSettings sharedDatabaseSettings() const override;
    bool archiveMode() const override { return ArchiveMode; }
    void setArchiveMode(bool on) override;
    void restartStartupLoad() override;
    // Runs the start-up load at once: it names the damage first.
    void databaseDamaged() override;
    // The start-up load, now: the damage named, or the file read again.
    void loadAsAtStart();
    bool loadOrdersPutAway() override;
    void reloadOrders() override;
    std::unique_ptr<LoadedOrdersKeeper> keepLoadedOrders() override;
    void updateRestoreMenuCaptions() override;
    void startUpdatePoll(int intervalMs) override;
    void stopUpdatePoll() override;
    void showLoggedInUser(const QString &caption) override;
    void saveSettings() override;
    SharedDatabase &sharedDatabase() override { return shared_; }
    UserSession &userSession() override { return users_; }
    QWidget *hostWindow() override { return this; }
    // A command of the window by its name ("tbiAddOrder").
    QAction *command(const QString &name) const override;
    void bindCommand(const QString &name, std::function<void()> handler) override;
    TOrder *selectedOrder() override;
    void refreshOrder(int orderID) override;
    TOrderTreeController &orderTree() override { return *orderTree_; }
    void repaintOrderTree() override;
    void repaintOrderChart() override;
    void refreshSummaryPanels() override;
    // The window catches up with edited options (WindowCommandHost).
    void buildNumberMasks() override { BuildNumberMasks(); }
    void fillFinancialsSummary() override { FillFinancialsSummary(); }
    void refreshSelectedOrderSummary() override;
    void reloadOrderMemos() override;
    void refreshEmailAccountItems() override;
    void applyReportPaperSize() override;
    void fillOrderTree() override { FillOrderTree(); }
    void updateWebUpdateMenus() override { UpdateWebUpdateMenus(); }

    // Makes the contact manager that the link's commands and the new order
    // from the contact manager use, each time one runs; null: not installed.
    void setContactManagerFactory(ContactManagerFactory factory) { contactManagerFactory_ = std::move(factory); }

    QMenu *menu(const QString &name) const { return menus_.value(name); }
    bool commandAvailable(const QString &name) const;

    // -- what the start-up load needs of the window ----------------------------

    void setOrderSearchEnabled(bool enabled) override;
    void showDatabaseConnection(const QString &caption, const QString &hint) override;
    void setOrderTreeVisible(bool visible) override;
    void setLoadingPanelVisible(bool visible) override;
    void showOrdersNotLoaded(const QString &why) override;
    bool ordersPutAway() const override;
    // A text in the loading panel, painted at once: the work that follows
    // keeps the event loop waiting.
    void showLoadingStatus(const QString &text);
    QStringList loadOrders(bool holdFailures) override;
    void enableCommands(bool enabled) override { EnableCommands(enabled); }
    void setDatabaseReadOnly(bool readOnly) override;
    bool firstRunFlag() const override { return FirstRunFlag; }
    void setFirstRunFlag(bool on) override { FirstRunFlag = on; }
    bool actOrderFlag() const override { return ActOrderFlag; }
    bool alertsPending() const override { return AlertsPending; }
    void setAlertsPending(bool on) override { AlertsPending = on; }
    void showSampleOrders() override;
    void startNewOrderFromAct() override;
    void showOverdueAlerts() override;

    // The order list: reloads the loaded orders, then rebuilds the tree and
    // selects the remembered order again. A command that changes orders ends
    // with this pair, unless it changed one order (refreshOrder).
    void LoadOrders();
    void FillOrderTree();
    // The selected order changed (null: none); the panels that show an
    // order follow it from here.
    void OrderSelected(TOrder *order);

    // -- run-time state the commands share ------------------------------------

    bool ChartsReady = false;
    bool FirstRunFlag = false;
    bool ActOrderFlag = false;
    bool ArchiveMode = false;
    // The database can only be read: the changing commands stay disabled.
    bool ReadOnlyDatabase = false;
    bool AlertsPending = true;
    QDateTime LastRefreshTime;
    int RememberedOrder = -1;
    // The order the panels show (-1: none); selectedOrder() finds its record.
    int SelectedOrderID = -1;
    // The chart shown in imgOrderProgress: the selected order's, or an empty one.
    TGraphicalStateChart *SelectedChart = nullptr;
    int LastTabIndex = 0;
    QString PriceMask;
    QString TaxMask;
    QString TotalsMask;
    QString MediumDateFormatText;
    QString DashedDateFormat;
    QDateTime DisplayedDay;

signals:
    // The one-shot start-up load is due (the first showing has ended).
    void startupLoadDue();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void buildPanels();
    void sizePanes();
    // The panes take the widths sizePanes gives them whenever the window's
    // width changes, until the user moves a divider.
    bool panesFollowWindow_ = true;
    void buildTimers();
    void buildCommands();
    void installCommands();
    void restorePosition();
    void savePosition();
    void bringToFront();
    void debugCheckpoint(int number);
    void applyViewMenuState();
    void RunFirstRunWizard();
    void WriteDefaultClassicHeaders();

    void tmrTodayUpdateTimer();
    void tmrLoadOrdersTimer();
    void tmrNewOrderFromACTTimer();
    void tbiRefreshDatabaseClick();
    void buildOrderTree();

    QStringList arguments_;
    struct CommandState {
        QAction *action = nullptr;
        unsigned conditions = 0; // MainCommand::Condition bits
        QString forwardsTo;
        std::function<void()> handler;
    };
    QAction *addCommand(const struct MainCommand &c, QWidget *parent);
    void buildMenu(QWidget *target, const std::vector<struct MainCommand> &table, size_t &i);
    // Runs the command's handler once its row's conditions allow it.
    void runCommand(const QString &name);
    // Enables each command by its handler and its row's conditions.
    void refreshCommandStates();

    QHash<QString, CommandState> commandStates_;
    QHash<QString, QAction *> commands_;
    // The database is open: NeedsLoadedDatabase is met.
    bool commandsEnabled_ = false;
    // Above zero while the window or a running command sets check marks
    // itself: check items act only on the user's changes.
    int programChecks_ = 0;
    void setCheckedQuietly(QAction *action, bool checked);
    QHash<QString, QMenu *> menus_;
    bool shownOnce_ = false;
    SharedDatabase shared_{*this};
    UserSession users_{*this};
    ProgramOrderDocuments documents_{*this};
    ProgramReferenceServices referenceServices_;
    OrderOptionsServices optionsServices_{*this};
    TOrderTreeController *orderTree_ = nullptr;
    TFinancialsPanels *financials_ = nullptr;
    TOverdueAlerts *overdueAlerts_ = nullptr;

    void createProgressCharts();
    void drawSelectedChart();
    std::unique_ptr<TGraphicalStateChart> noOrderChart_;
    std::unique_ptr<TGraphicalStateChart> emptyChart_;
    std::unique_ptr<ChartRulesHost> ownChartRules_;
    ChartRulesHost *chartRules_ = nullptr;

    // The window's parts, by the names other parts of the program and the
    // tests find them (objectName).
    QLabel *lblCurrentDay = nullptr;
    QLabel *lblDatabaseConnection = nullptr;
    QLabel *lblCurrentUser = nullptr;
    QLabel *lblOrderLoadingStatus = nullptr;
    QLabel *imgTopLeft = nullptr;
    QLabel *imgTopEmail = nullptr;
    QToolButton *btnEmailSelect = nullptr;
    ChartView *imgOrderProgress = nullptr;
    ChartView *imgMiddleBottom = nullptr;
    QTabBar *OrderTreeTabs = nullptr;
    QLineEdit *txtSearchTerm = nullptr;
    TOrderTreeView *treePurchaseOrders = nullptr;
    QWidget *panPurchaseOrderTree = nullptr;
    QWidget *panDatabaseLoading = nullptr;
    QTabWidget *pgcInfo = nullptr;
    QTabWidget *pgcOrderSummary = nullptr;
    QWidget *tabCustomerList = nullptr;
    QWidget *tabOrderSummary = nullptr;
    // The summary of the selected order on tabOrderSummary.
    TOrderSummaryPanel *summaryPanel_ = nullptr;
    // The PDF archive asked for at start runs once the orders are loaded.
    bool archivePdfsAfterLoad_ = false;
    // The Suppliers tab's pane; treeContactList is its list.
    TSupplierPane *supplierPane_ = nullptr;
    QListView *treeContactList = nullptr;
    QTreeWidget *treeTasklist = nullptr;
    QLineEdit *edTasks = nullptr;
    QLabel *lblTasks = nullptr;
    // The selected order's memos in treeTasklist, edTasks and lblTasks.
    TOrderMemoList *memoList_ = nullptr;
    QTableView *sgrdOrdersSummary = nullptr;
    QTableWidget *sgrdFinancialsSummary = nullptr;
    QTableWidget *sgrdOrderSentEmailLog = nullptr;
    QTableView *sgrdAllSentEmailLog = nullptr;
    QToolBar *tbOrdersList = nullptr;
    // The order list's second row of commands: sorting and the samples.
    QToolBar *tbOrdersListSort = nullptr;
    QToolBar *tbSearchOrdersList = nullptr;
    // Shows tbiArchivedDatabaseOpen beside the database's place.
    QToolButton *btnArchivedDatabase = nullptr;

    QTimer *tmrLoadOrders = nullptr;
    QTimer *tmrTodayUpdate = nullptr;
    QTimer *tmrDBUpdateCheck = nullptr;
    QTimer *tmrActivityDesktopAlert = nullptr;
    QTimer *tmrNewOrderFromACT = nullptr;
    ContactManagerFactory contactManagerFactory_;
    std::unique_ptr<WebUpdateHost> webUpdateHost_;
};
