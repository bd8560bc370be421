#include "core/forms/htmldelegate.h"

#include "core/celltext.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTreeView>
#include <QTreeWidget>

#include <memory>
#include <vector>

namespace {

// A document that asks the delegate's source for the pictures it names.
class CellDocument : public QTextDocument
{
public:
    explicit CellDocument(const HtmlItemDelegate::ImageSource &images)
        : images_(images)
    {
        setDocumentMargin(HtmlItemDelegate::DocumentMargin);
    }

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type == QTextDocument::ImageResource && images_) {
            const QImage image = images_(name.toString());
            if (!image.isNull())
                return image;
        }
        return QTextDocument::loadResource(type, name);
    }

private:
    const HtmlItemDelegate::ImageSource &images_;
};

// A cell's document in the cell's font, its lines broken at that width (-1:
// not at all) and between words only, never inside one.
void prepareCellDocument(QTextDocument &doc, const QFont &font, int width)
{
    doc.setDefaultFont(font);
    QTextOption text = doc.defaultTextOption();
    text.setWrapMode(QTextOption::WordWrap);
    doc.setDefaultTextOption(text);
    doc.setTextWidth(width);
}

bool wraps(const QModelIndex &index)
{
    const QVariant v = index.data(HtmlItemDelegate::WrapRole);
    return !v.isValid() || v.toBool();
}

// The most lines a wrapped cell shows; 0 for no bound.
int maxLines(const QModelIndex &index)
{
    return index.data(HtmlItemDelegate::MaxLinesRole).toInt();
}

// Keeps a wrapped document to that many lines: the last of them holds the
// rest of the text, cut where it no longer fits and ended in an ellipsis
// (as Qt cuts a plain cell's text), in the format the line begins with.
void keepLines(QTextDocument &doc, int maxLines)
{
    if (maxLines <= 0)
        return;
    doc.size(); // lays the lines out
    int shown = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const int count = layout ? layout->lineCount() : 0;
        if (shown + count < maxLines) {
            shown += count;
            continue;
        }
        if (shown + count == maxLines && !block.next().isValid())
            return; // the text ends on the last line
        const QTextLine last = layout->lineAt(maxLines - shown - 1);
        const int from = block.position() + last.textStart();
        QTextCursor rest(&doc);
        rest.setPosition(from + 1);
        const QTextCharFormat format = rest.charFormat();
        rest.setPosition(from);
        rest.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        // The paragraphs after it run on in the one line.
        QString text = rest.selectedText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char(' ')).replace(QChar::LineSeparator, QLatin1Char(' '));
        if (text.contains(QChar::ObjectReplacementCharacter))
            return; // a picture: left to the clip
        const QFont font = format.font().resolve(doc.defaultFont());
        rest.insertText(QFontMetricsF(font).elidedText(text.simplified(), Qt::ElideRight, last.width()), format);
        return;
    }
}

// Ends every line wider than the width in an ellipsis, cut as Qt cuts a
// plain cell's text, in the format of the line. Lines with a picture are
// left to the clip.
void elideLines(QTextDocument &doc, qreal width)
{
    struct Cut {
        int from;
        int to;
        QString text;
    };
    std::vector<Cut> cuts;
    doc.size(); // lays the lines out
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const QString text = block.text();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (line.naturalTextWidth() <= width)
                continue;
            const int start = line.textStart();
            int end = start + line.textLength();
            while (end > start && text.at(end - 1) == QChar::LineSeparator)
                --end;
            const QString part = text.mid(start, end - start);
            if (part.contains(QChar::ObjectReplacementCharacter))
                continue;
            QTextCursor first(block);
            first.setPosition(block.position() + start + 1);
            const QFont font = first.charFormat().font().resolve(doc.defaultFont());
            cuts.push_back({block.position() + start, block.position() + end,
                            QFontMetricsF(font).elidedText(part, Qt::ElideRight, width)});
        }
    }
    // From the end, so that the earlier positions stay where they were.
    for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
        QTextCursor cursor(&doc);
        cursor.setPosition(it->from + 1);
        const QTextCharFormat format = cursor.charFormat();
        cursor.setPosition(it->from);
        cursor.setPosition(it->to, QTextCursor::KeepAnchor);
        cursor.insertText(it->text, format);
    }
}

} // namespace

void HtmlItemDelegate::layOutCell(QTextDocument &doc, const QString &html, const QStyleOptionViewItem &opt,
                                  const QRect &textRect, bool wrap, int maxLines) const
{
    prepareCellDocument(doc, opt.font, wrap ? textRect.width() : -1);
    doc.setHtml(html);
    if (opt.state & QStyle::State_Selected) {
        // The markup's own colours (grey, navy) cannot be read on the
        // highlight: the whole text takes the highlighted-text colour.
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
            : (opt.state & QStyle::State_Active)                               ? QPalette::Active
                                                                                : QPalette::Inactive;
        QTextCharFormat colour;
        colour.setForeground(opt.palette.brush(group, QPalette::HighlightedText));
        QTextCursor all(&doc);
        all.select(QTextCursor::Document);
        all.mergeCharFormat(colour);
    }
    if (wrap)
        keepLines(doc, maxLines);
    // Lines break between words alone: a word too long for the cell ends in
    // an ellipsis, as a line too wide does when it does not wrap.
    elideLines(doc, textRect.width() - 2 * doc.documentMargin());
}

std::unique_ptr<QTextDocument> HtmlItemDelegate::laidOutCell(const QStyleOptionViewItem &option,
                                                             const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    auto doc = std::make_unique<CellDocument>(images_);
    const QString html = opt.text;
    opt.text.clear();
    layOutCell(*doc, html, opt, htmlTextRect(opt), wraps(index), maxLines(index));
    return doc;
}

QRect HtmlItemDelegate::htmlTextRect(const QStyleOptionViewItem &option) const
{
    // Without its text the style fits the rectangle to an empty line unless
    // the text area is the whole cell, as it is when the decoration shows
    // as selected too.
    QStyleOptionViewItem opt(option);
    opt.text.clear();
    opt.showDecorationSelected = true;
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    return style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
}

HtmlItemDelegate::HtmlItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void HtmlItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    if (!isHtml(opt.text)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString html = opt.text;
    opt.text.clear();
    const QRect textRect = htmlTextRect(opt);
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    // Background, selection and the row picture as the style draws them.
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const bool wrap = wraps(index);
    const int lines = wrap ? maxLines(index) : 0;
    // A cell is laid out once for what it shows: a list repainted after a
    // key or a scroll draws mostly the cells it drew before.
    const QPalette::ColorRole role = (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    const int state = int(opt.state & (QStyle::State_Selected | QStyle::State_Enabled | QStyle::State_Active));
    const QString key = html + QLatin1Char('\x1f') + opt.font.key() + QLatin1Char('\x1f')
        + QString::number(textRect.width()) + QLatin1Char('\x1f') + QString::number(wrap ? 1 : 0) + QLatin1Char('\x1f')
        + QString::number(lines) + QLatin1Char('\x1f')
        + QString::number(opt.palette.color(QPalette::Active, role).rgba()) + QLatin1Char('\x1f')
        + QString::number(opt.palette.color(role).rgba()) + QLatin1Char('\x1f') + QString::number(state);
    QTextDocument *laidOut = laidOutCells_.object(key);
    if (!laidOut) {
        std::unique_ptr<QTextDocument> fresh = laidOutCell(option, index);
        laidOut = fresh.get();
        // Costs one of many: the cache keeps it.
        laidOutCells_.insert(key, fresh.release());
    }
    QTextDocument &doc = *laidOut;
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette = opt.palette;
    if (opt.state & QStyle::State_Selected)
        ctx.palette.setColor(QPalette::Text, opt.palette.color(QPalette::Active, QPalette::HighlightedText));
    const int top = textRect.top() + qMax(0, (textRect.height() - int(doc.size().height())) / 2);
    painter->save();
    painter->translate(textRect.left(), top);
    ctx.clip = QRectF(0, 0, textRect.width(), textRect.height());
    painter->setClipRect(ctx.clip);
    doc.documentLayout()->draw(painter, ctx);
    painter->restore();
}

namespace {

// The markup without its words: tags kept, text left out. Empty when the
// words may lay out taller than plain Latin text (they might take another
// font), so that such a cell is always measured itself.
QString markupShape(const QString &html)
{
    QString shape;
    shape.reserve(64);
    bool inTag = false;
    for (const QChar c : html) {
        if (c == QLatin1Char('<'))
            inTag = true;
        if (inTag)
            shape += c;
        else if (c.unicode() > 0xFF)
            return QString();
        if (c == QLatin1Char('>'))
            inTag = false;
    }
    return shape;
}

} // namespace

QSize HtmlItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    if (!isHtml(opt.text)) {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        return QSize(s.width(), qMax(s.height(), minimumHeight_));
    }
    // Wrap at the width of the column the cell sits in.
    int width = -1;
    if (auto *tree = qobject_cast<const QTreeView *>(opt.widget)) {
        width = tree->columnWidth(index.column());
        if (index.column() == tree->header()->logicalIndex(0)) {
            int depth = 0;
            for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
                ++depth;
            width -= tree->indentation() * (depth + (tree->rootIsDecorated() ? 1 : 0));
        }
        if (!opt.icon.isNull() || opt.features & QStyleOptionViewItem::HasDecoration)
            width -= opt.decorationSize.width() + 6;
    }
    // A tree cell that keeps its lines is as high as any other of its shape.
    QString key;
    if (width > 0 && !wraps(index)) {
        const QString shape = markupShape(opt.text);
        if (!shape.isEmpty()) {
            key = opt.font.key() + QLatin1Char('|') + QString::number(width) + QLatin1Char('|') + shape;
            const auto known = shapeHeights_.constFind(key);
            if (known != shapeHeights_.cend())
                return QSize(width, known.value());
        }
    }
    CellDocument doc(images_);
    prepareCellDocument(doc, opt.font, width > 0 && wraps(index) ? width : -1);
    doc.setHtml(opt.text);
    if (width > 0 && wraps(index))
        keepLines(doc, maxLines(index));
    const int w = width > 0 ? width : int(doc.idealWidth());
    const int height = qMax(int(doc.size().height()) + 2, minimumHeight_);
    if (!key.isEmpty()) {
        if (shapeHeights_.size() > 4096)
            shapeHeights_.clear();
        shapeHeights_.insert(key, height);
    }
    return QSize(w, height);
}

QString HtmlItemDelegate::plainText(const QString &text)
{
    return CellText::plain(text);
}

void SetCellText(QTreeWidgetItem *item, int column, const QString &text)
{
    item->setText(column, CellText::shown(text));
    item->setData(column, Qt::AccessibleTextRole, CellText::plain(text));
}

void SetCellText(QTableWidgetItem *item, const QString &text)
{
    item->setText(CellText::shown(text));
    item->setData(Qt::AccessibleTextRole, CellText::plain(text));
}

namespace {

// A row header that reads as the row's name. Found again by its place, as
// sorting moves the rows under it.
class RowNameItem : public QTableWidgetItem
{
public:
    explicit RowNameItem(int nameColumn)
        : nameColumn_(nameColumn)
    {
    }

    QVariant data(int role) const override
    {
        if (role != Qt::AccessibleTextRole)
            return QTableWidgetItem::data(role);
        const QTableWidget *grid = tableWidget();
        for (int r = 0; grid && r < grid->rowCount(); ++r) {
            if (grid->verticalHeaderItem(r) != this)
                continue;
            const QTableWidgetItem *cell = grid->item(r, nameColumn_);
            if (!cell)
                return QString();
            const QString name = cell->data(Qt::AccessibleTextRole).toString();
            const QString words = name.isEmpty() ? HtmlItemDelegate::plainText(cell->text()) : name;
            return words.section(QLatin1Char('\n'), 0, 0);
        }
        return QString();
    }

private:
    int nameColumn_;
};

} // namespace

void NameGridRows(QTableWidget *grid, int nameColumn)
{
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (dynamic_cast<RowNameItem *>(grid->verticalHeaderItem(r)))
            continue;
        auto *header = new RowNameItem(nameColumn);
        // The header's own number, where it is shown.
        header->setText(QString::number(r + 1));
        grid->setVerticalHeaderItem(r, header);
    }
}
