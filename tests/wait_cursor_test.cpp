#include "core/DGFiltr.h"
#include "core/Zmienneglobalne.h"
#include "mainwindow/CatalogueListView.h"
#include "mainwindow/GroupTreeModel.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "platform/LabelledCombo.h"
#include "platform/ValueListModel.h"
#include "storage/DMModule.h"
#include "support/CatalogueFixtures.h"
#include "support/MainWindowFixture.h"
#include "support/TestMain.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <QTreeView>

#include <functional>

using TestSupport::katalog;

namespace {

// The text and the value of every node under the root.
QStringList wezly(const QAbstractItemModel &model)
{
    const QModelIndex korzen = model.index(0, 0);
    QStringList teksty;
    for (int i = 0; i < model.rowCount(korzen); ++i) {
        const QModelIndex wezel = model.index(i, 0, korzen);
        teksty << wezel.data().toString() << wezel.data(GroupTreeModel::WartoscRole).toString();
    }
    return teksty;
}

// The cursor in force: its shape, or -1 for none set by the program.
int kursor()
{
    const QCursor *c = QGuiApplication::overrideCursor();
    return c ? int(c->shape()) : -1;
}

}

// The main window's sort, filter and search commands show the wait cursor while they work on a large
// catalogue, and the windows keep painting meanwhile without the user's input or timers getting through.
class WaitCursorTest : public QObject, private TestSupport::MainWindowFixture
{
    Q_OBJECT

    // The cursor when the list was last refilled, and each one the waiting hook saw.
    int m_kursorPrzyOdswiezeniu = -2;
    int m_odswiezenia = 0;
    QList<int> m_kursoryCzekania;

    void otworz(int ksiazki)
    {
        TestSupport::wypelnij(katalog(), ksiazki, false);
        utworzOkno();
        okno->WypelnijListe(-1, false);
        connect(okno->ListViewOsoby->model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] {
            m_kursorPrzyOdswiezeniu = kursor();
            ++m_odswiezenia;
        });
        const std::function<void()> czekanie = katalog().Czekanie;
        QVERIFY(czekanie);
        katalog().Czekanie = [this, czekanie] {
            m_kursoryCzekania << kursor();
            czekanie();
        };
        m_kursorPrzyOdswiezeniu = -2;
        m_odswiezenia = 0;
        m_kursoryCzekania.clear();
    }

private slots:
    void init() { przygotujOkno(); }
    void cleanup() { zamknijOkno(); }

    void longCommandShowsTheWaitCursor_data()
    {
        QTest::addColumn<int>("polecenie");
        QTest::addColumn<int>("ksiazki");
        const char *nazwy[] = {"header click", "sort dialog", "quick filter", "filter dialog", "search box",
                               "clear search", "open"};
        for (int polecenie = 0; polecenie < 7; ++polecenie) {
            QTest::newRow((QByteArray(nazwy[polecenie]) + ", large").constData())
                << polecenie << int(TObiektyQZ::DuzyKatalog) + 1000;
            QTest::newRow((QByteArray(nazwy[polecenie]) + ", small").constData()) << polecenie << 100;
        }
    }

    void longCommandShowsTheWaitCursor()
    {
        QFETCH(int, polecenie);
        QFETCH(int, ksiazki);
        QTemporaryDir folder;
        const QString plik = folder.filePath(QStringLiteral("ksiazki.sv"));
        otworz(polecenie == 6 ? 0 : ksiazki);
        if (polecenie == 6) {
            TestSupport::wypelnij(katalog(), ksiazki, false);
            Ksiegozbior.UstawSciezke(plik);
            QVERIFY(Ksiegozbior.ZapiszPlik());
            katalog().WyczyscObiekty();
        }
        QCOMPARE(kursor(), -1);
        switch (polecenie) {
        case 0:
            okno->ListViewOsobyColumnClick(2);
            break;
        case 1:
            katalog().Sortowanie.Klucz1 = 9;
            katalog().Sortowanie.Malejaco1 = 1;
            okno->PrzejmijSortowanie();
            break;
        case 2:
            okno->WykonajSzybkiFiltr(7);
            break;
        case 3: {
            DGFiltr filtr;
            filtr.Warunki[0] = {9, OperatorFiltru::Wiekszy, QStringLiteral("1970")};
            filtr.Aktywny = 1;
            okno->PrzejmijFiltr(filtr);
            break;
        }
        case 4:
            okno->ComboBoxTytul->setText(QStringLiteral("tuł 1"));
            okno->WyszukajOsoby(okno->ComboBoxTytul);
            break;
        case 5:
            okno->WyczyscFiltrOsob();
            break;
        default:
            QVERIFY(okno->OtworzPlik(plik));
            break;
        }
        const bool duzy = katalog().CzyDuzy();
        QCOMPARE(duzy, ksiazki > 1000);
        QVERIFY(m_odswiezenia > 0);
        QCOMPARE(m_kursorPrzyOdswiezeniu, duzy ? int(Qt::WaitCursor) : -1);
        // The hook runs only when a pass outlasts its first wait; whenever it ran, the cursor was shown.
        for (int k : std::as_const(m_kursoryCzekania))
            QCOMPARE(k, int(Qt::WaitCursor));
        QCOMPARE(kursor(), -1);
    }

    // The grouping tree and the search drop-downs gather their values from every book at each opening, on a
    // large catalogue on another thread under the wait cursor: the values gathered in place, cut alike.
    void valueListsAreTheValuesGatheredInPlace_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<int>("ksiazki");
        for (const char *lista : {"Autor", "Autor pierwsza litera", "author drop-down", "title drop-down"}) {
            QTest::newRow((QByteArray(lista) + ", large").constData()) << lista << int(TObiektyQZ::DuzyKatalog) + 1000;
            QTest::newRow((QByteArray(lista) + ", small").constData()) << lista << 100;
        }
    }

    void valueListsAreTheValuesGatheredInPlace()
    {
        QFETCH(QString, lista);
        QFETCH(int, ksiazki);
        otworz(ksiazki);
        const QString dlugi = QStringLiteral("Bardzo długi autor ").repeated(40);
        for (TObiektQZ *o : katalog().Obiekty()) {
            const int i = o->Numer;
            const QString autor = i % 11 == 0 ? dlugi + QString::number(i % 3)
                                              : QStringLiteral("%1owak %2; łoś").arg(u"NnŻćA"[i % 5]).arg(i % 3001);
            o->UstawWartosc(4, i % 17 == 0 ? QString() : autor);
        }
        const int atrybut = lista == QStringLiteral("title drop-down") ? 2 : 4;
        const int tryb = lista == QStringLiteral("Autor pierwsza litera") ? 2 : 1;
        QStringList oczekiwane;
        katalog().ZbierzWartosci(atrybut, oczekiwane, tryb, ValueListModel::LongestShown + 1);
        QVERIFY(oczekiwane.size() > 4);

        // The cursor when the list was filled.
        int kursorWypelniania = -2;
        const auto sledz = [&](const QAbstractItemModel *model) {
            connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [&] { kursorWypelniania = kursor(); });
        };
        if (lista.endsWith(QStringLiteral("drop-down"))) {
            QComboBox *pole = (atrybut == 2 ? okno->ComboBoxTytul : okno->ComboBoxAutor)->comboBox();
            // The first opening gives the box its list of values; the second one fills it again.
            for (int otwarcie = 0; otwarcie < 2; ++otwarcie) {
                if (otwarcie == 1)
                    sledz(pole->model());
                pole->showPopup();
                pole->hidePopup();
            }
            const auto *model = qobject_cast<const ValueListModel *>(pole->model());
            QVERIFY(model);
            QCOMPARE(model->values(), oczekiwane);
        } else {
            sledz(okno->TreeViewListaWartosci->model());
            const int indeks = okno->AdvComboBoxFiltrGrupa->findText(lista);
            QVERIFY(indeks >= 0);
            okno->AdvComboBoxFiltrGrupa->setCurrentIndex(indeks);
            emit okno->AdvComboBoxFiltrGrupa->activated(indeks);
            GroupTreeModel wzor;
            wzor.ustawWartosci(atrybut, oczekiwane);
            QCOMPARE(wezly(*okno->TreeViewListaWartosci->model()), wezly(wzor));
        }
        QCOMPARE(kursorWypelniania, katalog().CzyDuzy() ? int(Qt::WaitCursor) : -1);
        for (int k : std::as_const(m_kursoryCzekania))
            QCOMPARE(k, int(Qt::WaitCursor));
        QCOMPARE(kursor(), -1);
    }

    // A key typed in a search box asks for a search through a timer: while a long pass waits, the timer
    // does not fire (the search would run inside the pass); queued work, painting among it, does run.
    void waitingHoldsTheSearchTimerBack()
    {
        otworz(100);
        bool wywolane = false;
        QMetaObject::invokeMethod(this, [&wywolane] { wywolane = true; }, Qt::QueuedConnection);
        okno->ComboBoxTytul->setText(QStringLiteral("tuł 1"));
        DM->Czekanie();
        QVERIFY(wywolane);
        QCOMPARE(m_odswiezenia, 0);
        QTRY_COMPARE(m_odswiezenia, 1);
        QCOMPARE(katalog().LiczbaObiektow(true), 11);
    }
};

SHELVIO_TEST_MAIN_GUI(WaitCursorTest)
#include "wait_cursor_test.moc"
