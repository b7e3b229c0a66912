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
    m_numery.clear();
    m_numery.reserve(size_t(std::min(RozmiarStrony, m_wszystkie)));
    m_wierszDoZaznaczenia = -1;

    // One walk counts the visible records and takes the page's rows on the way.
    int widoczne = 0;
    if (numer == -1) {
        widoczne = zbierz(obiekty, PoczatekStrony);
    } else {
        // The page is the block of RozmiarStrony positions that holds the record; the rows of the current
        // block are kept until the record is met, and the last block is kept when it is not met.
        int poczatekBloku = 0;
        bool znaleziony = false;
        for (const TObiektQZ *o : obiekty) {
            if (o->Widoczny == 0)
                continue;
            if (!znaleziony && widoczne % RozmiarStrony == 0) {
                m_numery.clear();
                poczatekBloku = widoczne;
            }
            if (!znaleziony || int(m_numery.size()) < RozmiarStrony) {
                if (!znaleziony && o->Numer == numer) {
                    znaleziony = true;
                    m_wierszDoZaznaczenia = int(m_numery.size());
                }
                m_numery.push_back(o->Numer);
            }
            ++widoczne;
        }
        if (widoczne > 0)
            PoczatekStrony = poczatekBloku;
    }
    m_widoczne = widoczne;

    if (widoczne == 0 || PoczatekStrony < 0) {
        PoczatekStrony = 0;
        if (widoczne > 0)
            zbierz(obiekty, PoczatekStrony);
    } else if (PoczatekStrony >= widoczne) {
        PoczatekStrony = (widoczne - 1) - (widoczne - 1) % RozmiarStrony;
        zbierz(obiekty, PoczatekStrony);
    }
    if (m_wierszDoZaznaczenia < 0 && !m_numery.empty())
        m_wierszDoZaznaczenia = 0;
}

int ListPaging::zbierz(const QList<TObiektQZ *> &obiekty, int poczatek)
{
    m_numery.clear();
    const qint64 koniec = qint64(poczatek) + RozmiarStrony;
    int j = 0;
    for (const TObiektQZ *o : obiekty) {
        if (o->Widoczny == 0)
            continue;
        if (j >= poczatek && j < koniec)
            m_numery.push_back(o->Numer);
        ++j;
    }
    return j;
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
