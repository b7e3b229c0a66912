#pragma once

#include "core/TObiektyQZ.h"

#include <QString>

// The main list's column layout file: one line per column (caption, width, attribute ID, shown flag),
// Windows-1250 with CR LF line ends.
namespace UkladKolumn {

// The rows of the file; empty when there is no file or no readable line. A line is read by the comma-text
// rules, or, when blanks outside quotes split the caption, as a caption written without quotes followed by the
// width, the code and maybe the shown flag. A line is skipped unless its width, its code and its flag, when
// there, are all whole numbers; a negative width reads as 0. When domyslne is given and no line names one of
// its columns, domyslne is the result.
ListaKolumn Wczytaj(const QString &sciezka, const ListaKolumn &domyslne = {});

// Writes every column, an empty caption too; the shown flag is "1" when the width is not 0.
bool Zapisz(const QString &sciezka, const ListaKolumn &kolumny);

}
