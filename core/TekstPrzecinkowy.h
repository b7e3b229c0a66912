#pragma once

#include <QString>
#include <QStringList>

// The comma-separated line form of the column layout file.
namespace TekstPrzecinkowy {

// Joins fields with ","; a field holding a quote, a comma or a character up to the blank is quoted,
// its quotes doubled.
QString Zlacz(const QStringList &pola);

// Splits a line: blanks and control characters around fields are skipped, a quoted field runs to its
// closing quote, a bare one to the next comma or blank; a comma at the very end adds an empty field.
QStringList Rozdziel(const QString &linia);

}
