#pragma once

#include "orders/financials.h"
#include "orders/orderloader.h"
#include "orders/orderrecords.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

class QBarSeries;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTableView;
class QTableWidget;
class ProductSummaryModel;
class QWidget;

// The three summary tabs of the main window's information pager: Financials
// (counts and net values per currency and department), Product Quantities and
// Monthly Spend (a bar chart with its currency, date, department and supplier
// lists). They show the loaded orders, the list the order tree shows; the
// window names that list once and calls Refresh after each fill.
class TFinancialsPanels : public QObject
{
    Q_OBJECT
public:
    using DefaultCurrency = std::function<QString()>;
    using Clock = std::function<QDateTime()>;

    // The list lives as long as the window that owns this object.
    TFinancialsPanels(const TOrderList &loadedOrders, DefaultCurrency defaultCurrency, QWidget *parent);
    ~TFinancialsPanels() override;

    // Tests fix the time that decides whether a quote request is still open.
    void setClock(Clock clock) { clock_ = std::move(clock); }

    QWidget *tabFinancials = nullptr;
    QWidget *tabSummary = nullptr;
    QWidget *tabMonthlySummary = nullptr;

    QTableWidget *sgrdFinancialsSummary = nullptr;
    QTableView *sgrdOrdersSummary = nullptr;
    QWidget *panSelectCurrency = nullptr;
    QComboBox *cboPOMonthlySummaryCurrency = nullptr;
    QComboBox *cboPOMonthlySummaryDateType = nullptr;
    QComboBox *cboPOMonthlySummaryDepartment = nullptr;
    QComboBox *cboPOMonthlySummarySupplier = nullptr;
    QChartView *chartMonthlySummary = nullptr;
    QLabel *lblPOMonthlySummaryGraphNotFound = nullptr;

    // The tabs now show the loaded orders as they are, the order tree's tab
    // deciding which orders the product quantities sum. A tab on screen is
    // refilled at once, a hidden one when it is next shown, as of this call.
    void Refresh(OrderTreeTab tab);
    // As a fill of the whole list begins: the financials and the product
    // quantities are summed on another thread while it goes on, for the
    // Refresh with the same tab that ends it. Until then the orders must
    // neither change nor go.
    void PrepareBeside(OrderTreeTab tab);
    // The same after one order of the list was read again in its place: the
    // chart's lists are made again only when that order's texts in them
    // (FinancialsListTexts) changed.
    void RefreshOrder(OrderTreeTab tab, bool listTextsChanged);

    // Refill at once, on screen or not.
    void FillFinancialsSummary(OrderTreeTab tab);
    void FillProductSummary(OrderTreeTab tab);

    // The chart's lists, then the chart.
    void RefreshMonthlySummary();
    void FillMonthlyCurrencyList();
    void DefaultMonthlyDateType();
    void FillMonthlyDepartmentList();
    void FillMonthlySupplierList();
    void FillMonthlyChart();

    // The bars last drawn, for the window's tests.
    QBarSeries *serPOMonthlySummary() const { return series_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh(OrderTreeTab tab, bool lists);
    void fillStale(QObject *tab);
    void fillFinancials(const QDateTime &now, const QString &defaultCurrency);
    void showFinancials(const TFinancialsSummary &summary);
    void showProducts(std::vector<TOrderItemSummary> rows);
    void fillMonthlyLists(const QString &defaultCurrency);
    void fillMonthlyChart(const QDate &today);
    void buildFinancials(QWidget *parent);
    void buildProducts(QWidget *parent);
    void buildMonthly(QWidget *parent);
    void refuse(const QString &reason);
    void fillNamedList(QComboBox *list, QString TOrder::*field, const char *allEntry, const char *emptyText);
    void fillCurrencyList(const QString &defaultCurrency);
    void SetupMonthlyChartAxes();

    const TOrderList &orders_;
    DefaultCurrency defaultCurrency_;
    Clock clock_;
    QStackedWidget *monthlyStack_ = nullptr;
    QWidget *monthlyChartPage_ = nullptr;
    QChart *chart_ = nullptr;
    QBarSeries *series_ = nullptr;
    ProductSummaryModel *products_ = nullptr;

    // What the last Refresh asked for, kept for the tabs that were hidden.
    OrderTreeTab staleTab_ = TabAll;
    QDateTime staleAt_;
    QString staleCurrency_;
    bool financialsStale_ = false;
    bool productsStale_ = false;
    bool chartStale_ = false;

    // The sums of a fill, made on another thread while it went on: running
    // until the Refresh that ends the fill, then kept for the hidden tabs.
    struct Sums {
        std::thread thread;
        OrderTreeTab tab = TabAll;
        QDateTime at;
        QString currency;
        TFinancialsSummary financials;
        std::vector<TOrderItemSummary> products;
        // The chart's months for the choices its lists are expected to keep.
        TMonthlySpendFilter monthlyFilter;
        std::vector<TMonthBar> months;
        bool financialsTaken = false;
        bool productsTaken = false;
        bool monthsTaken = false;
    };
    std::unique_ptr<Sums> sumsBeside_;
    std::unique_ptr<Sums> sums_;
    void joinSumsBeside();
    TMonthlySpendFilter expectedMonthlyFilter(const QString &defaultCurrency) const;
    std::vector<TMonthBar> monthlySpend(const TMonthlySpendFilter &filter, const QDate &today);
};
