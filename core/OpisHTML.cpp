/*
 * Builds the HTML detail page of one record and reads and writes the files around it. ZlozStrone
 * fills the template's three tags with the title line, one row per catalogue section from
 * OpisSekcji, and the first photo. The OpisSekcji passed in supplies the cut length, and its run
 * mark changes while parts are joined. WczytajSzablon and ZapiszStrone move the text in
 * Windows-1250.
 */
#include "core/OpisHTML.h"

#include "core/OpisSekcji.h"
#include "core/TObiektyQZ.h"
#include "platform/Codec.h"
#include "platform/ZapisPliku.h"

#include <QFile>

namespace OpisHTML {

QString LiniaTytulu(const TObiektQZ &obiekt, OpisSekcji &opis)
{
    auto wartosc = [&obiekt, &opis](int id) {
        return obiekt.FormatujWartosc(id, opis.NajdluzszaWartosc()).toHtmlEscaped();
    };
    // Appends ", tom " and the volume only when the volume is not empty; when the title is empty,
    // the line starts with "tom ".
    QString linia = opis.DolaczWartosc(wartosc(2), false, u", ", u"tom ", wartosc(340));
    const QString podtytul = wartosc(310);
    if (!podtytul.isEmpty())
        linia += QStringLiteral(" - ") + podtytul;
    const QString autor = wartosc(4);
    if (!autor.isEmpty())
        linia += QStringLiteral(" &#149; ") + autor;
    const QString rok = wartosc(9);
    if (!rok.isEmpty())
        linia += QStringLiteral("  &#149;  (") + rok + QLatin1Char(')');
    return linia;
}

QString Zdjecie(const TObiektQZ &obiekt)
{
    if (obiekt.Zdjecia.isEmpty())
        return QStringLiteral("&nbsp;");
    const TPlikM &zdjecie = obiekt.Zdjecia.first();
    return QStringLiteral("<IMG SRC=\"") + AdresWStronie(zdjecie.Sciezka).toHtmlEscaped()
        + QStringLiteral("\" WIDTH=\"150\" BORDER=\"0\" ALT=\"") + zdjecie.Nazwa.toHtmlEscaped()
        + QStringLiteral("\">");
}

QString ZlozStrone(const QString &szablon, const TObiektQZ &obiekt, OpisSekcji &opis)
{
    QString strona = szablon;
    strona.replace(QStringLiteral("<#TYTUL>"), LiniaTytulu(obiekt, opis));
    QString wiersze;
    // Sections follow the order of the catalogue's Sekcje, and an empty section adds no row.
    for (const TOpisAtr &sekcja : obiekt.Wlasciciel->Sekcje)
        wiersze += opis.ZlozOpisSekcji(obiekt, sekcja.Id, true, sekcja.Nazwa, true, false);
    strona.replace(QStringLiteral("<#ATRYBUTY>"), wiersze);
    strona.replace(QStringLiteral("<#ZDJECIA>"), Zdjecie(obiekt));
    return strona;
}

bool ZapiszStrone(const QString &strona, const QString &sciezka)
{
    return ZapiszAtomowo(sciezka, Cp1250::encodeHtml(strona), nullptr);
}

bool WczytajSzablon(const QString &sciezka, QString &tekst)
{
    QFile plik(sciezka);
    // Anything that is not a regular file is refused before it is opened.
    if (CzyNieZwyklyPlik(sciezka) || !plik.open(QIODevice::ReadOnly))
        return false;
    QString calosc = Cp1250::decode(plik.readAll());
    // CR LF is replaced first, and then any lone CR, so files with mixed line ends split into the
    // same lines.
    calosc.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linie = calosc.split(QLatin1Char('\n'));
    // A final line end leaves an empty last item. It is dropped so that no extra CR LF is added;
    // an empty file gives an empty text.
    if (!linie.isEmpty() && linie.last().isEmpty())
        linie.removeLast();
    tekst.clear();
    for (const QString &linia : std::as_const(linie))
        tekst += linia + QStringLiteral("\r\n");
    return true;
}

}
