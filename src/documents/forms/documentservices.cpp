#include "documents/forms/documentservices.h"

#include "core/appglobals.h"
#include "core/messages.h"
#include "documents/forms/orderdocumentcommands.h"
#include "documents/forms/reportpreview.h"
#include "documents/reportengine.h"
#include "documents/testreport.h"
#include "orders/forms/ordercommandhost.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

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
    QString name;
    try {
        name = printerSource() ? printerSource()() : QPrinterInfo::defaultPrinterName();
    } catch (...) {
        return true;
    }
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

void RefreshEmailAccountItems(QWidget *, bool)
{
}

void InitOrderSentEmailGrid(QWidget *)
{
}

void InitAllSentEmailGrid(QWidget *)
{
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
}
