// The report preview window and the documents' printing services: paging by
// buttons, keys, wheel and "Go to Page...", the zooms, saving in the export
// formats with their messages, printing behind the default-printer check,
// the paper of the report forms and the test page command.

#include "core/appglobals.h"
#include "core/forms/kavelundshow.h"
#include "core/translation.h"
#include "documents/forms/documentservices.h"
#include "documents/forms/reportpreview.h"
#include "documents/reportengine.h"
#include "support/filesizelimit.h"
#include "support/forms/fakeorderhost.h"
#include "support/forms/modaldriver.h"
#include "support/forms/testscreen.h"
#include "support/recordingmessageservice.h"
#include "support/testsupport.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QtMath>

#include <stdexcept>

namespace {

// A report of three pages: each row is as tall as a third of a page.
struct ThreePages {
    // The report that each test prepares; its bands and callbacks are set up once in the
    // constructor and are reused by every preparation.
    BandReport report;
    // Counts the rows handed out so far. beforePrint sets it back to 0, so every preparation,
    // including one made by printing, starts again at Supplier 1.
    int next = 0;
    explicit ThreePages(const QString &title = QStringLiteral("Supplier List"))
    {
        report.reportTitle = title;
        // The pointer to the single text element is kept so that onNeedData can rewrite its text
        // before each row is laid out. With rows 300 high, three rows fill a page.
        ReportElement *row = &report.use(report.detailBand, 300).addText(16, 8, 300, QString(), ReportFont());
        // The footer prints "Page " and the number, aligned right. The PDF checks look for "Page
        // 1" and "Page 3" in the extracted text.
        report.use(report.pageFooterBand, 24).addPageNumber(400, 4, 305, QStringLiteral("Page "), ReportFont()).align(Qt::AlignRight);
        // Without this reset, a second prepare of the same report would find next at 9 and produce
        // no rows at all.
        report.beforePrint = [this] { next = 0; };
        // Both lambdas capture this, so a ThreePages must not be copied or moved while its report
        // is in use. Nine rows at three per page give exactly three pages.
        report.onNeedData = [this, row] {
            if (next == 9)
                return false;
            // The pre-increment makes the first row "Supplier 1" and the ninth "Supplier 9", which
            // is when the next call returns false.
            row->text = QStringLiteral("Supplier %1").arg(++next);
            return true;
        };
    }
};

// A report of many pages that draws every kind of item: a picture and a
// heading in the page header, rows of two fonts and colours between rules, a
// shaded box, a wrapped note, and the page number.
struct ManyPages {
    // The report's header, detail and footer bands are built in the constructor below.
    BandReport report;
    // Rows handed out so far; it is reset by beforePrint, just as in ThreePages.
    int next = 0;
    ManyPages()
    {
        // The 40 x 20 logo is drawn into an 80 x 30 rectangle, so the picture comparison also
        // covers scaled images.
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(QColor(30, 90, 160));
        ReportBand &header = report.use(report.pageHeaderBand, 40);
        header.addImage(QRectF(0, 0, 80, 30), logo);
        header.addText(100, 4, 400, QStringLiteral("Order listing"), ReportFont::of(QStringLiteral("Arial Black"), 14));
        // The detail band starts 36 high. The wrapped note can make it taller, so different pages
        // hold different numbers of rows.
        ReportBand &row = report.use(report.detailBand, 36);
        ReportElement *number = &row.addText(8, 4, 120, QString(), ReportFont());
        ReportFont blue = ReportFont::of(QStringLiteral("Arial"), 9);
        blue.colour = QColor(0, 0, 200);
        // The note wraps within its 260-wide box. Every fourth row has the long text, which needs
        // a second line.
        ReportElement *note = &row.addText(140, 4, 260, QString(), blue).wrap();
        row.addLine(0, 0, 700, 0, 0.5, Qt::gray);
        // followsBandHeight lets the shaded box stretch with a row that the wrapped note has made
        // taller.
        row.addRectangle(QRectF(420, 4, 60, 20), 1, Qt::black, QColor(240, 240, 200)).followsBandHeight = true;
        report.use(report.pageFooterBand, 24).addPageNumber(400, 4, 305, QStringLiteral("Page "), ReportFont()).align(Qt::AlignRight);
        report.beforePrint = [this] { next = 0; };
        // The row count is 700, which the paging test requires to give more than 20 pages.
        report.onNeedData = [this, number, note] {
            if (next == 700)
                return false;
            ++next;
            number->text = QStringLiteral("Row %1").arg(next);
            // Rows 4, 8, 12 and so on get the long note; every other row gets a short "Note n".
            note->text = next % 4 == 0 ? QStringLiteral("A longer note on row %1 that wraps onto a second line of "
                                                         "its box and makes the row taller").arg(next)
                                       : QStringLiteral("Note %1").arg(next);
            return true;
        };
    }
};

// The picture of a page as the preview draws it at scale, from pages of a
// preparation of its own.
QImage freshPicture(const ReportPages &pages, int index, double scale, qreal ratio)
{
    // qCeil rounds each side up, matching the label size checked in zoomsAreExclusive. For
    // example, a width of 595.3 at scale 1 gives 596.
    const QSize shown(qCeil(pages.pageSize.width() * scale), qCeil(pages.pageSize.height() * scale));
    // The image is allocated in device pixels: a 596 x 842 page at ratio 2 becomes a 1192 x 1684
    // image.
    QImage image(shown * ratio, QImage::Format_RGB32);
    // With the ratio set, the painter keeps working in logical units, so the scale below needs no
    // ratio factor.
    image.setDevicePixelRatio(ratio);
    // The page is drawn on white, as the preview draws it, so untouched pixels compare equal.
    image.fill(Qt::white);
    QPainter painter(&image);
    // Scaling the painter maps report units onto the shown size before the page is painted.
    painter.scale(scale, scale);
    PaintReportPage(painter, pages.page(index));
    return image;
}

// Returns the text of a PDF. If the tool cannot be run, the output is empty and the callers'
// contains checks fail.
QString pdfText(const QString &path)
{
    QProcess p;
    // With "-" as the output argument, pdftotext writes to standard output, which is read below.
    p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // The wait is capped at 30 seconds, so a hung tool cannot stall the test run.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Sends one wheel step to the centre of target. In Qt, -120 is one notch down and 120 one notch
// up.
void wheel(QWidget *target, int delta)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    // Only the angle delta is set; the pixel delta stays empty, as for a mouse wheel with notches.
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent delivers the event synchronously, so the caller can check the page and scroll bar
    // right afterwards.
    QApplication::sendEvent(target, &event);
}

// Saves through the file dialog that opens next: the path typed, the name
// filter chosen when given. Records the dialog's title and filters.
struct SaveDialogAnswer {
    // The window title the dialog showed.
    QString title;
    // The name filters the dialog offered, in order.
    QStringList filters;
    // The filter that was selected when the dialog opened, read before any filter is chosen here.
    QString preselected;
};

// seen is captured by reference, so it must stay alive until the dialog has opened and been
// answered.
void answerSaveDialog(SaveDialogAnswer &seen, const QString &path, const QString &filter = QString())
{
    TestSupport::onNextModal([&seen, path, filter](QDialog *d) {
        auto *dialog = qobject_cast<QFileDialog *>(d);
        QVERIFY(dialog);
        seen.title = dialog->windowTitle();
        seen.filters = dialog->nameFilters();
        seen.preselected = dialog->selectedNameFilter();
        // With no filter given, the preselected one is kept; saving "suppliers" with no ending
        // relies on that to get .pdf.
        if (!filter.isEmpty())
            dialog->selectNameFilter(filter);
        // Some saves overwrite an existing file. This option keeps an overwrite question from
        // opening a second dialog that nothing would answer.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        // The name box takes a name only while it has no focus.
        if (QWidget *focus = dialog->focusWidget())
            focus->clearFocus();
        // The path goes into the name box; accept then saves under it.
        dialog->selectFile(path);
        // QFileDialog's own accept takes the typed name, as its Save button does.
        static_cast<QDialog *>(dialog)->accept();
    });
}

} // namespace

// Each slot is a test. A _data slot supplies the rows for the test of the same name.
class TstReportPreview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void captionIsTheReportTitle_data();
    void captionIsTheReportTitle();
    void showPreviewFreesItselfWhenClosed();
    void buttonsTurnPagesWithinTheReport();
    void pagingShowsEachPageAsAFreshRender();
    void goToPage_data();
    void goToPage();
    void keysTurnPages_data();
    void keysTurnPages();
    void escapeCloses();
    void wheelScrollsThenTurnsPages();
    void zoomsAreExclusive();
    void everyCommandHasAKeyNamedInItsHint_data();
    void everyCommandHasAKeyNamedInItsHint();
    void tabGoesRoundTheToolbarAndThePage();
    void saveAndPrintByKeysAlone();
    void saveAsPdf();
    void saveAsOtherFormats();
    void saveAsPreselectsASpreadsheetFilter();
    void failedSaveIsReported();
    void noPdfFilter();
    void checkDefaultPrinter_data();
    void checkDefaultPrinter();
    void printNeedsADefaultPrinter();
    void printSendsThePages();
    void printSetupCancelledChangesNothing();
    void failedPrintIsReported();
    void paperFollowsTheSetting_data();
    void paperFollowsTheSetting();
    void previewReportShowsThePreparedPages();
    void testPageCommandOpensThePreview();

private:
    // Collects the messages the code under test shows; a new one is made for each test, so texts()
    // holds only that test's messages.
    std::unique_ptr<RecordingMessageService> messages_;
    // A temporary directory per test for the saved and printed files; resetting it in cleanup
    // removes the directory.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TstReportPreview::init()
{
    // Default settings and a zero modal depth, so nothing left by an earlier test carries over.
    App().Settings = TSettings();
    App().ModalDepth = 0;
    messages_ = std::make_unique<RecordingMessageService>();
    dir_ = std::make_unique<QTemporaryDir>();
    // Every file path below is built inside this directory, so the test stops here if it could not
    // be made.
    QVERIFY(dir_->isValid());
    // A machine with a default printer unless a test says otherwise.
    DocumentServices::SetDefaultPrinterSource([] { return QStringLiteral("Office Laser"); });
}

void TstReportPreview::cleanup()
{
    // Restores English, because the hint test switches the dictionary to other languages.
    SetDictionaryLanguage(LanguageEnglish);
    // An empty source drops the fake default printer that init or a test installed.
    DocumentServices::SetDefaultPrinterSource({});
    messages_.reset();
    dir_.reset();
}

void TstReportPreview::captionIsTheReportTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");
    // An empty title falls back to the caption "Report Preview".
    QTest::addRow("empty title") << "" << "Report Preview";
    QTest::addRow("a title") << "Supplier List" << "Supplier List";
}

void TstReportPreview::captionIsTheReportTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, caption);
    ThreePages r(title);
    TCustomQRPreview preview(nullptr, r.report.prepare());
    QCOMPARE(preview.windowTitle(), caption);
    // 980 x 660 fits inside the 1024 x 768 test screen set at the end of this file.
    QCOMPARE(preview.size(), QSize(980, 660));
    // A new preview starts zoomed to the page width.
    QVERIFY(preview.tbiZoomToWidth->isChecked());
    QVERIFY(preview.tbiPrint->isEnabled());
    QVERIFY(preview.tbiPrintSetup->isEnabled());
    // The open command is present but kept hidden in the preview.
    QVERIFY(!preview.tbiOpen->isVisible());
    // Every item's hint starts with its caption (and goes on with its key).
    for (QAction *a : preview.tbMain->actions())
        if (!a->isSeparator() && !a->text().isEmpty() && !a->toolTip().startsWith(a->text()))
            QFAIL(qPrintable(a->objectName()));
}

void TstReportPreview::showPreviewFreesItselfWhenClosed()
{
    ThreePages r;
    // Created with new and watched through QPointer, which becomes null once the window deletes
    // itself.
    QPointer<TCustomQRPreview> preview = new TCustomQRPreview(nullptr, r.report.prepare());
    // ShowPreview shows the window without blocking, so the test can check it and then close it.
    preview->ShowPreview();
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->lblPageStatus->text(), QString("Page 1 of 3"));
    preview->tbiClose->trigger();
    // QTRY_VERIFY keeps the event loop running, which the deferred deletion after closing needs.
    QTRY_VERIFY(preview.isNull());
}

void TstReportPreview::buttonsTurnPagesWithinTheReport()
{
    ThreePages r;
    TCustomQRPreview preview(nullptr, r.report.prepare());
    QCOMPARE(preview.pageCount(), 3);
    QCOMPARE(preview.lblPageStatus->text(), QString("Page 1 of 3"));
    // Previous on the first page stays on page 1; pages are numbered from 1.
    preview.tbiGoPreviousPage->trigger();
    QCOMPARE(preview.currentPage(), 1);
    preview.tbiGoNextPage->trigger();
    QCOMPARE(preview.lblPageStatus->text(), QString("Page 2 of 3"));
    preview.tbiGoLastPage->trigger();
    QCOMPARE(preview.currentPage(), 3);
    // Next on the last page stays on page 3, and the status still reads "Page 3 of 3".
    preview.tbiGoNextPage->trigger();
    QCOMPARE(preview.currentPage(), 3);
    QCOMPARE(preview.lblPageStatus->text(), QString("Page 3 of 3"));
    preview.tbiGoFirstPage->trigger();
    QCOMPARE(preview.currentPage(), 1);
}

void TstReportPreview::pagingShowsEachPageAsAFreshRender()
{
    ManyPages shown;
    // The preview gets pages from one preparation, and the comparison pages come from a second,
    // separate ManyPages. Equal pictures show that each turn renders the right page.
    TCustomQRPreview preview(nullptr, shown.report.prepare());
    // 690 x 579 is a window smaller than its default size, so the page is drawn at a reduced
    // scale.
    preview.resize(690, 579);
    preview.show();
    ManyPages fresh;
    const ReportPages pages = fresh.report.prepare();
    QVERIFY(pages.count() > 20);
    QCOMPARE(preview.pageCount(), pages.count());
    const QList<QAction *> steps{preview.tbiGoNextPage,     preview.tbiGoNextPage, preview.tbiGoPreviousPage,
                                 preview.tbiGoLastPage,     preview.tbiGoPreviousPage, preview.tbiGoNextPage,
                                 preview.tbiGoFirstPage,    preview.tbiGoNextPage};
    // expected[i] is the page after steps[i]. For instance, Last then Previous gives count and
    // count - 1.
    const QList<int> expected{2, 3, 2, pages.count(), pages.count() - 1, pages.count(), 1, 2};
    for (int i = 0; i < steps.size(); ++i) {
        steps[i]->trigger();
        QCOMPARE(preview.currentPage(), expected[i]);
        // The shown pixmap is converted to RGB32, the format of freshPicture, so that == compares
        // pixels rather than formats.
        const QImage seen = preview.QRPreview->pageLabel()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        // The comparison picture uses the view's current scale and device pixel ratio, so both
        // images have the same size in device pixels.
        const QImage wanted = freshPicture(pages, expected[i] - 1, preview.QRPreview->scale(),
                                           preview.QRPreview->devicePixelRatioF());
        QCOMPARE(seen.size(), wanted.size());
        QVERIFY2(seen == wanted, qPrintable(QStringLiteral("page %1").arg(expected[i])));
    }
}

void TstReportPreview::goToPage_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("page");
    // Zero, a negative number, text, a page past the end and a cancelled dialog are all expected
    // to leave the preview on page 1.
    QTest::addRow("0") << "0" << true << 1;
    QTest::addRow("-3") << "-3" << true << 1;
    QTest::addRow("abc") << "abc" << true << 1;
    QTest::addRow("99") << "99" << true << 1;
    QTest::addRow("cancelled") << "2" << false << 1;
    QTest::addRow("2") << "2" << true << 2;
    QTest::addRow("3") << "3" << true << 3;
}

void TstReportPreview::goToPage()
{
    QFETCH(QString, answer);
    QFETCH(bool, confirm);
    QFETCH(int, page);
    ThreePages r;
    TCustomQRPreview preview(nullptr, r.report.prepare());
    preview.show();
    // From the last page, so that going to page 1 shows.
    preview.tbiGoLastPage->trigger();
    QString caption, prompt, offered;
    // Records what the input dialog offered, then types the answer and accepts or cancels it as
    // the row says.
    TestSupport::onNextModal([&](QDialog *d) {
        auto *input = qobject_cast<QInputDialog *>(d);
        QVERIFY(input);
        caption = input->windowTitle();
        prompt = input->labelText();
        offered = input->textValue();
        input->setTextValue(answer);
        confirm ? input->accept() : input->reject();
    });
    preview.tbiGoToPage->trigger();
    QCOMPARE(caption, QString("Select a page from 1 to 3"));
    QCOMPARE(prompt, QString("Go to page >>"));
    // The dialog offers "1" as its text, even though the preview is on page 3.
    QCOMPARE(offered, QString("1"));
    QCOMPARE(preview.currentPage(), page);
    QCOMPARE(preview.lblPageStatus->text(), QStringLiteral("Page %1 of 3").arg(page));
    // No modal dialog may still be counted as open once the command returns.
    QVERIFY(!ModalDialogOpen());
}

void TstReportPreview::keysTurnPages_data()
{
    // The page from which the key is pressed: 1 for the forward keys, 3 for the backward ones.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("page");
    QTest::addRow("Page Down") << 1 << int(Qt::Key_PageDown) << int(Qt::NoModifier) << 2;
    // Ctrl+Page Down goes to the last page. With Shift, or with Ctrl and Shift together, Page Down
    // moves one page like the plain key.
    QTest::addRow("Ctrl+Page Down") << 1 << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 3;
    QTest::addRow("Shift+Page Down") << 1 << int(Qt::Key_PageDown) << int(Qt::ShiftModifier) << 2;
    QTest::addRow("Ctrl+Shift+Page Down") << 1 << int(Qt::Key_PageDown) << int(Qt::ControlModifier | Qt::ShiftModifier) << 2;
    QTest::addRow("Page Up") << 3 << int(Qt::Key_PageUp) << int(Qt::NoModifier) << 2;
    // Ctrl+Page Up goes to the first page.
    QTest::addRow("Ctrl+Page Up") << 3 << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << 1;
    QTest::addRow("Home") << 3 << int(Qt::Key_Home) << int(Qt::NoModifier) << 1;
    QTest::addRow("End") << 1 << int(Qt::Key_End) << int(Qt::NoModifier) << 3;
}

void TstReportPreview::keysTurnPages()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, page);
    ThreePages r;
    TCustomQRPreview preview(nullptr, r.report.prepare());
    preview.show();
    // Key clicks need the window exposed on screen before they are delivered.
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    // The keys reach the window whether it or the page view has them.
    for (QWidget *target : {static_cast<QWidget *>(&preview), static_cast<QWidget *>(preview.QRPreview)}) {
        if (from == 3)
            preview.tbiGoLastPage->trigger();
        else
            preview.tbiGoFirstPage->trigger();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(preview.currentPage(), page);
    }
}

void TstReportPreview::escapeCloses()
{
    ThreePages r;
    TCustomQRPreview preview(nullptr, r.report.prepare());
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    // Esc is sent to the page view, not the window, and must still hide the window.
    QTest::keyClick(preview.QRPreview, Qt::Key_Escape);
    QVERIFY(!preview.isVisible());
}

void TstReportPreview::wheelScrollsThenTurnsPages()
{
    ThreePages r;
    TCustomQRPreview preview(nullptr, r.report.prepare());
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QWidget *viewport = preview.QRPreview->viewport();
    QScrollBar *bar = preview.QRPreview->verticalScrollBar();

    // The whole page in view: each wheel step turns a page, and stops at the ends.
    preview.tbiZoomToFit->trigger();
    // At fit zoom the whole page is in view, so the scroll bar has no range and each notch turns a
    // page.
    QCOMPARE(bar->maximum(), 0);
    wheel(viewport, -120);
    QCOMPARE(preview.currentPage(), 2);
    wheel(viewport, -120);
    wheel(viewport, -120);
    // From page 2, two notches down end on page 3; the second notch does nothing at the last page.
    QCOMPARE(preview.currentPage(), 3);
    wheel(viewport, 120);
    wheel(viewport, 120);
    wheel(viewport, 120);
    // Three notches up from page 3 reach page 1, and the extra notch stops there.
    QCOMPARE(preview.currentPage(), 1);

    // A page taller than the window: the wheel scrolls it 50 pixels a step
    // and turns the page only at its bottom, entering the next at its top.
    preview.tbiZoom100->trigger();
    // At 100% the page is taller than the view, which leaves more than 100 pixels of scrolling.
    QVERIFY(bar->maximum() > 100);
    wheel(viewport, -120);
    QCOMPARE(bar->value(), 50);
    QCOMPARE(preview.currentPage(), 1);
    // From the bottom of page 1, the next notch down turns to page 2 with the bar at 0.
    bar->setValue(bar->maximum());
    wheel(viewport, -120);
    QCOMPARE(preview.currentPage(), 2);
    QCOMPARE(bar->value(), 0);
    // Up at the top goes back to the previous page, near its bottom.
    wheel(viewport, 120);
    QCOMPARE(preview.currentPage(), 1);
    // One notch up at the top of page 2 goes back to page 1 with the bar at its maximum.
    QCOMPARE(bar->value(), bar->maximum());
    // Up from further down scrolls, and turns once the top is reached.
    bar->setValue(80);
    // The Next button keeps the scroll position at 80. One notch up then gives 80 - 50 = 30.
    preview.tbiGoNextPage->trigger();
    wheel(viewport, 120);
    QCOMPARE(bar->value(), 30);
    QCOMPARE(preview.currentPage(), 2);
    // From 30 a further notch up is expected to turn back to page 1, not to stop at 0.
    wheel(viewport, 120);
    QCOMPARE(preview.currentPage(), 1);
    // Nothing before the first page and after the last one.
    bar->setValue(0);
    wheel(viewport, 120);
    QCOMPARE(preview.currentPage(), 1);
    QCOMPARE(bar->value(), 0);
    preview.tbiGoLastPage->trigger();
    bar->setValue(bar->maximum());
    // At the bottom of the last page, a notch down neither turns nor scrolls.
    wheel(viewport, -120);
    QCOMPARE(preview.currentPage(), 3);
    QCOMPARE(bar->value(), bar->maximum());
}

void TstReportPreview::zoomsAreExclusive()
{
    ThreePages r;
    TCustomQRPreview preview(nullptr, r.report.prepare());
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    const QSizeF page = preview.pages().pageSize;
    QWidget *viewport = preview.QRPreview->viewport();
    // The three zoom buttons in the order fit, 100%, width. Exactly one of them is checked at any
    // time.
    auto checked = [&] {
        return QList<bool>{preview.tbiZoomToFit->isChecked(), preview.tbiZoom100->isChecked(), preview.tbiZoomToWidth->isChecked()};
    };
    QCOMPARE(checked(), QList<bool>({false, false, true}));
    // The page's width fills the view.
    QLabel *shown = preview.QRPreview->pageLabel();
    // At width zoom the label fits within the view's width, with less than 60 pixels to spare, and
    // is taller than the view.
    QVERIFY(shown->width() <= viewport->width());
    QVERIFY(shown->width() > viewport->width() - 60);
    QVERIFY(shown->height() > viewport->height());

    preview.tbiZoomToFit->trigger();
    QCOMPARE(checked(), QList<bool>({true, false, false}));
    QVERIFY(shown->width() <= viewport->width());
    QVERIFY(shown->height() <= viewport->height());
    // At fit zoom the whole page is in view, with the label's height less than 40 pixels short of
    // the view.
    QVERIFY(shown->height() > viewport->height() - 40);

    preview.tbiZoom100->trigger();
    QCOMPARE(checked(), QList<bool>({false, true, false}));
    // 100% follows the screen's logical DPI: at 96 the scale is 1, at 120 it is 1.25.
    QCOMPARE(preview.QRPreview->scale(), preview.logicalDpiX() / 96.0);
    // The label width is the page width times the scale, rounded up as in freshPicture.
    QCOMPARE(shown->width(), qCeil(page.width() * preview.QRPreview->scale()));

    // A resized window fits the page again.
    preview.tbiZoomClick(ReportPageView::ZoomToFit);
    QCOMPARE(checked(), QList<bool>({true, false, false}));
    preview.resize(900, 900);
    // The view re-fits after the resize, so the check waits for the label to grow past 700.
    QTRY_VERIFY(shown->height() > 700);
    QVERIFY(shown->height() <= viewport->height());
}

void TstReportPreview::everyCommandHasAKeyNamedInItsHint_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("french");
    // Each row gives the action's object name, its key and its hint in English, German and French.
    QTest::addRow("first page") << "tbiGoFirstPage" << QKeySequence(Qt::Key_Home) << "Go to First Page (Home)"
                                << "Zur ersten Seite (Pos1)" << "Aller à la première page (Début)";
    QTest::addRow("previous page") << "tbiGoPreviousPage" << QKeySequence(Qt::Key_PageUp)
                                   << "Go to Previous Page (Page Up)" << "Zur vorherigen Seite (Bild auf)"
                                   << "Aller à la page précédente (Page préc.)";
    QTest::addRow("next page") << "tbiGoNextPage" << QKeySequence(Qt::Key_PageDown) << "Go to Next Page (Page Down)"
                               << "Zur nächsten Seite (Bild ab)" << "Aller à la page suivante (Page suiv.)";
    QTest::addRow("last page") << "tbiGoLastPage" << QKeySequence(Qt::Key_End) << "Go to Last Page (End)"
                               << "Zur letzten Seite (Ende)" << "Aller à la dernière page (Fin)";
    QTest::addRow("go to page") << "tbiGoToPage" << QKeySequence(Qt::CTRL | Qt::Key_G) << "Go to Page... (Ctrl+G)"
                                << "Gehe zu Seite... (Strg+G)" << "Aller à la page... (Ctrl+G)";
    QTest::addRow("zoom to fit") << "tbiZoomToFit" << QKeySequence(Qt::CTRL | Qt::Key_0) << "Zoom to Fit (Ctrl+0)"
                                 << "Ganze Seite (Strg+0)" << "Zoom pleine page (Ctrl+0)";
    QTest::addRow("zoom 100 percent") << "tbiZoom100" << QKeySequence(Qt::CTRL | Qt::Key_1) << "Zoom 100% (Ctrl+1)"
                               << "Zoom 100% (Strg+1)" << "Zoom 100% (Ctrl+1)";
    QTest::addRow("zoom to width") << "tbiZoomToWidth" << QKeySequence(Qt::CTRL | Qt::Key_2)
                                   << "Zoom to Width (Ctrl+2)" << "Seitenbreite (Strg+2)" << "Zoom pleine largeur (Ctrl+2)";
    QTest::addRow("save as") << "tbiSave" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << "Save As (Ctrl+Shift+S)"
                             << "Speichern unter (Strg+Umschalt+S)" << "Enregistrer sous (Ctrl+Maj+S)";
    QTest::addRow("save as PDF") << "tbiSaveToPDF" << QKeySequence(Qt::CTRL | Qt::Key_S) << "Save as PDF (Ctrl+S)"
                                 << "Als PDF speichern (Strg+S)" << "Enregistrer en PDF (Ctrl+S)";
    QTest::addRow("print setup") << "tbiPrintSetup" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)
                                 << "Print Setup (Ctrl+Shift+P)" << "Drucker einrichten (Strg+Umschalt+P)"
                                 << "Configuration de l'impression (Ctrl+Maj+P)";
    QTest::addRow("print") << "tbiPrint" << QKeySequence(Qt::CTRL | Qt::Key_P) << "Print (Ctrl+P)"
                           << "Drucken (Strg+P)" << "Imprimer (Ctrl+P)";
    QTest::addRow("close") << "tbiClose" << QKeySequence(Qt::Key_Escape) << "Close (Esc)" << "Schließen (Esc)"
                           << "Fermer (Échap)";
}

void TstReportPreview::everyCommandHasAKeyNamedInItsHint()
{
    QFETCH(QString, command);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, english);
    QFETCH(QString, german);
    QFETCH(QString, french);
    // The numbers are the dictionary languages for the German and French hints. English comes
    // last, so the rest of the test runs in English.
    const QList<std::pair<int, QString>> hints{{8, german}, {7, french}, {LanguageEnglish, english}};
    for (const auto &[language, hint] : hints) {
        SetDictionaryLanguage(language);
        ThreePages r;
        // A new preview is built after each language is set, so its hints are read in that
        // language.
        TCustomQRPreview preview(nullptr, r.report.prepare());
        auto *action = preview.findChild<QAction *>(command);
        QVERIFY(action);
        // The hint is one text of the dictionary, caption and key together.
        QCOMPARE(action->toolTip(), hint);
    }
    ThreePages r;
    TCustomQRPreview preview(nullptr, r.report.prepare());
    auto *action = preview.findChild<QAction *>(command);
    preview.show();
    preview.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&preview));
    // From the middle page, so that each page key moves.
    preview.tbiGoNextPage->trigger();
    // The key works from the page and from a toolbar button alike; the
    // command itself is left out, only its being run is seen.
    QObject::disconnect(action, &QAction::triggered, &preview, nullptr);
    QSignalSpy ran(action, &QAction::triggered);
    // The key is tried with focus on the page view and with focus on the Print button, and must
    // trigger the action once from each.
    for (QWidget *where : {static_cast<QWidget *>(preview.QRPreview), preview.tbMain->widgetForAction(preview.tbiPrint)}) {
        where->setFocus(Qt::TabFocusReason);
        // setFocus takes effect through the window system, so the check waits for it.
        QTRY_COMPARE(QApplication::focusWidget(), where);
        const int before = int(ran.count());
        QTest::keySequence(where, keys);
        QCOMPARE(int(ran.count()), before + 1);
    }
}

void TstReportPreview::tabGoesRoundTheToolbarAndThePage()
{
    ThreePages r;
    TCustomQRPreview preview(nullptr, r.report.prepare());
    preview.show();
    preview.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&preview));
    // The page has the keys when the window opens.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(preview.QRPreview));
    QList<QWidget *> visited;
    // Twenty Tab presses are more than the page view, the zoom box and the toolbar buttons
    // together, so every stop is visited.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    // The stops Tab must reach: the page view, the zoom box and one button for each of the listed
    // commands.
    QList<QWidget *> wanted{preview.QRPreview, preview.tbiZoom};
    for (QAction *a : {preview.tbiGoFirstPage, preview.tbiGoToPage, preview.tbiSave, preview.tbiSaveToPDF,
                       preview.tbiPrintSetup, preview.tbiPrint, preview.tbiClose})
        wanted << preview.tbMain->widgetForAction(a);
    for (QWidget *w : wanted)
        QVERIFY2(visited.contains(w), qPrintable(w->objectName() + " not reached by Tab"));
    // Tab leaves the zoom box for the next button.
    preview.tbiZoom->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(preview.tbiZoom));
    QTest::keyClick(preview.tbiZoom, Qt::Key_Tab);
    // Tab from the zoom box moves to the Save button, which is expected to follow it in the order.
    QCOMPARE(QApplication::focusWidget(), preview.tbMain->widgetForAction(preview.tbiSave));
}

void TstReportPreview::saveAndPrintByKeysAlone()
{
    ThreePages r;
    TCustomQRPreview preview(nullptr, r.report.prepare());
    const QString printed = dir_->filePath("printed.pdf");
    // The printer writes to a PDF file here, so the printed text can be read back with pdftotext.
    preview.printer().setOutputFileName(printed);
    preview.show();
    preview.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&preview));
    // The shortcuts are pressed on whatever widget has focus, so the test waits for one.
    QTRY_VERIFY(QApplication::focusWidget());

    // Ctrl+S saves the report as a PDF.
    const QString saved = dir_->filePath("by-keys.pdf");
    SaveDialogAnswer seen;
    answerSaveDialog(seen, saved);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(seen.title, QString("Save Report to PDF"));
    QCOMPARE(messages_->texts(), QStringList{"Your Report has been saved to PDF."});
    QVERIFY(pdfText(saved).contains("Supplier 9"));

    // Tab to Print and Space prints.
    preview.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&preview));
    QWidget *print = preview.tbMain->widgetForAction(preview.tbiPrint);
    // Tab is pressed until the Print button has focus, at most twenty times.
    for (int i = 0; i < 20 && QApplication::focusWidget() != print; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), print);
    QString notice;
    // The notice dialog's text is recorded when it is the show form; any modal dialog is then
    // accepted.
    TestSupport::onNextModal([&notice](QDialog *d) {
        if (auto *show = qobject_cast<TfrmKavelundShow *>(d))
            notice = show->lblText->text();
        d->accept();
    });
    QTest::keyClick(print, Qt::Key_Space);
    QCOMPARE(notice, QString("The Report is now being Printed."));
    QVERIFY(pdfText(printed).contains("Supplier 9"));

    // And Ctrl+P prints again, from the page.
    QFile::remove(printed);
    preview.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&preview));
    preview.QRPreview->setFocus(Qt::TabFocusReason);
    TestSupport::onNextModal([](QDialog *d) { d->accept(); });
    QTest::keyClick(preview.QRPreview, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(pdfText(printed).contains("Supplier 1"));
    QVERIFY(!ModalDialogOpen());
}

void TstReportPreview::saveAsPdf()
{
    ThreePages r;
    TCustomQRPreview preview(nullptr, r.report.prepare());
    preview.show();
    const QString path = dir_->filePath("suppliers.pdf");
    SaveDialogAnswer seen;
    answerSaveDialog(seen, path);
    preview.tbiSaveToPDF->trigger();
    QCOMPARE(seen.title, QString("Save Report to PDF"));
    QCOMPARE(seen.filters, QStringList{"Adobe Acrobat Document (*.pdf)"});
    QCOMPARE(messages_->texts(), QStringList{"Your Report has been saved to PDF."});
    const QString text = pdfText(path);
    for (int i = 1; i <= 9; ++i)
        QVERIFY(text.contains(QStringLiteral("Supplier %1").arg(i)));
    // "Supplier 3" before "Page 1" before "Supplier 4" shows that rows 1 to 3 and the first footer
    // share page 1.
    QVERIFY(text.indexOf("Supplier 3") < text.indexOf("Page 1"));
    QVERIFY(text.indexOf("Page 1") < text.indexOf("Supplier 4"));
    QVERIFY(!ModalDialogOpen());
}

void TstReportPreview::saveAsOtherFormats()
{
    ThreePages r;
    TCustomQRPreview preview(nullptr, r.report.prepare());
    preview.show();
    SaveDialogAnswer seen;
    // The CSV filter is chosen in the dialog, away from the preselected PDF filter.
    answerSaveDialog(seen, dir_->filePath("suppliers.csv"), "Comma Separated Values (*.csv)");
    preview.tbiSave->trigger();
    QCOMPARE(seen.title, QString("Save Report"));
    QCOMPARE(seen.filters, QStringList({"Adobe Acrobat Document (*.pdf)", "Web Page (*.html)", "Comma Separated Values (*.csv)",
                                        "Text File (*.txt)", "PNG Pictures (one a page) (*.png)"}));
    // The first filter, PDF, is the one preselected when the dialog opens.
    QCOMPARE(seen.preselected, seen.filters[0]);
    QCOMPARE(messages_->texts(), QStringList{"Your Report has been saved."});
    // The CSV lines end in CRLF; its first three lines are the rows of page 1.
    QCOMPARE(QString::fromUtf8(TestSupport::readFile(dir_->filePath("suppliers.csv"))).split("\r\n").mid(0, 3),
             QStringList({"Supplier 1", "Supplier 2", "Supplier 3"}));

    // Typed without an ending: the format's is added.
    answerSaveDialog(seen, dir_->filePath("suppliers"));
    preview.tbiSave->trigger();
    QVERIFY(pdfText(dir_->filePath("suppliers.pdf")).contains("Supplier 9"));

    answerSaveDialog(seen, dir_->filePath("pages.png"), "PNG Pictures (one a page) (*.png)");
    preview.tbiSave->trigger();
    // A PNG save writes one file per page; PngPageFiles gives the three names expected for
    // pages.png.
    for (const QString &file : PngPageFiles(dir_->filePath("pages.png"), 3))
        QVERIFY2(QFile::exists(file), qPrintable(file));
}

void TstReportPreview::saveAsPreselectsASpreadsheetFilter()
{
    ThreePages r;
    TCustomQRPreview preview(nullptr, r.report.prepare());
    // A filter added at the end, whose export always succeeds. Its spreadsheet format is expected
    // to be preselected over the first filter, PDF.
    preview.exportFilters.append({QStringLiteral("Excel Workbook"), QStringLiteral("xls"),
                                  [](const QString &, const ReportPages &, QString *) { return true; }});
    SaveDialogAnswer seen;
    TestSupport::onNextModal([&seen](QDialog *d) {
        auto *dialog = qobject_cast<QFileDialog *>(d);
        QVERIFY(dialog);
        seen.preselected = dialog->selectedNameFilter();
        // Rejecting the dialog saves nothing, so no message is shown.
        dialog->reject();
    });
    preview.tbiSave->trigger();
    QCOMPARE(seen.preselected, QString("Excel Workbook (*.xls)"));
    QCOMPARE(messages_->texts(), QStringList());
}

void TstReportPreview::failedSaveIsReported()
{
    ThreePages r;
    TCustomQRPreview preview(nullptr, r.report.prepare());
    preview.show();
    const QString path = dir_->filePath("suppliers.pdf");
    const QByteArray earlier = "%PDF-1.4 the earlier copy";
    // An existing file with known bytes, so the test can see whether the failed save touched it.
    TestSupport::writeFile(path, earlier);
    SaveDialogAnswer seen;
    answerSaveDialog(seen, path);
    {
        // The disk fills up while the PDF is written.
        FileSizeLimit full(2048);
        QVERIFY(full.active());
        preview.tbiSaveToPDF->trigger();
    }
    QCOMPARE(messages_->messages.size(), 1);
    const TaskMessage shown = messages_->messages[0];
    // The message starts with a fixed heading, the path and a blank line; the reason follows and
    // is not compared.
    QVERIFY2(shown.text.startsWith("An error occurred while saving an Acrobat PDF to:\n\n" + path + "\n\n"), qPrintable(shown.text));
    QCOMPARE(shown.icon, int(IconError));
    // The earlier file stays whole under its name.
    QCOMPARE(TestSupport::readFile(path), earlier);

    // Any other format is reported the same way, with its reason.
    messages_->messages.clear();
    // The filters are replaced with one HTML filter whose export fails and sets the reason through
    // its error argument.
    preview.exportFilters = {{QStringLiteral("Web Page"), QStringLiteral("html"),
                              [](const QString &, const ReportPages &, QString *error) {
                                  *error = QStringLiteral("No space left on device");
                                  return false;
                              }}};
    const QString html = dir_->filePath("suppliers.html");
    answerSaveDialog(seen, html);
    preview.tbiSave->trigger();
    // The reason from the export is added after the path and a blank line.
    QCOMPARE(messages_->texts(), QStringList{"An error occurred while saving your Report to:\n\n" + html
                                             + "\n\nNo space left on device"});
}

void TstReportPreview::noPdfFilter()
{
    ThreePages r;
    TCustomQRPreview preview(nullptr, r.report.prepare());
    // With the filter whose extension is "pdf" removed, Save as PDF shows a message instead of a
    // dialog.
    preview.exportFilters.removeIf([](const ReportExportFilter &f) { return f.extension == QLatin1String("pdf"); });
    preview.tbiSaveToPDF->trigger();
    QCOMPARE(messages_->texts(), QStringList{"Purvexa was unable to locate the PDF Export Filter."});
}

void TstReportPreview::checkDefaultPrinter_data()
{
    QTest::addColumn<bool>("checkOff");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<bool>("result");
    QTest::addRow("a default printer") << false << "Office Laser" << true;
    // An empty printer name counts as no default printer: the check returns false and shows the
    // message below.
    QTest::addRow("no default printer") << false << "" << false;
    // With the check switched off, the result is true and the printer source is never asked.
    QTest::addRow("check switched off") << true << "" << true;
}

void TstReportPreview::checkDefaultPrinter()
{
    QFETCH(bool, checkOff);
    QFETCH(QString, printer);
    QFETCH(bool, result);
    App().Settings.DisableDefaultPrinterCheck = checkOff;
    int asked = 0;
    // The source counts its calls, showing whether the check asked for the printer at all.
    DocumentServices::SetDefaultPrinterSource([&]() -> QString {
        ++asked;
        return printer;
    });
    QCOMPARE(DocumentServices::CheckDefaultPrinter(), result);
    QCOMPARE(asked, checkOff ? 0 : 1);
    const QStringList expected = result ? QStringList()
                                        : QStringList{"Purvexa has been unable to detect a Default Printer on your PC.\n\n"
                                                      "Please select a Default Printer before trying to Print or Email PDF's, "
                                                      "or generate Purchase Orders and Reports.\n\n"
                                                      "To disable the Default Printer Check, please go to the Troubleshooting "
                                                      "Tab in the Tools->Options menu."};
    QCOMPARE(messages_->texts(), expected);
}

void TstReportPreview::printNeedsADefaultPrinter()
{
    // This test has no default printer; init's source is replaced for it.
    DocumentServices::SetDefaultPrinterSource([] { return QString(); });
    ThreePages r;
    TCustomQRPreview preview(nullptr, r.report.prepare());
    const QString out = dir_->filePath("printed.pdf");
    preview.printer().setOutputFileName(out);
    preview.tbiPrint->trigger();
    QCOMPARE(messages_->messages.size(), 1);
    QVERIFY(messages_->messages[0].text.startsWith("Purvexa has been unable to detect a Default Printer"));
    // Printing stopped at the check, so no output file was written.
    QVERIFY(!QFile::exists(out));
    // Printing without a preview asks the same, before any page is made.
    messages_->messages.clear();
    // A value beforePrint would reset to 0. Still -1 afterwards shows that PrintReport checked the
    // printer before preparing any page.
    r.next = -1;
    QVERIFY(!PrintReport(r.report, nullptr));
    QCOMPARE(messages_->messages.size(), 1);
    QCOMPARE(r.next, -1);
}

void TstReportPreview::printSendsThePages()
{
    ThreePages r;
    TCustomQRPreview preview(nullptr, r.report.prepare());
    preview.show();
    const QString out = dir_->filePath("printed.pdf");
    preview.printer().setOutputFileName(out);
    QString notice;
    // The handler only records the notice. The dialog closes itself through its one-second timer.
    TestSupport::onNextModal([&](QDialog *d) {
        auto *show = qobject_cast<TfrmKavelundShow *>(d);
        QVERIFY(show);
        notice = show->lblText->text();
        // It closes itself after a second.
        QVERIFY(show->tmrAutoClose->isActive());
        QCOMPARE(show->tmrAutoClose->interval(), 1000);
    });
    preview.tbiPrint->trigger();
    QCOMPARE(notice, QString("The Report is now being Printed."));
    QCOMPARE(messages_->texts(), QStringList());
    QString text = pdfText(out);
    QVERIFY(text.contains("Supplier 1"));
    QVERIFY(text.contains("Page 3"));

    // The page range of the print set-up.
    preview.printer().setPrintRange(QPrinter::PageRange);
    preview.printer().setFromTo(2, 3);
    // This time the notice is accepted at once, rather than waiting for its timer.
    TestSupport::onNextModal([](QDialog *d) { d->accept(); });
    preview.tbiPrint->trigger();
    text = pdfText(out);
    QVERIFY(!text.contains("Supplier 1"));
    QVERIFY(text.contains("Supplier 4"));
    QVERIFY(text.contains("Page 3"));
}

void TstReportPreview::printSetupCancelledChangesNothing()
{
    ThreePages r;
    TCustomQRPreview preview(nullptr, r.report.prepare());
    preview.show();
    // Two copies are set before the dialog opens, so the test can see that cancelling left them as
    // they were.
    preview.printer().setCopyCount(2);
    int from = -1, to = -1;
    bool isPrintDialog = false;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *dialog = qobject_cast<QPrintDialog *>(d);
        isPrintDialog = dialog;
        if (dialog) {
            // The dialog offers pages 1 to 3, the range of the report.
            from = dialog->minPage();
            to = dialog->maxPage();
        }
        d->reject();
    });
    preview.tbiPrintSetup->trigger();
    QVERIFY(isPrintDialog);
    QCOMPARE(from, 1);
    QCOMPARE(to, 3);
    QCOMPARE(preview.printer().copyCount(), 2);
    QCOMPARE(preview.printer().printRange(), QPrinter::AllPages);
    QVERIFY(!ModalDialogOpen());
}

void TstReportPreview::failedPrintIsReported()
{
    ThreePages r;
    TCustomQRPreview preview(nullptr, r.report.prepare());
    // The directory "missing" does not exist, so the printer cannot start.
    preview.printer().setOutputFileName(dir_->filePath("missing/printed.pdf"));
    preview.tbiPrint->trigger();
    QCOMPARE(messages_->texts(), QStringList{"An error occurred while printing your Report.\n\nThe printer could not be started."});
    QCOMPARE(messages_->messages[0].icon, int(IconError));
}

void TstReportPreview::paperFollowsTheSetting_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("paper");
    // Setting 1 expects Letter and 0 expects A4. An unlisted value such as 7 is expected to fall
    // back to A4.
    QTest::addRow("Letter") << 1 << int(QPageSize::Letter);
    QTest::addRow("A4") << 0 << int(QPageSize::A4);
    QTest::addRow("unknown") << 7 << int(QPageSize::A4);
}

void TstReportPreview::paperFollowsTheSetting()
{
    QFETCH(int, size);
    QFETCH(int, paper);
    // The paper is first set to the opposite of the expected one, so a call that changed nothing
    // would fail.
    SetReportFormsPaper(size == 1 ? QPageSize::A4 : QPageSize::Letter);
    App().Settings.Size = size;
    DocumentServices::ApplyReportPaperSize();
    QCOMPARE(int(ReportFormsPaper()), paper);
}

void TstReportPreview::previewReportShowsThePreparedPages()
{
    ThreePages r;
    // A report asking for a maximised preview must open one.
    r.report.previewMaximised = true;
    int pages = 0;
    bool maximised = false;
    bool modal = false;
    // The preview runs modally: the handler reads its state while it is open, then closes it so
    // PreviewReport can return.
    TestSupport::onNextModal([&](QDialog *d) {
        auto *preview = qobject_cast<TCustomQRPreview *>(d);
        QVERIFY(preview);
        pages = preview->pageCount();
        maximised = preview->isMaximized();
        modal = ModalDialogOpen();
        preview->tbiClose->trigger();
    });
    PreviewReport(r.report, nullptr);
    QCOMPARE(pages, 3);
    QVERIFY(maximised);
    QVERIFY(modal);
    // Closing the preview also ends the modal count.
    QVERIFY(!ModalDialogOpen());
}

void TstReportPreview::testPageCommandOpensThePreview()
{
    // The preview needs no printer.
    DocumentServices::SetDefaultPrinterSource([] { return QString(); });
    FakeOrderHost host;
    // Registers the document commands with the fake host, which keeps each one under its name.
    InstallDocumentCommands(host);
    QVERIFY(host.handlers.contains("tbiPreviewTestPage"));
    QString caption, status, saved;
    int pages = 0;
    bool maximised = true;
    // All the checks run inside the modal preview, including a nested save dialog, before the
    // preview is closed.
    TestSupport::onNextModal([&](QDialog *d) {
        auto *preview = qobject_cast<TCustomQRPreview *>(d);
        QVERIFY(preview);
        caption = preview->windowTitle();
        status = preview->lblPageStatus->text();
        pages = preview->pageCount();
        maximised = preview->isMaximized();
        // The page is fitted first; the save that follows is expected to work from any zoom.
        preview->tbiZoomToFit->trigger();
        SaveDialogAnswer seen;
        answerSaveDialog(seen, dir_->filePath("TestPDF.pdf"));
        preview->tbiSaveToPDF->trigger();
        saved = pdfText(dir_->filePath("TestPDF.pdf"));
        preview->tbiClose->trigger();
    });
    // Running the handler opens the preview and returns once the handler above has closed it.
    host.handlers["tbiPreviewTestPage"]();
    QCOMPARE(caption, QString("Purvexa Test Report"));
    QCOMPARE(status, QString("Page 1 of 1"));
    QCOMPARE(pages, 1);
    QVERIFY(!maximised);
    // The test page's only text is its title.
    QCOMPARE(saved.trimmed(), QString("Purvexa Test Report"));
    QCOMPARE(messages_->texts(), QStringList{"Your Report has been saved to PDF."});
}

// A 1024 x 768 screen, the smallest the program is made for: the preview
// opens there at its own size.
PURVEXA_TEST_MAIN_ON_SCREEN(TstReportPreview, QSize(1024, 768))

#include "tst_reportpreview.moc"
