#pragma once

#include "core/TObiektyQZ.h"

#include <QString>

// The main list's column layout file: one line per column (caption, width, attribute ID, shown flag),
// Windows-1250 with CR LF line ends.
namespace UkladKolumn {

// The rows of the file; empty when there is no file or no readable line. A line is read by the comma-text
// rules, or, when blanks outside quotes split the caption, as a caption written without quotes followed by the
// width, the code and maybe the shown flag, all three whole numbers. A line read neither way, or without a
// readable code, is skipped; a width that is not a whole number takes the
// column's default width from domyslne (100 for a code not there), a negative one reads as 0. When domyslne
// is given and no line names one of its columns, domyslne is the result.
ListaKolumn Wczytaj(const QString &sciezka, const ListaKolumn &domyslne = {});

// Writes every column, an empty caption too; the shown flag is "1" when the width is not 0.
bool Zapisz(const QString &sciezka, const ListaKolumn &kolumny);

}
