// Translating a built form: each kind of component, a whole form with its
// captions, hints and children, and the forms that translate themselves.

#include "core/forms/kavelundshow.h"
#include "core/forms/splash.h"
#include "core/forms/translateform.h"
#include "core/translation.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

// Language values handed to SetDictionaryLanguage; every test checks that the call returns true
// before relying on the dictionary.
const int German = 8;
const int French = 7;

// Builds one object of a kind with a text, and reads its text back.
std::unique_ptr<QObject> makeComponent(const QString &kind, const QString &text)
{
    // Kinds match the first column of translateComponent_data; an unknown kind yields nullptr,
    // which translateComponent stops on with QVERIFY before translating anything.
    if (kind == "label")
        return std::make_unique<QLabel>(text);
    if (kind == "check box")
        return std::make_unique<QCheckBox>(text);
    if (kind == "push button")
        return std::make_unique<QPushButton>(text);
    if (kind == "radio button")
        return std::make_unique<QRadioButton>(text);
    // QToolButton and both dialog kinds have no constructor taking a text, so the text is set
    // after construction; for the dialogs it becomes the window title.
    if (kind == "tool button") {
        auto b = std::make_unique<QToolButton>();
        b->setText(text);
        return b;
    }
    if (kind == "action")
        return std::make_unique<QAction>(text);
    if (kind == "menu")
        return std::make_unique<QMenu>(text);
    if (kind == "memo")
        return std::make_unique<QPlainTextEdit>(text);
    if (kind == "line edit")
        return std::make_unique<QLineEdit>(text);
    // A plain QDialog is the control case: its row expects TranslateComponent to leave its title
    // as it was.
    if (kind == "plain dialog") {
        auto d = std::make_unique<QDialog>();
        d->setWindowTitle(text);
        return d;
    }
    // Built with a null parent so the unique_ptr alone owns it; its caption, unlike a plain
    // dialog's, is expected to be translated.
    if (kind == "message window") {
        auto d = std::make_unique<TfrmKavelundShow>(nullptr);
        d->setWindowTitle(text);
        return d;
    }
    return nullptr;
}

// Reads back the text makeComponent set; casts go from the specific classes down, since every kind
// but the action is also a QWidget and would otherwise fall through to windowTitle.
QString textOf(QObject *o)
{
    if (auto *l = qobject_cast<QLabel *>(o))
        return l->text();
    // One branch covers the check box, push, radio and tool button rows.
    if (auto *b = qobject_cast<QAbstractButton *>(o))
        return b->text();
    if (auto *a = qobject_cast<QAction *>(o))
        return a->text();
    // Tested before the QWidget fallback because a menu's text is its title, not its window title.
    if (auto *m = qobject_cast<QMenu *>(o))
        return m->title();
    if (auto *p = qobject_cast<QPlainTextEdit *>(o))
        return p->toPlainText();
    if (auto *e = qobject_cast<QLineEdit *>(o))
        return e->text();
    // Reached by the two dialog kinds, whose text was set as the window title.
    if (auto *w = qobject_cast<QWidget *>(o))
        return w->windowTitle();
    // Only a non-widget that is none of the above gets here; the empty string then fails any row
    // whose expected text is non-empty.
    return QString();
}

} // namespace

class TstTranslateForm : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void translateComponent_data();
    void translateComponent();
    void translateFormCoversCaptionHintsAndChildren();
    void translatingAgainStartsFromTheEnglish();
    void splashIsTranslated();
    void messageWindowIsTranslated();
};

void TstTranslateForm::cleanup()
{
    // Runs after every test function, even one that failed part way, so a German or French
    // dictionary chosen by one test does not carry into the next.
    SetDictionaryLanguage(LanguageEnglish);
}

// Each row gives the kind to build, the English text it starts with, and the German text expected
// after TranslateComponent; rows whose expected text equals the starting text check what must stay
// untranslated.
void TstTranslateForm::translateComponent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addRow("label") << "label" << "Please select your language:" << "Bitte wählen Sie Ihre Sprache:";
    // A text that is only the PROGRAM_NAME term is replaced as a whole by the program's name.
    QTest::addRow("label with term only") << "label" << "PROGRAM_NAME" << "Purvexa";
    QTest::addRow("check box") << "check box" << "Show Tips at Startup" << "Tipps beim Start anzeigen";
    QTest::addRow("push button") << "push button" << "Cancel" << "Abbrechen";
    QTest::addRow("radio button") << "radio button" << "Yes" << "Ja";
    QTest::addRow("tool button") << "tool button" << "No" << "Nein";
    QTest::addRow("menu item") << "action" << "Hide Completed" << "Abgeschlossene ausblenden";
    QTest::addRow("submenu") << "menu" << "Select Language..." << "Sprache auswählen...";
    QTest::addRow("memo") << "memo" << "PROGRAM_NAME" << "Purvexa";
    QTest::addRow("message window caption") << "message window" << "PROGRAM_NAME" << "Purvexa";
    // A line edit holds what the user typed, so its text stays unchanged although it contains a
    // translatable word and a term.
    QTest::addRow("edit left alone") << "line edit" << "Yes PROGRAM_NAME" << "Yes PROGRAM_NAME";
    // Only the program's own message window has its caption translated; a plain QDialog keeps its
    // title.
    QTest::addRow("other form's caption left alone") << "plain dialog" << "PROGRAM_NAME" << "PROGRAM_NAME";
}

void TstTranslateForm::translateComponent()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QVERIFY(SetDictionaryLanguage(German));
    // The unique_ptr keeps ownership throughout, so each row's object is destroyed at the end of
    // the row even when the comparison fails.
    std::unique_ptr<QObject> component = makeComponent(kind, text);
    QVERIFY(component);
    TranslateComponent(component.get());
    QCOMPARE(textOf(component.get()), expected);
}

// Texts sit at different depths: the dialog title, a group box title, a label and check box inside
// the box, tool tips, a button, and a menu with one item that is parented to the form but never
// placed in its layout.
void TstTranslateForm::translateFormCoversCaptionHintsAndChildren()
{
    QVERIFY(SetDictionaryLanguage(German));
    QDialog form;
    form.setWindowTitle("Select Language");
    auto *layout = new QVBoxLayout(&form);
    auto *box = new QGroupBox("Hide Cancelled", &form);
    auto *label = new QLabel("Please select your language:", box);
    label->setToolTip("PROGRAM_NAME");
    auto *check = new QCheckBox("Show Tips at Startup", box);
    check->setToolTip("Yes");
    // The accelerator marker must survive translation: "&Help" is expected to become "&Hilfe".
    auto *button = new QPushButton("&Help", &form);
    auto *menu = new QMenu("Select Language...", &form);
    QAction *item = menu->addAction("Hide Completed");
    layout->addWidget(box);
    layout->addWidget(button);

    TranslateForm(&form);
    QCOMPARE(form.windowTitle(), QString("Sprache auswählen"));
    QCOMPARE(box->title(), QString("Stornierte ausblenden"));
    QCOMPARE(label->text(), QString("Bitte wählen Sie Ihre Sprache:"));
    QCOMPARE(label->toolTip(), QString("Purvexa"));
    QCOMPARE(check->text(), QString("Tipps beim Start anzeigen"));
    QCOMPARE(check->toolTip(), QString("Ja"));
    QCOMPARE(button->text(), QString("&Hilfe"));
    QCOMPARE(menu->title(), QString("Sprache auswählen..."));
    // A menu's title and its menuAction text are checked separately, both expected in German.
    QCOMPARE(menu->menuAction()->text(), QString("Sprache auswählen..."));
    QCOMPARE(item->text(), QString("Abgeschlossene ausblenden"));
}

// Translates one form three times, German, French, then English, and expects each pass to start
// from the texts the form had before the first pass rather than from the previous language.
void TstTranslateForm::translatingAgainStartsFromTheEnglish()
{
    QVERIFY(SetDictionaryLanguage(German));
    QDialog form;
    form.setWindowTitle("Select Language");
    auto *label = new QLabel("Please select your language:", &form);
    // The program replaces this label's text after the first pass; the later passes must keep that
    // replacement.
    auto *status = new QLabel("Yes", &form);
    auto *tabs = new QTabWidget(&form);
    tabs->addTab(new QWidget(tabs), "Cancel");
    auto *bar = new QToolBar("Show Tips at Startup", &form);
    auto *hide = new QAction("Hide Completed", &form);
    bar->addAction(hide);
    // The toolbar creates a QToolButton for the action; its text is expected to follow the
    // action's translation.
    auto *toolButton = qobject_cast<QToolButton *>(bar->widgetForAction(hide));
    QVERIFY(toolButton);
    auto *menu = new QMenu("Select Language...", &form);
    // A toolbar's drop-down: an action with an untitled menu of its own.
    auto *dropDown = new QAction("Hide Cancelled", &form);
    dropDown->setMenu(new QMenu(&form));
    // A list a screen reader knows only by its accessible name.
    auto *list = new QListWidget(&form);
    // Accessible names are translated like visible texts.
    list->setAccessibleName("Select Language");
    TranslateForm(&form);
    QCOMPARE(label->text(), QString("Bitte wählen Sie Ihre Sprache:"));
    QCOMPARE(list->accessibleName(), QString("Sprache auswählen"));
    QCOMPARE(tabs->tabText(0), QString("Abbrechen"));
    QCOMPARE(bar->windowTitle(), QString("Tipps beim Start anzeigen"));
    QCOMPARE(hide->text(), QString("Abgeschlossene ausblenden"));
    QCOMPARE(toolButton->text(), QString("Abgeschlossene ausblenden"));
    QCOMPARE(dropDown->text(), QString("Stornierte ausblenden"));
    // The program sets a text of its own, and adds a label, after the form was translated.
    status->setText("Anna");
    // Created only after the first pass, so the French pass leaves its English text as it is.
    auto *later = new QLabel("No", &form);

    QVERIFY(SetDictionaryLanguage(French));
    TranslateForm(&form);
    QCOMPARE(form.windowTitle(), QString("Choisir la langue"));
    QCOMPARE(label->text(), QString("Veuillez choisir votre langue :"));
    QCOMPARE(tabs->tabText(0), QString("Annuler"));
    QCOMPARE(bar->windowTitle(), QString("Afficher les astuces au démarrage"));
    // The toolbar's toggle-view action is expected to carry the French toolbar title too.
    QCOMPARE(bar->toggleViewAction()->text(), QString("Afficher les astuces au démarrage"));
    QCOMPARE(hide->text(), QString("Masquer les terminées"));
    QCOMPARE(toolButton->text(), QString("Masquer les terminées"));
    QCOMPARE(menu->title(), QString("Choisir la langue..."));
    QCOMPARE(dropDown->text(), QString("Masquer les annulées"));
    QCOMPARE(list->accessibleName(), QString("Choisir la langue"));
    QCOMPARE(status->text(), QString("Anna"));
    QCOMPARE(later->text(), QString("No"));

    // Returning to English restores every starting text.
    QVERIFY(SetDictionaryLanguage(LanguageEnglish));
    TranslateForm(&form);
    QCOMPARE(form.windowTitle(), QString("Select Language"));
    QCOMPARE(label->text(), QString("Please select your language:"));
    QCOMPARE(tabs->tabText(0), QString("Cancel"));
    QCOMPARE(hide->text(), QString("Hide Completed"));
    QCOMPARE(dropDown->text(), QString("Hide Cancelled"));
    QCOMPARE(list->accessibleName(), QString("Select Language"));
}

// The splash is expected to come up already translated, with no TranslateForm call in the test;
// its window title is the program's name.
void TstTranslateForm::splashIsTranslated()
{
    QVERIFY(SetDictionaryLanguage(German));
    TfrmSplash splash;
    QCOMPARE(splash.lblVersion->text(), QString("Version 4.0.0"));
    QCOMPARE(splash.lblBuild->text(), QString("Build-Nummer 0197"));
    QCOMPARE(splash.windowTitle(), QString("Purvexa"));
}

// Same check for the message window under French; "OK" reads the same in both languages, so the
// other buttons are the ones that show a change.
void TstTranslateForm::messageWindowIsTranslated()
{
    QVERIFY(SetDictionaryLanguage(French));
    TfrmKavelundShow show(nullptr);
    QCOMPARE(show.windowTitle(), QString("Purvexa"));
    QCOMPARE(show.btnHelp->text(), QString("&Aide"));
    QCOMPARE(show.btnYes->text(), QString("Oui"));
    QCOMPARE(show.btnOK->text(), QString("OK"));
}

QTEST_MAIN(TstTranslateForm)
#include "tst_translateform.moc"
