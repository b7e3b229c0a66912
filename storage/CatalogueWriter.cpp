// The data file's bytes: UTF-8 without a declaration or byte-order mark, two-space indentation, CR LF.
#include "storage/DMModule.h"

#include "core/TObiektyQZ.h"

#include <charconv>
#include <cstring>

namespace {

// Longest form one UTF-16 unit can take in the output ("&quot;").
constexpr qsizetype najdluzszyZnak = 6;

inline char *dopiszStale(char *p, const char *tekst)
{
    const size_t dlugosc = std::strlen(tekst);
    std::memcpy(p, tekst, dlugosc);
    return p + dlugosc;
}

// Appends a value as attribute text in UTF-8. Characters that would not read back as they are become
// references; control characters and non-characters that XML 1.0 cannot hold are dropped, and so is half a
// surrogate pair.
void dopiszTekst(QByteArray &cel, QStringView tekst)
{
    const qsizetype start = cel.size();
    cel.resize(start + tekst.size() * najdluzszyZnak);
    char *p = cel.data() + start;
    const char16_t *s = tekst.utf16();
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        if (c < 0x80) {
            switch (c) {
            case u'"': p = dopiszStale(p, "&quot;"); break;
            case u'&': p = dopiszStale(p, "&amp;"); break;
            case u'<': p = dopiszStale(p, "&lt;"); break;
            case u'>': p = dopiszStale(p, "&gt;"); break;
            case u'\t': p = dopiszStale(p, "&#9;"); break;
            case u'\n': p = dopiszStale(p, "&#10;"); break;
            case u'\r': p = dopiszStale(p, "&#13;"); break;
            default:
                if (c >= 0x20)
                    *p++ = char(c);
                break;
            }
        } else if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
                const char32_t u = QChar::surrogateToUcs4(c, s[i + 1]);
                ++i;
                *p++ = char(0xF0 | (u >> 18));
                *p++ = char(0x80 | ((u >> 12) & 0x3F));
                *p++ = char(0x80 | ((u >> 6) & 0x3F));
                *p++ = char(0x80 | (u & 0x3F));
            }
        } else if (!QChar::isLowSurrogate(c) && c != 0xFFFE && c != 0xFFFF) {
            *p++ = char(0xE0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        }
    }
    cel.resize(p - cel.constData());
}

void dopiszLiczbe(QByteArray &cel, long long liczba)
{
    char cyfry[24];
    const auto wynik = std::to_chars(cyfry, cyfry + sizeof cyfry, liczba);
    cel.append(cyfry, wynik.ptr - cyfry);
}

// ` nazwa="liczba"`
void dopiszAtrybut(QByteArray &cel, const char *nazwa, long long liczba)
{
    cel.append(' ').append(nazwa).append("=\"");
    dopiszLiczbe(cel, liczba);
    cel.append('"');
}

// The photo or document entries: the count, then name, path and print flag of each, numbered from 1.
void dopiszPliki(QByteArray &cel, const char *przedrostek, const QList<TPlikM> &pliki)
{
    dopiszAtrybut(cel, przedrostek, pliki.size());
    static const char pola[3] = {'N', 'P', 'S'};
    for (qsizetype k = 1; k <= pliki.size(); ++k) {
        const TPlikM &plik = pliki[k - 1];
        const QString *teksty[3] = {&plik.Nazwa, &plik.Sciezka, &plik.NaWydruku};
        for (int pole = 0; pole < 3; ++pole) {
            cel.append(' ').append(przedrostek).append(pola[pole]).append('_');
            dopiszLiczbe(cel, k);
            cel.append("=\"");
            dopiszTekst(cel, *teksty[pole]);
            cel.append('"');
        }
    }
}

}

QByteArray TDM::ZbudujPlik(const TObiektyQZ &kolekcja)
{
    struct Pole {
        int pozycja;
        QByteArray poczatek;   // ` Nazwa="`
    };
    ListaPozycji polaZapisu;
    kolekcja.WypelnijPolaZapisu(polaZapisu, true);
    std::vector<Pole> pola;
    pola.reserve(size_t(polaZapisu.size()));
    for (const PozycjaListy &p : std::as_const(polaZapisu))
        pola.push_back({kolekcja.PozycjaAtrybutu(p.Id), ' ' + p.Tekst.toUtf8() + "=\""});

    const QByteArray korzen = "Baza" + kolekcja.NazwaKolekcji.toUtf8();
    const QList<TObiektQZ *> &obiekty = kolekcja.Obiekty();

    QByteArray plik;
    plik.reserve(256 + obiekty.size() * 512);
    plik.append('<').append(korzen);
    dopiszAtrybut(plik, "ID", kolekcja.OstatniNumer);
    plik.append(">\r\n  <Obiekty");
    dopiszAtrybut(plik, "Liczba", obiekty.size());
    if (obiekty.isEmpty()) {
        plik.append("/>\r\n");
    } else {
        plik.append(">\r\n");
        for (const TObiektQZ *o : obiekty) {
            plik.append("    <Obiekt");
            dopiszAtrybut(plik, "ID", o->Numer);
            for (const Pole &pole : pola) {
                const QStringView wartosc = o->WartoscNaPozycji(pole.pozycja);
                if (wartosc.isEmpty())
                    continue;
                plik.append(pole.poczatek);
                dopiszTekst(plik, wartosc);
                plik.append('"');
            }
            dopiszPliki(plik, "ZDJ", o->Zdjecia);
            dopiszPliki(plik, "DOK", o->Dokumenty);
            plik.append("/>\r\n");
        }
        plik.append("  </Obiekty>\r\n");
    }
    plik.append("</").append(korzen).append(">\r\n");
    return plik;
}

QByteArray TDM::PustyPlik(const QString &nazwaKolekcji)
{
    const QByteArray korzen = "Baza" + nazwaKolekcji.toUtf8();
    return '<' + korzen + " ID=\"1\"><Obiekty Liczba=\"0\"/></" + korzen + '>';
}
