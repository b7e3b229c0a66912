// Reading the data file into the catalogue.
#include "storage/DMModule.h"

#include "core/TObiektyQZ.h"
#include "storage/Cryptograph.h"

#include "platform/OrderedParallel.h"
#include "storage/CzytaniePorcjami.h"

#include <QFile>

#include <sys/mman.h>
#include <unistd.h>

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

// Pages of a large buffer that the read no longer needs go back to the system at once, so that the file's
// text and the records built from it are not held whole side by side.
constexpr qsizetype najmniejszyZwalniany = qsizetype(64) << 20;

void oddajStrony(const char *dane, qsizetype dlugosc)
{
    const auto strona = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr od = (quintptr(dane) + strona - 1) & ~(strona - 1);
    const quintptr koniec = (quintptr(dane) + quintptr(dlugosc)) & ~(strona - 1);
    if (koniec > od)
        madvise(reinterpret_cast<void *>(od), koniec - od, MADV_DONTNEED);
}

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
    QByteArray bufor;
    if (!czytajPlik(sciezka, bufor) || bufor.size() < 11)
        return false;

    // A plain file begins with "<Baza"; anything else is taken for a protected one.
    const bool zabezpieczony = bufor[1] != 'B' || bufor[2] != 'a';
    QString haslo;
    if (zabezpieczony) {
        if (!ZapytajOHaslo || !ZapytajOHaslo(haslo))
            return false;
        // The bytes already read are the file's: deciphered where they are, without reading the file again.
        if (!OdszyfrujBajty(haslo, bufor))
            return false;
    }

    const QByteArray nazwaKorzenia = "Baza" + kolekcja->NazwaKolekcji.toUtf8();
    bool czyszczony = false;
    if (bufor.size() >= 2 * RozmiarPorcji) {
        const WynikWPorcjach wynik = wczytajWPorcjach(bufor, nazwaKorzenia, haslo, stan, kolekcja, czyszczony);
        if (wynik != WynikWPorcjach::JakoDokument)
            return wynik == WynikWPorcjach::Wczytany;
    }
    // Parts of the text went back to the system: the file is read again for the one-document reading.
    if (czyszczony
        && (!czytajPlik(sciezka, bufor) || bufor.size() < 11 || (zabezpieczony && !OdszyfrujBajty(haslo, bufor))))
        return false;
    return wczytajJakoDokument(bufor, nazwaKorzenia, haslo, stan, kolekcja);
}

TDM::WynikWPorcjach TDM::wczytajWPorcjach(const QByteArray &bufor, const QByteArray &nazwaKorzenia,
                                          const QString &haslo, const StanPliku &stan, TObiektyQZ *kolekcja,
                                          bool &czyszczony)
{
    UkladPliku uklad;
    if (!ZnajdzUklad(bufor, nazwaKorzenia, uklad))
        return WynikWPorcjach::JakoDokument;
    // What fails before the records is left to the one-document reading, which fails the same way.
    int ostatni = 11000;
    int liczba = 0;
    if ((uklad.korzen.attribute("ID") && !czytajAtrybut(uklad.korzen, "ID", ostatni))
        || !czytajAtrybut(uklad.obiekty, "Liczba", liczba))
        return WynikWPorcjach::JakoDokument;

    std::vector<std::unique_ptr<TObiektQZ>> dzieci;
    // The window shows the children read while the threads read them; joining them is quick.
    const PokazanyPostep postep(Postep);
    postep.ustaw(0, liczba);
    UstawieniaPorcji ustawienia;
    ustawienia.watki = Watki > 0 ? Watki : threadsForAllCores();
    ustawienia.rozmiarPorcji = RozmiarPorcji;
    ustawienia.postep = [&postep, liczba](qsizetype przeczytane) {
        if (przeczytane > 0)
            postep.ustaw(int(std::min<qsizetype>(przeczytane, liczba)), liczba);
    };
    if (bufor.size() >= najmniejszyZwalniany) {
        ustawienia.zwolnij = [&czyszczony](const char *dane, qsizetype dlugosc) {
            oddajStrony(dane, dlugosc);
            czyszczony = true;
        };
    }
    if (!CzytajPorcjami(bufor.constData(), uklad.poczatekTresci, uklad.koniecTresci, kolekcja, ustawienia, dzieci))
        return WynikWPorcjach::JakoDokument;

    // From here on as the one-document reading, with the children already read.
    CzytanyWPorcjach = true;
    Haslo = haslo;
    kolekcja->WyczyscObiekty();
    m_znanyStan = stan;
    PorzadkowanieNumerow porzadkowanie(kolekcja);
    kolekcja->OstatniNumer = ostatni;
    kolekcja->ZarezerwujObiekty(std::min<qsizetype>(liczba, qsizetype(dzieci.size())));
    for (int i = 0; i < liczba; ++i) {
        if (size_t(i) >= dzieci.size())
            return WynikWPorcjach::Niewczytany;
        if (dzieci[size_t(i)])
            kolekcja->DodajObiekt(std::move(dzieci[size_t(i)]));
    }
    postep.ustaw(liczba, liczba);
    return WynikWPorcjach::Wczytany;
}

bool TDM::wczytajJakoDokument(QByteArray &bufor, const QByteArray &nazwaKorzenia, const QString &haslo,
                              const StanPliku &stan, TObiektyQZ *kolekcja)
{
    pugi::xml_document dokument;
    if (!dokument.load_buffer_inplace(bufor.data(), size_t(bufor.size()), opcjeParsowania, pugi::encoding_auto))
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
