// The item editor's page of documents and web links, and the document entry dialog.
#include "core/Zmienneglobalne.h"
#include "itemeditor/KsiazkaFormularz.h"
#include "itemeditor/PlikiDodatkowe.h"
#include "mainwindow/TFormPytanie.h"
#include "platform/LabelledEdit.h"
#include "support/CatalogueFixtures.h"
#include "support/RecordingShell.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

namespace {

// The catalogue is global and outlives each test, so init and cleanup empty it.
TObiektyQZ &katalog()
{
    return *Ksiegozbior.Kolekcja;
}

// The entry dialog filled in and ended with one of its buttons.
ScriptedPrompts::DialogAction wpis(const QString &nazwa, const QString &plik, bool doWydruku,
                                   const QString &przycisk = QStringLiteral("BitBtn1"))
{
    // Captures by value because the action runs later, when the entry dialog is shown. The default
    // BitBtn1 takes the entry; closedEntryDialogAddsNothing passes BitBtn2, which adds nothing.
    return [=](QDialog &) {
        FormEdycjaPliku->AdvEditNazwa->setText(nazwa);
        FormEdycjaPliku->AdvFileNameEditProgram->setText(plik);
        FormEdycjaPliku->CheckBoxDoWydruku->setChecked(doWydruku);
        FormEdycjaPliku->findChild<QPushButton *>(przycisk)->click();
    };
}

// Closed by the window's close button.
void zamknij(QDialog &okno)
{
    okno.close();
}

// Column 0 text of each top-level row, in list order.
QStringList wiersze()
{
    QStringList teksty;
    QTreeWidget *lista = FormDKsiazka->ListViewPlikiDodatkowe;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        teksty << lista->topLevelItem(i)->text(0);
    return teksty;
}

// -1 when nothing is selected, otherwise the row index of the first selected item.
int zaznaczony()
{
    const QList<QTreeWidgetItem *> wybrane = FormDKsiazka->ListViewPlikiDodatkowe->selectedItems();
    return wybrane.isEmpty() ? -1 : FormDKsiazka->ListViewPlikiDodatkowe->indexOfTopLevelItem(wybrane.first());
}

void wybierz(int wiersz)
{
    // Cleared first so at most one row ends up selected; -1 leaves none.
    FormDKsiazka->ListViewPlikiDodatkowe->clearSelection();
    if (wiersz >= 0)
        FormDKsiazka->ListViewPlikiDodatkowe->topLevelItem(wiersz)->setSelected(true);
}

}

// Each test gets fresh forms and one book with three documents. The prompts are scripted per test,
// and a shell records what would be opened.
class DocumentsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedPrompts> prompts;
    // Its opened list collects each target handed to the desktop, so the test can check the link
    // "Pokaż" produced.
    std::unique_ptr<RecordingShell> shell;
    // The record loaded into the editor. Its Dokumenty list changes only when "Zapisz" is clicked.
    TObiektQZ *ksiazka = nullptr;

private slots:
    void init()
    {
        prompts = std::make_unique<ScriptedPrompts>();
        shell = std::make_unique<RecordingShell>();
        katalog().WyczyscObiekty();
        katalog().UstawZmiane(false);
        ksiazka = TestSupport::dodaj(katalog(), 1, {{2, QStringLiteral("Lalka")}});
        // Each entry is name, path and print flag. A and C are flagged "1", and B is a web address
        // with an empty flag.
        ksiazka->Dokumenty = {{"A", "/dok/a.pdf", "1"}, {"B", "www.b.pl", ""}, {"C", "/dok/c.pdf", "1"}};
        // Stored in the globals that the helpers wpis and wiersze reach.
        FormPytanie = new TFormPytanie;
        FormEdycjaPliku = new TFormEdycjaPliku;
        FormDKsiazka = new TFormDKsiazka;
        FormDKsiazka->WczytajObiekt(ksiazka, false);
    }

    void cleanup()
    {
        // Deleted in reverse order of creation, and each global is reset to nullptr so the next
        // init starts clean.
        delete FormDKsiazka;
        FormDKsiazka = nullptr;
        delete FormEdycjaPliku;
        FormEdycjaPliku = nullptr;
        delete FormPytanie;
        FormPytanie = nullptr;
        katalog().WyczyscObiekty();
        shell.reset();
        prompts.reset();
    }

    // A fresh load lists the documents in order, selects row 0, enables editing and reports no
    // unsaved changes.
    void loadingSelectsTheFirstRow()
    {
        QCOMPARE(wiersze(), (QStringList{"A", "B", "C"}));
        QCOMPARE(zaznaczony(), 0);
        QVERIFY(FormDKsiazka->ButtonEdytuj->isEnabled());
        QVERIFY(!FormDKsiazka->SaZmiany());
    }

    // The new row goes in before the selected row, or last when none is selected. "nowy" is the
    // row expected to be selected afterwards. For example, with row 1 selected, N lands at index
    // 1.
    void addingInsertsBeforeTheSelectedRow_data()
    {
        QTest::addColumn<int>("wybrany");
        QTest::addColumn<QStringList>("wynik");
        QTest::addColumn<int>("nowy");
        QTest::newRow("second selected") << 1 << QStringList{"A", "N", "B", "C"} << 1;
        QTest::newRow("nothing selected") << -1 << QStringList{"A", "B", "C", "N"} << 3;
    }

    void addingInsertsBeforeTheSelectedRow()
    {
        QFETCH(int, wybrany);
        QFETCH(QStringList, wynik);
        QFETCH(int, nowy);
        wybierz(wybrany);
        prompts->expectDialog("FormEdycjaPliku", wpis("N", "https://n.pl", false));
        FormDKsiazka->Button1->click();
        QCOMPARE(wiersze(), wynik);
        QCOMPARE(zaznaczony(), nowy);
        QVERIFY(FormDKsiazka->SaZmiany());
        // The editor shows four rows, yet the record still holds three documents until "Zapisz".
        QCOMPARE(ksiazka->Dokumenty.size(), 3);

        // Only "Zapisz" writes the list back; an unticked print flag is stored empty.
        FormDKsiazka->BitBtnZapisz->click();
        // The new entry is written at the same index it took in the list.
        QCOMPARE(ksiazka->Dokumenty.at(nowy), (TPlikM{"N", "https://n.pl", ""}));
        QCOMPARE(ksiazka->Dokumenty.size(), 4);
    }

    // A later showing closed without "Zapisz" adds nothing, even after an accepted one.
    void closedEntryDialogAddsNothing()
    {
        prompts->expectDialog("FormEdycjaPliku", wpis("N", "/n.pdf", true));
        FormDKsiazka->Button1->click();
        prompts->expectDialog("FormEdycjaPliku", zamknij);
        FormDKsiazka->Button1->click();
        prompts->expectDialog("FormEdycjaPliku", wpis("M", "/m.pdf", true, "BitBtn2"));
        FormDKsiazka->Button1->click();
        // Only the first, accepted showing adds a row. N goes before A because row 0 is selected
        // after loading.
        QCOMPARE(wiersze(), (QStringList{"N", "A", "B", "C"}));
    }

    void editingReplacesTheRow()
    {
        wybierz(1);
        // The dialog must open already filled with the selected row, including B's empty print
        // flag shown unticked.
        prompts->expectDialog("FormEdycjaPliku", [](QDialog &okno) {
            QCOMPARE(FormEdycjaPliku->AdvEditNazwa->text(), QString("B"));
            QCOMPARE(FormEdycjaPliku->AdvFileNameEditProgram->text(), QString("www.b.pl"));
            QVERIFY(!FormEdycjaPliku->CheckBoxDoWydruku->isChecked());
            // Reuses wpis's action on the same window to change the row and accept.
            wpis("B2", "www.b2.pl", true)(okno);
        });
        FormDKsiazka->EdycjaPliku();
        FormDKsiazka->BitBtnZapisz->click();
        QCOMPARE(ksiazka->Dokumenty.at(1), (TPlikM{"B2", "www.b2.pl", "1"}));
    }

    // Each missing field gives its own message, and focus goes to the field that is empty.
    void entryDialogNeedsNameAndPath_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("komunikat");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("no name") << "" << "/a.pdf" << "Podaj nazwę!" << "AdvEditNazwa";
        QTest::newRow("no path") << "A" << "" << "Podaj nazwę programu lub strony WWW!" << "AdvFileNameEditProgram";
    }

    void entryDialogNeedsNameAndPath()
    {
        QFETCH(QString, nazwa);
        QFETCH(QString, plik);
        QFETCH(QString, komunikat);
        QFETCH(QString, fokus);
        FormEdycjaPliku->Ustaw(nazwa, plik, "1");
        FormEdycjaPliku->show();
        prompts->expectMessage(komunikat);
        FormEdycjaPliku->BitBtn1->click();
        // After the refusal the dialog stays open and nothing counts as confirmed.
        QVERIFY(FormEdycjaPliku->isVisible());
        QVERIFY(!FormEdycjaPliku->Zatwierdzono);
        // Focus lands on a widget inside the labelled edit, so its parent's object name identifies
        // the field.
        QCOMPARE(FormEdycjaPliku->focusWidget()->parentWidget()->objectName(), fokus);
        FormEdycjaPliku->hide();
    }

    void chosenFileReplacesThePath()
    {
        FormEdycjaPliku->Ustaw("A", "stara", "");
        FormEdycjaPliku->show();
        prompts->expectOpenFile("/dok/nowy.pdf");
        FormEdycjaPliku->ButtonWybierz->click();
        QCOMPARE(FormEdycjaPliku->AdvFileNameEditProgram->text(), QString("/dok/nowy.pdf"));
        // The picker request is recorded, so the title it was opened with can be checked.
        QCOMPARE(prompts->fileChoices.first().title, QString("Wskaż dokument"));
        FormEdycjaPliku->hide();
    }

    // What the data file could not hold is removed from the name and the path with a word, typed in or set
    // just before "Zapisz"; a chosen file whose path holds it is refused.
    void charactersTheFileCannotHoldAreKeptOut()
    {
        const QString komunikat = QStringLiteral("Usunięto niedozwolone znaki (np. znaki sterujące), których nie można "
                                                 "zapisać w pliku.");
        FormEdycjaPliku->Ustaw("A", "stara", "");
        FormEdycjaPliku->show();
        prompts->expectMessage(komunikat);
        FormEdycjaPliku->AdvEditNazwa->lineEdit()->selectAll();
        // The pasted text holds two characters the check removes, leaving "AB" and one message.
        FormEdycjaPliku->AdvEditNazwa->lineEdit()->insert(QStringLiteral("A\u0001B\uFFFE"));
        // QTRY_COMPARE waits until the scripted message has been consumed, since it may come
        // through the event loop after the insert returns.
        QTRY_COMPARE(prompts->pending(), 0);
        QCOMPARE(FormEdycjaPliku->AdvEditNazwa->text(), QString("AB"));

        const QString sciezka = QStringLiteral("/dok/a\u0002.pdf");
        prompts->expectOpenFile(sciezka);
        prompts->expectMessage(QStringLiteral("Nie można wybrać pliku, którego nazwa zawiera niedozwolone znaki (np. "
                                              "znaki sterujące): ") + sciezka);
        FormEdycjaPliku->ButtonWybierz->click();
        // The refused file leaves the old path "stara" in place.
        QCOMPARE(FormEdycjaPliku->AdvFileNameEditProgram->text(), QString("stara"));
        FormEdycjaPliku->hide();

        // Here the bad characters are set just before the entry dialog accepts, in both name and
        // path. Both are stripped, and the message is expected again.
        prompts->expectDialog("FormEdycjaPliku", wpis(QStringLiteral("N\u001F"), QStringLiteral("/n\uFFFF.pdf"), true));
        prompts->expectMessage(komunikat);
        FormDKsiazka->Button1->click();
        QCOMPARE(wiersze().first(), QString("N"));
        FormDKsiazka->BitBtnZapisz->click();
        QCOMPARE(ksiazka->Dokumenty.first(), (TPlikM{"N", "/n.pdf", "1"}));
        // Lets a message still waiting in the event queue arrive before the count, so exactly two
        // showings are proved.
        QCoreApplication::processEvents();
        QCOMPARE(prompts->shown.count(komunikat), 2);
    }

    // The row before the deleted one becomes selected. Deleting row 0 selects the new row 0.
    void deletingSelectsTheRowBefore_data()
    {
        QTest::addColumn<int>("usuwany");
        QTest::addColumn<QStringList>("wynik");
        QTest::addColumn<int>("wybrany");
        QTest::newRow("last") << 2 << QStringList{"A", "B"} << 1;
        QTest::newRow("first") << 0 << QStringList{"B", "C"} << 0;
    }

    void deletingSelectsTheRowBefore()
    {
        QFETCH(int, usuwany);
        QFETCH(QStringList, wynik);
        QFETCH(int, wybrany);
        wybierz(usuwany);
        prompts->expectDialog("FormPytanie", ScriptedPrompts::click("ButtonTak"));
        FormDKsiazka->ButtonUsun->click();
        // The confirmation is asked once, with this exact text.
        QCOMPARE(prompts->shown, QStringList{"Czy chcesz usunąć wybrany dokument/stronę WWW?"});
        QCOMPARE(wiersze(), wynik);
        QCOMPARE(zaznaczony(), wybrany);
    }

    // A document added before a photo command stays in the list; "Pokaż" hands the link to the desktop.
    void photoCommandsLeaveTheDocumentsAlone()
    {
        prompts->expectDialog("FormEdycjaPliku", wpis("N", "www.n.pl", true));
        FormDKsiazka->Button1->click();
        prompts->expectOpenFile("/zdjecia/a.jpg");
        // BitBtn4 is the photo command and asks for a file; the document added just before must
        // still be listed.
        FormDKsiazka->BitBtn4->click();
        QCOMPARE(wiersze(), (QStringList{"N", "A", "B", "C"}));
        wybierz(0);
        FormDKsiazka->ButtonPokaz->click();
        QCOMPARE(shell->opened, QStringList{"http://www.n.pl"});
    }
};

SHELVIO_TEST_MAIN_GUI(DocumentsTest)
#include "documents_test.moc"
