#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace TestSupport {

// Writes a PNG of one colour row by row, deflated as it goes: a 16-bit photo of many megapixels or a
// scanned page without holding it in memory. glebia is 8 or 16 bits a sample; szary gives one grey
// channel, else RGB. False when it could not be written.
bool zapiszDuzyPng(const QString &sciezka, int szerokosc, int wysokosc, int glebia, bool szary, QColor kolor);

// A picture of that size, red in its left half and blue in its right.
QImage obrazDwochKolorow(QSize rozmiar);

// Writes the picture as a JPEG marked with an EXIF orientation, as a phone or camera does (6: to be turned
// 90 degrees clockwise to stand upright). False when it could not be written.
bool zapiszJpegZOrientacja(const QString &sciezka, const QImage &obraz, int orientacja);

}
