// The order status commands (hold, cancel, restore, delete) and the edit
// commands' refusal of a cancelled order, as guarded commands on a shared
// database in a real file: what each writes, what it says, when the update
// notice is written, and that the supplier e-mail comes only after the
// change is stored.

#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "orders/forms/ordercreationcommands.h"
#include "orders/forms/orderstatuscommands.h"
#include "orders/orderloader.h"
#include "orders/orderrecords.h"
#include "platform/clock.h"
#include "support/commandfixture.h"
#include "support/dbrows.h"
#include "support/fakeorderreference.h"
#include "support/forms/fakeorderhost.h"

#include <QFileInfo>
#include <QTest>

namespace {

// The fixed time every command reads from the clock (set in init). Earlier is the creation date
// and the stored hold date, so a test can tell a date a command wrote (Now) from one it left alone
// (Earlier).
const QDateTime Now(QDate(2025, 6, 10), QTime(9, 30));
const QDateTime Earlier(QDate(2025, 5, 1), QTime(8, 0));

using DbRows::execOk;

// The commands travel through the data tables as plain ints and run maps them back to their click
// handlers.
enum Command { Hold, Unhold, Cancel, Restore, Delete };

// Dispatches one command on the host. A value outside the enum matches no case and does nothing.
void run(OrderCommandHost &host, int command)
{
    switch (command) {
    case Hold: OrderOnHoldClick(host); break;
    case Unhold: RemoveOrderOnHoldClick(host); break;
    case Cancel: CancelOrderClick(host); break;
    case Restore: RestoreOrderClick(host); break;
    case Delete: DeleteOrderClick(host); break;
    }
}

// Compared exactly, including the two spaces after the first full stop, so this must match the
// shown text character for character.
const QString CancelledRefusal = QStringLiteral(
    "You cannot edit orders that have been Cancelled.  Please restore this order first by selecting the \"Restore...\" menu option.");

} // namespace

class TstOrderStatusCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void transitions_data();
    void transitions();
    void cancelClearsHoldAndRestoreDoesNotPutItBack();
    void cancelMailComesAfterTheChangeIsStored();
    void deleteRemovesOrderLinesAndChartsInOneGo();
    void failedWriteLeavesTheStoredState_data();
    void failedWriteLeavesTheStoredState();
    void editCommandsRefuseACancelledOrder_data();
    void editCommandsRefuseACancelledOrder();

private:
    // The connection that orderRow, addOrder and load query. It is the same database the commands
    // under test write to.
    QSqlDatabase db() const { return TdmOrders::dbKavelund(); }
    // An order of Bo at Birch Office with its chart row and one line.
    void addOrder(bool quote, bool completed, bool cancelled, bool onHold);
    void load();
    // Reads the status columns of the order orderID_ names. When the row is gone the map stays
    // empty, value() gives an invalid QVariant and toInt() gives 0, so a deleted order reads as
    // neither cancelled nor on hold.
    QVariantMap orderRow()
    {
        Query q(db(), QStringLiteral("select OrderCancelled, OrderOnHold, OrderOnHoldDate, OrderCancelledDate, "
                                     "OrderCancelEmailSent from SupplierOrders where OrderID = :id"));
        q.bind(QStringLiteral(":id"), orderID_);
        QVariantMap m;
        if (q.first())
            for (const char *c : {"OrderCancelled", "OrderOnHold", "OrderOnHoldDate", "OrderCancelledDate",
                                  "OrderCancelEmailSent"})
                m[QLatin1String(c)] = q.value(QLatin1String(c));
        return m;
    }
    // The update notice is a file at the fixture's notice path, so its existence alone tells
    // whether a command finished a stored change.
    bool noticeWritten() const { return QFileInfo::exists(f_->noticePath()); }

    // Rebuilt for every test in init and dropped in cleanup, so no database, lock file, notice or
    // queued answer carries over between tests.
    std::unique_ptr<CommandFixtureOf<FakeOrderHost>> f_;
    // The order loaded from the stored row, which host.selected points at. It is null once the row
    // is gone.
    std::unique_ptr<TOrder> order_;
    // Given to the wizard setup only by the edit-command test.
    FakeOrderReference reference_;
    // The key load and orderRow read. addOrder always inserts key 1, and only the delete test
    // points this at a later order.
    int orderID_ = 1;
};

void TstOrderStatusCommands::init()
{
    // With the clock fixed, a date a command stores can be compared with Now exactly.
    Clock::setNow(Now);
    orderID_ = 1;
    f_ = std::make_unique<CommandFixtureOf<FakeOrderHost>>();
    QVERIFY2(f_->db.isReady(), qPrintable(f_->db.error()));
    // Makes the commands take the shared-database path, which the tests observe through the audit
    // row, the lock file and the update notice.
    f_->host.settings.SharedDatabase = true;
    QVERIFY(f_->host.session.LoadUsers());
    // The confirmation and status texts name Bo and Birch Office, which come from this customer
    // row with SupplierID 1. Product 1 is the one the order line refers to.
    f_->host.session.LoggedInUserName = QStringLiteral("Anna");
    f_->host.shared.MarkRefreshed();
    f_->host.shared.RestartUpdatePoll();
    // The screen follows what is stored: a reload reads the order again.
    f_->host.onReload = [this] { load(); };
    QVERIFY(execOk("insert into Customers (SupplierID, CompanyName, SalesContact) values (1, 'Birch Office', 'Bo')"));
    QVERIFY(execOk("insert into Products (ProductID, SupplierID, OrderCode, Description, Price) values "
                   "(1, 1, 'B-1', 'Bolts', 2)"));
}

void TstOrderStatusCommands::cleanup()
{
    // Clears the host's pointer before the order it points at is destroyed, so the host never
    // holds a dangling pointer.
    f_->host.selected = nullptr;
    order_.reset();
    f_.reset();
    Clock::setNow(QDateTime());
}

void TstOrderStatusCommands::addOrder(bool quote, bool completed, bool cancelled, bool onHold)
{
    // State 10 is the order's master state and state 11 belongs to its one line. The failed-write
    // test expects exactly these two rows to remain.
    QVERIFY(execOk("insert into States (StateID, State1Text) values (10, 'Ordered'), (11, 'Line')"));
    Query q(db(), QStringLiteral(
                      "insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, Quote, QuoteNumber, "
                      "OrderCompleted, OrderCancelled, OrderOnHold, OrderOnHoldDate, MasterStatesID, OrderCreationDate) "
                      "values (1, 1, :po, :quote, :qn, :completed, :cancelled, :onHold, :held, 10, :created)"));
    // A quote has no purchase-order number but has quote number Q-1, while an order gets PO-1. The
    // hold date is stored as Earlier only when the order starts on hold, otherwise it is null.
    q.bind(QStringLiteral(":po"), quote ? QString() : QStringLiteral("PO-1"))
        .bind(QStringLiteral(":quote"), quote)
        .bind(QStringLiteral(":qn"), quote ? QStringLiteral("Q-1") : QString())
        .bind(QStringLiteral(":completed"), completed)
        .bind(QStringLiteral(":cancelled"), cancelled)
        .bind(QStringLiteral(":onHold"), onHold)
        .bind(QStringLiteral(":held"), onHold ? Earlier : QDateTime())
        .bind(QStringLiteral(":created"), Earlier);
    QVERIFY2(q.exec(), qPrintable(q.errorText()));
    // One line of 5 at a price of 2 on product 1, in state 11.
    QVERIFY(execOk("insert into OrderItems (OrderItemsID, CustomerOrdersID, ProductID, StatesID, Price, Quantity) "
                   "values (1, 1, 1, 11, 2, 5)"));
    load();
}

void TstOrderStatusCommands::load()
{
    // Cleared first, so the host never points at the order that is about to be replaced.
    f_->host.selected = nullptr;
    auto order = std::make_unique<TOrder>();
    TOrderLoader loader(db());
    Query exists(db(), QStringLiteral("select OrderID from SupplierOrders where OrderID = :id"));
    exists.bind(QStringLiteral(":id"), orderID_);
    // After a delete the row is gone. order_ then becomes null, which the delete test checks,
    // instead of a failed load.
    if (!exists.first()) {
        order_.reset();
        return;
    }
    QVERIFY(loader.LoadOrderByID(orderID_, *order));
    // The order is only handed over after a successful load, so a failed QVERIFY leaves the
    // previous order_ in place.
    order_ = std::move(order);
    f_->host.selected = order_.get();
}

void TstOrderStatusCommands::transitions_data()
{
    QTest::addColumn<bool>("quote");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<bool>("onHold");
    QTest::addColumn<int>("command");
    // The single queued reply to the confirmation question. Rows that are refused before any
    // question never use it.
    QTest::addColumn<int>("answer");
    // Every text the commands showed, in order, compared exactly. The hold and cancel questions
    // end in "\r\n" and the others do not.
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<bool>("locked"); // the command reached the lock (audit row)
    // True only when the change was stored. A refusal or a No answer writes no notice even when
    // the lock was taken.
    QTest::addColumn<bool>("notice");
    QTest::addColumn<bool>("storedCancelled");
    QTest::addColumn<bool>("storedOnHold");

    const QString holdQ = "Are you sure you want to place the Order with Bo, Birch Office On-Hold?\r\n";
    const QString unholdQ = "Are you sure you want to remove the On-Hold status for the Order from Bo, Birch Office?";
    const QString cancelQ = "Are you sure you want to Cancel the Complete Order with Bo, Birch Office?\r\n";
    const QString restoreQ = "Are you sure you want to Restore the Complete Order from Bo, Birch Office?";
    const QString quoteHold = "Quote Requests cannot be placed On-Hold.";
    const int yes = mrYes, no = mrNo;

    // Rows that refuse a quote, a completed order or a cancelled order from hold have locked
    // false: they are turned away before the lock. "already on hold", "no hold to remove" and
    // every Restore refusal have locked true: they are refused under it.
    QTest::addRow("open order placed on hold") << false << false << false << false << int(Hold) << yes
                                               << QStringList{holdQ} << true << true << false << true;
    QTest::addRow("hold answered No") << false << false << false << false << int(Hold) << no << QStringList{holdQ}
                                      << true << false << false << false;
    QTest::addRow("quote cannot be placed on hold") << true << false << false << false << int(Hold) << yes
                                                    << QStringList{quoteHold} << false << false << false << false;
    QTest::addRow("quote has no hold to remove") << true << false << false << false << int(Unhold) << yes
                                                 << QStringList{quoteHold} << false << false << false << false;
    QTest::addRow("completed cannot be placed on hold")
        << false << true << false << false << int(Hold) << yes
        << QStringList{"This Order has already been Completed, so cannot be placed On-Hold."} << false << false
        << false << false;
    QTest::addRow("cancelled cannot be placed on hold")
        << false << false << true << false << int(Hold) << yes
        << QStringList{"This Order has already been cancelled, so cannot be placed On-Hold."} << false << false
        << true << false;
    QTest::addRow("already on hold") << false << false << false << true << int(Hold) << yes
                                     << QStringList{"This Order has already been placed On-Hold."} << true << false
                                     << false << true;
    QTest::addRow("hold removed") << false << false << false << true << int(Unhold) << yes << QStringList{unholdQ}
                                  << true << true << false << false;
    QTest::addRow("no hold to remove") << false << false << false << false << int(Unhold) << yes
                                       << QStringList{"This Order is not On-Hold."} << true << false << false << false;
    QTest::addRow("open order cancelled") << false << false << false << false << int(Cancel) << yes
                                          << QStringList{cancelQ} << true << true << true << false;
    QTest::addRow("cancel answered No") << false << false << false << false << int(Cancel) << no
                                        << QStringList{cancelQ} << true << false << false << false;
    QTest::addRow("cancelled order cancelled again")
        << false << false << true << false << int(Cancel) << yes
        << QStringList{"This Order has already been Cancelled."} << true << false << true << false;
    QTest::addRow("cancelled quote cancelled again")
        << true << false << true << false << int(Cancel) << yes
        << QStringList{"This Quote Request has already been Cancelled."} << true << false << true << false;
    QTest::addRow("quote cancelled") << true << false << false << false << int(Cancel) << yes
                                     << QStringList{"Are you sure you want to Cancel the Quote Request with Bo, Birch "
                                                    "Office?\r\n"}
                                     << true << true << true << false;
    // A completed order can still be cancelled, unlike placing it on hold.
    QTest::addRow("completed order cancelled") << false << true << false << false << int(Cancel) << yes
                                               << QStringList{cancelQ} << true << true << true << false;
    QTest::addRow("open order restored") << false << false << false << false << int(Restore) << yes
                                         << QStringList{"You can only restore Cancelled Orders."} << true << false
                                         << false << false;
    QTest::addRow("open quote restored") << true << false << false << false << int(Restore) << yes
                                         << QStringList{"You can only restore Cancelled Quote Requests."} << true
                                         << false << false << false;
    QTest::addRow("cancelled order restored") << false << false << true << false << int(Restore) << yes
                                              << QStringList{restoreQ} << true << true << false << false;
    QTest::addRow("restore answered No") << false << false << true << false << int(Restore) << no
                                         << QStringList{restoreQ} << true << false << true << false;
}

void TstOrderStatusCommands::transitions()
{
    QFETCH(bool, quote);
    QFETCH(bool, completed);
    QFETCH(bool, cancelled);
    QFETCH(bool, onHold);
    QFETCH(int, command);
    QFETCH(int, answer);
    QFETCH(QStringList, said);
    QFETCH(bool, locked);
    QFETCH(bool, notice);
    QFETCH(bool, storedCancelled);
    QFETCH(bool, storedOnHold);
    addOrder(quote, completed, cancelled, onHold);
    // Only one answer is queued, matching the single question each command asks.
    f_->messages.answers = {answer};

    run(f_->host, command);

    QCOMPARE(f_->messages.texts(), said);
    QCOMPARE(DbRows::auditDetails().size(), locked ? 1 : 0);
    QCOMPARE(noticeWritten(), notice);
    // Whatever the outcome, the lock file is gone when the command returns.
    QVERIFY(!QFileInfo::exists(f_->lockPath()));
    const QVariantMap row = orderRow();
    QCOMPARE(row.value("OrderCancelled").toInt() != 0, storedCancelled);
    QCOMPARE(row.value("OrderOnHold").toInt() != 0, storedOnHold);
    // The screen shows what is stored.
    QVERIFY(order_);
    QCOMPARE(order_->OrderCancelled, storedCancelled);
    QCOMPARE(order_->OrderOnHold, storedOnHold);
    if (notice && command == Hold)
        QCOMPARE(row.value("OrderOnHoldDate").toDateTime(), Now);
    // Removing a hold leaves the old hold date in place rather than clearing it.
    if (notice && command == Unhold)
        QCOMPARE(row.value("OrderOnHoldDate").toDateTime(), Earlier); // kept
    if (notice && command == Cancel)
        QCOMPARE(row.value("OrderCancelledDate").toDateTime(), Now);
}

void TstOrderStatusCommands::cancelClearsHoldAndRestoreDoesNotPutItBack()
{
    // The order starts on hold, so this shows that cancelling also clears the hold flag.
    addOrder(false, false, false, true);
    f_->messages.answers = {mrYes};
    CancelOrderClick(f_->host);
    QCOMPARE(orderRow().value("OrderCancelled").toInt(), 1);
    QCOMPARE(orderRow().value("OrderOnHold").toInt(), 0);
    f_->messages.answers = {mrYes};
    RestoreOrderClick(f_->host);
    QCOMPARE(orderRow().value("OrderCancelled").toInt(), 0);
    QCOMPARE(orderRow().value("OrderOnHold").toInt(), 0);
    // The cancel date stays for the record.
    QCOMPARE(orderRow().value("OrderCancelledDate").toDateTime(), Now);
    // order_ was reloaded after the restore, so it agrees with the stored flags.
    QVERIFY(!order_->OrderOnHold && !order_->OrderCancelled);
}

void TstOrderStatusCommands::cancelMailComesAfterTheChangeIsStored()
{
    addOrder(false, false, false, false);
    QStringList offered;
    int sentResult = 1;
    // Stands in for the status e-mail. It records the subject, the cancelled flag as stored at the
    // moment of the call, whether the lock file still exists, and the order's number. sentResult
    // decides what the fake reports back as the outcome.
    f_->host.documents.statusEmail = [&](QWidget *, TOrder &order, const QString &, const QString &subject) {
        offered << subject + QStringLiteral(": stored cancelled ") + orderRow().value("OrderCancelled").toString()
                + QStringLiteral(", lock held ") + (QFileInfo::exists(f_->lockPath()) ? "yes" : "no")
                + QStringLiteral(", ") + order.PurchaseOrderNo;
        return sentResult;
    };
    f_->messages.answers = {mrYes};
    CancelOrderClick(f_->host);
    // One entry, with stored cancelled 1 and the lock held: the mail is offered after the change
    // is written but before the lock is released. A result of 1 then records the mail as sent.
    QCOMPARE(offered, QStringList{"Cancel Purchase Order: stored cancelled 1, lock held yes, PO-1"});
    QCOMPARE(orderRow().value("OrderCancelEmailSent").toInt(), 1);

    // Closed unsent: cancelled all the same, no e-mail recorded.
    QVERIFY(execOk("update SupplierOrders set OrderCancelled = 0, OrderCancelEmailSent = 0"));
    load();
    offered.clear();
    // A result of -1 stands for a mail closed without sending.
    sentResult = -1;
    f_->messages.answers = {mrYes};
    CancelOrderClick(f_->host);
    QCOMPARE(offered.size(), 1);
    QCOMPARE(orderRow().value("OrderCancelled").toInt(), 1);
    QCOMPARE(orderRow().value("OrderCancelEmailSent").toInt(), 0);

    // Restoring offers the reinstatement mail, after the restore is stored.
    offered.clear();
    f_->messages.answers = {mrYes};
    RestoreOrderClick(f_->host);
    // The restore writes OrderCancelled 0 before the mail is offered, and the lock is still held
    // at that point.
    QCOMPARE(offered, QStringList{"Reinstate Purchase Order: stored cancelled 0, lock held yes, PO-1"});
}

void TstOrderStatusCommands::deleteRemovesOrderLinesAndChartsInOneGo()
{
    addOrder(false, false, false, false);
    // A line whose product row is gone, and one added after the list was
    // read (the record does not know it).
    QVERIFY(execOk("insert into States (StateID, State1Text) values (12, 'Gone'), (13, 'Late'), (20, 'Other')"));
    QVERIFY(execOk("insert into OrderItems (OrderItemsID, CustomerOrdersID, ProductID, StatesID, Price, Quantity) "
                   "values (2, 1, 99, 12, 1, 1)"));
    load();
    QVERIFY(execOk("insert into OrderItems (OrderItemsID, CustomerOrdersID, ProductID, StatesID, Price, Quantity) "
                   "values (3, 1, 1, 13, 1, 1)"));
    // A task and a logged mail for order 1, plus a second order with its own line, none of which
    // the delete may touch.
    QVERIFY(execOk("insert into Tasks (OrderID, TaskShort) values (1, 'Chase Bo')"));
    QVERIFY(execOk("insert into EmailStore (OrderID, Title) values (1, 'PO-1')"));
    QVERIFY(execOk("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, MasterStatesID) values "
                   "(2, 1, 'PO-2', 20)"));
    QVERIFY(execOk("insert into OrderItems (OrderItemsID, CustomerOrdersID, ProductID, StatesID) values (4, 2, 1, 0)"));
    int linesAtMail = -1;
    f_->host.documents.statusEmail = [&](QWidget *, TOrder &, const QString &, const QString &) {
        // Counts order 1's lines at the moment the mail is offered. The 0 checked below means the
        // lines were already deleted by then.
        linesAtMail = DbRows::count("OrderItems where CustomerOrdersID = 1");
        return -1;
    };
    f_->messages.answers = {mrYes};

    DeleteOrderClick(f_->host);

    QCOMPARE(f_->messages.texts(),
             QStringList{"Are you sure you want to Delete the Complete Order with Bo, Birch Office?"});
    QCOMPARE(linesAtMail, 0);
    QCOMPARE(DbRows::count("SupplierOrders where OrderID = 1"), 0);
    QCOMPARE(DbRows::count("OrderItems where CustomerOrdersID = 1"), 0);
    // States 10 to 13 are gone, including 13, which belongs to the line the loaded order never
    // saw. So the delete goes by order key in the database rather than by the loaded list of
    // lines. State 20 belongs to order 2 and stays.
    QCOMPARE(DbRows::texts("States", "StateID", "StateID"), QStringList{"20"});
    // The other order, the memos, the logged mail and the products stay.
    QCOMPARE(DbRows::count("OrderItems where CustomerOrdersID = 2"), 1);
    QCOMPARE(DbRows::count("Tasks where OrderID = 1"), 1);
    QCOMPARE(DbRows::count("EmailStore where OrderID = 1"), 1);
    QCOMPARE(DbRows::count("Products"), 1);
    QVERIFY(noticeWritten());
    // The reload after the delete found no row, so load cleared order_.
    QVERIFY(!order_);
    // The key of the deleted order is never handed out again, so its memos
    // and mails cannot reach a later order.
    QVERIFY(execOk("delete from SupplierOrders where OrderID = 2"));
    Query add(db(), QStringLiteral("insert into SupplierOrders (SupplierID, PurchaseOrderNo) values (1, 'PO-3')"));
    QVERIFY(add.exec());
    QVERIFY(add.lastInsertId() > 2);

    // Answered No: nothing goes.
    QVERIFY(execOk("delete from States"));
    orderID_ = int(add.lastInsertId());
    load();
    QVERIFY(order_);
    // Clears the earlier texts, so only this run's question is recorded.
    f_->messages.messages.clear();
    f_->messages.answers = {mrNo};
    DeleteOrderClick(f_->host);
    // PO-3 is the only order left, and after the No it is still there.
    QCOMPARE(DbRows::count("SupplierOrders"), 1);
}

void TstOrderStatusCommands::failedWriteLeavesTheStoredState_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("report");
    // trigger is the timing clause of an SQLite trigger that aborts the named statement on
    // SupplierOrders. report is the error text expected as the last message.
    QTest::addRow("cancel") << int(Cancel) << "before update on SupplierOrders"
                            << "Error updating Order Information";
    QTest::addRow("hold") << int(Hold) << "before update on SupplierOrders" << "Error updating Order Information";
    // The last of the deletions fails: the earlier ones are undone.
    QTest::addRow("delete") << int(Delete) << "before delete on SupplierOrders"
                            << "An error occurred while Deleting the Order.";
}

void TstOrderStatusCommands::failedWriteLeavesTheStoredState()
{
    QFETCH(int, command);
    QFETCH(QString, trigger);
    QFETCH(QString, report);
    addOrder(false, false, false, false);
    // The trigger raises an abort, so the command's write to SupplierOrders fails after the
    // confirmation has been answered Yes.
    QVERIFY(execOk(QStringLiteral("create trigger refuse %1 begin select raise(abort, 'refused'); end").arg(trigger)));
    bool mailOffered = false;
    f_->host.documents.statusEmail = [&](QWidget *, TOrder &, const QString &, const QString &) {
        mailOffered = true;
        return 1;
    };
    f_->messages.answers = {mrYes};
    run(f_->host, command);
    // Two texts: the confirmation question, then the error report.
    QCOMPARE(f_->messages.texts().size(), 2);
    QCOMPARE(f_->messages.texts().last(), report);
    QVERIFY(!mailOffered);
    QVERIFY(!noticeWritten());
    QVERIFY(!QFileInfo::exists(f_->lockPath()));
    // The order is still open and not held, its one line and both states remain. For the delete
    // this shows that the line and state deletions that ran before the failing one were rolled
    // back.
    QCOMPARE(DbRows::count("SupplierOrders where OrderCancelled = 0 and OrderOnHold = 0"), 1);
    QCOMPARE(DbRows::count("OrderItems"), 1);
    QCOMPARE(DbRows::count("States"), 2);
    // No stored change happened, so order_ from addOrder is still set and unchanged.
    QVERIFY(order_);
    QVERIFY(!order_->OrderCancelled && !order_->OrderOnHold);
}

void TstOrderStatusCommands::editCommandsRefuseACancelledOrder_data()
{
    QTest::addColumn<int>("which");
    // which indexes the clicks array in the test, so these rows must stay in the same order as
    // that array.
    QTest::addRow("Edit...") << 0;
    QTest::addRow("Basics...") << 1;
    QTest::addRow("Select Supplier...") << 2;
    QTest::addRow("Items...") << 3;
    QTest::addRow("Progress Chart...") << 4;
}

void TstOrderStatusCommands::editCommandsRefuseACancelledOrder()
{
    QFETCH(int, which);
    // Gives the wizard setup the fake reference data it is handed here.
    f_->host.wizardSetup.referenceData = &reference_;
    // The order is stored as cancelled and not on hold.
    addOrder(false, false, true, false);
    using Click = void (*)(OrderCommandHost &);
    const Click clicks[] = {EditOrderClick, EditOrderBasicsClick, EditOrderSelectSupplierClick, EditOrderItemsClick,
                            EditOrderProgressChartClick};
    clicks[which](f_->host);
    QCOMPARE(f_->messages.texts(), QStringList{CancelledRefusal});
    // Refused under the lock: released without an update notice.
    QCOMPARE(DbRows::auditDetails().size(), 1);
    QVERIFY(!QFileInfo::exists(f_->lockPath()));
    QVERIFY(!noticeWritten());
    // The refusal leaves the cancelled flag as stored.
    QCOMPARE(orderRow().value("OrderCancelled").toInt(), 1);
}

QTEST_MAIN(TstOrderStatusCommands)
#include "tst_orderstatuscommands.moc"
