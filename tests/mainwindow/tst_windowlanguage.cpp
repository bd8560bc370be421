// The main window's own texts in the chosen language: at start, after the
// language command, and back in English; texts the program set itself are
// left as they are; the menu bar's Alt keys differ in every language. Each
// window opened in German and in French shows no English of the program's:
// no caption, hint, accessible name, list cell or entry that reads as in
// English, unless the dictionary keeps that word in the language. Messages
// that send the user to a menu name it as the menus show it. Qt's own
// dialogs speak the language too.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/newoptions.h"
#include "core/forms/optionsdatabaselockpage.h"
#include "core/forms/selectlanguage.h"
#include "core/translation.h"
#include "exchange/forms/importwizard.h"
#include "exchange/forms/supplierimport.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/completeorder.h"
#include "orders/forms/wizarditems.h"
#include "orders/orderitemsdata.h"
#include "orders/orderreferencedata.h"
#include "orders/orderwizard.h"
#include "platform/clock.h"
#include "platform/inifile.h"
#include "reference/defaultrows.h"
#include "reference/forms/addactivity.h"
#include "reference/forms/managesuppliers.h"
#include "support/dbrows.h"
#include "support/forms/fakeorderdocuments.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/modaldriver.h"
#include "support/forms/shownwindows.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>
#include <QTreeWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Checks that the main window and its dialogs show their texts in the language that the settings
// file or the language command chooses. shownText reads one part of the main window by a
// "kind:name[:index]" key. shownTexts walks every child object and records captions, hints,
// accessible texts, list cells and combo entries under paths that placeOf builds.
// windowShowsNoEnglish opens the same window twice through textsOfWindow, once in English and once
// in the language, and englishLeft keeps the texts that read the same under the same path and
// still hold words. Tests share the App() globals, the settings file and the process-wide
// dictionary language, which init and cleanup reset for every test. French and German are the
// language indices that the dictionary list and the settings file's LanguageCode use.
const int French = 7;
const int German = 8;

// The text a part of the window shows, found as "kind:objectName[:index]".
QString shownText(TfrmMainKavelundPurvexa &w, const QString &where)
{
    // Splits the key on colons. For example, "tabbar:OrderTreeTabs:2" gives kind "tabbar", name
    // "OrderTreeTabs" and index 2. A key with no third part makes value(2) empty, and toInt gives
    // 0, so the tab kinds then read the first tab.
    const QStringList part = where.split(QLatin1Char(':'));
    const QString kind = part.value(0);
    const QString name = part.value(1);
    const int index = part.value(2).toInt();
    // Every branch returns this text when the part is not found, so a QCOMPARE fails by showing
    // the key it could not find instead of dereferencing a null pointer.
    const QString missing = QStringLiteral("<no ") + where + QLatin1Char('>');
    if (kind == QLatin1String("command"))
        return w.command(name) ? w.command(name)->text() : missing;
    if (kind == QLatin1String("menu"))
        return w.menu(name) ? w.menu(name)->title() : missing;
    // Reads the text of the menu bar's own entry for the menu, matched by pointer, not the menu's
    // title. The rows test both kinds, for example "menubar:tbsOrders" and "menu:tbsFile".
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
    // QTabBar::tabText gives an empty string for an index out of range, so a wrong index fails the
    // comparison rather than crashing.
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
    // QAbstractButton covers push, tool, check and radio buttons, so "button:" keys find tool
    // buttons such as tbsSearch too.
    if (kind == QLatin1String("button")) {
        auto *b = w.findChild<QAbstractButton *>(name);
        return b ? b->text() : missing;
    }
    // A toolbar's title is its window title, which Qt shows when it lists the toolbars.
    if (kind == QLatin1String("toolbar")) {
        auto *bar = w.findChild<QToolBar *>(name);
        return bar ? bar->windowTitle() : missing;
    }
    return missing;
}

// ---------------------------------------------------------------------------
// Every text a window shows its user, keyed by where it shows: the same key
// in a window of the same class made again in another language.
using ShownTexts = QMap<QString, QString>;

// Builds a path from the object up to, but not including, the window, with one
// "Class:objectName#n" step per level, where n counts the earlier siblings of the same class. For
// example, the third unnamed QLabel under a widget named page gives
// ".../QWidget:page#0/QLabel:#2". The path uses no pointers, so the same widget in a second window
// of the same class, built the same way, gets the same key. For the window itself the loop never
// runs and the path is empty.
QString placeOf(const QObject *o, const QObject *window)
{
    QStringList steps;
    for (const QObject *step = o; step && step != window; step = step->parent()) {
        int index = 0;
        if (const QObject *parent = step->parent())
            for (const QObject *sibling : parent->children()) {
                if (sibling == step)
                    break;
                // Only siblings of the same class count, so adding an object of another class in
                // front does not shift the index.
                index += sibling->metaObject() == step->metaObject() ? 1 : 0;
            }
        steps.prepend(QStringLiteral("%1:%2#%3")
                          .arg(QLatin1String(step->metaObject()->className()), step->objectName())
                          .arg(index));
    }
    return steps.join(QLatin1Char('/'));
}

// Blank and whitespace-only texts are not recorded, so an empty caption is never taken for shown
// text. A second insert under the same key replaces the first.
void addShown(ShownTexts &texts, const QString &where, const QString &text)
{
    if (!text.trimmed().isEmpty())
        texts.insert(where, text);
}

// Records the display text, tooltip and accessible text of every cell under keys such as
// "path[1,0]". It recurses only into the children of column-0 cells, where tree models hang child
// rows, so a child cell's key nests, as in "path[1,0][0,2]".
void addCells(ShownTexts &texts, const QString &where, const QAbstractItemModel *model, const QModelIndex &parent)
{
    for (int row = 0; row < model->rowCount(parent); ++row)
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex cell = model->index(row, column, parent);
            const QString at = QStringLiteral("%1[%2,%3]").arg(where).arg(row).arg(column);
            addShown(texts, at, cell.data(Qt::DisplayRole).toString());
            addShown(texts, at + QStringLiteral(" hint"), cell.data(Qt::ToolTipRole).toString());
            addShown(texts, at + QStringLiteral(" read"), cell.data(Qt::AccessibleTextRole).toString());
            if (column == 0)
                addCells(texts, at, model, cell);
        }
}

// The window heads the list, so its own hint and accessible texts are recorded under keys with an
// empty path, next to "title".
ShownTexts shownTexts(QWidget *window)
{
    ShownTexts texts;
    addShown(texts, QStringLiteral("title"), window->windowTitle());
    QList<QObject *> objects{window};
    objects += window->findChildren<QObject *>();
    for (QObject *o : objects) {
        const QString at = placeOf(o, window);
        // Qt's own scroll buttons of a tab bar are made with the window,
        // before its language is known.
        if (o->objectName().startsWith(QLatin1String("Scroll")) && qobject_cast<QTabBar *>(o->parent()))
            continue;
        // Actions give only their text and tooltip. Separators are skipped, since they show
        // nothing.
        if (auto *a = qobject_cast<QAction *>(o)) {
            if (a->isSeparator())
                continue;
            addShown(texts, at + QStringLiteral(" text"), a->text());
            addShown(texts, at + QStringLiteral(" hint"), a->toolTip());
            continue;
        }
        // Objects that are neither actions nor widgets, such as models and layouts, add nothing.
        auto *w = qobject_cast<QWidget *>(o);
        if (!w)
            continue;
        // Every widget gives its hint and accessible name and description before its
        // class-specific text.
        addShown(texts, at + QStringLiteral(" hint"), w->toolTip());
        addShown(texts, at + QStringLiteral(" name"), w->accessibleName());
        addShown(texts, at + QStringLiteral(" description"), w->accessibleDescription());
        // Only the first class that matches in this else-if chain adds its text. Combo boxes
        // therefore give their items and never fall through to the item-view branch below.
        if (auto *l = qobject_cast<QLabel *>(w))
            addShown(texts, at + QStringLiteral(" text"), l->text());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            addShown(texts, at + QStringLiteral(" text"), b->text());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            addShown(texts, at + QStringLiteral(" title"), g->title());
        else if (auto *m = qobject_cast<QMenu *>(w))
            addShown(texts, at + QStringLiteral(" title"), m->title());
        else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            // A line edit's current text is recorded along with its placeholder, so values the
            // program filled in are compared too.
            addShown(texts, at + QStringLiteral(" text"), e->text());
            addShown(texts, at + QStringLiteral(" placeholder"), e->placeholderText());
        } else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
            addShown(texts, at + QStringLiteral(" text"), p->toPlainText());
        else if (auto *t = qobject_cast<QTextEdit *>(w))
            addShown(texts, at + QStringLiteral(" text"), t->toPlainText());
        else if (auto *c = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                addShown(texts, at + QStringLiteral(" item %1").arg(i), c->itemText(i));
        else if (auto *tabs = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i) {
                // Each tab gives its text and its tooltip under separate numbered keys.
                addShown(texts, at + QStringLiteral(" tab %1").arg(i), tabs->tabText(i));
                addShown(texts, at + QStringLiteral(" tab hint %1").arg(i), tabs->tabToolTip(i));
            }
        else if (auto *bar = qobject_cast<QToolBar *>(w))
            addShown(texts, at + QStringLiteral(" title"), bar->windowTitle());
        else if (auto *view = qobject_cast<QAbstractItemView *>(w);
                 view && view->model() && !qobject_cast<QHeaderView *>(w)
                 && !qobject_cast<QComboBox *>(view->parentWidget() ? view->parentWidget()->parentWidget() : nullptr)) {
            const QAbstractItemModel *model = view->model();
            // Headings are taken from the model's horizontal header data for every column, whether
            // or not a header is visible.
            for (int column = 0; column < model->columnCount(); ++column)
                addShown(texts, at + QStringLiteral(" heading %1").arg(column),
                         model->headerData(column, Qt::Horizontal).toString());
            addCells(texts, at, model, QModelIndex());
        }
        // This is a separate check, not part of the chain, so a spin box also gives its
        // special-value text, which it shows at its minimum.
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            addShown(texts, at + QStringLiteral(" special"), spin->specialValueText());
    }
    return texts;
}

// A dictionary of the language as the program ships it.
class ShippedDictionary
{
public:
    // Looks up the language by index in DictionaryLanguages and loads the compiled dictionary
    // named by its code from resources. An index with no match leaves the translator empty and
    // loaded_ false.
    explicit ShippedDictionary(int language)
    {
        for (const DictionaryLanguage &l : DictionaryLanguages())
            if (l.index == language)
                loaded_ = translator_.load(QStringLiteral(":/i18n/purvexa_%1.qm").arg(QLatin1String(l.code)));
    }
    bool loaded() const { return loaded_; }
    // Whether the dictionary keeps the text as it is in the language ("OK").
    bool keeps(const QString &text) const
    {
        // QTranslator::translate returns a null string when the dictionary has no entry. The
        // result is therefore true only when the dictionary holds the text and translates it to
        // itself; an untranslated text gives false.
        return translator_.translate("Purvexa", text.toUtf8().constData()) == text;
    }

private:
    // Owns the loaded dictionary for as long as the object lives.
    QTranslator translator_;
    // Stays false unless a matching language was found and its file loaded.
    bool loaded_ = false;
};

// The texts shown alike in English and in the language that hold words:
// neither data of the test's own (each of `data` is taken out first), nor
// markup, numbers and signs, nor a word the dictionary keeps as it is.
QStringList englishLeft(const ShownTexts &english, const ShownTexts &shown, const ShippedDictionary &dictionary,
                        const QStringList &data)
{
    // Strips tags and named entities, so "<br>" or "&nbsp;" are not taken for English words.
    static const QRegularExpression markup(QStringLiteral("<[^>]*>|&[a-z]+;"));
    // A word is two or more Latin letters in a row, so numbers, signs and single letters such as
    // "x" are not reported.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    // Dates follow the system's regional settings, not the program's language.
    QStringList regional;
    // Collects the system locale's long and short month and day names, which are later stripped as
    // whole words.
    const QLocale system = QLocale::system();
    for (int i = 1; i <= 12; ++i)
        regional << system.monthName(i) << system.monthName(i, QLocale::ShortFormat);
    for (int i = 1; i <= 7; ++i)
        regional << system.dayName(i) << system.dayName(i, QLocale::ShortFormat);
    QStringList left;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        // Only texts identical to the English under the same key are checked. A key that exists
        // only in the language gets an empty English value and is skipped, and keys that exist
        // only in English are never visited.
        if (english.value(it.key()) != it.value() || dictionary.keeps(it.value()))
            continue;
        QString rest = it.value();
        rest.remove(markup);
        // Removes tokens that start with a slash at the start of the text or after whitespace, so
        // folder paths do not count as words.
        static const QRegularExpression path(QStringLiteral("(^|\\s)/\\S*"));
        rest.remove(path);
        // The data strings are removed as plain substrings. For example, "PO-00006" loses "PO-"
        // and leaves "00006", which holds no word.
        for (const QString &value : data)
            rest.remove(value);
        for (const QString &name : std::as_const(regional))
            rest.remove(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(name))));
        if (rest.contains(word))
            left << QStringLiteral("%1: \"%2\"").arg(it.key(), it.value());
    }
    return left;
}

} // namespace

// Each test builds its own window, so the language it starts in comes from the settings file as
// init or the test wrote it.
class TstWindowLanguage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();
    void textsSetByTheProgramStay();
    void headerDateInTheLanguage_data();
    void headerDateInTheLanguage();
    void menuBarAccessKeysAreDistinct();
    void windowShowsNoEnglish_data();
    void windowShowsNoEnglish();
    void messagesNameTheMenusAsShown_data();
    void messagesNameTheMenusAsShown();
    void refusalsNameTheMenusAsShown_data();
    void refusalsNameTheMenusAsShown();
    void supplierImportInTheLanguage_data();
    void supplierImportInTheLanguage();
    void removeDatabaseLockAsksInTheLanguage_data();
    void removeDatabaseLockAsksInTheLanguage();
    void qtDialogsSpeakTheLanguage();
    void fileDialogOpensInTheDataFolder();

private:
    // Runs the language command and picks the language in its chooser.
    void chooseLanguage(TfrmMainKavelundPurvexa &w, int language);
    // The texts of a window opened as a user of that language first sees it,
    // over a database of the program's first start with a few orders.
    ShownTexts textsOfWindow(int language, const QString &which);
};

// Points the data and documents folders at the home folder, then rewrites the settings file from
// the test profile with German as the language. The dictionary is set back to English, so a German
// window in a test shows that constructing the window switched the language. ModalDepth starts
// every test at zero.
void TstWindowLanguage::init()
{
    App().AppDataFolder = QDir::homePath() + "/.config/Purvexa/";
    App().DocumentsFolder = QDir::homePath() + "/Documents/Purvexa/";
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder);
    // Deleting the settings file first makes sure keys an earlier test wrote, such as the date
    // format that headerDateInTheLanguage sets, do not carry over.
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
    // The dictionary language is process-wide and tests switch it, so it is reset after every
    // test, including failed ones.
    SetDictionaryLanguage(LanguageEnglish);
}

void TstWindowLanguage::chooseLanguage(TfrmMainKavelundPurvexa &w, int language)
{
    // Fails the calling test if the language command is missing or disabled.
    QAction *command = w.command("tbiSelectLanguage");
    QVERIFY(command);
    QVERIFY(command->isEnabled());
    bool chooserSeen = false;
    // The handler has to be registered before the trigger, because trigger() blocks in the
    // chooser's modal loop until the dialog closes. A dialog of any other class is ignored, so
    // chooserSeen stays false and the test fails.
    TestSupport::onNextModal([&chooserSeen, language](QDialog *d) {
        if (auto *chooser = qobject_cast<TfrmSelectLanguage *>(d)) {
            chooserSeen = true;
            chooser->setSelectedLanguage(language);
            chooser->btnOK->click();
        }
    });
    command->trigger();
    QVERIFY(chooserSeen);
    // The dictionary language has to match afterwards, which confirms that OK applied the choice.
    QCOMPARE(CurrentDictionaryLanguage(), language);
}

void TstWindowLanguage::textsFollowTheLanguage_data()
{
    // Each row gives a shownText key and the expected text in every language. The German text is
    // checked first because init leaves German in the settings.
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
    // The window takes German from the settings that init wrote, at construction, before any
    // command runs.
    QCOMPARE(CurrentDictionaryLanguage(), German);
    QCOMPARE(shownText(w, where), german);
    // Each change translates from the English, not from the text shown.
    chooseLanguage(w, French);
    QCOMPARE(shownText(w, where), french);
    // Switching to English and then back to German checks that a switch from English works as well
    // as one between two other languages.
    chooseLanguage(w, LanguageEnglish);
    QCOMPARE(shownText(w, where), english);
    chooseLanguage(w, German);
    QCOMPARE(shownText(w, where), german);
}

void TstWindowLanguage::headerDateInTheLanguage_data()
{
    // The expected text of the header's date label for each language, with the clock and the date
    // format set in the settings.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("shown");
    QTest::addRow("English") << int(LanguageEnglish) << "14 Dec 2026";
    QTest::addRow("German") << int(German) << "14. Dez. 2026";
    QTest::addRow("French") << int(French) << QString::fromUtf8("14 d\u00e9c. 2026");
}

void TstWindowLanguage::headerDateInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, shown);
    IniFile ini(App().AppDataFolder + "KavelundPurvexa.ini");
    ini.writeInteger("Language", "LanguageCode", language);
    ini.writeInteger("Preferences", "MediumDateFormat", 1);
    QVERIFY(ini.save());
    // The clock is fixed so that the header shows a known day. It is reset before the comparison,
    // because a failing QCOMPARE returns at once and would leave the clock fixed for later tests.
    Clock::setNow(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    RecordingMessageService messages;
    TfrmMainKavelundPurvexa w;
    w.show();
    const QString header = shownText(w, "label:lblCurrentDay");
    w.hide();
    Clock::setNow(QDateTime());
    QCOMPARE(header, shown);
}

void TstWindowLanguage::textsSetByTheProgramStay()
{
    RecordingMessageService messages;
    TfrmMainKavelundPurvexa w;
    // Before any log-in, the user label shows the program's own German default.
    QCOMPARE(shownText(w, "label:lblCurrentUser"), QString("Nicht angemeldet"));
    const QString caption = w.windowTitle();
    QVERIFY(caption.startsWith("Purvexa "));
    // A name the program put in the label must survive a language switch, and so must the caption,
    // which is compared whole.
    w.showLoggedInUser("Anna Berg");
    chooseLanguage(w, French);
    QCOMPARE(shownText(w, "label:lblCurrentUser"), QString("Anna Berg"));
    QCOMPARE(w.windowTitle(), caption);
    // Confirms that the switch did reach the other texts, so the unchanged label is not just a
    // switch that never happened.
    QCOMPARE(shownText(w, "label:lblTasks"), QString("Cliquez pour un nouveau mémo"));
}

void TstWindowLanguage::menuBarAccessKeysAreDistinct()
{
    RecordingMessageService messages;
    TfrmMainKavelundPurvexa w;
    // The expected object names, in menu-bar order, of the menus that have to be visible in every
    // language.
    const QStringList menus{"tbsFile",           "tbsView",    "tbsOrders", "tbsCustomers", "tbsProducts",
                            "tbsMenuActivities", "tbsReports", "tbsManage", "tbsTools",     "tbsHelp"};
    // German is already active from the settings, so the command runs only for French and English.
    for (int language : {German, French, int(LanguageEnglish)}) {
        if (language != German)
            chooseLanguage(w, language);
        // A fresh map for each language, since the same Alt key may serve different menus in
        // different languages.
        QHash<QKeySequence, QString> titleOfKey;
        QStringList shown;
        // Every menu of the bar, each with a key of its own.
        for (QAction *a : w.menuBar()->actions()) {
            if (!a->menu() || !a->isVisible())
                continue;
            shown << a->menu()->objectName();
            // QKeySequence::mnemonic gives Alt plus the letter after "&", or an empty sequence if
            // the text has none. For example, "Angebote/&Bestellungen" gives Alt+B and "Be&richte"
            // gives Alt+R.
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            QVERIFY2(!key.isEmpty(), qPrintable(QString("%1: %2 has no Alt key").arg(language).arg(a->text())));
            const QString seen = titleOfKey.value(key);
            QVERIFY2(seen.isEmpty(), qPrintable(QString("%1: %2 and %3 share %4").arg(language).arg(seen, a->text(),
                                                                                                     key.toString())));
            titleOfKey.insert(key, a->text());
        }
        // Comparing the list catches a menu that is hidden, missing or out of order.
        QCOMPARE(shown, menus);
    }
}

namespace {

// Passed to useHomeFolders and to the new reminder, so both windows of a comparison are made at
// the same moment.
const QDateTime Now(QDate(2025, 6, 10), QTime(9, 30));

// The rows of the test's own: values, not the program's words.
// The rows and settings of the test's own, and names that read alike in
// every language (the carriers, the product's).
const QStringList FixtureData{"Birch Office Supplies and Furniture", "Alder Components", "Ghent", "Leeds", "Hex bolts M6",
                              "Washers M6", "Desks", "Head Office", "High St", "Anna", "Test Company", "Oak Ltd",
                              "Elm & Co", "Ann Smith", "Bob Jones", "ann@oak.com", "bob@birch.com", "suppliers.csv",
                              "PO-", "QR-", "Purvexa", "DHL", "TNT", "UPS", "FedEx"};

// A user of that language at the main window, logged in over an empty
// database; the language is in the settings before the window is made.
struct WindowInLanguage {
    static bool writeLanguage(int language)
    {
        TestSupport::useHomeFolders(Now);
        IniFile ini(App().AppDataFolder + "KavelundPurvexa.ini");
        ini.writeInteger("Language", "LanguageCode", language);
        return ini.save();
    }

    explicit WindowInLanguage(int language) : written(writeLanguage(language)) {}
    // The steps stop at the first failure: language written, database ready, window settings
    // pointed at the database, then log-in and load.
    bool started()
    {
        return written && db.isReady() && TestSupport::useWindowSettings(db.path()) && TestSupport::logInAndLoad(w);
    }

    bool written;
    TestDb::TempDatabase db{TestDb::TempDatabase::Empty};
    RecordingMessageService messages;
    TfrmMainKavelundPurvexa w;
};

// A file as a spreadsheet saves it, without titles.
const char *const SupplierFile = "\"Oak Ltd\",\"Ann Smith\",\"ann@oak.com\",\"555-1\"\r\n"
                                 "\"Elm & Co\",\"Bob Jones\",\"bob@birch.com\",\"555-2\"\r\n";

} // namespace

// Returns an empty map on any failure, which windowShowsNoEnglish reports as the window not
// opening. Both folders are removed first, so the English run leaves nothing for the run in the
// language.
ShownTexts TstWindowLanguage::textsOfWindow(int language, const QString &which)
{
    // A first start: nothing made by the run in another language before.
    QDir(QDir::homePath() + "/.config/Purvexa").removeRecursively();
    QDir(QDir::homePath() + "/Documents/Purvexa").removeRecursively();
    TestSupport::useHomeFolders(Now);
    IniFile ini(App().AppDataFolder + "KavelundPurvexa.ini");
    ini.writeInteger("Language", "LanguageCode", language);
    if (!ini.save())
        return {};
    TestDb::TempDatabase db(TestDb::TempDatabase::Empty);
    if (!db.isReady())
        return {};
    RecordingMessageService messages;
    TfrmMainKavelundPurvexa w;
    // The window has to have taken the language from the settings at construction, or comparing it
    // with English would prove nothing.
    if (CurrentDictionaryLanguage() != language || !TestSupport::useWindowSettings(db.path()))
        return {};
    // The rows a first start gives the database, in the language chosen.
    const bool firstStart = AddDefaultCarriersAndDeliveryPrices() && AddDefaultPurchasersAndPaymentMethods()
        && AddDefaultOrderUnits() && TestSupport::insertWizardBasics();
    // Adds two suppliers, two products of supplier 2, one order that takes the default payment
    // method and carrier as the first start stored them, and one line of that order. The values
    // match entries of FixtureData.
    const bool rows =
        DbRows::execOk("insert into Customers (SupplierID, CompanyName, AccountNumber, City) values "
                       "(1, 'Birch Office Supplies and Furniture', 'B-1', 'Ghent'), (2, 'Alder Components', 'A-1', 'Leeds')")
        && DbRows::execOk("insert into Products (ProductID, SupplierID, OrderCode, Description, Price, PriceCurrency1) "
                          "values (1, 2, 'A-100', 'Hex bolts M6', 20, '$'), (2, 2, 'A-200', 'Washers M6', 10, '$')")
        && DbRows::execOk("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, QuoteNumber, OrderName,"
                          " Quote, OrderCreationDate, QuoteDate, OrderDueDate, OrderCancelled, OrderCurrency,"
                          " MasterStatesID, PaymentMethod, DeliveryCourier) select 1, 2, 'PO-00006', '', 'Desks', 0,"
                          " '2025-05-28 09:00:00', null, '2025-09-30 00:00:00', 0, '$', 0, PaymentMethodDescription,"
                          " (select CompanyName from Carriers where CarrierDefault <> 0)"
                          " from PaymentMethod where PaymentMethodDefault <> 0")
        && DbRows::execOk("insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity) values (1, 1, 350, 2)");
    if (!firstStart || !rows || !TestSupport::logInAndLoad(w))
        return {};

    const WizardModes modes;
    TOrderWizard wizard(ProgramReferenceData(), TdmOrders::dbKavelund());
    FakeOrderDocuments documents;
    // Showing the window and processing events lets the work queued by showing it run before its
    // texts are read.
    auto shown = [](QWidget &window) {
        window.show();
        QCoreApplication::processEvents();
        return shownTexts(&window);
    };
    if (which == QLatin1String("main window")) {
        // Selects the order so that its row is selected when the texts are read.
        w.orderTree().SelectOrderByID(1);
        return shown(w);
    }
    if (which == QLatin1String("options")) {
        TfrmNewOptions options(nullptr);
        return shown(options);
    }
    if (which == QLatin1String("suppliers")) {
        TfrmManageCustomers suppliers(nullptr);
        return shown(suppliers);
    }
    if (which == QLatin1String("reminders")) {
        // The reminders dialog opens modally from the command, so its texts are read inside the
        // handler while it is open. It is then rejected to end the modal loop. If the handler
        // never runs, the empty map comes back.
        ShownTexts texts;
        TestSupport::onNextModal([&texts](QDialog *d) {
            texts = shownTexts(d);
            d->reject();
        });
        w.command(QStringLiteral("tbiManageActivities"))->trigger();
        return texts;
    }
    if (which == QLatin1String("new reminder")) {
        TfrmAddActivity reminder(nullptr);
        reminder.PrepareNewActivity(Now, 7);
        return shown(reminder);
    }
    // Both wizard steps share this setup: supplier 2 and one line of product 1. "order wizard step
    // 2" ends with "2" and gets the items step; any other name starting with "order wizard", such
    // as step 4, gets the completion summary.
    if (which.startsWith(QLatin1String("order wizard"))) {
        wizard.PrepareNewOrder(App().Settings, Now);
        if (!wizard.ChooseSupplier(2))
            return {};
        TOrderItem &line = wizard.order().addItem();
        line.ProductID = 1;
        line.OrderCode = QStringLiteral("A-100");
        line.Description = QStringLiteral("Hex bolts M6");
        line.Price = 20;
        line.Quantity = 2;
        if (which.endsWith(QLatin1String("2"))) {
            TfrmAddASubItem items(nullptr, wizard, modes, ProgramOrderItemsData());
            return shown(items);
        }
        TfrmCompleteOrder summary(nullptr, wizard, modes, documents);
        return shown(summary);
    }
    if (which == QLatin1String("supplier import mapping")) {
        // Writes the supplier file and then drives the import: file source, Next, no title row,
        // Next. Landing on any page other than the field mappings gives an empty map.
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("suppliers.csv")));
        if (!file.open(QIODevice::WriteOnly) || file.write(SupplierFile) < 0)
            return {};
        file.close();
        TfrmCustomerImport import(nullptr);
        import.sourceOptions.last()->setChecked(true);
        import.chooseFile(file.fileName());
        import.btnNext->click();
        import.cbFirstRowTitles->setChecked(false);
        import.btnNext->click();
        if (import.page() != TImportWizard::FieldMappings)
            return {};
        return shown(import);
    }
    // A window name that matches no branch gives an empty map.
    return {};
}

void TstWindowLanguage::windowShowsNoEnglish_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("window");
    // Two languages times eight windows give sixteen rows, named like "German: options".
    for (const auto &[name, language] : {std::pair{"German", German}, {"French", French}})
        for (const char *window : {"main window", "options", "suppliers", "order wizard step 2", "order wizard step 4",
                                   "supplier import mapping", "reminders", "new reminder"})
            QTest::addRow("%s: %s", name, window) << language << QString::fromLatin1(window);
}

void TstWindowLanguage::windowShowsNoEnglish()
{
    QFETCH(int, language);
    QFETCH(QString, window);
    // The dictionary used to excuse words it keeps unchanged is the one the checked language
    // ships.
    const ShippedDictionary dictionary(language);
    QVERIFY(dictionary.loaded());
    // Each call to textsOfWindow wipes the folders and builds a new database, so the English run
    // cannot affect the run in the language.
    const ShownTexts english = textsOfWindow(LanguageEnglish, window);
    QVERIFY2(!english.isEmpty(), "the window did not open in English");
    const ShownTexts shown = textsOfWindow(language, window);
    QVERIFY2(!shown.isEmpty(), "the window did not open in the language");
    const QStringList left = englishLeft(english, shown, dictionary, FixtureData);
    // Prints every leftover text with its key, so a failure shows exactly what still reads in
    // English.
    for (const QString &l : left)
        qWarning().noquote() << "English:" << l;
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1 texts in English").arg(left.size())));
}

void TstWindowLanguage::messagesNameTheMenusAsShown_data()
{
    // Each row expects its text as part of the only message the command shows, with each
    // language's own quotation marks.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("part");
    QTest::addRow("English: Contact Support") << int(LanguageEnglish) << "tbiSupport"
                                              << "Users may use the \"Help > Send Info to Support...\" menu option";
    QTest::addRow("German: Contact Support") << German << "tbiSupport"
                                             << "Über den Menüpunkt „Hilfe > Informationen an den Support senden...“";
    QTest::addRow("French: Contact Support") << French << "tbiSupport"
                                             << "l'option de menu « Aide > Envoyer des informations au support... »";
    QTest::addRow("English: Supplier List") << int(LanguageEnglish) << "tbiSupplierList"
                                            << "select the \"Suppliers > Manage Suppliers...\" menu option, then "
                                               "select the \"Preview List\" button";
    QTest::addRow("German: Supplier List") << German << "tbiSupplierList"
                                           << "„Lieferanten > Lieferanten verwalten...“";
    QTest::addRow("French: Supplier List") << French << "tbiSupplierList"
                                           << "« Fournisseurs > Gérer les fournisseurs... »";
    QTest::addRow("English: restore without a manual backup")
        << int(LanguageEnglish) << "tbiDatabaseRestore" << "Select the 'File > Database > Backup your Database...' option";
    QTest::addRow("German: restore without a manual backup")
        << German << "tbiDatabaseRestore" << "Wählen Sie den Menüpunkt 'Datei > Datenbank > Datenbank sichern...'";
    QTest::addRow("French: restore without a manual backup")
        << French << "tbiDatabaseRestore"
        << "Choisissez l'option de menu 'Fichier > Base de données > Sauvegarder votre base de données...'";
}

void TstWindowLanguage::messagesNameTheMenusAsShown()
{
    QFETCH(int, language);
    QFETCH(QString, command);
    QFETCH(QString, part);
    WindowInLanguage user(language);
    QVERIFY(user.started());
    const RecordingMessageService &messages = user.messages;
    QAction *action = user.w.command(command);
    QVERIFY(action && action->isEnabled());
    // A restore is an administrator's: the log-in comes first.
    bool loggedIn = false;
    if (command == QLatin1String("tbiDatabaseRestore")) {
        // Makes the named user the administrator and reloads the users, so the log-in the restore
        // command asks for can succeed. The handler records whether the dialog it saw was the
        // administrator log-in.
        QVERIFY(TestSupport::makeAnnaTheAdministrator() && user.w.userSession().LoadUsers());
        TestSupport::onNextModal([&loggedIn](QDialog *d) {
            loggedIn = d->objectName() == QLatin1String("TfrmUserAdminLogin");
            TestSupport::logInAsAdministrator(d);
        });
    }
    action->trigger();
    // The log-in must have been seen for the restore command and only for it.
    QCOMPARE(loggedIn, command == QLatin1String("tbiDatabaseRestore"));
    // Exactly one message, so the expected text cannot come from a second, unrelated message.
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY2(messages.texts().first().contains(part), qPrintable(messages.texts().first()));
}

void TstWindowLanguage::refusalsNameTheMenusAsShown_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("status");  // of the selected order
    QTest::addColumn<QString>("command"); // the command refused
    QTest::addColumn<QString>("item");    // the menu item the refusal names
    // Three languages times four refusals give twelve rows.
    const std::pair<const char *, int> languages[] = {
        {"English", LanguageEnglish}, {"German", German}, {"French", French}};
    for (const auto &[name, language] : languages) {
        QTest::addRow("%s: view a cancelled order", name)
            << language << "cancelled" << "tbiCustomerOrderReport" << "tbiRestoreOrder2";
        QTest::addRow("%s: edit a cancelled order", name)
            << language << "cancelled" << "tbiEditCustomerOrderBasics1" << "tbiRestoreOrder2";
        QTest::addRow("%s: received items of a cancelled order", name)
            << language << "cancelled" << "tbiEditReceivedOrderItems" << "tbiRestoreOrder2";
        QTest::addRow("%s: received items of an order on hold", name)
            << language << "on hold" << "tbiEditReceivedOrderItems" << "tbiMenuRemoveOrderOnHold";
    }
}

void TstWindowLanguage::refusalsNameTheMenusAsShown()
{
    QFETCH(int, language);
    QFETCH(QString, status);
    QFETCH(QString, command);
    QFETCH(QString, item);
    WindowInLanguage user(language);
    QVERIFY(user.started());
    // The supplier and the order go in after start-up, so the orders are reloaded and the tree
    // refilled before the order can be selected. A status of "cancelled" sets OrderCancelled to 1,
    // and "on hold" sets OrderOnHold to 1.
    QVERIFY(DbRows::execOk("insert into Customers (SupplierID, CompanyName) values (1, 'Alder Components')"));
    QVERIFY(DbRows::execOk(QStringLiteral("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, OrderName, "
                                          "Quote, OrderCreationDate, OrderCancelled, OrderOnHold, MasterStatesID) "
                                          "values (1, 1, 'PO-1', 'Bolts', 0, '2026-01-05 09:00:00', %1, %2, 0)")
                               .arg(status == "cancelled" ? 1 : 0)
                               .arg(status == "on hold" ? 1 : 0)));
    user.w.LoadOrders();
    user.w.FillOrderTree();
    QVERIFY(user.w.orderTree().SelectOrderByID(1));

    // The menu and the item as the menu bar shows them.
    QAction *target = user.w.command(item);
    QVERIFY(target);
    QString menuTitle;
    for (QAction *entry : user.w.menuBar()->actions())
        if (entry->menu() && entry->menu()->actions().contains(target))
            menuTitle = entry->text().remove('&');
    QVERIFY(!menuTitle.isEmpty());
    const QString path = menuTitle + " > " + target->text().remove('&');
    // Translated: neither the menu nor the item reads as in English.
    if (language != LanguageEnglish) {
        QVERIFY2(menuTitle != "Quotes/Orders", qPrintable(menuTitle));
        QVERIFY2(!path.endsWith(" > Restore...") && !path.endsWith(" > Remove from On-Hold..."), qPrintable(path));
    }
    // German uses low-high quotes, French uses guillemets with inner spaces, and English uses
    // straight double quotes, so the path must appear inside the quotes the language uses.
    const QString quoted = language == German ? "„" + path + "“"
        : language == French                  ? "« " + path + " »"
                                              : "\"" + path + "\"";

    // Records the windows opened during the trigger. A refusal must open none and show exactly one
    // message.
    TestSupport::ShownWindows shown;
    user.w.command(command)->trigger();
    QCOMPARE(shown.names(), QStringList());
    QCOMPARE(user.messages.texts().size(), 1);
    QVERIFY2(user.messages.texts().first().contains(quoted),
             qPrintable(user.messages.texts().first() + "\n" + quoted));
}

void TstWindowLanguage::supplierImportInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("actOption");  // the first source, naming the menu as shown
    QTest::addColumn<QStringList>("header"); // the mapping tree's columns
    QTest::addColumn<QStringList>("targets"); // what the columns "CompanyName" and "PostalCode" map to, shown
    QTest::addColumn<QString>("none");        // the unmapped cell, as the instruction names it
    QTest::addRow("German")
        << German
        << "ACT! (Hinweis: Verwenden Sie den Men\u00fcpunkt 'Lieferanten > Lieferanten aus ACT! importieren...', um "
           "Ihre ACT!-.dbf-Dateien zu importieren)"
        << QStringList{"Importiertes Feld", "Purvexa-Feld", "Feldnummer"} << QStringList{"Firmenname", "Postleitzahl"}
        << "(Keine)";
    QTest::addRow("French")
        << French
        << "ACT! (Remarque : utilisez l'option de menu 'Fournisseurs > Importer des fournisseurs depuis ACT!...' "
           "pour importer vos fichiers ACT! .dbf)"
        << QStringList{"Champ import\u00e9", "Champ Purvexa", "Num\u00e9ro de champ"}
        << QStringList{"Nom de la soci\u00e9t\u00e9", "Code postal"} << "(Aucun)";
}

void TstWindowLanguage::supplierImportInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, actOption);
    QFETCH(QStringList, header);
    QFETCH(QStringList, targets);
    QFETCH(QString, none);
    WindowInLanguage user(language);
    QVERIFY(user.started());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("suppliers.csv"));
    // This file has a title row, so "first row titles" is checked and the first row becomes the
    // column names.
    TestSupport::writeFile(path, "CompanyName,PostalCode,Phone\r\nOak Ltd,12345,555-1\r\n");

    QString shownOption, instruction;
    QStringList shownHeader, shownTargets;
    bool opened = false;
    QVERIFY(TestSupport::makeAnnaTheAdministrator());
    // The handler runs for the dialog the import command opens after the administrator log-in, and
    // rejects any dialog that is not the import. The first source option is read before the last
    // one is chosen.
    TestSupport::asAdministrator([&](QDialog *d) {
        auto *import = qobject_cast<TfrmCustomerImport *>(d);
        if (!import)
            return d->reject();
        opened = true;
        shownOption = import->sourceOptions.first()->text();
        import->sourceOptions.last()->setChecked(true);
        import->chooseFile(path);
        import->btnNext->click();
        import->cbFirstRowTitles->setChecked(true);
        import->btnNext->click();
        if (import->page() == TImportWizard::FieldMappings) {
            QTreeWidget *tree = import->tvFieldMappings;
            for (int c = 0; c < tree->columnCount(); ++c)
                shownHeader << tree->headerItem()->text(c);
            // The targets are read from column 1 of the first top-level item's children. The
            // file's three columns give two mapped names and then the unmapped marker for the
            // third.
            for (int i = 0; i < tree->topLevelItem(0)->childCount(); ++i)
                shownTargets << tree->topLevelItem(0)->child(i)->text(1);
            // The instruction names the unmapped cell in quotes.
            for (QLabel *label : import->findChildren<QLabel *>())
                if (label->text().contains(QLatin1String("'(")))
                    instruction = label->text();
        }
        d->reject();
    });
    user.w.command(QStringLiteral("tbiImport"))->trigger();
    // On failure, prints the messages, which may explain why the import never opened.
    QVERIFY2(opened, qPrintable(user.messages.texts().join("|")));
    QCOMPARE(shownOption, actOption);
    QCOMPARE(shownHeader, header);
    // Stored by their column names, shown by their names in the language.
    QCOMPARE(shownTargets, targets + QStringList{none});
    // The instruction has to quote the same unmapped marker the cell shows, in single quotes.
    QVERIFY2(instruction.contains(QStringLiteral("'%1'").arg(none)), qPrintable(instruction));
    QVERIFY2(instruction.contains(QLatin1String("Purvexa")), qPrintable(instruction));
    QVERIFY2(!instruction.contains(QLatin1String("Kavelund")), qPrintable(instruction));
}

void TstWindowLanguage::removeDatabaseLockAsksInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("question");
    // The full question, with CRLF line breaks, naming the lock's holder and the page that took
    // it.
    QTest::addRow("English") << int(LanguageEnglish)
                             << "Do you wish to remove the Database Lock?\r\n\r\n"
                                "The Database Lock is held by Anna for \"Options\".\r\n"
                                "It was taken by this program itself.\r\n\r\n\r\n"
                                "Please note that you may encounter errors if you remove the Database Lock while "
                                "another user is using Purvexa.";
    QTest::addRow("German") << German
                            << "M\u00f6chten Sie die Datenbanksperre aufheben?\r\n\r\n"
                               "Die Datenbanksperre wird von Anna f\u00fcr \u201eOptions\u201c gehalten.\r\n"
                               "Sie wurde von diesem Programm selbst gesetzt.\r\n\r\n\r\n"
                               "Bitte beachten Sie, dass Fehler auftreten k\u00f6nnen, wenn Sie die Datenbanksperre "
                               "aufheben, w\u00e4hrend ein anderer Benutzer Purvexa verwendet.";
    QTest::addRow("French") << French
                            << "Voulez-vous lever le verrou de la base de donn\u00e9es ?\r\n\r\n"
                               "Le verrou de la base de donn\u00e9es est d\u00e9tenu par Anna pour \u00ab Options \u00bb.\r\n"
                               "Il a \u00e9t\u00e9 pos\u00e9 par ce programme lui-m\u00eame.\r\n\r\n\r\n"
                               "Veuillez noter que des erreurs peuvent survenir si vous levez le verrou de la base de "
                               "donn\u00e9es pendant qu'un autre utilisateur utilise Purvexa.";
}

// Tools > Options, Networking and Sharing, "Remove Database Lock": the
// question reads in the language from its first word, answered No.
void TstWindowLanguage::removeDatabaseLockAsksInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, question);
    WindowInLanguage user(language);
    QVERIFY(user.started());
    // The settings have to mark the database as shared for this test.
    QVERIFY(App().Settings.SharedDatabase);
    bool opened = false;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *options = qobject_cast<TfrmNewOptions *>(d);
        if (!options)
            return d->reject();
        opened = true;
        // The answer is queued before the click, so the question is answered No and the lock
        // stays. Cancel then closes the options dialog and ends its modal loop.
        user.messages.answers << int(mrNo);
        options->databaseLockPage->btnRemoveDatabaseLock->click();
        options->btnCancel->click();
    });
    user.w.command(QStringLiteral("tbiOptions"))->trigger();
    QVERIFY(opened);
    // The list must hold only the question, so no other message was shown.
    QCOMPARE(user.messages.texts(), QStringList{question});
}

void TstWindowLanguage::qtDialogsSpeakTheLanguage()
{
    // Sets the dictionary directly, with no window. It passes only if setting the dictionary
    // language also gives Qt's own widgets their texts.
    for (const auto &[language, lookIn, cancel] :
         {std::tuple{German, "Suchen in:", "Abbrechen"}, {French, "Voir dans :", "Annuler"}}) {
        QVERIFY(SetDictionaryLanguage(language));
        QFileDialog files(nullptr, QStringLiteral("Select"));
        // The non-native dialog is Qt's own widget dialog, which has the lookInLabel and the
        // button box that the checks read.
        files.setOption(QFileDialog::DontUseNativeDialog);
        auto *label = files.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        QVERIFY(label);
        QCOMPARE(label->text(), QString::fromUtf8(lookIn));
        auto *buttons = files.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(cancel));
    }
}

void TstWindowLanguage::fileDialogOpensInTheDataFolder()
{
    // Sets up the home folders and makes sure the documents folder exists, so the dialog has a
    // real folder to open.
    TestSupport::useHomeFolders(Now);
    QDir().mkpath(App().DocumentsFolder);
    QFileDialog files(nullptr, QStringLiteral("Select"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    QString opened;
    // ChosenFile runs the dialog modally. The handler reads the folder it opened in and rejects
    // it, so ChosenFile must return an empty string.
    TestSupport::onNextModal([&opened](QDialog *d) {
        opened = qobject_cast<QFileDialog *>(d)->directory().absolutePath();
        d->reject();
    });
    QCOMPARE(ChosenFile(files), QString());
    QCOMPARE(opened, QDir(App().DocumentsFolder).absolutePath());
}

// Runs the test class's private slots as a Qt Test application, with init and cleanup around each
// one.
QTEST_MAIN(TstWindowLanguage)
#include "tst_windowlanguage.moc"
