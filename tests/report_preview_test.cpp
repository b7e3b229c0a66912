#include "mainwindow/Formularze.h"
#include "reports/TfrmPreview.h"
#include "reports/WidokStron.h"
#include "reports/document/TFormCreateWydruk.h"
#include "support/RecordingShell.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPageCount(const QString &path)
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A report of a few A4 pages, handed over as PokazPodglad hands it.
RaportDoPodgladu report(int lines)
{
    auto doc = std::make_shared<ReportDocument>();
    for (int i = 0; i < lines; ++i)
        doc->body.addParagraph(QStringLiteral("Wiersz raportu %1").arg(i), 0, 2);
    auto pages = std::make_shared<const ReportPages>(doc, ReportPageSetup());
    return {doc, pages, 0, QStringLiteral("Lista książek")};
}

QByteArray head(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(8) : QByteArray();
}

}

class ReportPreviewTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void zoomTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("zoom");   // 0: the error box, the zoom stays at 100
        QTest::newRow("list item") << QStringLiteral("75%") << 75;
        QTest::newRow("number") << QStringLiteral("150") << 150;
        QTest::newRow("blanks around") << QStringLiteral("  200% ") << 200;
        QTest::newRow("lowest") << QStringLiteral("10") << 10;
        QTest::newRow("highest") << QStringLiteral("500%") << 500;
        QTest::newRow("too small") << QStringLiteral("5") << 0;
        QTest::newRow("too small percent") << QStringLiteral("5%") << 0;
        QTest::newRow("too large") << QStringLiteral("501") << 0;
        QTest::newRow("not a number") << QStringLiteral("abc") << 0;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("blank before percent") << QStringLiteral("150 %") << 0;
    }

    void zoomTyped()
    {
        QFETCH(QString, typed);
        QFETCH(int, zoom);
        TfrmPreview form;
        form.WczytajRaport(report(200));
        ScriptedPrompts prompts;
        if (zoom == 0)
            prompts.expectQuestion(QStringLiteral("Wpisz skale w zakresie od 10 do 500"), QMessageBox::Ok);
        form.cmb->setEditText(typed);
        QTest::keyClick(form.cmb, Qt::Key_Return);
        QCOMPARE(form.rvpp->skala(), zoom == 0 ? 100 : zoom);
        if (zoom == 0) {
            QCOMPARE(prompts.questionTitles, QStringList{QStringLiteral("Skala")});
            QCOMPARE(form.cmb->currentText(), typed);
        } else {
            QCOMPARE(form.cmb->currentText(), QString::number(zoom) + QLatin1Char('%'));
        }
    }

    // A choice from the list applies at once; the two fitting choices fit the page into the view.
    void zoomChosen()
    {
        TfrmPreview form;
        form.resize(785, 608);
        form.WczytajRaport(report(200));
        ScriptedPrompts prompts;
        const int half = form.cmb->findText(QStringLiteral("50%"));
        form.cmb->setCurrentIndex(half);
        emit form.cmb->activated(half);
        QCOMPARE(form.rvpp->skala(), 50);
        form.cmb->setCurrentText(QStringLiteral("Cała strona"));
        form.UstawSkale();
        const int whole = form.rvpp->skala();
        const ReportPageSetup page;
        QVERIFY(whole * page.pageSize.height() / 100 <= form.rvpp->viewport()->height());
        form.cmb->setCurrentText(QStringLiteral("Szerokość strony"));
        form.UstawSkale();
        QVERIFY(form.rvpp->skala() > whole);
        QVERIFY(form.rvpp->skala() * page.pageSize.width() / 100 <= form.rvpp->viewport()->width());
        QCOMPARE(form.cmb->currentText(), QString::number(form.rvpp->skala()) + QLatin1Char('%'));
    }

    // Paging, then "Drukuj bieżącą" on page 3 and "Drukuj" on a PDF printer.
    void pagingAndPrinting()
    {
        TfrmPreview form;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        form.Drukarka = &printer;
        const RaportDoPodgladu raport = report(300);
        const int count = raport.Strony->pageCount();
        QVERIFY(count >= 5);
        form.WczytajRaport(raport);
        QCOMPARE(form.Label1->text(), QStringLiteral("1 z %1").arg(count));
        form.Button2->click();
        QCOMPARE(form.Label1->text(), QStringLiteral("1 z %1").arg(count));
        form.Button4->click();
        form.Button3->click();
        QCOMPARE(form.Label1->text(), QStringLiteral("%1 z %1").arg(count));
        form.Button1->click();
        form.Button3->click();
        form.Button3->click();
        form.Button2->click();
        form.Button3->click();
        QCOMPARE(form.Label1->text(), QStringLiteral("3 z %1").arg(count));

        const QString one = dir.filePath(QStringLiteral("biezaca.pdf"));
        printer.setOutputFileName(one);
        form.Button6->click();
        QCOMPARE(pdfPageCount(one), 1);
        const QString text = run(QStringLiteral("pdftotext"), {one, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("-- Strona 3 z %1 --").arg(count)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Wiersz raportu")));

        const QString all = dir.filePath(QStringLiteral("wszystkie.pdf"));
        printer.setOutputFileName(all);
        form.Button5->click();
        QCOMPARE(pdfPageCount(all), count);
        QCOMPARE(printer.docName(), QStringLiteral("Lista książek"));
    }

    void exportDispatch_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");   // empty: nothing written, the message shown
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("doc, mixed case") << QStringLiteral("raport.Doc") << QStringLiteral("raport.Doc") << QByteArray("{\\rtf1");
        QTest::newRow("rtf") << QStringLiteral("raport.RTF") << QStringLiteral("raport.RTF") << QByteArray("{\\rtf1");
        QTest::newRow("pdf, upper case") << QStringLiteral("raport.PDF") << QStringLiteral("raport.pdf") << QByteArray("%PDF");
        QTest::newRow("pdf, dots in the name") << QStringLiteral("raport.1.pdf") << QStringLiteral("raport.1.pdf") << QByteArray("%PDF");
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
        prompts.expectSaveFile(out.filePath(chosen));
        if (written.isEmpty())
            prompts.expectMessage(QStringLiteral("Raport można zapisać tylko do formatu RTF, DOC lub PDF"));
        form.Button7->click();

        const FileChoice &choice = prompts.fileChoices.value(0);
        QCOMPARE(choice.title, QStringLiteral("Eksport to pliku DOC lub PDF"));
        QCOMPARE(choice.defaultSuffix, QStringLiteral("pdf"));
        QCOMPARE(choice.filter, QStringLiteral("Pliki (*.pdf; *.doc)|*.pdf; *.doc|Plik (*.doc)|*.doc|Plik (*.pdf)|*.pdf"));
        if (written.isEmpty()) {
            QVERIFY(shell.opened.isEmpty());
            QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
        } else {
            QCOMPARE(shell.opened, QStringList{out.filePath(written)});
            QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{written});
            QVERIFY(head(out.filePath(written)).startsWith(start));
        }
    }

    // A cancelled picker does nothing; a failed write shows why, leaves no file and opens nothing.
    void exportCancelledOrFailing_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("cancelled") << QString();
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
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // The document form's PokazPodglad ends in the preview, on the first page of the report; "Drukarka"
    // closes it.
    void reportEndsInPreview()
    {
        UtworzFormularze();
        FormCreateWydruk->TytulRaportu = QStringLiteral("Statystyka");
        RaportStatystyka p;
        p.Tytul = QStringLiteral("Zestawienie");
        ListaGrup grupy(3);
        for (int i = 0; i < 3; ++i)
            grupy[i].Klucz = QStringLiteral("Autor %1").arg(i);
        FormCreateWydruk->TworzStatystyke(&p, &grupy);
        ScriptedPrompts prompts;
        QString label;
        prompts.expectDialog(QStringLiteral("frmPreview"), [&](QDialog &dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Podgląd wydruku"));
            label = frmPreview->Label1->text();
            QCOMPARE(frmPreview->TytulRaportu, QStringLiteral("Statystyka"));
            dialog.findChild<QAbstractButton *>(QStringLiteral("SpeedButton1"))->click();
        });
        QVERIFY(FormCreateWydruk->PokazPodglad(0));
        QCOMPARE(label, QStringLiteral("1 z 1"));
        QVERIFY(!frmPreview->isVisible());
        ZniszczFormularze();
    }

    // Without a report nothing is asked.
    void exportWithoutReport()
    {
        TfrmPreview form;
        ScriptedPrompts prompts;
        form.Button7->click();
        QVERIFY(prompts.shown.isEmpty());
    }
};

SHELVIO_TEST_MAIN_GUI(ReportPreviewTest)
#include "report_preview_test.moc"
