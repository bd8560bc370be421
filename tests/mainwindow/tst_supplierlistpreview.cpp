// The Suppliers window's "Preview List", "Print List" and "Export Supplier"
// with the program's services, on a real database file: the supplier list
// report in the report preview, printing that asks for a default printer
// first, and the record export.

#include "core/appglobals.h"
#include "documents/forms/documentservices.h"
#include "documents/forms/reportpreview.h"
#include "mainwindow/programservices.h"
#include "reference/forms/managesuppliers.h"
#include "support/dbrows.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QAction>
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

private:
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    ProgramReferenceServices services_;
};

void TstSupplierListPreview::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    App().ModalDepth = 0;
    App().Settings.DisableDefaultPrinterCheck = false;
    DbRows::exec("insert into Customers (CompanyName, SalesContact) values ('Cedar Tools', 'Cy'), "
                 "('Alder Components', 'Anna')");
}

void TstSupplierListPreview::cleanup()
{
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
    TestSupport::onNextModal([&](QDialog *d) {
        shown = d->objectName();
        caption = d->windowTitle();
        if (auto *preview = qobject_cast<TCustomQRPreview *>(d))
            texts = preview->pages().texts(0);
        d->close();
    });
    form.tbiPreviewCustomerList->trigger();
    QCOMPARE(shown, QStringLiteral("TCustomQRPreview"));
    QCOMPARE(caption, QStringLiteral("Supplier List"));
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
    QCOMPARE(owner, &form);
    QCOMPARE(messages_->texts(), QStringList());
}

QTEST_MAIN(TstSupplierListPreview)
#include "tst_supplierlistpreview.moc"
