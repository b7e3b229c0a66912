#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class TObiektQZ;
class TObiektyQZ;

// The paging of the main list: which visible records the current page shows, the page counters and the
// state of the page buttons. A fill costs the page itself; the catalogue keeps its visible records.
class ListPaging
{
public:
    static constexpr int NajmniejszaStrona = 10;
    static constexpr int NajwiekszaStrona = 9999999;

    // Index, among the visible records, of the first row of the page.
    int PoczatekStrony = 0;
    // Rows per page; kept within NajmniejszaStrona..NajwiekszaStrona by UstawRozmiarStrony.
    int RozmiarStrony = 50;

    // The page size of a page-size setting: -1 means everything on one page; kept within the bounds.
    static int RozmiarZUstawienia(int ustawienie);
    void UstawRozmiarStrony(int rozmiar);

    // Rebuilds the page. When numer is not -1, the page becomes the one holding that visible record, or
    // the last visible record when that one is not visible. A start past the visible records moves to the
    // start of the last page.
    void Wypelnij(const TObiektyQZ &katalog, int numer);

    // "Następne" and "Poprzednie": move the start by one page (they do not refill).
    void Nastepna();
    void Poprzednia();

    // Results of the last fill.
    int LiczbaWidocznych() const { return m_widoczne; }
    int LiczbaWszystkich() const { return m_wszystkie; }
    const std::vector<int> &NumeryWierszy() const { return m_numery; }
    int LiczbaWierszy() const { return int(m_numery.size()); }
    // The row to select after the fill: the row of the record asked for, else the first row; -1 when
    // the page is empty.
    int WierszDoZaznaczenia() const { return m_wierszDoZaznaczenia; }
    bool CzyPoprzednie() const { return PoczatekStrony > 0; }
    bool CzyNastepne() const;
    // True when a filter, search or group hides records.
    bool CzyUkryte() const { return m_widoczne < m_wszystkie; }
    // The counter text beside the page buttons.
    QString Opis() const;

    // The running number of a row (1 for the first visible record).
    int NumerPorzadkowy(int wiersz) const { return PoczatekStrony + wiersz + 1; }
    // The texts of a row in the given columns (attribute IDs, -1 for the running number); empty texts
    // when the record is gone.
    // With najdluzszy above 0 a longer text is cut, with a sign that it goes on (TObiektQZ::FormatujWartosc).
    QStringList TekstyWiersza(const TObiektyQZ &katalog, int wiersz, const QList<int> &kody,
                              qsizetype najdluzszy = 0) const;
    static QString TekstKomorki(const TObiektQZ *obiekt, int kod, int numerPorzadkowy, qsizetype najdluzszy = 0);

private:
    int m_widoczne = 0;
    int m_wszystkie = 0;
    std::vector<int> m_numery;
    int m_wierszDoZaznaczenia = -1;
};
