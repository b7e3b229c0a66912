#include "core/Bazaunit.h"
#include "expat/SedziaXml.h"
#include "storage/DMModule.h"
#include "support/CatalogueFixtures.h"
#include "support/TestMain.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

using TestSupport::dodaj;
using TestSupport::odczytProgramu;
using TestSupport::odczytWedlugExpat;
using TestSupport::SposobOdczytu;

// A catalogue as the writer writes it, with values that hold what XML must escape.
QByteArray zapisany(int ksiazek)
{
    DGBaza baza;
    TObiektyQZ &k = *baza.Kolekcja;
    k.OstatniNumer = 900;
    for (int i = 0; i < ksiazek; ++i) {
        TObiektQZ *o = dodaj(k, 100 + i,
                             {{2, QStringLiteral("Tytuł <%1> & \"c\" 'a' ]]> >").arg(i)},
                              {4, QStringLiteral("Żeromski, Stefan; Prus 😀")},
                              {31, QStringLiteral("linia\r\ndruga\tpo tabulatorze")}});
        if (i % 3 == 0)
            o->Zdjecia = {{QStringLiteral("Okładka"), QStringLiteral("/z/%1.jpg").arg(i), QStringLiteral("1")}};
    }
    return TDM::ZbudujPlik(k);
}

// A catalogue as a hand may write it: single quotes, references, markup after the books and around the root.
const QByteArray reczny = "<BazaKsiazki ID='12'>\n"
                          "  <Obiekty Liczba='2'>\n"
                          "    <Obiekt ID='3' Tytul='A &amp; B &lt;&gt; &quot;&apos; &#x41;&#66;&#x1F600; ]]> > \"'"
                          " Autor=\"O'Neil\"/>\n"
                          "    <Obiekt ID = \"4\" Tytul=\"e&#x301;&#9;&#10;\"  ZDJ=\"1\" ZDJN_1=\"x\" ZDJP_1=\"y\" />\n"
                          "    <!-- po książkach - tak --><?pi dane?><![CDATA[ <a> & ]]>tekst &amp; ]] >\n"
                          "  </Obiekty >\n"
                          "</BazaKsiazki>\n<!-- koniec -->\n<?koniec?>\n  \n";

// Where a change goes: into the first book's start tag, after the books, or after the root.
QByteArray wKsiazce(const QByteArray &plik, const QByteArray &wstawka)
{
    const qsizetype gdzie = plik.indexOf("/>");
    return plik.left(gdzie) + wstawka + plik.mid(gdzie);
}

QByteArray poKsiazkach(const QByteArray &plik, const QByteArray &wstawka)
{
    const qsizetype gdzie = plik.lastIndexOf("</Obiekty");
    return plik.left(gdzie) + wstawka + plik.mid(gdzie);
}

QByteArray poKorzeniu(const QByteArray &plik, const QByteArray &wstawka)
{
    return plik + wstawka;
}

// Every file is read plain and protected, as one document and in pieces of 512 bytes.
const SposobOdczytu sposoby[] = {{false, qsizetype(1) << 30}, {false, 512}, {true, qsizetype(1) << 30}, {true, 512}};

QString opis(const SposobOdczytu &sposob)
{
    return QStringLiteral("%1, %2").arg(sposob.chroniony ? "protected" : "plain",
                                         sposob.porcja == 512 ? "in pieces" : "as one document");
}

}

// The data file's XML judged by expat: the program opens exactly the files expat finds well-formed, with
// the values expat reads, in every reading.
class DatafileWellformedTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_katalog;

    QString sciezka() const { return m_katalog.filePath(QStringLiteral("plik.sv")); }

    // The program against expat on one file in every reading; false with a word on the first difference.
    bool zgodny(const QByteArray &plik, QString &roznica)
    {
        for (const SposobOdczytu &sposob : sposoby) {
            const std::optional<QString> oczekiwane = odczytWedlugExpat(sciezka(), plik, sposob);
            if (!oczekiwane)
                continue;
            const QString przeczytane = odczytProgramu(sciezka(), plik, sposob);
            if (przeczytane != *oczekiwane) {
                roznica = QStringLiteral("%1:\nexpected %2\nread     %3\nfile     %4")
                              .arg(opis(sposob), *oczekiwane, przeczytane,
                                   QString::fromLatin1(plik.toPercentEncoding(" <>=\"'/!?&;#-_[]\n")));
                return false;
            }
        }
        return true;
    }

private slots:
    void initTestCase() { QVERIFY(m_katalog.isValid()); }

    void structureAsExpatJudgesIt_data()
    {
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<bool>("poprawny");

        const std::pair<const char *, QByteArray> podstawy[] = {
            {"small", zapisany(3)}, {"hand-written", reczny}, {"large", zapisany(300)}};
        for (const auto &[nazwaPodstawy, plik] : podstawy) {
            const char *const podstawa = nazwaPodstawy;
            const auto wiersz = [podstawa](const char *nazwa) -> QTestData & {
                return QTest::addRow("%s: %s", podstawa, nazwa);
            };
            wiersz("as it is") << plik << true;
            // What pugixml reads without a word.
            wiersz("a repeated attribute") << wKsiazce(plik, " Tytul=\"drugi\"") << false;
            wiersz("a repeated ID") << wKsiazce(plik, " ID=\"77\"") << false;
            wiersz("a second root") << poKorzeniu(plik, "<BazaKsiazki ID=\"3\"><Obiekty Liczba=\"0\"/></BazaKsiazki>")
                                    << false;
            wiersz("text after the root") << poKorzeniu(plik, "tekst") << false;
            wiersz("an element after the root") << poKorzeniu(plik, "<a/>") << false;
            wiersz("&amp; after the root") << poKorzeniu(plik, "&amp;") << false;
            wiersz("CDATA after the root") << poKorzeniu(plik, "<![CDATA[x]]>") << false;
            wiersz("]]> in text") << poKsiazkach(plik, "a ]]> b") << false;
            wiersz("-- in a comment") << poKsiazkach(plik, "<!-- a -- b -->") << false;
            wiersz("---> ending a comment") << poKsiazkach(plik, "<!-- a --->") << false;
            wiersz("U+0085 in an attribute name") << wKsiazce(plik, " a\xC2\x85=\"1\"") << false;
            wiersz("attributes without a space between") << wKsiazce(plik, " a=\"1\"b=\"2\"") << false;
            wiersz("an end tag of another name") << poKsiazkach(plik, "<a></b>") << false;
            wiersz("an element left open") << poKsiazkach(plik, "<a>") << false;
            wiersz("a declaration inside") << poKsiazkach(plik, "<?xml version=\"1.0\"?>") << false;
            wiersz("an instruction named XML") << poKsiazkach(plik, "<?XML x?>") << false;
            wiersz("a document type inside") << poKsiazkach(plik, "<!DOCTYPE a>") << false;
            wiersz("a control character in CDATA") << poKsiazkach(plik, "<![CDATA[a\x01]]>") << false;
            wiersz("a control character in an instruction") << poKsiazkach(plik, "<?pi a\x01?>") << false;
            // What a reader must take.
            wiersz("markup after the books") << poKsiazkach(plik, "<!-- - --><?pi?><![CDATA[]]]]><a b='>'/>x&#32;")
                                             << true;
            wiersz("letters beyond ASCII, ] and ? in CDATA and an instruction")
                << poKsiazkach(plik, "<![CDATA[\xC5\x81]?]]><?pi \xC5\x81?]?>") << true;
            wiersz("instructions named nearly xml") << poKsiazkach(plik, "<?xsl a?><?xmlx?><?xml-a?>") << true;
            wiersz("comments and white space after the root") << poKorzeniu(plik, "\r\n<!---->\t<?a b?> ") << true;
            wiersz("attributes with white space around =") << wKsiazce(plik, " a\t=\n'1' b = \"]]>\"") << true;
        }
        // Before the root only a protected file can hold anything: a plain one begins with it.
        QTest::newRow("declaration, mark and comment before the root")
            << "\xEF\xBB\xBF<?xml version='1.0' encoding=\"UTF-8\" standalone='yes' ?>\n<!-- a --><?b?>" + reczny
            << true;
        QTest::newRow("a declaration with its version only") << "<?xml version='1.0'?>\r\n" + reczny << true;
        QTest::newRow("a declaration with its encoding") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + reczny
                                                          << true;
        QTest::newRow("a declaration with standalone only") << "<?xml version='1.0' standalone='no'?>" + reczny << true;
        QTest::newRow("a document type before the root") << "<!DOCTYPE BazaKsiazki>" + reczny << false;
        QTest::newRow("a declaration after white space") << " <?xml version='1.0'?>" + reczny << false;
        QTest::newRow("a declaration without its version") << "<?xml encoding='UTF-8'?>" + reczny << false;
    }

    // Malformed files refused in every reading, leaving the catalogue untouched; well-formed ones read with
    // the values expat reads. A document type is refused although expat takes it: its declarations could
    // give values the program does not read.
    void structureAsExpatJudgesIt()
    {
        QFETCH(QByteArray, plik);
        QFETCH(bool, poprawny);
        const TestSupport::OcenaExpat ocena = TestSupport::ocenaExpat(plik);
        QCOMPARE(ocena.poprawny && !ocena.typDokumentu, poprawny);
        QString roznica;
        QVERIFY2(zgodny(plik, roznica), qPrintable(roznica));
        // A large file is read in pieces, unless it holds an instruction, which the pieces leave to the whole.
        if (poprawny && plik.startsWith("<Ba") && plik.size() >= 1024 && !plik.contains("<?")) {
            bool wPorcjach = false;
            QVERIFY(odczytProgramu(sciezka(), plik, {false, 512}, &wPorcjach).startsWith(QLatin1String("true")));
            QVERIFY(wPorcjach);
        }
    }

    // The edges of what the check takes, each against expat: characters XML does not allow, forms of UTF-8
    // that are not the shortest, references beyond Unicode, and the letters of names.
    void boundaries_data()
    {
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<bool>("poprawny");
        const QByteArray plik = zapisany(2);
        const auto wartosc = [&plik](const QByteArray &w) {
            const qsizetype gdzie = plik.indexOf("Tytul=\"") + 7;
            return plik.left(gdzie) + w + plik.mid(gdzie);
        };
        const auto nazwa = [&plik](const QByteArray &n) { return wKsiazce(plik, ' ' + n + "=\"1\""); };
        QTest::newRow("U+FFFE") << wartosc("a\xEF\xBF\xBE") << false;
        QTest::newRow("U+FFFF") << wartosc("a\xEF\xBF\xBF") << false;
        QTest::newRow("U+FFFD") << wartosc("a\xEF\xBF\xBD") << true;
        QTest::newRow("3-byte overlong") << wartosc("a\xE0\x80\xAF") << false;
        QTest::newRow("3-byte shortest, U+0800") << wartosc("a\xE0\xA0\x80") << true;
        QTest::newRow("4-byte overlong") << wartosc("a\xF0\x80\x80\xAF") << false;
        QTest::newRow("4-byte shortest, U+10000") << wartosc("a\xF0\x90\x80\x80") << true;
        QTest::newRow("U+10FFFF") << wartosc("a\xF4\x8F\xBF\xBF") << true;
        QTest::newRow("beyond U+10FFFF") << wartosc("a\xF4\x90\x80\x80") << false;
        QTest::newRow("reference wrapping in 32 bits") << wartosc("&#x100000041;") << false;
        QTest::newRow("decimal reference wrapping in 32 bits") << wartosc("&#4294967361;") << false;
        QTest::newRow("reference to U+10FFFF") << wartosc("&#x10FFFF;") << true;
        QTest::newRow("reference to U+110000") << wartosc("&#x110000;") << false;
        QTest::newRow("reference with leading zeros") << wartosc("&#x0000000000041;") << true;
        QTest::newRow("decimal reference with a hex digit") << wartosc("&#6A;") << false;
        QTest::newRow("e and U+0300 as a first letter") << nazwa("e\xCC\x80") << true;
        QTest::newRow("U+0300 first") << nazwa("\xCC\x80" "e") << false;
        QTest::newRow("middle dot later") << nazwa("a\xC2\xB7") << true;
        QTest::newRow("middle dot first") << nazwa("\xC2\xB7" "a") << false;
        QTest::newRow("digit first") << nazwa("1a") << false;
        QTest::newRow("a letter beyond ASCII first") << nazwa("\xC5\x81") << true;
        QTest::newRow("a letter only later editions take") << nazwa("\xE2\x81\xB0") << false;
        QTest::newRow("a letter beyond the basic plane") << nazwa("a\xF0\x90\x90\x80") << false;
        QTest::newRow("U+0085 alone") << nazwa("\xC2\x85") << false;
    }

    void boundaries()
    {
        QFETCH(QByteArray, plik);
        QFETCH(bool, poprawny);
        QCOMPARE(TestSupport::ocenaExpat(plik).poprawny, poprawny);
        for (const SposobOdczytu &sposob : sposoby) {
            const QString przeczytane = odczytProgramu(sciezka(), plik, sposob);
            QCOMPARE(przeczytane.startsWith(QLatin1String("true")), poprawny);
            QCOMPARE(std::optional(przeczytane), odczytWedlugExpat(sciezka(), plik, sposob));
        }
    }

    // Files changed at random, most of them broken in ways no list foresees, some still well-formed: the
    // program agrees with expat on every one.
    void randomEditsAgreeWithExpat()
    {
        static const QByteArray kawalki[] = {
            "<", ">", "/>", "</a>", "<a>", "&", "&amp;", "&#x41;", "&#0;", ";", "\"", "'", "=", " ", "-", "--",
            "<!--", "-->", "<![CDATA[", "]]>", "]", "<?", "?>", "<?xml ", "\xC5\x81", "\xC2\x85", "\xEF\xBF\xBE",
            "\xE0\x80\xAF", "\xCC\x80", "\x01", "\r\n", " ID=\"5\"", " Tytul=\"x\"", "<Obiekt ID=\"9\"/>", "x",
        };
        QRandomGenerator los(43);
        int poprawnych = 0;
        int zlych = 0;
        for (int i = 0; i < 600; ++i) {
            QByteArray plik = i % 20 == 19 ? zapisany(60) : i % 2 ? reczny : zapisany(3);
            for (int zmiana = 0, zmian = 1 + los.bounded(3); zmiana < zmian; ++zmiana) {
                const qsizetype gdzie = 3 + los.bounded(plik.size() - 3);
                switch (los.bounded(3)) {
                case 0:
                    plik.insert(gdzie, kawalki[los.bounded(int(std::size(kawalki)))]);
                    break;
                case 1:
                    plik.remove(gdzie, 1 + los.bounded(4));
                    break;
                default:
                    plik.insert(gdzie, plik.mid(los.bounded(plik.size()), 1 + los.bounded(12)));
                }
            }
            (TestSupport::ocenaExpat(plik).poprawny ? poprawnych : zlych)++;
            QString roznica;
            QVERIFY2(zgodny(plik, roznica), qPrintable(roznica));
        }
        qInfo("%d well-formed, %d not", poprawnych, zlych);
        // Both kinds in number: a corpus all broken would prove nothing about refusing no valid file.
        QVERIFY2(poprawnych >= 50 && zlych >= 300, qPrintable(QStringLiteral("%1 %2").arg(poprawnych).arg(zlych)));
    }
};

SHELVIO_TEST_MAIN_CORE(DatafileWellformedTest)
#include "datafile_wellformed_test.moc"
