#include "core/Zmienneglobalne.h"
#include "itemeditor/KsiazkaFormularz.h"
#include "itemeditor/SlownikKategorii.h"
#include "itemeditor/WyborOpisow.h"
#include "platform/LabelledCombo.h"
#include "platform/LabelledEdit.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using Wartosci = std::initializer_list<std::pair<int, QString>>;

TObiektyQZ &katalog()
{
    return *Ksiegozbior.Kolekcja;
}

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
    T *znaleziona = FormDKsiazka->findChild<T *>(QString::fromLatin1(nazwa));
    if (!znaleziona)
        qFatal("no control %s", nazwa);
    return znaleziona;
}

// What a control shows, as one text for the tables.
QString pokazane(QWidget *w)
{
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

class ItemEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        katalog().WyczyscObiekty();
        katalog().UstawZmiane(false);
        UstawZrodloKategorii([] { return QStringList{"Powieść", "Poezja", "Dramat", "Reportaż"}; });
        FormSelectOpis = new TFormSelectOpis;
        FormDKsiazka = new TFormDKsiazka;
    }

    void cleanup()
    {
        delete FormDKsiazka;
        FormDKsiazka = nullptr;
        delete FormSelectOpis;
        FormSelectOpis = nullptr;
        UstawZrodloKategorii({});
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
        auto *pole = FormDKsiazka->findChild<LabelledField *>(nazwa);
        QVERIFY(pole);
        QTEST(pole->caption(), "etykieta");
        if (auto *edycja = qobject_cast<LabelledEdit *>(pole)) {
            QTEST(bool(edycja->lineEdit()->alignment() & Qt::AlignRight), "doPrawej");
        }
    }

    void formFrame()
    {
        QCOMPARE(FormDKsiazka->windowTitle(), QStringLiteral("Obiekt"));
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
        for (const char *data : {"KupnoData", "WypData", "PozData", "SprzeData"})
            QCOMPARE(kontrolka<LabelledEdit>(data)->lineEdit()->toolTip(),
                     QStringLiteral("Podaj datę w formacie dd-mm-rrrr, mm-rrrr lub rrrr"));
    }

    // Every control writes the attribute it stands for, and only the two unshown attributes are left alone.
    void everyControlWritesItsAttribute()
    {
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
        QCOMPARE(pola.size(), size_t(51));
        for (const Pole &pole : pola) {
            QWidget *w = kontrolka<QWidget>(pole.nazwa);
            if (auto *wybor = qobject_cast<QCheckBox *>(w))
                wybor->click();
            else if (pole.id == 36)
                qobject_cast<LabelledCombo *>(w)->comboBox()->setCurrentIndex(3);
            else
                wpisz(w, pole.wpisany);
        }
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
        QTest::newRow("rating empty") << "ocena" << 36 << "" << "Brak" << "0";
        QTest::newRow("rating 7") << "ocena" << 36 << "7" << "7" << "7";
        QTest::newRow("rating 10") << "ocena" << 36 << "10" << "10" << "10";
        QTest::newRow("rating unreadable kept") << "ocena" << 36 << "dobra" << "Brak" << "dobra";
        QTest::newRow("rating past the list kept") << "ocena" << 36 << "15" << "Brak" << "15";
        QTest::newRow("rating negative kept") << "ocena" << 36 << "-1" << "Brak" << "-1";
        QTest::newRow("money hundredths") << "KupnoCena" << 34 << "1250" << "12,50" << "1250";
        QTest::newRow("money empty") << "KupnoCena" << 34 << "" << "0,00" << "0";
        QTest::newRow("money negative") << "Wycena" << 42 << "-5" << "-0,05" << "-5";
        QTest::newRow("money largest") << "Wycena" << 42 << "2147483647" << "21474836,47" << "2147483647";
        QTest::newRow("money with a point kept") << "KupnoCena" << 34 << "12.50" << "0,00" << "12.50";
        QTest::newRow("money past 32 bits kept") << "Wycena" << 42 << "99999999999" << "0,00" << "99999999999";
        QTest::newRow("yes") << "przeczytana" << 28 << "1" << "[x]" << "1";
        QTest::newRow("no") << "przeczytana" << 28 << "" << "[ ]" << "";
        QTest::newRow("other text is no") << "NaStanie" << 41 << "T" << "[ ]" << "";
        QTest::newRow("memo LF") << "Memo1" << 31 << "a\nb\n" << "3|a\nb\n" << "a\r\nb\r\n";
        QTest::newRow("memo CR LF") << "Memo2" << 32 << "a\r\nb" << "2|a\nb" << "a\r\nb";
        QTest::newRow("memo one line") << "Memo1" << 31 << "  tekst " << "1|  tekst " << "  tekst ";
        QTest::newRow("memo keeps hard blanks") << "Memo1" << 31 << "a\u00a0b" << "1|a b" << "a\u00a0b";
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
        QTest::newRow("rounded up") << "0,29" << "29" << "0,29";
        QTest::newRow("two decimals") << "19,99" << "1999" << "19,99";
        QTest::newRow("one decimal") << "12,5" << "1250" << "12,50";
        QTest::newRow("point as separator") << "0.57" << "57" << "0,57";
        QTest::newRow("whole") << "7" << "700" << "7,00";
        QTest::newRow("largest") << "21474836,47" << "2147483647" << "21474836,47";
        QTest::newRow("past the range cannot be typed") << "21474836,48" << "2147483640" << "21474836,40";
        QTest::newRow("third decimal cannot be typed") << "1,239" << "123" << "1,23";
        QTest::newRow("negative") << "-3,1" << "-310" << "-3,10";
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
        cena->lineEdit()->selectAll();
        QTest::keyClick(cena->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(cena->lineEdit(), wpisany);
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
        QCOMPARE(FormDKsiazka->windowTitle(), QStringLiteral("Shelvio"));
        QCOMPARE(FormDKsiazka->PanelTytul->text(), QStringLiteral("Lalka"));
        QVERIFY(!FormDKsiazka->SaZmiany());
        QVERIFY(!FormDKsiazka->BitBtnZapisz->isEnabled());
        QVERIFY(!FormDKsiazka->BitBtnWyczysc->isEnabled());

        QTest::keyClicks(FormDKsiazka->Tytul->lineEdit(), QStringLiteral("!"));
        QCOMPARE(FormDKsiazka->PanelTytul->text(), QStringLiteral("Lalka!"));
        QVERIFY(FormDKsiazka->SaZmiany());
        QVERIFY(FormDKsiazka->BitBtnZapisz->isEnabled());
        QVERIFY(FormDKsiazka->BitBtnWyczysc->isEnabled());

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
        FormDKsiazka->Tytul->setText(QStringLiteral("   "));
        QVERIFY(FormDKsiazka->ZapiszDane(true));
        QCOMPARE(ksiazka->PobierzWartosc(2), QStringLiteral("   "));
        QVERIFY(!FormDKsiazka->SaZmiany());
    }

    void dropDownsOfferTheCatalogueValues()
    {
        dodaj({{2, "A"}, {4, "Lem; Prus"}, {7, "Fantastyka"}});
        dodaj({{2, "B"}, {4, "lem"}, {7, "Powieść;  Klasyka"}});
        TObiektQZ *ksiazka = dodaj({{2, "C"}, {4, "Mickiewicz"}});
        ksiazka->Widoczny = 0;
        FormDKsiazka->WczytajObiekt(ksiazka, false);

        LabelledCombo *autor = FormDKsiazka->Autor;
        autor->comboBox()->showPopup();
        QCOMPARE(autor->items(), QStringList({"Lem", "Mickiewicz", "Prus"}));
        QCOMPARE(autor->text(), QStringLiteral("Mickiewicz"));
        autor->comboBox()->hidePopup();
        QVERIFY(!FormDKsiazka->SaZmiany());

        // The typed text stays; a value added since the last opening is offered.
        autor->comboBox()->lineEdit()->selectAll();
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
        for (const auto &[nazwa, id] : listy)
            dodaj({{2, "x"}, {id, QStringLiteral("w%1").arg(id)}});
        TObiektQZ *ksiazka = dodaj({{2, "Lalka"}});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        for (const auto &[nazwa, id] : listy) {
            LabelledCombo *lista = kontrolka<LabelledCombo>(nazwa);
            lista->comboBox()->showPopup();
            QCOMPARE(lista->items(), QStringList{QStringLiteral("w%1").arg(id)});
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
        b->Widoczny = 0;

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
        QVERIFY(FormDKsiazka->SpeedButtonPrev->isEnabled());
        QVERIFY(FormDKsiazka->SpeedButtonNext->isEnabled());
    }

    void noNeighboursForANewRecordOrASingleVisibleOne()
    {
        TObiektQZ *a = dodaj({{2, "A"}});
        dodaj({{2, "B"}})->Widoczny = 0;
        FormDKsiazka->WczytajObiekt(a, false);
        QVERIFY(!FormDKsiazka->SpeedButtonPrev->isEnabled());
        QVERIFY(!FormDKsiazka->SpeedButtonNext->isEnabled());

        dodaj({{2, "C"}});
        auto rekord = nowy();
        FormDKsiazka->WczytajObiekt(rekord.get(), true);
        QVERIFY(!FormDKsiazka->SpeedButtonPrev->isEnabled());
        QVERIFY(!FormDKsiazka->SpeedButtonNext->isEnabled());
    }

    void categoryChoiceJoinsTheSelectedEntries_data()
    {
        QTest::addColumn<QList<int>>("zaznaczone");
        QTest::addColumn<QString>("kategoria");
        QTest::newRow("three") << QList<int>{3, 0, 2} << "Powieść; Dramat; Reportaż";
        QTest::newRow("one") << QList<int>{1} << "Poezja";
        QTest::newRow("none empties") << QList<int>{} << "";
    }

    void categoryChoiceJoinsTheSelectedEntries()
    {
        QFETCH(QList<int>, zaznaczone);
        TObiektQZ *ksiazka = dodaj({{2, "Lalka"}, {7, "Stara"}});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        QTimer::singleShot(0, FormSelectOpis, [zaznaczone] {
            QCOMPARE(FormSelectOpis->ListBox1->count(), 4);
            QVERIFY(FormSelectOpis->ListBox1->selectedItems().isEmpty());
            for (int i : zaznaczone)
                FormSelectOpis->ListBox1->item(i)->setSelected(true);
            FormSelectOpis->Button1->click();
        });
        FormDKsiazka->SpeedButton1->click();
        QVERIFY(FormSelectOpis->Zatwierdzono);
        QTEST(FormDKsiazka->Kategoria->text(), "kategoria");
        QVERIFY(FormDKsiazka->SaZmiany());
    }

    void categoryChoiceClosedLeavesTheCategory()
    {
        TObiektQZ *ksiazka = dodaj({{2, "Lalka"}, {7, "Stara"}});
        FormDKsiazka->WczytajObiekt(ksiazka, false);
        QTimer::singleShot(0, FormSelectOpis, [] {
            FormSelectOpis->ListBox1->item(0)->setSelected(true);
            FormSelectOpis->close();
        });
        FormDKsiazka->SpeedButton1->click();
        QVERIFY(!FormSelectOpis->Zatwierdzono);
        QCOMPARE(FormDKsiazka->Kategoria->text(), QStringLiteral("Stara"));
        QVERIFY(!FormDKsiazka->SaZmiany());
    }

    void categoryChoiceIsCutAt3000Characters()
    {
        const QString dluga(1500, QLatin1Char('x'));
        UstawZrodloKategorii([dluga] { return QStringList{dluga, QString(), dluga}; });
        FormSelectOpis->Przygotuj();
        for (int i = 0; i < 3; ++i)
            FormSelectOpis->ListBox1->item(i)->setSelected(true);
        const QString wybrane = FormSelectOpis->Wybrane();
        QCOMPARE(wybrane.size(), 3000);
        QVERIFY(wybrane.startsWith(dluga + QStringLiteral("; ; ")));
    }

    void webSearchAddress_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("zapytanie");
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
        QVERIFY(QTest::qWaitForWindowActive(FormDKsiazka));
        QCOMPARE(FormDKsiazka->focusWidget(), FormDKsiazka->Tytul->lineEdit());

        QTest::keyClick(FormDKsiazka->Tytul->lineEdit(), Qt::Key_Return);
        QCOMPARE(FormDKsiazka->focusWidget(), FormDKsiazka->AdvEditTom->lineEdit());

        FormDKsiazka->Autor->setFocus();
        QTest::keyClick(FormDKsiazka->focusWidget(), Qt::Key_Return);
        QCOMPARE(FormDKsiazka->focusWidget(), FormDKsiazka->Redakcja->comboBox());

        FormDKsiazka->NaStanie->setFocus();
        QTest::keyClick(FormDKsiazka->NaStanie, Qt::Key_Enter);
        QVERIFY(FormDKsiazka->focusWidget() != FormDKsiazka->NaStanie);
        QVERIFY(!FormDKsiazka->NaStanie->isChecked());

        FormDKsiazka->ocena->setFocus();
        QTest::keyClick(FormDKsiazka->focusWidget(), Qt::Key_Return);
        QVERIFY(FormDKsiazka->focusWidget() != FormDKsiazka->ocena->comboBox());

        FormDKsiazka->PageControl1->setCurrentWidget(FormDKsiazka->TabSheetOpis);
        FormDKsiazka->Memo1->setFocus();
        QTest::keyClicks(FormDKsiazka->Memo1, QStringLiteral("a"));
        QTest::keyClick(FormDKsiazka->Memo1, Qt::Key_Return);
        QTest::keyClicks(FormDKsiazka->Memo1, QStringLiteral("b"));
        QCOMPARE(FormDKsiazka->focusWidget(), FormDKsiazka->Memo1);
        QCOMPARE(FormDKsiazka->Memo1->toPlainText(), QStringLiteral("a\nb"));
        FormDKsiazka->PageControl1->setCurrentWidget(FormDKsiazka->TabSheetOgolne);
        FormDKsiazka->hide();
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
        const QImage obraz = FormDKsiazka->grab().toImage();
        QCOMPARE(obraz.size(), QSize(784, 562));
        const QString cel = qEnvironmentVariable("SHELVIO_SCREENSHOT");
        if (!cel.isEmpty())
            QVERIFY(obraz.save(cel));
        FormDKsiazka->hide();
    }
};

SHELVIO_TEST_MAIN_GUI(ItemEditorTest)
#include "itemeditor_test.moc"
