/*
 * Builds a modal, always-on-top, fixed-size dialog with two radio choices and two buttons.
 * "Uruchom" accepts, after which the caller reads NowyPlik to learn which choice was made.
 * "Zamknij program", Esc and every other reject go through BitBtn1Click, which sets Zakoncz before
 * the dialog closes. showEvent clears Zakoncz at each showing, so a dialog shown again does not
 * carry the previous choice to end.
 */
#include "mainwindow/TSelectFunkcja.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

TSelectFunkcja *SelectFunkcja = nullptr;

TSelectFunkcja::TSelectFunkcja(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("SelectFunkcja"));
    setWindowTitle(QStringLiteral("Plik danych"));
    setModal(true);

    RadioButtonNowyPlik = new QRadioButton(QStringLiteral("Utwórz nowy plik do przechowywania danych"));
    RadioButtonNowyPlik->setObjectName(QStringLiteral("RadioButtonNowyPlik"));
    // Starts on "new file"; the two radio buttons share a group box, so checking one unchecks the
    // other.
    RadioButtonNowyPlik->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Wybierz istniejący plik"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));

    auto *wybor = new QGroupBox(this);
    auto *ukladWyboru = new QVBoxLayout(wybor);
    ukladWyboru->addWidget(RadioButtonNowyPlik);
    ukladWyboru->addWidget(RadioButton2);

    BitBtn4 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("Uruchom"), this);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn4->setDefault(true);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Zamknij program"),
                              this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Without auto-default, Enter still presses "Uruchom" even while this button has the focus.
    BitBtn1->setAutoDefault(false);

    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(BitBtn4);
    przyciski->addWidget(BitBtn1);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(wybor);
    uklad->addLayout(przyciski);
    // Fixed to the hint once the layout is complete; the texts never change afterwards.
    setFixedSize(sizeHint());

    // Accepting leaves Zakoncz false as FormShow set it.
    connect(BitBtn4, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn1, &QPushButton::clicked, this, &TSelectFunkcja::BitBtn1Click);
}

bool TSelectFunkcja::NowyPlik() const
{
    return RadioButtonNowyPlik->isChecked();
}

void TSelectFunkcja::showEvent(QShowEvent *event)
{
    // The base runs first, so the focus set in FormShow lands on a visible window.
    QDialog::showEvent(event);
    FormShow();
}

void TSelectFunkcja::FormShow()
{
    Zakoncz = false;
    BitBtn4->setFocus();
}

void TSelectFunkcja::BitBtn1Click()
{
    Zakoncz = true;
    // The base reject is named explicitly because calling the override would come back here
    // without end.
    QDialog::reject();
}

// Esc and every other way of cancelling mean "Zamknij program".
void TSelectFunkcja::reject()
{
    BitBtn1Click();
}
