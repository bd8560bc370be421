// A command that changed one order shows the change without reading the
// whole list again, unless the change may add, remove or move rows. Either
// way the tree (rows, their order, texts and pictures, the columns' and
// panes' widths), the selection, the panels that show the order and the
// summary tabs are what a full reload shows afterwards.

#include "core/appglobals.h"
#include "core/settings.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/addanorder.h"
#include "orders/forms/chartcommands.h"
#include "orders/forms/completeorder.h"
#include "orders/forms/followupdialogs.h"
#include "orders/forms/ordersummarypanel.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/forms/ordertreeview.h"
#include "orders/orderpdf.h"
#include "orders/ordertreemodel.h"
#include "support/dbrows.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/mainwindowpanels.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAction>
#include <QBrush>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

// Passed to useHomeFolders in init; cleanup hands Clock a null QDateTime after every test, so no
// test row starts with the time the one before it left.
const QDateTime Now(QDate(2025, 6, 10), QTime(9, 30));

using DbRows::execOk;

// A value of a cell as text; pictures by their pixels.
QString describe(const QVariant &v)
{
    // Pictures are drawn into a QImage and reduced to a hash of their bytes, so two screens
    // compare by pixels and not by object. Colours and brushes become ARGB hex, and every other
    // value, an invalid one included, becomes its toString text.
    QImage image;
    switch (v.typeId()) {
    case QMetaType::QPixmap: image = v.value<QPixmap>().toImage(); break;
    case QMetaType::QIcon: image = v.value<QIcon>().pixmap(16, 16).toImage(); break;
    case QMetaType::QImage: image = v.value<QImage>(); break;
    case QMetaType::QColor: return v.value<QColor>().name(QColor::HexArgb);
    case QMetaType::QBrush: return v.value<QBrush>().color().name(QColor::HexArgb);
    default: return v.toString();
    }
    // A null pixmap or image, or an icon with no 16 by 16 pixmap, reads "no picture" rather than
    // the hash of an empty buffer.
    if (image.isNull())
        return QStringLiteral("no picture");
    // Equal pixels in the same format give equal text. The hash is only ever compared between
    // screen() calls in one run.
    return QStringLiteral("picture %1").arg(qHash(QByteArrayView(image.constBits(), image.sizeInBytes())));
}

// Acts on the next dialog when it is a T; another one is closed.
template<class T>
void onNextDialog(std::function<void(T *)> act)
{
    // A dialog of a class other than T is rejected so the command that opened it can go on. The
    // act is moved into the handler, and a nested onNextDialog inside an act registers the next
    // dialog before the first one's button opens it.
    TestSupport::onNextModal([act = std::move(act)](QDialog *d) {
        if (auto *dialog = qobject_cast<T *>(d))
            act(dialog);
        else
            d->reject();
    });
}

// Each row becomes one string: for every column, seven roles (display, accessible text, tooltip,
// decoration, background, foreground and order ID), joined by '|'. With 3 columns that is 21
// cells.
void describeRow(const QAbstractItemModel &m, const QModelIndex &parent, int row, QStringList &out)
{
    QStringList cells;
    for (int c = 0; c < m.columnCount(parent); ++c) {
        const QModelIndex i = m.index(row, c, parent);
        for (int role : {int(Qt::DisplayRole), int(Qt::AccessibleTextRole), int(Qt::ToolTipRole),
                         int(Qt::DecorationRole), int(Qt::BackgroundRole), int(Qt::ForegroundRole),
                         int(TOrderTreeModel::OrderIDRole)})
            cells << describe(m.data(i, role));
    }
    // Line rows get a two-space indent, so which order a line belongs to shows in the flat list.
    out << (parent.isValid() ? QStringLiteral("  ") : QString()) + cells.join(QLatin1Char('|'));
}

} // namespace

// Each test gets a fresh sample database and main window from init, so one row's command never
// carries into the next.
class TstOrderRefresh : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandShowsWhatAReloadShows_data();
    void commandShowsWhatAReloadShows();
    void selectingAnotherOrderLeavesThePanes();

private:
    // The tree's rows and lines, the selection and the panels of the
    // selected order, as the user sees them.
    QStringList screen() const;
    // Maps a short name to the steps a user takes. Any name not matched is taken as a command's
    // name and triggered after the answers are set.
    void runCommand(const QString &command);

    // cleanup resets the window first, then the message service, then this database, so the window
    // is gone before the database it reads.
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TfrmMainKavelundPurvexa> w_;
};

// A new Sample database is made for every test and data row; the settings below hold for all of
// them.
void TstOrderRefresh::init()
{
    TestSupport::useHomeFolders(Now);
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    // Window settings are bound to this test's database path; the call reports failure by
    // returning false.
    QVERIFY(TestSupport::useWindowSettings(db_->path()));
    App().Settings.AutoSaveOrderPDF = false;
    App().Settings.PreviewOrderPrintout = false;
}

void TstOrderRefresh::cleanup()
{
    w_.reset();
    messages_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
}

// screen() turns to each summary tab and to the sent-mail log, then turns back to the tab it
// found, so repeated calls start from the same tab and the tab the test chose stays current for
// the command.
QStringList TstOrderRefresh::screen() const
{
    QStringList out;
    auto *tree = w_->findChild<TOrderTreeView *>();
    const QAbstractItemModel &m = *tree->model();
    // Only two levels are walked: the order rows, and the lines under each order.
    for (int r = 0; r < m.rowCount(); ++r) {
        describeRow(m, {}, r, out);
        const QModelIndex order = m.index(r, 0);
        for (int l = 0; l < m.rowCount(order); ++l)
            describeRow(m, order, l, out);
    }
    // With no current index this reads "current order -1 of order 0": an invalid index has no
    // parent, row -1, and its data gives 0.
    const QModelIndex current = tree->currentIndex();
    out << QStringLiteral("current %1 %2 of order %3")
               .arg(current.parent().isValid() ? QStringLiteral("line") : QStringLiteral("order"))
               .arg(current.row())
               .arg(current.data(TOrderTreeModel::OrderIDRole).toInt());
    // The tree's selected order and the order the panels show are both recorded, -1 for none, so a
    // mismatch between them shows in the comparison.
    const TOrder *selected = w_->orderTree().selectedOrder();
    out << QStringLiteral("selected %1, panels %2")
               .arg(selected ? selected->OrderID : -1)
               .arg(w_->selectedOrder() ? w_->selectedOrder()->OrderID : -1);
    // Each label on the order summary tab is recorded as objectName=text, in child order.
    for (const QLabel *label : w_->findChild<QWidget *>(QStringLiteral("tabOrderSummary"))->findChildren<QLabel *>())
        out << label->objectName() + QLatin1Char('=') + label->text();
    auto *memos = w_->findChild<QTreeWidget *>(QStringLiteral("treeTasklist"));
    for (int i = 0; i < memos->topLevelItemCount(); ++i)
        out << QStringLiteral("memo %1 %2").arg(memos->topLevelItem(i)->text(0)).arg(memos->topLevelItem(i)->checkState(0));
    auto *mails = w_->findChild<QTableWidget *>(QStringLiteral("sgrdOrderSentEmailLog"));
    // Only the number of rows in the order's own e-mail log is kept.
    out << QStringLiteral("e-mails %1").arg(mails->rowCount());
    // Chart stages are counted only when an order is selected.
    if (selected)
        out << QStringLiteral("chart stages %1").arg(selected->ProgressChart().count());
    // The columns fit the widest amount and number, the list's pane the
    // longest names and lines.
    QStringList widths;
    // One width for each model column, in column order.
    for (int c = 0; c < tree->model()->columnCount(); ++c)
        widths << QString::number(tree->columnWidth(c));
    out << QStringLiteral("columns ") + widths.join(QLatin1Char(' '));
    // value(0) gives 0 when the splitter reports no sizes.
    out << QStringLiteral("list pane %1").arg(w_->findChild<QSplitter *>(QStringLiteral("splMain"))->sizes().value(0));
    // Each summary tab as it shows when the user turns to it.
    auto *pager = w_->findChild<QTabWidget *>(QStringLiteral("pgcInfo"));
    auto *panels = w_->findChild<TFinancialsPanels *>();
    QWidget *shown = pager->currentWidget();
    // Each tab is made current before it is read, as the user would see it.
    for (QWidget *tab : {panels->tabFinancials, panels->tabSummary, panels->tabMonthlySummary}) {
        pager->setCurrentWidget(tab);
        out << tab->objectName() + QLatin1Char(':') << TestSupport::summaryTabShown(*panels, tab);
    }
    // The log of all sent mails as it shows when the user turns to it.
    pager->setCurrentWidget(pager->findChild<QWidget *>(QStringLiteral("tabAllSentEmails")));
    // The model is taken only after the tab is current, so it holds what that tab shows.
    const QAbstractItemModel *allMails = w_->findChild<QTableView *>(QStringLiteral("sgrdAllSentEmailLog"))->model();
    for (int r = 0; r < allMails->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < allMails->columnCount(); ++c)
            cells << allMails->index(r, c).data().toString();
        out << QStringLiteral("sent mail ") + cells.join(QLatin1Char('|'));
    }
    // Restoring the starting tab keeps screen() from changing which tab the command runs under.
    pager->setCurrentWidget(shown);
    return out;
}

void TstOrderRefresh::runCommand(const QString &command)
{
    // Clicking the lblTasks link, typing and pressing Return adds the memo "Phone Al" to the
    // selected order.
    if (command == "memo") {
        auto *link = w_->findChild<QLabel *>(QStringLiteral("lblTasks"));
        auto *edit = w_->findChild<QLineEdit *>(QStringLiteral("edTasks"));
        QTest::mouseClick(link, Qt::LeftButton);
        QTest::keyClicks(edit, QStringLiteral("Phone Al"));
        QTest::keyClick(edit, Qt::Key_Return);
    } else if (command == "memo ticked") {
        // Needs exactly one memo on the order. QTRY_COMPARE waits until the database shows the
        // tick, so the screen read next comes after the write.
        auto *list = w_->findChild<QTreeWidget *>(QStringLiteral("treeTasklist"));
        QCOMPARE(list->topLevelItemCount(), 1);
        list->topLevelItem(0)->setCheckState(0, Qt::Checked);
        QTRY_COMPARE(DbRows::count("Tasks where Completed <> 0 and OrderID = 1"), 1);
    } else if (command == "paid") {
        // The handler is registered before the click that opens the dialog; registering it after
        // would miss the dialog.
        onNextDialog<TfrmInvoicesAndPayments>([](TfrmInvoicesAndPayments *dialog) {
            dialog->cbInvoiced->setChecked(true);
            dialog->cbPaid->setChecked(true);
            dialog->btnNext->click();
        });
        // The panel's clicked signal is emitted directly instead of clicking the label.
        emit w_->findChild<TOrderSummaryPanel *>()->lblPaid->clicked();
    } else if (command == "received") {
        onNextDialog<TfrmEditReceivedOrderItems>([](TfrmEditReceivedOrderItems *dialog) {
            dialog->btnAllItemsArrived->click();
            dialog->btnClose->click();
        });
        w_->command("tbiEditReceivedOrderItems")->trigger();
    } else if (command == "next stage") {
        // The last stage open, and every item arrived: the order is
        // completed.
        messages_->answers = {mrYes, mrNo, mrNo};
        // Three answers are queued: yes to the first question, no to the two after it.
        onNextDialog<TfrmEditReceivedOrderItems>([](TfrmEditReceivedOrderItems *dialog) {
            dialog->btnAllItemsArrived->click();
            dialog->btnClose->click();
        });
        w_->command("tbiCompleteNextStage")->trigger();
    } else if (command == "renumbered") {
        // The summary dialog's handler is set inside the first dialog's act, just before btnNext
        // opens it, so the two dialogs are met in order.
        onNextDialog<TfrmMainAddAnOrder>([](TfrmMainAddAnOrder *step1) {
            step1->edPurchaseOrderNumber->setText(QStringLiteral("PO-0100"));
            onNextDialog<TfrmCompleteOrder>([](TfrmCompleteOrder *summary) { summary->btnFinish->click(); });
            step1->btnNext->click();
        });
        w_->command("tbiEditCustomerOrderBasics1")->trigger();
    } else if (command.startsWith("renamed") || command == "department") {
        // "renamed long" gives a name long enough to test the column and pane widths; "renamed"
        // and "department" use the short name, and "department" leaves the name alone and sets the
        // department code.
        const QString name = command == "renamed long"
            ? QStringLiteral("Aluminium bolts, countersunk heads, for the loading bay doors and their frames")
            : QStringLiteral("Aluminium bolts");
        const bool department = command == "department";
        onNextDialog<TfrmMainAddAnOrder>([name, department](TfrmMainAddAnOrder *step1) {
            if (department)
                step1->txtDepartmentCode->setText(QStringLiteral("Loading Bay"));
            else
                step1->edOrderName->setText(name);
            onNextDialog<TfrmCompleteOrder>([](TfrmCompleteOrder *summary) { summary->btnFinish->click(); });
            step1->btnNext->click();
        });
        w_->command("tbiEditCustomerOrderBasics1")->trigger();
    } else {
        // The status commands ask first; a status e-mail is declined.
        messages_->answers = {mrYes, mrNo, mrNo};
        // The command is looked up by its object name and triggered.
        w_->command(command)->trigger();
    }
}

void TstOrderRefresh::commandShowsWhatAReloadShows_data()
{
    // prepare is SQL run before login, listReadAgain is whether the model must reset, and shownTab
    // is the info tab made current before the command.
    QTest::addColumn<QString>("prepare");
    QTest::addColumn<int>("sort");
    QTest::addColumn<bool>("hideCompleted");
    QTest::addColumn<bool>("hideCancelled");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("findFast");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("listReadAgain");
    QTest::addColumn<QString>("shownTab");

    // An empty string means no preparation or no FindFast term.
    const QString none;
    const QString held = "update SupplierOrders set OrderOnHold = 1 where OrderID = 1";
    const QString cancelled = "update SupplierOrders set OrderCancelled = 1 where OrderID = 1";
    const int newest = int(OrderSort::MostRecentEntryAtTop);
    const QString tabSuppliers = "tabCustomerList";
    // Marks stages 1 and 2 completed on order 1's States row, so "next stage" completes the order.
    const QString allButLastStageDone = "update States set State1Completed = 1, State2Completed = 1 where StateID ="
                                        " (select MasterStatesID from SupplierOrders where OrderID = 1)";
    // listReadAgain is true only where the change can add, remove or move a row: under a FindFast
    // term, when the order leaves the list because a kind is hidden, or when the sort key changes.
    QTest::addRow("place on hold")
        << none << newest << false << false << int(TabAll) << none << "tbiOrderOnHold" << false << tabSuppliers;
    QTest::addRow("place on hold, orders tab, hide both")
        << none << newest << true << true << int(TabOrders) << none << "tbiOrderOnHold" << false << tabSuppliers;
    // With a term in the box, even a status change is expected to read the list again.
    QTest::addRow("place on hold under FindFast")
        << none << newest << false << false << int(TabAll) << "PO" << "tbiOrderOnHold" << true << tabSuppliers;
    QTest::addRow("remove from hold")
        << held << newest << false << false << int(TabAll) << none << "tbiRemoveOrderOnHold" << false << tabSuppliers;
    QTest::addRow("cancel")
        << none << newest << false << false << int(TabAll) << none << "tbiCancelOrder" << false << tabSuppliers;
    QTest::addRow("cancel, completed hidden")
        << none << newest << true << false << int(TabAll) << none << "tbiCancelOrder" << false << tabSuppliers;
    // Cancelled orders hidden: the cancelled order leaves the list, so the list must be read
    // again.
    QTest::addRow("cancel, cancelled hidden")
        << none << newest << false << true << int(TabAll) << none << "tbiCancelOrder" << true << tabSuppliers;
    QTest::addRow("restore")
        << cancelled << newest << false << false << int(TabAll) << none << "tbiRestoreOrder" << false << tabSuppliers;
    QTest::addRow("invoiced and paid")
        << none << newest << false << false << int(TabAll) << none << "paid" << false << tabSuppliers;
    // Sorting unpaid first, paying moves the order.
    QTest::addRow("invoiced and paid, unpaid first")
        << none << int(OrderSort::SortUnpaidThenMostRecentEntry) << false << false << int(TabAll)
        << none << "paid" << true << tabSuppliers;
    QTest::addRow("memo added")
        << none << newest << false << false << int(TabAll) << none << "memo" << false << tabSuppliers;
    QTest::addRow("memo ticked")
        << none << newest << false << false << int(TabAll) << none << "memo ticked" << false << tabSuppliers;
    QTest::addRow("received items")
        << none << newest << false << false << int(TabAll) << none << "received" << false << tabSuppliers;
    QTest::addRow("renamed by the wizard")
        << none << newest << false << false << int(TabAll) << none << "renamed" << false << tabSuppliers;
    // Sorting by description, renaming moves the order.
    QTest::addRow("renamed by the wizard, by description")
        << none << int(OrderSort::SortOrderDescription) << false << false << int(TabAll)
        << none << "renamed" << true << tabSuppliers;
    // The summary tab on screen follows at once.
    QTest::addRow("place on hold, financials shown")
        << none << newest << false << false << int(TabAll) << none << "tbiOrderOnHold" << false << "tabFinancials";
    QTest::addRow("remove from hold, product quantities shown")
        << held << newest << false << false << int(TabAll) << none << "tbiRemoveOrderOnHold" << false << "tabSummary";
    QTest::addRow("cancel, monthly spend shown")
        << none << newest << false << false << int(TabAll) << none << "tbiCancelOrder" << false << "tabMonthlySummary";
    QTest::addRow("renamed longer by the wizard, monthly spend shown")
        << none << newest << false << false << int(TabAll) << none << "renamed long" << false << "tabMonthlySummary";
    QTest::addRow("department changed by the wizard, monthly spend shown")
        << none << newest << false << false << int(TabAll) << none << "department" << false << "tabMonthlySummary";
    // The order's number shows in the log of all sent mails too: on screen
    // at once, or when its tab is next shown.
    QTest::addRow("renumbered by the wizard")
        << none << newest << false << false << int(TabAll) << none << "renumbered" << false << tabSuppliers;
    QTest::addRow("renumbered by the wizard, all sent e-mails shown")
        << none << newest << false << false << int(TabAll) << none << "renumbered" << false << "tabAllSentEmails";
    QTest::addRow("completed by its last stage")
        << allButLastStageDone << newest << false << false << int(TabAll) << none << "next stage" << false
        << "tabFinancials";
    // Completed orders hidden: the newly completed order leaves the list.
    QTest::addRow("completed by its last stage, completed hidden")
        << allButLastStageDone << newest << true << false << int(TabAll) << none << "next stage" << true
        << "tabFinancials";
}

void TstOrderRefresh::commandShowsWhatAReloadShows()
{
    QFETCH(QString, prepare);
    QFETCH(int, sort);
    QFETCH(bool, hideCompleted);
    QFETCH(bool, hideCancelled);
    QFETCH(int, tab);
    QFETCH(QString, findFast);
    QFETCH(QString, command);
    QFETCH(bool, listReadAgain);
    QFETCH(QString, shownTab);

    // The window is shown before the data is changed, and the data is changed before login.
    TestSupport::showMainWindow(*w_);
    // Order 1 authorised and with a delivery address, so that every command
    // and the wizard take it.
    QVERIFY(execOk("insert into ShippingAddresses (ShippingID, CompanyName, Address1, ShippingDefault) values "
                   "(1, 'Head Office', '1 High St', 1)"));
    QVERIFY(execOk("update SupplierOrders set OrderAuthorised = 1, ShippingAddressID = 1 where OrderID = 1"));
    // One sent e-mail for order 1, so both the order's mail log and the log of all sent mails have
    // a row; renumbering has to show in the second.
    QVERIFY(execOk("insert into EmailStore (\"To\", Title, DateSent, OrderID) values"
                   " ('sales@alder.example', 'Your order', '2026-01-05 10:00:00', 1)"));
    // Run before logInAndLoad, so the load reads the prepared state.
    if (!prepare.isEmpty())
        QVERIFY(execOk(prepare));
    // The sort and the hide settings are set before the load, so the first fill uses them.
    TSettings &s = App().Settings;
    s.SortOrder = sort;
    s.ShowCompletedOrders = !hideCompleted;
    s.ShowCancelledOrders = !hideCancelled;
    QVERIFY(TestSupport::logInAndLoad(*w_));
    // The tab is set before order 1 is selected, so the selection is made within that tab.
    w_->orderTree().showTab(tab);
    QVERIFY(w_->orderTree().SelectOrderByID(1));
    TOrderTreeController &tree = w_->orderTree();
    // The search runs, then order 1 is selected again; this also checks that order 1 is among the
    // rows the term keeps.
    if (!findFast.isEmpty()) {
        tree.txtOrderTreeFindFast->setText(findFast);
        tree.btnOrderTreeSearchClick();
        QVERIFY(tree.SelectOrderByID(1));
    }
    auto *pager = w_->findChild<QTabWidget *>(QStringLiteral("pgcInfo"));
    // The chosen info tab is made current and checked, since a wrong object name would leave
    // another tab showing.
    pager->setCurrentWidget(pager->findChild<QWidget *>(shownTab));
    QCOMPARE(pager->currentWidget()->objectName(), shownTab);
    const QStringList before = screen();

    // The spy is made after the first screen() call, so only resets caused by the command are
    // counted.
    QSignalSpy resets(w_->findChild<TOrderTreeView *>()->model(), &QAbstractItemModel::modelReset);
    runCommand(command);
    const QStringList after = screen();
    // An unchanged screen would make the match with a reload prove nothing.
    QVERIFY2(after != before, "the command changed nothing on the screen");
    QCOMPARE(!resets.isEmpty(), listReadAgain);
    // After the command, no .lck file may be left beside the database.
    QVERIFY(!QFileInfo::exists(QFileInfo(db_->path()).path() + "/KavelundPurvexa.lck"));

    // A full reload and fill is the reference: the screen after the command must equal it line for
    // line.
    w_->LoadOrders();
    w_->FillOrderTree();
    QCOMPARE(after, screen());
}

void TstOrderRefresh::selectingAnotherOrderLeavesThePanes()
{
    TestSupport::showMainWindow(*w_);
    // Order 1 placed, with its PDF, notes and open memos, invoiced but not
    // paid; order 2 completed and paid; order 3 a quote request: each
    // summary has other captions, states and buttons.
    QVERIFY(execOk("update SupplierOrders set OrderNoteEntry = 'Ring first', OrderInvoiced = 1 where OrderID = 1"));
    QVERIFY(TestSupport::logInAndLoad(*w_));
    // An empty file under order 1's PDF name is enough to enable btnShowPDF for that order only.
    TOrder *placed = w_->orderTree().LoadedOrders.find(1);
    QVERIFY(placed);
    QVERIFY(QDir().mkpath(OrderPdfFolder()));
    QFile pdf(OrderPdfFolder() + OrderPdfFileName(OrderPdfBaseName(*placed, OrderPdfKind::PurchaseOrder), 3));
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    pdf.close();
    auto *split = w_->findChild<QSplitter *>(QStringLiteral("splMain"));
    // The panes as the window gives them while the order is shown: a
    // wider window and back, as when the user resizes it.
    const auto panes = [&] {
        const QSize size = w_->size();
        w_->resize(size.width() + 40, size.height());
        QCoreApplication::processEvents();
        w_->resize(size);
        QCoreApplication::processEvents();
        return split->sizes();
    };
    // The baseline sizes, taken before this test calls SelectOrderByID.
    const QList<int> noneSelected = panes();
    auto *summary = w_->findChild<TOrderSummaryPanel *>();
    // Each order has a different kind of summary, and order 3 comes again after the other two.
    for (int order : {3, 1, 2, 3}) {
        QVERIFY(w_->orderTree().SelectOrderByID(order));
        QCoreApplication::processEvents();
        // The summary must be filled, not cleared, after each selection.
        QCOMPARE(summary->view().cleared, false);
        // The panes must match the baseline both right after the selection and after a resize.
        QCOMPARE(split->sizes(), noneSelected);
        QCOMPARE(panes(), noneSelected);
        // And the summary has the room its captions and states need.
        QVERIFY2(summary->width() >= summary->layout()->minimumSize().width(),
                 qPrintable(QStringLiteral("order %1: %2 of %3 px").arg(order).arg(summary->width())
                                .arg(summary->layout()->minimumSize().width())));
    }
    // Order 3 is selected after the loop, and no PDF file was made for it.
    QCOMPARE(summary->btnShowPDF->isEnabled(), false);
    QVERIFY(w_->orderTree().SelectOrderByID(1));
    QVERIFY(summary->btnShowPDF->isEnabled());
    // Order 1 was marked invoiced above, so its caption must say so.
    QCOMPARE(summary->lblInvoiced->text(), QStringLiteral("Invoiced"));
    QCOMPARE(panes(), noneSelected);
}

QTEST_MAIN(TstOrderRefresh)
#include "tst_orderrefresh.moc"
