// The information dialogs' rules and texts: the tutorial turns between its
// first and last page; the tip of the day opens on the tip one draw from 0 to
// 13 names, moved one back (the first tip twice as likely, never the last),
// and "New Tip" goes round; the copyright notices name every
// library and font the program ships with, and its licence. The page about
// the progress stages quotes a new order's stages by the names the program
// shows them in, in every language.

#include "core/translation.h"
#include "exchange/informationtexts.h"
#include "orders/progresschart.h"

#include <QTest>

#include <vector>

class TstInformationTexts : public QObject
{
    Q_OBJECT

private slots:
    void tutorialTurnsBetweenItsEnds();
    void firstTipFromTheDraw_data();
    void firstTipFromTheDraw();
    void firstTipIsTwiceAsLikelyAndNeverTheLast();
    void newTipGoesRound();
    void tipsAndPages();
    void stagesPageQuotesTheStagesAsShown_data();
    void stagesPageQuotesTheStagesAsShown();
    void copyrightNoticesNameWhatShips_data();
    void copyrightNoticesNameWhatShips();
};

void TstInformationTexts::tutorialTurnsBetweenItsEnds()
{
    // Seven pages, opening on the first; back() there must leave the page at 1 rather than go
    // below it.
    TutorialPager pager(7);
    QCOMPARE(pager.page(), 1);
    QVERIFY(!pager.canGoBack());
    QVERIFY(pager.canGoNext());
    pager.back();
    QCOMPARE(pager.page(), 1);
    // Ten steps where only six are possible: the four extra next() calls must stop at the last
    // page.
    for (int i = 0; i < 10; ++i)
        pager.next();
    QCOMPARE(pager.page(), 7);
    QVERIFY(!pager.canGoNext());
    QVERIFY(pager.canGoBack());
    QCOMPARE(pager.pageLabel(), QStringLiteral("Page 7 of 7"));
    pager.back();
    QCOMPARE(pager.page(), 6);
    QVERIFY(pager.canGoNext() && pager.canGoBack());
    QCOMPARE(pager.pageLabel(), QStringLiteral("Page 6 of 7"));
}

void TstInformationTexts::firstTipFromTheDraw_data()
{
    QTest::addColumn<int>("draw");
    QTest::addColumn<int>("tip");
    // Draws 0 and 1 both land on the first tip because the draw moves one back and stops at the
    // first; a draw of 7 gives index 6, shown as tip 7.
    QTest::addRow("0 is the first tip") << 0 << 1;
    QTest::addRow("1 is the first tip too") << 1 << 1;
    QTest::addRow("2 is the second tip") << 2 << 2;
    QTest::addRow("7 is the seventh tip") << 7 << 7;
    QTest::addRow("13 is the thirteenth tip") << 13 << 13;
}

void TstInformationTexts::firstTipFromTheDraw()
{
    QFETCH(int, draw);
    QFETCH(int, tip);
    // One draw from 0 to 13, moved one back.
    int asked = 0;
    // The lambda stands in for the random source: it records the bound the picker passes and
    // returns the row's draw, so asked == 14 shows the picker asks for as many values as there are
    // tips.
    TipPicker picker(14, [&](int bound) {
        asked = bound;
        return draw;
    });
    picker.pickFirst();
    QCOMPARE(asked, 14);
    // index() counts from 0, so adding 1 gives the number the label shows.
    QCOMPARE(picker.index() + 1, tip);
    QCOMPARE(picker.tipLabel(), QStringLiteral("Tip %1 of 14").arg(tip));
}

void TstInformationTexts::firstTipIsTwiceAsLikelyAndNeverTheLast()
{
    // Every draw once: the first tip comes up twice, the last never, every
    // other tip once.
    std::vector<int> shown(14, 0);
    // Each of the 14 possible draws once is the whole distribution, so the counts are exact rather
    // than sampled.
    for (int draw = 0; draw < 14; ++draw) {
        TipPicker picker(14, [draw](int) { return draw; });
        picker.pickFirst();
        ++shown[size_t(picker.index())];
    }
    QCOMPARE(shown, (std::vector<int>{2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
}

void TstInformationTexts::newTipGoesRound()
{
    // Returning bound - 1, the largest draw 13, gives index 12: the highest tip the draw can
    // reach, one short of the last.
    TipPicker picker(14, [](int bound) { return bound - 1; });
    picker.pickFirst();
    QCOMPARE(picker.index(), 12);
    QCOMPARE(picker.tipLabel(), QStringLiteral("Tip 13 of 14"));
    picker.next();
    QCOMPARE(picker.tipLabel(), QStringLiteral("Tip 14 of 14"));
    // next() past the last tip wraps to the first.
    picker.next();
    QCOMPARE(picker.index(), 0);
    QCOMPARE(picker.tipLabel(), QStringLiteral("Tip 1 of 14"));
    // show() with -1 or 14, outside 0 to 13, leaves the current index unchanged; 5 is taken.
    picker.show(-1);
    QCOMPARE(picker.index(), 0);
    picker.show(14);
    QCOMPARE(picker.index(), 0);
    picker.show(5);
    QCOMPARE(picker.index(), 5);
}

void TstInformationTexts::tipsAndPages()
{
    const std::vector<InfoPage> pages = TutorialPages();
    QCOMPARE(pages.size(), size_t(7));
    QCOMPARE(pages.front().title, QStringLiteral("Welcome to Purvexa!"));
    QCOMPARE(pages.back().title, QStringLiteral("Management of the Order Progress Stages"));
    QVERIFY(pages.back().text.contains(QStringLiteral("\"Order Placed,Goods Received.\"")));
    const std::vector<InfoPage> tips = TipsOfTheDay();
    QCOMPARE(tips.size(), size_t(14));
    QCOMPARE(tips.front().title, QStringLiteral("Import Your Suppliers from Outlook"));
    QCOMPARE(tips.back().title, QStringLiteral("Complete an Order Stage"));
    // Each page and tip must have text and no PROGRAM_NAME placeholder left in it; the title is
    // the failure message, so the bad entry is named.
    for (const InfoPage &p : pages)
        QVERIFY2(!p.text.isEmpty() && !p.text.contains(QStringLiteral("PROGRAM_NAME")), qPrintable(p.title));
    for (const InfoPage &t : tips)
        QVERIFY2(!t.text.isEmpty() && !t.text.contains(QStringLiteral("PROGRAM_NAME")), qPrintable(t.title));
}

namespace {

// The stages a new order starts with, in the language shown.
QStringList newOrderStages()
{
    TGraphicalStateChart chart;
    chart.LoadDefaultStages(QString(), false);
    QStringList titles;
    for (int i = 0; i < chart.count(); ++i)
        titles << chart.stage(i).StageTitle;
    return titles;
}

} // namespace

void TstInformationTexts::stagesPageQuotesTheStagesAsShown_data()
{
    QTest::addColumn<int>("language");
    QTest::addRow("German") << 8;
    QTest::addRow("French") << 7;
}

void TstInformationTexts::stagesPageQuotesTheStagesAsShown()
{
    QFETCH(int, language);
    // English first: which stage names the English page quotes, and at what position, decides what
    // the translated page must quote at the same position.
    QVERIFY(SetDictionaryLanguage(LanguageEnglish));
    const QStringList english = newOrderStages();
    const QString englishPage = TutorialPages().back().text;
    QVERIFY(SetDictionaryLanguage(language));
    const QStringList shown = newOrderStages();
    const QString page = TutorialPages().back().text;
    // Back to English before the comparisons, since a failing QCOMPARE leaves the slot and later
    // slots would otherwise run in the other language.
    SetDictionaryLanguage(LanguageEnglish);
    QCOMPARE(shown.size(), english.size());
    QStringList quoted;
    for (qsizetype i = 0; i < english.size(); ++i) {
        // Stages the English page does not quote are not checked in either language.
        if (!englishPage.contains(english.at(i)))
            continue;
        quoted << english.at(i);
        QVERIFY2(page.contains(shown.at(i)), qPrintable(shown.at(i) + QStringLiteral(" is not quoted: ") + page));
        QVERIFY2(!page.contains(english.at(i)), qPrintable(english.at(i) + QStringLiteral(" is quoted in English")));
    }
    // Guards against a loop that checked nothing: at least these two stages must have been quoted
    // in English.
    QVERIFY(quoted.contains(QStringLiteral("Order Placed")) && quoted.contains(QStringLiteral("Goods Received")));
}

void TstInformationTexts::copyrightNoticesNameWhatShips_data()
{
    QTest::addColumn<QStringList>("mentions");
    // The Qt entry names the version from qVersion(), so the notice must match the Qt the program
    // runs with.
    QTest::addRow("Qt, with its source and relinking")
        << QStringList{QStringLiteral("Qt ") + QString::fromLatin1(qVersion()), QStringLiteral("LGPL-3.0"),
                       QStringLiteral("https://download.qt.io/"), QStringLiteral("apt-get source qt6-base"),
                       QStringLiteral("replace them with your own build"), QStringLiteral("Qt Charts"),
                       QStringLiteral("GPL-3.0")};
    QTest::addRow("libcurl") << QStringList{QStringLiteral("libcurl "), QStringLiteral("curl licence")};
    QTest::addRow("libzip") << QStringList{QStringLiteral("libzip "), QStringLiteral("3-clause BSD")};
    // The two line breaks make zlib open a paragraph of its own, not only appear inside another
    // entry's text.
    QTest::addRow("zlib") << QStringList{QStringLiteral("\n\nzlib "), QStringLiteral("zlib licence")};
    QTest::addRow("SQLite") << QStringList{QStringLiteral("SQLite 3."), QStringLiteral("public domain")};
    QTest::addRow("OpenSSL") << QStringList{QStringLiteral("OpenSSL"), QStringLiteral("Apache License 2.0")};
    QTest::addRow("DejaVu") << QStringList{QStringLiteral("DejaVu fonts"), QStringLiteral("Bitstream Vera")};
    QTest::addRow("Liberation") << QStringList{QStringLiteral("Liberation fonts"),
                                               QStringLiteral("SIL Open Font License")};
    QTest::addRow("the program") << QStringList{QStringLiteral("Purvexa 4.0.0 (build 0197)")};
}

void TstInformationTexts::copyrightNoticesNameWhatShips()
{
    QFETCH(QStringList, mentions);
    const QString notices = CopyrightNoticesText();
    for (const QString &mention : mentions)
        QVERIFY2(notices.contains(mention), qPrintable(mention));
}

QTEST_GUILESS_MAIN(TstInformationTexts)
#include "tst_informationtexts.moc"
