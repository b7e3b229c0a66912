#pragma once

// Reading the records of a large data file as a stream: one thread reads the file in chunks (deciphering a
// protected one on the way) and cuts the run of Obiekty's children before a '<' into pieces, which other
// threads parse and turn into records while the reading goes on; the records are joined in file order.
// Whenever the pieces could read differently from the file read as one document, the caller is told so and
// reads it as one document instead.
#include "storage/CzytnikObiektu.h"

#include "platform/Rc4.h"

#include <QByteArray>
#include <QFile>

#include <functional>
#include <optional>

namespace OdczytPliku {

// The data file read from its start, unbuffered, in the chunks asked for.
class ZrodloPliku
{
public:
    explicit ZrodloPliku(const QString &sciezka);

    bool otwarte() const { return m_otwarte; }
    // The size when it was opened.
    qint64 rozmiar() const { return m_rozmiar; }
    // Reads up to dlugosc bytes into cel, deciphered once a key is set: the count, 0 at the end, -1 on error.
    qint64 czytaj(char *cel, qint64 dlugosc);
    // From here on the bytes are deciphered; the key stream starts at the file's first byte, so the bytes
    // already read (dane, from the start) are deciphered first.
    void ustawKlucz(const QByteArray &klucz, char *dane, qsizetype dlugosc);
    // Whether all that was read is the whole file as it was opened, and its size has not changed since.
    bool czytaneWcalosci() const;

private:
    QFile m_plik;
    bool m_otwarte = false;
    qint64 m_rozmiar = 0;
    qint64 m_przeczytane = 0;
    std::optional<Rc4> m_szyfr;
};

// The start of the file up to the end of the Obiekty start tag: Szukaj reads on until it holds that tag.
struct Poczatek {
    QByteArray tekst;            // all read so far
    qsizetype otwarcie = 0;      // where "<Obiekty" starts
    qsizetype koniecOtwarcia = 0;   // just after the start tag
};

enum class WynikPoczatku { Znaleziony, BrakDanych, InnyUklad };

// Looks for the Obiekty start tag in the text read so far: BrakDanych when more text could still show it,
// InnyUklad when the file does not begin as a catalogue whose books can be read in pieces.
WynikPoczatku ZnajdzOtwarcie(Poczatek &poczatek);

// The rest of the file (its start and all from the last "</Obiekty" on, joined) parsed as one small
// document: it must give the catalogue's root holding exactly that Obiekty, empty.
struct UkladPliku {
    pugi::xml_document szkielet;
    pugi::xml_node korzen;
    pugi::xml_node obiekty;
};
bool SprawdzUklad(const Poczatek &poczatek, QByteArrayView ogon, const QByteArray &nazwaKorzenia, UkladPliku &uklad);

struct UstawieniaPorcji {
    int watki = 1;
    qsizetype rozmiarPorcji = 1 << 20;
    // Called on the calling thread with the number of children read so far, at least every 50 ms while
    // the pieces are read.
    std::function<void(qsizetype dzieci)> postep;
};

// Reads the children of Obiekty: the text after its start tag already read, then the source to its end.
// przyjmij gets each child on the calling thread in file order, none for a child that is not a book, up to
// the first book that cannot be read. ogon gets the file from the last "</Obiekty" on. False when the file
// must be read as one document: some piece does not parse as a whole run of nodes or holds what such a run
// reads otherwise, the end tag is not among the last bytes, or the file was not read whole as it was opened.
using PrzyjecieDziecka = std::function<void(std::unique_ptr<TObiektQZ> &dziecko)>;
bool CzytajStrumieniem(ZrodloPliku &zrodlo, QByteArrayView przeczytane, TObiektyQZ *kolekcja,
                       const UstawieniaPorcji &ustawienia, const PrzyjecieDziecka &przyjmij, QByteArray &ogon);

}
