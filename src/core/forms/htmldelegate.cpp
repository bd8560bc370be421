#include "core/forms/htmldelegate.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QTextDocument>
#include <QTreeView>

namespace {

// A document that asks the delegate's source for the pictures it names.
class CellDocument : public QTextDocument
{
public:
    explicit CellDocument(const HtmlItemDelegate::ImageSource &images)
        : images_(images)
    {
        setDocumentMargin(2);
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

bool wraps(const QModelIndex &index)
{
    const QVariant v = index.data(HtmlItemDelegate::WrapRole);
    return !v.isValid() || v.toBool();
}

} // namespace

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
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    // Background, selection and the row picture as the style draws them.
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);

    CellDocument doc(images_);
    doc.setDefaultFont(opt.font);
    if (wraps(index))
        doc.setTextWidth(textRect.width());
    doc.setHtml(html);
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
    CellDocument doc(images_);
    doc.setDefaultFont(opt.font);
    if (width > 0 && wraps(index))
        doc.setTextWidth(width);
    doc.setHtml(opt.text);
    const int w = width > 0 ? width : int(doc.idealWidth());
    return QSize(w, qMax(int(doc.size().height()) + 2, minimumHeight_));
}
