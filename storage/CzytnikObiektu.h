#pragma once

// What the reader of the data file shares between reading the file as one document and reading it in
// pieces: numbers, elements and the building of one record from an Obiekt element.
#include "core/TObiektyQZ.h"
#include "storage/TekstZUtf8.h"
#include "storage/WspolneTeksty.h"

#include <QStringDecoder>

#include <pugixml.hpp>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace OdczytPliku {

// The parse options of the data file: comments and processing instructions count as children.
constexpr unsigned opcjeParsowania = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;

// A whole 32-bit number: decimal digits with an optional sign, blanks around allowed.
inline bool czytajLiczbe(const char *tekst, int &wynik)
{
    std::string_view s(tekst);
    const auto bialy = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && bialy(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && bialy(s.back()))
        s.remove_suffix(1);
    if (s.size() > 1 && s.front() == '+' && s[1] != '-')
        s.remove_prefix(1);
    if (s.empty())
        return false;
    const auto [koniec, blad] = std::from_chars(s.data(), s.data() + s.size(), wynik);
    return blad == std::errc() && koniec == s.data() + s.size();
}

inline bool czytajAtrybut(const pugi::xml_node &wezel, const char *nazwa, int &wynik)
{
    const pugi::xml_attribute a = wezel.attribute(nazwa);
    return a && czytajLiczbe(a.value(), wynik);
}

inline pugi::xml_node znajdzElement(const pugi::xml_node &rodzic, const char *nazwa)
{
    for (pugi::xml_node w = rodzic.first_child(); w; w = w.next_sibling()) {
        if (w.type() == pugi::node_element && std::strcmp(w.name(), nazwa) == 0)
            return w;
    }
    return {};
}

// Decodes UTF-8 made only of ASCII and two-byte sequences (as Polish text is) straight into UTF-16 at
// cel, moving it on; false, with cel where it was, at anything else (three- and four-byte sequences, a
// byte order mark, invalid bytes), which is then left whole to Qt's decoder. Writes at most dlugosc units.
inline bool dekodujWprost(const char *tekst, qsizetype dlugosc, char16_t *&cel)
{
    const auto *p = reinterpret_cast<const unsigned char *>(tekst);
    const auto *const koniec = p + dlugosc;
    char16_t *c = cel;
    while (p < koniec) {
        // Eight bytes at a time, up to the first that is not ASCII: all eight are widened (what lies past
        // that byte is written over next), which stays within dlugosc units as eight bytes remain.
        if (koniec - p >= 8) {
            std::uint64_t slowo;
            std::memcpy(&slowo, p, 8);
            for (int k = 0; k < 8; ++k)
                c[k] = char16_t(p[k]);
            const std::uint64_t wysokie = slowo & 0x8080808080808080ull;
            const int ascii = wysokie ? __builtin_ctzll(wysokie) / 8 : 8;
            p += ascii;
            c += ascii;
            if (ascii == 8)
                continue;
        }
        const unsigned bajt = *p;
        if (bajt < 0x80) {
            *c++ = char16_t(bajt);
            ++p;
        } else if (bajt >= 0xC2 && bajt <= 0xDF && koniec - p >= 2 && (p[1] & 0xC0) == 0x80) {
            *c++ = char16_t(((bajt & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
        } else {
            return false;
        }
    }
    cel = c;
    return true;
}

// One numbered attribute of a photo or document entry (ZDJN_3, DOKS_1, ...).
struct AtrybutPliku {
    int rodzaj;   // 0 photo, 1 document
    int pole;     // 0 name, 1 path, 2 print flag
    int k;        // from 1
    const char *wartosc;
};

// Reads "ZDJN_<k>" and the like; k is decimal without leading zeros.
inline bool czytajNazwePliku(const char *nazwa, AtrybutPliku &wynik)
{
    int rodzaj;
    if (std::strncmp(nazwa, "ZDJ", 3) == 0)
        rodzaj = 0;
    else if (std::strncmp(nazwa, "DOK", 3) == 0)
        rodzaj = 1;
    else
        return false;
    const char *p = nazwa + 3;
    const char *pola = "NPS";
    const char *pole = *p ? std::strchr(pola, *p) : nullptr;
    if (!pole || p[1] != '_' || p[2] < '1' || p[2] > '9')
        return false;
    const char *cyfry = p + 2;
    const char *koniec = cyfry + std::strlen(cyfry);
    int k = 0;
    const auto [za, blad] = std::from_chars(cyfry, koniec, k);
    if (blad != std::errc() || za != koniec)
        return false;
    wynik = {rodzaj, int(pole - pola), k, nullptr};
    return true;
}

// Codes of the attribute names other than the stored values (which map to their schema positions).
enum : int { kodId = -1, kodZdj = -2, kodDok = -3, kodNieznany = -4 };

// Attribute names to codes: a small open-addressing table built once per read. The hash takes the
// name's length and three of its bytes, which tells the schema's names apart well and costs little.
class TablicaNazw
{
public:
    void dodaj(const std::string &nazwa, int kod)
    {
        m_nazwy.push_back(nazwa);
        const size_t dlugosc = nazwa.size();
        for (size_t i = skrot(nazwa.data(), dlugosc);; i = (i + 1) & maska) {
            Slot &slot = m_sloty[i];
            if (slot.kod == kodNieznany) {
                slot = {m_nazwy.back().c_str(), quint32(dlugosc), kod};
                return;
            }
            if (slot.dlugosc == dlugosc && std::memcmp(slot.nazwa, nazwa.data(), dlugosc) == 0)
                return;   // the first definition of a name holds
        }
    }

    int znajdz(const char *nazwa) const
    {
        size_t dlugosc = 0;
        while (nazwa[dlugosc])
            ++dlugosc;
        for (size_t i = skrot(nazwa, dlugosc);; i = (i + 1) & maska) {
            const Slot &slot = m_sloty[i];
            if (slot.kod == kodNieznany)
                return kodNieznany;
            if (slot.dlugosc == dlugosc && std::memcmp(slot.nazwa, nazwa, dlugosc) == 0)
                return slot.kod;
        }
    }

private:
    struct Slot {
        const char *nazwa = nullptr;
        quint32 dlugosc = 0;
        int kod = kodNieznany;
    };

    static size_t skrot(const char *nazwa, size_t dlugosc)
    {
        if (dlugosc == 0)
            return 0;
        const size_t h = dlugosc * 0x9E3779B1u ^ quint8(nazwa[0]) * 0x85EBCA77u
                         ^ quint8(nazwa[dlugosc / 2]) * 0xC2B2AE3Du ^ quint8(nazwa[dlugosc - 1]) * 0x27D4EB2Fu;
        return (h ^ (h >> 13)) & maska;
    }

    static constexpr size_t rozmiar = 512;
    static constexpr size_t maska = rozmiar - 1;
    std::vector<Slot> m_sloty = std::vector<Slot>(rozmiar);
    std::deque<std::string> m_nazwy;   // the slots point into these
};

// Walks the attributes of one Obiekt once and keeps, for each known name, its first occurrence.
class CzytnikObiektu
{
public:
    explicit CzytnikObiektu(const TObiektyQZ &kolekcja)
    {
        ListaPozycji pola;
        kolekcja.WypelnijPolaZapisu(pola, true);
        for (const PozycjaListy &p : std::as_const(pola))
            m_nazwy.dodaj(p.Tekst.toStdString(), kolekcja.PozycjaAtrybutu(p.Id));
        m_nazwy.dodaj("ID", kodId);
        m_nazwy.dodaj("ZDJ", kodZdj);
        m_nazwy.dodaj("DOK", kodDok);
        m_wartosci.resize(size_t(kolekcja.LiczbaAtrybutow()));
        m_dlugosci.resize(m_wartosci.size());
        m_konce.resize(m_wartosci.size());
    }

    // Builds the record of one Obiekt element; none when a required attribute is missing or wrong.
    std::unique_ptr<TObiektQZ> czytaj(const pugi::xml_node &element, TObiektyQZ *kolekcja)
    {
        std::fill(m_wartosci.begin(), m_wartosci.end(), nullptr);
        m_pliki.clear();
        const char *id = nullptr;
        const char *liczbaZdjec = nullptr;
        const char *liczbaDokumentow = nullptr;
        for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
            const int kod = m_nazwy.znajdz(a.name());
            if (kod >= 0) {
                if (!m_wartosci[size_t(kod)])
                    m_wartosci[size_t(kod)] = a.value();
            } else if (kod == kodId) {
                if (!id)
                    id = a.value();
            } else if (kod == kodZdj) {
                if (!liczbaZdjec)
                    liczbaZdjec = a.value();
            } else if (kod == kodDok) {
                if (!liczbaDokumentow)
                    liczbaDokumentow = a.value();
            } else {
                AtrybutPliku plik;
                if (czytajNazwePliku(a.name(), plik)) {
                    plik.wartosc = a.value();
                    m_pliki.push_back(plik);
                }
            }
        }

        int numer = 0;
        if (!id || !czytajLiczbe(id, numer))
            return nullptr;
        auto obiekt = std::make_unique<TObiektQZ>(kolekcja);
        obiekt->Numer = numer;
        ustawWartosci(*obiekt);
        if (!czytajPliki(liczbaZdjec, 0, obiekt->Zdjecia) || !czytajPliki(liczbaDokumentow, 1, obiekt->Dokumenty))
            return nullptr;
        return obiekt;
    }

private:
    // All stored values at once: decoded one after another into one text, in schema order.
    void ustawWartosci(TObiektQZ &obiekt)
    {
        qsizetype miejsce = 0;
        qsizetype ustawione = 0;
        for (size_t pozycja = 0; pozycja < m_wartosci.size(); ++pozycja) {
            const char *wartosc = m_wartosci[pozycja];
            m_dlugosci[pozycja] = wartosc && *wartosc ? qsizetype(std::strlen(wartosc)) : 0;
            miejsce += m_dlugosci[pozycja];
            ustawione += m_dlugosci[pozycja] ? 1 : 0;
        }
        if (miejsce == 0)
            return;
        // Qt's decoder asks for one unit more than the bytes of each value (the text of all of them asks for
        // one more than their bytes): room for that at every value.
        miejsce = m_dekoder.requiredSpace(miejsce) + ustawione;
        // One text for all the books this reader builds: the record keeps a copy of its part, so the
        // same memory serves the next book (were it kept, the next book's writing would copy it first).
        m_teksty.resize(miejsce);
        QChar *const poczatek = m_teksty.data();
        QChar *p = poczatek;
        for (size_t pozycja = 0; pozycja < m_wartosci.size(); ++pozycja) {
            if (const qsizetype dlugosc = m_dlugosci[pozycja]) {
                char16_t *cel = reinterpret_cast<char16_t *>(p);
                if (dekodujWprost(m_wartosci[pozycja], dlugosc, cel))
                    p = reinterpret_cast<QChar *>(cel);
                else
                    p = m_dekoder.appendToBuffer(p, QByteArrayView(m_wartosci[pozycja], dlugosc));
            }
            m_konce[pozycja] = quint32(p - poczatek);
        }
        m_teksty.truncate(p - poczatek);
        obiekt.UstawWartosci(m_teksty, m_konce.data());
    }

    // The entries of one kind: name and path of each of the counted entries are required, the flag is not.
    bool czytajPliki(const char *liczbaTekst, int rodzaj, QList<TPlikM> &cel)
    {
        if (!liczbaTekst)
            return true;
        int liczba = 0;
        if (!czytajLiczbe(liczbaTekst, liczba))
            return false;
        if (liczba <= 0)
            return true;
        // Every counted entry needs two attributes, so a count above the attributes seen must fail.
        if (qsizetype(liczba) > qsizetype(m_pliki.size()))
            return false;
        m_tabela.assign(size_t(liczba) * 3, nullptr);
        for (const AtrybutPliku &p : m_pliki) {
            if (p.rodzaj == rodzaj && p.k <= liczba) {
                const char *&miejsce = m_tabela[size_t(p.k - 1) * 3 + size_t(p.pole)];
                if (!miejsce)
                    miejsce = p.wartosc;
            }
        }
        // Names and flags repeat from entry to entry: they share one string each.
        thread_local WspolneTeksty wspolne;
        cel.reserve(liczba);
        for (int k = 0; k < liczba; ++k) {
            const char *const *pola = &m_tabela[size_t(k) * 3];
            if (!pola[0] || !pola[1])
                return false;
            cel.append({wspolne.tekst(pola[0]), TekstZUtf8(pola[1]),
                        pola[2] ? wspolne.tekst(pola[2]) : QString()});
        }
        return true;
    }

    TablicaNazw m_nazwy;
    QStringDecoder m_dekoder{QStringDecoder::Utf8, FlagiDokladnegoUtf8};
    QString m_teksty;
    std::vector<qsizetype> m_dlugosci;
    std::vector<quint32> m_konce;
    std::vector<const char *> m_wartosci;
    std::vector<AtrybutPliku> m_pliki;
    std::vector<const char *> m_tabela;
};

}
