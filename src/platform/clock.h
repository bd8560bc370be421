#pragma once

#include <QDate>
#include <QDateTime>

// The one source of "now" for the program, so that tests can set the time.
namespace Clock {
QDateTime now();
QDate today();
// Fixes "now" until reset with an invalid value. For tests.
void setNow(const QDateTime &fixed);
}
