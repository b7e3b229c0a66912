#pragma once

#include <QSize>
#include <QString>

#include <cstdio>
#include <functional>

#include <jpeglib.h>

namespace TestSupport {

// Writes a JPEG through libjpeg row by row: skladowe 1 (grey) or 3 (RGB), at the given quality. ustaw, when
// given, changes the parameters after the defaults; wiersz gives the samples of row y, which must stay valid
// until the next call. False when the file could not be written.
bool zapiszJpegWierszami(const QString &sciezka, QSize rozmiar, int skladowe, int jakosc,
                         const std::function<void(jpeg_compress_struct &)> &ustaw,
                         const std::function<const JSAMPLE *(int y)> &wiersz);

}
