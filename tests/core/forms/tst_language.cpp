// The language chooser and the commands that ask for a language: at the
// first start, from the menu, and the stored language of a later start.

#include "core/appglobals.h"
#include "core/forms/selectlanguage.h"
#include "core/language.h"
#include "core/settings.h"
#include "core/translation.h"
#include "platform/inifile.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include "support/recordingmessageservice.h"
#include "support/testsupport.h"

namespace {

// Language codes the tests hand to the chooser and compare with CurrentDictionaryLanguage and the
// stored LanguageCode, so they must match the codes that the chooser's items carry.
const int French = 7;
const int German = 8;

// The exact text that the message service must record each time the chooser is answered, whether
// the choice is confirmed or cancelled; it is compared word for word.
const QString Notice = "Please note that languages other than English may be incomplete at present.\n\n"
                       "We are working to include all Western European languages in Purvexa in the future.";

// Answers the language chooser once it is shown: notes the preselected
// language, picks one and presses OK (or Cancel). Whatever happens, the
// chooser is closed so that no test waits on it.
void answerChooser(int language, bool confirm, int *preselected, int attempts = 200)
{
    // The 10 ms delay lets the caller go on into the call that shows the chooser, and the lambda
    // then runs inside that call's event processing. It captures by value, so language, confirm,
    // preselected and attempts stay valid after answerChooser has returned.
    QTimer::singleShot(10, [=] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *chooser = qobject_cast<TfrmSelectLanguage *>(w);
            // Closed choosers and other top-level windows are skipped, so only a chooser that is
            // on screen is answered.
            if (!chooser || !chooser->isVisible())
                continue;
            // The preselection is read before setSelectedLanguage overwrites it. A null pointer
            // means the caller does not want it.
            if (preselected)
                *preselected = chooser->selectedLanguage();
            chooser->setSelectedLanguage(language);
            (confirm ? chooser->btnOK : chooser->btnCancel)->click();
            return;
        }
        // No chooser is visible yet, so the same answer is scheduled again 10 ms later with one
        // attempt fewer. With the default of 200 this gives about two seconds of tries, and
        // nothing more is scheduled once attempts reaches 0.
        if (attempts > 0)
            answerChooser(language, confirm, preselected, attempts - 1);
    });
}

} // namespace

class TstLanguage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void storedLanguageIsSelected();
    void invalidLanguageCodeResetsToEnglish_data();
    void invalidLanguageCodeResetsToEnglish();
    void firstStartAsksForTheLanguage();
    void cancelledChoiceAsksAgainNextStart();
    void chooserPreselectsTheCurrentLanguage();
    void commandAdvisesARestart();
    void chooserListsEveryLanguageOnce();

private:
    // Owns the config and documents folders of one test. Resetting it in cleanup deletes them, so
    // an ini file written by one test is never read by the next.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TstLanguage::init()
{
    // A new empty folder for each test means there is no settings file yet, and
    // firstStartAsksForTheLanguage relies on that to load code 0.
    dir_ = std::make_unique<QTemporaryDir>();
    TestSupport::useFolders(dir_->filePath("config/Purvexa"), dir_->filePath("docs/Purvexa"));
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder);
    // The settings and the dictionary start at their defaults, and cleanup resets them in the same
    // way before it drops the folder.
    App().Settings = TSettings();
    SetDictionaryLanguage(LanguageEnglish);
}

void TstLanguage::cleanup()
{
    SetDictionaryLanguage(LanguageEnglish);
    App().Settings = TSettings();
    dir_.reset();
}

void TstLanguage::storedLanguageIsSelected()
{
    RecordingMessageService messages;
    App().Settings.LanguageCode = German;
    ApplyLanguageAtStart();
    QCOMPARE(CurrentDictionaryLanguage(), German);
    QCOMPARE(App().Settings.LanguageCode, German);
    QCOMPARE(TranslateText("Yes"), QString("Ja"));
    QVERIFY(messages.messages.isEmpty());
}

void TstLanguage::invalidLanguageCodeResetsToEnglish_data()
{
    QTest::addColumn<int>("code");
    QTest::addRow("past the list") << 24;
    QTest::addRow("far out") << 99;
    QTest::addRow("negative") << -3;
}

void TstLanguage::invalidLanguageCodeResetsToEnglish()
{
    QFETCH(int, code);
    RecordingMessageService messages;
    // German is set first so that the reset to English is a visible change and not the state the
    // test already had.
    QVERIFY(SetDictionaryLanguage(German));
    TestSupport::writeFile(App().AppDataFolder + "KavelundPurvexa.ini", QString("[Language]\r\nLanguageCode=%1\r\n").arg(code).toUtf8());
    // LoadSettings keeps the out-of-range code exactly as it was read, as the next check shows.
    // Only ApplyLanguageAtStart rejects it.
    LoadSettings();
    QCOMPARE(App().Settings.LanguageCode, code);
    ApplyLanguageAtStart();
    QCOMPARE(App().Settings.LanguageCode, LanguageEnglish);
    QCOMPARE(CurrentDictionaryLanguage(), LanguageEnglish);
    QCOMPARE(messages.texts(), QStringList{"The Purvexa language will be reset to English."});
    QVERIFY(SaveSettings());
    // "1" is the stored form of LanguageEnglish. The reset is therefore written to the file and
    // not just held in memory.
    QCOMPARE(IniFile(App().AppDataFolder + "KavelundPurvexa.ini").readString("Language", "LanguageCode"), QString("1"));
}

void TstLanguage::firstStartAsksForTheLanguage()
{
    RecordingMessageService messages;
    LoadSettings();
    QCOMPARE(App().Settings.LanguageCode, 0);
    int preselected = -1;
    // The answer must be armed before ApplyLanguageAtStart, which shows the chooser and waits for
    // it to close.
    answerChooser(German, true, &preselected);
    ApplyLanguageAtStart();
    QCOMPARE(preselected, LanguageEnglish);
    QCOMPARE(messages.texts(), QStringList{Notice});
    QCOMPARE(App().Settings.LanguageCode, German);
    QCOMPARE(CurrentDictionaryLanguage(), German);
    // The choice is kept: saved at once, and selected again on the next start.
    QCOMPARE(IniFile(App().AppDataFolder + "KavelundPurvexa.ini").readString("Language", "LanguageCode"), QString("8"));
    // This simulates the next start: English dictionary and default settings, then the settings
    // are read from the file saved above.
    SetDictionaryLanguage(LanguageEnglish);
    App().Settings = TSettings();
    LoadSettings();
    ApplyLanguageAtStart();
    QCOMPARE(CurrentDictionaryLanguage(), German);
    // The message count is still 1, so the second start showed neither the chooser nor the notice.
    QCOMPARE(messages.messages.size(), 1);
    // Forms made from now on are in German.
    TfrmSelectLanguage chooser;
    QCOMPARE(chooser.btnCancel->text(), QString("Abbrechen"));
}

void TstLanguage::cancelledChoiceAsksAgainNextStart()
{
    RecordingMessageService messages;
    LoadSettings();
    answerChooser(German, false, nullptr);
    ApplyLanguageAtStart();
    QCOMPARE(App().Settings.LanguageCode, 0);
    QCOMPARE(CurrentDictionaryLanguage(), LanguageEnglish);
    // Cancelling still writes "0" to the file, so the next start reads "no choice" and asks again.
    QCOMPARE(IniFile(App().AppDataFolder + "KavelundPurvexa.ini").readString("Language", "LanguageCode"), QString("0"));
    QCOMPARE(messages.texts(), QStringList{Notice});
}

void TstLanguage::chooserPreselectsTheCurrentLanguage()
{
    RecordingMessageService messages;
    App().Settings.LanguageCode = French;
    int preselected = -1;
    answerChooser(German, true, &preselected);
    SelectLanguage();
    QCOMPARE(preselected, French);
    QCOMPARE(App().Settings.LanguageCode, German);
}

void TstLanguage::commandAdvisesARestart()
{
    RecordingMessageService messages;
    App().Settings.LanguageCode = LanguageEnglish;
    answerChooser(French, true, nullptr);
    // The notice comes in English and the restart advice in French, so the dictionary has already
    // switched before the second message.
    SelectLanguageClick();
    QCOMPARE(App().Settings.LanguageCode, French);
    QCOMPARE(messages.texts(),
             QStringList({Notice, "Veuillez redémarrer Purvexa pour que votre choix de langue prenne pleinement effet."}));
}

void TstLanguage::chooserListsEveryLanguageOnce()
{
    TfrmSelectLanguage chooser;
    // 23 entries. Item 0 carries the English code in UserRole. Item 7 shows the German name in
    // both languages. A new chooser preselects English.
    QCOMPARE(chooser.lstLanguages->count(), 23);
    QCOMPARE(chooser.lstLanguages->item(0)->data(Qt::UserRole).toInt(), LanguageEnglish);
    QCOMPARE(chooser.lstLanguages->item(0)->text(), QString("English"));
    QCOMPARE(chooser.lstLanguages->item(7)->text(), QString("German - Deutsch"));
    QCOMPARE(chooser.selectedLanguage(), LanguageEnglish);
}

QTEST_MAIN(TstLanguage)
#include "tst_language.moc"
