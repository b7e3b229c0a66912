#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

// Pictures are read upright, as the camera marked them (the EXIF orientation of a phone's photo), and at no
// more than the size they are shown at: a JPEG is decoded straight at a reduced scale, so a photo of many
// megapixels is never held whole just to be made smaller.
//
// Memory: every other kind of picture (PNG, BMP, GIF, ...) is decoded whole before it is made smaller, and
// is scaled in at least 32 bits a pixel. A picture whose whole decoding needs more than LimitPamieciObrazu
// is not read: a 16-bit PNG of 134 million pixels, an 8-bit one of 268 million (every camera's photo, and an
// A4 page scanned at 1200 dpi, are below that). The decodings that need more than Qt's own limit of 128 MB
// take turns, one at a time in the process, so the pictures being read hold at most about
// LimitPamieciObrazu plus 128 MB for each other thread reading a smaller one.
constexpr qint64 LimitPamieciObrazu = qint64(1) << 30;

// Gives the size to read a picture at from its own size, upright; a size not smaller than its own (or an
// invalid one) reads it at its own size.
using RozmiarOdczytu = std::function<QSize(QSize wlasny)>;

// Reads a picture file, upright, at the size that rozmiar gives. Null when the file is no regular file,
// cannot be read, or needs more memory than the limit. wlasny, when given, receives the picture's own size
// upright (invalid when unreadable).
QImage WczytajObraz(const QString &sciezka, const RozmiarOdczytu &rozmiar, QSize *wlasny = nullptr);

// Reads a picture file at no more than the size najwiekszy, its proportions kept; a picture that fits is
// read as it is.
QImage WczytajObraz(const QString &sciezka, QSize najwiekszy, QSize *wlasny = nullptr);
