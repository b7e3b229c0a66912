/*
 * Checks against the main-window fixture that switching the catalogue's object kind relabels the
 * item editor, the attribute table and the search combo, and that switching back restores the book
 * labels. It also checks that F1 and the help command open the help file through the recording
 * shell, or report its absence, and that a file dropped on the editor's photo list is taken in by
 * its full path. Each test builds a new window in init. cleanup calls Obiektykultu1Click(1) before
 * closing, so the next test starts from the labels that mode-1 assertions expect.
 */
#include "core/Zmienneglobalne.h"
#include "itemeditor/KsiazkaFormularz.h"
#include "itemeditor/ListaMiniatur.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/ListDialogs.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "platform/LabelledField.h"
#include "support/CatalogueFixtures.h"
#include "support/MainWindowFixture.h"
#include "support/RecordingShell.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using TestSupport::katalog;

namespace {

// Looks the control up on the global item editor by object name and uses the result without a null
// check. A misspelt name therefore crashes the run instead of failing the check.
QString etykieta(const char *kontrolka)
{
    return FormDKsiazka->findChild<LabelledField *>(QLatin1String(kontrolka))->caption();
}

// Same unchecked lookup as etykieta, but for any widget. It reports the widget's own hidden flag,
// not whether a parent is shown.
bool ukryta(const char *kontrolka)
{
    return FormDKsiazka->findChild<QWidget *>(QLatin1String(kontrolka))->isHidden();
}

}

class HelpAndNamesTest : public QObject, private TestSupport::MainWindowFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        przygotujOkno();
        utworzOkno();
    }

    // Switching back to mode 1 comes before closing, so the next test's window starts with book
    // labels. FolderZdjec is cleared because droppedFileReachesTheEditor points it into a
    // temporary folder that is deleted at the end of that test.
    void cleanup()
    {
        okno->Obiektykultu1Click(1);
        zamknijOkno();
        FolderZdjec.clear();
    }

    void vocabularySwitchesBothWays()
    {
        okno->Obiektykultu1Click(2);
        QCOMPARE(etykieta("Tytul"), QStringLiteral("Miejscowość"));
        QCOMPARE(etykieta("Isbn"), QStringLiteral("Strona WWW"));
        QCOMPARE(katalog().ZnajdzAtrybut(2)->Etykieta, QStringLiteral("Miejscowość"));
        QCOMPARE(katalog().ZnajdzAtrybut(44)->Etykieta, QStringLiteral("Koronator"));
        QVERIFY(ukryta("RokWydania"));
        QVERIFY(ukryta("AdvEditTom"));
        QCOMPARE(okno->Label3->text(), QStringLiteral("Msc."));
        QCOMPARE(okno->Label4->text(), QStringLiteral("Adres"));
        QCOMPARE(okno->ComboBoxSzukajOsoba->itemText(0), QStringLiteral("Wybierz pole  =>"));
        // Row 0 of the search combo is the "Wybierz pole" prompt, so row index and attribute id
        // differ: the selected row 4 carries attribute 3 as its data.
        QCOMPARE(okno->ComboBoxSzukajOsoba->currentIndex(), 4);
        QCOMPARE(okno->ComboBoxSzukajOsoba->currentText(), QStringLiteral("Nazwa"));
        QCOMPARE(okno->ComboBoxSzukajOsoba->currentData().toInt(), 3);

        okno->Obiektykultu1Click(1);
        QCOMPARE(etykieta("Tytul"), QStringLiteral("Tytuł"));
        QCOMPARE(etykieta("MiejsceWydania"), QStringLiteral("Miejsce wyd."));
        QCOMPARE(katalog().ZnajdzAtrybut(6)->Etykieta, QStringLiteral("Pod redakcja"));
        QCOMPARE(katalog().ZnajdzAtrybut(44)->Etykieta, QStringLiteral("Druk"));
        QVERIFY(!ukryta("RokWydania"));
        QVERIFY(!ukryta("NaStanie"));
        QCOMPARE(okno->Label3->text(), QStringLiteral("Tytuł"));
        QCOMPARE(okno->ComboBoxSzukajOsoba->currentText(), QStringLiteral("Kategoria"));
        // One row per catalogue attribute, plus the prompt row at index 0.
        QCOMPARE(okno->ComboBoxSzukajOsoba->count(), katalog().LiczbaAtrybutow() + 1);
    }

    // F1 from the item editor opens the help file; a missing file is said once.
    void helpFromAnyWindow()
    {
        RecordingShell shell;
        QTemporaryDir folder;
        // The program folder is an empty temporary folder with a trailing slash, so the expected
        // message path is that folder followed by sv.chm.
        FolderProgramu = folder.path() + QLatin1Char('/');
        FormDKsiazka->show();
        m_prompts->expectMessage(QStringLiteral("Nie znaleziono pliku pomocy \"") + FolderProgramu +
                                 QStringLiteral("sv.chm\"."));
        // F1 in the editor and the main window's help command both meet the missing file, yet
        // exactly one message is expected and the shell must stay untouched.
        QTest::keyClick(FormDKsiazka, Qt::Key_F1);
        okno->Pomoc2Click();
        QCOMPARE(m_prompts->shown.size(), 1);
        QVERIFY(shell.opened.isEmpty());

        // An empty file is enough. Once it exists, F1 in the editor and F1 in the main window each
        // pass its path to the shell, in that order.
        QFile pomoc(FolderProgramu + QStringLiteral("sv.chm"));
        QVERIFY(pomoc.open(QIODevice::WriteOnly));
        pomoc.close();
        QTest::keyClick(FormDKsiazka, Qt::Key_F1);
        QTest::keyClick(okno, Qt::Key_F1);
        QCOMPARE(shell.opened, QStringList({pomoc.fileName(), pomoc.fileName()}));
        FormDKsiazka->hide();
    }

    // A file dropped on the editor's photo list reaches the editor by its whole name, however long.
    void droppedFileReachesTheEditor()
    {
        QTemporaryDir folder;
        // Two 120-character folder names plus a 60-character file name push the path past 300
        // characters. The size check below confirms this before any drop is sent.
        const QString dlugi = folder.filePath(QString(120, QLatin1Char('k')) + QLatin1Char('/') +
                                              QString(120, QLatin1Char('s')));
        QVERIFY(QDir().mkpath(dlugi));
        const QString plik = dlugi + QLatin1Char('/') + QString(60, QLatin1Char('z')) + QStringLiteral(".jpg");
        QVERIFY(plik.size() > 300);
        QImage obraz(8, 8, QImage::Format_RGB32);
        obraz.fill(Qt::blue);
        QVERIFY(obraz.save(plik, "JPG"));
        // The photo folder is set and created before the drop. It lives inside the temporary
        // folder, which QTemporaryDir removes at scope end.
        FolderZdjec = folder.filePath(QStringLiteral("zdjecia"));
        QVERIFY(QDir().mkpath(FolderZdjec));

        TObiektQZ *ksiazka = TestSupport::dodaj(katalog(), 1, {{2, QStringLiteral("Solaris")}});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        FormDKsiazka->show();
        QMimeData dane;
        dane.setUrls({QUrl::fromLocalFile(plik)});
        QWidget *cel = FormDKsiazka->ListView1->viewport();
        // The drag-enter must be accepted on the list's viewport before the drop is sent, in the
        // order a real drag delivers them.
        QDragEnterEvent wejscie(QPoint(5, 5), Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cel, &wejscie);
        QVERIFY(wejscie.isAccepted());
        QDropEvent upuszczenie(QPointF(5, 5), Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cel, &upuszczenie);
        QVERIFY(upuszczenie.isAccepted());
        // QTRY_COMPARE runs the event loop while polling, because the photo may reach the working
        // list only after the drop event has returned.
        QTRY_COMPARE(FormDKsiazka->RoboczeZdjecia().size(), 1);
        // The working entry is named by the file's base name, with all 60 characters and without
        // the folder or the .jpg suffix. Its path must point to a file that exists.
        QCOMPARE(FormDKsiazka->RoboczeZdjecia().first().Nazwa, QString(60, QLatin1Char('z')));
        QVERIFY(QFile::exists(FormDKsiazka->RoboczeZdjecia().first().Sciezka));
        FormDKsiazka->hide();
    }
};

SHELVIO_TEST_MAIN_GUI(HelpAndNamesTest)
#include "help_and_names_test.moc"
