/*
 * Turns band reports into prepared pages and shows, prints or exports them. PreviewReport prepares
 * the pages under a wait cursor and runs a TCustomQRPreview modally. The window's toolbar actions
 * drive a ReportPageView, which draws the current page into a pixmap at the scale its zoom mode
 * sets. An event filter sends the paging keys and the wheel on the view to the same actions.
 * Printing goes through PrintReportPages, both from the window and directly through PrintReport;
 * saving goes through the write function of an export filter. The window counts pages from 1 and
 * the view counts them from 0.
 */
#include "documents/forms/reportpreview.h"

#include "core/appglobals.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/formparts.h"
#include "core/forms/waitcursor.h"
#include "core/messages.h"
#include "documents/forms/documentservices.h"
#include "documents/reportengine.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QInputDialog>
#include <QKeySequence>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStyle>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>

namespace {

// Room around the page in the view, pixels.
constexpr int PageGap = 10;
// How far one wheel step scrolls, and how far up a page is entered from below.
constexpr int WheelStep = 50;
// The scroll bar clamps this to its maximum. With a range of 0 to 800, the previous page opens at
// 800, its bottom; a page taller than that opens 2000 pixels down.
constexpr int EnterFromBelow = 2000;

QString translated(const char *text)
{
    return TranslateText(QString::fromUtf8(text));
}

} // namespace

// --- printing

bool PrintReportPages(const ReportPages &pages, QPrinter &printer, QString *error)
{
    // Stores the reason only when the caller passed an error string, and always answers false.
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // Full-page mode puts the painter's origin at the paper corner, and the layout comes from the
    // prepared pages.
    printer.setFullPage(true);
    printer.setPageLayout(pages.pageLayout());
    printer.setDocName(pages.reportTitle);
    int from = 1;
    int to = pages.count();
    // Only a page range with a positive start narrows the output, and a "to" of 0 means the last
    // page. With 10 pages, 3..0 prints 3..10 and 8..20 prints 8..10. With 12..15, "from" exceeds
    // "to", so the print fails.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = qMax(1, printer.fromPage());
        to = printer.toPage() > 0 ? qMin(to, printer.toPage()) : to;
    }
    if (from > to)
        return fail(QStringLiteral("The pages chosen are not in the report."));
    // A printer that cannot make copies itself gets the pages again.
    const int rounds = printer.supportsMultipleCopies() ? 1 : qMax(1, printer.copyCount());
    QPainter painter;
    if (!painter.begin(&printer))
        return fail(QStringLiteral("The printer could not be started."));
    // Beginning the painter opens the first page, so newPage is called only before each later
    // page; otherwise the first sheet would come out blank.
    bool first = true;
    for (int round = 0; round < rounds; ++round) {
        for (int page = from; page <= to; ++page) {
            if (!first && !printer.newPage()) {
                painter.end();
                return fail(QStringLiteral("The printer did not take the next page."));
            }
            first = false;
            // Saving and restoring keeps the transform that UseReportUnits sets from building up
            // from page to page.
            painter.save();
            UseReportUnits(painter, printer);
            PaintReportPage(painter, pages.page(page - 1));
            painter.restore();
        }
    }
    // Ending the painter finishes the print job, and a failure here is reported like the others.
    if (!painter.end())
        return fail(QStringLiteral("The printer could not finish the report."));
    return true;
}

void PreviewReport(BandReport &report, QWidget *owner)
{
    ReportPages pages;
    {
        // The wait cursor lives only for this block, so it is gone before the window opens.
        WaitCursor wait;
        pages = report.prepare();
    }
    TCustomQRPreview preview(owner, pages);
    if (pages.previewMaximised)
        preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    ModalDialogScope modal;
    preview.exec();
}

bool PrintReport(BandReport &report, QWidget *)
{
    // Without a default printer nothing is prepared and the answer is false.
    if (!DocumentServices::CheckDefaultPrinter())
        return false;
    ReportPages pages;
    QString error;
    bool printed;
    {
        WaitCursor wait;
        pages = report.prepare();
        // A new printer is made for each call, so settings chosen in a preview's Print Setup do
        // not carry over here. The owner argument is not used.
        const std::unique_ptr<QPrinter> printer = DocumentServices::NewReportPrinter();
        printed = PrintReportPages(pages, *printer, &error);
    }
    if (!printed)
        ShowTaskMessage(translated("An error occurred while printing your Report.") + QStringLiteral("\n\n") + error, IconError,
                        ButtonOk);
    return printed;
}

// --- the page view

ReportPageView::ReportPageView(QWidget *parent)
    : QScrollArea(parent)
    , pageLabel_(new QLabel)
{
    setObjectName(QStringLiteral("QRPreview"));
    setAccessibleName(TranslateText(QStringLiteral("Report page")));
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignCenter);
    // The label keeps the size it is given, so scroll bars appear whenever the page is larger than
    // the view.
    setWidgetResizable(false);
    // Reached by Tab, so the arrow keys scroll the page; the window sees the
    // paging keys first and turns pages with them.
    setFocusPolicy(Qt::StrongFocus);
    pageLabel_->setObjectName(QStringLiteral("lblPage"));
    pageLabel_->setBackgroundRole(QPalette::Base);
    pageLabel_->setAutoFillBackground(true);
    setWidget(pageLabel_);
}

void ReportPageView::setPages(const ReportPages *pages)
{
    pages_ = pages;
    // New pages always start at the first page.
    page_ = 0;
    render();
}

void ReportPageView::setPage(int index)
{
    page_ = index;
    render();
}

void ReportPageView::setZoom(Zoom zoom)
{
    zoom_ = zoom;
    render();
}

void ReportPageView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    render();
}

void ReportPageView::render()
{
    // Nothing is drawn with no pages or an empty report, and the label keeps whatever pixmap it
    // had.
    if (!pages_ || pages_->count() == 0)
        return;
    const QSizeF page = pages_->pageSize;
    const int frame = 2 * frameWidth();
    // The room beside a vertical scroll bar, so fitting the width does not
    // change when the bar comes and goes.
    const double roomWide = width() - frame - verticalScrollBar()->sizeHint().width() - 2 * PageGap;
    const double roomHigh = height() - frame - 2 * PageGap;
    switch (zoom_) {
    case ZoomToFit:
        scale_ = qMin((width() - frame - 2 * PageGap) / page.width(), roomHigh / page.height());
        break;
    case Zoom100:
        // A scale of 1 at 96 dpi, and 1.25 at 120 dpi.
        scale_ = logicalDpiX() / 96.0;
        break;
    case ZoomToWidth:
        scale_ = roomWide / page.width();
        break;
    }
    // The floor keeps the image from being empty when the view is tiny and the room works out at
    // zero or below.
    scale_ = qMax(scale_, 0.05);
    const qreal ratio = devicePixelRatioF();
    const QSize shown(qCeil(page.width() * scale_), qCeil(page.height() * scale_));
    // The image is sized in device pixels while the painter works in logical ones. On a 2x screen,
    // a page shown at 500 x 700 is drawn into 1000 x 1400 pixels.
    QImage image(shown * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(scale_, scale_);
        // An index out of range draws the nearest existing page instead.
        PaintReportPage(painter, pages_->page(qBound(0, page_, pages_->count() - 1)));
    }
    pageLabel_->setPixmap(QPixmap::fromImage(image));
    // The label needs an explicit size because the scroll area does not resize it.
    pageLabel_->resize(shown);
}

// --- the window

TCustomQRPreview::TCustomQRPreview(QWidget *owner, const ReportPages &pages)
    : QDialog(owner)
    , exportFilters(ReportExportFilters())
    , pages_(pages)
    , printer_(DocumentServices::NewReportPrinter())
{
    setObjectName(QStringLiteral("TCustomQRPreview"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setWindowTitle(pages_.reportTitle.isEmpty() ? translated("Report Preview") : pages_.reportTitle);
    // Wide enough that "Zoom to Width" draws body text at a readable size,
    // within a 1280 x 720 screen.
    FormParts::openAtSize(this, QSize(980, 660));

    tbMain = new QToolBar(this);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    auto action = [this](const char *name, const char *caption) {
        auto *a = new QAction(translated(caption), this);
        a->setObjectName(QLatin1String(name));
        a->setToolTip(a->text());
        return a;
    };
    tbiGoFirstPage = action("tbiGoFirstPage", "Go to First Page");
    tbiGoPreviousPage = action("tbiGoPreviousPage", "Go to Previous Page");
    tbiGoNextPage = action("tbiGoNextPage", "Go to Next Page");
    tbiGoLastPage = action("tbiGoLastPage", "Go to Last Page");
    tbiGoToPage = action("tbiGoToPage", "Go to Page...");
    tbiZoomToFit = action("tbiZoomToFit", "Zoom to Fit");
    tbiZoom100 = action("tbiZoom100", "Zoom 100%");
    tbiZoomToWidth = action("tbiZoomToWidth", "Zoom to Width");
    tbiSave = action("tbiSave", "Save As");
    tbiSaveToPDF = action("tbiSaveToPDF", "Save as PDF");
    tbiOpen = action("tbiOpen", "Open...");
    tbiPrintSetup = action("tbiPrintSetup", "Print Setup");
    tbiPrint = action("tbiPrint", "Print");
    tbiClose = action("tbiClose", "Close");

    // In the exclusive group, checking one zoom item unchecks the other two.
    auto *zooms = new QActionGroup(this);
    zooms->setExclusive(true);
    for (QAction *a : {tbiZoomToFit, tbiZoom100, tbiZoomToWidth}) {
        a->setCheckable(true);
        zooms->addAction(a);
    }
    auto *zoomMenu = new QMenu(this);
    zoomMenu->addActions({tbiZoomToFit, tbiZoom100, tbiZoomToWidth});
    tbiZoom = new QToolButton(this);
    tbiZoom->setObjectName(QStringLiteral("tbiZoom"));
    tbiZoom->setText(translated("Zoom"));
    tbiZoom->setToolTip(tbiZoom->text());
    tbiZoom->setMenu(zoomMenu);
    tbiZoom->setPopupMode(QToolButton::InstantPopup);

    tbMain->addActions({tbiGoFirstPage, tbiGoPreviousPage, tbiGoNextPage, tbiGoLastPage});
    tbMain->addSeparator();
    tbMain->addAction(tbiGoToPage);
    tbMain->addSeparator();
    tbMain->addWidget(tbiZoom);
    tbMain->addSeparator();
    tbMain->addActions({tbiSave, tbiSaveToPDF, tbiOpen});
    tbMain->addSeparator();
    tbMain->addActions({tbiPrintSetup, tbiPrint});
    tbMain->addSeparator();
    tbMain->addAction(tbiClose);
    FormParts::showPictures(tbMain, {
        {tbiGoFirstPage, "go-first", QStyle::SP_MediaSkipBackward},
        {tbiGoPreviousPage, "go-previous", QStyle::SP_ArrowLeft},
        {tbiGoNextPage, "go-next", QStyle::SP_ArrowRight},
        {tbiGoLastPage, "go-last", QStyle::SP_MediaSkipForward},
        {tbiGoToPage, "go-jump", QStyle::SP_FileDialogContentsView},
        {tbiSave, "document-save-as", QStyle::SP_DialogSaveButton},
        {tbiSaveToPDF, "document-save", QStyle::SP_DriveFDIcon},
        {tbiOpen, "document-open", QStyle::SP_DialogOpenButton},
        {tbiPrintSetup, "document-properties", QStyle::SP_FileDialogDetailedView},
        {tbiPrint, "document-print", QStyle::SP_ComputerIcon},
        {tbiClose, "window-close", QStyle::SP_DialogCloseButton},
    });
    tbiZoom->setIcon(FormParts::themeIcon(this, "zoom-in", QStyle::SP_FileDialogListView));
    tbiZoom->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The page buttons show their pictures alone (their captions are their
    // hints and names), so the whole bar fits the window.
    for (QAction *a : {tbiGoFirstPage, tbiGoPreviousPage, tbiGoNextPage, tbiGoLastPage}) {
        if (auto *button = qobject_cast<QToolButton *>(tbMain->widgetForAction(a))) {
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            button->setAccessibleName(a->text());
        }
    }
    // Loading a saved report file is not offered.
    tbiOpen->setVisible(false);
    tbiOpen->setEnabled(false);

    // Every command has a key, named in its hint. The page keys are the
    // window's own (handleKey), so that Ctrl+Page Up and Down can jump.
    tbiGoFirstPage->setToolTip(translated("Go to First Page (Home)"));
    tbiGoPreviousPage->setToolTip(translated("Go to Previous Page (Page Up)"));
    tbiGoNextPage->setToolTip(translated("Go to Next Page (Page Down)"));
    tbiGoLastPage->setToolTip(translated("Go to Last Page (End)"));
    using FormParts::commandKeys;
    commandKeys(this, tbiClose, {QKeySequence(Qt::Key_Escape)}, "Close (Esc)");
    commandKeys(this, tbiGoToPage, {QKeySequence(Qt::CTRL | Qt::Key_G)}, "Go to Page... (Ctrl+G)");
    // As PDF readers have them.
    commandKeys(this, tbiZoomToFit, {QKeySequence(Qt::CTRL | Qt::Key_0)}, "Zoom to Fit (Ctrl+0)");
    commandKeys(this, tbiZoom100, {QKeySequence(Qt::CTRL | Qt::Key_1)}, "Zoom 100% (Ctrl+1)");
    commandKeys(this, tbiZoomToWidth, {QKeySequence(Qt::CTRL | Qt::Key_2)}, "Zoom to Width (Ctrl+2)");
    commandKeys(this, tbiSave, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, "Save As (Ctrl+Shift+S)");
    commandKeys(this, tbiSaveToPDF, {QKeySequence(Qt::CTRL | Qt::Key_S)}, "Save as PDF (Ctrl+S)");
    commandKeys(this, tbiPrintSetup, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)}, "Print Setup (Ctrl+Shift+P)");
    commandKeys(this, tbiPrint, {QKeySequence(Qt::CTRL | Qt::Key_P)}, "Print (Ctrl+P)");
    for (QAction *a : {tbiZoomToFit, tbiZoom100, tbiZoomToWidth})
        a->setShortcutVisibleInContextMenu(true);
    // Tab goes round the toolbar's buttons and the page.
    FormParts::toolbarInTabOrder(tbMain);

    QRPreview = new ReportPageView(this);
    // Tab follows the toolbar from left to right, then the page.
    QWidget *previous = nullptr;
    // The loop skips separators and hidden actions (the hidden Open item), but it does include the
    // Zoom button, whose widget is the tool button itself.
    for (QAction *a : tbMain->actions()) {
        QWidget *button = tbMain->widgetForAction(a);
        if (!button || a->isSeparator() || !a->isVisible())
            continue;
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    if (previous)
        setTabOrder(previous, QRPreview);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    lblPageStatus = new QLabel(StatusBar);
    lblPageStatus->setObjectName(QStringLiteral("lblPageStatus"));
    StatusBar->addWidget(lblPageStatus, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tbMain);
    // Stretch 1 gives the page view all the spare height.
    layout->addWidget(QRPreview, 1);
    layout->addWidget(StatusBar);
    FormParts::widenForToolbar(this, tbMain);

    connect(tbiGoFirstPage, &QAction::triggered, this, &TCustomQRPreview::tbiGoFirstPageClick);
    connect(tbiGoPreviousPage, &QAction::triggered, this, &TCustomQRPreview::tbiGoPreviousPageClick);
    connect(tbiGoNextPage, &QAction::triggered, this, &TCustomQRPreview::tbiGoNextPageClick);
    connect(tbiGoLastPage, &QAction::triggered, this, &TCustomQRPreview::tbiGoLastPageClick);
    connect(tbiGoToPage, &QAction::triggered, this, &TCustomQRPreview::tbiGoToPageClick);
    connect(tbiZoomToFit, &QAction::triggered, this, [this] { tbiZoomClick(ReportPageView::ZoomToFit); });
    connect(tbiZoom100, &QAction::triggered, this, [this] { tbiZoomClick(ReportPageView::Zoom100); });
    connect(tbiZoomToWidth, &QAction::triggered, this, [this] { tbiZoomClick(ReportPageView::ZoomToWidth); });
    connect(tbiSave, &QAction::triggered, this, &TCustomQRPreview::tbiSaveClick);
    connect(tbiSaveToPDF, &QAction::triggered, this, &TCustomQRPreview::tbiSaveToPDFClick);
    connect(tbiPrintSetup, &QAction::triggered, this, &TCustomQRPreview::RunPrintSetup);
    connect(tbiPrint, &QAction::triggered, this, &TCustomQRPreview::tbiPrintClick);
    connect(tbiClose, &QAction::triggered, this, &TCustomQRPreview::tbiCloseClick);

    // The window sees the paging keys and the wheel before the view scrolls.
    QRPreview->installEventFilter(this);
    QRPreview->viewport()->installEventFilter(this);

    // setZoom draws nothing yet, because no pages are set; setPages then draws page 0 once at the
    // width scale.
    tbiZoomToWidth->setChecked(true);
    QRPreview->setZoom(ReportPageView::ZoomToWidth);
    QRPreview->setFocus();
    QRPreview->setPages(&pages_);
    // The pages are complete before the window opens: printing and its
    // set-up are ready at once.
    tbiPrintSetup->setEnabled(true);
    tbiPrint->setEnabled(true);
    UpdatePageStatus();
}

TCustomQRPreview::~TCustomQRPreview() = default;

void TCustomQRPreview::ShowPreview()
{
    // This is for the modeless route only. The window deletes itself when closed, so it must have
    // been made with new, not on the stack as PreviewReport does.
    setAttribute(Qt::WA_DeleteOnClose);
    if (pages_.previewMaximised)
        showMaximized();
    else
        show();
    UpdatePageStatus();
}

void TCustomQRPreview::UpdatePageStatus()
{
    // For example "Page 3 of 10", with page_ counted from 1.
    lblPageStatus->setText(translated("Page %1 of %2").arg(page_).arg(pageCount()));
}

void TCustomQRPreview::goToPage(int page)
{
    // With 10 pages, 11 becomes 10 and 0 becomes 1. An empty report stays on 1, and the view is
    // given the page less one.
    page_ = qBound(1, page, qMax(1, pageCount()));
    QRPreview->setPage(page_ - 1);
    UpdatePageStatus();
}

void TCustomQRPreview::tbiGoFirstPageClick()
{
    goToPage(1);
}

void TCustomQRPreview::tbiGoPreviousPageClick()
{
    goToPage(page_ - 1);
}

void TCustomQRPreview::tbiGoNextPageClick()
{
    goToPage(page_ + 1);
}

void TCustomQRPreview::tbiGoLastPageClick()
{
    goToPage(pageCount());
}

void TCustomQRPreview::tbiGoToPageClick()
{
    bool answered = false;
    QString answer;
    {
        ModalDialogScope modal;
        // The count is put in by replacing "%d" rather than by arg(). With 12 pages, the title
        // reads "Select a page from 1 to 12".
        answer = QInputDialog::getText(this, translated("Select a page from 1 to %d").replace(QLatin1String("%d"), QString::number(pageCount())),
                                       translated("Go to page >>"), QLineEdit::Normal, QStringLiteral("1"), &answered);
    }
    bool number = false;
    const int page = answer.trimmed().toInt(&number);
    // Anything but a page of the report (a cancelled question too) is page 1.
    goToPage(answered && number && page >= 1 && page <= pageCount() ? page : 1);
}

void TCustomQRPreview::tbiZoomClick(ReportPageView::Zoom zoom)
{
    // Keyboard shortcuts and menu clicks both pass through here, so the checked item always
    // matches the zoom shown.
    QAction *item = zoom == ReportPageView::ZoomToFit ? tbiZoomToFit
                    : zoom == ReportPageView::Zoom100 ? tbiZoom100
                                                      : tbiZoomToWidth;
    item->setChecked(true);
    QRPreview->setZoom(zoom);
}

QString TCustomQRPreview::askSaveFile(const QString &title, const QList<ReportExportFilter> &filters, int preselected,
                                      int *chosen)
{
    // Each filter shows as its translated description followed by its pattern, such as "(*.pdf)".
    QStringList names;
    for (const ReportExportFilter &f : filters)
        names << TranslateText(f.description) + QStringLiteral(" (*.") + f.extension + QLatin1Char(')');
    QFileDialog dialog(this, title);
    dialog.setObjectName(QStringLiteral("dlgSaveReport"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(names);
    dialog.selectNameFilter(names.value(preselected));
    dialog.setDefaultSuffix(filters.value(preselected).extension);
    // A name typed without its ending gets the ending of the format chosen.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, names, filters](const QString &name) {
        dialog.setDefaultSuffix(filters.value(int(names.indexOf(name))).extension);
    });
    QString path = ChosenFile(dialog);
    // An empty path means nothing was chosen, and *chosen is left as it was.
    if (path.isEmpty())
        return QString();
    *chosen = qMax(0, int(names.indexOf(dialog.selectedNameFilter())));
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + filters.value(*chosen).extension;
    return path;
}

bool TCustomQRPreview::saveWith(const ReportExportFilter &filter, const QString &path)
{
    QString error;
    bool saved;
    {
        WaitCursor wait;
        // A filter with no write function counts as a failure with an empty reason.
        saved = filter.write && filter.write(path, pages_, &error);
    }
    if (saved)
        return true;
    // The opening line names PDF whenever the extension is "pdf" in any case.
    const QString opening = filter.extension.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
                                ? translated("An error occurred while saving an Acrobat PDF to:")
                                : translated("An error occurred while saving your Report to:");
    ShowTaskMessage(opening + QStringLiteral("\n\n") + QDir::toNativeSeparators(path) + QStringLiteral("\n\n") + error,
                    IconError, ButtonOk);
    return false;
}

void TCustomQRPreview::tbiSaveClick()
{
    if (exportFilters.isEmpty())
        return;
    // The xls format is offered first when it exists; otherwise the first filter is.
    int preselected = 0;
    for (int i = 0; i < exportFilters.size(); ++i) {
        if (exportFilters[i].extension == QLatin1String("xls")) {
            preselected = i;
            break;
        }
    }
    int chosen = preselected;
    const QString path = askSaveFile(translated("Save Report"), exportFilters, preselected, &chosen);
    if (path.isEmpty())
        return;
    // The chosen index comes from the same filter list that was passed in, so it indexes
    // exportFilters.
    if (saveWith(exportFilters[chosen], path))
        ShowInfoMessage(translated("Your Report has been saved."));
}

void TCustomQRPreview::tbiSaveToPDFClick()
{
    // Only a filter whose extension is exactly the lowercase "pdf" matches.
    const auto pdf = std::find_if(exportFilters.cbegin(), exportFilters.cend(),
                                  [](const ReportExportFilter &f) { return f.extension == QLatin1String("pdf"); });
    if (pdf == exportFilters.cend()) {
        ShowInfoMessage(translated("PROGRAM_NAME was unable to locate the PDF Export Filter."));
        return;
    }
    int chosen = 0;
    // The list holds one filter, so chosen stays 0.
    const QString path = askSaveFile(translated("Save Report to PDF"), {*pdf}, 0, &chosen);
    if (path.isEmpty())
        return;
    if (saveWith(*pdf, path))
        ShowInfoMessage(translated("Your Report has been saved to PDF."));
}

void TCustomQRPreview::RunPrintSetup()
{
    // The report's orientation is set each time, so the dialog opens with it even after an earlier
    // set-up changed it.
    printer_->setPageOrientation(pages_.orientation);
    QPrintDialog dialog(printer_.get(), this);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, qMax(1, pageCount()));
    // A range the user chose earlier is kept; otherwise the dialog starts with the whole report, 1
    // to N.
    if (printer_->printRange() != QPrinter::PageRange)
        printer_->setFromTo(1, qMax(1, pageCount()));
    ModalDialogScope modal;
    // Cancelled, the printer keeps what it had; confirmed, it holds the
    // printer, range and copies chosen.
    dialog.exec();
}

void TCustomQRPreview::tbiPrintClick()
{
    // Only printing needs a default printer.
    if (!DocumentServices::CheckDefaultPrinter())
        return;
    QString error;
    bool printed;
    {
        WaitCursor wait;
        // printer_ carries whatever Print Setup last confirmed: printer, range and copies.
        printed = PrintReportPages(pages_, *printer_, &error);
    }
    if (!printed) {
        ShowTaskMessage(translated("An error occurred while printing your Report.") + QStringLiteral("\n\n") + error, IconError,
                        ButtonOk);
        return;
    }
    // The notice closes by itself after 1000 ms.
    ShowAutoCloseMessage(translated("The Report is now being Printed."), 1000, this);
}

void TCustomQRPreview::tbiCloseClick()
{
    close();
}

bool TCustomQRPreview::handleKey(QKeyEvent *event)
{
    // Only Ctrl with no other modifier jumps, so Ctrl+Shift+Page Up moves back one page.
    const bool ctrlAlone = event->modifiers() == Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        tbiClose->trigger();
        return true;
    case Qt::Key_PageUp:
        (ctrlAlone ? tbiGoFirstPage : tbiGoPreviousPage)->trigger();
        return true;
    case Qt::Key_PageDown:
        (ctrlAlone ? tbiGoLastPage : tbiGoNextPage)->trigger();
        return true;
    case Qt::Key_Home:
        tbiGoFirstPage->trigger();
        return true;
    case Qt::Key_End:
        tbiGoLastPage->trigger();
        return true;
    default:
        return false;
    }
}

void TCustomQRPreview::handleWheel(QWheelEvent *event)
{
    QScrollBar *bar = QRPreview->verticalScrollBar();
    const int dy = event->angleDelta().y();
    // A negative delta means scrolling down. The view moves 50 pixels, and when the bar cannot
    // move (at the bottom, or no bar at all), the next page opens at its top.
    if (dy < 0) {
        const int before = bar->value();
        bar->setValue(before + WheelStep);
        if (bar->value() == before && page_ < pageCount()) {
            tbiGoNextPage->trigger();
            bar->setValue(bar->minimum());
        }
    } else if (dy > 0) {
        bar->setValue(bar->value() - WheelStep);
        // Reaching the top flips the page at once. From a value of 30, the step clamps to 0, so
        // the previous page opens near its bottom.
        if (bar->value() == bar->minimum() && page_ > 1) {
            tbiGoPreviousPage->trigger();
            bar->setValue(bar->value() + EnterFromBelow);
        }
    }
    // The wheel is always taken here, so the scroll area never scrolls by itself.
    event->accept();
}

void TCustomQRPreview::keyPressEvent(QKeyEvent *event)
{
    // Keys the window does not use, such as Enter, go on to the dialog's own handling.
    if (!handleKey(event))
        QDialog::keyPressEvent(event);
}

bool TCustomQRPreview::eventFilter(QObject *watched, QEvent *event)
{
    // Only the paging keys and Escape are taken from the view; arrows and others still scroll the
    // page.
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent *>(event)))
        return true;
    // Only the viewport's wheel events are handled, since that is where the wheel arrives over the
    // page.
    if (event->type() == QEvent::Wheel && watched == QRPreview->viewport()) {
        handleWheel(static_cast<QWheelEvent *>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
