// A write that fails is told only once its transaction has ended: while the
// message box is open, another computer sharing the file can write. Each
// case forces a failure inside a transaction (a trigger refusing the write,
// or the sample orders' fault seam) and writes through a second connection
// at the moment the message is shown.

#include "core/appglobals.h"
#include "core/database/transactionscope.h"
#include "core/settings.h"
#include "core/users/userlist.h"
#include "core/users/usermanagement.h"
#include "orders/charttemplates.h"
#include "orders/orderloader.h"
#include "orders/orderrecords.h"
#include "orders/orderstatus.h"
#include "orders/orderwizard.h"
#include "reference/defaultrows.h"
#include "reference/lookuptables.h"
#include "reference/referencerows.h"
#include "orders/sampleorders.h"
#include "reference/supplierrows.h"
#include "support/dbrows.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

using Place = std::function<void()>;
// Registering the std::function type lets it serve as a QTest column and be read back with QFETCH.
Q_DECLARE_METATYPE(Place)

namespace {

// A fixed time is passed to the sample orders and to the conversion, so their results do not
// depend on the clock.
const QDateTime Now(QDate(2026, 3, 2), QTime(10, 30));

// Every case writes through this one connection. The competing write opens its own connection from
// the file's path.
QSqlDatabase db()
{
    return DbRows::db();
}

// Sample order 1 with its progress chart.
void loadFirstOrder(TOrder &order)
{
    TOrderLoader loader(db());
    QVERIFY(loader.LoadOrderByID(1, order));
    // Loads order 1's chart from its states, using the order's due date.
    order.ProgressChart().LoadFromStates(db(), order.MasterStatesID, order.OrderDueDate);
}

// Only the fields a new row needs are set; the insert is refused by a trigger in any case.
TNewSupplier newSupplier()
{
    TNewSupplier s;
    s.CompanyName = QStringLiteral("Elm Fasteners");
    s.SalesContact = QStringLiteral("Lee Elm");
    return s;
}

TDeliveryAddress newAddress()
{
    TDeliveryAddress a;
    a.CompanyName = QStringLiteral("Back Office");
    a.ContactName = QStringLiteral("Pat");
    return a;
}

} // namespace

class TstTransactionMessages : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void othersWriteWhileAFailureIsTold_data();
    void othersWriteWhileAFailureIsTold();

private:
    // A new sample database is made for each row, so the trigger created by one row never reaches
    // the next.
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    QTemporaryDir folder_;
};

void TstTransactionMessages::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    TestSupport::useFolders(folder_.path(), folder_.path());
    App().Settings = TSettings();
    // The fault seam is cleared both here and in cleanup, so a row that sets it cannot affect the
    // rows that follow.
    SampleOrdersFailAfterStep = 0;
}

void TstTransactionMessages::cleanup()
{
    SampleOrdersFailAfterStep = 0;
    App().Settings = TSettings();
    messages_.reset();
    db_.reset();
}

void TstTransactionMessages::othersWriteWhileAFailureIsTold_data()
{
    // The trigger's timing clause, placed after the trigger's name; an empty value means no
    // trigger is created.
    QTest::addColumn<QString>("refused"); // the writes a trigger refuses
    QTest::addColumn<Place>("place");
    QTest::addColumn<QStringList>("told");

    // Each Place runs one operation and asserts the failing result that operation returns.
    QTest::addRow("deleting an unused product")
        << "before delete on Products" << Place([] { QVERIFY(!DeleteProductIfUnused(5, db())); })
        << QStringList{"An error occurred while deleting the Product"};
    QTest::addRow("adding a currency")
        << "before insert on Currencies" << Place([] { QVERIFY(!InsertCurrency(QStringLiteral("CHF"), false, db())); })
        << QStringList{"An error occurred while adding the new Currency Symbol."};
    QTest::addRow("adding a currency among the defaults")
        << "before insert on Currencies"
        << Place([] { QVERIFY(!AddDefaultCurrencies(QStringLiteral("CHF"), db())); })
        << QStringList{"An error occurred while adding the new Currency Symbol."};
    QTest::addRow("adding an order unit")
        << "before insert on OrderUnits"
        << Place([] { QCOMPARE(FindOrAddOrderUnit(QStringLiteral("Crates"), false, db()), -1); })
        << QStringList{"An error occurred while adding the new Order Unit."};
    QTest::addRow("adding a delivery address")
        << "before insert on ShippingAddresses" << Place([] { QCOMPARE(InsertDeliveryAddress(newAddress(), true, db()), 0); })
        << QStringList{"An Error occurred while adding the New Delivery Address."};
    QTest::addRow("saving a delivery address")
        << "before insert on ShippingAddresses"
        << Place([] { QVERIFY(!SaveAddressRow(LookupTable::DeliveryAddresses, -1, newAddress(), false, db())); })
        << QStringList{"An error occurred while updating the Delivery Address Information."};
    QTest::addRow("saving a currency")
        << "before update on Currencies"
        << Place([] { QVERIFY(!SaveTextRow(LookupTable::Currencies, 1, QStringLiteral("$"), true, db())); })
        << QStringList{"An error occurred while saving the Currency."};
    QTest::addRow("default payment methods")
        << "before insert on PaymentMethod"
        << Place([] { QVERIFY(!InsertDefaultPurchasersAndPaymentMethods(db(), false, QStringLiteral("Jo Buyer"))); })
        << QStringList{"An error occurred while adding the Purchasers and Purchase Methods default entries."};
    QTest::addRow("adding a supplier")
        << "before insert on Customers" << Place([] { QCOMPARE(InsertSupplier(newSupplier(), db()), 0); })
        << QStringList{"An Error occurred while adding the New Supplier."};
    // No trigger here: the row sets the seam inside its Place. The one expected message joins two
    // texts with CRLF pairs, so a single box reports both.
    QTest::addRow("adding the sample orders") << QString() << Place([] {
        SampleOrdersFailAfterStep = 1;
        QVERIFY(!InsertSampleOrders(App().Settings, Now, QString(), db()));
    }) << QStringList{"The Sample Orders could not be added.\r\n\r\nThe new Supplier could not be added."};
    // Naming task 1 in the settings gives the removal a Tasks row to delete, which the trigger
    // then refuses.
    QTest::addRow("removing the sample orders") << "before delete on Tasks" << Place([] {
        TSettings settings;
        settings.DemoTaskItemID[0] = 1;
        QVERIFY(!RemoveSampleOrders(settings, db()));
    }) << QStringList{"The Sample Orders could not be removed."};

    QTest::addRow("progress chart") << "before update on SupplierOrders" << Place([] {
        TOrder order;
        loadFirstOrder(order);
        order.OrderAuthorised = true;
        QVERIFY(!order.ProgressChart().SaveProgress(db()));
    }) << QStringList{"Unable to update Authorisation details."};
    QTest::addRow("order status within a command's transaction") << "before update on SupplierOrders" << Place([] {
        TOrder order;
        loadFirstOrder(order);
        // Here the transaction belongs to the caller and stays open around the failing save. The
        // row still expects another connection's write to succeed while the message shows.
        TransactionScope tx(db());
        QVERIFY(tx.begun());
        QVERIFY(!SaveOrderStatus(order, db(), false));
    }) << QStringList{"Error updating Order Information"};
    QTest::addRow("deleting a template") << "before delete on OrderTemplates" << Place([] {
        // The templates are inserted through DbRows before the delete, and the trigger refuses the
        // delete of template 1.
        DbRows::exec(QStringLiteral("insert into OrderTemplates (OrderTemplateName, QuoteTemplate) values ('A', 0), "
                                    "('B', 0)"));
        QCOMPARE(DeleteOrderTemplate(1, db()), TemplateDeletion::Failed);
    }) << QStringList{"An error occurred while deleting the Template"};
    QTest::addRow("default templates")
        << "before insert on OrderTemplates" << Place([] { QVERIFY(!AddDefaultChartTemplates(db(), QString())); })
        << QStringList{"An error occurred while updating the Template."};
    QTest::addRow("converting a quote request") << "before update on SupplierOrders" << Place([] {
        TOrder made;
        made.OrderID = 1;
        made.PurchaseOrderNo = QStringLiteral("PO-3001");
        QVERIFY(!RecordConversion(db(), 3, made, Now));
    }) << QStringList{"An error occurred while converting the Memos from your Quote Request to your new Purchase "
                      "Order."};
    QTest::addRow("deleting an order") << "before delete on SupplierOrders" << Place([] {
        TOrder order;
        order.OrderID = 2;
        QVERIFY(!DeleteOrder(order, db()));
    }) << QStringList{"An error occurred while Deleting the Order."};

    // The trigger's WHEN clause refuses only the row for Robin, so other writes to Users still
    // pass.
    QTest::addRow("importing users") << "before insert on Users when new.UserName = 'Robin'" << Place([] {
        UserList users;
        QVERIFY(users.LoadUsers(QStringLiteral("Admin")));
        QVERIFY(!ImportUserLines(users, {QStringLiteral("Robin")}));
    }) << QStringList{"Error occurred while adding a User to the User List."};
}

void TstTransactionMessages::othersWriteWhileAFailureIsTold()
{
    QFETCH(QString, refused);
    QFETCH(Place, place);
    QFETCH(QStringList, told);
    if (!refused.isEmpty())
        DbRows::exec(QStringLiteral("create trigger refuse %1 begin select raise(abort, 'refused'); end").arg(refused));
    QList<bool> othersWrote;
    // Each time a message is shown, this records whether a write from another connection succeeds
    // at that moment.
    messages_->onShow = [&](const TaskMessage &) {
        othersWrote << TestDb::writeFromAnotherConnection(db_->path());
    };

    place();

    QCOMPARE(messages_->texts(), told);
    // Each message must match exactly, and each must have seen a successful foreign write. A
    // message shown while the transaction still held the file would record false.
    QCOMPARE(othersWrote, QList<bool>(told.size(), true));
}

// No window is needed: messages go to the recording service, not to real message boxes.
QTEST_GUILESS_MAIN(TstTransactionMessages)
#include "tst_transactionmessages.moc"
