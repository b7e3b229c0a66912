#include "core/ZnakiDanych.h"

namespace {

// The length of the character that starts at i when XML can hold it, else 0.
qsizetype dozwolony(QStringView tekst, qsizetype i)
{
    const char16_t c = tekst[i].unicode();
    if (c < 0x20)
        return c == u'\t' || c == u'\n' || c == u'\r' ? 1 : 0;
    if (QChar::isHighSurrogate(c))
        return i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate() ? 2 : 0;
    return QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF ? 0 : 1;
}

// Where the first character XML cannot hold starts, or -1.
qsizetype pierwszyNiedozwolony(QStringView tekst)
{
    for (qsizetype i = 0; i < tekst.size();) {
        const char16_t c = tekst[i].unicode();
        // Most characters of a value are plain: one comparison each.
        if (c >= 0x20 && c < 0xD800) {
            ++i;
            continue;
        }
        const qsizetype dlugosc = dozwolony(tekst, i);
        if (dlugosc == 0)
            return i;
        i += dlugosc;
    }
    return -1;
}

}

bool MaNiedozwoloneZnaki(QStringView tekst)
{
    return pierwszyNiedozwolony(tekst) >= 0;
}

bool UsunNiedozwoloneZnaki(QString &tekst)
{
    const qsizetype pierwszy = pierwszyNiedozwolony(tekst);
    if (pierwszy < 0)
        return false;
    QString wynik = tekst.left(pierwszy);
    for (qsizetype i = pierwszy; i < tekst.size();) {
        const qsizetype dlugosc = dozwolony(tekst, i);
        if (dlugosc > 0)
            wynik += QStringView(tekst).mid(i, dlugosc);
        i += std::max<qsizetype>(dlugosc, 1);
    }
    tekst = wynik;
    return true;
}

QString KomunikatNiedozwolonychZnakow()
{
    return QStringLiteral("Usunięto niedozwolone znaki (np. znaki sterujące), których nie można zapisać w pliku.");
}
