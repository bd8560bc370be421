// The order tree as it is drawn and read: a selected row, the width of the
// amounts, the whole text of a long name and what a screen reader is told.

#include "orders/forms/ordertreeview.h"
#include "orders/ordertotals.h"
#include "orders/ordertreemodel.h"
#include "orders/ordertreerows.h"

#include <QAccessible>
#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QTest>
#include <QTextDocument>

namespace {

// Distinct from the grey, the navy, white and black, so the pixel counts in the selection test can
// tell all of them apart.
const QColor Highlight(0x30, 0x8c, 0xc6);
// The colours the row markup names: its grey and navy.
const QColor Grey(0x66, 0x66, 0x66);
const QColor Navy(0x00, 0x00, 0x80);

// The orders of one fill, shown in a tree as wide as the window's.
struct Fixture {
    // Each order is heap-allocated and moved in, so a reference returned by add stays valid while
    // more orders are appended.
    TOrderList orders;
    TOrderTreeView view;

    Fixture()
    {
        // A fixed font and window size give repeatable text widths, column widths and pixel
        // positions.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(8);
        view.setFont(font);
        view.resize(420, 500);
    }

    // Keys run 1, 2, 3 in the order added, giving PO-1, PO-2 and so on. Each order gets one
    // authorised line of 1 box of "Hex bolts" at the given price, with totals computed so the
    // amount columns have values.
    TOrder &add(const QString &name, const QString &company, const QString &currency, double price)
    {
        auto o = std::make_unique<TOrder>();
        o->OrderID = int(orders.size()) + 1;
        o->OrderName = name;
        o->CompanyName = company;
        o->PurchaseOrderNo = QStringLiteral("PO-%1").arg(o->OrderID);
        o->OrderCurrency = currency;
        o->OrderAuthorised = true;
        TOrderItem &line = o->addItem();
        line.Description = QStringLiteral("Hex bolts");
        line.OrderUnitsLabel = QStringLiteral("box");
        line.Quantity = 1;
        line.Price = price;
        CalcOrderTotals(*o);
        orders.push_back(std::move(o));
        return *orders.back();
    }

    void fill()
    {
        TOrderTreeModel *model = view.orderModel();
        TOrderRowFormat format;
        // The expected texts such as "CHF1,469.36" depend on these separators.
        format.Locale.decimalSeparator = QLatin1Char('.');
        format.Locale.thousandSeparator = QLatin1Char(',');
        model->setFormat(format);
        // Rebuilds every row from orders, with i as the row's index. Calling fill again gives the
        // full-fill result the refresh test compares against.
        model->beginFill();
        for (int i = 0; i < int(orders.size()); ++i)
            model->AddOrderRow(*orders[std::size_t(i)], i);
        model->endFill();
        // Expanded, so line rows get visual rects and are counted before the columns are sized.
        view.expandAll();
        view.SizeOrderTreeColumns();
    }

    // Every row of the tree, order rows and their lines, top to bottom.
    QModelIndexList rows() const
    {
        QModelIndexList out;
        const TOrderTreeModel *model = view.orderModel();
        // The tree has only two levels: orders at the top and their lines under each.
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex order = model->index(r, 0);
            out << order;
            for (int l = 0; l < model->rowCount(order); ++l)
                out << model->index(l, 0, order);
        }
        return out;
    }
};

// Pixels of about the colour, the way anti-aliased text keeps it in the
// middle of its strokes.
int pixelsNear(const QImage &image, const QRect &area, const QColor &colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel must be within 19 of the target. For the grey (102, 102, 102) that
            // means every channel in 83 to 121. area's right and bottom edges are inclusive.
            if (qAbs(c.red() - colour.red()) < 20 && qAbs(c.green() - colour.green()) < 20
                && qAbs(c.blue() - colour.blue()) < 20)
                ++count;
        }
    return count;
}

// Pixels whose every channel is above the level: light text on the highlight.
int pixelsLighterThan(const QImage &image, const QRect &area, int level)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Strictly above the level on all three channels. At level 200, (201, 201, 201) counts
            // and (200, 255, 255) does not.
            if (c.red() > level && c.green() > level && c.blue() > level)
                ++count;
        }
    return count;
}

} // namespace

class TstOrderTreeView : public QObject
{
    Q_OBJECT

private slots:
    void selectedRowIsReadable();
    void amountsFitTheirColumn_data();
    void amountsFitTheirColumn();
    void refreshedOrderSizesColumnsAsAFill_data();
    void refreshedOrderSizesColumnsAsAFill();
    void longestLineCountsItsQuantityAndUnit_data();
    void longestLineCountsItsQuantityAndUnit();
    void longNamesShowWholeInTheirTooltip();
    void screenReadersGetPlainText();
};

void TstOrderTreeView::selectedRowIsReadable()
{
    Fixture f;
    f.add(QStringLiteral("Bolts"), QStringLiteral("Alder Components"), QStringLiteral("CHF"), 1469.36);
    f.add(QStringLiteral("Paper"), QStringLiteral("Birch Office"), QStringLiteral("CHF"), 12.5);
    QPalette palette = f.view.palette();
    palette.setColor(QPalette::Highlight, Highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    f.view.setPalette(palette);
    f.fill();
    // Collapsed, so row 0 and row 1 are the two order rows, one above the other.
    f.view.collapseAll();
    f.view.setCurrentIndex(f.view.orderModel()->index(0, 0));
    f.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    // The viewport is grabbed after the window is exposed, so the selection is painted into the
    // image.
    const QImage shot = f.view.viewport()->grab().toImage();
    // The texts of a row: the name and order cells, without the row picture
    // before them and the column pictures after them.
    auto texts = [&f](int row) {
        const TOrderTreeModel *m = f.view.orderModel();
        QRect r = f.view.visualRect(m->index(row, ColName)).united(f.view.visualRect(m->index(row, ColOrder)));
        // Skips the row picture by the icon width plus 4 pixels.
        r.setLeft(r.left() + f.view.iconSize().width() + 4);
        return r;
    };
    const QRect selected = texts(0);
    const QRect plain = texts(1);
    // The row under it shows the grey supplier and amount, and the navy
    // number: the check can see them.
    QVERIFY(pixelsNear(shot, plain, Grey) > 0);
    QVERIFY(pixelsNear(shot, plain, Navy) > 0);
    // On the highlight every text is the highlighted-text colour.
    QCOMPARE(pixelsNear(shot, selected, Grey), 0);
    QCOMPARE(pixelsNear(shot, selected, Navy), 0);
    // The highlight background shows through between the letters.
    QVERIFY(pixelsNear(shot, selected, Highlight) > 0);
    // Thin letters never reach pure white, but come close in their strokes.
    QVERIFY(pixelsLighterThan(shot, selected, 200) > 0);
}

void TstOrderTreeView::amountsFitTheirColumn_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<double>("price");
    // A three-letter code, an eight-digit amount, a negative amount and a one-character symbol.
    // The second order, "$" at 1.0, is in every fill.
    QTest::addRow("three-letter currency") << "CHF" << 1469.36;
    QTest::addRow("millions") << "EUR" << 98765432.1;
    QTest::addRow("negative") << "GBP" << -12345.5;
    QTest::addRow("symbol") << "$" << 7.5;
}

void TstOrderTreeView::amountsFitTheirColumn()
{
    QFETCH(QString, currency);
    QFETCH(double, price);
    Fixture f;
    f.add(QStringLiteral("Bolts"), QStringLiteral("Alder Components"), currency, price);
    f.add(QStringLiteral("Paper"), QStringLiteral("Birch Office"), QStringLiteral("$"), 1.0);
    f.fill();
    // The horizontal margin on each side of the cell text.
    const int textMargin = f.view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &f.view) + 1;
    for (const QModelIndex &row : f.rows()) {
        const QModelIndex cell = row.siblingAtColumn(ColOrder);
        // Each line of the cell, laid out as the delegate does, fits beside
        // the margins: nothing wraps inside a number or is cut.
        QTextDocument doc;
        doc.setDefaultFont(f.view.font());
        doc.setDocumentMargin(0);
        doc.setHtml(cell.data().toString());
        // The cell width minus both margins and 2 more pixels on each side. For example, a
        // 120-pixel cell with a style margin of 2 (so textMargin 3) leaves 120 − 6 − 4 = 110.
        const int room = f.view.visualRect(cell).width() - 2 * textMargin - 2 * 2;
        QVERIFY2(doc.idealWidth() <= room, qPrintable(QString("\"%1\" needs %2 pixels, the column leaves %3")
                                                          .arg(doc.toPlainText())
                                                          .arg(doc.idealWidth())
                                                          .arg(room)));
    }
    // The name takes what is left.
    QVERIFY(f.view.columnWidth(ColName) >= 100);
}

void TstOrderTreeView::refreshedOrderSizesColumnsAsAFill_data()
{
    QTest::addColumn<int>("changed");
    QTest::addColumn<QString>("change");
    // Order 1 has the largest amounts and the longest texts of the list.
    QTest::addRow("a small amount grows largest") << 3 << "price 99999999";
    QTest::addRow("the largest amount shrinks") << 1 << "price 3";
    QTest::addRow("the largest amount turns negative") << 1 << "price -123456";
    QTest::addRow("the largest order becomes a quote request") << 1 << "quote";
    QTest::addRow("the largest order in another currency") << 1 << "currency EUR";
    QTest::addRow("a small order in a new currency") << 2 << "currency CHF";
    QTest::addRow("a number made longer") << 2 << "number PO-2-000000000001";
    QTest::addRow("the longest number made shorter") << 1 << "number P1";
    QTest::addRow("a name made longer") << 3 << "name Replacement bearings and seals for the north conveyor line";
    QTest::addRow("the longest name made shorter") << 1 << "name Nuts";
    QTest::addRow("a line made longer") << 2 << "line Stainless steel hex bolts, M12 x 80, fully threaded";
    QTest::addRow("the longest line made shorter") << 1 << "line Nut";
    QTest::addRow("nothing the columns show") << 1 << "hold";
}

void TstOrderTreeView::refreshedOrderSizesColumnsAsAFill()
{
    QFETCH(int, changed);
    QFETCH(QString, change);
    Fixture f;
    f.add(QStringLiteral("Bolts and nuts for the press shop"), QStringLiteral("Alder Components"), QStringLiteral("$"),
          1469.36)
        .PurchaseOrderNo = QStringLiteral("PO-1-0000000000");
    // Order 1 also gets the longest line text and the longest number, on top of the longest name
    // and the largest amount.
    f.orders[0]->Items[0]->Description = QStringLiteral("Hex bolts, galvanised, M10 x 40");
    f.add(QStringLiteral("Paper"), QStringLiteral("Birch Office"), QStringLiteral("$"), 12.5);
    f.add(QStringLiteral("Ink"), QStringLiteral("Cedar Supplies"), QStringLiteral("$"), 7.25);
    f.fill();
    TOrderTreeModel *model = f.view.orderModel();
    // The name texts built before the change, so that the refresh follows
    // them from that row alone.
    f.view.nameColumnWidthWanted();

    TOrder &order = *f.orders[std::size_t(changed - 1)];
    // Everything after the first space, so values that contain spaces stay whole.
    const QString value = change.section(QLatin1Char(' '), 1);
    if (change.startsWith(QLatin1String("price")))
        order.Items[0]->Price = value.toDouble();
    else if (change == QLatin1String("quote"))
        order.Quote = true, order.QuoteNumber = QStringLiteral("Q-1");
    else if (change.startsWith(QLatin1String("currency")))
        order.OrderCurrency = value;
    else if (change.startsWith(QLatin1String("number")))
        order.PurchaseOrderNo = value;
    else if (change.startsWith(QLatin1String("name")))
        order.OrderName = value;
    else if (change.startsWith(QLatin1String("line")))
        order.Items[0]->Description = value;
    else
        order.OrderOnHold = true;
    // Totals are recomputed before the refresh, so a price change reaches the amount texts.
    CalcOrderTotals(order);
    QVERIFY(model->RefreshOrderRow(order));

    // The order of the width texts carries no meaning, so they are compared sorted.
    auto sorted = [](QStringList texts) {
        texts.sort();
        return texts;
    };
    const QStringList orderTexts = sorted(model->orderColumnWidthTexts());
    const TOrderTreeModel::NameColumnTexts names = model->nameColumnWidthTexts();
    const int orderWidth = f.view.columnWidth(ColOrder);
    const int nameWanted = f.view.nameColumnWidthWanted();
    // A full fill from the changed orders is the reference: the single-row refresh must leave the
    // same width texts and the same column widths.
    f.fill();
    QCOMPARE(orderTexts, sorted(model->orderColumnWidthTexts()));
    QCOMPARE(sorted(names.orders), sorted(model->nameColumnWidthTexts().orders));
    QCOMPARE(sorted(names.lines), sorted(model->nameColumnWidthTexts().lines));
    QCOMPARE(orderWidth, f.view.columnWidth(ColOrder));
    QCOMPARE(nameWanted, f.view.nameColumnWidthWanted());
}

void TstOrderTreeView::longestLineCountsItsQuantityAndUnit_data()
{
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("unit");
    QTest::addRow("a long quantity") << 1234567.25 << "box";
    QTest::addRow("a long unit") << 2.0 << "Kilograms per metre";
}

// The line texts the name column is sized to are picked by their length as
// shown: quantity, unit and description, not the description alone.
void TstOrderTreeView::longestLineCountsItsQuantityAndUnit()
{
    QFETCH(double, quantity);
    QFETCH(QString, unit);
    Fixture f;
    f.add(QStringLiteral("Bolts"), QStringLiteral("Alder Components"), QStringLiteral("$"), 2.5);
    TOrderItem &measured = *f.orders[0]->Items[0];
    measured.Description = QStringLiteral("Hex bolts, M10");
    measured.Quantity = quantity;
    measured.OrderUnitsLabel = unit;
    f.add(QStringLiteral("Paper"), QStringLiteral("Birch Office"), QStringLiteral("$"), 1.0);
    // By description alone, "Copier paper, A4 80g" (20 characters) beats "Hex bolts, M10" (14). So
    // only the measured line's quantity and unit can make it the longest.
    f.orders[1]->Items[0]->Description = QStringLiteral("Copier paper, A4 80g");
    f.orders[1]->Items[0]->Quantity = 1;
    f.orders[1]->Items[0]->OrderUnitsLabel = QStringLiteral("box");
    for (auto &order : f.orders)
        CalcOrderTotals(*order);
    f.fill();
    TOrderRowFormat format;
    format.Locale.decimalSeparator = QLatin1Char('.');
    // Formatted with only the decimal separator set, which is enough for these quantities:
    // 1234567.25 has no thousands to separate when read this way, and 2.0 has none either.
    const QString longest = ItemRowVisibleText(measured, format);
    QVERIFY2(f.view.orderModel()->nameColumnWidthTexts().lines.contains(longest), qPrintable(longest));
}

void TstOrderTreeView::longNamesShowWholeInTheirTooltip()
{
    Fixture f;
    const QString name = QStringLiteral("Replacement bearings and seals for the north conveyor line");
    const QString company = QStringLiteral("Alder Components International Trading Company");
    f.add(name, company, QStringLiteral("CHF"), 1469.36).Items[0]->Description = QStringLiteral("Bearing 6204-2RS");
    f.fill();
    const QModelIndex order = f.view.orderModel()->index(0, ColName);
    // An order row's tooltip is its name and company on two lines, given in full however narrow
    // the column.
    QCOMPARE(order.data(Qt::ToolTipRole).toString(), name + "\n" + company);
    // A line's tooltip is its quantity, unit and description. The 1 box comes from add.
    QCOMPARE(f.view.orderModel()->index(0, ColName, order).data(Qt::ToolTipRole).toString(),
             QStringLiteral("1 box x Bearing 6204-2RS"));
}

void TstOrderTreeView::screenReadersGetPlainText()
{
    Fixture f;
    // The "&" and the angle brackets must reach the reader as typed, not escaped or read as
    // markup.
    f.add(QStringLiteral("Nuts & bolts"), QStringLiteral("Alder <Components>"), QStringLiteral("CHF"), 1469.36)
        .HasOpenMemos = true;
    f.fill();
    f.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(&f.view);
    QVERIFY(tree);
    QAccessibleTableInterface *table = tree->tableInterface();
    QVERIFY(table);
    const QModelIndexList rows = f.rows();
    // Every order and line row, since fill expands the tree.
    QCOMPARE(table->rowCount(), rows.size());
    QStringList read;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            QAccessibleInterface *cell = table->cellAt(r, c);
            QVERIFY(cell);
            const QString text = cell->text(QAccessible::Name);
            // No cell may carry the markup the rows are drawn with.
            QVERIFY2(!text.contains("<html>") && !text.contains("<font") && !text.contains("<img"),
                     qPrintable(QString("row %1, column %2 reads \"%3\"").arg(r).arg(c).arg(text)));
            if (!text.isEmpty())
                read << text;
        }
    QVERIFY2(read.contains("Nuts & bolts\nAlder <Components>"), qPrintable(read.join(" | ")));
    // Where the screen shows the number and amount on two lines, the reader gets them joined by a
    // newline.
    QVERIFY2(read.contains("PO-1\nCHF1,469.36"), qPrintable(read.join(" | ")));
    QVERIFY2(read.contains("1 box x Hex bolts"), qPrintable(read.join(" | ")));
    QVERIFY2(read.contains("CHF1,469.360"), qPrintable(read.join(" | ")));
    QVERIFY2(read.contains("Unpaid"), qPrintable(read.join(" | ")));
    // The open-memos state set on the order is read out in words.
    QVERIFY2(read.contains("Open memos"), qPrintable(read.join(" | ")));
}

QTEST_MAIN(TstOrderTreeView)
#include "tst_ordertreeview.moc"
