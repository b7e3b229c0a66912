#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

// Value of ZamienDateNaLiczbe for a text that is not a readable date; below every readable date.
constexpr int NieczytelnaData = -999999;

// A full date "dd-MM-yyyy", a year "yyyy" or a month "MM-yyyy" as the number of days from 30 December 1899;
// NieczytelnaData when the text does not read as one of these.
int ZamienDateNaLiczbe(const QString &tekst);
int ZamienDateNaLiczbe(QStringView tekst);

// True for the empty text and for a readable full or partial date.
bool CzyPoprawnaData(const QString &tekst);

// Writes the text as the whole content of the file (atomically): Windows-1250, or UTF-8 when the text holds
// characters that Windows-1250 lacks (Cp1250::encodeSettings). False on failure.
bool ZapiszTekstDoPliku(const QString &tekst, const QString &sciezka);

// Fills cel with the fields of one delimited line, with double-quote quoting.
void RozdzielLinie(const QString &linia, QChar separator, QStringList &cel);

// Removes leading and trailing blanks and control characters.
QString ObetnijBiale(const QString &tekst);
QStringView ObetnijBiale(QStringView tekst);
