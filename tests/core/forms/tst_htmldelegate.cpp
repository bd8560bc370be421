// The delegate that draws HTML cells of trees and grids.

#include "core/forms/htmldelegate.h"
#include "core/itemroles.h"

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

class TstHtmlDelegate : public QObject
{
    Q_OBJECT

private slots:
    void htmlCellsWrapAtTheirColumn();
    void plainCellsKeepTheMinimumHeight();
    void picturesComeFromTheSource();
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

QTEST_MAIN(TstHtmlDelegate)
#include "tst_htmldelegate.moc"
