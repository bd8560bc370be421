#pragma once

#include "core/displayformat.h"
#include "core/translation.h"

// The program speaks a language, in its texts and in its numbers, while this
// lives; English again afterwards.
class SpokenLanguage
{
public:
    explicit SpokenLanguage(int language)
        : chosen(SetDictionaryLanguage(language))
    {
        ApplyLanguageNumbers();
    }
    ~SpokenLanguage()
    {
        SetDictionaryLanguage(LanguageEnglish);
        ApplyLanguageNumbers();
    }
    SpokenLanguage(const SpokenLanguage &) = delete;
    SpokenLanguage &operator=(const SpokenLanguage &) = delete;

    // False when the dictionary has no such language.
    const bool chosen;
};
