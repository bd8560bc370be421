// The help book beside the program, in English, German and French: every
// window's topic leads to a page that is there in each language, every
// English page has its German and French page with the same anchors and
// links, the pages' links all lead somewhere, and the opener gets the page
// of the program's language (or the English page, or the contents) in the
// browser, or the user is told the help cannot be found.

#include "core/helpbook.h"
#include "core/messages.h"
#include "core/translation.h"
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

// The books shipped: English at the top of the help folder, each translation
// in the folder of its language's code; with the index that selects the
// language in the dictionary.
struct Book {
    // Tag of the book in data-row names, so a failing row reads as "de options.html"; English
    // keeps "en" here although its code is empty.
    const char *row;
    // Subfolder of the book below help/. It is empty for English, whose pages lie at the top. The
    // tests use that emptiness both to build paths and, through *book.code, to leave English out
    // of the translation checks.
    const char *code;
    // Value passed to SetDictionaryLanguage to make this book's language the program's;
    // helpBesideTheProgramOpens picks it by the row's code.
    int language;
};
// The English entry must keep an empty code: shippedHelp maps an empty code to the top folder,
// which is the reference the translations are compared against.
const Book Books[] = {{"en", "", LanguageEnglish}, {"de", "de", 8}, {"fr", "fr", 7}};

// The help book as the build ships it, beside the test as beside the program.
QString shippedHelp(const QString &language = QString())
{
    // Help is looked up beside the test binary, so the build must put the help folder there. The
    // path ends in a slash so page names and language folders can be appended directly; "de" gives
    // ".../help/de/".
    const QString top = QCoreApplication::applicationDirPath() + QStringLiteral("/help/");
    return language.isEmpty() ? top : top + language + QLatin1Char('/');
}

QStringList shippedPages(const QString &language = QString())
{
    // Only files ending in .html are listed, so help.css, pictures and the de and fr subfolders
    // are left out. Sorting by name makes two listings comparable as ordered lists, which
    // contentsLeadToEveryPage relies on.
    return QDir(shippedHelp(language)).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

QString shippedText(const QString &language, const QString &page)
{
    return QString::fromUtf8(TestSupport::readFile(shippedHelp(language) + page));
}

// Every match of the pattern's first group in a page, in order.
QStringList allOf(const QString &html, const QRegularExpression &pattern)
{
    QStringList out;
    // globalMatch walks non-overlapping matches from the start, so the list keeps page order and
    // repeats; callers that want an order-free comparison sort it themselves.
    for (auto it = pattern.globalMatch(html); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

// The targets of a page's links and pictures within the help book (web
// addresses and anchors of the same page left out).
QStringList localLinks(const QString &language, const QString &page)
{
    // The group stops at the first '#' or quote. So href="options.html#colours" yields
    // "options.html", and href="#top" yields "", which is dropped below. Any target with ':' (a
    // scheme such as https: or mailto:) is dropped too, leaving only files in the book's own
    // folder.
    static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#]*)[^\"]*\""));
    QStringList out;
    for (const QString &target : allOf(shippedText(language, page), link))
        if (!target.isEmpty() && !target.contains(u':'))
            out << target;
    return out;
}

// What a translation must keep of its English page: the anchors that the
// Help buttons and links lead to, and every link with its anchor.
QStringList anchorsAndLinks(const QString &language, const QString &page)
{
    // \b keeps attributes that merely end in these letters out: in valid="x" there is no word
    // boundary before "id", so it is not taken.
    static const QRegularExpression id(QStringLiteral("\\bid=\"([^\"]*)\""));
    // Unlike localLinks, the whole href is kept, anchor and web address included, so a translation
    // must keep each link's exact target; src attributes are not compared.
    static const QRegularExpression link(QStringLiteral("\\bhref=\"([^\"]*)\""));
    const QString html = shippedText(language, page);
    QStringList out;
    // The prefixes keep an anchor and a link with the same text apart. The final sort makes the
    // comparison ignore order: a translation may move sections, as long as every id and href
    // survives the same number of times.
    for (const QString &anchor : allOf(html, id))
        out << QStringLiteral("id ") + anchor;
    for (const QString &target : allOf(html, link))
        out << QStringLiteral("link ") + target;
    out.sort();
    return out;
}

QString titleOf(const QString &language, const QString &page)
{
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    return title.match(shippedText(language, page)).captured(1);
}

} // namespace

class TstHelpBook : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void everyWindowTopicHasItsPage_data();
    void everyWindowTopicHasItsPage();
    void otherWindowsOpenTheContents_data();
    void otherWindowsOpenTheContents();
    void everyPageIsTranslated_data();
    void everyPageIsTranslated();
    void titlesAreInTheBooksLanguage_data();
    void titlesAreInTheBooksLanguage();
    void germanTitlesAreNotTheEnglish_data();
    void germanTitlesAreNotTheEnglish();
    void everyLinkLeadsToAFile_data();
    void everyLinkLeadsToAFile();
    void contentsLeadToEveryPage_data();
    void contentsLeadToEveryPage();
    void openerGetsThePage_data();
    void openerGetsThePage();
    void helpBesideTheProgramOpens_data();
    void helpBesideTheProgramOpens();
};

void TstHelpBook::cleanup()
{
    // Tests that switch the dictionary to German or French would otherwise leave it switched, and
    // later tests would be looking in the wrong book.
    SetDictionaryLanguage(LanguageEnglish);
}

void TstHelpBook::everyWindowTopicHasItsPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("page");
    for (const Book &book : Books)
        for (const HelpTopic &t : HelpTopics())
            QTest::addRow("%s %s", book.row, t.window)
                << QString::fromLatin1(book.code) << QString::fromLatin1(t.window) << QString::fromLatin1(t.page);
}

void TstHelpBook::everyWindowTopicHasItsPage()
{
    QFETCH(QString, language);
    QFETCH(QString, topic);
    QFETCH(QString, page);
    QVERIFY2(QFileInfo(shippedHelp(language) + page).isFile(), qPrintable(language + "/" + page));
    // HelpFileFor receives the top folder plus the code and must add the code's folder itself,
    // giving top + "de/" + page for German.
    QCOMPARE(HelpFileFor(shippedHelp(), topic, language), shippedHelp(language) + page);
}

void TstHelpBook::otherWindowsOpenTheContents_data()
{
    QTest::addColumn<QString>("language");
    for (const Book &book : Books)
        QTest::addRow("%s", book.row) << QString::fromLatin1(book.code);
}

void TstHelpBook::otherWindowsOpenTheContents()
{
    QFETCH(QString, language);
    // An empty topic, and a window the test expects to have no entry, both fall back to the
    // contents of the same book, not of the English one.
    for (const QString &topic : {QString(), QStringLiteral("TfrmKavelundShow")})
        QCOMPARE(HelpFileFor(shippedHelp(), topic, language), shippedHelp(language) + "index.html");
}

void TstHelpBook::everyPageIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    const QStringList pages = shippedPages();
    // An absent or empty help folder would otherwise produce no rows and pass silently.
    QVERIFY(pages.size() > 10);
    // English is skipped: it is the reference each translated page is compared with.
    for (const Book &book : Books)
        if (*book.code)
            for (const QString &page : pages)
                QTest::addRow("%s %s", book.row, qPrintable(page)) << QString::fromLatin1(book.code) << page;
}

void TstHelpBook::everyPageIsTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    QVERIFY2(QFileInfo(shippedHelp(language) + page).isFile(), qPrintable(language + "/" + page + " is missing"));
    // The same anchors and links: a Help button or link into the page lands
    // where it does in English.
    QCOMPARE(anchorsAndLinks(language, page), anchorsAndLinks(QString(), page));
}

void TstHelpBook::titlesAreInTheBooksLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::addRow("en options") << "" << "options.html" << "Options - Purvexa Help";
    QTest::addRow("de options") << "de" << "options.html" << "Optionen - Purvexa-Hilfe";
    QTest::addRow("de suppliers") << "de" << "suppliers.html" << "Lieferanten und Produkte - Purvexa-Hilfe";
    QTest::addRow("de contents") << "de" << "index.html" << "Purvexa-Hilfe - Purvexa-Hilfe";
    QTest::addRow("fr suppliers") << "fr" << "suppliers.html" << "Fournisseurs et produits - Aide de Purvexa";
}

void TstHelpBook::titlesAreInTheBooksLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(QString, title);
    QCOMPARE(titleOf(language, page), title);
    const QString code = language.isEmpty() ? QStringLiteral("en") : language;
    // English pages lie at the top with no code yet must declare lang="en". The tag must match
    // exactly, so an html tag with further attributes fails.
    QVERIFY(shippedText(language, page).contains(QStringLiteral("<html lang=\"%1\">").arg(code)));
}

void TstHelpBook::germanTitlesAreNotTheEnglish_data()
{
    QTest::addColumn<QString>("page");
    // Rows come from the English listing, so a German page that is missing gives an empty title
    // and fails the suffix check.
    for (const QString &page : shippedPages())
        QTest::addRow("%s", qPrintable(page)) << page;
}

void TstHelpBook::germanTitlesAreNotTheEnglish()
{
    QFETCH(QString, page);
    const QString german = titleOf(QStringLiteral("de"), page);
    QVERIFY2(german.endsWith(QLatin1String(" - Purvexa-Hilfe")), qPrintable(german));
    // section takes the text before the first " - ": "Optionen - Purvexa-Hilfe" gives "Optionen",
    // which must differ from the English part. So a page whose suffix was translated but whose own
    // title was not still fails.
    QVERIFY2(german.section(" - ", 0, 0) != titleOf(QString(), page).section(" - ", 0, 0), qPrintable(german));
}

void TstHelpBook::everyLinkLeadsToAFile_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    for (const Book &book : Books) {
        const QStringList pages = shippedPages(QString::fromLatin1(book.code));
        QVERIFY(pages.contains("index.html"));
        for (const QString &page : pages)
            QTest::addRow("%s %s", book.row, qPrintable(page)) << QString::fromLatin1(book.code) << page;
    }
}

void TstHelpBook::everyLinkLeadsToAFile()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    const QStringList links = localLinks(language, page);
    // Every page leads back to the contents and has its style sheet.
    QVERIFY(links.contains("index.html"));
    QVERIFY(links.contains("help.css"));
    // Each target is looked up relative to the page's own book folder, so a translated page must
    // link to files beside it; the message names the page and the missing target.
    for (const QString &target : links)
        QVERIFY2(QFileInfo(shippedHelp(language) + target).isFile(), qPrintable(page + " -> " + target));
}

void TstHelpBook::contentsLeadToEveryPage_data()
{
    otherWindowsOpenTheContents_data();
}

void TstHelpBook::contentsLeadToEveryPage()
{
    QFETCH(QString, language);
    // Breadth-first walk from the contents. The set marks each page once, so links back and forth
    // between pages cannot loop; the queue holds pages whose links are still unread.
    QSet<QString> reached{QStringLiteral("index.html")};
    QStringList toVisit{QStringLiteral("index.html")};
    while (!toVisit.isEmpty())
        for (const QString &target : localLinks(language, toVisit.takeFirst()))
            if (target.endsWith(".html") && !reached.contains(target)) {
                reached.insert(target);
                toVisit << target;
            }
    const QStringList pages = shippedPages(language);
    // Equal sets mean both that every page is reachable from the contents and that no reached link
    // names a page missing from the folder.
    QCOMPARE(QSet<QString>(pages.begin(), pages.end()), reached);
    // A translated book has the English book's pages, and no others.
    QCOMPARE(pages, shippedPages());
}

void TstHelpBook::openerGetsThePage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("withFolder");
    QTest::addColumn<QString>("opened");
    const int english = LanguageEnglish, german = 8, czech = 2;
    // Every row calls ShowHelpPage for TfrmManageCustomers, and these rows expect that window's
    // page to be suppliers.html.
    QTest::addRow("the window's page") << english << QStringList{"index.html", "suppliers.html"} << true << "suppliers.html";
    // The file on disk differs in case from the topic's page name; it must still be found and is
    // opened under its name on disk.
    QTest::addRow("page of another case") << english << QStringList{"index.html", "Suppliers.HTML"} << true << "Suppliers.HTML";
    QTest::addRow("missing page: the contents") << english << QStringList{"index.html"} << true << "index.html";
    QTest::addRow("no pages at all") << english << QStringList{} << true << "";
    QTest::addRow("no help folder") << english << QStringList{} << false << "";
    const QStringList both{"index.html", "suppliers.html", "de/index.html", "de/suppliers.html"};
    QTest::addRow("German: its page") << german << both << true << "de/suppliers.html";
    QTest::addRow("English: not the German page") << english << both << true << "suppliers.html";
    // Traced fallback: de/suppliers.html is absent, so the English page is preferred over the
    // German contents.
    QTest::addRow("German page missing: the English page")
        << german << QStringList{"index.html", "suppliers.html", "de/index.html"} << true << "suppliers.html";
    QTest::addRow("German book missing: the English page") << german << QStringList{"index.html", "suppliers.html"}
                                                          << true << "suppliers.html";
    // When neither book has the page, the contents of the chosen language wins over the English
    // contents.
    QTest::addRow("no page in either: the German contents")
        << german << QStringList{"index.html", "de/index.html"} << true << "de/index.html";
    QTest::addRow("only German pages") << german << QStringList{"de/index.html", "de/suppliers.html"} << true
                                       << "de/suppliers.html";
    // Czech has no folder among these files, so the English page opens even though a German book
    // exists.
    QTest::addRow("a language without a book: English") << czech << both << true << "suppliers.html";
}

void TstHelpBook::openerGetsThePage()
{
    QFETCH(int, language);
    QFETCH(QStringList, files);
    QFETCH(bool, withFolder);
    QFETCH(QString, opened);
    QTemporaryDir dir;
    const QString folder = dir.filePath("help");
    if (withFolder)
        QVERIFY(QDir().mkpath(folder + "/de"));
    // Only the file names matter to the checks; every page gets the same small body.
    for (const QString &file : files)
        TestSupport::writeFile(folder + "/" + file, "<h1>Page</h1>");
    QVERIFY(SetDictionaryLanguage(language));
    // Both are created before ShowHelpPage so they capture what it shows and opens; the checks
    // read them afterwards.
    RecordingMessageService messages;
    OpenedUrls browser;
    ShowHelpPage(folder, QStringLiteral("TfrmManageCustomers"));
    if (opened.isEmpty()) {
        QCOMPARE(browser.urls, QList<QUrl>{});
        // The message names the contents at the top of the folder passed in, whatever language was
        // chosen.
        QCOMPARE(messages.texts(), QStringList{"Cannot find Purvexa Help File - " + folder + "/index.html"});
    } else {
        QCOMPARE(browser.files(), QStringList{folder + "/" + opened});
        QCOMPARE(messages.texts(), QStringList{});
    }
}

void TstHelpBook::helpBesideTheProgramOpens_data()
{
    otherWindowsOpenTheContents_data();
}

void TstHelpBook::helpBesideTheProgramOpens()
{
    QFETCH(QString, language);
    // Picks the book whose code is the row's language; the English row sets English, as cleanup
    // does anyway.
    for (const Book &book : Books)
        if (language == QLatin1String(book.code))
            QVERIFY(SetDictionaryLanguage(book.language));
    RecordingMessageService messages;
    OpenedUrls browser;
    // Without a folder argument the help beside the program is used. The topic leads to
    // options.html, then the call with no topic leads to the contents, and the check expects that
    // order.
    ShowHelpFile(QStringLiteral("TfrmNewOptions"));
    ShowHelpFile();
    QCOMPARE(browser.files(),
             (QStringList{shippedHelp(language) + "options.html", shippedHelp(language) + "index.html"}));
    QCOMPARE(messages.texts(), QStringList{});
}

QTEST_MAIN(TstHelpBook)
#include "tst_helpbook.moc"
