#include "core/EksportCSV.h"

#include "core/TObiektyQZ.h"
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

bool ZbudujEksportCSV(const TObiektyQZ &katalog, const QList<KolumnaEksportuCSV> &kolumny, bool tylkoWidoczne,
                      QChar separator, QByteArray &wynik, QString &blad)
{
    constexpr int kodNumeru = -1;
    QList<int> kody;
    kody.reserve(kolumny.size());
    for (const KolumnaEksportuCSV &kolumna : kolumny) {
        bool ok = false;
        const int kod = kolumna.Kod.trimmed().toInt(&ok);
        if (!ok) {
            blad = QStringLiteral("'%1' nie jest poprawną liczbą całkowitą").arg(kolumna.Kod);
            return false;
        }
        kody.append(kod);
    }

    const QLatin1String koniecLinii("\r\n");
    QStringEncoder koder("windows-1250");
    wynik.clear();
    QString linie;
    // The text is encoded in parts, so that the whole export is never held twice as wide text.
    constexpr qsizetype porcja = 1 << 20;
    auto zakoduj = [&] {
        wynik.append(koder.encode(linie));
        linie.clear();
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
            if (kody[k] == kodNumeru)
                dopiszCytat(linie, QString::number(numer));
            else
                dopiszCytat(linie, ksiazka->FormatujWartosc(kody[k]));
        }
        linie.append(koniecLinii);
        ++numer;
        if (linie.size() >= porcja)
            zakoduj();
    }
    zakoduj();
    return true;
}

bool ZapiszEksportCSV(const TObiektyQZ &katalog, const QList<KolumnaEksportuCSV> &kolumny, bool tylkoWidoczne,
                      QChar separator, const QString &sciezka, QString &blad)
{
    QByteArray bajty;
    if (!ZbudujEksportCSV(katalog, kolumny, tylkoWidoczne, separator, bajty, blad))
        return false;
    return ZapiszAtomowo(sciezka, bajty, &blad);
}
