#include "platform/Codec.h"
#include "reports/DrukowanieRaportu.h"
#include "reports/document/PdfExport.h"
#include "reports/document/ReportPages.h"
#include "reports/document/RtfWriter.h"
#include "reports/document/TFormCreateWydruk.h"
#include "support/StandInPrinter.h"
#include "support/TestMain.h"
#include "support/ToolOutput.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// What a small RTF reader sees: whether the groups balance, the text in order (paragraphs end in "\n",
// cells in "|"), and how often the structure words occur.
struct RtfReading {
    // Set to false once a closing brace takes the depth below zero, and again at the end if any
    // group is still open.
    bool balanced = true;
    // Only text outside skipped groups; control characters and raw line breaks of the file are
    // left out.
    QString text;
    // Each control word read outside a skipped group is counted once per occurrence; "nestrow" is
    // counted even inside one.
    QHash<QString, int> words;
};

// Reads in one pass, character by character, keeping the group depth. skipFrom holds the depth of
// the first ignorable group entered, so everything nested in it is skipped until that same group
// closes.
RtfReading readRtf(const QByteArray &rtf)
{
    RtfReading r;
    int depth = 0;
    int skipFrom = -1;          // depth of a group whose text is not document text
    // True only for the character right after "{", so a destination word is recognised only as the
    // first thing in its group.
    bool groupStart = false;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            groupStart = true;
            continue;
        }
        if (c == '}') {
            // Checked before the depth drops, because skipFrom holds the depth inside the group
            // that is now closing.
            if (skipFrom == depth)
                skipFrom = -1;
            // More closes than opens: the reading goes on, but the result is marked unbalanced.
            if (--depth < 0)
                r.balanced = false;
            groupStart = false;
            continue;
        }
        const bool skipping = skipFrom >= 0;
        if (c == '\\') {
            // At the end of the input n is 0, which falls through to the control-word branch with
            // an empty word.
            const char n = i + 1 < rtf.size() ? rtf[i + 1] : 0;
            if (n == '\\' || n == '{' || n == '}') {
                if (!skipping)
                    r.text += QLatin1Char(n);
                ++i;
            } else if (n == '\'') {
                if (!skipping)
                    r.text += Cp1250::decode(QByteArray::fromHex(rtf.mid(i + 2, 2)));
                i += 3;
            } else if (n == '_' || n == '~') {
                if (!skipping)
                    r.text += n == '_' ? QChar(0x2011) : QChar::Nbsp;
                ++i;
            } else if (n == '*') {
                // \* makes the enclosing group ignorable; an outer skip already in force is kept
                // so that it ends with its own group.
                skipFrom = skipFrom >= 0 ? skipFrom : depth;
                ++i;
            } else {
                qsizetype j = i + 1;
                while (j < rtf.size() && std::isalpha(uchar(rtf[j])))
                    ++j;
                const QString word = QString::fromLatin1(rtf.mid(i + 1, j - i - 1));
                qsizetype k = j;
                if (k < rtf.size() && rtf[k] == '-')
                    ++k;
                while (k < rtf.size() && std::isdigit(uchar(rtf[k])))
                    ++k;
                const QByteArray number = rtf.mid(j, k - j);
                if (k < rtf.size() && rtf[k] == ' ')
                    ++k;
                // i is set one before the next unread character, because the loop increments it.
                i = k - 1;
                // nestrow is counted even while skipping, so rows of nested tables are counted
                // wherever the writer puts their row ends.
                if (skipFrom < 0 || word == u"nestrow")
                    ++r.words[word];
                // These destinations hold no document text: pictures, the font, colour and style
                // tables, and the fallback content for readers without nested tables. The word
                // itself was already counted, which is why "pict" can be counted.
                if (groupStart && (word == u"pict" || word == u"fonttbl" || word == u"colortbl"
                                   || word == u"stylesheet" || word == u"nonesttables"))
                    skipFrom = skipFrom >= 0 ? skipFrom : depth;
                if (skipFrom >= 0)
                    continue;
                if (word == u"u") {
                    // toShort reads negative parameters back as code units: -223 becomes 65536 -
                    // 223 = 0xFF21.
                    if (number.toShort() != 0x2060)   // a word joiner: no text
                        r.text += QChar(char16_t(number.toShort()));
                    if (i + 1 < rtf.size() && rtf[i + 1] == '?')
                        ++i;
                } else if (word == u"par") {
                    // Paragraph ends become "\n", cell ends (nested ones too) become "|" and
                    // manual line breaks become "/", so one compared string shows the layout.
                    r.text += u'\n';
                } else if (word == u"cell" || word == u"nestcell") {
                    r.text += u'|';
                } else if (word == u"line") {
                    r.text += u'/';
                }
            }
            groupStart = false;
            continue;
        }
        groupStart = false;
        // Raw line breaks only format the file and are not document text.
        if (!skipping && c != '\n' && c != '\r')
            r.text += QLatin1Char(c);
    }
    r.balanced = r.balanced && depth == 0;
    return r;
}

using TestSupport::toolOutput;

// Each line goes in with text style 0 and style 2 and carries its own number, so a test can find
// every line exactly once in the output. The shared pointer is the form PdfExport::save and
// ReportPages take.
std::shared_ptr<ReportDocument> pagesOfLines(int lines)
{
    auto doc = std::make_shared<ReportDocument>();
    for (int i = 0; i < lines; ++i)
        doc->body.addParagraph(QStringLiteral("Wiersz raportu %1").arg(i), 0, 2);
    return doc;
}

std::shared_ptr<const ReportPicture> smallPicture()
{
    // The 40×20 red image is encoded as JPEG in memory, so no file is needed.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return ReportPicture::fromJpeg(jpeg);
}

// A body written as "kind text; kind text; ...": "heading" (style 6) and "title" (style 9) keep with what
// follows, "line" does not, "page" is a line that starts a page, "picture" a picture, "table R C H r.c ..." a
// table of R rows, C columns and H heading rows whose cells read "row.column" but for the empty ones listed,
// "cell" a table whose cell holds a heading, "nested" a table whose cell holds a table with a heading row.
ReportDocument bodyOf(const QString &items)
{
    // Items are split on ";" and their words on single spaces, so a table item reads as "table R C
    // H" followed by the cells to leave empty.
    ReportDocument doc;
    for (const QString &item : items.split(u';', Qt::SkipEmptyParts)) {
        const QStringList words = item.trimmed().split(u' ');
        // A blank item leaves an empty first word, which matches no kind and adds nothing.
        const QString &kind = words.front();
        const QString text = words.mid(1).join(u' ');
        if (kind == u"heading" || kind == u"cell") {
            doc.body.addParagraph(text, 2, 6);
        } else if (kind == u"title") {
            doc.body.addParagraph(text, 1, 9);
        } else if (kind == u"line" || kind == u"page") {
            doc.body.addParagraph(text, 0, 2);
            // Set for "line" as well, to false, so only "page" starts a page.
            doc.body.items.back().pageBreakBefore = kind == u"page";
        } else if (kind == u"picture") {
            doc.body.addPicture(smallPicture(), 1);
        }
        // Moves the heading paragraph just added into the top cell of a two-row table and puts
        // "pod" below it, so the heading sits inside a cell rather than in the body.
        if (kind == u"cell") {
            auto table = std::make_shared<ReportTable>(2, 1);
            table->cell(0, 0).content.items.push_back(doc.body.items.back());
            doc.body.items.pop_back();
            table->cell(1, 0).content.addParagraph(QStringLiteral("pod"), 0, 2);
            doc.body.addTable(table);
        } else if (kind == u"table") {
            // Missing words read as an empty string and so as 0.
            auto table = std::make_shared<ReportTable>(words.value(1).toInt(), words.value(2).toInt());
            table->headerRows = words.value(3).toInt();
            for (int r = 0; r < table->rowCount(); ++r) {
                for (int c = 0; c < table->columnCount(); ++c) {
                    const QString cell = QStringLiteral("%1.%2").arg(r).arg(c);
                    // Words after the fourth name the cells to leave empty. For "table 3 2 2 1.0
                    // 2.1", cells (1,0) and (2,1) get no paragraph.
                    if (!words.mid(4).contains(cell))
                        table->cell(r, c).content.addParagraph(cell, 0, 7);
                }
            }
            doc.body.addTable(table);
        } else if (kind == u"nested") {
            // The inner table has one heading row, with "w" in its top cell and an empty bottom
            // cell; it sits in the only cell of a one-by-one outer table.
            auto inner = std::make_shared<ReportTable>(2, 1);
            inner->headerRows = 1;
            inner->cell(0, 0).content.addParagraph(QStringLiteral("w"), 0, 7);
            auto table = std::make_shared<ReportTable>(1, 1);
            table->cell(0, 0).content.addTable(inner);
            doc.body.addTable(table);
        }
    }
    return doc;
}

// Whether every number of the RTF's table cells fits its cell on one line in the face and size the file names
// for it, and that face is the one installed; an empty text when all do, else what does not. Counts the
// numbers and gives the right edge of the widest row, in twips.
QString numbersFitTheirCells(const QByteArray &rtf, int &numbers, int &rightEdge)
{
    // Both outputs are reset first, so an early return leaves them at 0.
    numbers = 0;
    rightEdge = 0;
    // font table: index -> face, and the faces it names are the faces installed
    QHash<int, QString> faces;
    // Matches Swiss-family font entries with charset 238, capturing the index, the face name, and
    // the face given by an optional \falt group.
    static const QRegularExpression font(QStringLiteral("\\{\\\\f(\\d+)\\\\fswiss\\\\fcharset238 ([^;{]+)(\\{\\\\\\*\\\\falt ([^}]+)\\})?;\\}"));
    for (auto it = font.globalMatch(QString::fromLatin1(rtf)); it.hasNext();) {
        const auto m = it.next();
        faces.insert(m.captured(1).toInt(), m.captured(2));
        // QFontInfo reports the face actually resolved, so a different family means the named face
        // would be substituted here.
        if (QFontInfo(QFont(m.captured(2))).family() != m.captured(2))
            return QStringLiteral("%1 is not installed").arg(m.captured(2));
        // When the alternative is Tahoma, the named face must be the one ReportFonts::substitute
        // picks for Tahoma, the face the widths were measured with.
        if (m.captured(4) == QStringLiteral("Tahoma") && m.captured(2) != ReportFonts::substitute(QStringLiteral("Tahoma")))
            return QStringLiteral("Tahoma measured as %1").arg(m.captured(2));
    }
    if (faces.isEmpty())
        return QStringLiteral("no font table");

    // cellx gives the right edge of each cell, trgaph the padding on each side of a cell's text,
    // and the text pattern captures the font index, the half-point size, the formatting words and
    // the text.
    static const QRegularExpression cellx(QStringLiteral("\\\\cellx(\\d+)"));
    static const QRegularExpression gap(QStringLiteral("\\\\trgaph(\\d+)"));
    static const QRegularExpression text(QStringLiteral("\\{\\\\f(\\d+)\\\\fs(\\d+)\\\\cf\\d+((?:\\\\[a-z]+)*) ([^}]*)\\}"));
    static const QRegularExpression number(QStringLiteral("^[\\d\\x{a0},]+$"));
    QList<int> edges;
    int padding = 0;
    int column = 0;
    // Works line by line, so it relies on the writer putting each row definition and each cell on
    // a line of its own.
    for (const QByteArray &bytes : rtf.split('\n')) {
        const QString line = QString::fromLatin1(bytes);
        if (line.startsWith(QStringLiteral("\\trowd"))) {
            // The row starts at 0, so column c spans edges c to c+1.
            edges = {0};
            for (auto it = cellx.globalMatch(line); it.hasNext();)
                edges << it.next().captured(1).toInt();
            padding = gap.match(line).captured(1).toInt();
            rightEdge = std::max(rightEdge, edges.back());
            column = 0;
            continue;
        }
        if (!line.endsWith(QStringLiteral("\\cell")))
            continue;
        // The column is advanced for every cell, even one whose text is not matched, so later
        // cells stay aligned with their edges.
        const int c = column++;
        const auto m = text.match(line);
        if (!m.hasMatch())
            continue;
        QString value = m.captured(4).trimmed();
        // \~ is turned back into a no-break space, so a grouped number such as "12\~345,10" passes
        // the number pattern.
        value.replace(QStringLiteral("\\~"), QString(QChar::Nbsp));
        if (!number.match(value).hasMatch())
            continue;
        QFont f(faces.value(m.captured(1).toInt()));
        // \fs counts half points, so \fs18 means 9 points.
        f.setPointSizeF(m.captured(2).toInt() / 2.0);
        f.setBold(m.captured(3).contains(QStringLiteral("\\b")));
        // The factor 15 treats a layout-device unit as 1/96 inch: 1440 twips per inch divided by
        // 96 gives 15.
        const qreal twips = QFontMetricsF(f, ReportFonts::layoutDevice()).horizontalAdvance(value) * 15;
        // The room is the cell's width less the padding on both sides. Edges 0 and 1200 with
        // \trgaph108 leave 1200 - 216 = 984 twips.
        const int room = edges.value(c + 1) - edges.value(c) - 2 * padding;
        if (twips > room)
            return QStringLiteral("%1 in %2: %3 > %4").arg(value, f.family()).arg(twips).arg(room);
        ++numbers;
    }
    return QString();
}

}

// Each slot builds its own document; dir lives as long as the test object, so the files it holds
// are removed after all slots have run.
class ReportExportTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // A report with a page break, a table whose cell holds a nested table, a picture and hostile text.
    ReportDocument sample()
    {
        ReportDocument doc;
        // The title holds braces, backslashes, an RTF-like word, Polish letters, a euro sign, an
        // ideograph and a control character, which the writer must drop.
        doc.body.addParagraph(QStringLiteral("Tytuł {\\par} \\rtf1 ąę€ 漢\x01"), 1, 2);
        auto inner = std::make_shared<ReportTable>(2, 2);
        inner->cell(0, 0).content.addParagraph(QStringLiteral("a"), 10, 3);
        inner->cell(0, 1).content.addParagraph(QStringLiteral("b"), 0, 2);
        inner->cell(1, 0).content.addParagraph(QStringLiteral("c"), 10, 3);
        // The "\r\n" pair gives two lines; in the RTF they read back as "d1", a paragraph end,
        // then "d2".
        inner->cell(1, 1).content.addLines(QStringLiteral("d1\r\nd2"), 0, 2, 2);
        auto outer = std::make_shared<ReportTable>(1, 2);
        outer->cell(0, 0).content.addPicture(smallPicture(), 1);
        outer->cell(0, 1).content.addTable(inner, QStringLiteral("podtabela"));
        doc.body.addTable(outer);
        doc.body.addParagraph(QStringLiteral("Druga"), 1, 2);
        // Index 2 is "Druga": the title is 0 and the outer table is 1.
        doc.setPageBreakBefore(2);
        return doc;
    }

private slots:
    void rtfStructure()
    {
        // In the expected text the picture cell reads as an empty "|" because the picture group is
        // skipped. The nested cells follow, then the outer cell's own "|". "rtf" counted once
        // shows that the "\rtf1" in the title was escaped rather than written as a control word.
        const RtfReading r = readRtf(RtfWriter::toRtf(sample()));
        QVERIFY(r.balanced);
        QCOMPARE(r.text, QStringLiteral("Tytuł {\\par} \\rtf1 ąę€ 漢\n|a|b|c|d1\nd2||Druga\n"));
        QCOMPARE(r.words.value(QStringLiteral("row")), 1);
        QCOMPARE(r.words.value(QStringLiteral("nestrow")), 2);
        QCOMPARE(r.words.value(QStringLiteral("pagebb")), 1);
        QCOMPARE(r.words.value(QStringLiteral("pict")), 1);
        QCOMPARE(r.words.value(QStringLiteral("rtf")), 1);
    }

    // The heading row of a table is marked for repeating at the top of every page; no other row is.
    void rtfRepeatsTableHeadings()
    {
        ReportDocument doc;
        auto table = std::make_shared<ReportTable>(4, 2);
        table->headerRows = 1;
        for (int r = 0; r < 4; ++r)
            table->cell(r, 0).content.addParagraph(QString::number(r), 0, 8);
        doc.body.addTable(table);
        const QByteArray rtf = RtfWriter::toRtf(doc);
        const RtfReading r = readRtf(rtf);
        QCOMPARE(r.words.value(QStringLiteral("trhdr")), 1);
        QCOMPARE(r.words.value(QStringLiteral("row")), 4);
        // The heading mark must come before the first row end, so it belongs to the first row.
        QVERIFY(rtf.indexOf("\\trhdr") < rtf.indexOf("\\row"));
    }

    // RTF tables name the face whose measures gave the cell widths (the report's own face as its
    // alternative), that face is the one installed here, and every number, the totals included, fits its cell
    // in it on one line: the statistics, and a list too wide for the page, written smaller as it prints.
    void rtfCellWidthsFitTheNamedFont_data()
    {
        QTest::addColumn<bool>("wide");
        QTest::newRow("statistics") << false;
        QTest::newRow("table wider than the page") << true;
    }

    // The wide table has 14 columns of 80 with thick numbers, more than the page holds. The
    // statistics case builds a real report through TFormCreateWydruk with large sums for 40
    // groups.
    void rtfCellWidthsFitTheNamedFont()
    {
        QFETCH(bool, wide);
        ReportDocument doc;
        if (wide) {
            auto table = std::make_shared<ReportTable>(30, 14);
            table->setHorizontalPadding(2);
            table->cellBorderWidth = 1;
            table->cellSpacing = -1;
            table->headerRows = 1;
            for (int c = 0; c < 14; ++c) {
                table->cell(0, c).content.addParagraph(QStringLiteral("Kwota %1").arg(c), 4, 1);
                table->cell(0, c).bestWidth = 80;
                for (int r = 1; r < 30; ++r)
                    table->cell(r, c).content.addParagraph(QStringLiteral("%1 345 678,%2").arg(r).arg(c + 10), 0, 7);
            }
            doc.body.addTable(table);
        } else {
            RaportStatystyka p;
            p.Tytul = QStringLiteral("Zestawienie");
            p.CenyZakupu = p.Wyceny = true;
            ListaGrup grupy(40);
            for (int i = 0; i < grupy.size(); ++i) {
                grupy[i].Klucz = QStringLiteral("Autor %1").arg(i);
                grupy[i].Dane.Liczba = 2500 + i;
                grupy[i].Dane.SumaZakupu = 3092294488LL + i;
                grupy[i].Dane.SumaWycen = 999999999LL - i;
            }
            TFormCreateWydruk forma;
            forma.TworzStatystyke(&p, &grupy);
            // The built document is copied out of the form's editor before the form is destroyed.
            doc = *forma.RichViewEdit1;
        }
        const QByteArray rtf = RtfWriter::toRtf(doc);
        int numbers = 0;
        int rightEdge = 0;
        const QString fault = numbersFitTheirCells(rtf, numbers, rightEdge);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Over 100 numbers checked shows that the measuring loop actually found cells; the wide
        // case alone has 29 × 14 = 406.
        QVERIFY(numbers > 100);
        // The widest row must fit the print area, whose width is converted to twips at the same 15
        // twips per unit.
        QVERIFY2(rightEdge <= ReportPageSetup().printArea().width() * 15, qPrintable(QString::number(rightEdge)));
    }

    void rtfEscapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("rtf");
        // After an escaped backslash a word-joiner group is put in front of the next letter, so
        // "\\b" in the text cannot read as a control word.
        QTest::newRow("braces and backslash") << QStringLiteral("}{\\b")
                                             << QByteArray("\\}\\{\\\\{\\uc0\\u8288}b");
        QTest::newRow("Windows-1250 letter") << QStringLiteral("ż") << QByteArray("\\'bf");
        QTest::newRow("outside Windows-1250") << QStringLiteral("漢") << QByteArray("\\u28450?");
        QTest::newRow("above 32767 is negative") << QStringLiteral("\uFF21") << QByteArray("\\u-223?");
        // Control characters and carriage returns are dropped without replacement.
        QTest::newRow("control characters dropped") << QStringLiteral("a\x01\x1b\rb") << QByteArray("ab");
        QTest::newRow("tab and line break") << QStringLiteral("a\tb\nc") << QByteArray("a\\tab b\\line c");
        // Only a blank followed by a group of exactly three digits, between digits, becomes \~.
        QTest::newRow("thousands kept together") << QStringLiteral("cena: 1 299,01 z 12 345 678,90")
                                                 << QByteArray("cena: 1\\~299,01 z 12\\~345\\~678,90");
        // Groups of four digits or of two, or a year after a year, keep their ordinary blanks.
        QTest::newRow("other blanks between digits") << QStringLiteral("1961 1962, 12 34, 1 2345")
                                                     << QByteArray("1961 1962, 12 34, 1 2345");
        // A word processor breaks lines only at blanks, as the printed report does.
        QTest::newRow("hyphens of dates and ISBNs") << QStringLiteral("02-02-1991, ISBN 978-83-240-1001-3")
                                                    << QByteArray("02\\_02\\_1991, ISBN 978\\_83\\_240\\_1001\\_3");
        // A word joiner after a slash, question mark, en dash and backslash removes those break
        // chances, so text breaks only at blanks.
        QTest::newRow("slash, dash, question mark, backslash")
            << QStringLiteral("Kraków/Warszawa 12/2001 tak?nie a–b C:\\Ziel")
            << QByteArray("Krak\\'f3w/{\\uc0\\u8288}Warszawa 12/{\\uc0\\u8288}2001 tak?{\\uc0\\u8288}nie "
                          "a\\'96{\\uc0\\u8288}b C:\\\\{\\uc0\\u8288}Ziel");
        QTest::newRow("per cent sign") << QStringLiteral("abc%def 50%") << QByteArray("abc{\\uc0\\u8288}%def 50%");
        QTest::newRow("ideographs") << QStringLiteral("漢字") << QByteArray("\\u28450?{\\uc0\\u8288}\\u23383?");
        // A slash before a blank gets no joiner, and a hyphen between blanks still becomes \_,
        // while the blanks stay break points.
        QTest::newRow("blanks still break") << QStringLiteral("a/ b - c") << QByteArray("a/ b \\_ c");
    }

    void rtfEscapes()
    {
        QFETCH(QString, text);
        QTEST(RtfWriter::escape(text), "rtf");
    }

    // The text after a table too wide for the page, written smaller, is written at its own size again.
    void rtfTextSizeAfterSmallerTable()
    {
        ReportDocument doc;
        auto table = std::make_shared<ReportTable>(2, 14);
        for (int c = 0; c < 14; ++c) {
            table->cell(0, c).bestWidth = 80;
            table->cell(1, c).content.addParagraph(QStringLiteral("12 345 678,%1").arg(c + 10), 0, 7);
        }
        doc.body.addTable(table);
        doc.body.addParagraph(QStringLiteral("Po tabeli"), 0, 2);
        const QByteArray rtf = RtfWriter::toRtf(doc);
        // Doubled, because \fs counts half points.
        const int normal = int(ReportStyleSheet::standard().textStyle(0).pointSize * 2);
        // Catches the size at the start of the 14 number cells, which begin "12", and of the
        // paragraph starting "Po", 15 matches in all.
        const QRegularExpression size(QStringLiteral("\\\\fs(\\d+)[^ ]* (12|Po)"));
        QList<int> sizes;
        for (auto it = size.globalMatch(QString::fromLatin1(rtf)); it.hasNext();)
            sizes << it.next().captured(1).toInt();
        QCOMPARE(sizes.size(), 15);
        QVERIFY2(sizes.front() < normal, qPrintable(QString::number(sizes.front())));
        QCOMPARE(sizes.back(), normal);
    }

    // A heading of the body is kept with the next paragraph, and so are the heading rows of a table below it with
    // the table's first row; nothing else is, nor is a heading before a page break, at the end or in a cell.
    void rtfHeadingsKeepWithNext_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("heading before lines") << "line a; heading Uwagi:; line b; line c" << QStringList{"Uwagi:\n"};
        QTest::newRow("title before a table") << "title 1) T; table 2 2 0" << QStringList{"1) T\n"};
        QTest::newRow("one heading above another")
            << "title 2) T; heading Recenzje:; line r" << QStringList{"2) T\n", "Recenzje:\n"};
        QTest::newRow("heading before a picture") << "heading Zdjęcia:; picture" << QStringList{"Zdjęcia:\n"};
        // Both heading rows are kept with the first body row, but that body row itself is not
        // marked.
        QTest::newRow("heading above a table's headings")
            << "heading H; table 4 2 2" << QStringList{"H\n", "0.0|", "0.1|", "1.0|", "1.1|"};
        QTest::newRow("empty cells of the headings and the first row")
            << "heading H; table 3 2 2 1.0 2.1" << QStringList{"H\n", "0.0|", "0.1|", "|", "1.1|"};
        QTest::newRow("heading above a table holding one") << "heading H; nested" << QStringList{"H\n"};
        // A table of heading rows only has no row to keep them with, so only the heading above it
        // is kept.
        QTest::newRow("table of headings only") << "heading H; table 1 2 1" << QStringList{"H\n"};
        QTest::newRow("table's headings without a heading above") << "line a; table 3 2 1" << QStringList();
        QTest::newRow("heading before a page break") << "heading H; page b" << QStringList();
        QTest::newRow("heading at the end") << "line a; heading H" << QStringList();
        QTest::newRow("heading in a cell") << "cell w; line a" << QStringList();
    }

    void rtfHeadingsKeepWithNext()
    {
        QFETCH(QString, body);
        const QByteArray rtf = RtfWriter::toRtf(bodyOf(body));
        QStringList kept;
        // Each line carrying \keepn is read on its own, so this relies on each paragraph or cell
        // being written on its own line.
        for (const QByteArray &line : rtf.split('\n')) {
            if (line.contains("\\keepn"))
                kept << readRtf(line).text;
        }
        QTEST(kept, "kept");
        // The total count of \keepn equals the marked lines, so no line carries two marks.
        QCOMPARE(readRtf(rtf).words.value(QStringLiteral("keepn")), kept.size());
    }

    void rtfSavedWholeOrNotAtAll()
    {
        // A ".doc" name still gets RTF content, as the check on the file's start shows.
        const QString path = dir.filePath(QStringLiteral("raport.doc"));
        QVERIFY(RtfWriter::save(sample(), path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("{\\rtf1"));
        QString error;
        // The folder "brak" does not exist, so the save must fail with a reason and leave no file
        // there.
        QVERIFY(!RtfWriter::save(sample(), dir.filePath(QStringLiteral("brak/raport.rtf")), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("brak/raport.rtf"))));
    }

    void rtfOpensInLibreOffice()
    {
        const QString path = dir.filePath(QStringLiteral("lo.rtf"));
        QVERIFY(RtfWriter::save(sample(), path));
        // A throwaway profile folder keeps the conversion from using or changing a user profile.
        QTemporaryDir profile;
        QString error;
        const QString pdf = TestSupport::convertedByLibreOffice(path, dir.path(), profile.path(), &error);
        QVERIFY2(!pdf.isEmpty(), qPrintable(error));
        const QString text = toolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // The last paragraph and the second line inside the nested cell show that the whole
        // document, nested table included, was read.
        QVERIFY(text.contains(QStringLiteral("Druga")));
        QVERIFY(text.contains(QStringLiteral("d2")));
    }

    void pdfPageSizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QSize>("points");
        // Without a width the page is A4 in the printer's orientation; widths up to 900 turn A4 to
        // landscape, 1000 takes A3 landscape, and 1500 keeps the 842-point height with a width of
        // its own.
        QTest::newRow("no width") << 0 << false << QSize(595, 842);
        QTest::newRow("no width, printer landscape") << 0 << true << QSize(842, 595);
        QTest::newRow("600 fits A4") << 600 << false << QSize(595, 842);
        QTest::newRow("700 turns A4") << 700 << false << QSize(842, 595);
        QTest::newRow("900 turns A4") << 900 << false << QSize(842, 595);
        QTest::newRow("1000 wider page") << 1000 << false << QSize(1191, 842);
        QTest::newRow("1500 as wide as needed") << 1500 << false << QSize(1294, 842);
    }

    void pdfPageSizes()
    {
        QFETCH(int, width);
        QFETCH(bool, landscape);
        QFETCH(QSize, points);
        // Checks both the computed size and the size pdfinfo reads from the written file.
        QCOMPARE(PdfExport::pageSizePoints(width, landscape), points);
        const QString path = dir.filePath(QStringLiteral("size.pdf"));
        QVERIFY(PdfExport::save(pagesOfLines(3), width, landscape, path));
        const QString info = toolOutput(QStringLiteral("pdfinfo"), {path});
        const QRegularExpression size(QStringLiteral("Page size:\\s+%1 x %2 pts").arg(points.width()).arg(points.height()));
        QVERIFY2(info.contains(size), qPrintable(info));
    }

    void pdfFooterOnEveryPage()
    {
        const QString path = dir.filePath(QStringLiteral("stopka.pdf"));
        int calls = 0;
        // The progress callback counts its calls and returns true, so the export goes on; the
        // count must equal the page count.
        QVERIFY(PdfExport::save(pagesOfLines(150), 0, false, path, nullptr, [&](int, int) { return ++calls > 0; }));
        const QString info = toolOutput(QStringLiteral("pdfinfo"), {path});
        const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
        QVERIFY(pages >= 3);
        QCOMPARE(calls, pages);
        for (int i = 1; i <= pages; ++i) {
            const QString text = toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(i),
                                     QStringLiteral("-l"), QString::number(i), path, QStringLiteral("-")});
            // The footer gives each page's number out of the final total.
            QVERIFY2(text.contains(QStringLiteral("-- Strona %1 z %2 --").arg(i).arg(pages)), qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("Wydruk z programu Shelvio")));
        }
    }

    // Text read back from an exported PDF reads as printed: no ligature glyph stands for "fi" or "fl".
    void pdfTextReadsAsPrinted_data()
    {
        QTest::addColumn<int>("textStyle");
        QTest::newRow("normal") << 0;
        QTest::newRow("bold title") << 1;
        // Text style 5, named as the Arial face by this row.
        QTest::newRow("Arial face") << 5;
    }

    void pdfTextReadsAsPrinted()
    {
        QFETCH(int, textStyle);
        auto doc = std::make_shared<ReportDocument>();
        const QString line = QStringLiteral("Biografia, fotografia, flaga, afficher, Waffle 1 234,50");
        doc->body.addParagraph(line, textStyle, 2);
        auto table = std::make_shared<ReportTable>(1, 1);
        table->cell(0, 0).content.addParagraph(QStringLiteral("Kaligrafia filmowa"), textStyle, 7);
        doc->body.addTable(table);
        const QString path = dir.filePath(QStringLiteral("ligatury.pdf"));
        QVERIFY(PdfExport::save(doc, 0, false, path));
        const QString text = toolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        // The line holds "fi", "fl", "ffi" and "ffl" sequences; a ligature glyph would read back
        // as another character and the exact match would fail.
        QVERIFY2(text.contains(line), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Kaligrafia filmowa")), qPrintable(text));
    }

    // A PDF export to a folder, a pipe (or a device) or a missing folder is refused before a page is drawn, with the
    // reason in Polish.
    void pdfTargetCheckedFirst_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("To jest folder, a nie plik.");
        QTest::newRow("pipe") << QStringLiteral("potok")
                              << QStringLiteral("To nie jest zwykły plik, lecz urządzenie, potok lub gniazdo.");
        QTest::newRow("missing folder") << QStringLiteral("brak/raport.pdf") << QString();
    }

    void pdfTargetCheckedFirst()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        QTemporaryDir out;
        QVERIFY(QDir(out.path()).mkdir(QStringLiteral("folder")));
        // mkfifo makes a named pipe that a plain open would block on or write to instead of a
        // regular file.
        QVERIFY(::mkfifo(QFile::encodeName(out.filePath(QStringLiteral("potok"))).constData(), 0600) == 0);
        const QString path = out.filePath(target);
        int drawn = 0;
        QString error;
        QVERIFY(!PdfExport::save(pagesOfLines(150), 0, false, path, &error, [&drawn](int, int) { return ++drawn > 0; }));
        // The callback was never called, so the refusal came before any page.
        QCOMPARE(drawn, 0);
        if (!reason.isEmpty())
            QCOMPARE(error, reason);
        QVERIFY2(!error.isEmpty() && !error.endsWith(QStringLiteral("PDF")), qPrintable(error));
        // Afterwards the folder holds exactly the two entries, hidden and system ones included, so
        // nothing was left behind.
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 (QStringList{QStringLiteral("folder"), QStringLiteral("potok")}));
    }

    void pdfFailureLeavesNoFile()
    {
        QString error;
        const QString missing = dir.filePath(QStringLiteral("brak/raport.pdf"));
        QVERIFY(!PdfExport::save(pagesOfLines(3), 0, false, missing, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(missing));
        // Stopped half way: the file that was there stays as it was.
        const QString existing = dir.filePath(QStringLiteral("stary.pdf"));
        QFile old(existing);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("stary");
        old.close();
        // The callback stops the export once two pages are done, so save returns false partway
        // through.
        QVERIFY(!PdfExport::save(pagesOfLines(150), 0, false, existing, nullptr, [](int done, int) { return done < 2; }));
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The earlier content is unchanged after the stopped export.
        QCOMPARE(old.readAll(), QByteArray("stary"));
    }

    // A print on a printer of the system: the program makes the copies and the order itself, so the printer
    // is given one copy in order for the job, and gets back what its dialog chose, also after a print that
    // did not start.
    void printerKeepsItsChoiceAfterAPrint_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("starts");
        QTest::newRow("one copy") << 1 << true;
        QTest::newRow("3 copies, last page first") << 3 << true;
        QTest::newRow("3 copies, printer off") << 3 << false;
    }

    void printerKeepsItsChoiceAfterAPrint()
    {
        QFETCH(int, copies);
        QFETCH(bool, starts);
        TestSupport::StandInPrinter printer;
        printer.setCopyCount(copies);
        printer.setCollateCopies(true);
        // Last page first is chosen only with several copies, so the restore check covers both
        // orders.
        printer.setPageOrder(copies > 1 ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        if (!starts)
            printer.refuseJobs();
        const ReportPages pages(pagesOfLines(150), ReportPageSetup::fromPageLayout(printer.pageLayout()));
        QVERIFY(pages.pageCount() > 1);
        QString reason;
        // DrukujRaport returns whether the job started, and on refusal fills the reason with the
        // printer's name.
        QCOMPARE(DrukujRaport(pages, printer, QStringLiteral("Raport"), 0, 0, &reason), starts);
        if (starts) {
            QCOMPARE(printer.jobCopies(), 1);
            // The program draws every copy itself: one job copy holding copies × pages pages.
            QCOMPARE(printer.jobPages(), copies * pages.pageCount());
        } else {
            QCOMPARE(reason, QStringLiteral("Drukarka „%1” nie przyjęła wydruku.").arg(printer.printerName()));
        }
        // After the print, whether it started or not, the printer is idle and its copy count and
        // page order are back as they were set.
        QCOMPARE(printer.printerState(), QPrinter::Idle);
        QCOMPARE(printer.copyCount(), copies);
        QCOMPARE(printer.pageOrder(), copies > 1 ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    }

    void printingOnePage()
    {
        const auto doc = pagesOfLines(300);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = dir.filePath(QStringLiteral("druk.pdf"));
        printer.setOutputFileName(path);
        const ReportPages pages(doc, ReportPageSetup::fromPageLayout(printer.pageLayout()));
        QVERIFY(pages.pageCount() >= 5);
        // Pages 3 to 3: one page is printed, and its footer still counts out of the full total.
        QVERIFY(DrukujRaport(pages, printer, QStringLiteral("Raport"), 3, 3));
        const QString info = toolOutput(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        const QString text = toolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY(text.contains(QStringLiteral("-- Strona 3 z %1 --").arg(pages.pageCount())));
        QVERIFY(text.contains(QStringLiteral("Wiersz raportu")));
        // A range starting past the last page prints nothing and returns false.
        QVERIFY(!DrukujRaport(pages, printer, QStringLiteral("Raport"), pages.pageCount() + 1, pages.pageCount() + 1));
    }

    // Pages laid out for one paper and printed on another are laid out again for the printer's paper: every
    // line is printed once, the pages have the printer's size and count themselves out of the new total.
    void printingOnOtherPaper_data()
    {
        QTest::addColumn<int>("papier");
        QTest::addColumn<bool>("poziomo");
        QTest::newRow("A5") << int(QPageSize::A5) << false;
        QTest::newRow("A4 landscape") << int(QPageSize::A4) << true;
        QTest::newRow("A3") << int(QPageSize::A3) << false;
    }

    void printingOnOtherPaper()
    {
        QFETCH(int, papier);
        QFETCH(bool, poziomo);
        const int wierszy = 300;
        const auto doc = pagesOfLines(wierszy);
        // Laid out with the default page setup, not with the printer's paper.
        const ReportPages naA4(doc, ReportPageSetup());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = dir.filePath(QStringLiteral("inny_papier.pdf"));
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::PageSizeId(papier)));
        printer.setPageOrientation(poziomo ? QPageLayout::Landscape : QPageLayout::Portrait);
        const int stron = ReportPages(doc, ReportPageSetup::fromPageLayout(printer.pageLayout())).pageCount();
        // The counts must differ, or the test could not tell new pages from the old ones.
        QVERIFY(stron != naA4.pageCount());
        QVERIFY(DrukujRaport(naA4, printer, QStringLiteral("Raport")));

        const QString info = toolOutput(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(stron))), qPrintable(info));
        const QSizeF punkty = printer.pageLayout().fullRect(QPageLayout::Point).size();
        const QRegularExpression rozmiar(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"));
        const QRegularExpressionMatch wymiary = rozmiar.match(info);
        QVERIFY2(wymiary.hasMatch(), qPrintable(info));
        // The page size read back must be within one point of the printer's paper.
        QVERIFY(qAbs(wymiary.captured(1).toDouble() - punkty.width()) < 1);
        QVERIFY(qAbs(wymiary.captured(2).toDouble() - punkty.height()) < 1);
        const QString text = toolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        for (int i = 1; i <= stron; ++i)
            QVERIFY(text.contains(QStringLiteral("-- Strona %1 z %2 --").arg(i).arg(stron)));
        for (int i = 0; i < wierszy; ++i)
            QCOMPARE(text.count(QRegularExpression(QStringLiteral("Wiersz raportu %1\\n").arg(i))), 1);
    }
};

// Fonts, images and printers need a GUI application object, which this main provides.
SHELVIO_TEST_MAIN_GUI(ReportExportTest)
#include "report_export_test.moc"
