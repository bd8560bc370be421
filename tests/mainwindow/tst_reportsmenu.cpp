// The Reports menu of the real main window on a real database file: each
// listing and overview entry runs the "Setup Report" wizard under the
// shared-database lock and previews the orders of the chosen period, and
// leaves the notice for the other computers however the wizard ends; in the
// language the user chose, on the paper of the options, every caption of the
// preview reads whole and apart from its neighbours.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/forms/selectlanguage.h"
#include "core/translation.h"
#include "documents/forms/documentservices.h"
#include "documents/forms/reportpreview.h"
#include "documents/forms/setupreport.h"
#include "documents/reportcriteria.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/ordertreecontroller.h"
#include "platform/clock.h"
#include "support/dbrows.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/reportfit.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

// Drives the main window's report commands end to end, one fresh window per test. init pins the
// clock, seeds a temporary empty database with two customers and five orders, then builds the
// window over them. Each test triggers a command through the window and answers its dialogs with
// handlers queued by TestSupport::onNextModal, which must be queued in the order the dialogs open.
// run queues the wizard handler, and that handler queues the preview handler before pressing Next.
// cleanup puts back the global language, paper size, printer source, shared-database flag and
// clock, because App() settings outlive each test.
class TstReportsMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void entriesAreBoundAndEnabled();
    void listingPreviewsTheOrdersOfThePeriod_data();
    void listingPreviewsTheOrdersOfThePeriod();
    void cancelledWizardStillLeavesTheNotice();
    void captionsReadWholeInTheLanguage_data();
    void captionsReadWholeInTheLanguage();

private:
    // Runs the entry; in its wizard, picks the period and the supplier or
    // department text, then presses Next. Returns the preview's texts, and
    // its pages in *pages.
    QStringList run(const QString &command, int period, const QString &choice, QString *wizardCaption = nullptr,
                    QString *previewCaption = nullptr, ReportPages *pages = nullptr);

    // Reset last in cleanup, after the window and the recorder.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Tests expect its texts to stay empty, so any message a command shows fails them.
    std::unique_ptr<RecordingMessageService> messages_;
    // Built in init only after the seed rows are inserted.
    std::unique_ptr<TfrmMainKavelundPurvexa> w_;
};

void TstReportsMenu::init()
{
    // Both folders live under the home directory; mkpath creates any missing parents and also
    // succeeds when they already exist.
    App().AppDataFolder = QDir::homePath() + "/.config/Purvexa/";
    App().DocumentsFolder = QDir::homePath() + "/Documents/Purvexa/";
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder);
    TestSupport::writeTestProfile(App().AppDataFolder);
    // Starts each test with no modal counted, so the listing test can expect ModalDialogOpen to be
    // false once the preview closes.
    App().ModalDepth = 0;
    // Tuesday 10 February 2026: "Last Month" is January.
    Clock::setNow(QDateTime(QDate(2026, 2, 10), QTime(12, 0)));
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    // SupplierID 1 is Alder Components and 2 is Birch Office; the orders below refer to these ids.
    DbRows::exec("insert into Customers (SupplierID, CompanyName, AccountNumber) values"
                 " (1, 'Alder Components', 'ACC-1'), (2, 'Birch Office', 'B-2')");
    // With the clock in January's following month, PO-1, PO-2 (cancelled), PO-3 and the quote QR-1
    // fall in last month, and PO-4 on 3 February is the only order of this month.
    DbRows::exec("insert into SupplierOrders (SupplierID, PurchaseOrderNo, QuoteNumber, OrderName, Quote,"
                 " OrderCreationDate, QuoteDate, DepartmentCode, OrderCurrency, OrderCancelled) values"
                 " (1, 'PO-1', '', 'Bolts', 0, '2026-01-05 09:00:00', NULL, 'AB-1', '$', 0),"
                 " (2, 'PO-2', '', 'Paper', 0, '2026-01-20 09:00:00', NULL, 'Lab', '$', 1),"
                 " (2, 'PO-3', '', 'Bench', 0, '2026-01-25 09:00:00', NULL, 'Bench', '$', 0),"
                 " (1, 'PO-4', '', 'Drills', 0, '2026-02-03 09:00:00', NULL, 'Lab', '$', 0),"
                 " (1, '', 'QR-1', 'Cable quote', 1, '2026-01-07 09:00:00', '2026-01-07 09:00:00', '', '$', 0)");
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    w_->EnableCommands(true);
    // No printer on the machine: a report is previewed, so it needs none.
    App().Settings.DisableDefaultPrinterCheck = false;
    DocumentServices::SetDefaultPrinterSource([] { return QString(); });
}

void TstReportsMenu::cleanup()
{
    // The captions test switches the global dictionary; going back to English keeps later tests
    // comparing English texts.
    SetDictionaryLanguage(LanguageEnglish);
    // Size 0 is A4; applying it undoes a Letter setting left by a captions row.
    App().Settings.Size = 0;
    DocumentServices::ApplyReportPaperSize();
    // The window goes before the database it reads.
    w_.reset();
    messages_.reset();
    db_.reset();
    DocumentServices::SetDefaultPrinterSource({});
    App().Settings.SharedDatabase = false;
    // A null QDateTime undoes the pin made in init.
    Clock::setNow(QDateTime());
}

QStringList TstReportsMenu::run(const QString &command, int period, const QString &choice, QString *wizardCaption,
                                QString *previewCaption, ReportPages *pages)
{
    // Both handlers capture texts by reference and run while trigger is still executing, so texts
    // is filled before run returns.
    QStringList texts;
    // Any first modal that is not the wizard is left untouched, and then no preview handler is
    // queued.
    TestSupport::onNextModal([&](QDialog *d) {
        auto *wizard = qobject_cast<TfrmSetupReport *>(d);
        if (!wizard)
            return;
        // Joined as "window title | form caption" so one comparison checks both.
        if (wizardCaption)
            *wizardCaption = wizard->windowTitle() + " | " + wizard->lblFormCaption->text();
        // The combo index is the ReportPeriod value, so the enum order must match the combo's
        // items.
        wizard->cboReportDateSelection->setCurrentIndex(period);
        // Supplier reports select an existing entry by prefix, and findText's -1 leaves nothing
        // selected. Department reports take free text such as "ab".
        if (wizard->Criteria.SupplierReport)
            wizard->cboSuppliers->setCurrentIndex(wizard->cboSuppliers->findText(choice, Qt::MatchStartsWith));
        else if (wizard->Criteria.DepartmentReport)
            wizard->cboSuppliers->setEditText(choice);
        // Queued before Next is clicked, because the preview opens modally from inside that click.
        TestSupport::onNextModal([&](QDialog *p) {
            if (auto *preview = qobject_cast<TCustomQRPreview *>(p)) {
                // Texts of every page are appended in page order into one list.
                for (int i = 0; i < preview->pageCount(); ++i)
                    texts << preview->pages().texts(i);
                if (previewCaption)
                    *previewCaption = preview->windowTitle();
                if (pages)
                    *pages = preview->pages();
            }
            // Closing any dialog here lets the modal call return, even if it is not a preview.
            p->close();
        });
        wizard->btnDatesOK->click();
    });
    w_->command(command)->trigger();
    return texts;
}

// Separators are skipped; every other entry must be enabled, with its text as the failure message.
void TstReportsMenu::entriesAreBoundAndEnabled()
{
    QMenu *orders = w_->findChild<QMenu *>("tbsPurchaseOrderReports");
    QMenu *quotes = w_->findChild<QMenu *>("tbsQuoteRequestReports");
    QVERIFY(orders);
    QVERIFY(quotes);
    QStringList captions;
    for (QMenu *menu : {orders, quotes})
        for (QAction *a : menu->actions())
            if (!a->isSeparator()) {
                QVERIFY2(a->isEnabled(), qPrintable(a->text()));
                captions << a->text();
            }
    // The two menus hold 13 real entries together.
    QCOMPARE(captions.size(), 13);
    // Every command listed by ReportCommands must also resolve to an enabled action.
    for (const TReportCommand &c : ReportCommands())
        QVERIFY2(w_->command(QString::fromLatin1(c.command))->isEnabled(), c.command);
}

void TstReportsMenu::listingPreviewsTheOrdersOfThePeriod_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("listed");
    // Periods are passed as combo indexes, the same way run uses them.
    const int lastMonth = int(ReportPeriod::LastMonth);
    const int thisMonth = int(ReportPeriod::ThisMonth);
    QTest::addRow("full listing, last month") << "tbiPurchaseOrderReport" << lastMonth << ""
                                              << "Full Purchase Order Listing" << QStringList{"PO-1", "PO-2", "PO-3"};
    QTest::addRow("full listing, this month") << "tbiPurchaseOrderReport" << thisMonth << ""
                                              << "Full Purchase Order Listing" << QStringList{"PO-4"};
    QTest::addRow("open listing") << "tbiOpenPurchaseOrderReport" << lastMonth << "" << "Open Purchase Order Listing"
                                  << QStringList{"PO-1", "PO-3"};
    QTest::addRow("cancelled listing") << "tbiCancelledPurchaseOrderReport" << lastMonth << ""
                                       << "Cancelled Purchase Order Listing" << QStringList{"PO-2"};
    // Birch Office is SupplierID 2, so its January orders are PO-2 and PO-3.
    QTest::addRow("supplier report") << "tbiSupplierPurchaseOrderReport" << lastMonth << "Birch Office"
                                     << "Supplier Report" << QStringList{"PO-2", "PO-3"};
    // "ab" lists PO-1 (AB-1) and PO-2 (Lab) but not PO-3 (Bench), so this row expects a
    // case-insensitive contains match.
    QTest::addRow("department ab") << "tbiDepartmentCodeReport" << lastMonth << "ab" << "Department Code Report"
                                   << QStringList{"PO-1", "PO-2"};
    QTest::addRow("quote requests") << "tbiFullQuoteRequestListing" << lastMonth << ""
                                    << "Full Quote Request Listing" << QStringList{"QR-1"};
    // The overview names no order numbers, so nothing in the fixed list may appear.
    QTest::addRow("overview") << "tbiSalesReport" << lastMonth << "" << "Order Overview Report" << QStringList{};
}

void TstReportsMenu::listingPreviewsTheOrdersOfThePeriod()
{
    QFETCH(QString, command);
    QFETCH(int, period);
    QFETCH(QString, choice);
    QFETCH(QString, title);
    QFETCH(QStringList, listed);
    QString wizardCaption, previewCaption;
    const QStringList texts = run(command, period, choice, &wizardCaption, &previewCaption);
    // The wizard's window title has the "Purvexa: " prefix, and its form caption is the bare
    // title.
    QCOMPARE(wizardCaption, "Purvexa: " + title + " | " + title);
    QCOMPARE(previewCaption, title);
    QVERIFY2(texts.contains(title), qPrintable(texts.join('|')));
    QStringList shown;
    // Walking a fixed list makes the comparison independent of the order in which the preview lays
    // rows out.
    for (const char *number : {"PO-1", "PO-2", "PO-3", "PO-4", "QR-1"})
        if (texts.contains(QString::fromLatin1(number)))
            shown << QString::fromLatin1(number);
    QCOMPARE(shown, listed);
    if (command == QLatin1String("tbiSalesReport")) {
        // PO-1 and PO-3 in progress, PO-2 cancelled: three orders, one block.
        QCOMPARE(texts.count("Currency:"), 1);
        QCOMPARE(texts.at(texts.indexOf("Total Orders:") + 1), QString("3"));
    }
    // The report must run without showing any message.
    QVERIFY2(messages_->texts().isEmpty(), qPrintable(messages_->texts().join('|')));
    QVERIFY(!ModalDialogOpen());
    // The overview's orders stay the main window's until the next report; the
    // listing lets go of its orders as it lays them out, so none are left.
    QCOMPARE(int(w_->orderTree().ReportOrders.size()), command == QLatin1String("tbiSalesReport") ? 3 : 0);
}

void TstReportsMenu::cancelledWizardStillLeavesTheNotice()
{
    App().Settings.SharedDatabase = true;
    // The lock and notice files are expected in the folder of this database file.
    App().Settings.DatabaseLocation = db_->path();
    App().Settings.Name = QStringLiteral("Anna");
    const QString folder = QFileInfo(db_->path()).path();
    // The notice must not exist before the command, so its presence afterwards is caused by the
    // command.
    QVERIFY(!QFileInfo::exists(folder + "/KavelundPurvexa.dbu"));
    bool wizardShown = false;
    // The lock check sits inside the handler because it is only reached while the wizard is modal.
    TestSupport::onNextModal([&](QDialog *d) {
        auto *wizard = qobject_cast<TfrmSetupReport *>(d);
        wizardShown = wizard != nullptr;
        // The lock is held while the wizard is open.
        QVERIFY(QFileInfo::exists(folder + "/KavelundPurvexa.lck"));
        if (wizard)
            wizard->ElGraphicButton1->click();
    });
    w_->command("tbiQuoteRequestSupplierReport")->trigger();
    QVERIFY(wizardShown);
    // The audit row is written even though no report was produced.
    QCOMPARE(DbRows::auditDetails(), QStringList{"Generating Report - Supplier Report"});
    // After the wizard ends, the lock is gone and the notice is in place.
    QVERIFY(!QFileInfo::exists(folder + "/KavelundPurvexa.lck"));
    QVERIFY(QFileInfo::exists(folder + "/KavelundPurvexa.dbu"));
    QVERIFY(messages_->texts().isEmpty());
}

void TstReportsMenu::captionsReadWholeInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("size"); // the paper-size setting: 0 A4, 1 Letter
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("captions");
    const QStringList listing{"Report Start Date:", "Report End Date:", "Report Created:", "Order Date:",
                              "Net Item Cost:", "Gross Item Cost:", "Item Order Code:", "Customer Order Totals:"};
    const QStringList overview{"Report Start Date:", "Report End Date:", "Orders:", "Net Costs:", "Gross Costs:",
                               "Orders Completed (Received):", "Orders Overdue to Receive:"};
    // Each language gets five rows that cover the listing on both papers, the department, supplier
    // quote and overview reports.
    for (const auto &[name, language] : {std::pair{"German", 8}, std::pair{"French", 7}}) {
        QTest::addRow("%s listing on A4", name) << language << 0 << "tbiPurchaseOrderReport" << "" << listing;
        QTest::addRow("%s listing on Letter", name) << language << 1 << "tbiPurchaseOrderReport" << "" << listing;
        // The department report shows the listing captions plus its own "Department Code:".
        QTest::addRow("%s department report on Letter", name)
            << language << 1 << "tbiDepartmentCodeReport" << "ab" << (QStringList(listing) << "Department Code:");
        QTest::addRow("%s supplier quote requests on A4", name)
            << language << 0 << "tbiQuoteRequestSupplierReport" << "Alder Components"
            << QStringList{"Report Start Date:", "Report End Date:", "Quote Date:", "Quote Number:", "Supplier:"};
        QTest::addRow("%s overview on Letter", name) << language << 1 << "tbiSalesReport" << "" << overview;
    }
}

void TstReportsMenu::captionsReadWholeInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(int, size);
    QFETCH(QString, command);
    QFETCH(QString, choice);
    QFETCH(QStringList, captions);
    // The language as the user chooses it in the running window, the paper
    // as the options set it.
    TestSupport::onNextModal([language](QDialog *d) {
        if (auto *chooser = qobject_cast<TfrmSelectLanguage *>(d)) {
            chooser->setSelectedLanguage(language);
            chooser->btnOK->click();
        }
    });
    w_->command("tbiSelectLanguage")->trigger();
    QCOMPARE(CurrentDictionaryLanguage(), language);
    // Drops what the language switch recorded, so the final check covers only the report.
    messages_->messages.clear();
    App().Settings.Size = size;
    DocumentServices::ApplyReportPaperSize();
    // Item lines under the orders of January, with their headings.
    DbRows::exec("insert into Products (ProductID, SupplierID, OrderCode, Description) values"
                 " (1, 1, 'A-100', 'Hex bolts'), (2, 2, 'B-10', 'Copier paper')");
    // Items are needed because the listing's item captions only print where an order has lines.
    DbRows::exec("insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity) values"
                 " (1, 1, 2.5, 10), (2, 2, 4, 5), (3, 2, 4, 1), (5, 1, 0, 3)");

    ReportPages pages;
    run(command, int(ReportPeriod::LastMonth), choice, nullptr, nullptr, &pages);
    QVERIFY(pages.count() > 0);
    // Size 1 must give Letter and anything else A4, which shows the options setting reached the
    // pages.
    QCOMPARE(pages.paper, size == 1 ? QPageSize::Letter : QPageSize::A4);
    QStringList translated;
    // Captions are looked up in the chosen language, as the preview prints them.
    for (const QString &caption : std::as_const(captions))
        translated << TranslateText(caption);
    // Lists each translated caption that is not found whole on the pages, one per line in the
    // failure.
    const QStringList notWhole = ReportFit::captionsNotWhole(pages, translated);
    QVERIFY2(notWhole.isEmpty(), qPrintable(notWhole.join('\n')));
    // A second pass looks for any text on the pages that is cut off or crowds its neighbours.
    const QStringList crowded = ReportFit::textsCutOrCrowded(pages);
    QVERIFY2(crowded.isEmpty(), qPrintable(crowded.join('\n')));
    QVERIFY2(messages_->texts().isEmpty(), qPrintable(messages_->texts().join('|')));
}

QTEST_MAIN(TstReportsMenu)
#include "tst_reportsmenu.moc"
