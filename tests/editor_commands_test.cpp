// The list's new, copy and edit commands with the real item editor.
#include "core/Zmienneglobalne.h"
#include "itemeditor/KsiazkaFormularz.h"
#include "mainwindow/CatalogueList.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/ListDialogs.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/LabelledCombo.h"
#include "platform/LabelledEdit.h"
#include "reports/TFormRaportOsobySzczegoly.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Object name under which the item editor is scripted.
const QString edytor = QStringLiteral("FormDKsiazka");
// The question asked when leaving the editor with unsaved edits.
const QString zapisac = QStringLiteral("Czy zapisać dane?");

TObiektyQZ &katalog()
{
    return *Ksiegozbior.Kolekcja;
}

// Records numbered 1.. with the titles "Tytuł 1"..
void wypelnij(int liczba)
{
    // OstatniNumer is set to the count, so the next new record gets count+1. After wypelnij(3), a
    // new record is numbered 4.
    for (int i = 1; i <= liczba; ++i) {
        auto o = std::make_unique<TObiektQZ>(&katalog());
        o->Numer = i;
        o->UstawWartosc(2, QStringLiteral("Tytuł %1").arg(i));
        katalog().DodajObiekt(std::move(o));
    }
    katalog().OstatniNumer = liczba;
}

// Only valid for the dialog scripted under the name in edytor.
TFormDKsiazka &e(QDialog &okno)
{
    return static_cast<TFormDKsiazka &>(okno);
}

}

class EditorCommandsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_konfiguracja;
    std::unique_ptr<ScriptedPrompts> prompts;
    // The list window, taken from the global created by UtworzFormularze.
    TFormSlownikDrzew *okno = nullptr;

    // Builds the forms, sets the list's page size (50 by default) and fills the list. It then
    // fails the test if the window does not become active.
    void otworz(int strona = 50)
    {
        UtworzFormularze();
        okno = FormSlownikDrzew;
        okno->PierwszaAktywacja = false;
        okno->PanelListy->UstawRozmiarStrony(strona);
        okno->WypelnijListe(-1, false);
        okno->show();
        QApplication::setActiveWindow(okno);
        QVERIFY(QTest::qWaitForWindowActive(okno));
    }

    // Number of the record selected on the list panel.
    int wybrany() const { return okno->PanelListy->NumerZaznaczonego(); }

private slots:
    void init()
    {
        m_konfiguracja = std::make_unique<QTemporaryDir>();
        // Settings written during the test go to a temporary directory on platforms that read
        // XDG_CONFIG_HOME.
        qputenv("XDG_CONFIG_HOME", m_konfiguracja->path().toLocal8Bit());
        // A fixed clock makes the entry date predictable: 2024-03-05 appears in the editor as
        // "05-03-2024".
        Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 31)));
        // The file path shows in the window title, which gains a "*" once there are unsaved
        // changes.
        OtwartyPlik = QStringLiteral("/dane/Katalog.SV");
        Ksiegozbior.UstawSciezke(OtwartyPlik);
        katalog().WyczyscObiekty();
        katalog().UstawZmiane(false);
        katalog().OstatniNumer = 0;
        katalog().Sortowanie = UstawieniaSortowania();
        ListDialogs::biezace() = ListDialogs();
        prompts = std::make_unique<ScriptedPrompts>();
    }

    void cleanup()
    {
        // The prompts are dropped before the forms are destroyed, and the clock is released
        // afterwards.
        prompts.reset();
        ZniszczFormularze();
        okno = nullptr;
        Clock::setNow({});
        OtwartyPlik.clear();
    }

    // A new record accepted with "Zapisz" is appended as number 4 and selected, and the window
    // title marks the catalogue as changed. Field 33 holds the entry date.
    void newRecordIsAddedWhenTheEditorEndsWithOk()
    {
        wypelnij(3);
        otworz();
        QString dataWpisu;
        bool nowyWEdytorze = false;
        prompts->expectDialog(edytor, [&](QDialog &okno) {
            dataWpisu = e(okno).Edytowany()->PobierzWartosc(33);
            nowyWEdytorze = e(okno).CzyNowy();
            e(okno).Tytul->setText(QStringLiteral("Nad Niemnem"));
            e(okno).BitBtnZapisz->click();
        });
        okno->BitBtnNowaOsobaClick();
        QVERIFY(nowyWEdytorze);
        QCOMPARE(dataWpisu, QStringLiteral("05-03-2024"));
        QCOMPARE(katalog().LiczbaObiektow(false), 4);
        QCOMPARE(katalog().Obiekty().last()->Numer, 4);
        QCOMPARE(katalog().Obiekty().last()->PobierzWartosc(2), QStringLiteral("Nad Niemnem"));
        QCOMPARE(wybrany(), 4);
        QCOMPARE(okno->windowTitle(), QStringLiteral("SV [ /dane/Katalog.SV* ]"));
    }

    // NoButton means the editor is closed unedited and no question is scripted; No drops the typed
    // title.
    void newRecordIsDroppedOtherwise_data()
    {
        QTest::addColumn<int>("odpowiedz");
        QTest::newRow("closed unedited") << int(QMessageBox::NoButton);
        QTest::newRow("edits dropped") << int(QMessageBox::No);
    }

    void newRecordIsDroppedOtherwise()
    {
        QFETCH(int, odpowiedz);
        wypelnij(3);
        otworz();
        prompts->expectDialog(edytor, [odpowiedz, this](QDialog &okno) {
            if (odpowiedz != QMessageBox::NoButton) {
                e(okno).Tytul->setText(QStringLiteral("Nad Niemnem"));
                prompts->expectQuestion(zapisac, QMessageBox::StandardButton(odpowiedz));
            }
            e(okno).BitBtnZamknij->click();
        });
        okno->BitBtnNowaOsobaClick();
        QCOMPARE(katalog().LiczbaObiektow(false), 3);
        // The dropped record still used up number 4, but the catalogue is not marked changed.
        QCOMPARE(katalog().OstatniNumer, 4);
        QVERIFY(!katalog().CzyZmieniona());
    }

    // Saved through the print question, then closed: the record is kept. The report dialog opens on the
    // edited book with "Zaznaczona pozycja" checked.
    void newRecordSavedBeforeClosingIsKept()
    {
        wypelnij(3);
        otworz();
        int numerRaportu = 0;
        prompts->expectDialog(edytor, [&](QDialog &okno) {
            e(okno).Tytul->setText(QStringLiteral("Nad Niemnem"));
            prompts->expectQuestion(zapisac, QMessageBox::Yes);
            prompts->expectDialog(QStringLiteral("FormRaportOsobySzczegoly"), [&](QDialog &raport) {
                QVERIFY(FormRaportOsobySzczegoly->RadioButtonZbiorcze->isChecked());
                numerRaportu = FormRaportOsobySzczegoly->NumerZaznaczonego;
                raport.reject();
            });
            // Print first asks to save. Yes keeps the record, and then the report dialog opens on
            // record 4 and is rejected.
            e(okno).BitBtnDrukuj->click();
            e(okno).BitBtnZamknij->click();
        });
        okno->BitBtnNowaOsobaClick();
        QCOMPARE(numerRaportu, 4);
        QCOMPARE(katalog().LiczbaObiektow(false), 4);
        QCOMPARE(katalog().Obiekty().last()->PobierzWartosc(2), QStringLiteral("Nad Niemnem"));
    }

    void editingChangesTheRecordInPlace()
    {
        wypelnij(5);
        otworz();
        // Selects record 3 so the edit command opens it.
        okno->PanelListy->WypelnijListe(3, true);
        QString tytulOknaPoZapisie;
        prompts->expectDialog(edytor, [&](QDialog &okno) {
            QVERIFY(!e(okno).CzyNowy());
            QCOMPARE(e(okno).Tytul->text(), QStringLiteral("Tytuł 3"));
            e(okno).Autor->setText(QStringLiteral("Prus"));
            e(okno).BitBtnZapisz->click();
            // "Zapisz" on an existing record leaves the editor open, and the list window is
            // already marked changed.
            QVERIFY(okno.isVisible());
            tytulOknaPoZapisie = FormSlownikDrzew->windowTitle();
            e(okno).BitBtnZamknij->click();
        });
        okno->BitBtnEdytujDaneOsobyClick();
        QCOMPARE(tytulOknaPoZapisie, QStringLiteral("SV [ /dane/Katalog.SV* ]"));
        QCOMPARE(katalog().ZnajdzObiekt(3)->PobierzWartosc(4), QStringLiteral("Prus"));
        QCOMPARE(katalog().LiczbaObiektow(false), 5);
        QCOMPARE(wybrany(), 3);
    }

    void copyStaysWhenTheEditorIsCancelled()
    {
        wypelnij(5);
        otworz();
        okno->PanelListy->WypelnijListe(2, true);
        // ButtonTak confirms the copy before the editor opens on it.
        prompts->expectDialog(QStringLiteral("FormPytanie"), ScriptedPrompts::click(QStringLiteral("ButtonTak")));
        int edytowany = 0;
        prompts->expectDialog(edytor, [&](QDialog &okno) {
            edytowany = e(okno).Edytowany()->Numer;
            QVERIFY(!e(okno).CzyNowy());
            QCOMPARE(e(okno).Tytul->text(), QStringLiteral("Tytuł 2"));
            e(okno).Tytul->setText(QStringLiteral("Kopia"));
            prompts->expectQuestion(zapisac, QMessageBox::Cancel);
            e(okno).BitBtnZamknij->click();
            // Cancel on the save question keeps the editor open; the No that follows closes it and
            // drops the edit.
            QVERIFY(okno.isVisible());
            prompts->expectQuestion(zapisac, QMessageBox::No);
            e(okno).BitBtnZamknij->click();
        });
        okno->Wstawjakonowy1Click();
        // The copy gets number 6 after five records, is kept with record 2's title despite the
        // dropped edit, and is selected.
        QCOMPARE(edytowany, 6);
        QCOMPARE(katalog().LiczbaObiektow(false), 6);
        QCOMPARE(katalog().ZnajdzObiekt(6)->PobierzWartosc(2), QStringLiteral("Tytuł 2"));
        QCOMPARE(wybrany(), 6);
    }

    // Next in the editor moves the list's selection within its page only.
    void neighboursMoveTheListSelection()
    {
        // Twenty-two records on pages of 10, with record 9 selected. Next shows 10, 11 and 12, but
        // the selection reaches 10 and stays there. Prev then shows 11 while the selection goes to
        // 9.
        wypelnij(22);
        otworz(10);
        okno->PanelListy->WypelnijListe(9, true);
        QList<int> pokazane;
        QList<int> zaznaczone;
        prompts->expectDialog(edytor, [&](QDialog &okno) {
            for (int i = 0; i < 3; ++i) {
                e(okno).SpeedButtonNext->click();
                pokazane << e(okno).Edytowany()->Numer;
                zaznaczone << wybrany();
            }
            e(okno).SpeedButtonPrev->click();
            pokazane << e(okno).Edytowany()->Numer;
            zaznaczone << wybrany();
            e(okno).BitBtnZamknij->click();
        });
        okno->BitBtnEdytujDaneOsobyClick();
        QCOMPARE(pokazane, (QList<int>{10, 11, 12, 11}));
        QCOMPARE(zaznaczone, (QList<int>{10, 10, 10, 9}));
    }
};

// Builds the test program's main function with a GUI application for this class.
SHELVIO_TEST_MAIN_GUI(EditorCommandsTest)
#include "editor_commands_test.moc"
