#pragma once

#include <QDate>
#include <QDateTime>

// "Today" and "now" for the whole program; tests pin them.
namespace Clock {

QDate today();
QDateTime now();

// Pins the clock to a fixed moment; an invalid value returns to the system clock.
void setNow(const QDateTime &moment);

}
