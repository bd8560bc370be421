// The order PDF files on real folders: the file-name rule (sanitised parts,
// day-first and month-first dates), finding the newest copy and the name a
// viewed document shows, names matched without regard to case, saving the
// next copy with the older ones moved to the archive (the gap rule, clashes
// that lose nothing, the messages and error codes), and the archive command
// over every order of a database file.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "orders/orderloader.h"
#include "orders/orderpdf.h"
#include "orders/orderrecords.h"
#include "support/dbrows.h"
#include "support/fakepdfwriter.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A purchase order 'PO/17' of 5 March 2009 from 'A&B: Tools'.
void fillOrder(TOrder &o)
{
    o.PurchaseOrderNo = QStringLiteral("PO/17");
    o.OrderCreationDate = QDateTime(QDate(2009, 3, 5), QTime(10, 30));
    o.CompanyName = QStringLiteral("A&B: Tools");
}

// The rule's spelling for fillOrder's order with day-first dates: 'PO/17' becomes 'PO-17', the
// date becomes '05-Mar-2009', and 'A&B: Tools' becomes 'A&B- Tools'. So '/' and ':' turn into '-',
// while '&' and the space stay. It only matches while MediumDateFormat is 1, as init sets it.
const QString DayFirstBase = QStringLiteral("PO-17-05-Mar-2009-A&B- Tools");

// Lists plain files only, so the Archive subfolder never shows up in the folder's listing. The
// sort is by name with upper case before lower case, and the expected lists below are written in
// that order. A folder that does not exist gives an empty list.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

using DbRows::execOk;

} // namespace

// Each test gets a fresh temporary folder and default settings from init, and cleanup undoes both.
// No state carries from one test to the next.
class TstOrderPdf : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileNameRule_data();
    void fileNameRule();
    void quoteRequestAndConvertedNames();
    void nextCopyFillsTheGap_data();
    void nextCopyFillsTheGap();
    void latestCopyAndNone();
    void documentFileNameFollowsTheUnbrokenRun_data();
    void documentFileNameFollowsTheUnbrokenRun();
    void namesAreMatchedWithoutRegardToCase();

    void firstAndSecondSave();
    void saveNumbersAfterTheArchive();
    void archiveClashKeepsBothCopies();
    void saveIsCompleteWhenItReturns();
    void missingPartsStopTheSave_data();
    void missingPartsStopTheSave();
    void switchedOffSavesNothing();
    void writerFailuresAndShortFiles_data();
    void writerFailuresAndShortFiles();
    void folderThatCannotBeMade();

    void orderPdfShape_data();
    void orderPdfShape();
    void archiveKeepsTheNewestOfEveryOrder();
    void archiveLeavesOtherFiles();

private:
    // Ends with '/' so file names can be joined by plain concatenation. init stores this same
    // string as the PDF folder setting, so the paths the code returns compare equal to the
    // expected ones.
    QString pdfFolder() const { return dir_->filePath(QStringLiteral("PDF")) + QLatin1Char('/'); }
    QString archiveFolder() const { return pdfFolder() + QStringLiteral("Archive/"); }
    // Writes a file with filler contents when a test needs a copy present but does not care what
    // it holds.
    void put(const QString &path, const QByteArray &contents = QByteArray(3000, 'x'))
    {
        TestSupport::writeFile(path, contents);
    }

    // Recreated in init and reset in cleanup, which deletes the folder with everything saved into
    // it.
    std::unique_ptr<QTemporaryDir> dir_;
    // Records every message shown, so tests compare exact texts and icons.
    std::unique_ptr<RecordingMessageService> messages_;
    // App() is global, so init keeps the settings it replaces here and cleanup restores them.
    TSettings saved_;
    // Its write callback is set in init and captures this object, so it reads writerFails_ and
    // nextContents_ at the moment of each call.
    FakePdfWriter writer_;
    // What the fake writer was asked to write.
    QStringList written_;
    // What a successful write puts in the file. The default of 4096 bytes is above the size check:
    // the data rows show that 2048 bytes pass and 2047 do not.
    QByteArray nextContents_;
    // When true, the fake write records the name, sets the error to 'disk full' and returns false
    // without creating the file.
    bool writerFails_ = false;
};

void TstOrderPdf::init()
{
    saved_ = App().Settings;
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    App().DocumentsFolder = dir_->path() + QLatin1Char('/');
    // Settings are reset to defaults and then only those the tests depend on are set, so settings
    // from the running machine cannot change names or folders.
    App().Settings = TSettings();
    App().Settings.PurchaseOrderFileDirectory = pdfFolder();
    App().Settings.MediumDateFormat = 1; // day first
    // Saving is switched on; switchedOffSavesNothing turns it off.
    App().Settings.AutoSaveOrderPDF = true;
    // Layout 0. The writer-failure rows show that it decides the error code: E for layout 0 and F
    // for layout 1.
    App().Settings.OrderPrintoutTemplate = 0;
    messages_ = std::make_unique<RecordingMessageService>();
    written_.clear();
    nextContents_ = QByteArray(4096, 'p');
    writerFails_ = false;
    // Records only the bare file name, and does so before deciding to fail. That way written_ also
    // lists failed attempts, and tests can check the name the writer was asked for.
    writer_.write = [this](const TOrder &, const QString &path, QString *error) {
        written_ << QFileInfo(path).fileName();
        if (writerFails_) {
            *error = QStringLiteral("disk full");
            return false;
        }
        QFile f(path);
        // A file that cannot be opened returns false without setting *error, unlike the
        // writerFails_ path.
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(nextContents_);
        return true;
    };
}

void TstOrderPdf::cleanup()
{
    // Messages and settings are released first; dropping dir_ last removes the whole temporary
    // folder.
    messages_.reset();
    App().Settings = saved_;
    dir_.reset();
}

void TstOrderPdf::fileNameRule_data()
{
    QTest::addColumn<int>("dateOrder");
    QTest::addColumn<QString>("base");
    QTest::addRow("day first") << 1 << DayFirstBase;
    // With dateOrder 0 the month comes before the day: 'Mar-05-2009' instead of '05-Mar-2009'.
    QTest::addRow("month first") << 0 << "PO-17-Mar-05-2009-A&B- Tools";
}

void TstOrderPdf::fileNameRule()
{
    QFETCH(int, dateOrder);
    QFETCH(QString, base);
    App().Settings.MediumDateFormat = dateOrder;
    TOrder o;
    fillOrder(o);
    QCOMPARE(OrderPdfBaseName(o, OrderPdfKind::PurchaseOrder), base);
    // The file name is the base, '-', the copy number and '.pdf'; copy 3 gives base + '-3.pdf'.
    QCOMPARE(OrderPdfFileName(base, 3), base + "-3.pdf");
    // A first save into an empty folder writes copy 1. written_ shows that the writer got the same
    // name the folder now holds.
    QVERIFY(SaveOrderPdf(o, writer_));
    QCOMPARE(filesIn(pdfFolder()), QStringList{base + "-1.pdf"});
    QCOMPARE(written_, QStringList{base + "-1.pdf"});
}

void TstOrderPdf::quoteRequestAndConvertedNames()
{
    TOrder quote;
    quote.Quote = true;
    quote.QuoteNumber = QStringLiteral("QR:9");
    quote.QuoteDate = QDateTime(QDate(2024, 11, 2), QTime(8, 0));
    quote.OrderCreationDate = QDateTime(QDate(2024, 1, 1), QTime(8, 0));
    quote.CompanyName = QStringLiteral("Cedar/Tools");
    // A quote request takes its number and its date from QuoteNumber and QuoteDate, so 'QR:9'
    // becomes 'QR-9' and the date becomes 02-Nov-2024, not the OrderCreationDate of 1 January.
    // 'Cedar/Tools' becomes 'Cedar-Tools'.
    QCOMPARE(OrderPdfBaseName(quote, OrderPdfKindOf(quote)), QString("QR-9-02-Nov-2024-Cedar-Tools"));
    // A quote request converted to an order is looked up as the order by its
    // purchase-order date.
    quote.PurchaseOrderNo = QStringLiteral("PO-40");
    quote.PurchaseOrderDate = QDateTime(QDate(2024, 11, 20), QTime(9, 0));
    // Asked for the purchase-order kind, the name takes PurchaseOrderNo and PurchaseOrderDate,
    // giving 'PO-40' and 20-Nov-2024.
    QCOMPARE(OrderPdfBaseName(quote, OrderPdfKind::PurchaseOrder), QString("PO-40-20-Nov-2024-Cedar-Tools"));
}

void TstOrderPdf::nextCopyFillsTheGap_data()
{
    QTest::addColumn<QStringList>("archived");
    QTest::addColumn<int>("next");
    QTest::addRow("empty archive") << QStringList{} << 1;
    QTest::addRow("copy 1 missing") << QStringList{"2", "3"} << 1;
    QTest::addRow("1, 2 and 4: the gap") << QStringList{"1", "2", "4"} << 3;
    // The next copy is the lowest number not yet taken: none gives 1, {2,3} gives 1, {1,2,4} gives
    // 3 and {1,2,3} gives 4.
    QTest::addRow("1 to 3") << QStringList{"1", "2", "3"} << 4;
}

void TstOrderPdf::nextCopyFillsTheGap()
{
    QFETCH(QStringList, archived);
    QFETCH(int, next);
    QStringList names;
    for (const QString &n : archived)
        names << OrderPdfFileName(DayFirstBase, n.toInt());
    // The listing is built from bare names, so the gap rule is checked without touching any file.
    QCOMPARE(NextOrderPdfCopy(PdfFileListing::ofNames(names), DayFirstBase), next);
}

void TstOrderPdf::latestCopyAndNone()
{
    TOrder o;
    fillOrder(o);
    // With no copy present, the result is the literal text 'None Found' rather than an empty path.
    QCOMPARE(FindLatestOrderPdf(o, OrderPdfKind::PurchaseOrder), QString("None Found"));
    put(pdfFolder() + DayFirstBase + "-2.pdf");
    put(pdfFolder() + DayFirstBase + "-7.pdf");
    // A higher copy number of another order (PO-18) must not be picked.
    put(pdfFolder() + "PO-18-05-Mar-2009-A&B- Tools-9.pdf");
    // Not copies of this order: past 999, a leading zero, another supplier
    // whose name begins alike, more after the base.
    for (const char *other : {"-1000.pdf", "-08.pdf", " Ltd-9.pdf", "-x-9.pdf", "-9.pdf.txt", "-9 .pdf"})
        put(pdfFolder() + DayFirstBase + other);
    // The latest copy is the highest number present, not the end of an unbroken run, so copies 2
    // and 7 give 7. The result is the full path.
    QCOMPARE(FindLatestOrderPdf(o, OrderPdfKind::PurchaseOrder), pdfFolder() + DayFirstBase + "-7.pdf");
    // No file here matches the quote-request name of this order, so the same 'None Found' text
    // comes back.
    QCOMPARE(FindLatestOrderPdf(o, OrderPdfKind::QuoteRequest), QString("None Found"));
}

void TstOrderPdf::documentFileNameFollowsTheUnbrokenRun_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<int>("shown");
    QTest::addRow("none") << QStringList{} << 1;
    QTest::addRow("1 and 2, not 3") << QStringList{"1", "2"} << 2;
    QTest::addRow("2 without 1") << QStringList{"2"} << 1;
    // The shown name follows the run that starts at copy 1: {1,2} gives 2, {2} gives 1, {1,2,3,5}
    // gives 3, and no copies gives 1.
    QTest::addRow("1, 2, 3 and 5") << QStringList{"1", "2", "3", "5"} << 3;
}

void TstOrderPdf::documentFileNameFollowsTheUnbrokenRun()
{
    QFETCH(QStringList, present);
    QFETCH(int, shown);
    for (const QString &n : present)
        put(pdfFolder() + OrderPdfFileName(DayFirstBase, n.toInt()));
    TOrder o;
    fillOrder(o);
    // The result is a bare file name in the rule's spelling, not a path.
    QCOMPARE(OrderDocumentFileName(o), OrderPdfFileName(DayFirstBase, shown));
}

void TstOrderPdf::namesAreMatchedWithoutRegardToCase()
{
    // Copied from a case-blind file system: another case than the rule's.
    TOrder o;
    fillOrder(o);
    // The name differs from the rule only in letter case.
    const QString stored = "po-17-05-MAR-2009-a&b- tools-4.PDF";
    put(pdfFolder() + stored);
    // The latest copy is returned with the name as stored on disk, not respelled by the rule.
    QCOMPARE(FindLatestOrderPdf(o, OrderPdfKind::PurchaseOrder), pdfFolder() + stored);
    put(pdfFolder() + "PO-17-05-mar-2009-A&B- TOOLS-1.pdf");
    // The run here is copy 1 alone, since copy 4 is apart from it. The shown name uses the rule's
    // spelling even though the file on disk is spelled otherwise.
    QCOMPARE(OrderDocumentFileName(o), DayFirstBase + "-1.pdf");
    // Saving moves both into the archive under their own names and counts
    // them: the new copy is 2.
    QVERIFY(SaveOrderPdf(o, writer_));
    QCOMPARE(filesIn(pdfFolder()), QStringList{DayFirstBase + "-2.pdf"});
    // Both files keep their on-disk names in the archive. Copies 1 and 4 were taken, so the gap
    // rule gave 2.
    QCOMPARE(filesIn(archiveFolder()), (QStringList{"PO-17-05-mar-2009-A&B- TOOLS-1.pdf", stored}));
}

void TstOrderPdf::firstAndSecondSave()
{
    TOrder o;
    fillOrder(o);
    QVERIFY(SaveOrderPdf(o, writer_));
    QCOMPARE(filesIn(pdfFolder()), QStringList{DayFirstBase + "-1.pdf"});
    // The first save already creates the Archive folder, though nothing is moved into it.
    QVERIFY(QFileInfo(archiveFolder()).isDir());
    QVERIFY(SaveOrderPdf(o, writer_));
    QCOMPARE(filesIn(pdfFolder()), QStringList{DayFirstBase + "-2.pdf"});
    // After the second save the folder holds only the newest copy, and copy 1 sits in the archive.
    QCOMPARE(filesIn(archiveFolder()), QStringList{DayFirstBase + "-1.pdf"});
    QCOMPARE(FindLatestOrderPdf(o, OrderPdfKind::PurchaseOrder), pdfFolder() + DayFirstBase + "-2.pdf");
    QCOMPARE(messages_->texts(), QStringList{});
}

void TstOrderPdf::saveNumbersAfterTheArchive()
{
    TOrder o;
    fillOrder(o);
    // Copies 1, 2 and 4 exist only in the archive.
    for (int n : {1, 2, 4})
        put(archiveFolder() + OrderPdfFileName(DayFirstBase, n));
    QVERIFY(SaveOrderPdf(o, writer_));
    // Archived copies count as taken, so the save fills the gap at 3.
    QCOMPARE(filesIn(pdfFolder()), QStringList{DayFirstBase + "-3.pdf"});
}

void TstOrderPdf::archiveClashKeepsBothCopies()
{
    // The folder's copy 4 was saved when the archive held 1 to 3; since then
    // an older copy 4 came back into the archive. Neither may be lost.
    TOrder o;
    fillOrder(o);
    for (int n : {1, 2})
        put(archiveFolder() + OrderPdfFileName(DayFirstBase, n));
    // The archive's copy 4 is spelled in upper case, yet it still counts as the same name when the
    // folder's copy 4 arrives.
    put(archiveFolder() + OrderPdfFileName(DayFirstBase, 4).toUpper(), "older copy 4");
    put(pdfFolder() + OrderPdfFileName(DayFirstBase, 4), "newer copy 4");
    QVERIFY(SaveOrderPdf(o, writer_));
    // The taken numbers are 1, 2 and 4, so the new copy is 3.
    QCOMPARE(filesIn(pdfFolder()), QStringList{DayFirstBase + "-3.pdf"});
    QCOMPARE(TestSupport::readFile(archiveFolder() + OrderPdfFileName(DayFirstBase, 4).toUpper()),
             QByteArray("older copy 4"));
    // The folder's copy 4 cannot take the archive's name, so it gets ' (2)' before '.pdf'. The
    // older file keeps its place.
    QCOMPARE(TestSupport::readFile(archiveFolder() + DayFirstBase + "-4 (2).pdf"), QByteArray("newer copy 4"));

    // The same for any move: a third copy of the name takes the next number.
    put(pdfFolder() + "again/" + DayFirstBase + "-4.pdf", "third");
    // The move returns the destination path. With '-4.pdf' and '-4 (2).pdf' already there, the
    // third copy becomes ' (3)'.
    QCOMPARE(MoveFileIfDifferentFolder(pdfFolder() + "again/" + DayFirstBase + "-4.pdf", archiveFolder()),
             archiveFolder() + DayFirstBase + "-4 (3).pdf");
    QCOMPARE(TestSupport::readFile(archiveFolder() + DayFirstBase + "-4 (3).pdf"), QByteArray("third"));
    // Within one folder, or without a source, nothing moves.
    QCOMPARE(MoveFileIfDifferentFolder(archiveFolder() + DayFirstBase + "-1.pdf", archiveFolder()), QString());
    // A source file that does not exist also gives an empty string.
    QCOMPARE(MoveFileIfDifferentFolder(pdfFolder() + "missing.pdf", archiveFolder()), QString());
}

void TstOrderPdf::saveIsCompleteWhenItReturns()
{
    // The file is put in place whole before SaveOrderPdf returns: there is
    // nothing to wait for, whatever the old write delay said (that no time
    // is spent on it shows in bench_orderdocuments, which saves with it set).
    App().Settings.OrderPDFFileWriteDelay = 60000;
    TOrder o;
    fillOrder(o);
    QVERIFY(SaveOrderPdf(o, writer_));
    QCOMPARE(filesIn(pdfFolder()), QStringList{DayFirstBase + "-1.pdf"});
    // The size equals nextContents_, so the writer's whole output is in place.
    QCOMPARE(QFileInfo(pdfFolder() + DayFirstBase + "-1.pdf").size(), qint64(4096));
}

void TstOrderPdf::missingPartsStopTheSave_data()
{
    QTest::addColumn<bool>("quote");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("message");
    QTest::addRow("order number") << false << "number" << "The Purchase Order does not contain a Purchase Order Number.";
    QTest::addRow("order date") << false << "date" << "The Purchase Order does not contain an Order Creation Date.";
    QTest::addRow("order company") << false << "company" << "The Purchase Order does not contain a Company Name.";
    QTest::addRow("quote number") << true << "number" << "The Quote Request does not contain a Quote Number.";
    QTest::addRow("quote date") << true << "date" << "The Quote Request does not contain a Quote Creation Date.";
    // Each kind names its own missing part and its own word for the document: the order's creation
    // date, but the quote's creation date for a quote request.
    QTest::addRow("quote company") << true << "company" << "The Quote Request does not contain a Company Name.";
}

void TstOrderPdf::missingPartsStopTheSave()
{
    QFETCH(bool, quote);
    QFETCH(QString, missing);
    QFETCH(QString, message);
    TOrder o;
    fillOrder(o);
    o.Quote = quote;
    // Both quote fields are filled for every row, so for a quote only the part chosen by 'missing'
    // is empty.
    o.QuoteNumber = QStringLiteral("QR-1");
    o.QuoteDate = o.OrderCreationDate;
    if (missing == "number")
        (quote ? o.QuoteNumber : o.PurchaseOrderNo).clear();
    else if (missing == "date")
        (quote ? o.QuoteDate : o.OrderCreationDate) = QDateTime();
    else
        o.CompanyName.clear();
    QVERIFY(!SaveOrderPdf(o, writer_));
    // The part's message is followed by a blank line and the abort sentence, shown once.
    QCOMPARE(messages_->texts(), QStringList{message + "\n\nSaving an Acrobat PDF has been aborted."});
    // The check happens before any writing: the writer is never called, and the folder is empty or
    // not made.
    QVERIFY(written_.isEmpty());
    QVERIFY(filesIn(pdfFolder()).isEmpty());
}

void TstOrderPdf::switchedOffSavesNothing()
{
    App().Settings.AutoSaveOrderPDF = false;
    TOrder o;
    // Switched off, even an empty order returns true. Nothing is written, the PDF folder is not
    // created and no message appears.
    QVERIFY(SaveOrderPdf(o, writer_));
    QVERIFY(written_.isEmpty());
    QVERIFY(!QFileInfo::exists(pdfFolder()));
    QCOMPARE(messages_->texts(), QStringList{});
}

void TstOrderPdf::writerFailuresAndShortFiles_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("ending");
    const QString check = "Please check that your Purchase Order PDF Folder has been set correctly in Options in the "
                          "Tools menu.\n\nError Code: ";
    const QString network = "If your PDF Folder is on a shared network location, please ensure that your network is "
                            "operating correctly.\n\nIt is recommended that if you experience problems you ensure "
                            "that your PDF Folder is located on your local PC.\n\nError Code: ";
    // A writer failure uses the folder-check advice, and its code depends on the layout.
    QTest::addRow("standard layout fails") << 0 << true << 4096 << check + "E";
    QTest::addRow("classic layout fails") << 1 << true << 4096 << check + "F";
    // A written file of 2047 bytes counts as too short and gets the network advice with code B,
    // while 2048 bytes is accepted.
    QTest::addRow("file too short") << 0 << false << 2047 << network + "B";
    QTest::addRow("just long enough") << 0 << false << 2048 << QString();
}

void TstOrderPdf::writerFailuresAndShortFiles()
{
    QFETCH(int, layout);
    QFETCH(bool, fails);
    QFETCH(int, size);
    QFETCH(QString, ending);
    App().Settings.OrderPrintoutTemplate = layout;
    writerFails_ = fails;
    nextContents_ = QByteArray(size, 'p');
    TOrder o;
    fillOrder(o);
    // The copy saved before.
    const QString previous = DayFirstBase + "-1.pdf";
    // Copy 1 already sits in the folder, so this save targets copy 2.
    put(pdfFolder() + previous, "previous copy");
    const QString target = DayFirstBase + "-2.pdf";
    const bool saved = SaveOrderPdf(o, writer_);
    // The save succeeds exactly when no error ending is expected.
    QCOMPARE(saved, ending.isEmpty());
    // The writer is asked once, for the target name, whether or not it then fails.
    QCOMPARE(written_, QStringList{target});
    if (saved) {
        QCOMPARE(messages_->texts(), QStringList{});
        QCOMPARE(filesIn(pdfFolder()), QStringList{target});
        // Only after a good write is the previous copy moved to the archive, unchanged.
        QCOMPARE(TestSupport::readFile(archiveFolder() + previous), QByteArray("previous copy"));
        return;
    }
    // The order keeps the copy it had, where it was.
    QCOMPARE(TestSupport::readFile(pdfFolder() + previous), QByteArray("previous copy"));
    // A failed save moves nothing to the archive.
    QCOMPARE(filesIn(archiveFolder()), QStringList{});
    // When the writer fails no copy 2 exists, so copy 1 stays the latest. A file that is too short
    // remains in the folder and is found as copy 2.
    QCOMPARE(FindLatestOrderPdf(o, OrderPdfKind::PurchaseOrder), pdfFolder() + (fails ? previous : target));
    QCOMPARE(messages_->texts().size(), 1);
    const QString text = messages_->texts().first();
    // The export names the whole path and the writer's reason, the check of
    // the file its name.
    const QString expectedStart = fails ? "An error occurred while saving an Acrobat PDF to:\n\n" + pdfFolder() + target
                                              + "\n\ndisk full\n\n"
                                        : "An error occurred while saving an Acrobat PDF to:\n\n" + target + "\n\n";
    QVERIFY2(text.startsWith(expectedStart), qPrintable(text));
    QVERIFY2(text.endsWith(ending), qPrintable(text));
}

void TstOrderPdf::folderThatCannotBeMade()
{
    // A file where the folder should be.
    put(dir_->filePath("PDF"), "not a folder");
    TOrder o;
    fillOrder(o);
    QVERIFY(!SaveOrderPdf(o, writer_));
    QCOMPARE(messages_->texts(), QStringList{"Purvexa was unable to create the folder below while saving an Acrobat "
                                             "PDF:\n\n" + pdfFolder() + "\n\nSaving an Acrobat PDF has been aborted."});
    // This message carries the error icon.
    QCOMPARE(messages_->messages.first().icon, int(IconError));
    // The writer is never called once the folder cannot be made.
    QVERIFY(written_.isEmpty());
}

void TstOrderPdf::orderPdfShape_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shaped");
    QTest::addRow("day first") << "PO-17-05-Mar-2009-A&B- Tools-1.pdf" << true;
    QTest::addRow("month first") << "QR-9-Nov-02-2024-Cedar-12.pdf" << true;
    QTest::addRow("upper case") << "PO1-05-MAR-2009-ACME-3.PDF" << true;
    QTest::addRow("no copy number") << "PO1-05-Mar-2009-ACME.pdf" << false;
    QTest::addRow("no date") << "Catalogue-2024-1.pdf" << false;
    QTest::addRow("a manual") << "Price list.pdf" << false;
    // An order-PDF name needs a date after the number, a trailing '-' and copy number, and '.pdf'
    // in any case. Either date order is accepted, while a bare year such as '2024' is not.
    QTest::addRow("not a pdf") << "PO1-05-Mar-2009-ACME-1.txt" << false;
}

void TstOrderPdf::orderPdfShape()
{
    QFETCH(QString, name);
    QFETCH(bool, shaped);
    QCOMPARE(LooksLikeOrderPdfName(name), shaped);
}

void TstOrderPdf::archiveKeepsTheNewestOfEveryOrder()
{
    TestDb::TempDatabase db(TestDb::TempDatabase::Empty);
    QVERIFY2(db.isReady(), qPrintable(db.error()));
    // Two suppliers, whose company names are used in the file names.
    QVERIFY(execOk("insert into Customers (SupplierID, CompanyName) values (1, 'Alder'), (2, 'Birch')"));
    // A completed order, an open one and a quote request converted to an order
    // (the order carries the quote's number and date).
    QVERIFY(execOk("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, QuoteNumber, Quote, "
                 "OrderCreationDate, QuoteDate, PurchaseOrderDate, OrderCompleted) values"
                 " (1, 1, 'PO-1', '', 0, '2026-01-05 09:00:00', null, '2026-01-05 09:00:00', 1),"
                 " (2, 2, 'PO-2', 'QR-7', 0, '2026-01-06 09:00:00', '2025-12-20 09:00:00', '2026-01-06 09:00:00', 0),"
                 " (3, 2, 'PO-2', 'QR-7', 1, '2025-12-20 09:00:00', '2025-12-20 09:00:00', '2026-01-06 09:00:00', 0)"));
    for (int n : {1, 2, 3})
        put(pdfFolder() + QString("PO-1-05-Jan-2026-Alder-%1.pdf").arg(n));
    put(pdfFolder() + "PO-2-06-Jan-2026-Birch-1.pdf");
    for (int n : {1, 2})
        put(pdfFolder() + QString("QR-7-20-Dec-2025-Birch-%1.pdf").arg(n));
    // An order no longer in the database.
    put(pdfFolder() + "PO-9-01-Feb-2025-Gone Ltd-1.pdf");

    // Each order and quote request keeps its newest copy in the folder: Alder's 3, PO-2's 1 and
    // QR-7's 2. The completed order is treated the same as the open one.
    QVERIFY(ArchiveOrderPdfs(TdmOrders::dbKavelund()));
    QCOMPARE(filesIn(pdfFolder()), (QStringList{"PO-1-05-Jan-2026-Alder-3.pdf", "PO-2-06-Jan-2026-Birch-1.pdf",
                                                "QR-7-20-Dec-2025-Birch-2.pdf"}));
    // Older copies are moved, and so is the order-shaped file of an order absent from the
    // database.
    QCOMPARE(filesIn(archiveFolder()), (QStringList{"PO-1-05-Jan-2026-Alder-1.pdf", "PO-1-05-Jan-2026-Alder-2.pdf",
                                                    "PO-9-01-Feb-2025-Gone Ltd-1.pdf", "QR-7-20-Dec-2025-Birch-1.pdf"}));
    QCOMPARE(messages_->texts(), QStringList{});
}

void TstOrderPdf::archiveLeavesOtherFiles()
{
    const QStringList folder = {"PO-1-05-Jan-2026-Alder-1.pdf", "po-1-05-jan-2026-alder-2.PDF", "notes.txt",
                                "Price list.pdf", "Catalogue-2024-1.pdf"};
    // Copy 2 in another case is the newest; only order PDFs ever move.
    QCOMPARE(OrderPdfsToArchive({"PO-1-05-Jan-2026-Alder"}, folder), QStringList{"PO-1-05-Jan-2026-Alder-1.pdf"});

    // With an empty database no order claims any file.
    TestDb::TempDatabase db(TestDb::TempDatabase::Empty);
    QVERIFY2(db.isReady(), qPrintable(db.error()));
    for (const QString &name : folder)
        put(pdfFolder() + name);
    QVERIFY(QDir().mkpath(pdfFolder() + "Scans"));
    // Both order-shaped copies are moved. The notes, the price list and the catalogue stay, and
    // the Scans subfolder is left alone.
    QVERIFY(ArchiveOrderPdfs(TdmOrders::dbKavelund()));
    QCOMPARE(filesIn(pdfFolder()), (QStringList{"Catalogue-2024-1.pdf", "Price list.pdf", "notes.txt"}));
    QVERIFY(QFileInfo(pdfFolder() + "Scans").isDir());
    QCOMPARE(filesIn(archiveFolder()), (QStringList{"PO-1-05-Jan-2026-Alder-1.pdf", "po-1-05-jan-2026-alder-2.PDF"}));

    // A folder that cannot be made stops it with the message.
    QVERIFY(QDir(pdfFolder()).removeRecursively());
    put(dir_->filePath("PDF"), "not a folder");
    // The archive command then returns false and shows its own abort message.
    QVERIFY(!ArchiveOrderPdfs(TdmOrders::dbKavelund()));
    QCOMPARE(messages_->texts(), QStringList{"Purvexa was unable to create the folder below while archiving:\n\n"
                                             + pdfFolder() + "\n\nArchiving has been aborted."});
}

QTEST_GUILESS_MAIN(TstOrderPdf)
#include "tst_orderpdf.moc"
