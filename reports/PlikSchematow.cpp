#include "reports/PlikSchematow.h"

#include "core/Zmienneglobalne.h"

#include <algorithm>

namespace {

const QString Schematy = QStringLiteral("Schematy");
const QString Liczba = QStringLiteral("Liczba");

QString klucz(const char *przedrostek, int i)
{
    return QLatin1String(przedrostek) + QString::number(i);
}

// A stored count never reaches beyond the keys the section holds: a damaged or hostile "Liczba" would
// otherwise make billions of entries.
int liczbaWpisow(const IniFile &ini, const QString &sekcja)
{
    return std::min(ini.readInteger(sekcja, Liczba, 0), ini.keyCount(sekcja));
}

int liczbaLubDomyslna(const QString &tekst, int domyslna)
{
    bool ok = false;
    const int liczba = tekst.trimmed().toInt(&ok);
    return ok ? liczba : domyslna;
}

}

PlikSchematow::PlikSchematow(const QString &sciezka)
    : m_ini(sciezka)
{
}

QString PlikSchematow::SciezkaDlaKatalogu(const TObiektyQZ &katalog)
{
    return FolderUstawien + QLatin1Char('/') + katalog.NazwaKolekcji + QStringLiteral(".sch");
}

PlikSchematow::ListaZestawow PlikSchematow::WczytajListe() const
{
    ListaZestawow lista;
    const int liczba = liczbaWpisow(m_ini, Schematy);
    for (int i = 1; i <= liczba; ++i) {
        const QString nazwa = m_ini.readString(Schematy, klucz("Sch_", i));
        if (!nazwa.isEmpty())
            lista.Nazwy.append(nazwa);
    }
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
    return int(lista.Nazwy.lastIndexOf(nazwa));
}

bool PlikSchematow::WczytajKolumny(const QString &nazwa, ListaKolumn &kolumny) const
{
    kolumny.clear();
    if (!m_ini.sectionHasKeys(nazwa))
        return false;
    const int liczba = liczbaWpisow(m_ini, nazwa);
    for (int i = 1; i <= liczba; ++i) {
        WierszKolumny w;
        w.Naglowek = m_ini.readString(nazwa, klucz("Nazwa_", i), QStringLiteral("Brak nazwy"));
        w.Szerokosc = liczbaLubDomyslna(m_ini.readString(nazwa, klucz("Szerokosc_", i), QStringLiteral("100")), 100);
        w.Id = liczbaLubDomyslna(m_ini.readString(nazwa, klucz("Kod_", i), QStringLiteral("-1")), -1);
        kolumny.append(w);
    }
    return true;
}

ListaKolumn PlikSchematow::KolumnyDoPokazania(const QString &nazwa, const TObiektyQZ &katalog) const
{
    ListaKolumn kolumny;
    WczytajKolumny(nazwa, kolumny);
    if (kolumny.isEmpty())
        katalog.WypelnijKolumnyDomyslne(kolumny, true);
    return kolumny;
}

bool PlikSchematow::ZapiszKolumny(const QString &nazwa, const ListaKolumn &kolumny)
{
    bool ok = m_ini.writeInteger(nazwa, Liczba, int(kolumny.size()));
    for (int i = 1; i <= kolumny.size(); ++i) {
        const WierszKolumny &w = kolumny[i - 1];
        ok = m_ini.writeString(nazwa, klucz("Nazwa_", i), w.Naglowek) && ok;
        ok = m_ini.writeInteger(nazwa, klucz("Szerokosc_", i), w.Szerokosc) && ok;
        ok = m_ini.writeInteger(nazwa, klucz("Kod_", i), w.Id) && ok;
    }
    return ok;
}

bool PlikSchematow::ZapiszNowy(const QString &nazwa)
{
    return m_ini.writeInteger(nazwa, Liczba, 0);
}

bool PlikSchematow::ZapiszListe(const QStringList &nazwy)
{
    bool ok = m_ini.writeInteger(Schematy, Liczba, int(nazwy.size()));
    for (int i = 1; i <= nazwy.size(); ++i)
        ok = m_ini.writeString(Schematy, klucz("Sch_", i), nazwy[i - 1]) && ok;
    return ok;
}

bool PlikSchematow::UsunZestaw(const QStringList &nazwy, int pozycja)
{
    if (pozycja < 0 || pozycja >= nazwy.size() || !m_ini.sectionHasKeys(nazwy[pozycja]))
        return false;
    m_ini.eraseSection(nazwy[pozycja]);
    QStringList pozostale = nazwy;
    pozostale.removeAt(pozycja);
    return ZapiszListe(pozostale);
}

bool PlikSchematow::CzyPoprawnaNazwa(const QString &nazwa)
{
    return !nazwa.isEmpty() && !nazwa.contains(QLatin1Char(']')) && !nazwa.contains(QLatin1Char('\n'))
           && !nazwa.contains(QLatin1Char('\r'));
}
