// The help book beside the program: every window's topic leads to a page
// that is there, the pages' links all lead somewhere, and the opener gets
// the page (or the contents) in the browser, or the user is told the help
// cannot be found.

#include "core/helpbook.h"
#include "core/messages.h"
#include "support/openedurls.h"
#include "support/recordingmessageservice.h"
#include "support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The help book as the build ships it, beside the test as beside the program.
QString shippedHelp()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/help/");
}

QStringList shippedPages()
{
    return QDir(shippedHelp()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// The targets of a page's links and pictures within the help book (web
// addresses and anchors of the same page left out).
QStringList localLinks(const QString &page)
{
    static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#]*)[^\"]*\""));
    QStringList out;
    const QString html = QString::fromUtf8(TestSupport::readFile(shippedHelp() + page));
    for (auto it = link.globalMatch(html); it.hasNext();) {
        const QString target = it.next().captured(1);
        if (!target.isEmpty() && !target.contains(u':'))
            out << target;
    }
    return out;
}

} // namespace

class TstHelpBook : public QObject
{
    Q_OBJECT
private slots:
    void everyWindowTopicHasItsPage_data();
    void everyWindowTopicHasItsPage();
    void otherWindowsOpenTheContents();
    void everyLinkLeadsToAFile_data();
    void everyLinkLeadsToAFile();
    void contentsLeadToEveryPage();
    void openerGetsThePage_data();
    void openerGetsThePage();
    void helpBesideTheProgramOpens();
};

void TstHelpBook::everyWindowTopicHasItsPage_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("page");
    for (const HelpTopic &t : HelpTopics())
        QTest::addRow("%s", t.window) << QString::fromLatin1(t.window) << QString::fromLatin1(t.page);
}

void TstHelpBook::everyWindowTopicHasItsPage()
{
    QFETCH(QString, topic);
    QFETCH(QString, page);
    QVERIFY2(QFileInfo(shippedHelp() + page).isFile(), qPrintable(page));
    QCOMPARE(HelpFileFor(shippedHelp(), topic), shippedHelp() + page);
}

void TstHelpBook::otherWindowsOpenTheContents()
{
    for (const QString &topic : {QString(), QStringLiteral("TfrmKavelundShow")})
        QCOMPARE(HelpFileFor(shippedHelp(), topic), shippedHelp() + "index.html");
}

void TstHelpBook::everyLinkLeadsToAFile_data()
{
    QTest::addColumn<QString>("page");
    const QStringList pages = shippedPages();
    QVERIFY(pages.contains("index.html"));
    for (const QString &page : pages)
        QTest::addRow("%s", qPrintable(page)) << page;
}

void TstHelpBook::everyLinkLeadsToAFile()
{
    QFETCH(QString, page);
    const QStringList links = localLinks(page);
    // Every page leads back to the contents and has its style sheet.
    QVERIFY(links.contains("index.html"));
    QVERIFY(links.contains("help.css"));
    for (const QString &target : links)
        QVERIFY2(QFileInfo(shippedHelp() + target).isFile(), qPrintable(page + " -> " + target));
}

void TstHelpBook::contentsLeadToEveryPage()
{
    QSet<QString> reached{QStringLiteral("index.html")};
    QStringList toVisit{QStringLiteral("index.html")};
    while (!toVisit.isEmpty())
        for (const QString &target : localLinks(toVisit.takeFirst()))
            if (target.endsWith(".html") && !reached.contains(target)) {
                reached.insert(target);
                toVisit << target;
            }
    const QStringList pages = shippedPages();
    QCOMPARE(QSet<QString>(pages.begin(), pages.end()), reached);
}

void TstHelpBook::openerGetsThePage_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("withFolder");
    QTest::addColumn<QString>("opened");
    QTest::addRow("the window's page") << QStringList{"index.html", "suppliers.html"} << true << "suppliers.html";
    QTest::addRow("page of another case") << QStringList{"index.html", "Suppliers.HTML"} << true << "Suppliers.HTML";
    QTest::addRow("missing page: the contents") << QStringList{"index.html"} << true << "index.html";
    QTest::addRow("no pages at all") << QStringList{} << true << "";
    QTest::addRow("no help folder") << QStringList{} << false << "";
}

void TstHelpBook::openerGetsThePage()
{
    QFETCH(QStringList, files);
    QFETCH(bool, withFolder);
    QFETCH(QString, opened);
    QTemporaryDir dir;
    const QString folder = dir.filePath("help");
    if (withFolder)
        QVERIFY(QDir().mkpath(folder));
    for (const QString &file : files)
        TestSupport::writeFile(folder + "/" + file, "<h1>Page</h1>");
    RecordingMessageService messages;
    OpenedUrls browser;
    ShowHelpPage(folder, QStringLiteral("TfrmManageCustomers"));
    if (opened.isEmpty()) {
        QCOMPARE(browser.urls, QList<QUrl>{});
        QCOMPARE(messages.texts(), QStringList{"Cannot find Purvexa Help File - " + folder + "/index.html"});
    } else {
        QCOMPARE(browser.files(), QStringList{folder + "/" + opened});
        QCOMPARE(messages.texts(), QStringList{});
    }
}

void TstHelpBook::helpBesideTheProgramOpens()
{
    RecordingMessageService messages;
    OpenedUrls browser;
    ShowHelpFile(QStringLiteral("TfrmNewOptions"));
    ShowHelpFile();
    QCOMPARE(browser.files(), (QStringList{shippedHelp() + "options.html", shippedHelp() + "index.html"}));
    QCOMPARE(messages.texts(), QStringList{});
}

QTEST_MAIN(TstHelpBook)
#include "tst_helpbook.moc"
