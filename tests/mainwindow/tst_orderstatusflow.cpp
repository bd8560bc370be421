// An order made through the real wizard from the main window, then changed
// through the real menus: authorised, its lines edited (the higher total
// needs a new authorisation), cancelled (the edits are then refused) and
// restored. Each step is checked in the file and on the screen.

#include "orders/forms/stageeditor.h"
#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/ponumbers.h"
#include "core/settings.h"
#include "mainwindow/mainwindow.h"
#include "orders/charttemplates.h"
#include "orders/forms/addanorder.h"
#include "orders/forms/addmultirfq.h"
#include "orders/forms/charttemplateforms.h"
#include "orders/forms/ordersummarypanel.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/forms/wizarditems.h"
#include "orders/orderpdf.h"
#include "platform/clock.h"
#include "orders/forms/completeorder.h"
#include "support/dbrows.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/modaldriver.h"
#include "support/forms/productchoice.h"
#include "support/forms/shownwindows.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// Fixed moment handed to TestSupport::useHomeFolders at the start of each init, so every test runs
// against the same time; cleanup clears the clock again with an invalid QDateTime.
const QDateTime Now(QDate(2025, 6, 10), QTime(9, 30));

using DbRows::execOk;

using TestSupport::chooseProduct;

} // namespace

// Second text shown after both Cancel... and Restore...; with answers {mrYes, mrNo} the Yes
// confirms the change and the No goes to this question. It uses \r\n line breaks, so the QCOMPARE
// of texts must match them exactly.
const char *const NoAccountQuestion = "Your Email Options have not been configured for the default account.\r\n\r\nWould you like to configure your Email Options now?";

// Each slot starts from its own empty database, message recorder and logged-in main window built
// by init, and cleanup destroys them in reverse order.
class TstOrderStatusFlow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editCancelAndRestoreAnOrderMadeByTheWizard();
    void basicsSupplierAndTheWholeWizard();

private:
    // New Order through all four steps: Alder Components, 3 x A-100, the
    // first template; the authorisation offered after Finish is answered.
    void makeOrder(bool authorise);
    // Reads one column of the order makeOrder made straight from the database, so each step is
    // checked in the file as well as in the order tree.
    QVariant stored(const char *column);
    // True while a lock file lies in the database's folder; the tests check it is gone after each
    // dialog flow has closed.
    bool locked() const { return QFileInfo::exists(QFileInfo(db_->path()).path() + "/KavelundPurvexa.lck"); }

    // Replaced in every init, so no rows carry over from one slot to the next.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Records each message shown and hands out the queued answers in order; tests clear it before
    // a step so texts() holds only that step's messages.
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TfrmMainKavelundPurvexa> w_;
    // Set by makeOrder; while it is still -1, stored() finds no row and returns a null QVariant,
    // whose toInt() is 0.
    int orderID_ = -1;
};

// The database, the recorder and the rows exist before the window logs in and loads, so the first
// load already lists the two suppliers and the catalogue.
void TstOrderStatusFlow::init()
{
    TestSupport::useHomeFolders(Now);
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    // Alder Components (key 2) is the supplier the wizard picks in makeOrder; Birch Office (key 1)
    // is the one the supplier change later moves the order to.
    QVERIFY(execOk("insert into Customers (SupplierID, CompanyName, SalesContact, AccountNumber, City) values "
                 "(1, 'Birch Office', 'Bo', 'B-1', 'Ghent'), (2, 'Alder Components', 'Al', 'A-1', 'Leeds')"));
    QVERIFY(TestSupport::insertWizardBasics());
    QVERIFY(TestSupport::insertWizardCatalogue());
    QVERIFY(execOk("insert into DeliveryPrices (DeliveryPrice, DeliveryPriceDescription, DeliveryPriceCurrency) values "
                 "(12, 'Courier', '$')"));

    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    QVERIFY(TestSupport::useWindowSettings(db_->path()));
    // Both print settings are set before logInAndLoad, so the window works with them from its
    // first load.
    App().Settings.AutoSaveOrderPDF = true;
    App().Settings.PreviewOrderPrintout = false;
    QVERIFY(TestSupport::logInAndLoad(*w_));
}

void TstOrderStatusFlow::cleanup()
{
    // The window goes first, while the recorder and database it was built over still exist.
    w_.reset();
    messages_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
}

// Each handler registers the next one before the click that opens the next dialog, because each
// dialog is modal and the click returns only when it closes. The qobject_cast guards make a
// handler do nothing if another dialog appears; the counts after the trigger then fail. The
// template step makes no choice, so the first template stays selected.
void TstOrderStatusFlow::makeOrder(bool authorise)
{
    TestSupport::onNextModal([&](QDialog *d) {
        auto *step1 = qobject_cast<TfrmMainAddAnOrder *>(d);
        if (!step1)
            return;
        QTreeWidget *suppliers = step1->treeContactList;
        // Picks the row whose first column contains Alder; if none matches, the current row stays
        // as it was.
        for (int i = 0; i < suppliers->topLevelItemCount(); ++i)
            if (suppliers->topLevelItem(i)->text(0).contains("Alder"))
                suppliers->setCurrentItem(suppliers->topLevelItem(i));
        step1->edOrderName->setText(QStringLiteral("Bolts"));
        TestSupport::onNextModal([&](QDialog *d2) {
            auto *items = qobject_cast<TfrmAddASubItem *>(d2);
            if (!items)
                return;
            chooseProduct(*items, 1);
            items->edProductQuantity->setText(QStringLiteral("3"));
            items->elbtnAddNewSubitem->click();
            TestSupport::onNextModal([&](QDialog *d3) {
                auto *select = qobject_cast<TfrmSelectOrderTemplate *>(d3);
                if (!select)
                    return;
                TestSupport::onNextModal([&](QDialog *d4) {
                    auto *summary = qobject_cast<TfrmCompleteOrder *>(d4);
                    if (!summary)
                        return;
                    // Authorise; the next stage is left alone.
                    messages_->answers = {authorise ? mrYes : mrNo, mrNo};
                    // The two answers are used in the order the questions come: the authorisation
                    // question first, then the one about the next stage.
                    summary->btnFinish->click();
                });
                select->btnNext->click();
            });
            items->btnNext->click();
        });
        step1->btnNext->click();
    });
    // The trigger runs the whole nested chain before it returns, so the order is already written
    // when the checks below run.
    w_->command("tbiAddOrder")->trigger();
    // Exactly one order, since init's database has none before the wizard.
    QCOMPARE(DbRows::count("SupplierOrders"), 1);
    QVERIFY(w_->orderTree().selectedOrder());
    // Kept so stored() can find this order's row.
    orderID_ = w_->orderTree().selectedOrder()->OrderID;
}

QVariant TstOrderStatusFlow::stored(const char *column)
{
    // The column name goes into the SQL text itself and only the ID is bound, so callers pass
    // fixed column names.
    Query q(TdmOrders::dbKavelund(),
            QStringLiteral("select %1 from SupplierOrders where OrderID = :id").arg(QLatin1String(column)));
    q.bind(QStringLiteral(":id"), orderID_);
    return q.first() ? q.value(QLatin1String(column)) : QVariant();
}

void TstOrderStatusFlow::editCancelAndRestoreAnOrderMadeByTheWizard()
{
    // The authorisation is answered Yes, so the check below can see the later edit take it away.
    makeOrder(true);
    QCOMPARE(stored("OrderAuthorised").toInt(), 1);
    QVERIFY(w_->orderTree().selectedOrder()->OrderAuthorised);

    // Items...: a second line raises the total; the summary's Finish writes
    // it and the authorisation is gone.
    QStringList seen;
    messages_->messages.clear();
    TestSupport::onNextModal([&](QDialog *d) {
        seen << d->objectName();
        auto *items = qobject_cast<TfrmAddASubItem *>(d);
        if (!items)
            return;
        chooseProduct(*items, 2);
        items->edProductQuantity->setText(QStringLiteral("2"));
        items->elbtnAddNewSubitem->click();
        TestSupport::onNextModal([&](QDialog *d4) {
            seen << d4->objectName();
            if (auto *summary = qobject_cast<TfrmCompleteOrder *>(d4))
                summary->btnFinish->click();
        });
        items->btnNext->click();
    });
    // Checked first, because triggering a disabled command runs nothing and the failure would only
    // show later in the seen list.
    QVERIFY(w_->command("tbiEditCustomerOrderOrderItems1")->isEnabled());
    w_->command("tbiEditCustomerOrderOrderItems1")->trigger();
    // Only these two dialogs appear: editing the lines skips the name and template steps.
    QCOMPARE(seen, (QStringList{"TfrmAddASubItem", "TfrmCompleteOrder"}));
    QCOMPARE(messages_->texts(), QStringList{"The total of this Order has been raised, so it must be Authorised again."});
    QCOMPARE(DbRows::count("OrderItems"), 2);
    QCOMPARE(stored("OrderAuthorised").toInt(), 0);
    QVERIFY(w_->orderTree().selectedOrder());
    QCOMPARE(w_->orderTree().selectedOrder()->OrderID, orderID_);
    QVERIFY(!w_->orderTree().selectedOrder()->OrderAuthorised);
    QVERIFY(!locked());

    // Cancel... from the Quotes/Orders menu.
    messages_->messages.clear();
    // The supplier e-mail is offered once the cancel is stored; no account
    // is set up, and the user declines to set one up now.
    messages_->answers = {mrYes, mrNo};
    // Checked first, because a disabled command would run nothing.
    QVERIFY(w_->command("tbiCancelOrder2")->isEnabled());
    w_->command("tbiCancelOrder2")->trigger();
    QCOMPARE(messages_->texts(),
             (QStringList{"Are you sure you want to Cancel the Complete Order with Al, Alder Components?\r\n",
                          NoAccountQuestion}));
    QCOMPARE(stored("OrderCancelled").toInt(), 1);
    QVERIFY(w_->orderTree().selectedOrder());
    QVERIFY(w_->orderTree().selectedOrder()->OrderCancelled);

    // Basics... of a cancelled order is refused.
    messages_->messages.clear();
    {
        // Records the windows shown while it lives; an empty list proves the refused command
        // opened no dialog.
        TestSupport::ShownWindows shown;
        w_->command("tbiEditCustomerOrderBasics1")->trigger();
        QCOMPARE(shown.names(), QStringList());
    }
    QCOMPARE(messages_->texts(),
             QStringList{"You cannot edit orders that have been Cancelled.  Please restore this order first by "
                         "selecting the \"Quotes/Orders > Restore...\" menu option."});

    // Restore... from the menu.
    messages_->messages.clear();
    // Yes confirms the restore and No declines setting up the e-mail account, as for the cancel.
    messages_->answers = {mrYes, mrNo};
    w_->command("tbiRestoreOrder2")->trigger();
    QCOMPARE(messages_->texts(),
             (QStringList{"Are you sure you want to Restore the Complete Order from Al, Alder Components?",
                          NoAccountQuestion}));
    QCOMPARE(stored("OrderCancelled").toInt(), 0);
    QVERIFY(w_->orderTree().selectedOrder());
    QVERIFY(!w_->orderTree().selectedOrder()->OrderCancelled);
    QVERIFY(!locked());
    // Takes the last four audit entries in the order they were written; every one names the same
    // purchase order number, the one the wizard gave this order.
    QCOMPARE(DbRows::auditDetails().mid(DbRows::auditDetails().size() - 4),
             (QStringList{"Edit an Order - PO-00007", "Cancel an Order - PO-00007", "Edit an Order - PO-00007",
                          "Restore an Order - PO-00007"}));
}

void TstOrderStatusFlow::basicsSupplierAndTheWholeWizard()
{
    // The authorisation is answered Yes, so the check below shows that an edit without a higher
    // total keeps it.
    makeOrder(true);

    // Basics...: a new description, a number of another order refused, then
    // Finish; a lower or equal total keeps the authorisation.
    QVERIFY(execOk("insert into SupplierOrders (PurchaseOrderNo, Quote) values ('PO-OTHER', 0)"));
    QStringList seen;
    QStringList said;
    messages_->messages.clear();
    TestSupport::onNextModal([&](QDialog *d) {
        seen << d->objectName();
        auto *step1 = qobject_cast<TfrmMainAddAnOrder *>(d);
        if (!step1)
            return;
        // The number field is made writable here so the test can type another order's number into
        // it.
        step1->edPurchaseOrderNumber->setReadOnly(false);
        step1->edPurchaseOrderNumber->setText(QStringLiteral("PO-OTHER"));
        step1->edOrderName->setText(QStringLiteral("Bolts and more"));
        // With the clashing number, Next shows the refusal and the dialog stays open; said
        // captures the texts at that point.
        step1->btnNext->click();
        said = messages_->texts();
        // If Next closed the dialog despite the clash, the handler stops and the seen comparison
        // fails.
        if (!step1->isVisible())
            return;
        // Back to this order's own number, which passes the check, so the second Next reaches the
        // summary.
        step1->edPurchaseOrderNumber->setText(QStringLiteral("PO-00007"));
        TestSupport::onNextModal([&](QDialog *d4) {
            seen << d4->objectName();
            if (auto *summary = qobject_cast<TfrmCompleteOrder *>(d4))
                summary->btnFinish->click();
        });
        step1->btnNext->click();
    });
    w_->command("tbiEditCustomerOrderBasics1")->trigger();
    QCOMPARE(seen, (QStringList{"TfrmMainAddAnOrder", "TfrmCompleteOrder"}));
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains("has been used for another"), qPrintable(said.first()));
    QCOMPARE(stored("OrderName").toString(), QStringLiteral("Bolts and more"));
    QCOMPARE(stored("PurchaseOrderNo").toString(), QStringLiteral("PO-00007"));
    // The total did not rise, so the authorisation stored by makeOrder is still set.
    QCOMPARE(stored("OrderAuthorised").toInt(), 1);
    QCOMPARE(w_->orderTree().selectedOrder()->OrderName, QStringLiteral("Bolts and more"));

    // Select Supplier...: Birch Office takes the order, by its key.
    seen.clear();
    TestSupport::onNextModal([&](QDialog *d) {
        seen << d->objectName();
        auto *step1 = qobject_cast<TfrmMainAddAnOrder *>(d);
        if (!step1)
            return;
        QTreeWidget *suppliers = step1->treeContactList;
        for (int i = 0; i < suppliers->topLevelItemCount(); ++i)
            if (suppliers->topLevelItem(i)->text(0).contains("Birch"))
                suppliers->setCurrentItem(suppliers->topLevelItem(i));
        TestSupport::onNextModal([&](QDialog *d4) {
            seen << d4->objectName();
            if (auto *summary = qobject_cast<TfrmCompleteOrder *>(d4))
                summary->btnFinish->click();
        });
        step1->btnNext->click();
    });
    w_->command("tbiEditCustomerOrderSelectCustomer1")->trigger();
    QCOMPARE(seen, (QStringList{"TfrmMainAddAnOrder", "TfrmCompleteOrder"}));
    // Key 1 is Birch Office in init's rows: the order now points at the supplier chosen in the
    // list.
    QCOMPARE(stored("SupplierID").toInt(), 1);
    // Choosing a supplier adds no supplier row.
    QCOMPARE(DbRows::count("Customers"), 2);
    QCOMPARE(w_->orderTree().selectedOrder()->CompanyName, QStringLiteral("Birch Office"));

    // Edit...: all four steps; abandoned at the summary, nothing changes.
    seen.clear();
    // The name is changed at the first step, but the summary is cancelled, so the checks below
    // prove the change is never written.
    TestSupport::onNextModal([&](QDialog *d) {
        seen << d->objectName();
        auto *step1 = qobject_cast<TfrmMainAddAnOrder *>(d);
        if (!step1)
            return;
        step1->edOrderName->setText(QStringLiteral("Not kept"));
        TestSupport::onNextModal([&](QDialog *d2) {
            seen << d2->objectName();
            auto *items = qobject_cast<TfrmAddASubItem *>(d2);
            if (!items)
                return;
            TestSupport::onNextModal([&](QDialog *d3) {
                seen << d3->objectName();
                auto *stages = qobject_cast<TfrmSetupProcessChartStages *>(d3);
                if (!stages)
                    return;
                TestSupport::onNextModal([&](QDialog *d4) {
                    seen << d4->objectName();
                    // done(mrCancel) closes the summary without Finish; every dialog shown,
                    // whatever its type, is still added to seen.
                    d4->done(mrCancel);
                });
                stages->btnNext->click();
            });
            items->btnNext->click();
        });
        step1->btnNext->click();
    });
    w_->command("tbiEditOrder")->trigger();
    QCOMPARE(seen, (QStringList{"TfrmMainAddAnOrder", "TfrmAddASubItem", "TfrmSetupProcessChartStages",
                                "TfrmCompleteOrder"}));
    // Still the name the Basics... edit stored, not the abandoned one.
    QCOMPARE(stored("OrderName").toString(), QStringLiteral("Bolts and more"));
    QVERIFY(!locked());
    QCOMPARE(DbRows::auditDetails().last(), QStringLiteral("Edit an Order"));
}

QTEST_MAIN(TstOrderStatusFlow)
#include "tst_orderstatusflow.moc"
