/*
 * Checks what the report builders of TFormCreateWydruk put into the document body. The detailed
 * report is checked for photo tables, numbered titles, page breaks, and the notes, review and
 * document lines. The list and statistics reports are checked for grouped tables, totals, price
 * columns, and numbers that fit their columns. The reports are also painted page by page, and
 * building aside or on several threads must give the same RTF and page counts as building on one.
 * init empties the global catalogue and resets the title before each test; the helpers below read
 * the body's top-level items.
 */
#include "core/Zmienneglobalne.h"
#include "reports/GrupowanieRaportu.h"
#include "reports/document/PdfExport.h"
#include "reports/document/ReportLayout.h"
#include "reports/document/ReportPages.h"
#include "reports/document/RtfWriter.h"
#include "reports/document/TFormCreateWydruk.h"
#include "support/CatalogueFixtures.h"
#include "support/JpegTestowy.h"
#include "support/TestMain.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTest>

using TestSupport::dodaj;

namespace {

using Kind = ReportItem::Kind;

// Texts of top-level paragraphs only; items of kind Table are skipped, so text inside cells is not
// reached.
QStringList paragraphs(const ReportFlow &flow)
{
    QStringList texts;
    for (const ReportItem &item : flow.items) {
        if (item.kind == Kind::Paragraph)
            texts << item.text;
    }
    return texts;
}

// Pointers into the flow's items; each test reads them before the next build replaces the body.
std::vector<const ReportItem *> tables(const ReportFlow &flow)
{
    std::vector<const ReportItem *> found;
    for (const ReportItem &item : flow.items) {
        if (item.kind == Kind::Table)
            found.push_back(&item);
    }
    return found;
}

// Counts the flow's Picture items; each comparison adds 1 or 0.
int pictures(const ReportFlow &flow)
{
    int n = 0;
    for (const ReportItem &item : flow.items)
        n += item.kind == Kind::Picture;
    return n;
}

QString cellText(const ReportTable &t, int row, int column)
{
    // A cell's paragraphs joined with "|", so a two-line note reads "raz|dwa".
    return paragraphs(t.cell(row, column).content).join(u'|');
}

// The cells of a column that hold a text: the text fits the cell's inner width on one line, as the layout
// lays the table out for the A4 print area.
QString numbersFit(const ReportTable &t, int column, int firstRow, int lastRow)
{
    const ReportLayout layout;
    const ReportLayout::TableGeometry g = layout.tableColumns(t, ReportPageSetup().printArea().width());
    // Inner width is the laid-out column width minus both paddings and one border on each side: a
    // 60-unit column with paddings of 4 and borders of 1 leaves 50.
    const int inner = g.columnWidth[size_t(column)] - t.paddingLeft - t.paddingRight - 2 * t.cellBorderWidth;
    for (int r = firstRow; r <= lastRow; ++r) {
        for (const ReportItem &item : t.cell(r, column).content.items) {
            QTextLayout l(item.text, layout.font(item.textStyle), ReportFonts::layoutDevice());
            l.beginLayout();
            QTextLine line = l.createLine();
            // A line width too large to break at, so naturalTextWidth is the text's full one-line
            // width.
            line.setLineWidth(1e6);
            l.endLayout();
            if (line.naturalTextWidth() > inner)
                return QStringLiteral("%1 wider than %2").arg(item.text).arg(inner);
            // Also compares the text's height with that of "1" at the same width; a taller text
            // means the layout wraps it even though its natural width fits.
            if (layout.textHeight(item.text, item.textStyle, inner) != layout.textHeight(QStringLiteral("1"), item.textStyle, inner))
                return QStringLiteral("%1 wraps at %2").arg(item.text).arg(inner);
        }
    }
    // An empty result means every checked cell fits; otherwise it is the first failure's message.
    return QString();
}

// Starting options for detailed-report tests, which then change single fields: filter positions,
// the number in the title, and the photo, document, note and review flags all set to true.
RaportStatystyka detailed()
{
    RaportStatystyka p;
    p.PozycjeFiltru = true;
    p.NumerWTytule = true;
    p.DrukujZdjecia = p.DrukujDokumenty = p.DrukujUwagi = p.DrukujRecenzje = true;
    return p;
}

}

class ReportBuildersTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // A reference to the global catalogue, so the tests and the form's builders see the same
    // books.
    TObiektyQZ &katalog = *Ksiegozbior.Kolekcja;
    TFormCreateWydruk forma;

    // Writes each index's PNG once, 300 + i by 200 pixels with hue i·40 mod 360, and returns the
    // same path on later calls. Index 10 gives 310 by 200 pixels with hue 40.
    QString photo(int i)
    {
        const QString path = dir.filePath(QStringLiteral("zdjecie%1.png").arg(i));
        if (!QFile::exists(path)) {
            QImage image(300 + i, 200, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 40 % 360, 200, 200));
            image.save(path);
        }
        return path;
    }

    const ReportFlow &body() const { return forma.RichViewEdit1->body; }

    // 300 books of every kind of value, a quarter with two photos.
    void wypelnijTrzysta()
    {
        for (int i = 1; i <= 300; ++i) {
            // Authors cycle modulo 17, categories modulo 5 and publishers modulo 7; books with i
            // divisible by 3 get a two-line note.
            TObiektQZ *k = dodaj(katalog, i,
                                 {{2, QStringLiteral("Tytuł książki numer %1").arg(i)},
                                  {4, QStringLiteral("Autor %1").arg(i % 17)},
                                  {5, QStringLiteral("978-83-%1").arg(i, 6, 10, QLatin1Char('0'))},
                                  {7, QStringLiteral("Kategoria %1").arg(i % 5)},
                                  {8, QStringLiteral("Wydawnictwo %1").arg(i % 7)},
                                  {9, QString::number(1950 + i % 70)},
                                  {34, QString::number(1000 + i * 37)},
                                  {42, QString::number(1500 + i * 11)},
                                  {31, i % 3 ? QString() : QStringLiteral("Egzemplarz z dedykacją.\r\nStan dobry.")}});
            // Every fourth book gets photos photo(i % 6) and photo(i % 6 + 1), so at most seven
            // distinct files are made.
            if (i % 4 == 0)
                k->Zdjecia = {{QStringLiteral("okładka"), photo(i % 6), QStringLiteral("1")},
                              {QStringLiteral("grzbiet"), photo(i % 6 + 1), QStringLiteral("1")}};
        }
    }

private slots:
    void initTestCase()
    {
        // Reports are pointed at a subfolder of the temporary folder; photoPlacement checks that
        // building leaves it empty.
        FolderRaportow = dir.filePath(QStringLiteral("raporty/"));
    }

    void init()
    {
        katalog.WyczyscObiekty();
        forma.TytulRaportu = QStringLiteral("Raport");
    }

    void photoPlacement_data()
    {
        QTest::addColumn<int>("photos");
        QTest::addColumn<bool>("sections");
        QTest::addColumn<bool>("inHeading");
        QTest::addColumn<bool>("photoHeading");
        QTest::addColumn<QList<int>>("rows");
        // With sections, the first photo goes into the heading table's left cell and the rest into
        // rows of three: 3 photos give 1 in the heading and a row of 2, and 8 give 1 and then rows
        // of 3, 3 and 1. Without sections every photo goes into rows, even a single one.
        QTest::newRow("one beside the sections") << 1 << true << true << false << QList<int>{};
        QTest::newRow("three with sections") << 3 << true << true << true << QList<int>{2};
        QTest::newRow("eight") << 8 << true << true << true << QList<int>{3, 3, 1};
        QTest::newRow("three without sections: none lost") << 3 << false << false << true << QList<int>{3};
        QTest::newRow("one without sections: kept in a row") << 1 << false << false << true << QList<int>{1};
    }

    void photoPlacement()
    {
        QFETCH(int, photos);
        QFETCH(bool, sections);
        TObiektQZ *k = dodaj(katalog, 1, {{2, QStringLiteral("Lalka")}});
        // Only the sections rows set attribute 5, and they expect a two-column heading table.
        if (sections)
            k->UstawWartosc(5, QStringLiteral("978-83-0000-000-0"));
        for (int i = 0; i < photos; ++i)
            k->Zdjecia.append({QStringLiteral("z%1").arg(i), photo(i), QString()});
        RaportStatystyka p = detailed();
        p.WszystkieZdjecia = true;
        forma.TworzRaportSzczegolowy(&p);

        const auto found = tables(body());
        QFETCH(bool, inHeading);
        QFETCH(QList<int>, rows);
        // With sections, the first table is the heading and the rows of photos follow it.
        size_t next = sections ? 1 : 0;
        if (sections) {
            const ReportTable &first = *found.front()->table;
            QCOMPARE(first.columnCount(), 2);
            QCOMPARE(pictures(first.cell(0, 0).content), inHeading ? 1 : 0);
            if (inHeading) {
                // The photo cell asks for 180 and the sections cell for 410; the sections cell
                // starts with an item whose text is "podtabela".
                QCOMPARE(first.cell(0, 0).bestWidth, 180);
                QCOMPARE(first.cell(0, 1).bestWidth, 410);
                QCOMPARE(first.cell(0, 1).content.items.front().text, QStringLiteral("podtabela"));
            }
        }
        QTEST(paragraphs(body()).contains(QStringLiteral("Zdjęcia:")), "photoHeading");
        QList<int> filled;
        for (; next < found.size(); ++next) {
            const ReportTable &row = *found[next]->table;
            QCOMPARE(row.columnCount(), 3);
            int n = 0;
            for (int c = 0; c < 3; ++c)
                n += pictures(row.cell(0, c).content);
            filled << n;
        }
        QCOMPARE(filled, rows);
        // Building must write nothing into FolderRaportow.
        QCOMPARE(QDir(FolderRaportow).entryList(QDir::Files), QStringList());
    }

    void photosByPrintFlagAndUnreadableSkipped()
    {
        TObiektQZ *k = dodaj(katalog, 1, {{2, QStringLiteral("Lalka")}, {5, QStringLiteral("123")}});
        k->Zdjecia = {{QStringLiteral("a"), photo(1), QStringLiteral("1")},
                      {QStringLiteral("b"), photo(2), QString()},
                      {QStringLiteral("c"), dir.filePath(QStringLiteral("brak.jpg")), QStringLiteral("1")},
                      {QStringLiteral("d"), photo(3), QStringLiteral("1")}};
        RaportStatystyka p = detailed();
        forma.TworzRaportSzczegolowy(&p);
        const auto found = tables(body());
        // b has no print flag and WszystkieZdjecia is off, so only a, c and d are placed: a in the
        // heading, then c and d in one row.
        QCOMPARE(found.size(), size_t(2));
        QCOMPARE(pictures(found[0]->table->cell(0, 0).content), 1);
        // "c" cannot be read: its cell stays empty, "d" follows it.
        QCOMPARE(pictures(found[1]->table->cell(0, 0).content), 0);
        QCOMPARE(pictures(found[1]->table->cell(0, 1).content), 1);
    }

    // A photo too large to read (a progressive greyscale JPEG of 30000 x 30000) says so in its place, beside
    // the sections or in a row; the others print.
    void photoTooLargeToReadSaysSoInItsPlace()
    {
        const QString skan = dir.filePath(QStringLiteral("skan.jpg"));
        // The fixture must manage to write the 30000 by 30000 scan before the report is built.
        QVERIFY(TestSupport::zapiszPlaskiProgresywnyJpeg(skan, 30000, 30000));
        TObiektQZ *k = dodaj(katalog, 1, {{2, QStringLiteral("Lalka")}, {5, QStringLiteral("123")}});
        // a, the oversized scan, takes the heading place; b and the second copy of the scan, c,
        // fill the first row.
        k->Zdjecia = {{QStringLiteral("a"), skan, QStringLiteral("1")},
                      {QStringLiteral("b"), photo(1), QStringLiteral("1")},
                      {QStringLiteral("c"), skan, QStringLiteral("1")}};
        RaportStatystyka p = detailed();
        forma.TworzRaportSzczegolowy(&p);
        const auto found = tables(body());
        QCOMPARE(found.size(), size_t(2));
        const QString napis = QStringLiteral("Zdjęcie jest zbyt duże, by je wczytać");
        QCOMPARE(cellText(*found[0]->table, 0, 0), napis);
        QCOMPARE(pictures(found[0]->table->cell(0, 0).content), 0);
        QCOMPARE(pictures(found[1]->table->cell(0, 0).content), 1);
        QCOMPARE(cellText(*found[1]->table, 0, 1), napis);
    }

    void titlesNumberPrintedBooksAndBreakPages_data()
    {
        QTest::addColumn<bool>("newPage");
        QTest::newRow("each book on a new page") << true;
        QTest::newRow("books follow each other") << false;
    }

    void titlesNumberPrintedBooksAndBreakPages()
    {
        QFETCH(bool, newPage);
        for (int i = 1; i <= 4; ++i)
            dodaj(katalog, i, {{2, QStringLiteral("Książka %1").arg(i)}, {5, QStringLiteral("isbn")}});
        // Hiding book 2 drops it from the report, and the numbering closes up, so book 3 is titled
        // "2)".
        katalog.ZnajdzObiekt(2)->UstawWidocznosc(0);
        RaportStatystyka p = detailed();
        p.NowaStrona = newPage;
        forma.TworzRaportSzczegolowy(&p);

        QStringList titles;
        QList<int> styles;
        int breaks = 0;
        for (const ReportItem &item : body().items) {
            if (item.textStyle == 1 && item.kind == Kind::Paragraph) {
                titles << item.text;
                styles << item.paragraphStyle;
                breaks += item.pageBreakBefore;
            }
        }
        QCOMPARE(titles, (QStringList{QStringLiteral("1) Książka 1"), QStringLiteral("2) Książka 3"),
                                      QStringLiteral("3) Książka 4")}));
        // Titles use paragraph style 2 when each book starts a page; otherwise the first uses 2
        // and the rest use 9.
        QCOMPARE(styles, (newPage ? QList<int>{2, 2, 2} : QList<int>{2, 9, 9}));
        // A break before every title but the first: 3 titles give 2 breaks.
        QCOMPARE(breaks, newPage ? 2 : 0);
        const auto pages = forma.PokazPodglad(0);
        // The printed pages follow the breaks: 3 with a new page per book, otherwise 1.
        QCOMPARE(pages->pageCount(), newPage ? 3 : 1);
    }

    void markedBookAloneAndMissingBookGivesNoPages()
    {
        dodaj(katalog, 7, {{2, QStringLiteral("Jedyna")}});
        dodaj(katalog, 8, {{2, QStringLiteral("Inna")}});
        RaportStatystyka p = detailed();
        p.ZaznaczonaPozycja = true;
        // Only book 8 is printed, and it is numbered 1.
        p.NumerZaznaczonego = 8;
        forma.TworzRaportSzczegolowy(&p);
        QCOMPARE(paragraphs(body()).front(), QStringLiteral("1) Inna"));
        // A marked number with no book makes PokazPodglad return nothing, without calling the
        // Podglad hook.
        p.NumerZaznaczonego = 99;
        forma.TworzRaportSzczegolowy(&p);
        bool shown = false;
        forma.Podglad = [&](const RaportDoPodgladu &) { shown = true; };
        QVERIFY(!forma.PokazPodglad(0));
        QVERIFY(!shown);
        // Cleared because the lambda refers to shown, a local that ends with this test.
        forma.Podglad = nullptr;
    }

    void documentsNotesAndReview_data()
    {
        QTest::addColumn<bool>("allDocuments");
        QTest::addColumn<bool>("review");
        QTest::addColumn<QStringList>("lines");
        const QStringList notes{QStringLiteral("Uwagi:"), QStringLiteral("pierwsza"), QStringLiteral("druga")};
        const QStringList reviewLines{QStringLiteral("Recenzje:"), QStringLiteral("dobra")};
        // Without WszystkieDokumenty only A and C, which carry the flag, are listed as 1) and 2);
        // with it, B comes in as 2) and C becomes 3). Each entry is the name, two spaces and the
        // path in brackets. The review lines come only with the review flag.
        QTest::newRow("marked documents, no review")
            << false << false
            << notes + QStringList{QStringLiteral("Dokumenty:"), QStringLiteral("1) A  [/a.pdf]"),
                                   QStringLiteral("2) C  [http://c]")};
        QTest::newRow("every document, review")
            << true << true
            << notes + reviewLines
                   + QStringList{QStringLiteral("Dokumenty:"), QStringLiteral("1) A  [/a.pdf]"),
                                 QStringLiteral("2) B  [/b.doc]"), QStringLiteral("3) C  [http://c]")};
    }

    void documentsNotesAndReview()
    {
        TObiektQZ *k = dodaj(katalog, 1, {{2, QStringLiteral("T")},
                                          {31, QStringLiteral("pierwsza\r\ndruga")},
                                          {32, QStringLiteral("dobra")}});
        k->Dokumenty = {{QStringLiteral("A"), QStringLiteral("/a.pdf"), QStringLiteral("1")},
                        {QStringLiteral("B"), QStringLiteral("/b.doc"), QString()},
                        {QStringLiteral("C"), QStringLiteral("http://c"), QStringLiteral("1")}};
        RaportStatystyka p = detailed();
        QFETCH(bool, allDocuments);
        QFETCH(bool, review);
        p.WszystkieDokumenty = allDocuments;
        p.DrukujRecenzje = review;
        forma.TworzRaportSzczegolowy(&p);
        // The first two paragraphs are left out of the comparison.
        QTEST(paragraphs(body()).mid(2), "lines");
    }

    void listReportGroupsAndRunningNumbers()
    {
        dodaj(katalog, 1, {{2, QStringLiteral("Pan Tadeusz")}, {4, QStringLiteral("Mickiewicz")}});
        dodaj(katalog, 2, {{2, QStringLiteral("Lalka")}, {31, QStringLiteral("raz\r\ndwa")}});
        dodaj(katalog, 3, {{2, QStringLiteral("Dziady")}, {4, QStringLiteral("Mickiewicz")}});
        RaportStatystyka p;
        p.Tytul = QStringLiteral("Lista");
        p.Kolumny = {{QStringLiteral("LP"), -1, 30}, {QStringLiteral("Tytuł"), 50, 180},
                     {QStringLiteral("Uwagi"), 20, 120}};
        OpcjeGrupowania opcje;
        opcje.IdAtrybutu = 4;
        opcje.ZbierajNumery = true;
        // Grouping by attribute 4 gives two tables: one for Lalka, which has no author (header
        // plus 1 row), and one for the two Mickiewicz books (header plus 2 rows), each numbered
        // from 1.
        const ListaGrup grupy = GrupujObiekty(katalog, opcje);
        forma.TworzListeObiektow(&p, &grupy);

        QCOMPARE(paragraphs(body()), (QStringList{QStringLiteral("Lista"), QString(), QString(),
                                                  QStringLiteral("Mickiewicz")}));
        const auto found = tables(body());
        QCOMPARE(found.size(), size_t(2));
        const ReportTable &first = *found[0]->table;
        const ReportTable &second = *found[1]->table;
        QCOMPARE(first.rowCount(), 2);
        QCOMPARE(second.rowCount(), 3);
        QCOMPARE(cellText(first, 0, 1), QStringLiteral("Tytuł"));
        QCOMPARE(first.cell(0, 1).bestWidth, 180);
        // Header paragraphs use style 1, running numbers style 8, and each note line style 7.
        QCOMPARE(first.cell(0, 1).content.items.front().paragraphStyle, 1);
        QCOMPARE(cellText(first, 1, 0), QStringLiteral("1"));
        QCOMPARE(first.cell(1, 0).content.items.front().paragraphStyle, 8);
        // A multi-line text fills one paragraph of style 7 per line.
        QCOMPARE(cellText(first, 1, 2), QStringLiteral("raz|dwa"));
        QCOMPARE(first.cell(1, 2).content.items.back().paragraphStyle, 7);
        QCOMPARE(cellText(second, 1, 0), QStringLiteral("1"));
        QCOMPARE(cellText(second, 2, 0), QStringLiteral("2"));
        QCOMPARE(cellText(second, 2, 1), QStringLiteral("Dziady"));
        QCOMPARE(second.cellSpacing, -1);
        QCOMPARE(second.cellBorderWidth, 1);
    }

    void statisticsTotalsAndPriceColumns_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::addColumn<bool>("valuation");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<int>("nameWidth");
        QTest::addColumn<QStringList>("totals");
        const QString lp = QStringLiteral("LP"), name = QStringLiteral("Nazwa"), count = QStringLiteral("Ilość");
        const QString razem = QStringLiteral("Razem:");
        // The amounts below are in hundredths: 1050 + 2025 = 3075 purchase, shown starting
        // "30,75"; 0 + 100 = 100 valuation; and 2 + 1 = 3 books.
        QVERIFY(FormatujKwote(3075).startsWith(QStringLiteral("30,75")));
        // Each price column left out gives Nazwa 80 more: 340 with both, 420 with one, 500 with
        // none.
        QTest::newRow("both prices") << true << true
                                     << QStringList{lp, name, count, QStringLiteral("Cena zakupu"),
                                                    QStringLiteral("Wycena")}
                                     << 340 << QStringList{QString(), razem, "3", FormatujKwote(3075), FormatujKwote(100)};
        QTest::newRow("purchase only") << true << false
                                       << QStringList{lp, name, count, QStringLiteral("Cena zakupu")} << 420
                                       << QStringList{QString(), razem, "3", FormatujKwote(3075)};
        QTest::newRow("no prices") << false << false << QStringList{lp, name, count} << 500
                                   << QStringList{QString(), razem, "3"};
    }

    void statisticsTotalsAndPriceColumns()
    {
        ListaGrup grupy(2);
        grupy[0].Klucz = QStringLiteral("Lem");
        grupy[0].Dane.Liczba = 2;
        grupy[0].Dane.SumaZakupu = 1050;
        grupy[1].Klucz = QStringLiteral("Prus");
        grupy[1].Dane.Liczba = 1;
        grupy[1].Dane.SumaZakupu = 2025;
        grupy[1].Dane.SumaWycen = 100;
        RaportStatystyka p;
        p.Tytul = QStringLiteral("Zestawienie");
        QFETCH(bool, purchase);
        QFETCH(bool, valuation);
        p.CenyZakupu = purchase;
        p.Wyceny = valuation;
        // Landscape is set before building, and the builder must put the page back to portrait.
        forma.UkladStrony.setOrientation(QPageLayout::Landscape);
        forma.TworzStatystyke(&p, &grupy);
        QCOMPARE(forma.UkladStrony.orientation(), QPageLayout::Portrait);

        const ReportTable &t = *tables(body()).front()->table;
        // One header row, one row per group and one totals row: 1 + 2 + 1 = 4.
        QCOMPARE(t.rowCount(), 4);
        QStringList header, totals;
        for (int c = 0; c < t.columnCount(); ++c) {
            header << cellText(t, 0, c);
            totals << cellText(t, 3, c);
        }
        QTEST(header, "header");
        QTEST(totals, "totals");
        QTEST(t.cell(0, 1).bestWidth, "nameWidth");
        QCOMPARE(cellText(t, 2, 0), QStringLiteral("2"));
        QCOMPARE(cellText(t, 2, 1), QStringLiteral("Prus"));
        // In the totals row the "Razem:" cell hides every border, while the count cell keeps all
        // of its borders.
        QCOMPARE(t.cell(3, 1).hiddenBorders, ReportCell::AllSides);
        QCOMPARE(t.cell(3, 2).hiddenBorders, 0);
    }

    // The running number of the 100,000th book and the totals of a 10-digit amount fit their cells whole,
    // in the geometry the layout gives the tables; the tables repeat their headings on every page.
    void numbersFitTheirColumns()
    {
        RaportStatystyka p;
        p.Tytul = QStringLiteral("Lista");
        p.Kolumny = {{QStringLiteral("LP"), -1, 30}};
        for (int i = 0; i < 5; ++i)
            p.Kolumny.append({QStringLiteral("Kolumna %1").arg(i), 50, 200});
        ListaGrup lista(1);
        // 100,000 numbers of books absent from the catalogue make a table of 100,001 rows, header
        // included.
        for (int i = 1; i <= 100000; ++i)
            lista[0].Dane.Numery.append(i);   // books that are not in the catalogue: empty cells
        forma.TworzListeObiektow(&p, &lista);
        const ReportTable &t = *tables(body()).front()->table;
        QCOMPARE(cellText(t, 100000, 0), QStringLiteral("100000"));
        QCOMPARE(t.headerRows, 1);
        // The last 21 rows hold the widest numbers, with "100000" at six digits.
        const QString lp = numbersFit(t, 0, 99980, 100000);
        QVERIFY2(lp.isEmpty(), qPrintable(lp));

        ListaGrup grupy(2);
        grupy[0].Klucz = QStringLiteral("Lem");
        grupy[0].Dane.Liczba = 6;
        grupy[0].Dane.SumaZakupu = 1234567890;
        grupy[0].Dane.SumaWycen = 100102348;
        grupy[1].Klucz = QStringLiteral("Prus");
        grupy[1].Dane.Liczba = 100000;
        // The purchase total is 1,234,567,890 + 9,999,999,999 = 11,234,567,889, more than 32 bits
        // can hold; the totals row checks it below.
        grupy[1].Dane.SumaZakupu = 9999999999;
        p.CenyZakupu = p.Wyceny = true;
        forma.TworzStatystyke(&p, &grupy);
        const ReportTable &s = *tables(body()).front()->table;
        QCOMPARE(s.headerRows, 1);
        QCOMPARE(cellText(s, 3, 3), FormatujKwote(11234567889));
        // The LP, count, purchase and valuation columns; the name column is not checked.
        for (int c : {0, 2, 3, 4}) {
            const QString fit = numbersFit(s, c, 1, 3);
            QVERIFY2(fit.isEmpty(), qPrintable(QStringLiteral("column %1: %2").arg(c).arg(fit)));
        }
    }

    // The three reports of a 300-book catalogue painted page by page; SHELVIO_SHOTS_DIR keeps the first two
    // pages and the last as PNGs.
    void reportsPaintToPages()
    {
        wypelnijTrzysta();
        const QString shots = qEnvironmentVariable("SHELVIO_SHOTS_DIR");
        // A width of 0 is what PokazPodglad gets by default; the list report is painted at 680.
        auto paint = [&](const QString &name, int width = 0) {
            const auto pages = forma.PokazPodglad(width);
            // Every report must fill more than one page, so the painting covers page breaks.
            QVERIFY(pages && pages->pageCount() > 1);
            for (int i = 0; i < pages->pageCount(); ++i) {
                QImage image(pages->setup().pageSize, QImage::Format_RGB32);
                image.fill(Qt::white);
                QPainter painter(&image);
                pages->paintPage(painter, i);
                painter.end();
                // Only pages 1 and 2 and the last one are saved, and only when the folder is set.
                if (!shots.isEmpty() && (i < 2 || i == pages->pageCount() - 1))
                    image.save(QStringLiteral("%1/%2-%3.png").arg(shots, name).arg(i + 1));
            }
            if (!shots.isEmpty()) {
                QVERIFY(PdfExport::save(forma.RichViewEdit1, width, false, QStringLiteral("%1/%2.pdf").arg(shots, name)));
                QVERIFY(RtfWriter::save(*forma.RichViewEdit1, QStringLiteral("%1/%2.rtf").arg(shots, name)));
            }
        };
        RaportStatystyka p = detailed();
        p.WszystkieZdjecia = true;
        // Filter positions are turned off for the painted detailed report.
        p.PozycjeFiltru = false;
        forma.TworzRaportSzczegolowy(&p);
        paint(QStringLiteral("detailed"));

        p.Tytul = QStringLiteral("Lista obiektów: Shelvio grupowanie wg. pola [Autor]");
        p.Kolumny = {{QStringLiteral("LP"), -1, 30}, {QStringLiteral("Tytuł"), 50, 180},
                     {QStringLiteral("Autor"), 40, 100}, {QStringLiteral("Kategoria"), 1, 100},
                     {QStringLiteral("Wydanie"), 3, 150}, {QStringLiteral("Uwagi"), 20, 120}};
        OpcjeGrupowania opcje;
        opcje.IdAtrybutu = 4;
        opcje.ZbierajNumery = true;
        ListaGrup grupy = GrupujObiekty(katalog, opcje);
        forma.TworzListeObiektow(&p, &grupy);
        paint(QStringLiteral("list"), 680);

        // Statistics are grouped by title, with prices summed.
        opcje.ZbierajNumery = false;
        opcje.SumujCeny = true;
        opcje.IdAtrybutu = 2;
        grupy = GrupujObiekty(katalog, opcje);
        p.Tytul = QStringLiteral("Zestawienie ilościowe według pola: [Tytuł]");
        p.CenyZakupu = p.Wyceny = true;
        forma.TworzStatystyke(&p, &grupy);
        paint(QStringLiteral("statistics"));
    }

    // Built and laid out on another thread while the calling thread waits, each report is the report built
    // on the calling thread: the same document, the same pages; so is the grouping.
    void reportsBuiltAsideAreTheSame()
    {
        wypelnijTrzysta();
        // Hides books 1, 4, 7, …, 298, which is 100 of the 300.
        for (int i = 1; i <= 300; i += 3)
            katalog.ZnajdzObiekt(i)->UstawWidocznosc(0);
        RaportStatystyka p = detailed();
        p.WszystkieZdjecia = true;
        p.Tytul = QStringLiteral("Lista");
        p.Kolumny = {{QStringLiteral("LP"), -1, 30}, {QStringLiteral("Tytuł"), 50, 180},
                     {QStringLiteral("Autor"), 40, 100}, {QStringLiteral("Uwagi"), 20, 120}};
        p.CenyZakupu = true;
        OpcjeGrupowania lista;
        lista.IdAtrybutu = 4;
        lista.TylkoWidoczne = true;
        lista.ZbierajNumery = true;
        OpcjeGrupowania statystyka;
        statystyka.IdAtrybutu = 9;
        statystyka.SumujCeny = true;
        // Counts calls of the wait hook.
        int czekania = 0;
        const auto czekanie = [&czekania] { ++czekania; };

        struct Wynik {
            QList<QByteArray> rtf;
            QList<int> strony;
            QStringList klucze;
        };
        auto zbuduj = [&](bool obok) {
            // Building aside sets the same hook on the form and the catalogue; building in place
            // clears both.
            forma.Czekanie = obok ? std::function<void()>(czekanie) : nullptr;
            katalog.Czekanie = forma.Czekanie;
            Wynik w;
            auto zapamietaj = [&] {
                w.rtf << RtfWriter::toRtf(*forma.RichViewEdit1);
                w.strony << forma.PokazPodglad(0)->pageCount();
            };
            forma.TworzRaportSzczegolowy(&p);
            zapamietaj();
            const ListaGrup grupyListy = GrupujObiektyWTle(katalog, lista);
            forma.TworzListeObiektow(&p, &grupyListy);
            zapamietaj();
            const ListaGrup grupyStatystyki = GrupujObiektyWTle(katalog, statystyka);
            forma.TworzStatystyke(&p, &grupyStatystyki);
            zapamietaj();
            for (const ListaGrup *grupy : {&grupyListy, &grupyStatystyki}) {
                for (const GrupaRaportu &g : *grupy)
                    w.klucze << QStringLiteral("%1 %2 %3").arg(g.Klucz).arg(g.Dane.Liczba).arg(g.Dane.Numery.size());
            }
            return w;
        };
        const Wynik tuTaj = zbuduj(false);
        QCOMPARE(czekania, 0);
        const Wynik obok = zbuduj(true);
        // Cleared so later tests build without the hook.
        forma.Czekanie = nullptr;
        katalog.Czekanie = nullptr;
        QCOMPARE(obok.strony, tuTaj.strony);
        // The detailed report must span more than one page, so equal page counts mean more than a
        // single page.
        QVERIFY(tuTaj.strony[0] > 1);
        QCOMPARE(obok.klucze, tuTaj.klucze);
        for (int r = 0; r < 3; ++r)
            QVERIFY2(obok.rtf[r] == tuTaj.rtf[r], qPrintable(QStringLiteral("report %1").arg(r)));
    }

    // Built in parts on several threads, the detailed report and a large group of the list report are the
    // report built on one: the same document, numbered and paged alike.
    void reportsBuiltOnThreadsAsOnOne()
    {
        // 2111 books with every fifth hidden leaves 2111 − 422 = 1689 visible; every 97th book
        // gets two photos.
        for (int i = 1; i <= 2111; ++i) {
            TObiektQZ *k = dodaj(katalog, i,
                                 {{2, QStringLiteral("Tytuł %1").arg(i)},
                                  {4, QStringLiteral("Autor %1").arg(i % 17)},
                                  {9, QString::number(1950 + i % 70)},
                                  {34, QString::number(1000 + i * 37)},
                                  {31, i % 3 ? QString() : QStringLiteral("Uwaga pierwsza.\r\nUwaga druga.")}});
            if (i % 5 == 0)
                k->UstawWidocznosc(0);
            if (i % 97 == 0)
                k->Zdjecia = {{QStringLiteral("okładka"), photo(i % 6), QStringLiteral("1")},
                              {QStringLiteral("grzbiet"), photo(i % 6 + 1), QStringLiteral("1")}};
        }
        RaportStatystyka p = detailed();
        p.WszystkieZdjecia = true;
        p.NowaStrona = false;
        p.Tytul = QStringLiteral("Lista");
        p.Kolumny = {{QStringLiteral("LP"), -1, 30}, {QStringLiteral("Tytuł"), 50, 180},
                     {QStringLiteral("Uwagi"), 20, 120}};
        OpcjeGrupowania opcje;
        opcje.TylkoWidoczne = true;
        opcje.ZbierajNumery = true;
        const ListaGrup grupy = GrupujObiekty(katalog, opcje);
        auto zbuduj = [&](int watki) {
            // Watki sets how many threads the builders may use; it is set back to 0 after each
            // build.
            katalog.Watki = watki;
            QList<QByteArray> rtf;
            forma.TworzRaportSzczegolowy(&p);
            rtf << RtfWriter::toRtf(*forma.RichViewEdit1);
            forma.TworzListeObiektow(&p, &grupy);
            rtf << RtfWriter::toRtf(*forma.RichViewEdit1);
            katalog.Watki = 0;
            return rtf;
        };
        const QList<QByteArray> jeden = zbuduj(1);
        // The last visible book must be numbered 1689, and no book 1690.
        QVERIFY(jeden[0].contains("1689) Tytu"));
        QVERIFY(!jeden[0].contains("1690) Tytu"));
        // Seven and eight threads split the work differently, but both must give the same RTF as
        // one thread.
        QVERIFY(zbuduj(7) == jeden);
        QVERIFY(zbuduj(8) == jeden);
    }
};

SHELVIO_TEST_MAIN_GUI(ReportBuildersTest)
#include "report_builders_test.moc"
