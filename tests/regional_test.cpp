/*
 * Checks the program's Polish regional behaviour. Regional::install makes Qt's standard dialogs
 * show Polish text, and Regional::workingLocale turns the C and POSIX locales into pl_PL while
 * keeping real ones. Under that locale the user collator and money formatting follow Polish rules,
 * and the book editor's price field accepts either decimal mark but refuses other text. Data-file
 * dialogs start in the open file's folder, and UstawWygladPol changes only the labels of labelled
 * fields. initTestCase installs the regional setup once, and cleanup restores the Polish default
 * locale after each test.
 */
#include "core/Porownanie.h"
#include "core/Zmienneglobalne.h"
#include "itemeditor/KsiazkaFormularz.h"
#include "itemeditor/WyborOpisow.h"
#include "mainwindow/Formularze.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "platform/LabelledEdit.h"
#include "platform/LabelledPathEdit.h"
#include "platform/Regional.h"
#include "storage/HasloInputUnit.h"
#include "storage/UZmianaHasla.h"
#include "support/CatalogueFixtures.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The locale every test returns to; cleanup sets it as the default after each test.
const QLocale polski(QLocale::Polish, QLocale::Poland);

QString bezSkrotu(QString tekst)
{
    // Removes mnemonic markers, so "&Tak" compares as "Tak".
    return tekst.remove(QLatin1Char('&'));
}

// Saves a picture of the widget where SHELVIO_SCREENSHOT_DIR points, when it does.
void zrzut(QWidget &okno, const QString &nazwa)
{
    // Takes no picture unless the variable is set; when it is set, a failed save fails the test.
    const QString folder = qEnvironmentVariable("SHELVIO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QVERIFY(okno.grab().save(QDir(folder).filePath(nazwa)));
}

using Czcionki = QList<QPair<QString, QFont>>;

// Text and font of every label under the widget, in findChildren order. Two snapshots compare
// equal only if no label's text or font changed.
Czcionki czcionkiEtykiet(const QWidget &okno)
{
    Czcionki wynik;
    for (const QLabel *etykieta : okno.findChildren<QLabel *>())
        wynik.append({etykieta->text(), etykieta->font()});
    return wynik;
}

}

class RegionalTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As app/main.cpp does; the locale is then pinned back to Polish for the other tests.
        QVERIFY(Regional::install(*QCoreApplication::instance()));
        QLocale::setDefault(polski);
    }

    // Several tests set their own default locale; restoring it here keeps later tests on Polish.
    void cleanup() { QLocale::setDefault(polski); }

    void standardDialogsSpeakPolish()
    {
        QMessageBox pytanie(QMessageBox::Question, QStringLiteral("Uwaga"), QStringLiteral("Czy zamknąć program?"),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(bezSkrotu(pytanie.button(QMessageBox::Yes)->text()), QStringLiteral("Tak"));
        QCOMPARE(bezSkrotu(pytanie.button(QMessageBox::No)->text()), QStringLiteral("Nie"));
        QCOMPARE(bezSkrotu(pytanie.button(QMessageBox::Cancel)->text()), QStringLiteral("Anuluj"));
        QMessageBox komunikat(QMessageBox::NoIcon, QStringLiteral("Shelvio"), QStringLiteral("Utworzono kopię."),
                              QMessageBox::Ok);
        QCOMPARE(bezSkrotu(komunikat.button(QMessageBox::Ok)->text()), QStringLiteral("OK"));

        QFileDialog pliki(nullptr, QStringLiteral("Otwórz plik"), QDir::tempPath(), QStringLiteral("Shelvio (*.SV)"));
        // Qt's own widget dialog rather than the platform's, so its labels are QLabel children
        // that findChildren reaches.
        pliki.setOption(QFileDialog::DontUseNativeDialog);
        const QString szukajW = QCoreApplication::translate("QFileDialog", "Look in:");
        // The translated "Look in:" must differ from the English source, which shows that install
        // loaded Qt's Polish translations.
        QVERIFY(szukajW != QLatin1String("Look in:"));
        bool etykietaPolska = false;
        for (const QLabel *etykieta : pliki.findChildren<QLabel *>())
            etykietaPolska = etykietaPolska || etykieta->text() == szukajW;
        QVERIFY(etykietaPolska);

        pytanie.show();
        zrzut(pytanie, QStringLiteral("message-box.png"));
        pliki.resize(640, 420);
        pliki.show();
        zrzut(pliki, QStringLiteral("open-file-dialog.png"));
    }

    void localeWithoutRegionalSettingsBecomesPolish_data()
    {
        QTest::addColumn<QLocale>("systemowy");
        QTest::addColumn<QString>("roboczy");
        // C and POSIX carry no regional settings and become pl_PL; English and German are kept as
        // they are.
        QTest::newRow("C") << QLocale::c() << "pl_PL";
        QTest::newRow("POSIX") << QLocale(QStringLiteral("POSIX")) << "pl_PL";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "en_US";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "de_DE";
        QTest::newRow("Polish") << polski << "pl_PL";
    }

    void localeWithoutRegionalSettingsBecomesPolish()
    {
        QFETCH(QLocale, systemowy);
        QTEST(Regional::workingLocale(systemowy).name(), "roboczy");
    }

    void cLocaleSortsAndShowsMoneyThePolishWay()
    {
        // Under the working locale made from C, Ś must sort before Z, which plain code-point order
        // would reverse.
        QLocale::setDefault(Regional::workingLocale(QLocale::c()));
        QVERIFY(Porownanie::KolatorUzytkownika().compare(QStringLiteral("Światło"), QStringLiteral("Zamek")) < 0);
        QVERIFY(Porownanie::KolatorUzytkownika().compare(QStringLiteral("Łąka"), QStringLiteral("Lato")) > 0);
        TObiektyQZ &katalog = *Ksiegozbior.Kolekcja;
        katalog.WyczyscObiekty();
        // Attribute 34 holds hundredths: "123499" is shown as 1 234,99, with the Polish group and
        // decimal marks.
        TObiektQZ *ksiazka = TestSupport::dodaj(katalog, 1, {{34, QStringLiteral("123499")}});
        QCOMPARE(ksiazka->FormatujWartosc(34).trimmed(), QStringLiteral("1 234,99"));
        katalog.WyczyscObiekty();
    }

    // The editor's price under a locale: typed (key by key) or pasted whole; a refused text leaves 10,00.
    void moneyEditKeepsTheDecimalMark_data()
    {
        QTest::addColumn<QLocale>("systemowy");
        QTest::addColumn<bool>("wklejony");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("pokazany");
        QTest::addColumn<QString>("zapisany");
        const QLocale angielski(QLocale::English, QLocale::UnitedStates);
        const QLocale niemiecki(QLocale::German, QLocale::Germany);
        // Typed prices: under C and Polish either mark shows as a comma, and under English either
        // mark shows as a point. German takes a typed point and shows a comma. Values are stored
        // in hundredths, so "24,99" gives 2499 and "24.9" gives 2490 shown as 24,90.
        QTest::newRow("C, comma") << QLocale::c() << false << "24,99" << "24,99" << "2499";
        QTest::newRow("C, point") << QLocale::c() << false << "24.99" << "24,99" << "2499";
        QTest::newRow("English, comma") << angielski << false << "24,99" << "24.99" << "2499";
        QTest::newRow("English, point") << angielski << false << "24.99" << "24.99" << "2499";
        QTest::newRow("German, point") << niemiecki << false << "24.99" << "24,99" << "2499";
        QTest::newRow("Polish, comma") << polski << false << "24,99" << "24,99" << "2499";
        QTest::newRow("Polish, point") << polski << false << "24.9" << "24,90" << "2490";
        // A pasted "0,5" under C is shown as 0,50 and stored as 50.
        QTest::newRow("C, pasted") << QLocale::c() << true << "0,5" << "0,50" << "50";
        // Refused text leaves the starting 10,00, stored as 1000; a currency sign or a group mark
        // beside the decimal mark is refused whole.
        QTest::newRow("C, letters refused") << QLocale::c() << false << "abc" << "10,00" << "1000";
        QTest::newRow("C, currency refused") << QLocale::c() << true << "24,99 zł" << "10,00" << "1000";
        QTest::newRow("English, two marks refused") << angielski << true << "1,234.50" << "10.00" << "1000";
        QTest::newRow("Polish, group blank refused") << polski << true << "1 234,50" << "10,00" << "1000";
    }

    void moneyEditKeepsTheDecimalMark()
    {
        QFETCH(QLocale, systemowy);
        QFETCH(bool, wklejony);
        QFETCH(QString, tekst);
        QLocale::setDefault(Regional::workingLocale(systemowy));
        ScriptedPrompts prompts;
        TObiektyQZ &katalog = *Ksiegozbior.Kolekcja;
        katalog.WyczyscObiekty();
        // The book starts with a price of 1000 hundredths, which is the 10,00 that refused entries
        // leave.
        TObiektQZ *ksiazka = TestSupport::dodaj(katalog, 1, {{2, QStringLiteral("Lalka")}, {34, QStringLiteral("1000")}});
        // Both global forms are created here, then deleted and nulled at the end, so no later test
        // sees a dangling pointer.
        FormSelectOpis = new TFormSelectOpis;
        FormDKsiazka = new TFormDKsiazka;
        FormDKsiazka->WczytajObiekt(ksiazka, false);

        QLineEdit *cena = FormDKsiazka->KupnoCena->lineEdit();
        // Selecting everything first makes the new text replace 10,00 instead of joining it.
        cena->selectAll();
        // insert puts the whole text in at once, as a paste does; keyClicks sends one key event
        // per character.
        if (wklejony)
            cena->insert(tekst);
        else
            QTest::keyClicks(cena, tekst);
        // The shown text is compared only after a focus-out, so it is the form the field takes on
        // leaving.
        QFocusEvent wyjscie(QEvent::FocusOut);
        QCoreApplication::sendEvent(cena, &wyjscie);
        QTEST(cena->text(), "pokazany");
        // Saving writes the field back into attribute 34, which is then read as hundredths.
        QVERIFY(FormDKsiazka->ZapiszDane(false));
        QTEST(ksiazka->PobierzWartosc(34), "zapisany");

        delete FormDKsiazka;
        FormDKsiazka = nullptr;
        delete FormSelectOpis;
        FormSelectOpis = nullptr;
        katalog.WyczyscObiekty();
    }

    void dataFileDialogsStartInTheFilesFolder()
    {
        QTemporaryDir folder;
        const QString plik = folder.filePath(QStringLiteral("Katalog.SV"));
        ScriptedPrompts prompts;
        Ksiegozbior.Kolekcja->WyczyscObiekty();
        Ksiegozbior.Kolekcja->UstawZmiane(false);
        UtworzFormularze();
        FormSlownikDrzew->PierwszaAktywacja = false;
        // Three file dialogs are expected in this order: save for the new catalogue (answered with
        // plik), then open, then save as.
        prompts.expectSaveFile(plik).expectOpenFile(QString()).expectSaveFile(QString());
        FormSlownikDrzew->Nowykatalogdanych1Click();
        // The new catalogue becomes the open file, which the later dialogs take their folder from.
        QCOMPARE(OtwartyPlik, plik);
        FormSlownikDrzew->OtworzPlikXML();
        FormSlownikDrzew->Zapiszjako1Click();
        QCOMPARE(prompts.fileChoices.size(), 3);
        QCOMPARE(prompts.fileChoices[0].folder, QString());   // no file open yet: the dialog's own choice
        // Once a file is open, both following dialogs start in its folder.
        QCOMPARE(prompts.fileChoices[1].folder, folder.path());
        QCOMPARE(prompts.fileChoices[2].folder, folder.path());
        // The forms and the open file are cleared, so later tests start without them.
        ZniszczFormularze();
        OtwartyPlik.clear();
    }

    void restyleTouchesOnlyLabelledFields()
    {
        TFormSlownikDrzew okno;
        TInputHaslo haslo;
        TPasswordDlg zmianaHasla;
        const Czcionki przedHaslem = czcionkiEtykiet(haslo);
        const Czcionki przedZmiana = czcionkiEtykiet(zmianaHasla);
        const QFont naglowek = haslo.findChild<QLabel *>(QStringLiteral("Label1"))->font();
        // Label1 starts bold; after the restyle it must still be bold and keep its size.
        QVERIFY(naglowek.bold());

        QWidget formularz;
        auto *uklad = new QVBoxLayout(&formularz);
        auto *pole = new LabelledEdit(QStringLiteral("Cena"));
        // The edits' fonts are made 4 points larger than their default, so a label resized to
        // match them shows a clear change.
        QFont duza = pole->lineEdit()->font();
        duza.setPointSizeF(duza.pointSizeF() + 4);
        pole->lineEdit()->setFont(duza);
        uklad->addWidget(pole);
        auto *sciezka = new LabelledPathEdit(QStringLiteral("Katalog"), LabelledPathEdit::Kind::Folder);
        // The path edit's font is set through its focus proxy.
        sciezka->focusProxy()->setFont(duza);
        uklad->addWidget(sciezka);

        // Called on one window, the restyle must also reach the labelled fields in formularz,
        // which is not its child. The two password dialogs must keep every label's text and font.
        okno.UstawWygladPol();

        QCOMPARE(pole->label()->font().pointSizeF(), duza.pointSizeF());
        QCOMPARE(sciezka->label()->font().pointSizeF(), duza.pointSizeF());
        const QFont naglowekPo = haslo.findChild<QLabel *>(QStringLiteral("Label1"))->font();
        QVERIFY(naglowekPo.bold());
        QCOMPARE(naglowekPo.pointSizeF(), naglowek.pointSizeF());
        QCOMPARE(czcionkiEtykiet(haslo), przedHaslem);
        QCOMPARE(czcionkiEtykiet(zmianaHasla), przedZmiana);
    }
};

SHELVIO_TEST_MAIN_GUI(RegionalTest)
#include "regional_test.moc"
