#pragma once

#include <QString>
#include <vector>

// Replaces the program's term placeholders ("PROGRAM_NAME", "ACT_LINK_NAME_2")
// with their text.
QString SubstituteTerms(const QString &text);

// Every text shown to the user passes here: the translation dictionary of the
// chosen language, then the term substitution.
QString TranslateText(const QString &text);
// The same for a source text written in the code (UTF-8).
QString TranslateText(const char *text);

// The dictionary's languages. The index is what the setting LanguageCode
// stores: 0 the source language, 1 English, then 22 translations.
struct DictionaryLanguage {
    int index;
    const char *englishName;
    const char *nativeName;
    // Names the translation file ":/i18n/purvexa_<code>.qm"; empty for English.
    const char *code;
};
const std::vector<DictionaryLanguage> &DictionaryLanguages();
inline constexpr int LanguageEnglish = 1;

// Switches the dictionary to a language: true when the index is known and its
// translation file (when shipped) could be loaded; a language whose file is
// not shipped shows English. False leaves the language as it was.
bool SetDictionaryLanguage(int index);
int CurrentDictionaryLanguage();
