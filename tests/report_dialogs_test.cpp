/*
 * Qt Test suite that drives the three report dialogs (detailed report, object list, statistics)
 * through their widgets and checks the report parameters they build and the preview they send.
 * Before each test, init points the settings and report folders at a fresh temporary directory and
 * refills the global catalogue with three books. It then creates the print form, whose Podglad
 * callback records the last preview and counts the calls, followed by the three dialogs. Each test
 * sets widgets, clicks the dialog's accept button and compares the dialog's Raport with a
 * RaportStatystyka built by hand. cleanup deletes the dialogs and resets the sort globals that the
 * statistics dialog writes.
 */
#include "core/Zmienneglobalne.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "platform/LabelledEdit.h"
#include "reports/PlikSchematow.h"
#include "reports/TFormRaportListaObiektow.h"
#include "reports/TFormRaportOsobySzczegoly.h"
#include "reports/TFormRaportStatystyka.h"
#include "reports/document/TFormCreateWydruk.h"
#include "support/CatalogueFixtures.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <optional>

using TestSupport::dodaj;

namespace {

// Dereferences Kolekcja without a check, so the global Ksiegozbior must hold a collection before
// any test uses this.
TObiektyQZ &katalog()
{
    return *Ksiegozbior.Kolekcja;
}

// Searches every descendant radio button of the grouping group for an exact label match and
// returns nullptr when none matches. Callers use the result directly, so each label they pass must
// be one of the button texts.
QRadioButton *wyborGrupowania(TFormRaportListaObiektow &d, const QString &tekst)
{
    for (QRadioButton *r : d.RadioGroupGrupowanie->findChildren<QRadioButton *>()) {
        if (r->text() == tekst)
            return r;
    }
    return nullptr;
}

}

class ReportDialogsTest : public QObject
{
    Q_OBJECT

private:
    // Each init replaces this directory, which deletes the previous test's one. Settings and
    // scheme files written during a test, such as the scheme file in listSetsAndTabs, therefore
    // never reach the next test.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Holds the last preview request passed to Podglad, while m_podgladow counts the requests, so
    // a test can prove that no preview was made.
    std::optional<RaportDoPodgladu> m_podglad;
    int m_podgladow = 0;

    // The report dialogs go, so that the next test makes them afresh.
    static void usunFormularzeRaportow()
    {
        // Nulling the globals after deleting them makes a repeated call harmless, because deleting
        // a null pointer does nothing.
        delete FormRaportStatystyka;
        delete FormRaportListaObiektow;
        delete FormRaportOsobySzczegoly;
        delete FormCreateWydruk;
        FormRaportStatystyka = nullptr;
        FormRaportListaObiektow = nullptr;
        FormRaportOsobySzczegoly = nullptr;
        FormCreateWydruk = nullptr;
    }

private slots:
    // The folders and the catalogue are set before the dialogs are constructed, so anything a
    // dialog reads while it is built sees this test's data.
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        FolderUstawien = m_folder->path();
        FolderRaportow = m_folder->path() + QStringLiteral("/raporty/");
        katalog().WyczyscObiekty();
        // Attribute 4 is the one the "Autor" grouping uses and 16 the one "Rok zakupu" uses (see
        // listGroupingKeys). The three books' values for 16 take three forms: full date, year
        // alone, and month-year.
        dodaj(katalog(), 1, {{2, "Lalka"}, {4, "Prus"}, {16, "12-05-2003"}, {34, "1000"}});
        dodaj(katalog(), 2, {{2, "Potop"}, {4, "Sienkiewicz"}, {16, "2003"}})->UstawWidocznosc(0);
        dodaj(katalog(), 3, {{2, "Emancypantki"}, {4, "Prus"}, {16, "05-2004"}});
        FormCreateWydruk = new TFormCreateWydruk;
        m_podglad.reset();
        m_podgladow = 0;
        // The lambda captures this, which outlives the print form because cleanup deletes the form
        // after every test.
        FormCreateWydruk->Podglad = [this](const RaportDoPodgladu &r) {
            m_podglad = r;
            ++m_podgladow;
        };
        FormRaportOsobySzczegoly = new TFormRaportOsobySzczegoly;
        FormRaportListaObiektow = new TFormRaportListaObiektow;
        FormRaportStatystyka = new TFormRaportStatystyka;
    }

    // statisticsParameters sets both sort globals to 1 through the dialog, so they are reset here
    // so the next test starts at 0.
    void cleanup()
    {
        usunFormularzeRaportow();
        katalog().WyczyscObiekty();
        KluczSortowania = 0;
        KierunekSortowania = 0;
    }

    // In the first row the flags are also the checkbox defaults that detailedParameters checks on
    // the freshly created dialog.
    void detailedParameters_data()
    {
        QTest::addColumn<int>("zakres");   // 0 marked book, 1 filter, 2 all
        QTest::addColumn<QList<bool>>("pola");   // new page, number, photos, documents, all documents, notes, review
        QTest::newRow("as created, filter") << 1 << QList<bool>{true, true, true, true, false, true, true};
        QTest::newRow("marked book, notes without review")
            << 0 << QList<bool>{false, true, false, true, true, true, false};
        QTest::newRow("all books, nothing added") << 2 << QList<bool>{false, false, false, false, false, false, false};
    }

    void detailedParameters()
    {
        QFETCH(int, zakres);
        QFETCH(QList<bool>, pola);
        TFormRaportOsobySzczegoly &d = *FormRaportOsobySzczegoly;
        QCOMPARE(d.windowTitle(), QStringLiteral("Raport szczegółowy"));
        const QList<QCheckBox *> pudelka{d.CheckBoxNowaStrona,         d.CheckBoxDolaczNumer, d.CheckBoxDrukujZdjecia,
                                         d.CheckBoxDrukujDokumenty,    d.CheckBoxWszystkieDokumenty,
                                         d.CheckBoxUwagi,              d.CheckBoxRec};
        // Only the first row checks the initial state: every box except "all documents" is
        // checked, and the filter scope is selected.
        if (QTest::currentDataTag() == QLatin1String("as created, filter")) {
            for (int i = 0; i < pudelka.size(); ++i)
                QCOMPARE(pudelka[i]->isChecked(), pola[i]);
            QVERIFY(d.RadioButtonZbiorczeZPodzialem->isChecked());
        }
        for (int i = 0; i < pudelka.size(); ++i)
            pudelka[i]->setChecked(pola[i]);
        const QList<QRadioButton *> zakresy{d.RadioButtonZbiorcze, d.RadioButtonZbiorczeZPodzialem,
                                            d.RadioButtonZbiorczyDlaWybranej};
        // For example, zakres 2 selects RadioButtonZbiorczyDlaWybranej, and the expected report
        // then has WszystkiePozycje true with both other scope flags false.
        zakresy[zakres]->setChecked(true);
        d.NumerZaznaczonego = 3;
        // The click must leave this title unchanged, while the expected report keeps Kolumny at
        // its default.
        d.Raport.Tytul = QStringLiteral("bez zmian");
        d.Raport.Kolumny = {{QStringLiteral("LP"), -1, 30}};
        d.BitBtn2->click();

        RaportStatystyka oczekiwany;
        oczekiwany.Tytul = QStringLiteral("bez zmian");
        oczekiwany.NumerZaznaczonego = 3;
        oczekiwany.ZaznaczonaPozycja = zakres == 0;
        oczekiwany.PozycjeFiltru = zakres == 1;
        oczekiwany.WszystkiePozycje = zakres == 2;
        oczekiwany.NowaStrona = pola[0];
        oczekiwany.NumerWTytule = pola[1];
        oczekiwany.DrukujZdjecia = pola[2];
        oczekiwany.DrukujDokumenty = pola[3];
        oczekiwany.WszystkieDokumenty = pola[4];
        oczekiwany.DrukujUwagi = pola[5];
        oczekiwany.DrukujRecenzje = pola[6];
        // No listed checkbox sets WszystkieZdjecia, yet the expected value is true in every row.
        oczekiwany.WszystkieZdjecia = true;
        QCOMPARE(d.Raport, oczekiwany);
        QVERIFY(m_podglad);
        // The preview title is the window title with the "Shelvio - " prefix, and the width stays
        // 0, unlike the list report's summed column widths.
        QCOMPARE(m_podglad->TytulRaportu, QStringLiteral("Shelvio - Raport szczegółowy"));
        QCOMPARE(m_podglad->SzerokoscRaportu, 0);
    }

    void detailedScopeChecks()
    {
        TFormRaportOsobySzczegoly &d = *FormRaportOsobySzczegoly;
        // The documents box starts checked, so this first click unchecks it and disables "all
        // documents"; the second click restores both.
        d.CheckBoxDrukujDokumenty->click();
        QVERIFY(!d.CheckBoxWszystkieDokumenty->isEnabled());
        d.CheckBoxDrukujDokumenty->click();
        QVERIFY(d.CheckBoxWszystkieDokumenty->isEnabled());

        // The editor's preparation checks "Zaznaczona pozycja"; the main window's leaves it checked.
        d.PrzygotujRaport(0, QString());
        d.PrzygotujRaport(1, QString());
        QVERIFY(d.RadioButtonZbiorcze->isChecked());
        // With the marked-book scope and no book marked, accepting shows the message, makes no
        // preview and leaves the report's number at 0 instead of copying -1.
        d.NumerZaznaczonego = -1;
        ScriptedPrompts prompts;
        prompts.expectMessage(QStringLiteral("Nie zaznaczono żadnej pozycji na liście!"));
        d.BitBtn2->click();
        QCOMPARE(m_podgladow, 0);
        QCOMPARE(d.Raport.NumerZaznaczonego, 0);

        // A number no book has: a document without pages, no preview and no message.
        d.NumerZaznaczonego = 999;
        d.BitBtn2->click();
        QCOMPARE(m_podgladow, 0);
        // An unknown number is copied into the report, but no preview is produced.
        QCOMPARE(d.Raport.NumerZaznaczonego, 999);
    }

    // Rows: with no column checked, only the LP column remains. Grouping appends " grupowanie wg.
    // pola [Autor]" to the automatic title. With the automatic title off, the edit's text is used.
    void listParameters_data()
    {
        QTest::addColumn<QList<int>>("zaznaczone");   // positions of the checked report columns
        QTest::addColumn<QString>("grupowanie");
        QTest::addColumn<bool>("tytulAutomatyczny");
        QTest::addColumn<bool>("wszystkie");
        QTest::addColumn<QString>("tytul");
        QTest::newRow("no column: LP alone") << QList<int>{} << "Bez grupowania" << true << false
                                             << "Lista obiektów: Shelvio";
        QTest::newRow("grouped by author") << QList<int>{0, 1} << "Autor" << true << true
                                           << "Lista obiektów: Shelvio grupowanie wg. pola [Autor]";
        QTest::newRow("own title") << QList<int>{1} << "Rok zakupu" << false << false << "Moja lista";
    }

    void listParameters()
    {
        QFETCH(QList<int>, zaznaczone);
        QFETCH(QString, grupowanie);
        QFETCH(bool, tytulAutomatyczny);
        QFETCH(bool, wszystkie);
        QFETCH(QString, tytul);
        TFormRaportListaObiektow &d = *FormRaportListaObiektow;
        // Preparation fills the checklist with 16 catalogue columns, which the loop below checks
        // or unchecks by position.
        d.PrzygotujRaport(0, QString());
        QCOMPARE(d.CheckListBoxListaKolumn->count(), 16);
        for (int i = 0; i < d.CheckListBoxListaKolumn->count(); ++i)
            d.CheckListBoxListaKolumn->item(i)->setCheckState(zaznaczone.contains(i) ? Qt::Checked : Qt::Unchecked);
        wyborGrupowania(d, grupowanie)->setChecked(true);
        d.CheckBoxTytul->setChecked(tytulAutomatyczny);
        d.LabeledEditRaportName->setText(QStringLiteral("Moja lista"));
        (wszystkie ? d.RadioButtonZbiorczyDlaWybranej : d.RadioButtonZbiorczeZPodzialem)->setChecked(true);
        // These preset values do not survive the click: the expected report has NumerZaznaczonego
        // -1 and ZaznaczonaPozycja and NowaStrona at their defaults.
        d.Raport.NumerZaznaczonego = 7;
        d.Raport.ZaznaczonaPozycja = true;
        d.Raport.NowaStrona = true;
        d.BitBtnRaportLista->click();

        // LP always comes first with id -1 and width 30, followed by the checked columns in list
        // order. For {0, 1} the width is 30 plus the widths of columns 0 and 1.
        QList<StatystykaItem> kolumny{{QStringLiteral("LP"), -1, 30}};
        int szerokosc = 30;
        for (int i : zaznaczone) {
            const TOpisAtr *k = katalog().PobierzKolumne(i);
            kolumny.append({k->Nazwa, k->Id, k->Szerokosc});
            szerokosc += k->Szerokosc;
        }
        RaportStatystyka oczekiwany;
        oczekiwany.Tytul = tytul;
        oczekiwany.NumerZaznaczonego = -1;
        oczekiwany.WszystkiePozycje = wszystkie;
        oczekiwany.PozycjeFiltru = !wszystkie;
        oczekiwany.Kolumny = kolumny;
        QCOMPARE(d.Raport, oczekiwany);
        // An automatic title is written back into the name edit, replacing "Moja lista"; otherwise
        // the typed text stays.
        QCOMPARE(d.LabeledEditRaportName->text(), tytul);
        QVERIFY(m_podglad);
        QCOMPARE(m_podglad->TytulRaportu, tytul);
        QCOMPARE(m_podglad->SzerokoscRaportu, szerokosc);
    }

    // Grouping by a date or the publication year groups by the year alone.
    void listGroupingKeys_data()
    {
        QTest::addColumn<QString>("grupowanie");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("tylkoRok");
        QTest::newRow("none") << "Bez grupowania" << -1 << false;
        QTest::newRow("author") << "Autor" << 4 << false;
        QTest::newRow("publication year") << "Rok wydania" << 9 << true;
        QTest::newRow("purchase year") << "Rok zakupu" << 16 << true;
        QTest::newRow("sale year") << "Rok sprzedaży" << 200 << true;
    }

    void listGroupingKeys()
    {
        QFETCH(QString, grupowanie);
        TFormRaportListaObiektow &d = *FormRaportListaObiektow;
        d.PrzygotujRaport(0, QString());
        // The second preparation must not add buttons again: the count stays 17, and "Bez
        // grupowania" is selected again.
        d.PrzygotujRaport(0, QString());
        QCOMPARE(d.RadioGroupGrupowanie->findChildren<QRadioButton *>().size(), 17);
        QVERIFY(wyborGrupowania(d, QStringLiteral("Bez grupowania"))->isChecked());
        wyborGrupowania(d, grupowanie)->setChecked(true);
        // OpcjeGrup turns the checked button into an attribute id, -1 for no grouping. It sets
        // TylkoRok for the three year buttons, so "Rok sprzedaży" gives id 200 with TylkoRok true.
        // TylkoWidoczne and ZbierajNumery are set in every row.
        const OpcjeGrupowania opcje = d.OpcjeGrup();
        QTEST(opcje.IdAtrybutu, "id");
        QTEST(opcje.TylkoRok, "tylkoRok");
        QVERIFY(opcje.TylkoWidoczne);
        QVERIFY(opcje.ZbierajNumery);
    }

    void listSetsAndTabs()
    {
        // The scheme list names A twice and B once, and only section [A] is written, with one
        // field.
        QFile plik(PlikSchematow::SciezkaDlaKatalogu(katalog()));
        QVERIFY(plik.open(QIODevice::WriteOnly));
        plik.write("[Schematy]\r\nLiczba=3\r\nSch_1=A\r\nSch_2=B\r\nSch_3=A\r\n[A]\r\nLiczba=1\r\nNazwa_1=Tytul\r\n"
                   "Kod_1=2\r\n");
        plik.close();
        TFormRaportListaObiektow &d = *FormRaportListaObiektow;
        // Asking for A selects index 2 and loads A's single field; the unknown name C falls back
        // to index 0.
        d.PrzygotujRaport(0, QStringLiteral("A"));
        QCOMPARE(d.AdvComboBoxSchemat->currentIndex(), 2);
        QCOMPARE(d.ListViewPola->topLevelItemCount(), 1);
        d.PrzygotujRaport(0, QStringLiteral("C"));
        QCOMPARE(d.AdvComboBoxSchemat->currentIndex(), 0);
        d.AdvComboBoxSchemat->setCurrentIndex(1);
        // The test calls the change handler itself after setting the index, and index 1 then lists
        // 54 fields.
        d.AdvComboBoxSchematChange();
        QCOMPARE(d.ListViewPola->topLevelItemCount(), 54);

        // Each tab enables only its own button: the list tab enables the report button and the CSV
        // tab the CSV button. The separator defaults to ";".
        QVERIFY(d.BitBtnRaportLista->isEnabled());
        QVERIFY(!d.BitBtnCSV->isEnabled());
        d.PageControl1->setCurrentWidget(d.TabSheetCSV);
        QVERIFY(!d.BitBtnRaportLista->isEnabled());
        QVERIFY(d.BitBtnCSV->isEnabled());
        QCOMPARE(d.SeparatorCSV, QStringLiteral(";"));
    }

    void statisticsParameters()
    {
        TFormRaportStatystyka &d = *FormRaportStatystyka;
        QCOMPARE(d.ComboBoxPole->currentText(), QStringLiteral("Tytuł"));
        QVERIFY(!d.CheckBoxTylkoRok->isEnabled());

        // "Uwzględnij tylko rok" counts only while the purchase date is chosen.
        d.ComboBoxPole->setCurrentText(QStringLiteral("Data zakupu"));
        QVERIFY(d.CheckBoxTylkoRok->isEnabled());
        d.CheckBoxTylkoRok->setChecked(true);
        QVERIFY(d.OpcjeGrup().TylkoRok);
        // The box keeps its check mark when it is disabled, but OpcjeGrup then reports TylkoRok
        // false, so the flag depends on the box being enabled and not just checked.
        d.ComboBoxPole->setCurrentText(QStringLiteral("Autor"));
        QVERIFY(!d.CheckBoxTylkoRok->isEnabled());
        QVERIFY(d.CheckBoxTylkoRok->isChecked());
        QCOMPARE(d.OpcjeGrup().IdAtrybutu, 4);
        QVERIFY(!d.OpcjeGrup().TylkoRok);
        QVERIFY(d.OpcjeGrup().SumujCeny);

        d.CheckBoxCenyZakupu->setChecked(true);
        // Index 1 in the name and direction combos is written to KluczSortowania and
        // KierunekSortowania on accept, as checked below.
        d.AdvComboBoxNazwa->setCurrentIndex(1);
        d.AdvComboBoxKierunek->setCurrentIndex(1);
        d.Raport.NumerZaznaczonego = 5;
        d.Raport.Kolumny = {{QStringLiteral("LP"), -1, 30}};
        d.BitBtn2->click();
        // Kolumny is expected at its default despite the LP column set before the click, while
        // NumerZaznaczonego 5 is kept.
        RaportStatystyka oczekiwany;
        oczekiwany.Tytul = QStringLiteral("Zestawienie ilościowe według pola: [Autor]");
        oczekiwany.CenyZakupu = true;
        oczekiwany.NumerZaznaczonego = 5;
        QCOMPARE(d.Raport, oczekiwany);
        QCOMPARE(d.LabeledEditRaportName->text(), oczekiwany.Tytul);
        QCOMPARE(KluczSortowania, 1);
        QCOMPARE(KierunekSortowania, 1);
        QVERIFY(m_podglad);
        QCOMPARE(m_podglad->TytulRaportu, QStringLiteral("Shelvio - Zestawienie ilościowe według pola: [Autor]"));
        QCOMPARE(m_podglad->SzerokoscRaportu, 0);

        // With the automatic title off, the typed name becomes the report title.
        d.CheckBoxTytul->setChecked(false);
        d.LabeledEditRaportName->setText(QStringLiteral("Autorzy"));
        d.BitBtn2->click();
        QCOMPARE(d.Raport.Tytul, QStringLiteral("Autorzy"));
    }

    // The main window's commands open the dialogs; the detailed one on the selected book.
    void mainWindowCommands()
    {
        // init's dialogs are discarded so that the dialogs used here are the ones UtworzFormularze
        // creates for the main window's commands.
        usunFormularzeRaportow();
        UtworzFormularze();
        FormSlownikDrzew->PierwszaAktywacja = false;
        FormSlownikDrzew->WypelnijListe(3, false);
        // Preparing in mode 0 checks RadioButtonZbiorcze, and the first handler verifies that the
        // main window's command leaves it checked.
        FormRaportOsobySzczegoly->PrzygotujRaport(0, QString());

        ScriptedPrompts prompts;
        int numer = 0;
        // Each handler answers the dialog with that object name. The detailed one records the
        // number the command passed and rejects; the statistics one clicks BitBtn3.
        prompts.expectDialog(QStringLiteral("FormRaportOsobySzczegoly"), [&](QDialog &dialog) {
            QVERIFY(FormRaportOsobySzczegoly->RadioButtonZbiorcze->isChecked());
            numer = FormRaportOsobySzczegoly->NumerZaznaczonego;
            dialog.reject();
        });
        prompts.expectDialog(QStringLiteral("FormRaportListaObiektow"), [](QDialog &dialog) {
            QCOMPARE(FormRaportListaObiektow->CheckListBoxListaKolumn->count(), 16);
            dialog.reject();
        });
        prompts.expectDialog(QStringLiteral("FormRaportStatystyka"), ScriptedPrompts::click(QStringLiteral("BitBtn3")));
        FormSlownikDrzew->Raportszczegowy2Click();
        FormSlownikDrzew->Wydruklistyobiektw1Click();
        FormSlownikDrzew->Statystyka1Click();
        // The detailed dialog must receive the tree's selected book, which after WypelnijListe has
        // a positive number.
        QCOMPARE(numer, FormSlownikDrzew->NumerWybranego);
        QVERIFY(numer > 0);
        ZniszczFormularze();
    }
};

// The moc include is needed because this Q_OBJECT class is declared in the .cpp file itself.
SHELVIO_TEST_MAIN_GUI(ReportDialogsTest)
#include "report_dialogs_test.moc"
