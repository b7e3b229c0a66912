#pragma once

#include "core/TObiektyQZ.h"

#include <QString>

#include <memory>

// The catalogue root: the catalogue and the path of its data file.
class DGBaza
{
public:
    DGBaza() : Kolekcja(std::make_unique<TObiektyQZ>()) {}

    std::unique_ptr<TObiektyQZ> Kolekcja;
    QString SciezkaPliku;

    void UstawSciezke(const QString &sciezka) { SciezkaPliku = sciezka; }
    bool CzyZmieniona() const { return Kolekcja->CzyZmieniona(); }
};
