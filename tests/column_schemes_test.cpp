/*
 * These tests cover reading and writing column-scheme files through PlikSchematow and IniFile, and
 * driving the set editor TFormEdycjaZestawu together with its text, question and field-entry
 * dialogs. Before each test, init creates a new temporary settings folder and new global forms,
 * and cleanup deletes them, so no file or form state carries over between tests. A test writes a
 * scheme file with zapiszPlik, then either reads it directly or opens it in the editor with
 * OtworzZestawy. It then clicks buttons while a ScriptedPrompts object answers the modal dialogs
 * and messages raised during each click. Results are checked on the combo box, on both tree lists,
 * and on the keys or raw bytes on disk.
 */
#include "core/Zmienneglobalne.h"
#include "mainwindow/TFormPytanie.h"
#include "platform/Codec.h"
#include "platform/IniFile.h"
#include "platform/LabelledEdit.h"
#include "reports/ListaKolumnWidok.h"
#include "reports/PlikSchematow.h"
#include "reports/TFormEdycjaZestawu.h"
#include "reports/TFormFormularzEdycjaPolaRaportu.h"
#include "reports/TFormTekst.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

// Name the editor lists and saves when no scheme file exists. It is compared as exact text, so its
// case matters in these comparisons.
const QString Domyslny = QStringLiteral("Domyślny");

// Returns the raw bytes, or an empty array when the file cannot be opened. This lets
// before-and-after comparisons work even when the file was never created.
QByteArray zawartosc(const QString &sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// Collects column 0 of the top-level items in their current display order, so a re-sort of the
// list changes what is compared.
QStringList teksty(const QTreeWidget *lista)
{
    QStringList wynik;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        wynik << lista->topLevelItem(i)->text(0);
    return wynik;
}

// Lists the combo items in index order, including any duplicates.
QStringList pozycje(const QComboBox *combo)
{
    QStringList wynik;
    for (int i = 0; i < combo->count(); ++i)
        wynik << combo->itemText(i);
    return wynik;
}

// Clears the selection first so exactly one row ends up selected. The caller must pass an existing
// row, because topLevelItem is dereferenced without a check.
void zaznacz(QTreeWidget *lista, int wiersz)
{
    lista->clearSelection();
    lista->topLevelItem(wiersz)->setSelected(true);
}

// Builds a dialog action that types tekst into the child named AdvEdit1 and clicks the button
// whose object name is przycisk. Both lookups go by object name. The lambda copies only the
// pointer przycisk, so it must point at storage that outlives the action; every caller here passes
// a string literal.
ScriptedPrompts::DialogAction wpisz(const QString &tekst, const char *przycisk)
{
    return [tekst, przycisk](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("AdvEdit1"))->setText(tekst);
        dialog.findChild<QPushButton *>(QLatin1String(przycisk))->click();
    };
}

}

// Each slot runs between init and cleanup. Data slots named *_data feed rows to the slot of the
// same name without the suffix.
class ColumnSchemesTest : public QObject
{
    Q_OBJECT

private:
    // Owns the folder used as FolderUstawien. Reassigning it in init destroys the previous
    // QTemporaryDir, which removes that folder and its files.
    std::unique_ptr<QTemporaryDir> m_folder;

    // Recomputed on every call, so it follows whatever global collection state PlikSchematow reads
    // at that moment.
    QString sciezka() const { return PlikSchematow::SciezkaDlaKatalogu(*Ksiegozbior.Kolekcja); }
    // Writes the scheme file in Windows-1250 with CR LF.
    void zapiszPlik(const QString &linie)
    {
        // A failed QVERIFY here returns only from this helper, not from the calling test.
        QFile plik(sciezka());
        QVERIFY(plik.open(QIODevice::WriteOnly));
        // The replace works on a copy of linie. Newlines become CR LF before encoding, so a file
        // written as "[A]\n" is stored as "[A]\r\n".
        plik.write(Cp1250::encode(QString(linie).replace(QLatin1Char('\n'), QStringLiteral("\r\n"))));
    }
    // Valid only between init and cleanup, while the global form exists.
    TFormEdycjaZestawu &edytor() { return *FormEdycjaZestawu; }

private slots:
    // The folder is set before the forms are built. No scheme file exists in it unless the test
    // writes one.
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        FolderUstawien = m_folder->path();
        FormPytanie = new TFormPytanie;
        FormTekst = new TFormTekst;
        FormFormularzEdycjaPolaRaportu = new TFormFormularzEdycjaPolaRaportu;
        FormEdycjaZestawu = new TFormEdycjaZestawu;
    }

    // Forms are deleted in the reverse order of creation. The globals are then set to null so
    // nothing later sees the freed pointers.
    void cleanup()
    {
        delete FormEdycjaZestawu;
        delete FormFormularzEdycjaPolaRaportu;
        delete FormTekst;
        delete FormPytanie;
        FormEdycjaZestawu = nullptr;
        FormFormularzEdycjaPolaRaportu = nullptr;
        FormTekst = nullptr;
        FormPytanie = nullptr;
        FolderUstawien.clear();
    }

    // Each row gives the file text (empty means no file), the set name asked for, the expected
    // list of set names and the index Pozycja should return. It also gives the first three shown
    // headers and the total number of shown columns.
    void readingTheFile_data()
    {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("pytany");
        QTest::addColumn<QStringList>("nazwy");
        QTest::addColumn<int>("pozycja");
        QTest::addColumn<QStringList>("kolumny");   // the first three shown by the layout dialog and the list report
        QTest::addColumn<int>("ile");               // how many are shown

        const QStringList domyslne{QStringLiteral("LP"), QStringLiteral("Własne ID"), QStringLiteral("Tytuł")};
        // With no file, the list holds only the default name. Pozycja still returns 0 for an
        // absent name, and the 54 default columns are shown.
        QTest::newRow("no file") << QString() << "A" << QStringList{Domyslny} << 0 << domyslne << 54;
        // Duplicate names stay in the list in file order. Pozycja picks the last match, index 2,
        // and the columns come from the single [A] section, one Tytuł column.
        QTest::newRow("same name twice: the later")
            << QString("[Schematy]\nLiczba=3\nSch_1=A\nSch_2=B\nSch_3=A\n[A]\nLiczba=1\nNazwa_1=Tytuł\n"
                          "Szerokosc_1=90\nKod_1=2\n")
            << "A" << QStringList{"A", "B", "A"} << 2 << QStringList{QStringLiteral("Tytuł")} << 1;
        // Matching is case-sensitive: "a" does not match "A", so Pozycja gives -1 and the 54
        // default columns are shown.
        QTest::newRow("case counts") << QString("[Schematy]\nLiczba=2\nSch_1=a\nSch_2=B\n") << "A"
                                     << QStringList{"a", "B"} << -1 << domyslne << 54;
        // Liczba=2, but Sch_1 is empty and Sch_2 is absent. Both are dropped, which leaves an
        // empty list, not the default name, and Pozycja of "" is -1.
        QTest::newRow("every name empty") << QString("[Schematy]\nLiczba=2\nSch_1=\n") << ""
                                          << QStringList{} << -1 << domyslne << 54;
        // In [K], column 1 has only Kod_1, so it gets the name "Brak nazwy" and width "100".
        // Column 2 keeps the unparsed width "abc" and gets code "-1". Nazwa_3 is past Liczba=2 and
        // is not read. [Z] has Liczba=0, which the extra checks in readingTheFile cover.
        QTest::newRow("keys above Liczba, defaults, a set of no columns")
            << QString("[Schematy]\nLiczba=2\nSch_1=K\nSch_2=Z\n[K]\nLiczba=2\nKod_1=9\nNazwa_2=X\n"
                          "Szerokosc_2=abc\nNazwa_3=ignored\n[Z]\nLiczba=0\n")
            << "K" << QStringList{"K", "Z"} << 0 << QStringList{"Brak nazwy", "X"} << 2;
        // Hand-edited files: the count is Liczba, whatever keys are there, up to a fixed bound.
        QTest::newRow("sparse keys")
            << QString("[Schematy]\nLiczba=1\nSch_1=K\n[K]\nLiczba=3\nNazwa_3=Autor\nKod_3=4\n") << "K"
            << QStringList{"K"} << 0 << QStringList{"Brak nazwy", "Brak nazwy", "Autor"} << 3;
        // Both counts are cut down to PlikSchematow::NajwiecejWpisow. Only Sch_1 exists, so the
        // list has one name, and every column after the first gets "Brak nazwy".
        QTest::newRow("a count far above any set")
            << QString("[Schematy]\nLiczba=2147483647\nSch_1=K\n[K]\nLiczba=2147483647\nNazwa_1=Tytuł\n")
            << "K" << QStringList{"K"} << 0 << QStringList{QStringLiteral("Tytuł"), "Brak nazwy", "Brak nazwy"}
            << PlikSchematow::NajwiecejWpisow;
        // A negative Liczba is read as no sets at all, giving the same result as the no-file row,
        // including index 0 for the absent "K".
        QTest::newRow("a negative count")
            << QString("[Schematy]\nLiczba=-5\nSch_1=K\n[K]\nLiczba=-5\nNazwa_1=Tytuł\n") << "K"
            << QStringList{Domyslny} << 0 << domyslne << 54;
    }

    // Only the first three headers are compared by name, while the total count is checked
    // separately.
    void readingTheFile()
    {
        QFETCH(QString, plik);
        QFETCH(QString, pytany);
        QFETCH(QStringList, kolumny);
        // An empty plik writes nothing, so the reader sees no file in the new folder.
        if (!plik.isEmpty())
            zapiszPlik(plik);
        const PlikSchematow schematy(sciezka());
        const PlikSchematow::ListaZestawow lista = schematy.WczytajListe();
        QTEST(lista.Nazwy, "nazwy");
        QTEST(PlikSchematow::Pozycja(lista, pytany), "pozycja");
        const KolumnyZestawu pokazane = schematy.KolumnyDoPokazania(pytany, *Ksiegozbior.Kolekcja);
        QStringList naglowki;
        // mid(0, 3) returns fewer items when fewer columns are shown, so short sets compare
        // cleanly.
        for (const KolumnaZestawu &k : pokazane.mid(0, 3))
            naglowki << k.Nazwa;
        QCOMPARE(naglowki, kolumny);
        QTEST(int(pokazane.size()), "ile");
        // These extra checks run only when the data tag equals the row name exactly. Renaming the
        // row would silently skip them.
        if (QTest::currentDataTag() == QLatin1String("keys above Liczba, defaults, a set of no columns")) {
            // Each column is compared as three strings: name, width text and code text. Here the
            // defaults "100" and "-1" appear, and "abc" is kept as written.
            QCOMPARE(pokazane, (KolumnyZestawu{{"Brak nazwy", "100", "9"}, {"X", "abc", "-1"}}));
            // A set with no columns shows the 54 defaults, yet WczytajKolumny reports success with
            // an empty list. Display falls back; plain reading does not.
            QCOMPARE(schematy.KolumnyDoPokazania(QStringLiteral("Z"), *Ksiegozbior.Kolekcja).size(), 54);
            KolumnyZestawu pusty;
            QVERIFY(schematy.WczytajKolumny(QStringLiteral("Z"), pusty));
            QVERIFY(pusty.isEmpty());
        }
        if (QTest::currentDataTag() == QLatin1String("sparse keys"))
            QCOMPARE(pokazane.last(), (KolumnaZestawu{"Autor", "100", "4"}));
    }

    // Opening any name without a file lists only the default set, selects it, and puts all 54
    // columns in the chosen list with none left available. The file is not created by opening.
    void editorWithoutAFile()
    {
        edytor().OtworzZestawy(QStringLiteral("Cokolwiek"));
        QCOMPARE(pozycje(edytor().AdvComboBoxSchemat), QStringList{Domyslny});
        QCOMPARE(edytor().AdvComboBoxSchemat->currentIndex(), 0);
        QCOMPARE(edytor().ListViewPola->topLevelItemCount(), 54);
        QCOMPARE(edytor().ListViewPolaAll->topLevelItemCount(), 0);
        QVERIFY(!QFile::exists(sciezka()));

        // Zapisz creates the file with one listed set and 54 columns. Kod_1 of "-1" and Nazwa_3 of
        // "Tytuł" follow the default column order.
        edytor().ButtonZapisz->click();
        const IniFile ini(sciezka());
        QCOMPARE(ini.readInteger(QStringLiteral("Schematy"), QStringLiteral("Liczba"), -1), 1);
        QCOMPARE(ini.readString(QStringLiteral("Schematy"), QStringLiteral("Sch_1")), Domyslny);
        QCOMPARE(ini.readInteger(Domyslny, QStringLiteral("Liczba"), -1), 54);
        QCOMPARE(ini.readString(Domyslny, QStringLiteral("Nazwa_3")), QStringLiteral("Tytuł"));
        QCOMPARE(ini.readString(Domyslny, QStringLiteral("Kod_1")), QStringLiteral("-1"));
        // This checks the raw bytes, so it confirms the section header is written in the 8-bit
        // encoding with CR LF, not as UTF-8.
        QVERIFY(zawartosc(sciezka()).contains("[Domy\x9clny]\r\nLiczba=54\r\n"));
    }

    // An empty komunikat means the name is accepted and the set is created.
    void newSetNames_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("komunikat");   // empty: taken
        const QString zleZnaki = QStringLiteral("Nazwa zestawu nie może zawierać znaku \"]\"!");
        QTest::newRow("new") << "Krótki" << "";
        // The name check against the existing set "Mój" ignores case.
        QTest::newRow("same but for case") << "MÓJ" << "Zestaw o takiej nazwie już istnieje!";
        // Surrounding blanks are also ignored in that check, so " Mój " is a duplicate.
        QTest::newRow("same but for blanks") << " Mój " << "Zestaw o takiej nazwie już istnieje!";
        QTest::newRow("empty") << "" << "Nazwa zestawu nie może być pusta!";
        // Blanks alone count as empty, so the empty-name message appears rather than a duplicate
        // message.
        QTest::newRow("blanks only") << "   " << "Nazwa zestawu nie może być pusta!";
        QTest::newRow("would end the section header") << "a]b" << zleZnaki;
        // Quotes are allowed and become part of the stored name as typed.
        QTest::newRow("in quotes") << "\"Nowy\"" << "";
    }

    void newSetNames()
    {
        QFETCH(QString, nazwa);
        QFETCH(QString, komunikat);
        zapiszPlik("[Schematy]\nLiczba=1\nSch_1=Mój\n[Mój]\nLiczba=1\nNazwa_1=Tytuł\nSzerokosc_1=90\nKod_1=2\n");
        edytor().OtworzZestawy(QStringLiteral("Mój"));
        // The bytes are taken after opening, so a refused name can be shown to leave the file
        // exactly as it was.
        const QByteArray przed = zawartosc(sciezka());

        ScriptedPrompts prompts;
        // Expectations must be queued before the click, because the dialog and message are modal
        // and run inside click().
        prompts.expectDialog(QStringLiteral("FormTekst"), wpisz(nazwa, "ButtonTak"));
        if (!komunikat.isEmpty())
            prompts.expectMessage(komunikat);
        edytor().ButtonZapiszJako->click();
        // The title and label are read after the dialog closed; they remain as the editor set them
        // for the prompt.
        QCOMPARE(FormTekst->windowTitle(), QStringLiteral("Nowy zestaw"));
        QCOMPARE(FormTekst->Etykieta->text(), QStringLiteral("Wpisz nazwę dla zestawu"));

        if (!komunikat.isEmpty()) {
            QCOMPARE(zawartosc(sciezka()), przed);
            QCOMPARE(pozycje(edytor().AdvComboBoxSchemat), QStringList{QStringLiteral("Mój")});
            QCOMPARE(edytor().AdvComboBoxSchemat->currentText(), QStringLiteral("Mój"));
            return;
        }
        // An accepted name is appended to the combo and selected. The chosen list is emptied and
        // all 54 columns become available, matching the empty section on disk.
        QCOMPARE(pozycje(edytor().AdvComboBoxSchemat), (QStringList{QStringLiteral("Mój"), nazwa}));
        QCOMPARE(edytor().AdvComboBoxSchemat->currentText(), nazwa);
        QCOMPARE(edytor().ListViewPola->topLevelItemCount(), 0);
        QCOMPARE(edytor().ListViewPolaAll->topLevelItemCount(), 54);
        const IniFile ini(sciezka());
        QCOMPARE(ini.readInteger(nazwa, QStringLiteral("Liczba"), -1), 0);
        // The new set is listed as Sch_2 and Liczba in [Schematy] becomes 2; [Mój] is left alone.
        QCOMPARE(ini.readString(QStringLiteral("Schematy"), QStringLiteral("Sch_2")), nazwa);
        QCOMPARE(ini.readInteger(QStringLiteral("Schematy"), QStringLiteral("Liczba"), -1), 2);
    }

    // SprawdzNazwe sorts names into these outcomes: Brak means usable, Pusta means empty,
    // SpozaKodowania means characters the file encoding cannot hold, NazwaListy means a clash with
    // the list section, and NieDoZapisu means the name would break the INI syntax or be trimmed.
    void namesTheFileCanHold_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<PlikSchematow::BladNazwy>("blad");
        using B = PlikSchematow::BladNazwy;
        QTest::newRow("plain") << "Zestaw 1" << B::Brak;
        QTest::newRow("Polish letters") << "Książki łódzkie" << B::Brak;
        // "=" is accepted inside a section name, since only keys are split on it.
        QTest::newRow("equals sign") << "a=b" << B::Brak;
        QTest::newRow("empty") << "" << B::Pusta;
        QTest::newRow("Cyrillic") << "Книги" << B::SpozaKodowania;
        QTest::newRow("the list's section") << "Schematy" << B::NazwaListy;
        // The clash with "Schematy" is found without regard to case.
        QTest::newRow("the list's section, other case") << "sCHEMATY" << B::NazwaListy;
        QTest::newRow("bracket") << "a]" << B::NieDoZapisu;
        QTest::newRow("line break") << "dwie\nlinie" << B::NieDoZapisu;
        QTest::newRow("carriage return") << "a\rb" << B::NieDoZapisu;
        // A leading or trailing blank is refused because such a name would not read back
        // unchanged.
        QTest::newRow("blank at the start") << " Mój" << B::NieDoZapisu;
        QTest::newRow("blank at the end") << "Mój " << B::NieDoZapisu;
        QTest::newRow("single quotes") << "'x'" << B::Brak;
    }

    // Only the classification is tested here; no file is written.
    void namesTheFileCanHold()
    {
        QFETCH(QString, nazwa);
        QTEST(PlikSchematow::SprawdzNazwe(nazwa), "blad");
    }

    // Saving with no set chosen says so and keeps the user's arrangement.
    void savingWithNoSetChosen()
    {
        zapiszPlik("[Schematy]\nLiczba=1\nSch_1=A\n[A]\nLiczba=1\nNazwa_1=Tytuł\nKod_1=2\n");
        // Unlike reading, the editor does not fall back when the asked name is missing: nothing is
        // selected and the index is -1.
        edytor().OtworzZestawy(QStringLiteral("Nie ma takiego"));
        QCOMPARE(edytor().AdvComboBoxSchemat->currentIndex(), -1);
        // One chosen column is removed first, so the later count of 53 shows the user's
        // arrangement survived the refused save.
        zaznacz(edytor().ListViewPola, 0);
        edytor().SpeedButton2->click();
        const QByteArray przed = zawartosc(sciezka());
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Nie wybrano zestawu. Wybierz zestaw albo utwórz nowy przyciskiem "
                                             "\"Nowy zestaw ...\"."));
        edytor().ButtonZapisz->click();
        // The refused save leaves the file byte for byte as it was.
        QCOMPARE(zawartosc(sciezka()), przed);
        QCOMPARE(edytor().ListViewPola->topLevelItemCount(), 53);
    }

    // Saving a set, or a new one, that the file cannot grow to hold: a message, the old file whole, and the
    // sets and columns shown as they were.
    void saveUnderAFileSizeLimit_data()
    {
        QTest::addColumn<bool>("nowy");   // "Nowy zestaw ..." rather than "Zapisz"
        QTest::newRow("Zapisz") << false;
        QTest::newRow("Nowy zestaw") << true;
    }

    // The file starts with set S holding one column. The test fills all 54 so that saving needs
    // more room than the limit allows.
    void saveUnderAFileSizeLimit()
    {
        QFETCH(bool, nowy);
        zapiszPlik("[Schematy]\nLiczba=1\nSch_1=S\n[S]\nLiczba=1\nNazwa_1=Tytuł\nSzerokosc_1=90\nKod_1=2\n");
        edytor().OtworzZestawy(QStringLiteral("S"));
        // SpeedButton4 moves every chosen column to the available list. The loop then moves them
        // back one at a time, which leaves all 54 in the chosen list.
        edytor().SpeedButton4->click();
        while (edytor().ListViewPolaAll->topLevelItemCount() > 0) {
            zaznacz(edytor().ListViewPolaAll, 0);
            edytor().SpeedButton3->click();
        }
        QCOMPARE(edytor().ListViewPola->topLevelItemCount(), 54);
        const QByteArray przed = zawartosc(sciezka());
        ScriptedPrompts prompts;
        if (nowy)
            prompts.expectDialog(QStringLiteral("FormTekst"), wpisz(QStringLiteral("Nowy zestaw numer dwa"), "ButtonTak"));
        // The message starts with the path; the rest is matched by ScriptedPrompts.
        prompts.expectMessage(QStringLiteral("Nie można zapisać zestawów do pliku :") + sciezka() + QStringLiteral("\n*"));
        {
            // The limit allows only 10 bytes more than the current file and is lifted when this
            // block ends, before the checks below. active() confirms the limit took effect.
            const FileSizeLimit limit(przed.size() + 10);
            QVERIFY(limit.active());
            (nowy ? edytor().ButtonZapiszJako : edytor().ButtonZapisz)->click();
        }
        // After the failed write the file, the combo, the selection and the 54 chosen columns all
        // stay as they were. The new-set case does not add its name.
        QCOMPARE(zawartosc(sciezka()), przed);
        QCOMPARE(pozycje(edytor().AdvComboBoxSchemat), QStringList{QStringLiteral("S")});
        QCOMPARE(edytor().AdvComboBoxSchemat->currentText(), QStringLiteral("S"));
        QCOMPARE(edytor().ListViewPola->topLevelItemCount(), 54);
    }

    // A set saved with 10 columns and then with 5 keeps keys 6 to 10; every reader sees 5.
    void shrunkSetKeepsItsOldKeys()
    {
        // Ten columns, K0 to K9, with width 50+i and code i+2.
        ListaKolumn dziesiec;
        for (int i = 0; i < 10; ++i)
            dziesiec.append({QStringLiteral("K%1").arg(i), 50 + i, i + 2, true});
        PlikSchematow schematy(sciezka());
        // Written straight through PlikSchematow, with S as the only listed set, without going
        // through the editor.
        schematy.ZapiszKolumny(QStringLiteral("S"), PlikSchematow::Teksty(dziesiec), {QStringLiteral("S")});

        edytor().OtworzZestawy(QStringLiteral("S"));
        QCOMPARE(edytor().ListViewPola->topLevelItemCount(), 10);
        for (int i = 0; i < 5; ++i) {
            // Removing row 5 five times drops K5 to K9, because each removal shifts the later rows
            // up.
            zaznacz(edytor().ListViewPola, 5);
            edytor().SpeedButton2->click();
        }
        edytor().ButtonZapisz->click();

        const IniFile ini(sciezka());
        QCOMPARE(ini.readInteger(QStringLiteral("S"), QStringLiteral("Liczba"), -1), 5);
        // Liczba is 5, yet Nazwa_10 is still on disk; saving rewrites only the keys up to the new
        // count.
        QCOMPARE(ini.readString(QStringLiteral("S"), QStringLiteral("Nazwa_10")), QStringLiteral("K9"));
        // Reading stops at Liczba, so KolumnyDoPokazania returns just K0 to K4.
        QCOMPARE(schematy.KolumnyDoPokazania(QStringLiteral("S"), *Ksiegozbior.Kolekcja),
                 PlikSchematow::Teksty(dziesiec.mid(0, 5)));
        edytor().OtworzZestawy(QStringLiteral("S"));
        QCOMPARE(edytor().ListViewPola->topLevelItemCount(), 5);
    }

    // Each row gives the set opened, the set chosen for deletion, the answer, the expected combo
    // items and the selected text afterwards.
    void deleting_data()
    {
        QTest::addColumn<QString>("otwarty");
        QTest::addColumn<QString>("usuwany");
        QTest::addColumn<bool>("tak");
        QTest::addColumn<QStringList>("poUsunieciu");
        QTest::addColumn<QString>("wybrany");
        // Deleting the set the editor opened with leaves nothing selected.
        QTest::newRow("the set opened with") << "B" << "B" << true << QStringList{"A", "dOMYŚLNY", "Bez"} << "";
        // Deleting another set keeps the opened set A selected.
        QTest::newRow("another set") << "A" << "B" << true << QStringList{"A", "dOMYŚLNY", "Bez"} << "A";
        QTest::newRow("answered NIE") << "B" << "B" << false << QStringList{"A", "B", "dOMYŚLNY", "Bez"} << "B";
        // A name listed without a section is not removed, even after "yes"; the list and file stay
        // unchanged.
        QTest::newRow("listed without a section") << "A" << "Bez" << true
                                                  << QStringList{"A", "B", "dOMYŚLNY", "Bez"} << "A";
    }

    void deleting()
    {
        QFETCH(QString, otwarty);
        QFETCH(QString, usuwany);
        QFETCH(bool, tak);
        QFETCH(QString, wybrany);
        // dOMYŚLNY differs from the default name only in case, but it is still treated as the
        // default set (see theDefaultSetCannotBeDeleted).
        zapiszPlik("[Schematy]\nLiczba=4\nSch_1=A\nSch_2=B\nSch_3=dOMYŚLNY\nSch_4=Bez\n"
                   "[A]\nLiczba=1\nNazwa_1=Tytuł\nKod_1=2\n[B]\nLiczba=1\nNazwa_1=Autor\nKod_1=4\n"
                   "[dOMYŚLNY]\nLiczba=0\n");
        const QByteArray przed = zawartosc(sciezka());
        edytor().OtworzZestawy(otwarty);
        // setCurrentText only chooses the set to delete; the opened set's columns remain loaded.
        edytor().AdvComboBoxSchemat->setCurrentText(usuwany);

        ScriptedPrompts prompts;
        prompts.expectDialog(QStringLiteral("FormPytanie"),
                             ScriptedPrompts::click(tak ? QStringLiteral("ButtonTak") : QStringLiteral("ButtonNie")));
        edytor().ButtonUsun->click();
        // shown records each prompt text in order, so this also proves exactly one question
        // appeared.
        QCOMPARE(prompts.shown, QStringList{QStringLiteral("Czy chcesz usunąć wybrany zestaw?")});

        QTEST(pozycje(edytor().AdvComboBoxSchemat), "poUsunieciu");
        QCOMPARE(edytor().AdvComboBoxSchemat->currentText(), wybrany);
        if (!tak || usuwany == QLatin1String("Bez")) {
            QCOMPARE(zawartosc(sciezka()), przed);
            return;
        }
        const IniFile ini(sciezka());
        // The section of B loses its keys and the list is renumbered. Liczba drops to 3 and
        // dOMYŚLNY moves up to Sch_2, while Sch_4 still holds "Bez" past the new count, just as
        // old column keys stay in shrunkSetKeepsItsOldKeys.
        QVERIFY(!ini.sectionHasKeys(QStringLiteral("B")));
        QCOMPARE(ini.readInteger(QStringLiteral("Schematy"), QStringLiteral("Liczba"), -1), 3);
        QCOMPARE(ini.readString(QStringLiteral("Schematy"), QStringLiteral("Sch_2")), QStringLiteral("dOMYŚLNY"));
        QCOMPARE(ini.readString(QStringLiteral("Schematy"), QStringLiteral("Sch_4")), QStringLiteral("Bez"));
        if (wybrany.isEmpty()) {
            // Nothing selected: the default column set, nothing left to add.
            QCOMPARE(edytor().ListViewPola->topLevelItemCount(), 54);
            QCOMPARE(edytor().ListViewPolaAll->topLevelItemCount(), 0);
        }
    }

    // The default set is recognised here regardless of case, so deletion is refused with this
    // exact message and its section keeps its keys.
    void theDefaultSetCannotBeDeleted()
    {
        zapiszPlik("[Schematy]\nLiczba=1\nSch_1=dOMYŚLNY\n[dOMYŚLNY]\nLiczba=0\n");
        edytor().OtworzZestawy(QStringLiteral("dOMYŚLNY"));
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Nie można usunąć schemtu domyślnego!"));
        edytor().ButtonUsun->click();
        QVERIFY(IniFile(sciezka()).sectionHasKeys(QStringLiteral("dOMYŚLNY")));
    }

    void movingColumns()
    {
        // Set S holds two of the 54 columns, which leaves 52 available.
        zapiszPlik("[Schematy]\nLiczba=1\nSch_1=S\n[S]\nLiczba=2\nNazwa_1=Tytuł\nKod_1=2\nNazwa_2=Autor\nKod_2=4\n");
        edytor().OtworzZestawy(QStringLiteral("S"));
        QTreeWidget *wybrane = edytor().ListViewPola;
        QTreeWidget *dostepne = edytor().ListViewPolaAll;
        QCOMPARE(dostepne->topLevelItemCount(), 52);
        // The available list keeps the default column order, minus the chosen ones.
        QCOMPARE(teksty(dostepne).mid(0, 3),
                 (QStringList{QStringLiteral("LP"), QStringLiteral("Własne ID"), QStringLiteral("Podtytuł")}));

        // Into the set before the selected row; the available row above the moved one is selected.
        zaznacz(wybrane, 1);
        // Podtytuł is the third available row. With chosen row 1 (Autor) selected, it is inserted
        // before Autor.
        zaznacz(dostepne, 2);
        edytor().SpeedButton3->click();
        QCOMPARE(teksty(wybrane), (QStringList{"Tytuł", "Podtytuł", "Autor"}));
        // After the move, the selection in the available list goes to the row above the moved one:
        // index 1, Własne ID.
        QCOMPARE(dostepne->selectedItems().value(0)->text(0), QStringLiteral("Własne ID"));
        QVERIFY(edytor().SpeedButtonGora->isEnabled());

        // Header clicks flip the order; moving one back sorts ascending again.
        edytor().ListViewPolaAllColumnClick();
        // The first header click sorts ascending; the second flips to descending, so the
        // alphabetically last caption comes first.
        QVERIFY(edytor().SortujRosnaco);
        edytor().ListViewPolaAllColumnClick();
        QCOMPARE(teksty(dostepne).first(), QStringLiteral("Źródło opis"));
        zaznacz(wybrane, 0);
        // Moving a column back re-sorts the available list ascending and selects the next chosen
        // row.
        edytor().SpeedButton2->click();
        QCOMPARE(teksty(dostepne).mid(0, 2), (QStringList{"Autor przekładu", "Cena"}));
        QVERIFY(teksty(dostepne).contains(QStringLiteral("Tytuł")));
        QCOMPARE(wybrane->selectedItems().value(0)->text(0), QStringLiteral("Podtytuł"));

        // Down, up, and a change of caption and width.
        edytor().SpeedButtonDol->click();
        // Down swaps Podtytuł below Autor.
        QCOMPARE(teksty(wybrane), (QStringList{"Autor", "Podtytuł"}));
        // A second Down does nothing because Podtytuł is already last.
        edytor().SpeedButtonDol->click();
        QCOMPARE(teksty(wybrane), (QStringList{"Autor", "Podtytuł"}));
        ScriptedPrompts prompts;
        // The edit dialog opens with the column's current caption and width. The action changes
        // both and accepts with BitBtn1.
        prompts.expectDialog(QStringLiteral("FormFormularzEdycjaPolaRaportu"), [](QDialog &) {
            QCOMPARE(FormFormularzEdycjaPolaRaportu->LabeledEditOpis->text(), QStringLiteral("Podtytuł"));
            QCOMPARE(FormFormularzEdycjaPolaRaportu->LabeledEditSzerokosc->text(), QStringLiteral("100"));
            FormFormularzEdycjaPolaRaportu->LabeledEditOpis->setText(QStringLiteral("Pod"));
            FormFormularzEdycjaPolaRaportu->LabeledEditSzerokosc->setText(QStringLiteral("44"));
            FormFormularzEdycjaPolaRaportu->BitBtn1->click();
        });
        edytor().SpeedButtonEdytujWpis->click();
        // The renamed column keeps its code and takes the new width of 44; Autor is unchanged.
        QCOMPARE(ListaKolumnWidok::Odczytaj(wybrane),
                 (ListaKolumn{{"Autor", 100, 4, true}, {"Pod", 44, 310, true}}));

        // Moving everything out leaves 54 available, sorted ascending again, with Autor first.
        edytor().SpeedButton4->click();
        QCOMPARE(wybrane->topLevelItemCount(), 0);
        QCOMPARE(dostepne->topLevelItemCount(), 54);
        QCOMPARE(teksty(dostepne).first(), QStringLiteral("Autor"));
    }

    // An empty komunikat means the entry is accepted.
    void entryChecks_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("szerokosc");
        QTest::addColumn<QString>("komunikat");   // empty: accepted
        // The name is checked before the width, so the invalid width "x" is never reported.
        QTest::newRow("empty name before the width") << "" << "x" << "Wartość pola nie może być pusta!";
        // A name of one blank is not trimmed to empty.
        QTest::newRow("blanks are a name") << " " << "11" << "";
        // "12,5" is not read as a whole number.
        QTest::newRow("not a number") << "A" << "12,5" << "Popraw wartość w tym polu!";
        // The width must be greater than 10, so 10 is refused and 11, the next row, is the
        // smallest value accepted.
        QTest::newRow("10 refused") << "A" << "10" << "Szerokość pola musi być większa od 10!";
        QTest::newRow("11 accepted") << "A" << "11" << "";
    }

    void entryChecks()
    {
        QFETCH(QString, nazwa);
        QFETCH(QString, szerokosc);
        QFETCH(QString, komunikat);
        TFormFormularzEdycjaPolaRaportu &wpis = *FormFormularzEdycjaPolaRaportu;
        wpis.Nazwa = QStringLiteral("Tytuł");
        wpis.Szerokosc = 100;
        // PokazWpis copies Nazwa and Szerokosc into the two edits. The form is shown so that
        // accepting can be seen to hide it.
        wpis.PokazWpis();
        wpis.show();
        wpis.LabeledEditOpis->setText(nazwa);
        wpis.LabeledEditSzerokosc->setText(szerokosc);
        ScriptedPrompts prompts;
        if (!komunikat.isEmpty())
            prompts.expectMessage(komunikat);
        wpis.BitBtn1->click();
        if (komunikat.isEmpty()) {
            // Acceptance sets Wynik to 1, stores the typed values and hides the form. Every
            // accepted row uses width 11.
            QCOMPARE(wpis.Wynik, 1);
            QCOMPARE(wpis.Nazwa, nazwa);
            QCOMPARE(wpis.Szerokosc, 11);
            QVERIFY(!wpis.isVisible());
            return;
        }
        // A refusal keeps the form open, with Wynik at -1 and Nazwa and Szerokosc unchanged.
        QCOMPARE(wpis.Wynik, -1);
        QVERIFY(wpis.isVisible());
        // BitBtn3 puts the stored values back into the edits, so they show Tytuł and 100 again.
        wpis.BitBtn3->click();
        QCOMPARE(wpis.LabeledEditOpis->text(), QStringLiteral("Tytuł"));
        QCOMPARE(wpis.LabeledEditSzerokosc->text(), QStringLiteral("100"));
        // BitBtn2 closes without changing Wynik from -1.
        wpis.BitBtn2->click();
        QCOMPARE(wpis.Wynik, -1);
    }

    // Enter in the edit acts like ButtonTak, and Esc on the dialog acts like ButtonNie.
    void textPromptWritesTheTextBack_data()
    {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<bool>("wynik");
        QTest::newRow("Akceptuj") << "ButtonTak" << true;
        QTest::newRow("Anuluj") << "ButtonNie" << false;
        QTest::newRow("Enter") << "Enter" << true;
        QTest::newRow("Esc") << "Esc" << false;
    }

    void textPromptWritesTheTextBack()
    {
        QFETCH(QString, przycisk);
        ScriptedPrompts prompts;
        // Captures przycisk by reference, which works because prompts is destroyed before this
        // function returns.
        prompts.expectDialog(QStringLiteral("FormTekst"), [&](QDialog &dialog) {
            QLineEdit *pole = FormTekst->AdvEdit1;
            QCOMPARE(pole->text(), QStringLiteral("stary"));
            pole->setText(QStringLiteral("nowy"));
            if (przycisk == QLatin1String("Enter"))
                QTest::keyClick(pole, Qt::Key_Return);
            else if (przycisk == QLatin1String("Esc"))
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.findChild<QPushButton *>(przycisk)->click();
        });
        QString wartosc = QStringLiteral("stary");
        // The result tells whether the text was accepted.
        QTEST(FormTekst->WpiszTekst(QStringLiteral("Okno"), QStringLiteral("Etykieta"), wartosc), "wynik");
        // In every row, including the cancelled ones, wartosc ends up holding the edited text.
        QCOMPARE(wartosc, QStringLiteral("nowy"));
    }
};

// Entry point for this test class. The moc include is needed because the Q_OBJECT class is defined
// in this .cpp file.
SHELVIO_TEST_MAIN_GUI(ColumnSchemesTest)
#include "column_schemes_test.moc"
