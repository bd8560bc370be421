// Suppliers and products in the real main window: a supplier added through
// "Manage Suppliers..." and a product through "Manage Products..." appear in
// the Suppliers tab and the Products window, and selecting an order selects
// its supplier in the tab.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/users/passwordhash.h"
#include "core/users/usersession.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/ordertreeview.h"
#include "orders/ordertreemodel.h"
#include "reference/forms/managesuppliers.h"
#include "reference/forms/manageproducts.h"
#include "reference/forms/productdialogs.h"
#include "reference/forms/supplierdialogs.h"
#include "reference/forms/supplierpane.h"
#include "reference/producttreemodel.h"
#include "support/dbrows.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

namespace {

using namespace DbRows;

// Gives the administrator's password in the log-in window, then lets work
// run on the window that follows.
void logInThen(std::function<void(QDialog *)> work, QString *loginShown)
{
    // The work handler is registered before OK is clicked, so it is waiting when the window that
    // follows a successful log-in opens as the next modal.
    TestSupport::onNextModal([work = std::move(work), loginShown](QDialog *d) {
        *loginShown = d->objectName();
        TestSupport::onNextModal(work);
        auto *name = d->findChild<QComboBox *>("cboUsername");
        // Anna and "secret" match the administrator that init inserts.
        name->setCurrentIndex(name->findText("Anna"));
        d->findChild<QLineEdit *>("txtPassword")->setText("secret");
        d->findChild<QPushButton *>("btnOK")->click();
    });
}

// Returns the column-0 texts of the list's model in row order, for example {"Alder Components"}
// right after init.
QStringList listedSuppliers(const QAbstractItemView *list)
{
    QStringList out;
    for (int i = 0; i < list->model()->rowCount(); ++i)
        out << list->model()->index(i, 0).data().toString();
    return out;
}

} // namespace

class TstMainWindowSuppliers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addedSupplierAndProductAppearAndFollowTheOrders();
    void paneMenuItems();
    void longNameKeepsThePanesShare_data();
    void longNameKeepsThePanesShare();

private:
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
};

void TstMainWindowSuppliers::init()
{
    App().AppDataFolder = QDir::homePath() + "/.config/Purvexa/";
    App().DocumentsFolder = QDir::homePath() + "/Documents/Purvexa/";
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder);
    TestSupport::writeTestProfile(App().AppDataFolder);
    App().ModalDepth = 0;
    // An empty database that init then seeds with the administrator Anna, supplier 1, a default
    // unit and currency, and one order of supplier 1.
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    Query q(db(), "insert into Users (UserName, UserPassword, Administrator, UserLevel, AuthorisationLevel, "
                  "UserHidden) values ('Anna', :pw, 1, 3, 0, 0)");
    q.bind(":pw", HashPassword("secret", 1000));
    QVERIFY2(q.exec(), qPrintable(q.errorText()));
    // The seeded order belongs to SupplierID 1, so selecting it selects Alder Components.
    exec("insert into Customers (SupplierID, CompanyName, City) values (1, 'Alder Components', 'Leeds')");
    exec("insert into OrderUnits (OrderUnitsID, OrderUnitsLabel, OrderUnitsDefault) values (1, 'box', 1)");
    exec("insert into Currencies (CurrencySymbol, CurrencyDefault) values ('$', 1)");
    exec("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, QuoteNumber, OrderName, Quote, "
         "OrderCreationDate, OrderCompleted, OrderCancelled, MasterStatesID) values "
         "(1, 1, 'PO-1', '', 'Bolts', 0, '2026-01-01 09:00:00', 0, 0, 0)");
}

void TstMainWindowSuppliers::cleanup()
{
    messages_.reset();
    db_.reset();
}

void TstMainWindowSuppliers::addedSupplierAndProductAppearAndFollowTheOrders()
{
    TfrmMainKavelundPurvexa w;
    // The settings are set after the window is built but before reloadOrders, so the reload shows
    // the order whatever its state.
    App().Settings.ShowCompletedOrders = true;
    App().Settings.ShowCancelledOrders = true;
    App().Settings.SampleOrdersCheckbox = false;
    App().Settings.DemoEntryAdded = false;
    // Loads the users and names Anna as logged in directly, without a log-in window.
    QVERIFY(w.userSession().LoadUsers());
    w.userSession().LoggedInUserName = QStringLiteral("Anna");
    w.EnableCommands(true);
    w.resize(1342, 892);
    w.reloadOrders();

    auto *pane = w.findChild<TSupplierPane *>();
    auto *tabs = w.findChild<QTabWidget *>("pgcInfo");
    auto *tab = w.findChild<QWidget *>("tabCustomerList");
    auto *tree = w.findChild<TOrderTreeView *>("treePurchaseOrders");
    QVERIFY(pane && tabs && tab && tree);
    // The pane's list is the same widget that the window finds as treeContactList.
    QCOMPARE(pane->treeContactList, w.findChild<QListView *>("treeContactList"));
    QCOMPARE(listedSuppliers(pane->treeContactList), QStringList{"Alder Components"});
    // The tab caption carries the supplier count in brackets.
    QCOMPARE(tabs->tabText(tabs->indexOf(tab)), QStringLiteral("Suppliers (1)"));
    // The selected order's supplier is selected.
    QCOMPARE(pane->selectedSupplierID(), 1);
    QCOMPARE(pane->txtListCompany->text(), QStringLiteral("Alder Components"));

    // A new supplier through the menu.
    QAction *manageSuppliers = w.command("tbiManageCustomers");
    QVERIFY(manageSuppliers->isEnabled());
    QString login;
    // The queued answer is for the address question asked when the new supplier is finished. It is
    // the only message this test expects.
    messages_->answers << mrNo; // no address now
    // Manage Suppliers asks for a log-in first. The work below runs on the manage window that
    // opens after it.
    logInThen(
        [](QDialog *d) {
            auto *form = static_cast<TfrmManageCustomers *>(d);
            // Registered before tbiAddCustomer is triggered, so it catches the add window.
            TestSupport::onNextModal([](QDialog *a) {
                auto *add = static_cast<TfrmAddACustomer *>(a);
                add->edCompany->setText("Quince Supplies");
                add->edSalesContact->setText("Quinn Rowe");
                add->btnFinish->click();
            });
            form->tbiAddCustomer->trigger();
            form->btnClose->click();
        },
        &login);
    manageSuppliers->trigger();
    QCOMPARE(login, QStringLiteral("TfrmUserAdminLogin"));
    // The new supplier is in the table after Alder Components. It has SupplierID 2, which the
    // product row and the hand-made order below rely on.
    QCOMPARE(texts("Customers", "CompanyName", "SupplierID"), (QStringList{"Alder Components", "Quince Supplies"}));
    // The pane list and the tab caption take the new supplier without any reload of orders.
    QCOMPARE(listedSuppliers(pane->treeContactList), (QStringList{"Alder Components", "Quince Supplies"}));
    QCOMPARE(tabs->tabText(tabs->indexOf(tab)), QStringLiteral("Suppliers (2)"));

    // A product of it through the menu; the window lists it under it.
    QStringList productTree;
    logInThen(
        [&](QDialog *d) {
            auto *form = static_cast<TfrmManageProducts *>(d);
            TestSupport::onNextModal([](QDialog *a) {
                auto *add = static_cast<TfrmAddAProduct *>(a);
                // Picks the new supplier by its listed name, so the product is made under it.
                add->cboSupplierName->setCurrentIndex(add->cboSupplierName->findText("Quince Supplies"));
                add->txtDescription->setText("Quince jam");
                add->txtOrderCode->setText("Q-1");
                add->edUnitPrice->setText("3.50");
                add->btnFinish->click();
            });
            form->btnAddNewProduct->click();
            // The model has one top-level row per supplier and that supplier's products beneath
            // it. The loop builds "supplier: product" strings from it.
            const ProductTreeModel *m = form->productModel;
            for (int g = 0; g < m->rowCount(); ++g)
                for (int p = 0; p < m->rowCount(m->index(g, 0)); ++p)
                    productTree << m->index(g, 0).data().toString() + ": " + m->index(p, 0, m->index(g, 0)).data().toString();
            form->btnClose->click();
        },
        &login);
    w.command("tbiManageProducts")->trigger();
    // Only one supplier group with one product appears. The product's text joins the description,
    // the order code and "No User Description".
    QCOMPARE(productTree, QStringList{"Quince Supplies: Quince jam, Q-1, No User Description"});
    // The single product row carries SupplierID 2, the new supplier's.
    QCOMPARE(texts("Products", "SupplierID", "ProductID"), QStringList{"2"});

    // An order of the new supplier (orders are added by hand until the
    // order wizard comes): selecting it selects the supplier.
    exec("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, QuoteNumber, OrderName, Quote, "
         "OrderCreationDate, OrderCompleted, OrderCancelled, MasterStatesID) values "
         "(2, 2, 'PO-2', '', 'Jam', 0, '2026-01-02 09:00:00', 0, 0, 0)");
    // The order was inserted behind the window's back, so a reload is needed before the tree can
    // show it.
    w.reloadOrders();
    const QModelIndex jam = tree->orderModel()->indexOfOrder(2);
    QVERIFY(jam.isValid());
    // Making the order current is what moves the pane's selection to its supplier.
    tree->setCurrentIndex(jam);
    QCOMPARE(pane->selectedSupplierID(), 2);
    QCOMPARE(pane->treeContactList->currentIndex().data().toString(), QStringLiteral("Quince Supplies"));
    QCOMPARE(pane->txtListSalesContact->text(), QStringLiteral("Quinn Rowe"));
    // Going back to order 1 selects supplier 1 again.
    tree->setCurrentIndex(tree->orderModel()->indexOfOrder(1));
    QCOMPARE(pane->selectedSupplierID(), 1);
    QCOMPARE(pane->txtListCompany->text(), QStringLiteral("Alder Components"));
    // Exactly one message appeared during the whole test: the address question answered No.
    QCOMPARE(messages_->texts(), QStringList{"You have not entered your Supplier's address details.  Would you "
                                             "like to do that now?"});
    QVERIFY(!ModalDialogOpen());
}

void TstMainWindowSuppliers::paneMenuItems()
{
    TfrmMainKavelundPurvexa w;
    w.EnableCommands(true);
    QMenu *popup = w.menu("popupmenuContactsList");
    QVERIFY(popup);
    QStringList items;
    for (QAction *a : popup->actions())
        items << a->text() + (a->isEnabled() ? "" : " (off)");
    QCOMPARE(items, (QStringList{"Manage Suppliers...", "Email this Supplier...",
                                 "Edit this Supplier's Details..."}));
    QVERIFY(w.command("tbiCustomer")->isEnabled());
    QVERIFY(w.command("tbiManageProducts")->isEnabled());
    QVERIFY(w.command("tbiSupplierList")->isEnabled());
    // With ArchiveMode set, enabling the commands again disables editing of the supplier's
    // details.
    w.ArchiveMode = true;
    w.EnableCommands(true);
    QVERIFY(!w.command("tbiContactsEditSupplierDetails")->isEnabled());
}

void TstMainWindowSuppliers::longNameKeepsThePanesShare_data()
{
    QTest::addColumn<QString>("words");
    // Each row's text is repeated to 255 characters. The Greek one is 35 characters, so eight
    // copies make 280, cut down to 255.
    QTest::addRow("Greek") << QStringLiteral("Ελληνικά Εργαλεία και Ανταλλακτικά ");
    QTest::addRow("Cyrillic") << QStringLiteral("Московские Инструменты и Запчасти ");
    // One word the width of the window, which no line break can shorten.
    QTest::addRow("no spaces") << QStringLiteral("Zweigniederlassung");
}

void TstMainWindowSuppliers::longNameKeepsThePanesShare()
{
    QFETCH(QString, words);
    QString name;
    while (name.size() < 255)
        name += words;
    name = name.left(255);
    // Supplier 2 gets the long name as both company and contact, together with a long email, web
    // site and phone.
    Query q(db(), "insert into Customers (SupplierID, CompanyName, SalesContact, EmailAddress, WebSite, WorkPhone) "
                  "values (2, :name, :name, :mail, :site, :phone)");
    q.bind(":name", name)
        .bind(":mail", name.left(40).remove(' ') + "@" + QString(200, 'm') + ".example")
        .bind(":site", "https://" + QString(240, 'w') + ".example")
        .bind(":phone", QString(60, '9'));
    QVERIFY2(q.exec(), qPrintable(q.errorText()));

    TfrmMainKavelundPurvexa w;
    App().Settings.ShowCompletedOrders = true;
    App().Settings.ShowCancelledOrders = true;
    App().Settings.SampleOrdersCheckbox = false;
    App().Settings.DemoEntryAdded = false;
    w.EnableCommands(true);
    // Showing the window and waiting for it to be exposed makes the layouts work with a real
    // window size.
    w.setGeometry(0, 0, 1342, 892);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.reloadOrders();
    // Each level of the window asks for its layout once the level inside
    // it has done its own: as many rounds as the window has levels.
    const auto settle = [] {
        // sendPostedEvents here delivers only layout requests. processEvents afterwards handles
        // whatever else is left.
        for (int level = 0; level < 12; ++level)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    };
    // Shrinks the window and then restores it, so the layouts are computed again even though the
    // final size is the same.
    const auto layOutAgain = [&w, &settle] {
        w.resize(1300, 880);
        settle();
        w.resize(1342, 892);
        settle();
    };
    layOutAgain();
    auto *split = w.findChild<QSplitter *>("splMain");
    auto *pane = w.findChild<TSupplierPane *>();
    QVERIFY(split && pane);
    // The splitter's shares with the short-named supplier shown are the baseline the long name
    // must keep.
    const QList<int> before = split->sizes();
    QCOMPARE(pane->txtListCompany->text(), QStringLiteral("Alder Components"));

    // The long-named supplier chosen in the list.
    QAbstractItemModel *names = pane->treeContactList->model();
    // Finds the first row whose display text exactly equals the name. With no match, value(0)
    // gives an invalid index and the check below fails.
    const QModelIndex item =
        names->match(names->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly).value(0);
    QVERIFY(item.isValid());
    pane->treeContactList->setCurrentIndex(item);
    // Retries until the pane shows the long name or the timeout passes.
    QTRY_COMPARE(pane->txtListCompany->text(), name);
    settle();
    // Showing the long name must not change the splitter's shares.
    QCOMPARE(split->sizes(), before);
    // And it stays so when the window is laid out again.
    layOutAgain();
    QCOMPARE(split->sizes(), before);
    // The name is there to read whole.
    QCOMPARE(pane->txtListCompany->toolTip(), name);
}

QTEST_MAIN(TstMainWindowSuppliers)
#include "tst_mainwindowsuppliers.moc"
