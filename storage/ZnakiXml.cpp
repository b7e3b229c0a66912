#include "storage/ZnakiXml.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

namespace OdczytPliku {

namespace {

bool dozwolony(char32_t c)
{
    if (c < 0x20)
        return c == 0x9 || c == 0xA || c == 0xD;
    if (c < 0xD800)
        return true;
    if (c < 0xE000)
        return false;
    if (c < 0x10000)
        return c != 0xFFFE && c != 0xFFFF;
    return c <= 0x10FFFF;
}

bool bialy(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Where the text is: each place has its own bytes that end a run of plain ones.
enum Miejsce { WTekscie, WWartosci, WKomentarzu, WCdata, WInstrukcji, MiejscLiczba };

// Plain bytes: printable ASCII, tab and line ends, but for those that mean something in that place.
using Tablica = std::array<std::array<bool, 256>, MiejscLiczba>;
constexpr Tablica zbudujTablice()
{
    Tablica t{};
    for (auto &miejsce : t) {
        for (int b = 0; b < 256; ++b)
            miejsce[size_t(b)] = (b >= 0x20 && b < 0x80) || b == '\t' || b == '\n' || b == '\r';
    }
    for (const char c : {'<', '&', '>'})
        t[WTekscie][size_t(c)] = false;
    for (const char c : {'<', '&', '"', '\''})
        t[WWartosci][size_t(c)] = false;
    t[WKomentarzu]['-'] = false;
    t[WCdata][']'] = false;
    t[WInstrukcji]['?'] = false;
    return t;
}
constexpr Tablica zwykle = zbudujTablice();

// ASCII in names: 1 may start one, 2 may follow.
constexpr std::array<unsigned char, 128> zbudujNazwyAscii()
{
    std::array<unsigned char, 128> t{};
    for (int c = 'a'; c <= 'z'; ++c) {
        t[size_t(c)] = 3;
        t[size_t(c - 'a' + 'A')] = 3;
    }
    t['_'] = 3;
    t[':'] = 3;
    for (int c = '0'; c <= '9'; ++c)
        t[size_t(c)] = 2;
    t['-'] = 2;
    t['.'] = 2;
    return t;
}
constexpr std::array<unsigned char, 128> nazwyAscii = zbudujNazwyAscii();

// The names of one element's attributes, to tell a repeated one: a table of open addressing over those of
// the element being read, emptied by a new generation rather than by writing it over.
class Atrybuty
{
public:
    void nowyElement()
    {
        m_nazwy.clear();
        ++m_pokolenie;
    }

    // False when the element already has an attribute of that name.
    bool dodaj(std::string_view nazwa)
    {
        if (2 * (m_nazwy.size() + 1) > m_sloty.size())
            powieksz();
        if (!wstaw(nazwa, quint32(m_nazwy.size())))
            return false;
        m_nazwy.push_back(nazwa);
        return true;
    }

private:
    struct Slot {
        quint32 pokolenie = 0;
        quint32 indeks = 0;
    };

    bool wstaw(std::string_view nazwa, quint32 indeks)
    {
        // The length and three of its bytes tell names apart well enough; equal hashes compare the names.
        const size_t n = nazwa.size();
        quint32 h = quint32(n) * 0x9E3779B1u ^ quint8(nazwa[0]) * 0x85EBCA77u ^ quint8(nazwa[n / 2]) * 0xC2B2AE3Du
                    ^ quint8(nazwa[n - 1]) * 0x27D4EB2Fu;
        h ^= h >> 15;
        const size_t maska = m_sloty.size() - 1;
        for (size_t i = h & maska;; i = (i + 1) & maska) {
            Slot &slot = m_sloty[i];
            if (slot.pokolenie != m_pokolenie) {
                slot = {m_pokolenie, indeks};
                return true;
            }
            if (m_nazwy[slot.indeks] == nazwa)
                return false;
        }
    }

    void powieksz()
    {
        m_sloty.assign(std::max<size_t>(64, 2 * m_sloty.size()), Slot());
        m_pokolenie = 1;
        for (quint32 i = 0; i < m_nazwy.size(); ++i)
            wstaw(m_nazwy[i], i);
    }

    std::vector<Slot> m_sloty;
    std::vector<std::string_view> m_nazwy;
    quint32 m_pokolenie = 1;
};

class Skaner
{
public:
    Skaner(const char *dane, qsizetype dlugosc)
        : m_start(reinterpret_cast<const unsigned char *>(dane)), m_p(m_start), m_koniec(m_p + dlugosc)
    {
    }

    // An optional byte-order mark and declaration, then one element with comments, instructions and white
    // space before and after it.
    bool dokument()
    {
        if (przed("\xEF\xBB\xBF"))
            m_p += 3;
        if (przed("<?xml") && m_koniec - m_p > 5 && (bialy(m_p[5]) || m_p[5] == '?') && !deklaracja())
            return false;
        bool korzen = false;
        for (;;) {
            pominBiale();
            if (m_p == m_koniec)
                return korzen;
            if (przed("<!--")) {
                m_p += 4;
                if (!komentarz())
                    return false;
            } else if (przed("<?")) {
                m_p += 2;
                if (!instrukcja())
                    return false;
            } else if (korzen || *m_p != '<' || przed("<!") || przed("</")) {
                return false;   // text, a second root, a document type, CDATA or an end tag outside the root
            } else {
                korzen = true;
                bool puste = false;
                if (!otwarcie(puste) || (!puste && !tresc(false)))
                    return false;
            }
        }
    }

    // Content from its start: until the element that is open closes, or for a fragment to the end of the
    // bytes, where every element it opened must be closed.
    bool tresc(bool fragment)
    {
        for (;;) {
            if (!tekst())
                return false;
            if (m_p == m_koniec)
                return fragment && m_stos.empty();
            bool dobrze;
            if (przed("</")) {
                dobrze = !m_stos.empty() && zamkniecie();
                if (dobrze && m_stos.empty() && !fragment)
                    return true;
            } else if (przed("<!--")) {
                m_p += 4;
                dobrze = komentarz();
            } else if (przed("<![CDATA[")) {
                m_p += 9;
                dobrze = znakiDo(WCdata, "]]>");
            } else if (przed("<?")) {
                m_p += 2;
                dobrze = instrukcja();
            } else if (przed("<!")) {
                dobrze = false;
            } else {
                bool puste = false;
                dobrze = otwarcie(puste);
            }
            if (!dobrze)
                return false;
        }
    }

private:
    bool przed(std::string_view s) const
    {
        return size_t(m_koniec - m_p) >= s.size() && std::memcmp(m_p, s.data(), s.size()) == 0;
    }

    void pomin(Miejsce miejsce)
    {
        // Through a local pointer: the bytes may alias the member, which would be stored at every step.
        const auto &tablica = zwykle[miejsce];
        const unsigned char *p = m_p;
        while (p < m_koniec && tablica[*p])
            ++p;
        m_p = p;
    }

    bool pominBiale()
    {
        const unsigned char *p = m_p;
        while (p < m_koniec && bialy(*p))
            ++p;
        const bool byly = p != m_p;
        m_p = p;
        return byly;
    }

    // The length of the character at m_p, one XML allows in UTF-8 of the shortest form, or 0.
    int dekoduj(char32_t &c) const
    {
        const unsigned char b = *m_p;
        if (b < 0x80) {
            c = b;
            return dozwolony(b) ? 1 : 0;
        }
        int dalsze;
        if (b >= 0xC2 && b <= 0xDF) {
            dalsze = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            dalsze = 2;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            dalsze = 3;
            c = b & 0x07;
        } else {
            return 0;
        }
        if (m_koniec - m_p <= dalsze)
            return 0;
        for (int i = 1; i <= dalsze; ++i) {
            if ((m_p[i] & 0xC0) != 0x80)
                return 0;
            c = (c << 6) | (m_p[i] & 0x3F);
        }
        static constexpr char32_t najmniejszy[] = {0, 0x80, 0x800, 0x10000};
        return c >= najmniejszy[dalsze] && dozwolony(c) ? dalsze + 1 : 0;
    }

    bool znak()
    {
        // Two bytes of UTF-8 are always a character XML allows (U+0080 to U+07FF).
        if (m_koniec - m_p >= 2 && *m_p >= 0xC2 && *m_p <= 0xDF && (m_p[1] & 0xC0) == 0x80) {
            m_p += 2;
            return true;
        }
        char32_t c;
        const int n = dekoduj(c);
        m_p += n;
        return n > 0;
    }

    // A name from m_p on; false when there is none.
    bool nazwa(std::string_view &wynik)
    {
        const unsigned char *const od = m_p;
        bool pierwszy = true;
        while (m_p < m_koniec) {
            const unsigned char b = *m_p;
            if (b < 0x80) {
                if (!(nazwyAscii[b] & (pierwszy ? 1 : 2)))
                    break;
                // The rest of an ASCII name at once.
                const unsigned char *p = m_p + 1;
                while (p < m_koniec && *p < 0x80 && (nazwyAscii[*p] & 2))
                    ++p;
                m_p = p;
            } else {
                char32_t c;
                const int n = dekoduj(c);
                if (n == 0 || !ZnakNazwy(c, pierwszy))
                    break;
                m_p += n;
            }
            pierwszy = false;
        }
        wynik = std::string_view(reinterpret_cast<const char *>(od), size_t(m_p - od));
        return m_p != od;
    }

    // Character data up to the next '<' or the end.
    bool tekst()
    {
        for (;;) {
            pomin(WTekscie);
            if (m_p == m_koniec || *m_p == '<')
                return true;
            if (*m_p == '&') {
                if (!odwolanie())
                    return false;
            } else if (*m_p == '>') {
                if (m_p - m_start >= 2 && m_p[-1] == ']' && m_p[-2] == ']')
                    return false;
                ++m_p;
            } else if (!znak()) {
                return false;
            }
        }
    }

    // A reference at '&': one of the five entities, or a character reference to a character XML allows.
    bool odwolanie()
    {
        ++m_p;
        if (m_p < m_koniec && *m_p == '#') {
            ++m_p;
            const bool szesnastkowy = m_p < m_koniec && *m_p == 'x';
            if (szesnastkowy)
                ++m_p;
            const unsigned char *const cyfry = m_p;
            char32_t c = 0;
            for (; m_p < m_koniec && *m_p != ';'; ++m_p) {
                const unsigned char z = *m_p;
                int cyfra;
                if (z >= '0' && z <= '9')
                    cyfra = z - '0';
                else if (szesnastkowy && z >= 'a' && z <= 'f')
                    cyfra = z - 'a' + 10;
                else if (szesnastkowy && z >= 'A' && z <= 'F')
                    cyfra = z - 'A' + 10;
                else
                    return false;
                // Checked at every digit: a longer number would wrap round.
                c = c * (szesnastkowy ? 16 : 10) + char32_t(cyfra);
                if (c > 0x10FFFF)
                    return false;
            }
            if (m_p == m_koniec || m_p == cyfry)
                return false;
            ++m_p;
            return dozwolony(c);
        }
        std::string_view n;
        if (!nazwa(n) || m_p == m_koniec || *m_p != ';')
            return false;
        ++m_p;
        return n == "amp" || n == "lt" || n == "gt" || n == "quot" || n == "apos";
    }

    // After "<!--": no "--" before the closing "-->".
    bool komentarz()
    {
        for (;;) {
            pomin(WKomentarzu);
            if (m_p == m_koniec)
                return false;
            if (*m_p == '-') {
                if (m_koniec - m_p >= 2 && m_p[1] == '-') {
                    if (m_koniec - m_p < 3 || m_p[2] != '>')
                        return false;
                    m_p += 3;
                    return true;
                }
                ++m_p;
            } else if (!znak()) {
                return false;
            }
        }
    }

    // Characters up to and through zamkniecie ("]]>" of CDATA, "?>" of an instruction), whose first byte is the
    // one that ends a run of plain bytes in miejsce.
    bool znakiDo(Miejsce miejsce, std::string_view zamkniecie)
    {
        for (;;) {
            pomin(miejsce);
            if (m_p == m_koniec)
                return false;
            if (przed(zamkniecie)) {
                m_p += zamkniecie.size();
                return true;
            }
            if (*m_p == quint8(zamkniecie.front()))
                ++m_p;
            else if (!znak())
                return false;
        }
    }

    // After "<?": a target other than xml in any case, then nothing or white space and characters up to "?>".
    bool instrukcja()
    {
        std::string_view cel;
        if (!nazwa(cel))
            return false;
        if (cel.size() == 3 && (cel[0] | 0x20) == 'x' && (cel[1] | 0x20) == 'm' && (cel[2] | 0x20) == 'l')
            return false;
        if (przed("?>")) {
            m_p += 2;
            return true;
        }
        return pominBiale() && znakiDo(WInstrukcji, "?>");
    }

    // The declaration at the start: version, then optionally encoding and standalone, each name="value" with
    // white space before it, the values of letters, digits, '.', '-' and '_'.
    bool deklaracja()
    {
        const std::string_view reszta(reinterpret_cast<const char *>(m_p), size_t(m_koniec - m_p));
        const size_t koniec = reszta.find("?>");
        if (koniec == std::string_view::npos)
            return false;
        std::string_view tekst = reszta.substr(5, koniec - 5);
        m_p += koniec + 2;
        std::string_view nazwa;
        std::string_view wartosc;
        int wynik = pseudoatrybut(tekst, nazwa, wartosc);
        if (wynik != 1 || nazwa != "version")
            return false;
        if ((wynik = pseudoatrybut(tekst, nazwa, wartosc)) <= 0)
            return wynik == 0;
        if (nazwa == "encoding") {
            const char c = wartosc.empty() ? '\0' : char(wartosc[0] | 0x20);
            if (c < 'a' || c > 'z')
                return false;
            if ((wynik = pseudoatrybut(tekst, nazwa, wartosc)) <= 0)
                return wynik == 0;
        }
        if (nazwa != "standalone" || (wartosc != "yes" && wartosc != "no"))
            return false;
        while (!tekst.empty() && bialy(quint8(tekst.front())))
            tekst.remove_prefix(1);
        return tekst.empty();
    }

    // One name="value" of the declaration from the start of tekst, taken off it: 1, or 0 when only white space
    // is left, -1 when it is not well-formed.
    static int pseudoatrybut(std::string_view &tekst, std::string_view &nazwa, std::string_view &wartosc)
    {
        if (tekst.empty())
            return 0;
        if (!bialy(quint8(tekst.front())))
            return -1;
        while (!tekst.empty() && bialy(quint8(tekst.front())))
            tekst.remove_prefix(1);
        if (tekst.empty())
            return 0;
        size_t i = 0;
        while (i < tekst.size() && tekst[i] != '=' && !bialy(quint8(tekst[i]))) {
            if (quint8(tekst[i]) >= 0x80)
                return -1;
            ++i;
        }
        nazwa = tekst.substr(0, i);
        while (i < tekst.size() && bialy(quint8(tekst[i])))
            ++i;
        if (nazwa.empty() || i == tekst.size() || tekst[i] != '=')
            return -1;
        ++i;
        while (i < tekst.size() && bialy(quint8(tekst[i])))
            ++i;
        if (i == tekst.size() || (tekst[i] != '"' && tekst[i] != '\''))
            return -1;
        const char cudzyslow = tekst[i++];
        const size_t od = i;
        for (; i < tekst.size() && tekst[i] != cudzyslow; ++i) {
            const char c = tekst[i];
            const char mala = char(c | 0x20);
            if (!(mala >= 'a' && mala <= 'z') && !(c >= '0' && c <= '9') && c != '.' && c != '-' && c != '_')
                return -1;
        }
        if (i == tekst.size())
            return -1;
        wartosc = tekst.substr(od, i - od);
        tekst.remove_prefix(i + 1);
        return 1;
    }

    // A start tag at '<': its name and attributes; an element left open goes onto the stack.
    bool otwarcie(bool &puste)
    {
        ++m_p;
        std::string_view n;
        if (!nazwa(n))
            return false;
        m_atrybuty.nowyElement();
        for (;;) {
            const bool odstep = pominBiale();
            if (m_p == m_koniec)
                return false;
            if (*m_p == '>') {
                ++m_p;
                m_stos.push_back(n);
                puste = false;
                return true;
            }
            if (*m_p == '/') {
                if (m_koniec - m_p < 2 || m_p[1] != '>')
                    return false;
                m_p += 2;
                puste = true;
                return true;
            }
            std::string_view a;
            if (!odstep || !nazwa(a) || !m_atrybuty.dodaj(a))
                return false;
            pominBiale();
            if (m_p == m_koniec || *m_p != '=')
                return false;
            ++m_p;
            pominBiale();
            if (m_p == m_koniec || (*m_p != '"' && *m_p != '\''))
                return false;
            if (!wartosc(*m_p++))
                return false;
        }
    }

    // An attribute's value after its opening quote, up to the same quote.
    bool wartosc(unsigned char cudzyslow)
    {
        for (;;) {
            pomin(WWartosci);
            if (m_p == m_koniec)
                return false;
            const unsigned char c = *m_p;
            if (c == cudzyslow) {
                ++m_p;
                return true;
            }
            if (c == '&') {
                if (!odwolanie())
                    return false;
            } else if (c == '<') {
                return false;
            } else if (c == '"' || c == '\'') {
                ++m_p;
            } else if (!znak()) {
                return false;
            }
        }
    }

    // An end tag at "</", which must close the element open last.
    bool zamkniecie()
    {
        m_p += 2;
        std::string_view n;
        if (!nazwa(n) || n != m_stos.back())
            return false;
        pominBiale();
        if (m_p == m_koniec || *m_p != '>')
            return false;
        ++m_p;
        m_stos.pop_back();
        return true;
    }

    const unsigned char *const m_start;
    const unsigned char *m_p;
    const unsigned char *const m_koniec;
    std::vector<std::string_view> m_stos;   // the names of the open elements
    Atrybuty m_atrybuty;
};

}

bool PoprawnyXml(const char *dane, qsizetype dlugosc, CzescXml czesc)
{
    Skaner skaner(dane, dlugosc);
    return czesc == CzescXml::Dokument ? skaner.dokument() : skaner.tresc(true);
}

}
