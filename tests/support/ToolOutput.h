#pragma once

#include <QString>
#include <QStringList>

namespace TestSupport {

// What a command-line tool (poppler's pdftotext, pdfinfo) writes on its standard output, read as UTF-8;
// empty when it cannot be started. Waits for it at most a minute.
QString toolOutput(const QString &program, const QStringList &arguments);

}
