#pragma once

#include "core/database/dmorders.h"
#include "exchange/contactmanager.h"
#include "exchange/supplierimport.h"

#include <QSqlDatabase>

#include <functional>

// The import of a contact manager's contacts as suppliers: one supplier per
// contact, or, for a contact whose company is a supplier already, an update of
// that supplier when the user says so. Every value is bound; each text read
// from the contact manager is cut to 255 characters.

struct ActImportHooks {
    // Before contact i (from 1) of count, the contact table's record count.
    std::function<void(int i, int count)> progress;
    // Asked with no transaction open; returns a DuplicateResult. Without it a
    // duplicate is skipped.
    std::function<int(const DuplicateSupplier &)> askDuplicate;
};

struct ActImportOptions {
    // Contacts written per transaction.
    int batchSize = 100;
};

enum class ActImportOutcome {
    Imported,
    ContactManagerFailed, // a call of the contact manager failed; nothing told
    DatabaseFailed,       // a write failed; the user has been told
};

struct ActImportResult {
    ActImportOutcome outcome = ActImportOutcome::Imported;
    int inserted = 0;
    int updated = 0;
    int skipped = 0;
    bool wroteAny() const { return inserted + updated > 0; }
};

// Imports every contact of the open contact database into the suppliers and
// closes the database, also when the run stops early. A contact without
// company or contact is stored under "." and "Sales". A database that is not
// open, or a contact table without contacts, imports nothing. The first
// failing call of the contact manager, or the first failing write, ends the
// run; the contacts written before it stay.
ActImportResult ImportActContacts(ActDatabase &act, const ActImportHooks &hooks,
                                  const ActImportOptions &options = ActImportOptions(),
                                  const QSqlDatabase &db = TdmOrders::dbKavelund());
