#pragma once

#include <QDate>
#include <QDateTime>

// The one source of "now" for the program, so that tests can set the time.
namespace Clock {
QDateTime now();
QDate today();
// Fixes "now" until reset with an invalid value. For tests.
void setNow(const QDateTime &fixed);

// Called once at start, before any thread. Without TZ the C library looks at
// the system's time-zone file again on every local-time conversion (a file
// system call each); naming that file in TZ makes it read once, which is
// what reading a long order history needs. A TZ of the user's is kept.
void settleLocalTimeZone();
}
