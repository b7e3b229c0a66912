#include "core/ListPaging.h"

#include "core/TObiektyQZ.h"

#include <algorithm>

int ListPaging::RozmiarZUstawienia(int ustawienie)
{
    if (ustawienie == -1)
        return NajwiekszaStrona;
    return std::clamp(ustawienie, NajmniejszaStrona, NajwiekszaStrona);
}

void ListPaging::UstawRozmiarStrony(int rozmiar)
{
    RozmiarStrony = std::clamp(rozmiar, NajmniejszaStrona, NajwiekszaStrona);
}

void ListPaging::Wypelnij(const TObiektyQZ &katalog, int numer)
{
    // A size set directly is still kept within the bounds, so no sum below overflows.
    UstawRozmiarStrony(RozmiarStrony);
    const QList<TObiektQZ *> &obiekty = katalog.Obiekty();
    m_wszystkie = int(obiekty.size());

    // First walk: count the visible records and find the position of the one asked for.
    int widoczne = 0;
    int pozycja = -1;
    for (const TObiektQZ *o : obiekty) {
        if (o->Widoczny == 0)
            continue;
        if (pozycja < 0 && numer != -1 && o->Numer == numer)
            pozycja = widoczne;
        ++widoczne;
    }
    m_widoczne = widoczne;
    if (numer != -1) {
        if (pozycja < 0)
            pozycja = widoczne - 1;
        if (pozycja >= 0)
            PoczatekStrony = pozycja - pozycja % RozmiarStrony;
    }
    if (PoczatekStrony < 0 || widoczne == 0)
        PoczatekStrony = 0;
    else if (PoczatekStrony >= widoczne)
        PoczatekStrony = (widoczne - 1) - (widoczne - 1) % RozmiarStrony;

    // Second walk: take the records of the page.
    m_numery.clear();
    const int koniec = int(std::min<qint64>(qint64(PoczatekStrony) + RozmiarStrony, widoczne));
    m_numery.reserve(size_t(std::max(koniec - PoczatekStrony, 0)));
    m_wierszDoZaznaczenia = -1;
    int j = 0;
    for (const TObiektQZ *o : obiekty) {
        if (j >= koniec)
            break;
        if (o->Widoczny == 0)
            continue;
        if (j >= PoczatekStrony) {
            if (m_wierszDoZaznaczenia < 0 && numer != -1 && o->Numer == numer)
                m_wierszDoZaznaczenia = int(m_numery.size());
            m_numery.push_back(o->Numer);
        }
        ++j;
    }
    if (m_wierszDoZaznaczenia < 0 && !m_numery.empty())
        m_wierszDoZaznaczenia = 0;
}

void ListPaging::Nastepna()
{
    UstawRozmiarStrony(RozmiarStrony);
    if (qint64(PoczatekStrony) + RozmiarStrony < m_widoczne)
        PoczatekStrony += RozmiarStrony;
}

void ListPaging::Poprzednia()
{
    UstawRozmiarStrony(RozmiarStrony);
    PoczatekStrony = std::max(PoczatekStrony - RozmiarStrony, 0);
}

bool ListPaging::CzyNastepne() const
{
    return qint64(PoczatekStrony) + RozmiarStrony < m_widoczne;
}

QString ListPaging::Opis() const
{
    const qint64 ostatnia = std::min<qint64>(qint64(PoczatekStrony) + RozmiarStrony, m_widoczne);
    if (ostatnia <= 0)
        return QStringLiteral("Pozycje: 0 /%1/").arg(m_wszystkie);
    return QStringLiteral("Pozycje : %1-%2 z %3 /%4/")
        .arg(PoczatekStrony + 1)
        .arg(ostatnia)
        .arg(m_widoczne)
        .arg(m_wszystkie);
}

QString ListPaging::TekstKomorki(const TObiektQZ *obiekt, int kod, int numerPorzadkowy)
{
    if (kod == -1)
        return QString::number(numerPorzadkowy);
    return obiekt ? obiekt->FormatujWartosc(kod) : QString();
}

QStringList ListPaging::TekstyWiersza(const TObiektyQZ &katalog, int wiersz, const QList<int> &kody) const
{
    QStringList teksty;
    if (wiersz < 0 || wiersz >= LiczbaWierszy())
        return teksty;
    const TObiektQZ *obiekt = katalog.ZnajdzObiekt(m_numery[size_t(wiersz)]);
    teksty.reserve(kody.size());
    for (int kod : kody)
        teksty.append(TekstKomorki(obiekt, kod, NumerPorzadkowy(wiersz)));
    return teksty;
}
