// Saving prepared reports: the PDF as a reader sees it (pdftotext, pdfinfo),
// the test page, the other formats, and a failed export that must leave no
// cut-off file behind.

#include "documents/reportengine.h"
#include "documents/reportexport.h"
#include "documents/testreport.h"
#include "core/translation.h"
#include "support/filesizelimit.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Starts the program, waits up to 30 seconds, and on a timeout or a non-zero exit code only prints
// a warning with its error output. It returns standard output either way, so a tool that failed
// usually gives empty or partial text, and the caller's comparison is what fails.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfText(const QString &path)
{
    // With "-" as the output file, pdftotext writes the extracted text to standard output, which
    // run hands back.
    return run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
}

// Scans pdfinfo's "Key: value" lines for the first one that begins with key and a colon, and
// returns the rest trimmed. For example, key "Pages" on "Pages:          2" gives "2". If no line
// matches, or pdfinfo failed, the result is a null QString.
QString pdfInfo(const QString &path, const QString &key)
{
    for (const QString &line : run(QStringLiteral("pdfinfo"), {path}).split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed();
    return QString();
}

// True when each of parts is found in text after the one before it.
bool inOrder(const QString &text, const QStringList &parts, QString *missing)
{
    // at is where the search for the next part starts. After a hit it moves past the end of that
    // part, so parts never overlap: with parts {"ab", "b"} in "ab", the search for "b" starts at 2
    // and fails.
    qsizetype at = 0;
    for (const QString &part : parts) {
        at = text.indexOf(part, at);
        // indexOf gives -1 when the part is not found. The first part that is missing is written
        // through missing, which must not be null.
        if (at < 0) {
            *missing = part;
            return false;
        }
        at += part.size();
    }
    // An empty parts list finds nothing missing and returns true.
    return true;
}

// A listing of rows with a page header, right-aligned amounts, a wrapped
// description and "Page N" in the footer.
struct Listing {
    // The constructor sets report up. rows is how many detail rows it yields, and next is the
    // number of the last row handed out.
    BandReport report;
    int rows;
    int next = 0;

    explicit Listing(int rowCount, QPageLayout::Orientation orientation = QPageLayout::Portrait)
        : rows(rowCount)
    {
        report.reportTitle = QStringLiteral("Full Purchase Order Listing");
        report.orientation = orientation;
        // The page header band is 40 units high. The first detail row on a page therefore starts
        // 40 units below the top margin, which is what the HTML position check relies on.
        ReportBand &header = report.use(report.pageHeaderBand, 40);
        header.addText(16, 8, 400, QStringLiteral("Full Purchase Order Listing"),
                       ReportFont::of(QStringLiteral("Arial Black"), 18));
        header.addLine(16, 38, 700, 38, 1, QColor(0, 0, 160));
        ReportBand &detail = report.use(report.detailBand, 26);
        // The three detail texts are created empty. onNeedData keeps pointers to them and rewrites
        // their text before each row is printed.
        ReportElement *number = &detail.addText(18, 4, 135, QString(), ReportFont());
        ReportElement *description = &detail.addText(154, 4, 300, QString(), ReportFont()).wrap();
        ReportElement *amount = &detail.addText(560, 4, 119, QString(), ReportFont()).align(Qt::AlignRight);
        report.use(report.summaryBand, 30).addText(16, 8, 300, QStringLiteral("Customer Order Totals:"), ReportFont().withBold());
        report.use(report.pageFooterBand, 24)
            .addPageNumber(400, 7, 305, QStringLiteral("Page "), ReportFont::of(QStringLiteral("Tahoma"), 8))
            .align(Qt::AlignRight);
        // The lambdas capture this. A Listing must therefore stay where it was built while its
        // report prepares. Resetting next here makes every prepare start again at row 1.
        report.beforePrint = [this] { next = 0; };
        report.onNeedData = [this, number, description, amount] {
            // Ends the detail band once rows rows have been given. For Listing(7), calls one to
            // seven fill rows 1 to 7 and the eighth returns false.
            if (next == rows)
                return false;
            ++next;
            // The row number is zero-padded to four digits: row 7 gives "PO-0007".
            number->text = QStringLiteral("PO-%1").arg(next, 4, 10, QLatin1Char('0'));
            // Every seventh row gets a long description with a comma and quote marks. It wraps in
            // the 300-unit box, which the PDF, HTML and CSV checks depend on.
            description->text = next % 7 == 0 ? QStringLiteral("Steel bolts, washers and nuts, \"M8\", for the new line")
                                             : QStringLiteral("Order %1").arg(next);
            // The amount is ten times the row number: row 8 gives "£80.00", the text
            // htmlPlacesEachText looks for.
            amount->text = QStringLiteral("£%1.00").arg(next * 10);
            return true;
        };
    }
};

} // namespace

class TstReportExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pdfReadsInPrintedOrder();
    void pdfHasThePapersSize_data();
    void pdfHasThePapersSize();
    void testPageSavesAsPdf_data();
    void testPageSavesAsPdf();
    void failedPdfLeavesNoCutOffFile_data();
    void failedPdfLeavesNoCutOffFile();
    void htmlPlacesEachText();
    void csvAndTextHoldThePrintedLines();
    void pngWritesAPictureAPage();
    void filtersInSaveOrder();

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

void TstReportExport::init()
{
    // init runs before each test function and each data row. Replacing dir_ destroys the previous
    // QTemporaryDir, which removes its files, so each test starts in an empty folder.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TstReportExport::pdfReadsInPrintedOrder()
{
    Listing listing(60);
    const ReportPages pages = listing.report.prepare();
    // Sixty detail rows do not fit on one page, and the layout puts them on exactly two.
    QCOMPARE(pages.count(), 2);
    const QString path = dir_->filePath("listing.pdf");
    QString error;
    QVERIFY2(ExportReportToPdf(path, pages, &error), qPrintable(error));
    QCOMPARE(pdfInfo(path, "Pages"), QString("2"));
    QCOMPARE(pdfInfo(path, "Title"), QString("Full Purchase Order Listing"));
    const QString text = pdfText(path);
    QStringList expected;
    int row = 1;
    // Builds the reading order page by page: header, then each row's number and amount for as long
    // as that prepared page holds the number, the totals on the last page, and the footer. row is
    // not reset between pages, so page 2 continues where page 1 broke off.
    for (int page = 1; page <= 2; ++page) {
        expected << "Full Purchase Order Listing";
        for (; row <= 60; ++row) {
            const QString number = QStringLiteral("PO-%1").arg(row, 4, 10, QLatin1Char('0'));
            if (!pages.texts(page - 1).contains(number))
                break;
            expected << number << QStringLiteral("£%1.00").arg(row * 10);
        }
        if (page == 2)
            expected << "Customer Order Totals:";
        expected << QStringLiteral("Page %1").arg(page);
    }
    // row ends at 61 only if every one of the 60 rows was found on one of the two pages.
    QCOMPARE(row, 61);
    QString missing;
    // Descriptions are left out of the expected list, so wrapped text placed between a row's
    // number and amount does not upset the order check.
    QVERIFY2(inOrder(text, expected, &missing), qPrintable("not in order: " + missing + "\n" + text));
    // A wrapped description reads whole, and the quote marks come through.
    QVERIFY(text.simplified().contains("Steel bolts, washers and nuts, \"M8\", for the new line"));
    // Text is text, in the fonts the layout asked for.
    const QString fonts = run("pdffonts", {path});
    // pdffonts lists the fonts the file uses. The test expects these two families among them, next
    // to the text pdftotext could read.
    QVERIFY2(fonts.contains("DejaVuSans"), qPrintable(fonts));
    QVERIFY2(fonts.contains("LiberationSans"), qPrintable(fonts));
}

void TstReportExport::pdfHasThePapersSize_data()
{
    // Each row gives a page size id as an int, whether to turn the page, and pdfinfo's "Page size"
    // text in points. A4 is 595 by 842 points, and landscape swaps the two.
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QString>("size");
    QTest::addRow("A4 portrait") << int(QPageSize::A4) << false << "595 x 842 pts (A4)";
    QTest::addRow("A4 landscape") << int(QPageSize::A4) << true << "842 x 595 pts (A4)";
    QTest::addRow("Letter") << int(QPageSize::Letter) << false << "612 x 792 pts (letter)";
}

void TstReportExport::pdfHasThePapersSize()
{
    QFETCH(int, paper);
    QFETCH(bool, landscape);
    QFETCH(QString, size);
    Listing listing(3, landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The paper is set before exporting. This overload takes the report rather than prepared
    // pages, so the export prepares it with the new paper.
    listing.report.paper = QPageSize::PageSizeId(paper);
    const QString path = dir_->filePath("paper.pdf");
    QVERIFY(ExportReportToPdf(path, listing.report));
    QCOMPARE(pdfInfo(path, "Page size"), size);
}

void TstReportExport::testPageSavesAsPdf_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("heading");
    QTest::addRow("English") << int(LanguageEnglish) << "Purvexa Test Report";
    QTest::addRow("German") << 8 << "Purvexa-Testbericht";
    QTest::addRow("French") << 7 << "Rapport de test Purvexa";
}

void TstReportExport::testPageSavesAsPdf()
{
    QFETCH(int, language);
    QFETCH(QString, heading);
    // The test report is built while the chosen language is set, and English is restored before
    // preparing. The expected heading in that language shows that the text is fixed when the form
    // is built.
    QVERIFY(SetDictionaryLanguage(language));
    TfrmTestReport testReport;
    SetDictionaryLanguage(LanguageEnglish);
    const ReportPages pages = testReport.qrptTestReport.prepare();
    QCOMPARE(pages.count(), 1);
    QCOMPARE(pages.texts(0), QStringList{heading});
    QVERIFY(!pages.previewMaximised);
    // The title centred in its 482-unit box at 116, 24 of the title band.
    const double margin = 10 * ReportUnitsPerMm;
    // items[0] is the title and items[1] the picture, in the order the page holds them.
    const PageItem title = pages.page(0).items[0];
    QCOMPARE(title.rect.topLeft(), QPointF(margin + 116, margin + 24));
    QCOMPARE(title.alignment, Qt::AlignHCenter);
    QCOMPARE(title.font.pixelSize(), 32);
    // The picture, 275 x 51 at 221, 112.
    const PageItem picture = pages.page(0).items[1];
    QCOMPARE(picture.kind, PageItem::Image);
    QCOMPARE(picture.rect, QRectF(margin + 221, margin + 112, 275, 51));
    QCOMPARE(picture.image.size(), QSize(275, 51));

    const QString path = dir_->filePath("TestPDF.pdf");
    QString error;
    QVERIFY2(ExportReportToPdf(path, testReport.qrptTestReport, &error), qPrintable(error));
    QCOMPARE(pdfText(path).trimmed(), heading);
    QCOMPARE(pdfInfo(path, "Pages"), QString("1"));
    // The folder test of the networking wizard wants at least 2048 bytes.
    QVERIFY(QFile(path).size() >= 2048);
    // pdfimages -list prints each image's width and height in columns, so " 275    51 " shows that
    // the picture was stored at its own pixel size.
    QVERIFY(run("pdfimages", {"-list", path}).contains(" 275    51 "));
}

void TstReportExport::failedPdfLeavesNoCutOffFile_data()
{
    QTest::addColumn<bool>("oldFile");
    QTest::addRow("over an earlier PDF") << true;
    QTest::addRow("a new file") << false;
}

void TstReportExport::failedPdfLeavesNoCutOffFile()
{
    QFETCH(bool, oldFile);
    // Two hundred rows make a PDF larger than the 4096-byte limit set below, so the write has to
    // fail partway.
    Listing listing(200);
    const ReportPages pages = listing.report.prepare();
    const QString path = dir_->filePath("listing.pdf");
    // An earlier file is written first, so the test can show that it survives a failed export
    // untouched.
    const QByteArray earlier = "%PDF-1.4 the earlier copy";
    if (oldFile)
        TestSupport::writeFile(path, earlier);
    QString error;
    {
        // The disk fills up while the document is written.
        FileSizeLimit full(4096);
        // The limit lasts only until the closing brace, so the file checks after it are not
        // limited.
        QVERIFY(full.active());
        QVERIFY(!ExportReportToPdf(path, pages, &error));
    }
    QVERIFY(!error.isEmpty());
    if (oldFile)
        QCOMPARE(TestSupport::readFile(path), earlier);
    else
        QVERIFY(!QFile::exists(path));
    // Nothing else was left in the folder.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), oldFile ? QStringList{"listing.pdf"} : QStringList());

    // A folder that is not there: the reason, and no file.
    const QString nowhere = dir_->filePath("missing/listing.pdf");
    QVERIFY(!ExportReportToPdf(nowhere, pages, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(nowhere));
}

void TstReportExport::htmlPlacesEachText()
{
    // The test form is built before the listing and prepared only at the end, for the picture
    // check.
    TfrmTestReport testReport;
    Listing listing(8);
    const QString path = dir_->filePath("listing.html");
    QVERIFY(ExportReportToHtml(path, listing.report.prepare()));
    const QString html = QString::fromUtf8(TestSupport::readFile(path));
    QVERIFY(html.startsWith("<!DOCTYPE html>"));
    QVERIFY(html.contains("<title>Full Purchase Order Listing</title>"));
    QVERIFY(html.contains("&quot;M8&quot;"));
    // Positions in CSS pixels, which are report units: PO-0001 at 10 mm + 18.
    const double margin = 10 * ReportUnitsPerMm;
    // Expected position: left is margin + 18, the number's x. Top is margin + 40 + 4, the header
    // band's height plus the text's y in the first detail row. Both are printed with two decimals.
    // The width of 135 comes from the element, and the height, family and size are those the
    // export writes for a default ReportFont.
    QVERIFY(html.contains(QStringLiteral("left:%1px;top:%2px").arg(margin + 18, 0, 'f', 2).arg(margin + 40 + 4, 0, 'f', 2)
                          + QStringLiteral(";width:135.00px;height:16.00px;font-family:'DejaVu Sans';font-size:13px")));
    // Row 8's amount, with the right alignment its element was given.
    QVERIFY(html.contains("text-align:right\">£80.00</div>"));

    const QString testPage = dir_->filePath("test.html");
    QVERIFY(ExportReportToHtml(testPage, testReport.qrptTestReport.prepare()));
    // The test page's picture is embedded in the HTML as a base64 PNG data URL, not written as a
    // separate file.
    QVERIFY(QString::fromUtf8(TestSupport::readFile(testPage)).contains("background-image:url(data:image/png;base64,"));
}

void TstReportExport::csvAndTextHoldThePrintedLines()
{
    Listing listing(7);
    const ReportPages pages = listing.report.prepare();
    const QString csv = dir_->filePath("listing.csv");
    QVERIFY(ExportReportToCsv(csv, pages));
    // Rows are split on CRLF, one per printed line. Row 0 is the header and rows 1 to 7 are detail
    // rows. Row 7's wrapped description ends its field at "for the", and the wrapped rest becomes
    // its own row 8. Fields with commas or quotes are quoted, with inner quotes doubled.
    const QStringList rows = QString::fromUtf8(TestSupport::readFile(csv)).split("\r\n");
    QCOMPARE(rows[0], QString("Full Purchase Order Listing"));
    QCOMPARE(rows[1], QString("PO-0001,Order 1,£10.00"));
    QCOMPARE(rows[7], QString("PO-0007,\"Steel bolts, washers and nuts, \"\"M8\"\", for the\",£70.00"));
    QCOMPARE(rows[8], QString("new line"));
    QCOMPARE(rows[9], QString("Customer Order Totals:"));
    QCOMPARE(rows[10], QString("Page 1"));

    const QString txt = dir_->filePath("listing.txt");
    QVERIFY(ExportReportToText(txt, pages));
    const QStringList lines = QString::fromUtf8(TestSupport::readFile(txt)).split('\n');
    // lines[1] is the first detail row. simplified collapses the run of spaces that stands for the
    // gap between columns.
    QCOMPARE(lines[1].simplified(), QString("PO-0001 Order 1 £10.00"));
    // Spaced out as printed: the number at the left, the amount far right.
    QVERIFY(lines[1].indexOf("PO-0001") < 5);
    // The columns keep their horizontal places: the number at x 18 near the start, the amount from
    // x 560 far to the right.
    QVERIFY(lines[1].indexOf("£10.00") > 70);
}

void TstReportExport::pngWritesAPictureAPage()
{
    Listing listing(60);
    const ReportPages pages = listing.report.prepare();
    const QString path = dir_->filePath("listing.png");
    QVERIFY(ExportReportToPng(path, pages));
    // With more than one page, each page gets "-N" before the extension, and the name as given is
    // not written (checked below).
    const QStringList files = PngPageFiles(path, 2);
    QCOMPARE(files, QStringList({dir_->filePath("listing-1.png"), dir_->filePath("listing-2.png")}));
    for (const QString &file : files) {
        const QImage page(file);
        // A4 at 150 dots per inch.
        QCOMPARE(page.size(), QSize(1241, 1754));
        // A corner pixel inside the margin is white, so the page has a filled white background.
        QCOMPARE(page.pixelColor(5, 5), QColor(Qt::white));
    }
    QVERIFY(!QFile::exists(path));
    // One page: the name as given.
    const QString single = dir_->filePath("one.png");
    // Two rows fit on one page, so the file keeps the given name with no page suffix.
    QVERIFY(ExportReportToPng(single, Listing(2).report.prepare()));
    QVERIFY(QFile::exists(single));
}

void TstReportExport::filtersInSaveOrder()
{
    QStringList extensions;
    // Each filter must have a writer and a description, and the extensions must come in the order
    // the save dialog offers them.
    for (const ReportExportFilter &f : ReportExportFilters()) {
        extensions << f.extension;
        QVERIFY(f.write);
        QVERIFY(!f.description.isEmpty());
    }
    QCOMPARE(extensions, QStringList({"pdf", "html", "csv", "txt", "png"}));
}

QTEST_MAIN(TstReportExport)
#include "tst_reportexport.moc"
