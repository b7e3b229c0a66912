#pragma once

// Ranks of texts in the collation order, worked out on every core for the sort of a large catalogue.

#include <QCollator>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <vector>

// Distinct texts numbered from 0 in the order they are first met; texts are the same when their code units
// are. The texts are views: what they point to must outlive the set.
class RozneTeksty
{
public:
    // The number of the text, given it one when it is new.
    std::uint32_t Numer(QStringView tekst) { return Numer(tekst, Skrot(tekst)); }
    std::uint32_t Numer(QStringView tekst, std::size_t skrot);
    // Whether the text has a number already; skrot is its Skrot.
    bool Zawiera(QStringView tekst, std::size_t skrot) const;

    std::size_t Liczba() const { return m_teksty.size(); }
    QStringView Tekst(std::uint32_t numer) const { return m_teksty[numer]; }
    std::size_t SkrotTekstu(std::uint32_t numer) const { return m_skroty[numer]; }

    static std::size_t Skrot(QStringView tekst);

private:
    void powieksz();

    std::vector<QStringView> m_teksty;
    std::vector<std::size_t> m_skroty;
    std::vector<std::uint32_t> m_miejsca;   // number + 1 of the text in each slot, 0 for an empty slot
};

// The ranks of all texts of several sets (typically one set per thread, each over its own records):
// wynik[s][k] is the rank of text k of set s in the collation order of the collator, 0 the first. Texts
// that collate equal share a rank, the same text in several sets gets one rank. Runs on up to `watki`
// threads, each with a collator of its own set up as the given one; liczbaRang receives the number of ranks.
std::vector<std::vector<std::uint32_t>> NadajRangi(const std::vector<RozneTeksty> &zbiory, const QCollator &kolator,
                                                   int watki, std::uint32_t &liczbaRang);
