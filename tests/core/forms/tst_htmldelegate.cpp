// The delegate that draws HTML cells of trees and grids.

#include "core/forms/htmldelegate.h"
#include "core/itemroles.h"

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QHeaderView>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeView>

class TstHtmlDelegate : public QObject
{
    Q_OBJECT

private slots:
    void htmlCellsWrapAtTheirColumn();
    void plainCellsKeepTheMinimumHeight();
    void picturesComeFromTheSource();
    void cutLinesEndInAnEllipsis();
    void linesAreDrawnWhateverTheSelectionLooksLike();
    void aCellDrawnAgainShowsWhatItHoldsNow();
    void wrappedCellKeepsToItsMostLines_data();
    void wrappedCellKeepsToItsMostLines();
};

namespace {

struct Fixture {
    QStandardItemModel model;
    QTreeView view;
    HtmlItemDelegate *delegate = new HtmlItemDelegate(&view);
    Fixture()
    {
        model.setColumnCount(1);
        view.setModel(&model);
        view.setItemDelegate(delegate);
        view.resize(400, 300);
    }
    QSize hint(int row)
    {
        QStyleOptionViewItem opt;
        opt.initFrom(&view);
        opt.widget = &view;
        return delegate->sizeHint(opt, model.index(row, 0));
    }
    // The lines of a cell's text as it is drawn in its row.
    QStringList lines(int row)
    {
        QStyleOptionViewItem opt;
        opt.initFrom(&view);
        opt.widget = &view;
        opt.rect = view.visualRect(model.index(row, 0));
        const std::unique_ptr<QTextDocument> doc = delegate->laidOutCell(opt, model.index(row, 0));
        doc->size();
        QStringList out;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
            for (int i = 0; i < block.layout()->lineCount(); ++i) {
                const QTextLine line = block.layout()->lineAt(i);
                out << block.text().mid(line.textStart(), line.textLength()).trimmed();
            }
        return out;
    }
    // Whole rows selected, as in the order tree, show the decoration as
    // selected too; a grid's single cells do not.
    QImage paint(int row, const QRect &cell, bool wholeRows = true, bool selected = false)
    {
        QImage canvas(cell.size(), QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        QStyleOptionViewItem opt;
        opt.initFrom(&view);
        opt.widget = &view;
        opt.rect = cell;
        opt.showDecorationSelected = wholeRows;
        if (selected)
            opt.state |= QStyle::State_Selected;
        delegate->paint(&p, opt, model.index(row, 0));
        return canvas;
    }
    // A cell that keeps its lines (it does not wrap).
    void appendLine(const QString &html)
    {
        auto *item = new QStandardItem(html);
        item->setData(false, ItemRoles::Wrap);
        model.appendRow(item);
    }
};

} // namespace

void TstHtmlDelegate::htmlCellsWrapAtTheirColumn()
{
    Fixture f;
    f.model.appendRow(new QStandardItem("<html>" + QString("word ").repeated(40)));
    f.view.setColumnWidth(0, 600);
    const int wide = f.hint(0).height();
    f.view.setColumnWidth(0, 120);
    const int narrow = f.hint(0).height();
    QVERIFY2(narrow > wide * 2, qPrintable(QString("%1 vs %2").arg(narrow).arg(wide)));

    // A cell that must not wrap stays one line high however narrow. The
    // engine's models mark such cells with the shared role.
    static_assert(HtmlItemDelegate::WrapRole == ItemRoles::Wrap);
    f.model.item(0)->setData(false, ItemRoles::Wrap);
    f.model.appendRow(new QStandardItem("<html>word"));
    QCOMPARE(f.hint(0).height(), f.hint(1).height());
}

void TstHtmlDelegate::plainCellsKeepTheMinimumHeight()
{
    Fixture f;
    f.delegate->setMinimumRowHeight(30);
    f.model.appendRow(new QStandardItem("plain"));
    f.model.appendRow(new QStandardItem("<html>short"));
    QCOMPARE(f.hint(0).height(), 30);
    QCOMPARE(f.hint(1).height(), 30);
}

void TstHtmlDelegate::picturesComeFromTheSource()
{
    Fixture f;
    QStringList asked;
    f.delegate->setImageSource([&asked](const QString &name) {
        asked << name;
        QImage img(16, 16, QImage::Format_ARGB32);
        img.fill(Qt::red);
        return img;
    });
    f.model.appendRow(new QStandardItem("<html><img src=\"Unpaid\" width=\"16\" height=\"16\"></html>"));
    QImage canvas(200, 40, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    QStyleOptionViewItem opt;
    opt.initFrom(&f.view);
    opt.widget = &f.view;
    opt.rect = QRect(0, 0, 200, 40);
    f.delegate->paint(&p, opt, f.model.index(0, 0));
    p.end();
    QCOMPARE(asked, QStringList{"Unpaid"});
    bool red = false;
    for (int y = 0; y < canvas.height() && !red; ++y)
        for (int x = 0; x < canvas.width() && !red; ++x)
            red = canvas.pixelColor(x, y) == QColor(Qt::red);
    QVERIFY(red);
}

void TstHtmlDelegate::cutLinesEndInAnEllipsis()
{
    Fixture f;
    const QString name = "Replacement bearings for the north conveyor line";
    f.appendLine("<html>" + name + "<br><font color=\"gray\">" + name + "</font>");
    const QRect cell(0, 0, 160, 40);
    f.appendLine("<html>");
    const QImage shown = f.paint(0, cell);
    QVERIFY(shown != f.paint(1, cell)); // the text is there at all
    // The width a line of the cell may take.
    QStyleOptionViewItem opt;
    opt.initFrom(&f.view);
    opt.rect = cell;
    opt.showDecorationSelected = true; // the text area is the whole cell
    const int documentMargin = 2; // the delegate's, around a cell's text
    const qreal room = f.view.style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, &f.view).width()
        - 2 * documentMargin;
    const QFontMetricsF metrics(f.view.font());
    QVERIFY(metrics.horizontalAdvance(name) > room);
    // The cell looks as if it were given the name cut after some letter and
    // an ellipsis, both wholly inside the cell, on each line.
    int cut = -1;
    for (int k = 1; k < name.size() && cut < 0; ++k) {
        const QString shortened = name.left(k) + QChar(0x2026);
        if (metrics.horizontalAdvance(shortened) > room)
            break;
        f.model.removeRows(1, f.model.rowCount() - 1);
        f.appendLine("<html>" + shortened + "<br><font color=\"gray\">" + shortened + "</font>");
        if (f.paint(1, cell) == shown)
            cut = k;
    }
    QVERIFY2(cut > 0, "the lines are clipped, not ended in an ellipsis");
}

void TstHtmlDelegate::linesAreDrawnWhateverTheSelectionLooksLike()
{
    Fixture f;
    f.appendLine("<html>Bearings<br><font color=\"gray\">Alder</font>");
    const QRect cell(0, 0, 160, 40);
    // The text takes the same place in a grid's cell as in a tree's row:
    // the style does not shrink its room to an empty line.
    f.appendLine("<html>");
    const QImage tree = f.paint(0, cell, true);
    QCOMPARE(f.paint(0, cell, false), tree);
    QVERIFY(tree != f.paint(1, cell)); // the text is there at all
}

// Cells are laid out once and drawn again from that layout: what is drawn
// again follows the cell's text, its width and its selection.
void TstHtmlDelegate::aCellDrawnAgainShowsWhatItHoldsNow()
{
    Fixture f;
    f.appendLine("<html>Bearings<br><font color=\"gray\">Alder Components Ltd</font>");
    const QRect cell(0, 0, 160, 40);
    const QImage plain = f.paint(0, cell);
    const QImage selected = f.paint(0, cell, true, true);
    QVERIFY(selected != plain);
    QCOMPARE(f.paint(0, cell), plain);
    QCOMPARE(f.paint(0, cell, true, true), selected);
    // Selected after it was drawn plain, it looks as a cell drawn selected
    // from the start: the markup's grey takes the highlighted-text colour.
    Fixture firstSelected;
    firstSelected.appendLine("<html>Bearings<br><font color=\"gray\">Alder Components Ltd</font>");
    QCOMPARE(selected, firstSelected.paint(0, cell, true, true));
    // Narrower: the supplier's name is cut short.
    const QRect narrow(0, 0, 90, 40);
    const QImage cut = f.paint(0, narrow);
    Fixture fresh;
    fresh.appendLine("<html>Bearings<br><font color=\"gray\">Alder Components Ltd</font>");
    QCOMPARE(cut, fresh.paint(0, narrow));
    // Another text in the same cell.
    f.model.item(0)->setText("<html>Bushings<br><font color=\"gray\">Alder Components Ltd</font>");
    const QImage changed = f.paint(0, cell);
    QVERIFY(changed != plain);
    Fixture other;
    other.appendLine("<html>Bushings<br><font color=\"gray\">Alder Components Ltd</font>");
    QCOMPARE(changed, other.paint(0, cell));
}

void TstHtmlDelegate::wrappedCellKeepsToItsMostLines_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("words"); // as a screen reader reads them
    QTest::addRow("one paragraph") << "<html>12 St\u00fcck x Ergonomischer B\u00fcrodrehstuhl mit Armlehnen, Kopfst\u00fctze "
                                      "und verstellbarer Lordosenst\u00fctze"
                                   << "12 St\u00fcck x Ergonomischer B\u00fcrodrehstuhl mit Armlehnen, Kopfst\u00fctze und "
                                      "verstellbarer Lordosenst\u00fctze";
    QTest::addRow("in parts of their own format")
        << "<html><b>12 x</b> Hex bolts, galvanised, <font color=\"gray\">M10 x 40, fully threaded, in boxes of "
           "one hundred</font>"
        << "12 x Hex bolts, galvanised, M10 x 40, fully threaded, in boxes of one hundred";
    QTest::addRow("over line breaks") << "<html>Hex bolts<br>galvanised<br>M10 x 40<br>fully threaded"
                                      << "Hex bolts galvanised M10 x 40 fully threaded";
}

// A cell that may show two lines shows the rest of its text on the second,
// ended in an ellipsis where it is cut; it is as high as two lines, and a
// text that takes two lines or fewer shows as it is.
void TstHtmlDelegate::wrappedCellKeepsToItsMostLines()
{
    QFETCH(QString, html);
    QFETCH(QString, words);
    Fixture f;
    f.view.header()->setStretchLastSection(false);
    f.view.setColumnWidth(0, 160);
    auto *cut = new QStandardItem(html);
    cut->setData(2, ItemRoles::MaxLines);
    f.model.appendRow(cut);
    f.model.appendRow(new QStandardItem(html));
    auto *two = new QStandardItem("<html>Hex bolts<br>M10");
    two->setData(2, ItemRoles::MaxLines);
    f.model.appendRow(two);
    static_assert(HtmlItemDelegate::MaxLinesRole == ItemRoles::MaxLines);

    QVERIFY2(f.lines(1).size() > 2, qPrintable(f.lines(1).join(" / ")));
    const QStringList shown = f.lines(0);
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown.last().endsWith(QChar(0x2026)), qPrintable(shown.join(" / ")));
    QVERIFY2(words.startsWith(shown.join(' ').chopped(1).trimmed()), qPrintable(shown.join(" / ")));
    QCOMPARE(f.lines(2), QStringList({"Hex bolts", "M10"}));
    // Its row is as high as its two lines, the whole text's row higher.
    QCOMPARE(f.hint(0).height(), f.hint(2).height());
    QVERIFY(f.hint(1).height() > f.hint(0).height());
}

QTEST_MAIN(TstHtmlDelegate)
#include "tst_htmldelegate.moc"
