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

    // Loads SciezkaPliku into the catalogue through the data module; true on success.
    bool WczytajPlik();
    // Writes the catalogue to SciezkaPliku; clears the modified flag only when the file was written.
    // On failure gives false and, when asked, the reason to show.
    bool ZapiszPlik(QString *powod = nullptr);
};
