/*
 * Lays out and paints a framed picture inside a cell. UlozZdjecie gives the scale and offset from
 * the cell size, the margin and the picture's own size. RozmiarRysowania turns that into the size
 * to decode at. RysujZdjecie reads the file at that size and hands it to RysujObraz. RysujObraz
 * fills the background, draws a grey shadow or halo, a white framed box and the picture, and
 * reports through whichever pointers are set. An unreadable picture gets the framed box empty over
 * a grey shadow.
 */
#include "itemeditor/RysowanieZdjec.h"

#include "platform/CzytanieObrazow.h"

#include <QImageReader>
#include <QPainter>

namespace {

const QColor KolorRamki(178, 178, 178);

QColor polprzezroczystySzary()
{
    // An alpha of 128 is half opaque.
    return KolorGdiPlus(KolorRamki, 128);
}

// A white box with a 1-pixel grey edge drawn on its outer pixels.
void bialaRamka(QPainter &plotno, const QRect &ramka)
{
    plotno.fillRect(ramka, Qt::white);
    plotno.save();
    plotno.setRenderHint(QPainter::Antialiasing, false);
    plotno.setPen(QPen(KolorRamki, 1));
    plotno.setBrush(Qt::NoBrush);
    // The rectangle is shrunk by one at right and bottom: an unantialiased 1-pixel pen covers one
    // pixel past those edges, and this keeps the edge inside the white box.
    plotno.drawRect(ramka.adjusted(0, 0, -1, -1));
    plotno.restore();
}

}

QColor KolorGdiPlus(const QColor &kolor, int alfa)
{
    // An invalid colour becomes white before the alpha is set.
    QColor wynik = kolor.isValid() ? kolor : QColor(Qt::white);
    wynik.setAlpha(alfa);
    return wynik;
}

UkladZdjecia UlozZdjecie(QSize prostokat, int margines, QSize obraz)
{
    UkladZdjecia uklad;
    // Example: a 100x80 cell with margin 10 gives 80x60 of space with x0 = y0 = 10. For a 160x60
    // picture, sx = 0.5 and sy = 1, so the scale is 0.5, the size 80x30 and the picture sits at
    // the top. For 40x60, sx = 2 and sy = 1, so the scale is 1 and x0 becomes 10 + (80-40)/2 = 30.
    const int dostepnaSzerokosc = prostokat.width() - 2 * margines;
    const int dostepnaWysokosc = prostokat.height() - 2 * margines;
    uklad.x0 = (prostokat.width() - dostepnaSzerokosc) / 2;
    uklad.y0 = (prostokat.height() - dostepnaWysokosc) / 2;
    // A picture with no width or height leaves czytelne false and skala 0, and the box fills the
    // whole space.
    if (obraz.width() <= 0 || obraz.height() <= 0) {
        uklad.szerokosc = dostepnaSzerokosc;
        uklad.wysokosc = dostepnaWysokosc;
        return uklad;
    }
    uklad.czytelne = true;
    const double sx = double(dostepnaSzerokosc) / obraz.width();
    const double sy = double(dostepnaWysokosc) / obraz.height();
    if (sy >= sx) {
        uklad.skala = sx;
    } else {
        uklad.skala = sy;
        uklad.x0 += int((dostepnaSzerokosc - obraz.width() * sy) * 0.5);
    }
    uklad.szerokosc = int(obraz.width() * uklad.skala);
    uklad.wysokosc = int(obraz.height() * uklad.skala);
    return uklad;
}

std::function<QSize(QSize)> RozmiarRysowania(QSize prostokat, int margines)
{
    return [prostokat, margines](QSize wlasny) {
        const UkladZdjecia uklad = UlozZdjecie(prostokat, margines, wlasny);
        // A layout with no size gives an invalid QSize instead of 0x0.
        return uklad.czytelne && uklad.szerokosc > 0 && uklad.wysokosc > 0 ? QSize(uklad.szerokosc, uklad.wysokosc)
                                                                            : QSize();
    };
}

int RysujZdjecie(const ParametryRysowania &p)
{
    // Read upright at the size it is drawn at, laid out by its own size.
    QSize rozmiar;
    const QImage obraz = WczytajObraz(p.Sciezka, RozmiarRysowania(p.Prostokat.size(), p.Margines), &rozmiar);
    // The own size reported by the reader drives the layout; when it is invalid, the decoded
    // image's size is used.
    return RysujObraz(p, obraz, rozmiar.isValid() ? rozmiar : obraz.size());
}

int RysujObraz(const ParametryRysowania &p, const QImage &obraz, QSize rozmiar)
{
    // Without a painter nothing is drawn and no out-pointer is written.
    if (!p.Plotno)
        return 0;
    QPainter &plotno = *p.Plotno;
    plotno.save();
    plotno.setRenderHint(QPainter::Antialiasing);
    plotno.setRenderHint(QPainter::SmoothPixmapTransform);

    const bool czytelny = !obraz.isNull() && rozmiar.isValid() && !rozmiar.isEmpty();
    if (!czytelny)
        rozmiar = QSize(0, 0);
    if (p.RozmiarObrazu)
        *p.RozmiarObrazu = QRect(QPoint(0, 0), rozmiar);
    if (p.KolorTla.isValid())
        plotno.fillRect(p.Prostokat, KolorGdiPlus(p.KolorTla, 255));

    const UkladZdjecia uklad = UlozZdjecie(p.Prostokat.size(), p.Margines, rozmiar);
    const QRect r(p.Prostokat.left() + uklad.x0, p.Prostokat.top() + uklad.y0, uklad.szerokosc, uklad.wysokosc);
    // For an unreadable picture Skala and Polozenie are left untouched.
    if (!uklad.czytelne) {
        plotno.fillRect(r.adjusted(-4, -4, 4, 4), polprzezroczystySzary());
        bialaRamka(plotno, r.adjusted(-3, -3, 3, 3));
        plotno.restore();
        return 0;
    }
    if (p.Skala)
        *p.Skala = uklad.skala;
    if (p.Polozenie)
        *p.Polozenie = QPoint(uklad.x0, uklad.y0);

    // Without full quality a thumbnail is drawn at its own size, and the selection is a halo.
    QImage miniatura;
    // The thumbnail is scaled once to r's size and drawn unscaled. With full quality the painter
    // scales the image into r. The selection mark is a 4-pixel halo with the thumbnail and a
    // shadow shifted 8 pixels down and right without it.
    if (!p.PelnaJakosc)
        miniatura = obraz.scaled(r.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (p.Zaznaczone) {
        const QRect znak = miniatura.isNull() ? r.translated(8, 8) : r.adjusted(-4, -4, 4, 4);
        plotno.fillRect(znak, polprzezroczystySzary());
    }
    bialaRamka(plotno, r.adjusted(-3, -3, 3, 3));
    if (miniatura.isNull())
        plotno.drawImage(r, obraz);
    else
        plotno.drawImage(r.topLeft(), miniatura);
    plotno.restore();
    return 1;
}

void RysujPustaRamke(QPainter &plotno, const QRect &prostokat, int margines)
{
    // An empty size makes the box take all the space inside the margin.
    const UkladZdjecia uklad = UlozZdjecie(prostokat.size(), margines, QSize());
    const QRect r(prostokat.left() + uklad.x0, prostokat.top() + uklad.y0, uklad.szerokosc, uklad.wysokosc);
    plotno.save();
    bialaRamka(plotno, r.adjusted(-3, -3, 3, 3));
    plotno.restore();
}
