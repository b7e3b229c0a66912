/*
 * Asks a yes/no question and waits for the answer. Zapytaj puts the text in the label, resets
 * Odpowiedz to false, runs the dialog through Prompts and returns Odpowiedz, which only the TAK
 * button sets to true. Each showEvent makes NIE the default button and gives it the focus, so
 * Enter answers no unless the user moves to TAK.
 */
#include "mainwindow/TFormPytanie.h"

#include "platform/Prompts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormPytanie *FormPytanie = nullptr;

TFormPytanie::TFormPytanie(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormPytanie"));
    setWindowTitle(QStringLiteral("Ostrzeżenie"));
    setModal(true);

    LabelTekstPytania = new QLabel(this);
    LabelTekstPytania->setObjectName(QStringLiteral("LabelTekstPytania"));
    // Plain text, so any markup in a question is shown as typed.
    LabelTekstPytania->setTextFormat(Qt::PlainText);
    LabelTekstPytania->setAlignment(Qt::AlignCenter);
    LabelTekstPytania->setWordWrap(true);
    // The minimum size keeps a one-word question in a box of normal size.
    LabelTekstPytania->setMinimumSize(340, 70);
    QFont pogrubiona = LabelTekstPytania->font();
    pogrubiona.setBold(true);
    pogrubiona.setPointSizeF(pogrubiona.pointSizeF() * 1.15);
    LabelTekstPytania->setFont(pogrubiona);
    QPalette czerwona = LabelTekstPytania->palette();
    czerwona.setColor(QPalette::WindowText, Qt::red);
    LabelTekstPytania->setPalette(czerwona);

    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    ButtonTak = new QPushButton(QStringLiteral("TAK"), this);
    ButtonTak->setObjectName(QStringLiteral("ButtonTak"));
    ButtonNie = new QPushButton(QStringLiteral("NIE"), this);
    ButtonNie->setObjectName(QStringLiteral("ButtonNie"));
    for (QPushButton *przycisk : {ButtonTak, ButtonNie})
        przycisk->setMinimumWidth(100);

    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(ButtonTak);
    przyciski->addSpacing(24);
    przyciski->addWidget(ButtonNie);
    przyciski->addStretch();

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(LabelTekstPytania, 1);
    uklad->addWidget(separator);
    uklad->addLayout(przyciski);
    // The size is fixed once, from the layout at construction, so later questions do not resize
    // the box.
    setFixedSize(sizeHint());

    connect(ButtonTak, &QPushButton::clicked, this, &TFormPytanie::ButtonTakClick);
    connect(ButtonNie, &QPushButton::clicked, this, &TFormPytanie::ButtonNieClick);
}

bool TFormPytanie::Zapytaj(const QString &pytanie)
{
    LabelTekstPytania->setText(pytanie);
    Odpowiedz = false;
    // The question is passed to Prompts as well; exec returns only when the box has closed.
    Prompts::current().exec(*this, pytanie);
    return Odpowiedz;
}

void TFormPytanie::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TFormPytanie::FormActivate()
{
    // Set on every show, so each question starts with NIE as default and focused, whatever was
    // pressed last time.
    ButtonNie->setDefault(true);
    ButtonNie->setFocus();
}

void TFormPytanie::ButtonTakClick()
{
    Odpowiedz = true;
    // The dialog's result code is not read; only Odpowiedz carries the answer.
    close();
}

void TFormPytanie::ButtonNieClick()
{
    Odpowiedz = false;
    close();
}
