#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Reads a picture file at no more than the size it is shown at, its proportions kept: a JPEG is decoded
// straight at a reduced scale, so a photo of many megapixels is never held whole just to be made smaller.
// A picture that fits is read as it is. Null when the file cannot be read, or is still too large to read.
// wlasny, when given, receives the picture's own size (invalid when unreadable).
QImage WczytajObraz(const QString &sciezka, QSize najwiekszy, QSize *wlasny = nullptr);
