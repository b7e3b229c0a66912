/*
 * now gives the pinned moment while it is valid, else the system time; today and dayNumber derive
 * from it.
 */
#include "platform/Clock.h"

namespace Clock {
namespace {
QDateTime pinned;
}

QDateTime now()
{
    return pinned.isValid() ? pinned : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

int dayNumber(const QDate &date)
{
    // E.g. 1 January 1900 gives 2; earlier dates give negative numbers.
    return int(QDate(1899, 12, 30).daysTo(date));
}

void setNow(const QDateTime &moment)
{
    pinned = moment;
}

}
