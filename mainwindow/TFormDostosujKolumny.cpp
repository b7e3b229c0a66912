/*
 * Lets the user choose an attribute set as the columns of the main list. WczytajSchematy fills the
 * combo and shows the chosen set in the tree; picking another entry redraws the tree through
 * AdvComboBoxSchematChange; Edytuj opens FormEdycjaZestawu on the current set and reloads the
 * combo afterwards. Zastosuj only accepts the dialog, and the caller then reads the shown rows
 * through Kolumny. FormEdycjaZestawu must already exist when Edytuj is pressed.
 */
#include "mainwindow/TFormDostosujKolumny.h"

#include "platform/Prompts.h"
#include "reports/ListaKolumnWidok.h"
#include "reports/PlikSchematow.h"
#include "reports/TFormEdycjaZestawu.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormDostosujKolumny *FormDostosujKolumny = nullptr;

TFormDostosujKolumny::TFormDostosujKolumny(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormDostosujKolumny"));
    setWindowTitle(QStringLiteral("Dostosuj układ kolumn"));
    setModal(true);
    resize(420, 460);

    AdvComboBoxSchemat = new QComboBox(this);
    AdvComboBoxSchemat->setObjectName(QStringLiteral("AdvComboBoxSchemat"));
    auto *etykieta = new QLabel(QStringLiteral("Wybierz zestaw atrybutów"), this);
    etykieta->setBuddy(AdvComboBoxSchemat);
    Button2 = new QPushButton(QStringLiteral("Edytuj ..."), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Edytuj never becomes the default button on focus, so Enter keeps going to Zastosuj, the
    // default.
    Button2->setAutoDefault(false);
    ListViewPola = ListaKolumnWidok::Utworz(this, QStringLiteral("ListViewPola"), true);

    BitBtn1 = new QPushButton(QStringLiteral("Zastosuj"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1->setDefault(true);

    auto *zestaw = new QHBoxLayout;
    zestaw->addWidget(AdvComboBoxSchemat, 1);
    zestaw->addWidget(Button2);
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(etykieta);
    uklad->addLayout(zestaw);
    uklad->addWidget(ListViewPola, 1);
    uklad->addLayout(przyciski);

    // activated fires only on the user's choice, not on a programmatic change of index, which is
    // why WczytajSchematy redraws the tree itself.
    connect(AdvComboBoxSchemat, &QComboBox::activated, this, &TFormDostosujKolumny::AdvComboBoxSchematChange);
    connect(Button2, &QPushButton::clicked, this, &TFormDostosujKolumny::Button2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormDostosujKolumny::WczytajSchematy(const QString &nazwa)
{
    ListaKolumnWidok::WczytajZestawy(AdvComboBoxSchemat, nazwa);
    AdvComboBoxSchematChange();
}

void TFormDostosujKolumny::AdvComboBoxSchematChange()
{
    ListaKolumnWidok::PokazZestaw(AdvComboBoxSchemat, ListViewPola);
}

void TFormDostosujKolumny::Button2Click()
{
    // The name is read before the edit, so the reload selects the same set again, or the first one
    // when that name no longer exists.
    const QString nazwa = AdvComboBoxSchemat->currentText();
    FormEdycjaZestawu->OtworzZestawy(nazwa);
    Prompts::current().exec(*FormEdycjaZestawu);
    WczytajSchematy(nazwa);
}

bool TFormDostosujKolumny::Kolumny(ListaKolumn &kolumny, QString &blad) const
{
    // The texts are read from the tree rows in their shown order; the conversion to numbers fills
    // blad and returns false on the first bad value.
    return PlikSchematow::Liczbowo(ListaKolumnWidok::OdczytajTeksty(ListViewPola), kolumny, blad);
}
