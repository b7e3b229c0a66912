/*
 * Edits one external tool's name and program. The caller fills Nazwa and Program and runs the
 * dialog; each showEvent copies them into the fields and clears Zapisano, Zapisz checks both
 * fields and copies them back with Zapisano set, and Zamknij leaves Zapisano false. Because the
 * fields are reloaded on every show, the one FormEdycjaNarzedzia instance serves both adding and
 * editing.
 */
#include "mainwindow/TFormEdycjaNarzedzia.h"

#include "platform/LabelledEdit.h"
#include "platform/LabelledPathEdit.h"
#include "platform/Prompts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFormEdycjaNarzedzia *FormEdycjaNarzedzia = nullptr;

TFormEdycjaNarzedzia::TFormEdycjaNarzedzia(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormEdycjaNarzedzia"));
    setWindowTitle(QStringLiteral("Edycja"));
    setModal(true);

    AdvEditNazwa = new LabelledEdit(QStringLiteral("Nazwa"), this);
    AdvEditNazwa->setObjectName(QStringLiteral("AdvEditNazwa"));
    // The browse button looks only for executable files, but the field takes any typed text, such
    // as a web address; BitBtn1Click checks only that it is not empty.
    AdvFileNameEditProgram = new LabelledPathEdit(QStringLiteral("Program"), LabelledPathEdit::Kind::File, this);
    AdvFileNameEditProgram->setObjectName(QStringLiteral("AdvFileNameEditProgram"));
    AdvFileNameEditProgram->setBrowseTitle(QStringLiteral("Program"));
    AdvFileNameEditProgram->setFilter(QStringLiteral("Pliki wykonywalne |*"));
    AdvFileNameEditProgram->setExecutablesOnly(true);
    // Both labels take the wider of the two widths so both fields start at the same x; label
    // widths of 45 and 60 give 60 to each.
    const int szerokoscEtykiet =
        std::max(AdvEditNazwa->label()->sizeHint().width(), AdvFileNameEditProgram->label()->sizeHint().width());
    AdvEditNazwa->setLabelWidth(szerokoscEtykiet);
    AdvFileNameEditProgram->setLabelWidth(szerokoscEtykiet);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Zapisz"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Zamknij"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    for (QPushButton *przycisk : {BitBtn1, BitBtn2}) {
        // Neither button becomes default on focus, so Enter in a field presses neither Zapisz nor
        // Zamknij.
        przycisk->setAutoDefault(false);
        przycisk->setMinimumWidth(100);
    }

    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(AdvEditNazwa);
    uklad->addWidget(AdvFileNameEditProgram);
    uklad->addSpacing(8);
    uklad->addLayout(przyciski);
    // The dialog is at least 460 pixels wide and exactly as tall as its layout needs, and it
    // cannot be resized.
    setFixedSize(std::max(sizeHint().width(), 460), sizeHint().height());

    connect(BitBtn1, &QPushButton::clicked, this, &TFormEdycjaNarzedzia::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormEdycjaNarzedzia::BitBtn2Click);
}

void TFormEdycjaNarzedzia::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFormEdycjaNarzedzia::FormShow()
{
    // Reset on every show, so a Zapisz from an earlier run cannot be read as this run's answer.
    Zapisano = false;
    AdvEditNazwa->setText(Nazwa);
    AdvFileNameEditProgram->setText(Program);
    AdvEditNazwa->setFocus();
}

// Texts are taken as typed: only an empty field is refused.
void TFormEdycjaNarzedzia::BitBtn1Click()
{
    if (AdvEditNazwa->text().isEmpty()) {
        Prompts::current().message(QStringLiteral("Podaj nazwę!"));
        AdvEditNazwa->setFocus();
        return;
    }
    if (AdvFileNameEditProgram->text().isEmpty()) {
        Prompts::current().message(QStringLiteral("Podaj nazwę progrmu lub strony WWW!"));
        AdvFileNameEditProgram->setFocus();
        return;
    }
    Zapisano = true;
    Nazwa = AdvEditNazwa->text();
    Program = AdvFileNameEditProgram->text();
    // Esc or the title-bar button end the dialog without reaching BitBtn2Click; Zapisano then
    // stays false from FormShow.
    accept();
}

void TFormEdycjaNarzedzia::BitBtn2Click()
{
    Zapisano = false;
    reject();
}
