// What a screen reader reads of the lists and grids over a database with
// orders: every cell its plain words, never markup or internal keys; every
// header a caption, never a bare number; no column the user cannot see.
#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "orders/charttemplates.h"
#include "orders/forms/addanorder.h"
#include "orders/forms/charttemplateforms.h"
#include "orders/forms/completeorder.h"
#include "orders/forms/financialspanels.h"
#include "orders/forms/followupdialogs.h"
#include "orders/forms/ordertreeview.h"
#include "orders/loadedorders.h"
#include "orders/orderloader.h"
#include "orders/orderreferencedata.h"
#include "orders/ordertreemodel.h"
#include "orders/orderwizard.h"
#include "reference/defaultrows.h"
#include "reference/forms/managelookup.h"
#include "reference/lookuptables.h"
#include "reference/forms/managesuppliers.h"
#include "support/dbrows.h"
#include "support/forms/fakeorderdocuments.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QAccessible>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

// Opens each list or grid of the program over a sample database with its orders loaded, shows it,
// and walks the accessibility tree Qt builds for the view. init builds a fresh temporary database
// for every test row, adds default carriers, chart templates and three extra lookup rows, then
// loads the orders; cleanup drops what was built in reverse order, the wizard first. open turns a
// row name of the data table into a window, the view inside it and the strings that view must
// never read out. viewsReadAsWords then compares the exposed column count with the header's
// visible sections, rejects bare-number headers, markup and internal values in any name, and looks
// for the row's expected words among the cells.
class TstAccessibleCells : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void viewsReadAsWords_data();
    void viewsReadAsWords();

private:
    // The window holding the view, shown; the view and the internal values
    // it must not read out.
    struct Shown {
        std::unique_ptr<QWidget> window;
        QAbstractItemView *view = nullptr;
        // Compared with whole names only, so a key that sits inside longer cell text is not
        // caught.
        QStringList internal;
    };
    // Returns a Shown with a null view for an unknown name, or when the wizard cannot choose its
    // supplier; the test's QVERIFY on the view then fails.
    Shown open(const QString &name);

    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    TLoadedOrders orders_;
    std::unique_ptr<TOrderWizard> wizard_;
    FakeOrderDocuments documents_;
    WizardModes modes_;
};

void TstAccessibleCells::init()
{
    messages_ = std::make_unique<RecordingMessageService>();
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    QVERIFY(AddDefaultCarriersAndDeliveryPrices(TdmOrders::dbKavelund()));
    QVERIFY(AddDefaultChartTemplates(TdmOrders::dbKavelund(), QString()));
    // A delivery method without account number or telephone, a currency and
    // an order unit that are not the default: cells whose markup shows no
    // words.
    QVERIFY(DbRows::execOk("insert into Carriers (CompanyName, ContactName, CarrierDefault) values ('Parcel Post', '', 0)"));
    QVERIFY(DbRows::execOk("insert into Currencies (CurrencySymbol, CurrencyDefault) values ('€', 0)"));
    QVERIFY(DbRows::execOk("insert into OrderUnits (OrderUnitsLabel, OrderUnitsDefault) values ('crate', 0)"));
    TOrderLoader loader(TdmOrders::dbKavelund());
    TOrderLoadOptions options;
    options.ShowCompletedOrders = true;
    QVERIFY(orders_.load(loader, TdmOrders::dbKavelund(), options));
    // The count must match the sample exactly, so a load that drops any order, completed ones
    // included, fails here before any view is opened.
    QCOMPARE(orders_.size(), std::size_t(TestDb::Sample::OrderCount));
}

void TstAccessibleCells::cleanup()
{
    wizard_.reset();
    orders_.clear();
    db_.reset();
    messages_.reset();
}

TstAccessibleCells::Shown TstAccessibleCells::open(const QString &name)
{
    Shown s;
    if (name == QLatin1String("order list")) {
        auto *tree = new TOrderTreeView;
        s.window.reset(tree);
        // Rows are added between beginFill and endFill; each gets its index in orders_ as its
        // second argument.
        TOrderTreeModel *model = tree->orderModel();
        model->beginFill();
        for (int i = 0; i < int(orders_.size()); ++i)
            model->AddOrderRow(*orders_[std::size_t(i)], i);
        model->endFill();
        // Expanded so nested rows are laid out as well as the top level.
        tree->expandAll();
        s.view = tree;
    } else if (name == QLatin1String("financials") || name == QLatin1String("product quantities")) {
        s.window = std::make_unique<QWidget>();
        // The currency callback returns "$", which is the word the financials row expects to find
        // in some cell.
        auto *panels = new TFinancialsPanels(orders_.list(), [] { return QStringLiteral("$"); }, s.window.get());
        if (name == QLatin1String("financials")) {
            panels->FillFinancialsSummary(TabAll);
            s.view = panels->sgrdFinancialsSummary;
        } else {
            panels->FillProductSummary(TabAll);
            s.view = panels->sgrdOrdersSummary;
        }
        // The grid is put straight into the plain window and given a size, so showing the window
        // shows it with room for cells.
        s.view->setParent(s.window.get());
        s.view->resize(400, 300);
    } else if (name == QLatin1String("suppliers")) {
        auto *form = new TfrmManageCustomers(nullptr);
        s.window.reset(form);
        s.view = form->sgrdCustomers;
    } else if (name == QLatin1String("delivery charges") || name == QLatin1String("delivery methods")
               || name == QLatin1String("currencies") || name == QLatin1String("order units")) {
        auto *form = new TfrmManageLookup(nullptr);
        s.window.reset(form);
        // Any name other than the first three falls to OrderUnits; only "order units" can reach
        // that branch.
        form->setTable(name == QLatin1String("delivery charges")   ? LookupTable::DeliveryCharges
                       : name == QLatin1String("delivery methods") ? LookupTable::DeliveryMethods
                       : name == QLatin1String("currencies")       ? LookupTable::Currencies
                                                                   : LookupTable::OrderUnits);
        // Takes the first QTreeWidget found in the form.
        s.view = form->findChild<QTreeWidget *>();
    } else if (name == QLatin1String("chart templates")) {
        auto *form = new TfrmManageOrderTemplates(nullptr);
        s.window.reset(form);
        form->RefreshTemplateList(QString());
        s.view = form->treeCarriers;
    } else if (name == QLatin1String("check-off")) {
        auto *form = new TfrmEditReceivedOrderItems(nullptr);
        s.window.reset(form);
        form->LoadReceivedItems(1);
        s.view = form->sgrdOrderItems;
        // Each row's OrderItemID, held under a data role of the status cell, becomes an internal
        // value, so no cell may read it out.
        for (int r = 0; r < form->sgrdOrderItems->rowCount(); ++r)
            s.internal << form->sgrdOrderItems->item(r, TfrmEditReceivedOrderItems::ColStatus)
                              ->data(TfrmEditReceivedOrderItems::OrderItemIDRole)
                              .toString();
        // The column names behind the grid are internal too, so no header may show them in place
        // of a caption.
        s.internal << QStringLiteral("OrderItemID") << QStringLiteral("Updated");
    } else if (name == QLatin1String("order wizard suppliers")) {
        wizard_ = std::make_unique<TOrderWizard>(ProgramReferenceData(), TdmOrders::dbKavelund());
        auto *form = new TfrmMainAddAnOrder(nullptr, *wizard_);
        s.window.reset(form);
        s.view = form->treeContactList;
        // The list must show supplier names; a cell reading a supplier ID as text fails the check.
        for (const auto &o : orders_.list())
            s.internal << QString::number(o->SupplierID);
    } else if (name.startsWith(QLatin1String("order wizard step 4"))) {
        // A new order of the sample supplier with a line of the catalogue and
        // one typed in.
        wizard_ = std::make_unique<TOrderWizard>(ProgramReferenceData(), TdmOrders::dbKavelund());
        // A fixed date keeps the new order the same whatever day the test runs.
        wizard_->PrepareNewOrder(App().Settings, QDateTime(QDate(2025, 6, 10), QTime(9, 30)));
        if (!wizard_->ChooseSupplier(1))
            return s;
        TOrder &o = wizard_->order();
        o.OrderCurrency = QStringLiteral("$");
        o.PurchaseOrderNo = QStringLiteral("PO-5001");
        // One catalogue line (ProductID 1) and one typed line (-1); the typed description holds &
        // and >, which must read as written, not as escaped markup.
        for (const auto &[id, code, description] : {std::tuple{1, "A-100", "Hex bolts M6"}, {-1, "N-1", "Nuts & bolts > 5mm"}}) {
            TOrderItem &line = o.addItem();
            line.ProductID = id;
            line.OrderCode = QLatin1String(code);
            line.Description = QLatin1String(description);
            line.Price = 2;
            line.Quantity = 5;
        }
        auto *form = new TfrmCompleteOrder(nullptr, *wizard_, modes_, documents_);
        s.window.reset(form);
        // The suffix picks the tree by object name: "lines" gives treePurchaseOrder, "supplier"
        // treeCustomer, anything else treeProducts.
        const char *tree = name.endsWith(QLatin1String("lines"))      ? "treePurchaseOrder"
                           : name.endsWith(QLatin1String("supplier")) ? "treeCustomer"
                                                                      : "treeProducts";
        s.view = form->findChild<QTreeWidget *>(QLatin1String(tree));
    }
    return s;
}

void TstAccessibleCells::viewsReadAsWords_data()
{
    QTest::addColumn<QString>("view");
    // Words a reader must find in some cell.
    QTest::addColumn<QStringList>("words");
    QTest::addRow("order list") << "order list" << QStringList{"PO-1001", "Unpaid", "Paid", "Open memos"};
    QTest::addRow("financials") << "financials" << QStringList{"$"};
    QTest::addRow("product quantities") << "product quantities" << QStringList{"Hex bolts M6"};
    QTest::addRow("suppliers") << "suppliers" << QStringList{"Alder Components Ltd"};
    // An empty word list still runs the header, markup and internal-value checks on every child.
    QTest::addRow("delivery charges") << "delivery charges" << QStringList{};
    // Their details, the default marker and the cells that show nothing.
    QTest::addRow("delivery methods") << "delivery methods" << QStringList{"Parcel Post", "Default"};
    QTest::addRow("currencies") << "currencies" << QStringList{"$", "€", "Default"};
    QTest::addRow("order units") << "order units" << QStringList{"unit(s)", "crate", "Default"};
    QTest::addRow("chart templates") << "chart templates" << QStringList{"Purchase Order Template"};
    QTest::addRow("check-off") << "check-off" << QStringList{"Hex bolts M6"};
    QTest::addRow("order wizard suppliers") << "order wizard suppliers" << QStringList{"Alder Components Ltd"};
    QTest::addRow("order wizard step 4 lines") << "order wizard step 4 lines" << QStringList{"Nuts & bolts > 5mm"};
    QTest::addRow("order wizard step 4 supplier") << "order wizard step 4 supplier" << QStringList{};
    QTest::addRow("order wizard step 4 products") << "order wizard step 4 products" << QStringList{"Nuts & bolts > 5mm"};
}

void TstAccessibleCells::viewsReadAsWords()
{
    QFETCH(QString, view);
    QFETCH(QStringList, words);
    Shown s = open(view);
    QVERIFY(s.view);
    s.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
    // At least one row is needed so the checks below are not passed by an empty view.
    QVERIFY(s.view->model()->rowCount() > 0);

    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(s.view);
    QVERIFY(list);
    QAccessibleTableInterface *table = list->tableInterface();
    QVERIFY(table);
    const auto *grid = qobject_cast<QTableView *>(s.view);
    const auto *tree = qobject_cast<QTreeView *>(s.view);
    // Each opened view is a QTableView or a QTreeView; the tree branch is taken whenever the view
    // is not a grid.
    const QHeaderView *header = grid ? grid->horizontalHeader() : tree->header();
    int shownColumns = 0;
    for (int c = 0; c < header->count(); ++c)
        shownColumns += header->isSectionHidden(c) ? 0 : 1;
    // Hidden columns must not be exposed: a header of 6 sections with 2 hidden must give 4
    // columns.
    QCOMPARE(table->columnCount(), shownColumns);

    // Matches < followed by a letter, slash or !, so "<b>", "</td" and "<!--" fail while "a < b"
    // reads as plain text.
    static const QRegularExpression markup(QStringLiteral("<[a-zA-Z/!]"));
    // Matches an empty string or digits only, so a header reading "" or "3" fails while "Qty 3"
    // passes.
    static const QRegularExpression number(QStringLiteral("^\\d*$"));
    QStringList cells;
    // The children are both header items and cells; only the cells are kept for the word search.
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *child = list->child(i);
        QVERIFY(child);
        const QString text = child->text(QAccessible::Name);
        const QString where = QStringLiteral("child %1 (role %2) reads \"%3\"").arg(i).arg(int(child->role())).arg(text);
        if (child->role() == QAccessible::ColumnHeader || child->role() == QAccessible::RowHeader) {
            QVERIFY2(!number.match(text).hasMatch(), qPrintable(where));
        } else {
            cells << text;
        }
        // Every child, header or cell, is checked for markup and internal values.
        QVERIFY2(!markup.match(text).hasMatch(), qPrintable(where));
        QVERIFY2(!s.internal.contains(text), qPrintable(where));
    }
    // A word passes as a whole cell or as part of the cells joined by newlines, so text inside a
    // longer cell also counts.
    for (const QString &word : words)
        QVERIFY2(cells.contains(word) || cells.join(QLatin1Char('\n')).contains(word),
                 qPrintable(word + QStringLiteral(" not in: ") + cells.join(QStringLiteral(" | "))));
}

QTEST_MAIN(TstAccessibleCells)
#include "tst_accessiblecells.moc"
