#include "platform/CzytanieObrazow.h"

#include "platform/ZapisPliku.h"

#include <QImageReader>

QImage WczytajObraz(const QString &sciezka, QSize najwiekszy, QSize *wlasny)
{
    if (wlasny)
        *wlasny = QSize();
    // A pipe or a device would keep the reader waiting.
    if (CzyNieZwyklyPlik(sciezka))
        return {};
    QImageReader czytnik(sciezka);
    const QSize rozmiar = czytnik.size();
    if (wlasny)
        *wlasny = rozmiar;
    if (rozmiar.isValid() && !rozmiar.isEmpty() && najwiekszy.isValid() && !najwiekszy.isEmpty()
        && (rozmiar.width() > najwiekszy.width() || rozmiar.height() > najwiekszy.height()))
        czytnik.setScaledSize(rozmiar.scaled(najwiekszy, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage obraz = czytnik.read();
    if (wlasny && !obraz.isNull() && !rozmiar.isValid())
        *wlasny = obraz.size();
    return obraz;
}
