#pragma once

#include "core/itemroles.h"

#include <QImage>
#include <QStyledItemDelegate>

#include <functional>

// Draws tree and grid cells whose text starts with "<html>" as rich text
// (QTextDocument); other cells are drawn as usual. Pictures named in the
// markup (<img src="Name">) come from the image source, so a model only
// names them. Models escape user data in their markup.
class HtmlItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using ImageSource = std::function<QImage(const QString &name)>;
    // A model answers false here for cells whose lines must not wrap (they
    // are cut at the cell's edge instead).
    static constexpr int WrapRole = ItemRoles::Wrap;

    explicit HtmlItemDelegate(QObject *parent = nullptr);

    void setImageSource(ImageSource source) { images_ = std::move(source); }
    // Rows are at least this high (0: as high as their text).
    void setMinimumRowHeight(int height) { minimumHeight_ = height; }

    static bool isHtml(const QString &text) { return text.startsWith(QLatin1String("<html>")); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    ImageSource images_;
    int minimumHeight_ = 0;
};
