// The "Setup Report" wizard on a real database file: the period presets in
// the pickers, the supplier and department choices, the refusals and
// messages, and the report it previews for what was chosen.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "documents/forms/reportpreview.h"
#include "documents/forms/setupreport.h"
#include "orders/orderloader.h"
#include "platform/clock.h"
#include "support/dbrows.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

class TstSetupReport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void presetsFillThePickers();
    void everyInputHasALabel();
    void supplierReportNeedsASupplier();
    void departmentTextMatchesPartOfTheCodes_data();
    void departmentTextMatchesPartOfTheCodes();
    void loadFailureIsReported();
    void overviewIsPreviewedForTheOverviewSelector();

private:
    // Shows the wizard with the selectors, its loader reading the database.
    void open(const TReportCriteria &selectors);
    // Presses Next and returns the texts of the preview that opens; with
    // expectPreview false none may open.
    QStringList nextAndPreview(QString *caption = nullptr, bool expectPreview = true);

    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    // The wizard's loader lambdas capture this and write into orders_ and loads_, so cleanup
    // resets the wizard before clearing those.
    std::unique_ptr<TfrmSetupReport> wizard_;
    TOrderList orders_;
    // Holds every criteria passed to either loader, in call order. It stays empty when the wizard
    // refuses to go on.
    QList<TReportCriteria> loads_;
    // Makes both loaders report failure without touching the database; it is read at call time, so
    // it can be set after open.
    bool loadFails_ = false;
};

void TstSetupReport::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    App().ModalDepth = 0;
    App().Settings.MediumDateFormat = 1;
    loads_.clear();
    loadFails_ = false;
    // Wednesday 14 January 2026.
    Clock::setNow(QDateTime(QDate(2026, 1, 14), QTime(10, 0)));
    // Supplier 2 sorts first by name. PO-1 to PO-3 fall in December and PO-4 in January, and AB-1
    // is shared by PO-1 and PO-4, so presets and department text each select a distinct subset.
    DbRows::exec("insert into Customers (SupplierID, CompanyName, AccountNumber, SalesContact) values"
                 " (1, 'Cedar Tools', 'C-9', 'Cy'), (2, 'Alder Components', 'ACC-1', 'Anna')");
    DbRows::exec("insert into SupplierOrders (SupplierID, PurchaseOrderNo, OrderName, Quote, OrderCreationDate,"
                 " DepartmentCode, OrderCurrency) values"
                 " (1, 'PO-1', 'Bolts', 0, '2025-12-02 09:00:00', 'AB-1', '$'),"
                 " (2, 'PO-2', 'Paper', 0, '2025-12-10 09:00:00', 'Lab', '$'),"
                 " (2, 'PO-3', 'Bench', 0, '2025-12-11 09:00:00', 'Bench', '$'),"
                 " (2, 'PO-4', 'January', 0, '2026-01-02 09:00:00', 'AB-1', '$')");
}

void TstSetupReport::cleanup()
{
    wizard_.reset();
    orders_.clear();
    messages_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
}

void TstSetupReport::open(const TReportCriteria &selectors)
{
    // Created without a parent and owned by wizard_, so it is destroyed in cleanup.
    wizard_ = std::make_unique<TfrmSetupReport>(nullptr);
    wizard_->Criteria = selectors;
    // The report loader fills orders_, and the wizard reads the loaded orders through this
    // pointer.
    wizard_->reportOrders = &orders_;
    wizard_->loadReportOrders = [this](const TReportCriteria &c) {
        loads_ << c;
        if (loadFails_)
            return false;
        // Both date bounds are passed as midnight of the chosen days.
        return TOrderLoader(TdmOrders::dbKavelund())
            .LoadReportOrders(orders_, c.supplierForLoad(), c.OpenOrdersOnly, QDateTime(c.StartDate, QTime(0, 0)),
                              QDateTime(c.EndDate, QTime(0, 0)), c.OverdueOrdersOnly, c.DepartmentReport,
                              c.DepartmentCode, c.QuoteRequests, c.CancelledOrdersOnly);
    };
    wizard_->loadListingOrders = [this](const TReportCriteria &c, TListingOrders &listing) {
        loads_ << c;
        // A set failure short-circuits, so LoadListingOrders is not called at all.
        return !loadFails_ && LoadListingOrders(c, listing);
    };
    wizard_->show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard_.get()));
}

QStringList TstSetupReport::nextAndPreview(QString *caption, bool expectPreview)
{
    QStringList texts;
    // With no preview expected, no modal handler is installed and the button is just clicked.
    if (!expectPreview) {
        wizard_->btnDatesOK->click();
        return texts;
    }
    // The preview is modal, so the handler must be registered before the click that opens it. It
    // collects the texts of every page and closes the dialog so the click returns.
    TestSupport::onNextModal(
        [&](QDialog *d) {
            if (auto *preview = qobject_cast<TCustomQRPreview *>(d)) {
                for (int p = 0; p < preview->pageCount(); ++p)
                    texts << preview->pages().texts(p);
                if (caption)
                    *caption = preview->windowTitle();
            }
            // Any modal met is closed, preview or not, so a stray dialog cannot block the test.
            d->close();
        });
    wizard_->btnDatesOK->click();
    return texts;
}

void TstSetupReport::presetsFillThePickers()
{
    open(TReportCriteria());
    // Page 0 is the period page. The default preset, Last Month, fills the pickers and disables
    // them, and the supplier picker stays hidden for a plain report.
    QCOMPARE(wizard_->pgcSetupReport->currentIndex(), 0);
    QCOMPARE(wizard_->cboReportDateSelection->currentText(), QString("Last Month"));
    QCOMPARE(wizard_->dtpStartDate->date(), QDate(2025, 12, 1));
    QCOMPARE(wizard_->dtpEndDate->date(), QDate(2025, 12, 31));
    QVERIFY(!wizard_->dtpStartDate->isEnabled());
    QVERIFY(!wizard_->cboSuppliers->isVisible());
    QVERIFY(!wizard_->lblSupplierReport->isVisible());
    QVERIFY(wizard_->chkDisplayOrderItemInformation->isChecked());

    // Choosing Custom only enables the pickers and keeps the dates the previous preset left in
    // them.
    wizard_->cboReportDateSelection->setCurrentIndex(int(ReportPeriod::Custom));
    QVERIFY(wizard_->dtpStartDate->isEnabled());
    QVERIFY(wizard_->dtpEndDate->isEnabled());
    QCOMPARE(wizard_->dtpStartDate->date(), QDate(2025, 12, 1));

    wizard_->cboReportDateSelection->setCurrentIndex(int(ReportPeriod::LastWeek));
    QCOMPARE(wizard_->dtpStartDate->date(), QDate(2026, 1, 5));
    QCOMPARE(wizard_->dtpEndDate->date(), QDate(2026, 1, 11));
    QVERIFY(!wizard_->dtpEndDate->isEnabled());

    wizard_->cboReportDateSelection->setCurrentIndex(int(ReportPeriod::YearToDate));
    QCOMPARE(wizard_->dtpStartDate->date(), QDate(2026, 1, 1));
    QCOMPARE(wizard_->dtpEndDate->date(), QDate(2026, 1, 14));

    // Next loads that period: the January order only.
    const QStringList texts = nextAndPreview();
    QCOMPARE(loads_.size(), 1);
    QCOMPARE(loads_[0].StartDate, QDate(2026, 1, 1));
    QCOMPARE(loads_[0].EndDate, QDate(2026, 1, 14));
    QVERIFY(texts.contains("PO-4"));
    QVERIFY(!texts.contains("PO-1"));
    // After the preview the wizard is hidden, and Finish is left enabled for another run.
    QVERIFY(!wizard_->isVisible());
    QVERIFY(wizard_->btnGenerateFinish->isEnabled());
}

void TstSetupReport::everyInputHasALabel()
{
    TReportCriteria c;
    c.SupplierReport = true;
    open(c);
    // Each input must be the buddy of a label with text, so assistive tools can name it.
    for (QWidget *input : {static_cast<QWidget *>(wizard_->cboReportDateSelection),
                           static_cast<QWidget *>(wizard_->dtpStartDate), static_cast<QWidget *>(wizard_->dtpEndDate),
                           static_cast<QWidget *>(wizard_->cboSuppliers)}) {
        bool labelled = false;
        // Any one labelling label is enough, so all labels are scanned for this input.
        for (QLabel *label : wizard_->findChildren<QLabel *>())
            labelled = labelled || (label->buddy() == input && !label->text().isEmpty());
        QVERIFY2(labelled, qPrintable(input->objectName()));
    }
    for (QPushButton *button : wizard_->findChildren<QPushButton *>())
        QVERIFY2(!button->text().isEmpty(), qPrintable(button->objectName()));
}

void TstSetupReport::supplierReportNeedsASupplier()
{
    TReportCriteria c;
    c.SupplierReport = true;
    open(c);
    QCOMPARE(wizard_->lblSupplierReport->text(), QString("Please select which Supplier you would like to report on."));
    QStringList items;
    for (int i = 0; i < wizard_->cboSuppliers->count(); ++i)
        items << wizard_->cboSuppliers->itemText(i);
    // Entries read "name, account, contact" and are sorted by company name, so Alder (supplier 2)
    // comes before Cedar.
    QCOMPARE(items, (QStringList{"Alder Components, ACC-1, Anna", "Cedar Tools, C-9, Cy"}));

    // With no supplier chosen, Next shows one message, stays on page 0 and loads nothing.
    wizard_->btnDatesOK->click();
    QCOMPARE(messages_->texts(), QStringList{"Please choose a Supplier before continuing."});
    QCOMPARE(wizard_->pgcSetupReport->currentIndex(), 0);
    QVERIFY(loads_.isEmpty());
    QVERIFY(wizard_->isVisible());

    wizard_->cboSuppliers->setCurrentIndex(0);
    QString caption;
    const QStringList texts = nextAndPreview(&caption);
    QCOMPARE(caption, QString("Supplier Report"));
    // Index 0 is Alder, supplier 2. Under the Last Month default it yields PO-2 and PO-3; PO-4 is
    // January and PO-1 belongs to Cedar.
    QCOMPARE(loads_.last().supplierForLoad(), 2);
    QVERIFY(texts.contains("Supplier:"));
    QVERIFY(texts.contains("Alder Components, ACC-1"));
    QVERIFY(texts.contains("PO-2"));
    QVERIFY(texts.contains("PO-3"));
    QVERIFY(!texts.contains("PO-1"));
    // Only the earlier refusal message remains; the successful preview adds none.
    QCOMPARE(messages_->texts().size(), 1);
}

void TstSetupReport::departmentTextMatchesPartOfTheCodes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("listed");
    // "ab" matches AB-1 regardless of case and is also part of "Lab", giving PO-1 and PO-2. PO-4
    // is AB-1 but falls outside Last Month.
    QTest::addRow("ab in any case") << "ab" << QStringList{"PO-1", "PO-2"};
    QTest::addRow("a whole code") << "Bench" << QStringList{"PO-3"};
    QTest::addRow("nothing typed") << "" << QStringList{};
}

void TstSetupReport::departmentTextMatchesPartOfTheCodes()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, listed);
    TReportCriteria c;
    c.DepartmentReport = true;
    open(c);
    QCOMPARE(wizard_->lblSupplierReport->text(),
             QString("Please select which Department Code you would like to report on."));
    QStringList items;
    for (int i = 0; i < wizard_->cboSuppliers->count(); ++i)
        items << wizard_->cboSuppliers->itemText(i);
    // Codes are listed once each and sorted: AB-1 appears once although two orders use it.
    QCOMPARE(items, (QStringList{"AB-1", "Bench", "Lab"}));
    QCOMPARE(wizard_->cboSuppliers->currentText(), QString());

    QTest::keyClicks(wizard_->cboSuppliers, typed);
    // When no order should match, no preview is expected.
    const QStringList texts = nextAndPreview(nullptr, !listed.isEmpty());
    // The typed text is passed on unchanged as the department code, even when empty.
    QCOMPARE(loads_.last().DepartmentCode, typed);
    QStringList shown;
    for (const char *number : {"PO-1", "PO-2", "PO-3", "PO-4"})
        if (texts.contains(QString::fromLatin1(number)))
            shown << QString::fromLatin1(number);
    QCOMPARE(shown, listed);
    if (listed.isEmpty()) {
        QCOMPARE(messages_->texts(),
                 QStringList{"Unfortunately no matching Purchase Orders were found for the criteria you specified.  "
                             "Please check the criteria you have specified and try again."});
    } else {
        QVERIFY(texts.contains("Department Code:"));
        QVERIFY(texts.contains(typed));
        QVERIFY(messages_->texts().isEmpty());
    }
    QVERIFY(!wizard_->isVisible());
}

void TstSetupReport::loadFailureIsReported()
{
    open(TReportCriteria());
    loadFails_ = true;
    const QStringList texts = nextAndPreview(nullptr, false);
    QVERIFY(texts.isEmpty());
    QCOMPARE(messages_->texts(), QStringList{"An error occurred while generating your Report."});
    QVERIFY(!wizard_->isVisible());
    // After a failed load the wizard is hidden with one error message, and Finish is usable again.
    QVERIFY(wizard_->btnGenerateFinish->isEnabled());
}

void TstSetupReport::overviewIsPreviewedForTheOverviewSelector()
{
    TReportCriteria c;
    c.OverviewReport = true;
    open(c);
    QString caption;
    const QStringList texts = nextAndPreview(&caption);
    QCOMPARE(caption, QString("Order Overview Report"));
    // Under Last Month the overview counts the three December orders. They all use "$", and one
    // "Currency:" heading appears.
    QCOMPARE(texts.count("Currency:"), 1);
    QVERIFY(texts.contains("Total Orders:"));
    QCOMPARE(texts.at(texts.indexOf("Total Orders:") + 1), QString("3"));
}

QTEST_MAIN(TstSetupReport)
#include "tst_setupreport.moc"
