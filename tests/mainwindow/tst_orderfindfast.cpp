// FindFast in the main window's order list, typed as a user types: which
// rows the tree shows (order rows and the lines under them, in order), with
// more matching orders than fit on the screen, so that the orders above and
// below it open as they come into view; and what a key in the tree, the next
// term and the next fill do to the orders not yet opened; where the selected
// order shows after a key and after a fill, and as the user scrolls from it.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/settings.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/forms/ordertreeview.h"
#include "orders/ordertreemodel.h"
#include "orders/ordertreerows.h"
#include "platform/clock.h"
#include "support/dbrows.h"
#include "support/forms/mainwindowfixture.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace {

using DbRows::execOk;

constexpr int Orders = 150;

const QStringList Suppliers{"Alder Components", "Birch Office", "Cedar Tools"};
// Descriptions with capitals, a number and letters beyond A to Z.
const QStringList Products{"Hex bolts M12", "Copier paper", "Steel cable", QString::fromUtf8("Ärmelschoner"),
                           "Drill bits"};

// "name" for an order row, "  text" for a line row, as the reader sees them.
QString rowText(const QModelIndex &index)
{
    const QString text = index.data(TOrderTreeModel::PlainTextRole).toString().replace('\n', " / ");
    return index.parent().isValid() ? "  " + text : text;
}

} // namespace

class TstOrderFindFast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedTermShowsTheMatchingRows_data();
    void typedTermShowsTheMatchingRows();
    void emptyBoxShowsEveryOrderClosed();
    void nextKeyDropsTheOpeningOfTheTermBefore();
    void keyInTheTreeOpensTheRestFirst();
    void nextFillDropsTheOpening();
    void selectedRowIsCurrentAndOnScreen_data();
    void selectedRowIsCurrentAndOnScreen();

private:
    // The rows the tree shows from top to bottom as the user scrolls through
    // it a screen at a time; a closed order on a screen ends it.
    QStringList shownRows();
    // With a term, the first order row on the screen that has lines to show
    // and is closed; empty when there is none (without a term orders open
    // only when selected).
    QString closedOrderOnScreen() const;
    // The rows the term shows by the rule: an order row whose visible text
    // holds the term, or one of whose lines' does, with those lines.
    QStringList expectedRows(const QString &term) const;
    void type(const QString &keys);

    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TfrmMainKavelundPurvexa> w_;
    TOrderTreeView *tree_ = nullptr;
    QLineEdit *box_ = nullptr;
};

void TstOrderFindFast::initTestCase()
{
    TestSupport::useHomeFolders(QDateTime(QDate(2026, 2, 1), QTime(12, 0)));
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    QVERIFY(execOk("insert into OrderUnits (OrderUnitsID, OrderUnitsLabel) values (1, 'box'), (2, 'Metres')"));
    for (int s = 0; s < Suppliers.size(); ++s)
        QVERIFY(execOk(QString("insert into Customers (SupplierID, CompanyName) values (%1, '%2')").arg(s + 1).arg(Suppliers[s])));
    for (int p = 0; p < Products.size(); ++p)
        QVERIFY(execOk(QString("insert into Products (ProductID, SupplierID, Description, OrderUnitsID) values (%1, %2, '%3', %4)")
                           .arg(p + 1)
                           .arg(p % Suppliers.size() + 1)
                           .arg(Products[p])
                           .arg(p % 2 + 1)));
    // Order n of supplier n mod 3, created a day apart, with n mod 4 lines
    // (none for every fourth).
    for (int n = 1; n <= Orders; ++n) {
        QVERIFY(execOk(QString("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, OrderName, Quote,"
                               " OrderCreationDate, MasterStatesID) values (%1, %2, 'PO-%1', 'Order %1', 0, '%3', 0)")
                           .arg(n)
                           .arg(n % Suppliers.size() + 1)
                           .arg(QDateTime(QDate(2025, 1, 1).addDays(n), QTime(9, 0)).toString("yyyy-MM-dd HH:mm:ss"))));
        for (int j = 0; j < n % 4; ++j)
            QVERIFY(execOk(QString("insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity) values (%1, %2, 1, %3)")
                               .arg(n)
                               .arg((n + j) % Products.size() + 1)
                               .arg(j + 1)));
    }
}

void TstOrderFindFast::init()
{
    App().ModalDepth = 0;
    messages_ = std::make_unique<RecordingMessageService>();
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    App().Settings.SortOrder = 0;
    App().Settings.ShowCompletedOrders = true;
    App().Settings.ShowCancelledOrders = true;
    App().Settings.SampleOrdersCheckbox = false;
    App().Settings.DemoEntryAdded = false;
    w_->EnableCommands(true);
    w_->resize(1200, 800);
    w_->show();
    tree_ = w_->findChild<TOrderTreeView *>("treePurchaseOrders");
    box_ = w_->orderTree().txtOrderTreeFindFast;
    QVERIFY(tree_);
    w_->LoadOrders();
    w_->FillOrderTree();
    QCOMPARE(w_->orderTree().LoadedOrders.size(), std::size_t(Orders));
}

void TstOrderFindFast::cleanup()
{
    tree_ = nullptr;
    box_ = nullptr;
    w_.reset();
    messages_.reset();
}

void TstOrderFindFast::type(const QString &keys)
{
    box_->setFocus();
    QTest::keyClicks(box_, keys);
}

QString TstOrderFindFast::closedOrderOnScreen() const
{
    if (box_->text().trimmed().isEmpty())
        return {};
    const QRect screen = tree_->viewport()->rect();
    for (QModelIndex i = tree_->indexAt(QPoint(0, 0)); i.isValid() && tree_->visualRect(i).intersects(screen);
         i = tree_->indexBelow(i))
        if (!i.parent().isValid() && tree_->model()->rowCount(i) > 0 && !tree_->isExpanded(i))
            return rowText(i);
    return {};
}

QStringList TstOrderFindFast::shownRows()
{
    if (!QTest::qWaitFor([this] { return !w_->orderTree().FindFastPending(); }))
        return {"the texts were never prepared"};
    QScrollBar *bar = tree_->verticalScrollBar();
    bar->setValue(0);
    for (;;) {
        const QString closed = closedOrderOnScreen();
        if (!closed.isEmpty())
            return {"closed on the screen: " + closed};
        if (bar->value() >= bar->maximum())
            break;
        bar->setValue(bar->value() + bar->pageStep());
    }
    QStringList out;
    for (QModelIndex i = tree_->model()->index(0, 0); i.isValid(); i = tree_->indexBelow(i))
        out << rowText(i);
    return out;
}

QStringList TstOrderFindFast::expectedRows(const QString &term) const
{
    const QString folded = term.trimmed().toCaseFolded();
    TOrderRowFormat format;
    format.Locale.decimalSeparator = App().DecimalSeparator;
    format.Locale.thousandSeparator = App().ThousandSeparator;
    QStringList out;
    for (const auto &order : w_->orderTree().LoadedOrders) {
        QStringList lines;
        for (const auto &line : order->Items) {
            const QString text = ItemRowVisibleText(*line, format);
            if (!folded.isEmpty() && text.toCaseFolded().contains(folded))
                lines << "  " + text;
        }
        const QString text = OrderRowVisibleText(*order);
        if (folded.isEmpty() || !lines.isEmpty() || text.toCaseFolded().contains(folded))
            out << QString(text).replace('\n', " / ") << lines;
    }
    return out;
}

void TstOrderFindFast::typedTermShowsTheMatchingRows_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("orders"); // order rows shown
    QTest::addRow("one letter") << "e" << "e" << Orders;
    QTest::addRow("a number in names and descriptions") << "12" << "12" << 55;
    QTest::addRow("a supplier's name") << "birch office" << "birch office" << 50;
    QTest::addRow("mixed case, a line's description") << "HeX BoLtS" << "hex bolts" << 45;
    QTest::addRow("quantity, unit and description") << "2 metres x cop" << "2 metres x cop" << 15;
    QTest::addRow("letters beyond A to Z") << QString::fromUtf8("ärmel") << QString::fromUtf8("ärmel") << 45;
    QTest::addRow("blanks at the ends") << "  steel " << "steel" << 45;
    QTest::addRow("no match") << "zzz" << "zzz" << 0;
    // Backspace: a shorter term shows again what the longer one hid.
    QTest::addRow("typed, then shortened") << "cablex\b" << "cable" << 45;
}

void TstOrderFindFast::typedTermShowsTheMatchingRows()
{
    QFETCH(QString, keys);
    QFETCH(QString, term);
    QFETCH(int, orders);
    box_->setFocus();
    for (const QChar c : keys) {
        if (c == '\b') {
            QTest::keyClick(box_, Qt::Key_Backspace);
        } else {
            // A key as the keyboard sends it, letters beyond ASCII included.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box_, &press);
            QApplication::sendEvent(box_, &release);
        }
    }
    QCOMPARE(box_->text().trimmed().toCaseFolded(), term);
    const QStringList shown = shownRows();
    QCOMPARE(shown, expectedRows(term));
    QCOMPARE(tree_->model()->rowCount(), orders);
    if (orders == 0)
        QVERIFY(!w_->orderTree().selectedOrder());
}

void TstOrderFindFast::emptyBoxShowsEveryOrderClosed()
{
    type("cable");
    QVERIFY(shownRows().size() > tree_->model()->rowCount());
    box_->selectAll();
    QTest::keyClick(box_, Qt::Key_Delete);
    QVERIFY(!w_->orderTree().FindFastPending());
    QCOMPARE(tree_->model()->rowCount(), Orders);
    for (int r = 0; r < Orders; ++r)
        QVERIFY(!tree_->isExpanded(tree_->model()->index(r, 0)));
}

void TstOrderFindFast::nextKeyDropsTheOpeningOfTheTermBefore()
{
    // Every order matches "o": those at the bottom open when scrolled to.
    type("o");
    tree_->scrollToBottom();
    QCOMPARE(closedOrderOnScreen(), QString());
    QTest::keyClicks(box_, "rder 1");
    QCOMPARE(shownRows(), expectedRows("order 1"));
    QCOMPARE(tree_->model()->rowCount(), 62); // 1, 10 to 19, 100 to 150
}

void TstOrderFindFast::keyInTheTreeOpensTheRestFirst()
{
    type("s");
    // The last order with lines to show is far below the screen, closed.
    QModelIndex last;
    for (int r = tree_->model()->rowCount() - 1; r >= 0 && !last.isValid(); --r)
        if (tree_->model()->rowCount(tree_->model()->index(r, 0)) > 0)
            last = tree_->model()->index(r, 0);
    QVERIFY(last.isValid());
    QVERIFY(!tree_->isExpanded(last));
    tree_->setFocus();
    QTest::keyClick(tree_, Qt::Key_End);
    // End reaches the last line of the last matching order, as it does
    // with every order open.
    const QStringList expected = expectedRows("s");
    QCOMPARE(rowText(tree_->currentIndex()), expected.last());
    QVERIFY(tree_->currentIndex().parent().isValid());
}

void TstOrderFindFast::nextFillDropsTheOpening()
{
    type("e");
    tree_->scrollToBottom();
    QCOMPARE(closedOrderOnScreen(), QString());
    w_->LoadOrders();
    w_->FillOrderTree();
    QVERIFY(box_->text().isEmpty());
    QCOMPARE(tree_->model()->rowCount(), Orders);
    // Only the selected order is open.
    QCOMPARE(shownRows().size(), Orders + tree_->model()->rowCount(tree_->currentIndex()));
}

void TstOrderFindFast::selectedRowIsCurrentAndOnScreen_data()
{
    QTest::addColumn<double>("at");         // where the selected order is, as a part of the list
    QTest::addColumn<QString>("keys");      // typed after the fill; none: the fill alone
    QTest::addColumn<bool>("opensAbove");   // orders above the screen open only when scrolled to
    QTest::addRow("fill, the first order") << 0.0 << "" << false;
    QTest::addRow("fill, an order far down remembered") << 0.9 << "" << false;
    QTest::addRow("key, the first order selected") << 0.0 << "e" << false;
    // Every order matches: more orders above it than the key opens.
    QTest::addRow("key, an order far down selected") << 0.9 << "e" << true;
    QTest::addRow("keys, an order far down selected") << 0.9 << "order 1" << false;
    QTest::addRow("key, an order in the middle selected") << 0.5 << "e" << true;
}

void TstOrderFindFast::selectedRowIsCurrentAndOnScreen()
{
    QFETCH(double, at);
    QFETCH(QString, keys);
    QFETCH(bool, opensAbove);
    auto &c = w_->orderTree();
    const int orderID = tree_->model()->index(int(at * (Orders - 1)), 0).data(TOrderTreeModel::OrderIDRole).toInt();
    QVERIFY(c.SelectOrderByID(orderID));
    // The user scrolls back to the top before the list is filled again.
    tree_->scrollToTop();
    w_->FillOrderTree();
    QVERIFY(QTest::qWaitFor([&c] { return !c.FindFastPending(); }));
    if (!keys.isEmpty())
        type(keys);

    const QModelIndex current = tree_->currentIndex();
    QVERIFY(current.isValid());
    QVERIFY(!current.parent().isValid());
    QCOMPARE(current.data(TOrderTreeModel::OrderIDRole).toInt(), orderID);
    QVERIFY(c.selectedOrder());
    QCOMPARE(c.selectedOrder()->OrderID, orderID);
    const QModelIndexList selected = tree_->selectionModel()->selectedRows(0);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first(), current);
    // The whole row is on the screen, and so it stays when the tree is
    // painted.
    const QRect row = tree_->visualRect(current);
    QVERIFY2(tree_->viewport()->rect().contains(row), qPrintable(QString("row at %1, %2 high; screen %3 high")
                                                                    .arg(row.top())
                                                                    .arg(row.height())
                                                                    .arg(tree_->viewport()->height())));
    // Matching orders above the screen, their lines still to open.
    const QModelIndex top = tree_->indexAt(QPoint(0, 0));
    const int topOrder = top.parent().isValid() ? top.parent().row() : top.row();
    auto closedAbove = [this, topOrder] {
        int closed = 0;
        for (int r = 0; r < topOrder; ++r) {
            const QModelIndex order = tree_->model()->index(r, 0);
            closed += tree_->model()->rowCount(order) > 0 && !tree_->isExpanded(order) ? 1 : 0;
        }
        return closed;
    };
    const int closedAfterKey = closedAbove();
    if (!keys.isEmpty())
        QCOMPARE(closedAfterKey > 0, opensAbove);
    // Painted and the events run, the key has left nothing to do: the
    // orders out of view stay as they are, so does the screen.
    tree_->viewport()->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(closedAbove(), closedAfterKey);
    QCOMPARE(tree_->visualRect(current), row);
    QCOMPARE(tree_->indexAt(QPoint(0, 0)), top);
    // Scrolled up a row at a time, the row above the top comes into view,
    // open, and the rows on the screen move down by one.
    QScrollBar *bar = tree_->verticalScrollBar();
    while (bar->value() > 0) {
        const QModelIndex wasTop = tree_->indexAt(QPoint(0, 0));
        bar->setValue(bar->value() - 1);
        const QModelIndex nowTop = tree_->indexAt(QPoint(0, 0));
        QCOMPARE(tree_->indexBelow(nowTop), wasTop);
        QCOMPARE(closedOrderOnScreen(), QString());
    }
    if (!keys.isEmpty())
        QCOMPARE(shownRows(), expectedRows(keys));
}

QTEST_MAIN(TstOrderFindFast)
#include "tst_orderfindfast.moc"
