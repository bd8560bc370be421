#pragma once

#include "reference/orderreminders.h"

#include <QDialog>
#include <QList>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QSpinBox;
class QTimeEdit;
class QPushButton;
class QToolBar;

// The Add and Edit Order Reminder dialog: the items to order, when they are
// due, an optional reminder time, a priority and a supplier. The start time,
// status, progress and type are kept in hidden fields. Saving stores the
// fields into the reminder (a new one for Add) and closes with Accepted.
class TfrmAddActivity : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAddActivity(QWidget *owner = nullptr);

    // A new reminder starting now, due and reminding defaultDays later.
    void PrepareNewActivity(const QDateTime &now, int defaultDays);
    // The reminder given, to be changed in place on saving.
    void PrepareEditActivity(const TActivityPtr &activity);
    // Every supplier's company name; the text is left empty. Stops with a
    // message at a database error, keeping the names read so far.
    void FillSupplierCombo();
    // Selects the entry of that text, else the entry at defaultIndex.
    static void SelectComboText(QComboBox *combo, const QString &text, int defaultIndex);
    // Items given, and the user agreed when the reminder is due before it
    // would remind.
    bool ValidateActivity();
    void StoreActivity();

    TActivityPtr Activity;

    QToolBar *tbMain;
    QPushButton *btnOK;
    QAction *tbiSaveNew;
    QAction *tbiSaveChanges;
    QAction *tbiExit;
    QLineEdit *txtSubject;
    QDateEdit *dtpDueDate;
    QTimeEdit *dtpDueTime;
    QCheckBox *chkReminder;
    QDateEdit *dtpReminderDate;
    QTimeEdit *dtpReminderTime;
    QComboBox *cboPriority;
    QComboBox *cboSupplier;
    // Hidden fields.
    QWidget *pnlHidden;
    QDateEdit *dtpStartDate;
    QTimeEdit *dtpStartTime;
    QComboBox *cboStatus;
    QSpinBox *txtProgress;
    QComboBox *cboType;

private:
    void saveClick();
    void cboStatusChange();
    void txtProgressChange();
    void markCompleted();

    // Each keeps the other handler from answering a change it made.
    bool statusGuard_ = false;
    bool progressGuard_ = false;
};
