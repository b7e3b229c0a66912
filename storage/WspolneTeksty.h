#pragma once

#include "storage/TekstZUtf8.h"

#include <QString>

#include <array>
#include <cstring>

// Decodes UTF-8 texts as TekstZUtf8 does, every character kept, handing out one shared string for a short text
// met again lately (names of photos such as "Okładka", the print flag "1"): a catalogue holds many of them, and
// a shared string costs no memory of its own. A small table of the last texts seen, one text per slot.
class WspolneTeksty
{
public:
    QString tekst(const char *utf8)
    {
        const size_t dlugosc = std::strlen(utf8);
        if (dlugosc > najdluzszy)
            return TekstZUtf8(utf8, qsizetype(dlugosc));
        Wpis &wpis = m_wpisy[slot(utf8, dlugosc)];
        if (wpis.dlugosc != dlugosc || std::memcmp(wpis.bajty, utf8, dlugosc) != 0) {
            wpis.tekst = TekstZUtf8(utf8, qsizetype(dlugosc));
            std::memcpy(wpis.bajty, utf8, dlugosc);
            wpis.dlugosc = dlugosc;
        }
        return wpis.tekst;
    }

private:
    static constexpr size_t najdluzszy = 31;
    static constexpr size_t liczbaSlotow = 64;

    struct Wpis {
        size_t dlugosc = najdluzszy + 1;   // no text yet
        char bajty[najdluzszy];
        QString tekst;
    };

    static size_t slot(const char *utf8, size_t dlugosc)
    {
        quint32 h = 2166136261u;
        for (size_t i = 0; i < dlugosc; ++i)
            h = (h ^ quint8(utf8[i])) * 16777619u;
        return (h ^ (h >> 16)) & (liczbaSlotow - 1);
    }

    std::array<Wpis, liczbaSlotow> m_wpisy;
};
