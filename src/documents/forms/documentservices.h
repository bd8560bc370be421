#pragma once

class QWidget;
class OrderCommandHost;

// What the main window asks of the documents and e-mail parts of the program.
// Each does the least until its own forms exist.
namespace DocumentServices {
// Applies the paper size setting to the report forms.
void ApplyReportPaperSize();
// Sets the captions of the e-mail account items, selecting the default
// account when asked.
void RefreshEmailAccountItems(QWidget *mainWindow, bool selectDefault);
// Column headers of the two sent-mail grids.
void InitOrderSentEmailGrid(QWidget *mainWindow);
void InitAllSentEmailGrid(QWidget *mainWindow);
}

// Binds the documents' commands of the main window: the printer set-up.
void InstallDocumentCommands(OrderCommandHost &host);
