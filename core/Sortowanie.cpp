#include "core/Sortowanie.h"

#include "core/Funkcjegeo.h"
#include "core/Porownanie.h"
#include "core/TObiektyQZ.h"
#include "platform/OrderedParallel.h"
#include "platform/Registry.h"

#include "core/RangiTekstow.h"
#include "platform/RadixSort.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <numeric>

using namespace Porownanie;

namespace {

struct KluczSortowania {
    int id;
    bool malejaco;
};

// The keys that take part, in order: key 2 = -1 ends the list, whatever key 3 holds.
std::vector<KluczSortowania> kluczeSortowania(const UstawieniaSortowania &s)
{
    std::vector<KluczSortowania> klucze{{s.Klucz1, s.Malejaco1 != 0}};
    if (s.Klucz2 != -1) {
        klucze.push_back({s.Klucz2, s.Malejaco2 != 0});
        if (s.Klucz3 != -1)
            klucze.push_back({s.Klucz3, s.Malejaco3 != 0});
    }
    return klucze;
}

bool czyTekstowy(int rodzaj)
{
    return rodzaj != RodzajAtrybutu::Kwota && rodzaj != RodzajAtrybutu::Data && rodzaj != RodzajAtrybutu::Logiczny
           && rodzaj != RodzajAtrybutu::Calkowita;
}

int kluczLiczbowy(int rodzaj, QStringView wartosc)
{
    switch (rodzaj) {
    case RodzajAtrybutu::Kwota: return KwotaWSetnych(wartosc);
    case RodzajAtrybutu::Data: return ZamienDateNaLiczbe(wartosc);
    case RodzajAtrybutu::Logiczny: return wartosc.isEmpty() ? 0 : 1;
    default: return LiczbaCalkowita(wartosc);
    }
}

// One sort key's values for every record: numbers whose order is the order of Porownaj (amounts, day
// numbers, integers, yes/no, or the ranks of texts), and the least and the greatest of them.
struct Kolumna {
    int pozycja = -1;
    int rodzaj = 0;
    bool malejaco = false;
    bool tekstowa = false;
    std::vector<int> wartosci;
    // A text column holds each record's number among its thread's distinct texts until they are ranked.
    std::vector<RozneTeksty> teksty;
    qint64 najmniejsza = 0;
    qint64 najwieksza = 0;

    // The value as a count from the first in the key's order.
    quint64 odPierwszej(size_t i) const
    {
        return quint64(malejaco ? najwieksza - wartosci[i] : wartosci[i] - najmniejsza);
    }
    int bity() const { return std::bit_width(quint64(najwieksza - najmniejsza)); }
};

// Thread t's share [od, koniec) of n records.
std::pair<size_t, size_t> zakresWatku(size_t n, int t, int watki)
{
    return {n * size_t(t) / size_t(watki), n * size_t(t + 1) / size_t(watki)};
}

// The stable order of the records by the columns, the first column deciding. Columns are packed side by side
// into 64-bit keys together with the record's index and sorted by the keys' bits; columns that do not fit into
// one key together are sorted as several keys, the last first, each sort keeping the order of the one before.
std::vector<quint32> kolejnoscStabilna(const std::vector<Kolumna> &kolumny, size_t n, int watki)
{
    const int bityIndeksu = std::bit_width(quint64(n - 1));
    std::vector<std::vector<const Kolumna *>> porcje;
    int bityPorcji = 64;
    for (const Kolumna &kolumna : kolumny) {
        if (kolumna.bity() == 0)
            continue;
        if (bityPorcji + kolumna.bity() + bityIndeksu > 64) {
            porcje.emplace_back();
            bityPorcji = 0;
        }
        porcje.back().push_back(&kolumna);
        bityPorcji += kolumna.bity();
    }

    // Until the first sort, the order is the records' own.
    std::vector<quint32> kolejnosc;
    if (porcje.empty()) {
        kolejnosc.resize(n);
        std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
        return kolejnosc;
    }
    std::vector<std::uint64_t> klucze(n);
    const quint64 maskaIndeksu = (quint64(1) << bityIndeksu) - 1;
    for (auto porcja = porcje.rbegin(); porcja != porcje.rend(); ++porcja) {
        int bity = 0;
        for (const Kolumna *kolumna : *porcja)
            bity += kolumna->bity();
        const bool poKolei = kolejnosc.empty();
        runParts(watki, [&](int t) {
            const auto [od, koniec] = zakresWatku(n, t, watki);
            for (size_t i = od; i < koniec; ++i) {
                const quint32 rekord = poKolei ? quint32(i) : kolejnosc[i];
                quint64 klucz = 0;
                for (const Kolumna *kolumna : *porcja)
                    klucz = (klucz << kolumna->bity()) | kolumna->odPierwszej(rekord);
                klucze[i] = (klucz << bityIndeksu) | rekord;
            }
        });
        stableRadixSortBits(klucze, bityIndeksu, bityIndeksu + bity, watki);
        kolejnosc.resize(n);
        runParts(watki, [&](int t) {
            const auto [od, koniec] = zakresWatku(n, t, watki);
            for (size_t i = od; i < koniec; ++i)
                kolejnosc[i] = quint32(klucze[i] & maskaIndeksu);
        });
    }
    return kolejnosc;
}

QString sciezkaKluczySortowania(const TObiektyQZ &katalog)
{
    return QStringLiteral("\\Software\\Quorvex\\QZ\\") + katalog.NazwaKolekcji;
}

}

int PorownajObiekty(const TObiektQZ *a, const TObiektQZ *b)
{
    for (const KluczSortowania &k : kluczeSortowania(a->Wlasciciel->Sortowanie)) {
        const int wynik = a->Porownaj(*b, k.id, k.malejaco);
        if (wynik != 0)
            return wynik;
    }
    return 0;
}

void TObiektyQZ::Sortuj()
{
    wykonajPrzebieg([this] { sortujTeraz(); });
}

void TObiektyQZ::sortujTeraz()
{
    if (!Sortowanie.Wlaczone)
        return;

    // Keys of attributes the catalogue does not define always tie and are left out.
    std::vector<KluczSortowania> klucze;
    std::vector<int> pozycje;
    for (const KluczSortowania &k : kluczeSortowania(Sortowanie)) {
        const int pozycja = PozycjaAtrybutu(k.id);
        if (pozycja >= 0) {
            klucze.push_back(k);
            pozycje.push_back(pozycja);
        }
    }
    if (klucze.empty() || m_obiekty.size() < 2)
        return;

    // Each thread reads every key of its own share of the records; the texts are ranked, and the records
    // are ordered by all keys at once.
    const size_t n = size_t(m_obiekty.size());
    const int watki = przygotujCzesci();
    std::vector<Kolumna> kolumny(klucze.size());
    for (size_t j = 0; j < klucze.size(); ++j) {
        Kolumna &kolumna = kolumny[j];
        kolumna.pozycja = pozycje[j];
        kolumna.rodzaj = Atrybuty[size_t(pozycje[j])].Rodzaj;
        kolumna.malejaco = klucze[j].malejaco;
        kolumna.tekstowa = czyTekstowy(kolumna.rodzaj);
        kolumna.wartosci.resize(n);
        if (kolumna.tekstowa)
            kolumna.teksty.resize(size_t(watki));
    }
    std::vector<std::pair<int, int>> zakresyWatkow(size_t(watki) * kolumny.size(), {INT_MAX, INT_MIN});
    dlaKazdejCzesci(watki, [&](int t, qsizetype od, qsizetype doPozycji) {
        std::pair<int, int> *zakresy = &zakresyWatkow[size_t(t) * kolumny.size()];
        // Records some places ahead are loaded into the cache meanwhile, each step once the step before has
        // brought what it needs: the record, the start of its block of values (positions and ends), then
        // the texts of the keys alone, not the whole block, most of which the sort does not read.
        TObiektQZ *const *obiekty = m_obiekty.constData();
        constexpr qsizetype krok = 16;
        for (qsizetype i = od; i < doPozycji; ++i) {
            if (i + 3 * krok < doPozycji) {
                // Every line of the record: a record not aligned to a line may span three.
                const char *obiekt = reinterpret_cast<const char *>(obiekty[i + 3 * krok]);
                for (size_t bajt = 0; bajt < sizeof(TObiektQZ); bajt += 64)
                    __builtin_prefetch(obiekt + bajt);
                __builtin_prefetch(obiekt + sizeof(TObiektQZ) - 1);
            }
            if (i + 2 * krok < doPozycji)
                __builtin_prefetch(obiekty[i + 2 * krok]->m_blok);
            if (i + krok < doPozycji) {
                for (const Kolumna &kolumna : kolumny)
                    __builtin_prefetch(obiekty[i + krok]->WartoscNaPozycji(kolumna.pozycja).data());
            }
            const TObiektQZ *o = obiekty[i];
            for (size_t j = 0; j < kolumny.size(); ++j) {
                Kolumna &kolumna = kolumny[j];
                const QStringView wartosc = o->WartoscNaPozycji(kolumna.pozycja);
                if (kolumna.tekstowa) {
                    kolumna.wartosci[size_t(i)] = int(kolumna.teksty[size_t(t)].Numer(wartosc));
                } else {
                    const int liczba = kluczLiczbowy(kolumna.rodzaj, wartosc);
                    kolumna.wartosci[size_t(i)] = liczba;
                    zakresy[j] = {std::min(zakresy[j].first, liczba), std::max(zakresy[j].second, liczba)};
                }
            }
        }
    });

    std::vector<std::vector<std::vector<quint32>>> rangi(kolumny.size());
    for (size_t j = 0; j < kolumny.size(); ++j) {
        Kolumna &kolumna = kolumny[j];
        if (kolumna.tekstowa) {
            quint32 liczbaRang = 0;
            rangi[j] = NadajRangi(kolumna.teksty, KolatorUzytkownika(), watki, liczbaRang);
            kolumna.najmniejsza = 0;
            kolumna.najwieksza = qint64(liczbaRang) - 1;
        } else {
            kolumna.najmniejsza = INT_MAX;
            kolumna.najwieksza = INT_MIN;
            for (int t = 0; t < watki; ++t) {
                const auto &[najmniejsza, najwieksza] = zakresyWatkow[size_t(t) * kolumny.size() + j];
                kolumna.najmniejsza = std::min<qint64>(kolumna.najmniejsza, najmniejsza);
                kolumna.najwieksza = std::max<qint64>(kolumna.najwieksza, najwieksza);
            }
        }
    }
    dlaKazdejCzesci(watki, [&](int t, qsizetype od, qsizetype doPozycji) {
        for (size_t j = 0; j < kolumny.size(); ++j) {
            if (!kolumny[j].tekstowa)
                continue;
            const std::vector<quint32> &rangiWatku = rangi[j][size_t(t)];
            int *wartosci = kolumny[j].wartosci.data();
            for (qsizetype i = od; i < doPozycji; ++i)
                wartosci[i] = int(rangiWatku[size_t(wartosci[i])]);
        }
    });

    // Stable throughout: records that tie on every key keep the order they had.
    const std::vector<quint32> kolejnosc = kolejnoscStabilna(kolumny, n, watki);
    QList<TObiektQZ *> posortowane(qsizetype(n), nullptr);
    TObiektQZ **cel = posortowane.data();
    TObiektQZ *const *obiekty = m_obiekty.constData();
    dlaKazdejCzesci(watki, [&](int, qsizetype od, qsizetype doPozycji) {
        for (qsizetype i = od; i < doPozycji; ++i)
            cel[i] = obiekty[kolejnosc[size_t(i)]];
    });
    m_obiekty.swap(posortowane);
    UniewaznijWidoczne();
}

void TObiektyQZ::ZapiszSortowanie()
{
    Registry rejestr;
    Sortowanie.ZapiszDoRejestru(rejestr, sciezkaKluczySortowania(*this));
}

void TObiektyQZ::WczytajSortowanie()
{
    Registry rejestr;
    Sortowanie.WczytajZRejestru(rejestr, sciezkaKluczySortowania(*this));
}
