#pragma once

#include "core/KodowanieCSV.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <limits>

// Reads the records of a CSV text one by one, each split into fields by RozdzielLinie. A field written as
// ="..." (how spreadsheets keep a number as text) gives the text inside.
//
// A line break inside a quoted field belongs to the field, so a record may take several lines, but only
// while the quote looks meant: it closes where a field ends (before a separator, a line break or the end of
// the text), and no line inside it holds a whole record's worth of separators (the header's field count).
// Otherwise the quote is a stray one that would swallow the books after it, as is a quote never closed: the
// record's first line is dropped and counted instead, and reading goes on at the next line, so the lines
// after it are read one by one. A line break that ends the text ends the last record without adding one.
class CzytnikCSV
{
public:
    CzytnikCSV(const QString &tekst, QChar separator);

    // The fields of the next record; false when there is none left. A record of more than najwiecejPol
    // fields is not split: pola is left empty and LiczbaPol() tells how many it has.
    bool Nastepny(QStringList &pola, qsizetype najwiecejPol = std::numeric_limits<qsizetype>::max());
    // From the next record on, the fields beyond the header's count are not split off (they are left out of
    // pola, which saves building millions of them for one overlong line).
    void PomijajPolaPozaNaglowkiem() { m_tylkoNaglowek = true; }
    // The number of fields of the record last read.
    qsizetype LiczbaPol() const { return m_liczbaPol; }
    // Lines dropped so far because of a stray or unclosed quote.
    int PominieteLinie() const { return m_pominiete; }
    // The numbers of the first ten of them, counting the file's lines from 1.
    const QList<int> &NumeryPominietych() const { return m_numeryPominietych; }

private:
    enum class Koniec { Zamkniety, Zablakany, BezZamkniecia };
    struct Wnetrze {
        Koniec koniec = Koniec::BezZamkniecia;
        qsizetype cudzyslow = -1;   // the closing quote
        qsizetype od = -1;          // the line starts from which the scan gives this result
        qsizetype doLinii = -2;
    };

    // Where the record that starts at the position ends (its closing line break or the end of the text);
    // -1 when its quote is stray or stays open.
    qsizetype koniecRekordu(qsizetype start);
    // Inside a quoted field, from a line start on: where the quote closes and whether it looks meant.
    Wnetrze wnetrze(qsizetype poczatekLinii);
    // Whether a quote that closes at the position closes where a field ends.
    bool czyZamykaPole(qsizetype cudzyslow) const;
    // The position after the line break at or after the position (the text's end when there is none).
    qsizetype poczatekNastepnejLinii(qsizetype pozycja) const;
    void pomin(int linia);

    const QString m_tekst;
    const QChar m_separator;
    qsizetype m_pozycja = 0;
    int m_linia = 1;
    qsizetype m_szerokosc = 0;   // the header's field count, once read
    qsizetype m_liczbaPol = 0;
    bool m_tylkoNaglowek = false;
    qsizetype m_koniecNaglowka = -1; // the separator after the header's count of fields, in the last record
    bool m_wieleLinii = false;   // the record last scanned spans lines
    QList<qsizetype> m_rownaSie; // the '=' of its ="..." fields
    Wnetrze m_ostatnieWnetrze;
    int m_pominiete = 0;
    QList<int> m_numeryPominietych;
};
