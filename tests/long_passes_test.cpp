/*
 * Checks that the catalogue's long passes give the same result however they run: on one thread,
 * split over 7 or 8 threads, or on a worker while the caller keeps calling a waiting hook.
 * initTestCase fills the shared catalogue in m_baza once with seeded random values of every kind.
 * The filter and search tests go through porownaj, which hides every 13th record, runs the pass
 * with Watki set to 1, then 7, then 8, and compares the flags left behind. Other tests cover the
 * thread helpers (runWhileWaiting, releaseInBackground, runInOrder, runParts) and the lower
 * priority of their threads, as well as sorting, CSV export, distinct values and the duplicate
 * check.
 */
#include "core/Bazaunit.h"
#include "core/Sortowanie.h"
#include "core/EksportCSV.h"
#include "core/SzukanieOsob.h"
#include "platform/HeapRelease.h"
#include "platform/OrderedParallel.h"
#include "platform/WorkAside.h"
#include "support/CatalogueFixtures.h"
#include "support/TestMain.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <functional>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using TestSupport::dodaj;
using TestSupport::wypelnij;

// Above the size from which a pass is split across threads.
constexpr int DuzaLiczba = int(TObiektyQZ::DuzyKatalog) + 4000;

QString wylosuj(std::mt19937 &los, const QStringList &z)
{
    // Picks an element from the generator's value modulo the list size, so the list must not be
    // empty.
    return z[qsizetype(los() % unsigned(z.size()))];
}

// A large catalogue with values of every kind, empty and unreadable ones included; every 13th record
// hidden.
void wypelnijRozmaicie(TObiektyQZ &k)
{
    // A fixed seed makes the catalogue the same on every run, so a failing row can be repeated.
    std::mt19937 los(2024);
    const QStringList tytuly = {"Łąka", "łąka", "Zamek", "zamek", "Ćma", "ABC", "abc", "Żółw", "", "Tytuł 7",
                                "a[b]c", "Świt; Zmierzch"};
    const QStringList autorzy = {"Kowalski Jan", "kowalska Anna", "Nowak; Kowalski Jan", "Nowak;Kowalska Anna",
                                 "Wiśniewski", "", "Żak", "żak", "  Lis  ", "Kowalewski; ", "Łoś Ewa",
                                 "\"Kowal; ski\"; Nowak"};
    const QStringList lata = {"1950", "1960", "1999", "2020", "", "abc", "-5", "1960 "};
    const QStringList daty = {"01-01-1995", "12-1995", "1995", "31-12-2005", "03-2005", "", "xx-2000",
                              "29-02-2001", "2006"};
    const QStringList ceny = {"14000", "1250", "0", "", "-300", "12a", "99999", "14001"};
    const QStringList kategorie = {"Powieść", "powieść", "Poezja; Dramat", "", "Historia"};
    for (int i = 0; i < DuzaLiczba; ++i) {
        // IDs repeat every 5000 records (U0 to U4999), and each record draws one value per column
        // from the lists above. Field 28 is set on about half of the records and field 41 on about
        // two thirds.
        TObiektQZ *o = dodaj(k, 1 + i,
                             {{1, QStringLiteral("U%1").arg(i % 5000)},
                              {2, wylosuj(los, tytuly)},
                              {4, wylosuj(los, autorzy)},
                              {7, wylosuj(los, kategorie)},
                              {9, wylosuj(los, lata)},
                              {16, wylosuj(los, daty)},
                              {34, wylosuj(los, ceny)},
                              {28, los() % 2 ? QStringLiteral("1") : QString()},
                              {41, los() % 3 ? QStringLiteral("1") : QString()}});
        // Of the 16 values, each of 1 to 4 sets one of the fields 22 to 25, and each of 5 to 7
        // sets one of 200 to 202, so each of those fields is set on about one record in 16.
        const unsigned stan = los() % 16;
        if (stan == 1)
            o->UstawWartosc(22, QStringLiteral("01-02-2003"));
        if (stan == 2)
            o->UstawWartosc(23, QStringLiteral("Jan"));
        if (stan == 3)
            o->UstawWartosc(24, QStringLiteral("Ewa"));
        if (stan == 4)
            o->UstawWartosc(25, QStringLiteral("05-2010"));
        if (stan >= 5 && stan <= 7)
            o->UstawWartosc(200 + int(stan) - 5, QStringLiteral("1"));
        // About one record in five gets a photo and one in nine a document, which gives the photo
        // and document status conditions something to find.
        if (los() % 5 == 0)
            o->Zdjecia.append({QStringLiteral("z"), QStringLiteral("z.jpg"), QStringLiteral("1")});
        if (los() % 9 == 0)
            o->Dokumenty.append({QStringLiteral("d"), QStringLiteral("d.pdf"), QStringLiteral("1")});
    }
    // Texts equal but for case, each first met in a late part of the list.
    k.PobierzObiekt(DuzaLiczba - 3000, false)->UstawWartosc(4, QStringLiteral("Ćwik"));
    k.PobierzObiekt(DuzaLiczba - 100, false)->UstawWartosc(4, QStringLiteral("ćwik"));
}

void ukryjCo13(TObiektyQZ &k)
{
    // Records are hidden by record number and not by position, so the same records are hidden
    // whatever order an earlier sort left.
    for (TObiektQZ *o : k.Obiekty())
        o->UstawWidocznosc(o->Numer % 13 == 0 ? 0 : 1);
}

// The numbers of the records in list order, each with its visible flag.
QList<int> stan(const TObiektyQZ &k)
{
    // Hidden records appear negated, so a single list compares both the order and every visible
    // flag.
    QList<int> wynik;
    for (const TObiektQZ *o : k.Obiekty())
        wynik << (o->Widoczny() ? o->Numer : -o->Numer);
    return wynik;
}

}

// Passes over a large catalogue, run on another thread while the calling thread waits, or split across
// threads: the results are those of one pass on the calling thread.
class LongPassesTest : public QObject
{
    Q_OBJECT

    DGBaza m_baza;

    // Every test that uses k() shares the one catalogue filled in initTestCase, so a sort or flags
    // left by an earlier test carry over.
    TObiektyQZ &k() { return *m_baza.Kolekcja; }

    // The flags a pass leaves on that many threads, from every 13th record hidden and the list of visible
    // records made; last, how far that list then is from the flags (0: it was made anew).
    QList<int> poPrzebiegu(int watki, const std::function<void(TObiektyQZ &)> &przebieg)
    {
        // Hiding every 13th record and rebuilding the visible list first gives every run the same
        // starting flags, whatever the previous run left.
        ukryjCo13(k());
        k().WidoczneObiekty();
        k().Watki = watki;
        przebieg(k());
        // Watki goes back to 0, so later runs and tests start from the same setting.
        k().Watki = 0;
        int widoczne = 0;
        for (const TObiektQZ *o : k().Obiekty())
            widoczne += o->Widoczny() ? 1 : 0;
        return stan(k()) << k().LiczbaObiektow(true) - widoczne;
    }

    void porownaj(const std::function<void(TObiektyQZ &)> &przebieg)
    {
        // One thread gives the expected list and must leave the visible count matching the flags.
        // 7 and 8 threads, an odd and an even split, must give the same order, flags and count.
        const QList<int> jedenWatek = poPrzebiegu(1, przebieg);
        QCOMPARE(jedenWatek.last(), 0);
        QCOMPARE(poPrzebiegu(7, przebieg), jedenWatek);
        QCOMPARE(poPrzebiegu(8, przebieg), jedenWatek);
    }

private slots:
    // The work runs on a thread of its own while the caller keeps calling the waiting function (the work
    // here ends only after two of those calls); without one it runs on the caller; what it throws reaches
    // the caller.
    void workAsideRunsWhileTheCallerWaits()
    {
        const std::thread::id tutaj = std::this_thread::get_id();
        std::atomic<int> czekania{0};
        std::thread::id gdzie;
        runWhileWaiting(
            [&] {
                gdzie = std::this_thread::get_id();
                // On a worker the loop spins until the caller has run the waiting function twice,
                // so the call returns only if the caller keeps calling it while it waits; on the
                // caller's thread the loop ends at once.
                while (gdzie != tutaj && czekania.load() < 2)
                    std::this_thread::yield();
            },
            [&] { ++czekania; });
        QVERIFY(gdzie != tutaj);
        QVERIFY(czekania.load() >= 2);

        // With an empty waiting function, the work runs on the caller.
        runWhileWaiting([&] { gdzie = std::this_thread::get_id(); }, {});
        QVERIFY(gdzie == tutaj);

        bool zlapany = false;
        try {
            // The exception thrown on the worker must come out of runWhileWaiting on the caller's
            // thread.
            runWhileWaiting([] { throw std::runtime_error("brak pamięci"); }, [] {});
        } catch (const std::runtime_error &) {
            zlapany = true;
        }
        QVERIFY(zlapany);
    }

    // The CSV export of a large catalogue, encoded in parts on several threads, is byte for byte the export
    // made on one: all books or the visible ones, Windows-1250 or, with a letter it lacks, UTF-8.
    void csvExportOnThreadsAsOnOne_data()
    {
        QTest::addColumn<bool>("tylkoWidoczne");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("every book") << false << false;
        QTest::newRow("visible books") << true << false;
        QTest::newRow("visible books, UTF-8") << true << true;
    }

    void csvExportOnThreadsAsOnOne()
    {
        QFETCH(bool, tylkoWidoczne);
        QFETCH(bool, utf8);
        // Hiding every 13th record makes the export of the visible books differ from the export of
        // all of them.
        ukryjCo13(k());
        TObiektQZ *pozna = k().PobierzObiekt(DuzaLiczba - 7, false);
        const QString tytul = pozna->Wartosc(2).toString();
        // A title in Cyrillic letters forces the export into UTF-8; eksport checks this through
        // wUtf8.
        if (utf8)
            pozna->UstawWartosc(2, QStringLiteral("Война и мир"));
        QList<KolumnaEksportuCSV> kolumny;
        // Column -1 is the running number, and the others cover the title, author, year, date,
        // yes/no and money kinds.
        for (const int kod : {-1, 2, 4, 9, 16, 28, 34})
            kolumny.append({QStringLiteral("K%1").arg(kod), QString::number(kod)});
        auto eksport = [&](int watki) {
            k().Watki = watki;
            QByteArray bajty;
            QString blad;
            bool wUtf8 = false;
            const bool ok = ZbudujEksportCSV(k(), kolumny, tylkoWidoczne, QLatin1Char(';'), bajty, blad, &wUtf8);
            k().Watki = 0;
            // A failed export, or one in the wrong encoding, comes back as empty bytes.
            return ok && wUtf8 == utf8 ? bajty : QByteArray();
        };
        const QByteArray jeden = eksport(1);
        const QByteArray siedem = eksport(7);
        const QByteArray osiem = eksport(8);
        // The title is restored before the checks, so a failing check does not leave it changed
        // for later tests.
        pozna->UstawWartosc(2, tytul);
        const int ostatni = tylkoWidoczne ? k().LiczbaObiektow(true) : DuzaLiczba;
        // The last row's running number equals the exported count, all records or only the visible
        // ones, and no row goes past it; this also proves the one-thread export is not empty, so
        // the equality checks below mean something.
        QVERIFY(jeden.contains("\r\n\"" + QByteArray::number(ostatni) + "\";"));
        QVERIFY(!jeden.contains("\r\n\"" + QByteArray::number(ostatni + 1) + "\";"));
        QVERIFY(siedem == jeden);
        QVERIFY(osiem == jeden);
    }

    // Releases run on another thread, in the order handed over, and the caller can wait for them.
    void releasesRunAsideInOrder()
    {
        const std::thread::id tutaj = std::this_thread::get_id();
        std::vector<int> kolejnosc;
        bool obok = true;
        for (int i = 0; i < 20; ++i) {
            // Once the loop's copy of the pointer goes out of scope at the end of each turn, the
            // task holds the last reference, so the memory is freed on the worker when the task
            // resets it.
            auto duzy = std::make_shared<std::vector<int>>(100000, i);
            releaseInBackground([&, duzy, i]() mutable {
                obok = obok && std::this_thread::get_id() != tutaj;
                kolejnosc.push_back(i);
                duzy.reset();
            });
        }
        // kolejnosc and obok are written on the worker and read here only after
        // waitForBackgroundRelease returns.
        waitForBackgroundRelease();
        QVERIFY(obok);
        std::vector<int> oczekiwana(20);
        for (int i = 0; i < 20; ++i)
            oczekiwana[size_t(i)] = i;
        QVERIFY(kolejnosc == oczekiwana);
    }

    // The program's workers run below the thread that starts them (the window's), so that on a busy machine
    // the window wins a core from them; a worker started by a worker sinks no further.
    void workersRunBelowTheWindowsThread_data()
    {
        QTest::addColumn<int>("sposob");
        QTest::newRow("work aside") << 0;
        QTest::newRow("tasks handed over in order") << 1;
        QTest::newRow("parts side by side") << 2;
        QTest::newRow("release in background") << 3;
        QTest::newRow("parts inside work aside") << 4;
    }

    void workersRunBelowTheWindowsThread()
    {
        QFETCH(int, sposob);
        // Reads the nice value of the calling thread alone, through its kernel thread ID. errno is
        // cleared first because -1 is a valid nice value, and -100 marks a failed read.
        const auto priorytet = [] {
            errno = 0;
            const int nice = ::getpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)));
            return errno == 0 ? nice : -100;
        };
        const int tutaj = priorytet();
        // At nice 19 no worker can run lower, so the check below could not pass.
        if (tutaj >= 19)
            QSKIP("the tests run at the lowest priority already");
        // -100 lies below any real nice value, so a worker that never reports fails the check that
        // it runs above the caller.
        std::atomic<int> wWatku{-100};
        std::atomic<int> wZagniezdzonym{-100};
        // Only part 1 records its priority, and the check expects it to be above the caller's.
        const auto czesci = [&](int czesc) {
            if (czesc == 1)
                wWatku = priorytet();
        };
        switch (sposob) {
        case 0:
            runWhileWaiting([&] { wWatku = priorytet(); }, [] {});
            break;
        case 1:
            // The producer runs the priority read and returns it; the consumer stores the value it
            // is handed.
            runInOrder<int>(
                1, 1, 1, [&](size_t) { return priorytet(); },
                [&](size_t, int &p) {
                    wWatku = p;
                    return true;
                });
            break;
        case 2:
            runParts(2, czesci);
            break;
        case 3:
            releaseInBackground([&] { wWatku = priorytet(); });
            waitForBackgroundRelease();
            break;
        default:
            // Parts started from inside a worker must run at that worker's priority, not one step
            // lower.
            runWhileWaiting(
                [&] {
                    wZagniezdzonym = priorytet();
                    runParts(2, czesci);
                },
                [] {});
            break;
        }
        QVERIFY2(wWatku > tutaj, qPrintable(QStringLiteral("%1 / %2").arg(wWatku).arg(tutaj)));
        if (sposob == 4)
            QCOMPARE(wWatku.load(), wZagniezdzonym.load());
        // The caller's own priority must be unchanged after its workers have run.
        QCOMPARE(priorytet(), tutaj);
    }

    // Qt Test calls initTestCase before the first test function, whatever its place in the class,
    // so every test that uses k() sees the filled catalogue; CzyDuzy confirms it is large enough
    // to be split.
    void initTestCase()
    {
        wypelnijRozmaicie(k());
        QVERIFY(k().CzyDuzy());
    }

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
                // The first filter row keeps years greater than 1970.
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
        // Two separate catalogues of 30000 records get the same pass. Only the second has a
        // Czekanie hook, and its order and visible count must match the first's.
        DGBaza naMiejscu;
        wypelnij(*naMiejscu.Kolekcja, 30000, true);
        wykonaj(*naMiejscu.Kolekcja);

        DGBaza wTle;
        wypelnij(*wTle.Kolekcja, 30000, true);
        // The hook runs on the calling thread only (it is where windows are painted).
        const QThread *watek = QThread::currentThread();
        bool obcyWatek = false;
        // The hook only records whether any of its calls came from a thread other than the
        // caller's.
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
        // 70000 records share at most 50021 distinct titles, so titles repeat: record 1 gets Tytuł
        // 7919 and record 2 gets Tytuł 15838.
        wypelnij(k, 70000, false);
        // Titles repeat and come in no order: "Tytuł 7", "Tytuł 3", ...
        for (TObiektQZ *o : k.Obiekty())
            o->UstawWartosc(2, QStringLiteral("Tytuł %1").arg((o->Numer * 7919) % 50021));
        // The keys are set before the expected order is built. std::stable_sort keeps equal
        // records in their list order, which Sortuj must match, ties included.
        k.Sortowanie.Klucz1 = klucz1;
        k.Sortowanie.Malejaco1 = malejaco1;
        k.Sortowanie.Klucz2 = klucz2;
        QList<TObiektQZ *> oczekiwane = k.Obiekty();
        std::stable_sort(oczekiwane.begin(), oczekiwane.end(),
                         [](const TObiektQZ *a, const TObiektQZ *b) { return PorownajObiekty(a, b) < 0; });
        k.Sortuj();
        QVERIFY(k.Obiekty() == oczekiwane);
    }

    void filterRow_data()
    {
        QTest::addColumn<int>("atrybut");
        QTest::addColumn<int>("operacja");
        QTest::addColumn<QString>("tekst");
        // Each operator from Wiekszy through Niepuste is paired with each text of each attribute
        // kind, readable and unreadable, plus a code the catalogue lacks.
        const struct {
            int atrybut;
            const char *rodzaj;
            QStringList teksty;
        } atrybuty[] = {
            {2, "text", {"łąka", "ą", "ZAMEK"}},
            {4, "author", {"kowal", "Nowak; Kowalski Jan", ""}},
            {7, "dictionary", {"powieść", "P"}},
            {9, "integer", {"1960", "x"}},
            {16, "date", {"1995", "03-2005", "01-01-1995"}},
            {34, "money", {"140", "12,50", "-3"}},
            {28, "yes/no", {"T", "N"}},
            {999, "not in the catalogue", {"a"}},
        };
        for (const auto &a : atrybuty) {
            for (int operacja = OperatorFiltru::Wiekszy; operacja <= OperatorFiltru::Niepuste; ++operacja) {
                for (const QString &tekst : a.teksty) {
                    // The kind, the operator number and the text together make each row name
                    // unique.
                    const QByteArray nazwa = QByteArray(a.rodzaj) + " op " + QByteArray::number(operacja) + " \""
                                             + tekst.toUtf8() + '"';
                    QTest::newRow(nazwa.constData()) << a.atrybut << operacja << tekst;
                }
            }
        }
    }

    void filterRow()
    {
        QFETCH(int, atrybut);
        QFETCH(int, operacja);
        QFETCH(QString, tekst);
        porownaj([&](TObiektyQZ &kat) {
            // The filter is reset first, so only this row's condition, in slot 1, applies.
            kat.Filtr = DGFiltr();
            kat.Filtr.Warunki[1] = {atrybut, operacja, tekst};
            kat.Filtr.Aktywny = 1;
            kat.ZastosujFiltr();
        });
    }

    void statusConditions_data()
    {
        QTest::addColumn<int>("warunek");
        QTest::addColumn<int>("tryb");
        const char *nazwy[] = {"photos", "documents", "borrowed", "lent", "sold"};
        for (int warunek = 0; warunek < 5; ++warunek) {
            for (int tryb : {TrybStanu::Tak, TrybStanu::Nie}) {
                const QByteArray nazwa = QByteArray(nazwy[warunek]) + (tryb == TrybStanu::Tak ? " yes" : " no");
                QTest::newRow(nazwa.constData()) << warunek << int(tryb);
            }
        }
        QTest::newRow("all four rows and not sold") << 5 << int(TrybStanu::Nie);
    }

    void statusConditions()
    {
        QFETCH(int, warunek);
        QFETCH(int, tryb);
        porownaj([&](TObiektyQZ &kat) {
            DGFiltr &f = kat.Filtr;
            f = DGFiltr();
            // Pointers to the five status fields let the row number choose which one gets the yes
            // or no mode.
            int *stany[] = {&f.Zdjecia, &f.Dokumenty, &f.PozyczoneOdKogos, &f.WypozyczoneKomus, &f.Sprzedane};
            if (warunek < 5) {
                *stany[warunek] = tryb;
            } else {
                // Row 5 fills four condition rows and adds not sold, so conditions and a status
                // are checked together.
                f.Warunki[0] = {9, OperatorFiltru::WiekszyRowny, QStringLiteral("1960")};
                f.Warunki[1] = {16, OperatorFiltru::Wiekszy, QStringLiteral("1995")};
                f.Warunki[2] = {34, OperatorFiltru::MniejszyRowny, QStringLiteral("140")};
                f.Warunki[3] = {4, OperatorFiltru::Zawiera, QStringLiteral("ski")};
                f.Sprzedane = tryb;
            }
            f.Aktywny = 1;
            kat.ZastosujFiltr();
        });
    }

    void quickFilter_data()
    {
        QTest::addColumn<int>("kod");
        // Each quick filter code from 0 to 11 is one row.
        for (int kod = 0; kod <= 11; ++kod)
            QTest::newRow(QByteArray::number(kod).constData()) << kod;
    }

    void quickFilter()
    {
        QFETCH(int, kod);
        porownaj([kod](TObiektyQZ &kat) { kat.ZastosujSzybkiFiltr(kod); });
    }

    void maskSearch_data()
    {
        QTest::addColumn<int>("atrybut");
        QTest::addColumn<QString>("maska");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("wieleWartosci");
        for (bool reset : {true, false}) {
            for (bool wiele : {false, true}) {
                const QByteArray jak = QByteArray(reset ? ", reset" : ", narrowing") + (wiele ? ", multiple" : ", single");
                QTest::newRow(("author *kowal*" + jak).constData()) << 4 << "*kowal*" << reset << wiele;
                QTest::newRow(("author kowal*" + jak).constData()) << 4 << "kowal*" << reset << wiele;
                QTest::newRow(("title [a-ł]*" + jak).constData()) << 2 << "[a-ł]*" << reset << wiele;
                QTest::newRow(("title ?a*" + jak).constData()) << 2 << "?a*" << reset << wiele;
                QTest::newRow(("money *5*" + jak).constData()) << 34 << "*5*" << reset << wiele;
                QTest::newRow(("yes/no T" + jak).constData()) << 28 << "T" << reset << wiele;
                QTest::newRow(("category powieść" + jak).constData()) << 7 << "powieść" << reset << wiele;
                // Each mask runs both as a new search and as one narrowing the current result, and
                // each time with single and with multiple values.
                QTest::newRow(("unclosed [" + jak).constData()) << 2 << "a[b" << reset << wiele;
            }
        }
        // The last row searches again with attribute -1 and an empty mask, starting anew.
        QTest::newRow("every book again") << -1 << "" << true << false;
    }

    void maskSearch()
    {
        QFETCH(int, atrybut);
        QFETCH(QString, maska);
        QFETCH(bool, reset);
        QFETCH(bool, wieleWartosci);
        porownaj([&](TObiektyQZ &kat) { kat.SzukajWedlugMaski(atrybut, maska, reset, wieleWartosci); });
    }

    void browsingSearch()
    {
        SzukanieOsob::Pola pola;
        pola[0] = {2, QStringLiteral("a")};
        pola[2] = {4, QStringLiteral("kow")};
        porownaj([&](TObiektyQZ &kat) {
            // The browsing search takes the name Nowak for code 4 together with title "a" and
            // author "kow" in the fields, and must leave the same flags on every thread count.
            SzukanieOsob::Szukaj(kat, {true, 4, QStringLiteral("Nowak")}, pola);
        });
    }

    void distinctValues_data()
    {
        QTest::addColumn<int>("atrybut");
        QTest::addColumn<int>("tryb");
        QTest::newRow("authors") << 4 << 1;
        QTest::newRow("authors' first letters") << 4 << 2;
        QTest::newRow("categories") << 7 << 1;
        QTest::newRow("prices") << 34 << 1;
        QTest::newRow("yes/no") << 28 << 1;
    }

    void distinctValues()
    {
        QFETCH(int, atrybut);
        QFETCH(int, tryb);
        QStringList jedenWatek;
        // One thread gives the reference list, and 7 and 8 threads must return the same values in
        // the same order.
        k().Watki = 1;
        k().ZbierzWartosci(atrybut, jedenWatek, tryb);
        for (int watki : {7, 8}) {
            QStringList wiele;
            k().Watki = watki;
            k().ZbierzWartosci(atrybut, wiele, tryb);
            QCOMPARE(wiele, jedenWatek);
        }
        k().Watki = 0;
        // Of the two spellings only Ćwik, met first, may be kept, although the parts split across
        // threads put ćwik in a later part than Ćwik.
        if (atrybut == 4 && tryb == 1)
            QVERIFY(jedenWatek.contains(QStringLiteral("Ćwik")) && !jedenWatek.contains(QStringLiteral("ćwik")));
    }

    // Each record holds its own ID, title and author; a few planted ones repeat them at known places.
    void duplicateCheck_data()
    {
        QTest::addColumn<int>("numer");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("autor");
        QTest::addColumn<bool>("duplikatId");
        QTest::addColumn<bool>("duplikatAutorTytul");
        // When the ID and the author-title pair match different records, only the match on the
        // earlier record is reported: X lies near the end and TT/AA at position 150, so
        // author-title wins. On one record holding both, the ID is reported.
        QTest::newRow("own ID in the last part") << 0 << "X" << "t" << "a" << true << false;
        QTest::newRow("author and title in the first part") << 0 << "" << "TT" << "AA" << false << true;
        QTest::newRow("the earlier record decides") << 0 << "X" << "TT" << "AA" << false << true;
        QTest::newRow("both on one record: the ID") << 0 << "Y" << "BB" << "CC" << true << false;
        // Passing record 12001 skips it, so its Y no longer matches, while BB/CC still matches the
        // later copy.
        QTest::newRow("the record itself is skipped") << 12001 << "Y" << "BB" << "CC" << false << true;
        QTest::newRow("an ordinary record") << 0 << "" << "T5" << "A5" << false << true;
        // T5 and A6 belong to different records, so they do not match; the title and author must
        // match on one record.
        QTest::newRow("none") << 0 << "nope" << "T5" << "A6" << false << false;
        QTest::newRow("empty author and title never match") << 0 << "" << "" << "" << false << false;
    }

    void duplicateCheck()
    {
        QFETCH(int, numer);
        QFETCH(QString, uid);
        QFETCH(QString, tytul);
        QFETCH(QString, autor);
        QFETCH(bool, duplikatId);
        QFETCH(bool, duplikatAutorTytul);
        DGBaza baza;
        TObiektyQZ &kat = *baza.Kolekcja;
        // Record i+1 sits at position i with ID U i, title T i and author A i, so every value is
        // unique until the planted ones below.
        for (int i = 0; i < DuzaLiczba; ++i) {
            dodaj(kat, i + 1,
                  {{1, QStringLiteral("U%1").arg(i)}, {2, QStringLiteral("T%1").arg(i)}, {4, QStringLiteral("A%1").arg(i)}});
        }
        const auto ustaw = [&kat](int pozycja, const QString &u, const QString &t, const QString &a) {
            TObiektQZ *o = kat.PobierzObiekt(pozycja, false);
            o->UstawWartosc(1, u);
            o->UstawWartosc(2, t);
            o->UstawWartosc(4, a);
        };
        // The planted records are: ID X near the end; TT/AA at position 150; Y with BB/CC at
        // position 12000, which holds record 12001; BB/CC again 2000 records before the end; and
        // all three fields empty at position 300.
        ustaw(DuzaLiczba - 500, QStringLiteral("X"), QStringLiteral("x"), QStringLiteral("x"));
        ustaw(150, QStringLiteral("u150"), QStringLiteral("TT"), QStringLiteral("AA"));
        ustaw(12000, QStringLiteral("Y"), QStringLiteral("BB"), QStringLiteral("CC"));
        ustaw(DuzaLiczba - 2000, QStringLiteral("u-2000"), QStringLiteral("BB"), QStringLiteral("CC"));
        ustaw(300, QString(), QString(), QString());
        for (int watki : {1, 7, 8}) {
            kat.Watki = watki;
            // Both out-flags start at the opposite of their expected values, so the check proves
            // that SprawdzDuplikat writes each one. Its result must be their or, on 1, 7 and 8
            // threads.
            bool id = !duplikatId;
            bool autorTytul = !duplikatAutorTytul;
            QCOMPARE(kat.SprawdzDuplikat(numer, uid, tytul, autor, id, autorTytul), duplikatId || duplikatAutorTytul);
            QCOMPARE(id, duplikatId);
            QCOMPARE(autorTytul, duplikatAutorTytul);
        }
    }
};

SHELVIO_TEST_MAIN_CORE(LongPassesTest)
#include "long_passes_test.moc"
