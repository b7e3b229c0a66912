/*
 * Qt Test cases for the yes/no question box, the startup data-file choice, the guard against
 * prompts a test did not script, and nested wait cursors. Each dialog case creates a
 * ScriptedPrompts and registers, by the dialog's object name, an action that runs while that
 * dialog is shown. The action clicks a button, sends a key or closes the window. Values seen
 * during the showing are captured in locals and checked once exec or Zapytaj has returned and the
 * dialog is hidden.
 */
#include "mainwindow/TFormPytanie.h"
#include "mainwindow/TSelectFunkcja.h"
#include "platform/TWaitCursor.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class DialogsTest : public QObject
{
    Q_OBJECT

private slots:
    // Only a click on ButtonTak gives true. Enter pressed at once answers no because focus starts
    // on ButtonNie, as the test checks, and Esc and the title-bar close both answer no.
    void questionBoxAnswersYesOnlyForTak_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("answer");
        QTest::newRow("TAK") << "TAK" << true;
        QTest::newRow("NIE") << "NIE" << false;
        QTest::newRow("Enter at once") << "Enter" << false;
        QTest::newRow("Esc") << "Esc" << false;
        QTest::newRow("closed by the title bar") << "close" << false;
    }

    void questionBoxAnswersYesOnlyForTak()
    {
        QFETCH(QString, action);
        TFormPytanie pytanie;
        QCOMPARE(pytanie.windowTitle(), QStringLiteral("Ostrzeżenie"));
        // Preset to true so that each "false" row proves Zapytaj sets the answer anew instead of
        // keeping the earlier one.
        pytanie.Odpowiedz = true;   // left from an earlier question

        ScriptedPrompts prompts;
        QWidget *focus = nullptr;
        QString label;
        // Focus and label are read inside the action because they can only be seen while the
        // dialog is shown; after Zapytaj returns it is hidden.
        prompts.expectDialog(QStringLiteral("FormPytanie"), [&](QDialog &dialog) {
            focus = dialog.focusWidget();
            label = pytanie.LabelTekstPytania->text();
            if (action == QLatin1String("TAK"))
                pytanie.ButtonTak->click();
            else if (action == QLatin1String("NIE"))
                pytanie.ButtonNie->click();
            else if (action == QLatin1String("Enter"))
                QTest::keyClick(&dialog, Qt::Key_Return);
            else if (action == QLatin1String("Esc"))
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
        });
        QTEST(pytanie.Zapytaj(QStringLiteral("Czy chcesz usunąć wybraną pozycję?")), "answer");
        // The text passed to Zapytaj is recorded exactly once, so the box was shown once and
        // showed that text.
        QCOMPARE(prompts.shown, QStringList{QStringLiteral("Czy chcesz usunąć wybraną pozycję?")});
        QCOMPARE(label, QStringLiteral("Czy chcesz usunąć wybraną pozycję?"));
        // Starting on "NIE" means a stray Enter never confirms the deletion.
        QCOMPARE(focus, pytanie.ButtonNie);
        QVERIFY(!pytanie.isVisible());
    }

    // The window offers no close button or system menu and stays on top, and a new file is the
    // default before any showing. BitBtn4 accepts and keeps the radio choice; picking RadioButton2
    // first makes NowyPlik false.
    void startupChoiceReportsTheChoice()
    {
        TSelectFunkcja wybor;
        QCOMPARE(wybor.windowTitle(), QStringLiteral("Plik danych"));
        QVERIFY(!(wybor.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(wybor.windowFlags() & Qt::WindowSystemMenuHint));
        QVERIFY(wybor.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(wybor.NowyPlik());

        ScriptedPrompts prompts;
        prompts.expectDialog(QStringLiteral("SelectFunkcja"), ScriptedPrompts::click(QStringLiteral("BitBtn4")));
        QCOMPARE(Prompts::current().exec(wybor), int(QDialog::Accepted));
        QVERIFY(!wybor.Zakoncz);
        QVERIFY(wybor.NowyPlik());

        prompts.expectDialog(QStringLiteral("SelectFunkcja"), [&](QDialog &) {
            wybor.RadioButton2->click();
            // Return is sent to BitBtn4 itself, and it must act like a click and accept the
            // dialog.
            QTest::keyClick(wybor.BitBtn4, Qt::Key_Return);
        });
        QCOMPARE(Prompts::current().exec(wybor), int(QDialog::Accepted));
        QVERIFY(!wybor.Zakoncz);
        QVERIFY(!wybor.NowyPlik());
    }

    // The two ways to end the program: clicking BitBtn1 (the "Zamknij program" row) and Esc, which
    // still works although the window has no close button.
    void startupChoiceEndsTheProgram_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Zamknij program") << false;
        QTest::newRow("Esc") << true;
    }

    void startupChoiceEndsTheProgram()
    {
        QFETCH(bool, escape);
        TSelectFunkcja wybor;
        // Checked before the first showing so the second showing can prove the radio choice
        // survives a rejected showing.
        wybor.RadioButton2->setChecked(true);
        ScriptedPrompts prompts;
        prompts.expectDialog(QStringLiteral("SelectFunkcja"), [&](QDialog &dialog) {
            if (escape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                wybor.BitBtn1->click();
        });
        QCOMPARE(Prompts::current().exec(wybor), int(QDialog::Rejected));
        QVERIFY(wybor.Zakoncz);

        // Showing it again clears the choice to end and keeps the radio choice.
        bool zakonczPrzyPokazaniu = true;
        // Zakoncz is read during the second showing, which proves it is cleared when the dialog is
        // shown and not only when it is accepted.
        prompts.expectDialog(QStringLiteral("SelectFunkcja"), [&](QDialog &) {
            zakonczPrzyPokazaniu = wybor.Zakoncz;
            wybor.BitBtn4->click();
        });
        QCOMPARE(Prompts::current().exec(wybor), int(QDialog::Accepted));
        QVERIFY(!zakonczPrzyPokazaniu);
        QVERIFY(!wybor.Zakoncz);
        QVERIFY(!wybor.NowyPlik());
    }

    // Every test program fails a test at once on a prompt the test did not script, and answers it as
    // cancelled rather than waiting for someone to close it.
    void unscriptedPromptsFailAtOnce()
    {
        Prompts &prompts = Prompts::current();
        // Each QEXPECT_FAIL with Continue turns the failure reported by the next prompt into an
        // expected one and lets the test go on.
        QEXPECT_FAIL("", "an unscripted message fails the test", Continue);
        prompts.message(QStringLiteral("Nieoczekiwany komunikat"));
        QEXPECT_FAIL("", "an unscripted question fails the test", Continue);
        const Prompts::Answer odpowiedz = prompts.question(QStringLiteral("Pytanie"), QStringLiteral("Czy?"),
                                                           QMessageBox::Yes | QMessageBox::No);
        // Cancel comes back even though only Yes and No were offered.
        QCOMPARE(odpowiedz, QMessageBox::Cancel);
        TFormPytanie pytanie;
        QEXPECT_FAIL("", "an unscripted dialog fails the test", Continue);
        const int wynik = prompts.exec(pytanie);
        // An unscripted dialog returns Rejected and is not left on screen.
        QCOMPARE(wynik, int(QDialog::Rejected));
        QVERIFY(!pytanie.isVisible());
        QEXPECT_FAIL("", "an unscripted picker fails the test", Continue);
        const QString plik = prompts.openFileName({QStringLiteral("Otwórz"), {}, {}, {}});
        // An unscripted file picker gives an empty name, as a cancelled one would.
        QVERIFY(plik.isEmpty());
    }

    void waitCursorsNestAndRestore()
    {
        // There must be no override cursor left over from an earlier test, or the final check
        // would mean nothing.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        {
            TWaitCursor outer;
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            {
                TWaitCursor inner;
                QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            }
            // When the inner guard ends, the outer wait cursor must stay. The inner guard undoes
            // only its own override.
            QVERIFY(QGuiApplication::overrideCursor());
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        // The outer guard's end removes the last override, leaving none.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }
};

SHELVIO_TEST_MAIN_GUI(DialogsTest)

#include "dialogs_test.moc"
