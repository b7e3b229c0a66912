#include "core/Bazaunit.h"
#include "core/Sortowanie.h"
#include "support/CatalogueFixtures.h"
#include "support/TestMain.h"

#include <QTest>
#include <QThread>

namespace {

using TestSupport::wypelnij;

// The numbers of the records in list order, each with its visible flag.
QList<int> stan(const TObiektyQZ &k)
{
    QList<int> wynik;
    for (const TObiektQZ *o : k.Obiekty())
        wynik << (o->Widoczny() ? o->Numer : -o->Numer);
    return wynik;
}

}

// Over a large catalogue with the waiting hook set, sorting, filtering and searching run on another thread
// while the calling thread waits: the results are those of the calling thread.
class LongPassesTest : public QObject
{
    Q_OBJECT

private slots:
    void passesGiveTheSameResultOnAnotherThread_data()
    {
        QTest::addColumn<int>("przebieg");
        QTest::newRow("sort by title, descending") << 0;
        QTest::newRow("sort by price and year") << 1;
        QTest::newRow("structured filter") << 2;
        QTest::newRow("quick filter") << 3;
        QTest::newRow("mask search") << 4;
    }

    void passesGiveTheSameResultOnAnotherThread()
    {
        QFETCH(int, przebieg);
        const auto wykonaj = [przebieg](TObiektyQZ &k) {
            switch (przebieg) {
            case 0:
                k.Sortowanie.Klucz1 = 2;
                k.Sortowanie.Malejaco1 = 1;
                k.Sortuj();
                break;
            case 1:
                k.Sortowanie.Klucz1 = 34;
                k.Sortowanie.Klucz2 = 9;
                k.Sortuj();
                break;
            case 2:
                k.Filtr.Warunki[0] = {9, OperatorFiltru::Wiekszy, QStringLiteral("1970")};
                k.Filtr.Aktywny = 1;
                k.ZastosujFiltr();
                break;
            case 3:
                k.ZastosujSzybkiFiltr(7);
                break;
            default:
                k.SzukajWedlugMaski(2, QStringLiteral("*tuł 2*"), true, false);
                break;
            }
        };
        DGBaza naMiejscu;
        wypelnij(*naMiejscu.Kolekcja, 30000, true);
        wykonaj(*naMiejscu.Kolekcja);

        DGBaza wTle;
        wypelnij(*wTle.Kolekcja, 30000, true);
        // The hook runs on the calling thread only (it is where windows are painted).
        const QThread *watek = QThread::currentThread();
        bool obcyWatek = false;
        wTle.Kolekcja->Czekanie = [&obcyWatek, watek] { obcyWatek = obcyWatek || QThread::currentThread() != watek; };
        wykonaj(*wTle.Kolekcja);
        QCOMPARE(stan(*wTle.Kolekcja), stan(*naMiejscu.Kolekcja));
        QCOMPARE(wTle.Kolekcja->LiczbaObiektow(true), naMiejscu.Kolekcja->LiczbaObiektow(true));
        QVERIFY(!obcyWatek);
    }

    // A large catalogue is sorted on every core (the texts' collation keys, then runs merged): the order is
    // the stable order of the record comparison itself.
    void largeSortAgreesWithTheRecordComparison_data()
    {
        QTest::addColumn<int>("klucz1");
        QTest::addColumn<int>("malejaco1");
        QTest::addColumn<int>("klucz2");
        QTest::newRow("title") << 2 << 0 << -1;
        QTest::newRow("yes/no descending, then title") << 28 << 1 << 2;
        QTest::newRow("yes/no only: ties keep their order") << 28 << 0 << -1;
        QTest::newRow("price descending") << 34 << 1 << -1;
    }

    void largeSortAgreesWithTheRecordComparison()
    {
        QFETCH(int, klucz1);
        QFETCH(int, malejaco1);
        QFETCH(int, klucz2);
        DGBaza baza;
        TObiektyQZ &k = *baza.Kolekcja;
        wypelnij(k, 70000, false);
        // Titles repeat and come in no order: "Tytuł 7", "Tytuł 3", ...
        for (TObiektQZ *o : k.Obiekty())
            o->UstawWartosc(2, QStringLiteral("Tytuł %1").arg((o->Numer * 7919) % 50021));
        k.Sortowanie.Klucz1 = klucz1;
        k.Sortowanie.Malejaco1 = malejaco1;
        k.Sortowanie.Klucz2 = klucz2;
        QList<TObiektQZ *> oczekiwane = k.Obiekty();
        std::stable_sort(oczekiwane.begin(), oczekiwane.end(),
                         [](const TObiektQZ *a, const TObiektQZ *b) { return PorownajObiekty(a, b) < 0; });
        k.Sortuj();
        QVERIFY(k.Obiekty() == oczekiwane);
    }
};

SHELVIO_TEST_MAIN_CORE(LongPassesTest)
#include "long_passes_test.moc"
