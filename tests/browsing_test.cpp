/*
 * GUI tests for browsing the catalogue in the main window: the grouping tree, the search boxes,
 * the quick filters and taking over a filter. Each test works on the shared catalogue from
 * katalog(). init resets its filter and sort, and the test adds records with dodaj before otworz
 * builds the window and fills the list. It then drives the widgets and reads the result through
 * widoczne(), the numbers of the visible records in list order. cleanup closes the window, so no
 * window carries over from one test to the next.
 */
#include "core/Zmienneglobalne.h"
#include "mainwindow/CatalogueList.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/GroupTree.h"
#include "mainwindow/ListDialogs.h"
#include "mainwindow/SearchPanel.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "mainwindow/TFormSzukajOsoby.h"
#include "platform/Application.h"
#include "platform/LabelledCombo.h"
#include "platform/ValueListModel.h"
#include "support/CatalogueFixtures.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <memory>

using TestSupport::dodaj;
using TestSupport::katalog;

namespace {

// The numbers of the visible records, in list order.
QList<int> widoczne()
{
    QList<int> numery;
    // The order is the one the list shows, so the comparisons below also check sorting, not just
    // which records pass.
    for (const TObiektQZ *o : katalog().WidoczneObiekty())
        numery << o->Numer;
    return numery;
}

}

// The fixture supplies okno and the przygotujOkno, utworzOkno and zamknijOkno steps. The private
// helpers act on okno and need otworz to have run first.
class BrowsingTest : public QObject, private TestSupport::MainWindowFixture
{
    Q_OBJECT

private:
    void otworz()
    {
        utworzOkno();
        // Other tests pass a record number here to select it; -1 names none, and the false matches
        // the plain opening the tests expect.
        okno->WypelnijListe(-1, false);
    }

    // Chooses a grouping by its caption, as the user does.
    void grupuj(const QString &tekst)
    {
        const int indeks = okno->AdvComboBoxFiltrGrupa->findText(tekst);
        QVERIFY(indeks >= 0);
        // setCurrentIndex does not emit activated, which Qt sends only for the user's own pick.
        // The signal is emitted by hand so the window reacts as it would to a click, including
        // when the same caption is picked again.
        okno->AdvComboBoxFiltrGrupa->setCurrentIndex(indeks);
        emit okno->AdvComboBoxFiltrGrupa->activated(indeks);
    }

    QModelIndex korzen() const
    {
        const QAbstractItemModel *model = okno->TreeViewListaWartosci->model();
        // The tree's only top-level row is the root; its caption is "Wszystko" and every value
        // node hangs under it.
        return model->index(0, 0);
    }

    QStringList wezly() const
    {
        const QAbstractItemModel *model = okno->TreeViewListaWartosci->model();
        QStringList teksty;
        // Only the root's direct children are read; rowCount(korzen()) is evaluated again on each
        // pass.
        for (int i = 0; i < model->rowCount(korzen()); ++i)
            teksty << model->index(i, 0, korzen()).data().toString();
        return teksty;
    }

    void wybierzWezel(const QString &tekst)
    {
        const QAbstractItemModel *model = okno->TreeViewListaWartosci->model();
        // The exact, recursive search reaches the root itself too, so wybierzWezel("Wszystko")
        // selects the root and shows every record.
        const QModelIndexList znalezione =
            model->match(korzen(), Qt::DisplayRole, tekst, -1, Qt::MatchExactly | Qt::MatchRecursive);
        // A caption found twice or not at all fails here, before any node is selected.
        QCOMPARE(znalezione.size(), 1);
        okno->TreeViewListaWartosci->setCurrentIndex(znalezione.first());
    }

    // Types into a search box; the search runs once the typing stops.
    void wpisz(LabelledCombo *pole, const QString &tekst)
    {
        pole->setText(tekst);
        // Lets the queued search run before the caller reads the visible records.
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        przygotujOkno();
        // Reset because katalog() outlives each test: a filter or sort set by an earlier test
        // would otherwise narrow or reorder this one's records.
        katalog().Filtr = DGFiltr();
        katalog().Sortowanie = UstawieniaSortowania();
    }

    void cleanup() { zamknijOkno(); }

    void groupingChoicesAndEmptyTreeAtStart()
    {
        otworz();
        QComboBox *wybor = okno->AdvComboBoxFiltrGrupa;
        QStringList teksty;
        QList<int> kody;
        for (int i = 0; i < wybor->count(); ++i) {
            teksty << wybor->itemText(i);
            // Each item's data is the attribute number the records carry, as dodaj uses them (4
            // author, 7 category, 10 series). -4 is the first-letter form of author and -1 means
            // no grouping.
            kody << wybor->itemData(i).toInt();
        }
        QCOMPARE(teksty, QStringList({"Brak grupowania", "Autor", "Autor pierwsza litera", "Kategoria", "Seria",
                                      "Wydawca", "Rok wydania", "Drukarnia", "Oprawa"}));
        QCOMPARE(kody, QList<int>({-1, 4, -4, 7, 10, 8, 9, 44, 35}));
        QCOMPARE(wybor->currentIndex(), 0);
        // Until a grouping is chosen the tree has no rows at all, not even the root.
        QCOMPARE(okno->TreeViewListaWartosci->model()->rowCount(), 0);

        // Going back to no grouping leaves the root alone.
        dodaj(katalog(), 1, {{4, QStringLiteral("Lem")}});
        grupuj(QStringLiteral("Autor"));
        grupuj(QStringLiteral("Brak grupowania"));
        // Picking a grouping and then none leaves the root with no value nodes under it.
        QCOMPARE(okno->TreeViewListaWartosci->model()->rowCount(), 1);
        QCOMPARE(korzen().data().toString(), QStringLiteral("Wszystko"));
        QCOMPARE(okno->TreeViewListaWartosci->model()->rowCount(korzen()), 0);
    }

    // The tree stays as it is while books are added, until a grouping is picked again: the one shown too.
    void pickingTheSameGroupingAgainRebuildsTheTree()
    {
        dodaj(katalog(), 1, {{4, QStringLiteral("Lem")}});
        otworz();
        grupuj(QStringLiteral("Autor"));
        QCOMPARE(wezly(), QStringList({GroupTree::BrakDanych, "Lem"}));
        dodaj(katalog(), 2, {{4, QStringLiteral("Prus")}});
        // Refilling the list does not rebuild the tree, so Prus has no node yet.
        okno->WypelnijListe(-1, false);
        QCOMPARE(wezly(), QStringList({GroupTree::BrakDanych, "Lem"}));
        grupuj(QStringLiteral("Autor"));
        QCOMPARE(wezly(), QStringList({GroupTree::BrakDanych, "Lem", "Prus"}));
        wybierzWezel(QStringLiteral("Prus"));
        // Selecting a value node narrows the list to that value's books.
        QCOMPARE(widoczne(), QList<int>({2}));
    }

    // Only the root opens: a value's node is a leaf the view keeps nothing for, so tens of thousands of values
    // are shown and replaced without a held index for each.
    void groupingOpensOnlyTheRoot_data()
    {
        QTest::addColumn<QStringList>("grupowania");
        QTest::newRow("authors") << QStringList{QStringLiteral("Autor")};
        QTest::newRow("first letters") << QStringList{QStringLiteral("Autor pierwsza litera")};
        QTest::newRow("authors, then series") << QStringList{QStringLiteral("Autor"), QStringLiteral("Seria")};
        QTest::newRow("authors picked again") << QStringList{QStringLiteral("Autor"), QStringLiteral("Autor")};
    }

    void groupingOpensOnlyTheRoot()
    {
        QFETCH(QStringList, grupowania);
        dodaj(katalog(), 1, {{4, QStringLiteral("Lem")}, {10, QStringLiteral("Kanon")}});
        dodaj(katalog(), 2, {{4, QStringLiteral("Prus")}, {10, QStringLiteral("Mistrzowie")}});
        // Record 3 has no author and no series, so every grouping yields three nodes: BrakDanych
        // and two values. Lem and Prus give the letters L and P.
        dodaj(katalog(), 3);
        otworz();
        QTreeView *drzewo = okno->TreeViewListaWartosci;
        for (const QString &grupowanie : grupowania) {
            // A new spy for each pick counts only the expansions this pick causes.
            QSignalSpy rozwiniete(drzewo, &QTreeView::expanded);
            grupuj(grupowanie);
            QCOMPARE(rozwiniete.count(), 1);
            QCOMPARE(rozwiniete.first().first().toModelIndex(), korzen());
            QVERIFY(drzewo->isExpanded(korzen()));
            const QAbstractItemModel *model = drzewo->model();
            QCOMPARE(model->rowCount(korzen()), 3);
            for (int i = 0; i < model->rowCount(korzen()); ++i) {
                const QModelIndex wezel = model->index(i, 0, korzen());
                QVERIFY(!drzewo->isExpanded(wezel));
                // A non-empty rect shows that each leaf is laid out in the open root, although
                // none of them is expanded.
                QVERIFY(!drzewo->visualRect(wezel).isEmpty());
            }
        }
    }

    // A sort changes no group's books: the tree keeps its nodes, its selection and what it shows, untouched
    // (on a large catalogue too, where the sort runs aside while the window keeps painting).
    void sortLeavesTheTreeAlone_data()
    {
        QTest::addColumn<int>("ksiazki");
        QTest::newRow("small catalogue") << 5;
        QTest::newRow("large catalogue") << int(TObiektyQZ::DuzyKatalog) + 500;
    }

    void sortLeavesTheTreeAlone()
    {
        QFETCH(int, ksiazki);
        TestSupport::wypelnij(katalog(), ksiazki, false);
        for (TObiektQZ *o : katalog().Obiekty())
            o->UstawWartosc(4, o->Numer % 2 ? QStringLiteral("Lem") : QStringLiteral("Prus %1").arg(o->Numer % 7));
        otworz();
        grupuj(QStringLiteral("Autor"));
        wybierzWezel(QStringLiteral("Lem"));
        const QList<int> lem = widoczne();
        QCOMPARE(lem.size(), (ksiazki + 1) / 2);
        const QStringList przed = wezly();
        QTreeView *drzewo = okno->TreeViewListaWartosci;
        const QAbstractItemModel *model = drzewo->model();
        // Any reset, layout change, removal or data change would mean the sort touched the tree's
        // model; all four spies must stay at zero.
        QSignalSpy zmiany(model, &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy uklad(model, &QAbstractItemModel::layoutAboutToBeChanged);
        QSignalSpy usuniete(model, &QAbstractItemModel::rowsAboutToBeRemoved);
        QSignalSpy dane(model, &QAbstractItemModel::dataChanged);

        // A click on column 2 sorts by it, as Sortowanie.Klucz1 shows below.
        okno->ListViewOsobyColumnClick(2);
        // On the large catalogue the sort's result is delivered through the event loop, so events
        // are run before anything is counted.
        QCoreApplication::processEvents();
        QCOMPARE(zmiany.count() + uklad.count() + usuniete.count() + dane.count(), 0);
        QCOMPARE(wezly(), przed);
        QCOMPARE(drzewo->currentIndex().data().toString(), QStringLiteral("Lem"));
        QVERIFY(drzewo->isExpanded(korzen()));
        QCOMPARE(katalog().Sortowanie.Klucz1, 2);
        QList<int> posortowane = widoczne();
        // The sort changes the order, so both lists are compared sorted: the same Lem books must
        // remain.
        std::sort(posortowane.begin(), posortowane.end());
        QCOMPARE(posortowane, lem);
    }

    void firstLetterGrouping()
    {
        // Values are split at "; " and the first letter is taken in upper case, so "Adam Nowak;
        // Jan Kowalski" goes under both A and J, and "anna Zych" goes under A.
        dodaj(katalog(), 1, {{4, QStringLiteral("Adam Nowak; Jan Kowalski")}});
        dodaj(katalog(), 2, {{4, QStringLiteral("anna Zych")}});
        dodaj(katalog(), 3);
        otworz();
        grupuj(QStringLiteral("Autor pierwsza litera"));
        QCOMPARE(wezly(), QStringList({GroupTree::BrakDanych, "A", "J"}));
        QVERIFY(okno->TreeViewListaWartosci->isExpanded(korzen()));
        // No node is current after the grouping, so the list still shows every book.
        QVERIFY(!okno->TreeViewListaWartosci->currentIndex().isValid());
        QCOMPARE(widoczne(), QList<int>({1, 2, 3}));

        wybierzWezel(QStringLiteral("A"));
        QCOMPARE(widoczne(), QList<int>({1, 2}));
        wybierzWezel(QStringLiteral("J"));
        QCOMPARE(widoczne(), QList<int>({1}));
        // When the list narrows, the selection moves to a book that is still shown.
        QCOMPARE(okno->NumerWybranego, 1);
        wybierzWezel(QStringLiteral("Wszystko"));
        QCOMPARE(widoczne(), QList<int>({1, 2, 3}));
    }

    void emptyValueNodeReplacesTheFilter()
    {
        dodaj(katalog(), 1, {{10, QStringLiteral("Kanon")}});
        dodaj(katalog(), 2);
        dodaj(katalog(), 3, {{10, QStringLiteral("Mistrzowie")}});
        dodaj(katalog(), 4);
        // A condition in slot 2 and a photos state are set beforehand, to show that the
        // empty-value node replaces them rather than adding to them.
        katalog().Filtr.Warunki[2] = {2, OperatorFiltru::Zawiera, QStringLiteral("x")};
        katalog().Filtr.Zdjecia = TrybStanu::Tak;
        otworz();
        grupuj(QStringLiteral("Seria"));
        QCOMPARE(wezly(), QStringList({GroupTree::BrakDanych, "Kanon", "Mistrzowie"}));

        wybierzWezel(GroupTree::BrakDanych);
        QCOMPARE(widoczne(), QList<int>({2, 4}));
        const DGFiltr &filtr = katalog().Filtr;
        // The node's own condition, attribute 10 empty, goes into slot 0. Slot 2 is cleared (-1),
        // photos go back to Dowolny and the filter is marked active.
        QCOMPARE(filtr.Warunki[0].Atrybut, 10);
        QCOMPARE(filtr.Warunki[0].Operator, int(OperatorFiltru::Puste));
        QCOMPARE(filtr.Warunki[2].Atrybut, -1);
        QCOMPARE(filtr.Zdjecia, int(TrybStanu::Dowolny));
        QCOMPARE(filtr.Aktywny, 1);
    }

    // A value of the tree matches itself only, whatever wildcard characters it holds.
    void treeValueMatchesLiterally_data()
    {
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<QString>("podobna");
        QTest::newRow("set") << "Seria [1]" << "Seria 1";
        QTest::newRow("star") << "A*B" << "AxxB";
        QTest::newRow("question") << "Tom ?" << "Tom X";
    }

    void treeValueMatchesLiterally()
    {
        QFETCH(QString, wartosc);
        QFETCH(QString, podobna);
        dodaj(katalog(), 1, {{10, wartosc}});
        dodaj(katalog(), 2, {{10, podobna}});
        // Record 3 holds the value inside a longer part and is still shown. Record 2, which the
        // value read as a wildcard pattern would match, is not.
        dodaj(katalog(), 3, {{10, QStringLiteral("Inna; ") + wartosc + QStringLiteral(" bis")}});
        otworz();
        grupuj(QStringLiteral("Seria"));
        wybierzWezel(wartosc);
        QCOMPARE(widoczne(), QList<int>({1, 3}));
    }

    void boxesNarrowTheTreeGroupInOrder()
    {
        dodaj(katalog(), 1, {{2, QStringLiteral("Solaris")}, {4, QStringLiteral("Stanisław Lem")},
                             {7, QStringLiteral("Fantastyka")}});
        dodaj(katalog(), 2, {{2, QStringLiteral("Eden")}, {4, QStringLiteral("Stanisław Lem")},
                             {7, QStringLiteral("Fantastyka")}});
        dodaj(katalog(), 3, {{2, QStringLiteral("Lalka")}, {4, QStringLiteral("Bolesław Prus")},
                             {7, QStringLiteral("Powieść")}});
        dodaj(katalog(), 4, {{2, QStringLiteral("Solaris")}, {4, QStringLiteral("Inny Autor")},
                             {7, QStringLiteral("Powieść")}});
        otworz();
        grupuj(QStringLiteral("Kategoria"));
        wybierzWezel(QStringLiteral("Fantastyka"));
        QCOMPARE(widoczne(), QList<int>({1, 2}));

        // Typing in a box starts from every book: the tree's group no longer applies.
        wpisz(okno->ComboBoxTytul, QStringLiteral("SOL"));
        // Box search ignores case and matches inside the text: "SOL" finds both books titled
        // Solaris.
        QCOMPARE(widoczne(), QList<int>({1, 4}));
        wpisz(okno->ComboBoxAutor, QStringLiteral("lem"));
        QCOMPARE(widoczne(), QList<int>({1}));

        // Selecting in the tree applies the group, then every box narrows it.
        wpisz(okno->ComboBoxTytul, QString());
        wpisz(okno->ComboBoxAutor, QString());
        // The field chooser's data is the attribute number; 2 is the title.
        okno->ComboBoxSzukajOsoba->setCurrentIndex(okno->ComboBoxSzukajOsoba->findData(2));
        wpisz(okno->EditSearchOsoby, QStringLiteral("a"));
        // Titles containing "a": Solaris, Lalka and Solaris again; Eden has none.
        QCOMPARE(widoczne(), QList<int>({1, 3, 4}));
        wybierzWezel(QStringLiteral("Powieść"));
        QCOMPARE(widoczne(), QList<int>({3, 4}));
        wybierzWezel(QStringLiteral("Fantastyka"));
        // Fantastyka holds books 1 and 2, and of them only Solaris has an "a".
        QCOMPARE(widoczne(), QList<int>({1}));
        wpisz(okno->ComboBoxAutor, QStringLiteral("prus"));
        // Typing in a box drops the tree's group again: among all books, Prus with an "a" in the
        // title leaves only Lalka.
        QCOMPARE(widoczne(), QList<int>({3}));
    }

    void fieldChoiceWithoutFieldFindsNothing()
    {
        dodaj(katalog(), 1, {{2, QStringLiteral("Solaris")}});
        otworz();
        // Index 0 is the prompt, not a field, so text typed with it chosen matches no book.
        okno->ComboBoxSzukajOsoba->setCurrentIndex(0);
        QCOMPARE(okno->ComboBoxSzukajOsoba->currentText(), QStringLiteral("Wybierz pole  =>"));
        wpisz(okno->EditSearchOsoby, QStringLiteral("s"));
        QCOMPARE(widoczne(), QList<int>());
        // The label gives the shown count and, between slashes, the size of the catalogue.
        QCOMPARE(okno->LabelOpis->text(), QStringLiteral("Pozycje: 0 /1/"));
    }

    void dropDownListsTheFieldsValues()
    {
        dodaj(katalog(), 1, {{7, QStringLiteral("Powieść; Klasyka")}, {2, QStringLiteral("Lalka")}});
        dodaj(katalog(), 2, {{7, QStringLiteral("klasyka")}, {2, QStringLiteral("Eden")}});
        otworz();
        wpisz(okno->ComboBoxTytul, QStringLiteral("Eden"));
        // The drop-down lists the chosen field's values from every book, not only those the title
        // box leaves. Each value is split at "; ", case variants become one entry and the entries
        // are sorted.
        okno->EditSearchOsobyDropDown(okno->EditSearchOsoby);
        QCOMPARE(okno->EditSearchOsoby->items(), QStringList({"Klasyka", "Powieść"}));
        okno->EditSearchOsobyDropDown(okno->ComboBoxTytul);
        QCOMPARE(okno->ComboBoxTytul->items(), QStringList({"Eden", "Lalka"}));
        // Filling the drop-down list keeps the text already typed in the box.
        QCOMPARE(okno->ComboBoxTytul->text(), QStringLiteral("Eden"));
    }

    // A value too long to read in a list is shown cut with a sign that it goes on, in the drop-down list and
    // in the tree; picked, what is shown of it finds its book, and the book keeps it whole.
    void longValuesAreShownCutAndStillFound()
    {
        const QString dlugi = QStringLiteral("Bardzo długi autor ").repeated(50);
        const QString poczatek = dlugi.left(ValueListModel::LongestShown);
        dodaj(katalog(), 1, {{2, QStringLiteral("Lalka")}, {4, dlugi}});
        // Book 2's author is a prefix of the cut value, so picking the cut value must not find it.
        dodaj(katalog(), 2, {{2, QStringLiteral("Eden")}, {4, poczatek.left(50)}});
        otworz();
        QComboBox *autor = okno->ComboBoxAutor->comboBox();
        // The popup is opened and closed so the combo is filled before its items are checked.
        autor->showPopup();
        autor->hidePopup();
        QCOMPARE(autor->count(), 2);
        const int indeks = autor->findText(poczatek + QChar(0x2026));
        QVERIFY(indeks >= 0);
        // Found by the text shown with the ellipsis, the item gives back the cut text without the
        // sign; that is what goes into the box and what finds book 1.
        QCOMPARE(autor->itemText(indeks), poczatek);
        autor->setCurrentIndex(indeks);
        emit autor->activated(indeks);
        QCoreApplication::processEvents();
        QCOMPARE(okno->ComboBoxAutor->text(), poczatek);
        QCOMPARE(widoczne(), QList<int>({1}));

        wpisz(okno->ComboBoxAutor, QString());
        grupuj(QStringLiteral("Autor"));
        QCOMPARE(wezly(), (QStringList{GroupTree::BrakDanych, poczatek.left(50), poczatek + QChar(0x2026)}));
        wybierzWezel(poczatek + QChar(0x2026));
        QCOMPARE(widoczne(), QList<int>({1}));
        // Only the display is cut: the stored author stays whole.
        QCOMPARE(katalog().ZnajdzObiekt(1)->PobierzWartosc(4), dlugi);
    }

    void clearShowsEverything()
    {
        for (int i = 1; i <= 4; ++i)
            dodaj(katalog(), i, {{28, i % 2 ? QStringLiteral("1") : QString()}, {2, QStringLiteral("T%1").arg(i)}});
        katalog().Filtr.Warunki[0] = {2, OperatorFiltru::Rowny, QStringLiteral("t1")};
        otworz();
        grupuj(QStringLiteral("Autor"));
        wybierzWezel(GroupTree::BrakDanych);
        okno->ComboBoxSzukajOsoba->setCurrentIndex(0);
        okno->ComboBoxTytul->setText(QStringLiteral("T1"));
        okno->WykonajSzybkiFiltr(7);
        QCOMPARE(widoczne(), QList<int>({1, 3}));
        // A bold font on the button marks that some narrowing is in effect.
        QVERIFY(okno->SpeedButton2->font().bold());

        // Copied before clearing, to show that clearing leaves the stored filter's condition and
        // active flag as they were.
        const DGFiltr przed = katalog().Filtr;
        okno->SpeedButton2->click();
        QCoreApplication::processEvents();
        QCOMPARE(widoczne(), QList<int>({1, 2, 3, 4}));
        QCOMPARE(okno->ComboBoxSzukajOsoba->currentText(), QStringLiteral("Kategoria"));
        QCOMPARE(okno->ComboBoxTytul->text(), QString());
        QVERIFY(!okno->SpeedButton2->font().bold());
        // Clearing resets the boxes and the field chooser but leaves the tree's selected node in
        // place.
        QCOMPARE(okno->TreeViewListaWartosci->currentIndex().data().toString(), GroupTree::BrakDanych);
        QCOMPARE(katalog().Filtr.Warunki[0].Atrybut, przed.Warunki[0].Atrybut);
        QCOMPARE(katalog().Filtr.Aktywny, przed.Aktywny);
    }

    void quickFiltersInMenuOrder()
    {
        otworz();
        QStringList podpisy;
        QList<int> kody;
        for (QAction *a : okno->PopupMenuWidoki->actions()) {
            // Separators carry no code and are skipped, so kody lines up with podpisy.
            if (a->isSeparator())
                continue;
            podpisy << a->text();
            kody << a->data().toInt();
        }
        QCOMPARE(podpisy, QStringList({"Wypożyczone komuś", "Pożyczone od kogoś", "Sprzedane", "Niesprzedane",
                                       "Na stanie", "Nie na stanie", "Pozycje z dokumentami",
                                       "Pozycje ze zdjęciami", "Przeczytane", "Nieprzeczytane"}));
        QCOMPARE(kody, QList<int>({1, 2, 3, 10, 4, 9, 6, 5, 7, 8}));
    }

    // A quick filter keeps the page of the selected book while it passes, else shows the last page.
    void quickFilterKeepsThePage_data()
    {
        QTest::addColumn<int>("wybrany");
        QTest::addColumn<int>("numerPo");
        QTest::addColumn<int>("poczatekPo");
        QTest::newRow("selected passes") << 1060 << 1060 << 20;
        // Book 1061 is hidden by the filter, so the list goes to its last page, starting at row
        // 40, and selects 1082 there. Book 1060 passes and keeps its page, starting at 20.
        QTest::newRow("selected hidden") << 1061 << 1082 << 40;
    }

    void quickFilterKeepsThePage()
    {
        QFETCH(int, wybrany);
        QFETCH(int, numerPo);
        QFETCH(int, poczatekPo);
        TestSupport::wypelnij(katalog(), 84, false);   // even numbers read
        otworz();
        okno->RozmiarStrony = 20;
        okno->WypelnijListe(wybrany, true);
        okno->WykonajSzybkiFiltr(7);
        QCOMPARE(okno->NumerWybranego, numerPo);
        QCOMPARE(okno->PoczatekStrony, poczatekPo);
    }

    void filterTakeOver()
    {
        for (int i = 1; i <= 12; ++i)
            dodaj(katalog(), i, {{2, QStringLiteral("Tytuł %1").arg(i)}});
        otworz();
        okno->RozmiarStrony = 10;
        // Selecting book 12 with ten rows a page puts the second page in view, starting at row 10.
        okno->WypelnijListe(12, true);
        QCOMPARE(okno->PoczatekStrony, 10);

        DGFiltr filtr;
        filtr.Warunki[1] = {2, OperatorFiltru::NieZawiera, QStringLiteral("3")};
        filtr.Sprzedane = TrybStanu::Nie;
        // A filter taken over without Aktywny is stored but not applied: all 12 books stay and the
        // page is unchanged.
        okno->PrzejmijFiltr(filtr);
        QCOMPARE(katalog().Filtr.Warunki[1].Tekst, QStringLiteral("3"));
        QCOMPARE(katalog().Filtr.Sprzedane, int(TrybStanu::Nie));
        QCOMPARE(widoczne().size(), 12);
        QCOMPARE(okno->PoczatekStrony, 10);

        filtr.Aktywny = 1;
        // Once active it applies: book 3, whose title contains "3", goes, and the list returns to
        // the first page and its first book.
        okno->PrzejmijFiltr(filtr);
        QCOMPARE(widoczne(), QList<int>({1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        QCOMPARE(okno->PoczatekStrony, 0);
        QCOMPARE(okno->NumerWybranego, 1);
    }

    void filterDialogAppliesThroughTheTakeOver()
    {
        dodaj(katalog(), 1, {{2, QStringLiteral("Solaris")}});
        dodaj(katalog(), 2, {{2, QStringLiteral("Lalka")}});
        otworz();
        okno->Szukajksiazki1->trigger();
        QVERIFY(FormSzukajOsoby->isVisible());
        QComboBox *pole = FormSzukajOsoby->ComboBoxPole[0];
        pole->setCurrentIndex(pole->findData(2));
        // The operator combo's index is the operator's code, so the enum value is used directly as
        // the index.
        FormSzukajOsoby->ComboBoxWar[0]->setCurrentIndex(OperatorFiltru::Zawiera);
        FormSzukajOsoby->EditWar[0]->setText(QStringLiteral("LAL"));
        FormSzukajOsoby->BitBtn1->click();
        QCOMPARE(widoczne(), QList<int>({2}));
        QCOMPARE(katalog().Filtr.Warunki[0].Tekst, QStringLiteral("LAL"));
        QCOMPARE(okno->NumerWybranego, 2);
        // The dialog is not owned by the window and outlives the test, so it is hidden here for
        // the next one.
        FormSzukajOsoby->hide();
    }
};

SHELVIO_TEST_MAIN_GUI(BrowsingTest)
#include "browsing_test.moc"
