// The data file's bytes: UTF-8 without a declaration or byte-order mark, two-space indentation, CR LF.
#include "storage/DMModule.h"

#include "core/TObiektyQZ.h"
#include "platform/OrderedParallel.h"

#include <bit>
#include <chrono>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
#if defined(__SSE2__)
        // Eight units at a time while they are plain printable ASCII (0x20 to 0x7F, no '"', '&', '<' or
        // '>'): narrowed to eight bytes at once; the units before the first other one are kept. The eight
        // bytes stored always fit: at least eight units are left, each with room for six bytes.
        while (i + 8 <= n) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
            __m128i inne = _mm_or_si128(_mm_subs_epu16(v, _mm_set1_epi16(0x7F)),
                                        _mm_subs_epu16(_mm_set1_epi16(0x20), v));
            inne = _mm_or_si128(inne, _mm_cmpeq_epi16(v, _mm_set1_epi16('"')));
            inne = _mm_or_si128(inne, _mm_cmpeq_epi16(v, _mm_set1_epi16('&')));
            inne = _mm_or_si128(inne, _mm_cmpeq_epi16(v, _mm_set1_epi16('<')));
            inne = _mm_or_si128(inne, _mm_cmpeq_epi16(v, _mm_set1_epi16('>')));
            _mm_storel_epi64(reinterpret_cast<__m128i *>(p), _mm_packus_epi16(v, v));
            // Two bits per unit that is not plain.
            const unsigned bity = ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(inne, _mm_setzero_si128()))) & 0xFFFF;
            if (bity) {
                const int zwykle = std::countr_zero(bity) / 2;
                p += zwykle;
                i += zwykle;
                break;
            }
            p += 8;
            i += 8;
        }
        if (i >= n)
            break;
#endif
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

// Writes the number from p on (at most 20 bytes); gives the end.
char *wpiszLiczbe(char *p, long long liczba)
{
    return std::to_chars(p, p + 20, liczba).ptr;
}

// ` nazwa="liczba"`
void dopiszAtrybut(QByteArray &cel, const char *nazwa, long long liczba)
{
    char cyfry[20];
    cel.append(' ').append(nazwa).append("=\"").append(cyfry, wpiszLiczbe(cyfry, liczba) - cyfry).append('"');
}

// Bytes the photo or document entries can take at most.
qsizetype najwiecejNaPliki(const QList<TPlikM> &pliki)
{
    qsizetype bajtow = 32;
    for (const TPlikM &plik : pliki)
        bajtow += 3 * 40 + (plik.Nazwa.size() + plik.Sciezka.size() + plik.NaWydruku.size()) * najdluzszyZnak;
    return bajtow;
}

// The photo or document entries: the count, then name, path and print flag of each, numbered from 1.
char *wpiszPliki(char *p, const char *przedrostek, const QList<TPlikM> &pliki)
{
    *p++ = ' ';
    p = dopiszStale(p, przedrostek);
    *p++ = '=';
    *p++ = '"';
    p = wpiszLiczbe(p, pliki.size());
    *p++ = '"';
    static const char pola[3] = {'N', 'P', 'S'};
    for (qsizetype k = 1; k <= pliki.size(); ++k) {
        const TPlikM &plik = pliki[k - 1];
        const QString *teksty[3] = {&plik.Nazwa, &plik.Sciezka, &plik.NaWydruku};
        for (int pole = 0; pole < 3; ++pole) {
            *p++ = ' ';
            p = dopiszStale(p, przedrostek);
            *p++ = pola[pole];
            *p++ = '_';
            p = wpiszLiczbe(p, k);
            *p++ = '=';
            *p++ = '"';
            p = zakodujTekst(p, *teksty[pole]);
            *p++ = '"';
        }
    }
    return p;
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

// Appends the lines of the books [od, koniec) of the list. Each line is written through a pointer into room
// made for the longest it can be.
void zbudujKsiazki(QByteArray &tekst, const QList<TObiektQZ *> &obiekty, qsizetype od, qsizetype koniec,
                   const std::vector<Pole> &pola)
{
    qsizetype uzyte = tekst.size();
    // Room for a typical book, so that the text is seldom moved while it grows; all of it made writable.
    tekst.reserve(uzyte + (koniec - od) * 1024);
    tekst.resize(tekst.capacity());
    std::vector<QStringView> wartosci(pola.size());
    for (qsizetype i = od; i < koniec; ++i) {
        const TObiektQZ *o = obiekty[i];
        qsizetype najwiecej = 48;
        for (size_t k = 0; k < pola.size(); ++k) {
            wartosci[k] = o->WartoscNaPozycji(pola[k].pozycja);
            if (!wartosci[k].isEmpty())
                najwiecej += pola[k].poczatek.size() + 1 + wartosci[k].size() * najdluzszyZnak;
        }
        najwiecej += najwiecejNaPliki(o->Zdjecia) + najwiecejNaPliki(o->Dokumenty);
        if (tekst.size() - uzyte < najwiecej)
            tekst.resize(std::max(uzyte + najwiecej, 2 * tekst.size()));
        char *p = tekst.data() + uzyte;
        p = dopiszStale(p, "    <Obiekt ID=\"");
        p = wpiszLiczbe(p, o->Numer);
        *p++ = '"';
        for (size_t k = 0; k < pola.size(); ++k) {
            if (wartosci[k].isEmpty())
                continue;
            const QByteArray &poczatek = pola[k].poczatek;
            std::memcpy(p, poczatek.constData(), size_t(poczatek.size()));
            p = zakodujTekst(p + poczatek.size(), wartosci[k]);
            *p++ = '"';
        }
        p = wpiszPliki(p, "ZDJ", o->Zdjecia);
        p = wpiszPliki(p, "DOK", o->Dokumenty);
        p = dopiszStale(p, "/>\r\n");
        uzyte = p - tekst.constData();
    }
    tekst.resize(uzyte);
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
