/*
 * Tests the filter dialog TFormSzukajOsoby and the sort dialog TFormSortujOsoby: how their rows of
 * combo boxes enable and clear one another, what they store when applied, and how sort keys load
 * into the dialog and save from it. init empties the global collection and resets its sort and
 * filter. It then builds fresh dialogs whose take-over callbacks only count calls in przejecia, so
 * nothing else reacts. One test goes through the real forms, and the last pairs the sort dialog
 * with a main window, saves the configuration and reads it back through a new DGBaza. Choices are
 * made through wybierz, so the dialogs' handlers run as they do for a user.
 */
#include "core/Zmienneglobalne.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "mainwindow/TFormSortujOsoby.h"
#include "mainwindow/TFormSzukajOsoby.h"
#include "support/CatalogueFixtures.h"
#include "support/TestMain.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Lets the sort settings be a column of the data-driven loadKeys test.
Q_DECLARE_METATYPE(UstawieniaSortowania)

namespace {

// Attribute IDs the tests find by item data. Their numbers appear as they are in the expected
// texts, for example 4 for Autor in "4/Malejąco".
constexpr int Tytul = 2;
constexpr int Autor = 4;
constexpr int Rok = 9;
constexpr int Cena = 34;

TObiektyQZ &katalog()
{
    // The collection of the global Ksiegozbior, whose filter, sort and objects the dialogs and the
    // main window act on.
    return *Ksiegozbior.Kolekcja;
}

// A choice as the user makes it: the item, then the combo's change event.
void wybierz(QComboBox *combo, int indeks)
{
    combo->setCurrentIndex(indeks);
    // setCurrentIndex does not emit activated, which Qt sends only on a user's choice, so it is
    // emitted by hand to run the dialog's handler.
    emit combo->activated(indeks);
}

void wybierzAtrybut(QComboBox *combo, int id)
{
    const int indeks = combo->findData(id);
    // findData gives -1 when the ID is missing. Requiring more than 0 also rules out index 0, the
    // item for no attribute.
    QVERIFY(indeks > 0);
    wybierz(combo, indeks);
}

QString opisKluczy(const UstawieniaSortowania &u)
{
    // Sort settings as "on | key1 dir1 | key2 dir2 | key3 dir3", for example "1 | 4 1 | 2 0 | -1
    // 0".
    return QStringLiteral("%1 | %2 %3 | %4 %5 | %6 %7")
        .arg(u.Wlaczone)
        .arg(u.Klucz1)
        .arg(u.Malejaco1)
        .arg(u.Klucz2)
        .arg(u.Malejaco2)
        .arg(u.Klucz3)
        .arg(u.Malejaco3);
}

// What the sort dialog shows: key index and direction index of each row, '-' for a disabled key.
QString pokazaneKlucze(const TFormSortujOsoby &d)
{
    QStringList wiersze;
    const QComboBox *pary[][2] = {{d.ComboBoxS1, d.ComboBoxS1T}, {d.ComboBoxS2, d.ComboBoxS2T},
                                  {d.ComboBoxS3, d.ComboBoxS3T}};
    for (const auto &para : pary) {
        // A row with key 4 shown descending reads "4/Malejąco". A disabled row with no key reads
        // "--1/Rosnąco": the '-' prefix followed by the data -1.
        QString wiersz = para[0]->currentData().toString() + QLatin1Char('/') + para[1]->currentText();
        if (!para[0]->isEnabled())
            wiersz.prepend(QLatin1Char('-'));
        wiersze << wiersz;
    }
    return wiersze.join(QLatin1Char(' '));
}

void grab(QWidget &okno, const QString &nazwa)
{
    // Pictures are saved only when the variable names a folder.
    const QString folder = qEnvironmentVariable("SHELVIO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QVERIFY(okno.grab().save(QDir(folder).filePath(nazwa)));
}

}

class FilterSortDialogsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TFormSzukajOsoby> filtr;
    std::unique_ptr<TFormSortujOsoby> sortowanie;
    // Counts take-over calls from either dialog; tests check that apply makes one and reset makes
    // none.
    int przejecia = 0;

private slots:
    void init()
    {
        // The global collection is reset before the dialogs are made, so they start from no sort
        // and no filter.
        katalog().WyczyscObiekty();
        katalog().Sortowanie = UstawieniaSortowania();
        katalog().Filtr = DGFiltr();
        filtr = std::make_unique<TFormSzukajOsoby>();
        sortowanie = std::make_unique<TFormSortujOsoby>();
        przejecia = 0;
        // These callbacks replace whatever the dialogs would call on applying, so only the count
        // changes.
        filtr->PrzejmijFiltr = [this] { ++przejecia; };
        sortowanie->PrzejmijSortowanie = [this] { ++przejecia; };
    }

    void cleanup()
    {
        filtr.reset();
        sortowanie.reset();
    }

    void filterRowsCascade_data()
    {
        QTest::addColumn<int>("cofnietyWiersz");
        QTest::addColumn<QString>("atrybuty");
        QTest::addColumn<QString>("wlaczone");
        // cofnietyWiersz is the row set back to no attribute. atrybuty holds the expected
        // attribute index of each row, and wlaczone whether each row's attribute combo is enabled.
        QTest::newRow("row 1 back clears rows 2 to 4") << 0 << "0 0 0 0" << "1000";
        QTest::newRow("row 2 back clears rows 3 and 4") << 1 << "1 0 0 0" << "1100";
        QTest::newRow("row 4 back keeps the others") << 3 << "1 2 3 0" << "1111";
    }

    void filterRowsCascade()
    {
        QFETCH(int, cofnietyWiersz);
        // At start only row 1 can be chosen, and no operator or value.
        QVERIFY(filtr->ComboBoxPole[0]->isEnabled());
        for (int i = 1; i < 4; ++i)
            QVERIFY(!filtr->ComboBoxPole[size_t(i)]->isEnabled());
        for (int i = 0; i < 4; ++i)
            QVERIFY(!filtr->ComboBoxWar[size_t(i)]->isEnabled() && !filtr->EditWar[size_t(i)]->isEnabled());

        // Each row gets attribute i+1, operator 5 and a text; choosing it must enable the next
        // row's attribute combo, which is checked at the top of the next pass.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(filtr->ComboBoxPole[size_t(i)]->isEnabled());
            wybierz(filtr->ComboBoxPole[size_t(i)], i + 1);
            wybierz(filtr->ComboBoxWar[size_t(i)], 5);
            filtr->EditWar[size_t(i)]->setText(QStringLiteral("x%1").arg(i));
            QVERIFY(filtr->ComboBoxWar[size_t(i)]->isEnabled() && filtr->EditWar[size_t(i)]->isEnabled());
        }
        // Setting a row back to no attribute clears the rows after it and disables those below the
        // first empty one.
        wybierz(filtr->ComboBoxPole[size_t(cofnietyWiersz)], 0);

        QStringList atrybuty;
        QString wlaczone;
        for (int i = 0; i < 4; ++i) {
            const int indeks = filtr->ComboBoxPole[size_t(i)]->currentIndex();
            atrybuty << QString::number(indeks);
            wlaczone += filtr->ComboBoxPole[size_t(i)]->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
            // Only the rows after the one set back are cleared. That row keeps operator 5 and its
            // text, but its operator and value are disabled because its attribute index is 0.
            const bool wyczyszczony = i > cofnietyWiersz;
            QCOMPARE(filtr->ComboBoxWar[size_t(i)]->currentIndex(), wyczyszczony ? 0 : 5);
            QCOMPARE(filtr->EditWar[size_t(i)]->text(), wyczyszczony ? QString() : QStringLiteral("x%1").arg(i));
            QCOMPARE(filtr->ComboBoxWar[size_t(i)]->isEnabled(), indeks > 0);
            QCOMPARE(filtr->EditWar[size_t(i)]->isEnabled(), indeks > 0);
        }
        QTEST(atrybuty.join(QLatin1Char(' ')), "atrybuty");
        QTEST(wlaczone, "wlaczone");
    }

    void valueBoxHiddenForEmptyAndNotEmpty_data()
    {
        QTest::addColumn<int>("operatorFiltru");
        QTest::addColumn<bool>("widoczne");
        // Operator indices 7 ("- puste -") and 8 ("- niepuste -") hide the value box; the others
        // leave it shown.
        QTest::newRow(">") << 0 << true;
        QTest::newRow("<=") << 4 << true;
        QTest::newRow("- nie zawiera -") << 6 << true;
        QTest::newRow("- puste -") << 7 << false;
        QTest::newRow("- niepuste -") << 8 << false;
    }

    void valueBoxHiddenForEmptyAndNotEmpty()
    {
        QFETCH(int, operatorFiltru);
        wybierz(filtr->ComboBoxPole[0], 1);
        wybierz(filtr->ComboBoxWar[0], operatorFiltru);
        QTEST(!filtr->EditWar[0]->isHidden(), "widoczne");
        // Only the row whose operator changed hides its box.
        QVERIFY(!filtr->EditWar[1]->isHidden());
    }

    void applyStoresRowsAndStatusesByName()
    {
        // A stale condition in row 4 that applying must overwrite with -1.
        filtr->Filtr.Warunki[3].Atrybut = Cena;   // left over from an earlier take-over
        wybierzAtrybut(filtr->ComboBoxPole[0], Tytul);
        // The text is typed before Puste is chosen, and it is still stored in Tekst below.
        filtr->EditWar[0]->setText(QStringLiteral("wpisany wcześniej"));
        wybierz(filtr->ComboBoxWar[0], OperatorFiltru::Puste);
        wybierzAtrybut(filtr->ComboBoxPole[1], Rok);
        wybierz(filtr->ComboBoxWar[1], OperatorFiltru::WiekszyRowny);
        wybierz(filtr->ComboBoxDokumenty, TrybStanu::Tak);
        wybierz(filtr->ComboBoxWyp, TrybStanu::Tak);
        wybierz(filtr->ComboBoxPoz, TrybStanu::Nie);

        filtr->show();
        grab(*filtr, QStringLiteral("filter-dialog.png"));
        QTest::mouseClick(filtr->BitBtn1, Qt::LeftButton);
        filtr->hide();

        // Applying calls the take-over callback exactly once.
        QCOMPARE(przejecia, 1);
        const DGFiltr &f = filtr->Filtr;
        QCOMPARE(f.Warunki[0].Atrybut, Tytul);
        QCOMPARE(f.Warunki[0].Operator, int(OperatorFiltru::Puste));
        QCOMPARE(f.Warunki[0].Tekst, QStringLiteral("wpisany wcześniej"));
        QCOMPARE(f.Warunki[1].Atrybut, Rok);
        QCOMPARE(f.Warunki[1].Operator, int(OperatorFiltru::WiekszyRowny));
        QCOMPARE(f.Warunki[1].Tekst, QString());
        // Rows left without an attribute are stored as -1.
        QCOMPARE(f.Warunki[2].Atrybut, -1);
        QCOMPARE(f.Warunki[3].Atrybut, -1);
        // Status combos never touched are stored as Dowolny.
        QCOMPARE(f.Zdjecia, int(TrybStanu::Dowolny));
        QCOMPARE(f.Dokumenty, int(TrybStanu::Tak));
        QCOMPARE(f.WypozyczoneKomus, int(TrybStanu::Tak));
        QCOMPARE(f.PozyczoneOdKogos, int(TrybStanu::Nie));
        QCOMPARE(f.Sprzedane, int(TrybStanu::Dowolny));
        QCOMPARE(int(f.Aktywny), 1);
    }

    void resetThenApplyStoresNoCondition()
    {
        wybierzAtrybut(filtr->ComboBoxPole[0], Autor);
        wybierz(filtr->ComboBoxWar[0], OperatorFiltru::Niepuste);
        wybierzAtrybut(filtr->ComboBoxPole[1], Tytul);
        wybierz(filtr->ComboBoxSprzedane, TrybStanu::Nie);
        // BitBtn3 resets the dialog without taking anything over, so the counter stays 0.
        QTest::mouseClick(filtr->BitBtn3, Qt::LeftButton);
        QCOMPARE(przejecia, 0);

        for (int i = 0; i < 4; ++i) {
            QCOMPARE(filtr->ComboBoxPole[size_t(i)]->currentIndex(), 0);
            QCOMPARE(filtr->ComboBoxPole[size_t(i)]->isEnabled(), i == 0);
            QCOMPARE(filtr->ComboBoxWar[size_t(i)]->currentText(), QStringLiteral(">"));
            QVERIFY(!filtr->EditWar[size_t(i)]->isHidden() && !filtr->EditWar[size_t(i)]->isEnabled());
        }
        // After the reset the sold-status combo is back on its first item.
        QCOMPARE(filtr->ComboBoxSprzedane->currentText(), QStringLiteral(" - wybierz -"));

        QTest::mouseClick(filtr->BitBtn1, Qt::LeftButton);
        for (const WarunekFiltru &w : filtr->Filtr.Warunki)
            QCOMPARE(w.Atrybut, -1);
        QCOMPARE(filtr->Filtr.Sprzedane, int(TrybStanu::Dowolny));
        QCOMPARE(int(filtr->Filtr.Aktywny), 1);
    }

    void filterDialogKeepsItsEntriesBetweenShowings()
    {
        TObiektyQZ &k = katalog();
        TestSupport::dodaj(k, 1, {{Tytul, QStringLiteral("Lalka")}, {Rok, QStringLiteral("1890")}});
        TestSupport::dodaj(k, 2, {{Tytul, QStringLiteral("Faraon")}, {Rok, QStringLiteral("1897")}});
        TestSupport::dodaj(k, 3, {{Tytul, QStringLiteral("Emancypantki")}, {Rok, QStringLiteral("1894")}});
        UtworzFormularze();
        TFormSlownikDrzew *okno = FormSlownikDrzew;
        okno->PierwszaAktywacja = false;
        // Fills the main window's list from all three books before the filter is used.
        okno->WypelnijListe(-1, false);
        QCOMPARE(okno->Szukajksiazki1->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));

        okno->Szukajksiazki1->trigger();
        TFormSzukajOsoby *dialog = FormSzukajOsoby;
        QVERIFY(dialog->isVisible());
        // The dialog is modeless and stays on top, so the list can be used while it is open.
        QVERIFY(!dialog->isModal());
        QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        wybierzAtrybut(dialog->ComboBoxPole[0], Rok);
        wybierz(dialog->ComboBoxWar[0], OperatorFiltru::WiekszyRowny);
        dialog->EditWar[0]->setText(QStringLiteral("1894"));
        wybierz(dialog->ComboBoxPoz, TrybStanu::Nie);
        QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        // Rok >= 1894 leaves 1894 and 1897, so two books remain; applying keeps the dialog open.
        QCOMPARE(k.LiczbaObiektow(true), 2);

        QTest::mouseClick(dialog->BitBtn2, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        // The quick filter shows all three again while the dialog is hidden.
        okno->WykonajSzybkiFiltr(0);   // the list changes elsewhere meanwhile
        QCOMPARE(k.LiczbaObiektow(true), 3);
        okno->Wyszukaj2->trigger();
        // The second command shows the same instance, with the entries kept from before.
        QCOMPARE(FormSzukajOsoby, dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->ComboBoxPole[0]->currentData().toInt(), Rok);
        QCOMPARE(dialog->ComboBoxWar[0]->currentIndex(), int(OperatorFiltru::WiekszyRowny));
        QCOMPARE(dialog->EditWar[0]->text(), QStringLiteral("1894"));
        QCOMPARE(dialog->ComboBoxPoz->currentIndex(), int(TrybStanu::Nie));
        QVERIFY(dialog->ComboBoxPole[1]->isEnabled());
        QCOMPARE(dialog->Filtr.Warunki[0].Tekst, QStringLiteral("1894"));

        dialog->hide();
        // The forms made here are destroyed here, because cleanup resets only the test's own
        // dialogs.
        ZniszczFormularze();
    }

    void loadKeys_data()
    {
        QTest::addColumn<UstawieniaSortowania>("ustawienia");
        QTest::addColumn<QString>("pokazane");
        QTest::newRow("three keys") << UstawieniaSortowania{1, Autor, 1, Tytul, 0, Rok, 1}
                                    << "4/Malejąco 2/Rosnąco 9/Malejąco";
        // An unknown first ID shows as no key, and the rows after it are disabled and reset to
        // Rosnąco.
        QTest::newRow("unknown first ID") << UstawieniaSortowania{1, 777, 1, Tytul, 0, -1, 0}
                                          << "-1/Malejąco --1/Rosnąco --1/Rosnąco";
        // A second key is not shown when the first is unset.
        QTest::newRow("second key without a first") << UstawieniaSortowania{1, -1, 0, Tytul, 1, Rok, 1}
                                                     << "-1/Rosnąco --1/Rosnąco --1/Rosnąco";
        // An unknown second ID shows row 2 with no key but keeps Malejąco. Row 3 is disabled
        // because row 2 has no key.
        QTest::newRow("unknown second ID") << UstawieniaSortowania{1, Autor, 0, 777, 1, Rok, 0}
                                           << "4/Rosnąco -1/Malejąco --1/Rosnąco";
        // A direction value of 5 shows as Malejąco.
        QTest::newRow("flag outside the list") << UstawieniaSortowania{1, Autor, 5, -1, 0, -1, 0}
                                               << "4/Malejąco -1/Rosnąco --1/Rosnąco";
    }

    void loadKeys()
    {
        QFETCH(UstawieniaSortowania, ustawienia);
        // Whatever the dialog showed before does not matter.
        wybierzAtrybut(sortowanie->ComboBoxS1, Cena);
        wybierzAtrybut(sortowanie->ComboBoxS2, Cena);
        sortowanie->WczytajKlucze(ustawienia);
        QTEST(pokazaneKlucze(*sortowanie), "pokazane");
    }

    void saveKeys_data()
    {
        // A "0" sets row 1 back to no key, and "0@n" sets row n back; any other item is the next
        // key, chosen with direction 1.
        QTest::addColumn<QString>("wybrane");   // key IDs, 0 for "- niezdefiniowane -", in order of choice
        QTest::addColumn<QString>("zapisane");
        QTest::newRow("three keys") << "4 2 9" << "1 | 4 1 | 2 1 | 9 1";
        // Unsetting the first key turns sorting off and stores every key as -1, while the
        // directions keep their 7.
        QTest::newRow("first key unset: sorting off") << "4 2 9 0" << "0 | -1 7 | -1 7 | -1 7";
        QTest::newRow("second key set back") << "4 2 9 0@2" << "1 | 4 1 | -1 7 | -1 7";
        QTest::newRow("third key set back") << "4 2 9 0@3" << "1 | 4 1 | 2 1 | -1 7";
    }

    void saveKeys()
    {
        QFETCH(QString, wybrane);
        QComboBox *klucze[] = {sortowanie->ComboBoxS1, sortowanie->ComboBoxS2, sortowanie->ComboBoxS3};
        QComboBox *kierunki[] = {sortowanie->ComboBoxS1T, sortowanie->ComboBoxS2T, sortowanie->ComboBoxS3T};
        int wiersz = 0;
        for (const QString &wybor : wybrane.split(QLatin1Char(' '))) {
            if (wybor.startsWith(QLatin1Char('0'))) {
                const int ktory = wybor.contains(QLatin1Char('@')) ? wybor.section(QLatin1Char('@'), 1).toInt() : 1;
                wybierz(klucze[ktory - 1], 0);
                continue;
            }
            wybierzAtrybut(klucze[wiersz], wybor.toInt());
            wybierz(kierunki[wiersz], 1);
            ++wiersz;
        }
        // Starts from 3s and 7s, so every field that ZapiszKlucze leaves unwritten stays visible
        // in the result.
        UstawieniaSortowania u{1, 3, 7, 3, 7, 3, 7};
        sortowanie->ZapiszKlucze(u);
        QTEST(opisKluczy(u), "zapisane");
    }

    // Rows 2 and 3 are set to descending first, so the resets below can be seen.
    void disabledDirectionGoesBackToAscending()
    {
        wybierzAtrybut(sortowanie->ComboBoxS1, Autor);
        wybierzAtrybut(sortowanie->ComboBoxS2, Tytul);
        wybierz(sortowanie->ComboBoxS2T, 1);
        wybierzAtrybut(sortowanie->ComboBoxS3, Rok);
        wybierz(sortowanie->ComboBoxS3T, 1);

        // Setting row 2 back disables row 3 and puts it back to no key and Rosnąco, while row 2
        // stays enabled with Malejąco.
        wybierz(sortowanie->ComboBoxS2, 0);
        QVERIFY(!sortowanie->ComboBoxS3->isEnabled());
        QVERIFY(!sortowanie->ComboBoxS3T->isEnabled());
        QCOMPARE(sortowanie->ComboBoxS3->currentIndex(), 0);
        QCOMPARE(sortowanie->ComboBoxS3T->currentText(), QStringLiteral("Rosnąco"));
        QVERIFY(sortowanie->ComboBoxS2->isEnabled());
        QVERIFY(sortowanie->ComboBoxS2T->isEnabled());
        QCOMPARE(sortowanie->ComboBoxS2T->currentText(), QStringLiteral("Malejąco"));

        // Setting row 1 back does the same to row 2, and row 1's direction stays enabled.
        wybierz(sortowanie->ComboBoxS1, 0);
        QVERIFY(!sortowanie->ComboBoxS2->isEnabled());
        QCOMPARE(sortowanie->ComboBoxS2T->currentText(), QStringLiteral("Rosnąco"));
        QVERIFY(sortowanie->ComboBoxS1T->isEnabled());
    }

    void sortAppliedByTheMainWindowIsKeptAcrossARestart()
    {
        TObiektyQZ &k = katalog();
        TestSupport::dodaj(k, 1, {{Tytul, QStringLiteral("Lalka")}, {Autor, QStringLiteral("Prus")}});
        TestSupport::dodaj(k, 2, {{Tytul, QStringLiteral("Ferdydurke")}, {Autor, QStringLiteral("Gombrowicz")}});
        TestSupport::dodaj(k, 3, {{Tytul, QStringLiteral("Faraon")}, {Autor, QStringLiteral("Prus")}});
        TFormSlownikDrzew okno;
        // The dialog's callback and the main window reach each other through these globals, which
        // are cleared before okno goes out of scope.
        FormSlownikDrzew = &okno;
        FormSortujOsoby = sortowanie.get();
        sortowanie->PrzejmijSortowanie = [] { FormSlownikDrzew->PrzejmijSortowanie(); };

        sortowanie->WczytajKlucze(k.Sortowanie);
        wybierzAtrybut(sortowanie->ComboBoxS1, Autor);
        wybierz(sortowanie->ComboBoxS1T, 1);
        wybierzAtrybut(sortowanie->ComboBoxS2, Tytul);
        QTest::mouseClick(sortowanie->BitBtn1, Qt::LeftButton);

        // Author descending, then title ascending; the third key unset.
        QCOMPARE(opisKluczy(k.Sortowanie), QStringLiteral("1 | 4 1 | 2 0 | -1 0"));
        // Prus comes before Gombrowicz in descending order, and Prus's two titles are ascending:
        // Faraon (3), Lalka (1), then Ferdydurke (2).
        QCOMPARE(k.PobierzObiekt(0, false)->Numer, 3);   // Prus: Faraon, Lalka; then Gombrowicz
        QCOMPARE(k.PobierzObiekt(1, false)->Numer, 1);
        QCOMPARE(k.PobierzObiekt(2, false)->Numer, 2);
        // Applying a sort brings the main window back to the first page.
        QCOMPARE(okno.PoczatekStrony, 0);
        sortowanie->show();
        grab(*sortowanie, QStringLiteral("sort-dialog.png"));
        sortowanie->hide();

        // Saves the configuration that a fresh collection reads back below.
        okno.ZapiszKonfiguracje();
        FormSortujOsoby = nullptr;
        FormSlownikDrzew = nullptr;

        DGBaza poStarcie;
        // A new DGBaza reads the stored sort, as it would at the next start.
        poStarcie.Kolekcja->WczytajSortowanie();
        QCOMPARE(opisKluczy(poStarcie.Kolekcja->Sortowanie), QStringLiteral("1 | 4 1 | 2 0 | -1 0"));
        TFormSortujOsoby ponownie;
        ponownie.WczytajKlucze(poStarcie.Kolekcja->Sortowanie);
        // Row 3 is enabled but shows no key, because row 2 has a key.
        QCOMPARE(pokazaneKlucze(ponownie), QStringLiteral("4/Malejąco 2/Rosnąco -1/Rosnąco"));
    }
};

// The test's main function for a test that needs a GUI application.
SHELVIO_TEST_MAIN_GUI(FilterSortDialogsTest)
#include "filter_sort_dialogs_test.moc"
