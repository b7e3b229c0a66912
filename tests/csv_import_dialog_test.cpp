/*
 * Exercises the CSV import dialog end to end on the global catalogue: choosing a file through
 * ScriptedPrompts, the list that maps header fields to attributes, the separator combo, the import
 * button and its closing message. Each test opens the dialog with PrzygotujImport and picks a file
 * written into the shared temporary folder. It then maps columns by hand or with Button1's
 * automapping, clicks BitBtn1 and checks the books added. The helpers at the top read the mapping
 * list as text and drive the combos and rows as a user would. init empties the catalogue and
 * cleanup restores the clock and the Czekanie hook, so no test leaks state into the next.
 */
#include "core/ImportCSV.h"
#include "core/Zmienneglobalne.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "platform/Clock.h"
#include "platform/LabelledCombo.h"
#include "platform/LabelledEdit.h"
#include "reports/TFormImportCSV.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Shorthand for the global catalogue that every test reads and resets.
TObiektyQZ &katalog()
{
    return *Ksiegozbior.Kolekcja;
}

// The mapping list as "name:shown field:ID" rows, with '+' before checked rows.
QStringList mapowanie(const TFormImportCSV &okno)
{
    QStringList wiersze;
    // Column 0 holds the file's header text, column 1 the attribute name shown and column 2 its
    // ID; for example, a checked Tytul row mapped to attribute 2 reads "+Tytul:Tytuł:2".
    for (int i = 0; i < okno.ListViewPola->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *w = okno.ListViewPola->topLevelItem(i);
        wiersze.append((w->checkState(0) == Qt::Checked ? QStringLiteral("+") : QString()) + w->text(0)
                       + QLatin1Char(':') + w->text(1) + QLatin1Char(':') + w->text(2));
    }
    return wiersze;
}

void wybierzSeparator(TFormImportCSV &okno, const QString &separator)
{
    QComboBox *combo = okno.AdvComboBoxSep->comboBox();
    combo->setCurrentText(separator);
    // setCurrentText does not emit activated, the user-choice signal, so it is emitted by hand to
    // make the dialog react as it would to a pick.
    emit combo->activated(combo->currentIndex());
}

void wybierzPole(TFormImportCSV &okno, int id)
{
    QComboBox *combo = okno.AdvComboBoxPole->comboBox();
    // Combo items carry the attribute ID as data; an ID that is not present gives index -1 and an
    // empty choice.
    combo->setCurrentIndex(combo->findData(id));
    emit combo->activated(combo->currentIndex());
}

void kliknijWiersz(TFormImportCSV &okno, int wiersz)
{
    QTreeWidget *lista = okno.ListViewPola;
    // The row's rectangle only matches the screen once the dialog is shown and laid out, so the
    // callers show the window first.
    const QRect obszar = lista->visualItemRect(lista->topLevelItem(wiersz));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, QPoint(obszar.center().x(), obszar.center().y()));
}

}

class CsvImportDialogTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_katalog;

    QString plik(const QString &nazwa, const QByteArray &bajty)
    {
        const QString sciezka = m_katalog.filePath(nazwa);
        // WriteOnly truncates, so calling again with the same name replaces the content; the tests
        // use this to change a file after it was read.
        QFile f(sciezka);
        // A failed or short write stops the run with qFatal, so no test goes on to check a file
        // other than the one it asked for.
        if (!f.open(QIODevice::WriteOnly) || f.write(bajty) != bajty.size())
            qFatal("cannot write %s", qPrintable(sciezka));
        return sciezka;
    }

    // Chooses the file through the name field's button, as the user does.
    void wybierzPlik(TFormImportCSV &okno, ScriptedPrompts &prompts, const QString &sciezka)
    {
        // Queued before the click because the button asks ScriptedPrompts for the path during the
        // click.
        prompts.expectOpenFile(sciezka);
        okno.CSVFileNameButton->click();
    }

private slots:
    void init()
    {
        katalog().WyczyscObiekty();
        // Resetting OstatniNumer and the change flag keeps book counts and CzyZmieniona checks
        // independent of earlier tests.
        katalog().OstatniNumer = 0;
        katalog().UstawZmiane(false);
    }

    void cleanup()
    {
        // Runs even after a failed check, so a fixed time or a Czekanie hook set mid-test never
        // reaches the next test.
        Clock::setNow({});
        katalog().Czekanie = nullptr;
    }

    void headerMappingAndSeparatorChange()
    {
        ScriptedPrompts prompts;
        TFormImportCSV okno;
        okno.PrzygotujImport(0, QString());
        // Defaults on first opening: a semicolon separator, one combo entry per attribute, and
        // Własne ID preselected.
        QCOMPARE(okno.AdvComboBoxSep->text(), QStringLiteral(";"));
        QCOMPARE(okno.AdvComboBoxPole->comboBox()->count(), katalog().LiczbaAtrybutow());
        QCOMPARE(okno.AdvComboBoxPole->text(), QStringLiteral("Własne ID"));

        wybierzPlik(okno, prompts, plik(QStringLiteral("a.csv"), "\"LP\";Tytul;Miejsce;Inne,pole\r\n\"1\";A;B;C\r\n"));
        QCOMPARE(prompts.fileChoices.last().title, QStringLiteral("Otwórz pliki z danymi w formacie CSV"));
        QCOMPARE(prompts.fileChoices.last().filter, QStringLiteral("Pliki CSV |*.csv"));
        // Rows come straight from the header with quotes removed, all unchecked and unmapped.
        QCOMPARE(mapowanie(okno), (QStringList{"LP:-:", "Tytul:-:", "Miejsce:-:", "Inne,pole:-:"}));

        okno.Button1->click();
        // Automapping maps only the headers it recognises, Tytul to 2 and Miejsce to 40, and
        // leaves LP and Inne,pole as they were.
        QCOMPARE(mapowanie(okno), (QStringList{"LP:-:", "+Tytul:Tytuł:2", "+Miejsce:Miejsce:40", "Inne,pole:-:"}));

        wybierzSeparator(okno, QStringLiteral(","));
        // Splitting on a comma instead turns the header into two rows and drops the automapping.
        QCOMPARE(mapowanie(okno), (QStringList{"LP;Tytul;Miejsce;Inne:-:", "pole:-:"}));
        wybierzSeparator(okno, QStringLiteral(";"));
        // Switching back to a semicolon restores the rows but not their mapping.
        QCOMPARE(mapowanie(okno).at(1), QStringLiteral("Tytul:-:"));

        // A new opening forgets the file and the mapping, but keeps the separator.
        wybierzSeparator(okno, QStringLiteral(","));
        okno.PrzygotujImport(0, QString());
        QVERIFY(okno.CSVFileName->text().isEmpty());
        QCOMPARE(okno.ListViewPola->topLevelItemCount(), 0);
        QCOMPARE(okno.AdvComboBoxSep->text(), QStringLiteral(","));
    }

    // The chosen file is read and decoded once, under the wait cursor (aside from the window's thread when the
    // program waits so): a change of the separator splits the header of the text kept, also when the file has
    // changed or gone since; choosing the file again reads it anew, and so does the next opening.
    void separatorChangeSplitsTheTextKept_data()
    {
        QTest::addColumn<bool>("obok");
        QTest::newRow("on the calling thread") << false;
        QTest::newRow("aside") << true;
    }

    void separatorChangeSplitsTheTextKept()
    {
        QFETCH(bool, obok);
        ScriptedPrompts prompts;
        TFormImportCSV okno;
        okno.PrzygotujImport(0, QString());
        okno.show();
        QList<int> kursory;
        // Returns the override cursor's shape, or -1 when none is set.
        const auto kursor = [] {
            const QCursor *c = QGuiApplication::overrideCursor();
            return c ? int(c->shape()) : -1;
        };
        // Rows are inserted while the chosen text is being split, so each recording shows the
        // cursor at that moment.
        connect(okno.ListViewPola->model(), &QAbstractItemModel::rowsAboutToBeInserted, this,
                [&] { kursory << kursor(); });
        if (obok)
            katalog().Czekanie = [&] { kursory << kursor(); };

        const QString sciezka = plik(QStringLiteral("d.csv"), "Tytuł;Autor,Rok\r\nA;B,1\r\n");
        wybierzPlik(okno, prompts, sciezka);
        QCOMPARE(mapowanie(okno), (QStringList{"Tytuł:-:", "Autor,Rok:-:"}));
        // The file is deleted before the separator change, so the new rows can only come from the
        // text already kept.
        QVERIFY(QFile::remove(sciezka));
        wybierzSeparator(okno, QStringLiteral(","));
        QCOMPARE(mapowanie(okno), (QStringList{"Tytuł;Autor:-:", "Rok:-:"}));
        // A new header written to the same path is likewise ignored by the separator change that
        // follows.
        plik(QStringLiteral("d.csv"), "Nowy;Naglowek,pliku\r\n");
        wybierzSeparator(okno, QStringLiteral(";"));
        QCOMPARE(mapowanie(okno), (QStringList{"Tytuł:-:", "Autor,Rok:-:"}));

        wybierzPlik(okno, prompts, sciezka);
        QCOMPARE(mapowanie(okno), (QStringList{"Nowy:-:", "Naglowek,pliku:-:"}));
        okno.PrzygotujImport(0, QString());
        plik(QStringLiteral("d.csv"), "Inny;naglowek\r\n");
        wybierzPlik(okno, prompts, sciezka);
        QCOMPARE(mapowanie(okno), (QStringList{"Inny:-:", "naglowek:-:"}));

        // Five reads or splits happen above; how many insert signals each one gives is not fixed,
        // so only a lower bound is checked.
        QVERIFY(kursory.size() >= 5);
        for (int k : std::as_const(kursory))
            QCOMPARE(k, int(Qt::WaitCursor));
        // Once all the work is done, no override cursor remains.
        QCOMPARE(kursor(), -1);
    }

    void handMappingImportsCheckedRowsOnly_data()
    {
        QTest::addColumn<bool>("obok");   // read on another thread while this one waits
        QTest::newRow("on this thread") << false;
        QTest::newRow("on another thread") << true;
    }

    void handMappingImportsCheckedRowsOnly()
    {
        QFETCH(bool, obok);
        // The fixed time feeds attribute 33: the first book gets 05-03-2024 rather than the file's
        // 01-01-2000, which keeps that check stable.
        Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
        ScriptedPrompts prompts;
        TFormImportCSV okno;
        okno.PrzygotujImport(0, QString());
        okno.show();
        // The fourth line of the file opens a quote it never closes and is skipped; the prices use
        // a decimal dot in one line and a decimal comma in the other.
        const QString tekst = QStringLiteral("Nazwa;Kto;Cena;Data wpisu\r\n"
                                             "Pan Tadeusz;Mickiewicz;19.99;01-01-2000\r\n"
                                             "\"Lalka\";\"Prus\";\"0,29\";\r\n"
                                             "\"niezamknięty;x;y\r\n");
        wybierzPlik(okno, prompts, plik(QStringLiteral("b.csv"), tekst.toUtf8()));

        okno.ListViewPola->setCurrentItem(okno.ListViewPola->topLevelItem(0));
        wybierzPole(okno, 2);
        okno.ListViewPola->setCurrentItem(okno.ListViewPola->topLevelItem(1));
        wybierzPole(okno, 4);
        okno.ListViewPola->setCurrentItem(okno.ListViewPola->topLevelItem(3));
        wybierzPole(okno, 33);
        // Checked by the keyboard without a mapping: shown as "-", no ID.
        okno.ListViewPola->topLevelItem(2)->setCheckState(0, Qt::Checked);
        QCOMPARE(mapowanie(okno), (QStringList{"+Nazwa:Tytuł:2", "+Kto:Autor:4", "+Cena:-:", "+Data wpisu:Data wpisu:33"}));

        // A press on an unchecked row shows "-" and keeps the ID; on a checked "-" row it maps the chosen field.
        okno.ListViewPola->clearSelection();
        // With no current row, choosing 34 only sets the combo for the clicks that follow.
        wybierzPole(okno, 34);
        okno.ListViewPola->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        kliknijWiersz(okno, 1);
        kliknijWiersz(okno, 2);
        QCOMPARE(mapowanie(okno), (QStringList{"+Nazwa:Tytuł:2", "Kto:-:4", "+Cena:Cena:34", "+Data wpisu:Data wpisu:33"}));

        // Two books are added, and the skipped line is named by its line number in the file.
        prompts.expectMessage(QStringLiteral("Dane zostały wczytane\nDodane pozycje: 2\nPominięte błędne wiersze: 1 (nr 4)"));
        if (obok)
            katalog().Czekanie = [] {};
        okno.BitBtn1->click();
        katalog().Czekanie = nullptr;
        QCOMPARE(okno.result(), int(QDialog::Accepted));
        QCOMPARE(katalog().LiczbaObiektow(false), 2);
        QVERIFY(katalog().CzyZmieniona());
        const TObiektQZ *pierwsza = katalog().Obiekty().at(0);
        QCOMPARE(pierwsza->PobierzWartosc(2), QStringLiteral("Pan Tadeusz"));
        // Kto was unchecked before the import, so attribute 4 stays empty although its ID was
        // kept.
        QCOMPARE(pierwsza->PobierzWartosc(4), QString());
        // Prices are stored in hundredths: 19.99 becomes 1999, and the second book's "0,29"
        // becomes 29.
        QCOMPARE(pierwsza->PobierzWartosc(34), QStringLiteral("1999"));
        QCOMPARE(pierwsza->PobierzWartosc(33), QStringLiteral("05-03-2024"));
        QCOMPARE(katalog().Obiekty().at(1)->PobierzWartosc(34), QStringLiteral("29"));
    }

    void fileProblemsAreReported()
    {
        ScriptedPrompts prompts;
        TFormImportCSV okno;
        okno.PrzygotujImport(0, QString());
        // Importing with no file chosen only shows this prompt.
        prompts.expectMessage(QStringLiteral("Wskaż plik z danymi!"));
        okno.BitBtn1->click();

        wybierzPlik(okno, prompts, plik(QStringLiteral("c.csv"), "A;B\r\n"));
        QCOMPARE(okno.ListViewPola->topLevelItemCount(), 2);
        const QString brak = m_katalog.filePath(QStringLiteral("brak.csv"));
        prompts.expectMessage(QStringLiteral("Nie można otworzyć pliku: ") + brak + QLatin1Char('*'));
        // A missing file is reported, the '*' leaving the reason unchecked, and the earlier file's
        // rows stay.
        okno.CSVFileNameDialogExit(brak);
        QCOMPARE(okno.ListViewPola->topLevelItemCount(), 2);
        // The import then names the missing path alone, so the name field took the new path even
        // though the rows were kept.
        prompts.expectMessage(QStringLiteral("Nie można otworzyć pliku: ") + brak);
        okno.BitBtn1->click();

        // A file that holds only the UTF-8 byte order mark counts as empty and clears the rows.
        prompts.expectOpenFile(plik(QStringLiteral("pusty.csv"), "\xEF\xBB\xBF"));
        prompts.expectMessage(QStringLiteral("Plik jest pusty!"));
        okno.CSVFileNameButton->click();
        QCOMPARE(okno.ListViewPola->topLevelItemCount(), 0);
        QCOMPARE(katalog().LiczbaObiektow(false), 0);
    }

    void filesThatCannotBeMappedAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<QString>("komunikat");
        QByteArray szeroki("A");
        // 5,000 fields: "A" followed by 4,999 ";A<n>" parts, then one data line.
        for (int i = 1; i < 5000; ++i)
            szeroki += ";A" + QByteArray::number(i);
        szeroki += "\r\nx;y\r\n";
        // Binary content is refused as not text.
        QTest::newRow("picture") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06", 26)
                                 << QStringLiteral("Plik nie jest plikiem tekstowym CSV: *");
        QTest::newRow("neither UTF-8 nor Windows-1250") << QByteArray("Tytu\x98;\xFF\r\n")
                                                        << QStringLiteral("Plik nie jest plikiem tekstowym CSV: *");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("Plik jest pusty!");
        // The header line's quote is never closed: line 2 must not be taken for the header.
        QTest::newRow("stray quote in the header") << QByteArray("Tytul;\"Autor\r\nLalka;Prus\r\nPotop;Sienkiewicz\r\n")
                                                   << KomunikatBlednegoNaglowkaCSV();
        QTest::newRow("header of 5,000 fields")
            << szeroki
            << QStringLiteral("Pierwszy wiersz pliku ma 5000 pól, a nagłówek pliku CSV może mieć najwyżej 1000. "
                              "Sprawdź plik i separator.");
        // Exactly 1,000 fields is accepted; an empty message marks the row that expects the file
        // to load.
        QByteArray tysiac("A");
        for (int i = 1; i < 1000; ++i)
            tysiac += ";A" + QByteArray::number(i);
        QTest::newRow("header of 1,000 fields") << tysiac << QString();
    }

    // The mapping of an earlier file is dropped; "Importuj" then has nothing mapped and adds nothing.
    void filesThatCannotBeMappedAreRefused()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(QString, komunikat);
        ScriptedPrompts prompts;
        TFormImportCSV okno;
        okno.PrzygotujImport(0, QString());
        // A first file is mapped so that the bad one has a mapping to drop.
        wybierzPlik(okno, prompts, plik(QStringLiteral("dobry.csv"), "Tytul;Autor\r\nA;B\r\n"));
        okno.Button1->click();
        QCOMPARE(okno.ListViewPola->topLevelItemCount(), 2);

        const QString sciezka = plik(QStringLiteral("zly.csv"), bajty);
        // Accepted case: one row per header field, up to the limit.
        if (komunikat.isEmpty()) {
            wybierzPlik(okno, prompts, sciezka);
            QCOMPARE(okno.ListViewPola->topLevelItemCount(), 1000);
            return;
        }
        prompts.expectOpenFile(sciezka).expectMessage(komunikat);
        okno.CSVFileNameButton->click();
        QCOMPARE(okno.ListViewPola->topLevelItemCount(), 0);
        // With no rows left nothing is mapped, so the import is refused and the catalogue stays
        // empty and unchanged.
        prompts.expectMessage(QStringLiteral("Żadna kolumna pliku nie jest przypisana do pola w bazie!*"));
        okno.BitBtn1->click();
        QCOMPARE(katalog().LiczbaObiektow(false), 0);
        QVERIFY(!katalog().CzyZmieniona());
    }

    // A file read with the wrong separator can have a header field of megabytes: its row shows the start.
    void longHeaderFieldIsShownCut()
    {
        ScriptedPrompts prompts;
        TFormImportCSV okno;
        okno.PrzygotujImport(0, QString());
        okno.show();
        // The default separator is ';' but this file uses ',', so its whole first line, over
        // 2,000,000 characters, is one field.
        const QByteArray dlugie = "Tytul," + QByteArray(2'000'000, 'x') + ",Autor\r\nA,B,C\r\n";
        wybierzPlik(okno, prompts, plik(QStringLiteral("dlugi.csv"), dlugie));
        QCOMPARE(okno.ListViewPola->topLevelItemCount(), 1);
        const QString pokazana = okno.ListViewPola->topLevelItem(0)->text(0);
        // Shown as its first 200 characters plus the ellipsis U+2026, 201 in all.
        QCOMPARE(pokazana.size(), 201);
        QVERIFY(pokazana.startsWith(QStringLiteral("Tytul,xxx")));
        QCOMPARE(pokazana.back(), QChar(0x2026));
        okno.Button1->click();
        // Automapping does not match the cut text, so the row gets no '+'.
        QCOMPARE(mapowanie(okno).at(0).left(1), QStringLiteral("T"));   // not mapped
    }

    void importWithNothingMappedIsRefused()
    {
        ScriptedPrompts prompts;
        TFormImportCSV okno;
        okno.PrzygotujImport(0, QString());
        wybierzPlik(okno, prompts, plik(QStringLiteral("e.csv"), "Nazwa;Kto\r\nA;B\r\nC;D\r\n"));
        // Checked by the keyboard, with no field chosen: still nothing mapped.
        okno.ListViewPola->topLevelItem(0)->setCheckState(0, Qt::Checked);
        prompts.expectMessage(QStringLiteral("Żadna kolumna pliku nie jest przypisana do pola w bazie! "
                                             "Wybierz pola kolumn lub użyj przycisku \"Automapowanie\"."));
        okno.BitBtn1->click();
        QCOMPARE(katalog().LiczbaObiektow(false), 0);
        // The refusal leaves the dialog's result at Rejected.
        QCOMPARE(okno.result(), int(QDialog::Rejected));

        okno.ListViewPola->setCurrentItem(okno.ListViewPola->topLevelItem(1));
        wybierzPole(okno, 4);
        // Row 1 now maps to attribute 4, while row 0 stays checked with no field; both data lines
        // are added.
        prompts.expectMessage(QStringLiteral("Dane zostały wczytane\nDodane pozycje: 2"));
        okno.BitBtn1->click();
        QCOMPARE(katalog().LiczbaObiektow(false), 2);
    }

    void fileThatIsNoLongerTextIsNotImported()
    {
        ScriptedPrompts prompts;
        TFormImportCSV okno;
        okno.PrzygotujImport(0, QString());
        const QString sciezka = plik(QStringLiteral("f.csv"), "Tytul\r\nA\r\n");
        wybierzPlik(okno, prompts, sciezka);
        okno.Button1->click();
        // Rewritten after mapping, with NUL bytes: unlike a separator change, the import reads the
        // file again and refuses it.
        plik(QStringLiteral("f.csv"), QByteArray("Tytul\r\n\0\0\0", 10));
        prompts.expectMessage(QStringLiteral("Plik nie jest plikiem tekstowym CSV: ") + sciezka);
        okno.BitBtn1->click();
        QCOMPARE(katalog().LiczbaObiektow(false), 0);
    }

    void closingMessageNamesTheFirstTenSkippedLines()
    {
        ScriptedPrompts prompts;
        TFormImportCSV okno;
        okno.PrzygotujImport(0, QString());
        QByteArray tekst("Tytul;Autor;Uwagi\r\n");
        for (int i = 0; i < 12; ++i)
            tekst += "Dobra;X;y\r\n\"Zla;Y;z\r\n";
        wybierzPlik(okno, prompts, plik(QStringLiteral("g.csv"), tekst));
        okno.Button1->click();
        // Only the first ten line numbers are listed, then an ellipsis; the count still says 12.
        prompts.expectMessage(QStringLiteral("Dane zostały wczytane\nDodane pozycje: 12\n"
                                             "Pominięte błędne wiersze: 12 (nr 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, …)"));
        okno.BitBtn1->click();
        QCOMPARE(katalog().LiczbaObiektow(false), 12);
    }

    void closingMessageNamesLinesWithUnreadableAmounts()
    {
        ScriptedPrompts prompts;
        TFormImportCSV okno;
        okno.PrzygotujImport(0, QString());
        // "12,50" with trailing text is read as 1250 hundredths; "tanio" cannot be read and is
        // stored as 0; the empty price on the last line is not reported.
        wybierzPlik(okno, prompts, plik(QStringLiteral("h.csv"), "Tytul;Cena\r\nA;12,50 z\xB3\r\nB;tanio\r\nC;\r\n"));
        okno.Button1->click();
        prompts.expectMessage(QStringLiteral("Dane zostały wczytane\nDodane pozycje: 3\n"
                                             "Wiersze z nieczytelną kwotą, zapisaną jako 0: 1 (nr 3)"));
        okno.BitBtn1->click();
        QCOMPARE(katalog().Obiekty().at(0)->PobierzWartosc(34), QStringLiteral("1250"));
    }

    // Characters the data file cannot hold are left out of the values they came in, and the closing message
    // names their lines; tabs and line breaks stay, and so does what goes to no attribute.
    void closingMessageNamesLinesWithCharactersLeftOut_data()
    {
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<QString>("wartosci");   // of the first book, by column, joined by '|'
        QTest::addColumn<QString>("wiersze");    // of the message's last line; empty: no such line

        QTest::newRow("controls, Windows-1250")
            << QByteArray("Tytul;Autor;Nic\r\nA\x01" "B\x0B;\x1F;\x02\r\nC;D;\x03\r\n\"E\x0C\";F;\r\n") << "AB||"
            << "2 (nr 2, 4)";
        // U+FFFE and U+FFFF are removed, while a U+FEFF inside a value is kept.
        QTest::newRow("U+FFFE and U+FFFF, UTF-8")
            << QByteArray("\xEF\xBB\xBFTytul;Autor\r\nx\xEF\xBF\xBEy;\xEF\xBF\xBF\xEF\xBB\xBF\r\n")
            << QStringLiteral("xy|\uFEFF") << "1 (nr 2)";
        QTest::newRow("tabs and line breaks stay") << QByteArray("Tytul;Uwagi\r\n\"a\tb\";\"1\r\n2\n3\r4\"\r\n")
                                                   << "a\tb|1\r\n2\n3\r4" << "";
        // The date is cut after "2003-05-1" plus the whole two-unit emoji rather than inside it,
        // and the x dropped by the cut is not named.
        QTest::newRow("a date cut after a whole emoji")
            << QByteArray("\xEF\xBB\xBFTytul;DataZakupu\r\nA;2003-05-1\xF0\x9F\x98\x80x\r\n")
            << QStringLiteral("A|2003-05-1😀") << "";
        QTest::newRow("a control before the tenth character of a date")
            << QByteArray("Tytul;DataZakupu\r\nA;\x01" "2003-05-12\r\n") << "A|2003-05-12" << "1 (nr 2)";
    }

    void closingMessageNamesLinesWithCharactersLeftOut()
    {
        QFETCH(QByteArray, plik);
        QFETCH(QString, wiersze);
        ScriptedPrompts prompts;
        TFormImportCSV okno;
        okno.PrzygotujImport(0, QString());
        // The row's plik parameter hides the member function, hence this->.
        wybierzPlik(okno, prompts, this->plik(QStringLiteral("z.csv"), plik));
        okno.Button1->click();
        // The '*' accepts any counts; the checks below look at the message's last line.
        prompts.expectMessage(QStringLiteral("Dane zostały wczytane\nDodane pozycje: *"));
        okno.BitBtn1->click();
        const QString komunikat = prompts.shown.constLast();
        const QString linia = QStringLiteral("Wiersze, z których usunięto niedozwolone znaki (np. znaki sterujące): ");
        // The removal line appears exactly when the row expects one, and then it ends the message.
        QCOMPARE(komunikat.contains(linia), !wiersze.isEmpty());
        if (!wiersze.isEmpty())
            QVERIFY2(komunikat.endsWith(QLatin1Char('\n') + linia + wiersze), qPrintable(komunikat));
        QStringList pokazane;
        // Each mapping row's header gives the attribute whose value in the first book is compared,
        // in column order.
        for (int i = 0; i < okno.ListViewPola->topLevelItemCount(); ++i)
            pokazane << katalog().Obiekty().at(0)->PobierzWartosc(
                AtrybutDlaKolumnyCSV(katalog(), okno.ListViewPola->topLevelItem(i)->text(0)));
        QTEST(pokazane.join(QLatin1Char('|')), "wartosci");
    }

    // Windows-1250 after a UTF-8 mark imports with U+FFFD in place of its letters: the closing message says
    // which lines.
    void closingMessageNamesLinesThatTheUtf8MarkMisnames()
    {
        ScriptedPrompts prompts;
        TFormImportCSV okno;
        okno.PrzygotujImport(0, QString());
        // A byte order mark, then a third line whose bytes are not valid UTF-8.
        wybierzPlik(okno, prompts, plik(QStringLiteral("i.csv"), "\xEF\xBB\xBFTytul\r\nA\r\nPowie\x9C\xE6\r\nB\r\n"));
        okno.Button1->click();
        prompts.expectMessage(QStringLiteral("Dane zostały wczytane\nDodane pozycje: 3\nWiersze nie w UTF-8, choć plik ma "
                                             "znacznik UTF-8 (litery zastąpione znakiem \"\uFFFD\"): 1 (nr 3)"));
        okno.BitBtn1->click();
        // Each invalid letter becomes one U+FFFD, and the book is still added.
        QCOMPARE(katalog().Obiekty().at(1)->PobierzWartosc(2), QStringLiteral("Powie\uFFFD\uFFFD"));
    }

    void mainWindowCommandOpensTheDialog()
    {
        // Builds the main window's global forms so that the menu action and FormImportCSV exist.
        UtworzFormularze();
        ScriptedPrompts prompts;
        const QString sciezka = plik(QStringLiteral("d.csv"), "Tytuł;Autor\r\nX;Y\r\n");
        // Runs while the dialog is shown from the action: it chooses the file, automaps and
        // imports before the dialog returns.
        prompts.expectDialog(QStringLiteral("FormImportCSV"), [&](QDialog &) {
            FormImportCSV->CSVFileNameDialogExit(sciezka);
            FormImportCSV->Button1->click();
            FormImportCSV->BitBtn1->click();
        });
        prompts.expectMessage(QStringLiteral("Dane zostały wczytane*"));
        FormSlownikDrzew->ImportzplikuCSV1->trigger();
        QCOMPARE(katalog().LiczbaObiektow(false), 1);
        // Automapping sent the Autor column to attribute 4.
        QCOMPARE(katalog().Obiekty().at(0)->PobierzWartosc(4), QStringLiteral("Y"));
        ZniszczFormularze();
    }
};

SHELVIO_TEST_MAIN_GUI(CsvImportDialogTest)
#include "csv_import_dialog_test.moc"
