/*
 * GUI tests for the book editor form. For every test they build a new global TFormDKsiazka and
 * TFormSelectOpis over an emptied catalogue and a fixed category source, load records through
 * WczytajObiekt, and drive the controls with simulated keys, clicks and events. They then check
 * SaZmiany, ZapiszDane, the buttons' states and the stored attribute values. ScriptedPrompts
 * receives the questions, messages and dialogs a test queues before acting, along with the answer
 * to give, and RecordingShell collects what would be opened outside the program. The tables pin
 * the attribute id behind every control, how ratings, money, check boxes and memos are encoded,
 * and how closing, printing, restoring and moving to neighbours treat unsaved edits.
 */
#include "core/Zmienneglobalne.h"
#include "itemeditor/KsiazkaFormularz.h"
#include "itemeditor/SlownikKategorii.h"
#include "itemeditor/WyborOpisow.h"
#include "platform/LabelledCombo.h"
#include "platform/LabelledEdit.h"
#include "support/RecordingShell.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QTabWidget>
#include <QTextCursor>
#include <QTest>
#include <QToolButton>

namespace {

using Wartosci = std::initializer_list<std::pair<int, QString>>;

// The catalogue is the global Ksiegozbior's collection, the same one the editor reads neighbours
// and drop-down values from. init must therefore empty it before each test.
TObiektyQZ &katalog()
{
    return *Ksiegozbior.Kolekcja;
}

// Each record takes the next number from NadajNumer and its values by attribute id. The catalogue
// then takes it through the unique_ptr, and the pointer DodajObiekt returns is what the tests load
// into the editor.
TObiektQZ *dodaj(Wartosci wartosci)
{
    auto o = std::make_unique<TObiektQZ>(&katalog());
    o->Numer = katalog().NadajNumer();
    for (const auto &[id, tekst] : wartosci)
        o->UstawWartosc(id, tekst);
    return katalog().DodajObiekt(std::move(o));
}

// A record that is not in the catalogue yet, as the list's new-record command makes it.
std::unique_ptr<TObiektQZ> nowy()
{
    auto o = std::make_unique<TObiektQZ>(&katalog());
    o->Numer = katalog().NadajNumer();
    return o;
}

template <typename T>
T *kontrolka(const char *nazwa)
{
    // A missing control stops the whole run through qFatal rather than failing one row, because
    // callers use the returned pointer without checking it.
    T *znaleziona = FormDKsiazka->findChild<T *>(QString::fromLatin1(nazwa));
    if (!znaleziona)
        qFatal("no control %s", nazwa);
    return znaleziona;
}

// What a control shows, as one text for the tables.
QString pokazane(QWidget *w)
{
    // Memos report their block count, a bar, then the text. A memo holding a\nb\n shows 3|a\nb\n,
    // because the trailing line break opens a third, empty block.
    if (auto *e = qobject_cast<LabelledEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<LabelledCombo *>(w))
        return c->text();
    if (auto *b = qobject_cast<QCheckBox *>(w))
        return b->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]");
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return QString::number(m->document()->blockCount()) + QLatin1Char('|') + m->toPlainText();
    return {};
}

void wpisz(QWidget *w, const QString &tekst)
{
    // Selecting everything first makes the simulated keys replace the old text, as a user typing
    // over a selection would. Memos are set directly, and check boxes are not handled here.
    if (auto *e = qobject_cast<LabelledEdit *>(w)) {
        e->lineEdit()->selectAll();
        QTest::keyClicks(e->lineEdit(), tekst);
    } else if (auto *c = qobject_cast<LabelledCombo *>(w)) {
        c->comboBox()->lineEdit()->selectAll();
        QTest::keyClicks(c->comboBox()->lineEdit(), tekst);
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
        m->setPlainText(tekst);
    }
}

}

// Qt Test calls init before and cleanup after every slot, so each test gets new forms, an empty
// catalogue and fresh prompt and shell records.
class ItemEditorTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<RecordingShell> shell;

private slots:
    void init()
    {
        prompts = std::make_unique<ScriptedPrompts>();
        shell = std::make_unique<RecordingShell>();
        // Clearing the changed flag lets tests such as emptyTitleIsRefused prove that a refused
        // save left the catalogue unmarked.
        katalog().WyczyscObiekty();
        katalog().UstawZmiane(false);
        // The category source returns four fixed entries. The picker lists them, and the category
        // combo holds them until its first opening.
        UstawZrodloKategorii([] { return QStringList{"Powieść", "Poezja", "Dramat", "Reportaż"}; });
        FormSelectOpis = new TFormSelectOpis;
        FormDKsiazka = new TFormDKsiazka;
    }

    void cleanup()
    {
        // The forms are deleted before the category source and the helpers are released, and the
        // globals are nulled so nothing can reach a deleted form.
        delete FormDKsiazka;
        FormDKsiazka = nullptr;
        delete FormSelectOpis;
        FormSelectOpis = nullptr;
        UstawZrodloKategorii({});
        shell.reset();
        prompts.reset();
    }

    void controlsCarryTheirCaptionsAndKinds_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("etykieta");
        QTest::addColumn<bool>("doPrawej");
        QTest::newRow("title") << "Tytul" << "Tytuł" << false;
        QTest::newRow("volume") << "AdvEditTom" << "Tom" << true;
        QTest::newRow("publisher place") << "MiejsceWydania" << "Miejsce wyd." << false;
        QTest::newRow("year") << "RokWydania" << "Rok wydania" << true;
        QTest::newRow("pages") << "LiczbaStron" << "Liczba stron" << true;
        QTest::newRow("own id") << "USERID" << "ID" << false;
        QTest::newRow("price") << "KupnoCena" << "Cena" << true;
        QTest::newRow("valuation") << "Wycena" << "Wycena" << true;
        QTest::newRow("series part") << "SeriaCzesc" << "Część" << true;
        QTest::newRow("sale price is text") << "SprzeCena" << "Cena" << false;
        QTest::newRow("translation language") << "TlumaczenieJezyk" << "Z języka" << false;
        QTest::newRow("source") << "AdvComboBoxZrKategoria" << "Kategoria" << false;
        QTest::newRow("attachments") << "Zalaczniki" << "Załączniki" << false;
    }

    void controlsCarryTheirCaptionsAndKinds()
    {
        QFETCH(QString, nazwa);
        // Every named control here must be a LabelledField carrying the caption.
        auto *pole = FormDKsiazka->findChild<LabelledField *>(nazwa);
        QVERIFY(pole);
        QTEST(pole->caption(), "etykieta");
        // Alignment is checked only for plain edits. Combos such as the source category pass on
        // their caption alone, and their doPrawej column is not used.
        if (auto *edycja = qobject_cast<LabelledEdit *>(pole)) {
            QTEST(bool(edycja->lineEdit()->alignment() & Qt::AlignRight), "doPrawej");
        }
    }

    void formFrame()
    {
        QCOMPARE(FormDKsiazka->windowTitle(), QStringLiteral("Obiekt"));
        // The fixed size 784x562 is also what screenshotOfABook expects from a grab.
        QCOMPARE(FormDKsiazka->size(), QSize(784, 562));
        QVERIFY(FormDKsiazka->windowFlags() & Qt::WindowStaysOnTopHint);
        QTabWidget *strony = FormDKsiazka->PageControl1;
        QCOMPARE(strony->count(), 4);
        QCOMPARE(strony->tabText(0), QStringLiteral("Ogólne"));
        QCOMPARE(strony->tabText(1), QStringLiteral("Inne"));
        QCOMPARE(strony->tabText(2), QStringLiteral("Opis"));
        QCOMPARE(strony->tabText(3), QStringLiteral("Dokumenty/ Strony WWW"));
        QCOMPARE(FormDKsiazka->SpeedButtonPrev->toolTip(), QStringLiteral("Poprzednia pozycja"));
        QCOMPARE(FormDKsiazka->SpeedButtonNext->toolTip(), QStringLiteral("Następna pozycja"));
        QCOMPARE(FormDKsiazka->SpeedButtonSzukaj->focusPolicy(), Qt::NoFocus);
        QVERIFY(FormDKsiazka->BitBtnZapisz->font().bold());
        QCOMPARE(kontrolka<LabelledCombo>("ocena")->items(),
                 QStringList({"Brak", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        QVERIFY(!kontrolka<LabelledCombo>("ocena")->isEditable());
        QCOMPARE(kontrolka<LabelledCombo>("Oprawa")->items(),
                 QStringList({"Szyta", "Twarda", "Miękka", "Broszura", "Reprint", "Inna"}));
        QVERIFY(kontrolka<LabelledCombo>("Oprawa")->isEditable());
        // The four date fields share one tooltip naming the three accepted partial-date shapes.
        for (const char *data : {"KupnoData", "WypData", "PozData", "SprzeData"})
            QCOMPARE(kontrolka<LabelledEdit>(data)->lineEdit()->toolTip(),
                     QStringLiteral("Podaj datę w formacie dd-mm-rrrr, mm-rrrr lub rrrr"));
    }

    // Every control writes the attribute it stands for, and only the two unshown attributes are left alone.
    void everyControlWritesItsAttribute()
    {
        // Attributes 33 and 45 are preloaded because no control in the table writes them, so their
        // values must come through the save untouched.
        TObiektQZ *ksiazka = dodaj({{33, "01-02-2003"}, {45, "1"}});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        struct Pole {
            const char *nazwa;
            int id;
            QString wpisany;
            QString zapisany;
        };
        const std::vector<Pole> pola = {
            {"Tytul", 2, "t2", "t2"}, {"AdvEditTom", 340, "t340", "t340"}, {"AdvEditPodtytul", 310, "t310", "t310"},
            {"TytulOrg", 3, "t3", "t3"}, {"Autor", 4, "t4", "t4"}, {"Redakcja", 6, "t6", "t6"},
            {"Kategoria", 7, "t7", "t7"}, {"podkategoria", 37, "t37", "t37"}, {"Wydawca", 8, "t8", "t8"},
            {"MiejsceWydania", 38, "t38", "t38"}, {"Drukarnia", 44, "t44", "t44"}, {"RokWydania", 9, "t9", "t9"},
            {"Edycja", 13, "t13", "t13"}, {"LiczbaStron", 14, "t14", "t14"}, {"Jezyk", 15, "t15", "t15"},
            {"Oprawa", 35, "t35", "t35"}, {"Isbn", 5, "t5", "t5"}, {"ean", 43, "t43", "t43"},
            {"USERID", 1, "t1", "t1"}, {"NaStanie", 41, "", "1"}, {"ocena", 36, "", "3"},
            {"przeczytana", 28, "", "1"}, {"polecam", 29, "", "1"}, {"Miejsce", 40, "t40", "t40"},
            {"Pokoj", 17, "t17", "t17"}, {"Regal", 18, "t18", "t18"}, {"Polka", 19, "t19", "t19"},
            {"KupnoMiejsce", 39, "t39", "t39"}, {"KupnoData", 16, "t16", "t16"}, {"KupnoCena", 34, "1,23", "123"},
            {"Wycena", 42, "4,56", "456"}, {"SeriaNazwa", 10, "t10", "t10"}, {"SeriaCzesc", 11, "t11", "t11"},
            {"SeriaNumer", 12, "t12", "t12"}, {"TlumaczenieJezyk", 100, "t100", "t100"},
            {"TlumaczenieAutor", 21, "t21", "t21"}, {"WypData", 22, "t22", "t22"}, {"WypKomu", 23, "t23", "t23"},
            {"PozData", 25, "t25", "t25"}, {"PozOdKogo", 24, "t24", "t24"}, {"SprzeData", 200, "t200", "t200"},
            {"SprzeMiejsce", 201, "t201", "t201"}, {"SprzeCena", 202, "t202", "t202"},
            {"uszkodzona", 30, "", "1"}, {"prezent", 26, "", "1"}, {"uzywana", 27, "", "1"},
            {"AdvComboBoxZrKategoria", 320, "t320", "t320"}, {"AdvEditZrOpis", 330, "t330", "t330"},
            {"Zalaczniki", 300, "t300", "t300"}, {"Memo1", 31, "t31", "t31"}, {"Memo2", 32, "t32", "t32"},
        };
        // The count guards the table against a dropped row: 51 controls, each paired with the
        // attribute it must write.
        QCOMPARE(pola.size(), size_t(51));
        for (const Pole &pole : pola) {
            QWidget *w = kontrolka<QWidget>(pole.nazwa);
            // Check boxes go from unchecked to checked and store 1. The rating is set to index 3,
            // which stores 3 because index 0 is Brak. Money typed as 1,23 is stored in hundredths
            // as 123, and 4,56 as 456.
            if (auto *wybor = qobject_cast<QCheckBox *>(w))
                wybor->click();
            else if (pole.id == 36)
                qobject_cast<LabelledCombo *>(w)->comboBox()->setCurrentIndex(3);
            else
                wpisz(w, pole.wpisany);
        }
        // Typing into every control must mark the form edited, and the save must clear that mark
        // while marking the catalogue changed.
        QVERIFY(FormDKsiazka->SaZmiany());
        QVERIFY(FormDKsiazka->ZapiszDane(false));
        for (const Pole &pole : pola)
            QCOMPARE(ksiazka->PobierzWartosc(pole.id), pole.zapisany);
        QCOMPARE(ksiazka->PobierzWartosc(33), QStringLiteral("01-02-2003"));
        QCOMPARE(ksiazka->PobierzWartosc(45), QStringLiteral("1"));
        QVERIFY(katalog().CzyZmieniona());
        QVERIFY(!FormDKsiazka->SaZmiany());
    }

    void valueEncodings_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("zapisany");
        QTest::addColumn<QString>("pokazany");
        QTest::addColumn<QString>("poZapisie");
        // An empty rating shows Brak and is saved as 0. Text that is not a rating from 1 to 10,
        // such as dobra, 15 or -1, also shows Brak, yet it is written back exactly as stored.
        QTest::newRow("rating empty") << "ocena" << 36 << "" << "Brak" << "0";
        QTest::newRow("rating 7") << "ocena" << 36 << "7" << "7" << "7";
        QTest::newRow("rating 10") << "ocena" << 36 << "10" << "10" << "10";
        QTest::newRow("rating unreadable kept") << "ocena" << 36 << "dobra" << "Brak" << "dobra";
        QTest::newRow("rating past the list kept") << "ocena" << 36 << "15" << "Brak" << "15";
        QTest::newRow("rating negative kept") << "ocena" << 36 << "-1" << "Brak" << "-1";
        // Money is held as whole hundredths: 1250 shows 12,50, and 2147483647, the largest 32-bit
        // int, shows 21474836,47. Text that does not parse as a 32-bit integer, such as 12.50 or
        // 99999999999, shows 0,00 but is saved back unchanged.
        QTest::newRow("money hundredths") << "KupnoCena" << 34 << "1250" << "12,50" << "1250";
        QTest::newRow("money empty") << "KupnoCena" << 34 << "" << "0,00" << "0";
        QTest::newRow("money negative") << "Wycena" << 42 << "-5" << "-0,05" << "-5";
        QTest::newRow("money largest") << "Wycena" << 42 << "2147483647" << "21474836,47" << "2147483647";
        QTest::newRow("money with a point kept") << "KupnoCena" << 34 << "12.50" << "0,00" << "12.50";
        QTest::newRow("money past 32 bits kept") << "Wycena" << 42 << "99999999999" << "0,00" << "99999999999";
        // Only the text 1 counts as checked. T shows unchecked and is saved as empty.
        QTest::newRow("yes") << "przeczytana" << 28 << "1" << "[x]" << "1";
        QTest::newRow("no") << "przeczytana" << 28 << "" << "[ ]" << "";
        QTest::newRow("other text is no") << "NaStanie" << 41 << "T" << "[ ]" << "";
        // Memos display LF line breaks and store CRLF, so a\nb\n is saved as a\r\nb\r\n, while
        // a\r\nb keeps its CRLF. Surrounding blanks stay.
        QTest::newRow("memo LF") << "Memo1" << 31 << "a\nb\n" << "3|a\nb\n" << "a\r\nb\r\n";
        QTest::newRow("memo CR LF") << "Memo2" << 32 << "a\r\nb" << "2|a\nb" << "a\r\nb";
        QTest::newRow("memo one line") << "Memo1" << 31 << "  tekst " << "1|  tekst " << "  tekst ";
        QTest::newRow("memo keeps hard blanks") << "Memo1" << 31 << "a\u00a0b" << "1|a b" << "a\u00a0b";
        // Free-text fields keep blanks, words in a year, a price with a currency and a date that
        // does not parse, exactly as written.
        QTest::newRow("text untrimmed") << "AdvEditPodtytul" << 310 << "  x  " << "  x  " << "  x  ";
        QTest::newRow("sale price as text") << "SprzeCena" << 202 << "12,5 zł" << "12,5 zł" << "12,5 zł";
        QTest::newRow("year as text") << "RokWydania" << 9 << "ok. 1900" << "ok. 1900" << "ok. 1900";
        QTest::newRow("partial date as typed") << "KupnoData" << 16 << "13-2020" << "13-2020" << "13-2020";
    }

    void valueEncodings()
    {
        QFETCH(QString, nazwa);
        QFETCH(int, id);
        QFETCH(QString, zapisany);
        TObiektQZ *ksiazka = dodaj({{2, "Lalka"}, {id, zapisany}});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        QWidget *w = FormDKsiazka->findChild<QWidget *>(nazwa);
        QTEST(pokazane(w), "pokazany");
        // Loading must not count as an edit. An unrelated title change then drives a save that
        // also writes back the field under test.
        QVERIFY(!FormDKsiazka->SaZmiany());
        FormDKsiazka->Tytul->setText(QStringLiteral("Lalka 2"));
        QVERIFY(FormDKsiazka->ZapiszDane(false));
        QTEST(ksiazka->PobierzWartosc(id), "poZapisie");
    }

    void typedMoney_data()
    {
        QTest::addColumn<QString>("wpisany");
        QTest::addColumn<QString>("zapisany");
        QTest::addColumn<QString>("poWyjsciu");
        // The typed text is stored as hundredths, and leaving the field reformats it to two
        // decimals: 12,5 gives 1250 and shows 12,50, and 7 gives 700.
        QTest::newRow("rounded up") << "0,29" << "29" << "0,29";
        QTest::newRow("two decimals") << "19,99" << "1999" << "19,99";
        QTest::newRow("one decimal") << "12,5" << "1250" << "12,50";
        QTest::newRow("point as separator") << "0.57" << "57" << "0,57";
        QTest::newRow("whole") << "7" << "700" << "7,00";
        QTest::newRow("largest") << "21474836,47" << "2147483647" << "21474836,47";
        // The last key of 21474836,48 is refused, leaving 21474836,4, which is stored as
        // 2147483640. A third decimal is refused in the same way, so 1,239 becomes 1,23.
        QTest::newRow("past the range cannot be typed") << "21474836,48" << "2147483640" << "21474836,40";
        QTest::newRow("third decimal cannot be typed") << "1,239" << "123" << "1,23";
        QTest::newRow("negative") << "-3,1" << "-310" << "-3,10";
        // An emptied field, or one where only letters were tried, saves 0 and shows 0,00 after
        // focus leaves.
        QTest::newRow("emptied") << "" << "0" << "0,00";
        QTest::newRow("letters cannot be typed") << "ab" << "0" << "0,00";
    }

    void typedMoney()
    {
        QFETCH(QString, wpisany);
        QFETCH(QString, poWyjsciu);
        // The stored text cannot be read; typing replaces it.
        TObiektQZ *ksiazka = dodaj({{2, "Lalka"}, {34, "nieczytelna"}});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        LabelledEdit *cena = FormDKsiazka->KupnoCena;
        // Select all and Delete first, so the typed keys start from an empty field whatever the
        // unreadable stored text was.
        cena->lineEdit()->selectAll();
        QTest::keyClick(cena->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(cena->lineEdit(), wpisany);
        // A synthetic focus-out is sent instead of moving focus, so the reformatting happens
        // without showing the window.
        QFocusEvent wyjscie(QEvent::FocusOut);
        QCoreApplication::sendEvent(cena->lineEdit(), &wyjscie);
        QCOMPARE(cena->text(), poWyjsciu);
        QVERIFY(FormDKsiazka->SaZmiany());
        QVERIFY(FormDKsiazka->ZapiszDane(false));
        QTEST(ksiazka->PobierzWartosc(34), "zapisany");
    }

    void loadingMarksNothingAndEditsDo()
    {
        TObiektQZ *ksiazka = dodaj({{2, "Lalka"}, {16, "2020"}, {36, "3"}});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        // The record's title goes to PanelTytul, while the window title stays the program name.
        QCOMPARE(FormDKsiazka->windowTitle(), QStringLiteral("Shelvio"));
        QCOMPARE(FormDKsiazka->PanelTytul->text(), QStringLiteral("Lalka"));
        QVERIFY(!FormDKsiazka->SaZmiany());
        QVERIFY(!FormDKsiazka->BitBtnZapisz->isEnabled());
        QVERIFY(!FormDKsiazka->BitBtnWyczysc->isEnabled());

        // A single typed key updates the title panel at once and enables both save and restore.
        QTest::keyClicks(FormDKsiazka->Tytul->lineEdit(), QStringLiteral("!"));
        QCOMPARE(FormDKsiazka->PanelTytul->text(), QStringLiteral("Lalka!"));
        QVERIFY(FormDKsiazka->SaZmiany());
        QVERIFY(FormDKsiazka->BitBtnZapisz->isEnabled());
        QVERIFY(FormDKsiazka->BitBtnWyczysc->isEnabled());

        // Each edit starts from a fresh load of the same record, so a mark left by the previous
        // edit cannot make the next check pass.
        const auto zmianaOznaczona = [&](const std::function<void()> &edycja) {
            FormDKsiazka->WczytajObiekt(ksiazka, false);
            edycja();
            return FormDKsiazka->SaZmiany();
        };
        QVERIFY(zmianaOznaczona([] { FormDKsiazka->uzywana->click(); }));
        QVERIFY(zmianaOznaczona([] { QTest::keyClicks(FormDKsiazka->KupnoData->lineEdit(), "x"); }));
        QVERIFY(zmianaOznaczona([] { FormDKsiazka->ocena->comboBox()->setCurrentIndex(5); }));
        QVERIFY(zmianaOznaczona([] { QTest::keyClicks(FormDKsiazka->Memo2, "x"); }));
        QVERIFY(zmianaOznaczona([] { QTest::keyClicks(FormDKsiazka->Autor->comboBox()->lineEdit(), "x"); }));
    }

    void partialDatesShowTheirCheck_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("poprawna");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("year") << "1999" << true;
        QTest::newRow("month") << "03-1999" << true;
        QTest::newRow("day") << "31-03-1999" << true;
        QTest::newRow("no month 13") << "13-1999" << false;
        QTest::newRow("words") << "wczoraj" << false;
    }

    void partialDatesShowTheirCheck()
    {
        QFETCH(QString, data);
        QFETCH(bool, poprawna);
        for (LabelledEdit *pole : {FormDKsiazka->KupnoData, FormDKsiazka->WypData, FormDKsiazka->PozData,
                                   FormDKsiazka->SprzeData}) {
            // setText alone must rerun the check. Invalid dates turn the text red, while valid and
            // empty ones do not.
            pole->setText(data);
            QCOMPARE(pole->isValueValid(), poprawna);
            const QColor tekst = pole->lineEdit()->palette().color(QPalette::Text);
            QCOMPARE(tekst == QColor(Qt::red), !poprawna);
        }
    }

    void titleOfBlanksIsSaved()
    {
        TObiektQZ *ksiazka = dodaj({{2, "Lalka"}});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        // Blanks count as a title, and only an empty title is refused. The three blanks are stored
        // untrimmed.
        FormDKsiazka->Tytul->setText(QStringLiteral("   "));
        QVERIFY(FormDKsiazka->ZapiszDane(true));
        QCOMPARE(ksiazka->PobierzWartosc(2), QStringLiteral("   "));
        QVERIFY(!FormDKsiazka->SaZmiany());
    }

    void dropDownsOfferTheCatalogueValues()
    {
        // Authors are split at semicolons and trimmed, and the offered list is sorted. The second
        // record's lowercase lem adds no second entry beside Lem.
        dodaj({{2, "A"}, {4, "Lem; Prus"}, {7, "Fantastyka"}});
        dodaj({{2, "B"}, {4, "lem"}, {7, "Powieść;  Klasyka"}});
        TObiektQZ *ksiazka = dodaj({{2, "C"}, {4, "Mickiewicz"}});
        // The loaded record is hidden, yet its author Mickiewicz is in the list.
        ksiazka->UstawWidocznosc(0);
        FormDKsiazka->WczytajObiekt(ksiazka, false);

        LabelledCombo *autor = FormDKsiazka->Autor;
        // The list is filled when it opens, and filling it does not count as an edit.
        autor->comboBox()->showPopup();
        QCOMPARE(autor->items(), QStringList({"Lem", "Mickiewicz", "Prus"}));
        QCOMPARE(autor->text(), QStringLiteral("Mickiewicz"));
        autor->comboBox()->hidePopup();
        QVERIFY(!FormDKsiazka->SaZmiany());

        // The typed text stays; a value added since the last opening is offered.
        autor->comboBox()->lineEdit()->selectAll();
        // The typed prefix must survive the refill on the next opening, and the author added after
        // the first opening appears in the refilled list.
        QTest::keyClicks(autor->comboBox()->lineEdit(), QStringLiteral("Sienk"));
        dodaj({{2, "D"}, {4, "Sienkiewicz"}});
        autor->comboBox()->showPopup();
        QCOMPARE(autor->items(), QStringList({"Lem", "Mickiewicz", "Prus", "Sienkiewicz"}));
        QCOMPARE(autor->text(), QStringLiteral("Sienk"));
        autor->comboBox()->hidePopup();

        // The category list holds the dictionary until its first opening.
        LabelledCombo *kategoria = FormDKsiazka->Kategoria;
        QCOMPARE(kategoria->items(), QStringList({"Powieść", "Poezja", "Dramat", "Reportaż"}));
        kategoria->comboBox()->showPopup();
        // On first opening the category list is rebuilt from catalogue values split at semicolons,
        // replacing the dictionary. The value with a doubled blank after its semicolon still
        // yields a trimmed second entry.
        QCOMPARE(kategoria->items(), QStringList({"Fantastyka", "Klasyka", "Powieść"}));
        kategoria->comboBox()->hidePopup();

        // The binding keeps its fixed list.
        FormDKsiazka->Oprawa->comboBox()->showPopup();
        QCOMPARE(FormDKsiazka->Oprawa->items().size(), 6);
        FormDKsiazka->Oprawa->comboBox()->hidePopup();
    }

    void sixteenDropDownsEachWithItsAttribute()
    {
        const std::vector<std::pair<const char *, int>> listy = {
            {"Autor", 4}, {"Redakcja", 6}, {"Kategoria", 7}, {"podkategoria", 37}, {"Wydawca", 8},
            {"MiejsceWydania", 38}, {"Drukarnia", 44}, {"Jezyk", 15}, {"Miejsce", 40}, {"Pokoj", 17},
            {"KupnoMiejsce", 39}, {"SeriaNazwa", 10}, {"TlumaczenieJezyk", 100}, {"TlumaczenieAutor", 21},
            {"SprzeMiejsce", 201}, {"AdvComboBoxZrKategoria", 320},
        };
        // Each attribute gets one record holding w followed by its id, so a list showing any other
        // value reveals a combo bound to the wrong attribute.
        for (const auto &[nazwa, id] : listy)
            dodaj({{2, "x"}, {id, QStringLiteral("w%1").arg(id)}});
        TObiektQZ *ksiazka = dodaj({{2, "Lalka"}});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        for (const auto &[nazwa, id] : listy) {
            LabelledCombo *lista = kontrolka<LabelledCombo>(nazwa);
            lista->comboBox()->showPopup();
            QCOMPARE(lista->items(), QStringList{QStringLiteral("w%1").arg(id)});
            // The loaded record has none of these values, so each combo stays empty after opening
            // and the form stays unmarked.
            QCOMPARE(lista->text(), QString());
            lista->comboBox()->hidePopup();
        }
        QVERIFY(!FormDKsiazka->SaZmiany());
    }

    void previousAndNextFollowTheFilterPassingRecords()
    {
        TObiektQZ *a = dodaj({{2, "A"}});
        TObiektQZ *b = dodaj({{2, "B"}});
        TObiektQZ *c = dodaj({{2, "C"}});
        TObiektQZ *d = dodaj({{2, "D"}});
        // B is hidden, so Next from A lands on C, two Prev clicks from D return to A, and at D a
        // disabled Next click changes nothing.
        b->UstawWidocznosc(0);

        FormDKsiazka->WczytajObiekt(a, false);
        QVERIFY(!FormDKsiazka->SpeedButtonPrev->isEnabled());
        QVERIFY(FormDKsiazka->SpeedButtonNext->isEnabled());

        FormDKsiazka->SpeedButtonNext->click();
        QCOMPARE(FormDKsiazka->Edytowany(), c);
        QCOMPARE(FormDKsiazka->Tytul->text(), QStringLiteral("C"));
        QVERIFY(FormDKsiazka->SpeedButtonPrev->isEnabled());
        QVERIFY(FormDKsiazka->SpeedButtonNext->isEnabled());

        FormDKsiazka->SpeedButtonNext->click();
        QCOMPARE(FormDKsiazka->Edytowany(), d);
        QVERIFY(!FormDKsiazka->SpeedButtonNext->isEnabled());
        FormDKsiazka->SpeedButtonNext->click();
        QCOMPARE(FormDKsiazka->Edytowany(), d);

        FormDKsiazka->SpeedButtonPrev->click();
        FormDKsiazka->SpeedButtonPrev->click();
        QCOMPARE(FormDKsiazka->Edytowany(), a);
        QVERIFY(!FormDKsiazka->SaZmiany());

        // A hidden record being edited still has its visible neighbours.
        FormDKsiazka->WczytajObiekt(b, false);
        // B sits between A and C in catalogue order, so both buttons stay enabled while it is
        // edited.
        QVERIFY(FormDKsiazka->SpeedButtonPrev->isEnabled());
        QVERIFY(FormDKsiazka->SpeedButtonNext->isEnabled());
    }

    void noNeighboursForANewRecordOrASingleVisibleOne()
    {
        TObiektQZ *a = dodaj({{2, "A"}});
        // With B hidden, A is the only visible record and has nowhere to go.
        dodaj({{2, "B"}})->UstawWidocznosc(0);
        FormDKsiazka->WczytajObiekt(a, false);
        QVERIFY(!FormDKsiazka->SpeedButtonPrev->isEnabled());
        QVERIFY(!FormDKsiazka->SpeedButtonNext->isEnabled());

        dodaj({{2, "C"}});
        auto rekord = nowy();
        // A new record is not in the catalogue, so it has no neighbours even with C visible.
        FormDKsiazka->WczytajObiekt(rekord.get(), true);
        QVERIFY(!FormDKsiazka->SpeedButtonPrev->isEnabled());
        QVERIFY(!FormDKsiazka->SpeedButtonNext->isEnabled());
    }

    void categoryChoiceJoinsTheSelectedEntries_data()
    {
        QTest::addColumn<QList<int>>("zaznaczone");
        QTest::addColumn<QString>("kategoria");
        // Entries are joined with "; " in list order, not in selection order: rows 3, 0 and 2 give
        // Powieść; Dramat; Reportaż. Selecting none empties the category.
        QTest::newRow("three") << QList<int>{3, 0, 2} << "Powieść; Dramat; Reportaż";
        QTest::newRow("one") << QList<int>{1} << "Poezja";
        QTest::newRow("none empties") << QList<int>{} << "";
    }

    void categoryChoiceJoinsTheSelectedEntries()
    {
        QFETCH(QList<int>, zaznaczone);
        TObiektQZ *ksiazka = dodaj({{2, "Lalka"}, {7, "Stara"}});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        int liczba = 0;
        bool bezZaznaczenia = false;
        // The callback runs while the picker is open. It records that the list holds the four
        // dictionary entries with none preselected, although the current category is Stara.
        prompts->expectDialog(QStringLiteral("FormSelectOpis"), [&](QDialog &) {
            liczba = FormSelectOpis->ListBox1->count();
            bezZaznaczenia = FormSelectOpis->ListBox1->selectedItems().isEmpty();
            for (int i : zaznaczone)
                FormSelectOpis->ListBox1->item(i)->setSelected(true);
            FormSelectOpis->Button1->click();
        });
        FormDKsiazka->SpeedButton1->click();
        QCOMPARE(liczba, 4);
        QVERIFY(bezZaznaczenia);
        QVERIFY(FormSelectOpis->Zatwierdzono);
        QTEST(FormDKsiazka->Kategoria->text(), "kategoria");
        QVERIFY(FormDKsiazka->SaZmiany());
    }

    void categoryChoiceClosedLeavesTheCategory()
    {
        TObiektQZ *ksiazka = dodaj({{2, "Lalka"}, {7, "Stara"}});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        // Closing the picker without Button1 discards the selection: Zatwierdzono stays false and
        // the category and the edit mark stay as they were.
        prompts->expectDialog(QStringLiteral("FormSelectOpis"), [](QDialog &okno) {
            FormSelectOpis->ListBox1->item(0)->setSelected(true);
            okno.close();
        });
        FormDKsiazka->SpeedButton1->click();
        QVERIFY(!FormSelectOpis->Zatwierdzono);
        QCOMPARE(FormDKsiazka->Kategoria->text(), QStringLiteral("Stara"));
        QVERIFY(!FormDKsiazka->SaZmiany());
    }

    void categoryChoiceIsCutAt3000Characters()
    {
        // Two 1500-character entries and an empty one, joined with "; ", come to 1500+2+0+2+1500 =
        // 3004 characters. The result is cut to exactly 3000.
        const QString dluga(1500, QLatin1Char('x'));
        UstawZrodloKategorii([dluga] { return QStringList{dluga, QString(), dluga}; });
        FormSelectOpis->Przygotuj();
        for (int i = 0; i < 3; ++i)
            FormSelectOpis->ListBox1->item(i)->setSelected(true);
        const QString wybrane = FormSelectOpis->Wybrane();
        QCOMPARE(wybrane.size(), 3000);
        QVERIFY(wybrane.startsWith(dluga + QStringLiteral("; ; ")));

        // Never inside a surrogate pair: an emoji that would be cut in half is left out whole.
        const QString emoji = QStringLiteral("📚");
        // With 2998 x's the first emoji fills units 2999 and 3000 and is kept. With 2999 x's it
        // would end at unit 3001, so it goes whole.
        for (const qsizetype przed : {2998, 2999}) {
            const QString wpis = QString(przed, QLatin1Char('x')) + emoji + emoji;
            UstawZrodloKategorii([wpis] { return QStringList{wpis}; });
            FormSelectOpis->Przygotuj();
            FormSelectOpis->ListBox1->item(0)->setSelected(true);
            QCOMPARE(FormSelectOpis->Wybrane(), QString(przed, QLatin1Char('x')) + (przed == 2998 ? emoji : QString()));
        }
    }

    void webSearchAddress_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("zapytanie");
        // Only letters, digits and - _ . ~ pass. Everything else, Polish letters included as UTF-8
        // bytes, is percent-encoded, so the text stays inside the quoted q value.
        QTest::newRow("comma and blanks") << "Lalka, tom 2" << "Lalka%2C%20tom%202";
        QTest::newRow("Polish letters and ampersand")
            << "Żółw & zając" << "%C5%BB%C3%B3%C5%82w%20%26%20zaj%C4%85c";
        QTest::newRow("query keys cannot be added") << "a&q=b#c" << "a%26q%3Db%23c";
        QTest::newRow("quotes cannot end the value") << "\"x\" +y" << "%22x%22%20%2By";
        QTest::newRow("path and percent") << "C++/100%?" << "C%2B%2B%2F100%25%3F";
        QTest::newRow("line break") << "a\r\nb" << "a%0D%0Ab";
        QTest::newRow("unreserved kept") << "A-z_0.9~" << "A-z_0.9~";
    }

    void webSearchAddress()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, zapytanie);
        QCOMPARE(TFormDKsiazka::AdresWyszukiwania(tekst),
                 QStringLiteral("http://www.google.com/search?q=\"") + zapytanie + QLatin1Char('"'));
    }

    void enterMovesTheFocusExceptInMemos()
    {
        TObiektQZ *ksiazka = dodaj({{2, "Lalka"}});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        FormDKsiazka->PageControl1->setCurrentWidget(FormDKsiazka->TabSheetOgolne);
        FormDKsiazka->show();
        // Focus checks need an active window. On loading, focus starts in the title's line edit.
        QVERIFY(QTest::qWaitForWindowActive(FormDKsiazka));
        QCOMPARE(FormDKsiazka->focusWidget(), FormDKsiazka->Tytul->lineEdit());

        // Return in an edit or combo moves focus to the next control in the general tab's order,
        // here from the title to the volume and from the author to the editor combo.
        QTest::keyClick(FormDKsiazka->Tytul->lineEdit(), Qt::Key_Return);
        QCOMPARE(FormDKsiazka->focusWidget(), FormDKsiazka->AdvEditTom->lineEdit());

        FormDKsiazka->Autor->setFocus();
        QTest::keyClick(FormDKsiazka->focusWidget(), Qt::Key_Return);
        QCOMPARE(FormDKsiazka->focusWidget(), FormDKsiazka->Redakcja->comboBox());

        FormDKsiazka->NaStanie->setFocus();
        // Enter on a check box moves focus on without toggling it, and Return on the rating list
        // moves past it.
        QTest::keyClick(FormDKsiazka->NaStanie, Qt::Key_Enter);
        QVERIFY(FormDKsiazka->focusWidget() != FormDKsiazka->NaStanie);
        QVERIFY(!FormDKsiazka->NaStanie->isChecked());

        FormDKsiazka->ocena->setFocus();
        QTest::keyClick(FormDKsiazka->focusWidget(), Qt::Key_Return);
        QVERIFY(FormDKsiazka->focusWidget() != FormDKsiazka->ocena->comboBox());

        FormDKsiazka->PageControl1->setCurrentWidget(FormDKsiazka->TabSheetOpis);
        FormDKsiazka->Memo1->setFocus();
        // In a memo Return inserts a line break and keeps the focus.
        QTest::keyClicks(FormDKsiazka->Memo1, QStringLiteral("a"));
        QTest::keyClick(FormDKsiazka->Memo1, Qt::Key_Return);
        QTest::keyClicks(FormDKsiazka->Memo1, QStringLiteral("b"));
        QCOMPARE(FormDKsiazka->focusWidget(), FormDKsiazka->Memo1);
        QCOMPARE(FormDKsiazka->Memo1->toPlainText(), QStringLiteral("a\nb"));
        FormDKsiazka->PageControl1->setCurrentWidget(FormDKsiazka->TabSheetOgolne);
        FormDKsiazka->hide();
    }

    // Closing by "Zamknij", Esc or the window's close button, for new and existing records.
    void closeMatrix_data()
    {
        QTest::addColumn<bool>("nowyRekord");
        QTest::addColumn<bool>("edytowany");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<QString>("sposob");
        QTest::addColumn<bool>("otwarty");
        QTest::addColumn<int>("wynik");
        QTest::addColumn<QString>("zapisanyAutor");
        // Results use QDialog codes. -1 marks rows where the editor stays open, and for those rows
        // the result is not compared.
        const int brak = QMessageBox::NoButton;
        const int tak = QMessageBox::Yes;
        const int nie = QMessageBox::No;
        const int anuluj = QMessageBox::Cancel;
        const int ok = QDialog::Accepted;
        const int cancel = QDialog::Rejected;
        QTest::newRow("existing clean") << false << false << QString() << brak << "button" << false << cancel << "Prus";
        QTest::newRow("existing edited, yes") << false << true << QString() << tak << "escape" << false << cancel
                                              << "Orzeszkowa";
        QTest::newRow("existing edited, no") << false << true << QString() << nie << "title bar" << false << cancel
                                             << "Prus";
        QTest::newRow("existing edited, cancel") << false << true << QString() << anuluj << "button" << true << -1
                                                 << "Prus";
        // Answering yes with an empty title shows the title message and keeps the editor open,
        // with nothing saved, for existing and new records alike.
        QTest::newRow("existing, yes with empty title") << false << true << "" << tak << "escape" << true << -1
                                                        << "Prus";
        QTest::newRow("new clean") << true << false << QString() << brak << "title bar" << false << cancel << "";
        // Only a new record saved on closing ends with Accepted. An existing record closes with
        // Rejected even after a yes saved its author.
        QTest::newRow("new edited, yes") << true << true << "Nad Niemnem" << tak << "button" << false << ok
                                         << "Orzeszkowa";
        QTest::newRow("new edited, no") << true << true << "Nad Niemnem" << nie << "escape" << false << cancel << "";
        QTest::newRow("new edited, cancel") << true << true << "Nad Niemnem" << anuluj << "title bar" << true << -1
                                            << "";
        QTest::newRow("new, yes with empty title") << true << true << QString() << tak << "button" << true << -1
                                                   << "";
    }

    void closeMatrix()
    {
        QFETCH(bool, nowyRekord);
        QFETCH(bool, edytowany);
        QFETCH(QString, tytul);
        QFETCH(int, odpowiedz);
        QFETCH(QString, sposob);
        QFETCH(bool, otwarty);
        QFETCH(int, wynik);

        // The new record is owned here, and the editor gets only its raw pointer, so its values
        // can be read after the editor closes.
        std::unique_ptr<TObiektQZ> nowa = nowyRekord ? nowy() : nullptr;
        TObiektQZ *ksiazka = nowyRekord ? nowa.get() : dodaj({{2, "Lalka"}, {4, "Prus"}});
        FormDKsiazka->WczytajObiekt(ksiazka, nowyRekord);
        FormDKsiazka->show();
        // A null title leaves the loaded one. An empty QString clears it, which is how the rows
        // that test an empty title differ from the rest.
        if (!tytul.isNull())
            FormDKsiazka->Tytul->setText(tytul);
        if (edytowany)
            FormDKsiazka->Autor->setText(QStringLiteral("Orzeszkowa"));
        if (odpowiedz != QMessageBox::NoButton)
            prompts->expectQuestion(QStringLiteral("Czy zapisać dane?"), QMessageBox::StandardButton(odpowiedz));
        const bool pustyTytul = FormDKsiazka->Tytul->text().isEmpty();
        // The title message is queued only when a yes will meet an empty title, after the save
        // question is queued.
        if (odpowiedz == QMessageBox::Yes && pustyTytul)
            prompts->expectMessage(QStringLiteral("Pole tytuł musi być wypełnione!"));

        // "button" clicks Zamknij, "escape" sends Esc to the form, and any other value closes
        // through the window's own close.
        if (sposob == QLatin1String("button"))
            FormDKsiazka->BitBtnZamknij->click();
        else if (sposob == QLatin1String("escape"))
            QTest::keyClick(FormDKsiazka, Qt::Key_Escape);
        else
            FormDKsiazka->close();

        QCOMPARE(FormDKsiazka->isVisible(), otwarty);
        if (!otwarty)
            QCOMPARE(FormDKsiazka->result(), wynik);
        QTEST(ksiazka->PobierzWartosc(4), "zapisanyAutor");
        // Every question that was shown must carry the title Uwaga.
        for (const QString &tytulPytania : std::as_const(prompts->questionTitles))
            QCOMPARE(tytulPytania, QStringLiteral("Uwaga"));
        FormDKsiazka->hide();
    }

    void saveClosesANewRecordOnly()
    {
        auto nowa = nowy();
        FormDKsiazka->WczytajObiekt(nowa.get(), true);
        FormDKsiazka->show();
        FormDKsiazka->Tytul->setText(QStringLiteral("Nad Niemnem"));
        // Saving a new record closes the editor with Accepted.
        FormDKsiazka->BitBtnZapisz->click();
        QVERIFY(!FormDKsiazka->isVisible());
        QCOMPARE(FormDKsiazka->result(), int(QDialog::Accepted));
        QCOMPARE(nowa->PobierzWartosc(2), QStringLiteral("Nad Niemnem"));

        TObiektQZ *ksiazka = dodaj({{2, "Lalka"}});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        FormDKsiazka->show();
        FormDKsiazka->Tytul->setText(QStringLiteral("Lalka, tom 1"));
        FormDKsiazka->BitBtnZapisz->click();
        // Saving an existing record keeps the editor open, disables save and restore, and marks
        // the catalogue changed.
        QVERIFY(FormDKsiazka->isVisible());
        QCOMPARE(ksiazka->PobierzWartosc(2), QStringLiteral("Lalka, tom 1"));
        QVERIFY(!FormDKsiazka->BitBtnZapisz->isEnabled());
        QVERIFY(!FormDKsiazka->BitBtnWyczysc->isEnabled());
        QVERIFY(katalog().CzyZmieniona());
        FormDKsiazka->hide();
    }

    void emptyTitleIsRefused()
    {
        TObiektQZ *ksiazka = dodaj({{2, "Lalka"}, {4, "Prus"}});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        FormDKsiazka->show();
        QVERIFY(QTest::qWaitForWindowActive(FormDKsiazka));
        // Starting on another tab, with focus in the series field, shows that the refusal switches
        // to the general tab and puts focus in the title.
        FormDKsiazka->PageControl1->setCurrentWidget(FormDKsiazka->TabSheetInne);
        FormDKsiazka->Tytul->setText(QString());
        FormDKsiazka->Autor->setText(QStringLiteral("Orzeszkowa"));
        FormDKsiazka->SeriaNazwa->setFocus();
        prompts->expectMessage(QStringLiteral("Pole tytuł musi być wypełnione!"));
        FormDKsiazka->BitBtnZapisz->click();
        QCOMPARE(FormDKsiazka->PageControl1->currentWidget(), FormDKsiazka->TabSheetOgolne);
        QCOMPARE(FormDKsiazka->focusWidget(), FormDKsiazka->Tytul->lineEdit());
        QVERIFY(FormDKsiazka->isVisible());
        // Neither edit reaches the record and the catalogue stays unmarked, so a refused save
        // writes nothing at all.
        QVERIFY(FormDKsiazka->SaZmiany());
        QCOMPARE(ksiazka->PobierzWartosc(2), QStringLiteral("Lalka"));
        QCOMPARE(ksiazka->PobierzWartosc(4), QStringLiteral("Prus"));
        QVERIFY(!katalog().CzyZmieniona());
        FormDKsiazka->hide();
    }

    void duplicatesWarnAndSaveAnyway_data()
    {
        QTest::addColumn<QString>("innyId");
        QTest::addColumn<QString>("innyTytul");
        QTest::addColumn<QString>("innyAutor");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("komunikat");
        const QString idKomunikat = QStringLiteral("W bazie danych jest już książka o taki ID");
        const QString atKomunikat = QStringLiteral("W bazie danych jest już książka o taki samym autorze i tytule");
        QTest::newRow("own id") << "K-1" << "Inna" << "Inny" << "K-1" << idKomunikat;
        QTest::newRow("author and title") << "K-2" << "Lalka" << "Prus" << "K-1" << atKomunikat;
        // When one record matches on both counts, only the id message appears.
        QTest::newRow("both on one record: own id wins") << "K-1" << "Lalka" << "Prus" << "K-1" << idKomunikat;
        // An empty id never counts as a duplicate, and author matching is case-sensitive, so prus
        // does not match Prus and no message is shown.
        QTest::newRow("empty own id never") << "" << "Inna" << "Inny" << "" << "";
        QTest::newRow("author differing in case") << "" << "Lalka" << "prus" << "" << "";
    }

    void duplicatesWarnAndSaveAnyway()
    {
        QFETCH(QString, innyId);
        QFETCH(QString, innyTytul);
        QFETCH(QString, innyAutor);
        QFETCH(QString, id);
        QFETCH(QString, komunikat);
        dodaj({{1, innyId}, {2, innyTytul}, {4, innyAutor}});
        TObiektQZ *ksiazka = dodaj({{2, "Lalka"}, {4, "Prus"}});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        FormDKsiazka->USERID->setText(id);
        // The shelf is edited too, so the save has a second value showing that it went through
        // after the warning.
        FormDKsiazka->Regal->setText(QStringLiteral("7"));
        if (!komunikat.isEmpty())
            prompts->expectMessage(komunikat);
        FormDKsiazka->BitBtnZapisz->click();
        // Each duplicate only warns: the save completes with the id and shelf written and the form
        // unmarked.
        QCOMPARE(ksiazka->PobierzWartosc(1), id);
        QCOMPARE(ksiazka->PobierzWartosc(18), QStringLiteral("7"));
        QVERIFY(!FormDKsiazka->SaZmiany());
    }

    void printAsksToSaveFirst_data()
    {
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<QString>("zapisany");
        QTest::addColumn<bool>("zmiany");
        // Printing asks to save first. Only Yes writes the title, and whatever the answer the
        // editor stays open.
        QTest::newRow("yes saves") << int(QMessageBox::Yes) << "Emancypantki" << false;
        QTest::newRow("no keeps the edits unsaved") << int(QMessageBox::No) << "Lalka" << true;
        QTest::newRow("cancel ends the command") << int(QMessageBox::Cancel) << "Lalka" << true;
    }

    void printAsksToSaveFirst()
    {
        QFETCH(int, odpowiedz);
        TObiektQZ *ksiazka = dodaj({{2, "Lalka"}});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        FormDKsiazka->show();
        FormDKsiazka->Tytul->setText(QStringLiteral("Emancypantki"));
        prompts->expectQuestion(QStringLiteral("Czy zapisać dane?"), QMessageBox::StandardButton(odpowiedz));
        FormDKsiazka->BitBtnDrukuj->click();
        QTEST(ksiazka->PobierzWartosc(2), "zapisany");
        QTEST(FormDKsiazka->SaZmiany(), "zmiany");
        QVERIFY(FormDKsiazka->isVisible());
        FormDKsiazka->hide();
    }

    // Once saved, a new record reaches the catalogue however the editor is closed afterwards.
    void newRecordSavedFromPrintClosesWithOk()
    {
        auto nowa = nowy();
        FormDKsiazka->WczytajObiekt(nowa.get(), true);
        FormDKsiazka->show();
        FormDKsiazka->Tytul->setText(QStringLiteral("Nad Niemnem"));
        prompts->expectQuestion(QStringLiteral("Czy zapisać dane?"), QMessageBox::Yes);
        FormDKsiazka->BitBtnDrukuj->click();
        QVERIFY(FormDKsiazka->isVisible());
        QCOMPARE(nowa->PobierzWartosc(2), QStringLiteral("Nad Niemnem"));

        // Later edits dropped, and a restore in between, still close with OK.
        FormDKsiazka->Autor->setText(QStringLiteral("Orzeszkowa"));
        prompts->expectQuestion(QStringLiteral("Czy przywrócić wartości początkowe?"), QMessageBox::Yes);
        FormDKsiazka->BitBtnWyczysc->click();
        FormDKsiazka->Autor->setText(QStringLiteral("Sienkiewicz"));
        prompts->expectQuestion(QStringLiteral("Czy zapisać dane?"), QMessageBox::No);
        FormDKsiazka->BitBtnZamknij->click();
        QVERIFY(!FormDKsiazka->isVisible());
        QCOMPARE(FormDKsiazka->result(), int(QDialog::Accepted));
        // The author is empty because the restore dropped Orzeszkowa and the No on closing dropped
        // Sienkiewicz. The result is still Accepted because the record was saved once.
        QCOMPARE(nowa->PobierzWartosc(4), QString());

        // The next new record starts over.
        auto nastepna = nowy();
        FormDKsiazka->WczytajObiekt(nastepna.get(), true);
        FormDKsiazka->show();
        // A new record closed without saving returns Rejected, so the saved-once state does not
        // carry over to the next load.
        FormDKsiazka->BitBtnZamknij->click();
        QCOMPARE(FormDKsiazka->result(), int(QDialog::Rejected));
    }

    void restoreReloadsTheSavedValues_data()
    {
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<QString>("tytul");
        QTest::newRow("yes") << int(QMessageBox::Yes) << "Lalka";
        QTest::newRow("no") << int(QMessageBox::No) << "Emancypantki";
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << "Emancypantki";
    }

    void restoreReloadsTheSavedValues()
    {
        QFETCH(int, odpowiedz);
        QFETCH(QString, tytul);
        TObiektQZ *ksiazka = dodaj({{2, "Lalka"}, {34, "1250"}, {28, "1"}});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        FormDKsiazka->Tytul->setText(QStringLiteral("Emancypantki"));
        // The price set as 3 stays 3 until it is reformatted. A restore reloads the stored 1250 as
        // 12,50 and unchecks przeczytana again.
        FormDKsiazka->KupnoCena->setText(QStringLiteral("3"));
        FormDKsiazka->przeczytana->click();
        prompts->expectQuestion(QStringLiteral("Czy przywrócić wartości początkowe?"),
                                QMessageBox::StandardButton(odpowiedz));
        FormDKsiazka->BitBtnWyczysc->click();
        // Only Yes reloads the values and clears the edit mark. No and Cancel both leave the edits
        // on screen, and the record keeps Lalka in every row.
        const bool przywrocone = odpowiedz == QMessageBox::Yes;
        QCOMPARE(FormDKsiazka->Tytul->text(), tytul);
        QCOMPARE(FormDKsiazka->PanelTytul->text(), tytul);
        QCOMPARE(FormDKsiazka->KupnoCena->text(), przywrocone ? QStringLiteral("12,50") : QStringLiteral("3"));
        QCOMPARE(FormDKsiazka->przeczytana->isChecked(), przywrocone);
        QCOMPARE(FormDKsiazka->SaZmiany(), !przywrocone);
        QCOMPARE(FormDKsiazka->BitBtnWyczysc->isEnabled(), !przywrocone);
        QCOMPARE(ksiazka->PobierzWartosc(2), QStringLiteral("Lalka"));
    }

    void neighboursAskAboutUnsavedEdits_data()
    {
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("zapisanyTytul");
        QTest::addColumn<bool>("przeszedl");
        QTest::newRow("yes saves and moves") << int(QMessageBox::Yes) << "Lalka!" << "Lalka!" << true;
        QTest::newRow("no drops and moves") << int(QMessageBox::No) << "Lalka!" << "Lalka" << true;
        QTest::newRow("cancel stays") << int(QMessageBox::Cancel) << "Lalka!" << "Lalka" << false;
        // A Yes with an empty title shows the title message and stays on A, with the edit still
        // pending.
        QTest::newRow("yes with empty title stays") << int(QMessageBox::Yes) << "" << "Lalka" << false;
    }

    void neighboursAskAboutUnsavedEdits()
    {
        QFETCH(int, odpowiedz);
        QFETCH(QString, tytul);
        QFETCH(bool, przeszedl);
        TObiektQZ *a = dodaj({{2, "Lalka"}});
        TObiektQZ *b = dodaj({{2, "Faraon"}});
        FormDKsiazka->WczytajObiekt(a, false);
        FormDKsiazka->Tytul->setText(tytul);
        prompts->expectQuestion(QStringLiteral("Czy zapisać dane?"), QMessageBox::StandardButton(odpowiedz));
        if (tytul.isEmpty())
            prompts->expectMessage(QStringLiteral("Pole tytuł musi być wypełnione!"));
        FormDKsiazka->SpeedButtonNext->click();
        QTEST(a->PobierzWartosc(2), "zapisanyTytul");
        // Yes saves and moves, No drops the edit and moves, and Cancel stays with the edit kept.
        QCOMPARE(FormDKsiazka->Edytowany(), przeszedl ? b : a);
        QCOMPARE(FormDKsiazka->SaZmiany(), !przeszedl);
        QCOMPARE(FormDKsiazka->Tytul->text(), przeszedl ? QStringLiteral("Faraon") : tytul);
    }

    void webSearchOfTheFocusedControl_data()
    {
        QTest::addColumn<QString>("kontrolka");
        QTest::addColumn<int>("od");
        QTest::addColumn<int>("dlugosc");
        QTest::addColumn<QString>("zapytanie");
        // With nothing selected the whole control text is searched. A selection narrows it:
        // characters 7 to 9 of "Lalka, tom 2" give tom, and 9 to 12 of "Bolesław Prus" give Prus.
        QTest::newRow("title, nothing selected") << "Tytul" << 0 << 0 << "Lalka%2C%20tom%202";
        QTest::newRow("title, selection") << "Tytul" << 7 << 3 << "tom";
        QTest::newRow("author combo, selection") << "Autor" << 9 << 4 << "Prus";
        QTest::newRow("rating list gives its text") << "ocena" << 0 << 0 << "7";
        QTest::newRow("memo, whole") << "Memo1" << 0 << 0 << "Pierwsza%0Adruga";
        // Characters 5 to 12 of Pierwsza\ndruga are sza\ndrug, and the line break is sent as %0A.
        QTest::newRow("memo, selection over a line end") << "Memo1" << 5 << 8 << "sza%0Adrug";
        QTest::newRow("check box gives nothing") << "NaStanie" << 0 << 0 << "";
        QTest::newRow("empty edit gives nothing") << "TytulOrg" << 0 << 0 << "";
    }

    void webSearchOfTheFocusedControl()
    {
        QFETCH(QString, kontrolka);
        QFETCH(int, od);
        QFETCH(int, dlugosc);
        QFETCH(QString, zapytanie);
        TObiektQZ *ksiazka =
            dodaj({{2, "Lalka, tom 2"}, {4, "Bolesław Prus"}, {36, "7"}, {31, "Pierwsza\ndruga"}});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        FormDKsiazka->show();
        QVERIFY(QTest::qWaitForWindowActive(FormDKsiazka));
        QWidget *w = FormDKsiazka->findChild<QWidget *>(kontrolka);
        if (auto *notatka = qobject_cast<QPlainTextEdit *>(w)) {
            // The memo's tab is made current first, because the memo lives on the Opis page.
            FormDKsiazka->PageControl1->setCurrentWidget(FormDKsiazka->TabSheetOpis);
            QTextCursor kursor = notatka->textCursor();
            kursor.setPosition(od);
            kursor.setPosition(od + dlugosc, QTextCursor::KeepAnchor);
            notatka->setTextCursor(kursor);
        } else if (auto *edycja = qobject_cast<LabelledEdit *>(w)) {
            edycja->lineEdit()->setSelection(od, dlugosc);
        } else if (auto *lista = qobject_cast<LabelledCombo *>(w); lista && lista->isEditable()) {
            lista->comboBox()->lineEdit()->setSelection(od, dlugosc);
        }
        w->setFocus();
        // An empty expected query means no search: a message asks the user to select text, and the
        // shell must open nothing.
        if (zapytanie.isEmpty())
            prompts->expectMessage(QStringLiteral("Zaznacz dowolny tekst i ponownie wybierz funkcję!"));
        FormDKsiazka->SpeedButtonSzukaj->click();
        if (zapytanie.isEmpty())
            QVERIFY(shell->opened.isEmpty());
        else
            QCOMPARE(shell->opened, QStringList{QStringLiteral("http://www.google.com/search?q=\"") + zapytanie
                                                + QLatin1Char('"')});
        FormDKsiazka->PageControl1->setCurrentWidget(FormDKsiazka->TabSheetOgolne);
        FormDKsiazka->hide();
    }

    // Characters the data file cannot hold, pasted into a field or given to it, are removed with one word to
    // the user: soon after they came in, or at the latest when the book is saved; what shows is what is stored.
    void charactersTheFileCannotHoldAreRemoved_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("wklejony");
        QTest::addColumn<QString>("pokazany");
        QTest::addColumn<QString>("zapisany");
        QTest::addColumn<bool>("odRazuZapis");   // saved before the editor gets back to its events
        // The code units below 0x20, NUL and vertical tab among them, are removed. 0x7F and 0x85
        // stay, since they are at or above 0x20.
        const QString sterujace = QStringLiteral("A\u0001B\u001F") + QChar(0) + QStringLiteral("\u000BC\u007F\u0085");
        const QString zostaje = QStringLiteral("ABC\u007F\u0085");
        const QString polowa(QChar(0xD83D));
        QTest::newRow("title, controls") << "Tytul" << 2 << sterujace << zostaje << zostaje << false;
        QTest::newRow("title, saved at once") << "Tytul" << 2 << sterujace << zostaje << zostaje << true;
        // U+FFFE and U+FFFF are removed, while U+FFFD stays. A lone high surrogate is removed as
        // well.
        QTest::newRow("author, U+FFFE and U+FFFF") << "Autor" << 4 << QStringLiteral("Prus\uFFFE\uFFFF\uFFFD")
                                                   << QStringLiteral("Prus\uFFFD") << QStringLiteral("Prus\uFFFD")
                                                   << false;
        QTest::newRow("author, a surrogate half") << "Autor" << 4 << "Prus" + polowa << "Prus" << "Prus" << true;
        // In memos CR LF and tab survive, as does U+FEFF. The two remaining lines display with LF
        // and are stored with CRLF.
        QTest::newRow("notes, controls between lines")
            << "Memo1" << 31 << QStringLiteral("a\u0002\r\nb\u0007\tc\uFEFF") << QStringLiteral("2|a\nb\tc\uFEFF")
            << QStringLiteral("a\r\nb\tc\uFEFF") << false;
        QTest::newRow("notes, saved at once") << "Memo1" << 31 << QStringLiteral("\u0008x\ny\u001B") << "2|x\ny"
                                              << "x\r\ny" << true;
    }

    void charactersTheFileCannotHoldAreRemoved()
    {
        QFETCH(QString, nazwa);
        QFETCH(int, id);
        QFETCH(QString, wklejony);
        QFETCH(bool, odRazuZapis);
        TObiektQZ *ksiazka = dodaj({{2, "Lalka"}});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        QWidget *w = FormDKsiazka->findChild<QWidget *>(nazwa);
        // As a paste puts it in place of the whole text.
        QLineEdit *linia = nullptr;
        if (auto *e = qobject_cast<LabelledEdit *>(w))
            linia = e->lineEdit();
        else if (auto *c = qobject_cast<LabelledCombo *>(w))
            linia = c->comboBox()->lineEdit();
        if (linia) {
            linia->selectAll();
            linia->insert(wklejony);
        } else if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
            m->selectAll();
            m->insertPlainText(wklejony);
        }
        prompts->expectMessage(QStringLiteral("Usunięto niedozwolone znaki (np. znaki sterujące), których nie można "
                                              "zapisać w pliku."));
        // Without an immediate save, the test waits until the editor's own events have shown the
        // queued message. Otherwise the save itself must remove the characters and show it.
        if (!odRazuZapis)
            QTRY_COMPARE(prompts->pending(), 0);
        QVERIFY(FormDKsiazka->ZapiszDane(false));
        QTEST(pokazane(w), "pokazany");
        QTEST(ksiazka->PobierzWartosc(id), "zapisany");
        // Exactly one message, whichever path removed the characters.
        QCOMPARE(prompts->shown.size(), 1);
        // Nothing left for later: the events to come change nothing and say nothing more.
        QCoreApplication::processEvents();
        QTEST(pokazane(w), "pokazany");
        QCOMPARE(prompts->shown.size(), 1);
    }

    void screenshotOfABook()
    {
        TObiektQZ *ksiazka = dodaj({
            {2, "Lalka"}, {340, "1"}, {4, "Bolesław Prus"}, {7, "Powieść; Klasyka"}, {37, "Realizm"},
            {8, "Państwowy Instytut Wydawniczy"}, {38, "Warszawa"}, {44, "Zakłady Graficzne"}, {9, "1972"},
            {13, "XII"}, {14, "632"}, {15, "polski"}, {35, "Twarda"}, {5, "83-06-00123-4"}, {43, "9788306001234"},
            {1, "K-0042"}, {41, "1"}, {36, "9"}, {28, "1"}, {40, "Dom"}, {17, "Salon"}, {18, "2"}, {19, "3"},
            {39, "Antykwariat"}, {16, "03-2011"}, {34, "2450"}, {42, "3000"},
        });
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        FormDKsiazka->PageControl1->setCurrentWidget(FormDKsiazka->TabSheetOgolne);
        FormDKsiazka->show();
        // The grab renders the form at its fixed 784x562.
        const QImage obraz = FormDKsiazka->grab().toImage();
        QCOMPARE(obraz.size(), QSize(784, 562));
        // Setting SHELVIO_SCREENSHOT to a file path keeps the rendered editor. Without it, only
        // the size is checked.
        const QString cel = qEnvironmentVariable("SHELVIO_SCREENSHOT");
        if (!cel.isEmpty())
            QVERIFY(obraz.save(cel));
        FormDKsiazka->hide();
    }
};

SHELVIO_TEST_MAIN_GUI(ItemEditorTest)
#include "itemeditor_test.moc"
