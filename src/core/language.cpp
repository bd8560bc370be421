#include "language.h"

#include "appglobals.h"
#include "messages.h"
#include "settings.h"
#include "translation.h"

void ApplyLanguageChoice(int index)
{
    if (SetDictionaryLanguage(index)) {
        App().Settings.LanguageCode = index;
        return;
    }
    SetDictionaryLanguage(LanguageEnglish);
    App().Settings.LanguageCode = LanguageEnglish;
    ShowInfoMessage(TranslateText(QStringLiteral("The PROGRAM_NAME language will be reset to English.")));
}
