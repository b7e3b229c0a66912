#include "core/ImportCSV.h"

#include "core/CzytnikCSV.h"
#include "core/TObiektyQZ.h"
#include "platform/Clock.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

bool czyOdstep(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F) || c == QLatin1Char('\t');
}

// An amount with ',' as the decimal separator, a sign and blanks allowed, in whole hundredths rounded half
// away from zero; false when it is not a number or does not fit.
bool czytajKwoteCSV(const QString &pole, qint64 &setne)
{
    QString tekst = pole;
    const qsizetype kropka = tekst.indexOf(QLatin1Char('.'));
    if (kropka >= 0)
        tekst[kropka] = QLatin1Char(',');
    tekst.removeIf(czyOdstep);
    qsizetype i = 0;
    bool ujemna = false;
    if (i < tekst.size() && (tekst[i] == QLatin1Char('-') || tekst[i] == QLatin1Char('+')))
        ujemna = tekst[i++] == QLatin1Char('-');
    qint64 calosci = 0;
    int cyfry = 0;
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
    if (i != tekst.size() || cyfry + cyfryUlamka == 0)
        return false;
    if (cyfryUlamka == 1)
        ulamek *= 10;
    setne = calosci * 100 + ulamek + (wGore ? 1 : 0);
    if (ujemna)
        setne = -setne;
    return setne >= std::numeric_limits<int>::min() && setne <= std::numeric_limits<int>::max();
}

bool czyTak(const QString &pole)
{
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
        return QString::number(czytajKwoteCSV(pole, setne) ? setne : 0);
    }
    case RodzajAtrybutu::Logiczny:
        return czyTak(pole) ? QStringLiteral("1") : QString();
    case RodzajAtrybutu::Data:
        return pole.left(10);
    default:
        return pole;
    }
}

WynikImportuCSV ImportujKsiazkiCSV(TObiektyQZ &katalog, const QString &tekst, QChar separator,
                                   const QList<int> &idKolumn)
{
    constexpr int idDatyWpisu = 33;
    // The kind of each column's attribute; columns without one are not stored.
    struct Cel {
        int id = -1;
        int rodzaj = 0;
    };
    QList<Cel> cele;
    cele.reserve(idKolumn.size());
    for (int id : idKolumn) {
        const TOpisAtr *atrybut = id >= 0 ? katalog.ZnajdzAtrybut(id) : nullptr;
        cele.append(atrybut ? Cel{id, atrybut->Rodzaj} : Cel{});
    }
    const QString dzisiaj = Clock::today().toString(QStringLiteral("dd-MM-yyyy"));

    WynikImportuCSV wynik;
    CzytnikCSV czytnik(tekst, separator);
    QStringList pola;
    // The first record is the header.
    const bool naglowek = czytnik.Nastepny(pola);
    if (czytnik.PominieteLinie() > 0) {
        wynik.NaglowekBledny = true;
        return wynik;
    }
    czytnik.PomijajPolaPozaNaglowkiem();
    while (naglowek && czytnik.Nastepny(pola)) {
        auto ksiazka = std::make_unique<TObiektQZ>(&katalog);
        ksiazka->Numer = katalog.NadajNumer();
        // Fields beyond the header's width are ignored.
        for (qsizetype k = 0; k < std::min(pola.size(), cele.size()); ++k) {
            const Cel &cel = cele[k];
            if (cel.id >= 0 && !pola[k].isEmpty())
                ksiazka->UstawWartosc(cel.id, ZamienPoleCSV(cel.rodzaj, pola[k]));
        }
        ksiazka->UstawWartosc(idDatyWpisu, dzisiaj);
        katalog.DodajObiekt(std::move(ksiazka));
        katalog.UstawZmiane(true);
        ++wynik.Dodane;
    }
    wynik.Pominiete = czytnik.PominieteLinie();
    wynik.NumeryPominietych = czytnik.NumeryPominietych();
    return wynik;
}

QString KomunikatBlednegoNaglowkaCSV()
{
    return QStringLiteral("Pierwszy wiersz pliku (nagłówek) zawiera niezamknięty cudzysłów, więc nie można "
                          "odczytać nazw kolumn. Popraw plik i wczytaj go ponownie.");
}

int AtrybutDlaKolumnyCSV(const TObiektyQZ &katalog, const QString &nazwa)
{
    int id = -1;
    for (const TOpisAtr &atrybut : katalog.Atrybuty) {
        if (atrybut.Nazwa == nazwa || atrybut.Etykieta == nazwa)
            id = atrybut.Id;
    }
    return id;
}
