/*
 * Exercises the program settings dialog against the global settings it reads and writes. Each test
 * sets the globals with ustaw, loads them into a TFormUstawieniaProgramu with WczytajUstawienia,
 * drives the controls inside a ScriptedPrompts dialog script, then reads the globals back with
 * biezace. init restores poczatkowe before every test, so no row sees another's settings. Answers
 * to questions are queued before the action that raises them. The last two tests go through the
 * main window and a settings file in a temporary XDG_CONFIG_HOME: settings must survive a restart,
 * and a write too large for a file size limit must leave the old file whole.
 */
#include "core/Zmienneglobalne.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "mainwindow/TFormUstawieniaProgramu.h"
#include "platform/Clock.h"
#include "platform/IniFile.h"
#include "platform/LabelledEdit.h"
#include "platform/LabelledPathEdit.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Name under which ScriptedPrompts matches the settings dialog when it is executed and runs the
// test's script.
const QString nazwaDialogu = QStringLiteral("FormUstawieniaProgramu");
// Question shown when the dialog is closed with unapplied changes; tests queue an answer for it
// before each such close.
const QString zapisacZmiany = QStringLiteral("Zapisać zmiany?");

// Snapshot of the four globals the dialog edits; rozmiarGrupy -1 goes with the group box cleared,
// as the load and apply rows show.
struct Ustawienia {
    int aktualizuj;
    int rozmiarGrupy;
    QString zdjecia;
    QString kopie;
};

// Reads the globals at the moment of the call, so a snapshot after a dialog shows exactly what it
// stored.
Ustawienia biezace()
{
    return {AktualizujNaStarcie, RozmiarGrupy, FolderZdjec, FolderKopii};
}

void ustaw(const Ustawienia &u)
{
    AktualizujNaStarcie = u.aktualizuj;
    RozmiarGrupy = u.rozmiarGrupy;
    FolderZdjec = u.zdjecia;
    FolderKopii = u.kopie;
}

// Field-by-field equality, since the struct declares no operator==.
bool rowne(const Ustawienia &a, const Ustawienia &b)
{
    return a.aktualizuj == b.aktualizuj && a.rozmiarGrupy == b.rozmiarGrupy && a.zdjecia == b.zdjecia &&
           a.kopie == b.kopie;
}

// Starting settings restored by init: update check off, 250 per group and two folders; tests
// compare against it to prove nothing was stored.
const Ustawienia poczatkowe{0, 250, QStringLiteral("/dom/zdjecia"), QStringLiteral("/dom/kopie")};

// Ends the dialog in one of the ways a user can.
void zamknij(TFormUstawieniaProgramu &dialog, const QString &sposob)
{
    // Zamknij clicks BitBtn2, Esc sends the key to the dialog, and any other text closes the
    // window as its title bar button would.
    if (sposob == QLatin1String("Zamknij"))
        dialog.BitBtn2->click();
    else if (sposob == QLatin1String("Esc"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();
}

}

class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so each starts from poczatkowe.
    void init() { ustaw(poczatkowe); }

    void loadShowsTheSettings_data()
    {
        QTest::addColumn<int>("aktualizuj");
        QTest::addColumn<int>("rozmiar");
        QTest::addColumn<bool>("grupy");
        QTest::addColumn<QString>("liczba");
        QTest::addColumn<bool>("sprawdzaj");
        // aktualizuj 1 ticks the update check and 2 does not; rozmiar -1 clears the group box,
        // disables the edit and shows 100 in it.
        QTest::newRow("paged, check on") << 1 << 250 << true << "250" << true;
        QTest::newRow("one page shows 100, disabled") << 0 << -1 << false << "100" << false;
        QTest::newRow("only 1 means the check is on") << 2 << 5 << true << "5" << false;
    }

    void loadShowsTheSettings()
    {
        QFETCH(int, aktualizuj);
        QFETCH(int, rozmiar);
        TFormUstawieniaProgramu dialog;
        // Enabled by hand so the later check proves that loading disables the save button again.
        dialog.BitBtnZapisz->setEnabled(true);
        // Leading and trailing spaces and an empty backup folder check that paths are shown
        // exactly as stored, untrimmed.
        ustaw({aktualizuj, rozmiar, QStringLiteral(" /z spacjami "), QString()});
        dialog.WczytajUstawienia();
        QTEST(dialog.CheckBoxLiczbaGrupy->isChecked(), "grupy");
        QTEST(dialog.AdvEditLiczbaGrupy->text(), "liczba");
        QTEST(dialog.AdvEditLiczbaGrupy->isEnabled(), "grupy");
        QTEST(dialog.CBAktualizujNaStarcie->isChecked(), "sprawdzaj");
        QCOMPARE(dialog.DirPicture->text(), QStringLiteral(" /z spacjami "));
        QCOMPARE(dialog.DirBackup->text(), QString());
        QVERIFY(!dialog.Zmienione);
        QVERIFY(!dialog.BitBtnZapisz->isEnabled());
    }

    // What "Zastosuj" stores from what was typed.
    void applyStoresTheControls_data()
    {
        QTest::addColumn<int>("przed");      // the page size when the dialog is loaded
        QTest::addColumn<bool>("grupy");
        QTest::addColumn<QString>("wpisane");   // null: left as shown
        QTest::addColumn<int>("po");
        // A cleared box stores -1; ticking the box from -1 stores the 100 the edit showed; typed
        // values below 10, including 0, negatives and an empty field, become 10; 9999999 is kept.
        QTest::newRow("box cleared") << 250 << false << QString() << -1;
        QTest::newRow("box ticked from one page") << -1 << true << QString() << 100;
        QTest::newRow("typed 300") << 250 << true << "300" << 300;
        QTest::newRow("5 becomes 10") << 250 << true << "5" << 10;
        QTest::newRow("0 becomes 10") << 250 << true << "0" << 10;
        QTest::newRow("negative becomes 10") << 250 << true << "-7" << 10;
        QTest::newRow("empty becomes 10") << 250 << true << "" << 10;
        QTest::newRow("the largest page") << 250 << true << "9999999" << 9999999;
    }

    void applyStoresTheControls()
    {
        QFETCH(int, przed);
        QFETCH(bool, grupy);
        QFETCH(QString, wpisane);
        ustaw({0, przed, poczatkowe.zdjecia, poczatkowe.kopie});
        TFormUstawieniaProgramu dialog;
        dialog.WczytajUstawienia();

        ScriptedPrompts prompts;
        prompts.expectDialog(nazwaDialogu, [&](QDialog &) {
            // Clicked only when its state differs, so each row ends with the box as grupy says;
            // the edit is enabled exactly when the box is ticked.
            if (dialog.CheckBoxLiczbaGrupy->isChecked() != grupy)
                QTest::mouseClick(dialog.CheckBoxLiczbaGrupy, Qt::LeftButton);
            QCOMPARE(dialog.AdvEditLiczbaGrupy->isEnabled(), grupy);
            if (!wpisane.isNull()) {
                // Cleared first so the typed text replaces the shown number instead of being added
                // to it.
                dialog.AdvEditLiczbaGrupy->lineEdit()->clear();
                QTest::keyClicks(dialog.AdvEditLiczbaGrupy->lineEdit(), wpisane);
            }
            // Toggles the update check from the 0 set above, so 1 is expected afterwards.
            QTest::mouseClick(dialog.CBAktualizujNaStarcie, Qt::LeftButton);
            dialog.DirPicture->setText(QStringLiteral(" nowe zdjęcia "));
            QVERIFY(dialog.Zmienione);
            QVERIFY(dialog.BitBtnZapisz->isEnabled());
            // Saving ends exec with Accepted and clears Zmienione, as the checks after exec
            // expect.
            dialog.BitBtnZapisz->click();
        });
        // exec runs the script registered above while the dialog is shown and returns once the
        // script's click ends it.
        QCOMPARE(Prompts::current().exec(dialog), int(QDialog::Accepted));
        QTEST(RozmiarGrupy, "po");
        QCOMPARE(AktualizujNaStarcie, 1);
        QCOMPARE(FolderZdjec, QStringLiteral(" nowe zdjęcia "));   // taken as typed
        QCOMPARE(FolderKopii, poczatkowe.kopie);
        QVERIFY(!dialog.Zmienione);
    }

    // Unapplied changes are asked about however the dialog is closed; Cancel keeps it open.
    void closingAsksAboutChanges_data()
    {
        QTest::addColumn<QString>("sposob");
        QTest::addColumn<int>("odpowiedz");
        // Nine rows: three ways to close, each with three answers.
        for (const char *sposob : {"Zamknij", "Esc", "title bar"}) {
            QTest::addRow("%s, Yes", sposob) << sposob << int(QMessageBox::Yes);
            QTest::addRow("%s, No", sposob) << sposob << int(QMessageBox::No);
            QTest::addRow("%s, Cancel", sposob) << sposob << int(QMessageBox::Cancel);
        }
    }

    void closingAsksAboutChanges()
    {
        QFETCH(QString, sposob);
        QFETCH(int, odpowiedz);
        TFormUstawieniaProgramu dialog;
        dialog.WczytajUstawienia();

        ScriptedPrompts prompts;
        prompts.expectDialog(nazwaDialogu, [&](QDialog &) {
            dialog.DirBackup->setText(QStringLiteral("/inne/kopie"));
            // Unticks the group box, so a Yes answer stores -1 as the group size.
            dialog.CheckBoxLiczbaGrupy->click();
            // Queued before closing because the question is shown during the close call itself.
            prompts.expectQuestion(zapisacZmiany, QMessageBox::StandardButton(odpowiedz));
            zamknij(dialog, sposob);
            // Cancel keeps the dialog open and stores nothing; a second close, answered No, then
            // ends it.
            if (odpowiedz == QMessageBox::Cancel) {
                QVERIFY(dialog.isVisible());
                QVERIFY(rowne(biezace(), poczatkowe));
                prompts.expectQuestion(zapisacZmiany, QMessageBox::No);
                zamknij(dialog, sposob);
            }
        });
        Prompts::current().exec(dialog);
        QVERIFY(!dialog.isVisible());
        if (odpowiedz == QMessageBox::Yes)
            QVERIFY(rowne(biezace(), Ustawienia{0, -1, poczatkowe.zdjecia, QStringLiteral("/inne/kopie")}));
        else
            QVERIFY(rowne(biezace(), poczatkowe));
        // In every variant the question carries the title Uwaga.
        QCOMPARE(prompts.questionTitles.constFirst(), QStringLiteral("Uwaga"));
    }

    void closingWithoutChangesAsksNothing_data()
    {
        QTest::addColumn<QString>("sposob");
        QTest::newRow("Zamknij") << "Zamknij";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("title bar") << "title bar";
    }

    void closingWithoutChangesAsksNothing()
    {
        QFETCH(QString, sposob);
        TFormUstawieniaProgramu dialog;
        dialog.WczytajUstawienia();
        ScriptedPrompts prompts;
        prompts.expectDialog(nazwaDialogu, [&](QDialog &) { zamknij(dialog, sposob); });
        // With nothing changed, each way of closing rejects the dialog without a queued question.
        QCOMPARE(Prompts::current().exec(dialog), int(QDialog::Rejected));
        QVERIFY(rowne(biezace(), poczatkowe));
    }

    // "Resetuj" sets the defaults in the settings at once and reloads the dialog, so closing asks nothing.
    void resetSetsTheDefaults_data()
    {
        QTest::addColumn<int>("odpowiedz");
        QTest::newRow("Yes") << int(QMessageBox::Yes);
        QTest::newRow("No") << int(QMessageBox::No);
        QTest::newRow("Cancel") << int(QMessageBox::Cancel);
    }

    void resetSetsTheDefaults()
    {
        QFETCH(int, odpowiedz);
        // Group box cleared and update check off, so the defaults differ from the start in both.
        ustaw({0, -1, poczatkowe.zdjecia, poczatkowe.kopie});
        TFormUstawieniaProgramu dialog;
        dialog.WczytajUstawienia();

        ScriptedPrompts prompts;
        prompts.expectDialog(nazwaDialogu, [&](QDialog &) {
            // An unapplied change; after a Yes the dialog is reloaded from the new globals and the
            // field shows the stored folder again.
            dialog.DirPicture->setText(QStringLiteral("/nie/zastosowane"));
            prompts.expectQuestion(QStringLiteral("Czy chcesz przywrócić wartości domyślne?"),
                                   QMessageBox::StandardButton(odpowiedz));
            dialog.BitBtn3->click();
            // Unless the reset was accepted the typed folder is still pending, so closing asks and
            // is answered No.
            if (odpowiedz != QMessageBox::Yes)
                prompts.expectQuestion(zapisacZmiany, QMessageBox::No);
            dialog.BitBtn2->click();
        });
        Prompts::current().exec(dialog);
        if (odpowiedz == QMessageBox::Yes) {
            // Reset sets the update check to 1 and the group size to 100 but leaves both folders
            // as they were.
            QVERIFY(rowne(biezace(), Ustawienia{1, 100, poczatkowe.zdjecia, poczatkowe.kopie}));
            QVERIFY(dialog.CheckBoxLiczbaGrupy->isChecked());
            QCOMPARE(dialog.DirPicture->text(), poczatkowe.zdjecia);
        } else {
            QVERIFY(rowne(biezace(), Ustawienia{0, -1, poczatkowe.zdjecia, poczatkowe.kopie}));
        }
    }

    void dialogLayout()
    {
        TFormUstawieniaProgramu dialog;
        dialog.WczytajUstawienia();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Ustawienia programu"));
        QCOMPARE(dialog.DirPicture->caption(),
                 QStringLiteral("Katalog na zdjęcia przenoszone techniką \"Drag and Drop\" ze stron WWW"));
        QCOMPARE(dialog.DirPicture->labelPosition(), LabelledField::LabelPosition::Above);
        QVERIFY(dialog.AdvEditLiczbaGrupy->lineEdit()->alignment() & Qt::AlignRight);
        // Saves a picture of the shown dialog to the path in SHELVIO_SCREENSHOT when that is set;
        // otherwise only titles and layout are checked.
        const QString zrzut = qEnvironmentVariable("SHELVIO_SCREENSHOT");
        if (!zrzut.isEmpty()) {
            dialog.show();
            QVERIFY(dialog.grab().save(zrzut));
        }
    }

    void browseChoosesAFolder()
    {
        TFormUstawieniaProgramu dialog;
        dialog.WczytajUstawienia();
        ScriptedPrompts prompts;
        // Answers for two folder pickers in order: a path for the first, an empty string, taken as
        // cancel, for the second.
        prompts.expectFolder(QStringLiteral("/wybrany/katalog")).expectFolder(QString());
        dialog.DirBackup->browseButton()->click();
        QCOMPARE(dialog.DirBackup->text(), QStringLiteral("/wybrany/katalog"));
        dialog.DirPicture->browseButton()->click();   // cancelled
        QCOMPARE(dialog.DirPicture->text(), poczatkowe.zdjecia);
        // Both browse buttons show the picker with the same title.
        QCOMPARE(prompts.shown, QStringList(2, QStringLiteral("Wskaż katalog na zdjęcia")));
        // Choosing a folder counts as a change, so saving becomes possible.
        QVERIFY(dialog.BitBtnZapisz->isEnabled());
    }

    // Through the main window: the list follows the new page size, and the settings file holds the
    // settings after the program is closed and started again.
    void settingsSurviveARestart()
    {
        QTemporaryDir konfiguracja;
        // Points the settings file at a fresh temporary directory; the previous value is put back
        // at the end.
        const QByteArray poprzedniFolder = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", konfiguracja.path().toLocal8Bit());
        // Set before the forms are created so the check below shows the value came from the
        // settings file, not from memory.
        ustaw(poczatkowe);
        UtworzFormularze();
        FormSlownikDrzew->PierwszaAktywacja = false;
        QCOMPARE(RozmiarGrupy, 100);   // read from the (missing) settings file

        ScriptedPrompts prompts;
        prompts.expectDialog(nazwaDialogu, [](QDialog &) {
            // The group box starts ticked at 100, so this click unticks it and stores -1, which
            // the list turns into a page of 9999999.
            FormUstawieniaProgramu->CheckBoxLiczbaGrupy->click();
            FormUstawieniaProgramu->CBAktualizujNaStarcie->click();
            FormUstawieniaProgramu->DirPicture->setText(QStringLiteral("/dom/zdjęcia"));
            FormUstawieniaProgramu->DirBackup->setText(QStringLiteral("/dom/kopie"));
            FormUstawieniaProgramu->BitBtnZapisz->click();
        });
        FormSlownikDrzew->Opcjeprogramu1->trigger();
        QCOMPARE(FormSlownikDrzew->RozmiarStrony, 9999999);
        // Closing the main window asks before quitting; Yes lets close return true.
        prompts.expectQuestion(QStringLiteral("Czy zamknąć program?"), QMessageBox::Yes);
        QVERIFY(FormSlownikDrzew->close());
        ZniszczFormularze();

        // Reset again so the values checked after the restart can only have come from the file.
        ustaw(poczatkowe);
        UtworzFormularze();
        QVERIFY(rowne(biezace(), Ustawienia{1, -1, QStringLiteral("/dom/zdjęcia"), QStringLiteral("/dom/kopie")}));
        QCOMPARE(FormSlownikDrzew->RozmiarStrony, 9999999);
        ZniszczFormularze();
        qputenv("XDG_CONFIG_HOME", poprzedniFolder);
    }

    // The settings at close are one write: when the file cannot grow to hold them, a message, and the old file
    // whole.
    void settingsAtCloseUnderAFileSizeLimit()
    {
        QTemporaryDir konfiguracja;
        const QByteArray poprzedniFolder = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", konfiguracja.path().toLocal8Bit());
        ustaw(poczatkowe);
        UtworzFormularze();
        FormSlownikDrzew->PierwszaAktywacja = false;
        // Writes the current settings once to get a baseline file to compare against.
        FormSlownikDrzew->ZapiszKonfiguracje();
        QFile plik(PlikKonfiguracji);
        QVERIFY(plik.open(QIODevice::ReadOnly));
        const QByteArray przed = plik.readAll();
        plik.close();

        // A path of over 300 characters makes the new file larger than the limit below allows.
        FolderZdjec = QStringLiteral("/dom/") + QString(300, QLatin1Char('z'));
        ScriptedPrompts prompts;
        // The expected message names the settings file PlikKonfiguracji.
        prompts.expectMessage(QStringLiteral("Nie można zapisać ustawień do pliku :") + PlikKonfiguracji +
                              QStringLiteral("\n*"));
        {
            // Lets the file grow only 100 bytes past the baseline; the limit ends with this scope,
            // before the file is read back.
            const FileSizeLimit limit(przed.size() + 100);
            QVERIFY(limit.active());
            FormSlownikDrzew->ZapiszKonfiguracje();
        }
        QVERIFY(plik.open(QIODevice::ReadOnly));
        // Byte for byte the baseline: the failed write left the old file whole.
        QCOMPARE(plik.readAll(), przed);
        ZniszczFormularze();
        qputenv("XDG_CONFIG_HOME", poprzedniFolder);
    }
};

SHELVIO_TEST_MAIN_GUI(SettingsTest)

#include "settings_test.moc"
