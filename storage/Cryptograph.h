#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// The password-protected data file: the plain file enciphered as a whole with RC4, no header, same length.
// The key is the MD5 digest of the password's Windows-1250 bytes.

// The 16-byte RC4 key of a password.
QByteArray KluczHasla(const QString &haslo);

// Writes the whole content of the stream, enciphered, to the file (atomically: the old file stays whole
// until the new one is complete). False when the path or the password is empty, there is no stream, or the
// file cannot be written; then, when asked, the reason.
bool ZaszyfrujDoPliku(const QString &sciezka, const QString &haslo, QIODevice *strumien,
                      QString *powod = nullptr);

// Reads the whole file, deciphers it and writes the bytes into the stream at its current position.
// False when the path or the password is empty, there is no stream, or the file cannot be read.
bool OdszyfrujZPliku(const QString &sciezka, const QString &haslo, QIODevice *strumien);

// Deciphers the bytes of a whole protected file in place. False when the password is empty.
bool OdszyfrujBajty(const QString &haslo, QByteArray &bajty);
