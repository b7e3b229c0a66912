#pragma once

#include "core/TObiektyQZ.h"

#include <QString>

#include <initializer_list>
#include <memory>
#include <utility>

namespace TestSupport {

// Appends a record with that number and those attribute values to the catalogue.
inline TObiektQZ *dodaj(TObiektyQZ &k, int numer, std::initializer_list<std::pair<int, QString>> wartosci = {})
{
    auto o = std::make_unique<TObiektQZ>(&k);
    o->Numer = numer;
    for (const auto &[id, tekst] : wartosci)
        o->UstawWartosc(id, tekst);
    return k.DodajObiekt(std::move(o));
}

// Records numbered 1001, 1002, ... with a title, a year, a price and a yes/no value; every 13th record
// (positions 12, 25, ...) hidden when asked.
inline void wypelnij(TObiektyQZ &k, int liczba, bool ukryjCo13)
{
    for (int i = 0; i < liczba; ++i) {
        TObiektQZ *o = dodaj(k, 1001 + i,
                             {{2, QStringLiteral("Tytuł %1").arg(i)},
                              {9, QString::number(1950 + i)},
                              {34, QString::number(100 * i + 50)},
                              {28, i % 2 ? QStringLiteral("1") : QString()}});
        o->UstawWidocznosc(ukryjCo13 && i % 13 == 12 ? 0 : 1);
    }
}

}
