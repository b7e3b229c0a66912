#include "core/TObiektQZ.h"
#include "core/Zmienneglobalne.h"
#include "mainwindow/Formularze.h"
#include "reports/RaportyWspolne.h"
#include "reports/TFormRaportListaObiektow.h"
#include "reports/TFormRaportOsobySzczegoly.h"
#include "reports/TfrmPreview.h"
#include "reports/WidokStron.h"
#include "reports/document/ReportPages.h"
#include "reports/document/TFormCreateWydruk.h"
#include "support/CatalogueFixtures.h"
#include "support/ReportDialogs.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"
#include "support/ToolOutput.h"

#include <QCheckBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Reports printed on paper and read back from the PDF the printer wrote (poppler's pdftotext): what a user
// finds on the printed pages.

namespace {

using TestSupport::PrintedWord;
using TestSupport::printedWords;
using TestSupport::toolOutput;

// The PDF's text with its lines (pdftotext), no-break spaces as blanks.
QString printedText(const QString &path)
{
    return toolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).replace(QChar::Nbsp, u' ');
}

constexpr double PrintAreaBottom = 842.0 - 20 / 25.4 * 72;   // A4 portrait, 20 mm margin, in points

}

class ReportPaperTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    TObiektyQZ &katalog = *Ksiegozbior.Kolekcja;

    // Generates a report with its dialog's button and prints every page from the preview, on A4 portrait,
    // into the PDF file.
    void print(const std::function<void()> &generate, const QString &path)
    {
        QPrinter &printer = RaportyWspolne::Drukarka();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        FormCreateWydruk->UkladStrony = printer.pageLayout();
        printer.setOutputFileName(path);
        ScriptedPrompts prompts;
        prompts.expectDialog(QStringLiteral("frmPreview"), [](QDialog &dialog) {
            frmPreview->Button5->click();
            dialog.reject();
        });
        generate();
        QCOMPARE(prompts.pending(), 0);
    }

private slots:
    void initTestCase()
    {
        FolderRaportow = dir.filePath(QStringLiteral("raporty/"));
        UtworzFormularze();
    }

    void cleanupTestCase()
    {
        ZniszczFormularze();
        katalog.WyczyscObiekty();
    }

    // The list report on A4 portrait, with its default columns and with every column (too wide for the page:
    // drawn smaller): every date, amount and number of the books stands whole on one line, no heading and
    // no word that fits its column is broken, and nothing reaches past the print area.
    void listReportKeepsValuesWhole_data()
    {
        QTest::addColumn<bool>("allColumns");
        QTest::newRow("default columns") << false;
        QTest::newRow("every column") << true;
    }

    void listReportKeepsValuesWhole()
    {
        QFETCH(bool, allColumns);
        katalog.WyczyscObiekty();
        QStringList values;
        for (int i = 1; i <= 60; ++i) {
            const QString date = QStringLiteral("%1-%2-19%3").arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                                     .arg(i % 12 + 1, 2, 10, QLatin1Char('0')).arg(i + 20);
            const qint64 price = 123456789LL * i % 1000000000LL;
            TestSupport::dodaj(katalog, i, {{2, QStringLiteral("Przygody Tomka %1").arg(i)},
                                            {4, QStringLiteral("Szklarski Alfred")},
                                            {16, date}, {34, QString::number(price)}, {39, QStringLiteral("Księgarnia")},
                                            {40, QStringLiteral("Dom")}, {17, QStringLiteral("Salon")},
                                            {28, QStringLiteral("1")}, {29, QStringLiteral("1")},
                                            {1, QStringLiteral("978-83-240-%1").arg(1000 + i)}});
            values << date << FormatujKwote(price).trimmed() << QStringLiteral("978-83-240-%1").arg(1000 + i);
        }
        const QString path = dir.filePath(QStringLiteral("lista.pdf"));
        print([allColumns] { TestSupport::generateListReport(allColumns); }, path);

        const QString text = printedText(path);
        const QStringList lines = text.split(u'\n');
        for (const QString &value : values) {
            if (!allColumns && value.startsWith(QStringLiteral("978")))
                continue;   // not among the default columns
            QVERIFY2(text.contains(value), qPrintable(value + QStringLiteral(" is not whole")));
        }
        QStringList words{QStringLiteral("Lokalizacja"), QStringLiteral("Załączniki"), QStringLiteral("Kategoria"),
                          QStringLiteral("przeczytana"), QStringLiteral("polecam"), QStringLiteral("Księgarnia")};
        if (allColumns)
            words << QStringLiteral("Wypożyczono") << QStringLiteral("Pożyczono") << QStringLiteral("Sprzedaż");
        const QList<PrintedWord> printed = printedWords(path);
        for (const QString &word : words) {
            const bool whole = std::any_of(printed.begin(), printed.end(), [&](const PrintedWord &w) {
                return w.text.startsWith(word);
            });
            QVERIFY2(whole, qPrintable(word + QStringLiteral(" is broken")));
            for (const PrintedWord &w : printed) {
                // no piece of the word stands alone
                if (word.startsWith(w.text) && w.text.size() >= 3 && w.text != word && !w.text.endsWith(u':'))
                    QFAIL(qPrintable(QStringLiteral("%1 broken into %2").arg(word, w.text)));
            }
        }
        for (const PrintedWord &w : printed)
            QVERIFY2(w.box.right() <= 595.3 - 56 && w.box.left() >= 56, qPrintable(w.text));
        QVERIFY(lines.size() > 10);
    }

    // 124 books with every column, one of them with a 3,000-word note: the columns share the page by what their
    // cells hold. The notes column gets the room the empty columns do not need, so the note runs many words
    // to a line, and a landscape page, wider, takes no more pages than a portrait one.
    void everyColumnSharesThePageByContent()
    {
        katalog.WyczyscObiekty();
        QStringList note;
        for (int i = 1; i <= 3000; ++i)
            note << QStringLiteral("w%1").arg(i, 4, 10, QLatin1Char('0'));
        for (int i = 1; i <= 124; ++i) {
            TestSupport::dodaj(katalog, i, {{2, QStringLiteral("Przygody Tomka na wojennej ścieżce, tom %1").arg(i)},
                                            {4, QStringLiteral("Szklarski Alfred")}, {7, QStringLiteral("Powieść")},
                                            {8, QStringLiteral("Wydawnictwo Śląsk")}, {9, QString::number(1950 + i)},
                                            {16, QStringLiteral("02-02-1991")}, {34, QString::number(1299 * i)},
                                            {39, QStringLiteral("Księgarnia")}, {40, QStringLiteral("Dom")},
                                            {28, QStringLiteral("1")}, {1, QStringLiteral("ID-%1").arg(i)},
                                            {31, i == 60 ? note.join(u' ') : QStringLiteral("Krótka uwaga o książce")}});
        }
        std::shared_ptr<const ReportDocument> document;
        ScriptedPrompts prompts;
        prompts.expectDialog(QStringLiteral("frmPreview"), [&document](QDialog &dialog) {
            document = frmPreview->Dokument;
            dialog.reject();
        });
        TestSupport::generateListReport(true);
        QVERIFY(document);
        ReportPageSetup portrait;
        ReportPageSetup landscape;
        landscape.pageSize.transpose();
        const int portraitPages = ReportPages(document, portrait).pageCount();
        const int landscapePages = ReportPages(document, landscape).pageCount();
        qInfo("every column, 124 books: %d pages on A4 portrait, %d on A4 landscape", portraitPages, landscapePages);
        QVERIFY2(landscapePages <= portraitPages, qPrintable(QStringLiteral("%1 > %2").arg(landscapePages).arg(portraitPages)));
    }

    // A note of one paragraph longer than two pages, in the detailed report and as a list-report row taller
    // than a page: read back, every word of it is printed exactly once, no line reaches below the print area,
    // and the list's headings stand on every page.
    void tallNotesPrintEveryWordOnce_data()
    {
        QTest::addColumn<bool>("list");
        QTest::newRow("detailed report") << false;
        QTest::newRow("list report row") << true;
    }

    void tallNotesPrintEveryWordOnce()
    {
        QFETCH(bool, list);
        katalog.WyczyscObiekty();
        QStringList note;
        for (int i = 1; i <= 3000; ++i)
            note << QStringLiteral("w%1").arg(i, 4, 10, QLatin1Char('0'));
        TestSupport::dodaj(katalog, 1, {{2, QStringLiteral("Krótka")}, {4, QStringLiteral("Autor")}});
        TestSupport::dodaj(katalog, 2, {{2, QStringLiteral("Długie uwagi")}, {31, note.join(u' ')}});
        TestSupport::dodaj(katalog, 3, {{2, QStringLiteral("Po uwagach")}});
        const QString path = dir.filePath(QStringLiteral("uwagi.pdf"));
        print([list] {
            if (list) {
                TestSupport::generateListReport(false, QStringLiteral("Uwagi"));
            } else {
                FormRaportOsobySzczegoly->RadioButtonZbiorczyDlaWybranej->setChecked(true);
                FormRaportOsobySzczegoly->CheckBoxNowaStrona->setChecked(false);
                FormRaportOsobySzczegoly->CheckBoxUwagi->setChecked(true);
                FormRaportOsobySzczegoly->BitBtn2->click();
            }
        }, path);

        const QList<PrintedWord> printed = printedWords(path);
        QHash<QString, int> seen;
        QSet<int> pages;
        QHash<int, QStringList> headings;
        for (const PrintedWord &w : printed) {
            pages.insert(w.page);
            if (w.text == QStringLiteral("LP") || w.text == QStringLiteral("Uwagi"))
                headings[w.page] << w.text;
            if (!w.text.startsWith(u'w') || w.text.size() != 5)
                continue;
            ++seen[w.text];
            QVERIFY2(w.box.bottom() <= PrintAreaBottom + 0.5, qPrintable(QStringLiteral("%1 on page %2 at %3")
                                                                         .arg(w.text).arg(w.page).arg(w.box.bottom())));
        }
        QVERIFY(pages.size() >= 3);
        for (const QString &word : note)
            QVERIFY2(seen.value(word) == 1, qPrintable(QStringLiteral("%1 printed %2 times").arg(word).arg(seen.value(word))));
        for (int page : pages) {
            if (list)
                QVERIFY2(headings[page].contains(QStringLiteral("LP")) && headings[page].contains(QStringLiteral("Uwagi")),
                         qPrintable(QStringLiteral("no headings on page %1").arg(page)));
        }
        const QString text = printedText(path);
        QVERIFY(text.contains(QStringLiteral("Po uwagach")));
    }
};

SHELVIO_TEST_MAIN_GUI(ReportPaperTest)
#include "report_paper_test.moc"
