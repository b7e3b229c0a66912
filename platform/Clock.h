#pragma once

#include <QDate>
#include <QDateTime>

// "Today" and "now" for the whole program; tests pin them.
namespace Clock {

QDate today();
QDateTime now();

// Whole days counted from 30 December 1899, as the settings file stores dates.
int dayNumber(const QDate &date);

// Pins the clock to a fixed moment; an invalid value returns to the system clock.
void setNow(const QDateTime &moment);

}
