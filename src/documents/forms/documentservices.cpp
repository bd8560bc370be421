#include "documents/forms/documentservices.h"

#include "core/appglobals.h"
#include "core/messages.h"
#include "core/database/dmorders.h"
#include "core/forms/htmldelegate.h"
#include "core/programimages.h"
#include "documents/forms/mailcommands.h"
#include "documents/forms/mailwindowparts.h"
#include "documents/forms/orderdocumentcommands.h"
#include "documents/forms/sentemaillog.h"
#include "documents/mail/mailaccounts.h"
#include "documents/mail/sentmaillog.h"
#include "documents/mail/sentmaillogmodel.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/orderrecords.h"
#include "documents/forms/reportpreview.h"
#include "documents/reportengine.h"
#include "documents/testreport.h"
#include "orders/forms/ordercommandhost.h"

#include <QLabel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QHeaderView>
#include <QEvent>
#include <QTableView>
#include <QTableWidget>

#include <memory>

namespace {

std::function<QString()> &printerSource()
{
    static std::function<QString()> source;
    return source;
}

// The printer chosen in Print Setup during this run; empty: the default.
QString &chosenPrinter()
{
    static QString name;
    return name;
}

} // namespace

namespace DocumentServices {

void ApplyReportPaperSize()
{
    SetReportFormsPaper(ReportPaperForSetting(App().Settings.Size));
}

bool CheckDefaultPrinter()
{
    if (App().Settings.DisableDefaultPrinterCheck)
        return true;
    const QString name = printerSource() ? printerSource()() : QPrinterInfo::defaultPrinterName();
    if (!name.isEmpty())
        return true;
    ShowInfoMessage(TranslateText(QStringLiteral("PROGRAM_NAME has been unable to detect a Default Printer on your PC."))
                    + QStringLiteral("\n\n")
                    + TranslateText(QStringLiteral("Please select a Default Printer before trying to Print or Email PDF's, "
                                                   "or generate Purchase Orders and Reports."))
                    + QStringLiteral("\n\n")
                    + TranslateText(QStringLiteral("To disable the Default Printer Check, please go to the "
                                                   "Troubleshooting Tab in the Tools->Options menu.")));
    return false;
}

void SetDefaultPrinterSource(std::function<QString()> source)
{
    printerSource() = std::move(source);
}

std::unique_ptr<QPrinter> NewReportPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!chosenPrinter().isEmpty())
        printer->setPrinterName(chosenPrinter());
    return printer;
}

bool RunPrintSetup(QWidget *owner, QPrinter &printer)
{
    QPrintDialog dialog(&printer, owner);
    int result;
    {
        ModalDialogScope modal;
        result = dialog.exec();
    }
    if (result != QDialog::Accepted)
        return false;
    chosenPrinter() = printer.printerName();
    return true;
}

void InstallEmailAccountMenu(QToolButton *button, QLabel *picture)
{
    auto *menu = new EmailAccountMenu(button, QStringLiteral("popupmenuEmailAccount"),
                                      TranslateText("Select your Email Account"));
    const QImage blank = ProgramResourceImage(QStringLiteral("TOP_EMAIL")).toImage();
    QPointer<QLabel> shown(picture);
    QPointer<EmailAccountMenu> items(menu);
    // DrawEmailAccountName on every choice, so a switch made in a mail
    // window shows here too.
    QObject::connect(&CurrentEmailAccounts(), &EmailAccountSelection::selectionMade, menu, [shown, items, blank] {
        if (items)
            items->sync();
        if (shown) {
            shown->setPixmap(QPixmap::fromImage(DrawEmailAccountName(blank, EmailAccountMenu::currentCaption())));
            shown->setAccessibleName(EmailAccountMenu::currentCaption());
        }
    });
    CurrentEmailAccounts().announce();
}

void RefreshEmailAccountItems(QWidget *, bool selectDefault)
{
    // After the options closed the account is not questioned again: asking
    // would open the options from inside their own command. The captions and
    // the name on the top bar follow the new settings.
    if (selectDefault)
        CurrentEmailAccounts().RefreshEmailAccountItems(true);
    else
        CurrentEmailAccounts().announce();
}

namespace {

QTableWidget *grid(QWidget *mainWindow, const char *name)
{
    return mainWindow ? mainWindow->findChild<QTableWidget *>(QLatin1String(name)) : nullptr;
}

void initGrid(QTableWidget *g, const QStringList &headers, const QList<int> &widths)
{
    if (!g)
        return;
    if (!qobject_cast<HtmlItemDelegate *>(g->itemDelegate()))
        g->setItemDelegate(new HtmlItemDelegate(g));
    g->setColumnCount(int(headers.size()));
    // The headers come in English, as the log's own list keeps them.
    QStringList captions;
    for (const QString &header : headers)
        captions << TranslateText(header);
    g->setHorizontalHeaderLabels(captions);
    g->horizontalHeader()->show();
    for (int i = 0; i < widths.size() && i < headers.size(); ++i)
        g->setColumnWidth(i, widths.at(i));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
}

// The all-mails view's rows: as the dialogs list them.
SentEmailLogModel *allMailsModel(QTableView *view)
{
    return view ? qobject_cast<SentEmailLogModel *>(view->model()) : nullptr;
}

void fillAllMails(QTableView *view, SentEmailLogRows rows)
{
    if (SentEmailLogModel *model = allMailsModel(view))
        model->setRows(std::move(rows), App().Settings);
}

// Fills the all-mails view, or, while its tab is hidden, when it is next
// shown, with the list as it was when asked: read meanwhile on another
// thread, as a long history logs a hundred thousand mails.
class AllMailsFiller : public QObject
{
public:
    static AllMailsFiller &of(QTableView *g)
    {
        auto *filler = static_cast<AllMailsFiller *>(g->findChild<QObject *>(QLatin1String(Name), Qt::FindDirectChildrenOnly));
        if (!filler) {
            filler = new AllMailsFiller(g);
            filler->setObjectName(QLatin1String(Name));
            g->installEventFilter(filler);
        }
        return *filler;
    }
    void fill(QTableView *g)
    {
        // A read still running for an earlier call stops.
        readAhead_.reset();
        stale_ = false;
        if (g->isVisible())
            fillAllMails(g, LoadAllSentEmails(TdmOrders::dbKavelund()));
        else
            readAhead_ = std::make_unique<AllSentEmailsReadAhead>(TdmOrders::dbKavelund());
    }
    // Read when next shown, on this thread, rather than ahead. A read
    // begun earlier is left to be dropped then: stopping it and freeing its
    // rows here cost the command itself a tenth of its time.
    void fillWhenShown(QTableView *g)
    {
        if (g->isVisible()) {
            fill(g);
            return;
        }
        stale_ = true;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && stale_) {
            stale_ = false;
            readAhead_.reset();
            fillAllMails(static_cast<QTableView *>(watched), LoadAllSentEmails(TdmOrders::dbKavelund()));
        } else if (event->type() == QEvent::Show && readAhead_) {
            const std::unique_ptr<AllSentEmailsReadAhead> readAhead = std::move(readAhead_);
            fillAllMails(static_cast<QTableView *>(watched), readAhead->take(TdmOrders::dbKavelund()));
        }
        return false;
    }

private:
    static constexpr char Name[] = "allMailsFiller";
    explicit AllMailsFiller(QObject *parent)
        : QObject(parent)
    {
    }
    // While the view waits for its tab: the list being read, or that it is
    // to be read.
    std::unique_ptr<AllSentEmailsReadAhead> readAhead_;
    bool stale_ = false;
};

// One order's mails as HTML cells for the grid's delegate; each row keeps
// its EMailID and its order number.
void fillGrid(QTableWidget *g, const SentEmailLogRows &rows)
{
    if (!g)
        return;
    g->setRowCount(0);
    g->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const TSentEmailLogRow row = rows.at(r);
        const QStringList cells = OrderSentEmailCells(row, App().Settings);
        for (int c = 0; c < cells.size() && c < g->columnCount(); ++c) {
            auto *item = new QTableWidgetItem;
            SetCellText(item, cells.at(c));
            item->setData(Qt::UserRole, row.EMailID);
            item->setData(Qt::UserRole + 1, row.Number);
            g->setItem(r, c, item);
        }
    }
}

} // namespace

void InitOrderSentEmailGrid(QWidget *mainWindow)
{
    initGrid(grid(mainWindow, "sgrdOrderSentEmailLog"), OrderSentEmailHeaders(), OrderSentEmailWidths());
}

void InitAllSentEmailGrid(QWidget *mainWindow)
{
    auto *view = mainWindow ? mainWindow->findChild<QTableView *>(QStringLiteral("sgrdAllSentEmailLog")) : nullptr;
    if (!view)
        return;
    auto *model = allMailsModel(view);
    if (!model) {
        model = new SentEmailLogModel(SentEmailLogModel::AllOrders, view);
        view->setModel(model);
    }
    if (!qobject_cast<HtmlItemDelegate *>(view->itemDelegate()))
        view->setItemDelegate(new HtmlItemDelegate(view));
    view->horizontalHeader()->show();
    const QList<int> widths = model->columnWidths();
    for (int i = 0; i < widths.size(); ++i)
        view->setColumnWidth(i, widths.at(i));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
}

void FillOrderSentEmailGrid(QWidget *mainWindow, const TOrder *order)
{
    QTableWidget *g = grid(mainWindow, "sgrdOrderSentEmailLog");
    if (!order) {
        fillGrid(g, {});
        return;
    }
    fillGrid(g, LoadOrderSentEmails(TdmOrders::dbKavelund(), order->SupplierID, order->OrderID));
}

namespace {

QTableView *allMailsView(QWidget *mainWindow)
{
    return mainWindow ? mainWindow->findChild<QTableView *>(QStringLiteral("sgrdAllSentEmailLog")) : nullptr;
}

} // namespace

void FillAllSentEmailGrid(QWidget *mainWindow)
{
    if (QTableView *g = allMailsView(mainWindow))
        AllMailsFiller::of(g).fill(g);
}

void AllSentEmailsChanged(QWidget *mainWindow)
{
    if (QTableView *g = allMailsView(mainWindow))
        AllMailsFiller::of(g).fillWhenShown(g);
}

void PreviewTestPage(QWidget *owner)
{
    TfrmTestReport testReport;
    PreviewReport(testReport.qrptTestReport, owner);
}

} // namespace DocumentServices

namespace {

void tbiPrintSetupClick(QWidget *owner)
{
    const std::unique_ptr<QPrinter> printer = DocumentServices::NewReportPrinter();
    DocumentServices::RunPrintSetup(owner, *printer);
    DocumentServices::ApplyReportPaperSize();
}

} // namespace

void InstallDocumentCommands(OrderCommandHost &host)
{
    host.bindCommand(QStringLiteral("tbiPrintSetup"), [&host] { tbiPrintSetupClick(host.hostWindow()); });
    host.bindCommand(QStringLiteral("tbiPreviewTestPage"), [&host] { DocumentServices::PreviewTestPage(host.hostWindow()); });
    InstallOrderDocumentCommands(host);
    InstallMailCommands(host);
}
