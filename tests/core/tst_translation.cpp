#include "core/appglobals.h"
#include "core/forms/kavelundshow.h"
#include "core/forms/splash.h"
#include "core/translation.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

const int German = 8;
const int French = 7;
const int Spanish = 21;

// Builds one object of a kind with a text, and reads its text back.
std::unique_ptr<QObject> makeComponent(const QString &kind, const QString &text)
{
    if (kind == "label")
        return std::make_unique<QLabel>(text);
    if (kind == "check box")
        return std::make_unique<QCheckBox>(text);
    if (kind == "push button")
        return std::make_unique<QPushButton>(text);
    if (kind == "radio button")
        return std::make_unique<QRadioButton>(text);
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
    if (kind == "plain dialog") {
        auto d = std::make_unique<QDialog>();
        d->setWindowTitle(text);
        return d;
    }
    if (kind == "message window") {
        auto d = std::make_unique<TfrmKavelundShow>(nullptr);
        d->setWindowTitle(text);
        return d;
    }
    return nullptr;
}

QString textOf(QObject *o)
{
    if (auto *l = qobject_cast<QLabel *>(o))
        return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(o))
        return b->text();
    if (auto *a = qobject_cast<QAction *>(o))
        return a->text();
    if (auto *m = qobject_cast<QMenu *>(o))
        return m->title();
    if (auto *p = qobject_cast<QPlainTextEdit *>(o))
        return p->toPlainText();
    if (auto *e = qobject_cast<QLineEdit *>(o))
        return e->text();
    if (auto *w = qobject_cast<QWidget *>(o))
        return w->windowTitle();
    return QString();
}

} // namespace

class TstTranslation : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void substituteTerms_data();
    void substituteTerms();
    void selfNamingTranslationStops();
    void translateText_data();
    void translateText();
    void languages();
    void setDictionaryLanguage_data();
    void setDictionaryLanguage();
    void shippedFilesBelongToListedLanguages();
    void translateComponent_data();
    void translateComponent();
    void translateFormCoversCaptionHintsAndChildren();
    void splashIsTranslated();
    void messageWindowIsTranslated();
};

void TstTranslation::cleanup()
{
    SetDictionaryLanguage(LanguageEnglish);
}

void TstTranslation::substituteTerms_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addRow("term twice") << LanguageEnglish << "PROGRAM_NAME and PROGRAM_NAME" << "Purvexa and Purvexa";
    QTest::addRow("no term") << LanguageEnglish << "Nothing to replace, PROGRAM NAME" << "Nothing to replace, PROGRAM NAME";
    QTest::addRow("empty") << LanguageEnglish << "" << "";
    QTest::addRow("link name") << LanguageEnglish << "ACT_LINK_NAME_2" << "Enter Contact in Purvexa";
    QTest::addRow("link name translated") << German << "ACT_LINK_NAME_2 (PROGRAM_NAME)" << "Kontakt in Purvexa eintragen (Purvexa)";
    // The term substitution alone never translates.
    QTest::addRow("text itself untranslated") << German << "Yes, PROGRAM_NAME" << "Yes, Purvexa";
}

void TstTranslation::substituteTerms()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QVERIFY(SetDictionaryLanguage(language));
    QCOMPARE(SubstituteTerms(text), expected);
}

namespace {
// A dictionary whose link name brings its own term back.
class SelfNamingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QLatin1String(source) == QLatin1String("Enter Contact in Purvexa") ? QStringLiteral("ACT_LINK_NAME_2 x")
                                                                                   : QString();
    }
};
} // namespace

void TstTranslation::selfNamingTranslationStops()
{
    SelfNamingTranslator looping;
    QCoreApplication::installTranslator(&looping);
    const QString out = SubstituteTerms("ACT_LINK_NAME_2");
    QCoreApplication::removeTranslator(&looping);
    // The passes end; the term is still there after the last one.
    QVERIFY(out.startsWith("ACT_LINK_NAME_2 x"));
    QVERIFY(out.size() < 200);
}

void TstTranslation::translateText_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addRow("English") << LanguageEnglish << "Yes" << "Yes";
    QTest::addRow("German") << German << "Yes" << "Ja";
    QTest::addRow("French") << French << "Yes" << "Oui";
    QTest::addRow("translation with term") << German << "The PROGRAM_NAME language will be reset to English."
                                           << "Die Sprache von Purvexa wird auf Englisch zurückgesetzt.";
    QTest::addRow("not in the dictionary") << German << "PROGRAM_NAME has no such text" << "Purvexa has no such text";
    QTest::addRow("language without file") << Spanish << "Yes" << "Yes";
    QTest::addRow("accelerator kept") << German << "&Help" << "&Hilfe";
    QTest::addRow("case matters") << German << "yes" << "yes";
}

void TstTranslation::translateText()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QVERIFY(SetDictionaryLanguage(language));
    QCOMPARE(TranslateText(text), expected);
}

void TstTranslation::languages()
{
    const QStringList expected = {"English", "English", "Czech", "Danish", "Dutch", "Estonian", "Finnish", "French",
                                  "German", "Hungarian", "Latvian", "Lithuanian", "Norwegian", "Italian", "Icelandic",
                                  "Polish", "Portuguese", "Romanian", "Serbo-Croatian (Latin)", "Slovak", "Slovenian",
                                  "Spanish", "Swedish", "Turkish"};
    const auto &languages = DictionaryLanguages();
    QCOMPARE(int(languages.size()), 24);
    for (int i = 0; i < int(languages.size()); ++i) {
        QCOMPARE(languages[size_t(i)].index, i);
        QCOMPARE(QString(languages[size_t(i)].englishName), expected[i]);
    }
}

void TstTranslation::setDictionaryLanguage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("current");
    QTest::addRow("source language") << 0 << true << 0;
    QTest::addRow("English") << 1 << true << 1;
    QTest::addRow("German") << German << true << German;
    QTest::addRow("Turkish, no file") << 23 << true << 23;
    QTest::addRow("past the list") << 24 << false << LanguageEnglish;
    QTest::addRow("negative") << -1 << false << LanguageEnglish;
}

void TstTranslation::setDictionaryLanguage()
{
    QFETCH(int, index);
    QFETCH(bool, accepted);
    QFETCH(int, current);
    QVERIFY(SetDictionaryLanguage(LanguageEnglish));
    QCOMPARE(SetDictionaryLanguage(index), accepted);
    QCOMPARE(CurrentDictionaryLanguage(), current);
}

void TstTranslation::shippedFilesBelongToListedLanguages()
{
    QStringList codes;
    for (const DictionaryLanguage &l : DictionaryLanguages())
        codes << QString::fromLatin1(l.code);
    QStringList shipped;
    QDirIterator it(":/i18n", {"*.qm"});
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).completeBaseName();
        QVERIFY2(name.startsWith("purvexa_"), qPrintable(name));
        QVERIFY2(codes.contains(name.mid(8)), qPrintable(name));
        shipped << name;
    }
    QVERIFY(shipped.contains("purvexa_de"));
}

void TstTranslation::translateComponent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addRow("label") << "label" << "Please select your language:" << "Bitte wählen Sie Ihre Sprache:";
    QTest::addRow("label with term only") << "label" << "PROGRAM_NAME" << "Purvexa";
    QTest::addRow("check box") << "check box" << "Show Tips at Startup" << "Tipps beim Start anzeigen";
    QTest::addRow("push button") << "push button" << "Cancel" << "Abbrechen";
    QTest::addRow("radio button") << "radio button" << "Yes" << "Ja";
    QTest::addRow("tool button") << "tool button" << "No" << "Nein";
    QTest::addRow("menu item") << "action" << "Hide Completed" << "Abgeschlossene ausblenden";
    QTest::addRow("submenu") << "menu" << "Select Language..." << "Sprache auswählen...";
    QTest::addRow("memo") << "memo" << "PROGRAM_NAME" << "Purvexa";
    QTest::addRow("message window caption") << "message window" << "PROGRAM_NAME" << "Purvexa";
    QTest::addRow("edit left alone") << "line edit" << "Yes PROGRAM_NAME" << "Yes PROGRAM_NAME";
    QTest::addRow("other form's caption left alone") << "plain dialog" << "PROGRAM_NAME" << "PROGRAM_NAME";
}

void TstTranslation::translateComponent()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QVERIFY(SetDictionaryLanguage(German));
    std::unique_ptr<QObject> component = makeComponent(kind, text);
    QVERIFY(component);
    TranslateComponent(component.get());
    QCOMPARE(textOf(component.get()), expected);
}

void TstTranslation::translateFormCoversCaptionHintsAndChildren()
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
    QCOMPARE(menu->menuAction()->text(), QString("Sprache auswählen..."));
    QCOMPARE(item->text(), QString("Abgeschlossene ausblenden"));
}

void TstTranslation::splashIsTranslated()
{
    QVERIFY(SetDictionaryLanguage(German));
    TfrmSplash splash;
    QCOMPARE(splash.lblVersion->text(), QString("Version 4.0.0"));
    QCOMPARE(splash.lblBuild->text(), QString("Build-Nummer 0197"));
    QCOMPARE(splash.windowTitle(), QString("Purvexa"));
}

void TstTranslation::messageWindowIsTranslated()
{
    QVERIFY(SetDictionaryLanguage(French));
    TfrmKavelundShow show(nullptr);
    QCOMPARE(show.windowTitle(), QString("Purvexa"));
    QCOMPARE(show.btnHelp->text(), QString("&Aide"));
    QCOMPARE(show.btnYes->text(), QString("Oui"));
    QCOMPARE(show.btnOK->text(), QString("OK"));
}

QTEST_MAIN(TstTranslation)
#include "tst_translation.moc"
