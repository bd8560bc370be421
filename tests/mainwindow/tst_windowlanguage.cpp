// The main window's own texts in the chosen language: at start, after the
// language command, and back in English; texts the program set itself are
// left as they are; the menu bar's Alt keys differ in every language.

#include "core/appglobals.h"
#include "core/forms/selectlanguage.h"
#include "core/translation.h"
#include "mainwindow/mainwindow.h"
#include "platform/inifile.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testsupport.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

const int French = 7;
const int German = 8;

// The text a part of the window shows, found as "kind:objectName[:index]".
QString shownText(TfrmMainKavelundPurvexa &w, const QString &where)
{
    const QStringList part = where.split(QLatin1Char(':'));
    const QString kind = part.value(0);
    const QString name = part.value(1);
    const int index = part.value(2).toInt();
    const QString missing = QStringLiteral("<no ") + where + QLatin1Char('>');
    if (kind == QLatin1String("command"))
        return w.command(name) ? w.command(name)->text() : missing;
    if (kind == QLatin1String("menu"))
        return w.menu(name) ? w.menu(name)->title() : missing;
    if (kind == QLatin1String("menubar")) {
        for (QAction *a : w.menuBar()->actions())
            if (a->menu() && a->menu() == w.menu(name))
                return a->text();
        return missing;
    }
    if (kind == QLatin1String("action")) {
        auto *a = w.findChild<QAction *>(name);
        return a ? a->text() : missing;
    }
    if (kind == QLatin1String("tabbar")) {
        auto *tabs = w.findChild<QTabBar *>(name);
        return tabs ? tabs->tabText(index) : missing;
    }
    if (kind == QLatin1String("tabwidget")) {
        auto *tabs = w.findChild<QTabWidget *>(name);
        return tabs ? tabs->tabText(index) : missing;
    }
    if (kind == QLatin1String("label")) {
        auto *l = w.findChild<QLabel *>(name);
        return l ? l->text() : missing;
    }
    if (kind == QLatin1String("button")) {
        auto *b = w.findChild<QAbstractButton *>(name);
        return b ? b->text() : missing;
    }
    if (kind == QLatin1String("toolbar")) {
        auto *bar = w.findChild<QToolBar *>(name);
        return bar ? bar->windowTitle() : missing;
    }
    return missing;
}

} // namespace

class TstWindowLanguage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();
    void textsSetByTheProgramStay();
    void menuBarAccessKeysAreDistinct();

private:
    // Runs the language command and picks the language in its chooser.
    void chooseLanguage(TfrmMainKavelundPurvexa &w, int language);
};

void TstWindowLanguage::init()
{
    App().AppDataFolder = QDir::homePath() + "/.config/Purvexa/";
    App().DocumentsFolder = QDir::homePath() + "/Documents/Purvexa/";
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder);
    QFile::remove(App().AppDataFolder + "KavelundPurvexa.ini");
    TestSupport::writeTestProfile(App().AppDataFolder);
    IniFile ini(App().AppDataFolder + "KavelundPurvexa.ini");
    ini.writeInteger("Language", "LanguageCode", German);
    QVERIFY(ini.save());
    SetDictionaryLanguage(LanguageEnglish);
    App().ModalDepth = 0;
}

void TstWindowLanguage::cleanup()
{
    SetDictionaryLanguage(LanguageEnglish);
}

void TstWindowLanguage::chooseLanguage(TfrmMainKavelundPurvexa &w, int language)
{
    QAction *command = w.command("tbiSelectLanguage");
    QVERIFY(command);
    QVERIFY(command->isEnabled());
    bool chooserSeen = false;
    TestSupport::onNextModal([&chooserSeen, language](QDialog *d) {
        if (auto *chooser = qobject_cast<TfrmSelectLanguage *>(d)) {
            chooserSeen = true;
            chooser->setSelectedLanguage(language);
            chooser->btnOK->click();
        }
    });
    command->trigger();
    QVERIFY(chooserSeen);
    QCOMPARE(CurrentDictionaryLanguage(), language);
}

void TstWindowLanguage::textsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("french");
    QTest::addRow("menu item") << "command:tbiShowCompletedOrders" << "Hide Completed" << "Abgeschlossene ausblenden"
                               << "Masquer les terminées";
    QTest::addRow("menu item in a submenu") << "command:tbiSelectLanguage" << "Select Language..." << "Sprache auswählen..."
                                            << "Choisir la langue...";
    QTest::addRow("menu title") << "menu:tbsFile" << "&File" << "&Datei" << "&Fichier";
    QTest::addRow("orders menu title") << "menubar:tbsOrders" << "&Quotes/Orders" << "Angebote/&Bestellungen"
                                       << "&Devis/Commandes";
    QTest::addRow("menu bar entry a toolbar button opens too") << "menubar:tbsReports" << "&Reports" << "Be&richte"
                                                               << "&Rapports";
    QTest::addRow("submenu title") << "menu:tbsMenuSort" << "Sort By..." << "Sortieren nach..." << "Trier par...";
    QTest::addRow("order list tab") << "tabbar:OrderTreeTabs:2" << "Quote Requests" << "Angebotsanfragen"
                                    << "Demandes de devis";
    QTest::addRow("panel tab") << "tabwidget:pgcInfo:0" << "Suppliers" << "Lieferanten" << "Fournisseurs";
    QTest::addRow("summary tab") << "tabwidget:pgcOrderSummary:0" << "Summary" << "Übersicht" << "Résumé";
    QTest::addRow("label") << "label:lblTasks" << "Click for new Memo" << "Klicken für neue Notiz"
                           << "Cliquez pour un nouveau mémo";
    QTest::addRow("toolbar button with a drop-down") << "command:tbsToolbarReports" << "Reports" << "Berichte" << "Rapports";
    QTest::addRow("toolbar title") << "toolbar:tbMain" << "Orders" << "Bestellungen" << "Commandes";
    QTest::addRow("order list search button") << "button:tbsSearch" << "Full Search" << "Volltextsuche" << "Recherche complète";
    QTest::addRow("order list search option") << "action:tbiSearchNow" << "Search Now..." << "Jetzt suchen..."
                                              << "Rechercher maintenant...";
    QTest::addRow("order list FindFast label") << "label:lblOrderTreeFindFast" << "FindFast" << "Schnellsuche"
                                               << "Recherche rapide";
    QTest::addRow("order list find button") << "button:btnOrderTreeSearch" << "Find" << "Suchen" << "Rechercher";
}

void TstWindowLanguage::textsFollowTheLanguage()
{
    QFETCH(QString, where);
    QFETCH(QString, english);
    QFETCH(QString, german);
    QFETCH(QString, french);
    RecordingMessageService messages;
    TfrmMainKavelundPurvexa w;
    QCOMPARE(CurrentDictionaryLanguage(), German);
    QCOMPARE(shownText(w, where), german);
    // Each change translates from the English, not from the text shown.
    chooseLanguage(w, French);
    QCOMPARE(shownText(w, where), french);
    chooseLanguage(w, LanguageEnglish);
    QCOMPARE(shownText(w, where), english);
    chooseLanguage(w, German);
    QCOMPARE(shownText(w, where), german);
}

void TstWindowLanguage::textsSetByTheProgramStay()
{
    RecordingMessageService messages;
    TfrmMainKavelundPurvexa w;
    QCOMPARE(shownText(w, "label:lblCurrentUser"), QString("Nicht angemeldet"));
    const QString caption = w.windowTitle();
    QVERIFY(caption.startsWith("Purvexa "));
    w.showLoggedInUser("Anna Berg");
    chooseLanguage(w, French);
    QCOMPARE(shownText(w, "label:lblCurrentUser"), QString("Anna Berg"));
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(shownText(w, "label:lblTasks"), QString("Cliquez pour un nouveau mémo"));
}

void TstWindowLanguage::menuBarAccessKeysAreDistinct()
{
    RecordingMessageService messages;
    TfrmMainKavelundPurvexa w;
    const QStringList menus{"tbsFile",           "tbsView",    "tbsOrders", "tbsCustomers", "tbsProducts",
                            "tbsMenuActivities", "tbsReports", "tbsManage", "tbsTools",     "tbsHelp"};
    for (int language : {German, French, int(LanguageEnglish)}) {
        if (language != German)
            chooseLanguage(w, language);
        QHash<QKeySequence, QString> titleOfKey;
        QStringList shown;
        // Every menu of the bar, each with a key of its own.
        for (QAction *a : w.menuBar()->actions()) {
            if (!a->menu() || !a->isVisible())
                continue;
            shown << a->menu()->objectName();
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            QVERIFY2(!key.isEmpty(), qPrintable(QString("%1: %2 has no Alt key").arg(language).arg(a->text())));
            const QString seen = titleOfKey.value(key);
            QVERIFY2(seen.isEmpty(), qPrintable(QString("%1: %2 and %3 share %4").arg(language).arg(seen, a->text(),
                                                                                                     key.toString())));
            titleOfKey.insert(key, a->text());
        }
        QCOMPARE(shown, menus);
    }
}

QTEST_MAIN(TstWindowLanguage)
#include "tst_windowlanguage.moc"
