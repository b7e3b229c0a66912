// The data file's bytes: UTF-8 without a declaration or byte-order mark, two-space indentation, CR LF.
#include "storage/DMModule.h"

#include "core/TObiektyQZ.h"
#include "platform/OrderedParallel.h"

#include <chrono>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// Longest form one UTF-16 unit can take in the output ("&quot;").
constexpr qsizetype najdluzszyZnak = 6;

inline char *dopiszStale(char *p, const char *tekst)
{
    const size_t dlugosc = std::strlen(tekst);
    std::memcpy(p, tekst, dlugosc);
    return p + dlugosc;
}

// Writes a value as attribute text in UTF-8 from p on, which has room for najdluzszyZnak bytes per unit;
// gives the end. Characters that would not read back as they are become references; control characters and
// non-characters that XML 1.0 cannot hold are dropped, and so is half a surrogate pair.
char *zakodujTekst(char *p, QStringView tekst)
{
    const char16_t *s = tekst.utf16();
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        // Most characters are plain printable ASCII: copied as they are.
        if (c >= 0x20 && c < 0x80 && c != u'"' && c != u'&' && c != u'<' && c != u'>') {
            *p++ = char(c);
        } else if (c < 0x80) {
            switch (c) {
            case u'"': p = dopiszStale(p, "&quot;"); break;
            case u'&': p = dopiszStale(p, "&amp;"); break;
            case u'<': p = dopiszStale(p, "&lt;"); break;
            case u'>': p = dopiszStale(p, "&gt;"); break;
            case u'\t': p = dopiszStale(p, "&#9;"); break;
            case u'\n': p = dopiszStale(p, "&#10;"); break;
            case u'\r': p = dopiszStale(p, "&#13;"); break;
            default:
                if (c >= 0x20)
                    *p++ = char(c);
                break;
            }
        } else if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
                const char32_t u = QChar::surrogateToUcs4(c, s[i + 1]);
                ++i;
                *p++ = char(0xF0 | (u >> 18));
                *p++ = char(0x80 | ((u >> 12) & 0x3F));
                *p++ = char(0x80 | ((u >> 6) & 0x3F));
                *p++ = char(0x80 | (u & 0x3F));
            }
        } else if (!QChar::isLowSurrogate(c) && c != 0xFFFE && c != 0xFFFF) {
            *p++ = char(0xE0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        }
    }
    return p;
}

void dopiszTekst(QByteArray &cel, QStringView tekst)
{
    const qsizetype start = cel.size();
    cel.resize(start + tekst.size() * najdluzszyZnak);
    char *p = zakodujTekst(cel.data() + start, tekst);
    cel.resize(p - cel.constData());
}

// ` Nazwa="wartosc"` with the start given whole: one resize of the target per value.
void dopiszWartosc(QByteArray &cel, const QByteArray &poczatek, QStringView tekst)
{
    const qsizetype start = cel.size();
    cel.resize(start + poczatek.size() + tekst.size() * najdluzszyZnak + 1);
    char *p = cel.data() + start;
    std::memcpy(p, poczatek.constData(), size_t(poczatek.size()));
    p = zakodujTekst(p + poczatek.size(), tekst);
    *p++ = '"';
    cel.resize(p - cel.constData());
}

void dopiszLiczbe(QByteArray &cel, long long liczba)
{
    char cyfry[24];
    const auto wynik = std::to_chars(cyfry, cyfry + sizeof cyfry, liczba);
    cel.append(cyfry, wynik.ptr - cyfry);
}

// ` nazwa="liczba"`
void dopiszAtrybut(QByteArray &cel, const char *nazwa, long long liczba)
{
    cel.append(' ').append(nazwa).append("=\"");
    dopiszLiczbe(cel, liczba);
    cel.append('"');
}

// The photo or document entries: the count, then name, path and print flag of each, numbered from 1.
void dopiszPliki(QByteArray &cel, const char *przedrostek, const QList<TPlikM> &pliki)
{
    dopiszAtrybut(cel, przedrostek, pliki.size());
    static const char pola[3] = {'N', 'P', 'S'};
    for (qsizetype k = 1; k <= pliki.size(); ++k) {
        const TPlikM &plik = pliki[k - 1];
        const QString *teksty[3] = {&plik.Nazwa, &plik.Sciezka, &plik.NaWydruku};
        for (int pole = 0; pole < 3; ++pole) {
            cel.append(' ').append(przedrostek).append(pola[pole]).append('_');
            dopiszLiczbe(cel, k);
            cel.append("=\"");
            dopiszTekst(cel, *teksty[pole]);
            cel.append('"');
        }
    }
}

// The parts of the file that do not depend on the books: the start up to the books and the end after them.
struct Obramowanie {
    QByteArray poczatek;
    QByteArray koniec;
};

Obramowanie obramowanie(const TObiektyQZ &kolekcja)
{
    const QByteArray korzen = "Baza" + kolekcja.NazwaKolekcji.toUtf8();
    Obramowanie wynik;
    wynik.poczatek.append('<').append(korzen);
    dopiszAtrybut(wynik.poczatek, "ID", kolekcja.OstatniNumer);
    wynik.poczatek.append(">\r\n  <Obiekty");
    dopiszAtrybut(wynik.poczatek, "Liczba", kolekcja.Obiekty().size());
    if (kolekcja.Obiekty().isEmpty()) {
        wynik.poczatek.append("/>\r\n");
    } else {
        wynik.poczatek.append(">\r\n");
        wynik.koniec.append("  </Obiekty>\r\n");
    }
    wynik.koniec.append("</").append(korzen).append(">\r\n");
    return wynik;
}

// The stored attributes in schema order, each with its ` Nazwa="`.
struct Pole {
    int pozycja;
    QByteArray poczatek;
};

std::vector<Pole> polaZapisu(const TObiektyQZ &kolekcja)
{
    ListaPozycji polaZapisu;
    kolekcja.WypelnijPolaZapisu(polaZapisu, true);
    std::vector<Pole> pola;
    pola.reserve(size_t(polaZapisu.size()));
    for (const PozycjaListy &p : std::as_const(polaZapisu))
        pola.push_back({kolekcja.PozycjaAtrybutu(p.Id), ' ' + p.Tekst.toUtf8() + "=\""});
    return pola;
}

// Appends the lines of the books [od, koniec) of the list.
void zbudujKsiazki(QByteArray &tekst, const QList<TObiektQZ *> &obiekty, qsizetype od, qsizetype koniec,
                   const std::vector<Pole> &pola)
{
    // Room for a typical book, so that the text is seldom moved while it grows.
    tekst.reserve(tekst.size() + (koniec - od) * 1024);
    for (qsizetype i = od; i < koniec; ++i) {
        const TObiektQZ *o = obiekty[i];
        tekst.append("    <Obiekt");
        dopiszAtrybut(tekst, "ID", o->Numer);
        for (const Pole &pole : pola) {
            const QStringView wartosc = o->WartoscNaPozycji(pole.pozycja);
            if (!wartosc.isEmpty())
                dopiszWartosc(tekst, pole.poczatek, wartosc);
        }
        dopiszPliki(tekst, "ZDJ", o->Zdjecia);
        dopiszPliki(tekst, "DOK", o->Dokumenty);
        tekst.append("/>\r\n");
    }
}

// Books per part of the text that one thread builds at a time.
constexpr qsizetype ksiazekWCzesci = 4096;

// The buffers of parts already handed on, given to later parts: their memory is in place and need not be
// taken from the system again.
class PulaBuforow
{
public:
    QByteArray wez()
    {
        const std::lock_guard blokada(m_mutex);
        if (m_wolne.empty())
            return {};
        QByteArray bufor = std::move(m_wolne.back());
        m_wolne.pop_back();
        return bufor;
    }

    void oddaj(QByteArray &bufor)
    {
        bufor.resize(0);   // keeps the capacity
        const std::lock_guard blokada(m_mutex);
        m_wolne.push_back(std::move(bufor));
    }

private:
    std::mutex m_mutex;
    std::vector<QByteArray> m_wolne;
};

// Lets the threads run a step on the parts one at a time in file order, each part waiting for the one before.
class WKolejnosci
{
public:
    template <typename Krok>
    void wykonaj(size_t czesc, const Krok &krok)
    {
        std::unique_lock blokada(m_mutex);
        m_zmiana.wait(blokada, [&] { return m_nastepna == czesc; });
        blokada.unlock();
        krok();
        blokada.lock();
        ++m_nastepna;
        m_zmiana.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_zmiana;
    size_t m_nastepna = 0;
};

// Calls the waiting hook when about 50 ms have passed since it last ran, also while the calling thread is
// busy writing rather than waiting.
class Odswiezanie
{
public:
    explicit Odswiezanie(const std::function<void()> &czekanie) : m_czekanie(czekanie) {}

    void operator()()
    {
        if (!m_czekanie)
            return;
        const auto teraz = std::chrono::steady_clock::now();
        if (teraz - m_ostatnio >= std::chrono::milliseconds(50)) {
            m_czekanie();
            m_ostatnio = std::chrono::steady_clock::now();
        }
    }

private:
    const std::function<void()> &m_czekanie;
    std::chrono::steady_clock::time_point m_ostatnio = std::chrono::steady_clock::now();
};

}

bool TDM::ZbudujCzesci(const TObiektyQZ &kolekcja, int watki, const std::function<bool(QByteArray &)> &pisz,
                       const std::function<void()> &czekanie, const std::function<void(QByteArray &)> &poKolei)
{
    Obramowanie ramy = obramowanie(kolekcja);
    // The start and the end of the file pass the step in order on this thread, before and after the parts.
    const auto przekazRame = [&](QByteArray &rama) {
        if (poKolei)
            poKolei(rama);
        return pisz(rama);
    };
    if (!przekazRame(ramy.poczatek))
        return false;
    const std::vector<Pole> pola = polaZapisu(kolekcja);
    const QList<TObiektQZ *> &obiekty = kolekcja.Obiekty();
    const qsizetype czesci = (obiekty.size() + ksiazekWCzesci - 1) / ksiazekWCzesci;
    PulaBuforow pula;
    WKolejnosci kolejnosc;
    Odswiezanie odswiezanie(czekanie);
    const bool zapisane = runInOrder<QByteArray>(
        size_t(czesci), watki, size_t(2 * std::max(watki, 1)),
        [&](size_t k) {
            const qsizetype od = qsizetype(k) * ksiazekWCzesci;
            QByteArray czesc = pula.wez();
            zbudujKsiazki(czesc, obiekty, od, std::min(od + ksiazekWCzesci, obiekty.size()), pola);
            if (poKolei)
                kolejnosc.wykonaj(k, [&] { poKolei(czesc); });
            return czesc;
        },
        [&](size_t, QByteArray &czesc) {
            const bool dalej = pisz(czesc);
            pula.oddaj(czesc);
            odswiezanie();
            return dalej;
        },
        [&] { odswiezanie(); });
    return zapisane && przekazRame(ramy.koniec);
}

QByteArray TDM::ZbudujPlik(const TObiektyQZ &kolekcja)
{
    QByteArray plik;
    ZbudujCzesci(kolekcja, threadsForAllCores(), [&plik](QByteArray &czesc) {
        plik.append(czesc);
        return true;
    });
    return plik;
}

QByteArray TDM::PustyPlik(const QString &nazwaKolekcji)
{
    const QByteArray korzen = "Baza" + nazwaKolekcji.toUtf8();
    return '<' + korzen + " ID=\"1\"><Obiekty Liczba=\"0\"/></" + korzen + '>';
}
