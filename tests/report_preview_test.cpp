/*
 * Qt Test cases for the print preview form TfrmPreview. They cover typed and chosen zoom, paging,
 * printing to a PDF printer, export dispatch by file extension, failed exports and prints, and how
 * the document form's PokazPodglad ends in the preview. Helpers in the anonymous namespace build a
 * report of numbered lines and read PDFs back through pdfinfo and pdftotext, so each check rests
 * on the text those tools extract. ScriptedPrompts gets its expected dialogs and messages before
 * the click that raises them. Tests that use the global forms call UtworzFormularze first and
 * ZniszczFormularze last.
 */
#include "core/Zmienneglobalne.h"
#include "mainwindow/Formularze.h"
#include "reports/RaportyWspolne.h"
#include "reports/TFormRaportListaObiektow.h"
#include "reports/TFormRaportOsobySzczegoly.h"
#include "reports/TFormRaportStatystyka.h"
#include "reports/TfrmPreview.h"
#include "reports/WidokStron.h"
#include "reports/document/TFormCreateWydruk.h"
#include "support/CatalogueFixtures.h"
#include "support/RecordingShell.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"
#include "support/ToolOutput.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QRadioButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace {

using TestSupport::toolOutput;

// Reads the "Pages:" line of pdfinfo's output; without such a line it gives -1, so a comparison
// with a real page count fails instead of matching.
int pdfPageCount(const QString &path)
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(toolOutput(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A report of a few A4 pages, handed over as PokazPodglad hands it.
RaportDoPodgladu report(int lines)
{
    // The document is shared with the page layout built from it below, so the returned pages and
    // the document stay together.
    auto doc = std::make_shared<ReportDocument>();
    for (int i = 0; i < lines; ++i)
        doc->body.addParagraph(QStringLiteral("Wiersz raportu %1").arg(i), 0, 2);
    // Laid out once with a default ReportPageSetup; tests that turn the printer expect a fresh
    // layout rather than this one.
    auto pages = std::make_shared<const ReportPages>(doc, ReportPageSetup());
    // pagingAndPrinting compares this title with the printer's docName after a print.
    return {doc, pages, 0, QStringLiteral("Lista książek")};
}

// Text of one page of a PDF.
QString pdfPage(const QString &path, int page)
{
    // Pages are numbered from 1; -f and -l with the same number limit pdftotext to that page, and
    // "-" sends the text to standard output.
    const QString n = QString::number(page);
    return toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-f"), n, QStringLiteral("-l"), n, path, QStringLiteral("-")});
}

// Every page of the PDF carries its own footer and, when given, the table's headings; the whole text.
QString checkPages(const QString &path, int count, const QString &heading = QString())
{
    // Gives either an error text or all pages joined; a caller looking for report lines in an
    // error text fails, and the error shows in its message.
    QString all;
    for (int i = 1; i <= count; ++i) {
        const QString text = pdfPage(path, i);
        // The footer carries the total count, e.g. page 2 of 7 must read "-- Strona 2 z 7 --".
        const QString footer = QStringLiteral("-- Strona %1 z %2 --").arg(i).arg(count);
        if (!text.contains(footer) || !text.contains(QStringLiteral("Wydruk z programu Shelvio")))
            return QStringLiteral("no footer on page %1: %2").arg(i).arg(text);
        // With the default empty heading, QString::contains is true, so only the footers are
        // checked.
        if (!text.contains(heading))
            return QStringLiteral("no headings on page %1: %2").arg(i).arg(text);
        all += text;
    }
    return all;
}

bool landscapePdf(const QString &path)
{
    // pdfinfo reports "Page size: W x H"; the page counts as landscape only when W is greater than
    // H, and as false when the line is missing.
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)"))
                       .match(toolOutput(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() && m.captured(1).toDouble() > m.captured(2).toDouble();
}

QByteArray head(const QString &path)
{
    QFile f(path);
    // Eight bytes cover both expected starts, "{\rtf1" and "%PDF"; an unreadable file gives an
    // empty array, so startsWith fails.
    return f.open(QIODevice::ReadOnly) ? f.read(8) : QByteArray();
}

}

// The member dir lives for the whole run, and several tests write their PDFs into it; kopie.pdf is
// written twice within one test.
class ReportPreviewTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void zoomTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("zoom");   // 0: the error box, the zoom stays at 100
        // Rows without the "keys" prefix set the edit text at once; rows with it type key by key
        // into the focused box.
        QTest::newRow("list item") << QStringLiteral("75%") << 75;
        QTest::newRow("number") << QStringLiteral("150") << 150;
        QTest::newRow("blanks around") << QStringLiteral("  200% ") << 200;
        // The accepted range is 10 to 500 inclusive: 10 and 500 pass, 5 and 501 are refused, with
        // or without a percent sign.
        QTest::newRow("lowest") << QStringLiteral("10") << 10;
        QTest::newRow("highest") << QStringLiteral("500%") << 500;
        QTest::newRow("too small") << QStringLiteral("5") << 0;
        QTest::newRow("too small percent") << QStringLiteral("5%") << 0;
        QTest::newRow("too large") << QStringLiteral("501") << 0;
        QTest::newRow("not a number") << QStringLiteral("abc") << 0;
        QTest::newRow("empty") << QString() << 0;
        // Blanks around the value are dropped, as "  200% " shows, but a blank between the number
        // and the percent sign is refused.
        QTest::newRow("blank before percent") << QStringLiteral("150 %") << 0;
        // Typed key by key into the focused box, a scale is taken as typed: the list does not complete it.
        QTest::newRow("keys: 20, not 200") << QStringLiteral("20") << 20;
        // Key by key, "5" stays "5" and is refused; if the list completed it to "50%" it would be
        // accepted.
        QTest::newRow("keys: 5, not 50") << QStringLiteral("5") << 0;
        QTest::newRow("keys: 150") << QStringLiteral("150") << 150;
        QTest::newRow("keys: 501") << QStringLiteral("501") << 0;
        QTest::newRow("keys: abc") << QStringLiteral("abc") << 0;
    }

    void zoomTyped()
    {
        QFETCH(QString, typed);
        QFETCH(int, zoom);
        TfrmPreview form;
        // Each row starts from a fresh form at the initial scale of 100.
        form.WczytajRaport(report(200));
        ScriptedPrompts prompts;
        QString error;
        if (zoom == 0) {
            // A refusal must raise the dialog named BladSkali; the handler records title, text and
            // icon as "title|text|icon", then dismisses it with Ok.
            prompts.expectDialog(QStringLiteral("BladSkali"), [&error](QDialog &dialog) {
                auto &box = static_cast<QMessageBox &>(dialog);
                error = QStringLiteral("%1|%2|%3").arg(box.windowTitle(), box.text()).arg(int(box.icon()));
                box.button(QMessageBox::Ok)->click();
            });
        }
        // The data tag alone chooses between typing into the focused box and setting the text
        // directly.
        if (QByteArray(QTest::currentDataTag()).startsWith("keys")) {
            form.show();
            // Keyboard focus, and with it completion, needs an active window.
            QVERIFY(QTest::qWaitForWindowActive(&form));
            form.cmb->setFocus();   // the list completes only what is typed into the focused box
            QTRY_VERIFY(form.cmb->lineEdit()->hasFocus());
            // Cleared so the typed keys replace the text the box already shows instead of being
            // added to it.
            form.cmb->lineEdit()->clear();
            QTest::keyClicks(form.cmb->lineEdit(), typed);
            // Before Return the box must hold exactly what was typed, proving nothing was
            // completed.
            QCOMPARE(form.cmb->currentText(), typed);
            QTest::keyClick(form.cmb->lineEdit(), Qt::Key_Return);
        } else {
            form.cmb->setEditText(typed);
            // Return on the combo box itself applies the edit text.
            QTest::keyClick(form.cmb, Qt::Key_Return);
        }
        // A refused entry leaves the scale at 100.
        QCOMPARE(form.rvpp->skala(), zoom == 0 ? 100 : zoom);
        if (zoom == 0) {
            // an error box, not a question
            QCOMPARE(error, QStringLiteral("Skala|Wpisz skale w zakresie od 10 do 500|%1").arg(int(QMessageBox::Critical)));
            // The refused text stays in the box until another report is loaded.
            QCOMPARE(form.cmb->currentText(), typed);
            // the next report shows the scale in force, not the refused text
            form.WczytajRaport(report(20));
            QCOMPARE(form.cmb->currentText(), QStringLiteral("100%"));
        } else {
            // An accepted value is shown in normal form, e.g. "  200% " becomes "200%" and "150"
            // becomes "150%".
            QCOMPARE(form.cmb->currentText(), QString::number(zoom) + QLatin1Char('%'));
        }
    }

    // A choice from the list applies at once; the two fitting choices fit the page into the view.
    void zoomChosen()
    {
        TfrmPreview form;
        // A fixed size gives a viewport that the two fitting scales can be measured against.
        form.resize(785, 608);
        form.WczytajRaport(report(200));
        ScriptedPrompts prompts;
        const int half = form.cmb->findText(QStringLiteral("50%"));
        form.cmb->setCurrentIndex(half);
        // setCurrentIndex alone does not emit activated, so the signal is sent by hand as a user's
        // choice would send it.
        emit form.cmb->activated(half);
        QCOMPARE(form.rvpp->skala(), 50);
        form.cmb->setCurrentText(QStringLiteral("Cała strona"));
        // The fitting choices are applied through UstawSkale called directly.
        form.UstawSkale();
        const int whole = form.rvpp->skala();
        const ReportPageSetup page;
        // The scaled page height must fit the viewport; e.g. a scale of 60 and a page height of
        // 1000 give 600, which must not exceed the viewport height.
        QVERIFY(whole * page.pageSize.height() / 100 <= form.rvpp->viewport()->height());
        form.cmb->setCurrentText(QStringLiteral("Szerokość strony"));
        form.UstawSkale();
        // Fitting to width must give a larger scale than fitting the whole page, and the scaled
        // width must still fit the viewport.
        QVERIFY(form.rvpp->skala() > whole);
        QVERIFY(form.rvpp->skala() * page.pageSize.width() / 100 <= form.rvpp->viewport()->width());
        // The box shows the computed number as a percent, not the name of the choice.
        QCOMPARE(form.cmb->currentText(), QString::number(form.rvpp->skala()) + QLatin1Char('%'));
    }

    // Paging, then "Drukuj bieżącą" on page 3 and "Drukuj" on a PDF printer.
    void pagingAndPrinting()
    {
        TfrmPreview form;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The form prints on this printer; the output file is set before each print.
        form.Drukarka = &printer;
        const RaportDoPodgladu raport = report(300);
        const int count = raport.Strony->pageCount();
        // At least five pages leave room to step to page 3 and to the last page.
        QVERIFY(count >= 5);
        form.WczytajRaport(raport);
        QCOMPARE(form.Label1->text(), QStringLiteral("1 z %1").arg(count));
        // The page the label names is the one at the top of the view.
        const QScrollBar *pasek = form.rvpp->verticalScrollBar();
        // The label names the page at the top of the view, so paging is checked through the scroll
        // bar.
        QCOMPARE(pasek->value(), 0);
        form.Button3->click();
        const int krok = pasek->value();
        QVERIFY(krok > 0);
        form.Button3->click();
        // Each Button3 click moves by the same step, so two clicks reach twice the first offset.
        QCOMPARE(pasek->value(), 2 * krok);
        form.Button1->click();
        QCOMPARE(pasek->value(), 0);
        // Button2 on the first page stays there: the label still reads "1 z count".
        form.Button2->click();
        QCOMPARE(form.Label1->text(), QStringLiteral("1 z %1").arg(count));
        form.Button4->click();
        // Button4 goes to the last page, and Button3 there does not move past it.
        form.Button3->click();
        QCOMPARE(form.Label1->text(), QStringLiteral("%1 z %1").arg(count));
        form.Button1->click();
        form.Button3->click();
        form.Button3->click();
        // Top, two steps forward to page 3, one back to 2, one forward, so the label must read
        // page 3.
        form.Button2->click();
        form.Button3->click();
        QCOMPARE(form.Label1->text(), QStringLiteral("3 z %1").arg(count));

        const QString one = dir.filePath(QStringLiteral("biezaca.pdf"));
        printer.setOutputFileName(one);
        // Button6 prints only the page shown; its footer still gives the report's total, e.g. "--
        // Strona 3 z 7 --".
        form.Button6->click();
        QCOMPARE(pdfPageCount(one), 1);
        const QString text = toolOutput(QStringLiteral("pdftotext"), {one, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("-- Strona 3 z %1 --").arg(count)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Wiersz raportu")));

        const QString all = dir.filePath(QStringLiteral("wszystkie.pdf"));
        printer.setOutputFileName(all);
        // Button5 prints every page, and the print job takes the report's title as its document
        // name.
        form.Button5->click();
        QCOMPARE(pdfPageCount(all), count);
        QCOMPARE(printer.docName(), QStringLiteral("Lista książek"));
    }

    void exportDispatch_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");   // empty: nothing written, the message shown
        QTest::addColumn<QByteArray>("start");
        // Both .doc and .rtf are written as RTF, starting "{\rtf1", and the chosen case of the
        // extension is kept.
        QTest::newRow("doc, mixed case") << QStringLiteral("raport.Doc") << QStringLiteral("raport.Doc") << QByteArray("{\\rtf1");
        QTest::newRow("rtf") << QStringLiteral("raport.RTF") << QStringLiteral("raport.RTF") << QByteArray("{\\rtf1");
        // An upper-case .PDF is written under a lower-case .pdf name; only the last dot counts, as
        // "raport.1.pdf" shows.
        QTest::newRow("pdf, upper case") << QStringLiteral("raport.PDF") << QStringLiteral("raport.pdf") << QByteArray("%PDF");
        QTest::newRow("pdf, dots in the name") << QStringLiteral("raport.1.pdf") << QStringLiteral("raport.1.pdf") << QByteArray("%PDF");
        // Any other extension, or none, is refused with a message and nothing is written.
        QTest::newRow("other") << QStringLiteral("raport.txt") << QString() << QByteArray();
        QTest::newRow("no extension") << QStringLiteral("raport") << QString() << QByteArray();
    }

    void exportDispatch()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(QByteArray, start);
        QTemporaryDir out;
        TfrmPreview form;
        form.WczytajRaport(report(120));
        ScriptedPrompts prompts;
        RecordingShell shell;
        // The picker answer is queued before the click so Button7 finds it when it asks.
        prompts.expectSaveFile(out.filePath(chosen));
        if (written.isEmpty())
            prompts.expectMessage(QStringLiteral("Raport można zapisać tylko do formatu RTF, DOC lub PDF"));
        form.Button7->click();

        // QList::value gives a default FileChoice when the picker was never used, so the
        // comparisons fail instead of reading out of range.
        const FileChoice &choice = prompts.fileChoices.value(0);
        QCOMPARE(choice.title, QStringLiteral("Eksport to pliku DOC lub PDF"));
        QCOMPARE(choice.defaultSuffix, QStringLiteral("pdf"));
        QCOMPARE(choice.filter, QStringLiteral("Pliki (*.pdf; *.doc)|*.pdf; *.doc|Plik (*.doc)|*.doc|Plik (*.pdf)|*.pdf"));
        if (written.isEmpty()) {
            // A refused name opens nothing and leaves the folder empty.
            QVERIFY(shell.opened.isEmpty());
            QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
        } else {
            // A written file is opened exactly once, and it is the only file in the folder.
            QCOMPARE(shell.opened, QStringList{out.filePath(written)});
            QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{written});
            QVERIFY(head(out.filePath(written)).startsWith(start));
        }
    }

    // A cancelled picker does nothing; a failed write shows why, leaves no file and opens nothing.
    void exportCancelledOrFailing_data()
    {
        QTest::addColumn<QString>("chosen");
        // An empty path stands for a cancelled picker, so no message is expected.
        QTest::newRow("cancelled") << QString();
        // The subfolder "brak" is never created, so the write cannot succeed.
        QTest::newRow("rtf into a missing folder") << QStringLiteral("brak/raport.doc");
        QTest::newRow("pdf into a missing folder") << QStringLiteral("brak/raport.pdf");
    }

    void exportCancelledOrFailing()
    {
        QFETCH(QString, chosen);
        QTemporaryDir out;
        TfrmPreview form;
        form.WczytajRaport(report(120));
        ScriptedPrompts prompts;
        RecordingShell shell;
        prompts.expectSaveFile(chosen.isEmpty() ? QString() : out.filePath(chosen));
        if (!chosen.isEmpty())
            prompts.expectMessage(QStringLiteral("Nie udało się zapisać raportu do pliku *"));
        form.Button7->click();
        QVERIFY(shell.opened.isEmpty());
        // Not even the missing subfolder may appear: no entries at all.
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // The document form's PokazPodglad ends in the preview, on the first page of the report; "Drukarka"
    // closes it.
    void reportEndsInPreview()
    {
        // The global forms must exist before FormCreateWydruk is used; they are destroyed at the
        // end.
        UtworzFormularze();
        FormCreateWydruk->TytulRaportu = QStringLiteral("Statystyka");
        RaportStatystyka p;
        p.Tytul = QStringLiteral("Zestawienie");
        ListaGrup grupy(3);
        for (int i = 0; i < 3; ++i)
            grupy[i].Klucz = QStringLiteral("Autor %1").arg(i);
        // Three groups make a statistics report that fits on one page, as the label check below
        // expects.
        FormCreateWydruk->TworzStatystyke(&p, &grupy);
        ScriptedPrompts prompts;
        QString label;
        // The handler runs while the preview is open, records the page label and closes the
        // preview with SpeedButton1.
        prompts.expectDialog(QStringLiteral("frmPreview"), [&](QDialog &dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Podgląd wydruku"));
            label = frmPreview->Label1->text();
            QCOMPARE(frmPreview->TytulRaportu, QStringLiteral("Statystyka"));
            dialog.findChild<QAbstractButton *>(QStringLiteral("SpeedButton1"))->click();
        });
        // PokazPodglad gives true when the preview was shown and closed.
        QVERIFY(FormCreateWydruk->PokazPodglad(0));
        QCOMPARE(label, QStringLiteral("1 z 1"));
        // The preview must be hidden once the handler's button has closed it.
        QVERIFY(!frmPreview->isVisible());
        ZniszczFormularze();
    }

    // Before any printer is chosen "Drukuj" says why it failed and where a printer is chosen; the next print,
    // on a PDF file, works.
    void printAfterAFailedPrint()
    {
        TfrmPreview form;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);   // no file: it cannot start
        form.Drukarka = &printer;
        const RaportDoPodgladu raport = report(120);
        form.WczytajRaport(raport);
        ScriptedPrompts prompts;
        // The message gives both the reason and where a printer is chosen.
        prompts.expectMessage(QStringLiteral("Nie udało się wydrukować raportu. Nie wybrano drukarki. Drukarkę wybiera się "
                                             "przyciskiem „Drukarki” w oknie raportu."));
        form.Button5->click();
        // The expected message has been shown, and no other prompt is left waiting.
        QCOMPARE(prompts.pending(), 0);
        // The failed start must not leave the printer active, or the next print could not begin.
        QVERIFY(printer.printerState() != QPrinter::Active);

        const QString path = dir.filePath(QStringLiteral("po_bledzie.pdf"));
        printer.setOutputFileName(path);
        // The same form and printer are used for the second print, now with an output file.
        QCOMPARE(printer.outputFileName(), path);
        form.Button5->click();
        // The print after the failure holds every page of the report.
        QCOMPARE(pdfPageCount(path), raport.Strony->pageCount());
    }

    // A print to a file that cannot be written says why, reports no success and leaves no damaged file: the
    // file that was there stays as it was.
    void printToAFileThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<qint64>("limit");     // file-size limit of the process, 0 for none
        QTest::addColumn<QByteArray>("before"); // what the target held
        // Writes to /dev/full fail for lack of space; an absolute target is used as it is.
        QTest::newRow("/dev/full") << QStringLiteral("/dev/full") << qint64(0) << QByteArray();
        // The test relies on the PDF of a 300-line report being larger than this limit.
        QTest::newRow("file-size limit, new file") << QStringLiteral("nowy.pdf") << qint64(4000) << QByteArray();
        // A file already holding "stary" must come through the failed print unchanged.
        QTest::newRow("file-size limit, old file") << QStringLiteral("stary.pdf") << qint64(4000) << QByteArray("stary");
    }

    void printToAFileThatCannotBeWritten()
    {
        QFETCH(QString, target);
        QFETCH(qint64, limit);
        QFETCH(QByteArray, before);
        QTemporaryDir out;
        // Relative targets go into this row's own temporary folder.
        const QString path = target.startsWith(u'/') ? target : out.filePath(target);
        if (!before.isEmpty()) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(before);
        }
        TfrmPreview form;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        form.Drukarka = &printer;
        form.WczytajRaport(report(300));
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Nie udało się wydrukować raportu. *"));
        {
            // The limit object is scoped to this block so it ends right after the click, and the
            // file checks below run outside it.
            std::optional<FileSizeLimit> size;
            if (limit > 0) {
                size.emplace(limit);
                QVERIFY(size->active());
            }
            form.Button5->click();
        }
        QCOMPARE(prompts.pending(), 0);
        // The message must carry a reason: more than five characters past the fixed start.
        QVERIFY2(prompts.shown.value(0).size() > QStringLiteral("Nie udało się wydrukować raportu. ").size() + 5,
                 qPrintable(prompts.shown.value(0)));
        // /dev/full has no folder to check.
        if (target.startsWith(u'/'))
            return;
        if (before.isEmpty()) {
            // A new target must leave no file behind, not even a partial one.
            QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        } else {
            // The old file must be the only entry, and its bytes must be unchanged.
            QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{target});
            QFile old(path);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), before);
        }
    }

    // What the printer dialog offers is what is printed: the page range for "Drukuj", the copies collated or
    // not, the last page first.
    void printHonoursCopiesRangeAndOrder_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("pages");
        // With range 2 to 3, three collated copies print 2,3,2,3,2,3; three uncollated copies
        // print 2,2,2,3,3,3.
        QTest::newRow("3 copies collated") << 3 << true << false << 2 << 3 << QList<int>{2, 3, 2, 3, 2, 3};
        QTest::newRow("3 copies not collated") << 3 << false << false << 2 << 3 << QList<int>{2, 2, 2, 3, 3, 3};
        QTest::newRow("reverse order") << 1 << true << true << 1 << 3 << QList<int>{3, 2, 1};
        // Range 4 to 5 with two copies, collated and reversed, prints 5,4,5,4.
        QTest::newRow("2 copies reversed") << 2 << true << true << 4 << 5 << QList<int>{5, 4, 5, 4};
    }

    void printHonoursCopiesRangeAndOrder()
    {
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(bool, reverse);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, pages);
        TfrmPreview form;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = dir.filePath(QStringLiteral("kopie.pdf"));
        printer.setOutputFileName(path);
        // what the dialog sets when accepted
        printer.setCopyCount(copies);
        printer.setCollateCopies(collate);
        printer.setPageOrder(reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(from, to);
        form.Drukarka = &printer;
        form.WczytajRaport(report(300));
        form.Button5->click();
        // The total is read from the form after the print; it appears in every footer.
        const int count = form.Strony->pageCount();
        // The PDF must hold exactly the listed pages, and each footer is checked in order.
        QCOMPARE(pdfPageCount(path), int(pages.size()));
        for (int i = 0; i < pages.size(); ++i)
            QVERIFY2(pdfPage(path, i + 1).contains(QStringLiteral("-- Strona %1 z %2 --").arg(pages[i]).arg(count)),
                     qPrintable(QString::number(i + 1)));
        // the choice stays for the next print; "Drukuj bieżącą" prints the page shown, in every copy
        QCOMPARE(printer.copyCount(), copies);
        form.Button4->click();
        // Button4 goes to the last page; Button6 then rewrites kopie.pdf with one page per copy,
        // each that last page.
        form.Button6->click();
        QCOMPARE(pdfPageCount(path), copies);
        QVERIFY(pdfPage(path, copies).contains(QStringLiteral("-- Strona %1 z %1 --").arg(count)));
    }

    // Pages laid out for portrait paper and a printer turned to landscape in between: the report is laid out
    // again for the printer's paper, shown so, and printed whole with a footer on every page.
    void printingLaysOutForThePrintersPaper()
    {
        TfrmPreview form;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The printer is turned before the report, which was laid out for portrait, is loaded.
        printer.setPageOrientation(QPageLayout::Landscape);
        form.Drukarka = &printer;
        const RaportDoPodgladu raport = report(300);
        form.WczytajRaport(raport);
        // Moves to page 2 so the test can check where the view lands after the new layout.
        form.Button3->click();
        const QString path = dir.filePath(QStringLiteral("poziomo.pdf"));
        printer.setOutputFileName(path);
        form.Button5->click();

        QVERIFY(landscapePdf(path));
        const int count = pdfPageCount(path);
        // Landscape pages hold fewer lines, so the new layout has more pages than the portrait
        // one.
        QVERIFY(count > raport.Strony->pageCount());
        // The preview now shows the new layout: the same page count, and pages wider than tall.
        QCOMPARE(form.rvpp->liczbaStron(), count);
        QVERIFY(form.Strony->setup().pageSize.width() > form.Strony->setup().pageSize.height());
        const QString text = checkPages(path, count);
        for (int i = 0; i < 300; ++i)
            QVERIFY2(text.contains(QStringLiteral("Wiersz raportu %1\n").arg(i)), qPrintable(QString::number(i)));
        // the page shown stays on what it began with
        QVERIFY(form.Label1->text().startsWith(QStringLiteral("2 z ")) || form.Label1->text().startsWith(QStringLiteral("3 z ")));
    }

    // "Drukarki" leaves the printer in landscape; the detailed report and the statistics turn it to portrait,
    // the list report keeps it (so a list report after a detailed one is portrait too). Each is printed from its preview and read back: every page whole, its
    // footer, the last line of a long note. The preview shows the normal cursor.
    void printingAfterEachReportOnALandscapePrinter()
    {
        UtworzFormularze();
        TObiektyQZ &katalog = *Ksiegozbior.Kolekcja;
        // The catalogue is emptied first so only the objects added here are printed.
        katalog.WyczyscObiekty();
        QStringList uwagi;
        for (int i = 1; i <= 150; ++i)
            uwagi << QStringLiteral("Linia uwag %1").arg(i);
        // Object 1 gets a text of 150 lines joined with CRLF; its last line must survive the
        // print.
        TestSupport::dodaj(katalog, 1, {{2, QStringLiteral("Książka z długimi uwagami")}, {31, uwagi.join(QStringLiteral("\r\n"))}});
        for (int i = 2; i <= 120; ++i)
            TestSupport::dodaj(katalog, i, {{2, QStringLiteral("Tytuł %1").arg(i)}, {4, QStringLiteral("Autor")}});
        // The printer shared by the report forms; every print in this test goes through it.
        QPrinter &printer = RaportyWspolne::Drukarka();
        printer.setOutputFormat(QPrinter::PdfFormat);
        ScriptedPrompts prompts;

        // One report to print: how to start it, whether landscape is chosen first, the expected
        // orientation, the lines that must appear, and the heading repeated on every page.
        struct Wydruk {
            QString name;
            std::function<void()> generate;
            bool chooseLandscape;   // "Drukarki" used before it
            bool landscape;
            QStringList lines;
            QString heading;
        };
        QStringList tytuly;
        for (int i = 2; i <= 120; ++i)
            tytuly << QStringLiteral("Tytuł %1").arg(i);
        const auto lista = [] {
            FormRaportListaObiektow->PrzygotujRaport(0, QString());
            FormRaportListaObiektow->BitBtnRaportLista->click();
        };
        // Order matters: the second entry chooses no landscape and relies on the printer that the
        // detailed report turned to portrait.
        const QList<Wydruk> wydruki{
            {QStringLiteral("szczegolowy"), [] {
                 FormRaportOsobySzczegoly->RadioButtonZbiorczyDlaWybranej->setChecked(true);
                 FormRaportOsobySzczegoly->BitBtn2->click();
             }, true, false, uwagi, QString()},
            // the printer stays as the detailed report turned it
            {QStringLiteral("lista po szczegolowym"), lista, false, false, tytuly, QStringLiteral("LP")},
            {QStringLiteral("statystyka"), [] { FormRaportStatystyka->BitBtn2->click(); }, true, false, tytuly,
             QStringLiteral("Nazwa")},
            {QStringLiteral("lista"), lista, true, true, tytuly, QStringLiteral("LP")},
        };
        for (const Wydruk &w : wydruki) {
            if (w.chooseLandscape) {
                // what "Drukarki" leaves when landscape is chosen
                printer.setPageOrientation(QPageLayout::Landscape);
                // FormCreateWydruk keeps its own copy of the layout, so it is set together with
                // the printer.
                FormCreateWydruk->UkladStrony = printer.pageLayout();
            }
            const QString path = dir.filePath(w.name + QStringLiteral(".pdf"));
            printer.setOutputFileName(path);
            int shown = 0;
            bool hourglass = true;
            // While the preview is open, the handler records its page count and whether an
            // override cursor is set, prints with Button5 and closes the preview.
            prompts.expectDialog(QStringLiteral("frmPreview"), [&](QDialog &dialog) {
                shown = frmPreview->rvpp->liczbaStron();
                hourglass = QGuiApplication::overrideCursor() != nullptr;
                frmPreview->Button5->click();
                dialog.reject();
            });
            w.generate();
            QCOMPARE(prompts.pending(), 0);
            QVERIFY2(!hourglass, "the hourglass stays over the preview");
            QVERIFY(!QGuiApplication::overrideCursor());
            QCOMPARE(landscapePdf(path), w.landscape);
            // The PDF must hold exactly as many pages as the preview showed, and more than one.
            QCOMPARE(pdfPageCount(path), shown);
            QVERIFY(shown > 1);
            const QString text = checkPages(path, shown, w.heading);
            for (const QString &line : w.lines)
                QVERIFY2(text.contains(QRegularExpression(QRegularExpression::escape(line) + QStringLiteral("\\b"))),
                         qPrintable(w.name + QStringLiteral(": ") + line));
        }
        ZniszczFormularze();
        // The catalogue is cleared after the forms are gone, so later tests start empty.
        katalog.WyczyscObiekty();
    }

    // The export's progress does not widen the window: it keeps its size after the first PDF and after more.
    void exportKeepsTheWindowSize()
    {
        TfrmPreview form;
        form.WczytajRaport(report(120));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QSize before = form.size();
        for (int i = 0; i < 2; ++i) {
            // EksportujPDF is called directly, twice, to catch a window that grows only after the
            // first export.
            QVERIFY(form.EksportujPDF(dir.filePath(QStringLiteral("rozmiar%1.pdf").arg(i)), false));
            // Pending events are handled first so any resize would already show.
            QCoreApplication::processEvents();
            QCOMPARE(form.size(), before);
        }
    }

    // Without a report nothing is asked.
    void exportWithoutReport()
    {
        TfrmPreview form;
        ScriptedPrompts prompts;
        // With no report loaded, Button7 must not open the picker or any message.
        form.Button7->click();
        QVERIFY(prompts.shown.isEmpty());
    }
};

SHELVIO_TEST_MAIN_GUI(ReportPreviewTest)
#include "report_preview_test.moc"
