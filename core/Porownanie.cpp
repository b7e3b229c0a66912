/*
 * Compares catalogue records by one attribute according to its kind: money as whole hundredths,
 * dates by the number ZamienDateNaLiczbe gives, yes/no as empty against non-empty, integers as
 * parsed numbers, and every other kind through the user's collator. TObiektQZ::Porownaj sets two
 * records' stored texts against each other. WarunekTekstowy parses a typed condition once by kind,
 * then its Porownaj measures each record against it, lower-casing both sides for text.
 */
#include "core/Porownanie.h"

#include "core/Funkcjegeo.h"
#include "core/TObiektQZ.h"
#include "core/TObiektyQZ.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Porownanie {

// Each call builds a default QLocale and rebuilds the cached collator only when its BCP 47 name
// differs from the stored one; the empty stored name forces the first build.
const QCollator &KolatorUzytkownika()
{
    static QCollator kolator;
    static QString jezyk;
    const QLocale locale;
    if (jezyk.isEmpty() || jezyk != locale.bcp47Name()) {
        kolator = QCollator(locale);
        kolator.setCaseSensitivity(Qt::CaseSensitive);
        jezyk = locale.bcp47Name();
    }
    return kolator;
}

// Built from the locale and three settings rather than copied, so it shares no data with wzor.
QCollator KopiaKolatora(const QCollator &wzor)
{
    QCollator kopia(wzor.locale());
    kopia.setCaseSensitivity(wzor.caseSensitivity());
    kopia.setNumericMode(wzor.numericMode());
    kopia.setIgnorePunctuation(wzor.ignorePunctuation());
    return kopia;
}

namespace {

// Lower case of the Latin letters (Polish ones included), looked up instead of asked for.
struct MaleLiteryLacinskie {
    static constexpr char16_t Zakres = 0x0250;
    char16_t znaki[Zakres];

    MaleLiteryLacinskie()
    {
        for (char16_t c = 0; c < Zakres; ++c)
            znaki[c] = char16_t(QChar::toLower(char32_t(c)));
    }
};

const MaleLiteryLacinskie &tablicaMalychLiter()
{
    static const MaleLiteryLacinskie tablica;
    return tablica;
}

// Plain decimal digits with an optional minus, short enough not to overflow; the rest goes to Qt.
bool czytajProstaLiczbe(QStringView tekst, int &liczba)
{
    const bool minus = !tekst.isEmpty() && tekst.front() == QLatin1Char('-');
    const QStringView cyfry = minus ? tekst.mid(1) : tekst;
    if (cyfry.isEmpty() || cyfry.size() > 9)
        return false;
    int wartosc = 0;
    for (QChar c : cyfry) {
        // Unsigned wrap-around sends code units below '0' to large values, so one test rejects
        // both sides; nine digits keep the value under 10^9, clear of int overflow. "-42" gives
        // -42; "", "-" and "+7" fall through to Qt.
        const unsigned cyfra = unsigned(c.unicode()) - u'0';
        if (cyfra > 9)
            return false;
        wartosc = wartosc * 10 + int(cyfra);
    }
    liczba = minus ? -wartosc : wartosc;
    return true;
}

}

// Fills cel in place; on a surrogate or U+0130 the partial result is dropped and cel becomes the
// full lower case of the whole text, whose length may differ from the input.
void MaleLitery(QStringView tekst, QString &cel)
{
    const MaleLiteryLacinskie &maleLitery = tablicaMalychLiter();
    cel.resize(tekst.size());
    QChar *d = cel.data();
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char16_t c = tekst[i].unicode();
        if (c < MaleLiteryLacinskie::Zakres && c != 0x0130) {
            d[i] = QChar(maleLitery.znaki[c]);
        } else if (QChar::isSurrogate(c) || c == 0x0130) {
            // Pairs and the one letter whose lower case is longer go through the full rules.
            cel = tekst.toString().toLower();
            return;
        } else {
            d[i] = QChar(char16_t(QChar::toLower(char32_t(c))));
        }
    }
}

int KwotaWSetnych(QStringView tekst)
{
    if (tekst.isEmpty())
        return 0;
    return LiczbaCalkowita(tekst);
}

int LiczbaCalkowita(QStringView tekst)
{
    int liczba = 0;
    if (czytajProstaLiczbe(tekst, liczba))
        return liczba;
    bool ok = false;
    liczba = tekst.toInt(&ok);
    return ok ? liczba : 0;
}

double KwotaZTekstu(QStringView tekst)
{
    const QStringView liczba = tekst.trimmed();
    if (liczba.isEmpty())
        return 0;
    QLocale locale;
    // With group separators refused, in a Polish locale "12,50" gives 12.5 while a text holding
    // the locale's group separator fails; a failed parse, infinity and NaN all count as 0.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double kwota = locale.toDouble(liczba, &ok);
    return ok && std::isfinite(kwota) ? kwota : 0;
}

int PorownajLiczby(double a, double b)
{
    // A zero on either side makes the tolerance 0, so only exact equality ties; 0.1 * 3 and 0.3
    // differ by about 5.6e-17, under 3e-13, and tie.
    const double tolerancja = std::min(std::abs(a), std::abs(b)) * 1e-12;
    if (std::abs(a - b) <= tolerancja)
        return 0;
    return a < b ? -1 : 1;
}

QStringView WartoscWyswietlana(const TObiektQZ &obiekt, int pozycja, QString &bufor)
{
    if (pozycja < 0)
        return {};
    const QStringView tekst = obiekt.WartoscNaPozycji(pozycja);
    const TOpisAtr *opis = obiekt.Wlasciciel->PobierzAtrybut(pozycja);
    switch (opis->Rodzaj) {
    case RodzajAtrybutu::Kwota:
        bufor = obiekt.FormatujWartosc(opis->Id);
        return bufor;
    case RodzajAtrybutu::Logiczny:
        return tekst.isEmpty() ? QStringView(u"-") : QStringView(u"T");
    default:
        return tekst;
    }
}

WarunekTekstowy::WarunekTekstowy(const TObiektyQZ &katalog, int id, QStringView tekst)
    : m_pozycja(katalog.PozycjaAtrybutu(id))
{
    if (m_pozycja < 0)
        return;
    m_rodzaj = katalog.PobierzAtrybut(m_pozycja)->Rodzaj;
    switch (m_rodzaj) {
    case RodzajAtrybutu::Kwota:
        m_kwota = KwotaZTekstu(tekst);
        break;
    case RodzajAtrybutu::Data:
        m_liczba = ZamienDateNaLiczbe(tekst);
        break;
    case RodzajAtrybutu::Logiczny:
        // Only an empty text, "N" or "n" is no; any other, such as "T", is yes, as a non-empty
        // stored value is.
        m_liczba = tekst.isEmpty() || tekst == u"N" || tekst == u"n" ? 0 : 1;
        break;
    case RodzajAtrybutu::Calkowita:
        m_liczba = LiczbaCalkowita(tekst);
        break;
    default:
        MaleLitery(tekst, m_tekst);
        m_kolator = KopiaKolatora(KolatorUzytkownika());
        break;
    }
}

int WarunekTekstowy::Porownaj(const TObiektQZ &obiekt) const
{
    if (m_pozycja < 0)
        return 0;
    const QStringView wartosc = obiekt.WartoscNaPozycji(m_pozycja);
    switch (m_rodzaj) {
    case RodzajAtrybutu::Kwota:
        // Stored hundredths are scaled to units to meet the typed amount: stored "1250" is 12.5,
        // equal to a typed "12,50".
        return PorownajLiczby(KwotaWSetnych(wartosc) * 0.01, m_kwota);
    case RodzajAtrybutu::Data:
        return Znak(ZamienDateNaLiczbe(wartosc), m_liczba);
    case RodzajAtrybutu::Logiczny:
        return Znak(wartosc.isEmpty() ? 0 : 1, m_liczba);
    case RodzajAtrybutu::Calkowita:
        return Znak(LiczbaCalkowita(wartosc), m_liczba);
    default:
        // The record's value is lower-cased into a reused buffer, so the case-sensitive collator
        // meets two lower-case texts and the condition ignores case; Znak folds the result to -1,
        // 0 or 1.
        MaleLitery(WartoscWyswietlana(obiekt, m_pozycja, m_bufor), m_maleLitery);
        return Znak(m_kolator.compare(m_maleLitery, m_tekst), 0);
    }
}

}

using namespace Porownanie;

int TObiektQZ::Porownaj(const TObiektQZ &inny, int id, bool malejaco) const
{
    const int pozycja = Wlasciciel->PozycjaAtrybutu(id);
    if (pozycja < 0)
        return 0;
    const QStringView a = WartoscNaPozycji(pozycja);
    const QStringView b = inny.WartoscNaPozycji(pozycja);
    int wynik = 0;
    switch (Wlasciciel->PobierzAtrybut(pozycja)->Rodzaj) {
    case RodzajAtrybutu::Kwota:
        // Distinct whole hundredths always differ by more than the tolerance of the real comparison.
        wynik = Znak(KwotaWSetnych(a), KwotaWSetnych(b));
        break;
    case RodzajAtrybutu::Data:
        wynik = Znak(ZamienDateNaLiczbe(a), ZamienDateNaLiczbe(b));
        break;
    case RodzajAtrybutu::Logiczny:
        wynik = Znak(a.isEmpty() ? 0 : 1, b.isEmpty() ? 0 : 1);
        break;
    case RodzajAtrybutu::Calkowita:
        wynik = Znak(LiczbaCalkowita(a), LiczbaCalkowita(b));
        break;
    default:
        // Unlike a condition, the sort compares stored texts as they are, so the case-sensitive
        // collator can put "a" and "A" apart.
        wynik = Znak(KolatorUzytkownika().compare(a, b), 0);
        break;
    }
    return malejaco ? -wynik : wynik;
}

int TObiektQZ::PorownajZTekstem(int id, const QString &tekst) const
{
    return WarunekTekstowy(*Wlasciciel, id, tekst).Porownaj(*this);
}
