#pragma once

#include "orders/orderrecords.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

// The rows of the Product Quantities tab: Description, Order Code and
// Quantity per product, or one message in place of the rows. A cell's text
// is made when a view asks for it: a long history sums tens of thousands of
// products, and an item per cell cost the tab more than the whole order list
// held of them. The quantity column carries the sum itself in Qt::UserRole;
// each row is named by its description for screen readers.
class ProductSummaryModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColDescription, ColOrderCode, ColQuantity, ColumnCount };
    static constexpr int QuantityRole = Qt::UserRole;

    explicit ProductSummaryModel(QObject *parent = nullptr);

    // Replaces the rows, shown in the order given.
    void setRows(std::vector<TOrderItemSummary> rows);
    // One row holding the text in its first column, in place of any rows.
    void setMessage(const QString &text);
    // The columns' captions in English, shown translated.
    void setHeaders(const QStringList &headers) { headers_ = headers; }
    const std::vector<TOrderItemSummary> &rows() const { return rows_; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // By the column's text, as a click on its heading sorts: character
    // codes, rows of equal text keeping their order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    QString text(const TOrderItemSummary &row, int column) const;

    std::vector<TOrderItemSummary> rows_;
    QString message_;
    QStringList headers_;
};
