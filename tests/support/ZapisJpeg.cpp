/*
 * Writes a JPEG file through libjpeg in the order its compressor requires: open the file, set
 * size, components and colour space, apply the defaults and the quality, let the caller's hook
 * adjust them, then feed one scanline per call until every row is in.
 */
#include "support/ZapisJpeg.h"

#include <QFile>

namespace TestSupport {

bool zapiszJpegWierszami(const QString &sciezka, QSize rozmiar, int skladowe, int jakosc,
                         const std::function<void(jpeg_compress_struct &)> &ustaw,
                         const std::function<const JSAMPLE *(int y)> &wiersz)
{
    std::FILE *plik = std::fopen(QFile::encodeName(sciezka).constData(), "wb");
    if (!plik)
        return false;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr bledy{};
    cinfo.err = jpeg_std_error(&bledy);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, plik);
    cinfo.image_width = JDIMENSION(rozmiar.width());
    cinfo.image_height = JDIMENSION(rozmiar.height());
    cinfo.input_components = skladowe;
    // Only 1 gives grey; any other count is declared as RGB.
    cinfo.in_color_space = skladowe == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so the colour space is set first; ustaw runs after
    // the quality so its changes are not overwritten.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, jakosc, TRUE);
    if (ustaw)
        ustaw(cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg only reads the row, though its type is not const.
        JSAMPROW w = const_cast<JSAMPLE *>(wiersz(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &w, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // fclose also flushes the last buffered bytes, so its result is the one that tells whether the
    // file was fully written.
    return std::fclose(plik) == 0;
}

}
