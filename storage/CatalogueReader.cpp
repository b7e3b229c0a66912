// Reading the data file into the catalogue.
#include "storage/DMModule.h"

#include "core/TObiektyQZ.h"
#include "storage/Cryptograph.h"

#include "platform/OrderedParallel.h"
#include "storage/CzytaniePorcjami.h"
#include "storage/ZnakiXml.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using namespace OdczytPliku;

// Shows the progress window for its lifetime.
class PokazanyPostep
{
public:
    explicit PokazanyPostep(const OknoPostepu &okno) : m_okno(okno)
    {
        if (m_okno.Pokaz)
            m_okno.Pokaz();
    }
    ~PokazanyPostep()
    {
        if (m_okno.Zamknij)
            m_okno.Zamknij();
    }
    PokazanyPostep(const PokazanyPostep &) = delete;
    PokazanyPostep &operator=(const PokazanyPostep &) = delete;

    void ustaw(int wartosc, int razem) const
    {
        if (m_okno.UstawPostep)
            m_okno.UstawPostep(1, wartosc, razem);
    }

private:
    const OknoPostepu &m_okno;
};

// The bar moves every so many records, so that drawing it costs the read nothing noticeable.
constexpr int krokPostepu = 500;

// After a read no record number may lie above the last number handed out, and no number is held twice:
// a record whose number an earlier one holds gets a fresh number and the catalogue needs saving.
class PorzadkowanieNumerow
{
public:
    explicit PorzadkowanieNumerow(TObiektyQZ *kolekcja) : m_kolekcja(kolekcja) {}
    ~PorzadkowanieNumerow()
    {
        if (m_kolekcja->NumerujPowtorzone() > 0)
            m_kolekcja->UstawZmiane(true);
    }
    PorzadkowanieNumerow(const PorzadkowanieNumerow &) = delete;
    PorzadkowanieNumerow &operator=(const PorzadkowanieNumerow &) = delete;

private:
    TObiektyQZ *m_kolekcja;
};

}

namespace {

// The whole file; false when it cannot be read.
bool czytajPlik(const QString &sciezka, QByteArray &bufor)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return false;
    bufor = plik.readAll();
    return plik.error() == QFileDevice::NoError;
}

// A plain file begins with "<Baza"; anything else is taken for a protected one.
bool zabezpieczony(const QByteArray &poczatek)
{
    return poczatek[1] != 'B' || poczatek[2] != 'a';
}

// How far the start of the file is searched for the Obiekty start tag before it is read as one document.
constexpr qsizetype najdluzszyPoczatek = qsizetype(1) << 20;

}

bool TDM::WczytajBaze(const QString &sciezka, TObiektyQZ *kolekcja)
{
    if (!kolekcja)
        return false;
    // Every open starts plain: a failed one must not leave the previous file's password in force.
    Haslo.clear();
    CzytanyWPorcjach = false;

    // Taken before the bytes are read: a change made while reading then shows at the next save.
    const StanPliku stan = stanPliku(sciezka);
    // A pipe or a device is no data file, and opening one would wait for a writer.
    if (stan.rozmiar < 0)
        return false;
    const QByteArray nazwaKorzenia = "Baza" + kolekcja->NazwaKolekcji.toUtf8();
    QString haslo;
    bool zapytany = false;
    {
        ZrodloPliku zrodlo(sciezka);
        if (!zrodlo.otwarte())
            return false;
        if (zrodlo.rozmiar() >= 2 * RozmiarPorcji) {
            const WynikWPorcjach wynik = wczytajStrumieniem(zrodlo, nazwaKorzenia, stan, kolekcja, haslo, zapytany);
            if (wynik != WynikWPorcjach::JakoDokument)
                return wynik == WynikWPorcjach::Wczytany;
        }
    }

    // As one document, from the file read again whole; a password already typed is not asked again.
    QByteArray bufor;
    if (!czytajPlik(sciezka, bufor) || bufor.size() < 11)
        return false;
    if (!zabezpieczony(bufor))
        haslo.clear();
    else if ((!zapytany && (!ZapytajOHaslo || !ZapytajOHaslo(haslo))) || !OdszyfrujBajty(haslo, bufor))
        return false;
    return wczytajJakoDokument(bufor, nazwaKorzenia, haslo, stan, kolekcja);
}

TDM::WynikWPorcjach TDM::wczytajStrumieniem(ZrodloPliku &zrodlo, const QByteArray &nazwaKorzenia,
                                            const StanPliku &stan, TObiektyQZ *kolekcja, QString &haslo,
                                            bool &zapytany)
{
    const qsizetype rozmiarPorcji = std::max<qsizetype>(RozmiarPorcji, 1);
    // The start of the file: enough to tell a protected file, then on to the Obiekty start tag.
    Poczatek poczatek;
    const auto doczytaj = [&zrodlo, &poczatek, rozmiarPorcji] {
        const qsizetype byla = poczatek.tekst.size();
        poczatek.tekst.resize(byla + rozmiarPorcji);
        const qint64 n = zrodlo.czytaj(poczatek.tekst.data() + byla, rozmiarPorcji);
        poczatek.tekst.resize(byla + std::max<qint64>(n, 0));
        return n > 0;
    };
    while (poczatek.tekst.size() < 11 && doczytaj()) {
    }
    if (poczatek.tekst.size() < 11)
        return WynikWPorcjach::Niewczytany;
    if (zabezpieczony(poczatek.tekst)) {
        zapytany = true;
        if (!ZapytajOHaslo || !ZapytajOHaslo(haslo) || haslo.isEmpty())
            return WynikWPorcjach::Niewczytany;
        zrodlo.ustawKlucz(KluczHasla(haslo), poczatek.tekst.data(), poczatek.tekst.size());
    }
    for (;;) {
        const WynikPoczatku wynik = ZnajdzOtwarcie(poczatek);
        if (wynik == WynikPoczatku::Znaleziony)
            break;
        if (wynik == WynikPoczatku::InnyUklad || poczatek.tekst.size() > najdluzszyPoczatek || !doczytaj())
            return WynikWPorcjach::JakoDokument;
    }

    // The numbers of the start tags, for the window; the end of the file confirms them.
    int ostatni = 11000;
    int liczba = 0;
    {
        UkladPliku wstepny;
        if (!SprawdzUklad(poczatek, "</Obiekty></" + nazwaKorzenia + ">", nazwaKorzenia, wstepny)
            || (wstepny.korzen.attribute("ID") && !czytajAtrybut(wstepny.korzen, "ID", ostatni))
            || !czytajAtrybut(wstepny.obiekty, "Liczba", liczba))
            return WynikWPorcjach::JakoDokument;
    }

    // The window shows the children read while the threads read them.
    const PokazanyPostep postep(Postep);
    postep.ustaw(0, liczba);
    UstawieniaPorcji ustawienia;
    // Deciphering keeps the reading thread busy throughout: it has a core of its own.
    ustawienia.watki = Watki > 0 ? Watki : std::max(threadsForAllCores() - (zapytany ? 1 : 0), 1);
    ustawienia.rozmiarPorcji = rozmiarPorcji;
    ustawienia.postep = [&postep, liczba](qsizetype przeczytane) {
        if (przeczytane > 0)
            postep.ustaw(int(std::min<qsizetype>(przeczytane, liczba)), liczba);
    };

    // An empty catalogue takes the books as they come (and is emptied again should the file be read as one
    // document after all); one that holds books keeps them until the whole file was read.
    const bool odRazu = kolekcja->Obiekty().isEmpty();
    if (odRazu)
        kolekcja->ZarezerwujObiekty(std::clamp<qsizetype>(liczba, 0, zrodlo.rozmiar() / 128));
    std::vector<std::unique_ptr<TObiektQZ>> dzieci;
    qsizetype przyjete = 0;
    const auto przyjmij = [&](std::unique_ptr<TObiektQZ> &dziecko) {
        if (!odRazu)
            dzieci.push_back(std::move(dziecko));
        else if (przyjete < liczba && dziecko)
            kolekcja->DodajObiekt(std::move(dziecko));
        ++przyjete;
    };
    QByteArray ogon;
    UkladPliku uklad;
    if (!CzytajStrumieniem(zrodlo, QByteArrayView(poczatek.tekst).sliced(poczatek.koniecOtwarcia), kolekcja,
                           ustawienia, przyjmij, ogon)
        || !SprawdzUklad(poczatek, ogon, nazwaKorzenia, uklad)) {
        if (odRazu)
            kolekcja->WyczyscObiekty();
        return WynikWPorcjach::JakoDokument;
    }

    // From here on as the one-document reading, with the children already read.
    CzytanyWPorcjach = true;
    Haslo = haslo;
    m_znanyStan = stan;
    PorzadkowanieNumerow porzadkowanie(kolekcja);
    kolekcja->OstatniNumer = ostatni;
    if (!odRazu) {
        kolekcja->WyczyscObiekty();
        kolekcja->ZarezerwujObiekty(std::clamp<qsizetype>(liczba, 0, qsizetype(dzieci.size())));
        for (qsizetype i = 0; i < std::min<qsizetype>(liczba, qsizetype(dzieci.size())); ++i) {
            if (dzieci[size_t(i)])
                kolekcja->DodajObiekt(std::move(dzieci[size_t(i)]));
        }
    }
    if (przyjete < liczba)
        return WynikWPorcjach::Niewczytany;
    postep.ustaw(liczba, liczba);
    return WynikWPorcjach::Wczytany;
}

bool TDM::wczytajJakoDokument(QByteArray &bufor, const QByteArray &nazwaKorzenia, const QString &haslo,
                              const StanPliku &stan, TObiektyQZ *kolekcja)
{
    // The parser takes characters that XML does not allow and references it does not know as they come.
    if (!PoprawnyXml(bufor.constData(), bufor.size(), CzescXml::Dokument))
        return false;
    pugi::xml_document dokument;
    if (!dokument.load_buffer_inplace(bufor.data(), size_t(bufor.size()), opcjeParsowania, pugi::encoding_utf8))
        return false;

    Haslo = haslo;

    const pugi::xml_node korzen = znajdzElement(dokument, nazwaKorzenia.constData());
    if (!korzen)
        return false;

    kolekcja->WyczyscObiekty();
    m_znanyStan = stan;
    PorzadkowanieNumerow porzadkowanie(kolekcja);
    int ostatni = 11000;
    if (korzen.attribute("ID") && !czytajAtrybut(korzen, "ID", ostatni))
        return false;
    kolekcja->OstatniNumer = ostatni;

    const pugi::xml_node obiekty = znajdzElement(korzen, "Obiekty");
    const PokazanyPostep postep(Postep);
    if (!obiekty)
        return true;

    int liczba = 0;
    if (!czytajAtrybut(obiekty, "Liczba", liczba))
        return false;
    CzytnikObiektu czytnik(*kolekcja);
    postep.ustaw(0, liczba);
    pugi::xml_node rodzic = obiekty;
    pugi::xml_node dziecko = obiekty.first_child();
    for (int i = 0; i < liczba; ++i) {
        if (!dziecko)
            return false;
        if ((i + 1) % krokPostepu == 0 || i + 1 == liczba)
            postep.ustaw(i + 1, liczba);
        if (dziecko.type() == pugi::node_element && std::strcmp(dziecko.name(), "Obiekt") == 0) {
            std::unique_ptr<TObiektQZ> obiekt = czytnik.czytaj(dziecko, kolekcja);
            if (!obiekt)
                return false;
            kolekcja->DodajObiekt(std::move(obiekt));
        }
        // A child once read is dropped from the document, whose memory then serves the next records. Only
        // a child without children: dropping a subtree recurses on its depth, and a hostile file can nest
        // deep enough to exhaust the stack. What is nested inside is never read; the document frees it whole.
        const pugi::xml_node nastepny = dziecko.next_sibling();
        if (!dziecko.first_child())
            rodzic.remove_child(dziecko);
        dziecko = nastepny;
    }
    return true;
}
