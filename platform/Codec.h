#pragma once

#include <QByteArray>
#include <QString>

// Windows-1250, the 8-bit encoding of the INI, CSV, HTML, layout and dictionary files.
namespace Cp1250 {

// Characters that Windows-1250 cannot hold become '?'.
QByteArray encode(const QString &text);
QString decode(const QByteArray &bytes);

}
