#include "maintenance/forms/upgradewarning.h"
#include "maintenance/forms/upgradewizards.h"
#include "platform/messageservice.h"
#include "support/forms/modaldriver.h"
#include "support/openedurls.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"
#include "support/upgraderecorder.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using UpgradeFiles::sha256;

namespace {

// Builds a step with the given label whose action returns ok. On failure it sets the fixed text
// the cases look for. It sets failureLeavesLabelBlack from unmarked on every call, so a failed
// label can be left without the red colour.
UpgradeStep standIn(const QString &label, bool ok, bool unmarked = false)
{
    return {label, [ok, unmarked](UpgradeStepContext &c, QString &failure) {
                if (!ok)
                    failure = QStringLiteral("Failed to add the table Stages.");
                c.failureLeavesLabelBlack = unmarked;
                return ok;
            }};
}

} // namespace

// Each case builds its own wizard on the database that init() prepares, so no state carries over
// from one case to the next.
class TstUpgradeWizard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readyBeforeTheRun();
    void closingWithoutARunChangesNothing();
    void failedRun_data();
    void failedRun();
    void successfulRun();
    void outdatedLibraryIsNamedFirst();
    void libraryWarningOnlyAfterSchemaSteps_data();
    void libraryWarningOnlyAfterSchemaSteps();

private:
    // Holds the case's database. It is replaced in init(), and the old temporary folder is then
    // removed together with its files.
    std::unique_ptr<QTemporaryDir> dir_;
    QString db_;
};

void TstUpgradeWizard::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    db_ = dir_->filePath(QStringLiteral("KavelundPurvexa.mdb"));
    QString error;
    QVERIFY2(TestDb::createSample(db_, &error), qPrintable(error));
}

void TstUpgradeWizard::readyBeforeTheRun()
{
    TfrmDBUpgrade wizard(DatabaseUpgrade::Upgrade210to211, db_, false, {standIn("2.  Adding", true)});
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Performing Database Upgrade: 2.1.0 to 3.0.0"));
    QCOMPARE(wizard.objectName(), QStringLiteral("TfrmDBUpgrade210to211"));
    QStringList captions;
    for (QLabel *label : wizard.stepLabels())
        captions << label->text();
    QCOMPARE(captions, QStringList({"1.  Creating a new database to prepare for conversion", "2.  Adding",
                                    "3.  Copying new Database to proper location."}));
    QVERIFY(wizard.btnStartConversion->isEnabled());
    QVERIFY(!wizard.btnClose->isEnabled());
    QCOMPARE(wizard.lbLog->count(), 0);
    QVERIFY(wizard.lblSuccess->isHidden());
}

void TstUpgradeWizard::closingWithoutARunChangesNothing()
{
    RecordingMessageService messages;
    // The hash is taken before the wizard exists so that even opening and closing it is checked
    // against the untouched file.
    const QByteArray before = sha256(db_);
    {
        TfrmDBUpgrade wizard(DatabaseUpgrade::Upgrade300to310, db_, false, {standIn("2.  Adding", true)});
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        wizard.close();
    }
    QCOMPARE(sha256(db_), before);
    // No run was started, so neither a work copy nor a backup for this upgrade may exist
    // afterwards.
    QVERIFY(!QFile::exists(DatabaseUpgradeWorkCopyPath(db_)));
    QVERIFY(!QFile::exists(DatabaseUpgradeBackupPath(db_, DatabaseUpgrade::Upgrade300to310)));
    QVERIFY(messages.texts().isEmpty());
}

void TstUpgradeWizard::failedRun_data()
{
    QTest::addColumn<bool>("unmarked");
    QTest::addRow("failure in red") << false;
    // A statement of the step's own refused: bold, not red.
    QTest::addRow("failure left black") << true;
}

void TstUpgradeWizard::failedRun()
{
    QFETCH(bool, unmarked);
    RecordingMessageService messages;
    const QByteArray before = sha256(db_);
    TfrmDBUpgrade wizard(DatabaseUpgrade::Upgrade310to400, db_, false,
                         {standIn("2.  Adding", true), standIn("3.  Changing", false, unmarked),
                          standIn("4.  Setting", true)});
    wizard.show();
    QTest::mouseClick(wizard.btnStartConversion, Qt::LeftButton);

    QCOMPARE(wizard.lbLog->count(), 1);
    QCOMPARE(wizard.lbLog->item(0)->text(), QStringLiteral("Failed to add the table Stages."));
    QVERIFY(messages.texts().contains(QStringLiteral("Failed to add the table Stages.")));
    const QList<QLabel *> labels = wizard.stepLabels();
    QVERIFY(labels.at(1)->styleSheet().contains(QStringLiteral("rgb(0, 128, 0)")));
    QVERIFY(!labels.at(1)->font().bold());
    QCOMPARE(labels.at(2)->styleSheet().contains(QStringLiteral("rgb(255, 0, 0)")), !unmarked);
    QVERIFY(labels.at(2)->font().bold());
    QVERIFY(labels.at(3)->styleSheet().isEmpty());
    QVERIFY(!wizard.btnStartConversion->isEnabled());
    QVERIFY(wizard.btnClose->isEnabled());
    QVERIFY(wizard.lblSuccess->isHidden());
    QVERIFY(wizard.isVisible());
    QCOMPARE(sha256(db_), before);
}

void TstUpgradeWizard::successfulRun()
{
    RecordingMessageService messages;
    TfrmDBUpgrade *shown = nullptr;
    bool boldWhileRunning = false;
    // The action reads its own label while it runs, through a pointer set after construction, to
    // show that the running step is bold. After the run it must be plain again and every label
    // green.
    UpgradeStep looking{QStringLiteral("2.  Adding"), [&](UpgradeStepContext &, QString &) {
                            boldWhileRunning = shown->stepLabels().at(1)->font().bold();
                            return true;
                        }};
    TfrmDBUpgrade wizard(DatabaseUpgrade::Upgrade210to211, db_, false, {looking});
    shown = &wizard;
    wizard.show();
    QTest::mouseClick(wizard.btnStartConversion, Qt::LeftButton);

    QVERIFY(boldWhileRunning);
    QVERIFY(!wizard.stepLabels().at(1)->font().bold());
    for (QLabel *label : wizard.stepLabels())
        QVERIFY2(label->styleSheet().contains(QStringLiteral("rgb(0, 128, 0)")), qPrintable(label->text()));
    QCOMPARE(wizard.lbLog->count(), 0);
    QVERIFY(!wizard.lblSuccess->isHidden());
    QVERIFY(messages.texts().contains(QStringLiteral("The Database Conversion is complete!")));
    // A successful run ends the dialog with mrOk and hides it. It leaves a backup of the old
    // database and no work copy.
    QCOMPARE(wizard.result(), int(mrOk));
    QVERIFY(!wizard.isVisible());
    QVERIFY(QFile::exists(DatabaseUpgradeBackupPath(db_, DatabaseUpgrade::Upgrade210to211)));
    QVERIFY(!QFile::exists(DatabaseUpgradeWorkCopyPath(db_)));
}

void TstUpgradeWizard::outdatedLibraryIsNamedFirst()
{
    RecordingMessageService messages;
    // Collects the https URLs opened during the case, so the link click can be checked without a
    // browser.
    OpenedUrls opened({QStringLiteral("https")});
    // The last argument reports an old library version, so after the failing schema step the
    // warning dialog is shown.
    TfrmDBUpgrade wizard(DatabaseUpgrade::Upgrade210to211, db_, false, {standIn("2.  Adding", false)}, nullptr,
                         [] { return QStringLiteral("3.31.1"); });
    wizard.show();
    // After the failed schema step, the warning offers the library's pages.
    QString shown;
    QStringList links;
    // Set before the click because the warning is modal. The handler records the four link
    // captions, clicks the first and then OK, so exactly that URL must have been opened.
    TestSupport::onNextModal([&](QDialog *dialog) {
        shown = dialog->objectName();
        if (auto *warning = qobject_cast<TfrmDatabaseUpgradeWarning *>(dialog)) {
            for (QPushButton *link : warning->links())
                links << link->text();
            warning->links().first()->click();
            warning->btnOK->click();
        }
    });
    QTest::mouseClick(wizard.btnStartConversion, Qt::LeftButton);

    // The run goes on after the message about the library.
    QCOMPARE(messages.texts().size(), 2);
    QVERIFY2(messages.texts().first().contains(QStringLiteral("v3.31.1")), qPrintable(messages.texts().first()));
    QCOMPARE(messages.texts().last(), QStringLiteral("Failed to add the table Stages."));
    QCOMPARE(wizard.lbLog->count(), 1);
    QCOMPARE(shown, QStringLiteral("TfrmDatabaseUpgradeWarning"));
    QCOMPARE(links.size(), 4);
    QCOMPARE(links.first(), QStringLiteral("https://www.sqlite.org/download.html"));
    QCOMPARE(opened.encoded(), QStringList{links.first()});
}

void TstUpgradeWizard::libraryWarningOnlyAfterSchemaSteps_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<int>("failedStep");
    QTest::addColumn<bool>("warns");
    QTest::addRow("old library, step 2") << "3.31.1" << 1 << true;
    QTest::addRow("old library, step 5") << "3.31.1" << 4 << true;
    QTest::addRow("library not found, step 3") << "" << 2 << true;
    QTest::addRow("current library") << "3.45.1" << 2 << false;
    QTest::addRow("old library, the copies") << "3.31.1" << 0 << false;
    QTest::addRow("old library, the order PDFs") << "3.31.1" << 5 << false;
    QTest::addRow("old library, the copy back") << "3.31.1" << 6 << false;
}

void TstUpgradeWizard::libraryWarningOnlyAfterSchemaSteps()
{
    QFETCH(QString, library);
    QFETCH(int, failedStep);
    QFETCH(bool, warns);
    QList<UpgradeStep> steps;
    for (const char *label : {"2.  Adding", "3.  Changing", "4.  Setting", "5.  Copying", "6.  Archiving"})
        steps << standIn(QLatin1String(label), true);
    TfrmDBUpgrade wizard(DatabaseUpgrade::Upgrade310to400, db_, false, steps, nullptr, [library] { return library; });
    QCOMPARE(wizard.warnsAboutLibrary(failedStep), warns);
}

QTEST_MAIN(TstUpgradeWizard)
#include "tst_upgradewizard.moc"
