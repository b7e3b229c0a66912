/*
 * Prepares a QImageReader for each file: upright orientation, the scaled size from the callback,
 * and the memory estimate from PamiecJpeg or PamiecInnego. OdczytajObraz refuses a decoding that
 * exceeds the limit, then holds its share of the shared budget only while the reader decodes. The
 * QSize overloads wrap the largest size into a RozmiarOdczytu through najwyzej.
 */
#include "platform/CzytanieObrazow.h"

#include "platform/BudzetDekodowania.h"
#include "platform/ZapisPliku.h"

#include <QImageReader>

const QString TekstZaDuzegoZdjecia = QStringLiteral("Zdjęcie jest zbyt duże, by je wczytać");

namespace {

bool czyJpeg(const QImageReader &czytnik)
{
    const QByteArray format = czytnik.format().toLower();
    return format == "jpeg" || format == "jpg";
}

// A reader of the file, upright, set to read it at the size that rozmiar gives; the count of that reading
// (none when the picture's size or header cannot be read).
struct Przygotowanie {
    std::optional<PamiecObrazu> pamiec;
    QSize wlasny;
};

Przygotowanie przygotuj(QImageReader &czytnik, const QString &sciezka, const RozmiarOdczytu &rozmiar)
{
    // Sets the process-wide reader limit once, at the first call, in megabytes: 2^30 >> 20 gives
    // 1024.
    static const bool ustawiony = [] {
        QImageReader::setAllocationLimit(int(LimitPamieciObrazu >> 20));
        return true;
    }();
    Q_UNUSED(ustawiony);

    Przygotowanie wynik;
    czytnik.setAutoTransform(true);
    const QSize surowy = czytnik.size();
    // An unreadable size leaves both the memory estimate and wlasny empty.
    if (!surowy.isValid() || surowy.isEmpty())
        return wynik;
    const QImageIOHandler::Transformations obrot = czytnik.transformation();
    const bool obrocony = (obrot & QImageIOHandler::TransformationRotate90) != 0;
    // E.g. a 4000 x 3000 file marked as rotated by 90 degrees is 3000 x 4000 upright.
    const QSize prosty = obrocony ? surowy.transposed() : surowy;
    wynik.wlasny = prosty;
    QSize cel;
    const QSize chciany = rozmiar ? rozmiar(prosty) : QSize();
    // Only a reduction is applied; a target no smaller in either dimension leaves cel invalid and
    // the picture is read at full size.
    if (chciany.isValid() && !chciany.isEmpty() &&
        (chciany.width() < prosty.width() || chciany.height() < prosty.height())) {
        // The upright target is transposed back, since the scaled size is set in the file's own
        // orientation.
        cel = obrocony ? chciany.transposed() : chciany;
        czytnik.setScaledSize(cel);
    }
    if (czyJpeg(czytnik))
        wynik.pamiec = PamiecJpeg(sciezka, cel, obrot);
    else
        wynik.pamiec = PamiecInnego(czytnik, surowy, cel, obrot);
    return wynik;
}

RozmiarOdczytu najwyzej(QSize najwiekszy)
{
    return [najwiekszy](QSize wlasnyRozmiar) {
        // An invalid or empty largest size reads the picture at its own size.
        if (!najwiekszy.isValid() || najwiekszy.isEmpty())
            return wlasnyRozmiar;
        // E.g. own 4000 x 3000 with largest 800 x 800 gives 800 x 600; expandedTo keeps a very
        // thin picture at least 1 pixel wide and high.
        return wlasnyRozmiar.scaled(wlasnyRozmiar.boundedTo(najwiekszy), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    };
}

}

BudzetDekodowania &BudzetObrazow()
{
    // One budget for the whole process, created at first use.
    static BudzetDekodowania budzet(LimitPamieciObrazu);
    return budzet;
}

std::optional<PamiecObrazu> PamiecOdczytu(const QString &sciezka, const RozmiarOdczytu &rozmiar)
{
    if (CzyNieZwyklyPlik(sciezka))
        return std::nullopt;
    QImageReader czytnik(sciezka);
    return przygotuj(czytnik, sciezka, rozmiar).pamiec;
}

OdczytObrazu OdczytajObraz(const QString &sciezka, const RozmiarOdczytu &rozmiar)
{
    OdczytObrazu wynik;
    // A pipe or a device would keep the reader waiting.
    if (CzyNieZwyklyPlik(sciezka))
        return wynik;
    QImageReader czytnik(sciezka);
    const Przygotowanie p = przygotuj(czytnik, sciezka, rozmiar);
    wynik.wlasny = p.wlasny;
    // A picture whose size or header the reader cannot tell is counted as the largest one read.
    const qint64 pamiec = p.pamiec ? p.pamiec->razem() : LimitPamieciObrazu;
    // Refused before decoding, so nothing of it is allocated.
    if (pamiec > LimitPamieciObrazu) {
        wynik.stan = OdczytObrazu::Stan::ZaDuzy;
        return wynik;
    }
    {
        // The taking lasts only for read and is given back at the end of this block.
        const BudzetDekodowania::Zajecie kolej(BudzetObrazow(), pamiec);
        wynik.obraz = czytnik.read();
    }
    if (wynik.obraz.isNull()) {
        // A failed decoding clears the size and leaves the state as Nieczytelny.
        wynik.wlasny = QSize();
        return wynik;
    }
    if (!wynik.wlasny.isValid())
        wynik.wlasny = wynik.obraz.size();
    wynik.stan = OdczytObrazu::Stan::Wczytany;
    return wynik;
}

QImage WczytajObraz(const QString &sciezka, const RozmiarOdczytu &rozmiar, QSize *wlasny)
{
    OdczytObrazu odczyt = OdczytajObraz(sciezka, rozmiar);
    if (wlasny)
        *wlasny = odczyt.wlasny;
    return std::move(odczyt.obraz);
}

OdczytObrazu OdczytajObraz(const QString &sciezka, QSize najwiekszy)
{
    return OdczytajObraz(sciezka, najwyzej(najwiekszy));
}

QImage WczytajObraz(const QString &sciezka, QSize najwiekszy, QSize *wlasny)
{
    return WczytajObraz(sciezka, najwyzej(najwiekszy), wlasny);
}
