#pragma once

#include <QSize>
#include <QString>

namespace TestSupport {

// Writes a JPEG of the given size through libjpeg: skladowe 1 (grey) or 3 (colour, its brightness sampled
// probkowanie times as densely as its colour, across and down: 2 x 2 is 4:2:0), baseline or progressive.
// False when it could not be written.
bool zapiszJpeg(const QString &sciezka, QSize rozmiar, int skladowe, bool progresywny, QSize probkowanie = {1, 1});

// Writes a progressive JPEG of one grey straight, scan by scan (first scans of the DC values, of 4 components
// at most each, and one of runs of empty blocks for each component): a valid picture of any size in a few
// megabytes (30000 x 30000 in 1.8 MB), whose decoding needs its whole coefficient buffer, 128 bytes a block
// of 8 x 8 pixels of each component. skladowe is 1 (grey), 3 (colour, none subsampled) or any other count of
// components up to 255.
bool zapiszPlaskiProgresywnyJpeg(const QString &sciezka, int szerokosc, int wysokosc, int skladowe = 1);

}
