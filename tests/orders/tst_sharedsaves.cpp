// The saves of the order commands on a database file that two computers
// share, each with a connection and a lock identity of its own. A save of
// the first computer stores nothing, says so once and has the orders read
// again when, while it worked, the second computer broke its lock, or
// cancelled or deleted the order between the read and the save. An edit
// over a deleted order leaves no line behind. With nothing in between, each
// save is stored and told to the others as before.

#include "core/appglobals.h"
#include "core/database/transactionscope.h"
#include "core/lock/guardedcommand.h"
#include "core/settings.h"
#include "orders/chartfixture.h"
#include "orders/ordercommit.h"
#include "orders/orderloader.h"
#include "orders/ordermemos.h"
#include "orders/ordernotes.h"
#include "orders/orderreferencedata.h"
#include "orders/orderstatus.h"
#include "orders/progresschart.h"
#include "orders/receiveditems.h"
#include "platform/clock.h"
#include "support/commandfixture.h"
#include "support/dbrows.h"
#include "support/othercomputer.h"
#include "support/testsupport.h"

#include <QTest>

using namespace ChartFixture;

namespace {

const QDateTime Monday(QDate(2024, 3, 11), QTime(9, 0));
const QString LockLost =
    QStringLiteral("The Database Lock was removed by another user while you were working. Nothing was stored.");
const QString ChangedMeanwhile =
    QStringLiteral("Another computer changed this order while you were working on it. Nothing was stored.");
const QStringList Tables{"SupplierOrders", "OrderItems", "States", "Tasks", "Products", "Customers", "Purchasers"};

QSqlDatabase db()
{
    return TdmOrders::dbKavelund();
}

// What the second computer does to order 1 meanwhile: the statements of a
// change by name.
QStringList changeOf(const QString &change)
{
    if (change == QLatin1String("cancel"))
        return {QStringLiteral("update SupplierOrders set OrderCancelled = 1 where OrderID = 1")};
    if (change == QLatin1String("note"))
        return {QStringLiteral("update SupplierOrders set OrderNoteEntry = 'Call Ben first' where OrderID = 1")};
    if (change != QLatin1String("delete"))
        return {};
    // As its delete command does: the chart rows, the lines, the order.
    return {QStringLiteral("delete from States where StateID in (select MasterStatesID from SupplierOrders where "
                           "OrderID = 1)"),
            QStringLiteral("delete from OrderItems where CustomerOrdersID = 1"),
            QStringLiteral("delete from SupplierOrders where OrderID = 1")};
}

// One save of order 1 as its command runs it: what the command reads before
// the user decides, then, later, the write.
class OrderSave
{
public:
    explicit OrderSave(const QString &kind)
        : kind_(kind)
    {
    }

    void read()
    {
        if (kind_ == QLatin1String("received items")) {
            QVERIFY(LoadReceivedItems(db(), 1, rows_));
            QCOMPARE(rows_.size(), std::size_t(2));
            return;
        }
        if (kind_ == QLatin1String("note")) {
            note_ = LoadOrderNote(db(), 1).note;
            return;
        }
        QVERIFY(TOrderLoader(db()).LoadOrderByID(1, order_));
        QCOMPARE(order_.OrderID, 1);
        if (kind_ == QLatin1String("progress chart")) {
            order_.ProgressChart().LoadFromStates(db(), order_.MasterStatesID, QDateTime());
            layOut(order_.ProgressChart());
            order_.ChartLoaded = true;
        } else if (kind_ == QLatin1String("edited order")) {
            wizard_ = std::make_unique<TOrderWizard>(ProgramReferenceData(), db());
            wizard_->Modes.ExistingOrder = true;
            wizard_->LoadExistingOrder(order_, false, Monday);
        }
    }

    bool write()
    {
        if (kind_ == QLatin1String("received items")) {
            MarkAllReceived(rows_);
            return SaveReceivedItems(db(), rows_);
        }
        if (kind_ == QLatin1String("order on hold")) {
            order_.OrderOnHold = true;
            TransactionScope tx(db());
            return tx.begun() && SaveOrderStatus(order_, db(), false) && tx.commit();
        }
        if (kind_ == QLatin1String("note"))
            return SaveOrderNote(db(), 1, note_, QStringLiteral("Deliver to gate 2"));
        if (kind_ == QLatin1String("memo"))
            return AddOrderMemo(db(), 1, QStringLiteral("Chase the delivery"), Monday) > 0;
        if (kind_ == QLatin1String("progress chart")) {
            FakeRules rules;
            bool saved = false;
            const QPoint p = inBox(1);
            order_.ProgressChart().ClickStage(db(), p.x(), p.y(), rules, &saved);
            return saved;
        }
        if (kind_ == QLatin1String("edited order")) {
            TOrderItem &line = wizard_->order().addItem();
            line.OrderCode = QStringLiteral("N-1");
            line.Description = QStringLiteral("Nails");
            line.Price = 0.5;
            line.Quantity = 70;
            QList<int> written;
            return FinishOrderWizard(db(), *wizard_, wizard_->Modes, TSupplierDecision(), App().Settings,
                                     App().DocumentsFolder, written);
        }
        return DeleteOrder(order_, db());
    }

private:
    QString kind_;
    std::vector<TReceivedItemRow> rows_;
    QString note_;
    TOrder order_;
    std::unique_ptr<TOrderWizard> wizard_;
};

const QStringList SaveKinds{"received items", "order on hold", "note", "memo", "progress chart", "edited order",
                            "deleted order"};

} // namespace

class TstSharedSaves : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveAfterTheOtherComputerIntervened_data();
    void saveAfterTheOtherComputerIntervened();

private:
    std::unique_ptr<CommandFixture> f_;
    std::unique_ptr<OtherComputer> other_;
    QTemporaryDir folder_;
};

void TstSharedSaves::init()
{
    Clock::setNow(Monday);
    App().Settings = TSettings();
    App().Settings.AutoSaveOrderPDF = false;
    TestSupport::useFolders(folder_.path(), folder_.path());
    f_ = std::make_unique<CommandFixture>();
    QVERIFY2(f_->db.isReady(), qPrintable(f_->db.error()));
    f_->host.settings.SharedDatabase = true;
    f_->host.shared.MarkRefreshed();
    // Order 1: authorised, a purchase-order chart, two lines nothing received.
    TOrder order;
    addOrder(db(), {QStringLiteral("PO-1"), false, true, 1, Monday.addDays(-10), addStatesRow(db(), purchaseOrderStages())},
             order);
    QCOMPARE(order.OrderID, 1);
    addItem(db(), 1, 10, 0, false);
    addItem(db(), 1, 4, 0, false);
    other_ = std::make_unique<OtherComputer>(f_->db.path(), f_->file(QStringLiteral("Ben.ini")), QStringLiteral("Ben"));
    QVERIFY(other_->ready);
}

void TstSharedSaves::cleanup()
{
    other_.reset();
    f_.reset();
    App().Settings = TSettings();
    Clock::setNow(QDateTime());
}

void TstSharedSaves::saveAfterTheOtherComputerIntervened_data()
{
    QTest::addColumn<QString>("kind");
    // What the other computer does between the read and the write: "lock
    // broken", "lock taken" (broken and held by the other), or a change
    // of order 1 made without waiting for the lock (an older version, or one
    // whose user broke the lock and took it back since): "cancel", "delete",
    // "note"; or "nothing".
    QTest::addColumn<QString>("meanwhile");
    // The one message of a refused save; none: the save is stored.
    QTest::addColumn<QString>("message");
    for (const QString &kind : SaveKinds) {
        QTest::addRow("%s, nothing meanwhile", qPrintable(kind)) << kind << "nothing" << QString();
        QTest::addRow("%s, lock broken", qPrintable(kind)) << kind << "lock broken" << LockLost;
        QTest::addRow("%s, lock taken by the other", qPrintable(kind)) << kind << "lock taken" << LockLost;
        QTest::addRow("%s, order deleted", qPrintable(kind)) << kind << "delete" << ChangedMeanwhile;
        // Notes and memos may be kept on cancelled orders, and a cancelled
        // order may be deleted.
        if (kind != QLatin1String("note") && kind != QLatin1String("memo") && kind != QLatin1String("deleted order"))
            QTest::addRow("%s, order cancelled", qPrintable(kind)) << kind << "cancel" << ChangedMeanwhile;
    }
    QTest::addRow("note, note changed") << "note" << "note" << ChangedMeanwhile;
}

void TstSharedSaves::saveAfterTheOtherComputerIntervened()
{
    QFETCH(QString, kind);
    QFETCH(QString, meanwhile);
    QFETCH(QString, message);
    const bool otherHoldsTheLock = meanwhile == QLatin1String("lock taken");
    {
        GuardedCommand cmd(f_->host, Right::None, QStringLiteral("Edit an Order - PO-1"));
        QVERIFY(cmd.begun());
        OrderSave save(kind);
        save.read();
        // While the user decides, the other computer may step in.
        if (meanwhile.startsWith(QLatin1String("lock")))
            QVERIFY(other_->breakLockAndWrite(QString()));
        else
            for (const QString &sql : changeOf(meanwhile))
                QVERIFY2(OtherComputer::exec(sql), qPrintable(sql));
        if (otherHoldsTheLock)
            QVERIFY(other_->host.shared.LockDatabase(true, QStringLiteral("Manage Suppliers"), true, false));
        const QStringList before = DbRows::everyRow(Tables);
        const bool stored = save.write();
        QCOMPARE(stored, message.isEmpty());
        QCOMPARE(DbRows::everyRow(Tables) != before, stored);
        QCOMPARE(f_->messages.texts(), stored ? QStringList() : QStringList{message});
        if (stored)
            cmd.changed();
    }
    // The screen shows what is stored; only a stored change is told.
    QCOMPARE(f_->host.reloads, 1);
    QCOMPARE(QFile::exists(f_->noticePath()), message.isEmpty());
    // Another computer's lock stays.
    QCOMPARE(QFile::exists(f_->lockPath()), otherHoldsTheLock);
    if (otherHoldsTheLock)
        other_->host.shared.UnlockDatabase(false);
}

QTEST_GUILESS_MAIN(TstSharedSaves)
#include "tst_sharedsaves.moc"
