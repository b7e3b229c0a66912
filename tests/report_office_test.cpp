#include "core/TObiektQZ.h"
#include "core/Zmienneglobalne.h"
#include "mainwindow/Formularze.h"
#include "reports/TFormRaportOsobySzczegoly.h"
#include "reports/TFormRaportStatystyka.h"
#include "reports/TfrmPreview.h"
#include "reports/document/RtfWriter.h"
#include "support/CatalogueFixtures.h"
#include "support/RecordingShell.h"
#include "support/ReportDialogs.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"
#include "support/ToolOutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

// Reports exported as RTF from the preview and read by a word processor: LibreOffice Writer converts the
// file to a PDF, and poppler reads its pages back. What a user who opens the export finds.

namespace {

using TestSupport::PrintedWord;

// The PDF's lines: the words of each page that stand at one height, left to right, joined by blanks
// (no-break spaces read as blanks).
QStringList printedLines(const QList<PrintedWord> &words)
{
    QMap<std::pair<int, int>, QMap<double, QString>> lines;
    for (const PrintedWord &w : words)
        lines[{w.page, qRound(w.box.bottom() * 2)}].insert(w.box.left(), QString(w.text).replace(QChar::Nbsp, u' '));
    QStringList out;
    for (const auto &line : std::as_const(lines))
        out << QStringList(line.values()).join(u' ');
    return out;
}

// The lines of the PDF that match the heading and do not stand on one page with the lines that follow them
// (as many as given); counts the headings.
QStringList headingsApart(const QString &pdf, const QRegularExpression &heading, int following, int &headings)
{
    QMap<std::pair<int, int>, QMap<double, QString>> byHeight;
    for (const PrintedWord &w : TestSupport::printedWords(pdf))
        byHeight[{w.page, qRound(w.box.bottom() * 2)}].insert(w.box.left(), w.text);
    QList<std::pair<int, QString>> lines;   // in reading order, with their pages
    for (auto it = byHeight.cbegin(); it != byHeight.cend(); ++it)
        lines.push_back({it.key().first, QStringList(it.value().values()).join(u' ')});
    headings = 0;
    QStringList apart;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!heading.match(lines[i].second).hasMatch())
            continue;
        ++headings;
        const qsizetype last = std::min(i + following, lines.size() - 1);
        if (lines[last].first != lines[i].first)
            apart << QStringLiteral("\"%1\" on page %2").arg(lines[i].second).arg(lines[i].first);
    }
    return apart;
}

QString missingFrom(const QStringList &lines, const QStringList &values)
{
    QStringList missing;
    for (const QString &value : values) {
        if (!std::any_of(lines.begin(), lines.end(), [&](const QString &line) { return line.contains(value); }))
            missing << value;
    }
    return missing.join(QStringLiteral(", "));
}

}

class ReportOfficeTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QTemporaryDir profile;   // LibreOffice's user profile, made once for every conversion here
    TObiektyQZ &katalog = *Ksiegozbior.Kolekcja;
    QStringList dates, prices, valuations, isbns;

    // Generates a report, exports it from the preview ("Eksportuj (DOC, PDF) ...") into the file and gives
    // the PDF LibreOffice makes of it; empty when there is none.
    QString exported(const std::function<void()> &generate, const QString &name)
    {
        const QString path = dir.filePath(name);
        ScriptedPrompts prompts;
        RecordingShell shell;
        prompts.expectDialog(QStringLiteral("frmPreview"), [](QDialog &dialog) {
            frmPreview->Button7->click();
            dialog.reject();
        });
        prompts.expectSaveFile(path);
        generate();
        if (prompts.pending() != 0 || shell.opened != QStringList{path})
            return QString();
        QString error;
        const QString pdf = TestSupport::convertedByLibreOffice(path, dir.path(), profile.path(), &error);
        if (pdf.isEmpty())
            qWarning("%s", qPrintable(error));
        return pdf;
    }

private slots:
    void initTestCase()
    {
        FolderRaportow = dir.filePath(QStringLiteral("raporty/"));
        UtworzFormularze();
        // Books with a purchase date, a price and a valuation with thousands, an ISBN and a title word of
        // their own.
        for (int i = 1; i <= 60; ++i) {
            const QString date = QStringLiteral("%1-%2-19%3").arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                                     .arg(i % 12 + 1, 2, 10, QLatin1Char('0')).arg(i + 20);
            const qint64 price = 123456789LL * i % 1000000000LL;
            const qint64 valuation = 98765432LL * i % 100000000LL + 100000;
            const QString isbn = QStringLiteral("978-83-240-%1-%2").arg(1000 + i).arg(i % 10);
            TestSupport::dodaj(katalog, i, {{2, QStringLiteral("Przygody Tomka T%1").arg(i, 4, 10, QLatin1Char('0'))},
                                            {4, QStringLiteral("Szklarski Alfred")}, {1, isbn}, {16, date},
                                            {34, QString::number(price)}, {42, QString::number(valuation)},
                                            {39, QStringLiteral("Księgarnia")}, {28, QStringLiteral("1")}});
            dates << date;
            prices << FormatujKwote(price).trimmed();
            valuations << FormatujKwote(valuation).trimmed();
            isbns << isbn;
        }
    }

    void cleanupTestCase()
    {
        ZniszczFormularze();
        katalog.WyczyscObiekty();
    }

    // The list report with its default columns and with every column (too wide for the page: written
    // smaller): every date, amount and ISBN stands whole on one line, and every book is there once.
    void listReportWholeInLibreOffice_data()
    {
        QTest::addColumn<bool>("allColumns");
        QTest::addColumn<QString>("name");
        QTest::newRow("default columns") << false << QStringLiteral("lista.doc");
        QTest::newRow("every column") << true << QStringLiteral("lista-wszystko.rtf");
    }

    void listReportWholeInLibreOffice()
    {
        QFETCH(bool, allColumns);
        QFETCH(QString, name);
        const QString pdf = exported([allColumns] { TestSupport::generateListReport(allColumns); }, name);
        QVERIFY(!pdf.isEmpty());
        const QList<PrintedWord> words = TestSupport::printedWords(pdf);
        const QStringList lines = printedLines(words);
        const QString missing = missingFrom(lines, allColumns ? dates + prices + valuations + isbns : dates + prices);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not whole: ") + missing));
        for (int i = 1; i <= 60; ++i) {
            const QString title = QStringLiteral("T%1").arg(i, 4, 10, QLatin1Char('0'));
            const auto count = std::count_if(words.begin(), words.end(),
                                             [&](const PrintedWord &w) { return w.text == title; });
            QVERIFY2(count == 1, qPrintable(QStringLiteral("%1 printed %2 times").arg(title).arg(count)));
        }
    }

    // The statistics by purchase date with the sums of prices and valuations: every date and every sum, the
    // totals included, stands whole on one line.
    void statisticsWholeInLibreOffice()
    {
        const QString pdf = exported([] {
            TFormRaportStatystyka &d = *FormRaportStatystyka;
            d.ComboBoxPole->setCurrentText(QStringLiteral("Data zakupu"));
            d.CheckBoxTylkoRok->setChecked(false);
            d.CheckBoxCenyZakupu->setChecked(true);
            d.CheckBoxWycena->setChecked(true);
            d.RadioButtonZbiorczyDlaWybranej->setChecked(true);
            d.BitBtn2->click();
        }, QStringLiteral("statystyka.rtf"));
        QVERIFY(!pdf.isEmpty());
        qint64 priceTotal = 0;
        qint64 valuationTotal = 0;
        for (TObiektQZ *o : katalog.Obiekty()) {
            priceTotal += o->PobierzCeneZakupu();
            valuationTotal += o->PobierzCeneAktualna();
        }
        const QStringList values = dates + prices + valuations
            + QStringList{FormatujKwote(priceTotal).trimmed(), FormatujKwote(valuationTotal).trimmed()};
        const QString missing = missingFrom(printedLines(TestSupport::printedWords(pdf)), values);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not whole: ") + missing));
    }

    // The detailed report, one book after another, of books whose notes and reviews run to different lengths,
    // so that page ends fall at every place of a book: no heading (a book's title, "Uwagi:", "Recenzje:")
    // stands last on a page, away from the first line below it.
    void detailedReportHeadingsKeepWithWhatFollowsInLibreOffice()
    {
        for (TObiektQZ *o : katalog.Obiekty()) {
            const int n = o->Numer;
            QStringList notes;
            for (int line = 0; line <= n % 7; ++line)
                notes << QStringLiteral("Notatka %1 do książki nr %2").arg(line + 1).arg(n);
            o->UstawWartosc(31, notes.join(QStringLiteral("\r\n")));
            o->UstawWartosc(32, n % 3 ? QString() : QStringLiteral("Recenzja książki nr %1").arg(n));
        }
        const auto clearNotes = qScopeGuard([this] {
            for (TObiektQZ *o : katalog.Obiekty()) {
                o->UstawWartosc(31, QString());
                o->UstawWartosc(32, QString());
            }
        });
        const QString pdf = exported([] {
            TFormRaportOsobySzczegoly &d = *FormRaportOsobySzczegoly;
            d.RadioButtonZbiorczyDlaWybranej->setChecked(true);
            d.CheckBoxNowaStrona->setChecked(false);
            d.BitBtn2->click();
        }, QStringLiteral("szczegolowy.rtf"));
        QVERIFY(!pdf.isEmpty());
        int headings = 0;
        const QStringList apart = headingsApart(
            pdf, QRegularExpression(QStringLiteral("^(\\d+\\) Przygody Tomka|Uwagi:$|Recenzje:$)")), 1, headings);
        QVERIFY2(apart.isEmpty(), qPrintable(apart.join(QStringLiteral("; "))));
        QCOMPARE(headings, 60 + 60 + 20);
    }

    // A heading above a table with a heading row, after lines of different counts: the heading, the table's
    // heading row and its first row stand on one page.
    void headingAboveTableHeadingsKeepsWithFirstRowInLibreOffice()
    {
        ReportDocument doc;
        for (int j = 0; j < 120; ++j) {
            for (int line = 0; line <= j % 9; ++line)
                doc.body.addParagraph(QStringLiteral("Wiersz %1 przed tabelą %2").arg(line + 1).arg(j), 0, 2);
            doc.body.addParagraph(QStringLiteral("Tabela %1").arg(j), 2, 6);
            auto table = std::make_shared<ReportTable>(3, 2);
            table->headerRows = 1;
            table->cellBorderWidth = 1;
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 2; ++c)
                    table->cell(r, c).content.addParagraph(QStringLiteral("Wiersz %1.%2").arg(r).arg(c), 0, 7);
            }
            doc.body.addTable(table);
        }
        const QString path = dir.filePath(QStringLiteral("tabele.rtf"));
        QVERIFY(RtfWriter::save(doc, path));
        QString error;
        const QString pdf = TestSupport::convertedByLibreOffice(path, dir.path(), profile.path(), &error);
        QVERIFY2(!pdf.isEmpty(), qPrintable(error));
        int headings = 0;
        const QStringList apart = headingsApart(pdf, QRegularExpression(QStringLiteral("^Tabela \\d+$")), 2, headings);
        QVERIFY2(apart.isEmpty(), qPrintable(apart.join(QStringLiteral("; "))));
        QCOMPARE(headings, 120);
    }
};

SHELVIO_TEST_MAIN_GUI(ReportOfficeTest)
#include "report_office_test.moc"
