#pragma once

#include "platform/PamiecObrazu.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class BudzetDekodowania;

// Pictures are read upright, as the camera marked them (the EXIF orientation of a phone's photo), and at no
// more than the size they are shown at: a JPEG is decoded straight at a reduced scale, so a photo of many
// megapixels is never held whole just to be made smaller.
//
// Memory: what a decoding holds is counted from the file's header first (PamiecObrazu): a progressive JPEG
// holds its whole coefficient buffer at any output size, every other kind of picture (PNG, BMP, GIF, ...) is
// decoded whole before it is made smaller. A picture whose decoding needs more than LimitPamieciObrazu is not
// read (a progressive greyscale JPEG of 24000 x 24000, a 16-bit PNG of 134 million pixels; every camera's
// photo, and an A4 page scanned at 1200 dpi, are below that). The decodings of all threads share that much
// memory (BudzetObrazow): a large one waits for its turn.
constexpr qint64 LimitPamieciObrazu = qint64(1) << 30;

// What the user sees in the place of a picture too large to read.
extern const QString TekstZaDuzegoZdjecia;

// Gives the size to read a picture at from its own size, upright; a size not smaller than its own (or an
// invalid one) reads it at its own size.
using RozmiarOdczytu = std::function<QSize(QSize wlasny)>;

struct OdczytObrazu {
    enum class Stan { Wczytany, Nieczytelny, ZaDuzy };
    Stan stan = Stan::Nieczytelny;
    QImage obraz;        // null unless read
    QSize wlasny;        // the picture's own size upright; invalid when unreadable
};

// Reads a picture file, upright, at the size that rozmiar gives, once its decoding's turn comes. Unreadable
// when the file is no regular file or cannot be read; too large when its decoding needs more than the limit.
OdczytObrazu OdczytajObraz(const QString &sciezka, const RozmiarOdczytu &rozmiar);

// The same, the picture only: null when it is not read.
QImage WczytajObraz(const QString &sciezka, const RozmiarOdczytu &rozmiar, QSize *wlasny = nullptr);

// Reads a picture file at no more than the size najwiekszy, its proportions kept; a picture that fits is
// read as it is.
OdczytObrazu OdczytajObraz(const QString &sciezka, QSize najwiekszy);
QImage WczytajObraz(const QString &sciezka, QSize najwiekszy, QSize *wlasny = nullptr);

// What reading the file at the size that rozmiar gives would hold; none when its header cannot be read.
std::optional<PamiecObrazu> PamiecOdczytu(const QString &sciezka, const RozmiarOdczytu &rozmiar);

// The memory that the decodings of the process share.
BudzetDekodowania &BudzetObrazow();
