// The item editor's photo column: adding, dropping, deleting and moving photos, the picture painter, the
// thumbnails and the picture window.
#include "core/KopiaZdjecia.h"
#include "core/Zmienneglobalne.h"
#include "itemeditor/KsiazkaFormularz.h"
#include "itemeditor/ListaMiniatur.h"
#include "itemeditor/MiniaturyZdjec.h"
#include "itemeditor/OtwieranieLaczy.h"
#include "itemeditor/PowiekszeniePlikuGraficznego.h"
#include "itemeditor/RysowanieZdjec.h"
#include "mainwindow/ListDialogs.h"
#include "mainwindow/TFormPytanie.h"
#include "platform/BudzetDekodowania.h"
#include "platform/CzytanieObrazow.h"
#include "support/CatalogueFixtures.h"
#include "support/DuzyJpeg.h"
#include "support/JpegTestowy.h"
#include "support/ObrazyZdjec.h"
#include "support/RecordingShell.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QMimeData>
#include <QDropEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Thumbnails are made on workers of lower priority than the window's: on a busy machine a large picture takes
// a while, and the test waits for it as the user would.
constexpr int czasNaMiniatury = 60000;

// Every test works on this one global collection, which is why init and cleanup empty it.
TObiektyQZ &katalog()
{
    return *Ksiegozbior.Kolekcja;
}

// A picture file of one colour.
QString zapiszObraz(const QString &sciezka, QSize rozmiar, QColor kolor = Qt::red, const char *format = "JPG")
{
    // A solid-colour RGB32 image; qFatal stops the whole run when it cannot be saved, so no test
    // goes on without its fixture file.
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(kolor);
    if (!obraz.save(sciezka, format))
        qFatal("cannot write %s", qPrintable(sciezka));
    return sciezka;
}

void zapiszTekst(const QString &sciezka, const QByteArray &tresc)
{
    QFile plik(sciezka);
    // A short write counts as a failure too; this writes raw bytes, for example a non-picture file
    // named .jpg.
    if (!plik.open(QIODevice::WriteOnly) || plik.write(tresc) != tresc.size())
        qFatal("cannot write %s", qPrintable(sciezka));
}

// Lists are compared by entry names in order when the paths and print flags do not matter.
QStringList nazwy(const QList<TPlikM> &pliki)
{
    QStringList wynik;
    for (const TPlikM &plik : pliki)
        wynik << plik.Nazwa;
    return wynik;
}

// The thresholds leave room for JPEG compression and scaling: red above 200, green and blue below
// 60 still count as red.
bool czerwony(QRgb piksel)
{
    return qRed(piksel) > 200 && qGreen(piksel) < 60 && qBlue(piksel) < 60;
}

}

// Each test gets a new prompt script, a shell recorder, a temporary folder holding an empty
// zdjecia photo folder, the book "Lalka" as object 1, and new editor, question and picture-window
// forms.
class PhotosTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<RecordingShell> shell;
    std::unique_ptr<QTemporaryDir> dir;
    // The record the editor opens; its Zdjecia is the saved list, which the tests compare with the
    // editor's working list from RoboczeZdjecia.
    TObiektQZ *ksiazka = nullptr;
    // Counts the calls of the settings-dialog hook that init installs, so tests can check how
    // often the settings would have opened.
    int ustawienia = 0;

    QString sciezka(const QString &nazwa) const { return dir->filePath(nazwa); }

    // The book with photos named a, b, c, ... whose print flags alternate "1" and empty.
    void otworzZdjeciami(int liczba)
    {
        ksiazka->Zdjecia.clear();
        for (int i = 0; i < liczba; ++i)
            ksiazka->Zdjecia.append({QString(QChar('a' + i)), sciezka(QString(QChar('a' + i)) + ".jpg"),
                                     i % 2 ? QString() : QStringLiteral("1")});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
    }

    // Selecting the list item directly drives the editor as a user's click would, enabling or
    // disabling its buttons.
    void wybierz(int pozycja) { FormDKsiazka->ListView1->item(pozycja)->setSelected(true); }

private slots:
    void init()
    {
        prompts = std::make_unique<ScriptedPrompts>();
        shell = std::make_unique<RecordingShell>();
        dir = std::make_unique<QTemporaryDir>();
        katalog().WyczyscObiekty();
        katalog().UstawZmiane(false);
        ksiazka = TestSupport::dodaj(katalog(), 1, {{2, QStringLiteral("Lalka")}});
        FormPytanie = new TFormPytanie;
        FormPwiekszenie = new TFormPwiekszenie;
        FormDKsiazka = new TFormDKsiazka;
        QDir(dir->path()).mkdir(QStringLiteral("zdjecia"));
        // The photo folder points to an existing, empty folder, so drops pass the folder check
        // unless a test changes it.
        FolderZdjec = sciezka(QStringLiteral("zdjecia"));
        ustawienia = 0;
        // The real settings dialog is replaced by a counter; cleanup removes the hook before the
        // forms go.
        ListDialogs::biezace().UstawieniaProgramu = [this] { ++ustawienia; };
    }

    void cleanup()
    {
        ListDialogs::biezace().UstawieniaProgramu = nullptr;
        // Each global form pointer is reset to nullptr after deletion, so nothing from one test
        // points at a deleted form in the next.
        delete FormDKsiazka;
        FormDKsiazka = nullptr;
        delete FormPwiekszenie;
        FormPwiekszenie = nullptr;
        delete FormPytanie;
        FormPytanie = nullptr;
        FolderZdjec.clear();
        katalog().WyczyscObiekty();
        // The temporary folder is removed only after FolderZdjec, which points into it, has been
        // cleared.
        dir.reset();
        shell.reset();
        prompts.reset();
    }

    // Only the last extension counts, in any letter case: jpg, jpeg, gif and bmp are accepted, png
    // is not, and a dot in a folder name is ignored.
    void pictureExtensions_data()
    {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<bool>("zdjecie");
        QTest::newRow("jpg") << "/a/photo.jpg" << true;
        QTest::newRow("JPEG upper case") << "/a/photo.JPEG" << true;
        QTest::newRow("gif, not offered by the dialog") << "/a/photo.GIF" << true;
        QTest::newRow("bmp") << "/a/photo.bmp" << true;
        QTest::newRow("png") << "/a/photo.png" << false;
        QTest::newRow("no extension") << "/a/jpg" << false;
        QTest::newRow("last extension counts") << "/a/photo.jpg.png" << false;
        QTest::newRow("dot in the folder only") << "/a.jpg/photo" << false;
    }

    void pictureExtensions()
    {
        QFETCH(QString, plik);
        QFETCH(bool, zdjecie);
        QCOMPARE(CzyRozszerzenieZdjecia(plik), zdjecie);
    }

    void copyTargetName_data()
    {
        // obecne lists names already in the photo folder; the "dir:" and "link:" prefixes make a
        // folder or a dangling symlink instead of a file.
        QTest::addColumn<QStringList>("obecne");
        QTest::addColumn<QString>("zrodlo");
        QTest::addColumn<QString>("cel");
        // The suffix _N goes before the last extension and N starts at 1: photo.jpg and
        // photo_1.jpg taken give photo_2.jpg, and only photo.jpg and photo_2.jpg taken give
        // photo_1.jpg.
        QTest::newRow("free name") << QStringList{} << "/inne/photo.jpg" << "photo.jpg";
        QTest::newRow("two taken") << QStringList{"photo.jpg", "photo_1.jpg"} << "/inne/photo.jpg" << "photo_2.jpg";
        QTest::newRow("gap is not filled first") << QStringList{"photo.jpg", "photo_2.jpg"} << "/x/photo.jpg"
                                                 << "photo_1.jpg";
        QTest::newRow("no extension") << QStringList{"skan"} << "/x/skan" << "skan_1";
        QTest::newRow("suffix before the last extension") << QStringList{"a.b.jpg"} << "/x/a.b.jpg" << "a.b_1.jpg";
        QTest::newRow("a folder takes the name too") << QStringList{"dir:photo.jpg"} << "/x/photo.jpg"
                                                     << "photo_1.jpg";
        QTest::newRow("a dangling link takes the name too") << QStringList{"link:photo.jpg"} << "/x/photo.jpg"
                                                            << "photo_1.jpg";
    }

    void copyTargetName()
    {
        QFETCH(QStringList, obecne);
        QFETCH(QString, zrodlo);
        QFETCH(QString, cel);
        for (const QString &nazwa : obecne) {
            if (nazwa.startsWith(QLatin1String("dir:")))
                QDir(FolderZdjec).mkdir(nazwa.mid(4));
            else if (nazwa.startsWith(QLatin1String("link:")))
                QVERIFY(QFile::link(QDir(FolderZdjec).filePath("nie-ma"), QDir(FolderZdjec).filePath(nazwa.mid(5))));
            else
                zapiszTekst(QDir(FolderZdjec).filePath(nazwa), "x");
        }
        // The target comes back as an absolute path in the photo folder.
        QCOMPARE(CelKopiiZdjecia(FolderZdjec, zrodlo), QDir(FolderZdjec).absoluteFilePath(cel));
    }

    // photo.jpg and photo_1.jpg are there: the copy is photo_2.jpg, its entry is named photo_2, the others stay.
    void droppedPictureIsCopiedUnderAFreeName()
    {
        zapiszTekst(QDir(FolderZdjec).filePath("photo.jpg"), "stare");
        zapiszTekst(QDir(FolderZdjec).filePath("photo_1.jpg"), "stare 1");
        QDir(dir->path()).mkdir("pulpit");
        const QString zrodlo = zapiszObraz(sciezka("pulpit/photo.jpg"), {40, 30});
        FormDKsiazka->WczytajObiekt(ksiazka, false);

        // The dropped file lies outside the photo folder, so it is copied in, and the copy gets
        // the first free name.
        FormDKsiazka->DodajUpuszczonyPlik(zrodlo);

        const QString cel = QDir(FolderZdjec).absoluteFilePath("photo_2.jpg");
        // The entry is named after the copy's file name without its extension, points to the
        // copy's absolute path and gets print flag "1".
        QCOMPARE(FormDKsiazka->RoboczeZdjecia(), (QList<TPlikM>{{"photo_2", cel, "1"}}));
        QVERIFY(QFileInfo(cel).isAbsolute());
        QFile kopia(cel);
        QVERIFY(kopia.open(QIODevice::ReadOnly));
        QFile oryginal(zrodlo);
        QVERIFY(oryginal.open(QIODevice::ReadOnly));
        // The copy is byte for byte the dropped file, while the existing photo.jpg keeps its own
        // content.
        QCOMPARE(kopia.readAll(), oryginal.readAll());
        QFile stary(QDir(FolderZdjec).filePath("photo.jpg"));
        QVERIFY(stary.open(QIODevice::ReadOnly));
        QCOMPARE(stary.readAll(), QByteArray("stare"));
        // The new entry is selected, and the editor reports unsaved changes.
        QCOMPARE(FormDKsiazka->ListView1->zaznaczonaPozycja(), 0);
        QVERIFY(FormDKsiazka->SaZmiany());
    }

    void threeDroppedFilesKeepTheirOrder()
    {
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        for (const char *nazwa : {"c.jpg", "a.jpeg", "b.gif"})
            FormDKsiazka->DodajUpuszczonyPlik(zapiszObraz(sciezka(nazwa), {8, 8}, Qt::red,
                                                          QByteArray(nazwa).endsWith("gif") ? "PNG" : "JPG"));
        // Entries keep the drop order, named without extensions, and the last one added (position
        // 2) is selected.
        QCOMPARE(nazwy(FormDKsiazka->RoboczeZdjecia()), (QStringList{"c", "a", "b"}));
        QCOMPARE(FormDKsiazka->ListView1->zaznaczonaPozycja(), 2);
    }

    // Files dropped on the thumbnail list are added after the drop, in its order; web addresses are ignored.
    void dropOnTheThumbnailList()
    {
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        // The mime data is created and deleted by the test; the events only borrow it.
        auto *dane = new QMimeData;
        dane->setUrls({QUrl::fromLocalFile(zapiszObraz(sciezka("b.jpg"), {8, 8})), QUrl("https://example.org/c.jpg"),
                       QUrl::fromLocalFile(zapiszObraz(sciezka("a.jpg"), {8, 8}))});
        QWidget *cel = FormDKsiazka->ListView1->viewport();
        QDragEnterEvent wejscie(QPoint(5, 5), Qt::CopyAction, dane, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(cel, &wejscie);
        // The drag must be accepted on entry, or the viewport would not get the drop.
        QVERIFY(wejscie.isAccepted());
        QDropEvent upuszczenie(QPointF(5, 5), Qt::CopyAction, dane, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(cel, &upuszczenie);
        // Right after the drop the list is still empty because the files are added later;
        // QTRY_COMPARE runs the event loop until b and a arrive, and the https address is left
        // out.
        QVERIFY(FormDKsiazka->RoboczeZdjecia().isEmpty());
        QTRY_COMPARE(nazwy(FormDKsiazka->RoboczeZdjecia()), (QStringList{"b", "a"}));
        delete dane;
    }

    void droppedFileRefused_data()
    {
        // folder is relative to the temporary folder (empty means unset), plik is the dropped
        // file, komunikat the expected message and ustawien the expected calls of the settings
        // hook.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("komunikat");
        QTest::addColumn<int>("ustawien");
        const QString brakFolderu = "Aby użyć tej funkcji, ustaw katalog na zdjęcia w ustawieniach programu!";
        // A folder that is unset, missing or actually a file gives the same message and opens the
        // settings once; every other refusal leaves the settings closed.
        QTest::newRow("photo folder not set") << "" << "a.jpg" << brakFolderu << 1;
        QTest::newRow("photo folder gone") << "nie-ma" << "a.jpg" << brakFolderu << 1;
        QTest::newRow("photo folder is a file") << "a.jpg" << "a.jpg" << brakFolderu << 1;
        QTest::newRow("png") << "zdjecia" << "a.png"
                             << "Program umożliwia wstawienie tylko plików z rozszerzeniem (jpg, jpeg, gif, bmp)!" << 0;
        // katalog.jpg passes the extension check but is a folder, so the copy fails like a missing
        // source.
        QTest::newRow("a folder, not a file") << "zdjecia" << "katalog.jpg" << "Nie można skopiować pliku: *" << 0;
        QTest::newRow("source gone") << "zdjecia" << "brak.jpg" << "Nie można skopiować pliku: *" << 0;
        // The data file could not keep such a path.
        const QString niedozwolone =
            "Nie można dodać pliku, którego nazwa zawiera niedozwolone znaki (np. znaki sterujące): *";
        QTest::newRow("a control character in the name") << "zdjecia" << QStringLiteral("z\u0001.jpg") << niedozwolone
                                                         << 0;
        // The photo folder exists, but its name holds U+FFFF, so the target path is refused before
        // anything is copied.
        QTest::newRow("U+FFFF in the photo folder's name") << QStringLiteral("zdjęcia\uFFFF") << "a.jpg" << niedozwolone
                                                           << 0;
    }

    // The message (then the settings dialog when the folder is missing); nothing copied, nothing added.
    void droppedFileRefused()
    {
        QFETCH(QString, folder);
        QFETCH(QString, plik);
        QFETCH(QString, komunikat);
        QFETCH(int, ustawien);
        // Every source file and both candidate folders are made for every row, so each row fails
        // only for the reason it names.
        zapiszObraz(sciezka("a.jpg"), {8, 8});
        zapiszObraz(sciezka("a.png"), {8, 8}, Qt::red, "PNG");
        zapiszObraz(sciezka(QStringLiteral("z\u0001.jpg")), {8, 8});
        QDir(dir->path()).mkdir("katalog.jpg");
        QDir(dir->path()).mkdir(QStringLiteral("zdjęcia\uFFFF"));
        FolderZdjec = folder.isEmpty() ? QString() : sciezka(folder);
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        prompts->expectMessage(komunikat);

        FormDKsiazka->DodajUpuszczonyPlik(sciezka(plik));

        QCOMPARE(ustawienia, ustawien);
        QVERIFY(FormDKsiazka->RoboczeZdjecia().isEmpty());
        QVERIFY(!FormDKsiazka->SaZmiany());
        // Both possible photo folders stay empty: no refusal leaves a partial copy behind.
        QCOMPARE(QDir(sciezka("zdjecia")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        QCOMPARE(QDir(sciezka(QStringLiteral("zdjęcia\uFFFF"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

    void copyFailureNamesSourceAndFolder()
    {
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        // The copy-failure message names the source path first and then the photo folder.
        prompts->expectMessage("Nie można skopiować pliku: " + sciezka("brak.jpg") + " do katalogu: " + FolderZdjec);
        FormDKsiazka->DodajUpuszczonyPlik(sciezka("brak.jpg"));
    }

    // The photo chosen in the file dialog keeps its own path; nothing is copied.
    void photoFromTheDialogKeepsItsPath()
    {
        const QString zrodlo = zapiszObraz(sciezka("Okładka.przód.jpg"), {8, 8});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        prompts->expectOpenFile(zrodlo);
        // BitBtn4 takes the file through the open-file dialog: the entry keeps the chosen path, is
        // named with only its last extension removed, and nothing enters the photo folder.
        FormDKsiazka->BitBtn4->click();
        QCOMPARE(FormDKsiazka->RoboczeZdjecia(), (QList<TPlikM>{{"Okładka.przód", zrodlo, "1"}}));
        // The dialog's filter starts with jpg, jpeg and bmp only, although a dropped gif is
        // accepted.
        QVERIFY(prompts->fileChoices.constFirst().filter.startsWith("All (*.jpg;*.jpeg;*.bmp)|"));
        QVERIFY(QDir(FolderZdjec).isEmpty());

        // An empty choice, as when the dialog is cancelled, leaves the list at its one entry.
        prompts->expectOpenFile(QString());
        FormDKsiazka->BitBtn4->click();
        QCOMPARE(FormDKsiazka->RoboczeZdjecia().size(), 1);

        // A path the data file could not keep is not taken.
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        // U+001F is a control character, so the chosen path is refused with the message naming it,
        // and nothing counts as changed.
        const QString sterujacy = zapiszObraz(sciezka(QStringLiteral("a\u001Fb.jpg")), {8, 8});
        prompts->expectOpenFile(sterujacy);
        prompts->expectMessage("Nie można dodać pliku, którego nazwa zawiera niedozwolone znaki (np. znaki sterujące): "
                               + sterujacy);
        FormDKsiazka->BitBtn4->click();
        QVERIFY(FormDKsiazka->RoboczeZdjecia().isEmpty());
        QVERIFY(!FormDKsiazka->SaZmiany());
    }

    void selectionAfterDelete_data()
    {
        QTest::addColumn<int>("liczba");
        QTest::addColumn<int>("usuwana");
        QTest::addColumn<QStringList>("zostaja");
        QTest::addColumn<int>("zaznaczona");
        // The selection moves to the entry before the deleted one, or to the new first entry when
        // the first was deleted: deleting position 2 of 5 selects 1, deleting the only one leaves
        // -1.
        QTest::newRow("third of five") << 5 << 2 << QStringList{"a", "b", "d", "e"} << 1;
        QTest::newRow("first of three") << 3 << 0 << QStringList{"b", "c"} << 0;
        QTest::newRow("last of three") << 3 << 2 << QStringList{"a", "b"} << 1;
        QTest::newRow("the only one") << 1 << 0 << QStringList{} << -1;
    }

    void selectionAfterDelete()
    {
        QFETCH(int, liczba);
        QFETCH(int, usuwana);
        QFETCH(QStringList, zostaja);
        QFETCH(int, zaznaczona);
        otworzZdjeciami(liczba);
        wybierz(usuwana);
        // The deletion asks first; the question form is answered Yes, and shown records the
        // question's text.
        prompts->expectDialog("FormPytanie", ScriptedPrompts::click("ButtonTak"));
        FormDKsiazka->BitBtnUsun->click();
        QCOMPARE(prompts->shown, QStringList{"Czy chcesz usunąć wybrany plik?"});
        QCOMPARE(nazwy(FormDKsiazka->RoboczeZdjecia()), zostaja);
        QCOMPARE(FormDKsiazka->ListView1->zaznaczonaPozycja(), zaznaczona);
        // The delete button is enabled only while something is selected.
        QCOMPARE(FormDKsiazka->BitBtnUsun->isEnabled(), zaznaczona >= 0);
        // Deleting changes only the working list; the record keeps all its photos until saved.
        QCOMPARE(ksiazka->Zdjecia.size(), liczba);
    }

    void deleteAnsweredNoKeepsThePhoto()
    {
        otworzZdjeciami(2);
        wybierz(1);
        // Answering No removes nothing and leaves the editor without changes.
        prompts->expectDialog("FormPytanie", ScriptedPrompts::click("ButtonNie"));
        FormDKsiazka->BitBtnUsun->click();
        QCOMPARE(FormDKsiazka->RoboczeZdjecia().size(), 2);
        QVERIFY(!FormDKsiazka->SaZmiany());
    }

    // The whole entry moves, its print flag included; the moved photo stays selected.
    void movingPhotos()
    {
        otworzZdjeciami(4);   // print flags: a "1", b "", c "1", d ""
        // Moving up is disabled both with no selection and with the first entry selected.
        QVERIFY(!FormDKsiazka->SpeedButtonGora->isEnabled());
        wybierz(0);
        QVERIFY(!FormDKsiazka->SpeedButtonGora->isEnabled());
        QVERIFY(FormDKsiazka->SpeedButtonDol->isEnabled());
        FormDKsiazka->SpeedButtonDol->click();
        FormDKsiazka->SpeedButtonDol->click();
        // Two moves down take a from 0 to 1 and then to 2: a b c d, b a c d, b c a d.
        QCOMPARE(nazwy(FormDKsiazka->RoboczeZdjecia()), (QStringList{"b", "c", "a", "d"}));
        // The moved entry keeps its path and its print flag "1", and b at the top keeps its empty
        // flag.
        QCOMPARE(FormDKsiazka->RoboczeZdjecia().at(2), (TPlikM{"a", sciezka("a.jpg"), "1"}));
        QCOMPARE(FormDKsiazka->RoboczeZdjecia().at(0).NaWydruku, QString());
        QCOMPARE(FormDKsiazka->ListView1->zaznaczonaPozycja(), 2);

        wybierz(3);
        QVERIFY(!FormDKsiazka->SpeedButtonDol->isEnabled());
        // With d selected at the end, down is disabled and up gives b c d a.
        FormDKsiazka->SpeedButtonGora->click();
        QCOMPARE(nazwy(FormDKsiazka->RoboczeZdjecia()), (QStringList{"b", "c", "d", "a"}));
        QVERIFY(FormDKsiazka->SaZmiany());
    }

    // The working list reaches the record only through "Zapisz"; "Wyczyść" drops it.
    void photosReachTheRecordOnlyWhenSaved()
    {
        otworzZdjeciami(2);
        const QList<TPlikM> zapisane = ksiazka->Zdjecia;
        FormDKsiazka->DodajUpuszczonyPlik(zapiszObraz(sciezka("nowe.jpg"), {8, 8}));
        wybierz(0);
        FormDKsiazka->SpeedButtonDol->click();
        // Dropping and moving change only the working list; the record still equals the snapshot.
        QCOMPARE(ksiazka->Zdjecia, zapisane);

        prompts->expectQuestion("Czy przywrócić wartości początkowe?", QMessageBox::Yes);
        // "Wyczyść", confirmed with Yes, brings the working list back to the record's photos.
        FormDKsiazka->BitBtnWyczysc->click();
        QCOMPARE(FormDKsiazka->RoboczeZdjecia(), zapisane);

        // The first drop already copied nowe.jpg into the photo folder, and clearing does not
        // remove it, so this copy becomes nowe_1.
        FormDKsiazka->DodajUpuszczonyPlik(sciezka("nowe.jpg"));
        FormDKsiazka->BitBtnZapisz->click();
        QCOMPARE(nazwy(ksiazka->Zdjecia), (QStringList{"a", "b", "nowe_1"}));
        // Saving writes the working list into the record and marks the catalogue as changed.
        QVERIFY(katalog().CzyZmieniona());
    }

    void painterGeometry_data()
    {
        // The space inside the margin is 100 x 150 at (10, 10) and the scale is the smaller of
        // 100/width and 150/height.
        QTest::addColumn<QSize>("obraz");
        QTest::addColumn<QRect>("rysunek");
        QTest::addColumn<double>("skala");
        // 500 x 400 gives 0.2, so 100 x 80 at the top margin; 200 x 600 gives 0.25, so 50 x 150
        // centred at x 35; 20 x 10 gives 5, so 100 x 50.
        QTest::newRow("wide: top stays at the margin") << QSize(500, 400) << QRect(10, 10, 100, 80) << 0.2;
        QTest::newRow("tall: centred across") << QSize(200, 600) << QRect(35, 10, 50, 150) << 0.25;
        QTest::newRow("small: enlarged") << QSize(20, 10) << QRect(10, 10, 100, 50) << 5.0;
    }

    // A 120 x 170 item with margin 10: the picture's rectangle, the white frame with its grey edge around it,
    // and the selection's shadow 8 pixels right and below.
    void painterGeometry()
    {
        QFETCH(QSize, obraz);
        QFETCH(QRect, rysunek);
        QFETCH(double, skala);
        const QString plik = zapiszObraz(sciezka("p.png"), obraz, Qt::red, "PNG");
        for (const bool zaznaczone : {false, true}) {
            QImage plotno(120, 170, QImage::Format_RGB32);
            plotno.fill(Qt::blue);
            QPainter malarz(&plotno);
            double s = 0;
            QPoint polozenie;
            QRect rozmiar;
            ParametryRysowania p;
            p.Plotno = &malarz;
            p.Prostokat = QRect(0, 0, 120, 170);
            p.Margines = 10;
            p.Zaznaczone = zaznaczone;
            p.Sciezka = plik;
            p.KolorTla = Qt::white;
            // Skala, Polozenie and RozmiarObrazu receive the scale used, the picture's top-left
            // corner and the file's own size.
            p.Skala = &s;
            p.Polozenie = &polozenie;
            p.RozmiarObrazu = &rozmiar;
            QCOMPARE(RysujZdjecie(p), 1);
            malarz.end();

            QCOMPARE(s, skala);
            QCOMPARE(polozenie, rysunek.topLeft());
            QCOMPARE(rozmiar, QRect(QPoint(0, 0), obraz));
            QVERIFY(czerwony(plotno.pixel(rysunek.topLeft())));
            QVERIFY(czerwony(plotno.pixel(rysunek.bottomRight())));
            // Outside the picture: white frame to the right and below, the grey edge three pixels
            // to the left, and the background colour in the item's corner over the blue canvas.
            QCOMPARE(plotno.pixel(rysunek.right() + 1, rysunek.top()), qRgb(255, 255, 255));
            QCOMPARE(plotno.pixel(rysunek.left(), rysunek.bottom() + 2), qRgb(255, 255, 255));
            QCOMPARE(plotno.pixel(rysunek.left() - 3, rysunek.top() + 5), qRgb(178, 178, 178));
            QCOMPARE(plotno.pixel(0, 0), qRgb(255, 255, 255));
            // Six pixels right of and below the picture, the selected item shows a light grey
            // shadow and the unselected one stays white.
            const QRgb cien = plotno.pixel(rysunek.right() + 6, rysunek.bottom() + 6);
            QCOMPARE(cien == qRgb(255, 255, 255), !zaznaczone);
            if (zaznaczone)
                QVERIFY(qGray(cien) > 200 && qGray(cien) < 230);
        }
    }

    // An unreadable picture: an empty white box with a grey edge and a grey halo over the whole space.
    void painterDrawsEmptyBoxForUnreadablePicture()
    {
        zapiszTekst(sciezka("zepsute.jpg"), "to nie jest obraz");
        QImage plotno(120, 170, QImage::Format_RGB32);
        plotno.fill(Qt::white);
        QPainter malarz(&plotno);
        ParametryRysowania p;
        p.Plotno = &malarz;
        p.Prostokat = QRect(0, 0, 120, 170);
        p.Margines = 10;
        p.Sciezka = sciezka("zepsute.jpg");
        p.KolorTla = Qt::white;
        // An unreadable file returns 0 and draws only the box: white inside, grey edge at x 7,
        // halo at x 6, background at x 5.
        QCOMPARE(RysujZdjecie(p), 0);
        malarz.end();
        QCOMPARE(plotno.pixel(60, 85), qRgb(255, 255, 255));
        QCOMPARE(plotno.pixel(7, 50), qRgb(178, 178, 178));
        const QRgb halo = plotno.pixel(6, 50);
        QVERIFY(qGray(halo) > 200 && qGray(halo) < 230);
        QCOMPARE(plotno.pixel(5, 50), qRgb(255, 255, 255));
    }

    // Thumbnails are decoded in the background at their drawing size, and read again when the file changes.
    void thumbnailsComeFromTheBackgroundAtDrawingSize()
    {
        const QString plik = zapiszObraz(sciezka("duze.jpg"), {2000, 1600});
        // The first request is not ready and starts the decoding; QTRY polls until the background
        // worker delivers.
        MiniaturyZdjec miniatury(10);
        QVERIFY(!miniatury.pobierz(plik, {120, 170}).gotowa);
        QTRY_VERIFY_WITH_TIMEOUT(miniatury.pobierz(plik, {120, 170}).gotowa, czasNaMiniatury);
        MiniaturyZdjec::Miniatura m = miniatury.pobierz(plik, {120, 170});
        QCOMPARE(m.rozmiar, QSize(2000, 1600));
        // The thumbnail keeps the file's own size but holds a decoded image at drawing size: 2000
        // x 1600 at scale 0.05 is 100 x 80.
        QCOMPARE(m.obraz.size(), QSize(100, 80));

        QFile::remove(plik);
        zapiszObraz(plik, {100, 300}, Qt::green);
        // The modification time is moved 10 s ahead so the rewritten file surely differs from the
        // cached one, and the new size 100 x 300 must appear.
        QFile(plik).setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime);
        QTRY_VERIFY_WITH_TIMEOUT(miniatury.pobierz(plik, {120, 170}).gotowa, czasNaMiniatury);
        m = miniatury.pobierz(plik, {120, 170});
        QCOMPARE(m.rozmiar, QSize(100, 300));

        QVERIFY(!miniatury.pobierz(sciezka("brak.jpg"), {120, 170}).gotowa);
        QTRY_VERIFY_WITH_TIMEOUT(miniatury.pobierz(sciezka("brak.jpg"), {120, 170}).gotowa, czasNaMiniatury);
        // A missing file also ends ready, with a null image, so callers stop waiting for it.
        QVERIFY(miniatury.pobierz(sciezka("brak.jpg"), {120, 170}).obraz.isNull());
    }

    // A readable picture opens the picture window; any other link goes to the desktop.
    void enlarging()
    {
        zapiszObraz(sciezka("a.jpg"), {300, 200});
        otworzZdjeciami(2);
        wybierz(0);
        FormDKsiazka->BitBtnPowieksz->click();
        // A readable picture opens the window titled with its path and showing the book's title;
        // the shell stays unused.
        QVERIFY(FormPwiekszenie->isVisible());
        QCOMPARE(FormPwiekszenie->windowTitle(), sciezka("a.jpg"));
        QCOMPARE(FormPwiekszenie->PanelTytul->text(), QString("Lalka"));
        QCOMPARE(FormPwiekszenie->AdvPicture1->obraz().size(), QSize(300, 200));
        QVERIFY(shell->opened.isEmpty());
        FormDKsiazka->hide();
        // The picture window stays visible when the editor is hidden.
        QVERIFY(FormPwiekszenie->isVisible());

        wybierz(1);
        FormDKsiazka->BitBtnPowieksz->click();
        // b.jpg was never written, so the link goes to the shell as a fully encoded file URL.
        QCOMPARE(shell->opened, QStringList{QUrl::fromLocalFile(sciezka("b.jpg")).toString(QUrl::FullyEncoded)});
        FormPwiekszenie->close();
    }

    // The picture window reads its picture on another thread, under the wait cursor, while the windows keep
    // painting: here the reading waits for its turn behind decodings that hold the whole budget until then.
    void pictureWindowReadsWhileTheWindowsPaint()
    {
        zapiszObraz(sciezka("a.jpg"), {300, 200});
        otworzZdjeciami(1);
        wybierz(0);
        QList<int> kursory;
        std::atomic<bool> czekano = false;
        // Czekanie is called while the picture is waited for; it records the override cursor's
        // shape, or -1 when there is none.
        FormPwiekszenie->Czekanie = [&] {
            const QCursor *c = QGuiApplication::overrideCursor();
            kursory << (c ? int(c->shape()) : -1);
            czekano = true;
        };
        BudzetDekodowania &budzet = BudzetObrazow();
        // The whole decoding budget is taken, so the window's reading must wait until the helper
        // thread frees it.
        budzet.zajmij(LimitPamieciObrazu);
        // Read on this thread instead, the picture would wait here for good: its turn comes after 5 s then.
        std::thread zwolnienie([&] {
            // The helper frees the budget once the waiting hook has run, or after 500 rounds of 10
            // ms; czekano is atomic because the helper reads it.
            for (int i = 0; i < 500 && !czekano; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            budzet.zwolnij(LimitPamieciObrazu);
        });
        FormDKsiazka->BitBtnPowieksz->click();
        zwolnienie.join();
        FormPwiekszenie->Czekanie = nullptr;

        QVERIFY(!kursory.isEmpty());
        for (int k : std::as_const(kursory))
            QCOMPARE(k, int(Qt::WaitCursor));
        // Every recorded cursor was the wait cursor, and none is left in place once the picture is
        // shown.
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(FormPwiekszenie->isVisible());
        QCOMPARE(FormPwiekszenie->AdvPicture1->obraz().size(), QSize(300, 200));
        FormPwiekszenie->close();
    }

    void pictureWindowShowsOnlyPictureFiles_data()
    {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<bool>("pokazany");
        QTest::newRow("jpg") << "a.jpg" << true;
        QTest::newRow("png is not shown") << "a.png" << false;
        QTest::newRow("missing") << "brak.jpg" << false;
        QTest::newRow("not a picture") << "zepsute.jpg" << false;
        QTest::newRow("empty path") << "" << false;
    }

    void pictureWindowShowsOnlyPictureFiles()
    {
        QFETCH(QString, plik);
        QFETCH(bool, pokazany);
        zapiszObraz(sciezka("a.jpg"), {30, 20});
        zapiszObraz(sciezka("a.png"), {30, 20}, Qt::red, "PNG");
        zapiszTekst(sciezka("zepsute.jpg"), "x");
        // An empty path is passed unchanged rather than joined to the temporary folder; for each
        // refused file Pokaz returns false and leaves the image null.
        QCOMPARE(FormPwiekszenie->Pokaz(plik.isEmpty() ? plik : sciezka(plik), "", ""), pokazany);
        QCOMPARE(FormPwiekszenie->AdvPicture1->obraz().isNull(), !pokazany);
    }

    // A photo too large to read (a progressive greyscale JPEG of 30000 x 30000, 1.8 MB) says so in its
    // thumbnail and in the picture window, whose button still opens it; an unreadable one shows an empty box
    // and goes to the desktop.
    void photoTooLargeToReadSaysSo_data()
    {
        QTest::addColumn<bool>("zaDuzy");
        QTest::newRow("too large") << true;
        QTest::newRow("unreadable") << false;
    }

    void photoTooLargeToReadSaysSo()
    {
        QFETCH(bool, zaDuzy);
        const QString plik = sciezka("a.jpg");
        if (zaDuzy)
            QVERIFY(TestSupport::zapiszPlaskiProgresywnyJpeg(plik, 30000, 30000));
        else
            zapiszTekst(plik, "to nie jest obraz");
        otworzZdjeciami(1);
        FormDKsiazka->show();
        // The editor must be shown and exposed so the viewport grab paints the real thumbnail.
        QVERIFY(QTest::qWaitForWindowExposed(FormDKsiazka));
        ListaMiniatur *lista = FormDKsiazka->ListView1;
        QTRY_VERIFY_WITH_TIMEOUT(lista->miniatury()->pobierz(plik, {120, 170}).gotowa, czasNaMiniatury);
        const QImage zrzut = lista->viewport()->grab().toImage();
        // Dark pixels (grey below 100) are counted inside the item's rectangle inset by 14 px; the
        // too-large photo's thumbnail has some, the empty box for an unreadable one has none.
        const QRect wnetrze = lista->visualItemRect(lista->item(0)).adjusted(14, 14, -14, -14);
        int ciemne = 0;
        for (int y = wnetrze.top(); y <= wnetrze.bottom(); ++y) {
            for (int x = wnetrze.left(); x <= wnetrze.right(); ++x)
                ciemne += qGray(zrzut.pixel(x, y)) < 100;
        }
        QCOMPARE(ciemne > 0, zaDuzy);

        wybierz(0);
        FormDKsiazka->BitBtnPowieksz->click();
        // Only the too-large photo opens the window, with its message; the unreadable one goes
        // straight to the shell.
        QCOMPARE(FormPwiekszenie->isVisible(), zaDuzy);
        QCOMPARE(FormPwiekszenie->AdvPicture1->napis(),
                 zaDuzy ? QStringLiteral("Zdjęcie jest zbyt duże, by je wczytać") : QString());
        QCOMPARE(shell->opened.isEmpty(), zaDuzy);
        if (zaDuzy) {
            // Button1 still opens the too-large photo through the shell.
            FormPwiekszenie->Button1->click();
            QCOMPARE(shell->opened, QStringList{QUrl::fromLocalFile(plik).toString(QUrl::FullyEncoded)});
        }
        FormPwiekszenie->close();
    }

    // A photo of 48 megapixels (Qt refuses to read it whole) shows in the picture window, read at the
    // screen's size and laid out by its own size, and in a thumbnail, read at the thumbnail's size.
    void largePhotoShowsReadAtTheSizeShown()
    {
        const QString plik = sciezka("duze.jpg");
        QVERIFY(TestSupport::zapiszDuzyJpeg(plik, 8000, 6000, Qt::red));

        QVERIFY(FormPwiekszenie->Pokaz(plik, "Duże", ""));
        ObrazZdjecia *obraz = FormPwiekszenie->AdvPicture1;
        // The window keeps the full 8000 x 6000 as the picture's own size while the decoded image
        // fits the screen's available area at the same aspect ratio.
        QCOMPARE(obraz->wlasnyRozmiar(), QSize(8000, 6000));
        const QSize ekran = FormPwiekszenie->screen()->availableGeometry().size();
        QVERIFY(obraz->obraz().width() <= ekran.width() && obraz->obraz().height() <= ekran.height());
        QCOMPARE(obraz->obraz().width() * 6000 / 8000, obraz->obraz().height());
        FormPwiekszenie->show();
        obraz->resize(400, 400);
        // In 400 x 400 the 4:3 picture fits as 400 x 300, centred at y 50.
        QCOMPARE(obraz->polozenieObrazu(), QRect(0, 50, 400, 300));
        const QImage okno = obraz->grab().toImage();
        QVERIFY(czerwony(okno.pixel(200, 200)));
        const QString folderZrzutow = qEnvironmentVariable("SHELVIO_SCREENSHOTS");
        // The screenshot is saved only when SHELVIO_SCREENSHOTS names a folder.
        if (!folderZrzutow.isEmpty())
            FormPwiekszenie->grab().save(folderZrzutow + QStringLiteral("/picture-window-48mp.png"));
        FormPwiekszenie->close();

        QImage plotno(120, 170, QImage::Format_RGB32);
        plotno.fill(Qt::blue);
        QPainter malarz(&plotno);
        QRect rozmiar;
        ParametryRysowania p;
        p.Plotno = &malarz;
        p.Prostokat = QRect(0, 0, 120, 170);
        p.Margines = 10;
        p.Sciezka = plik;
        p.KolorTla = Qt::white;
        p.PelnaJakosc = true;
        p.RozmiarObrazu = &rozmiar;
        QCOMPARE(RysujZdjecie(p), 1);
        malarz.end();
        // The painter reports the full own size; at scale 0.0125 the picture covers 10 to 109
        // across and 10 to 84 down, so (60, 50) is inside it.
        QCOMPARE(rozmiar, QRect(0, 0, 8000, 6000));
        QVERIFY(czerwony(plotno.pixel(60, 50)));

        MiniaturyZdjec miniatury(10);
        QTRY_VERIFY_WITH_TIMEOUT(miniatury.pobierz(plik, {120, 170}).gotowa, czasNaMiniatury);
        // The thumbnail is decoded at 100 x 75, the size it is drawn at.
        QCOMPARE(miniatury.pobierz(plik, {120, 170}).obraz.size(), QSize(100, 75));
    }

    // Photos that Qt would refuse whole (a 16-bit PNG of 48 MP, a greyscale A4 page scanned at 600 dpi) and a
    // phone's photo marked "rotate 90" show upright in a thumbnail, read at its size and laid out by their
    // own size upright.
    void photosOfCamerasAndScannersShowUprightInThumbnails_data()
    {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QSize>("wlasny");
        QTest::addColumn<QRect>("rysowany");
        // 8000 x 6000 at 0.0125 is 100 x 75; 4960 x 7016 at 100/4960 is 100 x 141; the JPEG stored
        // as 400 x 200 with EXIF orientation 6 stands as 200 x 400, at 0.375 is 75 x 150, centred
        // at x 22.
        QTest::newRow("16-bit PNG, 8000 x 6000") << "png16" << QSize(8000, 6000) << QRect(10, 10, 100, 75);
        QTest::newRow("A4 scanned at 600 dpi, greyscale") << "scan" << QSize(4960, 7016) << QRect(10, 10, 100, 141);
        QTest::newRow("JPEG marked rotate 90") << "rotated" << QSize(200, 400) << QRect(22, 10, 75, 150);
    }

    void photosOfCamerasAndScannersShowUprightInThumbnails()
    {
        QFETCH(QString, rodzaj);
        QFETCH(QSize, wlasny);
        QFETCH(QRect, rysowany);
        // Only the rotated case is a JPEG; the other two are PNG files.
        const QString plik = sciezka(rodzaj + (rodzaj == QLatin1String("rotated") ? ".jpg" : ".png"));
        if (rodzaj == QLatin1String("png16"))
            QVERIFY(TestSupport::zapiszDuzyPng(plik, 8000, 6000, 16, false, Qt::red));
        else if (rodzaj == QLatin1String("scan"))
            QVERIFY(TestSupport::zapiszDuzyPng(plik, 4960, 7016, 8, true, QColor(90, 90, 90)));
        else
            QVERIFY(TestSupport::zapiszJpegZOrientacja(plik, TestSupport::obrazDwochKolorow({400, 200}), 6));

        QImage plotno(120, 170, QImage::Format_RGB32);
        QPainter malarz(&plotno);
        QRect rozmiar;
        QPoint polozenie;
        ParametryRysowania p;
        p.Plotno = &malarz;
        p.Prostokat = QRect(0, 0, 120, 170);
        p.Margines = 10;
        p.Sciezka = plik;
        p.KolorTla = Qt::white;
        p.RozmiarObrazu = &rozmiar;
        p.Polozenie = &polozenie;
        QCOMPARE(RysujZdjecie(p), 1);
        malarz.end();
        // The reported own size is the upright one, so the rotated photo reports 200 x 400.
        QCOMPARE(rozmiar.size(), wlasny);
        QCOMPARE(polozenie, rysowany.topLeft());
        const QRgb gora = plotno.pixel(rysowany.center().x(), rysowany.top() + 5);
        const QRgb dol = plotno.pixel(rysowany.center().x(), rysowany.bottom() - 5);
        // The greyscale scan is checked for its grey level 90; for the others the top is red, and
        // the bottom is red only for the single-colour 16-bit PNG.
        if (rodzaj == QLatin1String("scan")) {
            QCOMPARE(qGray(gora), 90);
        } else {
            QVERIFY(czerwony(gora));
            QVERIFY(czerwony(dol) == (rodzaj == QLatin1String("png16")));
        }

        MiniaturyZdjec miniatury(10);
        QTRY_VERIFY_WITH_TIMEOUT(miniatury.pobierz(plik, {120, 170}).gotowa, czasNaMiniatury);
        const MiniaturyZdjec::Miniatura m = miniatury.pobierz(plik, {120, 170});
        QCOMPARE(m.rozmiar, wlasny);
        QCOMPARE(m.obraz.size(), rysowany.size());
        // The thumbnail is read at the drawn size and, apart from the scan, shows red at the top
        // middle, so it stands upright too.
        QVERIFY(rodzaj == QLatin1String("scan") || czerwony(m.obraz.pixel(m.obraz.width() / 2, 5)));
    }

    // A phone's photo marked "rotate 90" stands upright in the picture window too.
    void pictureWindowShowsThePhotoUpright()
    {
        const QString plik = sciezka("telefon.jpg");
        QVERIFY(TestSupport::zapiszJpegZOrientacja(plik, TestSupport::obrazDwochKolorow({400, 200}), 6));
        QVERIFY(FormPwiekszenie->Pokaz(plik, "", ""));
        ObrazZdjecia *obraz = FormPwiekszenie->AdvPicture1;
        // Both the own size and the shown image are the upright 200 x 400, red at the top and not
        // at the bottom.
        QCOMPARE(obraz->wlasnyRozmiar(), QSize(200, 400));
        QCOMPARE(obraz->obraz().size(), QSize(200, 400));
        QVERIFY(czerwony(obraz->obraz().pixel(100, 20)));
        QVERIFY(!czerwony(obraz->obraz().pixel(100, 380)));
    }

    // At first centred at its own size (shrunk only when larger); "Powiększ" fits it at the top-left corner.
    void pictureWindowModes()
    {
        zapiszObraz(sciezka("a.jpg"), {100, 50});
        QVERIFY(FormPwiekszenie->Pokaz(sciezka("a.jpg"), "Tytuł", "Pierwsza\nDruga"));
        FormPwiekszenie->show();
        ObrazZdjecia *obraz = FormPwiekszenie->AdvPicture1;
        obraz->resize(400, 300);
        // 100 x 50 in a 400 x 300 area is shown at its own size, centred at (150, 125).
        QCOMPARE(obraz->polozenieObrazu(), QRect(150, 125, 100, 50));
        FormPwiekszenie->Powiksz1Click();
        // Fitting scales by the smaller of 400/100 and 300/50, so 4, giving 400 x 200 at the
        // top-left corner.
        QCOMPARE(obraz->polozenieObrazu(), QRect(0, 0, 400, 200));
        FormPwiekszenie->Rozmiarorginalny1Click();
        obraz->resize(50, 300);
        // Back at its own size, a 50-wide area shrinks it to 50 x 25, centred at y 137.
        QCOMPARE(obraz->polozenieObrazu(), QRect(0, 137, 50, 25));
        QCOMPARE(FormPwiekszenie->Memo1->toPlainText(), QString("Pierwsza\nDruga"));
        // The given description fills Memo1, and its group box is shown.
        QVERIFY(FormPwiekszenie->GroupBoxOpis->isVisible());

        FormPwiekszenie->Button1->click();
        QCOMPARE(shell->opened, QStringList{QUrl::fromLocalFile(sciezka("a.jpg")).toString(QUrl::FullyEncoded)});
        QTest::mouseClick(obraz, Qt::LeftButton);
        // Button1 sends the file to the shell, and a click on the picture closes the window.
        QVERIFY(!FormPwiekszenie->isVisible());
    }

    void linksOpenedThroughTheShell_data()
    {
        QTest::addColumn<QString>("lacze");
        QTest::addColumn<QString>("adres");
        // www addresses gain http, and http(s) and ftp pass as they are; an absolute path becomes
        // a file URL with its space encoded as %20.
        QTest::newRow("www as http") << "www.wydawca.pl/ksiazka" << "http://www.wydawca.pl/ksiazka";
        QTest::newRow("https") << "https://example.org/a?b=1" << "https://example.org/a?b=1";
        QTest::newRow("ftp") << "ftp://example.org/plik.pdf" << "ftp://example.org/plik.pdf";
        QTest::newRow("absolute file") << "/dom/Dokumenty/recenzja 1.pdf" << "file:///dom/Dokumenty/recenzja%201.pdf";
        // Any other scheme, mailto, a relative path, a Windows path here, or an empty link gives
        // no address.
        QTest::newRow("other scheme") << "javascript:alert(1)" << "";
        QTest::newRow("mail") << "mailto:a@b.pl" << "";
        QTest::newRow("relative file") << "recenzja.pdf" << "";
        QTest::newRow("Windows path") << "C:\\Dokumenty\\a.pdf" << "";
        QTest::newRow("empty") << "" << "";
    }

    void linksOpenedThroughTheShell()
    {
        QFETCH(QString, lacze);
        QFETCH(QString, adres);
        QCOMPARE(AdresLacza(lacze), adres);
        OtworzLacze(lacze);
        // The shell opens only links with an address, and nothing is opened for the rest.
        QCOMPARE(shell->opened, adres.isEmpty() ? QStringList() : QStringList{adres});
    }
};

SHELVIO_TEST_MAIN_GUI(PhotosTest)
#include "photos_test.moc"
