#include "translation.h"
#include "appglobals.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <exception>
#include <memory>

namespace {

// One translation context holds the whole dictionary, keyed by the English text.
const char *const Context = "Purvexa";

QString dictionary(const QString &text)
{
    return QCoreApplication::translate(Context, text.toUtf8().constData());
}

struct Dictionary {
    std::unique_ptr<QTranslator> translator;
    // Qt's own texts: the file, print and message dialogs' captions and buttons.
    std::unique_ptr<QTranslator> qtTranslator;
    int language = 0;
};

Dictionary &current()
{
    static Dictionary d;
    return d;
}

void removeTranslator()
{
    Dictionary &d = current();
    for (std::unique_ptr<QTranslator> *t : {&d.translator, &d.qtTranslator}) {
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
    }
}

// Qt's translation of its own dialogs for a language, where the system has
// one; without it those dialogs speak English and the program's texts still
// follow the language.
std::unique_ptr<QTranslator> qtTranslation(const QString &code)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

} // namespace

QString SubstituteTerms(const QString &text)
{
    const std::pair<QLatin1String, QString> terms[] = {
        {QLatin1String("PROGRAM_NAME"), QLatin1String(Product::Name)},
        {QLatin1String("ACT_LINK_NAME_2"), dictionary(QStringLiteral("Enter Contact in Purvexa"))},
    };
    QString out = text;
    // Passes repeat while a value brings in a term; the bound stops a
    // translation that names its own term from looping for ever.
    for (int pass = 0; pass < 8; ++pass) {
        bool found = false;
        for (const auto &[term, value] : terms) {
            if (out.contains(term)) {
                out.replace(term, value);
                found = true;
            }
        }
        if (!found)
            break;
    }
    return out;
}

QString TranslateText(const QString &text)
{
    return SubstituteTerms(dictionary(text));
}

QString TranslateText(const char *text)
{
    return TranslateText(QString::fromUtf8(text));
}

const std::vector<DictionaryLanguage> &DictionaryLanguages()
{
    static const std::vector<DictionaryLanguage> languages = {
        {0, "English", "English", ""},
        {1, "English", "English", ""},
        {2, "Czech", "Čeština", "cs"},
        {3, "Danish", "Dansk", "da"},
        {4, "Dutch", "Nederlands", "nl"},
        {5, "Estonian", "Eesti", "et"},
        {6, "Finnish", "Suomi", "fi"},
        {7, "French", "Français", "fr"},
        {8, "German", "Deutsch", "de"},
        {9, "Hungarian", "Magyar", "hu"},
        {10, "Latvian", "Latviešu", "lv"},
        {11, "Lithuanian", "Lietuvių", "lt"},
        {12, "Norwegian", "Norsk", "nb"},
        {13, "Italian", "Italiano", "it"},
        {14, "Icelandic", "Íslenska", "is"},
        {15, "Polish", "Polski", "pl"},
        {16, "Portuguese", "Português", "pt"},
        {17, "Romanian", "Română", "ro"},
        {18, "Serbo-Croatian (Latin)", "Srpskohrvatski", "sh"},
        {19, "Slovak", "Slovenčina", "sk"},
        {20, "Slovenian", "Slovenščina", "sl"},
        {21, "Spanish", "Español", "es"},
        {22, "Swedish", "Svenska", "sv"},
        {23, "Turkish", "Türkçe", "tr"},
    };
    return languages;
}

bool SetDictionaryLanguage(int index)
{
    const auto &languages = DictionaryLanguages();
    if (index < 0 || index >= int(languages.size()))
        return false;
    const QString code = QString::fromLatin1(languages[size_t(index)].code);
    const QString file = QStringLiteral(":/i18n/purvexa_%1.qm").arg(code);
    if (code.isEmpty() || !QFile::exists(file)) {
        // The source texts are English: no file, no translation.
        removeTranslator();
        current().language = index;
        return true;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file))
        return false;
    removeTranslator();
    QCoreApplication::installTranslator(translator.get());
    current().translator = std::move(translator);
    current().qtTranslator = qtTranslation(code);
    if (current().qtTranslator)
        QCoreApplication::installTranslator(current().qtTranslator.get());
    current().language = index;
    return true;
}

int CurrentDictionaryLanguage()
{
    return current().language;
}
