#pragma once

#include <QChar>
#include <QString>

// The process-wide number and date formats. The main window sets them at construction; until then
// they hold the same values, so the core formats alike with or without it.
namespace Formats {

QChar thousandSeparator();
void setThousandSeparator(QChar separator);

QChar dateSeparator();
void setDateSeparator(QChar separator);

QString shortDateFormat();
void setShortDateFormat(const QString &format);

}
