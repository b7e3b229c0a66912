// Photos and their links in the whole program: the forms as the program creates them.
#include "core/Zmienneglobalne.h"
#include "itemeditor/KsiazkaFormularz.h"
#include "itemeditor/ListaFolderow.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "support/CatalogueFixtures.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Each test runs on the program's global forms as UtworzFormularze creates them, so init and
// cleanup rebuild those forms and empty the shared catalogue around every test.
class PhotoLinksProgramTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedPrompts> prompts;
    // A fresh temporary folder for each test; make_unique in the next init replaces the previous
    // one, and Qt removes that folder when it is destroyed.
    std::unique_ptr<QTemporaryDir> dir;

private slots:
    void init()
    {
        // The catalogue is emptied before the forms are created, so no form loads objects left
        // over from an earlier test.
        Ksiegozbior.Kolekcja->WyczyscObiekty();
        UtworzFormularze();
        FormSlownikDrzew->PierwszaAktywacja = false;
        // Marking the catalogue unchanged here lets the repair test read CzyZmieniona as the
        // effect of the repair alone.
        Ksiegozbior.Kolekcja->UstawZmiane(false);
        prompts = std::make_unique<ScriptedPrompts>();
        dir = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        prompts.reset();
        ZniszczFormularze();
        Ksiegozbior.Kolekcja->WyczyscObiekty();
    }

    // A dropped picture without a photo folder: the message, then the settings dialog; nothing is added.
    void dropWithoutPhotoFolderOpensTheSettings()
    {
        // An empty photo folder path sends the drop into the branch that shows the message and
        // then the settings dialog.
        FolderZdjec.clear();
        TObiektQZ *ksiazka = TestSupport::dodaj(*Ksiegozbior.Kolekcja, 1, {{2, QStringLiteral("Lalka")}});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        prompts->expectMessage("Aby użyć tej funkcji, ustaw katalog na zdjęcia w ustawieniach programu!");
        // The settings dialog is answered by clicking BitBtn2; the test then checks only that the
        // editor's working photo list stays empty.
        prompts->expectDialog("FormUstawieniaProgramu", ScriptedPrompts::click("BitBtn2"));
        FormDKsiazka->DodajUpuszczonyPlik(dir->filePath("a.jpg"));
        QVERIFY(FormDKsiazka->RoboczeZdjecia().isEmpty());
    }

    void repairMarksTheCatalogueOnlyWhenALinkChanged_data()
    {
        // plikJest says whether a.jpg exists in the folder handed to the repair; komunikat is the
        // count message it must then show.
        QTest::addColumn<bool>("plikJest");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("found") << true << "Odszukano [1] plików.";
        QTest::newRow("nothing found") << false << "Odszukano [0] plików.";
    }

    void repairMarksTheCatalogueOnlyWhenALinkChanged()
    {
        QFETCH(bool, plikJest);
        QFETCH(QString, komunikat);
        if (plikJest) {
            // An empty file is enough: with it in place the "found" row expects a count of one.
            QFile plik(dir->filePath("a.jpg"));
            QVERIFY(plik.open(QIODevice::WriteOnly));
        }
        TObiektQZ *ksiazka = TestSupport::dodaj(*Ksiegozbior.Kolekcja, 1);
        // The stored link is a Windows path that does not exist on the test machine; only its file
        // name, a.jpg, can be matched in the chosen folder.
        ksiazka->Zdjecia = {{"a", "C:\\Zdjęcia\\a.jpg", "1"}};

        // The folder list dialog is driven by clicking Button2, Button4 and Button1 in that order;
        // the folder question that follows is answered with the temporary folder.
        prompts->expectDialog("FormListaFolderowNaZdjecia", [](QDialog &) {
            FormListaFolderowNaZdjecia->Button2->click();
            FormListaFolderowNaZdjecia->Button4->click();
            FormListaFolderowNaZdjecia->Button1->click();
        });
        prompts->expectFolder(dir->path());
        prompts->expectMessage(komunikat);
        FormSlownikDrzew->Aktualizujczadozdjidokumentw1->trigger();

        // The catalogue counts as changed only when a link was rewritten: found gives the absolute
        // path in the temporary folder, and nothing found leaves the old Windows path and no
        // change.
        QCOMPARE(Ksiegozbior.Kolekcja->CzyZmieniona(), plikJest);
        QCOMPARE(ksiazka->Zdjecia.at(0).Sciezka, plikJest ? QDir(dir->path()).absoluteFilePath("a.jpg")
                                                          : QStringLiteral("C:\\Zdjęcia\\a.jpg"));
    }
};

SHELVIO_TEST_MAIN_GUI(PhotoLinksProgramTest)
#include "photo_links_program_test.moc"
