// Help from the program: Help > Contents of the main window and the Help
// buttons of windows of each subsystem open their page of the help book
// beside the program in the browser, in the program's language (English,
// German, French); a window without a page of its own opens the contents.
// The menu paths each book names are those of the menus in its language.
// F1 in any window opens what its Help button opens: the window's page, or
// the contents for the main window and a window without a page of its own.

#include "core/appglobals.h"
#include "core/translation.h"
#include "core/forms/databaseinuse.h"
#include "core/forms/kavelundshow.h"
#include "core/forms/newoptions.h"
#include "core/forms/selectlanguage.h"
#include "documents/forms/mailwindowparts.h"
#include "documents/forms/sendmail.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/purvexaapplication.h"
#include "orders/forms/charttemplateforms.h"
#include "orders/forms/followupdialogs.h"
#include "platform/inifile.h"
#include "reference/forms/managelookup.h"
#include "reference/forms/managesuppliers.h"
#include "support/openedurls.h"
#include "support/recordingmessageservice.h"
#include "support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

namespace {

// The help book's folder of a language beside the program.
QString helpFolder(const QString &language)
{
    const QString top = QCoreApplication::applicationDirPath() + "/help/";
    return language.isEmpty() ? top : top + language + "/";
}

// The books, with the dictionary's index of their language.
void addLanguageColumns()
{
    QTest::addColumn<int>("dictionary");
    QTest::addColumn<QString>("language");
}
struct Book {
    const char *row;
    int dictionary;
    const char *folder;
};
const Book Books[] = {{"en", LanguageEnglish, ""}, {"de", 8, "de"}, {"fr", 7, "fr"}};

// A row per book and window, with the page the window's help opens.
struct WindowPage {
    const char *row, *window, *page;
};
template <size_t N>
void addWindowPageRows(const WindowPage (&cases)[N])
{
    addLanguageColumns();
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("page");
    for (const Book &book : Books)
        for (const WindowPage &c : cases)
            QTest::addRow("%s %s", book.row, c.row) << book.dictionary << QString::fromLatin1(book.folder)
                                                 << QString::fromLatin1(c.window) << QString::fromLatin1(c.page);
}

// The user's choice of language: in the settings, which the main window
// reads at its start, and in the dictionary, for windows opened on their own.
bool chooseLanguage(int dictionary)
{
    IniFile ini(App().AppDataFolder + "KavelundPurvexa.ini");
    ini.writeInteger("Language", "LanguageCode", dictionary);
    return ini.save() && SetDictionaryLanguage(dictionary);
}

// A window and its Help button.
struct HelpWindow {
    std::unique_ptr<QWidget> window;
    QPushButton *help = nullptr;
};

HelpWindow withButton(QWidget *window, QPushButton *help)
{
    return {std::unique_ptr<QWidget>(window), help};
}

const std::map<QString, std::function<HelpWindow()>> &windows()
{
    static const std::map<QString, std::function<HelpWindow()>> made = {
        {"options", [] { auto *w = new TfrmNewOptions(nullptr); return withButton(w, w->btnHelp); }},
        {"suppliers", [] { auto *w = new TfrmManageCustomers(nullptr); return withButton(w, w->btnHelp); }},
        {"delivery addresses",
         [] {
             auto *w = new TfrmManageLookup(nullptr);
             w->setTable(LookupTable::DeliveryAddresses);
             return withButton(w, w->btnHelp);
         }},
        {"chart templates", [] { auto *w = new TfrmManageOrderTemplates(nullptr); return withButton(w, w->btnHelp); }},
        {"invoices and payments", [] { auto *w = new TfrmInvoicesAndPayments; return withButton(w, w->btnHelp); }},
        {"plain e-mail",
         [] {
             auto *w = new TfrmSendMail(App().Settings, QSqlDatabase());
             return withButton(w, w->accountBar->btnHelp);
         }},
        {"database in use", [] { auto *w = new TfrmDatabaseInUse(nullptr); return withButton(w, w->btnHelp); }},
        {"notice", [] { auto *w = new TfrmKavelundShow(nullptr); return withButton(w, w->btnHelp); }},
        {"main window", [] { return withButton(new TfrmMainKavelundPurvexa, nullptr); }},
        {"language chooser", [] { return withButton(new TfrmSelectLanguage(nullptr), nullptr); }},
    };
    return made;
}

} // namespace

class TstHelpButtons : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void contentsOfTheHelpMenu_data();
    void contentsOfTheHelpMenu();
    void helpButtonOpensTheWindowsPage_data();
    void helpButtonOpensTheWindowsPage();
    void helpKeyOpensTheWindowsPage_data();
    void helpKeyOpensTheWindowsPage();
    void menuPathsOfTheHelpAreTheMenus_data();
    void menuPathsOfTheHelpAreTheMenus();
};

void TstHelpButtons::init()
{
    // A user whose settings ask no first-run questions.
    TestSupport::useFolders(QDir::homePath() + "/.config/Purvexa", QDir::homePath() + "/Documents/Purvexa");
    QVERIFY(QDir().mkpath(App().DocumentsFolder));
    TestSupport::writeTestProfile(App().AppDataFolder);
    App().ModalDepth = 0;
}

void TstHelpButtons::cleanup()
{
    SetDictionaryLanguage(LanguageEnglish);
}

void TstHelpButtons::contentsOfTheHelpMenu_data()
{
    addLanguageColumns();
    for (const Book &book : Books)
        QTest::addRow("%s", book.row) << book.dictionary << QString::fromLatin1(book.folder);
}

void TstHelpButtons::contentsOfTheHelpMenu()
{
    QFETCH(int, dictionary);
    QFETCH(QString, language);
    QVERIFY(chooseLanguage(dictionary));
    RecordingMessageService messages;
    OpenedUrls browser;
    TfrmMainKavelundPurvexa w;
    QCOMPARE(CurrentDictionaryLanguage(), dictionary);
    QAction *contents = w.command("tbiHelpContents");
    QVERIFY(contents);
    // Help needs no database: it works before the orders are loaded.
    QVERIFY(contents->isEnabled());
    contents->trigger();
    QCOMPARE(browser.files(), QStringList{helpFolder(language) + "index.html"});
    QVERIFY(QFileInfo(browser.files().value(0)).isFile());
    QCOMPARE(messages.texts(), QStringList{});
}

void TstHelpButtons::helpButtonOpensTheWindowsPage_data()
{
    const WindowPage cases[] = {
        {"Options", "options", "options.html"},
        {"Suppliers", "suppliers", "suppliers.html"},
        {"a lookup list", "delivery addresses", "lists.html"},
        {"chart templates", "chart templates", "charts.html"},
        {"Invoices & Payments", "invoices and payments", "orderlife.html"},
        {"plain e-mail, button of its account bar", "plain e-mail", "email.html"},
        {"database in use", "database in use", "sharing.html"},
        {"window without a page of its own", "notice", "index.html"},
    };
    addWindowPageRows(cases);
}

void TstHelpButtons::helpButtonOpensTheWindowsPage()
{
    QFETCH(int, dictionary);
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(QString, page);
    QVERIFY(chooseLanguage(dictionary));
    RecordingMessageService messages;
    OpenedUrls browser;
    HelpWindow made = windows().at(window)();
    QVERIFY(made.help);
    made.help->click();
    // The language's own page, and one the build has put there.
    QCOMPARE(browser.files(), QStringList{helpFolder(language) + page});
    QVERIFY(QFileInfo(helpFolder(language) + page).isFile());
    QCOMPARE(messages.texts(), QStringList{});
}

void TstHelpButtons::helpKeyOpensTheWindowsPage_data()
{
    const WindowPage cases[] = {
        {"main window", "main window", "index.html"},
        {"Options", "options", "options.html"},
        {"database in use", "database in use", "sharing.html"},
        {"plain e-mail, in its text", "plain e-mail", "email.html"},
        {"window without a page of its own", "notice", "index.html"},
        {"dialog without a Help button", "language chooser", "index.html"},
    };
    addWindowPageRows(cases);
}

void TstHelpButtons::helpKeyOpensTheWindowsPage()
{
    QFETCH(int, dictionary);
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(QString, page);
    QVERIFY(chooseLanguage(dictionary));
    RecordingMessageService messages;
    OpenedUrls browser;
    HelpWindow made = windows().at(window)();
    QWidget *w = made.window.get();
    if (auto *mail = qobject_cast<TfrmSendMail *>(w))
        mail->memEmail->setFocus();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Pressed where the keyboard is, as a user presses it.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus && (focus == w || w->isAncestorOf(focus)));
    QTest::keyClick(focus, Qt::Key_F1);
    QCOMPARE(browser.files(), QStringList{helpFolder(language) + page});
    QCOMPARE(messages.texts(), QStringList{});
}

void TstHelpButtons::menuPathsOfTheHelpAreTheMenus_data()
{
    contentsOfTheHelpMenu_data();
}

void TstHelpButtons::menuPathsOfTheHelpAreTheMenus()
{
    QFETCH(int, dictionary);
    QFETCH(QString, language);
    // The window's menus in the book's language, as a user of it reads them.
    QVERIFY(chooseLanguage(dictionary));
    RecordingMessageService messages;
    TfrmMainKavelundPurvexa w;
    QCOMPARE(CurrentDictionaryLanguage(), dictionary);
    auto caption = [](QString text) { return text.remove(QLatin1Char('&')); };
    QHash<QString, QMenu *> menuBar;
    for (QAction *a : w.menuBar()->actions())
        if (a->menu())
            menuBar.insert(caption(a->text()), a->menu());
    QVERIFY(menuBar.contains(caption(TranslateText("&Suppliers"))));
    // A path in bold that starts at the menu bar ("File > Print Setup...");
    // others name an Options page or a pop-up menu.
    static const QRegularExpression path(QStringLiteral("<b>([^<]*&gt;[^<]*)</b>"));
    QStringList wrong;
    int checked = 0;
    QDirIterator pages(helpFolder(language), {"*.html"}, QDir::Files);
    while (pages.hasNext()) {
        QFile page(pages.next());
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll()).replace(QLatin1Char('\n'), QLatin1Char(' '));
        for (const auto &m : path.globalMatch(html)) {
            const QStringList steps = m.captured(1).split(QStringLiteral("&gt;"));
            QMenu *menu = menuBar.value(steps.first().simplified());
            if (!menu)
                continue;
            ++checked;
            for (qsizetype i = 1; i < steps.size() && menu; ++i) {
                QAction *found = nullptr;
                for (QAction *a : menu->actions())
                    if (caption(a->text()) == steps[i].simplified())
                        found = a;
                if (!found)
                    wrong << QFileInfo(page.fileName()).fileName() + QStringLiteral(": ") + m.captured(1);
                menu = found && i + 1 < steps.size() ? found->menu() : nullptr;
            }
        }
    }
    QVERIFY(checked > 10);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

int main(int argc, char **argv)
{
    // The program's own application object, which F1 goes through.
    PurvexaApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstHelpButtons test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_helpbuttons.moc"
