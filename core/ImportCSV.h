#pragma once

#include "core/TObiektQZ.h"

#include <QChar>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class TObiektyQZ;

// A header of more fields than this is no catalogue's: the file is refused before any mapping is built.
constexpr int NajwiecejKolumnCSV = 1000;

// What an import did: books added, lines left out because of a stray or unclosed quote, and the numbers of
// the first ten of those lines (the file's lines counted from 1). NaglowekBledny: the header line itself
// holds such a quote, so no column can be told and nothing was imported.
struct WynikImportuCSV {
    int Dodane = 0;
    int Pominiete = 0;
    QList<int> NumeryPominietych;
    bool NaglowekBledny = false;
    // Lines with an amount that could not be read (stored as 0), and the numbers of the first ten.
    int NieczytelneKwoty = 0;
    QList<int> LinieNieczytelnychKwot;
    // Lines with characters that the data file cannot hold (KomunikatNiedozwolonychZnakow), which were left
    // out of their values, and the numbers of the first ten.
    int NiedozwoloneZnaki = 0;
    QList<int> LinieNiedozwolonychZnakow;
};

// What the user is told when the header line holds a stray or unclosed quote.
QString KomunikatBlednegoNaglowkaCSV();

// An amount of a CSV file in whole hundredths, rounded half away from zero: "0.29", "0,29", "1 234,50" (also
// with no-break spaces) and "24,99 zł" (a currency sign, "zł" or "PLN" before or after it) read as the amount
// they show. False when the text is no such amount or does not fit.
bool CzytajKwoteCSV(const QString &pole, qint64 &setne);

// The text stored for a field of a CSV file in an attribute of that kind: money as whole hundredths
// (CzytajKwoteCSV, anything else as 0), yes/no as "1" or empty, dates cut to 10 characters (a surrogate pair
// counting as one), everything else as it is.
QString ZamienPoleCSV(int rodzaj, const QString &pole);

// Adds one new book per record after the header: the field at position k goes to the attribute idKolumn[k]
// (-1 or an unknown ID: the field is not stored), fields beyond the idKolumn.size() columns are ignored, the
// date of entry is today. Characters the data file cannot hold are left out of every field, and counted. A
// line whose quote is stray or never closed is left out and counted (CzytnikCSV); when that line is the
// header, nothing is imported.
WynikImportuCSV ImportujKsiazkiCSV(TObiektyQZ &katalog, const QString &tekst, QChar separator,
                                   const QList<int> &idKolumn);

// The import in two halves: the books read from the text with their values and date of entry, the catalogue
// only read (another thread may do this while the catalogue is shown); then numbered and added to it.
struct KsiazkiCSV {
    std::vector<std::unique_ptr<TObiektQZ>> Ksiazki;
    WynikImportuCSV Wynik;
};
KsiazkiCSV CzytajKsiazkiCSV(const TObiektyQZ &katalog, const QString &tekst, QChar separator,
                            const QList<int> &idKolumn);
void DodajKsiazkiCSV(TObiektyQZ &katalog, KsiazkiCSV &przeczytane);

// The attribute that a CSV column of that name is mapped to by name: the last one in schema order whose
// field name or caption equals it exactly; -1 when none does.
int AtrybutDlaKolumnyCSV(const TObiektyQZ &katalog, const QString &nazwa);
