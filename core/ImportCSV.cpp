/*
 * Turns the text of a CSV file into new book records and adds them to a catalogue.
 * CzytajKsiazkiCSV only reads the catalogue: it maps each column to an attribute and its kind,
 * then reads the records through CzytnikCSV. It converts each field with CzytajKwoteCSV or
 * ZamienPoleCSV, stamps every book with today's date, and counts problem lines in WynikImportuCSV.
 * DodajKsiazkiCSV then numbers the books and hands them to the catalogue. ImportujKsiazkiCSV runs
 * these two in that order.
 */
#include "core/ImportCSV.h"

#include "core/CzytnikCSV.h"
#include "core/TObiektyQZ.h"
#include "core/ZnakiDanych.h"
#include "platform/Clock.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

// Blanks, also the no-break ones that spreadsheets put between thousands.
bool czyOdstep(QChar c)
{
    // These characters are removed from an amount before it is parsed, so "1 234,50" becomes
    // "1234,50".
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0x00A0) || c == QChar(0x2007)
           || c == QChar(0x202F);
}

// Drops a currency written before or after the number ("24,99 zł", "PLN 5", "€5", "$ 1.50"): a currency
// sign, "zł" or "PLN" in any case.
void bezWaluty(QString &tekst)
{
    // Only one currency is removed. The names are checked first, each as an ending before a
    // beginning, then a single currency sign at the end or at the start. Blanks are already gone,
    // so "PLN 5" arrives as "PLN5" and leaves "5".
    static const QStringList nazwy{QStringLiteral("zł"), QStringLiteral("pln")};
    for (const QString &nazwa : nazwy) {
        if (tekst.endsWith(nazwa, Qt::CaseInsensitive)) {
            tekst.chop(nazwa.size());
            return;
        }
        if (tekst.startsWith(nazwa, Qt::CaseInsensitive)) {
            tekst.remove(0, nazwa.size());
            return;
        }
    }
    if (!tekst.isEmpty() && tekst.back().category() == QChar::Symbol_Currency)
        tekst.chop(1);
    else if (!tekst.isEmpty() && tekst.front().category() == QChar::Symbol_Currency)
        tekst.remove(0, 1);
}

}

// A currency is dropped after the blanks, and again after a leading sign. The first '.' becomes
// ',', so either mark serves for decimals. Whole digits build calosci and up to two fraction
// digits build ulamek. The third fraction digit decides rounding, and any further digits are read
// but ignored. For example, "-12,345" gives 12, 34 and a rounding digit of 5, so setne is -1235.
bool CzytajKwoteCSV(const QString &pole, qint64 &setne)
{
    QString tekst = pole;
    tekst.removeIf(czyOdstep);
    bezWaluty(tekst);
    // A sign may also stand before the currency ("-zł 5", "-€5").
    if (tekst.size() > 1 && (tekst[0] == QLatin1Char('-') || tekst[0] == QLatin1Char('+'))) {
        QString reszta = tekst.mid(1);
        const qsizetype przed = reszta.size();
        bezWaluty(reszta);
        if (reszta.size() != przed)
            tekst = tekst.left(1) + reszta;
    }
    // Only the first dot is changed. So "1,234.50" becomes "1,234,50", which stops at its second
    // comma and is refused by the end check.
    const qsizetype kropka = tekst.indexOf(QLatin1Char('.'));
    if (kropka >= 0)
        tekst[kropka] = QLatin1Char(',');
    qsizetype i = 0;
    bool ujemna = false;
    if (i < tekst.size() && (tekst[i] == QLatin1Char('-') || tekst[i] == QLatin1Char('+')))
        ujemna = tekst[i++] == QLatin1Char('-');
    qint64 calosci = 0;
    int cyfry = 0;
    // Only ASCII digits count. The loop returns as soon as the whole part passes the int range, so
    // the 64-bit sum never overflows.
    for (; i < tekst.size() && tekst[i].isDigit() && tekst[i].unicode() < 0x80; ++i, ++cyfry) {
        calosci = calosci * 10 + (tekst[i].unicode() - u'0');
        if (calosci > std::numeric_limits<int>::max())
            return false;
    }
    int ulamek = 0;
    int cyfryUlamka = 0;
    bool wGore = false;
    if (i < tekst.size() && tekst[i] == QLatin1Char(',')) {
        for (++i; i < tekst.size() && tekst[i].isDigit() && tekst[i].unicode() < 0x80; ++i, ++cyfryUlamka) {
            const int cyfra = tekst[i].unicode() - u'0';
            if (cyfryUlamka < 2)
                ulamek = ulamek * 10 + cyfra;
            else if (cyfryUlamka == 2)
                wGore = cyfra >= 5;
        }
    }
    // Trailing text, or no digit at all as in "-" or ",", makes the amount unreadable. ",5" reads
    // as 50 and "5," as 500.
    if (i != tekst.size() || cyfry + cyfryUlamka == 0)
        return false;
    // A single fraction digit means tenths, so "0,3" gives 30, not 3.
    if (cyfryUlamka == 1)
        ulamek *= 10;
    setne = calosci * 100 + ulamek + (wGore ? 1 : 0);
    if (ujemna)
        setne = -setne;
    // The result must fit in an int even though it is passed back as a qint64.
    return setne >= std::numeric_limits<int>::min() && setne <= std::numeric_limits<int>::max();
}

namespace {

bool czyTak(const QString &pole)
{
    // The match is exact and case-sensitive, so "True" or "yes" counts as no.
    static const QStringList tak{QStringLiteral("+"), QStringLiteral("T"), QStringLiteral("t"),
                                 QStringLiteral("true"), QStringLiteral("TRUE"), QStringLiteral("1")};
    return tak.contains(pole);
}

}

QString ZamienPoleCSV(int rodzaj, const QString &pole)
{
    switch (rodzaj) {
    case RodzajAtrybutu::Kwota: {
        qint64 setne = 0;
        // An unreadable amount is stored as "0".
        return QString::number(CzytajKwoteCSV(pole, setne) ? setne : 0);
    }
    case RodzajAtrybutu::Logiczny:
        return czyTak(pole) ? QStringLiteral("1") : QString();
    case RodzajAtrybutu::Data: {
        // The first 10 characters, never half of a surrogate pair.
        qsizetype dlugosc = 0;
        // The loop counts characters, not UTF-16 units: a surrogate pair takes two units but only
        // one of the ten places.
        for (int znakow = 0; znakow < 10 && dlugosc < pole.size(); ++znakow) {
            const bool para = pole[dlugosc].isHighSurrogate() && dlugosc + 1 < pole.size()
                              && pole[dlugosc + 1].isLowSurrogate();
            dlugosc += para ? 2 : 1;
        }
        return pole.left(dlugosc);
    }
    default:
        return pole;
    }
}

KsiazkiCSV CzytajKsiazkiCSV(const TObiektyQZ &katalog, const QString &tekst, QChar separator,
                            const QList<int> &idKolumn)
{
    // Each new book gets today's date under this attribute, set after the fields of its line.
    constexpr int idDatyWpisu = 33;
    // The kind of each column's attribute; columns without one are not stored.
    struct Cel {
        int id = -1;
        int rodzaj = 0;
    };
    QList<Cel> cele;
    cele.reserve(idKolumn.size());
    for (int id : idKolumn) {
        // Negative ids and ids that the catalogue does not know get a Cel with id -1, so their
        // column is skipped.
        const TOpisAtr *atrybut = id >= 0 ? katalog.ZnajdzAtrybut(id) : nullptr;
        cele.append(atrybut ? Cel{id, atrybut->Rodzaj} : Cel{});
    }
    // Today's date is read once, so every book of one import gets the same date.
    const QString dzisiaj = Clock::today().toString(QStringLiteral("dd-MM-yyyy"));

    KsiazkiCSV przeczytane;
    WynikImportuCSV &wynik = przeczytane.Wynik;
    // A record reads its attributes' positions through its owner and changes nothing of it.
    TObiektyQZ *wlasciciel = const_cast<TObiektyQZ *>(&katalog);
    CzytnikCSV czytnik(tekst, separator);
    QStringList pola;
    // The first record is the header.
    const bool naglowek = czytnik.Nastepny(pola);
    // When the header line itself was dropped for its quote, nothing more is read and only
    // NaglowekBledny is reported.
    if (czytnik.PominieteLinie() > 0) {
        wynik.NaglowekBledny = true;
        return przeczytane;
    }
    czytnik.PomijajPolaPozaNaglowkiem();
    // A text with no record at all leaves naglowek false, so no book is read.
    while (naglowek && czytnik.Nastepny(pola)) {
        auto ksiazka = std::make_unique<TObiektQZ>(wlasciciel);
        // Fields beyond the header's width are ignored.
        bool nieczytelnaKwota = false;
        bool niedozwolone = false;
        for (qsizetype k = 0; k < std::min(pola.size(), cele.size()); ++k) {
            const Cel &cel = cele[k];
            if (cel.id < 0)
                continue;
            // The call comes first in the ||, so it runs on every mapped field even after the flag
            // is set. The flag carries across the fields of the line, so the line is counted once.
            niedozwolone = UsunNiedozwoloneZnaki(pola[k]) || niedozwolone;
            // An empty field sets no value, even for a money or yes/no attribute.
            if (pola[k].isEmpty())
                continue;
            if (cel.rodzaj != RodzajAtrybutu::Kwota) {
                ksiazka->UstawWartosc(cel.id, ZamienPoleCSV(cel.rodzaj, pola[k]));
                continue;
            }
            qint64 setne = 0;
            const bool odczytana = CzytajKwoteCSV(pola[k], setne);
            // A line counts once, however many of its amounts fail.
            nieczytelnaKwota = nieczytelnaKwota || !odczytana;
            ksiazka->UstawWartosc(cel.id, QString::number(odczytana ? setne : 0));
        }
        if (nieczytelnaKwota) {
            ++wynik.NieczytelneKwoty;
            // The count grows without limit, but only the first ten line numbers are kept.
            if (wynik.LinieNieczytelnychKwot.size() < 10)
                wynik.LinieNieczytelnychKwot.append(czytnik.LiniaRekordu());
        }
        if (niedozwolone) {
            ++wynik.NiedozwoloneZnaki;
            if (wynik.LinieNiedozwolonychZnakow.size() < 10)
                wynik.LinieNiedozwolonychZnakow.append(czytnik.LiniaRekordu());
        }
        ksiazka->UstawWartosc(idDatyWpisu, dzisiaj);
        przeczytane.Ksiazki.push_back(std::move(ksiazka));
    }
    // The reader's skipped lines are copied only after the last record, when its count is final.
    wynik.Pominiete = czytnik.PominieteLinie();
    wynik.NumeryPominietych = czytnik.NumeryPominietych();
    return przeczytane;
}

void DodajKsiazkiCSV(TObiektyQZ &katalog, KsiazkiCSV &przeczytane)
{
    katalog.ZarezerwujObiekty(katalog.LiczbaObiektow(false) + qsizetype(przeczytane.Ksiazki.size()));
    for (std::unique_ptr<TObiektQZ> &ksiazka : przeczytane.Ksiazki) {
        // The books are numbered in file order, just before each one is moved in. Each unique_ptr
        // left in Ksiazki is then empty, which is why the vector is cleared at the end.
        ksiazka->Numer = katalog.NadajNumer();
        katalog.DodajObiekt(std::move(ksiazka));
        // The catalogue is marked as changed once per book, so an import that added nothing leaves
        // it unmarked.
        katalog.UstawZmiane(true);
        ++przeczytane.Wynik.Dodane;
    }
    przeczytane.Ksiazki.clear();
}

WynikImportuCSV ImportujKsiazkiCSV(TObiektyQZ &katalog, const QString &tekst, QChar separator,
                                   const QList<int> &idKolumn)
{
    KsiazkiCSV przeczytane = CzytajKsiazkiCSV(katalog, tekst, separator, idKolumn);
    DodajKsiazkiCSV(katalog, przeczytane);
    return przeczytane.Wynik;
}

QString KomunikatBlednegoNaglowkaCSV()
{
    return QStringLiteral("Pierwszy wiersz pliku (nagłówek) zawiera niezamknięty cudzysłów, więc nie można "
                          "odczytać nazw kolumn. Popraw plik i wczytaj go ponownie.");
}

int AtrybutDlaKolumnyCSV(const TObiektyQZ &katalog, const QString &nazwa)
{
    // The loop has no early exit, so a later attribute with a matching name or caption replaces an
    // earlier match.
    int id = -1;
    for (const TOpisAtr &atrybut : katalog.Atrybuty) {
        if (atrybut.Nazwa == nazwa || atrybut.Etykieta == nazwa)
            id = atrybut.Id;
    }
    return id;
}
