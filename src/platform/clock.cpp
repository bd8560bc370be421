#include "clock.h"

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

} // namespace Clock
