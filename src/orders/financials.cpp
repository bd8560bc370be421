/*
 * Summarises a loaded order list for display: per-currency and per-department counts and net sums
 * of orders and quotes, HTML for one currency's block, per-product quantity totals, and monthly
 * net sums for a bar chart. BuildFinancialsSummary uses DistinctTexts to find currencies and
 * departments. It creates one block per currency, holding one group per department, and passes
 * each order through count. FinancialsHtml then pairs a block's Departments vector with the
 * summary's Departments list by index, so the two must stay aligned. Texts are matched with
 * SameText, and sorted lists go through sortCaseBlind.
 */
#include "orders/financials.h"

#include "core/displayformat.h"
#include "core/numbertext.h"
#include "core/textcontrast.h"
#include "core/translation.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>

bool QuoteStillOpen(const TOrder &order, const QDateTime &now)
{
    // The comparison is strict, so a quote closes at the exact moment of its due date. An invalid
    // due date leaves the quote open forever.
    return !order.OrderDueDate.isValid() || now < order.OrderDueDate;
}

QStringList FinancialsListTexts(const TOrder &order)
{
    return {order.OrderCurrency, order.DepartmentCode, order.CompanyName};
}

// Each non-empty text passes three checks in order: its shared buffer was already seen, its exact
// spelling was already seen, or its case-folded key was already seen. For "EUR", "eur", "EUR" the
// result is just ["EUR"], the first spelling.
QStringList DistinctTexts(const TOrderList &orders, QString TOrder::*field)
{
    QStringList texts;
    QSet<QString> seen;
    // Most orders repeat a spelling already met; only a new spelling is folded.
    // The loaded orders share the data of a text many of them hold: data met
    // before is known without hashing its characters.
    QSet<const QChar *> sharedData;
    QSet<QString> spellings;
    for (const auto &o : orders) {
        const QString &text = (*o).*field;
        if (text.isEmpty())
            continue;
        // Two QStrings with the same constData share one buffer and so hold the same text.
        // Skipping them avoids hashing the characters again.
        if (sharedData.contains(text.constData()))
            continue;
        sharedData.insert(text.constData());
        if (spellings.contains(text))
            continue;
        spellings.insert(text);
        const QString key = text.toCaseFolded();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        texts << text;
    }
    return texts;
}

namespace {

// Sorts the values by their texts without regard to case (equal folded
// texts by their spelling), keeping the order of equal texts. Each text is
// folded once, not on every comparison.
template <typename Container, typename TextOf>
void sortCaseBlind(Container &values, TextOf textOf)
{
    // Each key keeps the folded text and the original index, so comparisons never fold again and
    // the results can be moved by index.
    struct Key {
        QString folded;
        qsizetype at;
    };
    std::vector<Key> keys;
    keys.reserve(std::size_t(values.size()));
    for (qsizetype i = 0; i < qsizetype(values.size()); ++i)
        keys.push_back({textOf(values[i]).toCaseFolded(), i});
    std::stable_sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) {
        // Folded texts are compared first; exact ties fall back to the original spelling. For
        // example, "ABC" and "abc" fold equal, and "ABC" sorts first because upper-case letters
        // have lower code units. stable_sort keeps identical texts in input order.
        const int folded = QString::compare(a.folded, b.folded);
        return folded != 0 ? folded < 0 : textOf(values[a.at]) < textOf(values[b.at]);
    });
    // Elements are moved out of values by index into the new container, then the new container
    // replaces values.
    Container sorted;
    sorted.reserve(values.size());
    for (const Key &k : keys)
        sorted.push_back(std::move(values[k.at]));
    values = std::move(sorted);
}

int indexOfText(const QStringList &texts, const QString &text)
{
    // Linear search for the first entry SameText accepts; returns -1 when none does.
    for (int i = 0; i < texts.size(); ++i)
        if (SameText(texts.at(i), text))
            return i;
    return -1;
}

void addTo(TFinancialsLine &line, const TOrder &o)
{
    ++line.Count;
    line.Amount += o.NetSubtotal;
}

// Adds the order to the lines of the group it belongs to.
void count(TFinancialsGroup &group, const TOrder &o, const QDateTime &now)
{
    // Cancelled orders and quotes are counted in no line.
    if (o.OrderCancelled)
        return;
    if (!o.Quote) {
        addTo(group.OrdersTotal, o);
        if (!o.OrderCompleted)
            addTo(group.OrdersInProgress, o);
        return;
    }
    // A quote counts in the total if it is completed or still open. It counts as in progress only
    // if it is open and not completed. A quote that expired without completing counts nowhere.
    const bool open = QuoteStillOpen(o, now);
    if (o.OrderCompleted || open)
        addTo(group.QuotesTotal, o);
    if (!o.OrderCompleted && open)
        addTo(group.QuotesInProgress, o);
}

} // namespace

QStringList DistinctTextsSorted(const TOrderList &orders, QString TOrder::*field)
{
    // Sorts the distinct texts case-blind; texts that fold equal keep their first spelling only,
    // since DistinctTexts already merged them.
    QStringList texts = DistinctTexts(orders, field);
    sortCaseBlind(texts, [](const QString &text) -> const QString & { return text; });
    return texts;
}

TFinancialsSummary BuildFinancialsSummary(const TOrderList &orders, const QString &defaultCurrency,
                                          const QDateTime &now)
{
    TFinancialsSummary summary;
    // An empty list gives only a message and no currency blocks.
    if (orders.empty()) {
        summary.Message = TranslateText(QStringLiteral("Unable to find any Orders or Quotations."));
        return summary;
    }
    // Orders without a department are grouped under an empty name, which
    // sorts first.
    QStringList departments = DistinctTextsSorted(orders, &TOrder::DepartmentCode);
    // DistinctTexts skips empty codes, so orders without a department get an empty-named group
    // added here. It goes in front, index 0.
    const bool anyWithout = std::any_of(orders.begin(), orders.end(),
                                        [](const auto &o) { return o->DepartmentCode.isEmpty(); });
    if (anyWithout || departments.isEmpty())
        departments.prepend(QString());
    // Currencies keep the order they were first met in, not sorted.
    QStringList currencies = DistinctTexts(orders, &TOrder::OrderCurrency);
    // The default currency is used only when no order has any currency.
    if (currencies.isEmpty() && !defaultCurrency.isEmpty())
        currencies << defaultCurrency;
    if (currencies.isEmpty()) {
        summary.Message =
            TranslateText(QStringLiteral("Unable to find any Orders or Quotations and/or any associated Currencies."));
        return summary;
    }
    summary.Departments = departments;
    for (const QString &c : currencies) {
        TCurrencyFinancials block;
        block.Currency = c;
        // One group per department, with the same index as in summary.Departments.
        block.Departments.resize(std::size_t(departments.size()));
        summary.Currencies.push_back(std::move(block));
    }
    for (const auto &o : orders) {
        const int ci = indexOfText(currencies, o->OrderCurrency);
        const int di = indexOfText(departments, o->DepartmentCode);
        // An order whose currency or department matches no entry is left out of every figure.
        if (ci < 0 || di < 0)
            continue;
        TCurrencyFinancials &block = summary.Currencies[std::size_t(ci)];
        // Each order is counted twice: once in the currency's overall group and once in its
        // department's group.
        count(block.All, *o, now);
        count(block.Departments[std::size_t(di)], *o, now);
    }
    return summary;
}

namespace {

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// A caption at one indent and its figures at a second, as the grid's cells
// show them: a table row keeps the figures aligned under each other.
QString figureLine(int indent, int tab, const QString &caption, const TFinancialsLine &line, const QString &currency)
{
    // The caption cell is tab minus indent wide. With indent 40 and tab 150, the caption starts at
    // 40 px and the figures at 150 px. Amounts are rounded to whole units with thousands
    // separators.
    const QString grey = QStringLiteral("<font size=\"2\" color=\"%1\">").arg(MarkupColour(QuietTextColour));
    return QStringLiteral("<table style=\"margin-left:%1px\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                          "<td width=\"%2\">%3%4</font></td><td>%3%5, %6%7</font></td></tr></table>")
        .arg(QString::number(indent), QString::number(tab - indent), grey, escaped(TranslateText(caption)),
             QString::number(line.Count), escaped(currency),
             escaped(FormatFloat(QStringLiteral("#,##0"), line.Amount)));
}

QString heading(int indent, const QString &text)
{
    // The text goes in unescaped; every caller escapes it first.
    return QStringLiteral("<p style=\"margin-left:%1px; margin-top:0; margin-bottom:0\"><font size=\"3\"><b>%2</b></font></p>")
        .arg(indent)
        .arg(text);
}

QString groupLines(int indent, int tab, const TFinancialsLine &inProgress, const TFinancialsLine &total,
                   const QString &currency)
{
    return figureLine(indent, tab, QStringLiteral("In Progress"), inProgress, currency) +
           figureLine(indent, tab, QStringLiteral("Total"), total, currency);
}

} // namespace

QString FinancialsHtml(const TCurrencyFinancials &currency, const QStringList &departments)
{
    const QString c = currency.Currency;
    QString html = QStringLiteral("<html><p style=\"margin-top:0\"><font size=\"4\"><b>") +
                   escaped(TranslateText(QStringLiteral("Currency: "))) + escaped(c) +
                   QStringLiteral("</b></font></p>");
    html += heading(20, escaped(TranslateText(QStringLiteral("Total Orders (All Departments/Project Codes)"))));
    html += groupLines(40, 150, currency.All.OrdersInProgress, currency.All.OrdersTotal, c);
    html += heading(20, escaped(TranslateText(QStringLiteral("Total Quotations (All Departments/Project Codes)"))));
    html += groupLines(40, 150, currency.All.QuotesInProgress, currency.All.QuotesTotal, c);
    // The loop stops at the shorter of the two lists, so a mismatched list cannot index past the
    // vector.
    for (int i = 0; i < departments.size() && std::size_t(i) < currency.Departments.size(); ++i) {
        const TFinancialsGroup &g = currency.Departments[std::size_t(i)];
        html += QStringLiteral("<br>");
        // The empty department group shows the caption with nothing after it.
        html += heading(40, escaped(TranslateText(QStringLiteral("Department/Project Code: "))) +
                                escaped(departments.at(i)));
        html += heading(40, escaped(TranslateText(QStringLiteral("Orders"))));
        html += groupLines(60, 170, g.OrdersInProgress, g.OrdersTotal, c);
        html += heading(40, escaped(TranslateText(QStringLiteral("Quotations"))));
        html += groupLines(60, 170, g.QuotesInProgress, g.QuotesTotal, c);
    }
    return html + QStringLiteral("</html>");
}

std::vector<TOrderItemSummary> BuildProductSummary(const TOrderList &orders, OrderTreeTab tab)
{
    // Rows for the same product appear once, and description ties keep their first-met order
    // because the sort is stable.
    std::vector<TOrderItemSummary> rows = CollectProductSummary(orders, tab);
    sortCaseBlind(rows, [](const TOrderItemSummary &row) -> const QString & { return row.Description; });
    return rows;
}

std::vector<TOrderItemSummary> CollectProductSummary(const TOrderList &orders, OrderTreeTab tab)
{
    // Any tab other than TabQuoteRequests selects purchase orders.
    const bool quotes = tab == TabQuoteRequests;
    std::vector<TOrderItemSummary> rows;
    QHash<int, std::size_t> byProduct;
    for (const auto &o : orders) {
        if (o->Quote != quotes)
            continue;
        for (const auto &line : o->Items) {
            // The first line of a product fixes its code and descriptions; later lines only add
            // quantity. Lines for product 5 with quantities 2 and 3 give one row with quantity 5.
            const auto found = byProduct.constFind(line->ProductID);
            if (found != byProduct.constEnd()) {
                rows[*found].Quantity += line->Quantity;
                continue;
            }
            byProduct.insert(line->ProductID, rows.size());
            rows.push_back({line->ProductID, line->Quantity, line->OrderCode, line->Description,
                            line->UserDescription});
        }
    }
    return rows;
}

QString QuantityText(double quantity)
{
    return FormatFloat(QStringLiteral("#,##0.##########"), quantity);
}

namespace {

QDate orderDate(const TOrder &o, bool byDueDate)
{
    // By due date for both kinds; otherwise the quote date for quotes and the creation date for
    // orders.
    if (byDueDate)
        return o.OrderDueDate.date();
    return (o.Quote ? o.QuoteDate : o.OrderCreationDate).date();
}

} // namespace

std::vector<TMonthBar> BuildMonthlySpend(const TOrderList &orders, const TMonthlySpendFilter &filter,
                                         const QDate &today)
{
    // The range spans the purchase orders' dates; orders without the date
    // chosen take no part in it.
    QDate first, last;
    for (const auto &o : orders) {
        // Cancelled purchase orders still widen the range here, even though their amounts are
        // never added below.
        if (o->Quote)
            continue;
        const QDate d = orderDate(*o, filter.ByDueDate);
        if (!d.isValid())
            continue;
        if (!first.isValid() || d < first)
            first = d;
        if (!last.isValid() || d > last)
            last = d;
    }
    const QDate startOfLastYear(today.year() - 1, 1, 1);
    const QDate thisMonth(today.year(), today.month(), 1);
    if (!first.isValid())
        first = startOfLastYear;
    if (!last.isValid())
        last = thisMonth;
    // This also covers a single date, where last equals first. For example, one order, or several
    // on the same day, fall back to the default range.
    if (last <= first) {
        first = startOfLastYear;
        last = thisMonth;
    }
    first = QDate(first.year(), first.month(), 1);
    last = QDate(last.year(), last.month(), 1);
    // For example, first 2022-11 and last 2023-02 give 1*12 + 2 - 11 + 1 = 4 months.
    const int months = (last.year() - first.year()) * 12 + last.month() - first.month() + 1;
    // Keeps the latest MaxMonthlySpendMonths months, ending at last.
    if (months > MaxMonthlySpendMonths)
        first = last.addMonths(1 - MaxMonthlySpendMonths);

    std::vector<TMonthBar> bars;
    // Keyed by the Julian day of each month's first day, which is the same key the lookup below
    // builds.
    QHash<qint64, std::size_t> byMonth;
    for (QDate m = first; m <= last; m = m.addMonths(1)) {
        byMonth.insert(m.toJulianDay(), bars.size());
        bars.push_back({m, 0.0});
    }
    for (const auto &o : orders) {
        if (o->Quote || o->OrderCancelled)
            continue;
        // The currency always has to match; only an empty department or supplier means "all".
        if (!SameText(o->OrderCurrency, filter.Currency))
            continue;
        if (!filter.Department.isEmpty() && !SameText(o->DepartmentCode, filter.Department))
            continue;
        if (!filter.Supplier.isEmpty() && !SameText(o->CompanyName, filter.Supplier))
            continue;
        const QDate d = orderDate(*o, filter.ByDueDate);
        if (!d.isValid())
            continue;
        // Orders dated before a capped range find no bar and are left out.
        const auto at = byMonth.constFind(QDate(d.year(), d.month(), 1).toJulianDay());
        if (at != byMonth.constEnd())
            bars[*at].Sum += o->NetSubtotal;
    }
    return bars;
}
