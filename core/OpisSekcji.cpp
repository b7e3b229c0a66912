/*
 * Turns a record's stored values into the text of one detail section, wrapped as an HTML table row
 * when asked. ZlozOpisSekcji makes a short-lived Skladacz for each call. By section code, its zloz
 * picks which attribute IDs are shown and with which labels, and joins them through
 * OpisSekcji::DolaczWartosc. That method keeps the run mark shared by all parts: a part joined
 * without the line-break flag clears it, and the first line-break part after that starts a new
 * line. AdresWStronie gives the link target used for photos and documents in a page.
 */
#include "core/OpisSekcji.h"

#include "core/Funkcjegeo.h"
#include "core/TObiektQZ.h"

#include <QDir>
#include <QUrl>

namespace {

constexpr QStringView przecinek = u", ";

// Builds the text of one section; holds what every part of it needs.
class Skladacz
{
public:
    Skladacz(OpisSekcji &opis, const TObiektQZ &obiekt, bool html, bool punktorHtml, bool lamanie)
        : m_opis(opis), m_obiekt(obiekt), m_html(html), m_lamanie(lamanie),
          m_punktor(punktorHtml ? OpisSekcji::PunktorHtml : OpisSekcji::PunktorTekst)
    {
    }

    QString zloz(int kod);

private:
    // The display value, escaped for an HTML row.
    QString wartosc(int id) const { return tekst(m_obiekt.FormatujWartosc(id, m_opis.NajdluzszaWartosc())); }
    QString tekst(const QString &t) const { return m_html ? t.toHtmlEscaped() : t; }
    QStringView zapisana(int id) const { return m_obiekt.Wartosc(id); }
    // A stored "0" counts as no amount, so that price or value is left out.
    bool jestKwota(int id) const { return !zapisana(id).isEmpty() && zapisana(id) != u"0"; }

    // A part joined without line breaks; it clears the run mark.
    void pierwsza(QString &t, QStringView etykieta, int id, QStringView separator = przecinek)
    {
        t = m_opis.DolaczWartosc(std::move(t), false, separator, etykieta, wartosc(id));
    }
    // A part joined with the caller's line-break flag.
    void ciagu(QString &t, QStringView etykieta, QStringView w, QStringView separator = przecinek)
    {
        t = m_opis.DolaczWartosc(std::move(t), m_lamanie, separator, etykieta, w);
    }
    void ciagu(QString &t, QStringView etykieta, int id, QStringView separator = przecinek)
    {
        ciagu(t, etykieta, wartosc(id), separator);
    }
    // Adds nothing; the next line-break part starts a new line again.
    void przerwa(QString &t) { t = m_opis.DolaczWartosc(std::move(t), false, przecinek, u"o. ", {}); }
    void dopisz(QString &t, QStringView przed, int id, QStringView po = {}) const
    {
        // Appends directly rather than through DolaczWartosc, so the run mark is left as it is,
        // and nothing is added for an empty value.
        const QString w = wartosc(id);
        if (!w.isEmpty())
            t.append(przed).append(w).append(po);
    }

    QString tytul(bool pelny);
    QString wydanie();
    QString cena(QString t, int id);
    QString status() const;
    QString odsylacze() const;

    OpisSekcji &m_opis;
    const TObiektQZ &m_obiekt;
    const bool m_html;
    const bool m_lamanie;
    const QStringView m_punktor;
};

QString Skladacz::tytul(bool pelny)
{
    QString t = wartosc(2);
    // Example: title "Lalka" and volume "2" give "Lalka, tom 2"; with an empty title the line is
    // "tom 2".
    pierwsza(t, u"tom ", 340);
    if (pelny) {
        dopisz(t, u" - ", 310);
        dopisz(t, m_punktor, 4);
        // The year follows a second bullet, in parentheses: "Lalka &#149; Prus &#149;  (1890)".
        dopisz(t, m_punktor.toString() + QStringLiteral(" ("), 9, u")");
    } else {
        ciagu(t, {}, 310, m_punktor);
    }
    return t;
}

QString Skladacz::wydanie()
{
    QString t;
    // Without line breaks, every part is joined by ", " with a full label, and the binding, pages
    // and language are not shown.
    if (!m_lamanie) {
        pierwsza(t, {}, 8);
        pierwsza(t, u"rok: ", 9);
        pierwsza(t, u"wydanie: ", 13);
        pierwsza(t, u"miejsce: ", 38);
        pierwsza(t, u"drukarnia: ", 44);
        return t;
    }
    // With line breaks, the place, year and edition go on a new line after the publisher. Each
    // przerwa ends the run, so the printer, the binding with pages, and the language each start
    // another new line.
    pierwsza(t, {}, 8);
    ciagu(t, {}, 38);
    ciagu(t, u"r. ", 9);
    ciagu(t, u"wyd. ", 13);
    przerwa(t);
    ciagu(t, u"d. ", 44);
    przerwa(t);
    ciagu(t, u"oprawa: ", 35);
    ciagu(t, u"s. ", 14);
    przerwa(t);
    ciagu(t, u"język: ", 15);
    return t;
}

// Purchase and sale: place, date, then the price on a line of its own when one is stored.
QString Skladacz::cena(QString t, int id)
{
    przerwa(t);
    if (jestKwota(id))
        ciagu(t, u"cena: ", tekst(ObetnijBiale(m_obiekt.FormatujWartosc(id))));
    return t;
}

QString Skladacz::status() const
{
    struct Flaga {
        int id;
        QStringView slowo;
    };
    static constexpr Flaga flagi[] = {
        {28, u"przeczytana"}, {29, u"polecam"}, {41, u"na stanie"},
        {26, u"prezent"}, {27, u"używana"}, {30, u"uszkodzona"},
    };
    QString t;
    for (const Flaga &f : flagi) {
        // Only the stored value "1" sets a flag, and the words appear in the table's fixed order.
        if (zapisana(f.id) == u"1")
            t.append(m_punktor).append(f.slowo);
    }
    // Drops the leading bullet: the cut starts at its last character, a blank that the trim removes.
    return ObetnijBiale(t.mid(m_punktor.size() - 1, 200));
}

QString Skladacz::odsylacze() const
{
    QString t;
    for (const TPlikM &plik : m_obiekt.Dokumenty) {
        // In HTML mode an absolute path becomes its file URL; both the href and the visible name
        // are escaped only in HTML mode.
        t.append(u"<A href=\"").append(tekst(m_html ? AdresWStronie(plik.Sciezka) : plik.Sciezka));
        t.append(u"\" target=\"_blank\">");
        t.append(tekst(plik.Nazwa)).append(u"</a><BR>");
    }
    return t;
}

QString Skladacz::zloz(int kod)
{
    QString t;
    // Codes not listed reach the default and return an empty text, so their section adds no row.
    switch (kod) {
    case 0: return tytul(true);
    case 50: return tytul(false);
    case 40: return wartosc(4);
    case 1:
        pierwsza(t, {}, 7, m_punktor);
        ciagu(t, {}, 37, m_punktor);
        return t;
    case 2: return wartosc(6);
    case 3: return wydanie();
    case 4:
        pierwsza(t, {}, 10);
        ciagu(t, u"część: ", 11);
        ciagu(t, u"numer: ", 12);
        return t;
    case 5:
        pierwsza(t, u"z języka: ", 100);
        ciagu(t, u"autor tłumaczenia: ", 21);
        return t;
    case 6: return wartosc(5);
    case 7: return wartosc(43);
    case 8: return wartosc(1);
    case 9: return wartosc(15);
    case 10: return wartosc(3);
    case 11: return wartosc(35);
    case 12: return wartosc(14);
    case 13: return jestKwota(42) ? wartosc(42) : QString();
    case 14:
        pierwsza(t, u"miejsce: ", 40);
        ciagu(t, u"pokój: ", 17);
        ciagu(t, u"regał: ", 18);
        ciagu(t, u"półka: ", 19);
        return t;
    case 15:
        pierwsza(t, {}, 39);
        ciagu(t, u"data: ", 16);
        return cena(std::move(t), 34);
    case 16:
        pierwsza(t, {}, 201);
        ciagu(t, u"data: ", 200);
        return cena(std::move(t), 202);
    case 17: return status();
    case 18:
        pierwsza(t, {}, 23);
        ciagu(t, u"data: ", 22);
        return t;
    case 19:
        pierwsza(t, {}, 24);
        ciagu(t, u"data: ", 25);
        return t;
    // Codes 20 and 22 both show attribute 31.
    case 20:
    case 22: return wartosc(31);
    case 21: return wartosc(300);
    case 23: return wartosc(32);
    case 30: return odsylacze();
    case 320: return wartosc(320);
    case 330: return wartosc(330);
    default: return t;
    }
}

}

QString OpisSekcji::DolaczWartosc(QString tekst, bool lamanieLinii, QStringView separator, QStringView etykieta,
                                  QStringView wartosc)
{
    if (!lamanieLinii)
        m_znacznikCiagu = false;
    if (wartosc.isEmpty())
        return tekst;
    if (tekst.isEmpty())
        return etykieta.toString().append(wartosc);
    // Example with the flag set and the mark clear: "PWN" then "Warszawa" gives "PWN\nWarszawa"; a
    // following "1990" with label "r. " gives "PWN\nWarszawa, r. 1990".
    if (lamanieLinii && !m_znacznikCiagu) {
        m_znacznikCiagu = true;
        return tekst.append(QLatin1Char('\n')).append(etykieta).append(wartosc);
    }
    return tekst.append(separator).append(etykieta).append(wartosc);
}

QString OpisSekcji::ZlozOpisSekcji(const TObiektQZ &obiekt, int kod, bool wierszHtml, const QString &nazwa,
                                   bool punktorHtml, bool lamanieLinii)
{
    QString t = Skladacz(*this, obiekt, wierszHtml, punktorHtml, lamanieLinii).zloz(kod);
    // Plain text is returned without a row; an empty section gives an empty text in both modes.
    if (t.isEmpty() || !wierszHtml)
        return t;
    return QStringLiteral("<tr><td class=\"atrybuty_n\"  >") + nazwa.toHtmlEscaped()
        + QStringLiteral(":</td><td class=\"atrybuty_w\">") + t + QStringLiteral("</td></tr>");
}

QString AdresWStronie(const QString &sciezka)
{
    // A text that QDir does not treat as an absolute path, such as a relative path, is returned
    // unchanged.
    if (!QDir::isAbsolutePath(sciezka))
        return sciezka;
    return QUrl::fromLocalFile(sciezka).toString(QUrl::FullyEncoded);
}
