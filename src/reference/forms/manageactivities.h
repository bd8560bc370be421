#pragma once

#include "reference/orderreminders.h"

#include <QDateTime>
#include <QDialog>

class QAction;
class QTableWidget;
class QTableWidgetItem;
class QTimer;
class QPushButton;
class QToolBar;
class QToolButton;
class TActivityReminders;

// The Manage Order Reminders window: every reminder in a grid with a tick
// for done, its priority, supplier, items and dates; add, edit, delete and
// snooze, and the reminder report. It closes by itself after half an hour
// without a mouse movement over it while no command of it runs.
class TfrmManageActivities : public QDialog
{
    Q_OBJECT
public:
    enum Column {
        ColComplete, ColPriority, ColSupplier, ColSubject, ColDueDate, ColReminderDate, ColCompletedDate,
        ColumnCount
    };

    TfrmManageActivities(TActivityReminders &reminders, QWidget *owner = nullptr);
    ~TfrmManageActivities() override;

    void FillActivityGrid();
    void ColourActivityRow(const TActivity &activity, int row);
    void ResetIdleTime();

    void tbiAddActivityClick();
    void tbiEditActivityClick();
    void tbiDeleteActivityClick();
    // seconds: SnoozeHour or SnoozeDay.
    void tbiSnoozeClick(qint64 seconds);
    void tbiAllActivitiesReportClick();
    void tmrUpdateStringGridTimer();
    void tmrInactivityTimerTimer();

    // The reminder a grid row shows (through its hidden index); null for none.
    TActivityPtr activityAt(int row) const;

    int SelectedIndex = -1;
    bool IdleWatch = false;
    QDateTime LastActivityTime;

    QToolBar *tbMain;
    QPushButton *btnClose;
    QAction *tbiAddActivity;
    QAction *tbiEditActivity;
    QAction *tbiDeleteActivity;
    QAction *tbiSnoozeHour;
    QAction *tbiSnoozeDay;
    QToolButton *tbsPreviewReports;
    QAction *tbiAllActivitiesReport;
    QAction *tbiExit;
    QTableWidget *sgrdActivities;
    QTimer *tmrUpdateStringGrid;
    QTimer *tmrInactivityTimer;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void itemChanged(QTableWidgetItem *item);
    void selectionChanged();
    QDateTime now() const;
    void setRowText(int row, int column, const QString &text);
    // Runs a command with idle watching off.
    template <class F> void watched(F f);

    TActivityReminders &reminders_;
    // Selection tracking and tick handling are off while the grid is refilled.
    bool suppress_ = false;
    bool closed_ = false;
};
