#include "core/EksportCSV.h"

#include "core/TObiektyQZ.h"
#include "platform/Codec.h"
#include "platform/TextEncoding.h"
#include "platform/ZapisPliku.h"

#include <QStringEncoder>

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

// The export in one encoding: Windows-1250, or UTF-8 after a byte-order mark. False when Windows-1250 was
// asked for and some value cannot be held in it, or only as a byte that the code page leaves undefined, or
// the bytes would be read back as UTF-8.
bool zakodujEksport(const TObiektyQZ &katalog, const QList<KolumnaEksportuCSV> &kolumny,
                    const QList<KodKolumny> &kody, bool tylkoWidoczne, QChar separator, bool utf8, QByteArray &wynik)
{
    constexpr int kodNumeru = -1;
    const QLatin1String koniecLinii("\r\n");
    QStringEncoder koder = utf8 ? QStringEncoder(QStringEncoder::Utf8) : QStringEncoder("windows-1250");
    wynik = utf8 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    QString linie;
    // The text is encoded in parts, so that the whole export is never held twice as wide text.
    constexpr qsizetype porcja = 1 << 20;
    auto zakoduj = [&] {
        if (!utf8 && Cp1250::holdsUndefinedByte(linie))
            return false;
        wynik.append(koder.encode(linie));
        linie.clear();
        return !koder.hasError();
    };

    for (qsizetype k = 0; k < kolumny.size(); ++k) {
        if (k > 0)
            linie.append(separator);
        dopiszCytat(linie, kolumny[k].Naglowek);
    }
    linie.append(koniecLinii);

    int numer = 1;
    for (const TObiektQZ *ksiazka : katalog.Obiekty()) {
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
    // Windows-1250 bytes that would be read back as UTF-8 ("Ă©" as "é") are written as UTF-8 instead.
    return zakoduj() && (utf8 || !TextEncoding::readsAsUtf8(wynik));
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
