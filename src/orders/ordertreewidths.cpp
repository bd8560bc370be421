/*
 * Keeps small samples of the texts an order tree column might be widest for, so the tree can be
 * sized without formatting every row. For amounts it keeps, per currency, the highest and lowest
 * order totals and line amounts. For order numbers, names and line texts it keeps the texts within
 * slack characters of the longest, at most bound of them. Rows are reached only through the
 * rowCount_ and rowOrder_ callbacks. Each sample is built lazily when its column's texts are asked
 * for and discarded by setFormat or invalidate. rowRefreshed patches the samples after one row
 * changes, and marks a sample for rebuilding whenever it cannot show the patch is right.
 */
#include "orders/ordertreewidths.h"

#include "core/displayformat.h"

#include <algorithm>

TOrderTreeWidthTexts::TOrderTreeWidthTexts(RowCount rowCount, RowOrder rowOrder)
    : rowCount_(std::move(rowCount))
    , rowOrder_(std::move(rowOrder))
{
}

void TOrderTreeWidthTexts::setFormat(const TOrderRowFormat &format)
{
    format_ = format;
    // The cached quantity lengths were measured with the old format's separator, so they are
    // dropped along with it.
    quantityLengths_.clear();
    invalidate();
}

void TOrderTreeWidthTexts::invalidate()
{
    amountsBuilt_ = false;
    for (Sample *sample : {&numbers_, &orderNames_, &lines_})
        sample->built = false;
}

void TOrderTreeWidthTexts::rowRefreshed(int position)
{
    // Each part is patched only if it was built; a failed patch marks it unbuilt, and the next
    // request then rebuilds it from every row.
    if (amountsBuilt_ && !refreshAmounts(position))
        amountsBuilt_ = false;
    if (numbers_.built && !numbers_.refresh(position, numberTexts(position)))
        numbers_.built = false;
    if (orderNames_.built && !orderNames_.refresh(position, orderNameTexts(position)))
        orderNames_.built = false;
    if (lines_.built && !lines_.refresh(position, lineTexts(position)))
        lines_.built = false;
}

// Takes every sample and the quantity cache but keeps this object's callbacks and format_, so
// built must cover the same rows in the same format.
void TOrderTreeWidthTexts::adopt(TOrderTreeWidthTexts &&built)
{
    amounts_ = std::move(built.amounts_);
    amountsBuilt_ = built.amountsBuilt_;
    quantityLengths_ = std::move(built.quantityLengths_);
    numbers_ = std::move(built.numbers_);
    orderNames_ = std::move(built.orderNames_);
    lines_ = std::move(built.lines_);
}

QStringList TOrderTreeWidthTexts::orderColumnTexts()
{
    if (!amountsBuilt_)
        buildAmounts();
    if (!numbers_.built)
        numbers_.build(
            rowCount_(),
            [this](int p) {
                const TOrder &o = rowOrder_(p);
                return (o.Quote ? o.QuoteNumber : o.PurchaseOrderNo).size();
            },
            [this](int p) { return numberTexts(p); });
    // Digits are drawn equally wide, so per currency the amount of the
    // largest size (and the most negative one, for its sign) is the widest.
    // A currency's amounts are never narrower than its zero.
    QStringList out;
    for (auto it = amounts_.cbegin(); it != amounts_.cend(); ++it) {
        const Extremes &e = it.value();
        // An extreme that was never taken (row -1, as for a currency whose orders have no lines)
        // falls back to zero. Example: EUR totals of 120.5 and -30 give high 120.5 and low -30;
        // with no negative total, low is 0.
        auto high = [&e](Extreme k) { return e.row[k] < 0 ? 0.0 : qMax(0.0, e.value[k]); };
        auto low = [&e](Extreme k) { return e.row[k] < 0 ? 0.0 : qMin(0.0, e.value[k]); };
        for (double total : {high(TotalHigh), low(TotalLow)})
            out << it.key() + FormatFloat(format_.TotalsMask, total, format_.Locale);
        for (double amount : {high(LineHigh), low(LineLow)})
            out << it.key() + FormatFloat(format_.PriceMask, amount, format_.Locale);
    }
    out << numbers_.texts();
    // Duplicates arise, for example, when both line extremes of a currency clamp to zero.
    out.removeDuplicates();
    return out;
}

TOrderTreeWidthTexts::NameTexts TOrderTreeWidthTexts::nameColumnTexts()
{
    if (!orderNames_.built)
        orderNames_.build(
            rowCount_(),
            [this](int p) {
                const TOrder &o = rowOrder_(p);
                // An order row adds two texts, so its length is the longer of its name and its
                // supplier name.
                return qMax(o.OrderName.size(), o.CompanyName.size());
            },
            [this](int p) { return orderNameTexts(p); });
    if (!lines_.built)
        lines_.build(
            rowCount_(), [this](int p) { return longestLine(p); }, [this](int p) { return lineTexts(p); });
    NameTexts out{orderNames_.texts(), lines_.texts()};
    out.orders.removeDuplicates();
    out.lines.removeDuplicates();
    return out;
}

void TOrderTreeWidthTexts::buildAmounts()
{
    amounts_.clear();
    const int count = rowCount_();
    for (int p = 0; p < count; ++p)
        mergeAmounts(p);
    amountsBuilt_ = true;
}

void TOrderTreeWidthTexts::mergeAmounts(int position)
{
    const TOrder &o = rowOrder_(position);
    // Quote requests show no amounts, so they take no part in any extreme.
    if (o.Quote)
        return;
    // The currency's entry is created on first sight; take treats a negative row as an empty slot
    // and fills it with the first value it sees.
    Extremes &e = amounts_[o.OrderCurrency];
    auto take = [&e, position](Extreme k, double value, bool higher) {
        // Comparisons are strict, so on a tie the earlier row keeps the extreme.
        if (e.row[k] < 0 || (higher ? value > e.value[k] : value < e.value[k])) {
            e.value[k] = value;
            e.row[k] = position;
        }
    };
    take(TotalHigh, o.NetTotal, true);
    take(TotalLow, o.NetTotal, false);
    for (const auto &line : o.Items) {
        take(LineHigh, line->NetAmount, true);
        take(LineLow, line->NetAmount, false);
    }
}

// Patches the amounts after one row changed. For each extreme that row gave, it recomputes what
// the row reaches now. If the row now falls short (a highest total of 500 dropping to 400),
// another row might hold the extreme, which only a rescan can tell, so it returns false. Otherwise
// the value is updated, and mergeAmounts then lets the row claim any other extreme it now beats.
bool TOrderTreeWidthTexts::refreshAmounts(int position)
{
    const TOrder &o = rowOrder_(position);
    for (auto it = amounts_.begin(); it != amounts_.end(); ++it) {
        Extremes &e = it.value();
        for (int k = 0; k < ExtremeCount; ++k) {
            if (e.row[k] != position)
                continue;
            // The row gave this extreme: it still does only when it reaches
            // it in the same currency.
            if (o.Quote || o.OrderCurrency != it.key())
                return false;
            const bool higher = k == TotalHigh || k == LineHigh;
            bool any = false;
            double reached = 0;
            auto see = [&](double value) {
                if (!any || (higher ? value > reached : value < reached))
                    reached = value;
                any = true;
            };
            if (k == TotalHigh || k == TotalLow)
                see(o.NetTotal);
            else
                for (const auto &line : o.Items)
                    see(line->NetAmount);
            // When any is false the row has no lines left, so a line extreme it gave has no value
            // to keep.
            if (!any || (higher ? reached < e.value[k] : reached > e.value[k]))
                return false;
            e.value[k] = reached;
        }
    }
    mergeAmounts(position);
    return true;
}

QStringList TOrderTreeWidthTexts::numberTexts(int position) const
{
    const TOrder &o = rowOrder_(position);
    return {o.Quote ? o.QuoteNumber : o.PurchaseOrderNo};
}

QStringList TOrderTreeWidthTexts::orderNameTexts(int position) const
{
    const TOrder &o = rowOrder_(position);
    return {o.OrderName, o.CompanyName};
}

QStringList TOrderTreeWidthTexts::lineTexts(int position) const
{
    QStringList out;
    for (const auto &line : rowOrder_(position).Items)
        out << ItemRowVisibleText(*line, format_);
    return out;
}

// Counts characters without building the text, formatting each distinct quantity only once.
// Example: quantity 12, unit "box" and a 20-character description give 2 + 1 + 3 + 3 + 20 = 29.
qsizetype TOrderTreeWidthTexts::longestLine(int position)
{
    // As ItemRowVisibleText puts it together: quantity, space, unit, " x ",
    // description.
    qsizetype out = 0;
    for (const auto &line : rowOrder_(position).Items) {
        auto known = quantityLengths_.constFind(line->Quantity);
        if (known == quantityLengths_.cend())
            known = quantityLengths_.insert(
                line->Quantity, GeneralNumberText(line->Quantity, format_.Locale.decimalSeparator).size());
        out = qMax(out, known.value() + 1 + line->OrderUnitsLabel.size() + 3 + line->Description.size());
    }
    return out;
}

void TOrderTreeWidthTexts::Sample::build(int count, const std::function<qsizetype(int)> &longestOf,
                                         const std::function<QStringList(int)> &textsOf)
{
    longest = 0;
    longestRow = -1;
    // The first pass records every row's longest length and the first row that reaches the
    // maximum.
    std::vector<qsizetype> lengths(std::size_t(qMax(count, 0)));
    for (int p = 0; p < count; ++p) {
        lengths[std::size_t(p)] = longestOf(p);
        if (lengths[std::size_t(p)] > longest) {
            longest = lengths[std::size_t(p)];
            longestRow = p;
        }
    }
    // Letters differ in width: the texts a few characters shorter than the
    // longest may still be wider.
    entries.clear();
    // The second pass runs in row order and stops at bound entries, so once the sample is full,
    // later rows are left out even when they qualify.
    for (int p = 0; p < count && entries.size() < bound; ++p) {
        if (lengths[std::size_t(p)] < longest - slack)
            continue;
        for (const QString &text : textsOf(p))
            if (text.size() >= longest - slack && entries.size() < bound)
                entries.emplace_back(p, text);
    }
    built = true;
}

// Checks, without changing the sample, whether it is still right after the row at position
// changed. It fails when the row grew past the longest, or when the row held the longest and
// shrank. Otherwise the sample holds only if the texts it keeps for that row are unchanged.
bool TOrderTreeWidthTexts::Sample::refresh(int position, const QStringList &texts) const
{
    qsizetype longestNow = 0;
    for (const QString &text : texts)
        longestNow = qMax(longestNow, text.size());
    if (longestNow > longest || (position == longestRow && longestNow < longest))
        return false;
    QStringList kept;
    for (const QString &text : texts)
        if (text.size() >= longest - slack)
            kept << text;
    QStringList held;
    for (const auto &[p, text] : entries)
        if (p == position)
            held << text;
    if (held == kept)
        return true;
    // Rows after a full sample take no part in it.
    return held.isEmpty() && entries.size() >= bound && position > entries.back().first;
}

QStringList TOrderTreeWidthTexts::Sample::texts() const
{
    QStringList out;
    for (const auto &entry : entries)
        out << entry.second;
    return out;
}
