#pragma once

#include "settings.h"

#include <QChar>
#include <QString>

// Fixed facts of the program.
namespace Product {
inline constexpr const char *Name = "Purvexa";
inline constexpr const char *Version = "4.0.0";
inline constexpr const char *Build = "0197";
inline constexpr const char *ReleaseDate = "08 Apr 2008";
inline constexpr const char *SettingsFileName = SettingsFiles::SettingsFileName;
inline constexpr const char *DatabaseFileName = "KavelundPurvexa.mdb";
inline constexpr const char *FirstRunMarker = "install.tmp";
}

// The program-wide values of one run, kept in one place. Set at start-up and
// read everywhere; nothing else in the program is global.
struct AppGlobals {
    QString AppDataFolder;      // settings folder, ends with "/" (or empty)
    QString DocumentsFolder;    // data folder, ends with "/" (or empty)
    // The separators of the numbers a person reads and types: those of the
    // program's language (ApplyLanguageNumbers), whatever the system's are.
    QChar DecimalSeparator = QLatin1Char('.');
    QChar ThousandSeparator = QLatin1Char(',');
    // The system's decimal separator, for the program's own text files that
    // have always been written with it (the order reminders list) and for
    // files the user brings from other programs: these never follow the
    // program's language.
    QChar SystemDecimalSeparator = QLatin1Char('.');
    // Every setting of the settings file and the number file; read at start
    // (LoadSettings), written at each save point (SaveSettings).
    TSettings Settings;
    // How many modal dialogs of commands are open. A count, not a flag, so a
    // nested dialog closing does not clear it while the outer one is still open.
    int ModalDepth = 0;
};

AppGlobals &App();

// True while a command's modal dialog or wizard is open; timers and the
// hand-over from a second instance hold back meanwhile.
bool ModalDialogOpen();

// Marks a modal dialog as open for its lifetime.
class ModalDialogScope
{
public:
    ModalDialogScope() { ++App().ModalDepth; }
    ~ModalDialogScope() { --App().ModalDepth; }
    ModalDialogScope(const ModalDialogScope &) = delete;
    ModalDialogScope &operator=(const ModalDialogScope &) = delete;
};
