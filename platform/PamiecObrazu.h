#pragma once

#include <QImageIOHandler>
#include <QSize>
#include <QString>

#include <optional>

class QImageReader;

// What decoding a picture holds at its height, in bytes, counted from the file's header before anything is
// decoded.
struct PamiecObrazu {
    // A JPEG of several scans (progressive, or its components in scans of their own) is decoded through its
    // whole coefficient buffer, at any output size: 64 coefficients of 2 bytes a block of 8 x 8 samples.
    qint64 wspolczynniki = 0;
    // The picture as the decoder gives it (a JPEG at the scale of 1/8 to 1 nearest above the size asked).
    qint64 obraz = 0;
    // The copies that bring it to the size asked and turn it upright.
    qint64 kopie = 0;
    // The decoder's rows of samples.
    qint64 wiersze = 0;

    qint64 razem() const { return wspolczynniki + obraz + kopie + wiersze; }
};

// The count for a JPEG file read at the size cel (its own size when invalid; both as stored, before turning
// upright). None when its header cannot be read.
std::optional<PamiecObrazu> PamiecJpeg(const QString &sciezka, QSize cel,
                                       QImageIOHandler::Transformations obrot = QImageIOHandler::TransformationNone);

// The count for a picture of any other kind, decoded whole in the reader's format and then scaled to cel
// (its own size when invalid) and turned.
PamiecObrazu PamiecInnego(const QImageReader &czytnik, QSize surowy, QSize cel,
                          QImageIOHandler::Transformations obrot = QImageIOHandler::TransformationNone);
