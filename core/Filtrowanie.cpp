/*
 * Decides which catalogue records are visible, in three ways: a full filter of status conditions
 * and condition rows, a quick filter chosen by a numeric code, or a search of one attribute by a
 * lower-cased mask. PrzygotowanyFiltr converts a DGFiltr once, so each record test afterwards only
 * compares. ZastosujFiltr builds one prepared filter per part from przygotujCzesci, and the lambda
 * for part k uses only its own, because Spelnia writes into mutable buffers. All three passes run
 * through wykonajPrzebieg and ustawWidocznoscWszystkich, and call UniewaznijWidoczne only when
 * that pass reports a change.
 */
#include "core/Filtrowanie.h"

#include "core/Maska.h"
#include "core/Porownanie.h"
#include "core/TObiektyQZ.h"

#include <optional>

using namespace Porownanie;

namespace {

// A value counts as set when the record's text for that attribute id is not empty.
bool jestUstawiony(const TObiektQZ &o, int id)
{
    return !o.Wartosc(id).isEmpty();
}

// True when either of the two ids holds a value; quick-filter code 1 and the WypozyczoneKomus
// status condition both use this test.
bool wypozyczoneKomus(const TObiektQZ &o)
{
    return jestUstawiony(o, 22) || jestUstawiony(o, 23);
}

bool pozyczoneOdKogos(const TObiektQZ &o)
{
    return jestUstawiony(o, 25) || jestUstawiony(o, 24);
}

bool sprzedane(const TObiektQZ &o)
{
    return jestUstawiony(o, 200) || jestUstawiony(o, 201) || jestUstawiony(o, 202);
}

// A status condition; the status is looked at only when the condition asks for it.
template <typename Test>
bool spelniaStan(int tryb, const TObiektQZ &o, Test ma)
{
    // Any mode other than Tak or Nie keeps the record, whatever its status.
    switch (tryb) {
    case TrybStanu::Tak: return ma(o);
    case TrybStanu::Nie: return !ma(o);
    default: return true;
    }
}

bool maZdjecia(const TObiektQZ &o)
{
    return !o.Zdjecia.isEmpty();
}

bool maDokumenty(const TObiektQZ &o)
{
    return !o.Dokumenty.isEmpty();
}

// The filter made ready once for a pass over many records: texts lower-cased, masks read, typed operands
// converted.
class PrzygotowanyFiltr
{
public:
    // Each condition becomes one Wiersz, in the same order. A condition whose attribute is -1 is
    // kept but marked skipped, so it is never tested. The operand is lower-cased once, here.
    // Ordering operators get a WarunekTekstowy built from the catalogue and the attribute.
    // Contains operators get a mask with '*' on both sides, so "abc" becomes "*abc*". Puste and
    // Niepuste need neither.
    PrzygotowanyFiltr(const TObiektyQZ &katalog, const DGFiltr &filtr)
        : m_filtr(filtr)
    {
        for (const WarunekFiltru &w : filtr.Warunki) {
            Wiersz wiersz;
            wiersz.op = w.Operator;
            wiersz.pominiety = w.Atrybut == -1;
            wiersz.pozycja = katalog.PozycjaAtrybutu(w.Atrybut);
            if (!wiersz.pominiety) {
                QString tekst;
                MaleLitery(w.Tekst, tekst);
                // spelniaWiersz dereferences warunek for exactly the five operators from Wiekszy
                // to MniejszyRowny, so those operators must lie inside this range for their
                // optional to be filled.
                if (w.Operator >= OperatorFiltru::Wiekszy && w.Operator <= OperatorFiltru::MniejszyRowny)
                    wiersz.warunek.emplace(katalog, w.Atrybut, tekst);
                else if (w.Operator == OperatorFiltru::Zawiera || w.Operator == OperatorFiltru::NieZawiera)
                    wiersz.maska.emplace(QString(QLatin1Char('*') + tekst + QLatin1Char('*')));
            }
            m_wiersze.push_back(std::move(wiersz));
        }
    }

    // The status conditions are tested first, then the rows in order. The first failure returns
    // false, so no later condition is evaluated for that record.
    bool Spelnia(const TObiektQZ &o) const
    {
        if (!spelniaStan(m_filtr.Zdjecia, o, maZdjecia) || !spelniaStan(m_filtr.Dokumenty, o, maDokumenty)
            || !spelniaStan(m_filtr.WypozyczoneKomus, o, wypozyczoneKomus)
            || !spelniaStan(m_filtr.PozyczoneOdKogos, o, pozyczoneOdKogos)
            || !spelniaStan(m_filtr.Sprzedane, o, sprzedane))
            return false;
        for (const Wiersz &w : m_wiersze) {
            if (!w.pominiety && !spelniaWiersz(w, o))
                return false;
        }
        return true;
    }

private:
    // One prepared condition row. warunek is filled only for the ordering operators and maska only
    // for Zawiera and NieZawiera; a skipped row holds neither.
    struct Wiersz {
        int op = 0;
        int pozycja = -1;
        bool pominiety = true;
        std::optional<WarunekTekstowy> warunek;
        std::optional<Maska> maska;
    };

    // Unknown operators let the record pass. Puste and Niepuste look only at the displayed value,
    // so they ignore the lower-cased operand.
    bool spelniaWiersz(const Wiersz &w, const TObiektQZ &o) const
    {
        switch (w.op) {
        case OperatorFiltru::Wiekszy: return w.warunek->Porownaj(o) > 0;
        case OperatorFiltru::Mniejszy: return w.warunek->Porownaj(o) < 0;
        case OperatorFiltru::Rowny: return w.warunek->Porownaj(o) == 0;
        case OperatorFiltru::WiekszyRowny: return w.warunek->Porownaj(o) >= 0;
        case OperatorFiltru::MniejszyRowny: return w.warunek->Porownaj(o) <= 0;
        case OperatorFiltru::Zawiera:
        case OperatorFiltru::NieZawiera:
            // The displayed value is lower-cased into m_maleLitery, and the match result is
            // compared with whether the operator is Zawiera, so one mask serves both operators.
            // Both buffers are mutable members, so one prepared filter must not be used by two
            // threads at once.
            MaleLitery(WartoscWyswietlana(o, w.pozycja, m_bufor), m_maleLitery);
            return w.maska->Pasuje(m_maleLitery) == (w.op == OperatorFiltru::Zawiera);
        case OperatorFiltru::Puste: return WartoscWyswietlana(o, w.pozycja, m_bufor).isEmpty();
        case OperatorFiltru::Niepuste: return !WartoscWyswietlana(o, w.pozycja, m_bufor).isEmpty();
        default: return true;
        }
    }

    // The filter is held by reference, so the DGFiltr must outlive the prepared filter. In this
    // file that is the catalogue's Filtr, or the caller's argument, both alive for the whole call.
    const DGFiltr &m_filtr;
    std::vector<Wiersz> m_wiersze;
    mutable QString m_bufor;
    mutable QString m_maleLitery;
};

// The rule of a quick-filter code; codes outside 1 to 10 keep every record.
bool spelniaSzybkiFiltr(const TObiektQZ &o, int kod)
{
    // Codes 7 and 8, 4 and 9, and 3 and 10 are complements of one another.
    switch (kod) {
    case 1: return wypozyczoneKomus(o);
    case 2: return pozyczoneOdKogos(o);
    case 3: return sprzedane(o);
    case 4: return jestUstawiony(o, 41);
    case 5: return maZdjecia(o);
    case 6: return maDokumenty(o);
    case 7: return jestUstawiony(o, 28);
    case 8: return !jestUstawiony(o, 28);
    case 9: return !jestUstawiony(o, 41);
    case 10: return !sprzedane(o);
    default: return true;
    }
}

}

bool SpelniaFiltr(const TObiektQZ &obiekt, const DGFiltr &filtr)
{
    // The filter is prepared for a single record, so each call repeats the lower-casing and the
    // mask setup; the passes over the whole catalogue prepare it only once per part.
    return PrzygotowanyFiltr(*obiekt.Wlasciciel, filtr).Spelnia(obiekt);
}

void TObiektyQZ::ZastosujFiltr()
{
    // One prepared filter per thread: it keeps buffers and collators of its own.
    const int czesci = przygotujCzesci();
    // Part k of the pass reads filtry[k], so there must be exactly one prepared filter for each
    // part counted by przygotujCzesci.
    std::vector<PrzygotowanyFiltr> filtry;
    filtry.reserve(static_cast<size_t>(czesci));
    for (int k = 0; k < czesci; ++k)
        filtry.emplace_back(*this, Filtr);
    bool zmiana = false;
    // zmiana is captured by reference and set inside the pass. The visible list is invalidated
    // only afterwards, and only when some record's visibility changed.
    wykonajPrzebieg([&] {
        zmiana = ustawWidocznoscWszystkich(
            czesci, [&filtry](int k, const TObiektQZ &o) { return filtry[size_t(k)].Spelnia(o) ? 1 : 0; });
    });
    if (zmiana)
        UniewaznijWidoczne();
}

void TObiektyQZ::ZastosujSzybkiFiltr(int kod)
{
    const int czesci = przygotujCzesci();
    bool zmiana = false;
    wykonajPrzebieg([&] {
        // The quick filters test whether values are set, and the photo and document lists.
        zmiana = ustawWidocznoscWszystkich<Odczyt::CzyUstawione>(
            czesci, [kod](int, const TObiektQZ &o) { return spelniaSzybkiFiltr(o, kod) ? 1 : 0; });
    });
    if (zmiana)
        UniewaznijWidoczne();
}

// The mask and the displayed value are both lower-cased, so the match ignores letter case. With
// reset false, a record that is already hidden stays hidden, so repeated searches narrow the
// visible set. With wieleWartosci, the mask is also tried with "*; " and with "*;" put before it,
// for values that hold several entries joined by semicolons.
void TObiektyQZ::SzukajWedlugMaski(int id, const QString &maska, bool reset, bool wieleWartosci)
{
    QString m;
    MaleLitery(maska, m);
    // The masks only read; the buffers are per thread.
    const Maska calosc(m);
    const Maska poSrednikuISpacji(QString(QStringLiteral("*; ") + m));
    const Maska poSredniku(QString(QStringLiteral("*;") + m));
    const int pozycja = PozycjaAtrybutu(id);

    struct Bufory {
        QString wyswietlana;
        QString maleLitery;
    };
    const int czesci = przygotujCzesci();
    // Parts have one pair of buffers each, indexed by k like the filters in ZastosujFiltr, because
    // sprawdz writes into them.
    std::vector<Bufory> bufory(static_cast<size_t>(czesci));
    const auto sprawdz = [&](int k, const TObiektQZ &o) {
        // Returning 0 for a hidden record keeps it hidden without reading its value.
        if (!reset && o.Widoczny() == 0)
            return 0;
        Bufory &b = bufory[size_t(k)];
        MaleLitery(WartoscWyswietlana(o, pozycja, b.wyswietlana), b.maleLitery);
        bool pasuje = calosc.Pasuje(b.maleLitery);
        if (!pasuje && wieleWartosci)
            pasuje = poSrednikuISpacji.Pasuje(b.maleLitery) || poSredniku.Pasuje(b.maleLitery);
        return pasuje ? 1 : 0;
    };
    bool zmiana = false;
    wykonajPrzebieg([&] { zmiana = ustawWidocznoscWszystkich(czesci, sprawdz); });
    if (zmiana)
        UniewaznijWidoczne();
}
