#pragma once

#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QToolButton;
class QWidget;
class OrderCommandHost;
class TOrder;

// What the main window asks of the documents and e-mail parts of the program.
// Each does the least until its own forms exist.
namespace DocumentServices {
// Sets the paper of the report forms from the paper size setting ([Paper]
// Size: 1 Letter, anything else A4). The one place that paper is chosen.
void ApplyReportPaperSize();
// True when printing may go on: at once when the check is switched off
// (DisableDefaultPrinterCheck), else when the system has a default printer;
// without one the user is told how to set one and false is returned. Only
// printing needs one: the preview, PDF files and e-mail attachments do not
// ask.
bool CheckDefaultPrinter();
// Where CheckDefaultPrinter learns the default printer's name (empty: none);
// tests put a stand-in here. An empty function goes back to the system's.
void SetDefaultPrinterSource(std::function<QString()> source);
// The printer that reports print on: the one chosen in Print Setup, else
// the system's default.
std::unique_ptr<QPrinter> NewReportPrinter();
// The print set-up dialog on printer; a confirmed choice is also the printer
// of later reports. False when it was cancelled.
bool RunPrintSetup(QWidget *owner, QPrinter &printer);
// The main window's account menu (popupmenuEmailAccount) under button, and
// the top bar's picture that shows the current account's name; both follow
// every later choice of account, made here or in a mail window.
void InstallEmailAccountMenu(QToolButton *button, QLabel *picture);
// Sets the captions of the e-mail account items, selecting the default
// account when asked.
void RefreshEmailAccountItems(QWidget *mainWindow, bool selectDefault);
// Column headers of the two sent-mail grids.
void InitOrderSentEmailGrid(QWidget *mainWindow);
void InitAllSentEmailGrid(QWidget *mainWindow);
// Lists the mails of the order (none: empties the grid) and of all orders.
void FillOrderSentEmailGrid(QWidget *mainWindow, const TOrder *order);
void FillAllSentEmailGrid(QWidget *mainWindow);
// After a command on one order, whose mails may show otherwise: the grid of
// all mails is filled again at once when it is on screen, else when its tab
// is next shown. No read of the whole log starts meanwhile, so that the
// next command's commit does not wait for one.
void AllSentEmailsChanged(QWidget *mainWindow);
// Shows the test page in the report preview.
void PreviewTestPage(QWidget *owner);
}

// Binds the documents' commands of the main window: the printer set-up, the
// test page, and View and Print of the orders (which also gives the orders
// their PDF writer).
void InstallDocumentCommands(OrderCommandHost &host);
