#pragma once

#include "core/forms/optionspage.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// Networking and Sharing Settings: the refresh after another user's change,
// where the shared files are (shown only), and the folder of the shared
// backups, which can be chosen only while backups are kept apart.
class OptionsNetworkingPage : public OptionsPage
{
    Q_OBJECT
public:
    OptionsNetworkingPage();

    void load(const TSettings &s) override;
    void saveBeforeSampleOrders(TSettings &s) override;
    void save(TSettings &s) override;

    // A folder chosen for the shared backups (the end of the folder chooser).
    void backupFolderChosen(const QString &folder);

    QCheckBox *chkAutoRefreshSharedDB = nullptr;
    QSpinBox *seDatabaseUpdateTime = nullptr;
    QLineEdit *txtDatabaseLocation = nullptr, *txtPDFFolderLocation = nullptr, *txtPONumberLocation = nullptr,
              *txtDatabaseBackupLocation = nullptr;
    QPushButton *btnDatabaseBackupLocationFolder = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void browseBackupFolder();
};
