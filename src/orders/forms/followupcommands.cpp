/*
 * Runs the follow-up commands on the order selected in the main window (checking off received
 * items, setting the invoice and payment flags, editing the note) and drives the memo list beside
 * it. Each command first asks the refusals that need no lock, then begins a GuardedCommand, runs
 * its dialog, calls changed(false) once the user's choice is taken, and then refreshes the host's
 * order row, summary panels or tree. TOrderMemoList turns the link into an edit, adds the edit's
 * text on Enter or when focus leaves, and defers each tick's write through a zero-delay timer so
 * the list is rebuilt outside the item's own signal. Its filling_ counter keeps itemChanged from
 * treating the code's own check-state updates as user ticks.
 */
#include "orders/forms/followupcommands.h"

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/forms/commandrunner.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "core/textcontrast.h"
#include "orders/forms/followupdialogs.h"
#include "orders/forms/ordercommandhost.h"
#include "orders/forms/orderdocuments.h"
#include "orders/ordermemos.h"
#include "orders/ordernotes.h"
#include "orders/orderpdf.h"
#include "orders/orderrecords.h"
#include "orders/orderstatus.h"
#include "orders/progresschart.h"
#include "platform/clock.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Every database call in this file takes its connection through this helper, including the
// transaction and the save it wraps in EditInvoicesClick.
QSqlDatabase db()
{
    return TdmOrders::dbKavelund();
}

// Nothing can be received before the authorisation stage is completed. The
// chart is read from the file when the order's own was not shown yet.
bool authorised(const TOrder &o)
{
    // A chart without an authorisation stage always counts as authorised; otherwise only stage 0
    // is looked at, so the authorisation stage is taken to be the first one.
    auto check = [](const TGraphicalStateChart &chart) {
        return !chart.HasAuthorisationStage() || chart.stage(0).Completed;
    };
    if (o.ChartLoaded)
        return check(o.ProgressChart());
    // A chart with no parent is built from the order's MasterStatesID and due date only for this
    // check and is dropped when the function returns.
    TGraphicalStateChart chart(nullptr);
    chart.LoadFromStates(db(), o.MasterStatesID, o.OrderDueDate);
    return check(chart);
}

// Why the received items of this order cannot be checked off; empty when
// they can.
QString receivedItemsRefusal(const OrderCommandHost &host, const TOrder &o)
{
    // The refusals are tried in this order and only the first applies; an order that is both
    // cancelled and on hold reports only the cancellation.
    if (o.Quote)
        return TranslateText("You cannot Check-off Received Items for a Quote.");
    if (o.OrderCancelled)
        return TranslateText("You cannot Check-off Received Items for Orders that have been Cancelled.  Please "
                             "restore this order first by selecting the \"%1\" menu option.")
            .arg(RestoreOrderMenuPath(host));
    if (o.OrderOnHold)
        return TranslateText("You cannot Check-off Received Items for Orders that are On-Hold.  Please remove the "
                             "On-Hold status from this order first by selecting the \"%1\" menu option.")
            .arg(RemoveOnHoldMenuPath(host));
    // Reached only after the plain flag checks pass; when the order's chart was not loaded it
    // reads the states from the database.
    if (!authorised(o))
        return TranslateText("You cannot Check-off Received Items for Orders that have not been Authorised.  Please "
                             "Authorise this order first by completing the 'Order Authorisation' stage.");
    if (o.OrderCompleted)
        return TranslateText("You cannot Check-off Received Items for an Order that has been Completed.");
    return {};
}

} // namespace

void EditReceivedOrderItemsClick(OrderCommandHost &host)
{
    // The command table refused it when no order was selected.
    TOrder *order = host.selectedOrder();
    // With no selected order the command does nothing and shows nothing.
    if (!order)
        return;
    // The refusal is shown before any lock is taken, so a quote or a cancelled, on-hold,
    // unauthorised or completed order never begins a guarded command.
    if (const QString refusal = receivedItemsRefusal(host, *order); !refusal.isEmpty()) {
        ShowInfoMessage(refusal);
        return;
    }
    // The ID is taken before the dialog runs, and both the dialog and the later refresh use it
    // instead of the order pointer.
    const int orderID = order->OrderID;
    GuardedCommand cmd(host, Right::Edit, ActionText(Actions::CheckOffReceivedItems, OrderDisplayNumber(*order)));
    if (!cmd.begun())
        return;
    // The dialog writes its rows in one short transaction when it is closed.
    if (ShowReceivedItemsDialog(host.hostWindow(), orderID)) {
        // Reached only when the dialog was accepted, which the dialog allows only after its rows
        // were stored; Cancel leaves the command without changed.
        cmd.changed(false);
        host.refreshOrder(orderID);
    }
}

void EditInvoicesClick(OrderCommandHost &host)
{
    TOrder *order = RequireSelectedOrder(host);
    if (!order)
        return;
    GuardedCommand cmd(host, Right::Edit, ActionText(Actions::UpdateInvoicesAndPayments, OrderDisplayNumber(*order)));
    if (!cmd.begun())
        return;
    // Unlike the received-items refusals, this check runs only once the command has begun.
    if (order->OrderCancelled) {
        ShowInfoMessage(TranslateText("You cannot edit orders that have been Cancelled.  Please restore this order "
                                      "first by selecting the \"%1\" menu option.")
                            .arg(RestoreOrderMenuPath(host)));
        return;
    }
    // The dialog opens with the order's current flags, and the new choices are read back only when
    // it was accepted.
    bool invoiced = order->OrderInvoiced;
    bool paid = order->OrderPaid;
    {
        // The inner braces destroy the dialog and its ModalDialogScope before anything is applied
        // or stored.
        TfrmInvoicesAndPayments dialog(host.hostWindow());
        dialog.cbInvoiced->setChecked(invoiced);
        dialog.cbPaid->setChecked(paid);
        ModalDialogScope modal;
        if (dialog.exec() != QDialog::Accepted)
            return;
        invoiced = dialog.cbInvoiced->isChecked();
        paid = dialog.cbPaid->isChecked();
    }
    // The others reload even when nothing changed, as the dialog was run.
    cmd.changed(false);
    // The flags and their dates are kept so that a failed store can put the in-memory order back
    // as it was.
    const bool wasInvoiced = order->OrderInvoiced;
    const bool wasPaid = order->OrderPaid;
    const QDateTime invoicedDate = order->OrderInvoicedDate;
    const QDateTime paidDate = order->OrderPaidDate;
    // Sets the flags and their dates at Clock::now(); a false result returns before any
    // transaction, and the panels and tree are not refreshed.
    if (!ApplyInvoicesAndPayments(*order, invoiced, paid, Clock::now()))
        return;
    TransactionScope tx(db());
    // The three steps short-circuit: a failed begin skips the save and a failed save skips the
    // commit, and each of these failures restores the kept values.
    if (!tx.begun() || !SaveOrderStatus(*order, db(), order->OrderCancelled) || !tx.commit()) {
        // Nothing was stored: the screen shows the stored flags again.
        order->OrderInvoiced = wasInvoiced;
        order->OrderInvoicedDate = invoicedDate;
        order->OrderPaid = wasPaid;
        order->OrderPaidDate = paidDate;
    }
    // The panels and tree refresh whether the store succeeded or the old flags were put back.
    host.refreshSummaryPanels();
    host.repaintOrderTree();
    // The row shows the stored flags (the unpaid picture, the place in a
    // sort by payment).
    host.refreshOrder(order->OrderID);
}

void NotesClick(OrderCommandHost &host)
{
    TOrder *order = RequireSelectedOrder(host);
    if (!order)
        return;
    GuardedCommand cmd(host, Right::Edit, ActionText(Actions::EditOrderNotes, OrderDisplayNumber(*order)));
    if (!cmd.begun())
        return;
    TfrmOrdersNotes dialog(host.hostWindow());
    dialog.LoadOrderNote(order->OrderID);
    ModalDialogScope modal;
    // Finish stores the note itself (one short transaction) and stays open
    // when that failed.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The in-memory note is cut to 255 characters, the same limit the dialog's edit has.
    order->OrderNoteEntry = dialog.noteText().left(255);
    cmd.changed(false);
    // The order's PDF is saved again once the note has changed.
    host.orderDocuments().saveOrderPdf(*order);
    host.refreshSummaryPanels();
}

void InstallFollowUpCommands(OrderCommandHost &host)
{
    // The lambda captures host by reference, so host must outlive the bound command.
    host.bindCommand(QStringLiteral("tbiEditReceivedOrderItems"), [&host] { EditReceivedOrderItemsClick(host); });
}

// -- memos ------------------------------------------------------------------------

TOrderMemoList::TOrderMemoList(OrderCommandHost &host, QTreeWidget *list, QLineEdit *edit, QLabel *link,
                               QObject *parent)
    : QObject(parent)
    , host_(host)
    , treeTasklist(list)
    , edTasks(edit)
    , lblTasks(link)
{
    // A flat one-column list without header or sorting keeps the memos in the order LoadOrderMemos
    // adds them.
    treeTasklist->setHeaderHidden(true);
    treeTasklist->setRootIsDecorated(false);
    treeTasklist->setSortingEnabled(false);
    treeTasklist->setColumnCount(1);
    treeTasklist->setAccessibleName(TranslateText("Memos"));
    // New memos are limited to 99 characters here; addMemo stores the trimmed text.
    edTasks->setMaxLength(99);
    edTasks->setAccessibleName(TranslateText("New Memo"));
    edTasks->hide();
    // A plain-text link (grey, underlined) holding its English text: the
    // window's translation pass translates it with the window's other texts.
    // A click, Enter or Space opens the edit.
    lblTasks->setTextFormat(Qt::PlainText);
    lblTasks->setText(QStringLiteral("Click for new Memo"));
    QFont font = lblTasks->font();
    font.setUnderline(true);
    lblTasks->setFont(font);
    QPalette pal = lblTasks->palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgb(QuietTextColour));
    lblTasks->setPalette(pal);
    lblTasks->setCursor(Qt::PointingHandCursor);
    lblTasks->setFocusPolicy(Qt::StrongFocus);
    lblTasks->setBuddy(edTasks);
    // The same filter watches both the label (click and keys) and the edit (focus-out).
    lblTasks->installEventFilter(this);
    connect(edTasks, &QLineEdit::returnPressed, this, [this] { RunCommand([this] { addMemo(); }); });
    edTasks->installEventFilter(this);
    // itemChanged fires for check-state changes too, which is how a user's tick reaches tick().
    connect(treeTasklist, &QTreeWidget::itemChanged, this, &TOrderMemoList::itemChanged);
}

bool TOrderMemoList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblTasks) {
        // A left-button release or Return, Enter or Space on the label is consumed, so the label
        // does nothing else with it.
        const bool click = event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        const bool key = event->type() == QEvent::KeyPress
            && (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return
                || static_cast<QKeyEvent *>(event)->key() == Qt::Key_Enter
                || static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space);
        if (click || key) {
            RunCommand([this] { lblTasksClick(); });
            return true;
        }
    }
    // Leaving the edit by any means adds what it holds, once.
    if (watched == edTasks && event->type() == QEvent::FocusOut && editing_)
        RunCommand([this] { addMemo(); });
    // Every other event, including the edit's focus-out, goes on to the default handling.
    return QObject::eventFilter(watched, event);
}

void TOrderMemoList::showMemoLook(QTreeWidgetItem *item, bool completed)
{
    // filling_ is a counter, not a flag, so the call from LoadOrderMemos, which has already raised
    // it, keeps it above zero after this returns.
    ++filling_;
    item->setCheckState(0, completed ? Qt::Checked : Qt::Unchecked);
    // Completed memos use CompletedMemoColour; open ones use the list's normal text brush.
    item->setForeground(0, completed ? QBrush(CompletedMemoColour) : treeTasklist->palette().brush(QPalette::Text));
    --filling_;
}

void TOrderMemoList::LoadOrderMemos(TOrder *order)
{
    ++filling_;
    // The list is disabled while it is cleared and refilled and enabled again at the end.
    treeTasklist->setEnabled(false);
    treeTasklist->clear();
    std::vector<TOrderMemo> memos;
    if (order)
        ::LoadOrderMemos(db(), order->OrderID, memos);
    for (const TOrderMemo &m : memos) {
        auto *item = new QTreeWidgetItem(treeTasklist, QStringList{m.TaskShort});
        // The memo's TaskID rides on the item in UserRole; itemChanged reads it back to know which
        // memo was ticked.
        item->setData(0, Qt::UserRole, m.TaskID);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        showMemoLook(item, m.Completed);
    }
    // Here the open-memo mark is only ever raised, never cleared, and the tree repaints only when
    // it actually changes; tick() updates it both ways.
    if (order && AnyOpenMemo(memos) && !order->HasOpenMemos) {
        order->HasOpenMemos = true;
        host_.repaintOrderTree();
    }
    treeTasklist->setEnabled(true);
    // Reloading abandons any memo being typed: editing_ is cleared before the edit hides, so the
    // focus-out that follows adds nothing.
    editing_ = false;
    edTasks->hide();
    lblTasks->show();
    --filling_;
}

void TOrderMemoList::lblTasksClick()
{
    if (!RequireSelectedOrder(host_))
        return;
    lblTasks->hide();
    edTasks->show();
    editing_ = true;
    edTasks->setFocus();
}

void TOrderMemoList::addMemo()
{
    if (!editing_)
        return;
    // editing_ is cleared before the edit is hidden, so the focus-out caused by hiding it, or by
    // Enter followed by a click elsewhere, finds editing_ false and adds nothing a second time.
    editing_ = false;
    const QString text = edTasks->text().trimmed();
    edTasks->hide();
    lblTasks->show();
    TOrder *order = RequireSelectedOrder(host_);
    // The edit is already hidden here, so an empty text or no selected order still leaves the link
    // showing.
    if (!order || text.isEmpty())
        return;
    GuardedCommand cmd(host_, Right::None, ActionText(Actions::AddMemo, OrderDisplayNumber(*order)));
    if (!cmd.begun())
        return;
    // Created before the write so it can report refusals made during it; a refused write has
    // already been told to the user, and only other failures get the generic message.
    const RefusedWrites refused(db());
    const int taskID = AddOrderMemo(db(), order->OrderID, text, Clock::now());
    // A zero task ID means the memo was not stored; the edit is not cleared, so the typed text is
    // still there when the link is clicked again.
    if (taskID == 0) {
        if (!refused.any())
            ShowInfoMessage(TranslateText("An Error occurred while adding the New Task."));
        return;
    }
    edTasks->clear();
    cmd.changed(false);
    // Reloading shows the new memo and resets the link and edit.
    LoadOrderMemos(order);
    host_.refreshSummaryPanels();
    // The order's memo picture in the list follows.
    host_.refreshOrder(order->OrderID);
}

void TOrderMemoList::itemChanged(QTreeWidgetItem *item, int column)
{
    // Changes made while filling_ is above zero come from the code itself; only column 0 exists.
    if (filling_ > 0 || column != 0 || !item)
        return;
    // For example, ticking the memo whose TaskID is 42 queues tick(42, true) for after this signal
    // returns.
    const int taskID = item->data(0, Qt::UserRole).toInt();
    const bool completed = item->checkState(0) == Qt::Checked;
    // The command rebuilds the list (a reload at its start may too): it runs
    // once the item has finished signalling, never under its feet.
    QTimer::singleShot(0, this, [this, taskID, completed] { tick(taskID, completed); });
}

void TOrderMemoList::tick(int taskID, bool completed)
{
    RunCommand([this, taskID, completed] {
        TOrder *order = host_.selectedOrder();
        if (!order)
            return;
        bool stored = false;
        {
            // The guarded command ends at the inner closing brace, before the list is reloaded.
            GuardedCommand cmd(host_, Right::None, ActionText(Actions::UpdateMemo, OrderDisplayNumber(*order)));
            if (cmd.begun()) {
                const RefusedWrites refused(db());
                stored = SetMemoCompleted(db(), taskID, completed, Clock::now());
                if (stored)
                    cmd.changed(false);
                else if (!refused.any())
                    ShowInfoMessage(TranslateText("An error occurred while updating the Memo"));
            }
        }
        // The list shows what is stored: the tick goes back when the lock was
        // refused or the write failed. A reload at the start may have freed
        // the order: take the selected one again.
        order = host_.selectedOrder();
        if (!order)
            return;
        std::vector<TOrderMemo> memos;
        // If the memos cannot be read, the list and the open-memo mark are left as they are.
        if (!::LoadOrderMemos(db(), order->OrderID, memos))
            return;
        const bool open = AnyOpenMemo(memos);
        // The mark follows the stored memos both ways: ticking the last open memo sets
        // HasOpenMemos to false and repaints the tree.
        if (open != order->HasOpenMemos) {
            order->HasOpenMemos = open;
            host_.repaintOrderTree();
        }
        // The mark already matches here, so this reload does not repaint the tree a second time.
        LoadOrderMemos(order);
        // The panels and the order's row refresh only when the write was stored; a refused or
        // failed write just resets the list.
        if (stored) {
            host_.refreshSummaryPanels();
            host_.refreshOrder(order->OrderID);
        }
    });
}
