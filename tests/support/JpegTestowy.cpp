/*
 * Writes test JPEGs in two ways. zapiszJpeg fills rows with a shifting pattern and passes libjpeg
 * settings through zapiszJpegWierszami. zapiszPlaskiProgresywnyJpeg builds the markers and
 * entropy-coded data itself in memory and writes them in one go. Bity packs bits into that data,
 * and znacznik prefixes each segment with its marker and big-endian length.
 */
#include "support/JpegTestowy.h"

#include "support/ZapisJpeg.h"

#include <QFile>

#include <vector>

namespace TestSupport {

bool zapiszJpeg(const QString &sciezka, QSize rozmiar, int skladowe, bool progresywny, QSize probkowanie)
{
    // Only colour pictures get sampling factors: the first component (brightness) takes
    // probkowanie and the others take 1, so 2 x 2 halves the colour resolution both ways.
    const auto ustaw = [&](jpeg_compress_struct &cinfo) {
        if (skladowe > 1) {
            cinfo.comp_info[0].h_samp_factor = probkowanie.width();
            cinfo.comp_info[0].v_samp_factor = probkowanie.height();
            for (int c = 1; c < skladowe; ++c)
                cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
        }
        if (progresywny)
            jpeg_simple_progression(&cinfo);
    };
    std::vector<JSAMPLE> wiersz(size_t(rozmiar.width()) * size_t(skladowe));
    return zapiszJpegWierszami(sciezka, rozmiar, skladowe, 85, ustaw, [&](int y) {
        // The cast wraps at 256. Row y at sample i holds (i + y) * 7, so each row is the previous
        // one shifted by one sample.
        for (size_t i = 0; i < wiersz.size(); ++i)
            wiersz[i] = JSAMPLE((i + size_t(y)) * 7);
        return wiersz.data();
    });
}

namespace {

// Bits of the entropy-coded data, most significant first, a 0xFF byte followed by a stuffed 0.
class Bity
{
public:
    explicit Bity(QByteArray &cel) : m_cel(cel) {}

    void dopisz(quint32 wartosc, int ile)
    {
        for (int i = ile - 1; i >= 0; --i) {
            m_bajt = quint8((m_bajt << 1) | ((wartosc >> i) & 1));
            if (++m_ile == 8)
                wypchnij();
        }
    }

    // The last byte is filled with ones.
    void zakoncz()
    {
        while (m_ile != 0)
            dopisz(1, 1);
    }

    // Many zero bits at once: whole bytes of zeros.
    void zera(qint64 ile)
    {
        // Single bits are written first until the current byte is complete. The rest then goes in
        // as whole zero bytes, which never need stuffing.
        while (ile > 0 && m_ile != 0) {
            dopisz(0, 1);
            --ile;
        }
        m_cel.append(QByteArray(ile / 8, '\0'));
        for (qint64 i = 0; i < ile % 8; ++i)
            dopisz(0, 1);
    }

private:
    void wypchnij()
    {
        m_cel.append(char(m_bajt));
        if (m_bajt == 0xFF)
            m_cel.append('\0');
        m_bajt = 0;
        m_ile = 0;
    }

    QByteArray &m_cel;
    quint8 m_bajt = 0;
    int m_ile = 0;
};

void znacznik(QByteArray &d, quint8 kod, const QByteArray &tresc)
{
    d.append(char(0xFF)).append(char(kod));
    // The length counts its own two bytes: a 64-entry table plus its id byte gives 67.
    const int dlugosc = int(tresc.size()) + 2;
    d.append(char(dlugosc >> 8)).append(char(dlugosc & 0xFF));
    d.append(tresc);
}

QByteArray bajty(std::initializer_list<int> wartosci)
{
    QByteArray b;
    for (int w : wartosci)
        b.append(char(w));
    return b;
}

}

bool zapiszPlaskiProgresywnyJpeg(const QString &sciezka, int szerokosc, int wysokosc, int skladowe)
{
    // Blocks of 8 x 8 are rounded up each way: 30000 x 30000 gives 3750 x 3750 = 14062500.
    const qint64 bloki = qint64((szerokosc + 7) / 8) * ((wysokosc + 7) / 8);
    QByteArray d = bajty({0xFF, 0xD8});
    znacznik(d, 0xDB, bajty({0x00}) + QByteArray(64, char(1)));
    QByteArray ramka = bajty({8, wysokosc >> 8, wysokosc & 0xFF, szerokosc >> 8, szerokosc & 0xFF, skladowe});
    for (int c = 1; c <= skladowe; ++c)
        ramka += bajty({c, 0x11, 0});
    znacznik(d, 0xC2, ramka);
    // DC: one code "0", a difference of 0 in every block after the first, whose value 0 is mid-grey.
    QByteArray dc = bajty({0x00, 1});
    dc += QByteArray(15, '\0');
    dc += bajty({0x00});
    znacznik(d, 0xC4, dc);
    // A scan holds at most 4 components.
    for (int pierwsza = 1; pierwsza <= skladowe; pierwsza += 4) {
        const int wSkanie = qMin(4, skladowe - pierwsza + 1);
        QByteArray skanDc = bajty({wSkanie});
        for (int c = pierwsza; c < pierwsza + wSkanie; ++c)
            skanDc += bajty({c, 0x00});
        // Ss 0 and Se 0 make a first DC scan, which may interleave up to four components.
        znacznik(d, 0xDA, skanDc + bajty({0, 0, 0x00}));
        Bity bity(d);
        // Each block's DC difference of 0 is the one-bit code 0 with no extra bits, so the scan is
        // one zero bit per block of each component.
        bity.zera(bloki * wSkanie);
        bity.zakoncz();
    }
    // AC: the runs of empty blocks, 2^r plus r bits, r from 0 to 14, each r coded in 4 bits as itself; a
    // scan of its own for each component.
    QByteArray ac = bajty({0x10, 0, 0, 0, 15});
    ac += QByteArray(12, '\0');
    for (int r = 0; r <= 14; ++r)
        ac.append(char(r << 4));
    znacznik(d, 0xC4, ac);
    for (int c = 1; c <= skladowe; ++c) {
        // Ss 1, Se 63 and no successive approximation make a first AC scan of a single component,
        // since progressive AC scans hold only one.
        znacznik(d, 0xDA, bajty({1, c, 0x00, 1, 63, 0x00}));
        Bity bity(d);
        for (qint64 reszta = bloki; reszta > 0;) {
            // A run is capped at 32767, the most that 2^14 plus 14 bits can express (16384 +
            // 16383).
            const qint64 bieg = qMin<qint64>(reszta, 32767);
            // r is the largest value with 2^r <= bieg: for 100, r is 6 and the 6 extra bits hold
            // 36.
            int r = 0;
            while ((qint64(2) << r) <= bieg)
                ++r;
            bity.dopisz(quint32(r), 4);
            bity.dopisz(quint32(bieg - (qint64(1) << r)), r);
            reszta -= bieg;
        }
        bity.zakoncz();
    }
    d.append(char(0xFF)).append(char(0xD9));
    QFile plik(sciezka);
    return plik.open(QIODevice::WriteOnly) && plik.write(d) == d.size() && plik.flush();
}

}
