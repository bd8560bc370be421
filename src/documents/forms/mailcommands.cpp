/*
 * Binds the main window's mail commands to handlers. The handlers open the sent-mail log windows,
 * mail the supplier selected in the suppliers pane, or send a status mail about the selected
 * order. Each sending handler checks that an e-mail account is configured and runs the mail window
 * modally. Only when exec returns 6 does it read the sent-mail grids again, and the memos as well
 * for order mail. The handlers reach the window, the selection and the order tree through the
 * OrderCommandHost given to InstallMailCommands, which must outlive the bindings because every
 * lambda holds it by reference.
 */
#include "mailcommands.h"

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/messages.h"
#include "core/lock/guardedcommand.h"
#include "documents/forms/databasemailcommands.h"
#include "documents/forms/documentservices.h"
#include "documents/forms/mailwindowparts.h"
#include "documents/forms/sendmail.h"
#include "documents/mail/mailaccounts.h"
#include "reference/forms/supplierpane.h"
#include "documents/forms/sentemaillog.h"
#include "documents/mail/sentmaillog.h"
#include "documents/mail/sentmaillogmodel.h"
#include "orders/forms/ordercommandhost.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/orderrecords.h"

#include <QAction>
#include <QGuiApplication>
#include <QTableView>

namespace {

void tbiSentEmailLogClick(OrderCommandHost &host)
{
    // Without a selected order the command does nothing; the log window is built over that order.
    TOrder *order = host.selectedOrder();
    if (!order)
        return;
    TfrmSentEmailLog window(*order, App().Settings, TdmOrders::dbKavelund(), host.hostWindow());
    ModalDialogScope modal;
    window.exec();
}

void TBItem2Click(OrderCommandHost &host)
{
    TfrmAllSentEmails window(App().Settings, TdmOrders::dbKavelund(), host.hostWindow());
    ModalDialogScope modal;
    window.exec();
}

// The row's order becomes the selected one: the first loaded order whose
// number equals the row's number.
void sgrdAllSentEmailLogClickCell(OrderCommandHost &host, const QModelIndex &cell)
{
    if (!cell.isValid())
        return;
    const QString number = cell.data(SentEmailLogModel::NumberRole).toString();
    // numbers and ids are filled side by side, so the index that FindOrderForSentEmail returns
    // into numbers picks the matching id; a negative index leaves the selection unchanged.
    QStringList numbers;
    QList<int> ids;
    for (const auto &order : host.orderTree().LoadedOrders) {
        numbers << OrderDisplayNumber(*order);
        ids << order->OrderID;
    }
    const int found = FindOrderForSentEmail(numbers, number);
    if (found >= 0)
        host.orderTree().SelectOrderByID(ids.at(found));
}

// "Email this Supplier...": a plain mail to the supplier selected in the
// suppliers pane, logged without an order.
void tbiContactsEmailSupplierClick(OrderCommandHost &host)
{
    QWidget *window = host.hostWindow();
    // With no host window or no suppliers pane the id stays 0, and any id of 0 or below ends the
    // command before the guard is taken.
    auto *pane = window ? window->findChild<TSupplierPane *>() : nullptr;
    const int supplierId = pane ? pane->selectedSupplierID() : 0;
    if (supplierId <= 0)
        return;
    GuardedCommand cmd(host, Right::None, TranslateText("Email Supplier"));
    if (!cmd.begun() || !CurrentEmailAccounts().EnsureEmailAccountConfigured())
        return;
    int result = 7;
    {
        TfrmSendMail mail(App().Settings, TdmOrders::dbKavelund(), window);
        PrepareSupplierEmail(mail, TdmOrders::dbKavelund(), QString(), supplierId);
        ModalDialogScope modal;
        result = mail.exec();
    }
    // Only the all-mail grid is filled again, as this mail belongs to no order.
    if (result == 6)
        DocumentServices::FillAllSentEmailGrid(window);
}

// "E-mail an Update Request...": a status mail about the selected order.
void tbiOrderStatusEmailClick(OrderCommandHost &host)
{
    const TOrder *selected = host.selectedOrder();
    if (!selected)
        return;
    const TSettings &s = App().Settings;
    GuardedCommand cmd(host, Right::None,
                       TranslateText("%1 Email - %2").arg(s.EmailOrderUpdateRequestLabel, selected->PurchaseOrderNo));
    // The order is looked up again after the guard has begun; the label and number taken before
    // only name the command.
    TOrder *order = host.selectedOrder();
    if (!cmd.begun() || !order)
        return;
    // A quote takes entry 1 of the quote body texts and the quote label, an order entry 1 of the
    // supplier body texts and the order label.
    SendOrderStatusEmail(host, host.hostWindow(), *order, order->Quote ? s.SupplierQuoteEmail[1] : s.SupplierEmail[1],
                         order->Quote ? s.EmailQuoteUpdateRequestLabel : s.EmailOrderUpdateRequestLabel);
}

} // namespace

int SendOrderStatusEmail(OrderCommandHost &host, QWidget *owner, TOrder &order, const QString &text,
                         const QString &word)
{
    if (!CurrentEmailAccounts().EnsureEmailAccountConfigured())
        return -1;
    int result = 7;
    {
        // A null owner falls back to the host window.
        TfrmSendMail mail(App().Settings, TdmOrders::dbKavelund(), owner ? owner : host.hostWindow());
        PrepareOrderStatusEmail(mail, order, text, word);
        ModalDialogScope modal;
        result = mail.exec();
    }
    // Any result but 6 counts as not sent, and then nothing is refreshed.
    if (result != 6)
        return -1;
    RefreshAfterOrderMail(host);
    return 1;
}

void RefreshAfterOrderMail(OrderCommandHost &host)
{
    host.reloadOrderMemos();
    DocumentServices::FillOrderSentEmailGrid(host.hostWindow(), host.selectedOrder());
    DocumentServices::FillAllSentEmailGrid(host.hostWindow());
}

void InstallMailCommands(OrderCommandHost &host)
{
    host.bindCommand(QStringLiteral("tbiSentEmailLog"), [&host] { tbiSentEmailLogClick(host); });
    host.bindCommand(QStringLiteral("TBItem2"), [&host] { TBItem2Click(host); });
    host.bindCommand(QStringLiteral("tbiContactsEmailSupplier"), [&host] { tbiContactsEmailSupplierClick(host); });
    host.bindCommand(QStringLiteral("tbiOrderStatusEmail"), [&host] { tbiOrderStatusEmailClick(host); });
    // The account guard's "configure now?" opens the options for as long as
    // the window lives.
    if (QWidget *window = host.hostWindow())
        QObject::connect(&CurrentEmailAccounts(), &EmailAccountSelection::optionsWanted, window, [&host] {
            if (QAction *options = host.command(QStringLiteral("tbiOptions")))
                options->trigger();
        });
    // The grid is looked up once, here; a grid made later gets no click handler.
    if (QWidget *window = host.hostWindow())
        if (auto *grid = window->findChild<QTableView *>(QStringLiteral("sgrdAllSentEmailLog")))
            QObject::connect(grid, &QTableView::clicked, grid,
                             [&host](const QModelIndex &cell) { sgrdAllSentEmailLogClickCell(host, cell); });
    InstallDatabaseMailCommands(host);
}
