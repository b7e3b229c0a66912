#pragma once

// The report parameter record that a report dialog fills and the document builders read, and the groups
// of books that the list report and the statistics are built from. Widget-free.

#include <QList>
#include <QString>

// One printed column of the list report.
struct StatystykaItem {
    QString Nazwa;       // column heading
    int Kod = 0;         // section code of the detail-section composer; -1 = running number "LP"
    int Szerokosc = 0;   // width in the document's width units

    bool operator==(const StatystykaItem &) const = default;
};

// The report parameters. A dialog owns one for its lifetime and refills it on every generate command;
// a field that the dialog does not write keeps its value.
struct RaportStatystyka {
    QString Tytul;                   // title line (list report, statistics)
    bool CenyZakupu = false;         // statistics: keep the purchase-price column
    bool Wyceny = false;             // statistics: keep the valuation column
    int NumerZaznaczonego = 0;       // record number of the marked book; -1 none
    bool WszystkiePozycje = false;   // scope: every book
    bool PozycjeFiltru = false;      // scope: only visible books
    bool ZaznaczonaPozycja = false;  // scope: only the book numbered NumerZaznaczonego
    bool NowaStrona = false;         // every book after the first on a new page
    bool NumerWTytule = false;       // running number before each title
    bool DrukujUwagi = false;
    bool DrukujRecenzje = false;
    bool DrukujDokumenty = false;
    bool WszystkieDokumenty = false; // every document, not only those marked for printing
    bool DrukujZdjecia = false;
    bool WszystkieZdjecia = false;   // every photo, not only those marked for printing
    QList<StatystykaItem> Kolumny;   // list report columns, left to right

    bool operator==(const RaportStatystyka &) const = default;
};

// One group of the list report or of the statistics.
class TObStat
{
public:
    int Liczba = 0;          // books in the group
    qint64 SumaZakupu = 0;   // purchase prices in hundredths (statistics)
    qint64 SumaWycen = 0;    // valuations in hundredths (statistics)
    QList<int> Numery;       // record numbers in catalogue list order (list report)

    void DodajNumer(int numer) { Numery.append(numer); }
};

// A group and the key text it is bound to.
struct GrupaRaportu {
    QString Klucz;
    TObStat Dane;
};

// Groups sorted by key with the user's locale, case-sensitive, each key once (the empty key first);
// the statistics re-sort it once by PorownajGrupy.
using ListaGrup = QList<GrupaRaportu>;
