/*
 * A dialog that sets or changes DM->Haslo. With no password set, the two new-password edits are
 * open at once. Otherwise only the current-password edit is open, and typing the exact current
 * password unlocks the new edits and locks that one. Zmień hasło is enabled only while the first
 * new edit has at least six characters and equals the repeat. A click checks that Windows-1250 can
 * hold the password, stores it in DM, marks the catalogue changed and closes with result 2. Both
 * buttons empty all three edits with their signals blocked.
 */
#include "storage/UZmianaHasla.h"

#include "core/Zmienneglobalne.h"
#include "platform/Codec.h"
#include "platform/Prompts.h"
#include "storage/DMModule.h"

#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TPasswordDlg *PasswordDlg = nullptr;

const QString TPasswordDlg::NiedozwoloneZnaki =
    QStringLiteral("Hasło zawiera znaki, których nie obsługuje kodowanie Windows-1250. "
                   "Użyj liter (także polskich), cyfr i zwykłych znaków.");

namespace {

// The hint label states the same six-character minimum.
constexpr int najkrotszeHaslo = 6;

// "Zmień hasło" closes the dialog with this result, "Zamknij" with the other.
constexpr int wynikZmiany = 2;
// Both results differ from QDialog's Accepted (1) and Rejected (0). A close by Escape therefore
// still gives 0, apart from both.
constexpr int wynikZamkniecia = -1;

// The edit gets a white field with black text, which overrides the tooltip colours it would
// inherit from the tinted panel.
QLineEdit *utworzPoleHasla(QWidget *rodzic, const char *nazwa)
{
    auto *pole = new QLineEdit(rodzic);
    pole->setObjectName(QLatin1String(nazwa));
    pole->setEchoMode(QLineEdit::Password);
    QFont czcionka(QStringLiteral("Verdana"));
    czcionka.setPixelSize(16);
    czcionka.setBold(true);
    pole->setFont(czcionka);
    QPalette biale = pole->palette();
    biale.setColor(QPalette::Base, Qt::white);
    biale.setColor(QPalette::Text, Qt::black);
    pole->setPalette(biale);
    pole->setMinimumWidth(200);
    return pole;
}

// The icon comes from rodzic's style, so rodzic must not be null.
QToolButton *utworzPrzycisk(QWidget *rodzic, const char *nazwa, const QString &tekst, QStyle::StandardPixmap ikona)
{
    auto *przycisk = new QToolButton(rodzic);
    przycisk->setObjectName(QLatin1String(nazwa));
    przycisk->setText(tekst);
    przycisk->setIcon(rodzic->style()->standardIcon(ikona));
    przycisk->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    przycisk->setAutoRaise(true);
    przycisk->setMinimumWidth(110);
    return przycisk;
}

}

TPasswordDlg::TPasswordDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PasswordDlg"));
    setWindowTitle(QStringLiteral("Zmiana hasła"));

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    // Without this setting the frame would not fill itself with the Window colour set below.
    panel->setAutoFillBackground(true);
    QPalette tlo = panel->palette();
    tlo.setColor(QPalette::Window, tlo.color(QPalette::ToolTipBase));
    tlo.setColor(QPalette::WindowText, tlo.color(QPalette::ToolTipText));
    panel->setPalette(tlo);

    LEPass = utworzPoleHasla(panel, "LEPass");
    auto *etykietaObecnego = new QLabel(QStringLiteral("Obecne hasło"), panel);
    QPalette czerwona = etykietaObecnego->palette();
    czerwona.setColor(QPalette::WindowText, Qt::red);
    etykietaObecnego->setPalette(czerwona);
    QFont pogrubiona = etykietaObecnego->font();
    pogrubiona.setBold(true);
    etykietaObecnego->setFont(pogrubiona);
    etykietaObecnego->setBuddy(LEPass);

    GroupBox1 = new QGroupBox(panel);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    LE1 = utworzPoleHasla(GroupBox1, "LE1");
    LE2 = utworzPoleHasla(GroupBox1, "LE2");
    Label1 = new QLabel(QStringLiteral("Hasło musi zawierać minimum 6 znaków"), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto *nowe = new QFormLayout(GroupBox1);
    nowe->addRow(QStringLiteral("Nowe hasło"), LE1);
    nowe->addRow(QStringLiteral("Powtórz"), LE2);
    nowe->addRow(Label1);

    auto *obecne = new QFormLayout;
    obecne->addRow(etykietaObecnego, LEPass);
    auto *ukladPanelu = new QVBoxLayout(panel);
    ukladPanelu->addLayout(obecne);
    ukladPanelu->addWidget(GroupBox1);

    auto *linia = new QFrame(this);
    linia->setFrameShape(QFrame::HLine);
    linia->setFrameShadow(QFrame::Sunken);

    SBHaslo = utworzPrzycisk(this, "SBHaslo", QStringLiteral("Zmień hasło"), QStyle::SP_DialogApplyButton);
    // The button stays off until LEPassChange finds a matching pair of six or more characters.
    SBHaslo->setEnabled(false);
    SpeedButton3 = utworzPrzycisk(this, "SpeedButton3", QStringLiteral("Zamknij"), QStyle::SP_DialogCloseButton);
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(SBHaslo);
    przyciski->addWidget(SpeedButton3);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(panel);
    uklad->addWidget(linia);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(LEPass, LE1);
    setTabOrder(LE1, LE2);
    // Every keystroke compares the whole of LEPass with DM->Haslo. A mismatch wipes and locks the
    // new edits, so a partly typed current password never leaves them usable.
    connect(LEPass, &QLineEdit::textChanged, this, &TPasswordDlg::SprawdzHaslo);
    connect(LE1, &QLineEdit::textChanged, this, &TPasswordDlg::LEPassChange);
    connect(LE2, &QLineEdit::textChanged, this, &TPasswordDlg::LEPassChange);
    connect(SBHaslo, &QToolButton::clicked, this, &TPasswordDlg::SBHasloClick);
    connect(SpeedButton3, &QToolButton::clicked, this, &TPasswordDlg::SpeedButton3Click);
}

void TPasswordDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TPasswordDlg::FormActivate()
{
    SBHaslo->setEnabled(false);
    LE1->clear();
    LE2->clear();
    LEPass->clear();
    // The clears above have already run SprawdzHaslo through textChanged, and an empty LEPass
    // matches an empty Haslo. The lines below set the final state after that.
    const bool bezHasla = DM->Haslo.isEmpty();
    LEPass->setEnabled(!bezHasla);
    LE1->setEnabled(bezHasla);
    LE2->setEnabled(bezHasla);
    if (bezHasla)
        LE1->setFocus();
    else
        LEPass->setFocus();
}

void TPasswordDlg::SprawdzHaslo()
{
    // The comparison is exact and case-sensitive. For a Haslo of "abcdef", typing "abcde" takes
    // the else branch, and "abcdef" unlocks the new edits and locks LEPass against further edits.
    if (LEPass->text() == DM->Haslo) {
        LE1->setEnabled(true);
        LE2->setEnabled(true);
        LE1->setFocus();
        LEPass->setEnabled(false);
    } else {
        // Clearing LE1 and LE2 fires LEPassChange, which turns Zmień hasło off again.
        LE1->clear();
        LE2->clear();
        LE1->setEnabled(false);
        LE2->setEnabled(false);
    }
}

void TPasswordDlg::LEPassChange()
{
    const QString nowe = LE1->text();
    // For example, "haslo1" in both edits enables the button. "haslo1" against "haslo" does not,
    // and "abc" in both does not either, since 3 is less than 6.
    SBHaslo->setEnabled(nowe.size() >= najkrotszeHaslo && nowe == LE2->text());
}

void TPasswordDlg::SBHasloClick()
{
    // The key is made from the password's Windows-1250 bytes, where every other character would become
    // the same byte: such a password would be far weaker than it looks.
    if (!Cp1250::canHold(LE1->text())) {
        // DM->Haslo is left as it was, and the new password must be typed again from empty edits.
        Prompts::current().message(NiedozwoloneZnaki);
        LE1->clear();
        LE2->clear();
        LE1->setFocus();
        return;
    }
    DM->Haslo = LE1->text();
    // The protection must reach the file: closing the program now asks to save.
    Ksiegozbior.Kolekcja->UstawZmiane(true);
    // The edits are emptied before done, so no text is left in them once the dialog has closed.
    wyczyscPola();
    done(wynikZmiany);
}

void TPasswordDlg::SpeedButton3Click()
{
    wyczyscPola();
    done(wynikZamkniecia);
}

void TPasswordDlg::OKBtnClick()
{
    // SBHasloClick does not recheck length or match itself, so this guard keeps the same rules as
    // a click.
    if (SBHaslo->isEnabled())
        SBHasloClick();
}

void TPasswordDlg::wyczyscPola()
{
    // No password stays in the window once it is closed.
    const QSignalBlocker blokadaObecnego(LEPass);
    const QSignalBlocker blokada1(LE1);
    const QSignalBlocker blokada2(LE2);
    // With signals blocked, no slot runs during these clears. Otherwise an empty LEPass would run
    // SprawdzHaslo and change which edits are enabled. The next show's FormActivate sets that
    // state again anyway.
    LEPass->clear();
    LE1->clear();
    LE2->clear();
}
