/*
 * A modal one-line text prompt: WpiszTekst fills the caption, label and text, runs the dialog
 * through Prompts, then reads back the edit and the Zaakceptowany flag that the two buttons set.
 */
#include "reports/TFormTekst.h"

#include "platform/Prompts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormTekst *FormTekst = nullptr;

TFormTekst::TFormTekst(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormTekst"));
    setModal(true);

    Etykieta = new QLabel(this);
    AdvEdit1 = new QLineEdit(this);
    AdvEdit1->setObjectName(QStringLiteral("AdvEdit1"));
    AdvEdit1->setMinimumWidth(320);
    Etykieta->setBuddy(AdvEdit1);

    ButtonTak = new QPushButton(QStringLiteral("Akceptuj"), this);
    ButtonTak->setObjectName(QStringLiteral("ButtonTak"));
    ButtonNie = new QPushButton(QStringLiteral("Anuluj"), this);
    ButtonNie->setObjectName(QStringLiteral("ButtonNie"));
    // Neither button acts as a default button, so Enter in the edit reaches only returnPressed.
    ButtonTak->setAutoDefault(false);
    ButtonNie->setAutoDefault(false);

    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(ButtonTak);
    przyciski->addWidget(ButtonNie);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(Etykieta);
    uklad->addWidget(AdvEdit1);
    uklad->addSpacing(8);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    connect(ButtonTak, &QPushButton::clicked, this, &TFormTekst::ButtonTakClick);
    connect(ButtonNie, &QPushButton::clicked, this, &TFormTekst::ButtonNieClick);
    // Enter in the edit accepts just as the Akceptuj button does.
    connect(AdvEdit1, &QLineEdit::returnPressed, this, &TFormTekst::ButtonTakClick);
}

bool TFormTekst::WpiszTekst(const QString &tytul, const QString &etykieta, QString &wartosc)
{
    setWindowTitle(tytul);
    Etykieta->setText(etykieta);
    AdvEdit1->setText(wartosc);
    // Reset on each call so an earlier acceptance does not carry over; closing by Esc or the title
    // bar leaves it false.
    Zaakceptowany = false;
    Prompts::current().exec(*this, etykieta);
    wartosc = AdvEdit1->text();
    return Zaakceptowany;
}

void TFormTekst::ButtonTakClick()
{
    Zaakceptowany = true;
    accept();
}

void TFormTekst::ButtonNieClick()
{
    Zaakceptowany = false;
    reject();
}

void TFormTekst::FormActivate()
{
    AdvEdit1->setFocus();
}

// The edit gets the focus every time the dialog is shown, after the base has shown it.
void TFormTekst::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}
