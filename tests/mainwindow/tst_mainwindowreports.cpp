// The report preview reached from the real main window: the File menu's test
// page opens in the preview, turns its zooms and saves as a PDF that a reader
// can read, with no printer on the machine.

#include "core/appglobals.h"
#include "documents/forms/documentservices.h"
#include "documents/forms/reportpreview.h"
#include "mainwindow/mainwindow.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testsupport.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TstMainWindowReports : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void testPageOpensInThePreview();
};

void TstMainWindowReports::init()
{
    App().AppDataFolder = QDir::homePath() + "/.config/Purvexa/";
    App().DocumentsFolder = QDir::homePath() + "/Documents/Purvexa/";
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder);
    TestSupport::writeTestProfile(App().AppDataFolder);
    App().ModalDepth = 0;
}

void TstMainWindowReports::testPageOpensInThePreview()
{
    // Records every message the program shows. It is local, so it goes when the test ends.
    RecordingMessageService messages;
    // No printer at all: the preview and its PDF need none.
    DocumentServices::SetDefaultPrinterSource([] { return QString(); });
    // The PDF goes into a temporary folder that is removed with dir at the end of the test.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("TestPDF.pdf");
    TfrmMainKavelundPurvexa w;
    QAction *item = w.command("tbiPreviewTestPage");
    QVERIFY(item);
    QCOMPARE(item->text(), QString("Preview Test Page..."));
    // The command is already enabled without EnableCommands, so the test page does not wait for
    // data to load.
    QVERIFY(item->isEnabled());

    QString caption, status;
    QList<int> widths;
    // The preview handler registers the save dialog's handler before triggering tbiSaveToPDF,
    // because onNextModal catches only the modal that opens next.
    TestSupport::onNextModal([&](QDialog *d) {
        auto *preview = qobject_cast<TCustomQRPreview *>(d);
        QVERIFY(preview);
        caption = preview->windowTitle();
        status = preview->lblPageStatus->text();
        // Records the page label's width after each zoom, in order: fit, 100 and to-width.
        for (QAction *zoom : {preview->tbiZoomToFit, preview->tbiZoom100, preview->tbiZoomToWidth}) {
            zoom->trigger();
            widths << preview->QRPreview->pageLabel()->width();
        }
        preview->tbiGoNextPage->trigger();
        TestSupport::onNextModal([&](QDialog *save) {
            auto *dialog = qobject_cast<QFileDialog *>(save);
            QVERIFY(dialog);
            if (QWidget *focus = dialog->focusWidget())
                focus->clearFocus();
            dialog->selectFile(pdf);
            static_cast<QDialog *>(dialog)->accept();
        });
        preview->tbiSaveToPDF->trigger();
        // Closing the preview ends its modal run, and control returns to item->trigger().
        preview->tbiClose->trigger();
    });
    item->trigger();
    QCOMPARE(caption, QString("Purvexa Test Report"));
    QCOMPARE(status, QString("Page 1 of 1"));
    QCOMPARE(widths.size(), 3);
    // Zoom to fit gives a narrower page than zoom to width.
    QVERIFY(widths[0] < widths[2]);
    QCOMPARE(widths[1], 794);
    QCOMPARE(messages.texts(), QStringList{"Your Report has been saved to PDF."});
    QProcess text;
    // pdftotext writes the text of the saved PDF to standard output, given as "-". The test then
    // waits up to 30000 ms for it to finish.
    text.start("pdftotext", {pdf, "-"});
    QVERIFY(text.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(text.readAllStandardOutput()).trimmed(), QString("Purvexa Test Report"));
    QVERIFY(!ModalDialogOpen());
    // Clears the printer source that was set at the start of the test.
    DocumentServices::SetDefaultPrinterSource({});
}

QTEST_MAIN(TstMainWindowReports)
#include "tst_mainwindowreports.moc"
