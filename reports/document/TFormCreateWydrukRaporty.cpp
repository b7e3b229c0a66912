/*
 * Builds the three reports into the body of RichViewEdit1. The detailed report gives each book in
 * range a title, a table of its sections, and its notes, reviews, documents and photo rows, with
 * the first photo beside the sections when there is one. The list report gives each group a
 * bordered table with one heading row and one row per book. The statistics report is one table of
 * the groups plus a totals row, with its money columns optional. Large reports are split into
 * parts of consecutive books or rows that can be built on several threads. Each part writes only
 * its own flow or its own rows, and the results are put together in part order.
 */
#include "reports/document/TFormCreateWydruk.h"

#include "core/OpisSekcji.h"
#include "core/Zmienneglobalne.h"
#include "platform/OrderedParallel.h"

#include <iterator>
#include <vector>
#include "reports/document/SkalujZdjecie.h"

namespace {

// Text styles of the style sheet, by index.
enum Tekst { TekstZwykly = 0, TekstNazwa = 1, TekstNaglowek = 2, TekstNaglowekBold = 4, TekstNormalBold = 10 };
// Paragraph styles, by index.
enum Akapit {
    AkapitSrodek = 1,
    AkapitLewy = 2,
    AkapitPrawy = 3,
    AkapitNaglowek = 6,
    AkapitLewyBezObnizenia = 7,
    AkapitPrawyBezObnizenia = 8,
    AkapitTytulObnizony = 9,
};

// The largest width in pixels each photo of the detailed report is scaled to before it is added.
constexpr int SzerokoscZdjecia = 150;
// From this many rows on, a group of the list report is filled on every core.
constexpr int WierszeNaWatek = 2000;
// From this many books on, the detailed report is built on every core.
constexpr int KsiazkiNaWatek = 2000;

// A table with 1-wide cell borders and a horizontal padding of 2, used by the list and statistics
// reports.
std::shared_ptr<ReportTable> tabelaZRamkami(int wiersze, int kolumny)
{
    auto t = std::make_shared<ReportTable>(wiersze, kolumny);
    t->setHorizontalPadding(2);
    t->cellBorderWidth = 1;
    t->cellSpacing = -1;
    return t;
}

void tekstKomorki(ReportTable &t, int wiersz, int kolumna, const QString &tekst, int styl, int akapit)
{
    ReportFlow &komorka = t.cell(wiersz, kolumna).content;
    // The cell is cleared first, so it ends up holding only this text, whatever it held before.
    komorka.clear();
    komorka.addLines(tekst, styl, akapit, akapit);
}

// A number: never broken, its column as wide as it needs.
void liczbaKomorki(ReportTable &t, int wiersz, int kolumna, const QString &tekst, int styl, int akapit)
{
    tekstKomorki(t, wiersz, kolumna, tekst, styl, akapit);
    t.cell(wiersz, kolumna).noWrap = true;
}

// The catalogue's threads of a pass (0: one per core).
int watkiRaportu(const TObiektyQZ &katalog)
{
    // A positive Watki in the catalogue replaces the number of cores.
    return katalog.Watki > 0 ? katalog.Watki : threadsForAllCores();
}

bool doWydruku(const TPlikM &plik, bool wszystkie)
{
    // A file goes into the report when all files are asked for, or when it is marked "1" for
    // printing.
    return wszystkie || plik.NaWydruku == QLatin1String("1");
}

// Photo rows of three below a book; the first photo may stand in the heading table instead.
class WierszeZdjec
{
public:
    // Holds references to the form and the flow, so an instance must not outlive either of them.
    WierszeZdjec(TFormCreateWydruk &forma, ReportFlow &dok) : m_forma(forma), m_dok(dok) {}

    void dodaj(ZdjecieRaportu zdjecie)
    {
        // The row table is created only when a photo arrives, so a book without row photos adds no
        // empty table.
        if (!m_tabela) {
            m_tabela = std::make_shared<ReportTable>(1, 3);
            for (int c = 0; c < 3; ++c)
                m_tabela->cell(0, c).bestWidth = 200;
        }
        // Each photo takes the next of the three cells. After the third, the row is closed and the
        // next photo opens a new table.
        m_forma.DodajZdjecie(std::move(zdjecie), -1, m_tabela.get(), 0, m_kolumna++);
        if (m_kolumna == 3)
            zamknij();
    }

    void zamknij()
    {
        // With no open row this adds nothing. The final call adds a partly filled row: 5 photos
        // give a row of 3, then a row of 2 with one empty cell.
        if (m_tabela)
            m_dok.addTable(m_tabela);
        m_tabela.reset();
        m_kolumna = 0;
    }

private:
    TFormCreateWydruk &m_forma;
    ReportFlow &m_dok;
    std::shared_ptr<ReportTable> m_tabela;
    int m_kolumna = 0;
};

}

void TFormCreateWydruk::budujRaportSzczegolowy(const RaportStatystyka *p)
{
    const TObiektyQZ &katalog = *Ksiegozbior.Kolekcja;

    // A book is left out when the filter limits the report to visible books and it is hidden, or
    // when only the selected book is printed and its number differs.
    auto wZakresie = [p](const TObiektQZ &k) {
        return !((p->PozycjeFiltru && !k.Widoczny()) || (p->ZaznaczonaPozycja && k.Numer != p->NumerZaznaczonego));
    };
    auto zdjeciaDoWydruku = [p](const TObiektQZ &k) {
        QStringList sciezki;
        if (p->DrukujZdjecia) {
            for (const TPlikM &z : k.Zdjecia) {
                if (doWydruku(z, p->WszystkieZdjecia))
                    sciezki << z.Sciezka;
            }
        }
        return sciezki;
    };
    // Every photo of the report is scaled first, on all cores; the books take them in turn.
    QStringList wszystkieZdjecia;
    for (const TObiektQZ *k : katalog.Obiekty()) {
        if (wZakresie(*k))
            wszystkieZdjecia += zdjeciaDoWydruku(*k);
    }
    const auto obrazy = WczytajZdjeciaRaportu(wszystkieZdjecia, SzerokoscZdjecia);

    // The books are built in parts of consecutive books on every core, each part into a flow of its own that
    // starts at the running number and the photo where the part before it ends.
    const int liczba = katalog.LiczbaObiektow(false);
    // Below 2000 books there is one part. Otherwise part c covers books liczba·c/czesci up to, but
    // not including, liczba·(c+1)/czesci. With 10,000 books and 8 parts, part 1 covers books 1250
    // to 2499.
    const int czesci = liczba >= KsiazkiNaWatek ? watkiRaportu(katalog) : 1;
    // This serial pass computes, for each part, the running number and the photo offset it starts
    // at, so the parts need not wait for each other. For example, if part 0 has 3 books in range
    // with 2, 0 and 1 photos, then numery[1] = 4 and zdjeciaOd[1] = 3.
    std::vector<int> numery(size_t(czesci) + 1, 1);
    std::vector<size_t> zdjeciaOd(size_t(czesci) + 1, 0);
    for (int c = 0; c < czesci; ++c) {
        numery[size_t(c) + 1] = numery[size_t(c)];
        zdjeciaOd[size_t(c) + 1] = zdjeciaOd[size_t(c)];
        for (int i = liczba * c / czesci; i < liczba * (c + 1) / czesci; ++i) {
            const TObiektQZ &k = *katalog.PobierzObiekt(i, false);
            if (wZakresie(k)) {
                ++numery[size_t(c) + 1];
                zdjeciaOd[size_t(c) + 1] += size_t(zdjeciaDoWydruku(k).size());
            }
        }
    }
    // Each part fills its own flow, and the flows are joined in part order at the end.
    std::vector<ReportFlow> przeplywy(static_cast<size_t>(czesci));
    const auto budujCzesc = [&](int c) {
        ReportFlow &dok = przeplywy[size_t(c)];
        // Each part has its own OpisSekcji. None is shared between the threads.
        OpisSekcji opis;
        int n = numery[size_t(c)];
        size_t pierwszeZdjecie = zdjeciaOd[size_t(c)];
        for (int i = liczba * c / czesci; i < liczba * (c + 1) / czesci; ++i) {
            const TObiektQZ &ksiazka = *katalog.PobierzObiekt(i, false);
            if (!wZakresie(ksiazka))
                continue;
            const QStringList zdjecia = zdjeciaDoWydruku(ksiazka);
            auto obraz = [&](qsizetype z) { return obrazy[pierwszeZdjecie + size_t(z)]; };

            QString tytul = opis.ZlozOpisSekcji(ksiazka, 0, false, QString(), false, false);
            if (p->NumerWTytule)
                tytul = QString::number(n) + QStringLiteral(") ") + tytul;
            // Only the report's first book, or every book when NowaStrona is set, gets the plain
            // title style and an empty paragraph after it. Each of these except the first also
            // starts a new page.
            if (n == 1 || p->NowaStrona) {
                dok.addParagraph(tytul, TekstNazwa, AkapitLewy);
                if (n > 1)
                    dok.items.back().pageBreakBefore = true;
                dok.addParagraph(QString(), TekstNaglowek, AkapitLewy);
            } else {
                dok.addParagraph(tytul, TekstNazwa, AkapitTytulObnizony);
            }

            std::shared_ptr<ReportTable> naglowek;
            std::shared_ptr<ReportTable> sekcje;
            for (int s = 0; s < katalog.LiczbaSekcji(); ++s) {
                const TOpisAtr &sekcja = *katalog.PobierzSekcje(s);
                const int kod = sekcja.Id;
                // These section codes stay out of the sections table. Codes 20 and 23 are printed
                // below as Uwagi and Recenzje.
                if (kod == 20 || kod == 22 || kod == 23 || kod == 30)
                    continue;
                const QString tekst = opis.ZlozOpisSekcji(ksiazka, kod, false, sekcja.Nazwa, false, false);
                if (tekst.isEmpty())
                    continue;
                // The first non-empty section creates the tables. When the book has photos to
                // print, a heading table is made as well: the left cell (180) holds the first
                // photo and the right cell (410) holds the sections table, whose columns 100 + 310
                // fill it.
                if (!sekcje) {
                    if (!zdjecia.isEmpty()) {
                        naglowek = std::make_shared<ReportTable>(1, 2);
                        naglowek->cell(0, 0).bestWidth = 180;
                        naglowek->cell(0, 1).bestWidth = 410;
                    }
                    sekcje = std::make_shared<ReportTable>(1, 2);
                    sekcje->setHorizontalPadding(2);
                    sekcje->cell(0, 0).bestWidth = 100;
                    sekcje->cell(0, 1).bestWidth = 310;
                } else {
                    // Each further section adds a row at the end.
                    sekcje->insertRows(sekcje->rowCount(), 1);
                }
                const int w = sekcje->rowCount() - 1;
                tekstKomorki(*sekcje, w, 0, sekcja.Nazwa + QLatin1Char(':'), TekstNormalBold, AkapitPrawy);
                tekstKomorki(*sekcje, w, 1, tekst, TekstZwykly, AkapitLewy);
            }
            // The sections table is nested in the top-aligned right cell of the heading table. A
            // book without photos gets the sections table directly.
            if (naglowek) {
                ReportCell &prawa = naglowek->cell(0, 1);
                prawa.valign = ReportCell::VAlign::Top;
                prawa.content.clear();
                prawa.content.addTable(sekcje, QStringLiteral("podtabela"));
                prawa.content.items.back().paragraphStyle = AkapitLewy;
                dok.addTable(naglowek);
                dok.items.back().paragraphStyle = AkapitSrodek;
            } else if (sekcje) {
                dok.addTable(sekcje);
                dok.items.back().paragraphStyle = AkapitLewy;
            }

            auto dolaczTekst = [&](int kod, bool drukuj, const QString &tytulSekcji) {
                if (!drukuj)
                    return;
                const QString tekst = opis.ZlozOpisSekcji(ksiazka, kod, false, QString(), false, false);
                if (tekst.isEmpty())
                    return;
                dok.addParagraph(tytulSekcji, TekstNaglowek, AkapitNaglowek);
                dok.addLines(tekst, TekstZwykly, AkapitLewy, AkapitLewy);
            };
            dolaczTekst(20, p->DrukujUwagi, QStringLiteral("Uwagi:"));
            dolaczTekst(23, p->DrukujRecenzje, QStringLiteral("Recenzje:"));

            // The documents printed are numbered from 1 as "k) name  [path]". The heading is added
            // before the first one, so a book with none printed gets no heading.
            if (p->DrukujDokumenty) {
                int k = 0;
                for (const TPlikM &d : ksiazka.Dokumenty) {
                    if (!doWydruku(d, p->WszystkieDokumenty))
                        continue;
                    if (k++ == 0)
                        dok.addParagraph(QStringLiteral("Dokumenty:"), TekstNaglowek, AkapitNaglowek);
                    dok.addParagraph(QStringLiteral("%1) %2  [%3]").arg(k).arg(d.Nazwa, d.Sciezka), TekstZwykly,
                                     AkapitLewy);
                }
            }

            // When the first photo sits beside the sections and it is the only photo, no
            // "Zdjęcia:" heading is added. With 4 photos the heading comes, the first photo stands
            // in the heading table and the other 3 form one row. A book with photos but no
            // sections puts all its photos in rows.
            if (!zdjecia.isEmpty()) {
                // Without a heading table the first photo has no place beside the sections: it opens the rows.
                const bool wNaglowku = naglowek != nullptr;
                if (zdjecia.size() > 1 || !wNaglowku)
                    dok.addParagraph(QStringLiteral("Zdjęcia:"), TekstNaglowek, AkapitNaglowek);
                WierszeZdjec wiersze(*this, dok);
                for (qsizetype z = 0; z < zdjecia.size(); ++z) {
                    if (z == 0 && wNaglowku) {
                        DodajZdjecie(obraz(z), -1, naglowek.get(), 0, 0);
                        ReportCell &lewa = naglowek->cell(0, 0);
                        lewa.content.setParagraphStyleToAll(AkapitSrodek);
                        lewa.valign = ReportCell::VAlign::Top;
                    } else {
                        wiersze.dodaj(obraz(z));
                    }
                }
                wiersze.zamknij();
            }
            // The offset moves past all of this book's photos, so the next book starts at its own
            // first photo.
            pierwszeZdjecie += size_t(zdjecia.size());
            ++n;
        }
    };
    runParts(czesci, budujCzesc);
    ReportFlow &calosc = RichViewEdit1->body;
    size_t pozycji = 0;
    for (const ReportFlow &f : przeplywy)
        pozycji += f.items.size();
    // Space for every item of every part is reserved once, before the items are moved in order.
    calosc.items.reserve(calosc.items.size() + pozycji);
    for (ReportFlow &f : przeplywy) {
        std::move(f.items.begin(), f.items.end(), std::back_inserter(calosc.items));
        // The moved-from items are cleared so the part's flow holds nothing more.
        f.clear();
    }
}

void TFormCreateWydruk::budujListeObiektow(const RaportStatystyka *p, const ListaGrup *grupy)
{
    ReportFlow &dok = RichViewEdit1->body;
    dok.addParagraph(p->Tytul, TekstNazwa, AkapitLewy);
    dok.addParagraph(QString(), TekstNaglowek, AkapitLewy);
    const TObiektyQZ &katalog = *Ksiegozbior.Kolekcja;
    const int kolumny = int(p->Kolumny.size());

    for (const GrupaRaportu &grupa : *grupy) {
        dok.addParagraph(grupa.Klucz, TekstNazwa, AkapitLewy);
        const QList<int> &numery = grupa.Dane.Numery;
        // One heading row plus one row per book number, all made in advance. The parts then only
        // fill cells and never insert rows while running.
        auto t = tabelaZRamkami(int(numery.size()) + 1, kolumny);
        t->headerRows = 1;
        for (int j = 0; j < kolumny; ++j) {
            const StatystykaItem &k = p->Kolumny[j];
            tekstKomorki(*t, 0, j, k.Nazwa, TekstNaglowekBold, AkapitSrodek);
            // The widths of the columns come from the report's columns and are set on the heading
            // row.
            t->cell(0, j).bestWidth = k.Szerokosc;
        }
        // Rows fill cells of their own: a large group is filled on every core, a part of rows each.
        const int wiersze = int(numery.size());
        // The parts cover rows that do not overlap, so each cell is written by exactly one part.
        const int czesci = wiersze >= WierszeNaWatek ? watkiRaportu(katalog) : 1;
        runParts(czesci, [&](int c) {
            OpisSekcji opisCzesci;
            for (int i = wiersze * c / czesci; i < wiersze * (c + 1) / czesci; ++i) {
                const TObiektQZ *ksiazka = katalog.ZnajdzObiekt(numery[i]);
                for (int j = 0; j < kolumny; ++j) {
                    const int kod = p->Kolumny[j].Kod;
                    // Code -1 is the running-number column, counted from 1 within each group. A
                    // number with no book found leaves that row's other cells empty.
                    if (kod == -1)
                        liczbaKomorki(*t, i + 1, j, QString::number(i + 1), TekstZwykly, AkapitPrawyBezObnizenia);
                    else if (ksiazka)
                        tekstKomorki(*t, i + 1, j,
                                     opisCzesci.ZlozOpisSekcji(*ksiazka, kod, false, QString(), false, true).trimmed(),
                                     TekstZwykly, AkapitLewyBezObnizenia);
                }
            }
        });
        dok.addTable(t);
        dok.items.back().paragraphStyle = AkapitLewy;
    }
}

void TFormCreateWydruk::budujStatystyke(const RaportStatystyka *p, const ListaGrup *grupy)
{
    ReportFlow &dok = RichViewEdit1->body;
    dok.addParagraph(p->Tytul, TekstNazwa, AkapitLewy);
    dok.addParagraph(QString(), TekstNaglowek, AkapitLewy);

    const int grup = int(grupy->size());
    // The rows are the heading, one row per group, and the totals row at grup + 1. The five widths
    // add up to 600.
    auto t = tabelaZRamkami(grup + 2, 5);
    t->headerRows = 1;
    const QString naglowki[] = {QStringLiteral("LP"), QStringLiteral("Nazwa"), QStringLiteral("Ilość"),
                                QStringLiteral("Cena zakupu"), QStringLiteral("Wycena")};
    const int szerokosci[] = {30, 340, 70, 80, 80};
    for (int j = 0; j < 5; ++j) {
        tekstKomorki(*t, 0, j, naglowki[j], TekstNaglowekBold, AkapitSrodek);
        t->cell(0, j).bestWidth = szerokosci[j];
    }

    // The totals are added up as qint64 across all groups.
    qint64 liczba = 0;
    qint64 zakupy = 0;
    qint64 wyceny = 0;
    for (int g = 0; g < grup; ++g) {
        const GrupaRaportu &grupa = grupy->at(g);
        const int w = g + 1;
        liczbaKomorki(*t, w, 0, QString::number(g + 1), TekstZwykly, AkapitPrawy);
        tekstKomorki(*t, w, 1, grupa.Klucz, TekstZwykly, AkapitLewy);
        liczbaKomorki(*t, w, 2, QString::number(grupa.Dane.Liczba), TekstZwykly, AkapitPrawy);
        liczbaKomorki(*t, w, 3, FormatujKwote(grupa.Dane.SumaZakupu), TekstZwykly, AkapitPrawy);
        liczbaKomorki(*t, w, 4, FormatujKwote(grupa.Dane.SumaWycen), TekstZwykly, AkapitPrawy);
        liczba += grupa.Dane.Liczba;
        zakupy += grupa.Dane.SumaZakupu;
        wyceny += grupa.Dane.SumaWycen;
    }
    const int razem = grup + 1;
    tekstKomorki(*t, razem, 1, QStringLiteral("Razem:"), TekstNaglowekBold, AkapitPrawy);
    liczbaKomorki(*t, razem, 2, QString::number(liczba), TekstNaglowekBold, AkapitPrawy);
    liczbaKomorki(*t, razem, 3, FormatujKwote(zakupy), TekstNaglowekBold, AkapitPrawy);
    liczbaKomorki(*t, razem, 4, FormatujKwote(wyceny), TekstNaglowekBold, AkapitPrawy);
    // The first two cells of the totals row lose their borders, so "Razem:" stands outside the
    // grid.
    t->cell(razem, 0).hiddenBorders = ReportCell::AllSides;
    t->cell(razem, 1).hiddenBorders = ReportCell::AllSides;

    int odjete = 0;
    // Column 4 is removed before column 3, so index 3 still names the purchase price when that
    // column goes too.
    if (!p->Wyceny) {
        t->deleteColumns(4, 1);
        odjete += 80;
    }
    if (!p->CenyZakupu) {
        t->deleteColumns(3, 1);
        odjete += 80;
    }
    // The width taken from the removed columns goes to Nazwa, keeping the total at 600. With both
    // removed, Nazwa becomes 340 + 160 = 500.
    if (odjete > 0)
        t->cell(0, 1).bestWidth = 340 + odjete;
    dok.addTable(t);
}
