#include "storage/CzytaniePorcjami.h"

#include "platform/WorkerThreads.h"
#include "storage/ZnakiXml.h"

#include <pthread.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>

namespace OdczytPliku {

namespace {

bool bialy(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The end of a start tag from the character after its name: the first '>' outside quotes, or -1.
qsizetype koniecZnacznika(const char *dane, qsizetype od, qsizetype dlugosc)
{
    char cudzyslow = 0;
    for (qsizetype i = od; i < dlugosc; ++i) {
        const char c = dane[i];
        if (cudzyslow) {
            if (c == cudzyslow)
                cudzyslow = 0;
        } else if (c == '"' || c == '\'') {
            cudzyslow = c;
        } else if (c == '>') {
            return i;
        }
    }
    return -1;
}

// A stretch of the file's text; the stretches go round from the reading thread to the parsing ones and
// back, so that the text is read into memory already in use.
class Bufor
{
public:
    char *dane() { return m_dane.get(); }
    qsizetype dlugosc = 0;

    // Room for that many bytes, keeping those held.
    void zapewnij(qsizetype pojemnosc)
    {
        if (pojemnosc <= m_pojemnosc)
            return;
        const qsizetype nowa = std::max(pojemnosc, m_pojemnosc + m_pojemnosc / 2);
        auto nowe = std::make_unique_for_overwrite<char[]>(size_t(nowa));
        if (dlugosc > 0)
            std::memcpy(nowe.get(), m_dane.get(), size_t(dlugosc));
        m_dane = std::move(nowe);
        m_pojemnosc = nowa;
    }

private:
    std::unique_ptr<char[]> m_dane;
    qsizetype m_pojemnosc = 0;
};

struct Porcja {
    std::vector<std::unique_ptr<TObiektQZ>> dzieci;
    bool ucieta = false;     // ends before a book that cannot be read
    bool poprawna = false;   // parsed as a whole run of nodes
};

// Whether the text holds a NUL, "<?" or "<!D". Each is looked for by its rarer character, so that the
// search does not stop at every '<' of the markup.
bool niezwykla(const char *dane, qsizetype dlugosc)
{
    const char *const koniec = dane + dlugosc;
    if (std::memchr(dane, '\0', size_t(dlugosc)))
        return true;
    for (const char *p = dane; (p = static_cast<const char *>(std::memchr(p, '?', size_t(koniec - p)))); ++p) {
        if (p > dane && p[-1] == '<')
            return true;
    }
    for (const char *p = dane; (p = static_cast<const char *>(std::memchr(p, '!', size_t(koniec - p)))); ++p) {
        if (p > dane && p[-1] == '<' && p + 1 < koniec && p[1] == 'D')
            return true;
    }
    return false;
}

// Parses one piece in place as a run of nodes and builds the records of its books; the byte at dane[dlugosc]
// must be there to be written. False when the piece holds what a run of nodes reads otherwise than the same
// bytes inside Obiekty (a declaration, a document type, a NUL, which ends the text for the parser) or does
// not parse.
bool czytajPorcje(char *dane, qsizetype dlugosc, pugi::xml_document &dokument, TObiektyQZ *kolekcja,
                  CzytnikObiektu &czytnik, Porcja &porcja)
{
    if (niezwykla(dane, dlugosc) || !PoprawnyXml(dane, dlugosc, CzescXml::Zawartosc))
        return false;
    // Text ending in a lone '<' parses as that text alone, and a byte-order mark at the start is skipped:
    // inside Obiekty the one is no markup and the other a text.
    if (dlugosc > 0 && dane[dlugosc - 1] == '<')
        return false;
    if (dlugosc >= 3 && std::memcmp(dane, "\xEF\xBB\xBF", 3) == 0)
        return false;
    // Parsing in place, pugixml takes the buffer's last byte for its terminator: given the piece alone, a
    // piece ending in text would lose that text's last character, and a text of one character (besides
    // blanks) would not be a node at all. A NUL after the piece is the terminator instead.
    dane[dlugosc] = '\0';
    if (!dokument.load_buffer_inplace(dane, size_t(dlugosc) + 1, opcjeParsowania | pugi::parse_fragment,
                                      pugi::encoding_utf8))
        return false;
    for (pugi::xml_node dziecko = dokument.first_child(); dziecko; dziecko = dziecko.next_sibling()) {
        if (dziecko.type() != pugi::node_element || std::strcmp(dziecko.name(), "Obiekt") != 0) {
            porcja.dzieci.push_back(nullptr);
            continue;
        }
        std::unique_ptr<TObiektQZ> obiekt = czytnik.czytaj(dziecko, kolekcja);
        if (!obiekt) {
            porcja.ucieta = true;   // nothing after a book that cannot be read is ever used
            break;
        }
        porcja.dzieci.push_back(std::move(obiekt));
    }
    return true;
}

// One thread reads and cuts, several parse, the calling thread takes the pieces in file order.
class Potok
{
public:
    Potok(ZrodloPliku &zrodlo, TObiektyQZ *kolekcja, const UstawieniaPorcji &ustawienia)
        : m_zrodlo(zrodlo), m_kolekcja(kolekcja), m_ustawienia(ustawienia),
          m_rozmiar(std::max<qsizetype>(ustawienia.rozmiarPorcji, 1)),
          // The end tag and what follows it must be among the bytes held back.
          m_wstrzymane(std::clamp<qsizetype>(64 * m_rozmiar, 64, 4096)),
          m_naprzod(size_t(4 * std::max(ustawienia.watki, 1) + 2))
    {
    }

    ~Potok() { zatrzymaj(); }

    Potok(const Potok &) = delete;
    Potok &operator=(const Potok &) = delete;

    bool czytaj(QByteArrayView przeczytane, const PrzyjecieDziecka &przyjmij, QByteArray &ogon)
    {
        // Every stretch in use fits back without allocating: a parsing thread never fails handing one back.
        m_wolne.reserve(m_naprzod + size_t(std::max(m_ustawienia.watki, 1)) + 2);
        m_watki.push_back(startWorker([this, przeczytane] { czytajPlik(przeczytane); }));
        for (int i = 0; i < std::max(m_ustawienia.watki, 1); ++i)
            m_watki.push_back(startWorker([this] { parsuj(); }));

        // After a book that cannot be read the later pieces are still checked to parse, since the file
        // as one document must.
        bool uciete = false;
        size_t dzieci = 0;
        std::unique_lock lock(m_mutex);
        for (;;) {
            const auto gotowe = [this] {
                return (!m_wyniki.empty() && m_wyniki.front().has_value())
                       || (m_koniecCzytania && (m_wyniki.empty() || !m_czytanieUdane));
            };
            while (!m_zmiana.wait_for(lock, std::chrono::milliseconds(50), gotowe))
                postep(lock, dzieci);
            if ((m_koniecCzytania && !m_czytanieUdane) || m_wyniki.empty())
                break;
            Porcja porcja = std::move(*m_wyniki.front());
            m_wyniki.pop_front();
            ++m_pobrane;
            m_zmiana.notify_all();
            lock.unlock();
            if (!porcja.poprawna)
                return false;
            if (!uciete) {
                const size_t n = porcja.dzieci.size();
                for (size_t i = 0; i < n; ++i) {
                    // The records were built on other threads: their first bytes are asked for ahead.
                    if (i + 8 < n && porcja.dzieci[i + 8]) {
                        const char *obiekt = reinterpret_cast<const char *>(porcja.dzieci[i + 8].get());
                        __builtin_prefetch(obiekt);
                        __builtin_prefetch(obiekt + 63);
                    }
                    przyjmij(porcja.dzieci[i]);
                }
                dzieci += n;
                uciete = porcja.ucieta;
            }
            if (m_ustawienia.postep)
                m_ustawienia.postep(qsizetype(dzieci));
            lock.lock();
        }
        const bool udane = m_czytanieUdane;
        ogon = std::move(m_ogon);
        lock.unlock();
        zatrzymaj();
        return udane;
    }

private:
    void postep(std::unique_lock<std::mutex> &lock, size_t dzieci)
    {
        if (!m_ustawienia.postep)
            return;
        lock.unlock();
        m_ustawienia.postep(qsizetype(dzieci));
        lock.lock();
    }

    void zatrzymaj()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_zmiana.notify_all();
        for (std::thread &watek : m_watki)
            watek.join();
        m_watki.clear();
    }

    Bufor wezBufor()
    {
        const std::lock_guard lock(m_mutex);
        if (m_wolne.empty())
            return {};
        Bufor bufor = std::move(m_wolne.back());
        m_wolne.pop_back();
        return bufor;
    }

    // Hands a piece to the parsing threads, waiting while enough are ahead of those taken; false once stopped.
    bool wyslij(Bufor &&bufor)
    {
        std::unique_lock lock(m_mutex);
        m_zmiana.wait(lock, [this] { return m_stop || m_wyslane - m_pobrane < m_naprzod; });
        if (m_stop)
            return false;
        m_kolejka.emplace_back(m_wyslane++, std::move(bufor));
        m_wyniki.emplace_back();
        m_zmiana.notify_all();
        return true;
    }

    void zakonczCzytanie(bool udane, QByteArray ogon = {})
    {
        {
            const std::lock_guard lock(m_mutex);
            m_koniecCzytania = true;
            m_czytanieUdane = udane;
            m_ogon = std::move(ogon);
        }
        m_zmiana.notify_all();
    }

    // The reading thread: each chunk goes onto the end of the text held; all of it before the last '<' that
    // has the held-back bytes after it becomes a piece, and the rest starts the next one.
    void czytajPlik(QByteArrayView przeczytane)
    {
        pthread_setname_np(pthread_self(), "odczyt pliku");
        try {
            Bufor biezacy = wezBufor();
            biezacy.zapewnij(przeczytane.size() + m_rozmiar + m_wstrzymane);
            std::memcpy(biezacy.dane(), przeczytane.data(), size_t(przeczytane.size()));
            biezacy.dlugosc = przeczytane.size();
            // Where the search for a '<' goes on: the bytes before were searched already, so that a value of
            // many chunks without one is searched once, not once per chunk.
            qsizetype przeszukane = 1;
            for (;;) {
                biezacy.zapewnij(biezacy.dlugosc + m_rozmiar);
                const qint64 n = m_zrodlo.czytaj(biezacy.dane() + biezacy.dlugosc, m_rozmiar);
                if (n < 0)
                    return zakonczCzytanie(false);
                if (n == 0)
                    break;
                biezacy.dlugosc += n;
                const qsizetype granica = biezacy.dlugosc - m_wstrzymane;
                if (granica < przeszukane)
                    continue;
                const void *znak = memrchr(biezacy.dane() + przeszukane, '<', size_t(granica + 1 - przeszukane));
                if (!znak) {
                    przeszukane = granica + 1;
                    continue;
                }
                const qsizetype ciecie = static_cast<const char *>(znak) - biezacy.dane();
                Bufor nastepny = wezBufor();
                nastepny.zapewnij(biezacy.dlugosc - ciecie + m_rozmiar + m_wstrzymane);
                std::memcpy(nastepny.dane(), biezacy.dane() + ciecie, size_t(biezacy.dlugosc - ciecie));
                nastepny.dlugosc = biezacy.dlugosc - ciecie;
                biezacy.dlugosc = ciecie;
                if (!wyslij(std::move(biezacy)))
                    return;
                biezacy = std::move(nastepny);
                przeszukane = 1;
            }
            // The run of children ends at the last "</Obiekty" of the file, which must lie in the bytes held.
            const std::string_view reszta(biezacy.dane(), size_t(biezacy.dlugosc));
            const size_t koniec = reszta.rfind("</Obiekty");
            if (koniec == std::string_view::npos || !m_zrodlo.czytaneWcalosci())
                return zakonczCzytanie(false);
            QByteArray ogon(biezacy.dane() + koniec, qsizetype(reszta.size() - koniec));
            biezacy.dlugosc = qsizetype(koniec);
            if (biezacy.dlugosc > 0 && !wyslij(std::move(biezacy)))
                return;
            zakonczCzytanie(true, std::move(ogon));
        } catch (...) {
            zakonczCzytanie(false);
        }
    }

    // A parsing thread: one reader of records and one document for all its pieces.
    void parsuj()
    {
        pthread_setname_np(pthread_self(), "odczyt porcji");
        std::optional<CzytnikObiektu> czytnik;
        pugi::xml_document dokument;
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_zmiana.wait(lock, [this] { return m_stop || !m_kolejka.empty() || m_koniecCzytania; });
            if (m_stop || m_kolejka.empty())
                return;
            const size_t k = m_kolejka.front().first;
            Bufor bufor = std::move(m_kolejka.front().second);
            m_kolejka.pop_front();
            lock.unlock();
            Porcja porcja;
            try {
                if (!czytnik)
                    czytnik.emplace(*m_kolekcja);
                bufor.zapewnij(bufor.dlugosc + 1);
                porcja.poprawna = czytajPorcje(bufor.dane(), bufor.dlugosc, dokument, m_kolekcja, *czytnik, porcja);
            } catch (...) {
                porcja = Porcja();   // left to the one-document reading, which fails as it fails
            }
            lock.lock();
            m_wyniki[k - m_pobrane].emplace(std::move(porcja));
            bufor.dlugosc = 0;
            m_wolne.push_back(std::move(bufor));
            m_zmiana.notify_all();
        }
    }

    ZrodloPliku &m_zrodlo;
    TObiektyQZ *const m_kolekcja;
    const UstawieniaPorcji &m_ustawienia;
    const qsizetype m_rozmiar;
    const qsizetype m_wstrzymane;
    const size_t m_naprzod;
    std::vector<std::thread> m_watki;

    std::mutex m_mutex;
    std::condition_variable m_zmiana;
    std::deque<std::pair<size_t, Bufor>> m_kolejka;   // pieces not yet taken by a parsing thread
    std::deque<std::optional<Porcja>> m_wyniki;       // of the pieces sent and not yet taken, in order
    std::vector<Bufor> m_wolne;
    size_t m_wyslane = 0;
    size_t m_pobrane = 0;
    bool m_koniecCzytania = false;
    bool m_czytanieUdane = false;
    bool m_stop = false;
    QByteArray m_ogon;
};

}

ZrodloPliku::ZrodloPliku(const QString &sciezka) : m_plik(sciezka)
{
    m_otwarte = m_plik.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    if (m_otwarte)
        m_rozmiar = m_plik.size();
}

qint64 ZrodloPliku::czytaj(char *cel, qint64 dlugosc)
{
    const qint64 n = m_plik.read(cel, dlugosc);
    if (n > 0) {
        if (m_szyfr)
            m_szyfr->apply(cel, n);
        m_przeczytane += n;
    }
    return n;
}

void ZrodloPliku::ustawKlucz(const QByteArray &klucz, char *dane, qsizetype dlugosc)
{
    m_szyfr.emplace(klucz);
    m_szyfr->apply(dane, dlugosc);
}

bool ZrodloPliku::czytaneWcalosci() const
{
    struct stat opis {};
    return m_przeczytane == m_rozmiar && fstat(m_plik.handle(), &opis) == 0 && opis.st_size == m_rozmiar;
}

WynikPoczatku ZnajdzOtwarcie(Poczatek &poczatek)
{
    const char *dane = poczatek.tekst.constData();
    const qsizetype dlugosc = poczatek.tekst.size();
    if (dlugosc < 2)
        return WynikPoczatku::BrakDanych;
    // The root first, with no declaration before it: the text is UTF-8 for the parser either way.
    if (dane[0] != '<' || dane[1] != 'B')
        return WynikPoczatku::InnyUklad;
    static const QByteArray otwarcie = "<Obiekty";
    qsizetype od = 0;
    for (;;) {
        od = poczatek.tekst.indexOf(otwarcie, od);
        if (od < 0 || od + otwarcie.size() >= dlugosc)
            return WynikPoczatku::BrakDanych;
        const char po = dane[od + otwarcie.size()];
        if (bialy(po) || po == '>')
            break;
        od += otwarcie.size();
    }
    const qsizetype koniec = koniecZnacznika(dane, od + otwarcie.size(), dlugosc);
    if (koniec < 0)
        return WynikPoczatku::BrakDanych;
    if (dane[koniec - 1] == '/')
        return WynikPoczatku::InnyUklad;
    poczatek.otwarcie = od;
    poczatek.koniecOtwarcia = koniec + 1;
    return WynikPoczatku::Znaleziony;
}

bool SprawdzUklad(const Poczatek &poczatek, QByteArrayView ogon, const QByteArray &nazwaKorzenia, UkladPliku &uklad)
{
    // The rest of the file must be a document whose Obiekty is the one found, holding nothing: then the
    // text between is exactly its children.
    QByteArray szkielet = poczatek.tekst.left(poczatek.koniecOtwarcia);
    szkielet.append(ogon);
    if (!PoprawnyXml(szkielet.constData(), szkielet.size(), CzescXml::Dokument))
        return false;
    if (!uklad.szkielet.load_buffer(szkielet.constData(), size_t(szkielet.size()), opcjeParsowania,
                                    pugi::encoding_utf8))
        return false;
    uklad.korzen = znajdzElement(uklad.szkielet, nazwaKorzenia.constData());
    if (!uklad.korzen)
        return false;
    uklad.obiekty = znajdzElement(uklad.korzen, "Obiekty");
    return uklad.obiekty && !uklad.obiekty.first_child()
           && uklad.obiekty.offset_debug() == poczatek.otwarcie + 1;
}

bool CzytajStrumieniem(ZrodloPliku &zrodlo, QByteArrayView przeczytane, TObiektyQZ *kolekcja,
                       const UstawieniaPorcji &ustawienia, const PrzyjecieDziecka &przyjmij, QByteArray &ogon)
{
    Potok potok(zrodlo, kolekcja, ustawienia);
    return potok.czytaj(przeczytane, przyjmij, ogon);
}

}
