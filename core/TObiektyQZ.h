#pragma once

#include "core/DGFiltr.h"
#include "core/TObiektQZ.h"
#include "core/TOpisAtr.h"
#include "core/UstawieniaSortowania.h"
#include "platform/OrderedParallel.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// One entry of a caption list: the text shown and the attribute ID attached to it.
struct PozycjaListy {
    QString Tekst;
    int Id = 0;
    bool operator==(const PozycjaListy &) const = default;
};
using ListaPozycji = QList<PozycjaListy>;

// One row of a column list: caption, width in pixels, attribute ID (-1 = running number), shown flag.
struct WierszKolumny {
    QString Naglowek;
    int Szerokosc = 0;
    int Id = 0;
    bool Widoczna = true;
    bool operator==(const WierszKolumny &) const = default;
};
using ListaKolumn = QList<WierszKolumny>;

// The catalogue: the records, the fixed schema, the sort and filter settings.
class TObiektyQZ
{
public:
    TObiektyQZ();
    ~TObiektyQZ();
    TObiektyQZ(const TObiektyQZ &) = delete;
    TObiektyQZ &operator=(const TObiektyQZ &) = delete;

    std::vector<TOpisAtr> Atrybuty;
    std::vector<TOpisAtr> Sekcje;
    std::vector<TOpisAtr> KolumnyListy;
    std::vector<TOpisAtr> Grupowania;
    unsigned char Zmieniona = 0;
    UstawieniaSortowania Sortowanie;
    DGFiltr Filtr;
    int OstatniNumer = 0;
    QString NazwaKolekcji;
    QString NazwaProgramu;
    QString KodProgramu;
    // Called about every 50 ms on the calling thread while a long pass over a large catalogue (sort,
    // filter, search) runs on another thread: the program keeps its windows painted there, without handing
    // them the user's input. Unset, every pass runs on the calling thread.
    std::function<void()> Czekanie;
    // Threads of a pass over all records of a large catalogue; 0: one per core.
    int Watki = 0;
    // From this many records on, a pass over all of them is split across the threads (and, with Czekanie
    // set, runs off the calling thread).
    static constexpr qsizetype DuzyKatalog = 20000;
    bool CzyDuzy() const { return m_obiekty.size() >= DuzyKatalog; }

    // Records, in list order.
    const QList<TObiektQZ *> &Obiekty() const { return m_obiekty; }
    int LiczbaObiektow(bool tylkoWidoczne) const;
    // The record at a position of all records or of the visible ones; none outside the range.
    TObiektQZ *PobierzObiekt(int pozycja, bool tylkoWidoczne) const;
    // The visible records in list order; kept until a record is added, removed, reordered, shown or hidden.
    // The reference holds until then: do not change visibility while walking it.
    const QList<TObiektQZ *> &WidoczneObiekty() const;
    // Index among the visible records of the first visible record with that number; -1 when none.
    int PozycjaWsrodWidocznych(int numer) const;
    // Drops the list of visible records; the records call it when their flag changes.
    void UniewaznijWidoczne() { m_widoczneAktualne = false; }
    // The first record in list order with that number, or none.
    TObiektQZ *ZnajdzObiekt(int numer) const;

    // Room for that many records, so that adding them moves nothing (the file reader's path).
    void ZarezerwujObiekty(qsizetype liczba);
    // Takes ownership and appends the record. Its Numer must be set before.
    TObiektQZ *DodajObiekt(std::unique_ptr<TObiektQZ> obiekt);
    // Removes the record from the list and destroys it.
    void UsunObiekt(TObiektQZ *obiekt);
    void WyczyscObiekty();

    // The number for a new record: one above the last handed out; past the largest number, the lowest
    // number from 1 up that no record holds.
    int NadajNumer();
    // Gives every record whose number an earlier record in list order already holds a fresh number, in
    // list order, after raising OstatniNumer to the highest number held; returns how many were given.
    int NumerujPowtorzone();
    void UstawZmiane(bool zmieniona) { Zmieniona = zmieniona ? 1 : 0; }
    bool CzyZmieniona() const { return Zmieniona != 0; }

    // Schema.
    int LiczbaAtrybutow() const { return int(Atrybuty.size()); }
    TOpisAtr *PobierzAtrybut(int pozycja) { return &Atrybuty.at(size_t(pozycja)); }
    const TOpisAtr *PobierzAtrybut(int pozycja) const { return &Atrybuty.at(size_t(pozycja)); }
    TOpisAtr *ZnajdzAtrybut(int id);
    const TOpisAtr *ZnajdzAtrybut(int id) const;
    // Position of the attribute in the schema, or -1.
    int PozycjaAtrybutu(int id) const
    {
        return id >= 0 && id < int(m_pozycjeAtrybutow.size()) ? m_pozycjeAtrybutow[size_t(id)] : -1;
    }
    int LiczbaSekcji() const { return int(Sekcje.size()); }
    const TOpisAtr *PobierzSekcje(int pozycja) const { return &Sekcje.at(size_t(pozycja)); }
    int LiczbaKolumn() const { return int(KolumnyListy.size()); }
    const TOpisAtr *PobierzKolumne(int pozycja) const { return &KolumnyListy.at(size_t(pozycja)); }
    int LiczbaGrupowan() const { return int(Grupowania.size()); }
    const TOpisAtr *PobierzGrupowanie(int pozycja) const { return &Grupowania.at(size_t(pozycja)); }

    // True when another record has the same own ID, or the same author and title.
    bool SprawdzDuplikat(int numer, const QString &uid, const QString &tytul, const QString &autor,
                         bool &duplikatId, bool &duplikatAutorTytul) const;
    // The distinct display values of an attribute over all records, sorted; mode 1 whole values,
    // any other mode their first letters.
    // Pieces longer than najdluzszy characters are taken by their first najdluzszy characters (0: whole), for
    // lists that show no more of them: a value of megabytes then costs no more than reading it once.
    void ZbierzWartosci(int id, QStringList &cel, int tryb, qsizetype najdluzszy = 0) const;

    int ZnajdzWidocznyPrzed(const TObiektQZ *obiekt) const;
    int ZnajdzNastepnyWidoczny(const TObiektQZ *obiekt) const;
    int ZnajdzPoprzedniWidoczny(const TObiektQZ *obiekt) const;

    // Filtering, searching and sorting.
    void Sortuj();
    void SzukajWedlugMaski(int id, const QString &maska, bool reset, bool wieleWartosci);
    void ZastosujFiltr();
    void ZastosujSzybkiFiltr(int kod);
    void ZapiszSortowanie();
    void WczytajSortowanie();

    void WypelnijListeAtrybutow(ListaPozycji &cel, bool wyczysc) const;
    void WypelnijPolaZapisu(ListaPozycji &cel, bool wyczysc) const;
    void WypelnijKolumnyDomyslne(ListaKolumn &cel, bool wyczysc) const;

private:
    // What a pass reads of each record, and so what is loaded ahead of it: its values, or only which of them
    // are set (the start of the record's block; a pass that tests no text needs no more).
    enum class Odczyt { Wartosci, CzyUstawione };

    // Calls f for the records at positions od .. doPozycji-1 in list order, loading the records some places
    // ahead into the cache meanwhile: otherwise a pass over a large catalogue spends most of its time
    // waiting for memory. When f returns bool, false ends the walk.
    template <Odczyt odczyt = Odczyt::Wartosci, typename F>
    void dlaObiektow(qsizetype od, qsizetype doPozycji, F f) const
    {
        constexpr qsizetype krok = 8;
        TObiektQZ *const *obiekty = m_obiekty.constData();
        for (qsizetype i = od; i < doPozycji; ++i) {
            if (i + 2 * krok < doPozycji) {
                const char *obiekt = reinterpret_cast<const char *>(obiekty[i + 2 * krok]);
                __builtin_prefetch(obiekt);
                __builtin_prefetch(obiekt + sizeof(TObiektQZ) - 1);
            }
            if (i + krok < doPozycji) {
                if constexpr (odczyt == Odczyt::Wartosci)
                    obiekty[i + krok]->PobierzZWyprzedzeniem();
                else
                    __builtin_prefetch(obiekty[i + krok]->m_blok);
            }
            if constexpr (std::is_same_v<decltype(f(obiekty[i])), bool>) {
                if (!f(obiekty[i]))
                    return;
            } else {
                f(obiekty[i]);
            }
        }
    }

    // Every record in list order (see dlaObiektow).
    template <typename F>
    void dlaKazdegoObiektu(F f) const
    {
        dlaObiektow(0, m_obiekty.size(), f);
    }

    // How many parts of consecutive records a pass over all of them is split into: one below DuzyKatalog,
    // else one per thread. Makes the shared caches the parts read (the money pattern) on the calling thread.
    int przygotujCzesci() const;

    // Calls czesc(k, od, doPozycji) for the parts k = 0 .. czesci-1 of the records in list order, each on a
    // thread of its own, and waits for them all. A part must not write what another part reads.
    template <typename Czesc>
    void dlaKazdejCzesci(int czesci, const Czesc &czesc) const
    {
        const qsizetype n = m_obiekty.size();
        runParts(czesci, [&](int k) { czesc(k, n * k / czesci, n * (k + 1) / czesci); });
    }

    // Sets the flag of every record to test(k, obiekt) (k: the part, for per-thread state) on every core,
    // without telling the owner; true when any flag changed. The caller then drops the list of visible
    // records once, on its own thread.
    template <Odczyt odczyt = Odczyt::Wartosci, typename Test>
    bool ustawWidocznoscWszystkich(int czesci, const Test &test)
    {
        std::vector<unsigned char> zmiany(size_t(czesci), 0);
        dlaKazdejCzesci(czesci, [&](int k, qsizetype od, qsizetype doPozycji) {
            bool zmiana = false;
            dlaObiektow<odczyt>(od, doPozycji, [&](TObiektQZ *o) {
                const int widoczny = test(k, *o);
                if (o->m_widoczny != widoczny) {
                    o->m_widoczny = widoczny;
                    zmiana = true;
                }
            });
            zmiany[size_t(k)] = zmiana;
        });
        return std::find(zmiany.begin(), zmiany.end(), 1) != zmiany.end();
    }

    // The position of the first record in list order for which test(k, obiekt) holds, searched on every
    // core; -1 when none. A part stops at its first hit, or once an earlier part has one.
    template <typename Test>
    qsizetype znajdzPierwszy(int czesci, const Test &test) const
    {
        const qsizetype n = m_obiekty.size();
        std::atomic<qsizetype> pierwszy{n};
        dlaKazdejCzesci(czesci, [&](int k, qsizetype od, qsizetype doPozycji) {
            qsizetype i = od;
            dlaObiektow(od, doPozycji, [&](const TObiektQZ *o) {
                if ((i & 255) == 0 && pierwszy.load(std::memory_order_relaxed) < od)
                    return false;
                if (test(k, *o)) {
                    qsizetype dotad = pierwszy.load();
                    while (i < dotad && !pierwszy.compare_exchange_weak(dotad, i)) {
                    }
                    return false;
                }
                ++i;
                return true;
            });
        });
        return pierwszy.load() < n ? pierwszy.load() : -1;
    }

    // Runs a pass over the records; over a large catalogue, on another thread while Czekanie is called.
    void wykonajPrzebieg(const std::function<void()> &przebieg);
    void sortujTeraz();

    void ZbudujSchemat();
    void ZbudujIndeksAtrybutow();
    void indeksujNumer(TObiektQZ *obiekt);
    void przebudujIndeksNumerow() const;
    TObiektQZ *szukajNumeruPoKolei(int numer) const;
    std::vector<bool> zajeteNumeryDo(int granica) const;

    QList<TObiektQZ *> m_obiekty;
    std::vector<int> m_pozycjeAtrybutow;
    mutable QHash<int, TObiektQZ *> m_poNumerze;
    mutable QSet<int> m_powtorzoneNumery;
    mutable QList<TObiektQZ *> m_widoczne;
    mutable bool m_widoczneAktualne = false;
};

inline void TObiektQZ::UstawWidocznosc(int widoczny)
{
    if (m_widoczny == widoczny)
        return;
    m_widoczny = widoczny;
    if (Wlasciciel)
        Wlasciciel->UniewaznijWidoczne();
}
