/*
 * Makes a scaled JPEG copy of a picture file and reads report pictures through it. SkalujZdjecie
 * reads the picture scaled while decoding, shrinks it further if it is still too wide, flattens
 * any transparency onto white, and writes it through libjpeg into a QTemporaryFile that it keeps
 * on disk. OdczytajZdjecieRaportu reads that copy back into a ReportPicture and removes the file.
 * WczytajZdjeciaRaportu does the same for a list of paths on several threads, each result in the
 * slot of its path.
 */
#include "reports/document/SkalujZdjecie.h"

#include "core/Zmienneglobalne.h"
#include "platform/CzytanieObrazow.h"
#include "platform/WorkerThreads.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryFile>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <csetjmp>
#include <unistd.h>
#include <jpeglib.h>

namespace {

// libjpeg receives the address of mgr as its error manager, and error_exit casts it back to
// BladJpeg to reach skok. This works because mgr is the first member.
struct BladJpeg {
    jpeg_error_mgr mgr;
    std::jmp_buf skok;
};

// Writes rows of RGB888 pixels as a baseline JPEG of quality 90 through libjpeg. Only plain data lives in
// this frame: libjpeg reports an error by a jump back to it.
bool zapiszWiersze(const uchar *piksele, int szerokosc, int wysokosc, qsizetype bajtyWiersza, FILE *strumien)
{
    jpeg_compress_struct cinfo{};
    BladJpeg blad{};
    cinfo.err = jpeg_std_error(&blad.mgr);
    // A lambda without captures converts to the plain function pointer libjpeg expects. Instead of
    // returning, it jumps back to the setjmp below.
    blad.mgr.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<BladJpeg *>(c->err)->skok, 1); };
    // setjmp gives 0 when first called and 1 after an error jump. The jump path only destroys the
    // compressor and reports failure.
    if (setjmp(blad.skok)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, strumien);
    cinfo.image_width = JDIMENSION(szerokosc);
    cinfo.image_height = JDIMENSION(wysokosc);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Rows are stepped by bytesPerLine, not by 3 × width, because QImage pads each row to 4
        // bytes. For example, 150 pixels of RGB888 take 450 bytes but lie 452 apart.
        JSAMPROW wiersz = const_cast<JSAMPROW>(piksele + qsizetype(cinfo.next_scanline) * bajtyWiersza);
        jpeg_write_scanlines(&cinfo, &wiersz, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

bool zapiszJpeg(const QImage &obraz, QFile &plik)
{
    const QImage rgb = obraz.convertToFormat(QImage::Format_RGB888);
    // The handle is duplicated so that fclose closes only the copy. The QTemporaryFile keeps its
    // own handle open and closes it itself.
    FILE *strumien = fdopen(dup(plik.handle()), "wb");
    if (!strumien)
        return false;
    const bool zapisane = zapiszWiersze(rgb.constBits(), rgb.width(), rgb.height(), rgb.bytesPerLine(), strumien);
    // fclose flushes the buffered JPEG data, so a write error that shows up only here still makes
    // the result false.
    const bool zamkniete = std::fclose(strumien) == 0;
    return zapisane && zamkniete;
}

}

QString SkalujZdjecie(const QString &sciezka, int szerokosc, bool *zaDuze)
{
    if (zaDuze)
        *zaDuze = false;
    const QFileInfo info(sciezka);
    if (sciezka.isEmpty() || !info.isFile() || szerokosc <= 0)
        return QString();
    // Read upright, and scaled while decoding (a JPEG at a fraction of its size), which is many times faster
    // than decoding the whole photo.
    OdczytObrazu odczyt = OdczytajObraz(sciezka, [szerokosc](QSize rozmiar) {
        // The size asked of the decoder keeps the proportions at width szerokosc. For example,
        // 4000×3000 with szerokosc 150 gives k ≈ 26.67 and a size of 150×112. The max keeps the
        // height at least 1.
        const double k = double(rozmiar.width()) / szerokosc;
        return QSize(szerokosc, std::max(1, int(rozmiar.height() / k)));
    });
    if (zaDuze)
        *zaDuze = odczyt.stan == OdczytObrazu::Stan::ZaDuzy;
    QImage kopia = std::move(odczyt.obraz);
    if (kopia.isNull())
        return QString();
    // The scaling on decode may stop short of szerokosc, so anything still wider is shrunk here. A
    // narrower picture is left as it is.
    if (kopia.width() > szerokosc) {
        const double k = double(kopia.width()) / szerokosc;
        kopia = kopia.scaled(szerokosc, std::max(1, int(kopia.height() / k)), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    }
    // JPEG stores no alpha, so the picture is painted over white. Transparent parts then come out
    // white in the copy.
    if (kopia.hasAlphaChannel()) {
        QImage tlo(kopia.size(), QImage::Format_RGB32);
        tlo.fill(Qt::white);
        QPainter(&tlo).drawImage(0, 0, kopia);
        kopia = tlo;
    }

    QDir().mkpath(FolderRaportow);
    QTemporaryFile plik(QDir(FolderRaportow).filePath(QStringLiteral("tempfile_XXXXXX.jpg")));
    if (!plik.open())
        return QString();
    if (!zapiszJpeg(kopia, plik))
        return QString();
    // The file must outlive plik. The path is handed to the caller, who removes the file.
    plik.setAutoRemove(false);
    return plik.fileName();
}

ZdjecieRaportu OdczytajZdjecieRaportu(const QString &sciezka, int szerokosc)
{
    ZdjecieRaportu wynik;
    const QString kopia = SkalujZdjecie(sciezka, szerokosc, &wynik.zaDuze);
    if (kopia.isEmpty())
        return wynik;
    QFile plik(kopia);
    QByteArray jpeg;
    if (plik.open(QIODevice::ReadOnly))
        jpeg = plik.readAll();
    plik.close();
    QFile::remove(kopia);
    wynik.obraz = ReportPicture::fromJpeg(jpeg);
    return wynik;
}

std::shared_ptr<const ReportPicture> WczytajZdjecieRaportu(const QString &sciezka, int szerokosc)
{
    return OdczytajZdjecieRaportu(sciezka, szerokosc).obraz;
}

std::vector<ZdjecieRaportu> WczytajZdjeciaRaportu(const QStringList &sciezki, int szerokosc)
{
    std::vector<ZdjecieRaportu> zdjecia(size_t(sciezki.size()));
    std::atomic<qsizetype> nastepne{0};
    auto pracuj = [&] {
        // The atomic counter gives each index to exactly one thread. Every thread writes only its
        // own slot of zdjecia, so the slots need no lock.
        for (qsizetype i = nastepne++; i < sciezki.size(); i = nastepne++)
            zdjecia[size_t(i)] = OdczytajZdjecieRaportu(sciezki[i], szerokosc);
    };
    // The thread count is the number of cores, but never more than the number of paths and never
    // less than 1. For example, 8 cores and 3 paths give 3: two helpers plus the calling thread.
    // An empty list starts no helper.
    const int watki = int(std::clamp<qsizetype>(std::thread::hardware_concurrency(), 1, std::max<qsizetype>(1, sciezki.size())));
    std::vector<std::thread> pomocnicze;
    for (int w = 1; w < std::min(watki, 16); ++w)
        pomocnicze.push_back(startWorker(pracuj));
    pracuj();
    for (std::thread &t : pomocnicze)
        t.join();
    return zdjecia;
}
