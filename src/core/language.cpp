#include "language.h"

#include "appglobals.h"
#include "displayformat.h"
#include "messages.h"
#include "settings.h"
#include "translation.h"

void ApplyLanguageChoice(int index)
{
    TSettings &settings = App().Settings;
    // The default texts follow the dictionary: told apart from the user's own
    // texts in the language they were made in, then made in the new one.
    DefaultTextsToEnglish(settings);
    if (SetDictionaryLanguage(index)) {
        settings.LanguageCode = index;
        DefaultTextsToDictionary(settings);
        ApplyLanguageNumbers();
        return;
    }
    SetDictionaryLanguage(LanguageEnglish);
    settings.LanguageCode = LanguageEnglish;
    DefaultTextsToDictionary(settings);
    ApplyLanguageNumbers();
    ShowInfoMessage(TranslateText(QStringLiteral("The PROGRAM_NAME language will be reset to English.")));
}
