// Order documents from the real main window, against a real database file:
// an order selected in the tree is shown by View (menu, toolbar and pop-up)
// in the preview, with the footer's file name; "View PDF" of the summary
// panel makes the missing PDF in the data folder's purchase-order folder,
// names it on the panel and opens it; a cancelled order is refused; the
// archive command of the Tools menu keeps the newest copy; the one-time
// archive of the start-up load says nothing in a profile without PDFs.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/settings.h"
#include "core/users/usersession.h"
#include "documents/forms/documentservices.h"
#include "documents/forms/reportpreview.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/followupdialogs.h"
#include "orders/forms/ordersummarypanel.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/forms/ordertreeview.h"
#include "orders/ordertreemodel.h"
#include "platform/clock.h"
#include "support/dbrows.h"
#include "support/forms/modaldriver.h"
#include "support/forms/shownwindows.h"
#include "support/openedurls.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {

using DbRows::execOk;

// Order IDs of the five SupplierOrders rows inserted in initTestCase: 1 the purchase order, 2 the
// quote request, 3 the cancelled order, and 4 and 5 the orders of the two long-named suppliers.
enum { Bolts = 1, CableQuote, Drills, GreekTools, CyrillicTools };

// A name as long as the supplier dialog takes (255 characters), in letters
// of two bytes each: longer in bytes than a file name may be.
QString longName(const QString &words)
{
    QString name;
    // Repeats the phrase until it reaches 255 characters. The Greek phrase is 35 characters, so 8
    // repeats give 280.
    while (name.size() < 255)
        name += words;
    // Cuts the overshoot so each name is exactly 255 characters, e.g. 280 down to 255. Any partly
    // copied word is left at the end.
    return name.left(255);
}

// Builds the same string on every call, so the supplier row inserted in initTestCase and the
// expected name in the data rows compare equal.
QString greekName()
{
    return longName(QStringLiteral("Ελληνικά Εργαλεία και Ανταλλακτικά "));
}

QString cyrillicName()
{
    return longName(QStringLiteral("Московские Инструменты и Запчасти "));
}

// The name the tests expect for order 1's PDF: the purchase-order number, the creation date
// written day first, the supplier, and copy number 1.
const QString BoltsPdf = QStringLiteral("PO-1-05-Jan-2026-Alder Components-1.pdf");

} // namespace

// Each test slot works on a main window built in init and destroyed in cleanup. The database, the
// fixed clock and the URL recorder last for the whole run.
class TstMainWindowDocuments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void viewShowsTheSelectedOrdersDocument_data();
    void viewShowsTheSelectedOrdersDocument();
    void viewPdfMakesSavesAndNamesTheMissingPdf();
    void longSupplierNameIsCutToFitTheFileName_data();
    void longSupplierNameIsCutToFitTheFileName();
    void tooLongPathIsToldAsSuch();
    void cancelledOrderIsNeitherViewedNorOpened();
    void archiveCommandKeepsTheNewestCopy();
    void startUpArchiveSpeaksOnlyWithPdfs_data();
    void startUpArchiveSpeaksOnlyWithPdfs();

private:
    // Makes the tree's current row the given order and checks that the window's selected order
    // follows it.
    void select(int orderID);
    // The folder the tests expect PDFs in while init leaves PurchaseOrderFileDirectory empty.
    QString pdfFolder() const { return App().DocumentsFolder + QStringLiteral("PurchaseOrders/"); }

    // Holds the rows from initTestCase for every test. Tests only add files, not rows, so the rows
    // stay as inserted.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Recreated in init, so texts() holds only the messages of the running test; answers are
    // queued for the questions it will be asked.
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TfrmMainKavelundPurvexa> w_;
    // Not owned: it points into w_, so cleanup clears it before the window is destroyed.
    TOrderSummaryPanel *panel_ = nullptr;
    // Takes the files the program asks the desktop to open, instead of a viewer.
    std::unique_ptr<OpenedUrls> opened_;
};

void TstMainWindowDocuments::initTestCase()
{
    // Both folders sit under the home directory and are created if absent, so the profile and the
    // PDF folder can be written.
    App().AppDataFolder = QDir::homePath() + "/.config/Purvexa/";
    App().DocumentsFolder = QDir::homePath() + "/Documents/Purvexa/";
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder);
    TestSupport::writeTestProfile(App().AppDataFolder);
    // A fixed "now", so the program's dates do not depend on the day the tests run.
    Clock::setNow(QDateTime(QDate(2026, 2, 1), QTime(12, 0)));
    opened_ = std::make_unique<OpenedUrls>();
    // Starts from an empty database; every row the tests rely on is inserted below.
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    // Supplier 1 has an address and is the supplier of orders 1 to 3.
    QVERIFY(execOk("insert into Customers (SupplierID, CompanyName, Address1, City) values"
                 " (1, 'Alder Components', '1 Mill Lane', 'Leeds')"));
    // Suppliers 2 and 3 carry the 255-character names. They are bound as parameters rather than
    // written into the SQL text.
    for (const auto &[id, name] : {std::pair{2, greekName()}, std::pair{3, cyrillicName()}}) {
        Query supplier(TdmOrders::dbKavelund(), "insert into Customers (SupplierID, CompanyName) values (:id, :name)");
        supplier.bind(":id", id).bind(":name", name);
        QVERIFY2(supplier.exec(), qPrintable(supplier.errorText()));
    }
    // Anna is the user named as logged in before the notes dialog in
    // longSupplierNameIsCutToFitTheFileName.
    QVERIFY(execOk("insert into Users (UserName, UserPassword, Administrator, UserLevel, AuthorisationLevel, UserHidden)"
                   " values ('Anna', '', 1, 3, 0, 0)"));
    QVERIFY(execOk("insert into OrderUnits (OrderUnitsID, OrderUnitsLabel) values (1, 'box')"));
    QVERIFY(execOk("insert into Products (ProductID, SupplierID, OrderCode, Description, OrderUnitsID) values"
                 " (1, 1, 'A-100', 'Hex bolts', 1), (2, 1, 'A-300', 'Steel cable', 1)"));
    // Order 2 is the quote request (Quote 1, QuoteNumber only), and order 3 is cancelled
    // (OrderCancelled 1). Orders 4 and 5 belong to the long-named suppliers.
    QVERIFY(execOk("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, QuoteNumber, OrderName, Quote,"
                 " OrderCreationDate, QuoteDate, OrderDueDate, OrderCancelled, OrderCurrency, MasterStatesID) values"
                 " (1, 1, 'PO-1', '', 'Bolts', 0, '2026-01-05 09:00:00', null, '2026-02-02 00:00:00', 0, '$', 0),"
                 " (2, 1, '', 'QR-1', 'Cable quote', 1, '2026-01-06 09:00:00', '2026-01-06 09:00:00', null, 0, '$', 0),"
                 " (3, 1, 'PO-3', '', 'Drills', 0, '2026-01-07 09:00:00', null, null, 1, '$', 0),"
                 " (4, 2, 'PO-4', '', 'Files', 0, '2026-01-08 09:00:00', null, null, 0, '$', 0),"
                 " (5, 3, 'PO-5', '', 'Saws', 0, '2026-01-09 09:00:00', null, null, 0, '$', 0)"));
    // Order 1's two lines total 10 × 2 + 4 × 1.5 = 26, the "$26.00" the preview and the PDF must
    // show.
    QVERIFY(execOk("insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity) values"
                 " (1, 1, 2, 10), (1, 2, 1.5, 4), (2, 2, 0, 20), (3, 1, 2, 1), (4, 1, 2, 3), (5, 1, 2, 5)"));
}

void TstMainWindowDocuments::cleanupTestCase()
{
    opened_.reset();
    // Clears the fixed time set in initTestCase.
    Clock::setNow(QDateTime());
}

void TstMainWindowDocuments::init()
{
    App().ModalDepth = 0;
    // No PDF folder is left over, so each test sees only the files it makes or writes itself.
    QDir(pdfFolder()).removeRecursively();
    // Empties the recorded URLs, so opened_->files() lists only this test's openings.
    opened_->urls.clear();
    messages_ = std::make_unique<RecordingMessageService>();
    // No printer on the machine: the preview and the PDF files need none.
    DocumentServices::SetDefaultPrinterSource([] { return QString(); });
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    TSettings &s = App().Settings;
    // Known settings for every test. Completed and cancelled orders are shown, so order 3 is in
    // the tree and can be selected.
    s.SortOrder = 0;
    s.ShowCompletedOrders = true;
    s.ShowCancelledOrders = true;
    s.SampleOrdersCheckbox = false;
    s.DemoEntryAdded = false;
    s.MediumDateFormat = 1; // day first
    s.AutoSaveOrderPDF = true;
    // Empty, so PDFs go under pdfFolder(); tooLongPathIsToldAsSuch alone points it elsewhere.
    s.PurchaseOrderFileDirectory.clear();
    s.OrderPrintoutTemplate = 0;
    s.PrintOrderPricesAndTotals = true;
    w_->EnableCommands(true);
    w_->resize(1200, 800);
    // Orders are loaded and then the tree filled, so select() finds a row for each order ID.
    w_->LoadOrders();
    w_->FillOrderTree();
    // The summary panel is found by type among the window's children; the tests read its labels
    // and click its buttons.
    panel_ = w_->findChild<TOrderSummaryPanel *>();
    QVERIFY(panel_);
}

void TstMainWindowDocuments::cleanup()
{
    panel_ = nullptr;
    // The window goes before the message recorder, which is then replaced in the next init.
    w_.reset();
    messages_.reset();
    // Puts back an empty printer source in place of the one set in init.
    DocumentServices::SetDefaultPrinterSource({});
}

void TstMainWindowDocuments::select(int orderID)
{
    // Looks the tree up by object name and the row through the tree's own order model.
    auto *tree = w_->findChild<TOrderTreeView *>("treePurchaseOrders");
    QVERIFY(tree);
    const QModelIndex row = tree->orderModel()->indexOfOrder(orderID);
    QVERIFY(row.isValid());
    tree->setCurrentIndex(row);
    QVERIFY(w_->selectedOrder());
    QCOMPARE(w_->selectedOrder()->OrderID, orderID);
}

void TstMainWindowDocuments::viewShowsTheSelectedOrdersDocument_data()
{
    // Columns: the object name of the command, the order to select, and the texts the preview must
    // contain.
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("shown");
    // "10 box" is quantity 10 of unit 'box', and "$26.00" is 10 × 2 + 4 × 1.5. The first entry is
    // also the expected window title.
    const QStringList bolts = {"Purchase Order", "Purchase Order No: PO-1", "Alder Components", "Hex bolts, A-100",
                               "10 box", "Steel cable, A-300", "$26.00", BoltsPdf};
    QTest::addRow("Quotes/Orders menu") << "tbiCustomerOrderReport" << int(Bolts) << bolts;
    QTest::addRow("toolbar") << "tbiMenuViewOrder" << int(Bolts) << bolts;
    QTest::addRow("pop-up menu") << "tbiCustomerOrderReportPopup" << int(Bolts) << bolts;
    // The quote request shows its QR number and date in place of a purchase-order number.
    QTest::addRow("quote request") << "tbiCustomerOrderReport" << int(CableQuote)
                                   << QStringList{"Quote Request", "Quote Request No: QR-1", "Steel cable, A-300",
                                                  "20 box", "QR-1-06-Jan-2026-Alder Components-1.pdf"};
}

void TstMainWindowDocuments::viewShowsTheSelectedOrdersDocument()
{
    QFETCH(QString, item);
    QFETCH(int, order);
    QFETCH(QStringList, shown);
    select(order);
    QAction *action = w_->command(item);
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    QStringList texts;
    QString caption;
    // Registered before the trigger because the preview is modal. The handler gathers every page's
    // texts and the title, then closes the preview so trigger() returns.
    TestSupport::onNextModal([&](QDialog *d) {
        auto *preview = qobject_cast<TCustomQRPreview *>(d);
        QVERIFY(preview);
        caption = preview->windowTitle();
        for (int page = 0; page < preview->pageCount(); ++page)
            texts << preview->pages().texts(page);
        preview->tbiClose->trigger();
    });
    action->trigger();
    for (const QString &text : shown)
        QVERIFY2(texts.contains(text), qPrintable(text + "\n" + texts.join("|")));
    // The caption is the document kind: "Purchase Order" or "Quote Request".
    QCOMPARE(caption, shown.first());
    QCOMPARE(messages_->texts(), QStringList{});
    // A preview writes no file.
    QVERIFY(!QFileInfo::exists(pdfFolder() + BoltsPdf));
}

void TstMainWindowDocuments::viewPdfMakesSavesAndNamesTheMissingPdf()
{
    select(Bolts);
    QCOMPARE(panel_->lblPurchaseOrderNumber->text(), QString("PO-1"));
    // No PDF exists yet, since init removed the folder.
    QCOMPARE(panel_->lblOrderFilename->text(), QString("None Found"));
    QVERIFY(panel_->btnShowPDF->isEnabled());
    // Without a quote request, its line is "None" and its button disabled.
    QCOMPARE(panel_->lblQuoteFilename->text(), QString("None"));
    QVERIFY(!panel_->btnShowQuotePDF->isEnabled());

    // The one queued answer says yes to the question whether to make the PDF.
    messages_->answers = {mrYes};
    QTest::mouseClick(panel_->btnShowPDF, Qt::LeftButton);
    QCOMPARE(messages_->texts(), QStringList{"Purvexa was unable to locate a PDF for this Order.  \n\n"
                                             "Would you like to create and view a new PDF for this Order?"});
    const QString path = pdfFolder() + BoltsPdf;
    // The new file is handed to the desktop exactly once.
    QCOMPARE(opened_->files(), QStringList{path});
    QCOMPARE(panel_->lblOrderFilename->text(), BoltsPdf);
    // At least 2048 bytes: a rendered document, not an empty file.
    QVERIFY(QFileInfo(path).size() >= 2048);
    QProcess text;
    // Reads the PDF back as text with the pdftotext tool, which must be installed. The wait is up
    // to 30 seconds.
    text.start("pdftotext", {"-layout", path, "-"});
    QVERIFY(text.waitForFinished(30000));
    const QString pdf = QString::fromUtf8(text.readAllStandardOutput());
    for (const char *expected : {"Purchase Order No: PO-1", "Alder Components", "Hex bolts, A-100", "$26.00", "Bolts"})
        QVERIFY2(pdf.contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + "\n" + pdf));
    // The file's own name is printed in the document.
    QVERIFY(pdf.contains(BoltsPdf));

    // Now there is one: the button opens it without asking; the panel of a
    // newly selected order names it too.
    messages_->messages.clear();
    QTest::mouseClick(panel_->btnShowPDF, Qt::LeftButton);
    QCOMPARE(messages_->texts(), QStringList{});
    // The second click opens the same path again, so it appears twice.
    QCOMPARE(opened_->files(), (QStringList{path, path}));
    // Selecting another order and then order 1 again makes the panel fill its labels afresh; they
    // still name the file.
    select(CableQuote);
    select(Bolts);
    QCOMPARE(panel_->lblOrderFilename->text(), BoltsPdf);

    // A quote request has no purchase-order PDF to make; its own is made
    // by the other button.
    select(CableQuote);
    QCOMPARE(panel_->lblOrderFilename->text(), QString("None"));
    QVERIFY(!panel_->btnShowPDF->isEnabled());
    QVERIFY(panel_->btnShowQuotePDF->isEnabled());
    messages_->messages.clear();
    // A fresh answer, since the first was used up by the earlier question.
    messages_->answers = {mrYes};
    QTest::mouseClick(panel_->btnShowQuotePDF, Qt::LeftButton);
    QCOMPARE(messages_->texts(), QStringList{"Purvexa was unable to locate a PDF for this Quote Request.  \n\n"
                                             "Would you like to create and view a new PDF for this Order?"});
    // Built from the QR number and the quote's date, 06-Jan-2026.
    const QString quotePdf = "QR-1-06-Jan-2026-Alder Components-1.pdf";
    QCOMPARE(opened_->files().last(), pdfFolder() + quotePdf);
    QCOMPARE(panel_->lblQuoteFilename->text(), quotePdf);
    QVERIFY(QFileInfo(pdfFolder() + quotePdf).size() >= 2048);
}

void TstMainWindowDocuments::longSupplierNameIsCutToFitTheFileName_data()
{
    QTest::addColumn<int>("order");
    // head is the purchase-order number and the creation date with their dashes, e.g.
    // "PO-4-08-Jan-2026-".
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("supplier");
    QTest::addRow("Greek") << int(GreekTools) << "PO-4-08-Jan-2026-" << greekName();
    QTest::addRow("Cyrillic") << int(CyrillicTools) << "PO-5-09-Jan-2026-" << cyrillicName();
}

void TstMainWindowDocuments::longSupplierNameIsCutToFitTheFileName()
{
    QFETCH(int, order);
    QFETCH(QString, head);
    QFETCH(QString, supplier);
    select(order);
    QCOMPARE(panel_->lblOrderFilename->text(), QString("None Found"));

    // "View PDF" makes the first copy.
    messages_->answers = {mrYes};
    QTest::mouseClick(panel_->btnShowPDF, Qt::LeftButton);
    // The question alone, no error.
    QCOMPARE(messages_->texts(), QStringList{"Purvexa was unable to locate a PDF for this Order.  \n\n"
                                             "Would you like to create and view a new PDF for this Order?"});
    QCOMPARE(opened_->files().size(), 1);
    const QString first = QFileInfo(opened_->files().first()).fileName();
    // Measured in UTF-8 bytes, the unit the file-name limit counts in.
    QVERIFY2(first.toUtf8().size() <= 255, qPrintable(first));
    QVERIFY2(first.endsWith("-1.pdf"), qPrintable(first));
    // Drops the 6-character "-1.pdf" ending.
    const QString base = first.chopped(int(qstrlen("-1.pdf")));
    // The number and the date whole; of the supplier as much as fits, cut
    // between letters (no broken character turns into a replacement mark).
    QVERIFY2(base.startsWith(head), qPrintable(base));
    const QString kept = base.mid(head.size());
    // 255 bytes − 17 for the head − 6 for "-1.pdf" leaves 232 bytes. At two bytes a letter and one
    // a space, that is at least 116 characters, so 100 is a safe lower bound.
    QVERIFY2(kept.size() >= 100 && supplier.startsWith(kept), qPrintable(kept));
    QVERIFY(!kept.contains(QChar::ReplacementCharacter));
    QVERIFY(QFileInfo(pdfFolder() + first).size() >= 2048);
    QCOMPARE(panel_->lblOrderFilename->text(), first);
    QProcess text;
    text.start("pdftotext", {"-layout", pdfFolder() + first, "-"});
    QVERIFY(text.waitForFinished(30000));
    // section('-', 0, 1) keeps the first two parts of the head: "PO-4-08-Jan-2026-" gives "PO-4".
    QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains("Purchase Order No: " + head.section('-', 0, 1)));

    // The notes save the next copy: the first is found under the same name
    // and goes to the archive.
    QVERIFY(w_->userSession().LoadUsers());
    w_->userSession().LoggedInUserName = "Anna";
    messages_->messages.clear();
    // Types a note and finishes the dialog, which makes the next copy. The failure text includes
    // any messages already shown.
    TestSupport::onNextModal([&](QDialog *d) {
        auto *dialog = qobject_cast<TfrmOrdersNotes *>(d);
        QVERIFY2(dialog, qPrintable(d->objectName() + messages_->texts().join("|")));
        dialog->txtOrderNoteEntry->setText("Deliver to the side door");
        dialog->btnFinish->click();
    });
    // The label's clicked signal is emitted directly, as a click on "None" would.
    emit panel_->lblNotesNone->clicked();
    QCOMPARE(messages_->texts(), QStringList{});
    const QString second = base + "-2.pdf";
    // Only copy 2 is left in the folder, under the same cut name; copy 1 is in Archive.
    QCOMPARE(QDir(pdfFolder()).entryList(QDir::Files), QStringList{second});
    QCOMPARE(QDir(pdfFolder() + "Archive").entryList(QDir::Files), QStringList{first});
    QVERIFY(QFileInfo(pdfFolder() + second).size() >= 2048);
    QCOMPARE(panel_->lblOrderFilename->text(), second);
}

void TstMainWindowDocuments::tooLongPathIsToldAsSuch()
{
    // A folder deep enough that its path and a file name pass the limit of
    // a whole path, though each folder's name is short enough.
    QString folder = App().DocumentsFolder;
    // Each pass adds a 200-character folder name and a slash, 201 bytes, until the path reaches
    // 3950 bytes. The 255-byte file name then takes the whole path past the limit.
    while (folder.toUtf8().size() < 3950)
        folder += QString(200, QLatin1Char('d')) + "/";
    QVERIFY(QDir().mkpath(folder));
    App().Settings.PurchaseOrderFileDirectory = folder;
    select(GreekTools);
    messages_->answers = {mrYes};
    QTest::mouseClick(panel_->btnShowPDF, Qt::LeftButton);
    const QStringList texts = messages_->texts();
    // Three messages: the question answered yes, the save error and the final failure notice.
    QCOMPARE(texts.size(), 3);
    QVERIFY2(texts.at(1).startsWith("An error occurred while saving an Acrobat PDF to:\n\n" + folder + "PO-4-"),
             qPrintable(texts.at(1)));
    QVERIFY2(texts.at(1).endsWith("The path of the folder and the name of the file together are longer than the file "
                                  "system allows.\n\nPlease choose a PDF Folder with a shorter path in Options in the "
                                  "Tools menu."),
             qPrintable(texts.at(1)));
    QCOMPARE(texts.at(2), QString("Purvexa was unable to create a PDF for this Order.  Please contact Support if this "
                                  "problem reoccurs."));
    QCOMPARE(opened_->files(), QStringList{});
    // Removing the first 'd' folder removes the whole chain beneath it.
    QDir(App().DocumentsFolder + QString(200, QLatin1Char('d'))).removeRecursively();
}

void TstMainWindowDocuments::cancelledOrderIsNeitherViewedNorOpened()
{
    select(Drills);
    // The panel shows the order as cancelled before anything is tried.
    QCOMPARE(panel_->lblGrossOrderValue->text(), QString("Cancelled, Email not sent"));
    // Records the windows shown while it lives; the names list must stay empty, so no preview
    // opens.
    TestSupport::ShownWindows shown;
    w_->command("tbiCustomerOrderReport")->trigger();
    QCOMPARE(shown.names(), QStringList());
    QCOMPARE(messages_->texts(),
             QStringList{"You cannot Print Purchase Orders/Quote Requests that have been Cancelled.  Please restore "
                         "this Purchase Orders/Quote Requests first by selecting the \"Quotes/Orders > Restore...\" menu "
                         "option."});
    messages_->messages.clear();
    QTest::mouseClick(panel_->btnShowPDF, Qt::LeftButton);
    QCOMPARE(messages_->texts(),
             QStringList{"You cannot view the Purchase Order PDF for orders that have been Cancelled.  Please restore "
                         "this order first by selecting the \"Quotes/Orders > Restore...\" menu option."});
    QCOMPARE(opened_->files(), QStringList{});
    // The folder is either missing or holds no file.
    QVERIFY(!QDir(pdfFolder()).exists() || QDir(pdfFolder()).entryList(QDir::Files).isEmpty());
}

void TstMainWindowDocuments::archiveCommandKeepsTheNewestCopy()
{
    QVERIFY(QDir().mkpath(pdfFolder()));
    // Three copies of order 1's PDF and one file not named like an order PDF.
    for (int copy : {1, 2, 3})
        TestSupport::writeFile(pdfFolder() + QString("PO-1-05-Jan-2026-Alder Components-%1.pdf").arg(copy), "pdf");
    TestSupport::writeFile(pdfFolder() + "Price list.pdf", "pdf");
    QAction *action = w_->command("tbiArchiveOrderPDf");
    QVERIFY(action && action->isEnabled());
    action->trigger();
    QCOMPARE(messages_->texts(), QStringList{"The old Quote Request and Purchase Order PDF's have been Archived."});
    QCOMPARE(QDir(pdfFolder()).entryList(QDir::Files, QDir::Name),
             (QStringList{"PO-1-05-Jan-2026-Alder Components-3.pdf", "Price list.pdf"}));
    // Copies 1 and 2 are moved into the Archive subfolder.
    QCOMPARE(QDir(pdfFolder() + "Archive").entryList(QDir::Files, QDir::Name),
             (QStringList{"PO-1-05-Jan-2026-Alder Components-1.pdf", "PO-1-05-Jan-2026-Alder Components-2.pdf"}));
}

void TstMainWindowDocuments::startUpArchiveSpeaksOnlyWithPdfs_data()
{
    QTest::addColumn<QStringList>("pdfs");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("archived");
    // A new profile has no PDF folder at all, and the archive speaks no message.
    QTest::addRow("new profile without a PDF folder") << QStringList{} << QStringList{} << QStringList{}
                                                       << QStringList{};
    // With two copies, a notice comes before and after archiving, and only copy 2 is kept in
    // place.
    QTest::addRow("old copies beside the newest")
        << QStringList{"PO-1-05-Jan-2026-Alder Components-1.pdf", "PO-1-05-Jan-2026-Alder Components-2.pdf"}
        << QStringList{"Your old Quote Request and Purchase Order PDF's will now be Archived.  This may take a minute.",
                       "The old Quote Request and Purchase Order PDF's have been Archived."}
        << QStringList{"PO-1-05-Jan-2026-Alder Components-2.pdf"}
        << QStringList{"PO-1-05-Jan-2026-Alder Components-1.pdf"};
}

void TstMainWindowDocuments::startUpArchiveSpeaksOnlyWithPdfs()
{
    QFETCH(QStringList, pdfs);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, left);
    QFETCH(QStringList, archived);
    for (const QString &name : pdfs)
        TestSupport::writeFile(pdfFolder() + name, "pdf");
    // Asks for the one-time archive on the next load.
    App().Settings.ArchivePDFsOnStartup = true;
    w_->show();
    // The window is shown and then loaded with true; with the flag set, this load runs the
    // archive.
    w_->loadOrders(true);
    QCOMPARE(messages_->texts(), messages);
    // The flag is cleared after the archive, even when there was nothing to archive.
    QVERIFY(!App().Settings.ArchivePDFsOnStartup);
    QCOMPARE(QDir(pdfFolder()).entryList(QDir::Files, QDir::Name), left);
    QCOMPARE(QDir(pdfFolder() + "Archive").entryList(QDir::Files, QDir::Name), archived);
    // Once done, a later load does not archive again.
    messages_->messages.clear();
    w_->loadOrders(true);
    QCOMPARE(messages_->texts(), QStringList{});
}

// Creates the application object and runs the private slots in the order they are declared, with
// init and cleanup around each.
QTEST_MAIN(TstMainWindowDocuments)
#include "tst_mainwindowdocuments.moc"
