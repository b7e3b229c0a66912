/*
 * Builds only two rows of samples, a framed one and an all-black one, and gives
 * zapiszJpegWierszami a callback that picks one by y, so memory stays at two rows however tall the
 * picture is.
 */
#include "support/DuzyJpeg.h"

#include "support/ZapisJpeg.h"

#include <algorithm>
#include <vector>

namespace TestSupport {

bool zapiszDuzyJpeg(const QString &sciezka, int szerokosc, int wysokosc, QColor kolor)
{
    // The frame is at least one pixel wide: 30 pixels give 1, 1000 give 50.
    const int ramka = std::max(1, szerokosc / 20);
    std::vector<JSAMPLE> srodek(size_t(szerokosc) * 3, 0);
    for (int x = ramka; x < szerokosc - ramka; ++x) {
        srodek[size_t(x) * 3] = JSAMPLE(kolor.red());
        srodek[size_t(x) * 3 + 1] = JSAMPLE(kolor.green());
        srodek[size_t(x) * 3 + 2] = JSAMPLE(kolor.blue());
    }
    const std::vector<JSAMPLE> brzeg(size_t(szerokosc) * 3, 0);
    return zapiszJpegWierszami(sciezka, QSize(szerokosc, wysokosc), 3, 80, {}, [&](int y) {
        const bool wRamce = y < ramka || y >= wysokosc - ramka;
        return (wRamce ? brzeg : srodek).data();
    });
}

}
