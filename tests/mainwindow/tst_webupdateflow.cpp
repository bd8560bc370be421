// A user asking for an update from the running program: Help > "Web
// Update..." against a local update server that offers a signed file shows
// the new version, downloads and checks it, and "Install Update Now! >>"
// makes the backups, shows the file's folder and ends the program without
// running anything it downloaded.

#include "core/appglobals.h"
#include "exchange/forms/webupdate.h"
#include "exchange/webupdate.h"
#include "mainwindow/mainwindow.h"
#include "maintenance/backuplocations.h"
#include "support/fakeupdateserver.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/modaldriver.h"
#include "support/openedurls.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"
#include "support/updatesigning.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {

// A fixed time passed to useHomeFolders. cleanup clears the clock again, and the last check
// compares LastWeeklyCheck with this date.
const QDateTime Now(QDate(2026, 12, 13), QTime(9, 30));

} // namespace

class TstWebUpdateFlow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void updateFromHelpMenu();

private:
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TfrmMainKavelundPurvexa> w_;
};

void TstWebUpdateFlow::init()
{
    TestSupport::useHomeFolders(Now);
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    // Run before the window is built and logged in, so the login in logInAndLoad acts with
    // administrator rights.
    QVERIFY(TestSupport::makeAnnaTheAdministrator());
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    QVERIFY(TestSupport::useWindowSettings(db_->path()));
    QVERIFY(TestSupport::logInAndLoad(*w_));
}

void TstWebUpdateFlow::cleanup()
{
    // The window is destroyed before the database it was loaded from.
    w_.reset();
    messages_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
}

void TstWebUpdateFlow::updateFromHelpMenu()
{
    // A known, repeatable payload, so the downloaded file can be compared byte for byte with it at
    // the end.
    QByteArray data(30000, Qt::Uninitialized);
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i % 251);
    FakeUpdateServer server;
    // The download path returns the payload. Every other path, including both check URLs, returns
    // the update description.
    server.handler = [&](const FakeUpdateServer::Request &request) {
        if (request.path == "/downloads/Purvexa-4.1.0.tar.gz")
            return FakeUpdateServer::ok(data);
        // The size, CRC32 and signature are all computed from data, so the download's checks pass
        // only if the bytes arrive unchanged.
        return FakeUpdateServer::ok(FakeUpdateServer::answer(
            {"WebUpdateServerVersion=1.0.0", "UpdateAllowed=1", "UpdateVersion=4.1.0", "UpdateBuild=0210",
             "UpdateDate=01 Dec 2026", "UpdateURL=" + server.url("/downloads/Purvexa-4.1.0.tar.gz").toUtf8(),
             "UpdateInfoMessage=A new version of PROGRAM_NAME is ready.",
             "UpdateVersionChanges=<p>Faster order lists</p>", "UpdateFileSize=" + QByteArray::number(data.size()),
             "UpdateFileCRC32=" + QByteArray::number(Crc32Update(0, data.constData(), data.size())),
             "UpdateSignature=" + UpdateSigning::sign(data).toLatin1()}));
    };
    TSettings &s = App().Settings;
    s.DisableWebUpdate = false;
    s.UpdateServerURL1 = server.url("/check");
    s.UpdateServerURL2 = server.url("/check2");
    // The menus are refreshed after the settings change so that the Web Update command shows and
    // is enabled.
    w_->UpdateWebUpdateMenus();
    w_->show();
    QVERIFY(w_->command("tbiWebUpdate")->isVisible());
    QVERIFY(w_->command("tbiWebUpdate")->isEnabled());

    // Records the files and folders the program asks to open instead of opening them, and must
    // exist before trigger().
    OpenedUrls opened;
    QString latest, remaining, information;
    bool installable = false;
    TestSupport::onNextModalNamed(QStringLiteral("TfrmWebUpdate2"), [&](QDialog *d) {
        auto *form = qobject_cast<TfrmWebUpdate2 *>(d);
        QVERIFY(form);
        // The key that matches UpdateSigning::sign is set before the Update button is used, so the
        // signature check on the download succeeds.
        form->updatePublicKey = UpdateSigning::testPublicKey();
        // QTRY_VERIFY polls, because the button is enabled only once the answer from the local
        // server has arrived.
        QTRY_VERIFY(form->btnUpdate->isEnabled());
        latest = form->lblLatestVersion->text();
        information = form->lblHTMLUpdate->toPlainText();
        form->btnUpdate->click();
        form->btnDownloadInformationUpdateNow->click();
        remaining = form->lblBytesRemaining->text();
        installable = form->btnInstallUpdate->isEnabled();
        // Install is clicked only when enabled, so a failed download or check ends the handler and
        // the QVERIFY below reports it.
        if (installable)
            form->btnInstallUpdate->click();
    });
    w_->command("tbiWebUpdate")->trigger();

    // Built from the answer's UpdateVersion, UpdateBuild and UpdateDate fields.
    QCOMPARE(latest, QString("4.1.0 Build 0210 - Released on 01 Dec 2026"));
    // The PROGRAM_NAME placeholder in UpdateInfoMessage is shown with the program's name.
    QCOMPARE(information, QString("A new version of Purvexa is ready."));
    QCOMPARE(remaining, QString("Download Complete!"));
    QVERIFY(installable);
    const QString saved = App().DocumentsFolder + "Downloads/Purvexa-4.1.0.tar.gz";
    QCOMPARE(TestSupport::readFile(saved), data);
    // Handed over: its folder shown, nothing run, the backups made, the
    // program ended.
    QCOMPARE(opened.files(), QStringList{App().DocumentsFolder + "Downloads"});
    QVERIFY(messages_->texts().contains("Your Purvexa Update is downloaded!  Please click on \"Install Update Now\" "
                                        "to install this new update."));
    QVERIFY(QFileInfo::exists(App().DocumentsFolder + "KavelundProgramBackup/KavelundPurvexa.ini"));
    QVERIFY(!QDir(AutoBackupFolder()).entryList({"*.mdb"}, QDir::Files).isEmpty());
    // Polled because the main window closes after the install step returns, not during it.
    QTRY_VERIFY(!w_->isVisible());
    // The check was today's weekly one too.
    QCOMPARE(App().Settings.LastWeeklyCheck, Now.date());
}

QTEST_MAIN(TstWebUpdateFlow)
#include "tst_webupdateflow.moc"
