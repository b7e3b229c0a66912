#pragma once

#include <QByteArray>
#include <QString>

// The text of a CSV file, as TextEncoding::decodeUtf8OrCp1250 reads it: UTF-8 or UTF-16 after a byte-order
// mark, else UTF-8 or Windows-1250 as the whole file weighs. False when the bytes are not text.
bool DekodujPlikCSV(const QByteArray &bajty, QString &tekst);
