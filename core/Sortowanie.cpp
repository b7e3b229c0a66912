#include "core/Sortowanie.h"

#include "core/Funkcjegeo.h"
#include "core/Porownanie.h"
#include "core/TObiektyQZ.h"
#include "platform/OrderedParallel.h"
#include "platform/Registry.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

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

// One sort key's values for every record, worked out once: numbers whose order is the order of Porownaj
// (amounts, day numbers, integers, or the ranks of texts), or the texts themselves.
struct Kolumna {
    bool malejaco = false;
    bool tekstowa = false;
    bool zRangami = false;
    std::vector<int> liczby;
    std::vector<QStringView> teksty;
};

// Ranks the texts of the given records in the collation order (texts that collate equal share a rank) and
// turns the column into a numeric one for them. Each distinct text gets one collation key.
void nadajRangi(Kolumna &kolumna, const std::vector<int> &rekordy, const QCollator &kolator)
{
    QHash<QStringView, int> numery;
    numery.reserve(qsizetype(rekordy.size()));
    std::vector<QStringView> rozne;
    std::vector<int> numerTekstu(rekordy.size());
    for (size_t i = 0; i < rekordy.size(); ++i) {
        const QStringView tekst = kolumna.teksty[size_t(rekordy[i])];
        auto it = numery.constFind(tekst);
        if (it == numery.cend()) {
            it = numery.insert(tekst, int(rozne.size()));
            rozne.push_back(tekst);
        }
        numerTekstu[i] = it.value();
    }

    // The keys of many texts are made on every core, each thread with a collator of its own (one collator
    // is not to be used by several threads at once) set up as the user's.
    constexpr size_t wieleTekstow = 50000;
    const int watki = rozne.size() >= wieleTekstow ? threadsForAllCores() : 1;
    std::vector<std::optional<QCollatorSortKey>> klucze(rozne.size());
    runParts(watki, [&](int k) {
        std::optional<QCollator> wlasny;
        if (k > 0) {
            wlasny.emplace(kolator.locale());
            wlasny->setCaseSensitivity(kolator.caseSensitivity());
            wlasny->setNumericMode(kolator.numericMode());
            wlasny->setIgnorePunctuation(kolator.ignorePunctuation());
        }
        const QCollator &uzyty = wlasny ? *wlasny : kolator;
        const size_t od = rozne.size() * size_t(k) / size_t(watki);
        const size_t koniec = rozne.size() * size_t(k + 1) / size_t(watki);
        for (size_t i = od; i < koniec; ++i)
            klucze[i].emplace(uzyty.sortKey(rozne[i].toString()));
    });
    std::vector<int> wgKolejnosci(klucze.size());
    std::iota(wgKolejnosci.begin(), wgKolejnosci.end(), 0);
    parallelStableSort(
        wgKolejnosci.begin(), wgKolejnosci.end(),
        [&klucze](int a, int b) { return klucze[size_t(a)]->compare(*klucze[size_t(b)]) < 0; }, watki);
    std::vector<int> ranga(klucze.size());
    int biezaca = 0;
    for (size_t i = 0; i < wgKolejnosci.size(); ++i) {
        const size_t ten = size_t(wgKolejnosci[i]);
        if (i > 0 && klucze[size_t(wgKolejnosci[i - 1])]->compare(*klucze[ten]) != 0)
            ++biezaca;
        ranga[ten] = biezaca;
    }
    kolumna.liczby.resize(kolumna.teksty.size());
    for (size_t i = 0; i < rekordy.size(); ++i)
        kolumna.liczby[size_t(rekordy[i])] = ranga[size_t(numerTekstu[i])];
    kolumna.zRangami = true;
}

// Runs of records that tie on the keys so far, as [poczatek, koniec) in the sorted index.
using Grupy = std::vector<std::pair<size_t, size_t>>;

// Ranking every text costs a collation key per record; comparing the texts inside small groups is cheaper.
bool oplacaSieRangowac(const Grupy &grupy)
{
    double porownania = 0;
    double rekordy = 0;
    for (const auto &[poczatek, koniec] : grupy) {
        const double ile = double(koniec - poczatek);
        porownania += ile * std::log2(ile);
        rekordy += ile;
    }
    return porownania > 10 * rekordy;
}

// Sorts each group by one more key (stable, so earlier order is kept among ties) and returns the groups
// that still tie.
Grupy uporzadkujGrupy(std::vector<int> &kolejnosc, const Grupy &grupy, Kolumna &kolumna, const QCollator &kolator)
{
    if (kolumna.tekstowa && !kolumna.zRangami && oplacaSieRangowac(grupy)) {
        std::vector<int> rekordy;
        for (const auto &[poczatek, koniec] : grupy) {
            rekordy.insert(rekordy.end(), kolejnosc.begin() + qsizetype(poczatek),
                           kolejnosc.begin() + qsizetype(koniec));
        }
        nadajRangi(kolumna, rekordy, kolator);
    }
    const bool liczbowa = !kolumna.tekstowa || kolumna.zRangami;
    const bool malejaco = kolumna.malejaco;
    auto porownaj = [&](int a, int b) {
        if (liczbowa)
            return Znak(kolumna.liczby[size_t(a)], kolumna.liczby[size_t(b)]);
        return kolator.compare(kolumna.teksty[size_t(a)], kolumna.teksty[size_t(b)]);
    };
    auto przed = [&](int a, int b) {
        const int wynik = porownaj(a, b);
        return malejaco ? wynik > 0 : wynik < 0;
    };

    Grupy remisy;
    for (const auto &[poczatek, koniec] : grupy) {
        const auto od = kolejnosc.begin() + qsizetype(poczatek);
        // Numbers compare without the collator: a large group is sorted on every core.
        if (liczbowa)
            parallelStableSort(od, kolejnosc.begin() + qsizetype(koniec), przed, threadsForAllCores());
        else
            std::stable_sort(od, kolejnosc.begin() + qsizetype(koniec), przed);
        size_t start = poczatek;
        for (size_t i = poczatek + 1; i <= koniec; ++i) {
            if (i < koniec && porownaj(kolejnosc[i - 1], kolejnosc[i]) == 0)
                continue;
            if (i - start > 1)
                remisy.push_back({start, i});
            start = i;
        }
    }
    return remisy;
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

    // One walk over the records reads every key; then the first key orders the whole list and each later
    // key only the runs of records that tie on the keys before it.
    const size_t n = size_t(m_obiekty.size());
    std::vector<int> rodzaje(klucze.size());
    std::vector<Kolumna> kolumny(klucze.size());
    for (size_t j = 0; j < klucze.size(); ++j) {
        rodzaje[j] = Atrybuty[size_t(pozycje[j])].Rodzaj;
        kolumny[j].malejaco = klucze[j].malejaco;
        kolumny[j].tekstowa = czyTekstowy(rodzaje[j]);
        if (kolumny[j].tekstowa)
            kolumny[j].teksty.resize(n);
        else
            kolumny[j].liczby.resize(n);
    }
    size_t i = 0;
    dlaKazdegoObiektu([&](const TObiektQZ *o) {
        for (size_t j = 0; j < klucze.size(); ++j) {
            const QStringView wartosc = o->WartoscNaPozycji(pozycje[j]);
            if (kolumny[j].tekstowa)
                kolumny[j].teksty[i] = wartosc;
            else
                kolumny[j].liczby[i] = kluczLiczbowy(rodzaje[j], wartosc);
        }
        ++i;
    });

    const QCollator &kolator = KolatorUzytkownika();
    std::vector<int> kolejnosc(n);
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    // Stable throughout: records that tie on every key keep the order they had.
    Grupy grupy{{0, n}};
    for (size_t j = 0; j < kolumny.size() && !grupy.empty(); ++j)
        grupy = uporzadkujGrupy(kolejnosc, grupy, kolumny[j], kolator);

    QList<TObiektQZ *> posortowane;
    posortowane.reserve(qsizetype(n));
    for (int i : kolejnosc)
        posortowane.append(m_obiekty[i]);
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
