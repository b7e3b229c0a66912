#include "core/CzytnikCSV.h"

#include "core/Funkcjegeo.h"

namespace {

constexpr QChar cudzyslow = QLatin1Char('"');
constexpr int najwiecejNumerow = 10;

bool czyKoniecLinii(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// A field ="..." read by RozdzielLinie from its quoted form "=""...""" : the text inside.
void tekstZeWzoru(QString &pole)
{
    if (pole.size() >= 3 && pole[1] == cudzyslow && pole.back() == cudzyslow) {
        pole = pole.mid(2, pole.size() - 3);
        pole.replace(QLatin1String("\"\""), QLatin1String("\""));
    }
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
        const qsizetype koniec = koniecRekordu(start);
        if (koniec < 0) {
            pomin(m_linia);
            m_pozycja = poczatekNastepnejLinii(start);
            ++m_linia;
            continue;
        }
        m_pozycja = poczatekNastepnejLinii(koniec);
        ++m_linia;
        if (m_wieleLinii) {
            for (qsizetype i = poczatekNastepnejLinii(start); i < koniec; i = poczatekNastepnejLinii(i))
                ++m_linia;
        }
        if (m_szerokosc == 0) {
            // The header: from here on a quoted field's lines are weighed against its width.
            m_szerokosc = m_liczbaPol;
            m_ostatnieWnetrze = Wnetrze();
        }
        if (m_liczbaPol > najwiecejPol) {
            pola.clear();
            return true;
        }
        const qsizetype koniecPol = m_tylkoNaglowek && m_koniecNaglowka >= 0 ? m_koniecNaglowka : koniec;
        QString rekord = m_tekst.mid(start, koniecPol - start);
        for (qsizetype k = m_rownaSie.size() - 1; k >= 0; --k) {
            if (m_rownaSie[k] < koniecPol)
                rekord.remove(m_rownaSie[k] - start, 1);
        }
        RozdzielLinie(rekord, m_separator, pola);
        for (QString &pole : pola) {
            if (pole.startsWith(QLatin1Char('=')))
                tekstZeWzoru(pole);
        }
        return true;
    }
    return false;
}

void CzytnikCSV::pomin(int linia)
{
    ++m_pominiete;
    if (m_numeryPominietych.size() < najwiecejNumerow)
        m_numeryPominietych.append(linia);
}

qsizetype CzytnikCSV::poczatekNastepnejLinii(qsizetype pozycja) const
{
    const qsizetype n = m_tekst.size();
    while (pozycja < n && !czyKoniecLinii(m_tekst[pozycja]))
        ++pozycja;
    if (pozycja < n && m_tekst[pozycja] == QLatin1Char('\r') && pozycja + 1 < n
        && m_tekst[pozycja + 1] == QLatin1Char('\n'))
        return pozycja + 2;
    return qMin(pozycja + 1, n);
}

bool CzytnikCSV::czyZamykaPole(qsizetype zamkniecie) const
{
    const qsizetype n = m_tekst.size();
    qsizetype i = zamkniecie + 1;
    while (i < n && (m_tekst[i] == QLatin1Char(' ') || m_tekst[i] == QLatin1Char('\t')))
        ++i;
    return i == n || m_tekst[i] == m_separator || czyKoniecLinii(m_tekst[i]);
}

// The result holds for every line start up to the line where the scan ended, so a text of many open quotes
// is still scanned only once.
CzytnikCSV::Wnetrze CzytnikCSV::wnetrze(qsizetype poczatekLinii)
{
    if (poczatekLinii >= m_ostatnieWnetrze.od && poczatekLinii <= m_ostatnieWnetrze.doLinii)
        return m_ostatnieWnetrze;
    Wnetrze wynik;
    wynik.od = poczatekLinii;
    const qsizetype n = m_tekst.size();
    qsizetype separatory = 0;
    const auto caly = [&] { return m_szerokosc >= 2 && separatory >= m_szerokosc - 1; };
    qsizetype i = poczatekLinii;
    for (;;) {
        if (i >= n) {
            wynik.doLinii = n;
            break;
        }
        const QChar c = m_tekst[i];
        if (c == cudzyslow) {
            if (i + 1 < n && m_tekst[i + 1] == cudzyslow) {
                i += 2;
                continue;
            }
            wynik.cudzyslow = i;
            wynik.koniec = !caly() && czyZamykaPole(i) ? Koniec::Zamkniety : Koniec::Zablakany;
            wynik.doLinii = poczatekLinii;
            break;
        }
        if (czyKoniecLinii(c)) {
            if (caly()) {
                wynik.koniec = Koniec::Zablakany;
                wynik.doLinii = poczatekLinii;
                break;
            }
            i = poczatekNastepnejLinii(i);
            poczatekLinii = i;
            separatory = 0;
            continue;
        }
        if (c == m_separator)
            ++separatory;
        ++i;
    }
    m_ostatnieWnetrze = wynik;
    return wynik;
}

// Follows the quoting of RozdzielLinie: a quote opens a field only where the field is still empty (the
// record's leading blanks are trimmed away), and inside a field two quotes stand for one.
qsizetype CzytnikCSV::koniecRekordu(qsizetype start)
{
    const qsizetype n = m_tekst.size();
    m_liczbaPol = 1;
    m_koniecNaglowka = -1;
    m_wieleLinii = false;
    m_rownaSie.clear();
    qsizetype i = start;
    while (i < n && m_tekst[i].unicode() <= 0x20 && !czyKoniecLinii(m_tekst[i]))
        ++i;
    qsizetype poczatekPola = i;
    bool wCudzyslowie = false;
    bool polePuste = true;
    while (i < n) {
        const QChar c = m_tekst[i];
        if (wCudzyslowie) {
            if (c == cudzyslow) {
                if (i + 1 < n && m_tekst[i + 1] == cudzyslow) {
                    polePuste = false;
                    ++i;
                } else {
                    wCudzyslowie = false;
                }
            } else if (czyKoniecLinii(c)) {
                const Wnetrze reszta = wnetrze(poczatekNastepnejLinii(i));
                if (reszta.koniec != Koniec::Zamkniety)
                    return -1;
                m_wieleLinii = true;
                polePuste = false;
                wCudzyslowie = false;
                i = reszta.cudzyslow;
            } else {
                polePuste = false;
            }
        } else if (czyKoniecLinii(c)) {
            return i;
        } else if (c == m_separator) {
            if (m_liczbaPol == m_szerokosc)
                m_koniecNaglowka = i;
            ++m_liczbaPol;
            polePuste = true;
            poczatekPola = i + 1;
        } else if (polePuste && c == cudzyslow) {
            wCudzyslowie = true;
        } else if (i == poczatekPola && c == QLatin1Char('=') && i + 1 < n && m_tekst[i + 1] == cudzyslow) {
            m_rownaSie.append(i);
            wCudzyslowie = true;
            ++i;
        } else {
            polePuste = false;
        }
        ++i;
    }
    return wCudzyslowie ? -1 : n;
}
