/*
 * Drives the main window's detail pane through Qt Test and checks what it shows. Each case adds
 * books to the shared catalogue with dodaj, then opens the window through the fixture. It then
 * checks the HTML page a selection writes under FolderRaportow, and the text, images and links the
 * pane's QTextBrowser holds. init prepares and cleanup closes the fixture's window around every
 * case. Some cases call OpisHTML::ZlozStrone or DetailPane directly. Pictures are read on a
 * worker, so cases that look at them first wait until Czeka turns false.
 */
#include "core/OpisHTML.h"
#include "core/OpisSekcji.h"
#include "core/Zmienneglobalne.h"
#include "mainwindow/DetailPane.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/ListDialogs.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "platform/BudzetDekodowania.h"
#include "platform/Codec.h"
#include "platform/CzytanieObrazow.h"
#include "support/CatalogueFixtures.h"
#include "support/DuzyJpeg.h"
#include "support/JpegTestowy.h"
#include "support/MainWindowFixture.h"
#include "support/ObrazyZdjec.h"
#include "support/RecordingShell.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>

#include <memory>

#include <sys/stat.h>

using TestSupport::dodaj;
using TestSupport::katalog;

namespace {

// The pictures are read on a worker of lower priority than the window's: on a busy machine a large one takes
// a while, and the test waits for it as the user would.
constexpr int czasNaObrazy = 60000;

// Returns the file's raw bytes, or an empty array when it cannot be opened, so a missing page
// fails the later contains checks instead of stopping the case.
QByteArray wczytaj(const QString &sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// One attribute row with a label and a value, as the expected pages hold it; the double space
// before the first closing bracket is part of the text ZlozStrone emits, so it must match exactly.
const QString wiersz = QStringLiteral("<tr><td class=\"atrybuty_n\"  >%1:</td><td class=\"atrybuty_w\">%2</td></tr>");

}

// Uses the fixture's okno, m_prompts and window helpers; the fixture is a private base so only
// this class reaches them.
class DetailPaneTest : public QObject, private TestSupport::MainWindowFixture
{
    Q_OBJECT

private:
    QString m_folderProgramu;

    // After this, as selectionWritesAndShowsThePage checks, the first book is selected and its
    // page is written and shown.
    void otworz()
    {
        utworzOkno();
        okno->WypelnijListe(-1, false);
    }

    // strona is where a selection writes its page, pokazana is the file the pane reports showing,
    // and pusta is the blank page it falls back to with no selection, a hidden pane or an
    // unreadable template.
    QString strona() const { return FolderRaportow + QStringLiteral("opisksiazki.html"); }
    QString pokazana() const { return okno->PanelSzczegoly->Pokazany(); }
    QString pusta() const { return FolderProgramu + QStringLiteral("RaportySzablony/empty.html"); }

private slots:
    void init()
    {
        przygotujOkno();
    }

    void cleanup() { zamknijOkno(); }

    // The page from a template that shows the three tags.
    void pageFromTemplate_data()
    {
        // Each row gives (id, text) pairs to set on a book, its photos, and the page expected from
        // a template holding only the three tags, each prefixed T:, A: or Z:.
        QTest::addColumn<QList<std::pair<int, QString>>>("wartosci");
        QTest::addColumn<QList<TPlikM>>("zdjecia");
        QTest::addColumn<QString>("oczekiwana");

        // Title, volume, author and year join into one title line with &#149; between them. The
        // year also comes back as an attribute row after the ISBN. With no photo, the photo tag
        // becomes &nbsp;.
        QTest::newRow("title line, no photo")
            << QList<std::pair<int, QString>>{{2, "Solaris"}, {340, "2"}, {4, "Stanisław Lem"}, {9, "1961"},
                                              {5, "83-1"}}
            << QList<TPlikM>{}
            << "T:Solaris, tom 2 &#149; Stanisław Lem  &#149;  (1961)|A:" + wiersz.arg("ISBN", "83-1")
                   + wiersz.arg("Wydanie", "rok: 1961") + "|Z:&nbsp;";
        // With no title, the volume alone gives "tom 3" and the subtitle follows after " - ". Only
        // the first photo is emitted, its local path turned into a percent-encoded file URL (ę as
        // %C4%99, the space as %20) shown 150 wide.
        QTest::newRow("volume alone, subtitle, first photo only")
            << QList<std::pair<int, QString>>{{340, "3"}, {310, "Podtytuł"}}
            << QList<TPlikM>{{"Okładka", "/zdjęcia/a b.jpg", "1"}, {"Tył", "/zdjęcia/c.jpg", "1"}}
            << "T:tom 3 - Podtytuł|A:|Z:<IMG SRC=\"file:///zdj%C4%99cia/a%20b.jpg\" WIDTH=\"150\" BORDER=\"0\" ALT=\"Okładka\">";
        // Every value is HTML-escaped, so the subtitle's "<#ATRYBUTY>" is never expanded as a
        // second tag. The quotes in the photo's path are percent-encoded, and its caption is
        // escaped inside ALT.
        QTest::newRow("escaped")
            << QList<std::pair<int, QString>>{{2, "Tom & \"Jerry\" <1>"}, {310, "<#ATRYBUTY>"}, {31, "a<b"}}
            << QList<TPlikM>{{"<b>", "/z/\"x\".jpg", ""}}
            << "T:Tom &amp; &quot;Jerry&quot; &lt;1&gt; - &lt;#ATRYBUTY&gt;|A:" + wiersz.arg("Uwagi", "a&lt;b")
                   + "|Z:<IMG SRC=\"file:///z/%22x%22.jpg\" WIDTH=\"150\" BORDER=\"0\" ALT=\"&lt;b&gt;\">";
        // A path that already has a scheme is kept as given, '#' included, and not made a file
        // URL; with no values, the title and attribute parts are empty.
        QTest::newRow("a web address or a relative path as it is")
            << QList<std::pair<int, QString>>{} << QList<TPlikM>{{"a", "http://x.example/a#b.jpg", ""}}
            << "T:|A:|Z:<IMG SRC=\"http://x.example/a#b.jpg\" WIDTH=\"150\" BORDER=\"0\" ALT=\"a\">";
    }

    // Builds a book on the catalogue without adding it to the list, sets the row's values and
    // photos, and compares the page ZlozStrone makes from the three-tag template.
    void pageFromTemplate()
    {
        using Wartosci = QList<std::pair<int, QString>>;
        QFETCH(Wartosci, wartosci);
        QFETCH(QList<TPlikM>, zdjecia);
        QFETCH(QString, oczekiwana);
        TObiektQZ obiekt(&katalog());
        for (const auto &[id, tekst] : wartosci)
            obiekt.UstawWartosc(id, tekst);
        obiekt.Zdjecia = zdjecia;
        OpisSekcji opis;
        QCOMPARE(OpisHTML::ZlozStrone(QStringLiteral("T:<#TYTUL>|A:<#ATRYBUTY>|Z:<#ZDJECIA>"), obiekt, opis),
                 oczekiwana);
    }

    // The selection writes the page in the template's 8-bit encoding and the pane shows it.
    void selectionWritesAndShowsThePage()
    {
        dodaj(katalog(), 1, {{2, QStringLiteral("Solaris")}, {4, QStringLiteral("Stanisław Lem")}});
        dodaj(katalog(), 2, {{2, QStringLiteral("Żywot")}});
        otworz();
        QCOMPARE(okno->NumerWybranego, 1);
        // The page is checked as bytes: the charset names windows-1250, the title line is encoded
        // in that code page, lines end in CRLF, and no template tag is left unexpanded.
        const QByteArray bajty = wczytaj(strona());
        QVERIFY(bajty.contains("charset=windows-1250"));
        QVERIFY(bajty.contains(Cp1250::encode(QStringLiteral("Solaris &#149; Stanisław Lem"))));
        QVERIFY(bajty.contains("\r\n"));
        QVERIFY(!bajty.contains("<#"));
        QCOMPARE(pokazana(), strona());
        // The browser decodes the page's &#149; into a bullet.
        QVERIFY(okno->CppWebBrowser1->toPlainText().contains(QStringLiteral("Solaris • Stanisław Lem")));

        // Selecting the second book rewrites the page, so none of the first book's text is left on
        // it.
        okno->WypelnijListe(2, true);
        QVERIFY(okno->CppWebBrowser1->toPlainText().contains(QStringLiteral("Żywot")));
        QVERIFY(!okno->CppWebBrowser1->toPlainText().contains(QStringLiteral("Solaris")));

        // After the quick filter and a refresh the list has no selection (-1), and the pane falls
        // back to the blank page.
        katalog().ZastosujSzybkiFiltr(5);
        okno->OdswiezListe();
        QCOMPARE(okno->NumerWybranego, -1);
        QCOMPARE(pokazana(), pusta());
    }

    // A value of megabytes is shown cut to what a reader can use, with a sign that it goes on; the book
    // keeps it whole, and a report's composer shows it whole.
    void hugeValuesAreShownCut()
    {
        // uwagi is "Notatka 0. ", then najwiecej letters u, then KONIEC, so a cut at najwiecej
        // characters ends inside the u's. The title puts an emoji, a surrogate pair, at indices
        // najwiecej-1 and najwiecej, right across the limit.
        const qsizetype najwiecej = TFormSlownikDrzew::NajdluzszaWartoscSzczegolow;
        const QString uwagi = QStringLiteral("Notatka %1. ").repeated(1).arg(0) + QString(najwiecej, QLatin1Char('u'))
                              + QStringLiteral("KONIEC");
        const QString tytul = QString(najwiecej - 1, QLatin1Char('t')) + QStringLiteral("😀 dalej");
        dodaj(katalog(), 1, {{2, tytul}, {31, uwagi}});
        otworz();
        const QString tekst = okno->CppWebBrowser1->toPlainText();
        // The shown value is its first najwiecej characters followed by an ellipsis (U+2026), with
        // nothing past them.
        QVERIFY(tekst.contains(uwagi.left(najwiecej) + QChar(0x2026)));
        QVERIFY(!tekst.contains(uwagi.left(najwiecej + 1)));
        QVERIFY(!tekst.contains(QStringLiteral("KONIEC")));
        // A pair of surrogates is never cut in half.
        QVERIFY(tekst.contains(tytul.left(najwiecej - 1) + QChar(0x2026)));
        QVERIFY(!tekst.contains(QStringLiteral("dalej")));
        // The cut is only in what the pane shows: the catalogue keeps the whole value, and a page
        // composed for a report holds it escaped and whole.
        QCOMPARE(katalog().ZnajdzObiekt(1)->PobierzWartosc(31), uwagi);

        OpisSekcji doRaportu;
        QVERIFY(OpisHTML::ZlozStrone(QStringLiteral("<#TYTUL>|<#ATRYBUTY>"), *katalog().ZnajdzObiekt(1), doRaportu)
                    .contains(uwagi.toHtmlEscaped()));
    }

    // Letters the page's code page lacks reach it as character references, and a photo at such a path, or
    // of many megapixels, shows (read at the width it is shown).
    void pageOutsideWindows1250ShowsTextAndPicture_data()
    {
        QTest::addColumn<QSize>("rozmiar");
        QTest::newRow("photo") << QSize(300, 400);
        // 8000 x 6000 is drawn at 150 x 112, so it is read shrunk rather than at its full 48
        // megapixels.
        QTest::newRow("48 megapixels") << QSize(8000, 6000);
    }

    void pageOutsideWindows1250ShowsTextAndPicture()
    {
        QFETCH(QSize, rozmiar);
        QTemporaryDir folder;
        // The folders and file name hold letters windows-1250 lacks, a space and a '#', so one
        // path tests the page's encoding and the URL's escaping together.
        const QString zdjecie = folder.filePath(QStringLiteral("España/Søren #1/Мастер.jpg"));
        QVERIFY(QDir().mkpath(QFileInfo(zdjecie).path()));
        QVERIFY(TestSupport::zapiszDuzyJpeg(zdjecie, rozmiar.width(), rozmiar.height(), Qt::red));
        TObiektQZ *ksiazka =
            dodaj(katalog(), 1, {{2, QStringLiteral("Мастер и Маргарита")}, {4, QStringLiteral("Søren 📚")}});
        ksiazka->Zdjecia = {{QStringLiteral("Обложка"), zdjecie, QStringLiteral("1")}};
        otworz();
        okno->resize(1000, 800);
        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno));
        // The picture is read on a worker, so the test polls until the pane stops waiting, for up
        // to czasNaObrazy.
        QTRY_VERIFY_WITH_TIMEOUT(!okno->PanelSzczegoly->Czeka(), czasNaObrazy);

        const QByteArray bajty = wczytaj(strona());
        // Cyrillic reaches the page as decimal character references. The emoji is one reference to
        // its code point, 128218, and not two to its surrogates.
        QVERIFY(bajty.contains("&#1052;&#1072;&#1089;&#1090;&#1077;&#1088; &#1080;"));
        QVERIFY(bajty.contains("S&#248;ren &#128218;"));
        // The photo's URL is written fully encoded, so its bytes are plain ASCII on a windows-1250
        // page.
        QVERIFY(bajty.contains(QUrl::fromLocalFile(zdjecie).toString(QUrl::FullyEncoded).toLatin1()));
        QVERIFY(okno->CppWebBrowser1->toPlainText().contains(QStringLiteral("Мастер и Маргарита • Søren 📚")));

        // The picture is drawn: the pane holds its red, 150 pixels wide less the frame.
        const QImage zrzut = okno->CppWebBrowser1->viewport()->grab().toImage();
        // Counts clearly red pixels in the pane's grab. Even the 150 x 112 picture gives about
        // 16800 of them, well over the 9600 the check asks for.
        int czerwone = 0;
        for (int y = 0; y < zrzut.height(); ++y) {
            for (int x = 0; x < zrzut.width(); ++x) {
                const QColor c = zrzut.pixelColor(x, y);
                czerwone += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
        }
        QVERIFY2(czerwone > 120 * 80, qPrintable(QString::number(czerwone)));
        // When this variable is set, each row's grab is saved there under the photo's width, for
        // looking at by eye.
        const QString folderZrzutow = qEnvironmentVariable("SHELVIO_SCREENSHOTS");
        if (!folderZrzutow.isEmpty())
            zrzut.save(folderZrzutow + QStringLiteral("/detail-pane-%1.png").arg(rozmiar.width()));
    }

    // Photos that Qt would refuse whole (a 16-bit PNG of 48 MP, a greyscale A4 page scanned at 600 dpi) and a
    // phone's photo marked "rotate 90" show 150 pixels wide, upright.
    void photosOfCamerasAndScannersShowUpright_data()
    {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QSize>("pokazany");
        // Shown width is always 150, and height keeps the aspect ratio. 8000 x 6000 gives
        // 150·6000/8000 = 112.5, so 112. 4960 x 7016 gives 212. The 400 x 200 JPEG with
        // orientation 6 stands upright as 200 x 400, so 150 x 300.
        QTest::newRow("16-bit PNG, 8000 x 6000") << "png16" << QSize(150, 112);
        QTest::newRow("A4 scanned at 600 dpi, greyscale") << "scan" << QSize(150, 212);
        QTest::newRow("JPEG marked rotate 90") << "rotated" << QSize(150, 300);
    }

    void photosOfCamerasAndScannersShowUpright()
    {
        QFETCH(QString, rodzaj);
        QFETCH(QSize, pokazany);
        QTemporaryDir folder;
        // Only the rotated case is a JPEG, since the orientation mark is written into a JPEG.
        const QString zdjecie = folder.filePath(rodzaj + (rodzaj == QLatin1String("rotated") ? ".jpg" : ".png"));
        if (rodzaj == QLatin1String("png16"))
            QVERIFY(TestSupport::zapiszDuzyPng(zdjecie, 8000, 6000, 16, false, Qt::red));
        else if (rodzaj == QLatin1String("scan"))
            QVERIFY(TestSupport::zapiszDuzyPng(zdjecie, 4960, 7016, 8, true, QColor(90, 90, 90)));
        else
            QVERIFY(TestSupport::zapiszJpegZOrientacja(zdjecie, TestSupport::obrazDwochKolorow({400, 200}), 6));
        dodaj(katalog(), 1, {{2, QStringLiteral("Solaris")}})->Zdjecia = {{QStringLiteral("Okładka"), zdjecie, "1"}};
        otworz();
        okno->resize(1000, 800);
        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno));
        QTRY_VERIFY_WITH_TIMEOUT(!okno->PanelSzczegoly->Czeka(), czasNaObrazy);
        (void)okno->CppWebBrowser1->viewport()->grab();

        const QImage obraz = okno->CppWebBrowser1->document()
                                 ->resource(QTextDocument::ImageResource, QUrl::fromLocalFile(zdjecie))
                                 .value<QImage>();
        QCOMPARE(obraz.size(), pokazany);
        // Samples the middle column 10 pixels from the top and from the bottom of the picture as
        // shown.
        const QColor gora = obraz.pixelColor(75, 10);
        const QColor dol = obraz.pixelColor(75, pokazany.height() - 10);
        if (rodzaj == QLatin1String("png16")) {
            QCOMPARE(gora, QColor(Qt::red));
        } else if (rodzaj == QLatin1String("scan")) {
            QCOMPARE(qGray(gora.rgb()), 90);
        } else {
            // Stored lying on its side, red on the left: upright, red is at the top.
            QVERIFY2(gora.red() > 200 && gora.blue() < 60, qPrintable(gora.name()));
            QVERIFY2(dol.blue() > 200 && dol.red() < 60, qPrintable(dol.name()));
        }
    }

    // The page file is removed first, so its absence later proves that a selection made with the
    // pane hidden wrote nothing.
    void hiddenPaneWritesNothing()
    {
        dodaj(katalog(), 1, {{2, QStringLiteral("Solaris")}});
        dodaj(katalog(), 2, {{2, QStringLiteral("Eden")}});
        otworz();
        QVERIFY(QFile::remove(strona()));
        okno->show();
        okno->Pokaszczegy1->trigger();
        QVERIFY(!okno->Pokaszczegy1->isChecked());
        QVERIFY(okno->PanelSzczegoly->isHidden());
        // Hiding the pane through its action hides the splitter with it.
        QVERIFY(okno->AdvSplitter2->isHidden());
        okno->WypelnijListe(2, true);
        QCOMPARE(okno->NumerWybranego, 2);
        QVERIFY(!QFile::exists(strona()));
        QCOMPARE(pokazana(), pusta());

        okno->Pokaszczegy1->trigger();
        QVERIFY(okno->PanelSzczegoly->isVisible());
        QVERIFY(okno->AdvSplitter2->isVisible());
        // Once the pane is shown again, the next selection writes the page again.
        okno->WypelnijListe(1, true);
        QVERIFY(QFile::exists(strona()));
    }

    // Builds the window by hand and points FolderProgramu at an empty folder before the list
    // fills, so every selection finds the template missing.
    void missingTemplateIsReportedOnce()
    {
        dodaj(katalog(), 1, {{2, QStringLiteral("Solaris")}});
        dodaj(katalog(), 2, {{2, QStringLiteral("Eden")}});
        QTemporaryDir folder;
        // The message is matched by pattern and must be shown only once across the three fillings
        // below, naming the missing wzor_org.html.
        m_prompts->expectMessage(QStringLiteral("Nie można otworzyć pliku \"*"));
        UtworzFormularze();
        okno = FormSlownikDrzew;
        FolderProgramu = folder.path() + QLatin1Char('/');
        okno->WypelnijListe(-1, false);
        okno->WypelnijListe(2, true);
        okno->WypelnijListe(1, true);
        QCOMPARE(m_prompts->shown.size(), 1);
        QVERIFY(m_prompts->shown.first().contains(FolderProgramu + QStringLiteral("RaportySzablony/wzor_org.html")));
        QCOMPARE(pokazana(), pusta());
        QVERIFY(!QFile::exists(strona()));
    }

    // A document whose name holds '#', '?' or '%' opens from the page's link as the file it is.
    void documentLinksOpenTheirFiles()
    {
        // RecordingShell records what would be opened, so the case can compare the paths without
        // opening any document.
        RecordingShell shell;
        QTemporaryDir folder;
        QStringList pliki;
        // Each name holds a character with a meaning in URLs: '#', '?', '&' or '%'.
        for (const char *nazwa : {"Spis #1.pdf", "pytanie?a=1&b=2.pdf", "100% łatwe.pdf", "a#b?c.pdf"}) {
            pliki << folder.filePath(QString::fromUtf8(nazwa));
            QFile plik(pliki.last());
            QVERIFY(plik.open(QIODevice::WriteOnly));
        }
        TObiektQZ *obiekt = dodaj(katalog(), 1, {{2, QStringLiteral("Solaris")}});
        for (const QString &plik : std::as_const(pliki))
            obiekt->Dokumenty.append({QFileInfo(plik).fileName(), plik, QString()});
        otworz();
        QTextBrowser *przegladarka = okno->PanelSzczegoly->CppWebBrowser1;
        QCOMPARE(pokazana(), strona());

        // The links as the page shows them, resolved as the browser resolves a clicked one.
        for (QTextBlock blok = przegladarka->document()->begin(); blok.isValid(); blok = blok.next()) {
            for (auto fragment = blok.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                if (!format.isAnchor())
                    continue;
                const QUrl lacze = przegladarka->source().resolved(QUrl(format.anchorHref()));
                emit przegladarka->anchorClicked(lacze);
            }
        }
        QCOMPARE(shell.opened, pliki);
    }

    // A photo too large to read (a progressive JPEG: greyscale, 1.8 MB at 30000 x 30000, or colour) says so in
    // its place on the page, which shows the rest; the window never reads it itself (Qt's own limit would let
    // it read the colour one of 14000 x 14000 whole: 784 MB of pixels and 1.2 GB of coefficients).
    void photoTooLargeToReadSaysSo_data()
    {
        QTest::addColumn<int>("bok");
        QTest::addColumn<int>("skladowe");
        // Greyscale at 30000 x 30000 and colour at 14000 x 14000, both written as flat progressive
        // JPEGs.
        QTest::newRow("greyscale, 30000 x 30000") << 30000 << 1;
        QTest::newRow("colour, 14000 x 14000") << 14000 << 3;
    }

    void photoTooLargeToReadSaysSo()
    {
        QFETCH(int, bok);
        QFETCH(int, skladowe);
        QTemporaryDir folder;
        const QString skan = folder.filePath(QStringLiteral("skan.jpg"));
        QVERIFY(TestSupport::zapiszPlaskiProgresywnyJpeg(skan, bok, bok, skladowe));
        dodaj(katalog(), 1, {{2, QStringLiteral("Solaris")}})->Zdjecia = {{QStringLiteral("Skan"), skan, "1"}};
        otworz();
        QTRY_VERIFY_WITH_TIMEOUT(!okno->PanelSzczegoly->Czeka(), czasNaObrazy);
        const QString tekst = okno->CppWebBrowser1->toPlainText();
        QVERIFY2(tekst.contains(QStringLiteral("Zdjęcie jest zbyt duże, by je wczytać")), qPrintable(tekst));
        QVERIFY(tekst.contains(QStringLiteral("Solaris")));
        const QImage obraz = okno->CppWebBrowser1->document()
                                 ->resource(QTextDocument::ImageResource, QUrl::fromLocalFile(skan))
                                 .value<QImage>();
        // The resource is narrower than the 150 pixels of a picture that was read, so the pane did
        // not decode it.
        QVERIFY2(obraz.width() < 150, qPrintable(QString::number(obraz.width())));
    }

    // The page's pictures are read off the window's thread, which goes on meanwhile: until they are read the
    // pane shows nothing of the book before, a book selected meanwhile wins, and the pictures read for the
    // book left never bring its page back.
    void newerSelectionWinsOverPicturesBeingRead()
    {
        QTemporaryDir folder;
        const QString zdjecie = folder.filePath(QStringLiteral("a.jpg"));
        QVERIFY(TestSupport::zapiszDuzyJpeg(zdjecie, 400, 300, Qt::red));
        dodaj(katalog(), 1, {{2, QStringLiteral("Solaris")}})->Zdjecia = {{QStringLiteral("Okładka"), zdjecie, "1"}};
        dodaj(katalog(), 2, {{2, QStringLiteral("Eden")}});
        otworz();
        // Waits until the first book's photo is read, so the case starts with no read pending.
        QTRY_VERIFY_WITH_TIMEOUT(!okno->PanelSzczegoly->Czeka(), czasNaObrazy);
        // The second book has no photo, so selecting it never leaves the pane waiting.
        okno->ListViewOsobySelectItem(2);
        QVERIFY(!okno->PanelSzczegoly->Czeka());
        QVERIFY(okno->CppWebBrowser1->toPlainText().contains(QStringLiteral("Eden")));

        // Taking the whole of LimitPamieciObrazu from the shared budget makes the next picture
        // read queue, so the pane stays waiting with one read pending.
        BudzetDekodowania &budzet = BudzetObrazow();
        budzet.zajmij(LimitPamieciObrazu);
        okno->ListViewOsobySelectItem(1);
        QVERIFY(okno->PanelSzczegoly->Czeka());
        QTRY_COMPARE(budzet.oczekujace(), 1);
        // While that book's picture waits, the pane no longer shows the book selected before it.
        QVERIFY(!okno->CppWebBrowser1->toPlainText().contains(QStringLiteral("Eden")));
        // Selecting a book without photos ends the wait at once.
        okno->ListViewOsobySelectItem(2);
        QVERIFY(!okno->PanelSzczegoly->Czeka());
        // Freeing the budget lets the queued read finish. zaczekaj waits for the worker, and
        // sendPostedEvents delivers its result, which must not bring the left book's page back.
        budzet.zwolnij(LimitPamieciObrazu);
        okno->PanelSzczegoly->zaczekaj();
        QCoreApplication::sendPostedEvents();
        const QString tekst = okno->CppWebBrowser1->toPlainText();
        QVERIFY2(tekst.contains(QStringLiteral("Eden")) && !tekst.contains(QStringLiteral("Solaris")),
                 qPrintable(tekst));

        // Selected again, the book shows with its photo once it is read.
        okno->ListViewOsobySelectItem(1);
        QTRY_VERIFY_WITH_TIMEOUT(!okno->PanelSzczegoly->Czeka(), czasNaObrazy);
        QVERIFY(okno->CppWebBrowser1->toPlainText().contains(QStringLiteral("Solaris")));
        const QImage obraz = okno->CppWebBrowser1->document()
                                 ->resource(QTextDocument::ImageResource, QUrl::fromLocalFile(zdjecie))
                                 .value<QImage>();
        QCOMPARE(obraz.width(), 150);
    }

    // A pipe in the place of a page or of what a page loads shows nothing, and the pane does not wait on it.
    void pipeInAPagesPlaceShowsNothing()
    {
        QTemporaryDir folder;
        const QString potok = folder.filePath(QStringLiteral("potok.html"));
        // A FIFO with no writer would block anyone opening it to read, so Pokaz returning here
        // shows that the pane does not wait on it.
        QCOMPARE(::mkfifo(QFile::encodeName(potok).constData(), 0600), 0);
        const QString strona = folder.filePath(QStringLiteral("strona.html"));
        QFile plik(strona);
        QVERIFY(plik.open(QIODevice::WriteOnly));
        // The page names the pipe as both its stylesheet and an image, and its own text must still
        // show.
        plik.write("<html><head><link rel=\"stylesheet\" href=\"potok.html\"></head><body>Solaris"
                   "<img src=\"potok.html\"></body></html>");
        plik.close();
        DetailPane panel;
        panel.Pokaz(potok);
        QVERIFY(panel.CppWebBrowser1->toPlainText().isEmpty());
        panel.Pokaz(strona);
        QCOMPARE(panel.CppWebBrowser1->toPlainText().trimmed().left(7), QStringLiteral("Solaris"));
    }

    void linksOpenOnlyWhenSafe_data()
    {
        QTest::addColumn<QString>("lacze");
        QTest::addColumn<bool>("otwarte");
        // QFINDTESTDATA locates this source file, which then serves as a file known to exist.
        const QString istniejacy = QFINDTESTDATA("detail_pane_test.cpp");
        QTest::newRow("web") << "https://example.org/a?b=1" << true;
        QTest::newRow("mail") << "mailto:ktos@example.org" << true;
        QTest::newRow("existing file") << istniejacy << true;
        QTest::newRow("existing file url") << QUrl::fromLocalFile(istniejacy).toString() << true;
        QTest::newRow("missing file") << "/nie/ma/takiego.pdf" << false;
        QTest::newRow("relative") << "dokument.pdf" << false;
        // CzyDozwolone accepts web and mail links and existing local files, as a path or a file
        // URL. It refuses missing files, relative paths, scripts, other schemes and web links
        // without a host. Only its result is checked here, not the address it writes.
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("other scheme") << "ftp://example.org/x" << false;
        QTest::newRow("web without host") << "http:///x" << false;
    }

    void linksOpenOnlyWhenSafe()
    {
        QFETCH(QString, lacze);
        QFETCH(bool, otwarte);
        QString doOtwarcia;
        QCOMPARE(DetailPane::CzyDozwolone(QUrl(lacze), doOtwarcia), otwarte);
    }
};

// Runs the cases in a GUI application, since they show windows and grab their pixels.
SHELVIO_TEST_MAIN_GUI(DetailPaneTest)
#include "detail_pane_test.moc"
