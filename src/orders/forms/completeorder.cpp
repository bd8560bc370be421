#include "orders/forms/completeorder.h"

#include "core/appglobals.h"
#include "core/database/transactionscope.h"
#include "core/forms/formparts.h"
#include "core/forms/htmldelegate.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/textcontrast.h"
#include "orders/forms/chartpreview.h"
#include "orders/forms/chartview.h"
#include "orders/forms/orderdocuments.h"
#include "orders/forms/wizarddriver.h"
#include "orders/orderloader.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

using FormParts::text;

namespace {

// The summary's chart background.
constexpr QRgb SummaryChartBackground = 0xFFF8E2E4;

// The headers are hidden, but a screen reader names the columns by them.
QTreeWidget *htmlTree(const char *name, const QStringList &columns, QWidget *parent)
{
    auto *tree = new QTreeWidget(parent);
    tree->setObjectName(QLatin1String(name));
    tree->setColumnCount(int(columns.size()));
    tree->setHeaderLabels(columns);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(true);
    tree->setItemDelegate(new HtmlItemDelegate(tree));
    return tree;
}

// The width a cell's markup takes on one line in the tree's font, with the
// room the delegate leaves around it.
int oneLineWidth(const QTreeWidget *tree, const QString &html)
{
    QTextDocument doc;
    doc.setDocumentMargin(HtmlItemDelegate::DocumentMargin);
    doc.setDefaultFont(tree->font());
    doc.setHtml(html);
    const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
    return int(std::ceil(doc.idealWidth())) + 2 * margin + 2;
}

// A row of HTML cells; a screen reader reads each cell's plain words.
QTreeWidgetItem *htmlRow(QTreeWidgetItem *item, const QStringList &cells)
{
    for (int c = 0; c < cells.size(); ++c)
        SetCellText(item, c, cells[c]);
    return item;
}

// The summary's texts name their colours as the rest of the program's
// trees once did ("clNavy"); the tree draws them in shades readable on white.
QString displayHtml(QString html)
{
    // Only the colour attributes: user text may hold anything.
    static const QRegularExpression navy(QStringLiteral("color=(\"?)clNavy"));
    static const QRegularExpression gray(QStringLiteral("color=(\"?)clGray"));
    static const QRegularExpression red(QStringLiteral("color=(\"?)clRed"));
    return html.replace(navy, QStringLiteral("color=\\1navy"))
        .replace(gray, QStringLiteral("color=\\1") + MarkupColour(QuietTextColour))
        .replace(red, QStringLiteral("color=\\1") + MarkupColour(AttentionTextColour));
}

} // namespace

TfrmCompleteOrder::TfrmCompleteOrder(QWidget *owner, TOrderWizard &wizard, const WizardModes &modes,
                                     OrderDocuments &documents)
    : QDialog(owner)
    , wizard_(wizard)
    , modes_(modes)
    , documents_(documents)
{
    setObjectName(QStringLiteral("TfrmCompleteOrder"));
    lblFormCaption = new QLabel(this);
    lblFormCaption->setObjectName(QStringLiteral("lblFormCaption"));
    QFont bold = lblFormCaption->font();
    bold.setBold(true);
    lblFormCaption->setFont(bold);

    grpDetails = new QGroupBox(text("Details"), this);
    // What a row shows and its amount; a line's key rides in Qt::UserRole.
    treePurchaseOrder = htmlTree("treePurchaseOrder", {text("Details"), text("Total")}, grpDetails);
    treePurchaseOrder->setAccessibleName(text("Details"));
    // The amounts take their width on one line (see FormShow); the captions
    // and item names take the rest, in as many lines as they need, measured
    // again whenever the width changes.
    treePurchaseOrder->header()->setStretchLastSection(false);
    treePurchaseOrder->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    connect(treePurchaseOrder->header(), &QHeaderView::sectionResized, treePurchaseOrder,
            &QTreeWidget::doItemsLayout, Qt::QueuedConnection);
    (new QVBoxLayout(grpDetails))->addWidget(treePurchaseOrder);

    grpPreview = new QGroupBox(text("Preview"), this);
    imgChart = new ChartView(grpPreview, false);
    imgChart->setObjectName(QStringLiteral("imgChart"));
    imgChart->setMinimumSize(300, 140);
    (new QVBoxLayout(grpPreview))->addWidget(imgChart);

    grpChanges = new QGroupBox(text("Impending Changes"), this);
    treeCustomer = htmlTree("treeCustomer", {text("Supplier changes")}, grpChanges);
    treeCustomer->setAccessibleName(text("Supplier changes"));
    treeProducts = htmlTree("treeProducts", {text("Product changes")}, grpChanges);
    treeProducts->setAccessibleName(text("Product changes"));
    auto *changes = new QVBoxLayout(grpChanges);
    changes->addWidget(treeCustomer);
    changes->addWidget(treeProducts);

    btnHelp = FormParts::button(text("&Help"), "btnHelp", this);
    btnCancel = FormParts::button(text("<< Back"), "btnCancel", this);
    btnFinish = FormParts::button(text("Finish"), "btnFinish", this);
    btnFinish->setDefault(true);
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(btnFinish, &QPushButton::clicked, this, [this] { btnFinishClick(); });

    auto *body = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(grpDetails, 1);
    left->addWidget(grpPreview, 1);
    body->addLayout(left, 3);
    body->addWidget(grpChanges, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnFinish);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblFormCaption);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    FormParts::openAtSize(this, QSize(820, 560));
}

void TfrmCompleteOrder::reject()
{
    done(mrCancel);
}

void TfrmCompleteOrder::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmCompleteOrder::fillTree(QTreeWidget *tree, const QList<TSummaryRow> &rows)
{
    tree->clear();
    for (const TSummaryRow &row : rows) {
        auto *item = htmlRow(new QTreeWidgetItem(tree), {displayHtml(row.Text)});
        item->setData(0, Qt::UserRole, row.Icon);
        for (const QString &child : row.Children)
            htmlRow(new QTreeWidgetItem(item), {displayHtml(child)});
    }
    tree->expandAll();
}

void TfrmCompleteOrder::FormShow()
{
    // Built afresh each time: a line or supplier changed after going back is
    // what Finish writes, so it is what the user must see.
    const TItemsMasks masks = TItemsMasks::program();
    summary_ = modes_.ExistingOrder && !modes_.CopyMode ? BuildEditedOrderSummary(wizard_, modes_, masks)
                                                        : BuildNewOrderSummary(wizard_.db(), wizard_, modes_, masks);
    TOrder &order = wizard_.order();
    treePurchaseOrder->clear();
    for (const TSummaryLineRow &line : summary_.LineRows) {
        auto *item = htmlRow(new QTreeWidgetItem(treePurchaseOrder), {line.Name, line.Amount});
        item->setData(0, Qt::UserRole, line.OrderItemsID);
    }
    for (const auto &row : summary_.TotalRows)
        htmlRow(new QTreeWidgetItem(treePurchaseOrder), {displayHtml(row.first), displayHtml(row.second)});
    int amounts = 0;
    for (int r = 0; r < treePurchaseOrder->topLevelItemCount(); ++r)
        amounts = qMax(amounts, oneLineWidth(treePurchaseOrder, treePurchaseOrder->topLevelItem(r)->text(1)));
    treePurchaseOrder->setColumnWidth(1, amounts);
    fillTree(treeCustomer, summary_.SupplierRows);
    fillTree(treeProducts, summary_.ProductRows);

    const TSummaryCaptions captions = SummaryCaptions(order, modes_);
    lblFormCaption->setText(captions.Heading);
    setWindowTitle(captions.Caption);

    if (treePurchaseOrder->topLevelItemCount() > 0)
        treePurchaseOrder->setCurrentItem(treePurchaseOrder->topLevelItem(0));
    order.ProgressChart().BackgroundColour = SummaryChartBackground;
    DrawChartPreview(*imgChart, &order.ProgressChart());
}

void TfrmCompleteOrder::btnFinishClick()
{
    btnFinish->setEnabled(false);
    auto again = qScopeGuard([this] { btnFinish->setEnabled(true); });
    QList<int> written;
    const RefusedWrites refused(wizard_.db());
    if (!FinishOrderWizard(wizard_.db(), wizard_, modes_, summary_.Supplier, App().Settings, App().DocumentsFolder,
                           written)) {
        // Another computer changed the order or took the lock: the user has
        // been told, and Finish again would meet the same.
        if (refused.any())
            done(mrCancel);
        return;
    }
    saveWrittenPdfs(written);
    // One document to look at: not after several quote requests.
    const bool offer = App().Settings.PreviewOrderPrintout
        && (!modes_.MultiQuoteMode || wizard_.QuoteRequests.size() == 1);
    const bool quote = modes_.QuoteMode;
    if (offer
        && ShowTaskMessage(quote ? text("Would you like to Preview your Quote Request?")
                                 : text("Would you like to Preview your Purchase Order?"),
                           IconQuestion, ButtonYes | ButtonNo)
               == mrYes
        && !documents_.previewOrder(this, wizard_.order()))
        ShowInfoMessage(quote ? text("An error occurred while Previewing your Quote Request.")
                              : text("An error occurred while Previewing your Purchase Order."));
    done(mrYes);
}

void TfrmCompleteOrder::saveWrittenPdfs(const QList<int> &written)
{
    const TOrder &last = wizard_.order();
    for (const int orderID : written) {
        // The working order carries the last one written; the requests of a
        // multiple-quote run before it are read back as stored.
        if (orderID == last.OrderID) {
            documents_.saveOrderPdf(last);
            continue;
        }
        TOrder order;
        if (TOrderLoader(wizard_.db()).LoadOrderByID(orderID, order) && order.OrderID == orderID)
            documents_.saveOrderPdf(order);
    }
}
