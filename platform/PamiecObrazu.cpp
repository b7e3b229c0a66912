#include "platform/PamiecObrazu.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtMath>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

struct Skladowa {
    int h = 1;
    int v = 1;
};

struct NaglowekJpeg {
    qint64 szerokosc = 0;
    qint64 wysokosc = 0;
    int skladowe = 0;
    bool wieleSkanow = false;
    Skladowa probki[MAX_COMPONENTS];
};

struct BladNaglowka {
    jpeg_error_mgr mgr;
    std::jmp_buf skok;
};

// Reads the header up to the first scan. Only plain data lives in this frame: libjpeg reports an error by a
// jump back to it.
bool czytajNaglowek(std::FILE *plik, NaglowekJpeg &n)
{
    jpeg_decompress_struct cinfo{};
    BladNaglowka blad{};
    cinfo.err = jpeg_std_error(&blad.mgr);
    blad.mgr.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<BladNaglowka *>(c->err)->skok, 1); };
    blad.mgr.output_message = [](j_common_ptr) {};
    if (setjmp(blad.skok)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, plik);
    const bool jest = jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK && cinfo.num_components > 0 &&
                      cinfo.num_components <= MAX_COMPONENTS;
    if (jest) {
        n.szerokosc = cinfo.image_width;
        n.wysokosc = cinfo.image_height;
        n.skladowe = cinfo.num_components;
        n.wieleSkanow = jpeg_has_multiple_scans(&cinfo);
        for (int c = 0; c < cinfo.num_components; ++c)
            n.probki[c] = {cinfo.comp_info[c].h_samp_factor, cinfo.comp_info[c].v_samp_factor};
    }
    jpeg_destroy_decompress(&cinfo);
    return jest;
}

qint64 wGore(qint64 a, qint64 b)
{
    return (a + b - 1) / b;
}

qint64 bajtyObrazu(qint64 szerokosc, qint64 wysokosc, int bity)
{
    return (szerokosc * bity + 31) / 32 * 4 * wysokosc;
}

// Qt's smooth scaling works in 32 bits a pixel, or 64 for pictures of 16 bits a sample; another format is
// copied into one of those first.
int bityKopii(QImage::Format format, bool &kopiowany)
{
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
        kopiowany = false;
        return 32;
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64_Premultiplied:
        kopiowany = false;
        return 64;
    case QImage::Format_RGBA64:
    case QImage::Format_Grayscale16:
        kopiowany = true;
        return 64;
    default:
        kopiowany = true;
        return 32;
    }
}

// The copies of the decoded picture: scaled to the size asked (when it differs), then turned.
qint64 kopie(QSize wyjscie, QImage::Format format, QSize cel, QImageIOHandler::Transformations obrot)
{
    qint64 wynik = 0;
    int bity = QImage::toPixelFormat(format).bitsPerPixel();
    QSize koniec = wyjscie;
    if (cel.isValid() && !cel.isEmpty() && cel != wyjscie) {
        bool kopiowany = false;
        bity = bityKopii(format, kopiowany);
        if (kopiowany)
            wynik += bajtyObrazu(wyjscie.width(), wyjscie.height(), bity);
        wynik += bajtyObrazu(cel.width(), cel.height(), bity);
        koniec = cel;
    }
    if (obrot != QImageIOHandler::TransformationNone)
        wynik += bajtyObrazu(koniec.width(), koniec.height(), bity);
    return wynik;
}

}

std::optional<PamiecObrazu> PamiecJpeg(const QString &sciezka, QSize cel, QImageIOHandler::Transformations obrot)
{
    std::FILE *plik = std::fopen(QFile::encodeName(sciezka).constData(), "rb");
    if (!plik)
        return std::nullopt;
    NaglowekJpeg n;
    const bool przeczytany = czytajNaglowek(plik, n);
    std::fclose(plik);
    if (!przeczytany || n.szerokosc <= 0 || n.wysokosc <= 0)
        return std::nullopt;

    PamiecObrazu p;
    int maxH = 1;
    int maxV = 1;
    for (int c = 0; c < n.skladowe; ++c) {
        maxH = std::max(maxH, n.probki[c].h);
        maxV = std::max(maxV, n.probki[c].v);
    }
    for (int c = 0; c < n.skladowe; ++c) {
        const Skladowa s = n.probki[c];
        // Blocks of the component, rounded up to whole groups of its sampling factors.
        const qint64 bloki = wGore(wGore(n.szerokosc * s.h, qint64(maxH) * DCTSIZE), s.h) * s.h;
        const qint64 wierszeBlokow = wGore(wGore(n.wysokosc * s.v, qint64(maxV) * DCTSIZE), s.v) * s.v;
        if (n.wieleSkanow)
            p.wspolczynniki += bloki * wierszeBlokow * DCTSIZE2 * qint64(sizeof(JCOEF));
        // Up to three rows of blocks of the component's samples (the rows above and below for smoothing).
        p.wiersze += 3 * bloki * DCTSIZE2 * s.v;
    }

    // Qt asks libjpeg for the scale M/8 nearest above the size asked.
    int m = DCTSIZE;
    if (cel.isValid() && !cel.isEmpty()) {
        const double f = std::min(double(n.szerokosc) / cel.width(), double(n.wysokosc) / cel.height());
        m = std::clamp(qCeil(DCTSIZE / f), 1, DCTSIZE);
    }
    const QSize wyjscie(int(wGore(n.szerokosc * m, DCTSIZE)), int(wGore(n.wysokosc * m, DCTSIZE)));
    const QImage::Format format = n.skladowe == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
    p.obraz = bajtyObrazu(wyjscie.width(), wyjscie.height(), QImage::toPixelFormat(format).bitsPerPixel());
    p.kopie = kopie(wyjscie, format, cel, obrot);
    return p;
}

PamiecObrazu PamiecInnego(const QImageReader &czytnik, QSize surowy, QSize cel, QImageIOHandler::Transformations obrot)
{
    PamiecObrazu p;
    QImage::Format format = czytnik.imageFormat();
    if (format == QImage::Format_Invalid)
        format = QImage::Format_ARGB32;
    p.obraz = bajtyObrazu(surowy.width(), surowy.height(), QImage::toPixelFormat(format).bitsPerPixel());
    p.kopie = kopie(surowy, format, cel, obrot);
    return p;
}
