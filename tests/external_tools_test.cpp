/*
 * Tests the external tools feature: reading the stored list from the tools key, the configurator
 * and entry editor dialogs, the menu built from the list, and how each entry is started. Each test
 * gets a configuration folder of its own through XDG_CONFIG_HOME in init. Keys are written
 * beforehand by zapiszKlucz, and cleanup destroys any forms a test made with UtworzFormularze.
 * Dialogs are driven by ScriptedPrompts: each expected dialog, message or file choice is queued
 * before the action that shows it, and the queued action runs while that dialog is open. Launches
 * go to a RecordingShell, except in the last test, which starts a real process through
 * Shell::current().
 */
#include "core/ExternalTools.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/TFormEdycjaNarzedzia.h"
#include "mainwindow/TFormKonfiguratorNarzedzi.h"
#include "mainwindow/TFormPytanie.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "platform/LabelledEdit.h"
#include "platform/LabelledPathEdit.h"
#include "platform/Prompts.h"
#include "platform/Registry.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingShell.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

using ExternalTools::Tool;
using Wpisy = QList<std::pair<QString, QString>>;

// Names under which ScriptedPrompts expects the entry editor and the configurator dialog.
const QString edytor = QStringLiteral("FormEdycjaNarzedzia");
const QString konfigurator = QStringLiteral("FormKonfiguratorNarzedzi");

// The tools key holding the given values; a null name or path is left out.
void zapiszKlucz(std::optional<int> liczba, const Wpisy &wpisy)
{
    // The key is opened with true as its second argument, so it is opened for writing; a failed
    // QVERIFY here ends only this helper, but the test is still marked as failed.
    Registry rejestr;
    QVERIFY(rejestr.openKey(ExternalTools::registryKey(), true));
    // Liczba is written only when a count is given, so a test can store entries with no count at
    // all.
    if (liczba)
        QVERIFY(rejestr.writeInteger(QStringLiteral("Liczba"), *liczba));
    // Values are numbered from 1, so element k-1 of wpisy becomes TN_k and TP_k. For example, two
    // entries write TN_1, TP_1, TN_2 and TP_2.
    for (int k = 1; k <= wpisy.size(); ++k) {
        if (!wpisy[k - 1].first.isNull())
            QVERIFY(rejestr.writeString(QStringLiteral("TN_%1").arg(k), wpisy[k - 1].first));
        if (!wpisy[k - 1].second.isNull())
            QVERIFY(rejestr.writeString(QStringLiteral("TP_%1").arg(k), wpisy[k - 1].second));
    }
}

// Reads one stored value back as text for comparison. A missing key gives "<brak klucza>", and a
// key without the value gives "<brak>".
QString wartosc(const QString &nazwa)
{
    Registry rejestr;
    if (!rejestr.openKey(ExternalTools::registryKey(), false))
        return QStringLiteral("<brak klucza>");
    // The type is checked first so that an integer such as Liczba compares as its digits rather
    // than falling through to the string read.
    if (rejestr.valueType(nazwa) == Registry::ValueType::Integer)
        return QString::number(*rejestr.readInteger(nazwa));
    return rejestr.readString(nazwa).value_or(QStringLiteral("<brak>"));
}

// The names in column 0 of the configurator's list, top to bottom; the forms must already exist.
QStringList nazwyWierszy()
{
    QStringList nazwy;
    for (int i = 0; i < FormKonfiguratorNarzedzi->ListViewTools->topLevelItemCount(); ++i)
        nazwy << FormKonfiguratorNarzedzi->ListViewTools->topLevelItem(i)->text(0);
    return nazwy;
}

// Making the row current is what selects it, and that selection enables the edit, delete and arrow
// buttons that the tests then check.
void zaznacz(int wiersz)
{
    QTreeWidget *lista = FormKonfiguratorNarzedzi->ListViewTools;
    lista->setCurrentItem(lista->topLevelItem(wiersz));
}

// The entry editor filled in and saved.
ScriptedPrompts::DialogAction wpisz(const QString &nazwa, const QString &program)
{
    // Captures by value because the action runs later, when the editor is shown. BitBtn1 is the
    // save button: it sets Zapisano in editorChecks.
    return [=](QDialog &) {
        FormEdycjaNarzedzia->AdvEditNazwa->setText(nazwa);
        FormEdycjaNarzedzia->AdvFileNameEditProgram->setText(program);
        FormEdycjaNarzedzia->BitBtn1->click();
    };
}

// With SHELVIO_SCREENSHOTS set to a folder, the dialog's picture is saved there.
void zrzut(QWidget &okno, const char *nazwa)
{
    // With the variable unset or empty nothing is saved, so ordinary runs write no pictures.
    const QString folder = qEnvironmentVariable("SHELVIO_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(okno.grab().save(folder + QLatin1Char('/') + QLatin1String(nazwa)));
}

// Returns false when the file cannot be opened or is written short. With wykonywalny, the owner's
// execute bits are added to the permissions the new file got.
bool zapiszPlik(const QString &sciezka, const QByteArray &tresc, bool wykonywalny)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(tresc) != tresc.size())
        return false;
    plik.close();
    return !wykonywalny || plik.setPermissions(plik.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

}

class ExternalToolsTest : public QObject
{
    Q_OBJECT

private:
    // A new temporary folder for each test; the assignment in the next init removes the previous
    // one.
    std::unique_ptr<QTemporaryDir> m_konfiguracja;

private slots:
    void init()
    {
        m_konfiguracja = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_konfiguracja->path().toLocal8Bit());
    }

    // Runs after every test, failed ones included, so no form from one test reaches the next.
    void cleanup() { ZniszczFormularze(); }

    void loadingTheStoredList_data()
    {
        // An empty optional in liczba means no Liczba value is stored.
        QTest::addColumn<std::optional<int>>("liczba");
        QTest::addColumn<Wpisy>("wpisy");
        QTest::addColumn<QList<Tool>>("narzedzia");
        const QString a = QStringLiteral("Edytor"), pa = QStringLiteral("/usr/bin/edytor");
        const QString b = QStringLiteral("Strona"), pb = QStringLiteral("https://example.com");
        QTest::newRow("two") << std::optional<int>(2) << Wpisy{{a, pa}, {b, pb}}
                             << QList<Tool>{{a, pa}, {b, pb}};
        QTest::newRow("entries above the count are not read")
            << std::optional<int>(1) << Wpisy{{a, pa}, {b, pb}} << QList<Tool>{{a, pa}};
        // Without Liczba nothing is read, even though TN_1 and TP_1 exist.
        QTest::newRow("no count") << std::optional<int>() << Wpisy{{a, pa}}
                                  << QList<Tool>{};
        QTest::newRow("a missing path reads as empty")
            << std::optional<int>(2) << Wpisy{{a, pa}, {b, QString()}}
            << QList<Tool>{{a, pa}, {b, QString()}};
        // A hand-edited key: the count is Liczba, whatever values are there, up to a fixed bound.
        QTest::newRow("sparse entries")
            << std::optional<int>(3) << Wpisy{{QString(), QString()}, {QString(), QString()}, {b, pb}}
            << QList<Tool>{{}, {}, {b, pb}};
        // maxTools default tools with only the first filled in: the count of 2000000000 is cut
        // down to maxTools, and the entries not stored read as empty tools.
        QList<Tool> ograniczona(ExternalTools::maxTools);
        ograniczona.first() = {a, pa};
        QTest::newRow("a count beyond any list") << std::optional<int>(2000000000) << Wpisy{{a, pa}} << ograniczona;
    }

    void loadingTheStoredList()
    {
        QFETCH(std::optional<int>, liczba);
        QFETCH(Wpisy, wpisy);
        // The key is written before Registry is made and load is called, so load sees the stored
        // values.
        zapiszKlucz(liczba, wpisy);
        Registry rejestr;
        const QList<Tool> wczytane = ExternalTools::load(rejestr);
        QTEST(wczytane, "narzedzia");
    }

    // A new user: the key is made, the list is empty and the menu hidden.
    void newUserHasNoTools()
    {
        // Making the forms reads the list and, for a new user, creates the key. Liczba then reads
        // "<brak>" rather than "<brak klucza>", so the key exists but holds no count.
        UtworzFormularze();
        QCOMPARE(FormKonfiguratorNarzedzi->ListViewTools->topLevelItemCount(), 0);
        QCOMPARE(wartosc(QStringLiteral("Liczba")), QStringLiteral("<brak>"));
        // A stale action is added first, so the empty result shows that TworzMenuNarzedzi clears
        // the menu before filling it, and hides it when the list is empty.
        FormSlownikDrzew->TwojenarzdziaMenu->addAction(QStringLiteral("stare"));
        FormKonfiguratorNarzedzi->TworzMenuNarzedzi(FormSlownikDrzew->TwojenarzdziaMenu);
        QVERIFY(FormSlownikDrzew->TwojenarzdziaMenu->actions().isEmpty());
        QVERIFY(!FormSlownikDrzew->TwojenarzdziaMenu->menuAction()->isVisible());
    }

    // Added and deleted through the configurator: the registry has the list once the dialog closes, and the
    // entries of the longer earlier list stay above the new count.
    void editingTheListReachesTheRegistry()
    {
        // Stored as A, B, C. Row 1 is deleted twice: first B, then C, which has moved up into row
        // 1. D is then added, giving A, D.
        zapiszKlucz(3, {{"A", "/opt/A"}, {"B", "/opt/B"}, {"C", "/opt/C"}});
        UtworzFormularze();
        ScriptedPrompts prompts;
        prompts.expectDialog(konfigurator, [&](QDialog &) {
            for (int i = 0; i < 2; ++i) {
                zaznacz(1);
                // The confirmation is queued inside the loop because each click of BitBtnUsun
                // shows it anew. Each one is answered with ButtonTak.
                prompts.expectDialog(QStringLiteral("FormPytanie"), ScriptedPrompts::click(QStringLiteral("ButtonTak")));
                FormKonfiguratorNarzedzi->BitBtnUsun->click();
                QCOMPARE(prompts.shown.constLast(), QStringLiteral("Czy chcesz usunąć wybrany element?"));
            }
            prompts.expectDialog(edytor, wpisz(QStringLiteral("D"), QStringLiteral("https://d.example")));
            FormKonfiguratorNarzedzi->BitBtnDodaj->click();
            // BitBtn4 closes the configurator, and closing is what writes the list to the
            // registry.
            FormKonfiguratorNarzedzi->BitBtn4->click();
        });
        // Triggering the menu action shows the configurator, which runs the queued action above.
        FormSlownikDrzew->Konfiguruj1->trigger();
        QCOMPARE(nazwyWierszy(), (QStringList{"A", "D"}));
        QCOMPARE(wartosc(QStringLiteral("Liczba")), QStringLiteral("2"));
        QCOMPARE(wartosc(QStringLiteral("TN_2")), QStringLiteral("D"));
        QCOMPARE(wartosc(QStringLiteral("TP_2")), QStringLiteral("https://d.example"));
        // Only entries up to the new count are written, so the earlier TN_3 stays in the key but
        // is not read back.
        QCOMPARE(wartosc(QStringLiteral("TN_3")), QStringLiteral("C"));   // left from the longer list
        QCOMPARE(FormSlownikDrzew->TwojenarzdziaMenu->actions().size(), 2);
        QVERIFY(FormSlownikDrzew->TwojenarzdziaMenu->menuAction()->isVisible());

        // The next start reads two tools.
        ZniszczFormularze();
        // Fresh forms read the registry again, which shows that the list was stored and not only
        // shown.
        UtworzFormularze();
        QCOMPARE(nazwyWierszy(), (QStringList{"A", "D"}));
    }

    // Closing the configurator writes the list at once; when the registry file cannot grow to hold it, the
    // user is told and the file stays as it was.
    void failedWriteIsReportedWhenTheConfiguratorCloses()
    {
        zapiszKlucz(1, {{QStringLiteral("A"), QStringLiteral("/opt/A")}});
        UtworzFormularze();
        // The file's bytes before the edit, kept to show that the failed write leaves them
        // unchanged.
        QFile plik(Registry::defaultFileName());
        QVERIFY(plik.open(QIODevice::ReadOnly));
        const QByteArray przed = plik.readAll();
        plik.close();
        ScriptedPrompts prompts;
        prompts.expectDialog(konfigurator, [&](QDialog &) {
            // Twenty entries with long names make the list far larger than the room the limit
            // below leaves.
            for (int i = 0; i < 20; ++i) {
                prompts.expectDialog(edytor, wpisz(QStringLiteral("Narzędzie %1").arg(i),
                                                   QStringLiteral("/opt/narzedzia/program-%1").arg(i)));
                FormKonfiguratorNarzedzi->BitBtnDodaj->click();
            }
            // The message is queued before the close that shows it; it names the registry file.
            prompts.expectMessage(QStringLiteral("Nie można zapisać listy narzędzi do pliku :") +
                                  Registry::defaultFileName());
            // The limit is set only now, so the twenty adds above do not meet it and only the
            // write on closing does. active() confirms the limit could be applied on this system.
            const FileSizeLimit limit(przed.size() + 100);
            QVERIFY(limit.active());
            FormKonfiguratorNarzedzi->BitBtn4->click();
        });
        FormSlownikDrzew->Konfiguruj1->trigger();
        QVERIFY(plik.open(QIODevice::ReadOnly));
        QCOMPARE(plik.readAll(), przed);
    }

    void deleteAnsweredNoKeepsTheRow()
    {
        zapiszKlucz(1, {{QStringLiteral("A"), QStringLiteral("/opt/A")}});
        UtworzFormularze();
        zaznacz(0);
        ScriptedPrompts prompts;
        // ButtonNie answers the delete question, so the row must stay.
        prompts.expectDialog(QStringLiteral("FormPytanie"), ScriptedPrompts::click(QStringLiteral("ButtonNie")));
        FormKonfiguratorNarzedzi->BitBtnUsun->click();
        QCOMPARE(nazwyWierszy(), QStringList{"A"});
    }

    void editingARow()
    {
        zapiszKlucz(2, {{QStringLiteral("A"), QStringLiteral("/opt/A")}, {QStringLiteral("B"), QStringLiteral("/opt/B")}});
        UtworzFormularze();
        // Edytuj is disabled while nothing is selected.
        QVERIFY(!FormKonfiguratorNarzedzi->BitBtnEdytuj->isEnabled());
        zaznacz(1);
        QString pokazane;
        ScriptedPrompts prompts;
        // A double click on the row edits it, as "Edytuj" does.
        prompts.expectDialog(konfigurator, [&](QDialog &dialog) {
            // The editor's action records what it was opened with, checks that the focus starts in
            // the name field, then saves new values.
            prompts.expectDialog(edytor, [&](QDialog &edycja) {
                pokazane = FormEdycjaNarzedzia->AdvEditNazwa->text() + '|' +
                           FormEdycjaNarzedzia->AdvFileNameEditProgram->text();
                QCOMPARE(edycja.focusWidget(), FormEdycjaNarzedzia->AdvEditNazwa->lineEdit());
                zrzut(edycja, "tool-editor.png");
                wpisz(QStringLiteral("B2"), QStringLiteral("https://b.example"))(edycja);
            });
            QTreeWidget *lista = FormKonfiguratorNarzedzi->ListViewTools;
            const QPoint wiersz = lista->visualItemRect(lista->topLevelItem(1)).center();
            zrzut(dialog, "tools.png");
            // The single click selects the row, and the double click on the same point opens the
            // editor.
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, wiersz);
            QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, wiersz);
            // The configurator is closed by the window rather than by BitBtn4.
            dialog.close();
        });
        // Calls the handler directly instead of triggering the menu action; the queued
        // configurator action runs either way.
        FormSlownikDrzew->Konfiguruj1Click();
        QCOMPARE(pokazane, QStringLiteral("B|/opt/B"));
        // Row 1 is still selected after the dialog closes, so Edytuj stays enabled.
        QVERIFY(FormKonfiguratorNarzedzi->BitBtnEdytuj->isEnabled());
        QCOMPARE(FormKonfiguratorNarzedzi->ListViewTools->topLevelItem(1)->text(0), QStringLiteral("B2"));
        QCOMPARE(FormKonfiguratorNarzedzi->ListViewTools->topLevelItem(1)->text(1), QStringLiteral("https://b.example"));
    }

    // "Dodaj ..." with the editor closed otherwise than by "Zapisz" adds nothing, also after an earlier
    // showing was saved.
    void editorClosedWithoutSaving_data()
    {
        QTest::addColumn<QString>("sposob");
        QTest::newRow("Zamknij") << "Zamknij";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("title bar") << "title bar";
    }

    void editorClosedWithoutSaving()
    {
        QFETCH(QString, sposob);
        UtworzFormularze();
        ScriptedPrompts prompts;
        // A first add that is saved, so the second showing has an earlier saved entry behind it.
        prompts.expectDialog(edytor, wpisz(QStringLiteral("A"), QStringLiteral("/opt/A")));
        FormKonfiguratorNarzedzi->BitBtnDodaj->click();
        prompts.expectDialog(edytor, [&](QDialog &dialog) {
            // The editor opens with empty fields even after the earlier save.
            QCOMPARE(FormEdycjaNarzedzia->AdvEditNazwa->text(), QString());
            FormEdycjaNarzedzia->AdvEditNazwa->setText(QStringLiteral("B"));
            FormEdycjaNarzedzia->AdvFileNameEditProgram->setText(QStringLiteral("/opt/B"));
            // BitBtn2 is the "Zamknij" button; the other rows close with Escape or through the
            // window.
            if (sposob == "Zamknij")
                FormEdycjaNarzedzia->BitBtn2->click();
            else if (sposob == "Esc")
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
        });
        FormKonfiguratorNarzedzi->BitBtnDodaj->click();
        QCOMPARE(nazwyWierszy(), QStringList{"A"});
    }

    // Empty fields are refused with a message and the focus on the field; blanks are not empty.
    void editorChecks_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("program");
        // An empty message means the entry must be saved, and pole is then unused.
        QTest::addColumn<QString>("komunikat");   // empty: saved
        QTest::addColumn<QString>("pole");        // the field that gets the focus
        QTest::newRow("no name") << "" << "/opt/x" << "Podaj nazwę!" << "AdvEditNazwa";
        QTest::newRow("no name, no program") << "" << "" << "Podaj nazwę!" << "AdvEditNazwa";
        QTest::newRow("no program") << "X" << "" << "Podaj nazwę progrmu lub strony WWW!" << "AdvFileNameEditProgram";
        // Fields of blanks pass the emptiness check and are saved exactly as typed.
        QTest::newRow("blanks") << "  " << " " << "" << "";
    }

    void editorChecks()
    {
        QFETCH(QString, nazwa);
        QFETCH(QString, program);
        QFETCH(QString, komunikat);
        QFETCH(QString, pole);
        // The editor is made on its own, without the other forms.
        TFormEdycjaNarzedzia dialog;
        ScriptedPrompts prompts;
        prompts.expectDialog(edytor, [&](QDialog &) {
            dialog.AdvEditNazwa->setText(nazwa);
            dialog.AdvFileNameEditProgram->setText(program);
            // The focus is put on the program field first, so the rows with no name show that the
            // check moves the focus to the name field.
            dialog.AdvFileNameEditProgram->setFocus();
            if (!komunikat.isEmpty())
                prompts.expectMessage(komunikat);
            dialog.BitBtn1->click();
            if (!komunikat.isEmpty()) {
                QVERIFY(dialog.isVisible());
                QVERIFY(!dialog.Zapisano);
                QCOMPARE(dialog.focusWidget(), pole == "AdvEditNazwa" ? dialog.AdvEditNazwa->lineEdit()
                                                                      : dialog.AdvFileNameEditProgram->lineEdit());
                // After a refusal the dialog stays open, so it is closed without saving to let
                // exec return.
                dialog.BitBtn2->click();
            }
        });
        // Shown through Prompts::current() so that the scripted action runs while the dialog is
        // open.
        Prompts::current().exec(dialog);
        QCOMPARE(dialog.Zapisano, komunikat.isEmpty());
        if (dialog.Zapisano)
            QCOMPARE(dialog.Nazwa + '|' + dialog.Program, nazwa + '|' + program);
    }

    void browseOffersPrograms()
    {
        TFormEdycjaNarzedzia dialog;
        ScriptedPrompts prompts;
        // The path the scripted file choice returns.
        prompts.expectOpenFile(QStringLiteral("/usr/bin/wybrany"));
        dialog.AdvFileNameEditProgram->browseButton()->click();
        QCOMPARE(dialog.AdvFileNameEditProgram->text(), QStringLiteral("/usr/bin/wybrany"));
        // The editor asks the picker for executables only, with a filter that has no ".exe".
        QVERIFY(prompts.fileChoices.constFirst().executablesOnly);
        QVERIFY(!prompts.fileChoices.constFirst().filter.contains(QLatin1String(".exe")));
    }

    // The browser of the real picker, as the editor asks for it, lists folders and the files that may be
    // run, and nothing else.
    void browserListsFoldersAndPrograms()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("narzędzia")));
        QVERIFY(zapiszPlik(folder.filePath(QStringLiteral("skrypt.sh")), "#!/bin/sh\n", true));
        QVERIFY(zapiszPlik(folder.filePath(QStringLiteral("notatki.txt")), "tekst\n", false));

        TFormEdycjaNarzedzia edytor;
        ScriptedPrompts prompts;
        prompts.expectOpenFile(QString());
        edytor.AdvFileNameEditProgram->browseButton()->click();
        // Takes the file choice the editor asked for, points it at the temporary folder, and gives
        // it to a real QFileDialog through prepareFileDialog.
        FileChoice wybor = prompts.fileChoices.constFirst();
        wybor.folder = folder.path();

        QFileDialog dialog;
        prepareFileDialog(dialog, wybor, QFileDialog::AcceptOpen);
        dialog.show();
        // The dialog's own list of entries, found by its object name.
        auto *lista = dialog.findChild<QListView *>(QStringLiteral("listView"));
        QVERIFY(lista);
        const auto wpisy = [lista] {
            QStringList nazwy;
            for (int i = 0; i < lista->model()->rowCount(lista->rootIndex()); ++i)
                nazwy << lista->model()->index(i, 0, lista->rootIndex()).data().toString();
            nazwy.sort();
            return nazwy;
        };
        // QTRY_COMPARE is used because QFileDialog's file system model fills in the background.
        // notatki.txt must be absent because it is not executable, while the folder stays listed.
        QTRY_COMPARE(wpisy(), (QStringList{QStringLiteral("narzędzia"), QStringLiteral("skrypt.sh")}));
        zrzut(dialog, "tool-browser.png");
    }

    // The arrows follow the selection; a move keeps the row selected; the ends cannot move further.
    void movingRows()
    {
        zapiszKlucz(3, {{"A", "/a"}, {"B", "/b"}, {"C", "/c"}});
        UtworzFormularze();
        TFormKonfiguratorNarzedzi *k = FormKonfiguratorNarzedzi;
        // With no selection both arrows are disabled.
        QVERIFY(!k->SpeedButtonGora->isEnabled() && !k->SpeedButtonDol->isEnabled());
        zaznacz(0);
        QVERIFY(!k->SpeedButtonGora->isEnabled());
        QVERIFY(k->SpeedButtonDol->isEnabled());
        // Moving A down gives B, A, C, and A stays selected, so the next click moves it again.
        k->SpeedButtonDol->click();
        QCOMPARE(nazwyWierszy(), (QStringList{"B", "A", "C"}));
        QCOMPARE(k->ListViewTools->selectedItems().constFirst()->text(0), QStringLiteral("A"));
        k->SpeedButtonDol->click();
        QCOMPARE(nazwyWierszy(), (QStringList{"B", "C", "A"}));
        QVERIFY(!k->SpeedButtonDol->isEnabled());
        // Calling the handler directly goes around the disabled button, which shows that the
        // handler itself does not move the last row.
        k->SpeedButtonDolClick();   // the last row stays where it is
        QCOMPARE(nazwyWierszy(), (QStringList{"B", "C", "A"}));
        k->SpeedButtonGora->click();
        k->SpeedButtonGora->click();
        QCOMPARE(nazwyWierszy(), (QStringList{"A", "B", "C"}));
        QVERIFY(!k->SpeedButtonGora->isEnabled());
        k->SpeedButtonGoraClick();
        QCOMPARE(nazwyWierszy(), (QStringList{"A", "B", "C"}));
        // The path moved with its name.
        QCOMPARE(k->ListViewTools->topLevelItem(0)->text(1), QStringLiteral("/a"));
    }

    // Programs are started as they are, with no shell command line and no arguments; a shell script without
    // "#!" runs with /bin/sh; the rest goes to the desktop.
    void launching()
    {
        QTemporaryDir folder;
        // The name holds quotes, a semicolon and an ampersand; it must be started as one path and
        // not read as a command line.
        const QString skrypt = folder.filePath(QStringLiteral("mój \"program\"; rm -rf ~ & echo.sh"));
        QVERIFY(zapiszPlik(skrypt, "#!/bin/sh\nexit 0\n", true));
        const QString bezNaglowka = folder.filePath(QStringLiteral("kopia -rf; zapasowa"));
        QVERIFY(zapiszPlik(bezNaglowka, "cp -r ~/dane ~/kopia\n", true));
        const QString bezNaglowkaSh = folder.filePath(QStringLiteral("porządki.sh"));
        QVERIFY(zapiszPlik(bezNaglowkaSh, "# sprząta\nrm -f ~/tmp/*.bak\n", true));
        const QString dokument = folder.filePath(QStringLiteral("opis; \"ważne\".txt"));
        QVERIFY(zapiszPlik(dokument, "tekst z Windowsa", true));   // executable, as on a Windows partition
        const QString dane = folder.filePath(QStringLiteral("dane"));
        // The bytes are the content of a non-text file; as the comment says, such a file is not
        // treated as a script.
        QVERIFY(zapiszPlik(dane, QByteArray("PK\x03\x04\x14\0\0\0", 8), true));   // no text: no script
        zapiszKlucz(8, {{"Skrypt", skrypt},
                        {"Strona", "https://example.com/a b"},
                        {"WWW", "www.example.com"},
                        {"Dokument", dokument},
                        {"Powłoka", "sh"},
                        {"Bez nagłówka", bezNaglowka},
                        {"Bez nagłówka .sh", bezNaglowkaSh},
                        {"Dane", dane}});
        UtworzFormularze();
        // The menu is rebuilt from the stored list of eight entries.
        FormSlownikDrzew->TwojenarzdziaMenu->clear();
        FormKonfiguratorNarzedzi->TworzMenuNarzedzi(FormSlownikDrzew->TwojenarzdziaMenu);
        const QList<QAction *> polecenia = FormSlownikDrzew->TwojenarzdziaMenu->actions();
        QCOMPARE(polecenia.size(), 8);
        // The menu follows the stored order, so entry 4 (TN_4) is at index 3.
        QCOMPARE(polecenia[3]->text(), QStringLiteral("Dokument"));

        RecordingShell shell;
        // All eight are triggered. The four that start a program are recorded in started; the
        // other four are opened by the desktop.
        for (QAction *polecenie : polecenia)
            polecenie->trigger();
        QCOMPARE(shell.started.size(), 4);
        QCOMPARE(shell.started[0], skrypt);
        // "sh" is not a path; what is started is a full path that ends in /sh.
        QVERIFY(shell.started[1].endsWith(QLatin1String("/sh")));
        QCOMPARE(shell.started[2], QStringLiteral("/bin/sh"));
        QCOMPARE(shell.started[3], QStringLiteral("/bin/sh"));
        // Only the scripts without "#!" get an argument, their own path handed to /bin/sh; the
        // other programs start with none.
        QCOMPARE(shell.startedArguments,
                 (QList<QStringList>{{}, {}, {bezNaglowka}, {bezNaglowkaSh}}));
        QCOMPARE(shell.opened, (QStringList{"https://example.com/a%20b", "http://www.example.com",
                                            QUrl::fromLocalFile(dokument).toString(QUrl::FullyEncoded),
                                            QUrl::fromLocalFile(dane).toString(QUrl::FullyEncoded)}));
    }

    // A script without "#!" really runs, as from a shell.
    void scriptWithoutAHashBangRuns()
    {
        QTemporaryDir folder;
        const QString skrypt = folder.filePath(QStringLiteral("zaznacz"));
        // The script writes a file named after its own path, $0, plus ".zrobione"; that file
        // appears only if the script really ran with that path.
        QVERIFY(zapiszPlik(skrypt, "echo uruchomiony > \"$0.zrobione\"\n", true));
        const QStringList polecenie = ExternalTools::commandToStart(skrypt);
        QCOMPARE(polecenie, (QStringList{QStringLiteral("/bin/sh"), skrypt}));
        QVERIFY(Shell::current().startProgram(polecenie.first(), polecenie.mid(1)));
        // The program starts in the background, so the test waits up to 20 seconds for the file to
        // appear.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(skrypt + QStringLiteral(".zrobione")), 20000);
    }
};

SHELVIO_TEST_MAIN_GUI(ExternalToolsTest)

#include "external_tools_test.moc"
