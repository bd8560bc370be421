#include "clock.h"

#include <QtGlobal>

#include <ctime>

namespace {
QDateTime &fixedNow()
{
    static QDateTime value;
    return value;
}
}

namespace Clock {

QDateTime now()
{
    return fixedNow().isValid() ? fixedNow() : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void setNow(const QDateTime &fixed)
{
    fixedNow() = fixed;
}

void settleLocalTimeZone()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    // The same zone as without TZ: the C library's default file, read now.
    qputenv("TZ", ":/etc/localtime");
    tzset();
}

} // namespace Clock
