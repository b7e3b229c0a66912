#pragma once

#include <QColor>
#include <QString>

namespace TestSupport {

// Writes a JPEG of the given size, one colour with a black frame 1/20 of the width wide, row by row: a
// photo of many megapixels without holding it in memory. False when it could not be written.
bool zapiszDuzyJpeg(const QString &sciezka, int szerokosc, int wysokosc, QColor kolor);

}
