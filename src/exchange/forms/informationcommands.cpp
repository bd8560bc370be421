/*
 * Wires the Help menu's information commands and the order pop-up's IIF export into the order
 * command host. InstallInformationCommands binds each command name to a handler and hides the
 * export item until a menu that carries it is about to open. The export runs inside a
 * GuardedCommand and takes the selection again once the command has begun. It then builds the file
 * bytes and the list of values the importer would read changed, and asks before going on if that
 * list is not empty. Last, it lets the user choose a save path, writes the whole file in one call
 * and reports the outcome.
 */
#include "exchange/forms/informationcommands.h"

#include "core/forms/dialoghelpers.h"
#include "core/forms/formparts.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/messages.h"
#include "exchange/forms/exchangeservices.h"
#include "exchange/forms/informationdialogs.h"
#include "exchange/quickbooksexport.h"
#include "orders/forms/ordercommandhost.h"
#include "orders/orderrecords.h"
#include "platform/wholefile.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

namespace {

using FormParts::text;

// The export is offered for the purchase order under the pop-up, not for a
// quote request (QuickBooks' purchase orders have no counterpart of it).
void offerForPurchaseOrders(OrderCommandHost &host, QAction *exportItem)
{
    // The item starts hidden and is shown only by a menu's aboutToShow check below, so wherever no
    // such check runs it stays hidden.
    exportItem->setVisible(false);
    for (QObject *shownIn : exportItem->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(shownIn)) {
            // The action is the connection context, so the slot goes away with the action; the
            // lambda holds host by reference, so host must outlive the action.
            QObject::connect(menu, &QMenu::aboutToShow, exportItem, [&host, exportItem] {
                const TOrder *order = host.selectedOrder();
                // No selection, or a quote request, hides the item for this opening of the menu.
                exportItem->setVisible(order && !order->Quote);
            });
        }
    }
}

} // namespace

void ExportOrderQuickbooksClick(OrderCommandHost &host)
{
    // A null selection ends the command before any GuardedCommand is created.
    const TOrder *selected = RequireSelectedOrder(host);
    if (!selected)
        return;
    // The action text is built from the purchase order number read before the command begins.
    GuardedCommand cmd(host, Right::None, ActionText(Actions::ExportOrderToQuickBooks, selected->PurchaseOrderNo));
    if (!cmd.begun())
        return;
    // Beginning may have read the orders again: take the selection anew, and
    // the file's text before the dialog, while the record is sure to be there.
    const TOrder *order = host.selectedOrder();
    // The selection can be gone after beginning; the command then ends silently.
    if (!order)
        return;
    // Built before any dialog opens, so the bytes reflect the order as it stood right after the
    // command began.
    const QByteArray file = IifOrderFile(*order);
    // QuickBooks would read some values changed, and two such names as one:
    // the user hears which before anything is written.
    const QList<IifReplacedValue> replaced = IifReplacedValues(*order);
    const QString replacedText = IifReplacedValuesText(replaced);
    // The user is asked only when some value is replaced; No is the default, and any answer but
    // Yes ends the command with nothing written.
    if (!replaced.isEmpty()
        && ShowTaskMessage(text("A QuickBooks IIF file cannot hold every letter of these values, and QuickBooks "
                                "will read them as shown:\r\n\r\n%1\r\n\r\nValues that differ only in these letters "
                                "reach QuickBooks as the same name.  Do you wish to export the Order all the same?")
                               .arg(replacedText),
                           IconWarning, ButtonYes | ButtonNo, ButtonNo)
            != mrYes)
        return;
    QFileDialog dialog(host.hostWindow(), text("Export Order to QuickBooks IIF"));
    dialog.setObjectName(QStringLiteral("sdlgExportQuickBooks"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(text("QuickBooks IIF (*.iif)"));
    dialog.setDefaultSuffix(QStringLiteral("iif"));
    dialog.selectFile(IifFileNameFor(*order));
    QString path = ChosenFile(dialog);
    // An empty path from the save dialog ends the command with nothing written.
    if (path.isEmpty())
        return;
    // Only a name with no extension gets one: "order 12" becomes "order 12.iif", while "order.txt"
    // is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".iif");
    QString error;
    // On failure the path is shown with native separators, followed by the error text that
    // WriteWholeFile filled in.
    if (!WriteWholeFile(path, file, &error)) {
        ShowTaskMessage(text("Your Order could not be exported to the file %1.\n\n%2")
                            .arg(QDir::toNativeSeparators(path), error),
                        IconError, ButtonOk);
        return;
    }
    // After a successful write, the replaced values are listed again so the user knows which names
    // changed in the file.
    if (!replaced.isEmpty()) {
        ShowTaskMessage(text("Your Order has been exported to QuickBooks IIF Format, with these values "
                             "changed:\r\n\r\n%1")
                            .arg(replacedText),
                        IconWarning, ButtonOk);
        return;
    }
    ShowTaskMessage(text("Your Order has been exported to QuickBooks IIF Format."), IconInformation, ButtonOk);
}

void InstallInformationCommands(OrderCommandHost &host)
{
    host.bindCommand(QStringLiteral("tbiAbout"), [&host] { ExchangeServices::ShowAbout(host.hostWindow()); });
    host.bindCommand(QStringLiteral("tbiTipOfTheDay"), [&host] { ExchangeServices::ShowTips(host.hostWindow()); });
    host.bindCommand(QStringLiteral("tbiTutorial"), [&host] { ExchangeServices::ShowTutorial(host.hostWindow()); });
    host.bindCommand(QStringLiteral("tbiKavelundWebsite"), [] { OpenProductWebSite(); });
    host.bindCommand(QStringLiteral("tbiExportOrderQuickbooks"), [&host] { ExportOrderQuickbooksClick(host); });
    // The pop-up visibility check is installed only if the host has an action for the export
    // command.
    if (QAction *exportItem = host.command(QStringLiteral("tbiExportOrderQuickbooks")))
        offerForPurchaseOrders(host, exportItem);
}
