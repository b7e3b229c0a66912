#pragma once

#include "core/TObiektyQZ.h"

#include <QString>

// The main list's column layout file: one line per column (caption, width, attribute ID, shown flag),
// Windows-1250 with CR LF line ends.
namespace UkladKolumn {

// The rows of the file; empty when there is no file or no readable line. Lines with fewer than three
// fields or a width or ID that is not a whole number are skipped; a negative width reads as 0.
ListaKolumn Wczytaj(const QString &sciezka);

// Writes every column with a caption; the shown flag is "1" when the width is not 0.
bool Zapisz(const QString &sciezka, const ListaKolumn &kolumny);

}
