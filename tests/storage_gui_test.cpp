/*
 * Drives the program's password prompt, password dialog and loading window through real widgets
 * and key or mouse events, then opens a password-protected catalogue file through all of them
 * together. The forms are the program's global instances, created once for the whole run and
 * destroyed at its end; init resets the shared password and catalogue before every test, so each
 * test starts with no password and an empty, unchanged catalogue. ScriptedPrompts states in
 * advance which modal dialog or message a step should bring up, and the given callback answers it
 * while the modal loop runs.
 */
#include "core/Zmienneglobalne.h"
#include "mainwindow/Formularze.h"
#include "storage/DMModule.h"
#include "storage/HasloInputUnit.h"
#include "storage/UZmianaHasla.h"
#include "storage/WczytywanieDanych.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

// Finds a child widget by its object name. A missing control stops the whole run with qFatal, so a
// renamed control shows up as a clear message rather than as a null pointer used later in the
// test.
template<typename T>
T *kontrolka(QWidget *okno, const char *nazwa)
{
    T *w = okno->findChild<T *>(QLatin1String(nazwa));
    if (!w)
        qFatal("no control %s", nazwa);
    return w;
}

// The password prompt, expected once and handed to the action, which ends it.
void gdyPokazanyPrompt(ScriptedPrompts &prompts, std::function<void(TInputHaslo *)> akcja)
{
    // The callback runs while the prompt is shown modally. It first checks that the dialog shown
    // is the global InputHaslo and not some other instance, then hands it to the action, which
    // must close it or the modal loop never returns.
    prompts.expectDialog(QStringLiteral("InputHaslo"), [akcja](QDialog &okno) {
        QCOMPARE(&okno, InputHaslo);
        akcja(InputHaslo);
    });
}

}

// Tests run in declaration order and share the global forms, DM and Ksiegozbior; m_katalog holds
// the files written during the run.
class StorageGuiTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_katalog;

private slots:
    void initTestCase() { UtworzFormularze(); }
    void cleanupTestCase() { ZniszczFormularze(); }

    // The tests read DM->Haslo and Ksiegozbior.CzyZmieniona(), so whatever an earlier test left in
    // them would change later results.
    void init()
    {
        DM->Haslo.clear();
        Ksiegozbior.Kolekcja->WyczyscObiekty();
        Ksiegozbior.Kolekcja->UstawZmiane(false);
    }

    // ---- password prompt ----

    void promptNeedsSixCharacters()
    {
        // A local dialog, separate from the global InputHaslo, so this test leaves the shared
        // prompt untouched.
        TInputHaslo okno;
        okno.show();
        QLineEdit *haslo = kontrolka<QLineEdit>(&okno, "Password");
        QPushButton *ok = kontrolka<QPushButton>(&okno, "OKBtn");
        QCOMPARE(haslo->echoMode(), QLineEdit::Password);
        QVERIFY(!ok->isEnabled());
        // The limit is exactly six characters: five keep OK disabled, a sixth enables it, and
        // Backspace back to five disables it again.
        QTest::keyClicks(haslo, QStringLiteral("abcde"));
        QVERIFY(!ok->isEnabled());
        QTest::keyClick(haslo, Qt::Key_F);
        QVERIFY(ok->isEnabled());
        QTest::keyClick(haslo, Qt::Key_Backspace);
        QVERIFY(!ok->isEnabled());

        // Enter does nothing while OK is disabled; Escape is "Zamknij".
        QTest::keyClick(haslo, Qt::Key_Return);
        QVERIFY(okno.isVisible());
        QTest::keyClick(haslo, Qt::Key_Escape);
        QVERIFY(!okno.isVisible());
        QCOMPARE(okno.result(), int(QDialog::Rejected));
    }

    // Each row runs the test once: true finishes with OK, false with the close button.
    void promptGivesThePasswordOnlyOnOk_data()
    {
        QTest::addColumn<bool>("potwierdz");
        QTest::newRow("OK") << true;
        QTest::newRow("Zamknij") << false;
    }

    void promptGivesThePasswordOnlyOnOk()
    {
        QFETCH(bool, potwierdz);
        // Text left from an earlier use; the prompt must clear it before it is shown.
        InputHaslo->Password->setText(QStringLiteral("zostalo z poprzedniego"));
        bool pustyNaStarcie = false;
        ScriptedPrompts prompts;
        gdyPokazanyPrompt(prompts, [&](TInputHaslo *okno) {
            // Read inside the callback because the field is cleared again once PobierzHaslo
            // returns, as the last check shows.
            pustyNaStarcie = okno->Password->text().isEmpty() && !okno->OKBtn->isEnabled();
            QTest::keyClicks(okno->Password, QStringLiteral("Sekret1"));
            QTest::mouseClick(potwierdz ? okno->OKBtn : okno->CancelBtn, Qt::LeftButton);
        });
        QString haslo;
        // PobierzHaslo returns true only when OK ended the prompt; after a close the output string
        // stays empty even though "Sekret1" was typed.
        QCOMPARE(InputHaslo->PobierzHaslo(haslo), potwierdz);
        QVERIFY(pustyNaStarcie);
        QCOMPARE(haslo, potwierdz ? QStringLiteral("Sekret1") : QString());
        QVERIFY(InputHaslo->Password->text().isEmpty());
    }

    // ---- password dialog ----

    void newPasswordWithoutOne()
    {
        // init cleared DM->Haslo, so there is no current password: its field stays disabled and
        // focus starts in the first new-password field.
        TPasswordDlg okno;
        QLineEdit *obecne = kontrolka<QLineEdit>(&okno, "LEPass");
        QLineEdit *nowe = kontrolka<QLineEdit>(&okno, "LE1");
        QLineEdit *powtorz = kontrolka<QLineEdit>(&okno, "LE2");
        QToolButton *zmien = kontrolka<QToolButton>(&okno, "SBHaslo");
        okno.show();
        QVERIFY(!obecne->isEnabled());
        QVERIFY(nowe->isEnabled());
        QVERIFY(powtorz->isEnabled());
        QVERIFY(!zmien->isEnabled());
        QCOMPARE(okno.focusWidget(), nowe);

        struct Krok {
            const char *nowe;
            const char *powtorz;
            bool wlaczony;
        };
        // Each row sets both fields and checks the change button. Only two identical strings of at
        // least six characters enable it, and the comparison is case-sensitive.
        const Krok kroki[] = {{"abcde", "abcde", false},   // 5 characters
                              {"abcdef", "abcdeg", false}, // different
                              {"Abcdef", "abcdef", false}, // different in case
                              {"abcdef", "", false},
                              {"abcdef", "abcdef", true}};
        for (const Krok &k : kroki) {
            nowe->setText(QString::fromUtf8(k.nowe));
            powtorz->setText(QString::fromUtf8(k.powtorz));
            QCOMPARE(zmien->isEnabled(), k.wlaczony);
        }

        // The last row left the button enabled, so this click performs the change.
        QTest::mouseClick(zmien, Qt::LeftButton);
        QCOMPARE(DM->Haslo, QStringLiteral("abcdef"));
        // Result 2 means the password was changed; a close with the "Zamknij" button gives -1, as
        // the next test checks.
        QCOMPARE(okno.result(), 2);
        QVERIFY(!okno.isVisible());
        // A new password marks the catalogue as changed.
        QVERIFY(Ksiegozbior.CzyZmieniona());
        QVERIFY(nowe->text().isEmpty() && powtorz->text().isEmpty());
    }

    // The key is made from Windows-1250 bytes: a password with a character outside it is refused, saying why.
    void passwordsTheDialogAcceptsAndRefuses_data()
    {
        QTest::addColumn<QString>("haslo");
        QTest::addColumn<bool>("przyjete");
        QTest::newRow("ASCII") << QStringLiteral("abc123!@") << true;
        QTest::newRow("Polish letters") << QStringLiteral("Zażółć gęślą") << true;
        QTest::newRow("other Windows-1250 signs") << QStringLiteral("€§«»–—‰") << true;
        QTest::newRow("Cyrillic") << QStringLiteral("пароль") << false;
        QTest::newRow("one Greek letter") << QStringLiteral("haslo1α") << false;
        // A character outside the basic plane is a surrogate pair in QString; it is refused like
        // any other character missing from Windows-1250.
        QTest::newRow("outside the basic plane") << QStringLiteral("haslo1😀") << false;
    }

    void passwordsTheDialogAcceptsAndRefuses()
    {
        QFETCH(QString, haslo);
        QFETCH(bool, przyjete);
        TPasswordDlg okno;
        okno.show();
        kontrolka<QLineEdit>(&okno, "LE1")->setText(haslo);
        kontrolka<QLineEdit>(&okno, "LE2")->setText(haslo);
        ScriptedPrompts prompts;
        // A refused password must show the message TPasswordDlg::NiedozwoloneZnaki.
        if (!przyjete)
            prompts.expectMessage(TPasswordDlg::NiedozwoloneZnaki);
        kontrolka<QToolButton>(&okno, "SBHaslo")->click();
        QCOMPARE(DM->Haslo, przyjete ? haslo : QString());
        // After a refusal the dialog stays open, the password stays empty and the catalogue stays
        // unchanged.
        QCOMPARE(okno.isVisible(), !przyjete);
        QCOMPARE(Ksiegozbior.CzyZmieniona(), przyjete);
    }

    void changingAPasswordNeedsTheCurrentOne()
    {
        DM->Haslo = QStringLiteral("Stare123");
        TPasswordDlg okno;
        QLineEdit *obecne = kontrolka<QLineEdit>(&okno, "LEPass");
        QLineEdit *nowe = kontrolka<QLineEdit>(&okno, "LE1");
        QLineEdit *powtorz = kontrolka<QLineEdit>(&okno, "LE2");
        QToolButton *zmien = kontrolka<QToolButton>(&okno, "SBHaslo");
        okno.show();
        QVERIFY(obecne->isEnabled());
        QVERIFY(!nowe->isEnabled() && !powtorz->isEnabled());
        QCOMPARE(okno.focusWidget(), obecne);

        // The current password must match exactly, case included; "stare123" unlocks nothing.
        QTest::keyClicks(obecne, QStringLiteral("stare123"));   // wrong case
        QVERIFY(!nowe->isEnabled() && !powtorz->isEnabled());
        QVERIFY(obecne->isEnabled());
        obecne->clear();
        QTest::keyClicks(obecne, QStringLiteral("Stare12"));
        QVERIFY(!nowe->isEnabled());
        // The eighth character completes "Stare123". The new-password fields unlock, the current
        // field locks and focus moves to the first new field.
        QTest::keyClick(obecne, Qt::Key_3);
        QVERIFY(nowe->isEnabled() && powtorz->isEnabled());
        QVERIFY(!obecne->isEnabled());
        QCOMPARE(okno.focusWidget(), nowe);

        QTest::keyClicks(nowe, QStringLiteral("Nowe12"));
        QTest::keyClicks(powtorz, QStringLiteral("Nowe1"));
        QVERIFY(!zmien->isEnabled());
        QTest::keyClick(powtorz, Qt::Key_2);
        QVERIFY(zmien->isEnabled());

        // "Zamknij" keeps the old password.
        QTest::mouseClick(kontrolka<QToolButton>(&okno, "SpeedButton3"), Qt::LeftButton);
        // Closing gives -1 and neither touches the password nor marks the catalogue changed.
        QCOMPARE(okno.result(), -1);
        QCOMPARE(DM->Haslo, QStringLiteral("Stare123"));
        QVERIFY(!Ksiegozbior.CzyZmieniona());

        // Shown again, the dialog starts empty.
        okno.show();
        QVERIFY(obecne->text().isEmpty() && nowe->text().isEmpty() && powtorz->text().isEmpty());
        QVERIFY(obecne->isEnabled() && !nowe->isEnabled() && !zmien->isEnabled());
    }

    // OKBtnClick is called directly, as the keyboard OK would be; it changes the password only
    // when the change button's conditions hold. With LE2 empty nothing happens and the dialog
    // stays open.
    void okKeyChangesOnlyWhenAllowed()
    {
        TPasswordDlg okno;
        okno.show();
        okno.LE1->setText(QStringLiteral("abcdef"));
        okno.OKBtnClick();
        QVERIFY(DM->Haslo.isEmpty());
        QVERIFY(okno.isVisible());
        okno.LE2->setText(QStringLiteral("abcdef"));
        okno.OKBtnClick();
        QCOMPARE(DM->Haslo, QStringLiteral("abcdef"));
        QCOMPARE(okno.result(), 2);
    }

    // ---- loading window ----

    void loadingWindowShowsTheTotal()
    {
        TFormWczytywanieDanych okno;
        QProgressBar *pasek1 = kontrolka<QProgressBar>(&okno, "ProgressBar1");
        QProgressBar *pasek3 = kontrolka<QProgressBar>(&okno, "ProgressBar3");
        QLabel *licznik1 = kontrolka<QLabel>(&okno, "Label7");
        QLabel *licznik3 = kontrolka<QLabel>(&okno, "Label9");
        okno.show();
        // Bar 3 and Label5 are hidden, but bar 3's counter, Label9, is shown.
        QVERIFY(!pasek3->isVisible() && !kontrolka<QLabel>(&okno, "Label5")->isVisible());
        QVERIFY(licznik3->isVisible());

        // UstawPostep(bar, position, total) takes the total only at position 0. (1, 0, 250) sets
        // the maximum and counter to 250; (1, 120, 999) then moves only the value to 120, and the
        // maximum and counter stay 250.
        okno.UstawPostep(1, 0, 250);
        QCOMPARE(pasek1->maximum(), 250);
        QCOMPARE(licznik1->text(), QStringLiteral("250"));
        okno.UstawPostep(1, 100, 250);
        QCOMPARE(pasek1->value(), 100);
        okno.UstawPostep(1, 120, 999);   // the total is taken only at position 0
        QCOMPARE(pasek1->value(), 120);
        QCOMPARE(pasek1->maximum(), 250);
        QCOMPARE(licznik1->text(), QStringLiteral("250"));

        okno.UstawPostep(3, 2, 7);
        QCOMPARE(licznik3->text(), QStringLiteral("7"));
        QCOMPARE(pasek3->value(), 2);
        // A call for bar 2 changes neither bar 1 nor bar 3.
        okno.UstawPostep(2, 5, 9);
        QCOMPARE(pasek1->value(), 120);
        QCOMPARE(pasek3->value(), 2);

        // Wyzeruj puts every bar back to 0 and clears the counters, so the next read starts from
        // an empty window.
        okno.Wyzeruj();
        QCOMPARE(pasek1->value(), 0);
        QCOMPARE(pasek3->value(), 0);
        QVERIFY(licznik1->text().isEmpty() && licznik3->text().isEmpty());

        // An empty catalogue shows 0 and an empty bar, not a busy indicator.
        okno.UstawPostep(1, 0, 0);
        QCOMPARE(licznik1->text(), QStringLiteral("0"));
        // A QProgressBar with maximum equal to minimum shows a busy indicator; a total of 0 must
        // still leave a real range.
        QVERIFY(pasek1->maximum() > pasek1->minimum());

        // BitBtn2 hides the window.
        QTest::mouseClick(kontrolka<QPushButton>(&okno, "BitBtn2"), Qt::LeftButton);
        QVERIFY(!okno.isVisible());
    }

    // ---- the program's forms together ----

    void protectedFileOpensThroughThePrompt_data()
    {
        QTest::addColumn<QString>("wpisane");   // empty: "Zamknij"
        QTest::addColumn<bool>("wynik");
        QTest::newRow("right password") << QStringLiteral("Hasło_pliku") << true;
        QTest::newRow("wrong password") << QStringLiteral("Inne_hasło") << false;
        QTest::newRow("cancelled") << QString() << false;
    }

    // Saves three books under "Hasło_pliku", then sets a different password and empties the
    // catalogue, so the open must ask for the password through the global prompt. Both typed
    // passwords have at least six characters, so Return accepts the prompt, and an empty entry
    // means the close button.
    void protectedFileOpensThroughThePrompt()
    {
        QFETCH(QString, wpisane);
        QFETCH(bool, wynik);
        const QString plik = m_katalog.filePath(QStringLiteral("chroniony.sv"));
        TObiektyQZ &k = *Ksiegozbior.Kolekcja;
        for (int numer : {3, 1, 2}) {
            auto o = std::make_unique<TObiektQZ>(&k);
            o->Numer = numer;
            k.DodajObiekt(std::move(o));
        }
        DM->Haslo = QStringLiteral("Hasło_pliku");
        Ksiegozbior.SciezkaPliku = plik;
        QVERIFY(Ksiegozbior.ZapiszPlik());
        DM->Haslo = QStringLiteral("inne");
        k.WyczyscObiekty();
        // Clears Label7 beforehand, so the last check sees only what this open writes there.
        FormWczytywanieDanych->Wyzeruj();

        ScriptedPrompts prompts;
        gdyPokazanyPrompt(prompts, [wpisane](TInputHaslo *okno) {
            if (wpisane.isEmpty()) {
                okno->CancelBtn->click();
                return;
            }
            okno->Password->setText(wpisane);
            QTest::keyClick(okno->Password, Qt::Key_Return);
        });
        // A wrong password and a cancelled prompt fail the same way: no books are loaded.
        QCOMPARE(Ksiegozbior.WczytajPlik(), wynik);
        QCOMPARE(k.LiczbaObiektow(false), wynik ? 3 : 0);
        // Every open starts without a password; only a read past the prompt sets one.
        QCOMPARE(DM->Haslo, wynik ? QStringLiteral("Hasło_pliku") : QString());
        QVERIFY(!FormWczytywanieDanych->isVisible());
        // The loading window was used only by a read that got past the password.
        QCOMPARE(FormWczytywanieDanych->Label7->text(), wynik ? QStringLiteral("3") : QString());
    }
};

SHELVIO_TEST_MAIN_GUI(StorageGuiTest)

#include "storage_gui_test.moc"
