#include "platform/CzytanieObrazow.h"

#include "platform/ZapisPliku.h"

#include <QImageReader>

#include <mutex>
#include <optional>

namespace {

// Qt's own limit, below which decodings run side by side.
constexpr qint64 limitQt = qint64(128) << 20;

std::mutex &duzeDekodowanie()
{
    static std::mutex kolejka;
    return kolejka;
}

// What decoding the picture whole holds: its pixels in the format the decoder gives, and no fewer than 32 bits
// a pixel, the format a smaller picture is scaled in (a greyscale scan's 8 bits become 32 to be scaled).
qint64 pamiecCalego(const QImageReader &czytnik, QSize surowy)
{
    const QImage::Format format = czytnik.imageFormat();
    const int bity =
        format == QImage::Format_Invalid ? 32 : qMax(32, int(QImage::toPixelFormat(format).bitsPerPixel()));
    return qint64(surowy.width()) * surowy.height() * bity / 8;
}

// A JPEG is decoded at a scale of 1/8 to 1, never much above the size asked.
bool skalujePodczasDekodowania(const QImageReader &czytnik)
{
    const QByteArray format = czytnik.format().toLower();
    return format == "jpeg" || format == "jpg";
}

}

QImage WczytajObraz(const QString &sciezka, const RozmiarOdczytu &rozmiar, QSize *wlasny)
{
    if (wlasny)
        *wlasny = QSize();
    // A pipe or a device would keep the reader waiting.
    if (CzyNieZwyklyPlik(sciezka))
        return {};
    static const bool ustawiony = [] {
        QImageReader::setAllocationLimit(int(LimitPamieciObrazu >> 20));
        return true;
    }();
    Q_UNUSED(ustawiony);

    QImageReader czytnik(sciezka);
    czytnik.setAutoTransform(true);
    const QSize surowy = czytnik.size();
    const bool obrocony = (czytnik.transformation() & QImageIOHandler::TransformationRotate90) != 0;
    const QSize prosty = obrocony ? surowy.transposed() : surowy;
    if (wlasny)
        *wlasny = prosty;
    bool zmniejszony = false;
    if (surowy.isValid() && !surowy.isEmpty()) {
        const QSize cel = rozmiar ? rozmiar(prosty) : QSize();
        if (cel.isValid() && !cel.isEmpty() && (cel.width() < prosty.width() || cel.height() < prosty.height())) {
            czytnik.setScaledSize(obrocony ? cel.transposed() : cel);
            zmniejszony = true;
        }
    }

    std::optional<std::unique_lock<std::mutex>> kolej;
    if (surowy.isValid() && !(zmniejszony && skalujePodczasDekodowania(czytnik))) {
        const qint64 pamiec = pamiecCalego(czytnik, surowy);
        if (pamiec > LimitPamieciObrazu)
            return {};
        if (pamiec > limitQt)
            kolej.emplace(duzeDekodowanie());
    }
    QImage obraz = czytnik.read();
    kolej.reset();
    if (wlasny && !obraz.isNull() && !surowy.isValid())
        *wlasny = obraz.size();
    return obraz;
}

QImage WczytajObraz(const QString &sciezka, QSize najwiekszy, QSize *wlasny)
{
    return WczytajObraz(
        sciezka,
        [najwiekszy](QSize wlasnyRozmiar) {
            if (!najwiekszy.isValid() || najwiekszy.isEmpty())
                return wlasnyRozmiar;
            return wlasnyRozmiar.scaled(wlasnyRozmiar.boundedTo(najwiekszy), Qt::KeepAspectRatio)
                .expandedTo(QSize(1, 1));
        },
        wlasny);
}
