// Read, write, read: whatever the reader accepts, the writer writes so that it reads back the same, apart
// from the characters that an XML 1.0 file cannot hold, which the writer leaves out by design.
#include "core/TObiektyQZ.h"
#include "storage/DMModule.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdio>

namespace {

// The text without the characters the writer leaves out: control characters other than tab and line
// breaks, U+FFFE, U+FFFF and halves of surrogate pairs.
QString doZapisu(QStringView tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char16_t c = tekst[i].unicode();
        // A well-formed pair is copied as two units and the index skips its low half, so only
        // unpaired halves reach the surrogate test below. For example, D83D DE00 stays, while a
        // lone D83D is dropped.
        if (QChar::isHighSurrogate(c) && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate()) {
            wynik.append(tekst.mid(i, 2));
            ++i;
            continue;
        }
        // Tab, LF and CR are the only code units below 0x20 that are kept. Units from 0x20 up pass
        // unless they are a surrogate, U+FFFE or U+FFFF.
        const bool kontrolny = c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
        if (!kontrolny && !QChar::isSurrogate(c) && c != 0xFFFE && c != 0xFFFF)
            wynik.append(QChar(c));
    }
    return wynik;
}

bool takieSamePliki(const QList<TPlikM> &przed, const QList<TPlikM> &po)
{
    if (przed.size() != po.size())
        return false;
    for (qsizetype i = 0; i < przed.size(); ++i) {
        // Only the first-read side is filtered, because the second was read from the writer's
        // output and must already match the filtered text.
        if (doZapisu(przed[i].Nazwa) != po[i].Nazwa || doZapisu(przed[i].Sciezka) != po[i].Sciezka
            || doZapisu(przed[i].NaWydruku) != po[i].NaWydruku)
            return false;
    }
    return true;
}

bool takieSame(const TObiektyQZ &a, const TObiektyQZ &b)
{
    // The record counts, taken with the false argument, and OstatniNumer must match. Records are
    // then compared pairwise by index, so their order must survive too.
    if (a.LiczbaObiektow(false) != b.LiczbaObiektow(false) || a.OstatniNumer != b.OstatniNumer)
        return false;
    for (int i = 0; i < a.LiczbaObiektow(false); ++i) {
        const TObiektQZ *x = a.PobierzObiekt(i, false);
        const TObiektQZ *y = b.PobierzObiekt(i, false);
        if (x->Numer != y->Numer || !takieSamePliki(x->Zdjecia, y->Zdjecia)
            || !takieSamePliki(x->Dokumenty, y->Dokumenty))
            return false;
        for (int pozycja = 0; pozycja < x->LiczbaWartosci(); ++pozycja) {
            // Positions are taken from the first record only. The report percent-encodes the UTF-8
            // of both values, so control characters stay readable on stderr.
            if (doZapisu(x->WartoscNaPozycji(pozycja)) != y->WartoscNaPozycji(pozycja)) {
                std::fprintf(stderr, "record %d, value %d: [%s] became [%s]\n", x->Numer, pozycja,
                             x->WartoscNaPozycji(pozycja).toString().toUtf8().toPercentEncoding().constData(),
                             y->WartoscNaPozycji(pozycja).toString().toUtf8().toPercentEncoding().constData());
                return false;
            }
        }
    }
    return true;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    Fuzz::przygotuj();
    TDM modul;
    // The password callback always returns false without setting the text, so no password is ever
    // supplied while reading.
    modul.ZapytajOHaslo = [](QString &) { return false; };
    TObiektyQZ pierwszy;
    // Inputs the reader rejects end the run with 0. Only accepted catalogues are written and read
    // back.
    if (!modul.WczytajBaze(Fuzz::doPliku(dane, rozmiar), &pierwszy))
        return 0;
    // The writer works on the catalogue in memory, so whatever WczytajBaze accepted is what gets
    // written.
    const QByteArray zapisany = TDM::ZbudujPlik(pierwszy);
    TObiektyQZ drugi;
    const QString plik = Fuzz::doPliku(reinterpret_cast<const uint8_t *>(zapisany.constData()),
                                       size_t(zapisany.size()), QStringLiteral("zapisany"));
    // A written file that fails to read back and one that reads back as a different catalogue are
    // reported as separate faults.
    if (!modul.WczytajBaze(plik, &drugi))
        Fuzz::blad("the written file does not read back");
    if (!takieSame(pierwszy, drugi))
        Fuzz::blad("the written file reads back as another catalogue");
    return 0;
}
