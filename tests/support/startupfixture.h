#pragma once

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/settings.h"
#include "core/startupload.h"
#include "platform/clock.h"
#include "platform/registry.h"
#include "support/fakestartup.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// The start-up load's surroundings for one test: settings and data folders
// of their own (App() points at them, the settings are reset), a fixed
// clock, an empty registry, the data module, recorded messages, and the fake
// window and subsystems writing into one log. Make one per test function
// (init/cleanup) so that nothing carries over.
struct StartupFixture {
    QTemporaryDir dir;
    MemoryRegistry registry;
    RecordingMessageService messages;
    TdmOrders dm;
    QStringList log;
    FakeStartupHost host{log};
    FakeStartupServices services{log};

    StartupFixture()
    {
        QDir().mkpath(dir.filePath(QStringLiteral("settings")));
        QDir().mkpath(dir.filePath(QStringLiteral("data")));
        App().AppDataFolder = dir.filePath(QStringLiteral("settings")) + QLatin1Char('/');
        App().DocumentsFolder = dir.filePath(QStringLiteral("data")) + QLatin1Char('/');
        App().Settings = TSettings();
        Clock::setNow(QDateTime(QDate(2024, 5, 6), QTime(9, 30)));
        Registry::install(&registry);
    }
    ~StartupFixture()
    {
        Registry::install(nullptr);
        Clock::setNow(QDateTime());
        App().Settings = TSettings();
    }
    StartupFixture(const StartupFixture &) = delete;
    StartupFixture &operator=(const StartupFixture &) = delete;

    bool isReady() const { return dir.isValid(); }
    // A path inside the fixture's temporary folder.
    QString file(const QString &name) const { return dir.filePath(name); }
    QString dataPath() const { return App().DocumentsFolder + QLatin1String(Product::DatabaseFileName); }
    QString settingsFile() const { return App().AppDataFolder + QLatin1String(Product::SettingsFileName); }

    // The load with the fake window and subsystems.
    StartupLoad::Outcome runLoad()
    {
        StartupLoad load(host, services, dm);
        return load.tmrLoadOrdersTimer();
    }

    // An empty database at path, its Version row set to version.
    void makeDatabase(const QString &path, const QString &version = QStringLiteral("4.0.0"))
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QString error;
        QVERIFY2(TestDb::createEmpty(path, &error), qPrintable(error));
        if (version != QLatin1String("4.0.0"))
            QVERIFY(FakeStartupServices::writeVersion(path, version));
    }

    // Runs statements on a database file through dbKavelund, then closes it.
    void execOn(const QString &path, const QStringList &statements)
    {
        QString error;
        QVERIFY2(dm.open(path, &error), qPrintable(error));
        for (const QString &sql : statements) {
            Query q(TdmOrders::dbKavelund(), sql);
            QVERIFY2(q.exec(), qPrintable(q.errorText()));
        }
        dm.close();
    }

    // The "n" of a select on the open database, or on the file at path when
    // none is open; -1 when it cannot be read.
    int count(const QString &path, const QString &select)
    {
        const bool wasOpen = dm.isOpen();
        if (!wasOpen && !dm.open(path))
            return -1;
        Query q(TdmOrders::dbKavelund(), select);
        const int n = q.first() ? int(q.integer(QStringLiteral("n"))) : -1;
        q.finish();
        if (!wasOpen)
            dm.close();
        return n;
    }
};

// The one-time jobs of the load: the fake service's log name, the flag that
// marks the job done and the flag's key in [Preferences].
struct StartupJobFlag {
    const char *job;
    bool TSettings::*done;
    const char *key;
};
inline const StartupJobFlag StartupJobFlags[] = {
    {"carriers", &TSettings::CarriersPricesInserted, "CarriersPricesInserted"},
    {"currencies", &TSettings::CurrenciesInserted, "CurrenciesInserted"},
    {"department codes", &TSettings::DepartmentCodesInserted, "DepartmentCodesInserted"},
    {"chart templates", &TSettings::OrderTemplatesInserted, "OrderTemplatesInserted"},
    {"purchasers", &TSettings::AddPurchasersAndPurchaseMethods, "AddPurchasersAndPurchaseMethods"},
    {"shipping address", &TSettings::AddedShippingAddresses, "AddedShippingAddresses"},
    {"order units", &TSettings::InsertOrderUnitsDefaults, "InsertOrderUnitsDefaults"},
};
