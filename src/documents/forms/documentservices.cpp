#include "documents/forms/documentservices.h"

#include "core/appglobals.h"
#include "orders/forms/ordercommandhost.h"

#include <QPrintDialog>
#include <QPrinter>

namespace DocumentServices {

void ApplyReportPaperSize()
{
}

void RefreshEmailAccountItems(QWidget *, bool)
{
}

void InitOrderSentEmailGrid(QWidget *)
{
}

void InitAllSentEmailGrid(QWidget *)
{
}

} // namespace DocumentServices

namespace {

void tbiPrintSetupClick(QWidget *owner)
{
    QPrinter printer;
    QPrintDialog dialog(&printer, owner);
    {
        ModalDialogScope modal;
        dialog.exec();
    }
    DocumentServices::ApplyReportPaperSize();
}

} // namespace

void InstallDocumentCommands(OrderCommandHost &host)
{
    host.bindCommand(QStringLiteral("tbiPrintSetup"), [&host] { tbiPrintSetupClick(host.hostWindow()); });
}
