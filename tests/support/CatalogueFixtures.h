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

}
