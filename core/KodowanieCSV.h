#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The text of a CSV file, as TextEncoding::decodeUtf8OrCp1250 reads it: UTF-8 or UTF-16 after a byte-order
// mark, else UTF-8 or Windows-1250 as the whole file weighs. False when the bytes are not text.
bool DekodujPlikCSV(const QByteArray &bajty, QString &tekst);

// The lines of a file that starts with a UTF-8 byte-order mark and yet holds bytes that are not UTF-8 (text
// written in Windows-1250 after the mark, read with U+FFFD in their place): their count and the numbers of
// the first ten, counted from 1 as the import counts lines (a line ends at CR LF, LF or CR). None for any
// other file.
struct LinieSpozaUtf8 {
    int Ile = 0;
    QList<int> Pierwsze;
};
LinieSpozaUtf8 LiniePoZnacznikuSpozaUtf8(const QByteArray &bajty);
