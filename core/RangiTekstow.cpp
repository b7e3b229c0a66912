#include "core/RangiTekstow.h"

#include "core/Porownanie.h"
#include "platform/OrderedParallel.h"

#include <QCollatorSortKey>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <optional>

std::size_t RozneTeksty::Skrot(QStringView tekst)
{
    return qHash(tekst, 0);
}

std::uint32_t RozneTeksty::Numer(QStringView tekst, std::size_t skrot)
{
    if (2 * (m_teksty.size() + 1) > m_miejsca.size())
        powieksz();
    const std::size_t maska = m_miejsca.size() - 1;
    for (std::size_t i = skrot & maska;; i = (i + 1) & maska) {
        const std::uint32_t miejsce = m_miejsca[i];
        if (miejsce == 0) {
            m_teksty.push_back(tekst);
            m_skroty.push_back(skrot);
            m_miejsca[i] = std::uint32_t(m_teksty.size());
            return std::uint32_t(m_teksty.size() - 1);
        }
        if (m_skroty[miejsce - 1] == skrot && m_teksty[miejsce - 1] == tekst)
            return miejsce - 1;
    }
}

bool RozneTeksty::Zawiera(QStringView tekst, std::size_t skrot) const
{
    if (m_miejsca.empty())
        return false;
    const std::size_t maska = m_miejsca.size() - 1;
    for (std::size_t i = skrot & maska;; i = (i + 1) & maska) {
        const std::uint32_t miejsce = m_miejsca[i];
        if (miejsce == 0)
            return false;
        if (m_skroty[miejsce - 1] == skrot && m_teksty[miejsce - 1] == tekst)
            return true;
    }
}

void RozneTeksty::powieksz()
{
    m_miejsca.assign(std::max<std::size_t>(64, 2 * m_miejsca.size()), 0);
    const std::size_t maska = m_miejsca.size() - 1;
    for (std::size_t k = 0; k < m_skroty.size(); ++k) {
        std::size_t i = m_skroty[k] & maska;
        while (m_miejsca[i] != 0)
            i = (i + 1) & maska;
        m_miejsca[i] = std::uint32_t(k + 1);
    }
}

namespace {

// Calls zadanie(k) for k = 0 .. liczba-1 on up to `watki` threads, each thread taking the next k in turn.
template <typename Zadanie>
void dlaKazdego(std::size_t liczba, int watki, const Zadanie &zadanie)
{
    std::atomic<std::size_t> nastepny{0};
    const int ile = int(std::clamp<std::size_t>(liczba, 1, std::size_t(std::max(watki, 1))));
    runParts(ile, [&](int) {
        for (std::size_t k = nastepny++; k < liczba; k = nastepny++)
            zadanie(k);
    });
}

// The distinct texts of all sets, each once, and the place of every set's text among them.
struct Polaczenie {
    std::vector<QStringView> teksty;
    std::vector<std::vector<std::uint32_t>> miejsca;   // [set][text of the set]
};

// Texts are told apart by their hashes: on several threads, the texts are split by the top bits of the hash
// into parts, and each part is gathered from every set in turn on one thread.
Polaczenie polacz(const std::vector<RozneTeksty> &zbiory, int watki)
{
    const std::size_t czesci = watki > 1 ? 256 : 1;
    const auto czesc = [czesci](std::size_t skrot) { return czesci == 1 ? 0 : skrot >> 56; };

    // Each set's texts ordered by part, and where each part begins.
    std::vector<std::vector<std::uint32_t>> wgCzesci(zbiory.size());
    std::vector<std::vector<std::uint32_t>> poczatki(zbiory.size());
    dlaKazdego(zbiory.size(), watki, [&](std::size_t s) {
        const RozneTeksty &zbior = zbiory[s];
        std::vector<std::uint32_t> &poczatek = poczatki[s];
        poczatek.assign(czesci + 1, 0);
        for (std::uint32_t k = 0; k < zbior.Liczba(); ++k)
            ++poczatek[czesc(zbior.SkrotTekstu(k)) + 1];
        std::partial_sum(poczatek.begin(), poczatek.end(), poczatek.begin());
        std::vector<std::uint32_t> wolne(poczatek.begin(), poczatek.end() - 1);
        wgCzesci[s].resize(zbior.Liczba());
        for (std::uint32_t k = 0; k < zbior.Liczba(); ++k)
            wgCzesci[s][wolne[czesc(zbior.SkrotTekstu(k))]++] = k;
    });

    Polaczenie wynik;
    wynik.miejsca.resize(zbiory.size());
    for (std::size_t s = 0; s < zbiory.size(); ++s)
        wynik.miejsca[s].resize(zbiory[s].Liczba());
    std::vector<RozneTeksty> czesciTekstow(czesci);
    dlaKazdego(czesci, watki, [&](std::size_t p) {
        for (std::size_t s = 0; s < zbiory.size(); ++s) {
            for (std::uint32_t j = poczatki[s][p]; j < poczatki[s][p + 1]; ++j) {
                const std::uint32_t k = wgCzesci[s][j];
                wynik.miejsca[s][k] = czesciTekstow[p].Numer(zbiory[s].Tekst(k), zbiory[s].SkrotTekstu(k));
            }
        }
    });

    std::vector<std::uint32_t> przesuniecia(czesci + 1, 0);
    for (std::size_t p = 0; p < czesci; ++p)
        przesuniecia[p + 1] = przesuniecia[p] + std::uint32_t(czesciTekstow[p].Liczba());
    wynik.teksty.reserve(przesuniecia.back());
    for (const RozneTeksty &czescTekstow : czesciTekstow) {
        for (std::uint32_t k = 0; k < czescTekstow.Liczba(); ++k)
            wynik.teksty.push_back(czescTekstow.Tekst(k));
    }
    dlaKazdego(zbiory.size(), watki, [&](std::size_t s) {
        for (std::uint32_t k = 0; k < zbiory[s].Liczba(); ++k)
            wynik.miejsca[s][k] += przesuniecia[czesc(zbiory[s].SkrotTekstu(k))];
    });
    return wynik;
}

// The rank of each text in the collation order; each text gets one collation key.
std::vector<std::uint32_t> rangiWKolejnosci(const std::vector<QStringView> &teksty, const QCollator &kolator,
                                            int watki, std::uint32_t &liczbaRang)
{
    std::vector<std::uint32_t> ranga(teksty.size(), 0);
    liczbaRang = teksty.empty() ? 0 : 1;
    if (teksty.size() < 2)
        return ranga;
    constexpr std::size_t wieleKluczy = 4096;
    const int watkiKluczy = teksty.size() >= wieleKluczy ? watki : 1;
    const auto zakres = [&](int k) {
        return std::pair{teksty.size() * std::size_t(k) / std::size_t(watkiKluczy),
                         teksty.size() * std::size_t(k + 1) / std::size_t(watkiKluczy)};
    };
    // Threads other than the first get collators of their own, set up here before any of them starts.
    std::vector<QCollator> kolatory;
    for (int k = 1; k < watkiKluczy; ++k)
        kolatory.push_back(Porownanie::KopiaKolatora(kolator));
    std::vector<std::optional<QCollatorSortKey>> klucze(teksty.size());
    runParts(watkiKluczy, [&](int k) {
        const QCollator &uzyty = k == 0 ? kolator : kolatory[size_t(k - 1)];
        const auto [od, koniec] = zakres(k);
        for (std::size_t i = od; i < koniec; ++i)
            klucze[i].emplace(uzyty.sortKey(QString::fromRawData(teksty[i].data(), teksty[i].size())));
    });
    // The keys are sorted by their addresses, which saves a step through the list on every comparison.
    struct KluczTekstu {
        const QCollatorSortKey *klucz = nullptr;
        std::uint32_t tekst = 0;
    };
    std::vector<KluczTekstu> wgKolejnosci(teksty.size());
    for (std::uint32_t i = 0; i < teksty.size(); ++i)
        wgKolejnosci[i] = {&*klucze[i], i};
    parallelSort(
        wgKolejnosci, [](const KluczTekstu &a, const KluczTekstu &b) { return a.klucz->compare(*b.klucz) < 0; },
        watkiKluczy);
    // Where a new rank begins: neighbours compared on every core, then counted in order.
    std::vector<unsigned char> nowaRanga(teksty.size(), 0);
    runParts(watkiKluczy, [&](int k) {
        const auto [od, koniec] = zakres(k);
        for (std::size_t i = std::max<std::size_t>(od, 1); i < koniec; ++i)
            nowaRanga[i] = wgKolejnosci[i - 1].klucz->compare(*wgKolejnosci[i].klucz) != 0;
    });
    std::uint32_t biezaca = 0;
    for (std::size_t i = 0; i < wgKolejnosci.size(); ++i) {
        biezaca += nowaRanga[i];
        ranga[wgKolejnosci[i].tekst] = biezaca;
    }
    liczbaRang = biezaca + 1;
    // Each thread frees the keys it made.
    runParts(watkiKluczy, [&](int k) {
        const auto [od, koniec] = zakres(k);
        for (std::size_t i = od; i < koniec; ++i)
            klucze[i].reset();
    });
    return ranga;
}
}

std::vector<std::vector<std::uint32_t>> NadajRangi(const std::vector<RozneTeksty> &zbiory, const QCollator &kolator,
                                                   int watki, std::uint32_t &liczbaRang)
{
    // A few texts are joined on one thread: the threads would cost more than the work.
    std::size_t wszystkie = 0;
    for (const RozneTeksty &zbior : zbiory)
        wszystkie += zbior.Liczba();
    constexpr std::size_t wieleTekstow = 1 << 14;
    const int watkiLaczenia = wszystkie >= wieleTekstow ? watki : 1;
    Polaczenie polaczenie = polacz(zbiory, watkiLaczenia);
    const std::vector<std::uint32_t> ranga = rangiWKolejnosci(polaczenie.teksty, kolator, watki, liczbaRang);
    dlaKazdego(zbiory.size(), watkiLaczenia, [&](std::size_t s) {
        for (std::uint32_t &miejsce : polaczenie.miejsca[s])
            miejsce = ranga[miejsce];
    });
    return std::move(polaczenie.miejsca);
}
