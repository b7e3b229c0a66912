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

void setNow(const QDateTime &moment)
{
    pinned = moment;
}

}
