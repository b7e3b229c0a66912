/*
 * Produces test images. zapiszDuzyPng streams a one-colour PNG row by row through zlib, so its
 * size is not bound by memory. obrazDwochKolorow gives a picture red on its left half and blue on
 * the rest. zapiszJpegZOrientacja encodes an image with Qt and inserts an EXIF orientation block.
 * dopiszWielkie and zapiszKawalek supply the big-endian numbers and the length, type, data and CRC
 * chunks.
 */
#include "support/ObrazyZdjec.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include <zlib.h>

#include <vector>

namespace TestSupport {
namespace {

void dopiszWielkie(QByteArray &bajty, quint32 liczba, int ile)
{
    for (int i = ile - 1; i >= 0; --i)
        bajty.append(char((liczba >> (8 * i)) & 0xff));
}

bool zapiszKawalek(QFile &plik, const char *typ, const QByteArray &dane)
{
    QByteArray kawalek;
    dopiszWielkie(kawalek, quint32(dane.size()), 4);
    kawalek.append(typ, 4).append(dane);
    // The CRC covers the type and data but not the length, hence the offset of 4.
    const uLong suma = crc32(0, reinterpret_cast<const Bytef *>(kawalek.constData() + 4), uInt(kawalek.size() - 4));
    dopiszWielkie(kawalek, quint32(suma), 4);
    return plik.write(kawalek) == kawalek.size();
}

}

bool zapiszDuzyPng(const QString &sciezka, int szerokosc, int wysokosc, int glebia, bool szary, QColor kolor)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write("\x89PNG\r\n\x1a\n", 8) != 8)
        return false;
    QByteArray naglowek;
    dopiszWielkie(naglowek, quint32(szerokosc), 4);
    dopiszWielkie(naglowek, quint32(wysokosc), 4);
    // Colour type 0 is grey and 2 is RGB; then come deflate compression, filter method 0 and no
    // interlacing.
    naglowek.append(char(glebia)).append(char(szary ? 0 : 2)).append('\0').append('\0').append('\0');
    if (!zapiszKawalek(plik, "IHDR", naglowek))
        return false;

    // One row: the filter byte, then the samples, big-endian.
    QByteArray wiersz(1, '\0');
    const QList<int> probki =
        szary ? QList<int>{qGray(kolor.rgb())} : QList<int>{kolor.red(), kolor.green(), kolor.blue()};
    for (int x = 0; x < szerokosc; ++x) {
        for (const int probka : probki) {
            wiersz.append(char(probka));
            // At depth 16 each 8-bit value is written twice, so 0xAB becomes 0xABAB, the same
            // shade at full range.
            if (glebia == 16)
                wiersz.append(char(probka));
        }
    }

    z_stream strumien{};
    if (deflateInit(&strumien, 1) != Z_OK)
        return false;
    std::vector<Bytef> wyjscie(1 << 16);
    bool zapisany = true;
    // One extra pass, with y == wysokosc and no input, finishes the stream with Z_FINISH.
    for (int y = 0; y <= wysokosc && zapisany; ++y) {
        const bool ostatni = y == wysokosc;
        strumien.next_in = reinterpret_cast<Bytef *>(ostatni ? nullptr : wiersz.data());
        strumien.avail_in = ostatni ? 0 : uInt(wiersz.size());
        int wynik = Z_OK;
        do {
            strumien.next_out = wyjscie.data();
            strumien.avail_out = uInt(wyjscie.size());
            wynik = deflate(&strumien, ostatni ? Z_FINISH : Z_NO_FLUSH);
            const qsizetype ile = qsizetype(wyjscie.size() - strumien.avail_out);
            if (ile > 0)
                zapisany = zapiszKawalek(plik, "IDAT", QByteArray(reinterpret_cast<const char *>(wyjscie.data()), ile));
        } while (zapisany && (strumien.avail_out == 0 || (ostatni && wynik != Z_STREAM_END)));
    }
    deflateEnd(&strumien);
    return zapisany && zapiszKawalek(plik, "IEND", {});
}

QImage obrazDwochKolorow(QSize rozmiar)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(Qt::blue);
    for (int y = 0; y < rozmiar.height(); ++y) {
        for (int x = 0; x < rozmiar.width() / 2; ++x)
            obraz.setPixel(x, y, qRgb(255, 0, 0));
    }
    return obraz;
}

bool zapiszJpegZOrientacja(const QString &sciezka, const QImage &obraz, int orientacja)
{
    QByteArray jpeg;
    QBuffer bufor(&jpeg);
    bufor.open(QIODevice::WriteOnly);
    if (!QImageWriter(&bufor, "jpeg").write(obraz) || !jpeg.startsWith("\xff\xd8"))
        return false;
    // APP1 "Exif" with a big-endian TIFF header and one entry: Orientation (0x0112), a SHORT.
    QByteArray exif("\xff\xe1", 2);
    // 34 is the APP1 length: 2 for itself, 6 for the Exif id, 8 for the TIFF header, 2 for the
    // count, 12 for the entry and 4 for the next-IFD offset.
    dopiszWielkie(exif, 34, 2);
    exif.append("Exif\0\0", 6).append("MM\0\x2a\0\0\0\x08", 8);
    dopiszWielkie(exif, 1, 2);
    dopiszWielkie(exif, 0x0112, 2);
    dopiszWielkie(exif, 3, 2);
    dopiszWielkie(exif, 1, 4);
    dopiszWielkie(exif, quint32(orientacja), 2);
    dopiszWielkie(exif, 0, 2);
    dopiszWielkie(exif, 0, 4);
    // The block goes in at offset 2, right after the start-of-image marker and ahead of Qt's own
    // segments.
    jpeg.insert(2, exif);
    QFile plik(sciezka);
    return plik.open(QIODevice::WriteOnly) && plik.write(jpeg) == jpeg.size();
}

}
