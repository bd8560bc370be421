// An order made through the wizard as a user would, then followed up in the
// running window: the received items checked off through the order tree's
// pop-up item and through the chart's last stage, which completes the order;
// the summary panel's notes and payment links and the memo list.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/ponumbers.h"
#include "core/settings.h"
#include "mainwindow/mainwindow.h"
#include "orders/charttemplates.h"
#include "orders/forms/addanorder.h"
#include "orders/forms/charttemplateforms.h"
#include "orders/forms/chartview.h"
#include "orders/forms/followupdialogs.h"
#include "orders/forms/ordersummarypanel.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/forms/wizarditems.h"
#include "orders/orderrecords.h"
#include "orders/progresschart.h"
#include "platform/clock.h"
#include "orders/forms/completeorder.h"
#include "support/dbrows.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/modaldriver.h"
#include "support/forms/productchoice.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// A fixed moment handed to useHomeFolders in init for each test.
const QDateTime Now(QDate(2025, 6, 10), QTime(9, 30));

using DbRows::execOk;

using TestSupport::chooseProduct;

} // namespace

// init gives each test a new database, a message recorder and a shown, logged-in window; cleanup
// tears them down and clears the fixed clock.
class TstMainWindowFollowUps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void receivedItemsCompleteTheLastStage();
    void notesPaymentsAndMemos();

private:
    // New Order through the wizard's four steps; the authorisation offered
    // afterwards is declined. Returns the new order's key.
    int makeOrderThroughTheWizard();
    // May be null when the tree has no order selected; makeOrderThroughTheWizard checks for that.
    TOrder *selected() { return w_->orderTree().selectedOrder(); }
    // Looked up by object name on each call.
    ChartView *chartView() const { return w_->findChild<ChartView *>(QStringLiteral("imgOrderProgress")); }
    void doubleClickStage(int index);

    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TfrmMainKavelundPurvexa> w_;
};

void TstMainWindowFollowUps::init()
{
    TestSupport::useHomeFolders(Now);
    // A fixed en_GB default locale keeps the window's formatted text the same whatever machine
    // runs the test.
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    // Supplier 2 carries 'Alder' in its name, which the wizard's first step searches for.
    QVERIFY(execOk("insert into Customers (SupplierID, CompanyName, SalesContact, AccountNumber, City) values "
                   "(2, 'Alder Components', 'Al', 'A-1', 'Leeds')"));
    QVERIFY(TestSupport::insertWizardBasics());
    QVERIFY(TestSupport::insertWizardCatalogue());

    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    QVERIFY(TestSupport::useWindowSettings(db_->path()));
    // With no PDF saved and no printout previewed, finishing the wizard opens only the dialogs
    // driven below.
    App().Settings.AutoSaveOrderPDF = false;
    App().Settings.PreviewOrderPrintout = false;
    w_->setWindowState(Qt::WindowNoState);
    // A normal state and a fixed geometry keep the chart's layout the same on every run.
    w_->setGeometry(0, 0, 1300, 900);
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    QVERIFY(TestSupport::logInAndLoad(*w_));
}

void TstMainWindowFollowUps::cleanup()
{
    w_.reset();
    messages_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
}

int TstMainWindowFollowUps::makeOrderThroughTheWizard()
{
    bool productsFound = false;
    // Each handler arms the handler for the next dialog before clicking the button that opens it,
    // so the next handler is already waiting when its dialog appears.
    TestSupport::onNextModal([&](QDialog *d) {
        auto *step1 = qobject_cast<TfrmMainAddAnOrder *>(d);
        QVERIFY(step1);
        QTreeWidget *suppliers = step1->treeContactList;
        // Every top-level supplier whose first column contains 'Alder' is made current in turn, so
        // the last such one wins.
        for (int i = 0; i < suppliers->topLevelItemCount(); ++i)
            if (suppliers->topLevelItem(i)->text(0).contains("Alder"))
                suppliers->setCurrentItem(suppliers->topLevelItem(i));
        step1->edOrderName->setText(QStringLiteral("Bolts"));
        TestSupport::onNextModal([&](QDialog *d2) {
            auto *items = qobject_cast<TfrmAddASubItem *>(d2);
            QVERIFY(items);
            // productsFound turns false if either choice fails, and the && skips the second choice
            // once the first has failed.
            productsFound = chooseProduct(*items, 1);
            items->edProductQuantity->setText(QStringLiteral("3"));
            items->elbtnAddNewSubitem->click();
            productsFound = productsFound && chooseProduct(*items, 2);
            items->edProductQuantity->setText(QStringLiteral("2"));
            items->elbtnAddNewSubitem->click();
            TestSupport::onNextModal([&](QDialog *d3) {
                auto *select = qobject_cast<TfrmSelectOrderTemplate *>(d3);
                QVERIFY(select);
                TestSupport::onNextModal([&](QDialog *d4) {
                    auto *summary = qobject_cast<TfrmCompleteOrder *>(d4);
                    QVERIFY(summary);
                    // The No is the reply to the authorisation offered after Finish.
                    messages_->answers = {mrNo};
                    summary->btnFinish->click();
                });
                select->btnNext->click();
            });
            items->btnNext->click();
        });
        step1->btnNext->click();
    });
    w_->command("tbiAddOrder")->trigger();
    // 0 means failure: a product was not found or no order ended up selected. Callers check that
    // the key is above 0.
    if (!productsFound || !selected())
        return 0;
    // Messages from the wizard are dropped so each test sees only its own.
    messages_->messages.clear();
    return selected()->OrderID;
}

void TstMainWindowFollowUps::doubleClickStage(int index)
{
    ChartView *view = chartView();
    // BoxRect is in chart coordinates, so it is mapped to the viewport after scrolling.
    const QRect box = selected()->ProgressChart().stage(index).BoxRect;
    // A tall chart scrolls: bring the box into view first.
    view->verticalScrollBar()->setValue(qMax(0, box.top() - 8));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->toViewport(box.center()));
}

void TstMainWindowFollowUps::receivedItemsCompleteTheLastStage()
{
    const int orderID = makeOrderThroughTheWizard();
    QVERIFY(orderID > 0);
    QAction *checkOff = w_->command("tbiEditReceivedOrderItems");
    // The command is enabled even on an unauthorised order, so the refusal below comes from the
    // command itself.
    QVERIFY(checkOff && checkOff->isEnabled());

    // Not authorised yet: the pop-up item refuses.
    checkOff->trigger();
    QCOMPARE(messages_->texts(),
             QStringList{"You cannot Check-off Received Items for Orders that have not been Authorised.  Please "
                         "Authorise this order first by completing the 'Order Authorisation' stage."});
    messages_->messages.clear();

    // Authorised on the chart by the logged-in administrator.
    doubleClickStage(0);
    // Stage 0 is the 'Order Authorisation' stage named in the refusal above; QTRY_VERIFY polls
    // until the change reaches the selected order.
    QTRY_VERIFY(selected() && selected()->OrderAuthorised);
    messages_->messages.clear();

    // Part of the first line arrives: checked off through the pop-up item.
    TestSupport::onNextModal([](QDialog *d) {
        auto *dialog = qobject_cast<TfrmEditReceivedOrderItems *>(d);
        QVERIFY(dialog);
        // Two rows, one per line added in the wizard: 3 hex bolts, then 2 of the second product.
        QCOMPARE(dialog->sgrdOrderItems->rowCount(), 2);
        QCOMPARE(dialog->sgrdOrderItems->item(0, TfrmEditReceivedOrderItems::ColDescription)->text(),
                 QStringLiteral("Hex bolts M6"));
        // 1 of the 3 bolts is received, which leaves that line open.
        dialog->sgrdOrderItems->item(0, TfrmEditReceivedOrderItems::ColReceived)->setText(QStringLiteral("1"));
        dialog->btnClose->click();
    });
    checkOff->trigger();
    // Exactly that line shows 1 received and is not yet marked received.
    QCOMPARE(DbRows::count("OrderItems where ItemQuantityReceived = 1 and ItemReceived = 0"), 1);
    QVERIFY(selected());
    QCOMPARE(selected()->OrderID, orderID);

    // The last stage asks for the rest; all of it has arrived.
    QStringList dialogs;
    TestSupport::onNextModal([&](QDialog *d) {
        dialogs << d->objectName();
        auto *dialog = qobject_cast<TfrmEditReceivedOrderItems *>(d);
        QVERIFY(dialog);
        dialog->btnAllItemsArrived->click();
        dialog->btnClose->click();
    });
    // The last stage is the one that completes the order.
    const int last = selected()->ProgressChart().count() - 1;
    // Eight No answers are queued for the questions that completing the order may ask.
    messages_->answers = {mrNo, mrNo, mrNo, mrNo, mrNo, mrNo, mrNo, mrNo};
    doubleClickStage(last);
    // Only the received-items dialog opens from the last stage.
    QTRY_COMPARE(dialogs, QStringList{"frmEditReceivedOrderItems"});
    // No line is left unreceived or short of its ordered quantity.
    QCOMPARE(DbRows::count("OrderItems where ItemReceived = 0 or ItemQuantityReceived <> Quantity"), 0);

    // The orders were read again: the order is shown completed.
    QTRY_VERIFY(selected() && selected()->OrderID == orderID);
    // The order is read again with its chart, and both the stored flag and the loaded order say
    // completed.
    QVERIFY(selected()->ProgressChart().count() > 0);
    QCOMPARE(DbRows::count(QStringLiteral("SupplierOrders where OrderCompleted <> 0 and OrderID = %1").arg(orderID)), 1);
    QVERIFY(selected()->OrderCompleted);
    // The complaint about unspecified received items must be absent; if it is there, the joined
    // messages are printed.
    QVERIFY2(!messages_->texts().contains(QStringLiteral(
                 "You have not specified if all the Order Items have been fully received.  Please enter this "
                 "information before attempting to Complete the Order again.")),
             qPrintable(messages_->texts().join('|')));
    // The last audit entry is the chart update for this order's purchase order number.
    QCOMPARE(DbRows::auditDetails().last(), QStringLiteral("Updating Progress Chart - PO-00007"));
    // No lock file is left beside the database once the update has finished.
    QVERIFY(!QFileInfo::exists(QFileInfo(db_->path()).path() + "/KavelundPurvexa.lck"));

    // Completed: nothing more to check off.
    messages_->messages.clear();
    // Once the order is completed, the same command is refused with a different message.
    checkOff->trigger();
    QCOMPARE(messages_->texts(),
             QStringList{"You cannot Check-off Received Items for an Order that has been Completed."});
}

void TstMainWindowFollowUps::notesPaymentsAndMemos()
{
    const int orderID = makeOrderThroughTheWizard();
    QVERIFY(orderID > 0);
    auto *panel = w_->findChild<TOrderSummaryPanel *>();
    QVERIFY(panel);

    // The note, typed with quotes, through the summary panel's link.
    const QString note = QStringLiteral("Sam's \"rush\" order");
    TestSupport::onNextModal([&](QDialog *d) {
        auto *dialog = qobject_cast<TfrmOrdersNotes *>(d);
        QVERIFY(dialog);
        dialog->txtOrderNoteEntry->setText(note);
        dialog->btnFinish->click();
    });
    // The link's clicked signal is emitted directly to open the notes dialog.
    emit panel->lblNotesNone->clicked();
    QCOMPARE(DbRows::texts("SupplierOrders", "OrderNoteEntry", "OrderID"), QStringList{note});
    // The link's text turns to yes once a note exists.
    QCOMPARE(panel->lblNotesNone->text(), QStringLiteral("Notes - Yes"));

    // Paid without an invoice: asked, then stored.
    TestSupport::onNextModal([&](QDialog *d) {
        auto *dialog = qobject_cast<TfrmInvoicesAndPayments *>(d);
        QVERIFY(dialog);
        dialog->cbPaid->setChecked(true);
        dialog->cbInvoiced->setChecked(false);
        // The Yes is queued inside the handler, just before Next raises the question.
        messages_->answers = {mrYes};
        dialog->btnNext->click();
    });
    emit panel->lblPaid->clicked();
    QCOMPARE(DbRows::count("SupplierOrders where OrderPaid <> 0 and OrderInvoiced = 0"), 1);
    QVERIFY(selected()->OrderPaid);

    // A memo typed under the chart; the summary shows the open-memo mark.
    auto *link = w_->findChild<QLabel *>(QStringLiteral("lblTasks"));
    auto *edit = w_->findChild<QLineEdit *>(QStringLiteral("edTasks"));
    auto *list = w_->findChild<QTreeWidget *>(QStringLiteral("treeTasklist"));
    QVERIFY(link && edit && list);
    // Before any memo exists, the link offers a new one.
    QCOMPARE(link->text(), QStringLiteral("Click for new Memo"));
    // A click on the link shows the edit box; Return then stores the typed memo.
    QTest::mouseClick(link, Qt::LeftButton);
    QVERIFY(edit->isVisible());
    QTest::keyClicks(edit, QStringLiteral("Phone Al"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(DbRows::count("Tasks"), 1);
    QCOMPARE(list->topLevelItemCount(), 1);
    QVERIFY(selected()->HasOpenMemos);
    QCOMPARE(panel->lblSummaryOrderMemos->text(), QStringLiteral("Outstanding Memos"));
    // Ticking the memo's box completes it; QTRY_VERIFY waits until the order no longer has open
    // memos.
    list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    QTRY_VERIFY(!selected()->HasOpenMemos);
    QCOMPARE(panel->lblSummaryOrderMemos->text(), QStringLiteral("No outstanding Memos"));
    QCOMPARE(DbRows::count("Tasks where Completed <> 0"), 1);
}

QTEST_MAIN(TstMainWindowFollowUps)
#include "tst_mainwindowfollowups.moc"
