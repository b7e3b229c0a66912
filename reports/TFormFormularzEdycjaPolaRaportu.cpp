/*
 * Edits one column's caption and width. The caller sets Nazwa and Szerokosc, calls PokazWpis to
 * copy them into the boxes, then shows the dialog modally. Zastosuj checks the boxes, and only
 * when every check passes writes them back, sets Wynik to 1 and accepts. Zamknij rejects and
 * leaves Wynik at -1, and Resetuj copies the fields into the boxes again.
 */
#include "reports/TFormFormularzEdycjaPolaRaportu.h"

#include "platform/LabelledEdit.h"
#include "platform/Prompts.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormFormularzEdycjaPolaRaportu *FormFormularzEdycjaPolaRaportu = nullptr;

TFormFormularzEdycjaPolaRaportu::TFormFormularzEdycjaPolaRaportu(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormFormularzEdycjaPolaRaportu"));
    setWindowTitle(QStringLiteral("Edycja wpisu"));
    setModal(true);

    LabeledEditOpis = new LabelledEdit(QStringLiteral("Nazwa pola"), this);
    LabeledEditOpis->setObjectName(QStringLiteral("LabeledEditOpis"));
    LabeledEditOpis->setLabelPosition(LabelledField::LabelPosition::Above);
    LabeledEditOpis->lineEdit()->setMinimumWidth(280);
    LabeledEditSzerokosc = new LabelledEdit(QStringLiteral("Szerokość"), this);
    LabeledEditSzerokosc->setObjectName(QStringLiteral("LabeledEditSzerokosc"));
    LabeledEditSzerokosc->setLabelPosition(LabelledField::LabelPosition::Above);
    LabeledEditSzerokosc->lineEdit()->setMaximumWidth(100);

    BitBtn1 = new QPushButton(QStringLiteral("Zastosuj"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3 = new QPushButton(QStringLiteral("Resetuj"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    // With no auto-default button, Enter does not press whichever button has focus.
    for (QPushButton *przycisk : {BitBtn1, BitBtn2, BitBtn3})
        przycisk->setAutoDefault(false);

    auto *przyciski = new QHBoxLayout;
    przyciski->addWidget(BitBtn3);
    przyciski->addStretch();
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(LabeledEditOpis);
    uklad->addWidget(LabeledEditSzerokosc);
    uklad->addSpacing(8);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormFormularzEdycjaPolaRaportu::SpeedButton1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormFormularzEdycjaPolaRaportu::BitBtn3Click);
}

void TFormFormularzEdycjaPolaRaportu::PokazWpis()
{
    // Resetting Wynik here keeps an earlier acceptance from counting for this entry.
    Wynik = -1;
    LabeledEditOpis->setText(Nazwa);
    LabeledEditSzerokosc->setText(QString::number(Szerokosc));
}

// Checks run in order, and each failure keeps the dialog open with focus on the box at fault: an
// empty caption, then a width that is not an integer, then a width of 10 or less, so "10" is
// refused and "11" taken.
void TFormFormularzEdycjaPolaRaportu::SpeedButton1Click()
{
    const QString nazwa = LabeledEditOpis->text();
    if (nazwa.isEmpty()) {
        Prompts::current().message(QStringLiteral("Wartość pola nie może być pusta!"));
        LabeledEditOpis->lineEdit()->setFocus();
        return;
    }
    bool liczba = false;
    const int szerokosc = LabeledEditSzerokosc->text().toInt(&liczba);
    if (!liczba) {
        Prompts::current().message(QStringLiteral("Popraw wartość w tym polu!"));
        LabeledEditSzerokosc->lineEdit()->setFocus();
        return;
    }
    if (szerokosc <= 10) {
        Prompts::current().message(QStringLiteral("Szerokość pola musi być większa od 10!"));
        LabeledEditSzerokosc->lineEdit()->setFocus();
        return;
    }
    // The fields change only after all checks pass, so a refused entry leaves the loaded values
    // intact.
    Nazwa = nazwa;
    Szerokosc = szerokosc;
    Wynik = 1;
    accept();
}

void TFormFormularzEdycjaPolaRaportu::BitBtn3Click()
{
    // Restores the values the caller last loaded, dropping anything typed since.
    PokazWpis();
}

void TFormFormularzEdycjaPolaRaportu::FormActivate()
{
    LabeledEditOpis->lineEdit()->setFocus();
}

void TFormFormularzEdycjaPolaRaportu::showEvent(QShowEvent *event)
{
    // The base handler runs first. Focus goes to the caption on every showing, since the same
    // dialog object serves each edited row.
    QDialog::showEvent(event);
    FormActivate();
}
