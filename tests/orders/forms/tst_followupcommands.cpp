// The follow-up dialogs and commands on a real database file: checking off
// received items (the grid's rules, Close writing in one transaction, Cancel's
// question, a failed row reported, nothing stored once another computer broke
// the lock or cancelled the order), the command's refusals, the chart's last
// stage completing through the real dialog, the invoice and payment dialog
// with its question, notes stored as typed, and the memo list with its
// open-memo mark, the adding of one memo per entry and a refused lock.

#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/lock/lockfiles.h"
#include "core/textcontrast.h"
#include "orders/chartfixture.h"
#include "orders/forms/chartrulesadapter.h"
#include "orders/forms/followupcommands.h"
#include "orders/forms/followupdialogs.h"
#include "orders/ordermemos.h"
#include "orders/orderrecords.h"
#include "orders/progresschart.h"
#include "platform/clock.h"
#include "platform/inifile.h"
#include "support/commandfixture.h"
#include "support/dbrows.h"
#include "support/forms/fakeorderhost.h"
#include "support/forms/modaldriver.h"
#include "support/forms/shownwindows.h"
#include "support/othercomputer.h"
#include "support/testsupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace ChartFixture;
using Col = TfrmEditReceivedOrderItems::Column;

namespace {
// Drives the received-items, invoices-and-payments, notes and memo dialogs, and the commands that
// open them, against a database that init builds fresh through CommandFixtureOf<FakeOrderHost> and
// cleanup discards. Each test makes one order with makeOrder and adds items with line. It then
// either drives a dialog directly or registers TestSupport::onNextModal to act inside the modal a
// command opens. Messages go to the fixture's recorder, whose answers list supplies the replies to
// questions. Results are read back from the stored rows, the audit entries, the host's counters
// and the notice and lock files.
const QDateTime Monday(QDate(2024, 3, 11), QTime(9, 0));
// The expected message texts below are compared word for word with what the dialogs report.
const QString NotANumber = QStringLiteral("The Received Quantity must be a number (e.g. 9.5).");
const QString Greater = QStringLiteral("You cannot enter a Received Quantity value greater than the Ordered Quantity.");
const QString Negative = QStringLiteral("You cannot enter negative values for the Received Quantity.");
const QString LeaveQuestion = QStringLiteral("Do you wish to exit without saving any Received Order Items changes?");
const QString PaidQuestion = QStringLiteral(
    "You have indicated that your Order has been paid but no Invoice has been received.  Do you wish to continue?");
}

class TstFollowUpCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gridFollowsTheRules();
    void allArrivedAndCloseStoresEveryLine();
    void cancelAsksFirst();
    void failedRowIsReportedAndTheDialogStays();
    void commandRefuses_data();
    void commandRefuses();
    void commandReloadsAfterClose();
    void checkOffUnderABrokenLockStoresNothing_data();
    void checkOffUnderABrokenLockStoresNothing();
    void lastStageCompletesThroughTheDialog();

    void paidButNotInvoiced();
    void invoiceCommandStoresFlagsAndDates();
    void cancelledOrderKeepsItsFlags();
    void noteCommandKeepsQuotes();
    void failedNoteKeepsTheDialogOpen();

    void memosOpenFirstAndTheMarkFollows();
    void enterThenLeavingAddsOneMemo();
    void refusedLockPutsTheTickBack();

private:
    // The same connection the dialogs and commands write through, so rows read here show what they
    // stored.
    QSqlDatabase db() const { return TdmOrders::dbKavelund(); }
    void makeOrder(bool authorised = true);
    int line(double quantity, double received, bool flag, const QString &description);
    QVariantMap itemRow(int id) { return row(db(), QStringLiteral("OrderItems"), QStringLiteral("OrderItemsID"), id); }
    QVariantMap orderRow() { return row(db(), QStringLiteral("SupplierOrders"), QStringLiteral("OrderID"), order_->OrderID); }

    // Rebuilt in every init, so each test starts on its own database and host.
    std::unique_ptr<CommandFixtureOf<FakeOrderHost>> f_;
    // The host's selected pointer refers to this order, so cleanup resets it before the fixture.
    std::unique_ptr<TOrder> order_;
    // Counter that gives each inserted product a distinct order code, C-1, C-2 and so on.
    int products_ = 0;
};

void TstFollowUpCommands::init()
{
    // Pinned so stored payment and invoice dates can be compared exactly with this time.
    Clock::setNow(Monday);
    // A fixed locale keeps number and date text the same on every machine.
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    f_ = std::make_unique<CommandFixtureOf<FakeOrderHost>>();
    QVERIFY2(f_->db.isReady(), qPrintable(f_->db.error()));
    // Puts the commands on the shared-database path, where the lock and notice files checked below
    // are used.
    f_->host.settings.SharedDatabase = true;
    QVERIFY(f_->host.session.LoadUsers());
    f_->host.session.LoggedInUserName = QStringLiteral("Anna");
    f_->host.shared.MarkRefreshed();
    f_->host.shared.RestartUpdatePoll();
    // Reset so product codes restart from C-1 in every test.
    products_ = 0;
}

void TstFollowUpCommands::cleanup()
{
    order_.reset();
    f_.reset();
    // An empty QDateTime is passed back so the pinned time does not outlast the test.
    Clock::setNow(QDateTime());
}

// Builds PO-1 on a new states row: an authorised order gets level 1 and an authorisation time ten
// days before Monday, an unauthorised one level 0 and no time.
void TstFollowUpCommands::makeOrder(bool authorised)
{
    order_ = std::make_unique<TOrder>();
    const int states = addStatesRow(db(), purchaseOrderStages());
    addOrder(db(), {QStringLiteral("PO-1"), false, authorised, authorised ? 1 : 0,
                    authorised ? Monday.addDays(-10) : QDateTime(), states},
             *order_);
    order_->ProgressChart().LoadFromStates(db(), states, QDateTime());
    // Laying out the chart gives every stage a box, so inBox can produce click points for it.
    layOut(order_->ProgressChart());
    order_->ChartLoaded = true;
    // Commands act on the host's selected order, so the new order becomes the selection.
    f_->host.selected = order_.get();
}

// Inserts a product with a fresh order code and then one item for the current order at price 1.0;
// returns the item's id for reading its row back.
int TstFollowUpCommands::line(double quantity, double received, bool flag, const QString &description)
{
    Query p(db(), QStringLiteral("insert into Products (Description, OrderCode, OrderUnitsID) values (:d, :c, 0)"));
    p.bind(QStringLiteral(":d"), description).bind(QStringLiteral(":c"), QStringLiteral("C-%1").arg(++products_));
    if (!p.exec())
        qFatal("cannot insert product");
    Query q(db(), QStringLiteral("insert into OrderItems (CustomerOrdersID, ProductID, StatesID, Price, Quantity, "
                                 "ItemQuantityReceived, ItemReceived) values (:o, :p, 0, 1.0, :q, :r, :f)"));
    q.bind(QStringLiteral(":o"), order_->OrderID).bind(QStringLiteral(":p"), int(p.lastInsertId()));
    q.bind(QStringLiteral(":q"), quantity).bind(QStringLiteral(":r"), received).bind(QStringLiteral(":f"), flag);
    if (!q.exec())
        qFatal("cannot insert item");
    return int(q.lastInsertId());
}

// -- received items ---------------------------------------------------------------

void TstFollowUpCommands::gridFollowsTheRules()
{
    makeOrder();
    line(10, 4, false, QStringLiteral("Bolts"));
    TfrmEditReceivedOrderItems d;
    QVERIFY(d.LoadReceivedItems(order_->OrderID));
    QTableWidget *g = d.sgrdOrderItems;
    // From the values below, status is 0 with nothing received, 1 with part received and 2 with
    // all received.
    auto status = [g] { return g->item(0, Col::ColStatus)->data(Qt::UserRole).toInt(); };
    auto received = [g] { return g->item(0, Col::ColReceived)->text(); };
    auto box = [g] { return g->item(0, Col::ColFullyReceived)->checkState() == Qt::Checked; };
    QCOMPARE(g->rowCount(), 1);
    QCOMPARE(received(), QStringLiteral("4"));
    QVERIFY(!box());
    // Four of ten received gives status 1, and a freshly loaded row is not yet marked as updated.
    QCOMPARE(status(), 1);
    QVERIFY(!g->item(0, Col::ColStatus)->data(TfrmEditReceivedOrderItems::UpdatedRole).toBool());

    // Ticking the box fills the received quantity up to the ordered 10 and strikes the description
    // through.
    g->item(0, Col::ColFullyReceived)->setCheckState(Qt::Checked);
    QCOMPARE(received(), QStringLiteral("10"));
    QCOMPARE(status(), 2);
    QVERIFY(g->item(0, Col::ColDescription)->font().strikeOut());
    QVERIFY(g->item(0, Col::ColStatus)->data(TfrmEditReceivedOrderItems::UpdatedRole).toBool());

    // Unticking sets the quantity to 0 and colours the description with AttentionTextColour.
    g->item(0, Col::ColFullyReceived)->setCheckState(Qt::Unchecked);
    QCOMPARE(received(), QStringLiteral("0"));
    QCOMPARE(status(), 0);
    QCOMPARE(g->item(0, Col::ColDescription)->foreground().color(), QColor::fromRgb(AttentionTextColour));

    // Out-of-range entries are clamped rather than kept: 12 becomes the ordered 10 and ticks the
    // box, and -1 becomes 0 and unticks it.
    g->item(0, Col::ColReceived)->setText(QStringLiteral("12"));
    QCOMPARE(received(), QStringLiteral("10"));
    QVERIFY(box());
    g->item(0, Col::ColReceived)->setText(QStringLiteral("-1"));
    QCOMPARE(received(), QStringLiteral("0"));
    QVERIFY(!box());
    g->item(0, Col::ColReceived)->setText(QStringLiteral("7"));
    QCOMPARE(received(), QStringLiteral("7"));
    QCOMPARE(status(), 1);
    // Letters are refused: the cell keeps the last good quantity.
    g->item(0, Col::ColReceived)->setText(QStringLiteral("seven"));
    QCOMPARE(received(), QStringLiteral("7"));
    QCOMPARE(d.rows()[0].Received, 7.0);
    // Each refusal reports once, in the order tried; ticks and the valid 7 report nothing.
    QCOMPARE(f_->messages.texts(), (QStringList{Greater, Negative, NotANumber}));
}

void TstFollowUpCommands::allArrivedAndCloseStoresEveryLine()
{
    makeOrder();
    const int a = line(10, 4, false, QStringLiteral("Bolts"));
    const int b = line(2.5, 0, false, QStringLiteral("Nuts"));
    TfrmEditReceivedOrderItems d;
    QVERIFY(d.LoadReceivedItems(order_->OrderID));
    QCOMPARE(d.btnAllItemsArrived->text(), QStringLiteral("All Order Items have arrived complete"));
    // One click marks every line fully received; Close then accepts the dialog and writes both
    // lines.
    d.btnAllItemsArrived->click();
    d.btnClose->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    for (int id : {a, b}) {
        QCOMPARE(itemRow(id).value("ItemReceived").toInt(), 1);
        // Each line ends with its received quantity equal to its ordered quantity, 10 and 2.5.
        QCOMPARE(itemRow(id).value("ItemQuantityReceived").toDouble(), itemRow(id).value("Quantity").toDouble());
    }
    QVERIFY(f_->messages.messages.isEmpty());
}

void TstFollowUpCommands::cancelAsksFirst()
{
    makeOrder();
    const int a = line(10, 4, false, QStringLiteral("Bolts"));
    TfrmEditReceivedOrderItems d;
    QVERIFY(d.LoadReceivedItems(order_->OrderID));
    d.show();
    d.btnAllItemsArrived->click();
    // With No the dialog stays open and keeps the edits made so far.
    f_->messages.answers = {mrNo};
    d.btnCancel->click();
    QVERIFY(d.isVisible());
    QCOMPARE(d.rows()[0].Received, 10.0);
    // With Yes it closes rejected, and the stored row still holds the original 4.
    f_->messages.answers = {mrYes};
    d.btnCancel->click();
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(f_->messages.texts(), (QStringList{LeaveQuestion, LeaveQuestion}));
    QCOMPARE(itemRow(a).value("ItemQuantityReceived").toDouble(), 4.0);
}

void TstFollowUpCommands::failedRowIsReportedAndTheDialogStays()
{
    makeOrder();
    const int a = line(10, 4, false, QStringLiteral("Bolts"));
    const int b = line(5, 0, false, QStringLiteral("Nuts"));
    // The trigger aborts updates to the second line only, so the first line's update succeeds on
    // its own and the second one fails while both are written together on Close.
    DbRows::exec(QStringLiteral("create trigger refuse before update on OrderItems when old.OrderItemsID = %1 "
                                "begin select raise(abort, 'refused'); end")
                     .arg(b));
    TfrmEditReceivedOrderItems d;
    QVERIFY(d.LoadReceivedItems(order_->OrderID));
    d.show();
    d.btnAllItemsArrived->click();
    d.btnClose->click();
    QVERIFY(d.isVisible());
    // The report names the failing line by its description.
    QCOMPARE(f_->messages.texts(),
             QStringList{QStringLiteral("An error occurred while updating the Order Items Received information.\n\nNuts")});
    // Nothing half-written: the line before the failing one is as it was.
    QCOMPARE(itemRow(a).value("ItemQuantityReceived").toDouble(), 4.0);
    QCOMPARE(itemRow(a).value("ItemReceived").toInt(), 0);
    d.hide();
}

void TstFollowUpCommands::commandRefuses_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("message");
    QTest::addRow("quote") << "quote" << "You cannot Check-off Received Items for a Quote.";
    QTest::addRow("cancelled") << "cancelled"
                               << "You cannot Check-off Received Items for Orders that have been Cancelled.  Please "
                                  "restore this order first by selecting the \"Restore...\" menu option.";
    QTest::addRow("on hold") << "onhold"
                             << "You cannot Check-off Received Items for Orders that are On-Hold.  Please remove the "
                                "On-Hold status from this order first by selecting "
                                "the \"Remove from On-Hold...\" menu option.";
    QTest::addRow("not authorised") << "unauthorised"
                                    << "You cannot Check-off Received Items for Orders that have not been Authorised.  "
                                       "Please Authorise this order first by completing the 'Order Authorisation' stage.";
    QTest::addRow("completed") << "completed"
                               << "You cannot Check-off Received Items for an Order that has been Completed.";
    // The main window's command table gives the refusal; called directly the
    // command leaves quietly.
    QTest::addRow("nothing selected") << "none" << "";
}

void TstFollowUpCommands::commandRefuses()
{
    QFETCH(QString, state);
    QFETCH(QString, message);
    // Only the "unauthorised" row builds the order without authorisation; every other row changes
    // one flag on an authorised order.
    makeOrder(state != QLatin1String("unauthorised"));
    order_->Quote = state == QLatin1String("quote");
    order_->OrderCancelled = state == QLatin1String("cancelled");
    order_->OrderOnHold = state == QLatin1String("onhold");
    order_->OrderCompleted = state == QLatin1String("completed");
    if (state == QLatin1String("none"))
        f_->host.selected = nullptr;
    TestSupport::ShownWindows shown;
    EditReceivedOrderItemsClick(f_->host);
    // No window is shown for a refused order, and no audit entry is written.
    QCOMPARE(shown.names(), QStringList());
    QCOMPARE(f_->messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QVERIFY(DbRows::auditDetails().isEmpty());
}

void TstFollowUpCommands::commandReloadsAfterClose()
{
    makeOrder();
    const int a = line(10, 0, false, QStringLiteral("Bolts"));
    // Runs inside the modal the command opens: it enters 3 for the line and closes.
    TestSupport::onNextModal([](QDialog *d) {
        auto *dialog = qobject_cast<TfrmEditReceivedOrderItems *>(d);
        QVERIFY(dialog);
        dialog->sgrdOrderItems->item(0, Col::ColReceived)->setText(QStringLiteral("3"));
        dialog->btnClose->click();
    });
    EditReceivedOrderItemsClick(f_->host);
    QCOMPARE(itemRow(a).value("ItemQuantityReceived").toDouble(), 3.0);
    QCOMPARE(DbRows::auditDetails(), QStringList{QStringLiteral("Check-off Received Items - PO-1")});
    // The order alone is read again; the others are told.
    QCOMPARE(f_->host.reloads, 0);
    QCOMPARE(f_->host.refreshedOrders, QList<int>{order_->OrderID});
    // Closing leaves a notice file for other computers and removes the lock file.
    QVERIFY(QFile::exists(f_->noticePath()));
    QVERIFY(!QFile::exists(f_->lockPath()));
}

void TstFollowUpCommands::checkOffUnderABrokenLockStoresNothing_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("message");
    QTest::addRow("lock broken") << false
                                 << "The Database Lock was removed by another user while you were working. Nothing "
                                    "was stored.";
    QTest::addRow("lock broken, order cancelled")
        << true << "Another computer changed this order while you were working on it. Nothing was stored.";
}

void TstFollowUpCommands::checkOffUnderABrokenLockStoresNothing()
{
    QFETCH(bool, cancelled);
    QFETCH(QString, message);
    makeOrder();
    const int a = line(10, 4, false, QStringLiteral("Bolts"));
    // A second session on the same database file, with its own settings file and user name.
    OtherComputer ben(f_->db.path(), f_->file(QStringLiteral("Ben.ini")), QStringLiteral("Ben"));
    QVERIFY(ben.ready);
    // Run by the other session only in the cancelled case; an empty statement means it only breaks
    // the lock.
    const QString cancel = QStringLiteral("update SupplierOrders set OrderCancelled = 1 where OrderID = %1")
                               .arg(order_->OrderID);
    bool closed = false;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *dialog = qobject_cast<TfrmEditReceivedOrderItems *>(d);
        QVERIFY(dialog);
        dialog->btnAllItemsArrived->click();
        // Meanwhile Ben removes the lock in his options, and may cancel the order.
        QVERIFY(ben.breakLockAndWrite(cancelled ? cancel : QString()));
        dialog->btnClose->click();
        closed = !dialog->isVisible();
    });
    EditReceivedOrderItemsClick(f_->host);
    // The dialog closes even though nothing is stored.
    QVERIFY(closed);
    QCOMPARE(itemRow(a).value("ItemQuantityReceived").toDouble(), 4.0);
    QCOMPARE(itemRow(a).value("ItemReceived").toInt(), 0);
    QCOMPARE(f_->messages.texts(), QStringList{message});
    // The screen shows what is stored; the others are told nothing.
    QCOMPARE(f_->host.reloads, 1);
    // A notice exists only when the other computer wrote a change, and it names that computer's
    // user, not this one.
    QCOMPARE(QFile::exists(f_->noticePath()), cancelled);
    if (cancelled)
        QCOMPARE(IniFile(f_->noticePath()).readString(QStringLiteral("Update"), QStringLiteral("Username")),
                 QStringLiteral("Ben"));
    QVERIFY(!QFile::exists(f_->lockPath()));
}

void TstFollowUpCommands::lastStageCompletesThroughTheDialog()
{
    makeOrder();
    line(10, 4, false, QStringLiteral("Bolts"));
    line(2, 0, false, QStringLiteral("Nuts"));
    // The window's own rules: the real dialog behind the chart's seam.
    SessionChartRules::Hooks hooks;
    int shown = 0;
    hooks.showReceivedItems = [&shown](TOrder &order) {
        ++shown;
        ShowReceivedItemsDialog(nullptr, order.OrderID);
    };
    SessionChartRules rules(f_->host, hooks);
    // Inside the dialog every line is marked fully received before closing, which lets the last
    // stage complete.
    TestSupport::onNextModal([](QDialog *d) {
        auto *dialog = qobject_cast<TfrmEditReceivedOrderItems *>(d);
        QVERIFY(dialog);
        dialog->btnAllItemsArrived->click();
        dialog->btnClose->click();
    });
    const int last = order_->ProgressChart().count() - 1;
    bool saved = false;
    const QPoint p = inBox(last);
    // The return value of 1 and the saved flag show the click on the last stage's box was taken
    // and stored.
    QCOMPARE(order_->ProgressChart().ClickStage(db(), p.x(), p.y(), rules, &saved), 1);
    QCOMPARE(shown, 1);
    QVERIFY(saved);
    QVERIFY(order_->ProgressChart().stage(last).Completed);
    QVERIFY(order_->OrderCompleted);
    QCOMPARE(orderRow().value("OrderCompleted").toInt(), 1);
    // No line is left unreceived or short once the stage completes.
    QCOMPARE(DbRows::count("OrderItems where ItemReceived = 0 or ItemQuantityReceived <> Quantity"), 0);
    QVERIFY2(f_->messages.messages.isEmpty(), qPrintable(f_->messages.texts().join('|')));
}

// -- invoices, payments and notes ---------------------------------------------------

void TstFollowUpCommands::paidButNotInvoiced()
{
    TfrmInvoicesAndPayments d;
    d.show();
    // Ticking paid ticks the invoice too; clearing paid leaves it.
    d.cbPaid->setChecked(true);
    QVERIFY(d.cbInvoiced->isChecked());
    d.cbPaid->setChecked(false);
    QVERIFY(d.cbInvoiced->isChecked());
    d.cbPaid->setChecked(true);
    d.cbInvoiced->setChecked(false);
    // With No the dialog stays open and both boxes keep their state.
    f_->messages.answers = {mrNo};
    d.btnNext->click();
    QVERIFY(d.isVisible());
    QVERIFY(d.cbPaid->isChecked());
    QVERIFY(!d.cbInvoiced->isChecked());
    // With Yes the dialog accepts even though the invoice box is clear.
    f_->messages.answers = {mrYes};
    d.btnNext->click();
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f_->messages.texts(), (QStringList{PaidQuestion, PaidQuestion}));
}

void TstFollowUpCommands::invoiceCommandStoresFlagsAndDates()
{
    makeOrder();
    TestSupport::onNextModal([](QDialog *d) {
        auto *dialog = qobject_cast<TfrmInvoicesAndPayments *>(d);
        QVERIFY(dialog);
        // Ticking paid also ticks invoiced, so both flags and both dates are stored.
        dialog->cbPaid->setChecked(true);
        dialog->btnNext->click();
    });
    EditInvoicesClick(f_->host);
    QVERIFY(order_->OrderInvoiced);
    QVERIFY(order_->OrderPaid);
    QCOMPARE(orderRow().value("OrderInvoiced").toInt(), 1);
    QCOMPARE(orderRow().value("OrderPaid").toInt(), 1);
    // Both dates are the pinned clock in the database's text form.
    QCOMPARE(orderRow().value("OrderPaidDate").toString(), QStringLiteral("2024-03-11 09:00:00"));
    QCOMPARE(orderRow().value("OrderInvoicedDate").toString(), QStringLiteral("2024-03-11 09:00:00"));
    QCOMPARE(DbRows::auditDetails(), QStringList{QStringLiteral("Update Invoices and Payments - PO-1")});
    // The host's summary is refreshed after the write.
    QVERIFY(f_->host.summaryRefreshes > 0);

    // A failed write is reported and the order shows what is stored.
    ChartFixture::breakWrites(db(), QStringLiteral("SupplierOrders"));
    // A day later, so any date stored by the failed attempt would differ from the first.
    Clock::setNow(Monday.addDays(1));
    TestSupport::onNextModal([](QDialog *d) {
        auto *dialog = qobject_cast<TfrmInvoicesAndPayments *>(d);
        QVERIFY(dialog);
        dialog->cbPaid->setChecked(false);
        dialog->cbInvoiced->setChecked(false);
        dialog->btnNext->click();
    });
    EditInvoicesClick(f_->host);
    QCOMPARE(f_->messages.texts(), QStringList{QStringLiteral("Error updating Order Information")});
    // The order in memory keeps the flags that are stored, not the ones cleared in the dialog.
    QVERIFY(order_->OrderInvoiced);
    QVERIFY(order_->OrderPaid);
    QCOMPARE(orderRow().value("OrderPaid").toInt(), 1);
}

void TstFollowUpCommands::cancelledOrderKeepsItsFlags()
{
    makeOrder();
    order_->OrderCancelled = true;
    TestSupport::ShownWindows shown;
    EditInvoicesClick(f_->host);
    QCOMPARE(shown.names(), QStringList());
    QCOMPARE(f_->messages.texts(),
             QStringList{QStringLiteral("You cannot edit orders that have been Cancelled.  Please restore this order "
                                        "first by selecting the \"Restore...\" menu option.")});
    // Refused under the lock: nothing for the others to reload.
    QVERIFY(!QFile::exists(f_->noticePath()));
}

void TstFollowUpCommands::noteCommandKeepsQuotes()
{
    makeOrder();
    // Holds an apostrophe and double quotes, which must reach the row and the order unchanged.
    const QString note = QStringLiteral("Don't ship the \"blue\" ones");
    QString caption;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *dialog = qobject_cast<TfrmOrdersNotes *>(d);
        QVERIFY(dialog);
        // Read inside the modal, while the dialog still exists.
        caption = dialog->windowTitle();
        dialog->txtOrderNoteEntry->setText(note);
        dialog->btnFinish->click();
    });
    NotesClick(f_->host);
    QCOMPARE(caption, QStringLiteral("Notes for PO-1"));
    QCOMPARE(orderRow().value("OrderNoteEntry").toString(), note);
    QCOMPARE(order_->OrderNoteEntry, note);
    QCOMPARE(DbRows::auditDetails(), QStringList{QStringLiteral("Edit Order Notes - PO-1")});

    // Shown again as stored.
    TfrmOrdersNotes again;
    // A new dialog reads the stored note, not the text held in memory.
    QVERIFY(again.LoadOrderNote(order_->OrderID));
    QCOMPARE(again.txtOrderNoteEntry->text(), note);
}

void TstFollowUpCommands::failedNoteKeepsTheDialogOpen()
{
    makeOrder();
    // Every write to SupplierOrders now fails, so Finish cannot store the note.
    ChartFixture::breakWrites(db(), QStringLiteral("SupplierOrders"));
    TfrmOrdersNotes d;
    QVERIFY(d.LoadOrderNote(order_->OrderID));
    d.show();
    d.txtOrderNoteEntry->setText(QStringLiteral("lost?"));
    d.btnFinish->click();
    QVERIFY(d.isVisible());
    // The typed text is still in the field, so it is not lost with the dialog open.
    QCOMPARE(d.txtOrderNoteEntry->text(), QStringLiteral("lost?"));
    QCOMPARE(f_->messages.texts(), QStringList{QStringLiteral("An error occurred while saving the Order Notes.")});
    // The row keeps its empty note.
    QCOMPARE(orderRow().value("OrderNoteEntry").toString(), QString());
    d.hide();
}

// -- memos ----------------------------------------------------------------------------

namespace {
// Plain widgets handed to TOrderMemoList; the window parents them all, and elsewhere exists only
// to take the focus away from edit.
struct MemoWidgets {
    QWidget window;
    QTreeWidget *list = new QTreeWidget(&window);
    QLineEdit *edit = new QLineEdit(&window);
    QLabel *link = new QLabel(&window);
    QLineEdit *elsewhere = new QLineEdit(&window);
    // Lists each memo's text, with " [x]" after the ticked ones.
    QStringList texts() const
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(0) + (list->topLevelItem(i)->checkState(0) == Qt::Checked ? " [x]" : "");
        return out;
    }
};
}

void TstFollowUpCommands::memosOpenFirstAndTheMarkFollows()
{
    makeOrder();
    // The completed memo is inserted first, yet the open one is listed first.
    DbRows::exec(QStringLiteral("insert into Tasks (OrderID, TaskShort, Completed) values (%1, 'Check invoice', 1), "
                                "(%1, 'Call supplier', 0)")
                     .arg(order_->OrderID));
    MemoWidgets w;
    TOrderMemoList memos(f_->host, w.list, w.edit, w.link);
    memos.LoadOrderMemos(order_.get());
    QCOMPARE(w.texts(), (QStringList{"Call supplier", "Check invoice [x]"}));
    QCOMPARE(w.list->topLevelItem(1)->foreground(0).color(), CompletedMemoColour);
    QVERIFY(order_->HasOpenMemos);

    // Ticking the last open memo clears the mark; unticking sets it again.
    w.list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    // Waited for, since the update may arrive through the event loop after the tick.
    QTRY_VERIFY(!order_->HasOpenMemos);
    QCOMPARE(DbRows::count("Tasks where Completed = 0"), 0);
    // Both memos are now ticked and the list order has changed.
    QCOMPARE(w.texts(), (QStringList{"Check invoice [x]", "Call supplier [x]"}));
    w.list->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    QTRY_VERIFY(order_->HasOpenMemos);
    QCOMPARE(w.texts(), (QStringList{"Call supplier", "Check invoice [x]"}));
    // Each tick and untick writes one audit entry.
    QCOMPARE(DbRows::auditDetails(),
             (QStringList{QStringLiteral("Update Memo - PO-1"), QStringLiteral("Update Memo - PO-1")}));
    QVERIFY(f_->messages.messages.isEmpty());
}

void TstFollowUpCommands::enterThenLeavingAddsOneMemo()
{
    makeOrder();
    MemoWidgets w;
    TOrderMemoList memos(f_->host, w.list, w.edit, w.link);
    memos.LoadOrderMemos(order_.get());
    w.window.show();
    w.window.activateWindow();
    // Focus changes are delivered only to an active window, which the focus-out steps below rely
    // on.
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QVERIFY(!w.edit->isVisible());
    // The entry field starts hidden behind the label, which is its buddy.
    QCOMPARE(w.link->buddy(), w.edit);

    memos.lblTasksClick();
    QVERIFY(w.edit->isVisible());
    QTest::keyClicks(w.edit, QStringLiteral("Call Sam's \"office\""));
    // Return adds the typed memo, quotes included.
    QTest::keyClick(w.edit, Qt::Key_Return);
    // Leaving the field afterwards adds nothing more.
    w.elsewhere->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(DbRows::count("Tasks"), 1);
    QCOMPARE(DbRows::texts("Tasks", "TaskShort", "TaskID"), QStringList{QStringLiteral("Call Sam's \"office\"")});
    QCOMPARE(w.texts(), QStringList{QStringLiteral("Call Sam's \"office\"")});
    // Each list item holds its memo's TaskID in Qt::UserRole.
    QCOMPARE(w.list->topLevelItem(0)->data(0, Qt::UserRole).toInt(),
             DbRows::texts("Tasks", "TaskID", "TaskID").first().toInt());
    QVERIFY(order_->HasOpenMemos);
    // After adding, the field hides and the label shows again.
    QVERIFY(!w.edit->isVisible());
    QVERIFY(w.link->isVisible());

    // Leaving the field alone adds what it holds, once.
    memos.lblTasksClick();
    QTest::keyClicks(w.edit, QStringLiteral("Second"));
    // Without Return, moving the focus away adds what the field holds.
    w.elsewhere->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(DbRows::count("Tasks"), 2);

    // An empty entry adds nothing and tells nobody.
    memos.lblTasksClick();
    // Return on an empty field adds nothing and writes no audit entry.
    QTest::keyClick(w.edit, Qt::Key_Return);
    QCOMPARE(DbRows::count("Tasks"), 2);
    QCOMPARE(DbRows::auditDetails(), (QStringList{QStringLiteral("Add Memo - PO-1"), QStringLiteral("Add Memo - PO-1")}));
    QVERIFY(f_->messages.messages.isEmpty());
}

void TstFollowUpCommands::refusedLockPutsTheTickBack()
{
    makeOrder();
    DbRows::exec(QStringLiteral("insert into Tasks (OrderID, TaskShort, Completed) values (%1, 'Call supplier', 0)")
                     .arg(order_->OrderID));
    MemoWidgets w;
    TOrderMemoList memos(f_->host, w.list, w.edit, w.link);
    memos.LoadOrderMemos(order_.get());
    // Another user's lock is placed on the database, so the memo update cannot take it.
    QCOMPARE(CreateLockFile(f_->lockPath(), QStringLiteral("Sam Birch"), 4242, QStringLiteral("Edit an Order - PO-9"),
                            f_->file(QStringLiteral("other.ini"))),
             int(LockCreated));
    w.list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    // The host shows who holds the lock and for what, once.
    QTRY_COMPARE(f_->host.inUseShown.size(), 1);
    QCOMPARE(f_->host.inUseShown, QStringList{QStringLiteral("Sam Birch: Edit an Order - PO-9")});
    // The tick is put back, the row stays open, and the order keeps its open-memo mark.
    QCOMPARE(w.texts(), QStringList{QStringLiteral("Call supplier")});
    QCOMPARE(DbRows::count("Tasks where Completed = 0"), 1);
    QVERIFY(order_->HasOpenMemos);
}

QTEST_MAIN(TstFollowUpCommands)
#include "tst_followupcommands.moc"
