#pragma once

#include <QSqlDatabase>
#include <QString>

class IniFile;
struct TSettings;

// The purchase-order number file: counters, prefixes and the two switches of
// automatic numbering, kept apart from the settings file so that the users of
// one shared database can share one set of counters.

// Where the number file is: the shared folder when UseSharedPONumbers is on
// and SharedPONumbersLocation is an existing folder, else the data folder.
// SharedPONumbersLocation gets its trailing "/" here (in memory; the settings
// file keeps it from its next save).
struct PONumberFileLocation {
    QString fileName;
    bool shared = false;
    // Sharing is on but its folder does not exist: the data folder stands in.
    bool sharedFolderMissing = false;
};
PONumberFileLocation LocatePONumberFile(TSettings &settings, const QString &dataFolder);

// Reads the six numbering values from the number file. A missing shared
// folder is reported (parented to the main window) and the data folder's file
// is read instead.
void LoadPONumberSettings(TSettings &settings, const QString &dataFolder);
// Writes the six numbering values to the number file. With askOverwrite and a
// shared file already present, the user is first asked whether to overwrite
// it; No takes the shared values into memory and writes nothing. With orders,
// the database the shared file is written for: a shared file never starts
// below the numbers its database already holds (a computer joining a
// database with orders would else offer them again), each counter moves on
// past the highest of its kind, and the user is told the next numbers; when
// the stored numbers cannot be read, the user is warned that the next numbers
// may repeat ones already used. False when the file could not be written.
bool SavePONumberSettings(TSettings &settings, const QString &dataFolder, bool askOverwrite,
                          const QSqlDatabase &orders = QSqlDatabase());

// Moves the numbering an older settings file kept in its "Order Settings"
// section into the number file. Does nothing when the file holds none of the
// six keys, and never lowers a counter the number file already holds.
void MoveLegacyNumbering(TSettings &settings, const IniFile &settingsFile, const QString &dataFolder);

// The same on App().Settings with the program's data folder (and its
// database, for a shared file).
void LoadPONumberSettings();
bool SavePONumberSettings(bool askOverwrite);

// An order or quote-request number: the prefix and the counter with at least
// five digits ("P-" and 42 give "P-00042", 123456 gives "P-123456").
QString FormatOrderNumber(const QString &prefix, int counter);

// The counter of an automatic number: "P-" and "P-00042" give 42. -1 when
// number is not prefix and a counter written as FormatOrderNumber writes it
// (the prefix compared without regard to case, as the database compares).
int OrderNumberCounter(const QString &prefix, const QString &number);

// The first counter from counter on whose automatic number no stored order of
// the kind has: a purchase order's number no purchase order, a quote
// request's no quote request, also not as the base of a multiple-quote run's
// numbers ("QR-00012-1"). The number file may lag behind the orders (a
// program stopped between an order's commit and the file's advance, a new
// user joining a database with orders), so the offer moves past the numbers
// taken. counter itself when the orders cannot be read: the check of a number
// in use before the order is written still refuses a duplicate.
int NextUnusedOrderCounter(const QSqlDatabase &db, bool quote, const QString &prefix, int counter);

// The counter after the highest automatic number of the kind that a stored
// order of db has (same prefix, a multiple-quote run's base counted); 1 when
// there is none, -1 when the orders cannot be read.
int CounterAfterStoredOrders(const QSqlDatabase &db, bool quote, const QString &prefix);
