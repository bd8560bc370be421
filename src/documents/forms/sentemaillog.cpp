/*
 * Two read-only windows over a SentEmailLogModel: one limited to a single order's supplier and
 * order IDs, one listing every order. Both build their list with logTree and their Help/Close row
 * with buttonRow. On each show event they load the rows from the database and pass them to the
 * model, unless ClosedForDamage returns true. Close ends either window with result 1.
 */
#include "sentemaillog.h"

#include "core/forms/dialoghelpers.h"
#include "core/forms/formparts.h"
#include "core/forms/htmldelegate.h"
#include "core/messages.h"
#include "orders/orderrecords.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Rows are selected whole and never edited; cells are painted by HtmlItemDelegate.
QTreeView *logTree(QWidget *parent, SentEmailLogModel *model)
{
    auto *tree = new QTreeView(parent);
    tree->setObjectName(QStringLiteral("tvSentEmails"));
    tree->setRootIsDecorated(false);
    tree->setUniformRowHeights(true);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setItemDelegate(new HtmlItemDelegate(tree));
    // The model must be set before the widths are applied, because the header gets its sections
    // from the model.
    tree->setModel(model);
    tree->setAccessibleName(FormParts::text("Sent Emails"));
    const QList<int> widths = model->columnWidths();
    for (int c = 0; c < widths.size(); ++c)
        tree->header()->resizeSection(c, widths.at(c));
    // Runs after the model's widths are applied.
    FormParts::fitColumnsToHeadings(tree->header());
    return tree;
}

// Fills help and close through the pointers and returns the row for the caller to add.
QHBoxLayout *buttonRow(QDialog *dialog, QPushButton **help, QPushButton **close)
{
    *help = FormParts::button(FormParts::text("&Help"), "btnHelp", dialog);
    *close = FormParts::button(FormParts::text("Close"), "btnClose", dialog);
    (*close)->setDefault(true);
    // The help page is picked from the dialog's objectName, read at click time, so the names set
    // in the constructors decide which page opens.
    QObject::connect(*help, &QPushButton::clicked, dialog, [dialog] { ShowHelpFile(dialog->objectName()); });
    QObject::connect(*close, &QPushButton::clicked, dialog, [dialog] { dialog->done(1); });
    auto *row = new QHBoxLayout;
    row->addWidget(*help);
    row->addStretch();
    row->addWidget(*close);
    return row;
}

} // namespace

TfrmSentEmailLog::TfrmSentEmailLog(const TOrder &order, const TSettings &settings, const QSqlDatabase &db,
                                   QWidget *parent)
    : QDialog(parent), settings_(settings), db_(db), supplierId_(order.SupplierID), orderId_(order.OrderID),
      model_(new SentEmailLogModel(SentEmailLogModel::OneOrder, this))
{
    setObjectName(QStringLiteral("frmSentEmailLog"));
    setWindowTitle(FormParts::text("Sent Email Log"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FormParts::headerPanel(this, FormParts::text("Sent Email Log")));
    auto *forRow = new QHBoxLayout;
    auto *forLabel = new QLabel(FormParts::text("Sent Email Log for:"), this);
    // A quote shows its quote number, any other order its purchase order number; plain text format
    // keeps the stored number from being read as markup.
    lblSupplierName = new QLabel(order.Quote ? order.QuoteNumber : order.PurchaseOrderNo, this);
    lblSupplierName->setObjectName(QStringLiteral("lblSupplierName"));
    lblSupplierName->setTextFormat(Qt::PlainText);
    QFont bold = lblSupplierName->font();
    bold.setBold(true);
    lblSupplierName->setFont(bold);
    forRow->addWidget(forLabel);
    forRow->addWidget(lblSupplierName);
    forRow->addStretch();
    layout->addLayout(forRow);
    tvSentEmails = logTree(this, model_);
    forLabel->setBuddy(tvSentEmails);
    layout->addWidget(tvSentEmails, 1);
    layout->addLayout(buttonRow(this, &btnHelp, &btnClose));
    FormParts::openAtSize(this, QSize(760, 400));
}

// FormShow runs on every show, so showing the window again reloads the list.
void TfrmSentEmailLog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmSentEmailLog::FormShow()
{
    // A failed query leaves the list empty; the window tells nothing more.
    // What a damaged file gave is not shown as the mails sent.
    const SentEmailLogRows rows = LoadOrderSentEmails(db_, supplierId_, orderId_);
    if (!ClosedForDamage(this))
        model_->setRows(rows, settings_);
}

TfrmAllSentEmails::TfrmAllSentEmails(const TSettings &settings, const QSqlDatabase &db, QWidget *parent)
    : QDialog(parent), settings_(settings), db_(db), model_(new SentEmailLogModel(SentEmailLogModel::AllOrders, this))
{
    setObjectName(QStringLiteral("frmAllSentEmails"));
    // Only the first heading is replaced, which needs AllSentEmailHeaders to return at least one
    // entry.
    QStringList headers = AllSentEmailHeaders();
    headers[0] = QStringLiteral("Purchase Order/Quote Request");
    model_->setHeaders(headers);
    setWindowTitle(FormParts::text("All Sent Emails Log"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FormParts::headerPanel(this, FormParts::text("All Sent Emails Log")));
    tvSentEmails = logTree(this, model_);
    layout->addWidget(tvSentEmails, 1);
    layout->addLayout(buttonRow(this, &btnHelp, &btnClose));
    FormParts::openAtSize(this, QSize(840, 400));
}

// As in TfrmSentEmailLog, every show reloads all logged mails.
void TfrmAllSentEmails::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmAllSentEmails::FormShow()
{
    const SentEmailLogRows rows = LoadAllSentEmails(db_);
    if (!ClosedForDamage(this))
        model_->setRows(rows, settings_);
}
