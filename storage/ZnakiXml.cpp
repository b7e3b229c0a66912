#include "storage/ZnakiXml.h"

#include <array>
#include <cstring>
#include <string_view>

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

// Where the text is: what ends a run of plain bytes differs between them.
enum Stan { Tekst, Znacznik, Wartosc, StanowLiczba };

// Bytes that end a run of plain ASCII in each state: control characters and bytes above ASCII always,
// and the characters that change the state or start a reference.
using Tablica = std::array<std::array<bool, 256>, StanowLiczba>;
constexpr Tablica zbudujTablice()
{
    Tablica t{};
    for (auto &stan : t) {
        for (int b = 0; b < 256; ++b)
            stan[size_t(b)] = b < 0x20 || b >= 0x80;
    }
    for (const char c : {'<', '&'})
        t[Tekst][size_t(c)] = true;
    for (const char c : {'"', '\'', '>'})
        t[Znacznik][size_t(c)] = true;
    for (const char c : {'"', '\'', '<', '&'})
        t[Wartosc][size_t(c)] = true;
    return t;
}
constexpr Tablica zwykle = zbudujTablice();

class Skaner
{
public:
    Skaner(const char *dane, qsizetype dlugosc)
        : m_p(reinterpret_cast<const unsigned char *>(dane)), m_koniec(m_p + dlugosc)
    {
    }

    bool sprawdz()
    {
        Stan stan = Tekst;
        unsigned char cudzyslow = 0;
        while (m_p < m_koniec) {
            const auto &tablica = zwykle[stan];
            while (m_p < m_koniec && !tablica[*m_p])
                ++m_p;
            if (m_p == m_koniec)
                break;
            const unsigned char c = *m_p;
            if (c < 0x20 || c >= 0x80) {
                if (!znak())
                    return false;
                continue;
            }
            if (stan == Tekst) {
                if (c == '&') {
                    if (!odwolanie())
                        return false;
                } else if (!otwarcie(stan)) {
                    return false;
                }
            } else if (stan == Znacznik) {
                ++m_p;
                if (c == '>')
                    stan = Tekst;
                else {
                    stan = Wartosc;
                    cudzyslow = c;
                }
            } else if (c == cudzyslow) {
                ++m_p;
                stan = Znacznik;
            } else if (c == '&') {
                if (!odwolanie())
                    return false;
            } else if (c == '<') {
                return false;
            } else {
                ++m_p;   // the other kind of quote
            }
        }
        return true;
    }

private:
    // One character from m_p on, which must be one XML allows, in UTF-8 of the shortest form.
    bool znak()
    {
        const unsigned char b = *m_p;
        if (b < 0x80) {
            ++m_p;
            return dozwolony(b);
        }
        int dalsze;
        char32_t c;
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
            return false;
        }
        if (m_koniec - m_p <= dalsze)
            return false;
        for (int i = 1; i <= dalsze; ++i) {
            if ((m_p[i] & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (m_p[i] & 0x3F);
        }
        static constexpr char32_t najmniejszy[] = {0, 0x80, 0x800, 0x10000};
        if (c < najmniejszy[dalsze] || !dozwolony(c))
            return false;
        m_p += dalsze + 1;
        return true;
    }

    // Characters only, up to and past the end mark; to the end of the bytes when it is not there.
    bool surowyDo(std::string_view koniecZnakow)
    {
        const std::string_view reszta(reinterpret_cast<const char *>(m_p), size_t(m_koniec - m_p));
        const size_t gdzie = reszta.find(koniecZnakow);
        const unsigned char *const granica =
            gdzie == std::string_view::npos ? m_koniec : m_p + gdzie + koniecZnakow.size();
        while (m_p < granica) {
            if (!znak())
                return false;
        }
        return true;
    }

    // The markup at a '<' of the text.
    bool otwarcie(Stan &stan)
    {
        const std::string_view reszta(reinterpret_cast<const char *>(m_p), size_t(m_koniec - m_p));
        if (reszta.starts_with("<!--")) {
            m_p += 4;
            return surowyDo("-->");
        }
        if (reszta.starts_with("<![CDATA[")) {
            m_p += 9;
            return surowyDo("]]>");
        }
        if (reszta.starts_with("<?")) {
            m_p += 2;
            return surowyDo("?>");
        }
        if (reszta.starts_with("<!"))
            return typDokumentu();
        ++m_p;
        stan = Znacznik;
        return true;
    }

    // A document type: characters only, up to the '>' outside its internal subset.
    bool typDokumentu()
    {
        int glebokosc = 0;
        m_p += 2;
        while (m_p < m_koniec) {
            const unsigned char c = *m_p;
            if (c == '>' && glebokosc == 0) {
                ++m_p;
                return true;
            }
            if (c == '[')
                ++glebokosc;
            else if (c == ']' && glebokosc > 0)
                --glebokosc;
            if (!znak())
                return false;
        }
        return true;
    }

    // A reference at '&': one of the five entities, or a character reference to a character XML allows.
    bool odwolanie()
    {
        const unsigned char *p = m_p + 1;
        const auto srednik = static_cast<const unsigned char *>(std::memchr(p, ';', size_t(m_koniec - p)));
        if (!srednik)
            return false;
        const std::string_view nazwa(reinterpret_cast<const char *>(p), size_t(srednik - p));
        m_p = srednik + 1;
        if (nazwa == "amp" || nazwa == "lt" || nazwa == "gt" || nazwa == "quot" || nazwa == "apos")
            return true;
        if (nazwa.size() < 2 || nazwa[0] != '#')
            return false;
        const bool szesnastkowy = nazwa[1] == 'x';
        const std::string_view cyfry = nazwa.substr(szesnastkowy ? 2 : 1);
        if (cyfry.empty())
            return false;
        char32_t c = 0;
        for (const char z : cyfry) {
            int cyfra;
            if (z >= '0' && z <= '9')
                cyfra = z - '0';
            else if (szesnastkowy && z >= 'a' && z <= 'f')
                cyfra = z - 'a' + 10;
            else if (szesnastkowy && z >= 'A' && z <= 'F')
                cyfra = z - 'A' + 10;
            else
                return false;
            c = c * (szesnastkowy ? 16 : 10) + char32_t(cyfra);
            if (c > 0x10FFFF)
                return false;
        }
        return dozwolony(c);
    }

    const unsigned char *m_p;
    const unsigned char *const m_koniec;
};

}

bool PoprawneZnakiXml(const char *dane, qsizetype dlugosc)
{
    return Skaner(dane, dlugosc).sprawdz();
}

}
