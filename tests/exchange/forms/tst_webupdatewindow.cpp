// The "Web Update" window against a local update server: which address it
// asks and what it shows for each kind of answer (a newer version, an
// incompatible server, a page without details, a server error, a redirect),
// the self-closing answer on the program's clock, and the download: resumed
// after a break from its partial file, checked by CRC-32 and signature,
// handed over without ever being run; rejected or abandoned bytes are removed.

#include "core/appglobals.h"
#include "exchange/forms/webupdate.h"
#include "platform/clock.h"
#include "support/fakeupdateserver.h"
#include "support/openedurls.h"
#include "support/recordingmessageservice.h"
#include "support/testsupport.h"
#include "support/updatesigning.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Drives the Web Update window through its flows against a local fake server. init points both
// built-in addresses at that server, fixes the program's clock and swaps in a recording message
// service and host, and each test then sets the server's request handler before the window exists.
// openAndCheck builds the window with an address picker that returns 0 for any argument and the
// test public key, then shows it and waits until the check has ended. downloadOffered builds on
// that with a forced download. Assertions read the window's pages, labels and buttons, the paths
// the server was asked, the recorded messages and the files left on disk. cleanup destroys the
// window before the server it talks to.
const QDateTime Now(QDate(2026, 12, 13), QTime(9, 30));

// Stands for the local server's address sent on to, which a row cannot know.
const QString loopEnd = QStringLiteral("<the local server's /self>");

// Builds the same 12000 bytes on every call from the index alone, so the size, CRC-32 and
// signature that offer computes over one copy match the bytes a handler serves from another.
QByteArray updateFile()
{
    QByteArray data(12000, Qt::Uninitialized);
    // Each byte comes from its index, so the content needs no random source: byte 0 is 5, byte 1
    // is 18 and byte 20 is 265 & 0xff = 9; Qt::Uninitialized above is harmless because every byte
    // is written here.
    for (int i = 0; i < data.size(); ++i)
        data[i] = char((i * 13 + 5) & 0xff);
    return data;
}

// Counts the two host calls, so tests can check that an install makes backups and ends the program
// exactly once, and that a cancel does neither.
struct RecordingHost : WebUpdateHost {
    int backups = 0;
    int ended = 0;
    void createUpdateBackups() override { ++backups; }
    void endProgram() override { ++ended; }
};

// The details of an answer offering the file at url.
QList<QByteArray> offer(const QString &url, const QByteArray &data, const QByteArray &extra = QByteArray())
{
    // Size, CRC-32 (seeded with 0) and signature all come from data itself, so a download of
    // exactly those bytes passes every content check; version, build and date are what check
    // expects in lblLatestVersion.
    QList<QByteArray> lines{"WebUpdateServerVersion=1.0.0",
                            "UpdateAllowed=1",
                            "UpdateVersion=4.1.0",
                            "UpdateBuild=0210",
                            "UpdateDate=01 Dec 2026",
                            "UpdateURL=" + url.toUtf8(),
                            "UpdateInfoMessage=<b>PROGRAM_NAME 4.1.0 is out</b>",
                            "UpdateVersionChanges=<ul><li>Faster lists</li></ul>",
                            "UpdateFileSize=" + QByteArray::number(data.size()),
                            "UpdateFileCRC32=" + QByteArray::number(Crc32Update(0, data.constData(), data.size())),
                            "UpdateSignature=" + UpdateSigning::sign(data).toLatin1()};
    // An empty extra adds nothing; a non-empty one may carry several CR LF separated lines, as
    // checkFailureKeepsInstallOff passes, and these land after the offer's own lines.
    if (!extra.isEmpty())
        lines << extra;
    return lines;
}

// Maps a row's kind to a response: "valid" offers the file at /file, "302" sends the request on to
// /moved, and every other kind goes unchanged to FakeUpdateServer::unusable; "refused" never
// reaches here because check points such an address where nobody listens.
FakeUpdateServer::Response byKind(const QByteArray &kind, const FakeUpdateServer &server)
{
    if (kind == "valid")
        return FakeUpdateServer::ok(FakeUpdateServer::answer(offer(server.url("/file"), updateFile())));
    if (kind == "302")
        return FakeUpdateServer::redirectTo("/moved");
    return FakeUpdateServer::unusable(kind);
}

} // namespace

// Every slot starts from init's fresh server, settings, recorder and host; the window exists only
// once openAndCheck has run, so w_ is null before that.
class TstWebUpdateWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void check_data();
    void check();
    void refusedAddressesSaySo();
    void errorNamesTheServerThatAnswered_data();
    void errorNamesTheServerThatAnswered();
    void autoClose_data();
    void autoClose();
    void downloadResumesAfterBreak();
    void cancelAfterBreakLeavesNothing();
    void downloadSentOnWithoutEnd();
    void checkFailureKeepsInstallOff_data();
    void checkFailureKeepsInstallOff();
    void installHandsTheFileOver();
    void cancelAsksWithDownloadedUpdate();

private:
    // Opens the window and waits until the check has ended.
    void openAndCheck();
    // Opens, checks and downloads the offered update.
    void downloadOffered();

    // One temporary folder for the whole test object; init deletes and rebuilds it, so files one
    // test writes never reach the next.
    QTemporaryDir dir_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<FakeUpdateServer> server_;
    // Destroyed first in cleanup, before the server and message service the window may still use.
    std::unique_ptr<TfrmWebUpdate2> w_;
    // Held by value and passed to the window by address; init resets its counters by assigning a
    // fresh one.
    RecordingHost host_;
};

void TstWebUpdateWindow::init()
{
    // The folder itself is removed and recreated, clearing any WebUpdateURLs.ini or other file a
    // previous test left there.
    QDir(dir_.path()).removeRecursively();
    QDir().mkpath(dir_.filePath("settings"));
    QDir().mkpath(dir_.filePath("data"));
    TestSupport::useFolders(dir_.filePath("settings"), dir_.filePath("data"));
    // The server is made before the settings so its URLs can go into them; each test must set its
    // handler before openAndCheck, which waits for the check right after showing the window.
    server_ = std::make_unique<FakeUpdateServer>();
    // Settings go back to their defaults first, so only the two server addresses differ from them.
    App().Settings = TSettings();
    App().Settings.UpdateServerURL1 = server_->url("/one");
    App().Settings.UpdateServerURL2 = server_->url("/two");
    // The fixed time lets autoClose decide closing by moving this clock instead of waiting in real
    // time.
    Clock::setNow(Now);
    messages_ = std::make_unique<RecordingMessageService>();
    host_ = RecordingHost();
}

void TstWebUpdateWindow::cleanup()
{
    w_.reset();
    server_.reset();
    messages_.reset();
    Clock::setNow(QDateTime());
}

void TstWebUpdateWindow::openAndCheck()
{
    // A new window per call; assigning it destroys any earlier one.
    w_ = std::make_unique<TfrmWebUpdate2>(&host_);
    // Picking 0 for any argument fixes the order in which addresses are tried, so check_data's
    // path lists can be compared exactly.
    w_->pickAddress = [](int) { return 0; };
    // UpdateSigning::sign, which offer uses for the served bytes, is paired with this test key.
    w_->updatePublicKey = UpdateSigning::testPublicKey();
    w_->show();
    // The running version is shown before and whatever the server answers, so it is checked before
    // waiting.
    QCOMPARE(w_->lblYourVersion->text(), QString("4.0.0 Build 0197 - Released on 08 Apr 2008"));
    // Waits for either end of the check: server information read on success, or the error page on
    // any failure; neither condition alone would cover every row.
    QTRY_VERIFY(w_->serverInformation() || w_->pgcMain->currentWidget() == w_->tabDownloadError);
}

void TstWebUpdateWindow::check_data()
{
    QTest::addColumn<QByteArray>("one");
    QTest::addColumn<QByteArray>("two");
    QTest::addColumn<QString>("error");   // empty: the update is offered
    QTest::addColumn<QStringList>("asked"); // the paths asked, short of a loop's own

    // "v2" at /one makes the window move on to /two, whose "valid" answer is offered with no
    // error.
    QTest::addRow("incompatible server: the next address")
        << QByteArray("v2") << QByteArray("valid") << QString() << QStringList{"/one", "/one", "/two"};
    // When the last address is incompatible too, its text is what the error page shows.
    QTest::addRow("incompatible to the last: its text")
        << QByteArray("v2") << QByteArray("v2")
        << "The Web Update Server Information is not compatible with this version of Purvexa.  Please upgrade to a "
           "newer version to regain access to Web Update."
        << QStringList{"/one", "/one", "/two"};
    // An answer without a details block gives the processing error, not the incompatibility text.
    QTest::addRow("no details block")
        << QByteArray("html") << QByteArray("html")
        << "An error occurred while processing the Web Update information from the Server."
        << QStringList{"/one", "/one", "/two"};
    // The status code and its reason phrase are shown as the server sent them.
    QTest::addRow("server error") << QByteArray("500") << QByteArray("500")
                                  << "Transfer ended with code 500 - Internal Server Error"
                                  << QStringList{"/one", "/one", "/two"};
    // The 302 leads to /moved, which check's handler always answers as "valid", so /two is never
    // asked.
    QTest::addRow("redirect followed") << QByteArray("302") << QByteArray("v2") << QString()
                                       << QStringList{"/one", "/moved"};
    // What a server answered is read, whichever address could not be
    // reached before or after it; "refused" is an address nobody listens at.
    const QString incompatible = "The Web Update Server Information is not compatible with this version of Purvexa.  "
                                 "Please upgrade to a newer version to regain access to Web Update.";
    // The refused second address records no path and does not replace the first server's answer in
    // the error shown.
    QTest::addRow("incompatible, then a refused connection: the server's answer")
        << QByteArray("v2") << QByteArray("refused") << incompatible << QStringList{"/one", "/one"};
    // Only /two is recorded, since the refused first address never reached the server.
    QTest::addRow("a refused connection, then incompatible: the server's answer")
        << QByteArray("refused") << QByteArray("v2") << incompatible << QStringList{"/two"};
    QTest::addRow("no details block, then a refused connection")
        << QByteArray("html") << QByteArray("refused")
        << "An error occurred while processing the Web Update information from the Server."
        << QStringList{"/one", "/one"};
    QTest::addRow("server error, then a refused connection")
        << QByteArray("500") << QByteArray("refused") << "Transfer ended with code 500 - Internal Server Error"
        << QStringList{"/one", "/one"};
    // Neither address reaches the server, so no path is recorded and the network's own error text
    // is shown.
    QTest::addRow("both refused: the network error")
        << QByteArray("refused") << QByteArray("refused") << "Error: Connection refused" << QStringList{};
    // After a refused first address, a valid answer from the second is offered as usual.
    QTest::addRow("a refused connection, then an update") << QByteArray("refused") << QByteArray("valid") << QString()
                                                          << QStringList{"/two"};
    // Each address sends the request on to a plain http address; the window refuses to follow it
    // and names both the target and the reason.
    QTest::addRow("redirect away refused: what and why")
        << QByteArray("302 away") << QByteArray("302 away")
        << "The server sent the request on to \"http://update.invalid/check\", which was not followed: Purvexa uses "
           "only secure (https) addresses for Web Update."
        << QStringList{"/one", "/one", "/two"};
    // Sent on to itself again and again: given up, and the reason named,
    // never a status the server did not send.
    QTest::addRow("redirect loop: too many")
        << QByteArray("302 self") << QByteArray("302 self")
        << "The server sent the request on too many times, the last time to \"" + loopEnd + "\", so it was not "
           "followed any further."
        << QStringList{"/one", "/one", "/two"};
}

void TstWebUpdateWindow::check()
{
    QFETCH(QByteArray, one);
    QFETCH(QByteArray, two);
    QFETCH(QString, error);
    QFETCH(QStringList, asked);
    // /moved and /self answer the same for every row, so any redirect chain ends either at a valid
    // offer or in a loop back to /self.
    server_->handler = [&](const FakeUpdateServer::Request &request) {
        if (request.path == "/moved")
            return byKind("valid", *server_);
        if (request.path == "/self")
            return byKind("302 self", *server_);
        // /one gets the row's first kind; /two and any other path get the second.
        return byKind(request.path == "/one" ? one : two, *server_);
    };
    // A refused address keeps its path but moves to where nobody listens, so byKind never sees
    // "refused".
    if (one == "refused")
        App().Settings.UpdateServerURL1 = FakeUpdateServer::refusingUrl("/one");
    if (two == "refused")
        App().Settings.UpdateServerURL2 = FakeUpdateServer::refusingUrl("/two");
    openAndCheck();

    QStringList paths;
    for (const QByteArray &p : server_->paths())
        paths << QString::fromLatin1(p);
    // How often a loop is followed is the network's business.
    paths.removeAll(QStringLiteral("/self"));
    QCOMPARE(paths, asked);
    // A non-empty error selects the failure branch: error page, text with the loop placeholder
    // swapped for the real /self URL, and no latest version shown.
    if (!error.isEmpty()) {
        QCOMPARE(w_->pgcMain->currentWidget(), w_->tabDownloadError);
        QCOMPARE(w_->memErrorHTML->toPlainText(), QString(error).replace(loopEnd, server_->url("/self")));
        QVERIFY(w_->lblLatestVersion->text().isEmpty());
        return;
    }
    QCOMPARE(w_->pgcMain->currentWidget(), w_->tabCheckForUpdate);
    QCOMPARE(w_->lblLatestVersion->text(), QString("4.1.0 Build 0210 - Released on 01 Dec 2026"));
    // Only scheme and host are shown, not the port or path of the server that answered.
    QCOMPARE(w_->lblWebUpdateServer->text(), QString("http://127.0.0.1"));
    QVERIFY(w_->btnUpdate->isEnabled());
    // Update Later is off while an update is offered; autoClose checks the reverse when none is
    // allowed.
    QVERIFY(!w_->btnUpdateLater->isEnabled());
    QCOMPARE(w_->lblHTMLUpdate->toPlainText(), QString("Purvexa 4.1.0 is out"));
    // Without ForceUpdate this click shows the information page instead of starting the download.
    w_->btnUpdate->click();
    QCOMPARE(w_->pgcMain->currentWidget(), w_->tabDownloadInformation);
    QCOMPARE(w_->txtDownloadInformationHTML->toPlainText(), QString("Faster lists"));
    // The answer listed no addresses: the file holds the built-in pair.
    QCOMPARE(TestSupport::readFile(App().AppDataFolder + "WebUpdateURLs.ini"),
             "Version 1.0\r\n" + App().Settings.UpdateServerURL1.toLatin1() + "\r\n"
                 + App().Settings.UpdateServerURL2.toLatin1() + "\r\n");
}

void TstWebUpdateWindow::refusedAddressesSaySo()
{
    // Neither address is https, so neither is used; the error names the ftp address, the last one
    // rejected.
    App().Settings.UpdateServerURL1 = QStringLiteral("http://one.update.test/check");
    App().Settings.UpdateServerURL2 = QStringLiteral("ftp://two.update.test/check");
    openAndCheck();
    QCOMPARE(w_->pgcMain->currentWidget(), w_->tabDownloadError);
    QCOMPARE(w_->memErrorHTML->toPlainText(),
             QString("The address \"ftp://two.update.test/check\" was not used: Purvexa uses only secure (https) "
                     "addresses for Web Update."));
    // No request was recorded, because neither address led to the local server.
    QVERIFY(server_->requests.isEmpty());
}

void TstWebUpdateWindow::errorNamesTheServerThatAnswered_data()
{
    // Each address is the local server, which answers that it is not
    // compatible ("answers"), or a loopback host where nobody listens.
    QTest::addColumn<QString>("listed");   // the one address of WebUpdateURLs.ini
    QTest::addColumn<QString>("builtIn1");
    QTest::addColumn<QString>("builtIn2");
    QTest::addColumn<QString>("server");   // "Web Update Server:"
    QTest::addColumn<QString>("error");    // "Error Details"
    const QString incompatible = "The Web Update Server Information is not compatible with this version of Purvexa.  "
                                 "Please upgrade to a newer version to regain access to Web Update.";
    // The listed address answers and both built-in ones refuse afterwards, yet the server named is
    // the one that answered.
    QTest::addRow("listed address answers, the built-in ones refuse")
        << "answers" << "127.0.0.2" << "127.0.0.3" << "http://127.0.0.1" << incompatible;
    // The answering address sits between two refusing ones and is still the one named.
    QTest::addRow("a built-in address answers between refusing ones")
        << "127.0.0.2" << "answers" << "127.0.0.3" << "http://127.0.0.1" << incompatible;
    // With no answer at all, the network error is shown and the label falls back to the last
    // address tried, 127.0.0.4.
    QTest::addRow("none answers: the last address tried")
        << "127.0.0.2" << "127.0.0.3" << "127.0.0.4" << "http://127.0.0.4" << "Error: Connection refused";
}

void TstWebUpdateWindow::errorNamesTheServerThatAnswered()
{
    QFETCH(QString, listed);
    QFETCH(QString, builtIn1);
    QFETCH(QString, builtIn2);
    QFETCH(QString, server);
    QFETCH(QString, error);
    // Every reachable address answers "v2", which these rows expect to produce the incompatibility
    // text.
    server_->handler = [](const FakeUpdateServer::Request &) { return FakeUpdateServer::unusable("v2"); };
    // "answers" yields the local server at path; any other kind is used as the host of a refusing
    // URL, whose port stays one where nobody listens.
    auto address = [this](const QString &kind, const QString &path) {
        if (kind == QLatin1String("answers"))
            return server_->url(path);
        QUrl refusing(FakeUpdateServer::refusingUrl(path));
        refusing.setHost(kind);
        return refusing.toString();
    };
    // The file lists one address after its version line, in the CR LF form check expects the
    // window itself to write.
    TestSupport::writeFile(App().AppDataFolder + "WebUpdateURLs.ini",
                           "Version 1.0\r\n" + address(listed, "/listed").toLatin1() + "\r\n");
    App().Settings.UpdateServerURL1 = address(builtIn1, "/one");
    App().Settings.UpdateServerURL2 = address(builtIn2, "/two");
    openAndCheck();
    QCOMPARE(w_->pgcMain->currentWidget(), w_->tabDownloadError);
    QCOMPARE(w_->memErrorHTML->toPlainText(), error);
    QCOMPARE(w_->lblWebUpdateServer->text(), server);
}

void TstWebUpdateWindow::autoClose_data()
{
    QTest::addColumn<QByteArray>("details");
    QTest::addColumn<int>("closesAfterMs"); // -1: stays open
    // 50000 ms asked closes after 30000 ms, so the delay requested is capped there.
    QTest::addRow("50000 ms asked: 30 s") << QByteArray("WebUpdateCloseDelay=50000") << 30000;
    QTest::addRow("5000 ms") << QByteArray("WebUpdateCloseDelay=5000") << 5000;
    // A zero delay leaves the timer off and the window open.
    QTest::addRow("no delay: stays") << QByteArray("WebUpdateCloseDelay=0") << -1;
    // ErrorOccurred=1 keeps the window open even though a delay is given.
    QTest::addRow("an error: stays") << QByteArray("WebUpdateCloseDelay=5000\r\nErrorOccurred=1") << -1;
}

void TstWebUpdateWindow::autoClose()
{
    QFETCH(QByteArray, details);
    QFETCH(int, closesAfterMs);
    // UpdateAllowed=0 gives an answer with nothing to download; the row's detail lines follow the
    // message.
    server_->handler = [&](const FakeUpdateServer::Request &) {
        return FakeUpdateServer::ok(FakeUpdateServer::answer(
            {"WebUpdateServerVersion=1.0.0", "UpdateAllowed=0", "UpdateInfoMessage=You have the newest version.",
             details}));
    };
    openAndCheck();
    QVERIFY(!w_->btnUpdate->isEnabled());
    QVERIFY(w_->btnUpdateLater->isEnabled());
    QCOMPARE(w_->lblHTMLUpdate->toPlainText(), QString("You have the newest version."));
    if (closesAfterMs < 0) {
        // Rows that stay open must not even start the timer.
        QVERIFY(!w_->tmrAutoClose->isActive());
        return;
    }
    // The timer is never waited for: the test moves the program's clock and calls the timer slot
    // directly, so closing follows Clock time, not real elapsed time.
    QVERIFY(w_->tmrAutoClose->isActive());
    // One millisecond short, for example 4999 ms after Now in the 5000 row, the window stays; at
    // exactly 5000 it closes and stops the timer.
    Clock::setNow(Now.addMSecs(closesAfterMs - 1));
    w_->tmrAutoCloseTimer();
    QVERIFY(w_->isVisible());
    Clock::setNow(Now.addMSecs(closesAfterMs));
    w_->tmrAutoCloseTimer();
    QVERIFY(!w_->isVisible());
    QVERIFY(!w_->tmrAutoClose->isActive());
}

void TstWebUpdateWindow::downloadResumesAfterBreak()
{
    const QByteArray data = updateFile();
    // The first /file request sends the whole body but breaks after 5000 bytes; every later one
    // answers 206 with the bytes from 3976 on.
    server_->handler = [&](const FakeUpdateServer::Request &request) {
        if (request.path != "/file")
            return FakeUpdateServer::ok(FakeUpdateServer::answer(offer(server_->url("/file"), data)));
        FakeUpdateServer::Response r;
        if (server_->requestsTo("/file").size() == 1) {
            r.body = data;
            r.dropAfter = 5000;
            return r;
        }
        r.status = 206;
        r.reason = "Partial Content";
        // 3976 is 1024 bytes before the 5000 kept, and the server answers from exactly there, so
        // the final file equals data only when those bytes are placed at offset 3976.
        r.body = data.mid(3976);
        return r;
    };
    openAndCheck();
    w_->btnUpdate->click();
    // The download finishes within this click: the break has already been reported when it
    // returns.
    w_->btnDownloadInformationUpdateNow->click();
    QCOMPARE(w_->pgcMain->currentWidget(), w_->tabDownloadUpdate);
    QCOMPARE(messages_->texts(),
             QStringList{"A problem occurred while downloading the Web Update.\n\nIf you would like to Resume the Web "
                         "Update Download, select the 'Resume Update' button.  If you would like to update another "
                         "time select the 'Cancel Update' button."});
    QVERIFY(w_->btnResumeDownload->isEnabled());
    QVERIFY(!w_->btnInstallUpdate->isEnabled());
    // The bytes so far wait on disk, beside the update's name, not under it.
    const QString folder = App().DocumentsFolder + "Downloads/";
    // The partial bytes are kept under file.part, the update's name with .part added.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"file.part"});
    QCOMPARE(TestSupport::readFile(folder + "file.part"), data.left(5000));

    w_->btnResumeDownload->click();
    const auto downloads = server_->requestsTo("/file");
    QCOMPARE(downloads.size(), 2);
    // The first range ends at 12000, the size from the offer; the second starts where the window
    // resumed.
    QCOMPARE(downloads.at(0).headers.value("range"), QByteArray("bytes=0-12000"));
    QCOMPARE(downloads.at(1).headers.value("range"), QByteArray("bytes=3976-12000"));
    QCOMPARE(w_->lblBytesRemaining->text(), QString("Download Complete!"));
    // 12000 bytes show as 11 KB: 12000 / 1024 is about 11.7, shown as 11.
    QVERIFY(w_->lblBytesDownloaded->text().startsWith("11 KB of 11 KB in "));
    QVERIFY(w_->btnInstallUpdate->isEnabled());
    QCOMPARE(messages_->texts().last(),
             QString("Your Purvexa Update is downloaded!  Please click on \"Install Update Now\" to install this new "
                     "update."));
    QCOMPARE(TestSupport::readFile(App().DocumentsFolder + "Downloads/file"), data);
    // Only the finished name remains, so file.part was renamed or removed, not left beside it.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"file"});
}

void TstWebUpdateWindow::cancelAfterBreakLeavesNothing()
{
    const QByteArray data = updateFile();
    server_->handler = [&](const FakeUpdateServer::Request &request) {
        if (request.path != "/file")
            return FakeUpdateServer::ok(FakeUpdateServer::answer(offer(server_->url("/file"), data)));
        FakeUpdateServer::Response r;
        // Every /file request breaks after 5000 bytes, and this test never resumes.
        r.body = data;
        r.dropAfter = 5000;
        return r;
    };
    openAndCheck();
    w_->btnUpdate->click();
    w_->btnDownloadInformationUpdateNow->click();
    QVERIFY(w_->btnResumeDownload->isEnabled());
    const QString downloads = App().DocumentsFolder + "Downloads";
    QCOMPARE(QDir(downloads).entryList(QDir::Files), QStringList{"file.part"});
    // Cancelling after the break closes the window and must take file.part with it.
    w_->btnInstallUpdateLater->click();
    QVERIFY(!w_->isVisible());
    // Hidden files are listed too, so no hidden leftover of the partial download escapes the
    // check.
    QCOMPARE(QDir(downloads).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The update file's address sends the request on to itself: the download
// names that, as the check does, and keeps nothing.
void TstWebUpdateWindow::downloadSentOnWithoutEnd()
{
    const QByteArray data = updateFile();
    server_->handler = [&](const FakeUpdateServer::Request &request) {
        // Both the file's address and /self send on to /self, so the download loops until the
        // window gives up.
        if (request.path == "/file" || request.path == "/self")
            return FakeUpdateServer::unusable("302 self");
        return FakeUpdateServer::ok(FakeUpdateServer::answer(offer(server_->url("/file"), data)));
    };
    openAndCheck();
    w_->btnUpdate->click();
    w_->btnDownloadInformationUpdateNow->click();
    QCOMPARE(w_->pgcMain->currentWidget(), w_->tabDownloadError);
    QCOMPARE(w_->memErrorHTML->toPlainText(),
             "The server sent the request on too many times, the last time to \"" + server_->url("/self")
                 + "\", so it was not followed any further.");
    QVERIFY(!w_->btnInstallUpdate->isEnabled());
    QVERIFY(!w_->btnResumeDownload->isEnabled());
    // No message box: the loop is reported on the error page alone.
    QVERIFY(messages_->texts().isEmpty());
    QCOMPARE(QDir(App().DocumentsFolder + "Downloads").entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TstWebUpdateWindow::checkFailureKeepsInstallOff_data()
{
    QTest::addColumn<QByteArray>("crc");
    QTest::addColumn<QByteArray>("signature");
    const QByteArray data = updateFile();
    const QByteArray goodCrc = QByteArray::number(Crc32Update(0, data.constData(), data.size()));
    const QByteArray goodSignature = UpdateSigning::sign(data).toLatin1();
    // The real CRC-32 with its lowest bit flipped, so it differs from the right value by exactly
    // one bit.
    QTest::addRow("wrong CRC-32") << QByteArray::number(Crc32Update(0, data.constData(), data.size()) ^ 1u) << goodSignature;
    // A valid signature, but over data with one byte added, so it belongs to other bytes.
    QTest::addRow("wrong signature") << goodCrc << UpdateSigning::sign(data + "x").toLatin1();
    // An empty signature; the row expects the same failure as the wrong ones.
    QTest::addRow("no signature") << goodCrc << QByteArray();
}

void TstWebUpdateWindow::checkFailureKeepsInstallOff()
{
    QFETCH(QByteArray, crc);
    QFETCH(QByteArray, signature);
    const QByteArray data = updateFile();
    server_->handler = [&](const FakeUpdateServer::Request &request) {
        // The file is served whole and correct in every row; only the claimed CRC-32 and signature
        // differ.
        if (request.path == "/file")
            return FakeUpdateServer::ok(data);
        // The later lines win over the offer's own.
        return FakeUpdateServer::ok(FakeUpdateServer::answer(
            offer(server_->url("/file"), data, "UpdateFileCRC32=" + crc + "\r\nUpdateSignature=" + signature)));
    };
    openAndCheck();
    w_->btnUpdate->click();
    w_->btnDownloadInformationUpdateNow->click();
    // A failed check lands on the error page without a message box and leaves install off.
    QCOMPARE(w_->pgcMain->currentWidget(), w_->tabDownloadError);
    QCOMPARE(w_->memErrorHTML->toPlainText(),
             QString("An error occurred while checking the contents of the Update.  Please try again."));
    QVERIFY(!w_->btnInstallUpdate->isEnabled());
    QVERIFY(messages_->texts().isEmpty());
    // The rejected bytes are gone: nothing under the update's name, nothing
    // half-way.
    QCOMPARE(QDir(App().DocumentsFolder + "Downloads").entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TstWebUpdateWindow::downloadOffered()
{
    const QByteArray data = updateFile();
    // data is captured by value because the handler outlives this helper's frame, and the tests
    // calling it keep talking to the server.
    server_->handler = [this, data](const FakeUpdateServer::Request &request) {
        if (request.path == "/file")
            return FakeUpdateServer::ok(data);
        // Downloaded at once, without the information page.
        return FakeUpdateServer::ok(FakeUpdateServer::answer(offer(server_->url("/file"), data, "ForceUpdate=1")));
    };
    openAndCheck();
    // The forced download starts by itself after the check, so the test polls until install is
    // enabled.
    QTRY_VERIFY(w_->btnInstallUpdate->isEnabled());
    QCOMPARE(w_->pgcMain->currentWidget(), w_->tabDownloadUpdate);
}

void TstWebUpdateWindow::installHandsTheFileOver()
{
    downloadOffered();
    // Created just before the click, so it collects only what the install opens.
    OpenedUrls opened;
    // Messages from the download are dropped, so only the install's text is compared.
    messages_->messages.clear();
    w_->btnInstallUpdate->click();
    // Install makes the backups and ends the program, each exactly once.
    QCOMPARE(host_.backups, 1);
    QCOMPARE(host_.ended, 1);
    const QString downloads = App().DocumentsFolder + "Downloads";
    // The folder is opened, not the downloaded file, so the window hands the update over without
    // running it.
    QCOMPARE(opened.files(), QStringList{downloads});
    QCOMPARE(messages_->texts(),
             QStringList{"The checked Update has been saved as:\n\n" + QDir::toNativeSeparators(downloads + "/file")
                         + "\n\nIts folder is now shown.  Please close all copies of Purvexa, then open the Update "
                           "there to install it.  Once the Update has finished, please start Purvexa again as normal."});
    QVERIFY(!w_->isVisible());
}

void TstWebUpdateWindow::cancelAsksWithDownloadedUpdate()
{
    downloadOffered();
    messages_->messages.clear();
    // The first answer is No: the window stays open and the host is not touched.
    messages_->answers = {mrNo};
    w_->btnInstallUpdateLater->click();
    QCOMPARE(messages_->texts(),
             QStringList{"Are you sure you wish to cancel without installing the Web Update you have downloaded?"});
    QVERIFY(w_->isVisible());
    // Yes closes the window, but a cancel neither backs up nor ends the program.
    messages_->answers = {mrYes};
    w_->btnInstallUpdateLater->click();
    QVERIFY(!w_->isVisible());
    QCOMPARE(host_.backups, 0);
    QCOMPARE(host_.ended, 0);
}

QTEST_MAIN(TstWebUpdateWindow)
#include "tst_webupdatewindow.moc"
