/*
 * Splits a CSV text into records in two passes per record. Nastepny skips blank lines, then skanuj
 * records each field's boundaries as Pole offsets into m_tekst without copying anything; only
 * afterwards does wartosc build the strings. Record-level results pass between the two methods
 * through members: skanuj fills m_pola, m_liczbaPol, m_koniecRekordu and m_liniiWewnatrz, and
 * Nastepny reads them immediately after. m_pozycja and m_linia carry the reading position from
 * call to call. The first record read fixes m_szerokosc, which later limits kept fields once
 * PomijajPolaPozaNaglowkiem is on.
 */
#include "core/CzytnikCSV.h"

#include <algorithm>

namespace {

constexpr QChar cudzyslow = QLatin1Char('"');
// Only this many dropped line numbers are kept; pomin counts every one.
constexpr int najwiecejNumerow = 10;

bool czyKoniecLinii(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool czyOdstep(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The text between quotes with each doubled quote read as one. In one pass: QString::replace moves the rest
// of the text again for every thousand quotes, which a value of megabytes of them makes slow.
QString bezPodwojen(QStringView tekst)
{
    // Without quotes there is nothing to undouble, so the loop is skipped.
    if (!tekst.contains(cudzyslow))
        return tekst.toString();
    QString wynik;
    wynik.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        wynik.append(tekst[i]);
        // For a doubled quote the first is appended and the second skipped: a""b gives a"b.
        if (tekst[i] == cudzyslow && i + 1 < tekst.size() && tekst[i + 1] == cudzyslow)
            ++i;
    }
    return wynik;
}

// ="..." as a spreadsheet writes a number kept as text: the text inside, when it holds no quote.
bool tekstWzoru(const QString &wartosc, QString &wewnatrz)
{
    // The size check stops =" alone from treating its opening quote as the closing one; ="" still
    // gives an empty text.
    if (wartosc.size() < 3 || !wartosc.startsWith(QLatin1String("=\"")) || wartosc.back() != cudzyslow)
        return false;
    // This drops =" and the last quote: ="12" gives 12.
    const QStringView srodek = QStringView(wartosc).mid(2, wartosc.size() - 3);
    if (srodek.contains(cudzyslow))
        return false;
    wewnatrz = srodek.toString();
    return true;
}

}

CzytnikCSV::CzytnikCSV(const QString &tekst, QChar separator)
    : m_tekst(tekst),
      m_separator(separator)
{
}

bool CzytnikCSV::Nastepny(QStringList &pola, qsizetype najwiecejPol)
{
    while (m_pozycja < m_tekst.size()) {
        const qsizetype start = m_pozycja;
        // A blank line yields no record but still advances the line count.
        if (czyPustaLinia(start)) {
            m_pozycja = zaKoncemLinii(start);
            ++m_linia;
            continue;
        }
        qsizetype zachowane = najwiecejPol;
        if (m_tylkoNaglowek && m_szerokosc > 0)
            zachowane = std::min(zachowane, m_szerokosc);
        // Skipping jumps only to the next physical line, even when the stray quote's field ran
        // across several lines.
        if (!skanuj(start, zachowane)) {
            pomin(m_linia);
            qsizetype koniec = start;
            while (koniec < m_tekst.size() && !czyKoniecLinii(m_tekst[koniec]))
                ++koniec;
            m_pozycja = zaKoncemLinii(koniec);
            ++m_linia;
            continue;
        }
        m_liniaRekordu = m_linia;
        // Moves past the record's own line plus the line breaks inside its quoted fields.
        m_linia += 1 + m_liniiWewnatrz;
        m_pozycja = zaKoncemLinii(m_koniecRekordu);
        if (m_szerokosc == 0)
            m_szerokosc = m_liczbaPol;
        pola.clear();
        // pola stays empty here, while m_liczbaPol keeps the full count for LiczbaPol().
        if (m_liczbaPol > najwiecejPol)
            return true;
        pola.reserve(m_pola.size());
        for (const Pole &pole : std::as_const(m_pola))
            pola.append(wartosc(pole));
        return true;
    }
    return false;
}

bool CzytnikCSV::skanuj(qsizetype start, qsizetype najwiecejPol)
{
    const qsizetype n = m_tekst.size();
    m_pola.clear();
    m_liczbaPol = 0;
    m_liniiWewnatrz = 0;
    qsizetype i = start;
    for (;;) {
        Pole pole;
        pole.poczatek = i;
        // A field of the form =" is treated as a formula field.
        const bool wzor = i + 1 < n && m_tekst[i] == QLatin1Char('=') && m_tekst[i + 1] == cudzyslow;
        if (wzor || (i < n && m_tekst[i] == cudzyslow)) {
            qsizetype j = pole.tresc = i + (wzor ? 2 : 1);
            int linie = 0;
            for (;;) {
                if (j >= n)
                    return false;   // never closed
                const QChar c = m_tekst[j];
                if (c == cudzyslow) {
                    if (j + 1 < n && m_tekst[j + 1] == cudzyslow) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                // CR LF counts as one break, at its LF; a lone CR counts by itself.
                const bool samoCR = c == QLatin1Char('\r') && (j + 1 == n || m_tekst[j + 1] != QLatin1Char('\n'));
                if (c == QLatin1Char('\n') || samoCR)
                    ++linie;
                ++j;
            }
            pole.zamkniecie = j;
            qsizetype k = j + 1;
            while (k < n && czyOdstep(m_tekst[k]))
                ++k;
            const bool naKoncuPola = k == n || m_tekst[k] == m_separator || czyKoniecLinii(m_tekst[k]);
            // Text after the closing quote is allowed only when the field stayed on one line.
            if (!naKoncuPola && linie > 0)
                return false;   // the quote that opened the field was a stray one
            while (k < n && m_tekst[k] != m_separator && !czyKoniecLinii(m_tekst[k]))
                ++k;
            // This holds only when the closing quote is directly followed by the field's end.
            // Blanks after it make the field CytowaneDalej, so "a"  reads as a followed by the
            // blanks.
            if (k == j + 1)
                pole.rodzaj = wzor ? Rodzaj::Wzor : Rodzaj::Cytowane;
            else
                pole.rodzaj = wzor ? Rodzaj::Surowe : Rodzaj::CytowaneDalej;
            m_liniiWewnatrz += linie;
            i = k;
        } else {
            pole.tresc = i;
            while (i < n && m_tekst[i] != m_separator && !czyKoniecLinii(m_tekst[i]))
                ++i;
        }
        pole.koniec = i;
        ++m_liczbaPol;
        // Fields beyond the limit are counted but not stored.
        if (m_pola.size() < najwiecejPol)
            m_pola.append(pole);
        // A trailing separator starts one more, empty field: a, gives two fields.
        if (i < n && m_tekst[i] == m_separator) {
            ++i;
            continue;
        }
        m_koniecRekordu = i;
        return true;
    }
}

QString CzytnikCSV::wartosc(const Pole &pole) const
{
    const QStringView tekst(m_tekst);
    switch (pole.rodzaj) {
    case Rodzaj::Zwykle:
    case Rodzaj::Surowe:
        return tekst.mid(pole.poczatek, pole.koniec - pole.poczatek).toString();
    case Rodzaj::CytowaneDalej:
        return bezPodwojen(tekst.mid(pole.tresc, pole.zamkniecie - pole.tresc))
            .append(tekst.mid(pole.zamkniecie + 1, pole.koniec - pole.zamkniecie - 1));
    case Rodzaj::Cytowane: {
        QString wynik = bezPodwojen(tekst.mid(pole.tresc, pole.zamkniecie - pole.tresc));
        // A quoted formula such as "=""12""" undoubles to ="12" and then gives 12.
        tekstWzoru(wynik, wynik);
        return wynik;
    }
    case Rodzaj::Wzor: {
        const QString wewnatrz = bezPodwojen(tekst.mid(pole.tresc, pole.zamkniecie - pole.tresc));
        // After undoubling, an inner quote means the field is returned exactly as written,
        // including =".
        if (wewnatrz.contains(cudzyslow))
            return tekst.mid(pole.poczatek, pole.koniec - pole.poczatek).toString();
        return wewnatrz;
    }
    }
    return QString();
}

bool CzytnikCSV::czyPustaLinia(qsizetype poczatek) const
{
    qsizetype i = poczatek;
    while (i < m_tekst.size() && czyOdstep(m_tekst[i]))
        ++i;
    // Reaching the end of the text counts as a blank line.
    return i == m_tekst.size() || czyKoniecLinii(m_tekst[i]);
}

void CzytnikCSV::pomin(int linia)
{
    ++m_pominiete;
    if (m_numeryPominietych.size() < najwiecejNumerow)
        m_numeryPominietych.append(linia);
}

qsizetype CzytnikCSV::zaKoncemLinii(qsizetype pozycja) const
{
    const qsizetype n = m_tekst.size();
    while (pozycja < n && !czyKoniecLinii(m_tekst[pozycja]))
        ++pozycja;
    // CR LF is consumed as a single break.
    if (pozycja < n && m_tekst[pozycja] == QLatin1Char('\r') && pozycja + 1 < n
        && m_tekst[pozycja + 1] == QLatin1Char('\n'))
        return pozycja + 2;
    // The result never goes past the end of the text.
    return std::min(pozycja + 1, n);
}
