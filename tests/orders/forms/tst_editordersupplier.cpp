// "Edit Supplier Details..." of the order list as a guarded command on a
// shared database in a real file: the edit right, then the lock with its
// audit row around the supplier's edit dialog; a stored change tells the
// others and has the documents save the order's PDF again (it names the
// supplier); a cancelled order is refused and the lock released.

#include "core/appglobals.h"
#include "orders/forms/ordercreationcommands.h"
#include "orders/orderrecords.h"
#include "reference/forms/supplierdialogs.h"
#include "support/commandfixture.h"
#include "support/dbrows.h"
#include "support/forms/fakeorderhost.h"
#include "support/forms/modaldriver.h"
#include "support/forms/shownwindows.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace DbRows;

class TstEditOrderSupplier : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editsTheSupplierAndSavesThePdf();
    void cancelledOrderIsRefused();
    void noOrderSelected();

private:
    std::unique_ptr<CommandFixtureOf<FakeOrderHost>> f_;
    std::unique_ptr<TOrder> order_;
};

void TstEditOrderSupplier::init()
{
    f_ = std::make_unique<CommandFixtureOf<FakeOrderHost>>();
    QVERIFY2(f_->db.isReady(), qPrintable(f_->db.error()));
    f_->host.settings.SharedDatabase = true;
    exec("insert into Users (UserName, UserPassword, Administrator, UserLevel, AuthorisationLevel, UserHidden) "
         "values ('Anna', '', 1, 3, 0, 0)");
    QVERIFY(f_->host.session.LoadUsers());
    f_->host.session.LoggedInUserName = QStringLiteral("Anna");
    f_->host.shared.MarkRefreshed();
    f_->host.shared.RestartUpdatePoll();
    App().ModalDepth = 0;
    exec("insert into Customers (SupplierID, CompanyName, SalesContact, Address1) values (1, 'Alder', 'Anna', 'x'), "
         "(2, 'Birch', 'Bea', 'y')");
    exec("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, Quote) values (7, 2, 'PO-1007', 0)");
    order_ = std::make_unique<TOrder>();
    order_->OrderID = 7;
    order_->SupplierID = 2;
    order_->PurchaseOrderNo = "PO-1007";
    f_->host.selected = order_.get();
    InstallOrderCreationCommands(f_->host);
}

void TstEditOrderSupplier::cleanup()
{
    f_.reset();
    order_.reset();
}

void TstEditOrderSupplier::editsTheSupplierAndSavesThePdf()
{
    QString shown;
    bool lockedWhileOpen = false;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *edit = static_cast<TfrmEditACustomer *>(d);
        shown = edit->edCompany->text();
        lockedWhileOpen = QFile::exists(f_->lockPath());
        edit->edSalesContact->setText("Beatrice");
        edit->btnFinish->click();
    });
    f_->host.handlers.value("tbiCustomer")();
    QCOMPARE(shown, QStringLiteral("Birch"));
    QVERIFY(lockedWhileOpen);
    QCOMPARE(texts("Customers", "SalesContact", "SupplierID"), (QStringList{"Anna", "Beatrice"}));
    // The order as stored now, with its supplier's new details.
    QCOMPARE(f_->host.documents.saved, QList<int>{7});
    QCOMPARE(auditDetails(), QStringList{"Edit an Order - PO-1007"});
    QVERIFY(QFile::exists(f_->noticePath()));
    QVERIFY(!QFile::exists(f_->lockPath()));
    QCOMPARE(f_->host.reloads, 1);

    // Cancel stores nothing: nobody is told, no PDF is made.
    QFile::remove(f_->noticePath());
    TestSupport::onNextModal([](QDialog *d) { d->findChild<QPushButton *>("btnCancel")->click(); });
    f_->host.handlers.value("tbiCustomer")();
    QVERIFY(!QFile::exists(f_->noticePath()));
    QCOMPARE(f_->host.reloads, 1);
    QCOMPARE(f_->host.documents.saved.size(), 1);
}

void TstEditOrderSupplier::cancelledOrderIsRefused()
{
    order_->OrderCancelled = true;
    TestSupport::ShownWindows shown;
    f_->host.handlers.value("tbiCustomer")();
    QCOMPARE(shown.names(), QStringList());
    QCOMPARE(f_->messages.texts(),
             QStringList{"You cannot edit orders that have been Cancelled.  Please restore this order first by "
                         "selecting the \"Restore...\" menu option."});
    QVERIFY(f_->host.documents.saved.isEmpty());
    QCOMPARE(auditDetails(), QStringList{"Edit an Order - PO-1007"});
    // The lock is released, and nobody is told of a change.
    QVERIFY(!QFile::exists(f_->lockPath()));
    QVERIFY(!QFile::exists(f_->noticePath()));
    QCOMPARE(f_->host.reloads, 0);
    QVERIFY(f_->host.pollRunning);
}

void TstEditOrderSupplier::noOrderSelected()
{
    // The main window's command table refuses it with the message; bound
    // here alone, the command leaves quietly and takes nothing.
    f_->host.selected = nullptr;
    f_->host.handlers.value("tbiCustomer")();
    QVERIFY(f_->messages.texts().isEmpty());
    QVERIFY(auditDetails().isEmpty());
    QVERIFY(!QFile::exists(f_->lockPath()));
}

QTEST_MAIN(TstEditOrderSupplier)
#include "tst_editordersupplier.moc"
