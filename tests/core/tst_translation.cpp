// The dictionary: term substitution, translation, the list of languages and
// the choice of one (with its fall-back to English).

#include "core/appglobals.h"
#include "core/language.h"
#include "core/settings.h"
#include "core/translation.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTest>
#include <QTranslator>
#include "support/recordingmessageservice.h"

namespace {

// Each constant is a position in the list that languages() checks: 7 is French, 8 German, 21
// Spanish and 23 Turkish, so they must move if that list changes.
const int German = 8;
const int French = 7;
const int Spanish = 21;
const int Turkish = 23;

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
    void applyLanguageChoice_data();
    void applyLanguageChoice();
};

// Runs after every row: the English dictionary and default settings come back so a language chosen
// in one row cannot leak into the next, where for example a German dictionary left active would
// turn "Yes" into "Ja" in an English row.
void TstTranslation::cleanup()
{
    SetDictionaryLanguage(LanguageEnglish);
    App().Settings = TSettings();
}

void TstTranslation::substituteTerms_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Every occurrence of a term is replaced, not just the first, while text that only resembles a
    // term, with a space for the underscore, stays as it is.
    QTest::addRow("term twice") << LanguageEnglish << "PROGRAM_NAME and PROGRAM_NAME" << "Purvexa and Purvexa";
    QTest::addRow("no term") << LanguageEnglish << "Nothing to replace, PROGRAM NAME" << "Nothing to replace, PROGRAM NAME";
    QTest::addRow("empty") << LanguageEnglish << "" << "";
    QTest::addRow("link name") << LanguageEnglish << "ACT_LINK_NAME_2" << "Enter Contact in Purvexa";
    // The link-name term is looked up in the dictionary before it is substituted, and its German
    // text carries the program-name term, which is then replaced in turn.
    QTest::addRow("link name translated") << German << "ACT_LINK_NAME_2 (PROGRAM_NAME)" << "Kontakt in Purvexa eintragen (Purvexa)";
    // The term substitution alone never translates.
    QTest::addRow("text itself untranslated") << German << "Yes, PROGRAM_NAME" << "Yes, Purvexa";
}

void TstTranslation::substituteTerms()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Checking the return value matters: a refused language would leave the previous dictionary
    // active and make the comparison meaningless.
    QVERIFY(SetDictionaryLanguage(language));
    QCOMPARE(SubstituteTerms(text), expected);
}

namespace {
// A dictionary whose link name brings its own term back.
class SelfNamingTranslator : public QTranslator
{
public:
    // An empty QString tells Qt this translator has no entry, so any other lookup passes on to the
    // remaining translators.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        // The translation brings back the very term it replaced, so each substitution pass
        // recreates the work of the previous one and only a limit on passes can end it.
        return QLatin1String(source) == QLatin1String("Enter Contact in Purvexa") ? QStringLiteral("ACT_LINK_NAME_2 x")
                                                                                   : QString();
    }
};
} // namespace

void TstTranslation::selfNamingTranslationStops()
{
    SelfNamingTranslator looping;
    // Qt searches the translator installed last first, so this one answers lookups made inside
    // SubstituteTerms; it is removed at once so later tests see the normal dictionary.
    QCoreApplication::installTranslator(&looping);
    const QString out = SubstituteTerms("ACT_LINK_NAME_2");
    QCoreApplication::removeTranslator(&looping);
    // The passes end; the term is still there after the last one.
    QVERIFY(out.startsWith("ACT_LINK_NAME_2 x"));
    // Each replacement adds two characters, " x", so a bound on the length shows that the number
    // of passes was bounded.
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
    // Text with no dictionary entry comes back unchanged except for term substitution.
    QTest::addRow("not in the dictionary") << German << "PROGRAM_NAME has no such text" << "Purvexa has no such text";
    // Spanish is accepted as a choice even with no translation file, and text then stays English.
    QTest::addRow("language without file") << Spanish << "Yes" << "Yes";
    // The & accelerator marker is part of the lookup key and the German entry keeps its own.
    QTest::addRow("accelerator kept") << German << "&Help" << "&Hilfe";
    // The lookup is case-sensitive: "yes" misses the entry for "Yes".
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
    // Both index 0 and index 1 are named English; setDictionaryLanguage_data treats 0 as the
    // source language and 1 as English.
    const QStringList expected = {"English", "English", "Czech", "Danish", "Dutch", "Estonian", "Finnish", "French",
                                  "German", "Hungarian", "Latvian", "Lithuanian", "Norwegian", "Italian", "Icelandic",
                                  "Polish", "Portuguese", "Romanian", "Serbo-Croatian (Latin)", "Slovak", "Slovenian",
                                  "Spanish", "Swedish", "Turkish"};
    const auto &languages = DictionaryLanguages();
    QCOMPARE(int(languages.size()), 24);
    for (int i = 0; i < int(languages.size()); ++i) {
        // Each entry's index must equal its position, so an index can be used directly as a list
        // position.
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
    // Indexes outside 0 to 23 are refused and the language set before, English here, stays
    // current.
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
    // Walks every compiled translation file in the resource directory.
    QDirIterator it(":/i18n", {"*.qm"});
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).completeBaseName();
        QVERIFY2(name.startsWith("purvexa_"), qPrintable(name));
        // mid(8) drops the eight-character prefix checked above, so a file ending in "_de" must
        // have "de" among the listed codes.
        QVERIFY2(codes.contains(name.mid(8)), qPrintable(name));
        shipped << name;
    }
    // Without this, an empty or unreadable resource directory would let the loop pass with nothing
    // checked.
    QVERIFY(shipped.contains("purvexa_de"));
}

void TstTranslation::applyLanguageChoice_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("language"); // stored as LanguageCode and selected
    QTest::addColumn<QStringList>("messages");
    // The message is expected in English although French is active when the choice is applied.
    const QStringList reset{"The Purvexa language will be reset to English."};
    QTest::addRow("German") << German << German << QStringList();
    QTest::addRow("Turkish, no file") << Turkish << Turkish << QStringList();
    // Any index outside the list falls back to English, stores English and shows exactly one
    // message; accepted choices show none.
    QTest::addRow("past the list") << 24 << LanguageEnglish << reset;
    QTest::addRow("far out") << 99 << LanguageEnglish << reset;
    QTest::addRow("negative") << -3 << LanguageEnglish << reset;
}

void TstTranslation::applyLanguageChoice()
{
    QFETCH(int, index);
    QFETCH(int, language);
    QFETCH(QStringList, messages);
    // Collects the messages shown during the call, for the comparison with the row's expected
    // list.
    RecordingMessageService recorder;
    // Coming from French: the fall-back message is read in English.
    QVERIFY(SetDictionaryLanguage(French));
    // Starting the setting at French shows that ApplyLanguageChoice overwrites it in both the
    // accepted and the fall-back case.
    App().Settings.LanguageCode = French;
    ApplyLanguageChoice(index);
    QCOMPARE(App().Settings.LanguageCode, language);
    QCOMPARE(CurrentDictionaryLanguage(), language);
    QCOMPARE(recorder.texts(), messages);
}

// The generated main creates a QCoreApplication without a GUI, which installTranslator in
// selfNamingTranslationStops relies on.
QTEST_GUILESS_MAIN(TstTranslation)
#include "tst_translation.moc"
