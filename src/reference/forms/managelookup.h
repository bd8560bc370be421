#pragma once

#include "reference/lookuptables.h"

#include <QDialog>
#include <QList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;

// The list dialog of one lookup table ("TfrmManageCurrencies" and its six
// siblings): the rows, a filter that narrows them while the user types, and
// the links that add, edit and remove a row. Everything that differs between
// the tables comes from the table's LookupDescriptor; setTable must be called
// before the dialog is shown. Each change is written at once by the edit
// dialog or the remove service, so closing has nothing to save.
class TfrmManageLookup : public QDialog
{
    Q_OBJECT
public:
    // The filter is queried this long after the last keystroke.
    static constexpr int FilterDelayMs = 650;
    // Rows of the tables with fixed row heights are this high.
    static constexpr int FixedRowHeight = 40;

    explicit TfrmManageLookup(QWidget *owner);

    // Gives the dialog its table: names, captions and links.
    void setTable(LookupTable table);
    const LookupDescriptor &descriptor() const { return *d_; }

    QGroupBox *grpList;
    QTreeWidget *treeList;
    QGroupBox *grpInformation;
    QLabel *lblFilter;
    QLineEdit *edCompanyFilter;
    QLabel *lblTotal;
    QLabel *lblVisible;
    QGroupBox *grpManage;
    QPushButton *btnAdd;
    QPushButton *btnEdit;
    QPushButton *btnRemove;
    QPushButton *btnHelp;
    QPushButton *btnClose;
    QTimer *tmrCompleteLookup;

    // Reads the rows whose listed column begins with filter and shows them,
    // the first selected; an empty filter also sets Total.
    void ReloadList(const QString &filter);

    void AddClick();
    void EditClick();
    void RemoveClick();

    // The rows shown, in list order, and the selected one's index (-1: none).
    const QList<LookupRow> &rows() const { return rows_; }
    int selectedIndex() const { return selected_; }
    // The filter of the last query.
    QString filterText() const { return filterText_; }
    // How often the list was read from the database.
    int listQueries() const { return listQueries_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    // Reads the rows for filter; false after a database error.
    bool queryRows(const QString &filter);
    void FillList();
    void edCompanyFilterChange();
    void tmrCompleteLookupTimer();
    void treeSelectionChanged();
    // Opens the table's edit dialog for a new row (key -1) or the row given;
    // true when it returned OK.
    bool runEditDialog(const LookupRow *row);

    const LookupDescriptor *d_ = nullptr;
    QString filterText_;
    QList<LookupRow> rows_;
    int selected_ = -1;
    int listQueries_ = 0;
};
