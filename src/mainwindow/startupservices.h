#pragma once

#include "core/startupload.h"

#include <functional>

class WindowCommandHost;

// The start-up load's calls into the other subsystems: the shared-database
// lock and the users of the window's CommandHost, the work files of killed
// runs, the daily backups, the restore of a damaged database, the upgrade wizards, and the one-time default rows
// on dbKavelund.
class SubsystemStartupServices : public StartupServices
{
public:
    // showStatus puts a text into the window's loading panel while the
    // backups run.
    SubsystemStartupServices(WindowCommandHost &host, std::function<void(const QString &)> showStatus = {});

    void removeAbandonedWorkFiles() override;
    DailyBackupResult createDailyBackups(const QString &databasePath) override;
    std::optional<DatabaseFileCheck> checkWholeDatabaseFile(const QString &databasePath) override;
    void addMissingLayoutIndexes() override;
    DatabaseBackupOffer newestDatabaseBackup() override;
    bool restoreDatabaseBackup(const DatabaseBackupOffer &backup, const QString &databasePath) override;
    void runUpgradeWizard(DatabaseUpgrade upgrade, const QString &databasePath) override;

    bool addDefaultCarriersAndDeliveryPrices() override;
    bool addDefaultCurrencies() override;
    bool addDefaultDepartmentCodes() override;
    bool addDefaultChartTemplates() override;
    bool addDefaultPurchasersAndPaymentMethods() override;
    bool addOwnCompanyShippingAddress() override;
    bool addDefaultOrderUnits() override;

    void loadUsers(bool databaseWritable) override;
    void startUpdatePoll() override;

private:
    WindowCommandHost &host_;
    std::function<void(const QString &)> showStatus_;
};
