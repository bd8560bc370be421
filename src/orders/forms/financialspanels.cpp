/*
 * Builds the three summary tabs and fills them from the loaded order list: a financials grid, a
 * product quantities table and a monthly spend bar chart. Each refresh marks all three stale,
 * fills those on screen and leaves the rest to the event filter, which fills a stale tab when it
 * is next shown. PrepareBeside can start a worker thread that sums all three while the list is
 * filled. The next refresh joins that thread and adopts its sums if the tab and currency still
 * match; each part is used at most once, and otherwise the sums are made afresh. The chart's lists
 * are refilled with their signals blocked, so only a user's choice redraws the chart.
 */
#include "orders/forms/financialspanels.h"

#include "core/displayformat.h"
#include "core/forms/formparts.h"
#include "core/forms/htmldelegate.h"
#include "core/translation.h"
#include "orders/financials.h"
#include "orders/forms/productsummarymodel.h"

#include <QCategoryAxis>
#include <algorithm>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <system_error>

namespace {

// At most this many month names under the bars.
constexpr int MonthLabelsShown = 8;

QTableWidgetItem *readOnly(const QString &text)
{
    // The flags leave out Qt::ItemIsEditable, so a cell can be selected but never edited.
    auto *item = new QTableWidgetItem;
    SetCellText(item, text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// A grid that shows one message in place of its rows.
void showMessage(QTableWidget *grid, const QString &text)
{
    // The message takes row 0 and column 0; any other columns of that row get empty read-only
    // cells.
    grid->setRowCount(1);
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setItem(0, c, readOnly(c == 0 ? text : QString()));
    NameGridRows(grid);
}

} // namespace

TFinancialsPanels::TFinancialsPanels(const TOrderList &loadedOrders, DefaultCurrency defaultCurrency, QWidget *parent)
    : QObject(parent), orders_(loadedOrders), defaultCurrency_(std::move(defaultCurrency)),
      clock_([] { return QDateTime::currentDateTime(); })
{
    // Each build makes its tab with the given parent and keeps its widgets hidden or unfilled
    // until the first refresh or fill.
    buildFinancials(parent);
    buildProducts(parent);
    buildMonthly(parent);
    // The filter is what fills a stale tab when it is shown (see eventFilter).
    for (QWidget *tab : {tabFinancials, tabSummary, tabMonthlySummary})
        tab->installEventFilter(this);
}

TFinancialsPanels::~TFinancialsPanels()
{
    // A worker thread still running reads orders_ and its Sums, so it must finish before either
    // goes; destroying a joinable std::thread would also terminate the program.
    joinSumsBeside();
}

void TFinancialsPanels::Refresh(OrderTreeTab tab)
{
    refresh(tab, true);
}

namespace {

// The product rows in the order a click on the description's heading gives.
std::vector<TOrderItemSummary> sortedProductSummary(const TOrderList &orders, OrderTreeTab tab)
{
    std::vector<TOrderItemSummary> rows = CollectProductSummary(orders, tab);
    // The stable sort keeps CollectProductSummary's order among rows with the same description.
    std::stable_sort(rows.begin(), rows.end(), [](const TOrderItemSummary &a, const TOrderItemSummary &b) {
        return a.Description < b.Description;
    });
    return rows;
}

} // namespace

void TFinancialsPanels::PrepareBeside(OrderTreeTab tab)
{
    // The previous worker is joined before its Sums is freed, because the thread holds a reference
    // into that object.
    joinSumsBeside();
    sumsBeside_.reset();
    auto sums = std::make_unique<Sums>();
    sums->tab = tab;
    sums->at = clock_();
    // With no orders, the default currency is not asked for and stays empty, matching what refresh
    // computes so the sums can be adopted.
    sums->currency = orders_.empty() ? QString() : defaultCurrency_();
    sums->monthlyFilter = expectedMonthlyFilter(sums->currency);
    try {
        // The lambda captures the heap object, not the unique_ptr, so its reference stays valid
        // when ownership moves to sumsBeside_ and then to sums_.
        sums->thread = std::thread([&orders = orders_, &sums = *sums] {
            sums.financials = BuildFinancialsSummary(orders, sums.currency, sums.at);
            sums.products = sortedProductSummary(orders, sums.tab);
            sums.months = BuildMonthlySpend(orders, sums.monthlyFilter, sums.at.date());
        });
    } catch (const std::system_error &) {
        // The unstarted Sums is dropped here, so sumsBeside_ stays empty and the next refresh
        // computes every tab itself.
        return; // no thread to spare: summed when shown
    }
    sumsBeside_ = std::move(sums);
}

void TFinancialsPanels::joinSumsBeside()
{
    if (sumsBeside_ && sumsBeside_->thread.joinable())
        sumsBeside_->thread.join();
}

// The chart's choices after the refresh that ends a fill, as its lists show
// them now (see fillMonthlyLists): the currency kept, else the default one;
// the department and supplier kept, else all of them. A guess: the chart
// takes the months made for it only when its choices are these.
TMonthlySpendFilter TFinancialsPanels::expectedMonthlyFilter(const QString &defaultCurrency) const
{
    TMonthlySpendFilter filter;
    const QString currency = cboPOMonthlySummaryCurrency->currentText();
    // An empty current text means the list has not been filled yet, and fillCurrencyList then
    // falls back to the default currency.
    filter.Currency = currency.isEmpty() ? defaultCurrency : currency;
    if (cboPOMonthlySummaryDepartment->currentIndex() > 0)
        filter.Department = cboPOMonthlySummaryDepartment->currentText();
    if (cboPOMonthlySummarySupplier->currentIndex() > 0)
        filter.Supplier = cboPOMonthlySummarySupplier->currentText();
    const bool unset
        = cboPOMonthlySummaryDateType->currentIndex() < 0 || cboPOMonthlySummaryDateType->currentText().isEmpty();
    // An unset date type becomes index 1 through DefaultMonthlyDateType, so it counts as by due
    // date here. For example, before the user ever picks, the index is -1 and ByDueDate is true.
    filter.ByDueDate = unset || cboPOMonthlySummaryDateType->currentIndex() == 1;
    return filter;
}

std::vector<TMonthBar> TFinancialsPanels::monthlySpend(const TMonthlySpendFilter &filter, const QDate &today)
{
    // The ready months serve only once, and only for the same filter and the same day; after the
    // move the vector is empty, which is why monthsTaken is set.
    if (sums_ && !sums_->monthsTaken && sums_->monthlyFilter == filter && sums_->at.date() == today) {
        sums_->monthsTaken = true;
        return std::move(sums_->months);
    }
    return BuildMonthlySpend(orders_, filter, today);
}

void TFinancialsPanels::RefreshOrder(OrderTreeTab tab, bool listTextsChanged)
{
    // Thousands of suppliers make the lists costly to make again; with the
    // same texts they come out as they are.
    refresh(tab, listTextsChanged);
}

void TFinancialsPanels::refresh(OrderTreeTab tab, bool lists)
{
    // These three values are kept so that a tab hidden now is filled later as of this call, not as
    // of when it is shown.
    staleTab_ = tab;
    staleAt_ = clock_();
    staleCurrency_ = orders_.empty() ? QString() : defaultCurrency_();
    financialsStale_ = productsStale_ = chartStale_ = true;
    // The sums made beside the fill this refresh ends serve when they were
    // made for the same tab and currency, as of when the fill began.
    joinSumsBeside();
    // Any sums made beside the fill pass to sums_ even when none were prepared, so older sums from
    // an earlier refresh are dropped here.
    sums_ = std::move(sumsBeside_);
    if (sums_ && (sums_->tab != tab || sums_->currency != staleCurrency_))
        sums_.reset();
    if (sums_)
        staleAt_ = sums_->at;
    // The chart's lists carry the user's choices from one list of orders to
    // the next (a choice no longer listed falls back to the first entry), so
    // they follow every refresh; only the drawing waits for the tab.
    if (lists)
        fillMonthlyLists(staleCurrency_);
    for (QWidget *page : {tabFinancials, tabSummary, tabMonthlySummary})
        if (page->isVisible())
            fillStale(page);
}

// Any Show of a watched tab fills it if stale. The base call returns false, so the event still
// reaches the tab.
bool TFinancialsPanels::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show)
        fillStale(watched);
    return QObject::eventFilter(watched, event);
}

void TFinancialsPanels::fillStale(QObject *tab)
{
    if (tab == tabFinancials && financialsStale_) {
        // Sums already taken have had their parts moved out or shown once, so a second showing
        // after another refresh computes afresh.
        if (sums_ && !sums_->financialsTaken) {
            financialsStale_ = false;
            sums_->financialsTaken = true;
            showFinancials(sums_->financials);
        } else {
            // fillFinancials clears financialsStale_ itself; the branch above clears it by hand
            // because it skips that call.
            fillFinancials(staleAt_, staleCurrency_);
        }
    } else if (tab == tabSummary && productsStale_) {
        if (sums_ && !sums_->productsTaken) {
            productsStale_ = false;
            sums_->productsTaken = true;
            showProducts(std::move(sums_->products));
        } else {
            FillProductSummary(staleTab_);
        }
    }
    else if (tab == tabMonthlySummary && chartStale_)
        fillMonthlyChart(staleAt_.date());
}

void TFinancialsPanels::buildFinancials(QWidget *parent)
{
    tabFinancials = new QWidget(parent);
    tabFinancials->setObjectName(QStringLiteral("tabFinancials"));
    auto *layout = new QVBoxLayout(tabFinancials);
    sgrdFinancialsSummary = new QTableWidget(0, 1, tabFinancials);
    sgrdFinancialsSummary->setObjectName(QStringLiteral("sgrdFinancialsSummary"));
    sgrdFinancialsSummary->setAccessibleName(FormParts::text("Financials"));
    sgrdFinancialsSummary->setHorizontalHeaderLabels({FormParts::text("Financials")});
    sgrdFinancialsSummary->horizontalHeader()->setStretchLastSection(true);
    sgrdFinancialsSummary->verticalHeader()->hide();
    // The height is the default only: showFinancials resizes every row to its HTML content after
    // each fill.
    sgrdFinancialsSummary->verticalHeader()->setDefaultSectionSize(18);
    sgrdFinancialsSummary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Each cell holds HTML from FinancialsHtml, which this delegate draws as rich text.
    sgrdFinancialsSummary->setItemDelegate(new HtmlItemDelegate(sgrdFinancialsSummary));
    // The grid stays hidden until showFinancials first fills it.
    sgrdFinancialsSummary->hide();
    layout->addWidget(sgrdFinancialsSummary);
}

void TFinancialsPanels::buildProducts(QWidget *parent)
{
    tabSummary = new QWidget(parent);
    tabSummary->setObjectName(QStringLiteral("tabSummary"));
    auto *layout = new QVBoxLayout(tabSummary);
    sgrdOrdersSummary = new QTableView(tabSummary);
    sgrdOrdersSummary->setObjectName(QStringLiteral("sgrdOrdersSummary"));
    sgrdOrdersSummary->setAccessibleName(FormParts::text("Product Quantities"));
    products_ = new ProductSummaryModel(sgrdOrdersSummary);
    products_->setHeaders({QStringLiteral("Description"), QStringLiteral("Order Code"), QStringLiteral("Quantity")});
    sgrdOrdersSummary->setModel(products_);
    sgrdOrdersSummary->setColumnWidth(0, 91);
    sgrdOrdersSummary->setColumnWidth(1, 152);
    sgrdOrdersSummary->setColumnWidth(2, 66);
    sgrdOrdersSummary->horizontalHeader()->setSortIndicatorShown(true);
    sgrdOrdersSummary->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // A click on a heading sorts by its column. The rows come sorted by
    // description, so a fill does not sort them again as a sorting view
    // would.
    QHeaderView *header = sgrdOrdersSummary->horizontalHeader();
    // The context object is the model, so the connection ends when the model is destroyed. While
    // showProducts keeps the indicator hidden, a change of indicator sorts nothing.
    connect(header, &QHeaderView::sortIndicatorChanged, products_, [header, model = products_](int column, Qt::SortOrder order) {
        if (header->isSortIndicatorShown())
            model->sort(column, order);
    });
    sgrdOrdersSummary->verticalHeader()->hide();
    sgrdOrdersSummary->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgrdOrdersSummary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgrdOrdersSummary->hide();
    layout->addWidget(sgrdOrdersSummary);
}

void TFinancialsPanels::buildMonthly(QWidget *parent)
{
    tabMonthlySummary = new QWidget(parent);
    tabMonthlySummary->setObjectName(QStringLiteral("tabMonthlySummary"));
    auto *layout = new QVBoxLayout(tabMonthlySummary);
    monthlyStack_ = new QStackedWidget(tabMonthlySummary);
    layout->addWidget(monthlyStack_);

    lblPOMonthlySummaryGraphNotFound = new QLabel(monthlyStack_);
    lblPOMonthlySummaryGraphNotFound->setObjectName(QStringLiteral("lblPOMonthlySummaryGraphNotFound"));
    QFont bold = lblPOMonthlySummaryGraphNotFound->font();
    bold.setBold(true);
    lblPOMonthlySummaryGraphNotFound->setFont(bold);
    lblPOMonthlySummaryGraphNotFound->setAlignment(Qt::AlignCenter);
    lblPOMonthlySummaryGraphNotFound->setWordWrap(true);
    monthlyStack_->addWidget(lblPOMonthlySummaryGraphNotFound);

    monthlyChartPage_ = new QWidget(monthlyStack_);
    auto *pageLayout = new QVBoxLayout(monthlyChartPage_);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    panSelectCurrency = new QWidget(monthlyChartPage_);
    panSelectCurrency->setObjectName(QStringLiteral("panSelectCurrency"));
    // Two lists a row, each under its caption, so the tab stays as narrow as
    // the other panels and can yield width to the order list.
    auto *lists = new QGridLayout(panSelectCurrency);
    lists->setContentsMargins(0, 0, 0, 0);
    lists->setVerticalSpacing(2);
    int placed = 0;
    auto addList = [&](QComboBox *&box, const char *name, const char *caption) {
        box = new QComboBox(panSelectCurrency);
        box->setObjectName(QString::fromLatin1(name));
        // With a minimum of 8 characters shown, a long supplier name does not widen the panel.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(8);
        // Each list takes two grid rows, caption above box. For example, the third list (placed 2)
        // goes to rows 2 and 3 in column 0, and the fourth (placed 3) to rows 2 and 3 in column 1.
        const int row = (placed / 2) * 2, column = placed % 2;
        lists->addWidget(FormParts::labelFor(FormParts::text(caption), box, panSelectCurrency), row, column);
        lists->addWidget(box, row + 1, column);
        lists->setColumnStretch(column, 1);
        ++placed;
    };
    addList(cboPOMonthlySummaryCurrency, "cboPOMonthlySummaryCurrency", "Selected Currency:");
    addList(cboPOMonthlySummaryDateType, "cboPOMonthlySummaryDateType", "Graph By:");
    addList(cboPOMonthlySummaryDepartment, "cboPOMonthlySummaryDepartment", "Dept/Proj Code:");
    addList(cboPOMonthlySummarySupplier, "cboPOMonthlySummarySupplier", "Supplier:");
    cboPOMonthlySummaryDateType->addItems({FormParts::text("Order Created"), FormParts::text("Order Due Date")});
    // No choice yet: the first refresh picks the due date.
    cboPOMonthlySummaryDateType->setCurrentIndex(-1);
    pageLayout->addWidget(panSelectCurrency);

    // The chart is handed to the QChartView below, which takes ownership of it.
    chart_ = new QChart();
    chart_->legend()->hide();
    // The sums on the bars and the axis as the program's language writes them.
    chart_->setLocalizeNumbers(true);
    chart_->setLocale(DisplayLanguageLocale());
    chartMonthlySummary = new QChartView(chart_, monthlyChartPage_);
    chartMonthlySummary->setObjectName(QStringLiteral("chartMonthlySummary"));
    chartMonthlySummary->setAccessibleName(FormParts::text("Monthly Spend"));
    chartMonthlySummary->setRenderHint(QPainter::Antialiasing);
    pageLayout->addWidget(chartMonthlySummary, 1);
    monthlyStack_->addWidget(monthlyChartPage_);

    auto redraw = [this] { FillMonthlyChart(); };
    for (QComboBox *box : {cboPOMonthlySummaryCurrency, cboPOMonthlySummaryDateType, cboPOMonthlySummaryDepartment,
                           cboPOMonthlySummarySupplier})
        connect(box, &QComboBox::currentIndexChanged, this, redraw);
}

void TFinancialsPanels::FillFinancialsSummary(OrderTreeTab tab)
{
    // Unlike fillStale, this ignores any sums made by the worker and always computes as of now.
    FillProductSummary(tab);
    fillFinancials(clock_(), orders_.empty() ? QString() : defaultCurrency_());
}

void TFinancialsPanels::fillFinancials(const QDateTime &now, const QString &defaultCurrency)
{
    financialsStale_ = false;
    showFinancials(BuildFinancialsSummary(orders_, defaultCurrency, now));
}

void TFinancialsPanels::showFinancials(const TFinancialsSummary &summary)
{
    QTableWidget *grid = sgrdFinancialsSummary;
    // The grid is hidden while it is cleared and refilled, then shown again once the rows are
    // sized.
    grid->hide();
    grid->clearContents();
    if (!summary.Message.isEmpty()) {
        showMessage(grid, summary.Message);
    } else {
        // There is one row per currency, and each row's HTML is given the whole department list.
        grid->setRowCount(int(summary.Currencies.size()));
        for (int r = 0; r < grid->rowCount(); ++r)
            grid->setItem(r, 0, readOnly(FinancialsHtml(summary.Currencies[std::size_t(r)], summary.Departments)));
        NameGridRows(grid);
    }
    grid->resizeRowsToContents();
    grid->show();
}

void TFinancialsPanels::FillProductSummary(OrderTreeTab tab)
{
    productsStale_ = false;
    showProducts(sortedProductSummary(orders_, tab));
}

void TFinancialsPanels::showProducts(std::vector<TOrderItemSummary> rows)
{
    QTableView *grid = sgrdOrdersSummary;
    QHeaderView *header = grid->horizontalHeader();
    grid->hide();
    // The indicator is hidden before the model changes, so a click cannot sort a message row.
    header->setSortIndicatorShown(false);
    const bool empty = rows.empty();
    if (empty) {
        products_->setMessage(FormParts::text("Unable to find any valid Order Items."));
    } else {
        products_->setRows(std::move(rows));
        // The blocker stops sortIndicatorChanged here; the rows already come sorted by
        // description, so this only marks column 0 as ascending.
        const QSignalBlocker quiet(header);
        header->setSortIndicator(0, Qt::AscendingOrder);
        header->setSortIndicatorShown(true);
    }
    // Product rows are one line of plain text and keep the header's default
    // height, which fits it; measuring thousands of rows is what took long.
    if (empty)
        grid->resizeRowsToContents();
    grid->show();
}

void TFinancialsPanels::refuse(const QString &reason)
{
    lblPOMonthlySummaryGraphNotFound->setText(reason);
    // The stack's other page, the chart, stays as it was until fillMonthlyChart switches back.
    monthlyStack_->setCurrentWidget(lblPOMonthlySummaryGraphNotFound);
}

void TFinancialsPanels::RefreshMonthlySummary()
{
    fillMonthlyLists(orders_.empty() ? QString() : defaultCurrency_());
    // FillMonthlyChart takes the date from clock_ now, not the refresh's staleAt_.
    FillMonthlyChart();
}

void TFinancialsPanels::fillMonthlyLists(const QString &defaultCurrency)
{
    fillCurrencyList(defaultCurrency);
    DefaultMonthlyDateType();
    FillMonthlyDepartmentList();
    FillMonthlySupplierList();
}

void TFinancialsPanels::FillMonthlyCurrencyList()
{
    fillCurrencyList(orders_.empty() ? QString() : defaultCurrency_());
}

void TFinancialsPanels::fillCurrencyList(const QString &fallback)
{
    // With no orders, the list keeps its old entries and the tab shows the message.
    if (orders_.empty()) {
        refuse(FormParts::text("Unable to find any Orders or Quotations."));
        return;
    }
    // The blocker keeps clear and addItems from emitting currentIndexChanged, which would redraw
    // the chart.
    const QSignalBlocker quiet(cboPOMonthlySummaryCurrency);
    const QString current = cboPOMonthlySummaryCurrency->currentText();
    QStringList currencies = DistinctTexts(orders_, &TOrder::OrderCurrency);
    const bool none = currencies.isEmpty();
    if (none && !fallback.isEmpty())
        currencies << fallback;
    cboPOMonthlySummaryCurrency->clear();
    cboPOMonthlySummaryCurrency->addItems(currencies);
    // The current choice is kept if it is still listed, else the fallback is chosen, else none.
    // For example, a current "EUR" with a new list of GBP and USD and a fallback of "GBP" gives
    // index 0; if the fallback is also missing, the index is -1 and the chart refuses with no
    // currency selected.
    int at = currencies.indexOf(current);
    if (at < 0)
        at = currencies.indexOf(fallback);
    cboPOMonthlySummaryCurrency->setCurrentIndex(at);
    if (none)
        refuse(FormParts::text("Unable to find any associated Currencies."));
}

void TFinancialsPanels::DefaultMonthlyDateType()
{
    if (cboPOMonthlySummaryDateType->currentIndex() < 0 || cboPOMonthlySummaryDateType->currentText().isEmpty()) {
        const QSignalBlocker quiet(cboPOMonthlySummaryDateType);
        // Index 1 is "Order Due Date", the entry that fillMonthlyChart reads as ByDueDate.
        cboPOMonthlySummaryDateType->setCurrentIndex(1);
    }
}

void TFinancialsPanels::fillNamedList(QComboBox *list, QString TOrder::*field, const char *allEntry,
                                      const char *emptyText)
{
    if (orders_.empty()) {
        refuse(FormParts::text("Unable to find any Orders or Quotations."));
        return;
    }
    const QSignalBlocker quiet(list);
    const QString current = list->currentText();
    const QStringList names = DistinctTextsSorted(orders_, field);
    list->clear();
    // Index 0 is always the "ALL" entry, so an index above 0 names one value and the chart filters
    // by it.
    list->addItem(FormParts::text(allEntry));
    list->addItems(names);
    // An exact, case-sensitive match restores the previous choice. A name no longer present falls
    // back to the "ALL" entry, and so does an earlier "ALL" choice.
    const int at = list->findText(current, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    list->setCurrentIndex(at < 0 ? 0 : at);
    if (names.isEmpty())
        refuse(FormParts::text(emptyText));
}

void TFinancialsPanels::FillMonthlyDepartmentList()
{
    fillNamedList(cboPOMonthlySummaryDepartment, &TOrder::DepartmentCode, "ALL Dept/Proj Codes",
                  "Unable to find any associated Departments.");
}

void TFinancialsPanels::FillMonthlySupplierList()
{
    fillNamedList(cboPOMonthlySummarySupplier, &TOrder::CompanyName, "ALL Suppliers",
                  "Unable to find any associated Suppliers.");
}

void TFinancialsPanels::SetupMonthlyChartAxes()
{
    QFont small = chartMonthlySummary->font();
    small.setPointSize(8);
    const QString currency = cboPOMonthlySummaryCurrency->currentText();
    for (QAbstractAxis *axis : chart_->axes()) {
        // Both axes are rebuilt on every draw, so the old ones are detached and deleted first.
        chart_->removeAxis(axis);
        delete axis;
    }
    auto *left = new QValueAxis(chart_);
    left->setTitleText(FormParts::text("Monthly PO Total(%1)").arg(currency));
    QString prefix = currency;
    // The label format is printf-style, so any percent sign in the currency is doubled so it is
    // not read as a conversion. For example, "£" gives "£%.0f" and a label of £1200.
    left->setLabelFormat(prefix.replace(QLatin1Char('%'), QStringLiteral("%%")) + QStringLiteral("%.0f"));
    auto *bottom = new QCategoryAxis(chart_);
    bottom->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    bottom->setTitleText(FormParts::text("Date"));
    for (QAbstractAxis *axis : {static_cast<QAbstractAxis *>(left), static_cast<QAbstractAxis *>(bottom)}) {
        axis->setLabelsFont(small);
        axis->setTitleFont(small);
    }
    chart_->addAxis(left, Qt::AlignLeft);
    chart_->addAxis(bottom, Qt::AlignBottom);
    chart_->setTitleFont(small);
    chart_->setTitle(QString());
}

void TFinancialsPanels::FillMonthlyChart()
{
    fillMonthlyChart(clock_().date());
}

void TFinancialsPanels::fillMonthlyChart(const QDate &today)
{
    // The flag clears even when the chart refuses, so a refused chart is not retried on the next
    // showing until another refresh.
    chartStale_ = false;
    // The checks run in this order: orders first, then the currency, supplier and department
    // choices.
    if (orders_.empty())
        return refuse(FormParts::text("Unable to find any Orders or Quotations."));
    if (cboPOMonthlySummaryCurrency->currentIndex() < 0)
        return refuse(FormParts::text("No Currency selected."));
    if (cboPOMonthlySummarySupplier->currentIndex() < 0)
        return refuse(FormParts::text("No Supplier selected."));
    if (cboPOMonthlySummaryDepartment->currentIndex() < 0)
        return refuse(FormParts::text("No Department selected."));
    monthlyStack_->setCurrentWidget(monthlyChartPage_);
    // A list left unset by an earlier call gets the due date before the filter reads its index.
    DefaultMonthlyDateType();

    TMonthlySpendFilter filter;
    filter.Currency = cboPOMonthlySummaryCurrency->currentText();
    if (cboPOMonthlySummaryDepartment->currentIndex() > 0)
        filter.Department = cboPOMonthlySummaryDepartment->currentText();
    if (cboPOMonthlySummarySupplier->currentIndex() > 0)
        filter.Supplier = cboPOMonthlySummarySupplier->currentText();
    filter.ByDueDate = cboPOMonthlySummaryDateType->currentIndex() == 1;

    chart_->removeAllSeries();
    // removeAllSeries has deleted the old series, so the pointer is cleared before the accessor
    // could return it.
    series_ = nullptr;
    SetupMonthlyChartAxes();
    const std::vector<TMonthBar> bars = monthlySpend(filter, today);
    auto *set = new QBarSet(filter.Currency);
    QStringList months;
    double top = 0;
    const QLocale locale = DisplayLanguageLocale();
    for (const TMonthBar &bar : bars) {
        *set << bar.Sum;
        months << locale.toString(bar.Month, QStringLiteral("MMM yyyy"));
        top = std::max(top, bar.Sum);
    }
    series_ = new QBarSeries(chart_);
    series_->setObjectName(QStringLiteral("serPOMonthlySummary"));
    series_->append(set);
    series_->setLabelsVisible(true);
    series_->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart_->addSeries(series_);
    auto *bottom = qobject_cast<QCategoryAxis *>(chart_->axes(Qt::Horizontal).value(0));
    auto *left = qobject_cast<QValueAxis *>(chart_->axes(Qt::Vertical).value(0));
    // Bar i stands at i; a long range names every few months so the names
    // stay readable. Whole currency units on round steps.
    const int count = int(months.size());
    // This is a ceiling division that keeps the labels to MonthLabelsShown or fewer. For example,
    // 20 months give every = 3 and labels at bars 0, 3, …, 18, which is 7 names; 0 months give
    // every = 1 and no labels.
    const int every = std::max(1, (count + MonthLabelsShown - 1) / MonthLabelsShown);
    // The half-unit margins put each label, placed on value i, under the centre of bar i.
    bottom->setRange(-0.5, count - 0.5);
    bottom->setLabelsAngle(-90);
    for (int i = 0; i < count; i += every)
        bottom->append(months.at(i), i);
    // The margin above the tallest bar leaves room for the labels drawn outside its end, and the
    // floor of 10 keeps an all-zero range from collapsing. For example, a top of 1000 gives 1100,
    // which applyNiceNumbers may round out to a round step.
    left->setRange(0, std::max(top * 1.1, 10.0));
    left->applyNiceNumbers();
    series_->attachAxis(bottom);
    series_->attachAxis(left);
    chartMonthlySummary->update();
}
