/*
 * Lets the user pick up to three sort keys, each with a direction, and moves them between the
 * dialog and UstawieniaSortowania: WczytajKlucze loads the settings, ZapiszKlucze writes them
 * back, and Apply hands over through the PrzejmijSortowanie callback. Item 0 of every key box, "-
 * niezdefiniowane -" with data -1, means no key and is stored as ID -1. A later key is enabled
 * only while every earlier one is chosen, and ComboBoxS1Change restores that chain after each user
 * choice or load.
 */
#include "mainwindow/TFormSortujOsoby.h"

#include "core/UstawieniaSortowania.h"
#include "core/Zmienneglobalne.h"
#include "mainwindow/ApplyCloseResetRow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// Starts null; nothing in this file assigns it.
TFormSortujOsoby *FormSortujOsoby = nullptr;

namespace {

const QString niezdefiniowane = QStringLiteral("- niezdefiniowane -");

// One key as the settings hold it: the attribute ID and the descending flag.
struct Klucz {
    // References into the UstawieniaSortowania being written, so assigning through a Klucz writes
    // the settings themselves; a Klucz must not outlive them.
    int &id;
    int &malejaco;
};

}

TFormSortujOsoby::TFormSortujOsoby(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormSortujOsoby"));
    setWindowTitle(QStringLiteral("Sortowanie danych"));

    auto *kryteria = new QGroupBox(QStringLiteral(" Kryteria sortowania "), this);
    auto *siatka = new QGridLayout(kryteria);
    siatka->setHorizontalSpacing(8);
    const char *nazwy[] = {"ComboBoxS1", "ComboBoxS2", "ComboBoxS3"};
    for (int i = 0; i < LiczbaKluczy; ++i) {
        auto *klucz = new QComboBox;
        klucz->setObjectName(QString::fromLatin1(nazwy[i]));
        klucz->setMinimumWidth(240);
        klucz->setMaxVisibleItems(20);
        auto *kierunek = new QComboBox;
        kierunek->setObjectName(QString::fromLatin1(nazwy[i]) + QLatin1Char('T'));
        // The direction's index is the stored flag: 0 for "Rosnąco", 1 for "Malejąco".
        kierunek->addItems({QStringLiteral("Rosnąco"), QStringLiteral("Malejąco")});
        m_klucze[size_t(i)] = klucz;
        m_kierunki[size_t(i)] = kierunek;

        auto *etykieta = new QLabel(i == 0 ? QStringLiteral("Sortuj według ") : QStringLiteral("Następnie według"));
        etykieta->setBuddy(klucz);
        // Each key takes two grid rows: its label on row 2i across both columns, then its boxes on
        // row 2i+1, so key 2 uses rows 2 and 3.
        siatka->addWidget(etykieta, 2 * i, 0, 1, 2);
        siatka->addWidget(klucz, 2 * i + 1, 0);
        siatka->addWidget(kierunek, 2 * i + 1, 1);
        if (i + 1 < LiczbaKluczy)
            siatka->setRowMinimumHeight(2 * i + 1, klucz->sizeHint().height() + 6);
        // QComboBox::activated fires only on the user's choice, not on setCurrentIndex, so loading
        // and resetting never run the handler by themselves; all key boxes share it.
        connect(klucz, &QComboBox::activated, this, &TFormSortujOsoby::ComboBoxS1Change);
    }
    ComboBoxS1 = m_klucze[0];
    ComboBoxS2 = m_klucze[1];
    ComboBoxS3 = m_klucze[2];
    ComboBoxS1T = m_kierunki[0];
    ComboBoxS2T = m_kierunki[1];
    ComboBoxS3T = m_kierunki[2];
    // wypelnijKlucze needs m_klucze filled, and ResetSort needs ComboBoxS1 and ComboBoxS1T set, so
    // both run only after the members are assigned.
    wypelnijKlucze();

    const ApplyCloseResetRow przyciski = makeApplyCloseResetRow(this);
    BitBtn1 = przyciski.apply;
    BitBtn2 = przyciski.close;
    BitBtn3 = przyciski.reset;

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(kryteria);
    uklad->addLayout(przyciski.layout);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormSortujOsoby::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormSortujOsoby::ResetSort);

    ResetSort();
    // The dialog is fixed at the size its layout asks for.
    setFixedSize(sizeHint());
}

// "- niezdefiniowane -", then the attributes' current captions, each with its attribute ID.
void TFormSortujOsoby::wypelnijKlucze()
{
    ListaPozycji atrybuty;
    Ksiegozbior.Kolekcja->WypelnijListeAtrybutow(atrybuty, false);
    for (QComboBox *klucz : m_klucze) {
        klucz->clear();
        klucz->addItem(niezdefiniowane, -1);
        for (const PozycjaListy &atrybut : std::as_const(atrybuty))
            klucz->addItem(atrybut.Tekst, atrybut.Id);
        klucz->setCurrentIndex(0);
    }
}

// Keys 2 and 3 are first disabled and every box refilled with the current captions; a stored ID
// not in the list leaves its box at item 0, though its direction is still set.
void TFormSortujOsoby::WczytajKlucze(const UstawieniaSortowania &ustawienia)
{
    ResetSort();
    wypelnijKlucze();
    const std::pair<int, int> klucze[] = {{ustawienia.Klucz1, ustawienia.Malejaco1},
                                          {ustawienia.Klucz2, ustawienia.Malejaco2},
                                          {ustawienia.Klucz3, ustawienia.Malejaco3}};
    for (int i = 0; i < LiczbaKluczy; ++i) {
        const auto [id, malejaco] = klucze[i];
        if (id == -1)
            continue;
        QComboBox *klucz = m_klucze[size_t(i)];
        const int indeks = klucz->findData(id);
        if (indeks > 0)
            klucz->setCurrentIndex(indeks);
        // Any flag but 0 sorts descending; a stored flag outside the list shows as "Malejąco".
        m_kierunki[size_t(i)]->setCurrentIndex(malejaco != 0 ? 1 : 0);
    }
    // Needed because setCurrentIndex does not fire activated: with keys 5, -1 and 7 loaded, key 2
    // stays empty, so key 3 is disabled and cleared despite its 7.
    ComboBoxS1Change();
}

void TFormSortujOsoby::ZapiszKlucze(UstawieniaSortowania &ustawienia) const
{
    // Wlaczone follows the first key only; with no first key, Malejaco1 keeps its old value.
    if (ComboBoxS1->currentIndex() == 0) {
        ustawienia.Klucz1 = -1;
        ustawienia.Wlaczone = 0;
    } else {
        ustawienia.Klucz1 = ComboBoxS1->currentData().toInt();
        ustawienia.Malejaco1 = ComboBoxS1T->currentIndex();
        ustawienia.Wlaczone = 1;
    }
    const Klucz dalsze[] = {{ustawienia.Klucz2, ustawienia.Malejaco2}, {ustawienia.Klucz3, ustawienia.Malejaco3}};
    for (int i = 1; i < LiczbaKluczy; ++i) {
        const QComboBox *klucz = m_klucze[size_t(i)];
        const Klucz &cel = dalsze[i - 1];
        // An empty or disabled box writes ID -1 and leaves its direction flag as it was.
        if (klucz->currentIndex() > 0 && klucz->isEnabled()) {
            cel.id = klucz->currentData().toInt();
            cel.malejaco = m_kierunki[size_t(i)]->currentIndex();
        } else {
            cel.id = -1;
        }
    }
}

// No keys at all: keys 2 and 3 are emptied and disabled, while the first key and its direction
// stay usable.
void TFormSortujOsoby::ResetSort()
{
    ComboBoxS1->setCurrentIndex(0);
    ComboBoxS1T->setCurrentIndex(0);
    for (int i = 1; i < LiczbaKluczy; ++i) {
        m_klucze[size_t(i)]->setCurrentIndex(0);
        m_klucze[size_t(i)]->setEnabled(false);
        m_kierunki[size_t(i)]->setCurrentIndex(0);
        m_kierunki[size_t(i)]->setEnabled(false);
    }
}

// Walks keys 2 and 3 in order: a key is enabled only while every earlier one is chosen, and the
// first empty key disables and empties every later one.
void TFormSortujOsoby::ComboBoxS1Change()
{
    bool poprzednieWybrane = ComboBoxS1->currentIndex() != 0;
    for (int i = 1; i < LiczbaKluczy; ++i) {
        QComboBox *klucz = m_klucze[size_t(i)];
        QComboBox *kierunek = m_kierunki[size_t(i)];
        klucz->setEnabled(poprzednieWybrane);
        kierunek->setEnabled(poprzednieWybrane);
        if (!poprzednieWybrane) {
            klucz->setCurrentIndex(0);
            kierunek->setCurrentIndex(0);
        }
        poprzednieWybrane = poprzednieWybrane && klucz->currentIndex() != 0;
    }
    ComboBoxS1T->setEnabled(true);
}

void TFormSortujOsoby::BitBtn1Click()
{
    // Apply only hands the keys over through the callback, which may be unset; the dialog stays
    // open.
    if (PrzejmijSortowanie)
        PrzejmijSortowanie();
}
