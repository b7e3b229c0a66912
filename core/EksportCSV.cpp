#include "core/EksportCSV.h"

#include "core/TObiektQZ.h"
#include "core/TObiektyQZ.h"
#include "platform/Codec.h"
#include "platform/OrderedParallel.h"
#include "platform/TextEncoding.h"
#include "platform/ZapisPliku.h"

#include <QStringEncoder>

#include <algorithm>
#include <vector>

namespace {

// Appends the value quoted to the line.
void dopiszCytat(QString &linia, QStringView wartosc)
{
    const QChar cudzyslow = QLatin1Char('"');
    linia.append(cudzyslow);
    if (!wartosc.contains(cudzyslow)) {
        linia.append(wartosc);
    } else {
        for (QChar c : wartosc) {
            if (c == cudzyslow)
                linia.append(cudzyslow);
            linia.append(c);
        }
    }
    linia.append(cudzyslow);
}

}

QString CytatCSV(const QString &wartosc)
{
    QString wynik;
    dopiszCytat(wynik, wartosc);
    return wynik;
}

namespace {

// One column as the export reads it: the running number, an amount (empty when none is stored) or any
// other attribute's display text.
struct KodKolumny {
    int kod = 0;
    bool kwota = false;
};

// The lines of the books from..to-1 of the list (only the visible ones when asked), numbered from numer on,
// in one encoding. False when Windows-1250 was asked for and some value cannot be held in it, or only as a
// byte that the code page leaves undefined.
bool zakodujCzesc(const QList<TObiektQZ *> &ksiazki, qsizetype od, qsizetype do_, const QList<KodKolumny> &kody,
                  bool tylkoWidoczne, QChar separator, bool utf8, int numer, QString linie, QByteArray &wynik)
{
    constexpr int kodNumeru = -1;
    const QLatin1String koniecLinii("\r\n");
    QStringEncoder koder = utf8 ? QStringEncoder(QStringEncoder::Utf8) : QStringEncoder("windows-1250");
    // The text is encoded in parts, so that the whole export is never held twice as wide text.
    constexpr qsizetype porcja = 1 << 20;
    auto zakoduj = [&] {
        if (!utf8 && Cp1250::holdsUndefinedByte(linie))
            return false;
        wynik.append(koder.encode(linie));
        linie.clear();
        return !koder.hasError();
    };
    for (qsizetype i = od; i < do_; ++i) {
        const TObiektQZ *ksiazka = ksiazki[i];
        if (tylkoWidoczne && !ksiazka->Widoczny())
            continue;
        for (qsizetype k = 0; k < kody.size(); ++k) {
            if (k > 0)
                linie.append(separator);
            const KodKolumny &kolumna = kody[k];
            if (kolumna.kod == kodNumeru)
                dopiszCytat(linie, QString::number(numer));
            else if (kolumna.kwota && ksiazka->Wartosc(kolumna.kod).isEmpty())
                dopiszCytat(linie, QStringView());
            else
                dopiszCytat(linie, ksiazka->FormatujWartosc(kolumna.kod));
        }
        linie.append(koniecLinii);
        ++numer;
        if (linie.size() >= porcja && !zakoduj())
            return false;
    }
    return zakoduj();
}

// The export in one encoding: Windows-1250, or UTF-8 after a byte-order mark. A large catalogue is encoded
// in parts of consecutive books on every core, each numbered from where the part before it ends. False when
// Windows-1250 was asked for and some value cannot be held in it, or only as a byte that the code page
// leaves undefined, or the bytes would be read back as UTF-8.
bool zakodujEksport(const TObiektyQZ &katalog, const QList<KolumnaEksportuCSV> &kolumny,
                    const QList<KodKolumny> &kody, bool tylkoWidoczne, QChar separator, bool utf8, QByteArray &wynik)
{
    QString naglowek;
    for (qsizetype k = 0; k < kolumny.size(); ++k) {
        if (k > 0)
            naglowek.append(separator);
        dopiszCytat(naglowek, kolumny[k].Naglowek);
    }
    naglowek.append(QLatin1String("\r\n"));

    const QList<TObiektQZ *> &ksiazki = katalog.Obiekty();
    const qsizetype n = ksiazki.size();
    const int czesci = katalog.CzyDuzy() ? (katalog.Watki > 0 ? katalog.Watki : threadsForAllCores()) : 1;
    std::vector<int> numery(size_t(czesci) + 1, 1);   // the running number each part starts from
    for (int c = 0; c < czesci; ++c) {
        int wCzesci = 0;
        for (qsizetype i = n * c / czesci; i < n * (c + 1) / czesci; ++i)
            wCzesci += !tylkoWidoczne || ksiazki[i]->Widoczny() ? 1 : 0;
        numery[size_t(c) + 1] = numery[size_t(c)] + wCzesci;
    }
    if (czesci > 1)
        FormatujKwote(0);   // the money pattern is made here; the parts only read it
    std::vector<QByteArray> bajty(static_cast<size_t>(czesci));
    std::vector<char> udane(static_cast<size_t>(czesci), 0);
    runParts(czesci, [&](int c) {
        udane[size_t(c)] = zakodujCzesc(ksiazki, n * c / czesci, n * (c + 1) / czesci, kody, tylkoWidoczne,
                                        separator, utf8, numery[size_t(c)], c == 0 ? naglowek : QString(),
                                        bajty[size_t(c)]);
    });
    if (std::find(udane.begin(), udane.end(), 0) != udane.end())
        return false;
    wynik = utf8 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    qsizetype razem = wynik.size();
    for (const QByteArray &b : bajty)
        razem += b.size();
    wynik.reserve(razem);
    for (QByteArray &b : bajty) {
        wynik.append(b);
        b.clear();
    }
    // Windows-1250 bytes that would be read back as UTF-8 ("Ă©" as "é") are written as UTF-8 instead.
    return utf8 || !TextEncoding::readsAsUtf8(wynik);
}

}

bool ZbudujEksportCSV(const TObiektyQZ &katalog, const QList<KolumnaEksportuCSV> &kolumny, bool tylkoWidoczne,
                      QChar separator, QByteArray &wynik, QString &blad, bool *wUtf8)
{
    QList<KodKolumny> kody;
    kody.reserve(kolumny.size());
    for (const KolumnaEksportuCSV &kolumna : kolumny) {
        bool ok = false;
        const int kod = kolumna.Kod.trimmed().toInt(&ok);
        if (!ok) {
            blad = QStringLiteral("'%1' nie jest poprawną liczbą całkowitą").arg(kolumna.Kod);
            return false;
        }
        const TOpisAtr *atrybut = katalog.ZnajdzAtrybut(kod);
        kody.append({kod, atrybut && atrybut->Rodzaj == RodzajAtrybutu::Kwota});
    }
    // Windows-1250 unless some value cannot be held in it; then the whole file again, in UTF-8.
    const bool utf8 = !zakodujEksport(katalog, kolumny, kody, tylkoWidoczne, separator, false, wynik);
    if (utf8)
        zakodujEksport(katalog, kolumny, kody, tylkoWidoczne, separator, true, wynik);
    if (wUtf8)
        *wUtf8 = utf8;
    return true;
}

bool ZapiszEksportCSV(const TObiektyQZ &katalog, const QList<KolumnaEksportuCSV> &kolumny, bool tylkoWidoczne,
                      QChar separator, const QString &sciezka, QString &blad, bool *wUtf8)
{
    QByteArray bajty;
    if (!ZbudujEksportCSV(katalog, kolumny, tylkoWidoczne, separator, bajty, blad, wUtf8))
        return false;
    return ZapiszAtomowo(sciezka, bajty, &blad);
}
