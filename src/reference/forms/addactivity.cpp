/*
 * A single dialog both adds and edits one order reminder. PrepareNewActivity or
 * PrepareEditActivity must run before it is shown. Either one sets Activity, shows one of the two
 * save actions and fills the fields. Saving validates, copies every field, shown or hidden, into
 * *Activity through StoreActivity, and accepts. Start, status, progress and type sit on a hidden
 * panel but are still kept. Status and progress drive each other through two guard flags, and
 * reaching Completed stamps the completion time once through markCompleted.
 */
#include "reference/forms/addactivity.h"

#include "core/appglobals.h"
#include "core/forms/dateinput.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/formparts.h"
#include "core/messages.h"
#include "platform/clock.h"
#include "reference/suppliers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

using FormParts::labelFor;
using FormParts::text;

namespace {

// Maximum length of the subject field and of the supplier's edit text.
constexpr int TextLength = 255;

QDateEdit *dateEdit(const char *name, QWidget *parent)
{
    auto *edit = new QDateEdit(parent);
    edit->setObjectName(QLatin1String(name));
    calendarDateInput(edit);
    return edit;
}

QTimeEdit *timeEdit(const char *name, QWidget *parent)
{
    auto *edit = new QTimeEdit(parent);
    edit->setObjectName(QLatin1String(name));
    // Hours and minutes only; joined drops any seconds the value carries.
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    return edit;
}

// Takes the array by reference so its size is known. Entries are added translated and in order, so
// the fixed default indices given to SelectComboText are positions in these arrays.
template <size_t N>
QComboBox *combo(const char *name, const char *const (&entries)[N], QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    for (const char *entry : entries)
        box->addItem(text(entry));
    return box;
}

QDateTime joined(const QDateEdit *date, const QTimeEdit *time)
{
    // Rebuilt from hour and minute alone: a time of 10:30:45 is stored as 10:30:00.
    return QDateTime(date->date(), QTime(time->time().hour(), time->time().minute()));
}

void split(const QDateTime &value, QDateEdit *date, QTimeEdit *time)
{
    date->setDate(value.date());
    time->setTime(value.time());
}

} // namespace

TfrmAddActivity::TfrmAddActivity(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAddActivity"));
    setWindowTitle(text("Add Order Reminder"));
    setAutoFillBackground(true);
    // With autofill on, the dialog paints this white Window colour behind its parts.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    tbMain = new QToolBar(this);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    tbiSaveNew = tbMain->addAction(text("Save New Reminder"));
    tbiSaveNew->setObjectName(QStringLiteral("tbiSaveNew"));
    tbiSaveChanges = tbMain->addAction(text("Save Reminder Changes"));
    tbiSaveChanges->setObjectName(QStringLiteral("tbiSaveChanges"));
    tbMain->addSeparator();
    tbiExit = tbMain->addAction(text("Exit without Saving"));
    tbiExit->setObjectName(QStringLiteral("tbiExit"));
    // Only the shown save button answers its key.
    FormParts::commandKeys(this, tbiSaveNew, {QKeySequence::Save}, "Save New Reminder (Ctrl+S)");
    FormParts::commandKeys(this, tbiSaveChanges, {QKeySequence::Save}, "Save Reminder Changes (Ctrl+S)");
    FormParts::commandKeys(this, tbiExit, {QKeySequence(Qt::Key_Escape)}, "Exit without Saving (Esc)");
    // Return in any field saves, as a default button would: the shown one.
    FormParts::defaultCommand(this, {tbiSaveNew, tbiSaveChanges});
    FormParts::showPictures(tbMain, {
        {tbiSaveNew, "document-new", QStyle::SP_DialogSaveButton},
        {tbiSaveChanges, "document-save", QStyle::SP_DialogApplyButton},
        {tbiExit, "window-close", QStyle::SP_DialogCancelButton},
    });

    auto *group = new QGroupBox(text("Order Reminder Information"), this);
    group->setObjectName(QStringLiteral("grpActivity"));
    txtSubject = new QLineEdit(group);
    txtSubject->setObjectName(QStringLiteral("txtSubject"));
    txtSubject->setMaxLength(TextLength);
    dtpDueDate = dateEdit("dtpDueDate", group);
    dtpDueTime = timeEdit("dtpDueTime", group);
    chkReminder = new QCheckBox(text("Reminder"), group);
    chkReminder->setObjectName(QStringLiteral("chkReminder"));
    dtpReminderDate = dateEdit("dtpReminderDate", group);
    dtpReminderTime = timeEdit("dtpReminderTime", group);
    // Both times are captioned "Time:": a screen reader names each by its date.
    dtpDueTime->setAccessibleName(text("Due time"));
    dtpReminderTime->setAccessibleName(text("Reminder time"));
    cboPriority = combo("cboPriority", ActivityTexts::Priorities, group);
    cboSupplier = new QComboBox(group);
    cboSupplier->setObjectName(QStringLiteral("cboSupplier"));
    // The user may type any name; with NoInsert it is not added to the list, and currentText
    // returns what was typed.
    cboSupplier->setEditable(true);
    cboSupplier->setInsertPolicy(QComboBox::NoInsert);
    cboSupplier->lineEdit()->setMaxLength(TextLength);
    // On some desktops a combo box reports what it shows as its name, and
    // the text field inside it has no label of its own.
    cboSupplier->setAccessibleName(text("Supplier"));
    cboSupplier->lineEdit()->setAccessibleName(cboSupplier->accessibleName());

    auto *grid = new QGridLayout(group);
    grid->addWidget(labelFor(text("Items to Order:"), txtSubject, group), 0, 0);
    grid->addWidget(txtSubject, 0, 1, 1, 4);
    grid->addWidget(labelFor(text("Due Date:"), dtpDueDate, group), 1, 0);
    grid->addWidget(dtpDueDate, 1, 1);
    grid->addWidget(labelFor(text("Time:"), dtpDueTime, group), 1, 2);
    grid->addWidget(dtpDueTime, 1, 3);
    grid->addWidget(chkReminder, 2, 0);
    auto *reminderDateLabel = labelFor(text("Reminder Date:"), dtpReminderDate, group);
    // The check box names the row; the label is there for screen readers.
    reminderDateLabel->hide();
    // Placed in column 4 and hidden, so it takes no room on screen.
    grid->addWidget(reminderDateLabel, 2, 4);
    grid->addWidget(dtpReminderDate, 2, 1);
    grid->addWidget(labelFor(text("Time:"), dtpReminderTime, group), 2, 2);
    grid->addWidget(dtpReminderTime, 2, 3);
    grid->addWidget(labelFor(text("Priority:"), cboPriority, group), 3, 0);
    grid->addWidget(cboPriority, 3, 1);
    grid->addWidget(labelFor(text("Supplier:"), cboSupplier, group), 4, 0);
    grid->addWidget(cboSupplier, 4, 1, 1, 4);
    // Only column 4 stretches, so the subject and supplier fields, which span into it, widen with
    // the dialog.
    grid->setColumnStretch(4, 1);

    // What the dialog keeps without showing it.
    pnlHidden = new QWidget(this);
    pnlHidden->setObjectName(QStringLiteral("pnlHidden"));
    dtpStartDate = dateEdit("dtpStartDate", pnlHidden);
    dtpStartTime = timeEdit("dtpStartTime", pnlHidden);
    cboStatus = combo("cboStatus", ActivityTexts::Statuses, pnlHidden);
    txtProgress = new QSpinBox(pnlHidden);
    txtProgress->setObjectName(QStringLiteral("txtProgress"));
    // 0 to 100 covers Not Started (0), In Progress (1–99) and Completed (100).
    txtProgress->setRange(0, 100);
    cboType = combo("cboType", ActivityTexts::Types, pnlHidden);
    auto *hidden = new QGridLayout(pnlHidden);
    hidden->addWidget(labelFor(text("Start Date:"), dtpStartDate, pnlHidden), 0, 0);
    hidden->addWidget(dtpStartDate, 0, 1);
    hidden->addWidget(labelFor(text("Start Time:"), dtpStartTime, pnlHidden), 0, 2);
    hidden->addWidget(dtpStartTime, 0, 3);
    hidden->addWidget(labelFor(text("Status:"), cboStatus, pnlHidden), 1, 0);
    hidden->addWidget(cboStatus, 1, 1);
    hidden->addWidget(labelFor(text("Progress (%):"), txtProgress, pnlHidden), 1, 2);
    hidden->addWidget(txtProgress, 1, 3);
    hidden->addWidget(labelFor(text("Type:"), cboType, pnlHidden), 2, 0);
    hidden->addWidget(cboType, 2, 1);
    pnlHidden->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tbMain);
    layout->addWidget(FormParts::headerPanel(this, text("Order Reminder")));
    layout->addWidget(group);
    layout->addWidget(pnlHidden);
    // The default button a screen reader announces: it saves as Return does.
    btnOK = FormParts::button(text("OK"), "btnOK", this);
    btnOK->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    layout->addLayout(buttons);
    // The Prepare methods show exactly one save action, and OK triggers that one.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        (tbiSaveNew->isVisible() ? tbiSaveNew : tbiSaveChanges)->trigger();
    });

    connect(tbiSaveNew, &QAction::triggered, this, &TfrmAddActivity::saveClick);
    connect(tbiSaveChanges, &QAction::triggered, this, &TfrmAddActivity::saveClick);
    connect(tbiExit, &QAction::triggered, this, &QDialog::reject);
    // The reminder follows the due time until the user sets it apart.
    connect(dtpDueDate, &QDateEdit::dateChanged, dtpReminderDate, &QDateEdit::setDate);
    // These follow every change, including those the Prepare methods make. That is why the edit
    // path sets the reminder after the due date.
    connect(dtpDueTime, &QTimeEdit::timeChanged, dtpReminderTime, &QTimeEdit::setTime);
    connect(cboStatus, &QComboBox::currentIndexChanged, this, &TfrmAddActivity::cboStatusChange);
    connect(txtProgress, &QSpinBox::valueChanged, this, &TfrmAddActivity::txtProgressChange);
}

void TfrmAddActivity::PrepareNewActivity(const QDateTime &now, int defaultDays)
{
    setWindowTitle(text("Add Order Reminder"));
    // A fresh object each time. For example, a call at 09:15 with defaultDays 7 gives a start of
    // 09:15 today and a due and reminder time of 09:15 seven days later.
    Activity = std::make_shared<TActivity>();
    tbiSaveNew->setVisible(true);
    tbiSaveChanges->setVisible(false);
    txtSubject->clear();
    split(now, dtpStartDate, dtpStartTime);
    const QDateTime due = now.addDays(defaultDays);
    split(due, dtpDueDate, dtpDueTime);
    // Set explicitly because dateChanged and timeChanged fire only on a change. A due time equal
    // to the last one shown would not carry over.
    split(due, dtpReminderDate, dtpReminderTime);
    chkReminder->setChecked(true);
    // With both guards set, neither handler runs, so StatusSaved and CompletedDate stay untouched
    // while the defaults go in.
    statusGuard_ = progressGuard_ = true;
    SelectComboText(cboStatus, text(ActivityTexts::NotStarted), 0);
    txtProgress->setValue(0);
    statusGuard_ = progressGuard_ = false;
    // Fallback indices 1 and 2 when the translated text is not in the list.
    SelectComboText(cboPriority, text("Normal"), 1);
    SelectComboText(cboType, text("Order"), 2);
    FillSupplierCombo();
    // No supplier is chosen: no index and an empty edit text.
    cboSupplier->setCurrentIndex(-1);
    cboSupplier->setEditText(QString());
}

void TfrmAddActivity::PrepareEditActivity(const TActivityPtr &activity)
{
    setWindowTitle(text("Edit Order Reminder"));
    // Shares the caller's object, so StoreActivity writes into the reminder itself.
    Activity = activity;
    tbiSaveNew->setVisible(false);
    tbiSaveChanges->setVisible(true);
    txtSubject->setText(activity->Subject);
    split(activity->DueDate, dtpDueDate, dtpDueTime);
    split(activity->AllocatedDate, dtpStartDate, dtpStartTime);
    chkReminder->setChecked(activity->Alarm);
    // Set after the due date, which would otherwise copy itself over it.
    split(activity->AlarmDate.isValid() ? activity->AlarmDate : activity->DueDate, dtpReminderDate,
          dtpReminderTime);
    statusGuard_ = progressGuard_ = true;
    // Both handlers are blocked here, so the stored StatusSaved is kept. A status not in the list
    // selects the first entry.
    SelectComboText(cboStatus, activity->Status, 0);
    txtProgress->setValue(activity->Progress);
    statusGuard_ = progressGuard_ = false;
    SelectComboText(cboPriority, activity->Priority, 1);
    SelectComboText(cboType, activity->Type, 2);
    FillSupplierCombo();
    // The stored name is shown even when it is not among the suppliers read.
    cboSupplier->setEditText(activity->Supplier);
}

void TfrmAddActivity::FillSupplierCombo()
{
    cboSupplier->clear();
    QList<TSupplierName> names;
    // Whatever names were read are listed even when reading failed. The message is left out when
    // ClosedForDamage(this) holds.
    const bool read = ReadSupplierNames(names);
    for (const TSupplierName &n : std::as_const(names))
        cboSupplier->addItem(n.CompanyName);
    if (!read && !ClosedForDamage(this))
        ShowInfoMessage(text("An error occurred while populating the Suppliers List."));
}

void TfrmAddActivity::SelectComboText(QComboBox *combo, const QString &value, int defaultIndex)
{
    // Falls back to defaultIndex when no entry matches.
    const int found = combo->findText(value, Qt::MatchExactly);
    combo->setCurrentIndex(found >= 0 ? found : defaultIndex);
}

bool TfrmAddActivity::ValidateActivity()
{
    // Only an empty subject is refused; a subject of spaces passes.
    if (txtSubject->text().isEmpty()) {
        ShowInfoMessage(text("Please enter Items to Order before continuing."));
        return false;
    }
    // Asked whether or not the reminder is ticked: the times are there.
    if (DueBeforeReminder(joined(dtpDueDate, dtpDueTime), joined(dtpReminderDate, dtpReminderTime))) {
        const int answer = ShowTaskMessage(text("You have set the Reminder Date to after the Order Reminder is Due.")
                                               + QStringLiteral("\r\n\r\n") + text("Do you wish to continue?"),
                                           IconQuestion, ButtonYes | ButtonNo);
        // Any answer other than Yes keeps the dialog open for changes.
        if (answer != mrYes)
            return false;
    }
    return true;
}

void TfrmAddActivity::StoreActivity()
{
    TActivity &a = *Activity;
    a.Subject = txtSubject->text();
    a.DueDate = joined(dtpDueDate, dtpDueTime);
    a.AllocatedDate = joined(dtpStartDate, dtpStartTime);
    a.Alarm = chkReminder->isChecked();
    a.AlarmDate = joined(dtpReminderDate, dtpReminderTime);
    a.Status = cboStatus->currentText();
    a.Priority = cboPriority->currentText();
    a.Supplier = cboSupplier->currentText();
    a.Type = cboType->currentText();
    a.Progress = txtProgress->value();
    // Set to the current settings Name on every save, so an edit takes the editing user's name.
    a.AllocatedBy = App().Settings.Name;
    a.AllocatedTo = App().Settings.Name;
    // Whole days between the start date and the due date, with times ignored. A start at 23:00 and
    // a due at 01:00 the next day give 1; a due date before the start date gives a negative count.
    a.Duration = int(dtpStartDate->date().daysTo(dtpDueDate->date()));
    // A reminder that stays completed keeps the day it was completed.
    a.CompletedDate = StoredCompletedDate(a);
}

void TfrmAddActivity::saveClick()
{
    // On failure the dialog stays open and Activity is left as it was.
    if (!ValidateActivity())
        return;
    StoreActivity();
    accept();
}

void TfrmAddActivity::markCompleted()
{
    // Stamps only the first time. StatusSaved then blocks further stamps until the status moves
    // back, which clears it. The time comes from Clock::now, not the reminders' seam.
    if (!Activity || Activity->StatusSaved)
        return;
    Activity->CompletedDate = Clock::now();
    Activity->StatusSaved = true;
}

void TfrmAddActivity::cboStatusChange()
{
    // Set while txtProgressChange moves the combo. Returning keeps this handler from resetting the
    // progress: at 50 % the combo shows In Progress, and without the guard the progress would drop
    // to 1.
    if (progressGuard_)
        return;
    statusGuard_ = true;
    const QString status = cboStatus->currentText();
    if (status == text(ActivityTexts::NotStarted)) {
        txtProgress->setValue(0);
        if (Activity)
            Activity->StatusSaved = false;
    } else if (status == text(ActivityTexts::InProgress)) {
        txtProgress->setValue(1);
        if (Activity)
            Activity->StatusSaved = false;
    } else if (status == text(ActivityTexts::Completed)) {
        txtProgress->setValue(100);
        markCompleted();
    }
    statusGuard_ = false;
}

void TfrmAddActivity::txtProgressChange()
{
    // Set while cboStatusChange moves the progress, so the combo is not chosen a second time.
    if (statusGuard_)
        return;
    progressGuard_ = true;
    const int progress = txtProgress->value();
    if (progress == 0) {
        SelectComboText(cboStatus, text(ActivityTexts::NotStarted), 0);
    } else if (progress < 100) {
        SelectComboText(cboStatus, text(ActivityTexts::InProgress), 1);
        if (Activity)
            Activity->StatusSaved = false;
    } else {
        // 100 selects Completed and stamps the time, as choosing it in the combo does.
        SelectComboText(cboStatus, text(ActivityTexts::Completed), 2);
        markCompleted();
    }
    progressGuard_ = false;
}
