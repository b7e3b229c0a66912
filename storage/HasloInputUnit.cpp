/*
 * A password prompt that a caller runs through PobierzHaslo. That method empties the edit, runs
 * the dialog through the program's prompt service, and copies the typed text out only when the
 * dialog ends Accepted. Each time the window is shown, FormActivate disables OK and puts the focus
 * in the edit. After that, every change to the edit enables OK only once the text reaches the
 * six-character minimum. OK accepts the dialog and Zamknij rejects it.
 */
#include "storage/HasloInputUnit.h"

#include "platform/Prompts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TInputHaslo *InputHaslo = nullptr;

// Passwords shorter than this cannot be confirmed.
static constexpr int najkrotszeHaslo = 6;

TInputHaslo::TInputHaslo(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("InputHaslo"));
    setWindowTitle(QStringLiteral("Plik zabezpieczony hasłem"));
    setFont(QFont(QStringLiteral("Tahoma")));

    Label1 = new QLabel(QStringLiteral("Podaj hasło aby otworzyć plik:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont pogrubiona = Label1->font();
    pogrubiona.setBold(true);
    pogrubiona.setPointSizeF(pogrubiona.pointSizeF() * 1.25);
    Label1->setFont(pogrubiona);

    Password = new QLineEdit(this);
    Password->setObjectName(QStringLiteral("Password"));
    Password->setEchoMode(QLineEdit::Password);
    Password->setMinimumWidth(280);
    // The edit takes the tooltip background and text colours of its own palette.
    QPalette tlo = Password->palette();
    tlo.setColor(QPalette::Base, tlo.color(QPalette::ToolTipBase));
    tlo.setColor(QPalette::Text, tlo.color(QPalette::ToolTipText));
    Password->setPalette(tlo);
    Label1->setBuddy(Password);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    // As the default button, OK is clicked by Enter in the edit, but only while it is enabled.
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Zamknij"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // Zamknij never becomes default when focused, so Enter never rejects.
    CancelBtn->setAutoDefault(false);

    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(OKBtn);
    przyciski->addWidget(CancelBtn);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(Label1);
    uklad->addWidget(Password);
    uklad->addSpacing(8);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    connect(Password, &QLineEdit::textChanged, this, &TInputHaslo::PasswordChange);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

bool TInputHaslo::PobierzHaslo(QString &haslo)
{
    Password->clear();
    // The text is taken before the second clear, while the edit still holds it.
    const bool potwierdzone = Prompts::current().exec(*this) == QDialog::Accepted;
    if (potwierdzone)
        haslo = Password->text();
    Password->clear();
    return potwierdzone;
}

void TInputHaslo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // This runs on every show, not only the first, so a reopened prompt starts again with OK
    // disabled.
    FormActivate();
}

void TInputHaslo::FormActivate()
{
    OKBtn->setEnabled(false);
    Password->setFocus();
}

void TInputHaslo::PasswordChange(const QString &tekst)
{
    // Five characters leave OK disabled and six enable it. The count is the QString size in UTF-16
    // units.
    OKBtn->setEnabled(tekst.size() >= najkrotszeHaslo);
}
