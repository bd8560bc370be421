// The Suppliers window's "Preview List", "Print List", "Export Supplier" and
// "Import Supplier" with the program's services, on a real database file: the
// supplier list report in the report preview, printing that asks for a
// default printer first, the record export, and the supplier import wizard
// whose suppliers the list shows at once.

#include "core/appglobals.h"
#include "documents/forms/documentservices.h"
#include "documents/forms/reportpreview.h"
#include "exchange/forms/supplierimport.h"
#include "mainwindow/programservices.h"
#include "reference/forms/managesuppliers.h"
#include "support/dbrows.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>

class TstSupplierListPreview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void previewShowsTheListedSuppliers();
    void printingNeedsADefaultPrinter();
    void exportSupplierOpensTheRecordExport();
    void importSupplierRunsTheWizard();

private:
    // Created fresh by init from the Empty template and dropped in cleanup, so no test sees rows
    // or a database left by another test.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Collects every message the forms raise; each test compares its texts to prove that there was
    // no message, exactly one, or one given text.
    std::unique_ptr<RecordingMessageService> messages_;
    // Handed to each form through setServices before show, so the commands below run with the
    // program's services rather than the form's own.
    ProgramReferenceServices services_;
};

void TstSupplierListPreview::init()
{
    // An empty database makes the two rows inserted at the end of init the only suppliers any test
    // starts with.
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    // Both settings live in the App() globals and outlast a test, so they are set here again
    // before each test.
    App().ModalDepth = 0;
    // Kept enabled so printingNeedsADefaultPrinter reaches the check that reports a missing
    // default printer.
    App().Settings.DisableDefaultPrinterCheck = false;
    // Cedar is inserted before Alder, so the preview's order check passes only if the list is
    // sorted by name and not by insertion order.
    DbRows::exec("insert into Customers (CompanyName, SalesContact) values ('Cedar Tools', 'Cy'), "
                 "('Alder Components', 'Anna')");
}

void TstSupplierListPreview::cleanup()
{
    // The printer source is a global hook, so clearing it keeps one test's empty-printer lambda
    // from reaching the next test.
    DocumentServices::SetDefaultPrinterSource(nullptr);
    messages_.reset();
    db_.reset();
}

void TstSupplierListPreview::previewShowsTheListedSuppliers()
{
    // No printer is needed to preview.
    DocumentServices::SetDefaultPrinterSource([] { return QString(); });
    TfrmManageCustomers form(nullptr);
    form.setServices(services_);
    form.show();
    QVERIFY(form.tbiPreviewCustomerList->isEnabled());
    QString shown, caption;
    QStringList texts;
    // The handler runs when the next modal dialog opens inside trigger(). It copies what the
    // checks need and closes the dialog, which lets trigger() return.
    TestSupport::onNextModal([&](QDialog *d) {
        shown = d->objectName();
        caption = d->windowTitle();
        // qobject_cast gives null for any other dialog class, which leaves texts empty so the
        // checks below fail.
        if (auto *preview = qobject_cast<TCustomQRPreview *>(d))
            texts = preview->pages().texts(0);
        d->close();
    });
    form.tbiPreviewCustomerList->trigger();
    QCOMPARE(shown, QStringLiteral("TCustomQRPreview"));
    QCOMPARE(caption, QStringLiteral("Supplier List"));
    // indexOf returns -1 for a missing name, so this check is needed; without it the next
    // comparison would still pass with -1 on its left.
    QVERIFY(texts.indexOf("Alder Components") >= 0);
    QVERIFY(texts.indexOf("Alder Components") < texts.indexOf("Cedar Tools"));
    QCOMPARE(messages_->texts(), QStringList());
}

void TstSupplierListPreview::printingNeedsADefaultPrinter()
{
    DocumentServices::SetDefaultPrinterSource([] { return QString(); });
    TfrmManageCustomers form(nullptr);
    form.setServices(services_);
    form.show();
    QVERIFY(form.tbiPrintCustomerList->isEnabled());
    // With no handler installed and an empty printer name, the command must stop at the printer
    // check and record one message.
    form.tbiPrintCustomerList->trigger();
    QCOMPARE(messages_->texts().size(), 1);
    QVERIFY2(messages_->texts().first().contains("unable to detect a Default Printer"),
             qPrintable(messages_->texts().first()));
}

void TstSupplierListPreview::exportSupplierOpensTheRecordExport()
{
    TfrmManageCustomers form(nullptr);
    form.setServices(services_);
    form.show();
    // The command is expected to open a TfrmBackupDB dialog whose parent is this form.
    QVERIFY(form.TBXItem1->isEnabled());
    QString shown;
    QWidget *owner = nullptr;
    TestSupport::onNextModal([&](QDialog *d) {
        shown = d->objectName();
        owner = d->parentWidget();
        d->close();
    });
    form.TBXItem1->trigger();
    QCOMPARE(shown, QStringLiteral("TfrmBackupDB"));
    // The parent check shows that the dialog was created with the form as its owner.
    QCOMPARE(owner, &form);
    QCOMPARE(messages_->texts(), QStringList());
}

void TstSupplierListPreview::importSupplierRunsTheWizard()
{
    // The directory and the CSV inside it are removed when dir goes out of scope at the end of the
    // test.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("suppliers.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // There is one header row and one supplier row, with CRLF line ends and every field quoted.
    file.write("\"CompanyName\",\"SalesContact\"\r\n\"Birch Office Supply\",\"Bea\"\r\n");
    file.close();
    TfrmManageCustomers form(nullptr);
    form.setServices(services_);
    form.show();
    QVERIFY(form.tbiImportCustomers->isEnabled());
    QString shown;
    QWidget *owner = nullptr;
    TestSupport::onNextModal([&](QDialog *d) {
        shown = d->objectName();
        owner = d->parentWidget();
        auto *wizard = qobject_cast<TfrmCustomerImport *>(d);
        QVERIFY(wizard);
        // The clicks must follow the wizard's page order. The source option and file are set on
        // the first page, and cbFirstRowTitles on the page after the first Next, so the header row
        // is not imported as a supplier.
        wizard->sourceOptions.at(5)->setChecked(true);
        wizard->chooseFile(path);
        wizard->btnNext->click();
        wizard->cbFirstRowTitles->setChecked(true);
        wizard->btnNext->click();
        wizard->btnNext->click();
        wizard->btnImport->click();
        // Finish closes the wizard, ending the modal loop so trigger() below returns.
        wizard->btnFinish->click();
    });
    form.tbiImportCustomers->trigger();
    QCOMPARE(shown, QStringLiteral("TfrmCustomerImport"));
    QCOMPARE(owner, &form);
    QCOMPARE(messages_->texts(), QStringList{"Your information has now been Imported!"});
    QStringList listed;
    for (const TSupplier &s : form.suppliers())
        listed << s.CompanyName;
    // Birch appears between the two existing suppliers in name order. The form was not reopened,
    // so its list must have been refreshed by the import.
    QCOMPARE(listed, (QStringList{"Alder Components", "Birch Office Supply", "Cedar Tools"}));
}

QTEST_MAIN(TstSupplierListPreview)
#include "tst_supplierlistpreview.moc"
