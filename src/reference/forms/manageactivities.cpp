/*
 * A window that lists the order reminders of a TActivityReminders, one row per reminder, and lets
 * the user add, edit, delete, snooze, tick complete and preview a report. Each row reaches its
 * reminder through the list index kept in its first cell, so sorting does not break the link.
 * suppress_ silences itemChanged and selectionChanged while the code changes cells itself.
 * showEvent fills the grid and starts two timers: every 10 s due rows are recoloured, and every 60
 * s an idle check closes the window after 30 minutes without a mouse movement. done stops both
 * timers and saves the changed reminders exactly once.
 */
#include "reference/forms/manageactivities.h"

#include "core/forms/formparts.h"
#include "core/messages.h"
#include "core/textcontrast.h"
#include "reference/forms/activityreminders.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QTimer>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <limits>

namespace {

// Half an hour without a mouse movement closes the window.
constexpr qint64 IdleCloseSecs = 30 * 60;

// The list's index of a row's reminder, in its first cell: the keys and sort
// values ride in the cells' data, where a screen reader does not read them as
// columns.
constexpr int ReminderIndexRole = Qt::UserRole;
// The due-date cell's sort value, in milliseconds since the epoch, compared by DueDateItem.
constexpr int SortKeyRole = Qt::UserRole + 1;

// A due date sorts by its date, not its words; one without a date first.
class DueDateItem : public QTableWidgetItem
{
public:
    explicit DueDateItem(const QDateTime &due)
    {
        // lowest() is below any real date, even 1 January 1970 (0 ms), so rows without a valid due
        // date sort first.
        setData(SortKeyRole, due.isValid() ? due.toMSecsSinceEpoch() : std::numeric_limits<qint64>::lowest());
    }
    bool operator<(const QTableWidgetItem &other) const override
    {
        return data(SortKeyRole).toLongLong() < other.data(SortKeyRole).toLongLong();
    }
};

} // namespace

// reminders_ is held by reference, so the TActivityReminders must outlive this window.
TfrmManageActivities::TfrmManageActivities(TActivityReminders &reminders, QWidget *owner)
    : QDialog(owner), reminders_(reminders)
{
    setObjectName(QStringLiteral("frmManageActivities"));
    setWindowTitle(TranslateText("Manage Order Reminders"));
    // Widened below until the toolbar shows every entry.
    FormParts::openAtSize(this, QSize(800, 480));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    tbMain = new QToolBar(this);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    auto action = [this](const char *caption, const char *name) {
        QAction *a = tbMain->addAction(TranslateText(caption));
        a->setObjectName(QLatin1String(name));
        return a;
    };
    tbiAddActivity = action("Add Reminder", "tbiAddActivity");
    tbiEditActivity = action("Edit Reminder", "tbiEditActivity");
    tbiDeleteActivity = action("Delete Reminder", "tbiDeleteActivity");
    tbMain->addSeparator();
    tbiSnoozeHour = action("Snooze 1 Hr", "tbiSnoozeHour");
    tbiSnoozeDay = action("Snooze 24 Hrs", "tbiSnoozeDay");
    tbMain->addSeparator();
    tbsPreviewReports = new QToolButton(tbMain);
    tbsPreviewReports->setObjectName(QStringLiteral("tbsPreviewReports"));
    tbsPreviewReports->setText(TranslateText("Preview Reports"));
    tbsPreviewReports->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbsPreviewReports->setIcon(FormParts::themeIcon(this, "document-print-preview", QStyle::SP_FileDialogContentsView));
    tbsPreviewReports->setPopupMode(QToolButton::InstantPopup);
    auto *reports = new QMenu(tbsPreviewReports);
    tbiAllActivitiesReport = reports->addAction(TranslateText("All Order Reminders Report"));
    tbiAllActivitiesReport->setObjectName(QStringLiteral("tbiAllActivitiesReport"));
    // Whether the report is offered is decided once, when the window is built.
    tbiAllActivitiesReport->setEnabled(reminders_.offersActivityReport());
    tbsPreviewReports->setMenu(reports);
    tbMain->addWidget(tbsPreviewReports);
    tbMain->addSeparator();
    tbiExit = action("Exit", "tbiExit");
    // The toolbar is the window's only set of commands: reachable by Tab and by keys.
    FormParts::toolbarInTabOrder(tbMain);
    // The caption passed here includes the shortcut shown to the user.
    FormParts::commandKeys(this, tbiAddActivity, {QKeySequence(Qt::CTRL | Qt::Key_N)}, "Add Reminder (Ctrl+N)");
    FormParts::commandKeys(this, tbiEditActivity, {QKeySequence(Qt::Key_F2)}, "Edit Reminder (F2)");
    FormParts::commandKeys(this, tbiDeleteActivity, {QKeySequence(Qt::Key_Delete)}, "Delete Reminder (Del)");
    FormParts::commandKeys(this, tbiSnoozeHour, {QKeySequence(Qt::CTRL | Qt::Key_1)});
    FormParts::commandKeys(this, tbiSnoozeDay, {QKeySequence(Qt::CTRL | Qt::Key_2)});
    // The report's key works also where the bar's menu button has no room.
    FormParts::commandKeys(this, tbiAllActivitiesReport, {QKeySequence(Qt::CTRL | Qt::Key_P)});
    FormParts::commandKeys(this, tbiExit, {QKeySequence(Qt::Key_Escape)}, "Exit (Esc)");
    // Return in the list opens the selected reminder (eventFilter); elsewhere
    // it closes the window, as its default button Close does.
    FormParts::defaultCommand(this, {tbiExit});
    FormParts::showPictures(tbMain, {
        {tbiAddActivity, "appointment-new", QStyle::SP_FileDialogNewFolder},
        {tbiEditActivity, "document-properties", QStyle::SP_FileDialogDetailedView},
        {tbiDeleteActivity, "edit-delete", QStyle::SP_TrashIcon},
        {tbiSnoozeHour, "alarm-symbolic", QStyle::SP_BrowserReload},
        {tbiSnoozeDay, "appointment-soon", QStyle::SP_MediaSeekForward},
        {tbiExit, "application-exit", QStyle::SP_DialogCloseButton},
    });

    // The row count is set by FillActivityGrid on each show and refresh.
    sgrdActivities = new QTableWidget(0, ColumnCount, this);
    sgrdActivities->setObjectName(QStringLiteral("sgrdActivities"));
    sgrdActivities->setAccessibleName(TranslateText("Order Reminders List"));
    sgrdActivities->setHorizontalHeaderLabels({TranslateText("Complete"), TranslateText("Priority"), TranslateText("Supplier"), TranslateText("Items to Order"),
                                               TranslateText("Due Date"), TranslateText("Reminder Date"), TranslateText("Completed Date")});
    sgrdActivities->verticalHeader()->hide();
    sgrdActivities->verticalHeader()->setDefaultSectionSize(20);
    sgrdActivities->horizontalHeader()->setFixedHeight(24);
    sgrdActivities->horizontalHeader()->setSectionResizeMode(ColSubject, QHeaderView::Stretch);
    sgrdActivities->setColumnWidth(ColComplete, 70);
    sgrdActivities->setColumnWidth(ColPriority, 70);
    sgrdActivities->setColumnWidth(ColSupplier, 130);
    for (int c : {ColDueDate, ColReminderDate, ColCompletedDate})
        sgrdActivities->setColumnWidth(c, 130);
    // Applied after the fixed widths, so a heading that is wider than its set width is not cut.
    FormParts::fitColumnsToHeadings(sgrdActivities->horizontalHeader());
    sgrdActivities->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgrdActivities->setSelectionMode(QAbstractItemView::SingleSelection);
    sgrdActivities->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FormParts::tabLeavesView(sgrdActivities);
    sgrdActivities->viewport()->setMouseTracking(true);
    // The viewport gets the mouse moves over the rows; the table itself gets the key presses.
    sgrdActivities->viewport()->installEventFilter(this);
    sgrdActivities->installEventFilter(this);
    tbMain->setMouseTracking(true);
    tbMain->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tbMain);
    layout->addWidget(sgrdActivities, 1);
    btnClose = FormParts::button(TranslateText("Close"), "btnClose", this);
    btnClose->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 6, 6, 6);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    FormParts::widenForToolbar(this, tbMain);

    tmrUpdateStringGrid = new QTimer(this);
    tmrUpdateStringGrid->setObjectName(QStringLiteral("tmrUpdateStringGrid"));
    // Every 10 s the rows are checked again, because a reminder can fall due while the window is
    // open.
    tmrUpdateStringGrid->setInterval(10000);
    tmrInactivityTimer = new QTimer(this);
    tmrInactivityTimer->setObjectName(QStringLiteral("tmrInactivityTimer"));
    // The idle check runs once a minute, so the window closes between 30 and 31 minutes after the
    // last movement.
    tmrInactivityTimer->setInterval(60000);

    connect(tbiAddActivity, &QAction::triggered, this, &TfrmManageActivities::tbiAddActivityClick);
    connect(tbiEditActivity, &QAction::triggered, this, &TfrmManageActivities::tbiEditActivityClick);
    connect(tbiDeleteActivity, &QAction::triggered, this, &TfrmManageActivities::tbiDeleteActivityClick);
    connect(tbiSnoozeHour, &QAction::triggered, this, [this] { tbiSnoozeClick(SnoozeHour); });
    connect(tbiSnoozeDay, &QAction::triggered, this, [this] { tbiSnoozeClick(SnoozeDay); });
    connect(tbiAllActivitiesReport, &QAction::triggered, this, &TfrmManageActivities::tbiAllActivitiesReportClick);
    connect(tbiExit, &QAction::triggered, this, &QDialog::close);
    connect(sgrdActivities, &QTableWidget::itemChanged, this, &TfrmManageActivities::itemChanged);
    connect(sgrdActivities, &QTableWidget::itemSelectionChanged, this, &TfrmManageActivities::selectionChanged);
    connect(sgrdActivities, &QTableWidget::cellDoubleClicked, this, [this] { tbiEditActivityClick(); });
    // Any header sorts by the due date; rows find their reminder by the
    // index their first cell holds, never by their position.
    connect(sgrdActivities->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this] { sgrdActivities->sortItems(ColDueDate, Qt::AscendingOrder); });
    connect(tmrUpdateStringGrid, &QTimer::timeout, this, &TfrmManageActivities::tmrUpdateStringGridTimer);
    connect(tmrInactivityTimer, &QTimer::timeout, this, &TfrmManageActivities::tmrInactivityTimerTimer);
}

TfrmManageActivities::~TfrmManageActivities() = default;

QDateTime TfrmManageActivities::now() const
{
    return reminders_.now();
}

void TfrmManageActivities::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each show starts again at the first row; FillActivityGrid turns -1 into 0 when there are
    // rows.
    SelectedIndex = -1;
    FillActivityGrid();
    tmrUpdateStringGrid->start();
    IdleWatch = true;
    LastActivityTime = now();
    tmrInactivityTimer->start();
}

void TfrmManageActivities::done(int result)
{
    // close() and other paths can reach done more than once; the flag keeps the timers from being
    // stopped twice and the changes from being saved twice.
    if (!closed_) {
        closed_ = true;
        tmrUpdateStringGrid->stop();
        tmrInactivityTimer->stop();
        reminders_.reminders().SaveChangedActivities();
    }
    QDialog::done(result);
}

bool TfrmManageActivities::eventFilter(QObject *watchedObject, QEvent *event)
{
    // Only mouse moves over the list or the toolbar count as activity; key presses do not reset
    // the idle time.
    if (event->type() == QEvent::MouseMove && (watchedObject == sgrdActivities->viewport() || watchedObject == tbMain))
        ResetIdleTime();
    if (watchedObject == sgrdActivities && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter opens the reminder it stands on, as a double-click does.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            tbiEditActivityClick();
            // Consuming the key keeps the dialog from handling Return, which would otherwise
            // trigger the default command and close the window.
            return true;
        }
    }
    return QDialog::eventFilter(watchedObject, event);
}

void TfrmManageActivities::ResetIdleTime()
{
    LastActivityTime = now();
}

// While f runs, usually a modal dialog, IdleWatch is off, so the idle check keeps moving
// LastActivityTime forward instead of closing. The clock restarts when f returns.
template <class F> void TfrmManageActivities::watched(F f)
{
    IdleWatch = false;
    f();
    IdleWatch = true;
    LastActivityTime = now();
}

TActivityPtr TfrmManageActivities::activityAt(int row) const
{
    // A negative row, such as SelectedIndex -1, or a row without a first cell gives no reminder.
    const QTableWidgetItem *index = row >= 0 ? sgrdActivities->item(row, ColComplete) : nullptr;
    if (!index)
        return nullptr;
    // QList::value returns a default-constructed pointer for an index outside the list.
    return reminders_.list().value(index->data(ReminderIndexRole).toInt());
}

void TfrmManageActivities::setRowText(int row, int column, const QString &text)
{
    // Reuses an existing item, such as the DueDateItem, so that it keeps its sort value when its
    // text is set.
    QTableWidgetItem *item = sgrdActivities->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        sgrdActivities->setItem(row, column, item);
    }
    item->setText(text);
}

void TfrmManageActivities::FillActivityGrid()
{
    const TActivityList &list = reminders_.list();
    // The table is hidden while it is rebuilt and shown again at the end.
    sgrdActivities->hide();
    // clearContents and setItem emit itemChanged, and selectRow emits itemSelectionChanged;
    // suppress_ keeps those handlers from acting on the rebuild.
    suppress_ = true;
    sgrdActivities->clearContents();
    sgrdActivities->setRowCount(int(list.size()));
    for (int row = 0; row < list.size(); ++row) {
        const TActivity &a = *list.at(row);
        auto *tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        tick->setCheckState(a.Completed ? Qt::Checked : Qt::Unchecked);
        tick->setData(Qt::AccessibleTextRole, a.Completed ? QStringLiteral("1") : QStringLiteral("0"));
        // Each row is built in list order, so the stored index here equals the row number until
        // the user sorts.
        tick->setData(ReminderIndexRole, row);
        sgrdActivities->setItem(row, ColComplete, tick);
        setRowText(row, ColPriority, a.Priority);
        setRowText(row, ColSupplier, a.Supplier);
        setRowText(row, ColSubject, a.Subject);
        // The DueDateItem is placed before its text is set, so setRowText fills it instead of
        // replacing it.
        sgrdActivities->setItem(row, ColDueDate, new DueDateItem(a.DueDate));
        setRowText(row, ColDueDate, ActivityDateText(a.DueDate));
        setRowText(row, ColReminderDate, ActivityDateText(a.AlarmDate, a.Alarm));
        setRowText(row, ColCompletedDate, ActivityDateText(a.CompletedDate, a.Completed));
        ColourActivityRow(a, row);
    }
    // An index past the end falls back to the first row: 5 with 3 reminders becomes 0, and an
    // empty list gives -1.
    int selected = SelectedIndex >= 0 && SelectedIndex < list.size() ? SelectedIndex : -1;
    if (selected < 0 && !list.isEmpty())
        selected = 0;
    if (selected >= 0) {
        sgrdActivities->selectRow(selected);
        sgrdActivities->setCurrentCell(selected, ColPriority);
        sgrdActivities->scrollToItem(sgrdActivities->item(selected, ColPriority));
    }
    suppress_ = false;
    // Written after suppress_ is cleared, because selectionChanged ignores the selection made
    // above.
    SelectedIndex = selected;
    sgrdActivities->show();
    sgrdActivities->setFocus();
}

void TfrmManageActivities::ColourActivityRow(const TActivity &activity, int row)
{
    // A due alarm takes precedence: a due reminder is drawn in the attention colour even when it
    // is completed.
    const bool due = AlarmDue(activity, now());
    // Setting colours and fonts emits itemChanged, so suppress_ stays on until this function
    // returns, then goes back to its earlier value.
    const QScopedValueRollback quiet(suppress_, true);
    for (int column = 0; column < ColumnCount; ++column) {
        QTableWidgetItem *item = sgrdActivities->item(row, column);
        if (!item)
            continue;
        // Each cell starts from the table's font, so a reminder that is no longer completed loses
        // its strike-through.
        QFont font = sgrdActivities->font();
        if (due) {
            item->setForeground(QColor::fromRgb(AttentionTextColour));
            item->setBackground(Qt::white);
        } else if (activity.Completed) {
            font.setStrikeOut(true);
            item->setForeground(QColor::fromRgb(QuietTextColour));
            item->setBackground(Qt::white);
        } else {
            // Clearing the roles brings back the view's default colours.
            item->setData(Qt::ForegroundRole, QVariant());
            item->setData(Qt::BackgroundRole, QVariant());
        }
        item->setFont(font);
    }
}

void TfrmManageActivities::itemChanged(QTableWidgetItem *item)
{
    if (suppress_ || item->column() != ColComplete)
        return;
    const TActivityPtr a = activityAt(item->row());
    const bool ticked = item->checkState() == Qt::Checked;
    // Returns when the tick matches the stored state, which is the case when the code itself sets
    // the check state.
    if (!a || ticked == a->Completed)
        return;
    const QScopedValueRollback quiet(suppress_, true);
    if (!reminders_.reminders().AllowChange()) {
        // When the change is refused, the old tick is put back while suppress_ is on, so this
        // handler is not entered again.
        item->setCheckState(a->Completed ? Qt::Checked : Qt::Unchecked);
        return;
    }
    SetActivityCompleted(*a, ticked, now());
    item->setData(Qt::AccessibleTextRole, ticked ? QStringLiteral("1") : QStringLiteral("0"));
    setRowText(item->row(), ColCompletedDate, ActivityDateText(a->CompletedDate, ticked));
    ColourActivityRow(*a, item->row());
    // Each tick change is saved at once, not only when the window closes.
    reminders_.SaveActivities();
}

void TfrmManageActivities::selectionChanged()
{
    if (suppress_)
        return;
    const QModelIndexList rows = sgrdActivities->selectionModel()->selectedRows();
    // Stores the row position, not the reminder index; activityAt turns the position into a
    // reminder through the first cell.
    SelectedIndex = rows.isEmpty() ? -1 : rows.first().row();
}

void TfrmManageActivities::tbiAddActivityClick()
{
    watched([this] {
        // The grid is refilled only while the window is still shown; the first row is selected
        // afterwards.
        if (reminders_.AddActivity(this) && isVisible()) {
            SelectedIndex = 0;
            FillActivityGrid();
        }
    });
}

void TfrmManageActivities::tbiEditActivityClick()
{
    // Return, a double-click and F2 all arrive here.
    const TActivityPtr a = activityAt(SelectedIndex);
    if (!a) {
        ShowInfoMessage(TranslateText("Please select an Order Reminder to Edit."));
        return;
    }
    watched([&] {
        // The reminder is passed by pointer and changed in place; the grid is redrawn only when
        // the edit was saved.
        if (reminders_.EditActivity(this, a))
            FillActivityGrid();
    });
}

void TfrmManageActivities::tbiDeleteActivityClick()
{
    const int row = SelectedIndex;
    const TActivityPtr a = activityAt(row);
    if (!a) {
        ShowInfoMessage(TranslateText("Please select an Order Reminder to Delete."));
        return;
    }
    // A refused change returns without a message here; any message comes from AllowChange.
    if (!reminders_.reminders().AllowChange())
        return;
    watched([&] {
        if (ShowTaskMessage(TranslateText("Are you sure you wish to Delete the selected Order Reminder?"), IconQuestion,
                            ButtonYes | ButtonNo) != mrYes)
            return;
        // Removing shifts the indices of the later reminders, so the grid is rebuilt at once,
        // before anything calls activityAt.
        reminders_.list().removeOne(a);
        // Deleting the last row selects the first: with 3 reminders and row 2 deleted, 2 >= 2
        // gives 0.
        if (SelectedIndex >= reminders_.list().size())
            SelectedIndex = 0;
        FillActivityGrid();
        reminders_.SaveActivities();
    });
}

void TfrmManageActivities::tbiSnoozeClick(qint64 seconds)
{
    const int row = SelectedIndex;
    const TActivityPtr a = activityAt(row);
    if (!a) {
        ShowInfoMessage(TranslateText("Please select an Order Reminder to Snooze."));
        return;
    }
    if (!reminders_.reminders().AllowChange())
        return;
    // A reminder with no outstanding alarm is not snoozed; the user is told why.
    if (!SnoozeFromWindow(*a, seconds, now())) {
        ShowInfoMessage(TranslateText("This Order Reminder does not currently have an outstanding Reminder and does not need to "
                           "be Snoozed."));
        return;
    }
    const QScopedValueRollback quiet(suppress_, true);
    // Only the reminder cell is updated; the row colour waits for the next timer tick or refill.
    setRowText(row, ColReminderDate, ActivityDateText(a->AlarmDate));
    reminders_.SaveActivities();
}

void TfrmManageActivities::tbiAllActivitiesReportClick()
{
    watched([this] { reminders_.PreviewActivityReport(this); });
}

void TfrmManageActivities::tmrUpdateStringGridTimer()
{
    // Stopped while the rows are recoloured, then started again, so the next check comes a full 10
    // s after this one finishes.
    tmrUpdateStringGrid->stop();
    for (int row = 0; row < sgrdActivities->rowCount(); ++row) {
        const TActivityPtr a = activityAt(row);
        // Only due rows whose alert has not been shown are recoloured; other rows keep the colours
        // set at the last refill.
        if (a && AlarmDue(*a, now()) && !a->AlertShown)
            ColourActivityRow(*a, row);
    }
    tmrUpdateStringGrid->start();
}

void TfrmManageActivities::tmrInactivityTimerTimer()
{
    tmrInactivityTimer->stop();
    if (!IdleWatch) {
        // While a dialog opened through watched is up, each check counts as activity.
        LastActivityTime = now();
    } else if (LastActivityTime.secsTo(now()) > IdleCloseSecs) {
        close();
        // Returns without restarting the timer; done stops it anyway.
        return;
    }
    tmrInactivityTimer->start();
}
