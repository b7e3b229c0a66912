#pragma once

#include "core/KodowanieCSV.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <limits>

// Reads the records of a CSV text one by one. A well-formed text is read exactly as the CSV format has it:
// fields split at the separator, a field that starts with a double quote runs to the quote that is followed
// by the separator, a line break or the end of the text, two quotes inside it stand for one, and a line
// break inside it belongs to the value, so a record may take several lines. Blanks belong to the fields.
// A line with nothing on it (or only blanks) is no record.
//
// A field ="..." (how spreadsheets keep a number as text), bare or itself quoted, gives the text inside when
// that text holds no quote; otherwise the field is kept as it is written.
//
// Where the text breaks the format, a quote is stray when it is never closed as such: when no closing quote
// comes, or the first one that comes is followed by other text than blanks on a later line. The record's
// first line is then dropped and counted, and reading goes on at the next line. Text after a closing quote
// stays in the field ("a"b reads as ab; "a"  ; as "a  ").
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
    // The file's line (counted from 1) on which the record last read starts.
    int LiniaRekordu() const { return m_liniaRekordu; }
    // Lines dropped so far because of a stray or unclosed quote.
    int PominieteLinie() const { return m_pominiete; }
    // The numbers of the first ten of them, counting the file's lines from 1.
    const QList<int> &NumeryPominietych() const { return m_numeryPominietych; }

private:
    enum class Rodzaj {
        Zwykle,        // as it stands
        Cytowane,      // between quotes, closed where the field ends
        CytowaneDalej, // between quotes, closed on its line but followed by more text
        Wzor,          // ="...", closed where the field ends
        Surowe,        // ="..." followed by more text: kept as written
    };
    struct Pole {
        Rodzaj rodzaj = Rodzaj::Zwykle;
        qsizetype poczatek = 0;   // the field's first character
        qsizetype tresc = 0;      // its value's first character (after the quote)
        qsizetype zamkniecie = 0; // the closing quote
        qsizetype koniec = 0;     // the separator or line break after the field, or the text's end
    };

    // Scans the record that starts at the position: its fields (up to najwiecejPol of them kept), the
    // line break or text end after it and the line breaks inside it. False when a quote in it is stray.
    bool skanuj(qsizetype start, qsizetype najwiecejPol);
    QString wartosc(const Pole &pole) const;
    // The position after the line break at the position (the text's end when there is none).
    qsizetype zaKoncemLinii(qsizetype pozycja) const;
    // Whether the line that starts at the position holds nothing but blanks.
    bool czyPustaLinia(qsizetype poczatek) const;
    void pomin(int linia);

    const QString m_tekst;
    const QChar m_separator;
    qsizetype m_pozycja = 0;
    int m_linia = 1;
    int m_liniaRekordu = 0;
    qsizetype m_szerokosc = 0; // the header's field count, once read
    bool m_tylkoNaglowek = false;
    // The record last scanned.
    QList<Pole> m_pola;
    qsizetype m_liczbaPol = 0;
    qsizetype m_koniecRekordu = 0;
    int m_liniiWewnatrz = 0;
    int m_pominiete = 0;
    QList<int> m_numeryPominietych;
};
