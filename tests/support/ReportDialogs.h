#pragma once

#include <QString>

namespace TestSupport {

// Generates the list report of every book with its dialog's "Generuj": with the columns ticked at the
// dialog's first preparation (the default ones), with every column, or with the default ones and one more.
void generateListReport(bool allColumns, const QString &extraColumn = QString());

}
