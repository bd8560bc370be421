#pragma once

#include "core/commandhost.h"
#include "core/lock/shareddatabase.h"
#include "core/users/usersession.h"

#include <QStringList>

// Stands in for the main window in tests: records reloads, the poll timer
// and the log-in label, and hands out settings the test sets.
class FakeCommandHost : public CommandHost
{
public:
    FakeCommandHost()
        : shared(*this)
        , session(*this)
    {
    }

    SharedDatabaseSettings sharedDatabaseSettings() const override { return settings; }
    bool archiveMode() const override { return archive; }
    QWidget *hostWindow() override { return nullptr; }
    void reloadOrders() override { ++reloads; }
    void updateRestoreMenuCaptions() override { ++captionUpdates; }
    void startUpdatePoll(int intervalMs) override
    {
        pollRunning = true;
        pollInterval = intervalMs;
    }
    void stopUpdatePoll() override { pollRunning = false; }
    void showLoggedInUser(const QString &caption) override { captions << caption; }
    void saveSettings() override { ++settingsSaves; }
    SharedDatabase &sharedDatabase() override { return shared; }
    UserSession &userSession() override { return session; }

    SharedDatabaseSettings settings;
    bool archive = false;
    int reloads = 0;
    int captionUpdates = 0;
    int settingsSaves = 0;
    bool pollRunning = false;
    int pollInterval = 0;
    QStringList captions;

    SharedDatabase shared;
    UserSession session;
};
