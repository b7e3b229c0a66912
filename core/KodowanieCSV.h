#pragma once

#include <QByteArray>
#include <QString>

// The text of a CSV file. A UTF-8 byte-order mark means UTF-8. Otherwise bytes that are not valid UTF-8 are
// Windows-1250; valid UTF-8 with characters outside ASCII is read both ways and the reading that gives the
// likelier text wins, so that a short Windows-1250 file whose bytes happen to form
// UTF-8 is not misread. False when the bytes are not text: they hold a NUL byte, or they are neither valid
// UTF-8 nor Windows-1250 (a byte that Windows-1250 leaves undefined).
bool DekodujPlikCSV(const QByteArray &bajty, QString &tekst);
