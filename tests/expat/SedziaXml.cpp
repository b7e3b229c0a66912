#include "SedziaXml.h"

#include "core/TObiektyQZ.h"
#include "storage/Cryptograph.h"
#include "storage/DMModule.h"
#include "support/OpisKatalogu.h"

#include <QFile>

#include <expat.h>

#include <algorithm>

namespace TestSupport {

namespace {

struct Stan {
    XML_Parser parser = nullptr;
    QByteArrayView surowy;
    OcenaExpat *ocena = nullptr;
    QByteArray tekst;          // the text read since the last markup
    bool tekstZnaczacy = false;   // its bytes in the file are not only white space
    bool wCdata = false;
};

bool bialy(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A value in the plainest form the reader takes: printable ASCII as it is (but for markup), every other
// character as a reference, so that no character the check could wrongly refuse stands in it raw.
QByteArray kod(const QByteArray &wartosc)
{
    QByteArray wynik;
    for (const char32_t c : QString::fromUtf8(wartosc).toUcs4()) {
        if (c == '&' || c == '<' || c == '>' || c == '"' || c < 0x20 || c >= 0x7F)
            wynik += "&#x" + QByteArray::number(uint(c), 16) + ';';
        else
            wynik += char(c);
    }
    return wynik;
}

// A name the reader may look for (ASCII letters, digits and '_') as it is; any other becomes a plain one
// of its own, which no name of the reader's is.
QByteArray nazwa(const XML_Char *n, int ktora)
{
    const QByteArray tekst(n);
    for (const char c : tekst) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return "x-" + QByteArray::number(ktora);
    }
    return tekst;
}

// The text read since the last markup: kept when its bytes hold more than white space (then the reader
// makes a node of it), written as references so that it stays such a text.
// Text since the last markup: a node of the reader's when its bytes hold more than white space, written as
// one plain letter (the reader takes no text's value).
void zakonczTekst(Stan &s)
{
    if (s.tekstZnaczacy)
        s.ocena->kanon += 'x';
    s.tekst.clear();
    s.tekstZnaczacy = false;
}

void XMLCALL poczatek(void *dane, const XML_Char *element, const XML_Char **atrybuty)
{
    auto &s = *static_cast<Stan *>(dane);
    zakonczTekst(s);
    s.ocena->kanon += '<' + nazwa(element, 0);
    int ktora = 0;
    for (const XML_Char **a = atrybuty; *a; a += 2)
        s.ocena->kanon += ' ' + nazwa(a[0], ++ktora) + "=\"" + kod(QByteArray(a[1])) + '"';
    s.ocena->kanon += '>';
}

void XMLCALL koniec(void *dane, const XML_Char *element)
{
    auto &s = *static_cast<Stan *>(dane);
    zakonczTekst(s);
    s.ocena->kanon += "</" + nazwa(element, 0) + '>';
}

void XMLCALL znaki(void *dane, const XML_Char *tekst, int dlugosc)
{
    auto &s = *static_cast<Stan *>(dane);
    if (s.wCdata)
        return;
    s.tekst.append(tekst, dlugosc);
    // Whether the bytes in the file were only white space: a reference to a space is not.
    const long od = long(XML_GetCurrentByteIndex(s.parser));
    const int ile = XML_GetCurrentByteCount(s.parser);
    for (long i = od; i < od + ile && i < long(s.surowy.size()); ++i)
        s.tekstZnaczacy = s.tekstZnaczacy || !bialy(s.surowy[i]);
}

void XMLCALL komentarz(void *dane, const XML_Char *tekst)
{
    auto &s = *static_cast<Stan *>(dane);
    zakonczTekst(s);
    s.ocena->kanon += "<!---->";
    Q_UNUSED(tekst);
}

void XMLCALL instrukcja(void *dane, const XML_Char *cel, const XML_Char *tekst)
{
    auto &s = *static_cast<Stan *>(dane);
    zakonczTekst(s);
    s.ocena->kanon += "<?p?>";
    Q_UNUSED(cel);
    Q_UNUSED(tekst);
}

void XMLCALL poczatekCdata(void *dane)
{
    auto &s = *static_cast<Stan *>(dane);
    zakonczTekst(s);
    s.ocena->kanon += "<![CDATA[";
    s.wCdata = true;
}

void XMLCALL koniecCdata(void *dane)
{
    auto &s = *static_cast<Stan *>(dane);
    s.ocena->kanon += "x]]>";
    s.wCdata = false;
}

void XMLCALL typDokumentu(void *dane, const XML_Char *, const XML_Char *, const XML_Char *, int)
{
    static_cast<Stan *>(dane)->ocena->typDokumentu = true;
}

}

OcenaExpat ocenaExpat(QByteArrayView tekst)
{
    OcenaExpat ocena;
    Stan stan;
    stan.surowy = tekst;
    stan.ocena = &ocena;
    stan.parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(stan.parser, &stan);
    XML_SetElementHandler(stan.parser, poczatek, koniec);
    XML_SetCharacterDataHandler(stan.parser, znaki);
    XML_SetCommentHandler(stan.parser, komentarz);
    XML_SetProcessingInstructionHandler(stan.parser, instrukcja);
    XML_SetCdataSectionHandler(stan.parser, poczatekCdata, koniecCdata);
    XML_SetStartDoctypeDeclHandler(stan.parser, typDokumentu);
    ocena.poprawny = XML_Parse(stan.parser, tekst.data(), int(tekst.size()), XML_TRUE) == XML_STATUS_OK;
    zakonczTekst(stan);
    XML_ParserFree(stan.parser);
    if (!ocena.poprawny)
        ocena.kanon.clear();
    return ocena;
}

namespace {

QByteArray zaszyfrowany(QByteArray tekst, bool chroniony)
{
    if (chroniony)
        OdszyfrujBajty(hasloTestowe, tekst);   // RC4 enciphers and deciphers alike
    return tekst;
}

bool wygladaNaJawny(const QByteArray &bajty)
{
    return bajty.size() >= 3 && bajty[1] == 'B' && bajty[2] == 'a';
}

QString odrzucony()
{
    const TDM dm;
    const TObiektyQZ katalog;
    return opisKatalogu(false, dm, katalog);
}

}

QString odczytProgramu(const QString &sciezka, const QByteArray &tekst, const SposobOdczytu &sposob, bool *wPorcjach)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate) || plik.write(zaszyfrowany(tekst, sposob.chroniony)) < 0)
        return QStringLiteral("nie zapisano");
    plik.close();
    TDM dm;
    dm.Watki = 2;
    dm.RozmiarPorcji = sposob.porcja;
    dm.ZapytajOHaslo = [&sposob](QString &haslo) {
        haslo = hasloTestowe;
        return sposob.chroniony;
    };
    TObiektyQZ katalog;
    const bool wynik = dm.WczytajBaze(sciezka, &katalog);
    if (wPorcjach)
        *wPorcjach = dm.CzytanyWPorcjach;
    return opisKatalogu(wynik, dm, katalog);
}

std::optional<QString> odczytWedlugExpat(const QString &sciezka, const QByteArray &tekst, const SposobOdczytu &sposob)
{
    if (tekst.size() < 11)
        return odrzucony();
    if (wygladaNaJawny(zaszyfrowany(tekst, sposob.chroniony)) != !sposob.chroniony)
        return sposob.chroniony ? std::nullopt : std::optional(odrzucony());
    const OcenaExpat ocena = ocenaExpat(tekst);
    if (!ocena.poprawny || ocena.typDokumentu)
        return odrzucony();
    QByteArray kanon = ocena.kanon;
    if (kanon.size() < 11)
        kanon.append(11 - kanon.size(), '\n');
    if (sposob.chroniony && wygladaNaJawny(zaszyfrowany(kanon, true)))
        return std::nullopt;
    return odczytProgramu(sciezka, kanon, sposob);
}

}
