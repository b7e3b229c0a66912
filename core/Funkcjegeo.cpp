/*
 * Reads dates typed as text into day numbers, splits one delimited line into fields, trims blanks
 * and control characters, and writes text to a file. The form of a date is chosen by the length of
 * its text: a full date "dd-MM-yyyy", a month "MM-yyyy" or a year "yyyy". A date is counted in
 * days from poczatekLiczeniaDni, and CzyPoprawnaData uses the same reader.
 */
#include "core/Funkcjegeo.h"

#include "platform/Codec.h"
#include "platform/ZapisPliku.h"

#include <QDate>

#include <array>

namespace {

// This is day 0 of the numbering: "31-12-1899" gives 1 and "01-01-1900" gives 2.
const QDate poczatekLiczeniaDni(1899, 12, 30);

// One part of a date: digits only, blanks around them ignored.
bool czytajLiczbe(QStringView tekst, int &liczba)
{
    // Blanks around a part are dropped, so "1 -2000" (7 characters) reads as January 2000.
    tekst = tekst.trimmed();
    if (tekst.isEmpty())
        return false;
    for (QChar c : tekst) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // Nine digits are at most 999999999, which cannot overflow an int, so they are summed
    // directly. Longer runs go to toInt, which reports failure when the value does not fit.
    if (tekst.size() <= 9) {
        liczba = 0;
        for (QChar c : tekst)
            liczba = liczba * 10 + (c.unicode() - u'0');
        return true;
    }
    bool ok = false;
    liczba = tekst.toInt(&ok);
    return ok;
}

// Splits at '-' into exactly n parts.
template <int n>
bool podzielNaCzesci(QStringView tekst, std::array<QStringView, n> &czesci)
{
    // The last part must hold no '-', so extra separators fail: splitting "1-2-3" into 2 parts
    // leaves "2-3" and is refused.
    qsizetype start = 0;
    for (int i = 0; i < n - 1; ++i) {
        const qsizetype kreska = tekst.indexOf(QLatin1Char('-'), start);
        if (kreska < 0)
            return false;
        czesci[size_t(i)] = tekst.mid(start, kreska - start);
        start = kreska + 1;
    }
    czesci[size_t(n - 1)] = tekst.mid(start);
    return !czesci[size_t(n - 1)].contains(QLatin1Char('-'));
}

bool zbudujDate(int dzien, int miesiac, int rok, QDate &data)
{
    // Years outside 1 to 9999 are refused before the QDate is built. An impossible day such as
    // "31-02-2000" gives an invalid date, and so false.
    if (rok < 1 || rok > 9999)
        return false;
    data = QDate(rok, miesiac, dzien);
    return data.isValid();
}

// "yyyy" is 1 January, "MM-yyyy" the first of the month, "dd-MM-yyyy" the day; '-' is the separator.
bool czytajForme(QStringView tekst, QDate &data)
{
    int dzien = 1, miesiac = 1, rok = 0;
    // The length alone picks the form: "5-2000" has 6 characters, fits no form and is unreadable,
    // while "05-2000" is May 2000.
    switch (tekst.size()) {
    case 4:
        return czytajLiczbe(tekst, rok) && zbudujDate(dzien, miesiac, rok, data);
    case 7: {
        std::array<QStringView, 2> czesci;
        return podzielNaCzesci<2>(tekst, czesci) && czytajLiczbe(czesci[0], miesiac) && czytajLiczbe(czesci[1], rok)
               && zbudujDate(dzien, miesiac, rok, data);
    }
    case 10: {
        std::array<QStringView, 3> czesci;
        return podzielNaCzesci<3>(tekst, czesci) && czytajLiczbe(czesci[0], dzien)
               && czytajLiczbe(czesci[1], miesiac) && czytajLiczbe(czesci[2], rok)
               && zbudujDate(dzien, miesiac, rok, data);
    }
    default:
        return false;
    }
}

// The form is chosen by the length of the text as stored, or failing that of the text without the
// blanks around it: " 1-01-2000" and "01-01-2000 " both read as 1 January 2000.
bool czytajDatePelnaLubCzesciowa(QStringView tekst, QDate &data)
{
    if (czytajForme(tekst, data))
        return true;
    // The trimmed text is tried only when trimming removed something; otherwise it would only
    // repeat the failed attempt.
    const QStringView bezBlankow = tekst.trimmed();
    return bezBlankow.size() != tekst.size() && czytajForme(bezBlankow, data);
}

bool czyBialy(QChar c)
{
    // Every code point up to U+0020 counts as blank: space, tab, line ends and the other control
    // characters.
    return c.unicode() <= 0x20;
}

}

int ZamienDateNaLiczbe(const QString &tekst)
{
    return ZamienDateNaLiczbe(QStringView(tekst));
}

int ZamienDateNaLiczbe(QStringView tekst)
{
    QDate data;
    if (!czytajDatePelnaLubCzesciowa(tekst, data))
        return NieczytelnaData;
    return int(poczatekLiczeniaDni.daysTo(data));
}

bool CzyPoprawnaData(const QString &tekst)
{
    QDate data;
    // The empty text is accepted without being parsed.
    return tekst.isEmpty() || czytajDatePelnaLubCzesciowa(tekst, data);
}

bool ZapiszTekstDoPliku(const QString &tekst, const QString &sciezka)
{
    return ZapiszAtomowo(sciezka, Cp1250::encodeSettings(tekst), nullptr);
}

QStringView ObetnijBiale(QStringView tekst)
{
    qsizetype poczatek = 0;
    qsizetype koniec = tekst.size();
    while (poczatek < koniec && czyBialy(tekst[poczatek]))
        ++poczatek;
    while (koniec > poczatek && czyBialy(tekst[koniec - 1]))
        --koniec;
    return tekst.mid(poczatek, koniec - poczatek);
}

QString ObetnijBiale(const QString &tekst)
{
    const QStringView przycieta = ObetnijBiale(QStringView(tekst));
    // When nothing was trimmed, the original string is returned as is.
    return przycieta.size() == tekst.size() ? tekst : przycieta.toString();
}

// The whole line is trimmed first, but the blanks inside fields are kept. A quote opens quoting
// only as the first character of a field. Inside quotes the separator is kept, and a doubled quote
// stands for one quote. For example, 'a,"b,""c""",d' with ',' gives a, then b,"c", then d. The
// last field is always appended, so an empty line gives one empty field.
void RozdzielLinie(const QString &linia, QChar separator, QStringList &cel)
{
    cel.clear();
    const QString przycieta = ObetnijBiale(linia);
    const QChar cudzyslow = QLatin1Char('"');
    QString pole;
    bool wCudzyslowie = false;
    for (qsizetype i = 0; i < przycieta.size(); ++i) {
        const QChar c = przycieta[i];
        if (c == separator && !wCudzyslowie) {
            cel.append(pole);
            pole.clear();
        } else if (pole.isEmpty() && !wCudzyslowie) {
            if (c == cudzyslow)
                wCudzyslowie = true;
            else
                pole.append(c);
        } else if (c == cudzyslow) {
            if (i + 1 < przycieta.size() && przycieta[i + 1] == cudzyslow) {
                pole.append(cudzyslow);
                ++i;
            } else {
                wCudzyslowie = false;
            }
        } else {
            pole.append(c);
        }
    }
    cel.append(pole);
}
