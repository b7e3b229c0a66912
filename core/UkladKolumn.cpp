#include "core/UkladKolumn.h"

#include "core/TekstPrzecinkowy.h"
#include "platform/Codec.h"
#include "platform/ZapisPliku.h"

#include <QFile>

namespace UkladKolumn {

ListaKolumn Wczytaj(const QString &sciezka)
{
    ListaKolumn kolumny;
    if (CzyNieZwyklyPlik(sciezka))
        return kolumny;
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return kolumny;
    const QString tekst = Cp1250::decodeSettings(plik.readAll());
    for (QStringView linia : QStringView(tekst).split(QLatin1Char('\n'))) {
        if (linia.endsWith(QLatin1Char('\r')))
            linia.chop(1);
        const QStringList pola = TekstPrzecinkowy::Rozdziel(linia.toString());
        if (pola.size() < 3)
            continue;
        bool szerokoscOk = false, idOk = false;
        const int szerokosc = pola[1].toInt(&szerokoscOk);
        const int id = pola[2].toInt(&idOk);
        if (!szerokoscOk || !idOk)
            continue;
        const bool widoczna = pola.size() < 4 || pola[3] != QLatin1String("0");
        kolumny.append({pola[0], std::max(szerokosc, 0), id, widoczna});
    }
    return kolumny;
}

bool Zapisz(const QString &sciezka, const ListaKolumn &kolumny)
{
    QString tekst;
    for (const WierszKolumny &k : kolumny) {
        if (k.Naglowek.isEmpty())
            continue;
        tekst += TekstPrzecinkowy::Zlacz({k.Naglowek, QString::number(k.Szerokosc), QString::number(k.Id),
                                          k.Szerokosc != 0 ? QStringLiteral("1") : QStringLiteral("0")});
        tekst += QLatin1String("\r\n");
    }
    return ZapiszAtomowo(sciezka, Cp1250::encodeSettings(tekst), nullptr);
}

}
