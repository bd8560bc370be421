#pragma once

#include "orders/receiveditems.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Check-off Received Items": the order's lines with their ordered and
// received quantities and a "Fully Received" box. Close writes the changed
// rows in one transaction (and stays open with a message when that failed,
// but closes once the user was told that another computer changed the
// order); Cancel asks before it throws the edits away.
class TfrmEditReceivedOrderItems : public QDialog
{
    Q_OBJECT
public:
    enum Column { ColStatus, ColDescription, ColOrderCode, ColOrdered, ColOrderUnits, ColFullyReceived, ColReceived,
                  ColumnCount };
    // The line's key and whether it changed, kept in the status cell: a
    // hidden column would still be read out by screen readers.
    enum Role { OrderItemIDRole = Qt::UserRole + 1, UpdatedRole };

    explicit TfrmEditReceivedOrderItems(QWidget *parent = nullptr);

    // Fills the grid; false when the lines could not be read.
    bool LoadReceivedItems(int orderID);
    const std::vector<TReceivedItemRow> &rows() const { return rows_; }

    QTableWidget *sgrdOrderItems;
    QPushButton *btnClose;
    QPushButton *btnHelp;
    QPushButton *btnAllItemsArrived;
    QPushButton *btnCancel;

    void reject() override;

private:
    void sgrdOrderItemsChanged(int row, int column);
    void btnCloseClick();
    void btnAllItemsArrivedClick();
    // Shows rows_[row] in the grid: texts, box, picture and colours.
    void showRow(int row);

    int orderID_ = 0;
    int filling_ = 0;
    std::vector<TReceivedItemRow> rows_;
};

// "Invoices & Payments": the two boxes; the caller sets and reads them.
class TfrmInvoicesAndPayments : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmInvoicesAndPayments(QWidget *parent = nullptr);

    QLabel *lblFormCaption;
    QCheckBox *cbInvoiced;
    QCheckBox *cbPaid;
    QPushButton *btnNext;
    QPushButton *btnCancel;
    QPushButton *btnHelp;

private:
    void btnNextClick();
};

// "Notes": the order's one-line note. Finish stores it; a failed store
// keeps the dialog open with a message. A note that another computer changed
// since it was read, or an order it deleted, is not overwritten: the dialog
// closes once the user has been told.
class TfrmOrdersNotes : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmOrdersNotes(QWidget *parent = nullptr);

    // Reads the order's note and number; false when the order is not found.
    bool LoadOrderNote(int orderID);
    QString noteText() const;

    QLabel *lblFormCaption;
    QLineEdit *txtOrderNoteEntry;
    QPushButton *btnFinish;
    QPushButton *btnCancel;
    QPushButton *btnHelp;

private:
    void btnFinishClick();

    int orderID_ = 0;
    QString loadedNote_;
};

// Opens the received-items dialog of an order modally; true when it was
// closed with its changes written.
bool ShowReceivedItemsDialog(QWidget *owner, int orderID);
