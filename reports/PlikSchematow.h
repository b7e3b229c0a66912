#pragma once

#include "core/TObiektyQZ.h"
#include "platform/IniFile.h"

#include <QString>
#include <QStringList>

// The column-scheme file: named, ordered column sets (caption, width, attribute ID; -1 the running number
// "LP"). Section "Schematy" lists the sets (Liczba, Sch_1..); one section per set holds Liczba and
// Nazwa_i, Szerokosc_i, Kod_i. Keys numbered above a section's Liczba are ignored.
class PlikSchematow
{
public:
    // Stands for the default column set when the file lists no set.
    static inline const QString NazwaDomyslna = QStringLiteral("Domyślny");

    explicit PlikSchematow(const QString &sciezka);
    // FolderUstawien + "/" + the catalogue key + ".sch".
    static QString SciezkaDlaKatalogu(const TObiektyQZ &katalog);

    const QString &Sciezka() const { return m_ini.path(); }

    // The listed set names, empty ones skipped; "Domyślny" alone when the file lists none (Zastepcza).
    struct ListaZestawow {
        QStringList Nazwy;
        bool Zastepcza = false;
    };
    ListaZestawow WczytajListe() const;
    // The entry to select for a name: the placeholder always; else the last entry equal to it (case
    // counts); -1 when none equals it.
    static int Pozycja(const ListaZestawow &lista, const QString &nazwa);

    // True when the file has the set's section; its columns as stored (possibly none) go to kolumny.
    // A width or code that is not a whole number reads as its default (100, -1).
    bool WczytajKolumny(const QString &nazwa, ListaKolumn &kolumny) const;
    // What the column layout and the list report show: the stored columns, or the default column set
    // when the set has no section or no columns.
    ListaKolumn KolumnyDoPokazania(const QString &nazwa, const TObiektyQZ &katalog) const;

    // Liczba and every column's keys; the section is not cleared, so longer old keys stay.
    bool ZapiszKolumny(const QString &nazwa, const ListaKolumn &kolumny);
    // A new set: Liczba 0.
    bool ZapiszNowy(const QString &nazwa);
    // Rewrites the list of sets in that order.
    bool ZapiszListe(const QStringList &nazwy);
    // Erases the set's section and lists the others (the old last Sch_ key stays above Liczba). Without the
    // section the file stays as it is and false is returned.
    bool UsunZestaw(const QStringList &nazwy, int pozycja);

    // A name a section header can hold: not empty, no "]" and no line break.
    static bool CzyPoprawnaNazwa(const QString &nazwa);

private:
    IniFile m_ini;
};
