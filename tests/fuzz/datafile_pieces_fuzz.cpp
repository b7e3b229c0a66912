// The data file read in pieces against the same file read as one document. The input goes inside Obiekty
// between books that stay the same; its first byte sets Liczba around the number of those books (so that
// a text or other child of the input is counted or not), protects the file, picks the line ends and the
// size of the pieces, 1 to 16 bytes, so that cuts fall before every '<' or before some of those close
// together. Both readings must give the same result, records and modified flag.
#include "core/TObiektyQZ.h"
#include "storage/Cryptograph.h"
#include "storage/DMModule.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/OpisKatalogu.h"

#include <QStringList>

#include <cstdio>

namespace {

QByteArray ksiazki(int od, const QByteArray &koniecLinii)
{
    QByteArray tekst;
    for (int i = od; i < od + 3; ++i) {
        tekst += "    <Obiekt ID=\"" + QByteArray::number(i) + "\" Tytul=\"Tytuł " + QByteArray::number(i)
                 + " &amp; &lt;x&gt;\" Autor=\"Prus; Żeromski\" ZDJ=\"1\" ZDJN_1=\"Okładka\" ZDJP_1=\"/z/"
                 + QByteArray::number(i) + ".jpg\" ZDJS_1=\"1\" DOK=\"0\"/>" + koniecLinii;
    }
    return tekst;
}

QString czytaj(const QString &plik, bool chroniony, qsizetype porcja)
{
    TDM modul;
    modul.Watki = 2;
    modul.RozmiarPorcji = porcja;
    modul.ZapytajOHaslo = [chroniony](QString &haslo) {
        haslo = Fuzz::Haslo;
        return chroniony;
    };
    TObiektyQZ katalog;
    const bool wynik = modul.WczytajBaze(plik, &katalog);
    return TestSupport::opisKatalogu(wynik, modul, katalog);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    Fuzz::przygotuj();
    if (rozmiar < 1)
        return 0;
    const int ustawienia = dane[0];
    const QByteArray wstawka(reinterpret_cast<const char *>(dane + 1), qsizetype(rozmiar - 1));
    const int liczba = 6 + (ustawienia & 3) - 1;
    const bool chroniony = ustawienia & 4;
    const QByteArray koniecLinii = ustawienia & 8 ? "\n" : "\r\n";

    QByteArray plik = "<BazaKsiazki ID=\"900\">" + koniecLinii + "  <Obiekty Liczba=\"" + QByteArray::number(liczba)
                      + "\">" + koniecLinii + ksiazki(100, koniecLinii) + wstawka + ksiazki(200, koniecLinii)
                      + "  </Obiekty>" + koniecLinii + "</BazaKsiazki>" + koniecLinii;
    if (chroniony)
        OdszyfrujBajty(Fuzz::Haslo, plik);   // RC4 enciphers and deciphers alike
    const QString sciezka =
        Fuzz::doPliku(reinterpret_cast<const uint8_t *>(plik.constData()), size_t(plik.size()));

    const QString jakoDokument = czytaj(sciezka, chroniony, qsizetype(1) << 30);
    const QString wPorcjach = czytaj(sciezka, chroniony, 1 + (ustawienia >> 4));
    if (wPorcjach != jakoDokument) {
        std::fprintf(stderr, "one document: %s\nin pieces:    %s\n", qPrintable(jakoDokument), qPrintable(wPorcjach));
        Fuzz::blad("the file read in pieces reads otherwise than as one document");
    }
    return 0;
}
