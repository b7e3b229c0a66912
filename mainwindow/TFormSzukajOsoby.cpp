/*
 * Builds a non-modal, always-on-top filter dialog with LiczbaWierszy condition rows (attribute,
 * operator, value), filled from the collection's attribute list, and five yes/no status boxes. The
 * rows cascade: ComboBoxPole1Change enables a row's attribute box only while every row above has
 * an attribute, and ComboBoxWar1Change hides the value box for operators that take no value.
 * "Zastosuj" copies the boxes' indices and texts into Filtr, marks it active and calls
 * PrzejmijFiltr. "Resetuj" returns to one enabled row, and it also runs at the end of the
 * constructor, so the dialog opens in that state.
 */
#include "mainwindow/TFormSzukajOsoby.h"

#include "core/Zmienneglobalne.h"
#include "mainwindow/ApplyCloseResetRow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// Starts null; the constructor does not assign it.
TFormSzukajOsoby *FormSzukajOsoby = nullptr;

namespace {

// Operators from "- puste -" on test no value: their rows hide the value box.
constexpr int PierwszyBezWartosci = OperatorFiltru::Puste;

// The position in this list is the operator code: BitBtn1Click stores the box index as Operator,
// and ComboBoxWar1Change compares it with PierwszyBezWartosci, so reordering changes what the
// filter tests.
const QStringList operatory = {
    QStringLiteral(">"), QStringLiteral("<"), QStringLiteral("="), QStringLiteral(">="), QStringLiteral("<="),
    QStringLiteral("- zawiera -"), QStringLiteral("- nie zawiera -"), QStringLiteral("- puste -"),
    QStringLiteral("- niepuste -"),
};

// The label is created without a parent; adding it to the grid gives it one.
QLabel *naglowek(const QString &tekst)
{
    auto *etykieta = new QLabel(tekst);
    QFont pogrubiona = etykieta->font();
    pogrubiona.setBold(true);
    etykieta->setFont(pogrubiona);
    return etykieta;
}

}

TFormSzukajOsoby::TFormSzukajOsoby(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormSzukajOsoby"));
    setWindowTitle(QStringLiteral("Wyszukiwanie"));
    setModal(false);

    ListaPozycji atrybuty;
    Ksiegozbior.Kolekcja->WypelnijListeAtrybutow(atrybuty, false);

    auto *kryteria = new QGroupBox(QStringLiteral(" Kryteria filtrowania  "), this);
    auto *siatka = new QGridLayout(kryteria);
    siatka->setHorizontalSpacing(8);
    siatka->addWidget(naglowek(QStringLiteral("Nazwa pola")), 0, 0);
    siatka->addWidget(naglowek(QStringLiteral("Warunek")), 0, 1);
    siatka->addWidget(naglowek(QStringLiteral("Wartość")), 0, 2);
    for (int i = 0; i < LiczbaWierszy; ++i) {
        const QString numer = QString::number(i + 1);
        QComboBox *pole = ComboBoxPole[size_t(i)] = new QComboBox;
        pole->setObjectName(QStringLiteral("ComboBoxPole") + numer);
        // Item 0 is "no attribute"; the slots test currentIndex() > 0 rather than the -1 data.
        pole->addItem(QStringLiteral("Wybierz pole  =>"), -1);
        for (const PozycjaListy &atrybut : std::as_const(atrybuty))
            pole->addItem(atrybut.Tekst, atrybut.Id);
        pole->setMinimumWidth(220);
        pole->setMaxVisibleItems(20);

        QComboBox *warunek = ComboBoxWar[size_t(i)] = new QComboBox;
        warunek->setObjectName(QStringLiteral("ComboBoxWar") + numer);
        warunek->addItems(operatory);

        QLineEdit *wartosc = EditWar[size_t(i)] = new QLineEdit;
        wartosc->setObjectName(QStringLiteral("EditWar") + numer);
        wartosc->setMinimumWidth(200);
        QSizePolicy zachowajMiejsce = wartosc->sizePolicy();
        // A hidden value box keeps its space, so the columns do not shift when an operator without
        // a value is chosen.
        zachowajMiejsce.setRetainSizeWhenHidden(true);
        wartosc->setSizePolicy(zachowajMiejsce);

        siatka->addWidget(pole, i + 1, 0);
        siatka->addWidget(warunek, i + 1, 1);
        siatka->addWidget(wartosc, i + 1, 2);
        // Every row connects to the same slots, which rescan all rows, so the sending row does not
        // matter; activated fires only on user choice, so the resets made inside the slots do not
        // re-enter them.
        connect(pole, &QComboBox::activated, this, &TFormSzukajOsoby::ComboBoxPole1Change);
        connect(warunek, &QComboBox::activated, this, &TFormSzukajOsoby::ComboBoxWar1Change);
    }
    siatka->setColumnStretch(2, 1);

    auto *stany = new QGridLayout;
    stany->setHorizontalSpacing(8);
    const std::pair<const char *, QString> wiersze[] = {
        {"ComboBoxZdjecia", QStringLiteral("Pozycja zawiera zdjęcia")},
        {"ComboBoxDokumenty", QStringLiteral("Pozycja zawiera dokumenty")},
        {"ComboBoxWyp", QStringLiteral("Wypożyczone komuś")},
        {"ComboBoxPoz", QStringLiteral("Pożyczone od kogoś")},
        {"ComboBoxSprzedane", QStringLiteral("Sprzedane")},
    };
    QComboBox *comboStanow[5];
    for (int i = 0; i < 5; ++i) {
        comboStanow[i] = comboStanu(wiersze[i].first);
        auto *etykieta = new QLabel(wiersze[i].second);
        etykieta->setBuddy(comboStanow[i]);
        stany->addWidget(etykieta, i, 0);
        stany->addWidget(comboStanow[i], i, 1);
    }
    stany->setColumnStretch(2, 1);
    ComboBoxZdjecia = comboStanow[0];
    ComboBoxDokumenty = comboStanow[1];
    ComboBoxWyp = comboStanow[2];
    ComboBoxPoz = comboStanow[3];
    ComboBoxSprzedane = comboStanow[4];
    // With four condition rows, the header is grid row 0, the conditions are rows 1–4, row 5 is a
    // 10-pixel gap and the status grid spans row 6.
    siatka->setRowMinimumHeight(LiczbaWierszy + 1, 10);
    siatka->addLayout(stany, LiczbaWierszy + 2, 0, 1, 3);

    const ApplyCloseResetRow przyciski = makeApplyCloseResetRow(this);
    BitBtn1 = przyciski.apply;
    BitBtn2 = przyciski.close;
    BitBtn3 = przyciski.reset;

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(kryteria);
    uklad->addLayout(przyciski.layout);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormSzukajOsoby::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormSzukajOsoby::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormSzukajOsoby::BitBtn3Click);

    // Sets the starting state: only the first attribute box is enabled, and every operator and
    // value box is disabled.
    BitBtn3Click();
}

// Index 0 is " - wybierz -", 1 is "TAK" and 2 is "NIE"; BitBtn1Click stores the index itself.
QComboBox *TFormSzukajOsoby::comboStanu(const char *nazwa)
{
    auto *combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(nazwa));
    combo->addItems({QStringLiteral(" - wybierz -"), QStringLiteral("TAK"), QStringLiteral("NIE")});
    combo->setMinimumWidth(120);
    return combo;
}

// Example: rows 1–2 have attributes and row 3 is set back to "Wybierz pole  =>". Row 3 stays
// enabled, row 4 is disabled and cleared, and row 3's operator and value boxes are disabled but
// keep their text.
void TFormSzukajOsoby::ComboBoxPole1Change()
{
    bool poprzednieWybrane = true;
    for (int i = 0; i < LiczbaWierszy; ++i) {
        QComboBox *pole = ComboBoxPole[size_t(i)];
        if (i > 0) {
            pole->setEnabled(poprzednieWybrane);
            if (!poprzednieWybrane) {
                pole->setCurrentIndex(0);
                ComboBoxWar[size_t(i)]->setCurrentIndex(0);
                EditWar[size_t(i)]->clear();
            }
        }
        poprzednieWybrane = poprzednieWybrane && pole->currentIndex() > 0;
    }
    // Updates value visibility before the second loop sets the enabled state.
    ComboBoxWar1Change();
    for (int i = 0; i < LiczbaWierszy; ++i) {
        const bool maAtrybut = ComboBoxPole[size_t(i)]->currentIndex() > 0;
        ComboBoxWar[size_t(i)]->setEnabled(maAtrybut);
        EditWar[size_t(i)]->setEnabled(maAtrybut);
    }
}

void TFormSzukajOsoby::ComboBoxWar1Change()
{
    for (int i = 0; i < LiczbaWierszy; ++i)
        EditWar[size_t(i)]->setVisible(ComboBoxWar[size_t(i)]->currentIndex() < PierwszyBezWartosci);
}

// A row without an attribute is stored as Atrybut -1; its operator and text are stored anyway,
// including a hidden value's text.
void TFormSzukajOsoby::BitBtn1Click()
{
    for (int i = 0; i < LiczbaWierszy; ++i) {
        WarunekFiltru &warunek = Filtr.Warunki[size_t(i)];
        const QComboBox *pole = ComboBoxPole[size_t(i)];
        warunek.Atrybut = pole->currentIndex() > 0 ? pole->currentData().toInt() : -1;
        warunek.Operator = ComboBoxWar[size_t(i)]->currentIndex();
        warunek.Tekst = EditWar[size_t(i)]->text();
    }
    // By name: the screen order of the status rows is not the order of the filter's members.
    Filtr.Zdjecia = ComboBoxZdjecia->currentIndex();
    Filtr.Dokumenty = ComboBoxDokumenty->currentIndex();
    Filtr.WypozyczoneKomus = ComboBoxWyp->currentIndex();
    Filtr.PozyczoneOdKogos = ComboBoxPoz->currentIndex();
    Filtr.Sprzedane = ComboBoxSprzedane->currentIndex();
    // Set on every apply, even when nothing was chosen.
    Filtr.Aktywny = 1;
    if (PrzejmijFiltr)
        PrzejmijFiltr();
}

void TFormSzukajOsoby::BitBtn2Click()
{
    // Only hides: the dialog and its entries remain for the next showing.
    hide();
}

void TFormSzukajOsoby::BitBtn3Click()
{
    for (int i = 0; i < LiczbaWierszy; ++i) {
        ComboBoxPole[size_t(i)]->setCurrentIndex(0);
        ComboBoxPole[size_t(i)]->setEnabled(i == 0);
        ComboBoxWar[size_t(i)]->setCurrentIndex(0);
        ComboBoxWar[size_t(i)]->setEnabled(false);
        EditWar[size_t(i)]->clear();
        EditWar[size_t(i)]->setEnabled(false);
        // Shown again because operator index 0 takes a value.
        EditWar[size_t(i)]->setVisible(true);
    }
    for (QComboBox *stan : {ComboBoxZdjecia, ComboBoxDokumenty, ComboBoxWyp, ComboBoxPoz, ComboBoxSprzedane})
        stan->setCurrentIndex(0);
}
