#pragma once

#include "documents/reportexport.h"
#include "documents/reportpages.h"

#include <QDialog>
#include <QList>
#include <QScrollArea>

#include <memory>

class BandReport;
class QAction;
class QKeyEvent;
class QLabel;
class QPrinter;
class QStatusBar;
class QToolBar;
class QToolButton;
class QWheelEvent;

// Prepares the report and shows it in the preview window, modally (every
// preview of the program waits for its window to close). Needs no printer.
void PreviewReport(BandReport &report, QWidget *owner);

// Prints the report on the current printer without a preview. A default
// printer is checked first (CheckDefaultPrinter); a failure is reported.
// True when the pages went to the printer.
bool PrintReport(BandReport &report, QWidget *owner);

// Sends prepared pages to a printer: the report's paper and orientation, the
// printer's page range and copies. False with the reason in error.
bool PrintReportPages(const ReportPages &pages, QPrinter &printer, QString *error = nullptr);

// One page of a report, drawn at the zoom chosen, in a scrolling view.
class ReportPageView : public QScrollArea
{
    Q_OBJECT
public:
    enum Zoom { ZoomToFit, Zoom100, ZoomToWidth };

    explicit ReportPageView(QWidget *parent);

    void setPages(const ReportPages *pages);
    // 0-based.
    void setPage(int index);
    void setZoom(Zoom zoom);
    Zoom zoom() const { return zoom_; }
    // Screen pixels a report unit at the zoom in force.
    double scale() const { return scale_; }
    QLabel *pageLabel() const { return pageLabel_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();

    const ReportPages *pages_ = nullptr;
    int page_ = 0;
    Zoom zoom_ = ZoomToWidth;
    double scale_ = 1;
    QLabel *pageLabel_;
};

// The report preview window: the prepared pages with page navigation, three
// zooms, printing, print set-up and saving in the export formats.
class TCustomQRPreview : public QDialog
{
    Q_OBJECT
public:
    // The window of a report's prepared pages (the report printer of the
    // layouts): caption from the report title, "Zoom to Width", Print and
    // Print Setup ready, as the pages are complete.
    TCustomQRPreview(QWidget *owner, const ReportPages &pages);
    ~TCustomQRPreview() override;

    // Shows the window without waiting; it frees itself when closed.
    void ShowPreview();
    // "Page 2 of 5" in the first panel of the status bar.
    void UpdatePageStatus();
    // The print set-up of the previewed report: printer, page range, copies.
    void RunPrintSetup();

    void tbiGoFirstPageClick();
    void tbiGoPreviousPageClick();
    void tbiGoNextPageClick();
    void tbiGoLastPageClick();
    void tbiGoToPageClick();
    void tbiZoomClick(ReportPageView::Zoom zoom);
    void tbiSaveClick();
    void tbiSaveToPDFClick();
    void tbiPrintClick();
    void tbiCloseClick();

    // 1-based.
    int currentPage() const { return page_; }
    int pageCount() const { return pages_.count(); }
    const ReportPages &pages() const { return pages_; }
    // The printer Print sends the pages to; Print Setup changes it.
    QPrinter &printer() { return *printer_; }

    // The formats Save As offers, in order (the engine's filters).
    QList<ReportExportFilter> exportFilters;

    QToolBar *tbMain;
    QAction *tbiGoFirstPage;
    QAction *tbiGoPreviousPage;
    QAction *tbiGoNextPage;
    QAction *tbiGoLastPage;
    QAction *tbiGoToPage;
    QToolButton *tbiZoom;
    QAction *tbiZoomToFit;
    QAction *tbiZoom100;
    QAction *tbiZoomToWidth;
    QAction *tbiSave;
    QAction *tbiSaveToPDF;
    QAction *tbiOpen;
    QAction *tbiPrintSetup;
    QAction *tbiPrint;
    QAction *tbiClose;
    ReportPageView *QRPreview;
    QStatusBar *StatusBar;
    QLabel *lblPageStatus;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void goToPage(int page);
    bool handleKey(QKeyEvent *event);
    void handleWheel(QWheelEvent *event);
    // Asks for the file (empty when cancelled) and the filter chosen.
    QString askSaveFile(const QString &title, const QList<ReportExportFilter> &filters, int preselected,
                        int *chosen);
    // Writes the pages through filter; reports a failure.
    bool saveWith(const ReportExportFilter &filter, const QString &path);

    ReportPages pages_;
    std::unique_ptr<QPrinter> printer_;
    int page_ = 1;
};
