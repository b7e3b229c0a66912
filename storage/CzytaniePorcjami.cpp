#include "storage/CzytaniePorcjami.h"

#include "platform/OrderedParallel.h"

#include <algorithm>
#include <cstring>
#include <string_view>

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

struct Porcja {
    std::vector<std::unique_ptr<TObiektQZ>> dzieci;
    bool ucieta = false;     // ends before a book that cannot be read
    bool poprawna = false;   // parsed as a whole run of nodes
};

// Parses one piece as a run of nodes and builds the records of its books. False when the piece holds
// what a run of nodes reads otherwise than the same bytes inside Obiekty (a declaration, a document type,
// a NUL, which ends the text for the parser) or does not parse.
bool czytajPorcje(const char *dane, qsizetype dlugosc, TObiektyQZ *kolekcja, CzytnikObiektu &czytnik,
                  std::vector<std::unique_ptr<TObiektQZ>> &dzieci, bool &ucieta)
{
    const std::string_view tekst(dane, size_t(dlugosc));
    if (tekst.find('\0') != std::string_view::npos || tekst.find("<?") != std::string_view::npos
        || tekst.find("<!D") != std::string_view::npos)
        return false;
    pugi::xml_document dokument;
    if (!dokument.load_buffer(dane, size_t(dlugosc), opcjeParsowania | pugi::parse_fragment, pugi::encoding_utf8))
        return false;
    for (pugi::xml_node dziecko = dokument.first_child(); dziecko; dziecko = dziecko.next_sibling()) {
        if (dziecko.type() != pugi::node_element || std::strcmp(dziecko.name(), "Obiekt") != 0) {
            dzieci.push_back(nullptr);
            continue;
        }
        std::unique_ptr<TObiektQZ> obiekt = czytnik.czytaj(dziecko, kolekcja);
        if (!obiekt) {
            ucieta = true;   // nothing after a book that cannot be read is ever used
            break;
        }
        dzieci.push_back(std::move(obiekt));
    }
    return true;
}

}

bool ZnajdzUklad(const QByteArray &plik, const QByteArray &nazwaKorzenia, UkladPliku &uklad)
{
    const char *dane = plik.constData();
    const qsizetype dlugosc = plik.size();
    // The root first, with no declaration before it: the text is UTF-8 for the parser either way.
    if (dlugosc < 2 || dane[0] != '<' || dane[1] != 'B')
        return false;
    static const QByteArray otwarcie = "<Obiekty";
    qsizetype poczatek = 0;
    for (;;) {
        poczatek = plik.indexOf(otwarcie, poczatek);
        if (poczatek < 0 || poczatek + otwarcie.size() >= dlugosc)
            return false;
        const char po = dane[poczatek + otwarcie.size()];
        if (bialy(po) || po == '>')
            break;
        poczatek += otwarcie.size();
    }
    const qsizetype koniecOtwarcia = koniecZnacznika(dane, poczatek + otwarcie.size(), dlugosc);
    if (koniecOtwarcia < 0 || dane[koniecOtwarcia - 1] == '/')
        return false;
    const qsizetype koniec = plik.lastIndexOf("</Obiekty");
    if (koniec <= koniecOtwarcia)
        return false;

    // The rest of the file must be a document whose Obiekty is the one found, holding nothing: then the
    // text between is exactly its children.
    const QByteArray szkielet = plik.left(koniecOtwarcia + 1) + plik.mid(koniec);
    if (!uklad.szkielet.load_buffer(szkielet.constData(), size_t(szkielet.size()), opcjeParsowania,
                                    pugi::encoding_auto))
        return false;
    uklad.korzen = znajdzElement(uklad.szkielet, nazwaKorzenia.constData());
    if (!uklad.korzen)
        return false;
    uklad.obiekty = znajdzElement(uklad.korzen, "Obiekty");
    if (!uklad.obiekty || uklad.obiekty.first_child() || uklad.obiekty.offset_debug() != poczatek + 1)
        return false;
    uklad.poczatekTresci = koniecOtwarcia + 1;
    uklad.koniecTresci = koniec;
    return true;
}

bool CzytajPorcjami(const char *dane, qsizetype od, qsizetype koniec, TObiektyQZ *kolekcja,
                    const UstawieniaPorcji &ustawienia, std::vector<std::unique_ptr<TObiektQZ>> &dzieci)
{
    // Each piece but the last ends before a '<'.
    std::vector<qsizetype> granice{od};
    const qsizetype rozmiar = std::max<qsizetype>(ustawienia.rozmiarPorcji, 1);
    for (qsizetype p = od + rozmiar; p < koniec;) {
        const void *znak = std::memchr(dane + p, '<', size_t(koniec - p));
        if (!znak)
            break;
        granice.push_back(static_cast<const char *>(znak) - dane);
        p = granice.back() + rozmiar;
    }
    granice.push_back(koniec);
    const size_t liczbaPorcji = granice.size() - 1;

    // The pieces are taken in file order as they are done; after a book that cannot be read the later
    // pieces are still checked to parse, since the file as one document must.
    bool uciete = false;
    const int watki = std::max(ustawienia.watki, 1);
    return runInOrder<Porcja>(
        liczbaPorcji, watki, size_t(4 * watki),
        [&](size_t k) {
            Porcja porcja;
            CzytnikObiektu czytnik(*kolekcja);
            porcja.poprawna = czytajPorcje(dane + granice[k], granice[k + 1] - granice[k], kolekcja, czytnik,
                                           porcja.dzieci, porcja.ucieta);
            return porcja;
        },
        [&](size_t k, Porcja &porcja) {
            if (!porcja.poprawna)
                return false;
            // A piece cut short by a book that cannot be read ends the list.
            if (!uciete) {
                for (auto &dziecko : porcja.dzieci)
                    dzieci.push_back(std::move(dziecko));
                uciete = porcja.ucieta;
            }
            if (ustawienia.zwolnij)
                ustawienia.zwolnij(dane + granice[k], granice[k + 1] - granice[k]);
            if (ustawienia.postep)
                ustawienia.postep(qsizetype(dzieci.size()));
            return true;
        },
        [&] {
            if (ustawienia.postep)
                ustawienia.postep(qsizetype(dzieci.size()));
        });
}

}
