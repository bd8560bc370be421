#pragma once

// The main window shown as the user sees it, and what its summary tabs show,
// for the tests that compare the panels before and after a change.

#include "mainwindow/mainwindow.h"
#include "orders/forms/financialspanels.h"

#include <QBarSeries>
#include <QBarSet>
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace TestSupport {

// Shows the window at the benchmarks' size, without its start-up load.
inline void showMainWindow(TfrmMainKavelundPurvexa &w)
{
    w.resize(1342, 892);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (auto *loadTimer = w.findChild<QTimer *>("tmrLoadOrders"))
        loadTimer->stop();
    w.EnableCommands(true);
}

// The rows of a grid as shown, their cells joined by "|".
inline QStringList gridRows(const QAbstractItemView *grid)
{
    QStringList lines;
    const QAbstractItemModel *model = grid->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model->columnCount(); ++c)
            row << model->index(r, c).data().toString();
        lines << row.join('|');
    }
    return lines;
}

// What one summary tab shows, line by line: the grids' cells, the chart's
// lists with their choice, and its bars or the reason it shows none.
inline QStringList summaryTabShown(TFinancialsPanels &panels, QWidget *tab)
{
    QStringList lines;
    auto cells = [&lines](const QAbstractItemView *grid) { lines << gridRows(grid); };
    if (tab == panels.tabFinancials)
        cells(panels.sgrdFinancialsSummary);
    if (tab == panels.tabSummary)
        cells(panels.sgrdOrdersSummary);
    if (tab != panels.tabMonthlySummary)
        return lines;
    for (QComboBox *list : {panels.cboPOMonthlySummaryCurrency, panels.cboPOMonthlySummaryDateType,
                            panels.cboPOMonthlySummaryDepartment, panels.cboPOMonthlySummarySupplier}) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        lines << list->objectName() + ": " + items.join(',') + " @" + QString::number(list->currentIndex());
    }
    if (panels.lblPOMonthlySummaryGraphNotFound->isVisibleTo(tab))
        lines << "refused: " + panels.lblPOMonthlySummaryGraphNotFound->text();
    else if (QBarSeries *series = panels.serPOMonthlySummary())
        for (QBarSet *set : series->barSets())
            for (int i = 0; i < set->count(); ++i)
                lines << set->label() + ' ' + QString::number(set->at(i));
    return lines;
}

} // namespace TestSupport
