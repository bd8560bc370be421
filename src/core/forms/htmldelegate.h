#pragma once

#include <QCache>
#include <QHash>
#include <QTextDocument>

#include "core/itemroles.h"

#include <QImage>
#include <QStyledItemDelegate>

#include <functional>
#include <memory>

class QTableWidget;
class QTableWidgetItem;
class QTreeWidgetItem;

// Draws tree and grid cells whose text starts with "<html>" as rich text
// (QTextDocument); other cells are drawn as usual. Pictures named in the
// markup (<img src="Name">) come from the image source, so a model only
// names them; the source gives the same picture for a name until it is set
// again, as a cell is laid out once and drawn again from that layout.
// Models escape user data in their markup.
//
// A selected cell draws all its text in the palette's highlighted-text
// colour, whatever colours the markup names. Lines wrap between words only;
// a line too wide (a cell that does not wrap, or a word longer than the
// cell is wide), and the last line a cell may show where its text goes on,
// end in an ellipsis.
class HtmlItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using ImageSource = std::function<QImage(const QString &name)>;
    // A model answers false here for cells whose lines must not wrap (they
    // are cut at the cell's edge instead).
    static constexpr int WrapRole = ItemRoles::Wrap;
    // A model answers here how many lines a wrapped cell shows at most (the
    // last ends in an ellipsis where the text goes on).
    static constexpr int MaxLinesRole = ItemRoles::MaxLines;
    // The document's margin around a cell's text, in pixels.
    static constexpr int DocumentMargin = 2;

    explicit HtmlItemDelegate(QObject *parent = nullptr);

    void setImageSource(ImageSource source)
    {
        images_ = std::move(source);
        shapeHeights_.clear();
        laidOutCells_.clear();
    }
    // Rows are at least this high (0: as high as their text).
    void setMinimumRowHeight(int height)
    {
        minimumHeight_ = height;
        shapeHeights_.clear();
    }

    static bool isHtml(const QString &text) { return text.startsWith(QLatin1String("<html>")); }
    // A cell's words as a screen reader reads them: the markup's plain text
    // (pictures left out), other text as it is.
    static QString plainText(const QString &text);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // An HTML cell's text laid out as it is drawn in a cell of that option.
    std::unique_ptr<QTextDocument> laidOutCell(const QStyleOptionViewItem &option, const QModelIndex &index) const;

private:
    // The rectangle the text of an HTML cell is drawn in.
    QRect htmlTextRect(const QStyleOptionViewItem &option) const;
    void layOutCell(QTextDocument &doc, const QString &html, const QStyleOptionViewItem &opt, const QRect &textRect,
                    bool wrap, int maxLines) const;

    ImageSource images_;
    int minimumHeight_ = 0;
    // Heights of single-width tree cells by the shape of their markup: a
    // long list's rows differ in their words, not in their layout, and a
    // tree sums every row's height to scroll to one far down.
    mutable QHash<QString, int> shapeHeights_;
    // Cells laid out for painting, by their markup, font, width and colours:
    // about the cells of a few screens.
    mutable QCache<QString, QTextDocument> laidOutCells_{400};
};

// Sets a cell's text; a screen reader reads its plain words, not its markup
// (CellText).
void SetCellText(QTreeWidgetItem *item, int column, const QString &text);
void SetCellText(QTableWidgetItem *item, const QString &text);

// Screen readers read a grid's row headers even where they are hidden: each
// row is named by the first line of its cell in the name column, not by its
// number. Called again after the grid's rows change in number.
void NameGridRows(QTableWidget *grid, int nameColumn = 0);
