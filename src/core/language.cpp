#include "language.h"

#include "appglobals.h"
#include "dialoghelpers.h"
#include "forms/selectlanguage.h"
#include "settings.h"
#include "translation.h"

#include <memory>

namespace {

// Falls back to English when a language cannot be selected.
void selectOrResetToEnglish(int index)
{
    if (SetDictionaryLanguage(index)) {
        App().Settings.LanguageCode = index;
        return;
    }
    SetDictionaryLanguage(LanguageEnglish);
    App().Settings.LanguageCode = LanguageEnglish;
    ShowInfoMessage(TranslateText(QStringLiteral("The PROGRAM_NAME language will be reset to English.")), App().MainWindow);
}

} // namespace

void SelectLanguage(QWidget *owner)
{
    ShowInfoMessage(TranslateText(QStringLiteral("Please note that languages other than English may be incomplete at present."))
                        + QStringLiteral("\n\n")
                        + TranslateText(QStringLiteral("We are working to include all Western European languages in PROGRAM_NAME in the future.")),
                    owner);
    std::unique_ptr<TfrmSelectLanguage> chooser;
    if (CreateAndShowModal(chooser, owner) == QDialog::Accepted && chooser)
        selectOrResetToEnglish(chooser->selectedLanguage());
    SaveSettings();
}

void SelectLanguageClick(QWidget *owner)
{
    SelectLanguage(owner);
    ShowInfoMessage(TranslateText(QStringLiteral("Please restart PROGRAM_NAME for your Language selection to fully take effect.")),
                    owner);
}

void ApplyLanguageAtStart(QWidget *owner)
{
    if (App().Settings.LanguageCode != 0)
        selectOrResetToEnglish(App().Settings.LanguageCode);
    else
        SelectLanguage(owner);
}
