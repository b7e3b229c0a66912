#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// A text mask, read once and matched against many texts: '*' stands for any run of characters (also
// none), '?' for exactly one character, "[...]" for one character of a set (single characters and ranges
// "a-z", a leading '!' negates the set); every other character stands for itself. Matching is exact, so
// callers that want it without regard to case lower-case both sides.
//
// A mask that cannot be read this way (an unclosed '[', an empty set, a '-' without both ends) matches
// only the text that equals it character for character.
class Maska
{
public:
    explicit Maska(QStringView wzor);

    bool Pasuje(QStringView tekst) const;
    bool Poprawna() const { return m_poprawna; }

private:
    enum class Rodzaj : unsigned char { Znak, Dowolny, Zbior };
    struct Element {
        Rodzaj rodzaj = Rodzaj::Znak;
        bool negacja = false;
        char16_t znak = 0;
        int pierwszyZakres = 0;
        int liczbaZakresow = 0;
    };
    struct Zakres {
        char16_t od;
        char16_t doZnaku;
    };
    // A run of elements between two stars; every element takes one character.
    struct Odcinek {
        int pierwszy = 0;
        int dlugosc = 0;
        bool tylkoZnaki = true;
        QString znaki;   // the characters themselves when tylkoZnaki
    };

    bool czytaj(QStringView wzor);
    bool elementPasuje(const Element &e, QChar c) const;
    bool odcinekPasujeW(const Odcinek &o, QStringView tekst, qsizetype pozycja) const;
    qsizetype znajdzOdcinek(const Odcinek &o, QStringView tekst, qsizetype od, qsizetype koniec) const;

    bool m_poprawna = true;
    bool m_gwiazdkaNaPoczatku = false;
    bool m_gwiazdkaNaKoncu = false;
    bool m_saGwiazdki = false;
    std::vector<Element> m_elementy;
    std::vector<Zakres> m_zakresy;
    std::vector<Odcinek> m_odcinki;
};
