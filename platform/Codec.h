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
// True when the text holds one of the five characters (U+0081, U+0083, U+0088, U+0090, U+0098) that the encoder
// writes as the bytes Windows-1250 leaves undefined: a file holding such a byte is not read back as text.
bool holdsUndefinedByte(QStringView text);

// HTML in Windows-1250: each character the code page cannot hold becomes a numeric character reference
// ("&#1052;", one per character, also beyond the 16-bit range), so nothing is lost.
QByteArray encodeHtml(const QString &text);

// A settings file's text: Windows-1250 when it can hold every character and reads back so (the bytes
// written before), else UTF-8 after a byte-order mark. Read back as TextEncoding::decodeUtf8OrCp1250 reads
// it (the mark dropped; without one, Windows-1250 whose bytes happen to form UTF-8 ("DÓŁ") still reads as
// Windows-1250), so files of either kind read alike.
QByteArray encodeSettings(const QString &text);
QString decodeSettings(const QByteArray &bytes);

}
