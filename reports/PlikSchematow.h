#pragma once

#include "core/TObiektyQZ.h"

#include <QString>
#include <QStringList>

// One column of a set as the file holds it: the caption, and the width and attribute ID as their texts
// (a text that is not a whole number stays as it is, to fail where it is used as a number).
struct KolumnaZestawu {
    QString Nazwa;
    QString Szerokosc;
    QString Kod;
    bool operator==(const KolumnaZestawu &) const = default;
};
using KolumnyZestawu = QList<KolumnaZestawu>;

// The column-scheme file: named, ordered column sets (caption, width, attribute ID; -1 the running number
// "LP"). Section "Schematy" lists the sets (Liczba, Sch_1..); one section per set holds Liczba and
// Nazwa_i, Szerokosc_i, Kod_i. Keys numbered above a section's Liczba are ignored. Every change is one
// atomic write of the whole file.
class PlikSchematow
{
public:
    // Stands for the default column set when the file lists no set.
    static inline const QString NazwaDomyslna = QStringLiteral("Domyślny");
    // The section of the list of sets.
    static inline const QString SekcjaListy = QStringLiteral("Schematy");
    // No stored count is read beyond this: far above any real set, it keeps a damaged "Liczba" from making
    // billions of entries.
    static constexpr int NajwiecejWpisow = 10000;

    explicit PlikSchematow(const QString &sciezka);
    // FolderUstawien + "/" + the catalogue key + ".sch".
    static QString SciezkaDlaKatalogu(const TObiektyQZ &katalog);

    const QString &Sciezka() const { return m_sciezka; }

    // The listed set names, empty ones skipped; "Domyślny" alone when the file lists none (Zastepcza).
    struct ListaZestawow {
        QStringList Nazwy;
        bool Zastepcza = false;
    };
    ListaZestawow WczytajListe() const;
    // The entry to select for a name: the placeholder always; else the last entry equal to it (case
    // counts); -1 when none equals it.
    static int Pozycja(const ListaZestawow &lista, const QString &nazwa);

    // True when the file has the set's section; its Liczba columns (possibly none) go to kolumny, each key
    // that is missing at its default ("Brak nazwy", "100", "-1").
    bool WczytajKolumny(const QString &nazwa, KolumnyZestawu &kolumny) const;
    // What the column layout and the list report show: the stored columns, or the default column set
    // when the set has no section or no columns.
    KolumnyZestawu KolumnyDoPokazania(const QString &nazwa, const TObiektyQZ &katalog) const;

    // The set's Liczba and every column's keys (the section is not cleared, so longer old keys stay) and
    // the list of sets in that order, in one write. False, with the reason when asked, when it failed; the
    // old file then stays whole.
    bool ZapiszKolumny(const QString &nazwa, const KolumnyZestawu &kolumny, const QStringList &lista,
                       QString *powod = nullptr);
    // A new set (Liczba 0) and the list of sets, in one write.
    bool ZapiszNowy(const QString &nazwa, const QStringList &lista, QString *powod = nullptr);
    // Erases the set's section and lists the others (the old last Sch_ key stays above Liczba), in one write.
    // Without the section the file stays as it is (true: nothing failed).
    bool UsunZestaw(const QStringList &nazwy, int pozycja, QString *powod = nullptr);

    // Why a new set's name cannot be taken (the name as it will be stored: the caller trims it).
    enum class BladNazwy { Brak, Pusta, SpozaKodowania, NazwaListy, NieDoZapisu };
    static BladNazwy SprawdzNazwe(const QString &nazwa);

    // Conversions between the texts of the file and numbered columns.
    static KolumnyZestawu Teksty(const ListaKolumn &kolumny);
    // False, with the message of the first text that is not a whole number, when one is not.
    static bool Liczbowo(const KolumnyZestawu &kolumny, ListaKolumn &wynik, QString &blad);

private:
    QString m_sciezka;
};
