/*
 * Keeps the process-wide thousand separator, date separator and short date format in file-local
 * variables, each read and replaced through its own getter and setter.
 */
#include "platform/Formats.h"

namespace Formats {
namespace {
QChar thousands = QLatin1Char(' ');
QChar dates = QLatin1Char('-');
QString shortDate = QStringLiteral("dd/mm/yyyy");
}

QChar thousandSeparator() { return thousands; }
void setThousandSeparator(QChar separator) { thousands = separator; }

QChar dateSeparator() { return dates; }
void setDateSeparator(QChar separator) { dates = separator; }

QString shortDateFormat() { return shortDate; }
void setShortDateFormat(const QString &format) { shortDate = format; }

}
