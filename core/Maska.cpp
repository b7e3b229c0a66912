/*
 * Reads a wildcard mask once into elements, character sets and runs that lie between stars, then
 * matches texts against that form. czytaj fills m_elementy, m_zakresy and m_odcinki in a single
 * pass. When czytaj rejects the mask, the constructor throws away what it built and keeps the
 * whole mask as one literal run. Pasuje fixes the first and last runs at the ends of the text
 * unless a star stands there, then places each middle run from left to right. Runs made only of
 * plain characters keep their text, so they are compared and searched as substrings.
 */
#include "core/Maska.h"

Maska::Maska(QStringView wzor)
{
    if (czytaj(wzor))
        return;
    // Unreadable: the whole mask is one run of literal characters.
    m_poprawna = false;
    m_gwiazdkaNaPoczatku = m_gwiazdkaNaKoncu = m_saGwiazdki = false;
    // czytaj can fail midway, after it has already pushed elements, ranges and runs, so all three
    // vectors are emptied before the literal form is built.
    m_elementy.clear();
    m_zakresy.clear();
    m_odcinki.clear();
    for (QChar c : wzor)
        m_elementy.push_back({Rodzaj::Znak, false, c.unicode(), 0, 0});
    m_odcinki.push_back({0, int(wzor.size()), true, wzor.toString()});
}

bool Maska::czytaj(QStringView wzor)
{
    Odcinek biezacy;
    // Closes the current run at each star and at the end. An empty run, such as the one between
    // two adjacent stars, is not stored. The next run starts at the index of the next element.
    auto zamknijOdcinek = [&]() {
        if (biezacy.dlugosc > 0)
            m_odcinki.push_back(biezacy);
        biezacy = Odcinek{int(m_elementy.size()), 0, true, {}};
    };

    const qsizetype n = wzor.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = wzor[i];
        if (c == QLatin1Char('*')) {
            // For the mask "*", i is both 0 and n-1, so both ends are open and no run is stored;
            // Pasuje then accepts any text.
            if (i == 0)
                m_gwiazdkaNaPoczatku = true;
            if (i == n - 1)
                m_gwiazdkaNaKoncu = true;
            m_saGwiazdki = true;
            zamknijOdcinek();
            continue;
        }
        Element e;
        if (c == QLatin1Char('?')) {
            e.rodzaj = Rodzaj::Dowolny;
            biezacy.tylkoZnaki = false;
        } else if (c == QLatin1Char('[')) {
            e.rodzaj = Rodzaj::Zbior;
            e.pierwszyZakres = int(m_zakresy.size());
            // i steps past '[' and any '!'. The loop stops on ']', and the outer loop's ++i then
            // moves past the set.
            ++i;
            if (i < n && wzor[i] == QLatin1Char('!')) {
                e.negacja = true;
                ++i;
            }
            while (i < n && wzor[i] != QLatin1Char(']')) {
                const char16_t od = wzor[i].unicode();
                // A '-' where a set item should begin, as in "[-a]", makes the mask unreadable.
                if (od == u'-')
                    return false;
                // Two characters joined by '-' form a range. A '-' just before ']' or at the end,
                // as in "[a-]", is rejected.
                if (i + 1 < n && wzor[i + 1] == QLatin1Char('-')) {
                    if (i + 2 >= n || wzor[i + 2] == QLatin1Char(']'))
                        return false;
                    m_zakresy.push_back({od, wzor[i + 2].unicode()});
                    i += 3;
                } else {
                    m_zakresy.push_back({od, od});
                    ++i;
                }
            }
            e.liczbaZakresow = int(m_zakresy.size()) - e.pierwszyZakres;
            // i reaching n means there is no closing ']'. No ranges means the set was "[]" or
            // "[!]".
            if (i >= n || e.liczbaZakresow == 0)
                return false;
            biezacy.tylkoZnaki = false;
        } else {
            e.znak = c.unicode();
            biezacy.znaki.append(c);
        }
        m_elementy.push_back(e);
        ++biezacy.dlugosc;
    }
    zamknijOdcinek();
    // A run that holds '?' or a set drops its partial text, because it is matched element by
    // element.
    for (Odcinek &o : m_odcinki) {
        if (!o.tylkoZnaki)
            o.znaki.clear();
    }
    return true;
}

bool Maska::elementPasuje(const Element &e, QChar c) const
{
    switch (e.rodzaj) {
    case Rodzaj::Znak:
        return c.unicode() == e.znak;
    case Rodzaj::Dowolny:
        return true;
    case Rodzaj::Zbior: {
        const char16_t z = c.unicode();
        bool wZbiorze = false;
        for (int i = e.pierwszyZakres; i < e.pierwszyZakres + e.liczbaZakresow && !wZbiorze; ++i)
            wZbiorze = z >= m_zakresy[size_t(i)].od && z <= m_zakresy[size_t(i)].doZnaku;
        // The negation flips the result: in "[!a-c]", 'b' is in the set, and true != true gives
        // false.
        return wZbiorze != e.negacja;
    }
    }
    return false;
}

bool Maska::odcinekPasujeW(const Odcinek &o, QStringView tekst, qsizetype pozycja) const
{
    // mid clips at the end of the text, so a remainder that is too short compares unequal.
    if (o.tylkoZnaki)
        return tekst.mid(pozycja, o.dlugosc) == QStringView(o.znaki);
    // Callers make sure that pozycja + dlugosc does not pass the end of the text, so every index
    // is in range.
    for (int i = 0; i < o.dlugosc; ++i) {
        if (!elementPasuje(m_elementy[size_t(o.pierwszy + i)], tekst[pozycja + i]))
            return false;
    }
    return true;
}

// The leftmost place in [od, koniec) where the run fits whole, or -1.
qsizetype Maska::znajdzOdcinek(const Odcinek &o, QStringView tekst, qsizetype od, qsizetype koniec) const
{
    if (koniec - od < o.dlugosc)
        return -1;
    if (o.tylkoZnaki) {
        // The search looks only inside [od, koniec), so a middle run never overlaps the last run,
        // which has already been fixed past koniec.
        const qsizetype gdzie = tekst.mid(od, koniec - od).indexOf(QStringView(o.znaki));
        return gdzie < 0 ? -1 : od + gdzie;
    }
    for (qsizetype p = od; p + o.dlugosc <= koniec; ++p) {
        if (odcinekPasujeW(o, tekst, p))
            return p;
    }
    return -1;
}

bool Maska::Pasuje(QStringView tekst) const
{
    const qsizetype n = tekst.size();
    if (!m_saGwiazdki) {
        // Without stars there is at most one run, and its length must equal the text length. An
        // empty mask has no runs and matches only an empty text.
        const int dlugosc = m_odcinki.empty() ? 0 : m_odcinki.front().dlugosc;
        return n == dlugosc && (dlugosc == 0 || odcinekPasujeW(m_odcinki.front(), tekst, 0));
    }

    // Every run has a fixed length, so placing each middle run at its leftmost fit never loses a match.
    size_t pierwszy = 0;
    size_t koniecOdcinkow = m_odcinki.size();
    qsizetype poczatek = 0;
    qsizetype koniec = n;
    // Example: "a*b*c" against "axbybc". The first run 'a' is fixed at 0, so poczatek becomes 1.
    // The last run 'c' is fixed at 5, so koniec becomes 5. The middle run 'b' is found leftmost at
    // 2.
    if (!m_gwiazdkaNaPoczatku) {
        const Odcinek &o = m_odcinki.front();
        if (o.dlugosc > n || !odcinekPasujeW(o, tekst, 0))
            return false;
        poczatek = o.dlugosc;
        ++pierwszy;
    }
    if (!m_gwiazdkaNaKoncu) {
        const Odcinek &o = m_odcinki.back();
        // Checking against koniec - poczatek stops the last run from overlapping the first:
        // "ab*ba" does not match "aba".
        if (o.dlugosc > koniec - poczatek || !odcinekPasujeW(o, tekst, n - o.dlugosc))
            return false;
        koniec = n - o.dlugosc;
        --koniecOdcinkow;
    }
    for (size_t i = pierwszy; i < koniecOdcinkow; ++i) {
        const qsizetype gdzie = znajdzOdcinek(m_odcinki[i], tekst, poczatek, koniec);
        if (gdzie < 0)
            return false;
        poczatek = gdzie + m_odcinki[i].dlugosc;
    }
    return true;
}
