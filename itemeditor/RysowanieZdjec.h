#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// What the picture painter draws, where, and what it reports back.
struct ParametryRysowania {
    QPainter *Plotno = nullptr;
    QRect Prostokat;
    int Margines = 0;
    bool Zaznaczone = false;
    QString Sciezka;
    QColor KolorTla;              // an invalid colour: no background fill
    bool PelnaJakosc = true;
    QRect *RozmiarObrazu = nullptr;
    double *Skala = nullptr;
    QPoint *Polozenie = nullptr;
};

// Where a picture of a size goes in a rectangle with a margin: its scale, its size and its top-left corner
// relative to the rectangle. The picture keeps its aspect ratio and is centred across only when it is
// taller than the space; all sizes are truncated toward zero.
struct UkladZdjecia {
    int x0 = 0;
    int y0 = 0;
    int szerokosc = 0;
    int wysokosc = 0;
    double skala = 0.0;
    bool czytelne = false;        // the picture has a size; else the box takes the whole space
};
UkladZdjecia UlozZdjecie(QSize prostokat, int margines, QSize obraz);

// The size a picture of its own size is read at to be drawn in the rectangle: its drawn size.
std::function<QSize(QSize)> RozmiarRysowania(QSize prostokat, int margines);

// Loads the picture file upright and draws it framed; 1 when drawn, 0 when unreadable (an empty framed box).
int RysujZdjecie(const ParametryRysowania &p);

// The same with the picture already decoded: obraz at any size (a thumbnail of it will do), rozmiar its
// original size, invalid when the file was unreadable.
int RysujObraz(const ParametryRysowania &p, const QImage &obraz, QSize rozmiar);

// The frame alone, for a picture still being read.
void RysujPustaRamke(QPainter &plotno, const QRect &prostokat, int margines);

// A colour with the given opacity (0-255).
QColor KolorGdiPlus(const QColor &kolor, int alfa);
