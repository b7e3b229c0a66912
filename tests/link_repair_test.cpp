// The repair of links to moved photo and document files.
#include "core/LaczaPlikow.h"
#include "core/Zmienneglobalne.h"
#include "itemeditor/ListaFolderow.h"
#include "support/CatalogueFixtures.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The global collection the folder-list window reads. init and cleanup empty it, so no test sees
// another test's records.
TObiektyQZ &katalog()
{
    return *Ksiegozbior.Kolekcja;
}

// Texts of all rows in display order, so a whole list is compared in one QCOMPARE.
QStringList wiersze(const QListWidget *lista)
{
    QStringList teksty;
    for (int i = 0; i < lista->count(); ++i)
        teksty << lista->item(i)->text();
    return teksty;
}

}

// Each test gets a fresh ScriptedPrompts, temporary folder, empty catalogue and window from init,
// and cleanup tears them down. Answers queued on prompts and files made by plik therefore belong
// to one test only.
class LinkRepairTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedPrompts> prompts;
    // Resetting it in cleanup deletes every file and folder a test made.
    std::unique_ptr<QTemporaryDir> dir;
    // Created in init and deleted in cleanup before the catalogue is emptied.
    TFormListaFolderowNaZdjecia *okno = nullptr;

    // nazwa may include subfolders, as in "kopie/a.jpg".
    QString sciezka(const QString &nazwa) const { return dir->filePath(nazwa); }

    // Makes an empty file, creating its folders first. A file that cannot be written stops the
    // whole run, since the checks that follow assume it exists.
    void plik(const QString &nazwa)
    {
        QDir().mkpath(QFileInfo(sciezka(nazwa)).path());
        QFile f(sciezka(nazwa));
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(nazwa));
    }

    // The folder answer is queued before the click, because Button2 asks for a folder while the
    // click is handled; searchFolders shows where the answer lands in Foldery().
    void dodajFolder(const QString &folder)
    {
        prompts->expectFolder(folder);
        okno->Button2->click();
    }

private slots:
    void init()
    {
        prompts = std::make_unique<ScriptedPrompts>();
        dir = std::make_unique<QTemporaryDir>();
        katalog().WyczyscObiekty();
        // The change flag starts clear, so repair can be shown to leave it clear.
        katalog().UstawZmiane(false);
        okno = new TFormListaFolderowNaZdjecia;
    }

    void cleanup()
    {
        // The window goes first, then its records, then the files.
        delete okno;
        katalog().WyczyscObiekty();
        dir.reset();
        prompts.reset();
    }

    void presence_data()
    {
        QTest::addColumn<QString>("lacze");
        QTest::addColumn<bool>("obecne");
        QTest::newRow("http") << "http://example.org/a.jpg" << true;
        QTest::newRow("https") << "https://example.org" << true;
        QTest::newRow("ftp") << "ftp.example.org/a" << true;
        QTest::newRow("www") << "www.example.org" << true;
        QTest::newRow("capitals are a path") << "HTTP://example.org" << false;
        QTest::newRow("file here") << "@/a.jpg" << true;
        QTest::newRow("missing file") << "@/brak.jpg" << false;
        QTest::newRow("folder is no file") << "@/folder" << false;
        QTest::newRow("relative path") << "a.jpg" << false;
        QTest::newRow("empty") << "" << false;
    }

    void presence()
    {
        QFETCH(QString, lacze);
        QFETCH(bool, obecne);
        plik("a.jpg");
        QDir(dir->path()).mkdir("folder");
        // With the working folder holding a.jpg, the "relative path" row shows that a relative
        // name is not looked up there.
        QDir::setCurrent(dir->path());
        lacze.replace("@", dir->path());
        QCOMPARE(okno->CzyIstnieje(lacze), obecne);
    }

    // A path starting with "/" splits only at slashes, keeping colons and backslashes in the name.
    // Drive, share and relative Windows paths split at either separator, "D:a.jpg" drops the
    // drive, and a trailing separator leaves an empty name.
    void fileNameOfAStoredPath_data()
    {
        QTest::addColumn<QString>("sciezka");
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("Windows") << "C:\\Zdjęcia\\a.jpg" << "a.jpg";
        QTest::newRow("drive only") << "D:a.jpg" << "a.jpg";
        QTest::newRow("Linux") << "/home/czytelnik/a b.jpg" << "a b.jpg";
        QTest::newRow("mixed") << "E:\\kopie/2020\\x.pdf" << "x.pdf";
        QTest::newRow("bare name") << "a.jpg" << "a.jpg";
        QTest::newRow("folder") << "C:\\Zdjęcia\\" << "";
        QTest::newRow("colon in a Linux name") << "/stare/Okładka 1:2.jpg" << "Okładka 1:2.jpg";
        QTest::newRow("colon in a bare name") << "Wiedźmin: Ostatnie życzenie.pdf" << "Wiedźmin: Ostatnie życzenie.pdf";
        QTest::newRow("backslash in a Linux name") << "/home/czytelnik/a\\b.jpg" << "a\\b.jpg";
        QTest::newRow("drive with slashes") << "C:/Zdjęcia/a.jpg" << "a.jpg";
        QTest::newRow("network share") << "\\\\serwer\\udział\\a.jpg" << "a.jpg";
        QTest::newRow("relative Windows path") << "zdjęcia\\a.jpg" << "a.jpg";
    }

    void fileNameOfAStoredPath()
    {
        QFETCH(QString, sciezka);
        QFETCH(QString, nazwa);
        QCOMPARE(NazwaPlikuZeSciezki(sciezka), nazwa);
    }

    // Web links are never listed; the first folder that holds the file wins; a path used twice counts twice;
    // a Windows path finds its file here; what is found nowhere is listed again.
    void repair()
    {
        plik("kopie/a.jpg");
        plik("zdjecia/a.jpg");
        plik("zdjecia/b.pdf");
        QDir().mkpath(sciezka("kopie/b.pdf"));   // a folder of that name is no candidate
        plik("na-miejscu.jpg");
        TObiektQZ *pierwszy = TestSupport::dodaj(katalog(), 1);
        // The Windows path is missing and is found by its name alone; the second photo exists
        // already and must stay as it is.
        pierwszy->Zdjecia = {{"okładka", "C:\\Zdjęcia\\a.jpg", "1"}, {"tył", sciezka("na-miejscu.jpg"), ""}};
        pierwszy->Dokumenty = {{"wydawca", "www.wydawca.pl", ""}, {"sklep", "HTTP://sklep.pl", "1"}};
        TObiektQZ *drugi = TestSupport::dodaj(katalog(), 2);
        drugi->Dokumenty = {{"recenzja", "/stary/dysk/b.pdf", "1"}};
        // The same Windows path as the first record is listed and repaired a second time, so with
        // b.pdf the count is 3.
        drugi->Zdjecia = {{"okładka", "C:\\Zdjęcia\\a.jpg", "1"}, {"inne", "/stary/dysk/c.jpg", "1"}};

        okno->FormActivate();
        // Rows follow catalogue order, with each record's photos before its documents.
        QCOMPARE(wiersze(okno->ListBox1), (QStringList{"C:\\Zdjęcia\\a.jpg", "HTTP://sklep.pl", "C:\\Zdjęcia\\a.jpg",
                                                       "/stary/dysk/c.jpg", "/stary/dysk/b.pdf"}));
        dodajFolder(sciezka("zdjecia"));
        dodajFolder(sciezka("kopie"));
        // With nothing selected each folder goes on top, so "kopie", added last, is searched first
        // and supplies a.jpg.
        QCOMPARE(okno->Foldery(), (QStringList{sciezka("kopie"), sciezka("zdjecia")}));

        // Two a.jpg links plus b.pdf; "kopie" holds b.pdf only as a folder, so it comes from
        // "zdjecia".
        prompts->expectMessage("Odszukano [3] plików.");
        okno->Button4->click();

        const QString a = QDir(sciezka("kopie")).absoluteFilePath("a.jpg");
        // The label and the third field stay; only the path changes, to an absolute one.
        QCOMPARE(pierwszy->Zdjecia.at(0), (TPlikM{"okładka", a, "1"}));
        QCOMPARE(drugi->Zdjecia.at(0).Sciezka, a);
        QCOMPARE(drugi->Dokumenty.at(0), (TPlikM{"recenzja", QDir(sciezka("zdjecia")).absoluteFilePath("b.pdf"), "1"}));
        QCOMPARE(pierwszy->Zdjecia.at(1).Sciezka, sciezka("na-miejscu.jpg"));
        // Only the links still missing stay listed.
        QCOMPARE(wiersze(okno->ListBox1), (QStringList{"HTTP://sklep.pl", "/stary/dysk/c.jpg"}));
        QVERIFY(okno->Zmieniono);
        // The window sets its own Zmieniono but leaves the catalogue's change flag clear.
        QVERIFY(!katalog().CzyZmieniona());

        // Nothing more to find: the count is 0 and the flag stays set until the caller clears it.
        prompts->expectMessage("Odszukano [0] plików.");
        okno->Button4->click();
        QVERIFY(okno->Zmieniono);
    }

    // The name is found whole, colons and all; a Windows path finds a name that differs in letter case only
    // when no folder holds it exactly, a Linux path never does.
    void repairFindsTheWholeNameInAnyCaseOfAWindowsPath_data()
    {
        QTest::addColumn<QString>("lacze");
        QTest::addColumn<QStringList>("pliki");   // in the folders "pierwszy" and "drugi"
        QTest::addColumn<QString>("znaleziony");  // empty: left as it was
        QTest::newRow("colon in the name")
            << "/stare/Okładka 1:2.jpg" << QStringList{"pierwszy/2.jpg", "drugi/Okładka 1:2.jpg"}
            << "drugi/Okładka 1:2.jpg";
        QTest::newRow("colon and blank") << "/stare/Wiedźmin: Ostatnie życzenie.pdf"
                                         << QStringList{"drugi/Wiedźmin: Ostatnie życzenie.pdf"}
                                         << "drugi/Wiedźmin: Ostatnie życzenie.pdf";
        QTest::newRow("Windows path, other case") << "C:\\Zdjęcia\\OKŁADKA.JPG"
                                                  << QStringList{"drugi/okładka.jpg"} << "drugi/okładka.jpg";
        // An exact name in the second folder beats a match in the first that differs only in case.
        QTest::newRow("Windows path, exact name wins") << "C:\\Zdjęcia\\a.jpg"
                                                       << QStringList{"pierwszy/A.JPG", "drugi/a.jpg"} << "drugi/a.jpg";
        // With no exact match anywhere, the first folder's case-only match wins over the second's.
        QTest::newRow("Windows path, first folder in any case")
            << "D:\\a.jpg" << QStringList{"pierwszy/A.jpg", "drugi/A.JPG"} << "pierwszy/A.jpg";
        // A path starting with "/" needs the exact case, so nothing is found and the link stays.
        QTest::newRow("Linux path keeps its case") << "/stare/OKŁADKA.JPG" << QStringList{"drugi/okładka.jpg"} << "";
    }

    void repairFindsTheWholeNameInAnyCaseOfAWindowsPath()
    {
        QFETCH(QString, lacze);
        QFETCH(QStringList, pliki);
        QFETCH(QString, znaleziony);
        // "pierwszy" must exist even when every file lies in "drugi".
        QDir().mkpath(sciezka("pierwszy"));
        for (const QString &nazwa : pliki)
            plik(nazwa);
        TObiektQZ *obiekt = TestSupport::dodaj(katalog(), 1);
        obiekt->Zdjecia = {{"zdjęcie", lacze, "1"}};
        obiekt->Dokumenty = {{"dokument", lacze, "1"}};
        const QStringList foldery{sciezka("pierwszy"), sciezka("drugi")};
        // The same link sits in a photo and a document, so a find changes 2 links and a miss
        // changes 0.
        QCOMPARE(NaprawLacza(katalog(), foldery), znaleziony.isEmpty() ? 0 : 2);
        const QString oczekiwany = znaleziony.isEmpty() ? lacze : sciezka(znaleziony);
        QCOMPARE(obiekt->Zdjecia.at(0).Sciezka, oczekiwany);
        QCOMPARE(obiekt->Dokumenty.at(0).Sciezka, oczekiwany);
        // ZnajdzWFolderach gives the found path, or the link unchanged when nothing matches.
        QCOMPARE(ZnajdzWFolderach(lacze, foldery), oczekiwany);
    }

    // A web address in capitals counts as missing but names no file: a file of its last part's name in a
    // search folder never replaces it.
    void webAddressesInAnyCaseAreNeverRepaired_data()
    {
        QTest::addColumn<QString>("lacze");
        QTest::newRow("HTTP") << "HTTP://wydawca.example/okladka.jpg";
        QTest::newRow("Www") << "Www.wydawca.example/okladka.jpg";
        QTest::newRow("Ftp") << "Ftp.wydawca.example/okladka.jpg";
        QTest::newRow("hTTps") << "hTTps://wydawca.example/okladka.jpg";
    }

    void webAddressesInAnyCaseAreNeverRepaired()
    {
        QFETCH(QString, lacze);
        // The folder holds a file named like the address's last part, which the repair must not
        // take.
        plik("f/okladka.jpg");
        TObiektQZ *ksiazka = TestSupport::dodaj(katalog(), 1);
        ksiazka->Zdjecia = {{"okładka", lacze, "1"}};
        ksiazka->Dokumenty = {{"strona", lacze, ""}};
        okno->FormActivate();
        dodajFolder(sciezka("f"));
        prompts->expectMessage("Odszukano [0] plików.");
        okno->Button4->click();
        QCOMPARE(ksiazka->Zdjecia.at(0).Sciezka, lacze);
        QCOMPARE(ksiazka->Dokumenty.at(0).Sciezka, lacze);
        // No link changed, so the flag stays clear.
        QVERIFY(!okno->Zmieniono);
    }

    void nothingFoundChangesNothing()
    {
        TObiektQZ *ksiazka = TestSupport::dodaj(katalog(), 1);
        ksiazka->Zdjecia = {{"okładka", "/stary/a.jpg", "1"}};
        okno->FormActivate();
        // "." is the temporary folder itself, which holds no a.jpg.
        dodajFolder(sciezka("."));
        prompts->expectMessage("Odszukano [0] plików.");
        okno->Button4->click();
        QCOMPARE(ksiazka->Zdjecia.at(0).Sciezka, QString("/stary/a.jpg"));
        QCOMPARE(wiersze(okno->ListBox1), QStringList{"/stary/a.jpg"});
        QVERIFY(!okno->Zmieniono);
    }

    void emptyListsAreRefused_data()
    {
        QTest::addColumn<bool>("brakujace");
        QTest::addColumn<bool>("foldery");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("no missing links")
            << false << true << "Lista brakująch zdjęć i dokumentów jest pusta. Nie ma czego aktualizować!";
        QTest::newRow("no folders")
            << true << false << "Lista przeszukiwanych folderów jest pusta. Dodaj foldery do przeszukiwania!";
    }

    void emptyListsAreRefused()
    {
        QFETCH(bool, brakujace);
        QFETCH(bool, foldery);
        QFETCH(QString, komunikat);
        plik("f/a.jpg");
        TObiektQZ *ksiazka = TestSupport::dodaj(katalog(), 1);
        // An https link counts as present, so with brakujace false the missing list is empty.
        ksiazka->Zdjecia = {{"a", brakujace ? "/stary/a.jpg" : "https://example.org/a.jpg", "1"}};
        okno->FormActivate();
        // Without this the search list stays empty.
        if (foldery)
            dodajFolder(sciezka("f"));
        prompts->expectMessage(komunikat);
        okno->Button4->click();
        // A refused run marks nothing.
        QVERIFY(!okno->Zmieniono);
    }

    // A folder lands above the selected one, or at the top; "Usuń" removes the selected one.
    void searchFolders()
    {
        for (const char *folder : {"A", "B", "C"})
            dodajFolder(folder);
        // Each new folder goes on top when none is selected, so the order is the reverse of
        // adding.
        QCOMPARE(okno->Foldery(), (QStringList{"C", "B", "A"}));
        // Row 1 is "B", so "D" lands just above it.
        okno->ListBoxPliki->item(1)->setSelected(true);
        dodajFolder("D");
        QCOMPARE(okno->Foldery(), (QStringList{"C", "D", "B", "A"}));
        // An empty answer, as from a cancelled chooser, adds nothing.
        prompts->expectFolder(QString());
        okno->Button2->click();
        QCOMPARE(okno->Foldery().size(), 4);

        okno->ListBoxPliki->clearSelection();
        // Row 3 is "A".
        okno->ListBoxPliki->item(3)->setSelected(true);
        okno->Button3->click();
        QCOMPARE(okno->Foldery(), (QStringList{"C", "D", "B"}));
        okno->ListBoxPliki->clearSelection();
        // With no selection, "Usuń" removes nothing.
        okno->Button3->click();
        QCOMPARE(okno->Foldery().size(), 3);

        // Links found in a folder whose name the data file cannot hold would lead nowhere once saved.
        const QString sterujacy = QStringLiteral("E\u0001");
        // The chooser returns a name with a control character; the window shows the message below
        // and leaves the list as it was.
        prompts->expectFolder(sterujacy);
        prompts->expectMessage(QStringLiteral("Nie można dodać folderu, którego nazwa zawiera niedozwolone znaki (np. "
                                              "znaki sterujące): ") + sterujacy);
        okno->Button2->click();
        QCOMPARE(okno->Foldery(), (QStringList{"C", "D", "B"}));
    }
};

SHELVIO_TEST_MAIN_GUI(LinkRepairTest)
#include "link_repair_test.moc"
