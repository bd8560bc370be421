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

const QColor Highlight(0x30, 0x8c, 0xc6);
// The colours the row markup names: its grey and navy.
const QColor Grey(0x66, 0x66, 0x66);
const QColor Navy(0x00, 0x00, 0x80);

// The orders of one fill, shown in a tree as wide as the window's.
struct Fixture {
    TOrderList orders;
    TOrderTreeView view;

    Fixture()
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(8);
        view.setFont(font);
        view.resize(420, 500);
    }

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
        format.Locale.decimalSeparator = QLatin1Char('.');
        format.Locale.thousandSeparator = QLatin1Char(',');
        model->setFormat(format);
        model->beginFill();
        for (int i = 0; i < int(orders.size()); ++i)
            model->AddOrderRow(*orders[std::size_t(i)], i);
        model->endFill();
        view.expandAll();
        view.SizeOrderTreeColumns();
    }

    // Every row of the tree, order rows and their lines, top to bottom.
    QModelIndexList rows() const
    {
        QModelIndexList out;
        const TOrderTreeModel *model = view.orderModel();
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
    f.view.collapseAll();
    f.view.setCurrentIndex(f.view.orderModel()->index(0, 0));
    f.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    const QImage shot = f.view.viewport()->grab().toImage();
    // The texts of a row: the name and order cells, without the row picture
    // before them and the column pictures after them.
    auto texts = [&f](int row) {
        const TOrderTreeModel *m = f.view.orderModel();
        QRect r = f.view.visualRect(m->index(row, ColName)).united(f.view.visualRect(m->index(row, ColOrder)));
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
    QVERIFY(pixelsNear(shot, selected, Highlight) > 0);
    // Thin letters never reach pure white, but come close in their strokes.
    QVERIFY(pixelsLighterThan(shot, selected, 200) > 0);
}

void TstOrderTreeView::amountsFitTheirColumn_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<double>("price");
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
    const int textMargin = f.view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &f.view) + 1;
    for (const QModelIndex &row : f.rows()) {
        const QModelIndex cell = row.siblingAtColumn(ColOrder);
        // Each line of the cell, laid out as the delegate does, fits beside
        // the margins: nothing wraps inside a number or is cut.
        QTextDocument doc;
        doc.setDefaultFont(f.view.font());
        doc.setDocumentMargin(0);
        doc.setHtml(cell.data().toString());
        const int room = f.view.visualRect(cell).width() - 2 * textMargin - 2 * 2;
        QVERIFY2(doc.idealWidth() <= room, qPrintable(QString("\"%1\" needs %2 pixels, the column leaves %3")
                                                          .arg(doc.toPlainText())
                                                          .arg(doc.idealWidth())
                                                          .arg(room)));
    }
    // The name takes what is left.
    QVERIFY(f.view.columnWidth(ColName) >= 100);
}

void TstOrderTreeView::longNamesShowWholeInTheirTooltip()
{
    Fixture f;
    const QString name = QStringLiteral("Replacement bearings and seals for the north conveyor line");
    const QString company = QStringLiteral("Alder Components International Trading Company");
    f.add(name, company, QStringLiteral("CHF"), 1469.36).Items[0]->Description = QStringLiteral("Bearing 6204-2RS");
    f.fill();
    const QModelIndex order = f.view.orderModel()->index(0, ColName);
    QCOMPARE(order.data(Qt::ToolTipRole).toString(), name + "\n" + company);
    QCOMPARE(f.view.orderModel()->index(0, ColName, order).data(Qt::ToolTipRole).toString(),
             QStringLiteral("1 box x Bearing 6204-2RS"));
}

void TstOrderTreeView::screenReadersGetPlainText()
{
    Fixture f;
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
    QCOMPARE(table->rowCount(), rows.size());
    QStringList read;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            QAccessibleInterface *cell = table->cellAt(r, c);
            QVERIFY(cell);
            const QString text = cell->text(QAccessible::Name);
            QVERIFY2(!text.contains("<html>") && !text.contains("<font") && !text.contains("<img"),
                     qPrintable(QString("row %1, column %2 reads \"%3\"").arg(r).arg(c).arg(text)));
            if (!text.isEmpty())
                read << text;
        }
    QVERIFY2(read.contains("Nuts & bolts\nAlder <Components>"), qPrintable(read.join(" | ")));
    QVERIFY2(read.contains("PO-1\nCHF1,469.36"), qPrintable(read.join(" | ")));
    QVERIFY2(read.contains("1 box x Hex bolts"), qPrintable(read.join(" | ")));
    QVERIFY2(read.contains("CHF1,469.360"), qPrintable(read.join(" | ")));
    QVERIFY2(read.contains("Unpaid"), qPrintable(read.join(" | ")));
    QVERIFY2(read.contains("Open memos"), qPrintable(read.join(" | ")));
}

QTEST_MAIN(TstOrderTreeView)
#include "tst_ordertreeview.moc"
