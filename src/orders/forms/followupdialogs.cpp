/*
 * Builds the three dialogs that the follow-up commands open. The received-items dialog reads the
 * order's lines into rows_, shows each in a seven-column table, applies each tick and typed
 * quantity to its row before redrawing that row, and stores every row only when Close is pressed;
 * Cancel or Escape asks before discarding. The invoices dialog only gathers two flags for its
 * caller to store, while the notes dialog stores the note itself on Finish and stays open when
 * that fails. A filling_ counter keeps the table's cellChanged signal from treating the code's own
 * cell updates as user edits.
 */
#include "orders/forms/followupdialogs.h"

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/transactionscope.h"
#include "core/forms/formparts.h"
#include "core/forms/htmldelegate.h"
#include "core/messages.h"
#include "core/textcontrast.h"
#include "orders/ordernotes.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QPushButton *button(QWidget *parent, const char *name, const char *caption)
{
    auto *b = new QPushButton(TranslateText(caption), parent);
    b->setObjectName(QLatin1String(name));
    // With autoDefault off, a button that takes the focus does not become the Enter target; only
    // the one given setDefault answers Enter.
    b->setAutoDefault(false);
    return b;
}

QLabel *heading(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("lblFormCaption"));
    QFont f = l->font();
    f.setBold(true);
    f.setPixelSize(16);
    l->setFont(f);
    return l;
}

// The clipboard pictures of a line: a red cross, an orange exclamation mark
// or a green tick.
QIcon statusIcon(int status)
{
    // One icon per status, drawn on first request and then reused from the static array; the
    // array's size means status must be 0, 1 or 2.
    static QIcon icons[3];
    if (icons[status].isNull()) {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(120, 90, 40));
        p.setBrush(QColor(245, 235, 210));
        p.drawRect(2, 2, 11, 13);
        p.setBrush(QColor(160, 160, 160));
        p.drawRect(5, 1, 5, 3);
        // Red for status 0, orange for 1, green for anything else.
        QPen mark(status == 0 ? QColor(220, 0, 0) : status == 1 ? QColor(255, 140, 0) : QColor(0, 160, 0), 2);
        p.setPen(mark);
        if (status == 0) {
            p.drawLine(5, 6, 10, 12);
            p.drawLine(10, 6, 5, 12);
        } else if (status == 1) {
            p.drawLine(8, 5, 8, 10);
            p.drawPoint(8, 13);
        } else {
            p.drawLine(4, 9, 7, 12);
            p.drawLine(7, 12, 12, 5);
        }
        p.end();
        icons[status] = QIcon(pm);
    }
    return icons[status];
}

const char *statusText(int status)
{
    // Any status other than 1 or 2 reads as nothing received; callers translate the English text.
    return status == 2 ? "Fully received" : status == 1 ? "Partly received" : "Nothing received";
}

} // namespace

// -- received items -----------------------------------------------------------

TfrmEditReceivedOrderItems::TfrmEditReceivedOrderItems(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEditReceivedOrderItems"));
    setWindowTitle(TranslateText("Check-off Received Items"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    // The dialog opens at 830 by 420 pixels; the width may grow once the headings are measured.
    FormParts::openAtSize(this, QSize(830, 420));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading(this, TranslateText("Check-off Received Items")));
    layout->addWidget(new QLabel(TranslateText("Record full or partial delivery of Order Items"), this));

    // The table starts with no rows; LoadReceivedItems adds one row per loaded line.
    sgrdOrderItems = new QTableWidget(0, ColumnCount, this);
    sgrdOrderItems->setObjectName(QStringLiteral("sgrdOrderItems"));
    sgrdOrderItems->setAccessibleName(TranslateText("Order Items"));
    sgrdOrderItems->verticalHeader()->hide();
    sgrdOrderItems->verticalHeader()->setDefaultSectionSize(21);
    sgrdOrderItems->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: rgb(208, 215, 229); }"));
    // The widths add up to 790 pixels, which fits inside the 830-pixel starting width.
    const struct { const char *header; int width; } columns[ColumnCount] = {
        {"Status", 65}, {"Description", 200}, {"Order Code", 200}, {"Ordered", 75}, {"Order Units", 100},
        {"Fully Received", 75}, {"Received", 75}};
    QStringList headers;
    for (const auto &c : columns)
        headers << TranslateText(c.header);
    sgrdOrderItems->setHorizontalHeaderLabels(headers);
    for (int c = 0; c < ColumnCount; ++c)
        sgrdOrderItems->setColumnWidth(c, columns[c].width);
    // Longer headings than the English ones widen their columns, and the
    // window with them as far as its screen allows.
    const int columnsWidth = FormParts::fitColumnsToHeadings(sgrdOrderItems->horizontalHeader());
    const QMargins margins = layout->contentsMargins();
    // The new width is the larger of the current width and the columns plus both frame edges, a
    // vertical scroll bar and the layout's left and right margins.
    FormParts::openAtSize(this, QSize(qMax(width(), columnsWidth + 2 * sgrdOrderItems->frameWidth()
                                                        + sgrdOrderItems->verticalScrollBar()->sizeHint().width()
                                                        + margins.left() + margins.right()),
                                      height()));
    // Any trigger may start an edit, but only the Received column's items are editable, so only
    // quantities can be typed.
    sgrdOrderItems->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Tab goes on to the buttons below, also from a quantity being typed.
    FormParts::tabLeavesView(sgrdOrderItems);
    layout->addWidget(sgrdOrderItems, 1);

    auto *buttons = new QHBoxLayout;
    btnHelp = button(this, "btnHelp", "&Help");
    btnAllItemsArrived = button(this, "btnAllItemsArrived", "All Order Items have arrived complete");
    btnClose = button(this, "btnClose", "Close");
    // As the default button, Close answers Enter, so Enter stores the rows.
    btnClose->setDefault(true);
    btnCancel = button(this, "btnCancel", "Cancel");
    buttons->addWidget(btnHelp);
    buttons->addWidget(btnAllItemsArrived);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    connect(sgrdOrderItems, &QTableWidget::cellChanged, this, &TfrmEditReceivedOrderItems::sgrdOrderItemsChanged);
    connect(btnClose, &QPushButton::clicked, this, &TfrmEditReceivedOrderItems::btnCloseClick);
    // Cancel goes to the overridden reject(), which asks first; Escape reaches the same reject().
    connect(btnCancel, &QPushButton::clicked, this, &TfrmEditReceivedOrderItems::reject);
    connect(btnAllItemsArrived, &QPushButton::clicked, this, &TfrmEditReceivedOrderItems::btnAllItemsArrivedClick);
    // The dialog's object name is the help key.
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
}

bool TfrmEditReceivedOrderItems::LoadReceivedItems(int orderID)
{
    orderID_ = orderID;
    // The order ID is kept and the rows are read before the table is touched; a failed read still
    // builds the table from whatever rows_ holds, and only the result reports the failure.
    const bool ok = ::LoadReceivedItems(TdmOrders::dbKavelund(), orderID, rows_);
    ++filling_;
    sgrdOrderItems->setUpdatesEnabled(false);
    // Every cell gets an item before showRow fills the row, as showRow uses the items without
    // checking them.
    sgrdOrderItems->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r) {
        for (int c = 0; c < ColumnCount; ++c) {
            auto *item = new QTableWidgetItem;
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // Only the Fully Received column can be ticked and only Received can be edited; every
            // other cell is read-only.
            if (c == ColFullyReceived)
                flags |= Qt::ItemIsUserCheckable;
            if (c == ColReceived)
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            sgrdOrderItems->setItem(r, c, item);
        }
        showRow(r);
    }
    NameGridRows(sgrdOrderItems, ColDescription);
    sgrdOrderItems->setUpdatesEnabled(true);
    --filling_;
    return ok;
}

void TfrmEditReceivedOrderItems::showRow(int r)
{
    // Raised here as well so that a redraw from sgrdOrderItemsChanged does not re-enter it through
    // cellChanged.
    ++filling_;
    const TReceivedItemRow &row = rows_[size_t(r)];
    const int status = ReceivedItemStatus(row);
    auto *s = sgrdOrderItems->item(r, ColStatus);
    s->setIcon(statusIcon(status));
    // The status, the line's OrderItemsID and its Updated value are stored on the status cell
    // under their own roles.
    s->setData(Qt::UserRole, status);
    s->setToolTip(TranslateText(statusText(status)));
    // The accessible text gives the status in words, as the cell otherwise shows only an icon.
    s->setData(Qt::AccessibleTextRole, TranslateText(statusText(status)));
    sgrdOrderItems->item(r, ColDescription)->setText(row.Description);
    sgrdOrderItems->item(r, ColOrderCode)->setText(row.OrderCode);
    sgrdOrderItems->item(r, ColOrdered)->setText(QuantityText(row.Quantity));
    sgrdOrderItems->item(r, ColOrderUnits)->setText(row.OrderUnitsLabel);
    sgrdOrderItems->item(r, ColFullyReceived)->setCheckState(row.FullyReceived ? Qt::Checked : Qt::Unchecked);
    sgrdOrderItems->item(r, ColReceived)->setText(QuantityText(row.Received));
    s->setData(OrderItemIDRole, row.OrderItemsID);
    s->setData(UpdatedRole, row.Updated);
    // Done lines are struck out in grey; lines with nothing received are red.
    QFont font = sgrdOrderItems->font();
    QBrush colour = palette().brush(QPalette::WindowText);
    // The status test comes first, so a line with status 2 is struck out in grey even when its
    // Received value is 0.0.
    if (status == 2) {
        font.setStrikeOut(true);
        colour = QColor::fromRgb(QuietTextColour);
    } else if (row.Received == 0.0) {
        colour = QColor::fromRgb(AttentionTextColour);
    }
    for (int c = 0; c < ColumnCount; ++c) {
        sgrdOrderItems->item(r, c)->setFont(font);
        sgrdOrderItems->item(r, c)->setForeground(colour);
    }
    --filling_;
}

void TfrmEditReceivedOrderItems::sgrdOrderItemsChanged(int r, int column)
{
    // Changes made during filling are the code's own, and rows outside rows_ are ignored.
    if (filling_ > 0 || r < 0 || r >= int(rows_.size()))
        return;
    TReceivedItemRow &row = rows_[size_t(r)];
    if (column == ColFullyReceived) {
        const bool checked = sgrdOrderItems->item(r, column)->checkState() == Qt::Checked;
        // SetRowBox runs only when the tick differs from the row, but the row is always redrawn so
        // the status, icon and colours match the row.
        if (checked != row.FullyReceived)
            SetRowBox(row, checked);
        showRow(r);
    } else if (column == ColReceived) {
        const QString typed = sgrdOrderItems->item(r, column)->text();
        // The typed text is checked against the ordered quantity, and the result gives its kind,
        // value, fully-received state and any message.
        const ReceivedEntry e = ValidateReceivedQuantity(typed, row.Quantity);
        if (e.kind == ReceivedEntry::NotANumber) {
            ShowInfoMessage(e.message);
            // The stored value stays; the cell opens again for a correction.
            showRow(r);
            QTableWidgetItem *cell = sgrdOrderItems->item(r, column);
            sgrdOrderItems->setCurrentItem(cell);
            // The cell is reopened for editing only while the dialog is visible.
            if (isVisible())
                sgrdOrderItems->editItem(cell);
            return;
        }
        // A message for an accepted entry is shown, and its value is still applied.
        if (!e.message.isEmpty())
            ShowInfoMessage(e.message);
        SetRowReceived(row, e.value, e.fullyReceived);
        showRow(r);
    }
}

void TfrmEditReceivedOrderItems::btnAllItemsArrivedClick()
{
    sgrdOrderItems->setUpdatesEnabled(false);
    // Marks every row in memory only; nothing is stored until Close.
    MarkAllReceived(rows_);
    for (int r = 0; r < int(rows_.size()); ++r)
        showRow(r);
    sgrdOrderItems->setUpdatesEnabled(true);
}

void TfrmEditReceivedOrderItems::btnCloseClick()
{
    // Taking the focus ends a pending cell edit, which validates it.
    btnClose->setFocus();
    QString failed;
    // Created before the save so that it can report whether any write was refused during it.
    const RefusedWrites refused(TdmOrders::dbKavelund());
    if (!SaveReceivedItems(TdmOrders::dbKavelund(), rows_, &failed)) {
        // Another computer changed the order, and the user has been told:
        // trying again cannot store these lines.
        if (refused.any()) {
            // QDialog::reject skips the overridden reject and its exit question, so the dialog
            // closes as cancelled and the caller reloads nothing.
            QDialog::reject();
            return;
        }
        QString text = TranslateText("An error occurred while updating the Order Items Received information.");
        if (!failed.isEmpty())
            text += QStringLiteral("\n\n") + failed;
        ShowInfoMessage(text);
        // Any other failure keeps the dialog and its edits open so Close can be tried again.
        return;
    }
    accept();
}

void TfrmEditReceivedOrderItems::reject()
{
    // Anything but Yes keeps the dialog open with its edits.
    if (ShowTaskMessage(TranslateText("Do you wish to exit without saving any Received Order Items changes?"),
                        IconInformation, ButtonYes | ButtonNo)
        != mrYes)
        return;
    QDialog::reject();
}

bool ShowReceivedItemsDialog(QWidget *owner, int orderID)
{
    TfrmEditReceivedOrderItems dialog(owner);
    dialog.LoadReceivedItems(orderID);
    ModalDialogScope modal;
    // True only when the dialog was accepted, which happens only after the rows were stored.
    return dialog.exec() == QDialog::Accepted;
}

// -- invoices and payments ------------------------------------------------------

TfrmInvoicesAndPayments::TfrmInvoicesAndPayments(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInvoicesAndPayments"));
    setWindowTitle(TranslateText("Invoices & Payments"));
    auto *layout = new QVBoxLayout(this);
    lblFormCaption = heading(this, TranslateText("Invoices & Payments"));
    layout->addWidget(lblFormCaption);
    cbInvoiced = new QCheckBox(TranslateText("The Invoice for this Order has been received"), this);
    cbInvoiced->setObjectName(QStringLiteral("cbInvoiced"));
    cbPaid = new QCheckBox(TranslateText("Full payment has been sent"), this);
    cbPaid->setObjectName(QStringLiteral("cbPaid"));
    layout->addWidget(cbInvoiced);
    layout->addWidget(cbPaid);
    auto *buttons = new QHBoxLayout;
    btnHelp = button(this, "btnHelp", "&Help");
    btnNext = button(this, "btnNext", "Finish");
    btnCancel = button(this, "btnCancel", "Cancel");
    // As the default button, Finish answers Enter.
    btnNext->setDefault(true);
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnNext);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    // Paying implies the invoice came; clearing paid leaves the invoice alone.
    connect(cbPaid, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            cbInvoiced->setChecked(true);
    });
    connect(btnNext, &QPushButton::clicked, this, &TfrmInvoicesAndPayments::btnNextClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
}

void TfrmInvoicesAndPayments::btnNextClick()
{
    // For example, tick Paid (Invoiced ticks with it), untick Invoiced, then press Finish: the
    // question appears, and No keeps the dialog open.
    if (PaidButNotInvoiced(cbInvoiced->isChecked(), cbPaid->isChecked())
        && ShowTaskMessage(TranslateText("You have indicated that your Order has been paid but no Invoice has been "
                                         "received.  Do you wish to continue?"),
                           IconQuestion, ButtonYes | ButtonNo)
               != mrYes)
        return;
    // Accepting stores nothing; the caller reads both boxes afterwards.
    accept();
}

// -- order notes ------------------------------------------------------------------

TfrmOrdersNotes::TfrmOrdersNotes(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOrdersNotes"));
    setWindowTitle(TranslateText("Notes"));
    // Opens at 460 by 150 pixels.
    FormParts::openAtSize(this, QSize(460, 150));
    auto *layout = new QVBoxLayout(this);
    lblFormCaption = heading(this, TranslateText("Notes"));
    layout->addWidget(lblFormCaption);
    auto *label = new QLabel(TranslateText("&Note:"), this);
    txtOrderNoteEntry = new QLineEdit(this);
    txtOrderNoteEntry->setObjectName(QStringLiteral("txtOrderNoteEntry"));
    txtOrderNoteEntry->setMaxLength(255);
    // The buddy lets the label's mnemonic move the focus to the edit.
    label->setBuddy(txtOrderNoteEntry);
    layout->addWidget(label);
    layout->addWidget(txtOrderNoteEntry);
    auto *buttons = new QHBoxLayout;
    btnHelp = button(this, "btnHelp", "&Help");
    btnFinish = button(this, "btnFinish", "Finish");
    btnCancel = button(this, "btnCancel", "Cancel");
    btnFinish->setDefault(true);
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnFinish);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnFinish, &QPushButton::clicked, this, &TfrmOrdersNotes::btnFinishClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
}

bool TfrmOrdersNotes::LoadOrderNote(int orderID)
{
    orderID_ = orderID;
    const TOrderNote note = ::LoadOrderNote(TdmOrders::dbKavelund(), orderID);
    // When no note is found the edit and both captions stay as built, and false is returned.
    if (!note.found)
        return false;
    // loadedNote_ keeps the note as loaded; SaveOrderNote receives it along with the new text.
    loadedNote_ = note.note;
    txtOrderNoteEntry->setText(note.note);
    const QString caption = TranslateText("Notes for %1").arg(note.numberText);
    setWindowTitle(caption);
    lblFormCaption->setText(caption);
    return true;
}

QString TfrmOrdersNotes::noteText() const
{
    return txtOrderNoteEntry->text();
}

void TfrmOrdersNotes::btnFinishClick()
{
    const RefusedWrites refused(TdmOrders::dbKavelund());
    if (!SaveOrderNote(TdmOrders::dbKavelund(), orderID_, loadedNote_, noteText())) {
        if (refused.any()) {
            // A refused write closes the dialog as cancelled, so NotesClick changes neither the
            // order's note nor its PDF.
            reject();
            return;
        }
        // Any other failure keeps the dialog open so Finish can be tried again.
        ShowInfoMessage(TranslateText("An error occurred while saving the Order Notes."));
        return;
    }
    // Accepting only follows a successful save, which is when NotesClick updates the order and its
    // PDF.
    accept();
}
