#include "core/TObiektQZ.h"

#include "core/TObiektyQZ.h"
#include "platform/Clock.h"
#include "platform/CutText.h"
#include "platform/Formats.h"

#include <QLocale>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

namespace {

// The text around the amount in the locale's currency pattern, with the symbol left out.
struct WzorWaluty {
    QString jezyk;
    QString przed;
    QString po;
    QString separatorDziesietny;
};

const WzorWaluty &wzorWaluty()
{
    static WzorWaluty wzor;
    const QLocale locale;
    if (wzor.jezyk == locale.name() && !wzor.separatorDziesietny.isEmpty())
        return wzor;
    const QString symbol(QChar(0x00A4));
    const QString probka = locale.toCurrencyString(1.0, symbol, 2);
    const QString liczba = locale.toString(1.0, 'f', 2);
    const qsizetype gdzie = probka.indexOf(liczba);
    wzor.jezyk = locale.name();
    wzor.separatorDziesietny = locale.decimalPoint();
    wzor.przed = gdzie < 0 ? QString() : probka.left(gdzie).remove(symbol);
    wzor.po = gdzie < 0 ? QStringLiteral(" ") : probka.mid(gdzie + liczba.size()).remove(symbol);
    // The locale data may use a non-breaking blank where the pattern means a plain one.
    for (QString *czesc : {&wzor.przed, &wzor.po}) {
        czesc->replace(QChar(0x00A0), QLatin1Char(' '));
        czesc->replace(QChar(0x202F), QLatin1Char(' '));
    }
    return wzor;
}

}

QString FormatujKwote(qint64 setneCzesci)
{
    const WzorWaluty &wzor = wzorWaluty();
    const qint64 wartosc = setneCzesci < 0 ? -qint64(setneCzesci) : qint64(setneCzesci);
    const QString cyfry = QString::number(wartosc / 100);
    const QChar separatorTysiecy = Formats::thousandSeparator();
    QString calosci;
    calosci.reserve(cyfry.size() + cyfry.size() / 3);
    for (qsizetype i = 0; i < cyfry.size(); ++i) {
        if (i > 0 && (cyfry.size() - i) % 3 == 0)
            calosci.append(separatorTysiecy);
        calosci.append(cyfry[i]);
    }
    const QString grosze = QStringLiteral("%1").arg(wartosc % 100, 2, 10, QLatin1Char('0'));
    const QString kwota = wzor.przed + calosci + wzor.separatorDziesietny + grosze + wzor.po;
    // The negative pattern puts the minus sign before the positive one.
    return setneCzesci < 0 ? QLatin1Char('-') + kwota : kwota;
}

bool CzytajZapisanaLiczbe(QStringView tekst, int &liczba)
{
    if (tekst.isEmpty()) {
        liczba = 0;
        return true;
    }
    bool ok = false;
    liczba = tekst.toInt(&ok);
    return ok;
}

// The value block of a record, in 64-bit words:
//   word 0        capacity in bytes (low 32 bits), count of set values (bits 32-47), wide ends (bit 48);
//   words 1..W    one bit per schema position, set when the value is not empty;
//   then          the end of each set value in the joined text, 16-bit (32-bit when the text is longer
//                 than 65,535 units), in position order;
//   then          the UTF-16 text of the set values, joined in position order.
namespace {

constexpr quint64 bitSzerokich = quint64(1) << 48;
constexpr qsizetype najwiekszaWaskaDlugosc = 0xFFFF;

int policzBity(quint64 x)
{
    return __builtin_popcountll(x);
}

int slowaMapy(int liczba)
{
    return (liczba + 63) >> 6;
}

// What word 0 and the schema's size tell about a block.
struct UkladBloku {
    int slowa = 0;
    int ustawione = 0;
    bool szerokie = false;
    quint32 pojemnosc = 0;

    UkladBloku(const quint64 *blok, int liczba)
        : slowa(slowaMapy(liczba))
    {
        if (!blok)
            return;
        pojemnosc = quint32(blok[0]);
        ustawione = int((blok[0] >> 32) & 0xFFFF);
        szerokie = (blok[0] & bitSzerokich) != 0;
    }
    UkladBloku(int slowa_, int ustawione_, bool szerokie_)
        : slowa(slowa_), ustawione(ustawione_), szerokie(szerokie_) {}

    static qsizetype bajty(int slowa, int ustawione, bool szerokie, qsizetype dlugoscTekstu)
    {
        return qsizetype(sizeof(quint64)) * (1 + slowa) + qsizetype(ustawione) * (szerokie ? 4 : 2)
               + qsizetype(sizeof(char16_t)) * dlugoscTekstu;
    }
};

const char *konceBloku(const quint64 *blok, const UkladBloku &u)
{
    return reinterpret_cast<const char *>(blok + 1 + u.slowa);
}

quint32 koniec(const quint64 *blok, const UkladBloku &u, int i)
{
    if (i < 0)
        return 0;
    const char *konce = konceBloku(blok, u);
    return u.szerokie ? reinterpret_cast<const quint32 *>(konce)[i] : reinterpret_cast<const quint16 *>(konce)[i];
}

void ustawKoniec(quint64 *blok, const UkladBloku &u, int i, quint32 wartosc)
{
    char *konce = const_cast<char *>(konceBloku(blok, u));
    if (u.szerokie)
        reinterpret_cast<quint32 *>(konce)[i] = wartosc;
    else
        reinterpret_cast<quint16 *>(konce)[i] = quint16(wartosc);
}

const char16_t *tekstBloku(const quint64 *blok, const UkladBloku &u)
{
    return reinterpret_cast<const char16_t *>(konceBloku(blok, u) + qsizetype(u.ustawione) * (u.szerokie ? 4 : 2));
}

qsizetype dlugoscTekstu(const quint64 *blok, const UkladBloku &u)
{
    return u.ustawione ? koniec(blok, u, u.ustawione - 1) : 0;
}

// Count of set values before a position.
int ranga(const quint64 *blok, int pozycja)
{
    const quint64 *mapa = blok + 1;
    const int slowo = pozycja >> 6;
    int wynik = policzBity(mapa[slowo] & ((quint64(1) << (pozycja & 63)) - 1));
    for (int i = 0; i < slowo; ++i)
        wynik += policzBity(mapa[i]);
    return wynik;
}

quint64 *przydzielBlok(qsizetype bajty)
{
    Q_ASSERT(bajty <= qsizetype(std::numeric_limits<quint32>::max()));
    void *blok = std::malloc(size_t(bajty));
    if (!blok)
        throw std::bad_alloc();
    return static_cast<quint64 *>(blok);
}

void zapiszNaglowek(quint64 *blok, quint32 pojemnosc, const UkladBloku &u)
{
    blok[0] = quint64(pojemnosc) | (quint64(u.ustawione) << 32) | (u.szerokie ? bitSzerokich : 0);
}

// A scratch copy of a block being rebuilt in place, one per thread.
quint64 *kopiaRobocza(const quint64 *blok, quint32 bajty)
{
    thread_local std::vector<quint64> kopia;
    kopia.resize((size_t(bajty) + sizeof(quint64) - 1) / sizeof(quint64));
    std::memcpy(kopia.data(), blok, bajty);
    return kopia.data();
}

// The bitmap and the ends of the set values from the ends of all values. Without a branch per position: an end
// is written at every position and kept only when its value is set, so one more may be written past the last,
// where the text (at least one unit per set value) is copied afterwards.
template <typename Koniec>
void zapiszMapeIKonce(quint64 *mapa, Koniec *cel, const quint32 *konce, int liczba)
{
    quint32 poprzedni = 0;
    for (int slowo = 0; slowo * 64 < liczba; ++slowo) {
        quint64 bity = 0;
        const int koniecSlowa = qMin(liczba, slowo * 64 + 64);
        for (int p = slowo * 64; p < koniecSlowa; ++p) {
            const quint32 k = konce[p];
            const bool ustawiona = k != poprzedni;
            *cel = Koniec(k);
            cel += ustawiona;
            bity |= quint64(ustawiona) << (p & 63);
            poprzedni = k;
        }
        mapa[slowo] = bity;
    }
}

// The value at a position of the block; WartoscNaPozycji's way for the positions past the first 64.
Q_NEVER_INLINE QStringView wartoscWBloku(const quint64 *blok, int liczba, int pozycja)
{
    if (!(blok[1 + (pozycja >> 6)] >> (pozycja & 63) & 1))
        return QStringView(u"", 0);
    const UkladBloku u(blok, liczba);
    const int i = ranga(blok, pozycja);
    const quint32 poczatek = koniec(blok, u, i - 1);
    return QStringView(tekstBloku(blok, u) + poczatek, qsizetype(koniec(blok, u, i) - poczatek));
}

}

TObiektQZ::TObiektQZ(TObiektyQZ *wlasciciel)
    : Wlasciciel(wlasciciel),
      m_liczba(wlasciciel->LiczbaAtrybutow())
{
    Q_ASSERT(m_liczba <= 0xFFFF);
}

TObiektQZ::~TObiektQZ()
{
    std::free(m_blok);
}

void TObiektQZ::zastapBlok(quint64 *blok, quint32 bajty)
{
    if (blok != m_blok)
        std::free(m_blok);
    m_blok = blok;
    m_bajty = bajty;
}

int TObiektQZ::LiczbaWartosci() const
{
    return m_liczba;
}

// Built twice, with and without the processor's bit-count instruction, which nearly every x86-64 processor has
// though the baseline the program is built for does not promise it; the loader picks one.
// (Clang would want the attribute on the declaration as well.)
#if defined(__x86_64__) && !defined(__POPCNT__) && !defined(__clang__)
__attribute__((target_clones("popcnt", "default")))
#endif
QStringView TObiektQZ::WartoscNaPozycji(int pozycja) const
{
    const quint64 *blok = m_blok;
    if (unsigned(pozycja) >= unsigned(m_liczba) || !blok)
        return {};
    if (Q_UNLIKELY(pozycja >= 64))
        return wartoscWBloku(blok, m_liczba, pozycja);
    const quint64 *mapa = blok + 1;
    const quint64 bit = quint64(1) << pozycja;
    // An empty value: a view that is empty but not null, as one cut from the record's text.
    if (!(mapa[0] & bit))
        return QStringView(u"", 0);
    const int i = __builtin_popcountll(mapa[0] & (bit - 1));
    const quint64 naglowek = blok[0];
    const int ustawione = int(naglowek >> 32) & 0xFFFF;
    const char *konce = reinterpret_cast<const char *>(mapa + slowaMapy(m_liczba));
    if (Q_LIKELY(!(naglowek & bitSzerokich))) {
        const quint16 *k = reinterpret_cast<const quint16 *>(konce);
        const char16_t *tekst = reinterpret_cast<const char16_t *>(k + ustawione);
        const quint32 poczatek = i ? k[i - 1] : 0;
        return QStringView(tekst + poczatek, qsizetype(k[i] - poczatek));
    }
    const quint32 *k = reinterpret_cast<const quint32 *>(konce);
    const char16_t *tekst = reinterpret_cast<const char16_t *>(k + ustawione);
    const quint32 poczatek = i ? k[i - 1] : 0;
    return QStringView(tekst + poczatek, qsizetype(k[i] - poczatek));
}

TDaneAtr TObiektQZ::PobierzDane(int pozycja) const
{
    return {Wlasciciel->PobierzAtrybut(pozycja)->Id, WartoscNaPozycji(pozycja).toString()};
}

void TObiektQZ::UstawWartoscNaPozycji(int pozycja, const QString &tekst)
{
    if (pozycja < 0 || pozycja >= m_liczba || WartoscNaPozycji(pozycja) == tekst)
        return;
    const UkladBloku stary(m_blok, m_liczba);
    // Rebuilt in place from a scratch copy when it fits, else into a larger block with room to grow.
    const quint64 *zrodlo = m_blok;
    const int r = m_blok ? ranga(m_blok, pozycja) : 0;
    const bool byla = m_blok && (m_blok[1 + (pozycja >> 6)] >> (pozycja & 63) & 1);
    const qsizetype poczatekStarej = m_blok ? koniec(m_blok, stary, r - 1) : 0;
    const qsizetype dlugoscStarej = byla ? koniec(m_blok, stary, r) - poczatekStarej : 0;
    const qsizetype dlugoscStara = m_blok ? dlugoscTekstu(m_blok, stary) : 0;
    const bool bedzie = !tekst.isEmpty();
    const qsizetype dlugoscNowa = dlugoscStara - dlugoscStarej + tekst.size();
    const UkladBloku nowy(stary.slowa, stary.ustawione - int(byla) + int(bedzie), dlugoscNowa > najwiekszaWaskaDlugosc);
    const qsizetype potrzebne = UkladBloku::bajty(nowy.slowa, nowy.ustawione, nowy.szerokie, dlugoscNowa);
    quint64 *cel;
    quint32 pojemnosc;
    if (m_blok && potrzebne <= qsizetype(stary.pojemnosc)) {
        zrodlo = kopiaRobocza(m_blok, m_bajty);
        cel = m_blok;
        pojemnosc = stary.pojemnosc;
    } else {
        const qsizetype zapas = (potrzebne + potrzebne / 2 + 7) & ~qsizetype(7);
        pojemnosc = quint32(qMin<qsizetype>(zapas, std::numeric_limits<quint32>::max()));
        cel = przydzielBlok(pojemnosc);
    }
    zapiszNaglowek(cel, pojemnosc, nowy);
    if (zrodlo)
        std::memcpy(cel + 1, zrodlo + 1, size_t(nowy.slowa) * sizeof(quint64));
    else
        std::memset(cel + 1, 0, size_t(nowy.slowa) * sizeof(quint64));
    const quint64 bit = quint64(1) << (pozycja & 63);
    cel[1 + (pozycja >> 6)] = bedzie ? (cel[1 + (pozycja >> 6)] | bit) : (cel[1 + (pozycja >> 6)] & ~bit);

    // The ends: those before the position as they were, the new value's, those after moved by the change.
    const qsizetype zmiana = tekst.size() - dlugoscStarej;
    int j = 0;
    for (; j < r; ++j)
        ustawKoniec(cel, nowy, j, koniec(zrodlo, stary, j));
    if (bedzie)
        ustawKoniec(cel, nowy, j++, quint32(poczatekStarej + tekst.size()));
    for (int i = r + int(byla); i < stary.ustawione; ++i)
        ustawKoniec(cel, nowy, j++, quint32(koniec(zrodlo, stary, i) + zmiana));

    char16_t *tekstCelu = const_cast<char16_t *>(tekstBloku(cel, nowy));
    if (zrodlo) {
        const char16_t *tekstZrodla = tekstBloku(zrodlo, stary);
        std::memcpy(tekstCelu, tekstZrodla, size_t(poczatekStarej) * sizeof(char16_t));
        std::memcpy(tekstCelu + poczatekStarej + tekst.size(), tekstZrodla + poczatekStarej + dlugoscStarej,
                    size_t(dlugoscStara - poczatekStarej - dlugoscStarej) * sizeof(char16_t));
    }
    if (bedzie)
        std::memcpy(tekstCelu + poczatekStarej, tekst.utf16(), size_t(tekst.size()) * sizeof(char16_t));
    zastapBlok(cel, quint32(potrzebne));
}

QStringView TObiektQZ::Wartosc(int id) const
{
    return WartoscNaPozycji(Wlasciciel->PozycjaAtrybutu(id));
}

QString TObiektQZ::PobierzWartosc(int id) const
{
    return Wartosc(id).toString();
}

void TObiektQZ::UstawWartosc(int id, const QString &tekst)
{
    UstawWartoscNaPozycji(Wlasciciel->PozycjaAtrybutu(id), tekst);
}

void TObiektQZ::UstawWartosci(QString teksty, const quint32 *konce)
{
    Q_ASSERT(m_liczba == 0 || qsizetype(konce[m_liczba - 1]) == teksty.size());
    int ustawione = m_liczba && konce[0] != 0;
    for (int p = 1; p < m_liczba; ++p)
        ustawione += konce[p] != konce[p - 1];
    if (ustawione == 0) {
        zastapBlok(nullptr, 0);
        return;
    }
    const UkladBloku u(slowaMapy(m_liczba), ustawione, teksty.size() > najwiekszaWaskaDlugosc);
    const qsizetype bajty = UkladBloku::bajty(u.slowa, u.ustawione, u.szerokie, teksty.size());
    quint64 *blok = przydzielBlok(bajty);
    zapiszNaglowek(blok, quint32(bajty), u);
    char *konceBloku = reinterpret_cast<char *>(blok + 1 + u.slowa);
    if (u.szerokie)
        zapiszMapeIKonce(blok + 1, reinterpret_cast<quint32 *>(konceBloku), konce, m_liczba);
    else
        zapiszMapeIKonce(blok + 1, reinterpret_cast<quint16 *>(konceBloku), konce, m_liczba);
    std::memcpy(const_cast<char16_t *>(tekstBloku(blok, u)), teksty.utf16(), size_t(teksty.size()) * sizeof(char16_t));
    zastapBlok(blok, quint32(bajty));
}

void TObiektQZ::Upakuj()
{
    if (!m_blok || quint32(m_blok[0]) == m_bajty)
        return;
    quint64 *blok = static_cast<quint64 *>(std::realloc(m_blok, m_bajty));
    if (!blok)
        return;
    blok[0] = (blok[0] & ~quint64(0xFFFFFFFF)) | m_bajty;
    m_blok = blok;
}

QString TObiektQZ::FormatujWartosc(int id, qsizetype najdluzszy) const
{
    const int pozycja = Wlasciciel->PozycjaAtrybutu(id);
    if (pozycja < 0)
        return {};
    const QStringView tekst = WartoscNaPozycji(pozycja);
    switch (Wlasciciel->PobierzAtrybut(pozycja)->Rodzaj) {
    case RodzajAtrybutu::Kwota: {
        int kwota = 0;
        // A stored text that is not a whole number is shown as it stands.
        return CzytajZapisanaLiczbe(tekst, kwota) ? FormatujKwote(kwota) : tekst.toString();
    }
    case RodzajAtrybutu::Logiczny:
        return tekst.isEmpty() ? QStringLiteral("-") : QStringLiteral("T");
    default:
        return najdluzszy > 0 ? CutText::shown(tekst, najdluzszy) : tekst.toString();
    }
}

int TObiektQZ::PobierzCeneZakupu() const
{
    int kwota = 0;
    return CzytajZapisanaLiczbe(Wartosc(34), kwota) ? kwota : 0;
}

int TObiektQZ::PobierzCeneAktualna() const
{
    int kwota = 0;
    return CzytajZapisanaLiczbe(Wartosc(42), kwota) ? kwota : 0;
}

std::unique_ptr<TObiektQZ> TObiektQZ::Klonuj() const
{
    auto kopia = std::make_unique<TObiektQZ>(Wlasciciel);
    kopia->Numer = Wlasciciel->NadajNumer();
    kopia->UstawWidocznosc(1);
    kopia->Zdjecia = Zdjecia;
    kopia->Dokumenty = Dokumenty;
    if (m_blok) {
        kopia->m_blok = przydzielBlok(m_bajty);
        std::memcpy(kopia->m_blok, m_blok, m_bajty);
        kopia->m_blok[0] = (m_blok[0] & ~quint64(0xFFFFFFFF)) | m_bajty;
        kopia->m_bajty = m_bajty;
    }
    kopia->UstawWartosc(33, Clock::today().toString(QStringLiteral("dd-MM-yyyy")));
    kopia->Upakuj();
    return kopia;
}
