/*
 * These tests cover OpisSekcji, which builds the text of one section of a record from a
 * TObiektQZ's values. DolaczWartosc adds one labelled value to running text and chooses between a
 * separator and a line break using a run mark read by ZnacznikCiagu and set by UstawZnacznikCiagu.
 * ZlozOpisSekcji assembles a whole section by code, either as plain text or, when its third
 * argument is true, as an HTML table row with escaped text. Records are built by ksiazka from id
 * and text pairs on the collection of a DGBaza member. Table-driven rows trace the join rules step
 * by step and pin the output for section codes, bullets, escaping and links.
 */
#include "core/Bazaunit.h"
#include "core/OpisSekcji.h"
#include "support/TestMain.h"

#include <QTest>

namespace {

using Wartosci = QList<std::pair<int, QString>>;

// One call of DolaczWartosc and what it should leave behind.
struct Krok {
    // Break flag passed to this call.
    bool lamanie;
    // Separator placed between existing text and the new value when no line break is chosen.
    QString separator;
    // Label written before the value; nothing is written when the value is empty.
    QString etykieta;
    QString wartosc;
    // Expected text after the call, which the next step receives as its input.
    QString tekstPo;
    // Expected run mark after the call.
    bool znacznikPo;
};
using Kroki = QList<Krok>;

const QString htmlPunktor = QStringLiteral(" &#149; ");

}

// Needed so Krok, inside Kroki, can be stored in a QTest data column.
Q_DECLARE_METATYPE(Krok)

class ComposerTest : public QObject
{
    Q_OBJECT

    DGBaza baza;

    // Sets the values in the given order on a new object of baza's collection; the caller owns the
    // result.
    std::unique_ptr<TObiektQZ> ksiazka(const Wartosci &wartosci)
    {
        auto o = std::make_unique<TObiektQZ>(baza.Kolekcja.get());
        for (const auto &[id, tekst] : wartosci)
            o->UstawWartosc(id, tekst);
        return o;
    }

private slots:
    // Each row gives the mark before the call, the existing text, the break flag and the value,
    // then the expected text and mark, using separator ", " and label "data: ". Together the rows
    // say: with the flag clear, the separator is used and the mark is cleared even when the value
    // is empty. With the flag set and an empty value, nothing changes. With the flag set and the
    // mark clear, a line break starts a run and sets the mark. With the flag set and the mark set,
    // the run continues with the separator.
    void joinRules_data()
    {
        QTest::addColumn<bool>("znacznikPrzed");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("lamanie");
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<QString>("wynik");
        QTest::addColumn<bool>("znacznikPo");
        // Separator ", " and label "data: " throughout.
        QTest::newRow("flag clear resets the mark") << true << "A" << false << "x" << "A, data: x" << false;
        QTest::newRow("flag clear, empty value still resets") << true << "A" << false << "" << "A" << false;
        QTest::newRow("flag set, empty value keeps the mark") << true << "A" << true << "" << "A" << true;
        QTest::newRow("flag set, empty value, mark clear") << false << "A" << true << "" << "A" << false;
        // Empty text takes the value with no separator. With the flag set, the mark stays at
        // whatever it was before, false here and true in the next row.
        QTest::newRow("empty text, flag set, mark clear") << false << "" << true << "x" << "data: x" << false;
        QTest::newRow("empty text, flag set, mark set") << true << "" << true << "x" << "data: x" << true;
        QTest::newRow("empty text, flag clear") << true << "" << false << "x" << "data: x" << false;
        // Worked example: "A" with the mark clear and the flag set gives "A\ndata: x", and the
        // mark becomes true.
        QTest::newRow("run starts a new line") << false << "A" << true << "x" << "A\ndata: x" << true;
        QTest::newRow("run continues on the line") << true << "A" << true << "x" << "A, data: x" << true;
        QTest::newRow("both empty") << true << "" << true << "" << "" << true;
    }

    // DolaczWartosc returns the joined text rather than changing tekst in place.
    void joinRules()
    {
        QFETCH(bool, znacznikPrzed);
        QFETCH(QString, tekst);
        QFETCH(bool, lamanie);
        QFETCH(QString, wartosc);
        OpisSekcji opis;
        opis.UstawZnacznikCiagu(znacznikPrzed);
        QTEST(opis.DolaczWartosc(tekst, lamanie, u", ", u"data: ", wartosc), "wynik");
        QTEST(opis.ZnacznikCiagu(), "znacznikPo");
    }

    // Each row chains calls, feeding every step's result into the next.
    void joinSequences_data()
    {
        QTest::addColumn<bool>("znacznikPrzed");
        QTest::addColumn<Kroki>("kroki");
        QTest::newRow("first part, then a run") << true << Kroki{
            {false, ", ", "", "A", "A", false},
            {true, ", ", "b: ", "B", "A\nb: B", true},
            {true, ", ", "c: ", "C", "A\nb: B, c: C", true},
        };
        // Trace: step 1 has an empty value and the flag clear, so the mark is cleared. Step 2
        // starts on empty text, so it gives "b: B" with no break and the mark stays false. Step 3
        // finds the mark clear and breaks the line, setting the mark. Step 4 finds it set and
        // continues with " * ".
        QTest::newRow("empty first part: the third part starts the line") << true << Kroki{
            {false, ", ", "", "", "", false},
            {true, ", ", "b: ", "B", "b: B", false},
            {true, ", ", "c: ", "C", "b: B\nc: C", true},
            {true, " * ", "", "D", "b: B\nc: C * D", true},
        };
        // Step 3 has an empty value but the flag clear, so it still clears the mark. Step 4
        // therefore starts a new line, and step 5's empty value keeps the mark for step 6.
        QTest::newRow("break point starts a new line again") << false << Kroki{
            {false, ", ", "", "A", "A", false},
            {true, ", ", "", "B", "A\nB", true},
            {false, ", ", "o. ", "", "A\nB", false},
            {true, ", ", "d. ", "D", "A\nB\nd. D", true},
            {true, ", ", "e. ", "", "A\nB\nd. D", true},
            {true, ", ", "f. ", "F", "A\nB\nd. D, f. F", true},
        };
        // With no flag set, every part joins on one line with ", ".
        QTest::newRow("all parts clear: one line") << true << Kroki{
            {false, ", ", "", "A", "A", false},
            {false, ", ", "rok: ", "1999", "A, rok: 1999", false},
            {false, ", ", "wydanie: ", "II", "A, rok: 1999, wydanie: II", false},
        };
    }

    // Each failure message names the step index and the text so far.
    void joinSequences()
    {
        QFETCH(bool, znacznikPrzed);
        QFETCH(Kroki, kroki);
        OpisSekcji opis;
        opis.UstawZnacznikCiagu(znacznikPrzed);
        QString tekst;
        for (qsizetype i = 0; i < kroki.size(); ++i) {
            const Krok &k = kroki[i];
            tekst = opis.DolaczWartosc(tekst, k.lamanie, k.separator, k.etykieta, k.wartosc);
            QVERIFY2(tekst == k.tekstPo, qPrintable(QStringLiteral("step %1: %2").arg(i).arg(tekst)));
            QVERIFY2(opis.ZnacznikCiagu() == k.znacznikPo, qPrintable(QStringLiteral("step %1").arg(i)));
        }
    }

    // Each row gives the section code, the values set on the record, the break flag, whether
    // bullets are written as HTML, and the expected plain text.
    void sections_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<Wartosci>("wartosci");
        QTest::addColumn<bool>("lamanie");
        QTest::addColumn<bool>("punktorHtml");
        QTest::addColumn<QString>("tekst");

        const Wartosci tytul{{2, "T"}, {310, "P"}, {4, "A"}, {9, "2005"}};
        // Code 0 joins its parts with " - ", bullets and " (year)", and gives the same text
        // whether breaks are on or off.
        QTest::newRow("0 heading, breaks off") << 0 << tytul << false << false << "T - P * A *  (2005)";
        QTest::newRow("0 heading, breaks on") << 0 << tytul << true << false << "T - P * A *  (2005)";
        QTest::newRow("0 heading, html bullet") << 0 << tytul << false << true
                                                << "T - P &#149; A &#149;  (2005)";
        QTest::newRow("0 with volume") << 0 << Wartosci{{2, "T"}, {340, "2"}, {4, "A"}} << true << false
                                       << "T, tom 2 * A";
        // With no title, the volume text appears alone, without a leading comma.
        QTest::newRow("0 volume without title") << 0 << Wartosci{{340, "2"}} << false << false << "tom 2";
        // With the title missing, the other pieces still carry their leading " - " and " * ".
        QTest::newRow("0 no title, pieces still added") << 0 << Wartosci{{310, "P"}, {9, "2005"}} << false
                                                        << false << " - P *  (2005)";
        QTest::newRow("0 empty") << 0 << Wartosci{} << false << false << "";

        const Wartosci tytul50{{2, "T"}, {340, "2"}, {310, "P"}};
        // With breaks off, code 50 joins with the bullet; with breaks on, it puts the subtitle on
        // its own line.
        QTest::newRow("50 breaks off") << 50 << tytul50 << false << true << "T, tom 2 &#149; P";
        QTest::newRow("50 breaks on") << 50 << tytul50 << true << true << "T, tom 2\nP";
        QTest::newRow("50 title alone") << 50 << Wartosci{{2, "T"}} << true << false << "T";
        QTest::newRow("50 subtitle alone") << 50 << Wartosci{{310, "P"}} << true << false << "P";

        QTest::newRow("1 category") << 1 << Wartosci{{7, "K"}, {37, "P"}} << false << true << "K &#149; P";
        QTest::newRow("1 category, breaks on") << 1 << Wartosci{{7, "K"}, {37, "P"}} << true << false << "K\nP";
        QTest::newRow("1 subcategory alone") << 1 << Wartosci{{37, "P"}} << true << false << "P";

        const Wartosci wydanie{{8, "W"}, {9, "1999"}, {13, "II"}, {38, "Kraków"}, {44, "D"}, {35, "twarda"},
                               {14, "320"}, {15, "polski"}};
        // With breaks off, only publisher, year, edition, place and printing house appear, with
        // long labels. With breaks on, five lines use short labels ("r.", "wyd.", "d.") and add
        // binding, pages and language.
        QTest::newRow("3 one line") << 3 << wydanie << false << false
                                    << "W, rok: 1999, wydanie: II, miejsce: Kraków, drukarnia: D";
        QTest::newRow("3 five lines") << 3 << wydanie << true << false
                                      << "W\nKraków, r. 1999, wyd. II\nd. D\noprawa: twarda, s. 320\njęzyk: polski";
        // Without the publisher, the place opens the first line and the year moves to the next.
        Wartosci bezWydawcy = wydanie;
        bezWydawcy.removeFirst();
        QTest::newRow("3 no publisher") << 3 << bezWydawcy << true << false
                                        << "Kraków\nr. 1999, wyd. II\nd. D\noprawa: twarda, s. 320\njęzyk: polski";
        // The printing house line leads when it is the first value present.
        QTest::newRow("3 printing house first") << 3 << Wartosci{{44, "D"}, {15, "polski"}} << true << false
                                                << "d. D\njęzyk: polski";

        const Wartosci seria{{10, "S"}, {11, "2"}, {12, "5"}};
        QTest::newRow("4 series") << 4 << seria << false << false << "S, część: 2, numer: 5";
        QTest::newRow("4 series, breaks on") << 4 << seria << true << false << "S\nczęść: 2, numer: 5";
        QTest::newRow("5 translation") << 5 << Wartosci{{100, "angielski"}, {21, "X"}} << false << false
                                       << "z języka: angielski, autor tłumaczenia: X";

        // "150" is shown as "1,50 " with its trailing blank kept; "0" and no value give nothing.
        QTest::newRow("13 valuation not trimmed") << 13 << Wartosci{{42, "150"}} << false << false << "1,50 ";
        QTest::newRow("13 valuation 0") << 13 << Wartosci{{42, "0"}} << false << false << "";
        QTest::newRow("13 valuation empty") << 13 << Wartosci{} << false << false << "";

        QTest::newRow("14 location") << 14 << Wartosci{{40, "dom"}, {17, "salon"}, {18, "A"}, {19, "3"}} << true
                                     << false << "miejsce: dom\npokój: salon, regał: A, półka: 3";

        const Wartosci kupno{{39, "M"}, {16, "01-02-2003"}, {34, "123456"}};
        // "123456" is written as "1 234,56", and with breaks on each part takes its own line.
        QTest::newRow("15 purchase") << 15 << kupno << false << false << "M, data: 01-02-2003, cena: 1 234,56";
        QTest::newRow("15 purchase, breaks on") << 15 << kupno << true << false
                                                << "M\ndata: 01-02-2003\ncena: 1 234,56";
        // A price of "0" is left out entirely, label included.
        QTest::newRow("15 price 0") << 15 << Wartosci{{39, "M"}, {16, "01-02-2003"}, {34, "0"}} << true << false
                                    << "M\ndata: 01-02-2003";
        QTest::newRow("15 price empty") << 15 << Wartosci{{39, "M"}} << false << false << "M";
        QTest::newRow("15 price alone") << 15 << Wartosci{{34, "150"}} << true << false << "cena: 1,50";
        QTest::newRow("15 price 0 alone") << 15 << Wartosci{{34, "0"}} << true << false << "";

        // The sale price " 12 " is trimmed, unlike the code 13 value.
        QTest::newRow("16 sale") << 16 << Wartosci{{201, "antykwariat"}, {200, "05-2010"}, {202, " 12 "}} << false
                                 << false << "antykwariat, data: 05-2010, cena: 12";
        QTest::newRow("16 price 0") << 16 << Wartosci{{201, "X"}, {202, "0"}} << false << false << "X";
        QTest::newRow("16 price empty") << 16 << Wartosci{{201, "X"}, {200, "2010"}} << true << false
                                        << "X\ndata: 2010";

        QTest::newRow("17 html bullet") << 17 << Wartosci{{28, "1"}, {41, "1"}} << false << true
                                        << "przeczytana &#149; na stanie";
        QTest::newRow("17 plain bullet") << 17 << Wartosci{{28, "1"}, {41, "1"}} << false << false
                                         << "przeczytana * na stanie";
        const Wartosci wszystkie{{26, "1"}, {27, "1"}, {28, "1"}, {29, "1"}, {30, "1"}, {41, "1"}};
        // Flags join with the bullet on one line even when breaks are on.
        QTest::newRow("17 every flag") << 17 << wszystkie << true << false
                                       << "przeczytana * polecam * na stanie * prezent * używana * uszkodzona";
        QTest::newRow("17 single flag, html") << 17 << Wartosci{{30, "1"}} << false << true << "uszkodzona";
        // Only the text "1" sets a flag; "T" does not.
        QTest::newRow("17 T is not set") << 17 << Wartosci{{28, "T"}, {29, "1"}} << false << false << "polecam";
        QTest::newRow("17 none set") << 17 << Wartosci{{28, "0"}} << false << true << "";

        QTest::newRow("18 lent") << 18 << Wartosci{{23, "Jan"}, {22, "01-01-2020"}} << true << false
                                 << "Jan\ndata: 01-01-2020";
        QTest::newRow("19 borrowed") << 19 << Wartosci{{24, "Ewa"}, {25, "2021"}} << false << false
                                     << "Ewa, data: 2021";
        QTest::newRow("19 date alone") << 19 << Wartosci{{25, "2021"}} << false << false << "data: 2021";

        // One shared record for the codes that show a single value, each value a distinct text so
        // the row shows which one was picked.
        const Wartosci pojedyncze{{4, "A"},        {6, "Red"},     {5, "ISBN-1"}, {43, "590"},  {1, "U7"},
                                  {15, "polski"},  {3, "Orig"},    {35, "miękka"}, {14, "99"},  {31, "uw"},
                                  {300, "CD"},     {32, "rec"},    {320, "kupno"}, {330, "op"}};
        // Expected text for each code. Codes 20 and 22 both show "uw", and 24, 999 and -1 give an
        // empty string.
        const std::pair<int, const char *> kody[] = {
            {40, "A"}, {2, "Red"}, {6, "ISBN-1"}, {7, "590"}, {8, "U7"}, {9, "polski"}, {10, "Orig"},
            {11, "miękka"}, {12, "99"}, {20, "uw"}, {22, "uw"}, {21, "CD"}, {23, "rec"}, {320, "kupno"},
            {330, "op"}, {24, ""}, {999, ""}, {-1, ""}};
        // addRow names each row from the code.
        for (const auto &[kod, tekst] : kody)
            QTest::addRow("single %d", kod) << kod << pojedyncze << true << false << QString::fromUtf8(tekst);
    }

    void sections()
    {
        QFETCH(int, kod);
        QFETCH(Wartosci, wartosci);
        QFETCH(bool, lamanie);
        QFETCH(bool, punktorHtml);
        QFETCH(QString, tekst);
        const auto o = ksiazka(wartosci);
        OpisSekcji opis;
        // The third argument, false, asks for plain text, so the caption "X" does not appear.
        QCOMPARE(opis.ZlozOpisSekcji(*o, kod, false, QStringLiteral("X"), punktorHtml, lamanie), tekst);
        // Every multi-part section clears the mark first, whatever came before.
        opis.UstawZnacznikCiagu(true);
        QCOMPARE(opis.ZlozOpisSekcji(*o, kod, false, QStringLiteral("X"), punktorHtml, lamanie), tekst);
    }

    // A single-value section leaves the mark as it was, while a multi-part section run with breaks
    // off clears it.
    void singleValueSectionLeavesMark()
    {
        const auto o = ksiazka({{4, "A"}, {10, "S"}, {11, "2"}});
        OpisSekcji opis;
        opis.UstawZnacznikCiagu(true);
        QCOMPARE(opis.ZlozOpisSekcji(*o, 40, false, {}, false, true), QStringLiteral("A"));
        QVERIFY(opis.ZnacznikCiagu());
        QCOMPARE(opis.ZlozOpisSekcji(*o, 4, false, {}, false, false), QStringLiteral("S, część: 2"));
        QVERIFY(!opis.ZnacznikCiagu());
    }

    // Without documents, both plain and HTML output are empty.
    void documentLinks()
    {
        auto o = ksiazka({});
        OpisSekcji opis;
        QCOMPARE(opis.ZlozOpisSekcji(*o, 30, false, {}, false, false), QString());
        QCOMPARE(opis.ZlozOpisSekcji(*o, 30, true, QStringLiteral("Odsyłacze"), true, false), QString());
        // The third field is "1" on the second document only; the plain output below is the same
        // form for both.
        o->Dokumenty = {{QStringLiteral("Strona"), QStringLiteral("http://example.org/a"), QString()},
                        {QStringLiteral("Spis"), QStringLiteral("/home/u/spis.pdf"), QStringLiteral("1")}};
        const QString linki = QStringLiteral("<A href=\"http://example.org/a\" target=\"_blank\">Strona</a><BR>"
                                             "<A href=\"/home/u/spis.pdf\" target=\"_blank\">Spis</a><BR>");
        // Each link becomes an anchor opening in a new target, followed by <BR>.
        QCOMPARE(opis.ZlozOpisSekcji(*o, 30, false, {}, false, true), linki);
        // A page addresses a file by its file URL.
        QCOMPARE(opis.ZlozOpisSekcji(*o, 30, true, QStringLiteral("Odsyłacze"), true, false),
                 QStringLiteral("<tr><td class=\"atrybuty_n\"  >Odsyłacze:</td><td class=\"atrybuty_w\">")
                     + QString(linki).replace(QStringLiteral("\"/home"), QStringLiteral("\"file:///home"))
                     + QStringLiteral("</td></tr>"));
    }

    // In HTML mode the caption and the values are escaped, and the HTML bullet joins the parts.
    void htmlRows_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<Wartosci>("wartosci");
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("komorka");

        QTest::newRow("status") << 17 << Wartosci{{28, "1"}, {41, "1"}} << "Status"
                                << "przeczytana &#149; na stanie";
        QTest::newRow("category") << 1 << Wartosci{{7, "K"}, {37, "P"}} << "Kategoria" << "K &#149; P";
        QTest::newRow("title escaped") << 50 << Wartosci{{2, "A < B & C"}, {310, "\"cytat\""}} << "Tytuł"
                                       << "A &lt; B &amp; C &#149; &quot;cytat&quot;";
        QTest::newRow("heading escaped") << 0 << Wartosci{{2, "<b>T</b>"}, {4, "Kowalski & syn"}} << "Tytuł"
                                         << "&lt;b&gt;T&lt;/b&gt; &#149; Kowalski &amp; syn";
        QTest::newRow("notes markup stays text") << 20 << Wartosci{{31, "<a href=\"x\">klik</a>"}} << "Uwagi"
                                                 << "&lt;a href=&quot;x&quot;&gt;klik&lt;/a&gt;";
        QTest::newRow("labelled parts escaped") << 14 << Wartosci{{40, "R&D"}, {19, "<3>"}} << "Lokalizacja"
                                                << "miejsce: R&amp;D, półka: &lt;3&gt;";
        QTest::newRow("sale price text escaped") << 16 << Wartosci{{202, "<10>"}} << "Sprzedaż"
                                                 << "cena: &lt;10&gt;";
        // The caption "ID <nr>" is escaped in the name cell.
        QTest::newRow("caption escaped") << 8 << Wartosci{{1, "7"}} << "ID <nr>" << "7";
    }

    void htmlRows()
    {
        QFETCH(int, kod);
        QFETCH(Wartosci, wartosci);
        QFETCH(QString, nazwa);
        QFETCH(QString, komorka);
        const auto o = ksiazka(wartosci);
        OpisSekcji opis;
        const QString wiersz = QStringLiteral("<tr><td class=\"atrybuty_n\"  >") + nazwa.toHtmlEscaped()
            + QStringLiteral(":</td><td class=\"atrybuty_w\">") + komorka + QStringLiteral("</td></tr>");
        QCOMPARE(opis.ZlozOpisSekcji(*o, kod, true, nazwa, true, false), wiersz);
    }

    // Pins the exact markup, including the two blanks before the first ">".
    void exactHtmlRow()
    {
        const auto o = ksiazka({{5, "978-83"}});
        OpisSekcji opis;
        QCOMPARE(opis.ZlozOpisSekcji(*o, 6, true, QStringLiteral("ISBN"), true, false),
                 QStringLiteral("<tr><td class=\"atrybuty_n\"  >ISBN:</td><td class=\"atrybuty_w\">978-83</td></tr>"));
    }

    // Each listed code has nothing to show for this record, so no row is produced.
    void emptySectionGivesNoRow_data()
    {
        QTest::addColumn<int>("kod");
        QTest::newRow("title") << 50;
        QTest::newRow("publication") << 3;
        QTest::newRow("purchase") << 15;
        QTest::newRow("status") << 17;
        QTest::newRow("links") << 30;
        QTest::newRow("code 24") << 24;
    }

    void emptySectionGivesNoRow()
    {
        QFETCH(int, kod);
        // The values present do not count for these codes: price "0" is skipped and flag "T" is
        // not set.
        const auto o = ksiazka({{17, "salon"}, {34, "0"}, {28, "T"}});
        OpisSekcji opis;
        // Both break modes give an empty string.
        QCOMPARE(opis.ZlozOpisSekcji(*o, kod, true, QStringLiteral("X"), true, false), QString());
        QCOMPARE(opis.ZlozOpisSekcji(*o, kod, true, QStringLiteral("X"), true, true), QString());
    }

    // In plain mode neither the text nor the link target and caption are escaped.
    void plainTextIsNotEscaped()
    {
        auto o = ksiazka({{2, "A < B & C"}, {31, "<i>\"x\"</i>"}});
        o->Dokumenty = {{QStringLiteral("a&b"), QStringLiteral("x\"y"), QString()}};
        OpisSekcji opis;
        QCOMPARE(opis.ZlozOpisSekcji(*o, 50, false, {}, false, false), QStringLiteral("A < B & C"));
        QCOMPARE(opis.ZlozOpisSekcji(*o, 20, false, {}, false, false), QStringLiteral("<i>\"x\"</i>"));
        QCOMPARE(opis.ZlozOpisSekcji(*o, 30, false, {}, false, false),
                 QStringLiteral("<A href=\"x\"y\" target=\"_blank\">a&b</a><BR>"));
    }

    // In an HTML row, quotes in the href become &quot; so the target stays inside the attribute,
    // "&" becomes &amp;, and caption markup is escaped. The "javascript:" scheme and single quotes
    // are passed through unchanged.
    void linkTargetsCannotLeaveTheAttribute()
    {
        auto o = ksiazka({});
        o->Dokumenty = {
            {QStringLiteral("<img src=x onerror=alert(1)>"), QStringLiteral("x\" onclick=\"alert(1)"), QString()},
            {QStringLiteral("skrypt"), QStringLiteral("javascript:alert('a&b')"), QString()}};
        OpisSekcji opis;
        QCOMPARE(opis.ZlozOpisSekcji(*o, 30, true, QStringLiteral("Odsyłacze"), true, false),
                 QStringLiteral("<tr><td class=\"atrybuty_n\"  >Odsyłacze:</td><td class=\"atrybuty_w\">"
                                "<A href=\"x&quot; onclick=&quot;alert(1)\" target=\"_blank\">"
                                "&lt;img src=x onerror=alert(1)&gt;</a><BR>"
                                "<A href=\"javascript:alert('a&amp;b')\" target=\"_blank\">skrypt</a><BR>"
                                "</td></tr>"));
    }
};

// Entry point for ComposerTest; the moc include that follows is needed for the Q_OBJECT class in
// this file.
SHELVIO_TEST_MAIN_CORE(ComposerTest)
#include "composer_test.moc"
