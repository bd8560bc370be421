// The audit log window: the trail oldest first in a grid that cannot be
// edited, and its export to a text file through the save dialog.

#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "maintenance/auditlogexport.h"
#include "maintenance/forms/auditlog.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QFileDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TstAuditLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void emptyTrailExportsTheHeadersAlone();
    void gridAndExport();

private:
    void addRow(const QString &when, const QString &name, const QString &detail);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TdmOrders> dm_;
    std::unique_ptr<RecordingMessageService> messages_;
};

// Each test gets a new temporary folder holding a new empty database, so Audit rows added by one
// test never reach the next; the connection is opened before the message recorder is made.
void TstAuditLog::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    const QString db = dir_->filePath(QStringLiteral("KavelundPurvexa.mdb"));
    QString error;
    QVERIFY2(TestDb::createEmpty(db, &error), qPrintable(error));
    dm_ = std::make_unique<TdmOrders>();
    QVERIFY(dm_->open(db));
    messages_ = std::make_unique<RecordingMessageService>();
}

// The members are released in the reverse of their creation order, so the connection is closed
// before the folder that holds its file is removed.
void TstAuditLog::cleanup()
{
    messages_.reset();
    dm_.reset();
    dir_.reset();
}

// Writes one Audit row straight through the program's connection, without the window; AuditID is
// left for the database to assign, so the first call gets the lower ID.
void TstAuditLog::addRow(const QString &when, const QString &name, const QString &detail)
{
    Query q(TdmOrders::dbKavelund(), QStringLiteral("insert into Audit (AuditDate, Name, Detail) values (:d, :n, :t)"));
    // A failed QVERIFY here returns only from addRow, but the calling test is still marked as
    // failed.
    QVERIFY(q.bind(QStringLiteral(":d"), when).bind(QStringLiteral(":n"), name).bindLong(QStringLiteral(":t"), detail).exec());
}

void TstAuditLog::emptyTrailExportsTheHeadersAlone()
{
    // With no Audit rows at all, the export still succeeds and holds just the title line and the
    // column header line, each ending in CR LF.
    QByteArray text;
    QVERIFY(AuditLogExportText(TdmOrders::dbKavelund(), text));
    QCOMPARE(text, QByteArray("Kavelund Audit Log Export\r\nAuditID, AuditDate, Name, Information\r\n"));
}

void TstAuditLog::gridAndExport()
{
    // The rows go in newest first, so the grid's oldest-first order can only come from AuditDate;
    // Anna's row, added second, gets AuditID 2 and is still shown and exported first.
    addRow(QStringLiteral("2026-03-02 09:00:00"), QStringLiteral("Sam"), QStringLiteral("Edited order P-0002"));
    addRow(QStringLiteral("2026-03-01 08:00:00"), QStringLiteral("Anna"), QStringLiteral("Added\r\ntwo lines"));

    TfrmAuditLog window;
    window.show();
    // Row 0 is the oldest row (Anna); column 1 holds Name and column 2 holds Detail.
    QCOMPARE(window.dbgrdAuditLog->rowCount(), 2);
    QCOMPARE(window.dbgrdAuditLog->item(0, 1)->text(), QStringLiteral("Anna"));
    QCOMPARE(window.dbgrdAuditLog->item(1, 2)->text(), QStringLiteral("Edited order P-0002"));
    QCOMPARE(window.dbgrdAuditLog->editTriggers(), QAbstractItemView::NoEditTriggers);

    // The chosen path has no extension, so the file is later read back from path + ".txt".
    const QString path = dir_->filePath(QStringLiteral("trail"));
    QString proposed;
    // The handler runs once the save dialog is modal: it records the file name the dialog
    // proposed, then selects the test's path and accepts the dialog.
    TestSupport::onNextModal([&](QDialog *d) {
        auto *dialog = qobject_cast<QFileDialog *>(d);
        QVERIFY(dialog);
        proposed = dialog->selectedFiles().value(0);
        if (QWidget *focus = dialog->focusWidget())
            focus->clearFocus();
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept();
    });
    // The click returns only after the modal dialog has closed and the export has run.
    window.btnExportAuditLog->click();
    QVERIFY2(proposed.endsWith(QStringLiteral("AuditLogExport.txt")), qPrintable(proposed));
    QCOMPARE(messages_->texts(), QStringList{"The Audit Log has been successfully exported."});
    // The ending is added; the rows oldest first, each value followed by a
    // tab, a detail's line break kept.
    const QList<QByteArray> lines = TestSupport::readFile(path + QStringLiteral(".txt")).split('\n');
    // Splitting on LF gives six pieces: the title, the header, Anna's row broken in two by the CR
    // LF inside her detail, Sam's row, and an empty piece after the last LF.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(1), QByteArray("AuditID, AuditDate, Name, Information\r"));
    // Anna's AuditID 2 comes first; the CR left at the end is the one from her detail's own CR LF.
    QVERIFY2(lines.at(2).startsWith("2\t") && lines.at(2).endsWith("\tAnna\tAdded\r"), lines.at(2).constData());
    QCOMPARE(lines.at(3), QByteArray("two lines\t\r"));
    QVERIFY2(lines.at(4).startsWith("1\t") && lines.at(4).endsWith("\tSam\tEdited order P-0002\t\r"),
             lines.at(4).constData());
}

QTEST_MAIN(TstAuditLog)
#include "tst_auditlog.moc"
