// The update exchange without its window: the address file and its header,
// the request's fields against a local server, the answer's parser, the
// weekly rule, and the download's passes (break, resume, a 200 answer to a
// resume), streamed to disk in chunks into a file of its own (never through
// a link put in its place), its size limit, its CRC-32, signature (under the
// built-in key, whatever the settings file says) and the name it is saved
// under.

#include "core/appglobals.h"
#include "core/settings.h"
#include "exchange/webupdate.h"
#include "exchange/webupdateclient.h"
#include "platform/clock.h"
#include "platform/wholefile.h"
#include "support/fakeupdateserver.h"
#include "support/recordingmessageservice.h"
#include "support/testsupport.h"
#include "support/updatesigning.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

namespace {

const QDateTime Now(QDate(2026, 12, 13), QTime(9, 30));

QByteArray fileBytes(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 7 + i / 251) & 0xff);
    return data;
}

TWebUpdateServerInformation updateInfo(const QString &url, const QByteArray &data)
{
    TWebUpdateServerInformation info;
    info.UpdateURL = url;
    info.UpdateFileSize = qint32(data.size());
    info.UpdateFileCRC32 = Crc32Update(0, data.constData(), data.size());
    info.UpdateSignature = UpdateSigning::sign(data);
    return info;
}

// The first request gets breakAfter bytes of data before the connection
// drops; a later one gets the part its Range asks for (206), or the whole
// file again (200).
void serveBrokenDownload(FakeUpdateServer &server, const QByteArray &data, qint64 breakAfter, int resumeStatus = 206)
{
    server.handler = [&server, data, breakAfter, resumeStatus](const FakeUpdateServer::Request &request) {
        FakeUpdateServer::Response r;
        if (server.requests.size() == 1) {
            r.body = data;
            r.dropAfter = breakAfter;
            return r;
        }
        if (resumeStatus == 200) {
            r.body = data;
            return r;
        }
        const qint64 from = request.headers.value("range").mid(6).split('-').value(0).toLongLong();
        r.status = 206;
        r.reason = "Partial Content";
        r.body = data.mid(from);
        r.headers << qMakePair(QByteArray("Content-Range"),
                               "bytes " + QByteArray::number(from) + '-' + QByteArray::number(data.size() - 1) + '/'
                                   + QByteArray::number(data.size()));
        return r;
    };
}

} // namespace

class TstWebUpdate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void urlFile_data();
    void urlFile();
    void answerReplacesListWithHttpsOnly();
    void requestFieldsInOrder();
    void userFieldsOnlyOverPrivateChannels();
    void refusesPlainHttpElsewhere();
    void answeredApartFromTheWay_data();
    void answeredApartFromTheWay();
    void parser_data();
    void parser();
    void weeklyRule_data();
    void weeklyRule();
    void crc32();
    void signature();
    void safeFileName_data();
    void safeFileName();
    void downloadBreaks_data();
    void downloadBreaks();
    void savedFileStaysInDownloads();
    void downloadGoesToDiskAsItArrives();
    void refusesOversizedUpdate();
    void partialFileCannotBeWritten();
    void keyInSettingsFileIsIgnored();
    void partialFileReplacedByLink_data();
    void partialFileReplacedByLink();
    void journalNameBesideUpdateLeftAlone();

private:
    QTemporaryDir dir_;
    std::unique_ptr<RecordingMessageService> messages_;
};

void TstWebUpdate::init()
{
    QVERIFY(dir_.isValid());
    QDir(dir_.path()).removeRecursively();
    QDir().mkpath(dir_.filePath("settings"));
    QDir().mkpath(dir_.filePath("data"));
    TestSupport::useFolders(dir_.filePath("settings"), dir_.filePath("data"));
    App().Settings = TSettings();
    App().Settings.UpdateServerURL1 = QStringLiteral("https://one.update.test/check");
    App().Settings.UpdateServerURL2 = QStringLiteral("https://two.update.test/check");
    Clock::setNow(Now);
    messages_ = std::make_unique<RecordingMessageService>();
}

void TstWebUpdate::cleanup()
{
    SetWriteFaultForTesting({});
    messages_.reset();
    Clock::setNow(QDateTime());
}

void TstWebUpdate::urlFile_data()
{
    QTest::addColumn<QByteArray>("file");   // "<none>": no file
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QByteArray>("written"); // the file afterwards ("<same>": untouched)
    QTest::addColumn<QString>("message");

    const QByteArray builtIns = "Version 1.0\r\nhttps://one.update.test/check\r\nhttps://two.update.test/check\r\n";
    const QStringList pair{"https://one.update.test/check", "https://two.update.test/check"};
    const QString otherVersion = "The Web Update Information URLs' list was created with an different version of "
                                 "Purvexa.  Please upgrade to a newer version to open this File.";
    QTest::addRow("no file: created with the built-ins") << QByteArray("<none>") << pair << builtIns << QString();
    QTest::addRow("minor version 1: told and replaced")
        << QByteArray("Version 1.1\r\nhttps://mirror.update.test/\r\n") << pair << builtIns << otherVersion;
    QTest::addRow("major version 2: told and replaced")
        << QByteArray("Version 2.0\r\nhttps://mirror.update.test/\r\n") << pair << builtIns << otherVersion;
    QTest::addRow("no header: replaced quietly")
        << QByteArray("https://mirror.update.test/\r\n") << pair << builtIns << QString();
    QTest::addRow("built-ins in other case: nothing added")
        << QByteArray("Version 1.0\r\nHTTPS://ONE.UPDATE.TEST/check\nhttps://Two.Update.Test/check\n")
        << QStringList{"HTTPS://ONE.UPDATE.TEST/check", "https://Two.Update.Test/check"} << QByteArray("<same>")
        << QString();
    QTest::addRow("only https or this computer")
        << QByteArray("Version 1.0\r\nhttp://mirror.update.test/\r\nftp://x.test/\r\nnot an address\r\n"
                      "http://127.0.0.1:8080/check\r\nhttps://mirror.update.test/\r\n")
        << QStringList{"http://127.0.0.1:8080/check", "https://mirror.update.test/", "https://one.update.test/check",
                       "https://two.update.test/check"}
        << QByteArray("<same>") << QString();
}

void TstWebUpdate::urlFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, urls);
    QFETCH(QByteArray, written);
    QFETCH(QString, message);
    const QString path = App().AppDataFolder + "WebUpdateURLs.ini";
    if (file != "<none>")
        TestSupport::writeFile(path, file);

    QCOMPARE(LoadUpdateUrls(), urls);
    QCOMPARE(TestSupport::readFile(path), written == "<same>" ? file : written);
    QCOMPARE(messages_->texts(), message.isEmpty() ? QStringList() : QStringList{message});
}

void TstWebUpdate::answerReplacesListWithHttpsOnly()
{
    QCOMPARE(UrlsFromAnswer({"http://mirror.update.test/check", "https://mirror.update.test/check",
                             "http://127.0.0.1:9/check"}),
             (QStringList{"https://mirror.update.test/check", "https://one.update.test/check",
                          "https://two.update.test/check"}));
    QCOMPARE(UrlsFromAnswer({}), (QStringList{"https://one.update.test/check", "https://two.update.test/check"}));
}

void TstWebUpdate::requestFieldsInOrder()
{
    TSettings &s = App().Settings;
    s.Name = QStringLiteral("Anna 100%");
    s.Company = QStringLiteral("Oak & Sons");
    // The first account marked default gives the address.
    s.EmailAccounts[0].AccountAsDefault = false;
    s.EmailAccounts[0].YourEmail = QStringLiteral("first@oak.example");
    s.EmailAccounts[1].AccountAsDefault = true;
    s.EmailAccounts[1].YourEmail = QStringLiteral("anna@oak.example");
    s.EmailAccounts[2].AccountAsDefault = true;
    s.EmailAccounts[2].YourEmail = QStringLiteral("third@oak.example");
    FakeUpdateServer server;
    server.handler = [](const FakeUpdateServer::Request &) {
        return FakeUpdateServer::ok(FakeUpdateServer::answer({"WebUpdateServerVersion=1.0.0"}));
    };
    WebUpdateClient client;
    const QUrl url(server.url("/check?from=menu"));
    QString error;
    QByteArray answer;
    QCOMPARE(client.PostUpdateRequest(url, BuildUpdateRequestForm(url, Clock::now()), error, answer),
             int(WebUpdateClient::Received));
    QVERIFY(answer.contains("[WebUpdateServerDetails]"));

    QCOMPARE(server.requests.size(), 1);
    const FakeUpdateServer::Request &request = server.requests.first();
    QCOMPARE(request.method, QByteArray("POST"));
    // The query part is not sent.
    QCOMPARE(request.path, QByteArray("/check"));
    QCOMPARE(request.headers.value("user-agent"), QByteArray("Purvexa 4.0.0 Build 0197"));
    const auto fields = FakeUpdateServer::formFields(request);
    QStringList names;
    for (const auto &f : fields)
        names << f.first;
    QCOMPARE(names, (QStringList{"WebUpdateClientVersion", "ProgramType", "ProgramVersion", "ProgramBuild",
                                 "ProgramSpecialBuildID", "ProgramDate", "UserName", "UserCompany", "UserEmail",
                                 "UserLanguage", "MultilizerLanguage", "MultilizerLanguageCode", "QuickBooksEnabled",
                                 "ActivitiesUsed", "UnusedPaddingField"}));
    const QHash<QString, QString> value = [&] {
        QHash<QString, QString> out;
        for (const auto &f : fields)
            out.insert(f.first, f.second);
        return out;
    }();
    QCOMPARE(value["WebUpdateClientVersion"], QString("1.0.0"));
    QCOMPARE(value["ProgramType"], QString("Purvexa"));
    QCOMPARE(value["ProgramVersion"], QString("4.0.0"));
    QCOMPARE(value["ProgramBuild"], QString("0197"));
    QCOMPARE(value["ProgramSpecialBuildID"], QString());
    QCOMPARE(value["ProgramDate"], QString("08 Apr 2008"));
    QCOMPARE(value["UserName"], QString("Anna 100_"));
    QCOMPARE(value["UserCompany"], QString("Oak & Sons"));
    QCOMPARE(value["UserEmail"], QString("anna@oak.example"));
    QCOMPARE(value["QuickBooksEnabled"], QString("Yes"));
    QCOMPARE(value["ActivitiesUsed"], QString("No"));
    QCOMPARE(value["UnusedPaddingField"], QString("UnusedPaddingField"));
}

void TstWebUpdate::userFieldsOnlyOverPrivateChannels()
{
    App().Settings.Name = QStringLiteral("Anna");
    App().Settings.Company = QStringLiteral("Oak & Sons");
    App().Settings.EmailAccounts[0].AccountAsDefault = true;
    App().Settings.EmailAccounts[0].YourEmail = QStringLiteral("anna@oak.example");
    const auto userFields = [](const QString &url) {
        QStringList out;
        for (const auto &f : BuildUpdateRequestForm(QUrl(url), Now))
            if (f.first == "UserName" || f.first == "UserCompany" || f.first == "UserEmail")
                out << f.second;
        return out;
    };
    const QStringList filled{"Anna", "Oak & Sons", "anna@oak.example"};
    QCOMPARE(userFields("https://one.update.test/check"), filled);
    QCOMPARE(userFields("http://127.0.0.1:8080/check"), filled);
    QCOMPARE(userFields("http://one.update.test/check"), (QStringList{"", "", ""}));
}

void TstWebUpdate::refusesPlainHttpElsewhere()
{
    QVERIFY(IsAllowedUpdateAddress(QUrl("https://one.update.test/check")));
    QVERIFY(IsAllowedUpdateAddress(QUrl("http://127.0.0.1:81/check")));
    QVERIFY(IsAllowedUpdateAddress(QUrl("http://[::1]:81/check")));
    QVERIFY(!IsAllowedUpdateAddress(QUrl("http://one.update.test/check")));
    QVERIFY(!IsAllowedUpdateAddress(QUrl("file:///etc/passwd")));
    WebUpdateClient client;
    QString error;
    QByteArray answer;
    const QUrl plain("http://one.update.test/check");
    QCOMPARE(client.PostUpdateRequest(plain, BuildUpdateRequestForm(plain, Now), error, answer), int(WebUpdateClient::Failed));
    QCOMPARE(error, QString("The address \"http://one.update.test/check\" was not used: Purvexa uses only secure "
                            "(https) addresses for Web Update."));
    const QUrl broken("https://");
    QCOMPARE(client.PostUpdateRequest(broken, BuildUpdateRequestForm(broken, Now), error, answer), int(WebUpdateClient::Failed));
    QCOMPARE(error, QString("The address \"https://\" is not a valid web address."));

    // Nor is a redirect to such an address followed.
    FakeUpdateServer server;
    server.handler = [](const FakeUpdateServer::Request &) {
        FakeUpdateServer::Response r;
        r.status = 302;
        r.reason = "Found";
        r.headers << qMakePair(QByteArray("Location"), QByteArray("http://update.invalid/check"));
        return r;
    };
    const QUrl local(server.url("/check"));
    QCOMPARE(client.PostUpdateRequest(local, BuildUpdateRequestForm(local, Now), error, answer), int(WebUpdateClient::Failed));
    const QString refused = "The server sent the request on to \"http://update.invalid/check\", which was not "
                            "followed: Purvexa uses only secure (https) addresses for Web Update.";
    QCOMPARE(error, refused);
    QCOMPARE(server.requests.size(), 1);

    // The download's the same.
    UpdateDownload download(client, updateInfo(server.url("/files/Purvexa-4.1.0.tar.gz"), "data"));
    download.ResetDownload();
    QCOMPARE(download.DownloadUpdate(), UpdateDownload::Broken);
    QCOMPARE(download.failureText(), refused);
    QVERIFY(!download.resumable());
    UpdateDownload elsewhere(client, updateInfo("http://files.update.test/Purvexa-4.1.0.tar.gz", "data"));
    elsewhere.ResetDownload();
    QCOMPARE(elsewhere.DownloadUpdate(), UpdateDownload::Broken);
    QCOMPARE(elsewhere.failureText(), QString("The address \"http://files.update.test/Purvexa-4.1.0.tar.gz\" was not "
                                              "used: Purvexa uses only secure (https) addresses for Web Update."));
    QCOMPARE(server.requests.size(), 2);
}

void TstWebUpdate::answeredApartFromTheWay_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("answered");
    QTest::addRow("details of another version") << QByteArray("v2") << int(WebUpdateClient::Received) << true;
    QTest::addRow("a server error") << QByteArray("500") << int(WebUpdateClient::Failed) << true;
    QTest::addRow("a redirect that is not followed") << QByteArray("302 away") << int(WebUpdateClient::Failed) << true;
    QTest::addRow("redirects without end") << QByteArray("302 self") << int(WebUpdateClient::Failed) << true;
    QTest::addRow("an answer broken off") << QByteArray("dropped") << int(WebUpdateClient::Failed) << false;
    QTest::addRow("a refused connection") << QByteArray("refused") << int(WebUpdateClient::Failed) << false;
    QTest::addRow("an address not used") << QByteArray("plain http") << int(WebUpdateClient::Failed) << false;
}

// Whether a server answered the request, whatever it said, or the request
// failed on its way: the window shows a server's answer before the error of
// an address that could not be reached.
void TstWebUpdate::answeredApartFromTheWay()
{
    QFETCH(QByteArray, kind);
    QFETCH(int, result);
    QFETCH(bool, answered);
    FakeUpdateServer server;
    server.handler = [&kind](const FakeUpdateServer::Request &request) {
        if (request.path != "/first" && kind != "dropped")
            return FakeUpdateServer::unusable(kind);
        FakeUpdateServer::Response r = FakeUpdateServer::ok(FakeUpdateServer::answer({"WebUpdateServerVersion=1.0.0"}));
        if (request.path != "/first")
            r.dropAfter = 10;
        return r;
    };
    const QUrl url(kind == "refused"      ? FakeUpdateServer::refusingUrl("/check")
                   : kind == "plain http" ? QStringLiteral("http://one.update.test/check")
                                          : server.url("/check"));
    WebUpdateClient client;
    QString error;
    QByteArray answer;
    // A request that was answered before does not make the next one so.
    const QUrl first(server.url("/first"));
    client.PostUpdateRequest(first, BuildUpdateRequestForm(first, Now), error, answer);
    QVERIFY(client.answered());
    QCOMPARE(client.PostUpdateRequest(url, BuildUpdateRequestForm(url, Now), error, answer), result);
    QCOMPARE(client.answered(), answered);
}

void TstWebUpdate::parser_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("version");
    QTest::addColumn<quint32>("crc");
    QTest::addColumn<int>("closeDelay");
    QTest::addColumn<QStringList>("urls");

    const QString processing = "An error occurred while processing the Web Update information from the Server.";
    const QString incompatible = "The Web Update Server Information is not compatible with this version of Purvexa.  "
                                 "Please upgrade to a newer version to regain access to Web Update.";
    const QList<QByteArray> details{"WebUpdateServerVersion=1.0.0", "UpdateAllowed=1", "UpdateVersion=4.1.0",
                                    "UpdateFileCRC32=3421780262", "WebUpdateCloseDelay=50000"};
    QTest::addRow("CR LF") << FakeUpdateServer::answer(details, {"https://a.test/", "not one"}) << true << QString()
                           << "4.1.0" << 3421780262u << 30000 << QStringList{"https://a.test/"};
    QTest::addRow("LF") << FakeUpdateServer::answer(details, {"https://a.test/"}, "\n") << true << QString() << "4.1.0"
                        << 3421780262u << 30000 << QStringList{"https://a.test/"};
    QTest::addRow("repeated key: the later wins")
        << FakeUpdateServer::answer({"WebUpdateServerVersion=1.0.0", "UpdateVersion=4.1.0", "UpdateVersion=4.2.0"})
        << true << QString() << "4.2.0" << 0u << 0 << QStringList();
    QTest::addRow("a key inside a value is no key")
        << FakeUpdateServer::answer({"WebUpdateServerVersion=1.0.0", "UpdateInfoMessage=see UpdateVersion=9.9.9",
                                     "UpdateVersion=4.1.0"})
        << true << QString() << "4.1.0" << 0u << 0 << QStringList();
    QTest::addRow("no details block") << QByteArray("<html>Not here</html>\r\n") << false << processing << QString()
                                      << 0u << 0 << QStringList();
    QTest::addRow("server version ERROR") << FakeUpdateServer::answer({"WebUpdateServerVersion=ERROR"}) << false
                                          << processing << QString() << 0u << 0 << QStringList();
    QTest::addRow("server version 2.0.0") << FakeUpdateServer::answer({"WebUpdateServerVersion=2.0.0"}) << false
                                          << incompatible << QString() << 0u << 0 << QStringList();
}

void TstWebUpdate::parser()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, valid);
    QFETCH(QString, error);
    QFETCH(QString, version);
    QFETCH(quint32, crc);
    QFETCH(int, closeDelay);
    QFETCH(QStringList, urls);
    TWebUpdateServerInformation info;
    QString message;
    QCOMPARE(ParseServerInformation(answer, info, message), valid);
    QCOMPARE(message, error);
    if (!valid)
        return;
    QCOMPARE(info.UpdateVersion, version);
    QCOMPARE(info.UpdateFileCRC32, crc);
    QCOMPARE(info.WebUpdateCloseDelay, closeDelay);
    QCOMPARE(info.URLs, urls);
}

void TstWebUpdate::weeklyRule_data()
{
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<bool>("weekly");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("due");
    QTest::addRow("exactly 7 days: not yet") << 7 << true << false << false;
    QTest::addRow("8 days") << 8 << true << false << true;
    QTest::addRow("weekly check off") << 30 << false << false << false;
    QTest::addRow("web update disabled") << 30 << true << true << false;
}

void TstWebUpdate::weeklyRule()
{
    QFETCH(int, daysAgo);
    QFETCH(bool, weekly);
    QFETCH(bool, disabled);
    QFETCH(bool, due);
    TSettings s;
    s.LastWeeklyCheck = Now.date().addDays(-daysAgo);
    s.WeeklyCheck = weekly;
    s.DisableWebUpdate = disabled;
    QCOMPARE(WeeklyWebUpdateDue(s, Now.date()), due);
}

void TstWebUpdate::crc32()
{
    const QString path = dir_.filePath("data/check.bin");
    TestSupport::writeFile(path, "123456789");
    QCOMPARE(FileCrc32(path).value_or(0), 3421780262u);
    TestSupport::writeFile(path, QByteArray());
    QCOMPARE(FileCrc32(path).value_or(1), 0u);
    // Longer than one block of 32768 bytes: the blocks chain.
    const QByteArray big = fileBytes(100000);
    TestSupport::writeFile(path, big);
    QCOMPARE(FileCrc32(path).value_or(0), Crc32Update(Crc32Update(0, big.constData(), 50000), big.constData() + 50000, 50000));
    QString error;
    QVERIFY(!FileCrc32(dir_.filePath("data/missing.bin"), &error));
    QCOMPARE(error, QString("File specified for CRC32 Value Generation does not exist.  CRC32 Generation aborted."));
}

void TstWebUpdate::signature()
{
    const QByteArray data = fileBytes(5000);
    const QString key = UpdateSigning::testPublicKey();
    QVERIFY(VerifyUpdateSignature(data, UpdateSigning::sign(data), key));
    QByteArray changed = data;
    changed[100] = char(changed[100] ^ 1);
    QVERIFY(!VerifyUpdateSignature(changed, UpdateSigning::sign(data), key));
    QVERIFY(!VerifyUpdateSignature(data, QString(), key));
    // The program's own key did not sign it.
    QVERIFY(!VerifyUpdateSignature(data, UpdateSigning::sign(data), QLatin1String(WebUpdate::PublicKey)));
}

void TstWebUpdate::safeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("saved");
    QTest::addRow("folder parts") << "/files/../KavelundPurvexa.ini" << "KavelundPurvexa.ini";
    QTest::addRow("Windows folder parts") << "C:\\Windows\\setup.exe" << "setup.exe";
    QTest::addRow("leading dots") << "..profile" << "profile";
    QTest::addRow("nothing left") << "/files/.." << "Update";
    QTest::addRow("plain") << "/files/Purvexa-4.1.0.tar.gz" << "Purvexa-4.1.0.tar.gz";
}

void TstWebUpdate::safeFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, saved);
    QCOMPARE(SafeUpdateFileName(name), saved);
}

void TstWebUpdate::downloadBreaks_data()
{
    QTest::addColumn<int>("breakAfter");
    QTest::addColumn<int>("resumeStatus");
    QTest::addColumn<QByteArray>("resumeRange");
    QTest::addRow("break after 5000 bytes resumes 1024 earlier") << 5000 << 206 << QByteArray("bytes=3976-20000");
    QTest::addRow("break after 800 bytes starts again") << 800 << 206 << QByteArray("bytes=0-20000");
    QTest::addRow("a 200 answer to a resume starts at byte 0") << 5000 << 200 << QByteArray("bytes=3976-20000");
}

void TstWebUpdate::downloadBreaks()
{
    QFETCH(int, breakAfter);
    QFETCH(int, resumeStatus);
    QFETCH(QByteArray, resumeRange);
    const QByteArray data = fileBytes(20000);
    FakeUpdateServer server;
    serveBrokenDownload(server, data, breakAfter, resumeStatus);
    WebUpdateClient client;
    UpdateDownload download(client, updateInfo(server.url("/files/Purvexa-4.1.0.tar.gz"), data),
                            UpdateSigning::testPublicKey());
    download.ResetDownload();
    QCOMPARE(download.DownloadUpdate(), UpdateDownload::Broken);
    QCOMPARE(download.lastRange(), QByteArray("bytes=0-20000"));
    QVERIFY(download.resumable());
    QVERIFY(download.HandleDownloadFailure(true));
    QCOMPARE(download.DownloadUpdate(), UpdateDownload::Complete);
    QCOMPARE(server.requests.last().headers.value("range"), resumeRange);
    QCOMPARE(download.SaveAndVerifyUpdate(), UpdateDownload::Verified);
    QCOMPARE(TestSupport::readFile(download.savedPath()), data);
}

void TstWebUpdate::savedFileStaysInDownloads()
{
    const QString settingsFile = App().AppDataFolder + "KavelundPurvexa.ini";
    TestSupport::writeFile(settingsFile, "[Language]\r\nLanguageCode=1\r\n");
    const QByteArray data = "[Language]\r\nLanguageCode=99\r\n";
    FakeUpdateServer server;
    server.handler = [&](const FakeUpdateServer::Request &) { return FakeUpdateServer::ok(data); };
    WebUpdateClient client;
    UpdateDownload download(client, updateInfo(server.url("/files/..%2FKavelundPurvexa.ini"), data),
                            UpdateSigning::testPublicKey());
    download.ResetDownload();
    QCOMPARE(download.DownloadUpdate(), UpdateDownload::Complete);
    QCOMPARE(download.SaveAndVerifyUpdate(), UpdateDownload::Verified);
    QCOMPARE(download.savedPath(), App().DocumentsFolder + "Downloads/KavelundPurvexa.ini");
    QCOMPARE(TestSupport::readFile(download.savedPath()), data);
    QCOMPARE(TestSupport::readFile(settingsFile), QByteArray("[Language]\r\nLanguageCode=1\r\n"));
}

void TstWebUpdate::downloadGoesToDiskAsItArrives()
{
    const QByteArray data = fileBytes(3 * 1024 * 1024);
    FakeUpdateServer server;
    server.handler = [&](const FakeUpdateServer::Request &) { return FakeUpdateServer::ok(data); };
    WebUpdateClient client;
    UpdateDownload download(client, updateInfo(server.url("/files/Purvexa-4.1.0.tar.gz"), data),
                            UpdateSigning::testPublicKey());
    const QString partial = App().DocumentsFolder + "Downloads/Purvexa-4.1.0.tar.gz.part";
    QCOMPARE(download.partialPath(), partial);
    // At each arrival: the bytes on disk, and the bytes received.
    QList<QPair<qint64, qint64>> arrivals;
    connect(&download, &UpdateDownload::received, this, [&] {
        arrivals << qMakePair(QFileInfo(partial).size(), download.totalReceived());
    });
    download.ResetDownload();
    QCOMPARE(download.DownloadUpdate(), UpdateDownload::Complete);
    QVERIFY2(arrivals.size() >= data.size() / WebUpdate::DownloadChunkSize, qPrintable(QString::number(arrivals.size())));
    for (const auto &arrival : std::as_const(arrivals))
        QCOMPARE(arrival.first, arrival.second);
    QCOMPARE(arrivals.last().first, qint64(data.size()));
    // Taken a chunk at a time, and never more than a few chunks waiting,
    // however big the file.
    QVERIFY(download.largestRead() > 0);
    QVERIFY2(download.largestRead() <= WebUpdate::DownloadChunkSize, qPrintable(QString::number(download.largestRead())));
    QVERIFY2(download.largestWaiting() <= 4 * WebUpdate::DownloadChunkSize,
             qPrintable(QString::number(download.largestWaiting())));
    QCOMPARE(download.SaveAndVerifyUpdate(), UpdateDownload::Verified);
    QCOMPARE(TestSupport::readFile(App().DocumentsFolder + "Downloads/Purvexa-4.1.0.tar.gz"), data);
    QVERIFY(!QFileInfo::exists(partial));
}

void TstWebUpdate::refusesOversizedUpdate()
{
    FakeUpdateServer server;
    server.handler = [&](const FakeUpdateServer::Request &) { return FakeUpdateServer::ok("small"); };
    WebUpdateClient client;
    TWebUpdateServerInformation info = updateInfo(server.url("/files/Purvexa-4.1.0.tar.gz"), "small");
    info.UpdateFileSize = 2147483647;
    UpdateDownload download(client, info);
    download.ResetDownload();
    QCOMPARE(download.DownloadUpdate(), UpdateDownload::Broken);
    QVERIFY(!download.resumable());
    QCOMPARE(download.failureText(),
             QString("The Update File is 2048 MB, larger than the 512 MB that Purvexa accepts for an update, so it "
                     "was not downloaded."));
    QVERIFY(server.requests.isEmpty());
    QVERIFY(!QFileInfo::exists(App().DocumentsFolder + "Downloads/Purvexa-4.1.0.tar.gz.part"));

    // The limit itself is still accepted.
    const TWebUpdateServerInformation small = updateInfo(server.url("/files/Purvexa-4.1.0.tar.gz"), "small");
    UpdateDownload over(client, small, UpdateSigning::testPublicKey(), 4);
    over.ResetDownload();
    QCOMPARE(over.DownloadUpdate(), UpdateDownload::Broken);
    QVERIFY(server.requests.isEmpty());
    UpdateDownload atLimit(client, small, UpdateSigning::testPublicKey(), 5);
    atLimit.ResetDownload();
    QCOMPARE(atLimit.DownloadUpdate(), UpdateDownload::Complete);
    QCOMPARE(atLimit.SaveAndVerifyUpdate(), UpdateDownload::Verified);
}

void TstWebUpdate::partialFileCannotBeWritten()
{
    // An earlier download of the same name stays as it was.
    const QString earlier = App().DocumentsFolder + "Downloads/Purvexa-4.1.0.tar.gz";
    TestSupport::writeFile(earlier, "earlier");
    SetWriteFaultForTesting([](const QString &path) {
        return path.endsWith(".part") ? QStringLiteral("No space left on device") : QString();
    });
    const QByteArray data = fileBytes(4000);
    FakeUpdateServer server;
    server.handler = [&](const FakeUpdateServer::Request &) { return FakeUpdateServer::ok(data); };
    WebUpdateClient client;
    UpdateDownload download(client, updateInfo(server.url("/files/Purvexa-4.1.0.tar.gz"), data),
                            UpdateSigning::testPublicKey());
    download.ResetDownload();
    QCOMPARE(download.DownloadUpdate(), UpdateDownload::Broken);
    QVERIFY(!download.resumable());
    QCOMPARE(download.failureText(), QString("An Error occurred while saving the Update File to your computer."));
    QVERIFY(server.requests.isEmpty());
    QCOMPARE(QDir(App().DocumentsFolder + "Downloads").entryList(QDir::Files), QStringList{"Purvexa-4.1.0.tar.gz"});
    QCOMPARE(TestSupport::readFile(earlier), QByteArray("earlier"));
}

void TstWebUpdate::keyInSettingsFileIsIgnored()
{
    // Whoever can edit the settings file must not be able to choose the key
    // updates are checked against.
    TestSupport::writeFile(App().AppDataFolder + "KavelundPurvexa.ini",
                           "[WebUpdate]\r\nUpdatePublicKey=" + UpdateSigning::testPublicKey().toLatin1() + "\r\n");
    LoadSettings();
    const QByteArray data = fileBytes(4000);
    FakeUpdateServer server;
    server.handler = [&](const FakeUpdateServer::Request &) { return FakeUpdateServer::ok(data); };
    WebUpdateClient client;
    UpdateDownload download(client, updateInfo(server.url("/files/Purvexa-4.1.0.tar.gz"), data));
    download.ResetDownload();
    QCOMPARE(download.DownloadUpdate(), UpdateDownload::Complete);
    QCOMPARE(download.SaveAndVerifyUpdate(), UpdateDownload::CheckFailed);
    QVERIFY(QDir(App().DocumentsFolder + "Downloads").entryList(QDir::Files).isEmpty());
}

// Someone puts a link to another file (the victim) under the partial file's
// name while the download is broken off, or before its check: that file is
// never written, cut or renamed. A resume starts again in a new file of its
// own; a finished download whose file was replaced is refused.
void TstWebUpdate::partialFileReplacedByLink_data()
{
    QTest::addColumn<bool>("hardLink");
    QTest::addColumn<bool>("beforeSaving");
    QTest::addRow("symbolic link before the resume") << false << false;
    QTest::addRow("hard link before the resume") << true << false;
    QTest::addRow("symbolic link before the check") << false << true;
    QTest::addRow("hard link before the check") << true << true;
}

void TstWebUpdate::partialFileReplacedByLink()
{
    QFETCH(bool, hardLink);
    QFETCH(bool, beforeSaving);
    const QByteArray data = fileBytes(20000);
    FakeUpdateServer server;
    serveBrokenDownload(server, data, 5000);
    const QString victim = dir_.filePath("victim.txt");
    const QByteArray victimBytes = QByteArray("Somebody else's file.\n").repeated(40);
    TestSupport::writeFile(victim, victimBytes);
    WebUpdateClient client;
    UpdateDownload download(client, updateInfo(server.url("/files/Purvexa-4.1.0.tar.gz"), data),
                            UpdateSigning::testPublicKey());
    const QString partial = download.partialPath();
    const QString target = App().DocumentsFolder + "Downloads/Purvexa-4.1.0.tar.gz";
    const auto putLink = [&] {
        QVERIFY(QFile::remove(partial));
        if (hardLink)
            QVERIFY(::link(QFile::encodeName(victim).constData(), QFile::encodeName(partial).constData()) == 0);
        else
            QVERIFY(QFile::link(victim, partial));
    };

    download.ResetDownload();
    QCOMPARE(download.DownloadUpdate(), UpdateDownload::Broken);
    QVERIFY(download.HandleDownloadFailure(true));
    if (beforeSaving) {
        QCOMPARE(download.DownloadUpdate(), UpdateDownload::Complete);
        putLink();
        QCOMPARE(download.SaveAndVerifyUpdate(), UpdateDownload::NotSaved);
        QCOMPARE(download.verifyError(), QString("The downloaded Update File was replaced by another file before it "
                                                 "could be checked, so it was not used.  Please try again."));
        QVERIFY(!QFileInfo::exists(target));
    } else {
        putLink();
        QCOMPARE(download.DownloadUpdate(), UpdateDownload::Complete);
        QCOMPARE(server.requests.last().headers.value("range"), QByteArray("bytes=0-20000"));
        QCOMPARE(download.SaveAndVerifyUpdate(), UpdateDownload::Verified);
        QCOMPARE(TestSupport::readFile(target), data);
        QVERIFY(!QFileInfo(target).isSymLink());
    }
    QCOMPARE(TestSupport::readFile(victim), victimBytes);
    QVERIFY(!QFileInfo(partial).isSymLink());
}

// A name beside the update's that SQLite would take for a journal means
// nothing to a plain file: the download takes its name all the same, and
// that file is left as it was.
void TstWebUpdate::journalNameBesideUpdateLeftAlone()
{
    const QByteArray data = fileBytes(4000);
    FakeUpdateServer server;
    server.handler = [&](const FakeUpdateServer::Request &) { return FakeUpdateServer::ok(data); };
    const QString target = App().DocumentsFolder + "Downloads/Purvexa-4.1.0.tar.gz";
    QVERIFY(QDir().mkpath(App().DocumentsFolder + "Downloads"));
    const QByteArray journal = "the journal of something else";
    TestSupport::writeFile(target, "earlier");
    TestSupport::writeFile(target + "-journal", journal);
    TestSupport::writeFile(target + ".part-journal", journal);
    WebUpdateClient client;
    UpdateDownload download(client, updateInfo(server.url("/files/Purvexa-4.1.0.tar.gz"), data),
                            UpdateSigning::testPublicKey());
    download.ResetDownload();
    QCOMPARE(download.DownloadUpdate(), UpdateDownload::Complete);
    QCOMPARE(download.SaveAndVerifyUpdate(), UpdateDownload::Verified);
    QCOMPARE(TestSupport::readFile(target), data);
    QCOMPARE(TestSupport::readFile(target + "-journal"), journal);
    QCOMPARE(TestSupport::readFile(target + ".part-journal"), journal);
    QVERIFY(!QFileInfo::exists(download.partialPath()));
}

QTEST_GUILESS_MAIN(TstWebUpdate)
#include "tst_webupdate.moc"
