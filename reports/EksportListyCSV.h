#pragma once

#include "core/EksportCSV.h"

#include <QChar>
#include <QList>

// "Zapisz jako CSV" of the list report: asks for the file, writes the books of the catalogue (all, or only
// those that pass the filter) in the given columns and tells the user how it went.
void ZapiszListeJakoCSV(const QList<KolumnaEksportuCSV> &kolumny, bool pozycjeFiltru,
                        QChar separator = QLatin1Char(';'));
