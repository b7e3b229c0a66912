/*
 * Reads and writes the column-scheme file through IniContents, converting its string entries to
 * and from numbered columns. Each reading method opens the file afresh. Each writing method loads
 * the file, changes the set's section, rewrites the list section with zapiszListe and saves the
 * whole file once, so the list and the sets change together. The numbered keys Sch_i, Nazwa_i,
 * Szerokosc_i and Kod_i start at 1, and every count is read through liczbaWpisow.
 */
#include "reports/PlikSchematow.h"

#include "core/Zmienneglobalne.h"
#include "platform/Codec.h"
#include "platform/IniFile.h"

#include <algorithm>

namespace {

const QString Liczba = QStringLiteral("Liczba");

QString klucz(const char *przedrostek, int i)
{
    // For example, klucz("Nazwa_", 3) gives "Nazwa_3".
    return QLatin1String(przedrostek) + QString::number(i);
}

int liczbaWpisow(const IniContents &ini, const QString &sekcja)
{
    // A missing Liczba reads as the default 0. A negative count becomes 0, and a count above
    // NajwiecejWpisow is cut to it, so 50000 reads as 10000.
    return std::clamp(ini.readInteger(sekcja, Liczba, 0), 0, PlikSchematow::NajwiecejWpisow);
}

void zapiszListe(IniContents &ini, const QStringList &nazwy)
{
    ini.writeInteger(PlikSchematow::SekcjaListy, Liczba, int(nazwy.size()));
    for (int i = 1; i <= nazwy.size(); ++i)
        ini.writeString(PlikSchematow::SekcjaListy, klucz("Sch_", i), nazwy[i - 1]);
}

bool liczba(const QString &tekst, int &wynik, QString &blad)
{
    bool ok = false;
    // The text is trimmed first, so " 120 " reads as 120; an empty text fails.
    wynik = tekst.trimmed().toInt(&ok);
    if (!ok)
        blad = QStringLiteral("'%1' nie jest poprawną liczbą całkowitą").arg(tekst);
    return ok;
}

}

PlikSchematow::PlikSchematow(const QString &sciezka)
    : m_sciezka(sciezka)
{
}

QString PlikSchematow::SciezkaDlaKatalogu(const TObiektyQZ &katalog)
{
    return FolderUstawien + QLatin1Char('/') + katalog.NazwaKolekcji + QStringLiteral(".sch");
}

PlikSchematow::ListaZestawow PlikSchematow::WczytajListe() const
{
    const IniContents ini(m_sciezka);
    ListaZestawow lista;
    const int liczba = liczbaWpisow(ini, SekcjaListy);
    for (int i = 1; i <= liczba; ++i) {
        const QString nazwa = ini.readString(SekcjaListy, klucz("Sch_", i));
        if (!nazwa.isEmpty())
            lista.Nazwy.append(nazwa);
    }
    // This check depends on the stored count, not on the names read, so a list whose entries are
    // all empty yields no names and no placeholder.
    if (liczba == 0) {
        lista.Nazwy = QStringList{NazwaDomyslna};
        lista.Zastepcza = true;
    }
    return lista;
}

int PlikSchematow::Pozycja(const ListaZestawow &lista, const QString &nazwa)
{
    if (lista.Zastepcza)
        return 0;
    // lastIndexOf compares with case, so when names repeat, the later entry wins.
    return int(lista.Nazwy.lastIndexOf(nazwa));
}

bool PlikSchematow::WczytajKolumny(const QString &nazwa, KolumnyZestawu &kolumny) const
{
    kolumny.clear();
    const IniContents ini(m_sciezka);
    // A section with no keys counts as an absent set, and kolumny stays empty.
    if (!ini.sectionHasKeys(nazwa))
        return false;
    const int liczba = liczbaWpisow(ini, nazwa);
    kolumny.reserve(liczba);
    for (int i = 1; i <= liczba; ++i) {
        kolumny.append({ini.readString(nazwa, klucz("Nazwa_", i), QStringLiteral("Brak nazwy")),
                        ini.readString(nazwa, klucz("Szerokosc_", i), QStringLiteral("100")),
                        ini.readString(nazwa, klucz("Kod_", i), QStringLiteral("-1"))});
    }
    return true;
}

KolumnyZestawu PlikSchematow::KolumnyDoPokazania(const QString &nazwa, const TObiektyQZ &katalog) const
{
    KolumnyZestawu kolumny;
    // The return value is not needed here: an absent section and a section with Liczba 0 both
    // leave kolumny empty and fall back to the default set.
    WczytajKolumny(nazwa, kolumny);
    if (kolumny.isEmpty()) {
        ListaKolumn domyslne;
        katalog.WypelnijKolumnyDomyslne(domyslne, true);
        kolumny = Teksty(domyslne);
    }
    return kolumny;
}

bool PlikSchematow::ZapiszKolumny(const QString &nazwa, const KolumnyZestawu &kolumny, const QStringList &lista,
                                  QString *powod)
{
    IniContents ini(m_sciezka);
    ini.writeInteger(nazwa, Liczba, int(kolumny.size()));
    for (int i = 1; i <= kolumny.size(); ++i) {
        const KolumnaZestawu &k = kolumny[i - 1];
        ini.writeString(nazwa, klucz("Nazwa_", i), k.Nazwa);
        ini.writeString(nazwa, klucz("Szerokosc_", i), k.Szerokosc);
        ini.writeString(nazwa, klucz("Kod_", i), k.Kod);
    }
    // The whole list of sets is rewritten on each save, so lista must be the complete list in its
    // final order.
    zapiszListe(ini, lista);
    return ini.save(powod);
}

bool PlikSchematow::ZapiszNowy(const QString &nazwa, const QStringList &lista, QString *powod)
{
    IniContents ini(m_sciezka);
    ini.writeInteger(nazwa, Liczba, 0);
    zapiszListe(ini, lista);
    return ini.save(powod);
}

bool PlikSchematow::UsunZestaw(const QStringList &nazwy, int pozycja, QString *powod)
{
    IniContents ini(m_sciezka);
    // An out-of-range position, or a set whose section is already gone, changes nothing and still
    // reports success.
    if (pozycja < 0 || pozycja >= nazwy.size() || !ini.sectionHasKeys(nazwy[pozycja]))
        return true;
    ini.eraseSection(nazwy[pozycja]);
    QStringList pozostale = nazwy;
    pozostale.removeAt(pozycja);
    zapiszListe(ini, pozostale);
    return ini.save(powod);
}

PlikSchematow::BladNazwy PlikSchematow::SprawdzNazwe(const QString &nazwa)
{
    if (nazwa.isEmpty())
        return BladNazwy::Pusta;
    if (!Cp1250::canHold(nazwa))
        return BladNazwy::SpozaKodowania;
    // The comparison ignores case, so "schematy" is refused as well.
    if (nazwa.compare(SekcjaListy, Qt::CaseInsensitive) == 0)
        return BladNazwy::NazwaListy;
    // The name heads its section and is a value of the list: both must read back as it is.
    if (!IniContents::holdsSectionName(nazwa) || !IniContents::holdsValue(nazwa))
        return BladNazwy::NieDoZapisu;
    return BladNazwy::Brak;
}

KolumnyZestawu PlikSchematow::Teksty(const ListaKolumn &kolumny)
{
    KolumnyZestawu teksty;
    teksty.reserve(kolumny.size());
    for (const WierszKolumny &k : kolumny)
        teksty.append({k.Naglowek, QString::number(k.Szerokosc), QString::number(k.Id)});
    return teksty;
}

bool PlikSchematow::Liczbowo(const KolumnyZestawu &kolumny, ListaKolumn &wynik, QString &blad)
{
    wynik.clear();
    wynik.reserve(kolumny.size());
    for (const KolumnaZestawu &k : kolumny) {
        WierszKolumny w;
        w.Naglowek = k.Nazwa;
        // The ID is parsed before the width, so when both are bad, blad names the ID text. The
        // rows converted before the failure stay in wynik.
        if (!liczba(k.Kod, w.Id, blad) || !liczba(k.Szerokosc, w.Szerokosc, blad))
            return false;
        wynik.append(w);
    }
    return true;
}
