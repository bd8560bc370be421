#pragma once

#include "core/settings.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The rules of the options dialog that are not widget work: the port checks,
// the working copy of the three sending accounts and the table of the modern
// layout's text labels.

namespace OptionsDefaults {
// The port a proxy gets when its text is empty or unreadable.
inline constexpr int ProxyPort = 3128;
// The port an account gets when the user accepts the default.
inline constexpr int SmtpPort = 25;
// The backup file shown while backups are not kept in a folder of their own.
inline constexpr const char *BackupFileName = "KavelundPurvexa-Backup.mdb";
}

// A port text as a whole number, as the user typed it (spaces around it
// allowed); false when it is none.
bool ParsePortText(const QString &text, int &port);

// The proxy port check: an empty text or a whole number passes untouched.
// Anything else asks whether to take the default port: Yes puts "3128" in
// text, No empties it. True unless the user answered No.
bool ConfirmProxyPortText(QString &text);

// The ProxyPort setting from the port edit: its number, or 3128 when the
// text is empty or unreadable.
int ProxyPortFromText(const QString &text);

// The options' copy of the three sending accounts: edited freely while the
// dialog is open and handed back only on Save.
class TEmailAccountsWorkingCopy
{
public:
    TEmailAccountsWorkingCopy() = default;
    // Takes the accounts; the first default one (1, 2, 3) stays the only default.
    explicit TEmailAccountsWorkingCopy(const std::array<TEmailAccountSettings, 3> &accounts);

    // Account n (1 to 3).
    TEmailAccountSettings &account(int n) { return accounts_[size_t(n - 1)]; }
    const TEmailAccountSettings &account(int n) const { return accounts_[size_t(n - 1)]; }
    const std::array<TEmailAccountSettings, 3> &accounts() const { return accounts_; }

    // Makes account n the only default one: the default is moved, never removed.
    void MakeDefault(int n);
    // The first default account, 0 when none is.
    int DefaultAccount() const;
    // The list texts: "Account 1 - " and the account's name, likewise 2 and
    // 3, with " (Default)" after the first default one.
    QStringList ItemTexts() const;

private:
    std::array<TEmailAccountSettings, 3> accounts_;
};

// Takes the values of the account controls into account (StoreEmailAccount).
// The name, default flag and server always; then the port text, which when
// it is no whole number asks whether to take port 25: No stops here and
// returns false, leaving the port and the remaining fields as they were, Yes
// stores 25. Then the sender, authentication and log-in.
bool StoreEmailAccountFields(TEmailAccountSettings &account, const TEmailAccountSettings &shown,
                             const QString &portText);

// One caption of the modern layout that the options edit.
struct TTextLabelEntry {
    int page;                       // 1 "Text Labels", 2 "Text Labels 2"
    const char *caption;            // the label beside the edit
    const char *control;            // the edit's name
    QString TSettings::*field;      // the setting
    int resetBy;                    // the reset button that refills it (1, 2; 0 none)
    const char *resetText;          // what that button puts in
};

// The 32 text labels in page order (left column, then right, then page 2).
const std::vector<TTextLabelEntry> &OptionsTextLabels();
