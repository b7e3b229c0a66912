/*
 * Edits one document or web link entry, and nothing is saved while the dialog is open. The caller
 * stores the values with Ustaw, and each showing copies them into the fields. Zapisz checks that
 * both texts are non-empty, writes them back into Nazwa, Plik and DoWydruku, sets Zatwierdzono and
 * accepts. Zamknij rejects. A disallowed character typed or pasted into either field schedules a
 * single queued clean-up of both fields, which shows one message.
 */
#include "itemeditor/PlikiDodatkowe.h"

#include "core/ZnakiDanych.h"
#include "itemeditor/ZnakiPol.h"
#include "platform/LabelledEdit.h"
#include "platform/Prompts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

// Starts null; this file never assigns it.
TFormEdycjaPliku *FormEdycjaPliku = nullptr;

TFormEdycjaPliku::TFormEdycjaPliku(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormEdycjaPliku"));
    setWindowTitle(QStringLiteral("Dokumenty / Strony WWW"));
    setModal(true);

    AdvEditNazwa = new LabelledEdit(QStringLiteral("Nazwa"), this);
    AdvEditNazwa->setObjectName(QStringLiteral("AdvEditNazwa"));
    AdvEditNazwa->setLabelPosition(LabelledField::LabelPosition::Above);
    AdvFileNameEditProgram = new LabelledEdit(QStringLiteral("Dokument /Strona WWW"), this);
    AdvFileNameEditProgram->setObjectName(QStringLiteral("AdvFileNameEditProgram"));
    AdvFileNameEditProgram->setLabelPosition(LabelledField::LabelPosition::Above);
    AdvFileNameEditProgram->setMinimumWidth(360);
    ButtonWybierz = new QPushButton(QStringLiteral("Wybierz"), this);
    ButtonWybierz->setObjectName(QStringLiteral("ButtonWybierz"));
    // No button in this dialog is auto-default, so Enter in a field presses none of them and
    // cannot save by accident.
    ButtonWybierz->setAutoDefault(false);
    CheckBoxDoWydruku = new QCheckBox(QStringLiteral("Do wydruku"), this);
    CheckBoxDoWydruku->setObjectName(QStringLiteral("CheckBoxDoWydruku"));
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Zapisz"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Zamknij"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    for (QPushButton *przycisk : {BitBtn1, BitBtn2}) {
        przycisk->setAutoDefault(false);
        przycisk->setMinimumWidth(90);
    }

    auto *pola = new QVBoxLayout;
    pola->addWidget(AdvEditNazwa);
    auto *wierszPliku = new QHBoxLayout;
    wierszPliku->addWidget(AdvFileNameEditProgram, 1);
    wierszPliku->addWidget(ButtonWybierz, 0, Qt::AlignBottom);
    pola->addLayout(wierszPliku);
    pola->addWidget(CheckBoxDoWydruku);
    pola->addStretch(1);
    auto *przyciski = new QVBoxLayout;
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);
    przyciski->addStretch(1);
    auto *uklad = new QHBoxLayout(this);
    uklad->addLayout(pola, 1);
    uklad->addSpacing(8);
    uklad->addLayout(przyciski);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormEdycjaPliku::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormEdycjaPliku::BitBtn2Click);
    // The "Wybierz" button runs the file picker in Button1Click.
    connect(ButtonWybierz, &QPushButton::clicked, this, &TFormEdycjaPliku::Button1Click);
    for (LabelledEdit *pole : {AdvEditNazwa, AdvFileNameEditProgram})
        connect(pole, &LabelledEdit::textChanged, this, &TFormEdycjaPliku::zaplanujUsuniecieZnakow);
}

// The clean-up runs after the current textChanged has returned, so the field is not rewritten
// inside its own signal. The flag keeps at most one pass pending, however many changes arrive
// first.
void TFormEdycjaPliku::zaplanujUsuniecieZnakow(const QString &tekst)
{
    if (m_usuniecieZnakowZaplanowane || !MaNiedozwoloneZnaki(tekst))
        return;
    m_usuniecieZnakowZaplanowane = true;
    QMetaObject::invokeMethod(this, [this] { usunNiedozwoloneZnaki(); }, Qt::QueuedConnection);
}

void TFormEdycjaPliku::usunNiedozwoloneZnaki()
{
    // The flag is cleared before the fields are rewritten, so input typed later can schedule
    // another pass.
    m_usuniecieZnakowZaplanowane = false;
    // Both fields are cleaned before the test. The file field's call stands left of the "||", so
    // it always runs, and one message covers both fields.
    const bool wNazwie = UsunNiedozwoloneZnaki(AdvEditNazwa->lineEdit());
    if (UsunNiedozwoloneZnaki(AdvFileNameEditProgram->lineEdit()) || wNazwie)
        Prompts::current().message(KomunikatNiedozwolonychZnakow());
}

// Only stores the values; the fields take them when the dialog is next shown. A doWydruku of "1"
// means checked.
void TFormEdycjaPliku::Ustaw(const QString &nazwa, const QString &plik, const QString &doWydruku)
{
    Nazwa = nazwa;
    Plik = plik;
    DoWydruku = doWydruku;
}

void TFormEdycjaPliku::showEvent(QShowEvent *zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    // Every showing reloads the fields from the stored values, which drops edits left from an
    // earlier showing that was not saved.
    FormActivate();
}

void TFormEdycjaPliku::FormActivate()
{
    AdvEditNazwa->lineEdit()->setFocus();
    AdvEditNazwa->setText(Nazwa);
    AdvFileNameEditProgram->setText(Plik);
    // Only the exact text "1" checks the box; any other text, the empty one included, leaves it
    // clear.
    CheckBoxDoWydruku->setChecked(DoWydruku == QLatin1String("1"));
    // Cleared here so that closing through the title bar counts as not approved.
    Zatwierdzono = false;
}

void TFormEdycjaPliku::Button1Click()
{
    FileChoice wybor;
    wybor.title = QStringLiteral("Wskaż dokument");
    wybor.filter = QStringLiteral("Wszystkie pliki|*");
    // An empty result, as on cancel, leaves the field unchanged.
    const QString plik = Prompts::current().openFileName(wybor);
    // Such a path would not lead to its file once saved.
    if (MaNiedozwoloneZnaki(plik))
        Prompts::current().message(QStringLiteral("Nie można wybrać pliku, którego nazwa zawiera niedozwolone znaki "
                                                  "(np. znaki sterujące): ") + plik);
    else if (!plik.isEmpty())
        AdvFileNameEditProgram->setText(plik);
}

void TFormEdycjaPliku::BitBtn1Click()
{
    // Stored is what the fields show.
    usunNiedozwoloneZnaki();
    // The name is checked before the path, and focus goes to the first empty field; nothing is
    // stored until both are filled.
    if (AdvEditNazwa->text().isEmpty()) {
        Prompts::current().message(QStringLiteral("Podaj nazwę!"));
        AdvEditNazwa->lineEdit()->setFocus();
        return;
    }
    if (AdvFileNameEditProgram->text().isEmpty()) {
        Prompts::current().message(QStringLiteral("Podaj nazwę programu lub strony WWW!"));
        AdvFileNameEditProgram->lineEdit()->setFocus();
        return;
    }
    Zatwierdzono = true;
    Nazwa = AdvEditNazwa->text();
    Plik = AdvFileNameEditProgram->text();
    // Stored as "1" or an empty string, the two forms FormActivate reads back.
    DoWydruku = CheckBoxDoWydruku->isChecked() ? QStringLiteral("1") : QString();
    accept();
}

void TFormEdycjaPliku::BitBtn2Click()
{
    // Cleared again so a dialog reused after an earlier save does not report approval.
    Zatwierdzono = false;
    reject();
}
