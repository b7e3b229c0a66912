#include "core/DGFiltr.h"
#include "core/Zmienneglobalne.h"
#include "mainwindow/CatalogueListView.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "platform/LabelledCombo.h"
#include "storage/DMModule.h"
#include "support/CatalogueFixtures.h"
#include "support/MainWindowFixture.h"
#include "support/TestMain.h"

#include <QAbstractItemModel>
#include <QCursor>
#include <QGuiApplication>
#include <QTest>

#include <functional>

using TestSupport::katalog;

namespace {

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
