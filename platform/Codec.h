#pragma once

#include <QByteArray>
#include <QString>

// Windows-1250, the 8-bit encoding of the INI, CSV, HTML, layout and dictionary files.
namespace Cp1250 {

// Each character that Windows-1250 cannot hold becomes the one byte 0x1A (SUB), whatever the character,
// so texts that differ only in such characters encode alike.
QByteArray encode(const QString &text);
// True when every character of the text has its own Windows-1250 byte.
bool canHold(const QString &text);
QString decode(const QByteArray &bytes);

}
