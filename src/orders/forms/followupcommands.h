#pragma once

#include <QObject>

class OrderCommandHost;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TOrder;

// The follow-up commands on the selected order. Each is a guarded command:
// the refusals that need no lock, then GuardedCommand, then the dialog (the
// user's decisions), then one short transaction, then the screen follows.

// "Check-off Received Items...": the received-items dialog of a purchase
// order; the orders are reloaded when it was closed with its changes. The
// main window's command table refuses it while no order is selected.
void EditReceivedOrderItemsClick(OrderCommandHost &host);
// The invoice and payment flags of the selected order.
void EditInvoicesClick(OrderCommandHost &host);
// The note of the selected order.
void NotesClick(OrderCommandHost &host);

// Binds "tbiEditReceivedOrderItems" (the order tree's pop-up item, which
// the summary panel's link triggers too).
void InstallFollowUpCommands(OrderCommandHost &host);

// The memos of the selected order in the main window: the list with a tick
// per memo (open ones first), the "Click for new Memo" link and the edit in
// which a new memo is typed. Adding and ticking are guarded commands; the
// order's open-memo mark follows the ticks.
class TOrderMemoList : public QObject
{
    Q_OBJECT
public:
    TOrderMemoList(OrderCommandHost &host, QTreeWidget *list, QLineEdit *edit, QLabel *link, QObject *parent = nullptr);

    // Fills the list with the order's memos (null: empties it).
    void LoadOrderMemos(TOrder *order);
    // Shows the edit for a new memo (after the order check).
    void lblTasksClick();
    // Adds what the edit holds as a new memo; an empty edit adds nothing.
    void addMemo();

private:
    void itemChanged(QTreeWidgetItem *item, int column);
    void tick(int taskID, bool completed);
    void showMemoLook(QTreeWidgetItem *item, bool completed);
    bool eventFilter(QObject *watched, QEvent *event) override;

    OrderCommandHost &host_;
    QTreeWidget *treeTasklist;
    QLineEdit *edTasks;
    QLabel *lblTasks;
    int filling_ = 0;
    // True between the link's click and the adding: Enter and the focus
    // leaving the edit both end it, and only the first adds.
    bool editing_ = false;
};
