#pragma once

#include "core/database/connection.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/schema.h"
#include "core/messages.h"
#include "core/startupload.h"
#include "support/testdb.h"

#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>

// Stand-ins for the main window and the other subsystems during the start-up
// load. Both write what was asked of them into one shared log, so a test sees
// the order of the steps across the two.

class FakeStartupHost : public StartupLoadHost
{
public:
    explicit FakeStartupHost(QStringList &log) : log_(log) {}

    void setOrderSearchEnabled(bool enabled) override { log_ << (enabled ? "search on" : "search off"); }
    void showDatabaseConnection(const QString &caption, const QString &hint) override
    {
        this->caption = caption;
        this->hint = hint;
        log_ << "label";
    }
    void setOrderTreeVisible(bool visible) override
    {
        treeVisible = visible;
        log_ << (visible ? "tree shown" : "tree hidden");
    }
    void setLoadingPanelVisible(bool visible) override
    {
        panelVisible = visible;
        log_ << (visible ? "panel shown" : "panel hidden");
    }
    void showOrdersNotLoaded(const QString &why) override
    {
        panelVisible = true;
        treeVisible = false;
        log_ << "orders not loaded: " + why;
    }
    // The list's reader stands in: loadFailures is what it could not read
    // (held back, or shown through the message service) at its next reads.
    QStringList loadOrders(bool holdFailures) override
    {
        log_ << (holdFailures ? "load orders" : "load orders again");
        const QStringList failures = loadFailures.isEmpty() ? QStringList() : loadFailures.takeFirst();
        if (!holdFailures)
            for (const QString &text : failures)
                ShowInfoMessage(text);
        return holdFailures ? failures : QStringList();
    }
    void enableCommands(bool enabled) override
    {
        commandsEnabled = enabled;
        log_ << (enabled ? "commands on" : "commands off");
    }
    // Logged only when read-only, so the log of a usual load stays as it was.
    void setDatabaseReadOnly(bool readOnly) override
    {
        databaseReadOnly = readOnly;
        if (readOnly)
            log_ << "read-only";
    }
    bool firstRunFlag() const override { return firstRun; }
    void setFirstRunFlag(bool on) override { firstRun = on; }
    bool actOrderFlag() const override { return actOrder; }
    bool alertsPending() const override { return alerts; }
    void setAlertsPending(bool on) override { alerts = on; }
    void showSampleOrders() override { log_ << "sample orders"; }
    void startNewOrderFromAct() override { log_ << "act order"; }
    void stopUpdatePoll() override { log_ << "poll off"; }
    void showOverdueAlerts() override { log_ << "overdue alerts"; }

    QString caption;
    QString hint;
    bool treeVisible = true;
    bool panelVisible = false;
    bool commandsEnabled = false;
    bool databaseReadOnly = false;
    bool firstRun = false;
    bool actOrder = false;
    bool alerts = false;
    QList<QStringList> loadFailures;

private:
    QStringList &log_;
};

class FakeStartupServices : public StartupServices
{
public:
    explicit FakeStartupServices(QStringList &log) : log_(log) {}

    void removeAbandonedWorkFiles() override { log_ << QStringLiteral("work files %1").arg(connectionState()); }
    // The day's first start checks the whole file, as the real backups do,
    // and copies only a file that passed.
    DailyBackupResult createDailyBackups(const QString &databasePath) override
    {
        if (!backupsDue)
            return DailyBackupResult::NotDue;
        if (checkDatabaseFile(databasePath) == DatabaseFileCheck::Damaged) {
            log_ << QStringLiteral("file damaged %1").arg(connectionState());
            return DailyBackupResult::Damaged;
        }
        log_ << QStringLiteral("backups %1").arg(connectionState());
        return DailyBackupResult::Made;
    }
    // The lock is the real services' concern; here the check is all.
    std::optional<DatabaseFileCheck> checkWholeDatabaseFile(const QString &databasePath) override
    {
        return checkDatabaseFile(databasePath);
    }
    void addMissingLayoutIndexes() override
    {
        QSqlDatabase db = TdmOrders::dbKavelund();
        AddMissingLayoutIndexes(db);
    }
    DatabaseBackupOffer newestDatabaseBackup() override { return backup; }
    // A restore that succeeds puts a new database of the current layout in
    // the file's place.
    bool restoreDatabaseBackup(const DatabaseBackupOffer &offer, const QString &databasePath) override
    {
        log_ << QStringLiteral("restore %1 %2").arg(offer.path, connectionState());
        if (!restoreSucceeds)
            return false;
        QString error;
        return TestDb::createEmpty(databasePath, &error);
    }
    void runUpgradeWizard(DatabaseUpgrade upgrade, const QString &databasePath) override
    {
        log_ << QStringLiteral("wizard %1 %2").arg(upgradeName(upgrade), connectionState());
        // A wizard that "succeeds" leaves the new version in the file.
        if (upgradeTo.contains(upgrade))
            writeVersion(databasePath, upgradeTo.value(upgrade));
    }

    bool addDefaultCarriersAndDeliveryPrices() override { return job("carriers"); }
    bool addDefaultCurrencies() override { return job("currencies"); }
    bool addDefaultDepartmentCodes() override { return job("department codes"); }
    bool addDefaultChartTemplates() override { return job("chart templates"); }
    bool addDefaultPurchasersAndPaymentMethods() override { return job("purchasers"); }
    bool addOwnCompanyShippingAddress() override { return job("shipping address"); }
    bool addDefaultOrderUnits() override { return job("order units"); }
    void loadUsers(bool databaseWritable) override { log_ << (databaseWritable ? "load users" : "read users"); }
    void startUpdatePoll() override { log_ << "poll"; }

    static QString upgradeName(DatabaseUpgrade upgrade)
    {
        switch (upgrade) {
        case DatabaseUpgrade::Upgrade210to211: return QStringLiteral("210to211");
        case DatabaseUpgrade::Upgrade300to310: return QStringLiteral("300to310");
        case DatabaseUpgrade::Upgrade310to400: return QStringLiteral("310to400");
        }
        return {};
    }

    // Sets the Version row of a database file through a connection of its own.
    static bool writeVersion(const QString &path, const QString &version)
    {
        const QString name = QStringLiteral("fakeWizard");
        bool ok = false;
        {
            QSqlDatabase db = addSqliteConnection(name);
            if (openDatabaseFile(db, path)) {
                Query q(db, QStringLiteral("update Version set VersionStr = :v"));
                q.bind(QStringLiteral(":v"), version);
                ok = q.exec();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return ok;
    }

    QMap<DatabaseUpgrade, QString> upgradeTo;
    QSet<QString> failingJobs;
    // What newestDatabaseBackup offers (no path: no backup), and whether
    // restoring it succeeds.
    DatabaseBackupOffer backup;
    bool restoreSucceeds = true;
    // False: a later start of the day, which finds the day's backups made.
    bool backupsDue = true;

private:
    static QString connectionState() { return TdmOrders::dbKavelund().isOpen() ? "open" : "closed"; }
    bool job(const char *name)
    {
        log_ << QString::fromLatin1(name);
        return !failingJobs.contains(QString::fromLatin1(name));
    }

    QStringList &log_;
};
