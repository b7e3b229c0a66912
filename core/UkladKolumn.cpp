#include "core/UkladKolumn.h"

#include "core/TekstPrzecinkowy.h"
#include "platform/Codec.h"
#include "platform/ZapisPliku.h"

#include <QFile>

#include <algorithm>
#include <optional>

namespace UkladKolumn {

namespace {

std::optional<int> liczba(const QString &tekst)
{
    bool ok = false;
    const int wartosc = tekst.trimmed().toInt(&ok);
    return ok ? std::optional<int>(wartosc) : std::nullopt;
}

// Caption, width, code and, when there, the shown flag, each number a whole number.
bool pelneZLiczbami(const QStringList &pola)
{
    return (pola.size() == 3 || pola.size() == 4) && liczba(pola[1]) && liczba(pola[2]) &&
           (pola.size() == 3 || liczba(pola[3]));
}

// The fields of a line: by the comma-text rules; when these do not give a whole line, a caption written by
// hand with blanks and without quotes, followed by the width, the code and maybe the flag, each after a
// comma of its own. None when the line cannot be read whole so: no field is taken for another.
QStringList pola(const QString &linia)
{
    const QStringList pola = TekstPrzecinkowy::Rozdziel(linia);
    const QStringList czesci = linia.split(QLatin1Char(','));
    // Only blanks outside quotes make more fields than there are commas.
    if (pelneZLiczbami(pola) || pola.size() <= czesci.size())
        return pola;
    if (czesci.size() != 3 && czesci.size() != 4)
        return {};
    QStringList wynik;
    for (const QString &czesc : czesci)
        wynik.append(czesc.trimmed());
    return pelneZLiczbami(wynik) ? wynik : QStringList();
}

}

ListaKolumn Wczytaj(const QString &sciezka, const ListaKolumn &domyslne)
{
    ListaKolumn kolumny;
    if (CzyNieZwyklyPlik(sciezka))
        return domyslne;
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return domyslne;
    const QString tekst = Cp1250::decodeSettings(plik.readAll());
    bool znanaKolumna = false;
    for (QStringView linia : QStringView(tekst).split(QLatin1Char('\n'))) {
        if (linia.endsWith(QLatin1Char('\r')))
            linia.chop(1);
        const QStringList p = pola(linia.toString());
        // Fields after the fourth are ignored; the width, the code and the flag, when there, must all read.
        if (!pelneZLiczbami(p.mid(0, 4)))
            continue;
        const int id = *liczba(p[2]);
        znanaKolumna = znanaKolumna || std::any_of(domyslne.cbegin(), domyslne.cend(),
                                                   [&](const WierszKolumny &k) { return k.Id == id; });
        const int szerokosc = *liczba(p[1]);
        const bool widoczna = p.size() < 4 || p[3] != QLatin1String("0");
        kolumny.append({p[0], std::max(szerokosc, 0), id, widoczna});
    }
    if (!domyslne.isEmpty() && !znanaKolumna)
        return domyslne;
    return kolumny;
}

bool Zapisz(const QString &sciezka, const ListaKolumn &kolumny)
{
    QString tekst;
    for (const WierszKolumny &k : kolumny) {
        tekst += TekstPrzecinkowy::Zlacz({k.Naglowek, QString::number(k.Szerokosc), QString::number(k.Id),
                                          k.Szerokosc != 0 ? QStringLiteral("1") : QStringLiteral("0")});
        tekst += QLatin1String("\r\n");
    }
    return ZapiszAtomowo(sciezka, Cp1250::encodeSettings(tekst), nullptr);
}

}
