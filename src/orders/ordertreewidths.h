#pragma once

#include "orders/orderrecords.h"
#include "orders/ordertreerows.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

// The texts the order tree's columns are sized to, among which is the widest
// when drawn: for the "Order" column per currency the largest amounts of the
// orders and of the lines and the longest order numbers; for the "Name"
// column the longest order names and supplier names and item lines. Long
// histories are not formatted whole: digits are drawn equally wide, and of
// the texts a few characters shorter than the longest a bounded few are
// measured.
//
// Built from the whole list when first asked for after a fill; after one
// order's row was read again they follow from that row alone, and only the
// part that row gave an extreme to, which is now smaller, is built again.
class TOrderTreeWidthTexts
{
public:
    // How many rows the list has, and the order at a row position.
    using RowCount = std::function<int()>;
    using RowOrder = std::function<const TOrder &(int position)>;

    TOrderTreeWidthTexts(RowCount rowCount, RowOrder rowOrder);
    void setFormat(const TOrderRowFormat &format);
    // Everything is built again when next asked for (a fill).
    void invalidate();
    // The order at that row position was read again.
    void rowRefreshed(int position);
    // Takes what another built over the same rows in the same format (on
    // another thread, while the rows were being filled).
    void adopt(TOrderTreeWidthTexts &&built);

    // The two columns' texts are built from parts of their own: each may be
    // asked for on a thread of its own at the same time.
    QStringList orderColumnTexts();
    struct NameTexts {
        QStringList orders;
        QStringList lines;
    };
    NameTexts nameColumnTexts();

private:
    // The texts within slack characters of the longest, the first bound of
    // them by row position, and which row the longest came from.
    struct Sample {
        Sample(qsizetype slack, std::size_t bound)
            : slack(slack)
            , bound(bound)
        {
        }
        qsizetype slack = 0;
        std::size_t bound = 0;
        qsizetype longest = 0;
        int longestRow = -1;
        std::vector<std::pair<int, QString>> entries;
        bool built = false;
        // longestOf gives the length of a row's longest text without making
        // the texts, which are made only for the rows that may be sampled.
        void build(int count, const std::function<qsizetype(int)> &longestOf,
                   const std::function<QStringList(int)> &textsOf);
        // False when the row's new texts change what the list as a whole
        // would give: the sample is built again.
        bool refresh(int position, const QStringList &texts) const;
        QStringList texts() const;
    };
    // Per currency the largest and the smallest order total and line amount
    // of the purchase orders, and the rows they came from (-1: none).
    enum Extreme { TotalHigh, TotalLow, LineHigh, LineLow, ExtremeCount };
    struct Extremes {
        double value[ExtremeCount] = {0, 0, 0, 0};
        int row[ExtremeCount] = {-1, -1, -1, -1};
    };

    void buildAmounts();
    // Adds the order at that row to the amounts; false when the row gave an
    // extreme that it no longer reaches.
    bool refreshAmounts(int position);
    void mergeAmounts(int position);
    QStringList numberTexts(int position) const;
    QStringList orderNameTexts(int position) const;
    QStringList lineTexts(int position) const;
    qsizetype longestLine(int position);

    RowCount rowCount_;
    RowOrder rowOrder_;
    TOrderRowFormat format_;
    QHash<QString, Extremes> amounts_;
    bool amountsBuilt_ = false;
    // The length of a quantity as the lines show it, per quantity: a list
    // holds few distinct ones, and formatting each line's would cost more
    // than the rest of the sizing.
    QHash<double, qsizetype> quantityLengths_;
    Sample numbers_{1, 100};
    Sample orderNames_{4, 50};
    Sample lines_{4, 50};
};
