#include "core/Zmienneglobalne.h"
#include "reports/document/ReportDocument.h"
#include "reports/document/ReportLayout.h"
#include "reports/document/ReportPages.h"
#include "reports/document/SkalujZdjecie.h"
#include "support/DuzyJpeg.h"
#include "support/ObrazyZdjec.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

// A page whose print area is 300 x 200 document pixels.
ReportPageSetup smallPage()
{
    ReportPageSetup setup;
    setup.pageSize = QSize(340, 240);
    setup.margins = QMargins(20, 20, 20, 20);
    return setup;
}

std::shared_ptr<ReportTable> textTable(const QStringList &cells, int width)
{
    auto table = std::make_shared<ReportTable>(int(cells.size()), 1);
    for (int r = 0; r < cells.size(); ++r) {
        table->cell(r, 0).content.addParagraph(cells[r], 0, 7);
        table->cell(r, 0).bestWidth = width;
    }
    return table;
}

// Width of a line of text as it is painted.
qreal paintedWidth(const ReportLayout &layout, const QString &text, int style)
{
    QTextLayout l(text, layout.font(style), ReportFonts::layoutDevice());
    l.beginLayout();
    QTextLine line = l.createLine();
    line.setLineWidth(1e6);
    l.endLayout();
    return line.naturalTextWidth();
}

int darkPixels(const QImage &image, const QRect &rect)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += qGray(image.pixel(x, y)) < 128;
    return n;
}

}

class ReportDocumentTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString picture(const QString &name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        const QString path = dir.filePath(name);
        image.save(path);
        return path;
    }

private slots:
    void initTestCase()
    {
        FolderRaportow = dir.filePath(QStringLiteral("raporty/"));
    }

    void pictureScaling_data()
    {
        QTest::addColumn<QSize>("original");
        QTest::addColumn<QSize>("copy");
        QTest::newRow("narrower than the width: kept") << QSize(100, 70) << QSize(100, 70);
        QTest::newRow("exactly the width") << QSize(150, 30) << QSize(150, 30);
        QTest::newRow("wider: scaled, proportions kept") << QSize(600, 400) << QSize(150, 100);
        QTest::newRow("height rounds down") << QSize(301, 200) << QSize(150, 99);
    }

    void pictureScaling()
    {
        QFETCH(QSize, original);
        const QString path = SkalujZdjecie(picture(QStringLiteral("p.png"), original), 150);
        QVERIFY(path.startsWith(FolderRaportow));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QTEST(reader.size(), "copy");
        QFile::remove(path);
    }

    // Photos that Qt would refuse whole (a 16-bit PNG of 48 MP, a greyscale A4 page scanned at 600 dpi) and a
    // phone's photo marked "rotate 90" reach the report upright, at its width.
    void photosOfCamerasAndScannersReachTheReportUpright_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("copy");
        QTest::newRow("16-bit PNG, 8000 x 6000") << "png16" << QSize(150, 112);
        QTest::newRow("A4 scanned at 600 dpi, greyscale") << "scan" << QSize(150, 212);
        QTest::newRow("JPEG marked rotate 90") << "rotated" << QSize(150, 300);
    }

    void photosOfCamerasAndScannersReachTheReportUpright()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, copy);
        const QString path = dir.filePath(kind + (kind == QLatin1String("rotated") ? ".jpg" : ".png"));
        if (kind == QLatin1String("png16"))
            QVERIFY(TestSupport::zapiszDuzyPng(path, 8000, 6000, 16, false, Qt::red));
        else if (kind == QLatin1String("scan"))
            QVERIFY(TestSupport::zapiszDuzyPng(path, 4960, 7016, 8, true, QColor(90, 90, 90)));
        else
            QVERIFY(TestSupport::zapiszJpegZOrientacja(path, TestSupport::obrazDwochKolorow({400, 200}), 6));
        const auto loaded = WczytajZdjecieRaportu(path, 150);
        QVERIFY(loaded);
        QCOMPARE(loaded->size, copy);
        const QImage image = loaded->image();
        const QColor top = image.pixelColor(75, 10);
        const QColor bottom = image.pixelColor(75, copy.height() - 10);
        if (kind == QLatin1String("scan")) {
            QVERIFY(qAbs(qGray(top.rgb()) - 90) < 4);
        } else {
            QVERIFY2(top.red() > 200 && top.blue() < 60, qPrintable(top.name()));
            QVERIFY2((bottom.red() > 200) == (kind == QLatin1String("png16")), qPrintable(bottom.name()));
        }
    }

    void unreadablePicturesGiveNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << dir.filePath(QStringLiteral("none.jpg"));
        QTest::newRow("a folder") << dir.path();
        QTest::newRow("not a picture") << QString::fromUtf8(SHELVIO_TEST_DATA "/../report_document_test.cpp");
        QTest::newRow("empty path") << QString();
    }

    void unreadablePicturesGiveNothing()
    {
        QFETCH(QString, path);
        QCOMPARE(SkalujZdjecie(path, 150), QString());
        QVERIFY(!WczytajZdjecieRaportu(path, 150));
    }

    void eachScaledCopyIsItsOwnFileAndGoesAfterUse()
    {
        const QString source = picture(QStringLiteral("q.png"), QSize(400, 200));
        const QString a = SkalujZdjecie(source, 150);
        const QString b = SkalujZdjecie(source, 150);
        QVERIFY(!a.isEmpty() && a != b);
        QFile::remove(a);
        QFile::remove(b);
        const auto loaded = WczytajZdjecieRaportu(source, 150);
        QVERIFY(loaded);
        QCOMPARE(loaded->size, QSize(150, 75));
        QCOMPARE(loaded->image().size(), QSize(150, 75));
        QVERIFY(loaded->jpeg.startsWith("\xFF\xD8"));
        QCOMPARE(QDir(FolderRaportow).entryList(QDir::Files), QStringList());
    }

    // A photo of 48 megapixels, which Qt refuses to read whole, is read at the report's width.
    void largePhotoIsReadAtTheReportsWidth()
    {
        const QString source = dir.filePath(QStringLiteral("duze.jpg"));
        QVERIFY(TestSupport::zapiszDuzyJpeg(source, 8000, 6000, Qt::red));
        const auto loaded = WczytajZdjecieRaportu(source, 150);
        QVERIFY(loaded);
        QCOMPARE(loaded->size, QSize(150, 112));
    }

    void windowsFacesMapToInstalledFaces_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("Tahoma") << QStringLiteral("Tahoma");
        QTest::newRow("Arial") << QStringLiteral("Arial");
    }

    void windowsFacesMapToInstalledFaces()
    {
        QFETCH(QString, family);
        const QString installed = ReportFonts::substitute(family);
        QVERIFY(installed != family);
        ReportTextStyle style;
        style.family = family;
        QCOMPARE(QFontInfo(ReportFonts::font(style)).family(), installed);
    }

    void longCellWrapsAndRowsStayWhole()
    {
        auto doc = std::make_shared<ReportDocument>();
        const QString longText = QStringLiteral("słowo ").repeated(60);
        QStringList cells;
        for (int i = 0; i < 30; ++i)
            cells << (i % 5 == 2 ? longText : QStringLiteral("krótki %1").arg(i));
        doc->body.addTable(textTable(cells, 200));
        const ReportPages pages(doc, smallPage());
        QVERIFY(pages.pageCount() > 1);

        int shortHeight = 0;
        int longHeight = 0;
        int rowsSeen = 0;
        for (int p = 0; p < pages.pageCount(); ++p) {
            for (const auto &placed : pages.placements(p)) {
                ++rowsSeen;
                QCOMPARE(placed.offset, 0);
                QVERIFY2(placed.y + placed.height <= 200, qPrintable(QStringLiteral("row %1").arg(placed.row)));
                (placed.row % 5 == 2 ? longHeight : shortHeight) = placed.height;
            }
        }
        QCOMPARE(rowsSeen, 30);
        QVERIFY2(longHeight > 3 * shortHeight, qPrintable(QStringLiteral("%1 %2").arg(longHeight).arg(shortHeight)));
    }

    void paintedTextFillsItsMeasuredHeight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minLines");
        QTest::newRow("words wrap") << QStringLiteral("Pan Tadeusz czyli ostatni zajazd na Litwie ").repeated(3) << 4;
        QTest::newRow("one long word breaks anywhere") << QStringLiteral("Konstantynopolitańczykowianeczka") << 2;
        QTest::newRow("line breaks kept") << QStringLiteral("raz\r\ndwa\ntrzy") << 3;
        QTest::newRow("Cyrillic, laid out by Qt") << QStringLiteral("Война и мир, том первый и второй, ").repeated(3) << 4;
        QTest::newRow("tab, laid out by Qt") << QStringLiteral("a\tb ").repeated(30) << 2;
    }

    void paintedTextFillsItsMeasuredHeight()
    {
        QFETCH(QString, text);
        const ReportLayout layout;
        const int width = 120;
        ReportItem item;
        item.text = text;
        item.paragraphStyle = 7;
        const int height = layout.itemHeight(item, width);
        const int line = layout.textHeight(QStringLiteral("x"), 0, width);
        QFETCH(int, minLines);
        QVERIFY2(height >= minLines * line, qPrintable(QString::number(height)));
        QImage image(width + 60, height + 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            layout.paintItem(painter, item, 0, 0, width);
        }
        QVERIFY(darkPixels(image, QRect(0, height - line, width, line)) > 0);   // the last line is used
        QCOMPARE(darkPixels(image, QRect(0, height + 1, image.width(), 39)), 0); // nothing below it
        QCOMPARE(darkPixels(image, QRect(width + 2, 0, 58, height)), 0);         // nor right of the width
    }

    // A row or a paragraph taller than a page starts below what the page holds and goes on at the top of the
    // next pages, cut only between its lines: the pieces cover it once, each ends where a line ends.
    void tallPiecesAreCutBetweenLines_data()
    {
        QTest::addColumn<bool>("row");
        QTest::newRow("table row") << true;
        QTest::newRow("paragraph") << false;
    }

    void tallPiecesAreCutBetweenLines()
    {
        QFETCH(bool, row);
        auto doc = std::make_shared<ReportDocument>();
        doc->body.addParagraph(QStringLiteral("Tytuł"), 1, 2);
        const QString text = QStringLiteral("długi tekst ").repeated(400);
        if (row)
            doc->body.addTable(textTable({text, QStringLiteral("po nim")}, 250));
        else
            doc->body.addParagraph(text, 0, 7);
        doc->body.addParagraph(QStringLiteral("po nim"), 0, 7);
        const ReportPages pages(doc, smallPage());
        QVERIFY(pages.pageCount() >= 4);
        QCOMPARE(pages.placements(0).size(), size_t(2));
        const ReportLayout layout;
        const int line = layout.textHeight(QStringLiteral("x"), 0, 250);
        int covered = 0;
        for (int p = 0; p < pages.pageCount(); ++p) {
            for (const auto &placed : pages.placements(p)) {
                if (placed.item != 1 || placed.row > 0)
                    continue;
                QCOMPARE(placed.offset, covered);
                QCOMPARE(pages.pageOf(1, placed.row, placed.offset), p);
                QCOMPARE(pages.pageOf(1, placed.row, placed.offset + placed.length - 1), p);
                QVERIFY(placed.y + placed.length <= 200);
                if (p > 0)
                    QCOMPARE(placed.y, 0);
                covered += placed.length;
                // the cut falls where a line ends: a row's lines start 3 below its piece's top (spacing, padding)
                const int end = placed.offset + placed.length;
                if (end < placed.height)
                    QVERIFY2((end - (row ? 3 : 0)) % line == 0, qPrintable(QString::number(end)));
            }
        }
        QCOMPARE(covered, pages.placements(0).back().height);
        QCOMPARE(pages.placements(pages.pageCount() - 1).back().item, 2);
    }

    // Items that fill the print area exactly stay on one page; one more starts the next.
    void itemsFillingThePrintArea_data()
    {
        QTest::addColumn<bool>("rows");   // rows of one table, else paragraphs
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("pages");
        QTest::newRow("exactly the print area") << false << 5 << 1;
        QTest::newRow("one item more") << false << 6 << 2;
        QTest::newRow("table rows, exactly the print area") << true << 5 << 1;
        QTest::newRow("table rows, one more") << true << 6 << 2;
    }

    void itemsFillingThePrintArea()
    {
        QFETCH(bool, rows);
        QFETCH(int, items);
        if (rows) {
            const ReportLayout layout;
            const int width = smallPage().printArea().width();
            ReportItem five;
            five.kind = ReportItem::Kind::Table;
            five.table = textTable(QStringList(5, QStringLiteral("Książka")), 200);
            auto doc = std::make_shared<ReportDocument>();
            doc->body.addTable(textTable(QStringList(items, QStringLiteral("Książka")), 200));
            ReportPageSetup setup = smallPage();
            setup.pageSize.setHeight(layout.itemHeight(five, width) + setup.margins.top() + setup.margins.bottom());
            const ReportPages pages(doc, setup);
            QTEST(pages.pageCount(), "pages");
            QCOMPARE(pages.placements(0).size(), size_t(5));
            return;
        }
        auto one = std::make_shared<ReportDocument>();
        one->body.addParagraph(QStringLiteral("Książka"), 1, 2);
        const int height = ReportPages(one, smallPage()).placements(0).front().height;
        QVERIFY(height > 0);

        auto doc = std::make_shared<ReportDocument>();
        for (int i = 0; i < items; ++i)
            doc->body.addParagraph(QStringLiteral("Książka"), 1, 2);
        ReportPageSetup setup = smallPage();
        setup.pageSize.setHeight(5 * height + setup.margins.top() + setup.margins.bottom());
        const ReportPages pages(doc, setup);
        QTEST(pages.pageCount(), "pages");
        QCOMPARE(pages.placements(0).size(), size_t(5));
        QCOMPARE(pages.placements(0).back().y, 4 * height);
    }

    // A table large enough to be measured on threads, of a prime number of rows (no thread gets an even
    // share): every row is placed with the height that the same rows measured on one thread give.
    void rowsMeasuredOnThreadsAsOnOne()
    {
        const auto tekst = [](int r) {
            return r % 7 == 3 ? QStringLiteral("słowo ").repeated(40) : QStringLiteral("krótki %1").arg(r % 7);
        };
        QStringList cycle;
        for (int r = 0; r < 21; ++r)
            cycle << tekst(r);
        auto small = std::make_shared<ReportDocument>();
        small->body.addTable(textTable(cycle, 200));
        std::vector<int> heights(21, 0);
        const ReportPages onOne(small, smallPage());
        for (int p = 0; p < onOne.pageCount(); ++p) {
            for (const auto &placement : onOne.placements(p))
                heights[size_t(placement.row)] = placement.height;
        }
        QVERIFY(heights[10] > heights[9]);
        // The first row carries the table's top edge; the rows after the first seven stand for all others.
        const auto height = [&heights](int r) { return heights[size_t(r < 7 ? r : 7 + r % 7)]; };

        const int rows = 20011;
        QStringList cells;
        for (int r = 0; r < rows; ++r)
            cells << tekst(r);
        auto doc = std::make_shared<ReportDocument>();
        doc->body.addTable(textTable(cells, 200));
        const ReportPages pages(doc, smallPage());
        int placed = 0;
        for (int p = 0; p < pages.pageCount(); ++p) {
            for (const auto &placement : pages.placements(p)) {
                ++placed;
                if (placement.height != height(placement.row))
                    QFAIL(qPrintable(QStringLiteral("row %1: %2, not %3")
                                         .arg(placement.row)
                                         .arg(placement.height)
                                         .arg(height(placement.row))));
            }
        }
        QCOMPARE(placed, rows);
    }

    // A document of many items, measured on threads: every paragraph and every row of its small tables is
    // placed with the height it has when it is the only item of a document (measured on one thread).
    void itemsMeasuredOnThreadsAsOnOne()
    {
        const auto tekst = [](int k) {
            return k % 7 == 3 ? QStringLiteral("słowo ").repeated(40) : QStringLiteral("krótki %1").arg(k % 7);
        };
        const auto dodaj = [&](ReportDocument &d, int k) {
            if (k % 2 == 1)
                d.body.addParagraph(tekst(k), k % 3, 2);
            else
                d.body.addTable(textTable({tekst(k), tekst(k + 1)}, 200));
        };
        // Heights by the item's kind and texts: k % 42 gives every pair of them.
        std::map<std::pair<int, int>, int> wysokosci;
        for (int k = 0; k < 42; ++k) {
            auto alone = std::make_shared<ReportDocument>();
            dodaj(*alone, k);
            const ReportPages onOne(alone, smallPage());
            for (int p = 0; p < onOne.pageCount(); ++p) {
                for (const auto &placement : onOne.placements(p))
                    wysokosci[{k, placement.row}] = placement.height;
            }
        }
        const int items = 4001;
        auto doc = std::make_shared<ReportDocument>();
        for (int k = 0; k < items; ++k)
            dodaj(*doc, k);
        const ReportPages pages(doc, smallPage());
        std::set<std::pair<int, int>> placed;   // pieces cut across pages are placed more than once
        for (int p = 0; p < pages.pageCount(); ++p) {
            for (const auto &placement : pages.placements(p)) {
                placed.insert({placement.item, placement.row});
                const int expected = wysokosci[{placement.item % 42, placement.row}];
                if (placement.height != expected)
                    QFAIL(qPrintable(QStringLiteral("item %1 row %2: %3, not %4")
                                         .arg(placement.item)
                                         .arg(placement.row)
                                         .arg(placement.height)
                                         .arg(expected)));
            }
        }
        QCOMPARE(int(placed.size()), items / 2 + (items / 2 + 1) * 2);
    }

    void pageBreakStartsANewPage()
    {
        auto doc = std::make_shared<ReportDocument>();
        for (int i = 0; i < 3; ++i)
            doc->body.addParagraph(QStringLiteral("Książka %1").arg(i), 1, 2);
        doc->setPageBreakBefore(1);
        doc->setPageBreakBefore(0);   // before the first item: no empty page
        const ReportPages pages(doc, smallPage());
        QCOMPARE(pages.pageCount(), 2);
        QCOMPARE(pages.placements(0).size(), size_t(1));
        QCOMPARE(pages.placements(1).size(), size_t(2));
        QCOMPARE(pages.placements(1).front().y, 0);
    }

    // A table of many pages repeats its heading row at the top of every page it runs on; the heading never
    // stands alone at the foot of a page.
    void headingsRepeatOnEveryPage_data()
    {
        QTest::addColumn<int>("before");   // paragraphs before the table
        QTest::newRow("from the top") << 0;
        QTest::newRow("heading would be the page's last row") << 11;
    }

    void headingsRepeatOnEveryPage()
    {
        QFETCH(int, before);
        auto doc = std::make_shared<ReportDocument>();
        for (int i = 0; i < before; ++i)
            doc->body.addParagraph(QStringLiteral("Akapit %1").arg(i), 0, 7);
        QStringList cells{QStringLiteral("Tytuł")};
        for (int i = 1; i <= 100; ++i)
            cells << QStringLiteral("Wiersz %1").arg(i);
        auto table = textTable(cells, 200);
        table->headerRows = 1;
        doc->body.addTable(table);
        const int tableItem = before;
        const ReportPages pages(doc, smallPage());
        QVERIFY(pages.pageCount() > 3);
        int rows = 0;
        for (int p = 0; p < pages.pageCount(); ++p) {
            std::vector<ReportPages::Placement> mine;
            for (const auto &placed : pages.placements(p)) {
                if (placed.item == tableItem)
                    mine.push_back(placed);
            }
            if (mine.empty())
                continue;
            QVERIFY2(mine.front().row == 0, qPrintable(QStringLiteral("page %1").arg(p + 1)));
            QVERIFY2(mine.size() > 1, qPrintable(QStringLiteral("heading alone on page %1").arg(p + 1)));
            QVERIFY(mine.back().y + mine.back().height <= 200);
            for (size_t i = 1; i < mine.size(); ++i) {
                QVERIFY(mine[i].row == mine[i - 1].row + 1 || (i == 1 && mine[i].row > 1));
                QCOMPARE(pages.pageOf(tableItem, mine[i].row), p);
            }
            rows += int(mine.size()) - 1;
        }
        QCOMPARE(rows, 100);
        QCOMPARE(pages.pageOf(tableItem, 100), pages.pageCount() - 1);
        // Without heading rows nothing is repeated.
        table->headerRows = 0;
        const ReportPages plain(doc, smallPage());
        for (int p = 1; p < plain.pageCount(); ++p)
            QVERIFY(plain.placements(p).front().row != 0);
    }

    // A column of numbers is as wide as its widest number even when the table is narrowed to the page: the
    // number is not broken and does not reach past its cell into the next one.
    // A line too narrow for "label amount" breaks after the label, never between an amount's thousands; a
    // blank before a year or a longer number stays a place to break.
    void amountsAreNotBrokenAtTheirThousands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");   // the same text with the line break where it belongs
        QTest::newRow("price") << QStringLiteral("cena: 1 299,01") << QStringLiteral("cena:\n1 299,01");
        QTest::newRow("millions") << QStringLiteral("cena: 9 999 999,62") << QStringLiteral("cena:\n9 999 999,62");
        QTest::newRow("Cyrillic, laid out by Qt") << QStringLiteral("цена: 1 299,01") << QStringLiteral("цена:\n1 299,01");
        QTest::newRow("years are separate") << QStringLiteral("lata 1961 1962") << QStringLiteral("lata 1961\n1962");
    }

    void amountsAreNotBrokenAtTheirThousands()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        const ReportLayout layout;
        const QStringList lines = shown.split(u'\n');
        int width = 0;
        for (const QString &line : lines)
            width = std::max(width, int(std::ceil(paintedWidth(layout, line, 0))) + 2);
        QVERIFY(paintedWidth(layout, text, 0) > width);
        auto paint = [&](const QString &t) {
            ReportItem item;
            item.text = t;
            item.paragraphStyle = 7;
            QImage image(width + 20, layout.itemHeight(item, width) + 10, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            layout.paintItem(painter, item, 0, 0, width);
            return image;
        };
        QCOMPARE(layout.textHeight(text, 0, width), layout.textHeight(shown, 0, width));
        QCOMPARE(paint(text), paint(shown));
    }

    void numbersKeepTheirWidth_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("bestWidth");
        QTest::addColumn<int>("otherColumns");   // of 200 each beside it
        QTest::newRow("running number 100000, narrowed") << QStringLiteral("100000") << 0 << 30 << 6;
        QTest::newRow("running number 99987, narrowed") << QStringLiteral("99987") << 0 << 30 << 6;
        QTest::newRow("10-digit amount, bold") << QStringLiteral("12 345 678,90") << 4 << 80 << 1;
        QTest::newRow("10-digit amount, narrowed") << QStringLiteral("12 345 678,90") << 4 << 80 << 6;
    }

    void numbersKeepTheirWidth()
    {
        QFETCH(QString, number);
        QFETCH(int, style);
        QFETCH(int, bestWidth);
        QFETCH(int, otherColumns);
        ReportTable table(3, otherColumns + 1);
        table.setHorizontalPadding(2);
        table.cellBorderWidth = 1;
        table.cellSpacing = -1;
        for (int c = 0; c <= otherColumns; ++c)
            table.cell(0, c).bestWidth = c == 0 ? bestWidth : 200;
        for (int r = 1; r < 3; ++r) {
            ReportCell &cell = table.cell(r, 0);
            cell.content.addParagraph(r == 1 ? QStringLiteral("1") : number, style, 8);
            cell.noWrap = true;
            table.cell(r, 1).content.addParagraph(QStringLiteral("7"), style, 3);
        }
        const ReportLayout layout;
        const int width = ReportPageSetup().printArea().width();
        const ReportLayout::TableGeometry g = layout.tableGeometry(table, width);
        const int inner = g.columnWidth[0] - 2 * 2 - 2;
        QVERIFY2(paintedWidth(layout, number, style) <= inner,
                 qPrintable(QStringLiteral("%1 > %2").arg(paintedWidth(layout, number, style)).arg(inner)));
        QCOMPARE(layout.textHeight(number, style, inner), layout.textHeight(QStringLiteral("1"), style, inner));
        QCOMPARE(g.rowHeight[2], g.rowHeight[1]);
        if (otherColumns > 1)
            QVERIFY2(g.width <= width + 1, qPrintable(QString::number(g.width)));   // the others gave way
        // Painted: a blank gap between the number and the next column's number.
        QImage image(g.width + 10, g.height() + 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            for (int r = 0; r < 3; ++r)
                layout.paintRow(painter, table, g, r, 0, g.rowTop(r));
        }
        const int border = g.columnX[1];   // the line between the two columns
        const QRect row(0, g.rowTop(2) + 2, image.width(), g.rowHeight[2] - 4);
        QCOMPARE(darkPixels(image, QRect(border - 2, row.top(), 2, row.height())), 0);
        QCOMPARE(darkPixels(image, QRect(border + 1, row.top(), 2, row.height())), 0);
        QVERIFY(darkPixels(image, QRect(0, row.top(), border - 2, row.height())) > 10);
    }

    // A table too wide for the room shares it by what its cells hold: a short column and an empty one take no
    // more than their heading or text needs, on one line; the column of long text takes the rest, so the
    // table is exactly as wide as the room, the spacing between and around the cells counted.
    void narrowedTableSharesTheWidthByContent_data()
    {
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("border");
        QTest::newRow("cells 2 apart") << 2 << 0;
        QTest::newRow("cells 2 apart in a frame") << 2 << 1;
        QTest::newRow("borders on one line") << -1 << 0;
    }

    void narrowedTableSharesTheWidthByContent()
    {
        QFETCH(int, spacing);
        QFETCH(int, border);
        const QStringList headings{QStringLiteral("Miejsce"), QStringLiteral("Wypożyczono"), QStringLiteral("Uwagi"),
                                   QStringLiteral("Cena")};
        QStringList words;
        for (int i = 0; i < 60; ++i)
            words << QStringLiteral("słowo%1").arg(i);
        ReportTable table(3, 4);
        table.setHorizontalPadding(2);
        table.cellBorderWidth = 1;
        table.cellSpacing = spacing;
        table.borderWidth = border;
        for (int c = 0; c < 4; ++c) {
            table.cell(0, c).content.addParagraph(headings[c], 4, 3);
            table.cell(0, c).bestWidth = 150;
        }
        for (int r = 1; r < 3; ++r) {
            table.cell(r, 0).content.addParagraph(QStringLiteral("Dom"), 0, 7);
            table.cell(r, 2).content.addParagraph(words.join(u' '), 0, 7);
            table.cell(r, 3).content.addParagraph(QStringLiteral("12 345,00"), 0, 8);
            table.cell(r, 3).noWrap = true;
        }
        const ReportLayout layout;
        const int width = 450;
        const ReportLayout::TableGeometry g = layout.tableGeometry(table, width);
        QCOMPARE(g.scale, 1.0);
        QCOMPARE(g.width, width);
        const int line = layout.textHeight(QStringLiteral("1"), 4, 1000);
        for (int c : {0, 1, 3}) {
            const int inner = g.columnWidth[size_t(c)] - 6;
            QVERIFY2(inner < 100, qPrintable(QStringLiteral("%1: %2").arg(headings[c]).arg(inner)));
            QCOMPARE(layout.textHeight(headings[c], 4, inner), line);
        }
        const int rest = g.columnWidth[2] - 6;
        QCOMPARE(g.columnWidth[2], width - g.columnWidth[0] - g.columnWidth[1] - g.columnWidth[3]
                                       - 2 * border - (spacing >= 0 ? 5 * spacing : -3));
        QVERIFY(rest > 150);
    }

    // A heading at the foot of a page goes to the next page with the first line, picture or row after it; it
    // stays where the first of these fits below it, where the two together are taller than a page, and where
    // what follows starts a new page of its own anyway.
    void headingKeepsWithWhatFollows_data()
    {
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("missing");     // of the next item's first line or row below the heading; -1: 2 px left
        QTest::addColumn<int>("page");        // of the heading
        QTest::addColumn<bool>("breakBefore");   // the next item starts a new page of its own
        QTest::newRow("paragraph, no room") << QStringLiteral("paragraph") << -1 << 1 << false;
        QTest::newRow("picture, no room") << QStringLiteral("picture") << -1 << 1 << false;
        QTest::newRow("table, no room") << QStringLiteral("table") << -1 << 1 << false;
        QTest::newRow("paragraph, room for its first line") << QStringLiteral("paragraph") << 0 << 0 << false;
        QTest::newRow("table, room for its headings and first row") << QStringLiteral("table") << 0 << 0 << false;
        QTest::newRow("table, a pixel short of its first row") << QStringLiteral("table") << 1 << 1 << false;
        QTest::newRow("picture taller than a page") << QStringLiteral("tall picture") << -1 << 0 << false;
        QTest::newRow("paragraph on a new page of its own") << QStringLiteral("paragraph") << -1 << 0 << true;
        QTest::newRow("table on a new page of its own") << QStringLiteral("table") << -1 << 0 << true;
    }

    void headingKeepsWithWhatFollows()
    {
        QFETCH(QString, next);
        QFETCH(int, missing);
        QFETCH(int, page);
        QFETCH(bool, breakBefore);
        const bool room = missing >= 0;
        const ReportLayout layout;
        const int width = smallPage().printArea().width();
        auto doc = std::make_shared<ReportDocument>();
        auto picture = [](int height) {
            return std::make_shared<const ReportPicture>(ReportPicture{QByteArray(), QSize(300, height)});
        };
        doc->body.addParagraph(QStringLiteral("Zdjęcia:"), 2, 6);
        const int heading = layout.itemHeight(doc->body.items.back(), width);
        int lead = 2;   // what fits below the heading
        if (next == QStringLiteral("paragraph")) {
            doc->body.addParagraph(QStringLiteral("słowo ").repeated(200), 0, 7);
            if (room)
                lead = layout.textHeight(QStringLiteral("x"), 0, width);
        } else if (next == QStringLiteral("table")) {
            auto table = textTable({QStringLiteral("Tytuł"), QStringLiteral("Wiersz"), QStringLiteral("Wiersz")}, 200);
            table->headerRows = 1;
            doc->body.addTable(table);
            if (room) {
                const ReportLayout::TableGeometry g = layout.tableGeometry(*table, width);
                lead = g.rowTop(2) - missing;
            }
        } else {
            doc->body.addPicture(picture(next == QStringLiteral("picture") ? 60 : 400), 2);
        }
        doc->body.items.back().pageBreakBefore = breakBefore;
        // filled up to the heading and what fits below it
        doc->body.items.insert(doc->body.items.begin(), ReportItem{});
        doc->body.items.front().kind = ReportItem::Kind::Picture;
        doc->body.items.front().picture = picture(200 - heading - lead);
        const ReportPages pages(doc, smallPage());
        QCOMPARE(pages.pageOf(1), page);
        QCOMPARE(pages.pageOf(2, next == QStringLiteral("table") ? 0 : -1),
                 next == QStringLiteral("tall picture") || breakBefore ? 1 : page);
        if (page == 1 || breakBefore)
            QCOMPARE(pages.placements(1).front().y, 0);
    }

    // A table whose first row below its headings is taller than a page: the headings stand above the row's
    // part on every page, the first one too, and the row starts on the headings' page.
    void headingsAboveARowTallerThanAPage_data()
    {
        QTest::addColumn<int>("before");   // paragraphs before the table
        QTest::newRow("from the top") << 0;
        QTest::newRow("below paragraphs") << 3;
    }

    void headingsAboveARowTallerThanAPage()
    {
        QFETCH(int, before);
        auto doc = std::make_shared<ReportDocument>();
        for (int i = 0; i < before; ++i)
            doc->body.addParagraph(QStringLiteral("Akapit %1").arg(i), 0, 7);
        auto table = textTable({QStringLiteral("Tytuł"), QStringLiteral("długi tekst ").repeated(300),
                                QStringLiteral("po nim")}, 250);
        table->headerRows = 1;
        doc->body.addTable(table);
        const ReportPages pages(doc, smallPage());
        QVERIFY(pages.pageCount() >= 3);
        int covered = 0;
        int whole = 0;
        for (int p = 0; p < pages.pageCount(); ++p) {
            std::vector<ReportPages::Placement> mine;
            for (const auto &placed : pages.placements(p)) {
                if (placed.item == before)
                    mine.push_back(placed);
            }
            QVERIFY2(!mine.empty() && mine.front().row == 0, qPrintable(QStringLiteral("page %1").arg(p + 1)));
            QVERIFY2(mine.size() > 1, qPrintable(QStringLiteral("heading alone on page %1").arg(p + 1)));
            for (const auto &placed : mine) {
                if (placed.row == 1) {
                    covered += placed.length;
                    whole = placed.height;
                }
            }
        }
        QCOMPARE(covered, whole);
        QCOMPARE(pages.pageOf(before, 1), pages.pageOf(before, 0));
    }

    // A middle- or bottom-aligned cell beside a cell taller than a page: the row is cut between the lines of
    // both cells, never through one.
    void alignedCellsAreCutBetweenTheirLines_data()
    {
        QTest::addColumn<int>("align");
        QTest::newRow("middle") << int(ReportCell::VAlign::Middle);
        QTest::newRow("bottom") << int(ReportCell::VAlign::Bottom);
    }

    void alignedCellsAreCutBetweenTheirLines()
    {
        QFETCH(int, align);
        const ReportLayout layout;
        const int tall = layout.textHeight(QStringLiteral("x"), 0, 1000);
        const int shortLine = layout.textHeight(QStringLiteral("x"), 1, 1000);
        QVERIFY(tall != shortLine);
        int cuts = 0;
        // rows of several lengths, so that the aligned cell's lines stand where some page ends
        for (int words = 300; words < 420; words += 20) {
            auto table = std::make_shared<ReportTable>(1, 2);
            table->cell(0, 0).content.addParagraph(QStringLiteral("długi tekst ").repeated(words), 0, 7);
            table->cell(0, 0).bestWidth = 200;
            table->cell(0, 1).content.addParagraph(QStringLiteral("raz\ndwa\ntrzy\ncztery"), 1, 7);
            table->cell(0, 1).bestWidth = 80;
            table->cell(0, 1).valign = ReportCell::VAlign(align);
            auto doc = std::make_shared<ReportDocument>();
            doc->body.addTable(table);
            const ReportPages pages(doc, smallPage());
            const ReportLayout::TableGeometry g = layout.tableGeometry(*table, smallPage().printArea().width());
            const int first = g.top + table->paddingTop;   // the first line's top, from the piece's top
            const int free = g.rowHeight[0] - table->paddingTop - table->paddingBottom - 4 * shortLine;
            const int aligned = first + (align == int(ReportCell::VAlign::Middle) ? free / 2 : free);
            for (int p = 0; p < pages.pageCount(); ++p) {
                for (const auto &placed : pages.placements(p)) {
                    const int end = placed.offset + placed.length;
                    if (end >= placed.height)
                        continue;
                    ++cuts;
                    QVERIFY2((end - first) % tall == 0, qPrintable(QStringLiteral("%1 words: %2").arg(words).arg(end)));
                    for (int k = 0; k < 4; ++k) {
                        const int top = aligned + k * shortLine;
                        QVERIFY2(end <= top || end >= top + shortLine,
                                 qPrintable(QStringLiteral("%1 words: cut at %2 through %3").arg(words).arg(end).arg(top)));
                    }
                }
            }
        }
        QVERIFY(cuts >= 12);
    }

    // A table drawn smaller as a whole, whose row holds a nested table taller than a page: the row is cut
    // between the nested table's rows, each page filled as far as its scaled height allows.
    void nestedTableInARowTallerThanAPageDrawnSmaller()
    {
        const ReportLayout layout;
        auto nested = textTable(QStringList(40, QStringLiteral("Wiersz")), 100);
        auto table = std::make_shared<ReportTable>(1, 2);
        table->cell(0, 0).content.addParagraph(QStringLiteral("1 234 567 890 ").repeated(5), 0, 8);
        table->cell(0, 0).noWrap = true;
        table->cell(0, 1).content.addTable(nested);
        table->cell(0, 1).bestWidth = 110;
        auto doc = std::make_shared<ReportDocument>();
        doc->body.addTable(table);
        const ReportPages pages(doc, smallPage());
        const QRect area = smallPage().printArea();
        const ReportLayout::TableGeometry g = layout.tableColumns(*table, area.width(), nullptr,
                                                                  std::min(area.width(), area.height()));
        QVERIFY2(g.scale < 0.9, qPrintable(QString::number(g.scale)));
        const int inner = g.columnWidth[1] - table->paddingLeft - table->paddingRight;
        const ReportLayout::TableGeometry n = layout.tableGeometry(*nested, inner);
        const int nestedTop = g.top + table->paddingTop;
        const int pitch = n.rowHeight[1] + n.spacing;
        QVERIFY(pages.pageCount() >= 3);
        int covered = 0;
        for (int p = 0; p < pages.pageCount(); ++p) {
            const auto placed = pages.placements(p);
            QCOMPARE(placed.size(), size_t(1));
            const ReportPages::Placement &piece = placed.front();
            QCOMPARE(piece.offset, covered);
            covered += piece.length;
            QVERIFY2(piece.y + std::ceil(piece.length * g.scale) <= 200, qPrintable(QStringLiteral("page %1").arg(p + 1)));
            const int end = piece.offset + piece.length;
            if (end >= piece.height)
                continue;
            QVERIFY2(piece.y + (piece.length + pitch + 1) * g.scale > 200,
                     qPrintable(QStringLiteral("page %1 ends at %2").arg(p + 1).arg(piece.y + piece.length * g.scale)));
            for (int r = 0; r < nested->rowCount(); ++r) {
                // the row's line
                const int top = nestedTop + n.rowTop(r) + nested->paddingTop;
                const int bottom = nestedTop + n.rowTop(r) + n.rowHeight[size_t(r)] - nested->paddingBottom;
                QVERIFY2(end <= top || end >= bottom,
                         qPrintable(QStringLiteral("cut at %1 through nested row %2").arg(end).arg(r)));
            }
        }
        QCOMPARE(covered, pages.placements(0).front().height);
    }

    // A bordered row cut across pages is boxed on each page: on a further page its part has its top border
    // at the top of the print area, its sides, and its bottom border where the page ends it.
    void rowPartsAreBoxedOnEveryPage()
    {
        auto table = textTable({QStringLiteral("długi tekst ").repeated(400)}, 200);
        table->cellBorderWidth = 1;
        auto doc = std::make_shared<ReportDocument>();
        doc->body.addTable(table);
        const ReportPageSetup setup = smallPage();
        const ReportPages pages(doc, setup);
        QVERIFY(pages.pageCount() >= 3);
        const ReportLayout layout;
        const QRect area = setup.printArea();
        const ReportLayout::TableGeometry g = layout.tableColumns(*table, area.width());
        const int left = area.left() + g.columnX[0];
        const int right = left + g.columnWidth[0] - 1;
        for (int p = 1; p < pages.pageCount(); ++p) {
            const ReportPages::Placement placed = pages.placements(p).front();
            QImage image(setup.pageSize, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                pages.paintContent(painter, p);
            }
            const int top = area.top() + placed.y;
            const QString page = QStringLiteral("page %1").arg(p + 1);
            QVERIFY2(darkPixels(image, QRect(left, top, right - left + 1, 1)) == right - left + 1, qPrintable(page));
            QVERIFY2(darkPixels(image, QRect(left, top, 1, 20)) == 20, qPrintable(page));
            QVERIFY2(darkPixels(image, QRect(right, top, 1, 20)) == 20, qPrintable(page));
            if (placed.offset + placed.length < placed.height) {
                const int bottom = top + placed.length - 1;
                QVERIFY2(darkPixels(image, QRect(left, bottom, right - left + 1, 1)) == right - left + 1,
                         qPrintable(page));
            }
        }
    }

    void footerOnEveryPage()
    {
        QCOMPARE(ReportFooter::pageText(2, 5), QStringLiteral("-- Strona 2 z 5 --"));
        QVERIFY(ReportFooter::programText().startsWith(QStringLiteral("Wydruk z programu Shelvio [")));

        auto doc = std::make_shared<ReportDocument>();
        for (int i = 0; i < 40; ++i)
            doc->body.addParagraph(QStringLiteral("Wiersz %1").arg(i), 0, 2);
        ReportPageSetup setup;   // A4 with 20 mm margins
        const ReportPages pages(doc, setup);
        QCOMPARE(pages.pageCount(), 1);
        QImage image(setup.pageSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            pages.paintPage(painter, 0);
        }
        const QRect area = setup.printArea();
        const int lineY = area.bottom() + 1;
        // The line along the print area's bottom edge, from its left to its right.
        QVERIFY(darkPixels(image, QRect(area.left(), lineY, area.width(), 1)) > area.width() * 9 / 10);
        // Texts hang below the line: the program's text at the left, the page text at the right.
        const QRect left(area.left(), lineY + 2, 150, 14);
        const QRect right(area.right() - 80, lineY + 2, 80, 14);
        const QRect middle(area.center().x() - 20, lineY + 2, 40, 14);
        QVERIFY(darkPixels(image, left) > 20);
        QVERIFY(darkPixels(image, right) > 20);
        QCOMPARE(darkPixels(image, middle), 0);
        // Nothing of the content spills into the bottom margin.
        QCOMPARE(darkPixels(image, QRect(0, lineY + 20, setup.pageSize.width(), 30)), 0);
    }
};

SHELVIO_TEST_MAIN_GUI(ReportDocumentTest)
#include "report_document_test.moc"
