#include "core/TObiektyQZ.h"

#include "core/Funkcjegeo.h"
#include "core/Porownanie.h"
#include "core/RangiTekstow.h"
#include "platform/CutText.h"
#include "platform/OrderedParallel.h"

#include <QCollator>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <deque>
#include <limits>

TObiektyQZ::TObiektyQZ()
{
    ZbudujSchemat();
}

TObiektyQZ::~TObiektyQZ()
{
    qDeleteAll(m_obiekty);
}

void TObiektyQZ::ZbudujIndeksAtrybutow()
{
    int najwyzszy = 0;
    for (const TOpisAtr &a : Atrybuty)
        najwyzszy = std::max(najwyzszy, a.Id);
    m_pozycjeAtrybutow.assign(size_t(najwyzszy) + 1, -1);
    for (int i = int(Atrybuty.size()) - 1; i >= 0; --i)
        m_pozycjeAtrybutow[size_t(Atrybuty[size_t(i)].Id)] = i;
}

TOpisAtr *TObiektyQZ::ZnajdzAtrybut(int id)
{
    const int pozycja = PozycjaAtrybutu(id);
    return pozycja < 0 ? nullptr : &Atrybuty[size_t(pozycja)];
}

const TOpisAtr *TObiektyQZ::ZnajdzAtrybut(int id) const
{
    const int pozycja = PozycjaAtrybutu(id);
    return pozycja < 0 ? nullptr : &Atrybuty[size_t(pozycja)];
}

// ---- records ----

int TObiektyQZ::LiczbaObiektow(bool tylkoWidoczne) const
{
    return int(tylkoWidoczne ? WidoczneObiekty().size() : m_obiekty.size());
}

TObiektQZ *TObiektyQZ::PobierzObiekt(int pozycja, bool tylkoWidoczne) const
{
    const QList<TObiektQZ *> &obiekty = tylkoWidoczne ? WidoczneObiekty() : m_obiekty;
    return pozycja >= 0 && pozycja < obiekty.size() ? obiekty[pozycja] : nullptr;
}

const QList<TObiektQZ *> &TObiektyQZ::WidoczneObiekty() const
{
    if (m_widoczneAktualne)
        return m_widoczne;
    m_widoczne.clear();
    m_widoczne.reserve(m_obiekty.size());
    for (TObiektQZ *o : m_obiekty) {
        if (o->Widoczny() != 0) {
            o->m_pozycjaWsrodWidocznych = int(m_widoczne.size());
            m_widoczne.append(o);
        } else {
            o->m_pozycjaWsrodWidocznych = -1;
        }
    }
    m_widoczneAktualne = true;
    return m_widoczne;
}

int TObiektyQZ::PozycjaWsrodWidocznych(int numer) const
{
    const QList<TObiektQZ *> &widoczne = WidoczneObiekty();
    if (m_powtorzoneNumery.contains(numer)) {
        for (qsizetype i = 0; i < widoczne.size(); ++i) {
            if (widoczne[i]->Numer == numer)
                return int(i);
        }
        return -1;
    }
    const TObiektQZ *obiekt = ZnajdzObiekt(numer);
    return obiekt && obiekt->Widoczny() != 0 ? obiekt->m_pozycjaWsrodWidocznych : -1;
}

void TObiektyQZ::indeksujNumer(TObiektQZ *obiekt)
{
    // One look-up: a number not yet indexed comes in with no record.
    TObiektQZ *&zapisany = m_poNumerze[obiekt->Numer];
    if (!zapisany)
        zapisany = obiekt;
    else if (zapisany != obiekt)
        m_powtorzoneNumery.insert(obiekt->Numer);
}

void TObiektyQZ::przebudujIndeksNumerow() const
{
    m_poNumerze.clear();
    m_powtorzoneNumery.clear();
    for (TObiektQZ *o : m_obiekty) {
        if (m_poNumerze.contains(o->Numer))
            m_powtorzoneNumery.insert(o->Numer);
        else
            m_poNumerze.insert(o->Numer, o);
    }
}

TObiektQZ *TObiektyQZ::szukajNumeruPoKolei(int numer) const
{
    for (TObiektQZ *o : m_obiekty) {
        if (o->Numer == numer)
            return o;
    }
    return nullptr;
}

TObiektQZ *TObiektyQZ::ZnajdzObiekt(int numer) const
{
    // Numbers met more than once (a hand-edited file) are looked up in list order.
    if (m_powtorzoneNumery.contains(numer))
        return szukajNumeruPoKolei(numer);
    TObiektQZ *trafiony = m_poNumerze.value(numer);
    if (trafiony && trafiony->Numer == numer)
        return trafiony;
    // A number changed after its record was added: look again and index anew.
    trafiony = szukajNumeruPoKolei(numer);
    if (trafiony || m_poNumerze.contains(numer))
        przebudujIndeksNumerow();
    return trafiony;
}

// Which of the numbers 1 .. granica records hold (index = number).
std::vector<bool> TObiektyQZ::zajeteNumeryDo(int granica) const
{
    std::vector<bool> zajete(size_t(granica) + 1, false);
    for (const TObiektQZ *o : m_obiekty) {
        if (o->Numer >= 1 && o->Numer <= granica)
            zajete[size_t(o->Numer)] = true;
    }
    return zajete;
}

int TObiektyQZ::NadajNumer()
{
    if (OstatniNumer < std::numeric_limits<int>::max())
        return ++OstatniNumer;
    // n records leave at least one of 1 .. n+1 free.
    const int granica = int(std::min<qsizetype>(m_obiekty.size() + 1, std::numeric_limits<int>::max()));
    const std::vector<bool> zajete = zajeteNumeryDo(granica);
    int numer = 1;
    while (numer < granica && zajete[size_t(numer)])
        ++numer;
    return numer;
}

void TObiektyQZ::ZarezerwujObiekty(qsizetype liczba)
{
    m_obiekty.reserve(liczba);
    m_poNumerze.reserve(liczba);
}

int TObiektyQZ::NumerujPowtorzone()
{
    dlaKazdegoObiektu([this](const TObiektQZ *o) { OstatniNumer = std::max(OstatniNumer, o->Numer); });
    // Right after the records were added the index is exact: no number met twice, none to renumber.
    if (m_powtorzoneNumery.isEmpty() && m_poNumerze.size() == m_obiekty.size())
        return 0;
    QSet<int> widziane;
    widziane.reserve(m_obiekty.size());
    std::vector<TObiektQZ *> powtorzone;
    for (TObiektQZ *o : m_obiekty) {
        if (widziane.contains(o->Numer))
            powtorzone.push_back(o);
        else
            widziane.insert(o->Numer);
    }
    if (powtorzone.empty())
        return 0;

    // Past the largest number the free numbers are handed out from 1 up, in one pass.
    std::vector<bool> zajete;
    int wolny = 1;
    for (TObiektQZ *o : powtorzone) {
        if (OstatniNumer < std::numeric_limits<int>::max()) {
            o->Numer = ++OstatniNumer;
            continue;
        }
        if (zajete.empty())
            zajete = zajeteNumeryDo(int(std::min<qsizetype>(m_obiekty.size() + 1, std::numeric_limits<int>::max())));
        while (zajete[size_t(wolny)])
            ++wolny;
        zajete[size_t(wolny)] = true;
        o->Numer = wolny;
    }
    przebudujIndeksNumerow();
    UniewaznijWidoczne();
    return int(powtorzone.size());
}

void TObiektyQZ::wykonajPrzebieg(const std::function<void()> &przebieg)
{
    if (!Czekanie || !CzyDuzy()) {
        przebieg();
        return;
    }
    runInOrder<bool>(
        1, 1, 1,
        [&przebieg](size_t) {
            przebieg();
            return true;
        },
        [](size_t, bool &) { return true; }, Czekanie);
}

int TObiektyQZ::przygotujCzesci() const
{
    // Below this a pass takes a few milliseconds: not worth the threads.
    if (!CzyDuzy())
        return 1;
    const int watki = Watki > 0 ? Watki : threadsForAllCores();
    // The money pattern is made on first use and only read after that.
    if (watki > 1)
        FormatujKwote(0);
    return watki;
}

TObiektQZ *TObiektyQZ::DodajObiekt(std::unique_ptr<TObiektQZ> obiekt)
{
    TObiektQZ *dodany = obiekt.release();
    dodany->Wlasciciel = this;
    m_obiekty.append(dodany);
    indeksujNumer(dodany);
    UniewaznijWidoczne();
    return dodany;
}

void TObiektyQZ::UsunObiekt(TObiektQZ *obiekt)
{
    if (!obiekt)
        return;
    const qsizetype pozycja = m_obiekty.indexOf(obiekt);
    if (pozycja < 0)
        return;
    m_obiekty.removeAt(pozycja);
    UniewaznijWidoczne();
    auto it = m_poNumerze.find(obiekt->Numer);
    if (it != m_poNumerze.end() && it.value() == obiekt)
        m_poNumerze.erase(it);
    delete obiekt;
}

void TObiektyQZ::WyczyscObiekty()
{
    qDeleteAll(m_obiekty);
    m_obiekty.clear();
    UniewaznijWidoczne();
    m_poNumerze.clear();
    m_powtorzoneNumery.clear();
}

// ---- duplicate check and distinct values ----

bool TObiektyQZ::SprawdzDuplikat(int numer, const QString &uid, const QString &tytul, const QString &autor,
                                 bool &duplikatId, bool &duplikatAutorTytul) const
{
    duplikatId = false;
    duplikatAutorTytul = false;
    // The display text of a text attribute is its stored text: compare it in place, without a copy.
    const auto pokazywanaJakZapisana = [this](int id) {
        const TOpisAtr *a = ZnajdzAtrybut(id);
        return !a || (a->Rodzaj != RodzajAtrybutu::Kwota && a->Rodzaj != RodzajAtrybutu::Logiczny);
    };
    const bool wprost = pokazywanaJakZapisana(1) && pokazywanaJakZapisana(2) && pokazywanaJakZapisana(4);
    struct Bufory {
        QString id, autor, tytul;
    };
    const auto wartosc = [wprost](const TObiektQZ &o, int id, QString &bufor) -> QStringView {
        if (wprost)
            return o.Wartosc(id);
        bufor = o.FormatujWartosc(id);
        return bufor;
    };
    const auto maToSamoId = [&](const TObiektQZ &o, Bufory &b) {
        return !uid.isEmpty() && wartosc(o, 1, b.id) == uid;
    };
    const auto maTegoAutoraITytul = [&](const TObiektQZ &o, Bufory &b) {
        const QStringView jegoAutor = wartosc(o, 4, b.autor);
        const QStringView jegoTytul = wartosc(o, 2, b.tytul);
        return !jegoAutor.isEmpty() && !jegoTytul.isEmpty() && jegoAutor == autor && jegoTytul == tytul;
    };

    const int czesci = przygotujCzesci();
    std::vector<Bufory> bufory(static_cast<size_t>(czesci));
    const qsizetype pierwszy = znajdzPierwszy(czesci, [&](int k, const TObiektQZ &o) {
        Bufory &b = bufory[size_t(k)];
        return o.Numer != numer && (maToSamoId(o, b) || maTegoAutoraITytul(o, b));
    });
    if (pierwszy < 0)
        return false;
    // The first such record decides, its own ID first, as one walk in list order would.
    if (maToSamoId(*m_obiekty[pierwszy], bufory.front()))
        duplikatId = true;
    else
        duplikatAutorTytul = true;
    return true;
}

namespace {

// The distinct texts of one part of a catalogue's values, numbered in the order first met. Each is copied
// once, when first met: the copies lie close together, where the records' own texts are spread over the whole
// memory (each look-up compares with the text kept). Each text is hashed once, for both.
struct KawalkiCzesci {
    RozneTeksty rozne;
    std::deque<QString> kopie;

    void dodaj(QStringView tekst)
    {
        const std::size_t skrot = RozneTeksty::Skrot(tekst);
        if (rozne.Zawiera(tekst, skrot))
            return;
        kopie.push_back(tekst.toString());
        rozne.Numer(kopie.back(), skrot);
    }
};

// The first character as a reader sees it: a pair of surrogates, a letter with its combining marks, a
// flag. Only the start of the text is looked at.
QStringView pierwszaLitera(QStringView tekst)
{
    if (tekst.size() < 2 || (!tekst[0].isSurrogate() && tekst[0] != u'\r' && tekst[1].unicode() < 0x300))
        return tekst.left(1);
    QTextBoundaryFinder granice(QTextBoundaryFinder::Grapheme, tekst.left(64));
    const qsizetype koniec = granice.toNextBoundary();
    return tekst.left(koniec > 0 ? koniec : 1);
}

// Adds the pieces of one display value split at ';' (quoted pieces as RozdzielLinie reads them), trimmed,
// without the empty ones; their first letters only when tylkoLitery, else at most najdluzszy characters of each.
void dodajKawalki(KawalkiCzesci &rozne, QStringView wartosc, bool tylkoLitery, qsizetype najdluzszy,
                  QStringList &kawalki)
{
    const auto dodajKawalek = [&](QStringView kawalek) {
        kawalek = ObetnijBiale(kawalek);
        if (kawalek.isEmpty())
            return;
        if (tylkoLitery)
            rozne.dodaj(pierwszaLitera(kawalek));
        else
            rozne.dodaj(najdluzszy > 0 ? CutText::start(kawalek, najdluzszy) : kawalek);
    };
    const QStringView przycieta = ObetnijBiale(wartosc);
    if (przycieta.contains(QLatin1Char('"'))) {
        RozdzielLinie(przycieta.toString(), QLatin1Char(';'), kawalki);
        for (const QString &kawalek : std::as_const(kawalki))
            dodajKawalek(kawalek);
        return;
    }
    qsizetype od = 0;
    for (;;) {
        const qsizetype srednik = przycieta.indexOf(QLatin1Char(';'), od);
        dodajKawalek(przycieta.mid(od, (srednik < 0 ? przycieta.size() : srednik) - od));
        if (srednik < 0)
            return;
        od = srednik + 1;
    }
}

}

void TObiektyQZ::ZbierzWartosci(int id, QStringList &cel, int tryb, qsizetype najdluzszy) const
{
    // Distinct exact texts first, in the order met; most values repeat across a catalogue. Each part
    // collects its own, joined in part order: the first of a text stays where the whole list meets it.
    const int pozycja = PozycjaAtrybutu(id);
    const int czesci = przygotujCzesci();
    std::vector<KawalkiCzesci> wCzesciach(static_cast<size_t>(czesci));
    dlaKazdejCzesci(czesci, [&](int k, qsizetype od, qsizetype doPozycji) {
        KawalkiCzesci &rozne = wCzesciach[size_t(k)];
        QStringList kawalki;
        // Two buffers in turn: the previous value stays readable while the next one is formatted.
        QString bufory[2];
        int bufor = 0;
        QStringView poprzedniaWartosc;
        bool pierwsza = true;
        dlaObiektow(od, doPozycji, [&](const TObiektQZ *o) {
            const QStringView wartosc = Porownanie::WartoscWyswietlana(*o, pozycja, bufory[bufor]);
            if (!pierwsza && wartosc == poprzedniaWartosc)
                return;
            pierwsza = false;
            poprzedniaWartosc = wartosc;
            bufor ^= 1;
            dodajKawalki(rozne, wartosc, tryb != 1, najdluzszy, kawalki);
        });
    });

    // Then ranked in the locale's case-insensitive order on every core; of texts equal in that order the
    // first met stays.
    std::vector<RozneTeksty> zbiory;
    zbiory.reserve(wCzesciach.size());
    for (KawalkiCzesci &czesc : wCzesciach)
        zbiory.push_back(std::move(czesc.rozne));
    QCollator kolator = Porownanie::KopiaKolatora(Porownanie::KolatorUzytkownika());
    kolator.setCaseSensitivity(Qt::CaseInsensitive);
    std::uint32_t liczbaRang = 0;
    const std::vector<std::vector<std::uint32_t>> rangi = NadajRangi(zbiory, kolator, czesci, liczbaRang);
    std::vector<QStringView> pierwszeWRangach(liczbaRang);
    std::vector<unsigned char> zajete(liczbaRang, 0);
    for (size_t k = 0; k < zbiory.size(); ++k) {
        for (std::uint32_t i = 0; i < zbiory[k].Liczba(); ++i) {
            const std::uint32_t ranga = rangi[k][i];
            if (!zajete[ranga]) {
                zajete[ranga] = 1;
                pierwszeWRangach[ranga] = zbiory[k].Tekst(i);
            }
        }
    }
    cel.clear();
    cel.reserve(qsizetype(liczbaRang));
    for (QStringView tekst : pierwszeWRangach)
        cel.append(tekst.toString());
}

// ---- navigation ----

int TObiektyQZ::ZnajdzWidocznyPrzed(const TObiektQZ *obiekt) const
{
    if (!obiekt)
        return -1;
    int zapamietany = -1;
    for (const TObiektQZ *o : m_obiekty) {
        if (o->Numer == obiekt->Numer)
            return zapamietany;
        if (o->Widoczny() != 0)
            zapamietany = o->Numer;
    }
    return -1;
}

int TObiektyQZ::ZnajdzNastepnyWidoczny(const TObiektQZ *obiekt) const
{
    if (!obiekt || LiczbaObiektow(true) <= 1)
        return -1;
    const qsizetype pozycja = m_obiekty.indexOf(const_cast<TObiektQZ *>(obiekt));
    if (pozycja < 0)
        return -1;
    for (qsizetype i = pozycja + 1; i < m_obiekty.size(); ++i) {
        if (m_obiekty[i]->Widoczny() != 0)
            return m_obiekty[i]->Numer;
    }
    return -1;
}

int TObiektyQZ::ZnajdzPoprzedniWidoczny(const TObiektQZ *obiekt) const
{
    if (!obiekt || LiczbaObiektow(true) <= 1)
        return -1;
    const qsizetype pozycja = m_obiekty.indexOf(const_cast<TObiektQZ *>(obiekt));
    if (pozycja <= 0)
        return -1;
    for (qsizetype i = pozycja - 1; i >= 0; --i) {
        if (m_obiekty[i]->Widoczny() != 0)
            return m_obiekty[i]->Numer;
    }
    return -1;
}

// ---- fill operations ----

void TObiektyQZ::WypelnijListeAtrybutow(ListaPozycji &cel, bool wyczysc) const
{
    if (wyczysc)
        cel.clear();
    for (const TOpisAtr &a : Atrybuty)
        cel.append({a.Etykieta, a.Id});
}

void TObiektyQZ::WypelnijPolaZapisu(ListaPozycji &cel, bool wyczysc) const
{
    if (wyczysc)
        cel.clear();
    for (const TOpisAtr &a : Atrybuty) {
        if (a.Zapisywany != 0)
            cel.append({a.Nazwa, a.Id});
    }
}

void TObiektyQZ::WypelnijKolumnyDomyslne(ListaKolumn &cel, bool wyczysc) const
{
    if (wyczysc)
        cel.clear();
    cel.append({QStringLiteral("LP"), 40, -1, true});
    for (const TOpisAtr &a : Atrybuty)
        cel.append({a.Etykieta, a.Szerokosc, a.Id, true});
}
