/*
 * Works out which visible records of the catalogue the current page shows, and the texts of its
 * rows. Wypelnij reads the catalogue's visible list and totals, sets PoczatekStrony on a page
 * boundary and copies the page's record numbers into m_numery. Nastepna and Poprzednia only move
 * the start, so Wypelnij must run again to rebuild the rows. Row texts look records up by the
 * numbers kept in m_numery.
 */
#include "core/ListPaging.h"

#include "core/TObiektyQZ.h"

#include <algorithm>

int ListPaging::RozmiarZUstawienia(int ustawienie)
{
    // -1 is checked before clamping, because the clamp would turn it into the smallest page of 10
    // rows.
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
    const QList<TObiektQZ *> &widoczne = katalog.WidoczneObiekty();
    m_wszystkie = katalog.LiczbaObiektow(false);
    m_widoczne = int(widoczne.size());

    // The page is the one that holds the record asked for, or the last visible record when that one is
    // not visible.
    int wybrany = -1;
    if (numer != -1) {
        int pozycja = katalog.PozycjaWsrodWidocznych(numer);
        const bool znaleziony = pozycja >= 0;
        if (!znaleziony)
            pozycja = m_widoczne - 1;
        if (pozycja >= 0) {
            // Rounds down to a page boundary: with 50 rows per page, position 137 gives a start of
            // 137 - 37 = 100, and row 37 when the record was found.
            PoczatekStrony = pozycja - pozycja % RozmiarStrony;
            if (znaleziony)
                wybrany = pozycja - PoczatekStrony;
        }
    }
    // A start past the end moves to the last page: with 105 visible records and 50 per page, a
    // start of 120 becomes 104 - 104 % 50 = 100.
    if (m_widoczne == 0 || PoczatekStrony < 0)
        PoczatekStrony = 0;
    else if (PoczatekStrony >= m_widoczne)
        PoczatekStrony = (m_widoczne - 1) - (m_widoczne - 1) % RozmiarStrony;

    // The sum is taken in 64 bits, so a large start plus the largest page size cannot overflow
    // int.
    const int koniec = int(std::min<qint64>(qint64(PoczatekStrony) + RozmiarStrony, m_widoczne));
    m_numery.clear();
    m_numery.reserve(size_t(std::max(koniec - PoczatekStrony, 0)));
    for (int j = PoczatekStrony; j < koniec; ++j)
        m_numery.push_back(widoczne[j]->Numer);
    m_wierszDoZaznaczenia = wybrany >= 0 ? wybrany : (m_numery.empty() ? -1 : 0);
}

void ListPaging::Nastepna()
{
    UstawRozmiarStrony(RozmiarStrony);
    // Moves only while the next page would still start inside the visible records, so the start
    // stays below m_widoczne.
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

QString ListPaging::TekstKomorki(const TObiektQZ *obiekt, int kod, int numerPorzadkowy, qsizetype najdluzszy)
{
    // The running-number column needs no record, so it still shows a number when the record is
    // gone.
    if (kod == -1)
        return QString::number(numerPorzadkowy);
    return obiekt ? obiekt->FormatujWartosc(kod, najdluzszy) : QString();
}

QStringList ListPaging::TekstyWiersza(const TObiektyQZ &katalog, int wiersz, const QList<int> &kody,
                                      qsizetype najdluzszy) const
{
    QStringList teksty;
    // Keeps the index into m_numery in range for rows outside the last fill.
    if (wiersz < 0 || wiersz >= LiczbaWierszy())
        return teksty;
    const TObiektQZ *obiekt = katalog.ZnajdzObiekt(m_numery[size_t(wiersz)]);
    teksty.reserve(kody.size());
    for (int kod : kody)
        teksty.append(TekstKomorki(obiekt, kod, NumerPorzadkowy(wiersz), najdluzszy));
    return teksty;
}
