#include "support/DuzyJpeg.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace TestSupport {

bool zapiszDuzyJpeg(const QString &sciezka, int szerokosc, int wysokosc, QColor kolor)
{
    std::FILE *plik = std::fopen(QFile::encodeName(sciezka).constData(), "wb");
    if (!plik)
        return false;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr bledy{};
    cinfo.err = jpeg_std_error(&bledy);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, plik);
    cinfo.image_width = JDIMENSION(szerokosc);
    cinfo.image_height = JDIMENSION(wysokosc);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 80, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const int ramka = std::max(1, szerokosc / 20);
    std::vector<JSAMPLE> srodek(size_t(szerokosc) * 3, 0);
    for (int x = ramka; x < szerokosc - ramka; ++x) {
        srodek[size_t(x) * 3] = JSAMPLE(kolor.red());
        srodek[size_t(x) * 3 + 1] = JSAMPLE(kolor.green());
        srodek[size_t(x) * 3 + 2] = JSAMPLE(kolor.blue());
    }
    const std::vector<JSAMPLE> brzeg(size_t(szerokosc) * 3, 0);
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = int(cinfo.next_scanline);
        const bool wRamce = y < ramka || y >= wysokosc - ramka;
        JSAMPROW wiersz = const_cast<JSAMPLE *>(wRamce ? brzeg.data() : srodek.data());
        jpeg_write_scanlines(&cinfo, &wiersz, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(plik) == 0;
}

}
