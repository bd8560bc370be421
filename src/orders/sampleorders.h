#pragma once

#include "core/database/dmorders.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

struct TSettings;

// The two example documents a new user gets: a purchase order ("P-Sample01")
// and a quote request ("QR-Sample01"), each with its supplier, products,
// items, progress charts and memos. The rows are ordinary rows; the program
// knows them only by the keys kept in the settings' [DemoEntry] section.

// Adds the sample set in one transaction, through the services the order
// commit uses (suppliers, products, chart rows, orders and lines). A sample
// supplier that survived an earlier removal is found again and used. On
// success the keys and DemoEntryAdded are in settings and the settings file is
// saved at once, so that no crash can leave rows the program cannot remove.
// On failure nothing stays, the user was told and false is returned.
bool InsertSampleOrders(TSettings &settings, const QDateTime &now, const QString &stagesFile,
                        const QSqlDatabase &db = TdmOrders::dbKavelund());

// Removes the sample set in one transaction: both orders with their lines,
// chart rows and memos; then each sample product and supplier unless real
// data refers to it. On success the keys are cleared, DemoEntryAdded is off
// and the settings file is saved at once. On failure nothing is removed.
bool RemoveSampleOrders(TSettings &settings, const QSqlDatabase &db = TdmOrders::dbKavelund());

// Fault seam for tests: when set, the insert fails after this many of its
// steps (0 = never).
inline int SampleOrdersFailAfterStep = 0;
