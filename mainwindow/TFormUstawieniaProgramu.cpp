/*
 * Modal dialog that edits the settings globals AktualizujNaStarcie, RozmiarGrupy, FolderZdjec and
 * FolderKopii. WczytajUstawienia must run before showing: it fills the controls under the
 * Wczytywanie guard, so the resulting change signals do not set Zmienione, and it disables
 * "Zastosuj". Every user change reaches LEAdresMiastoChange, which sets Zmienione and enables
 * "Zastosuj". ZastosujUstawienia writes the controls back to the globals, and done intercepts
 * every close to offer saving unapplied changes.
 */
#include "mainwindow/TFormUstawieniaProgramu.h"

#include "core/ListPaging.h"
#include "core/Zmienneglobalne.h"
#include "platform/LabelledEdit.h"
#include "platform/LabelledPathEdit.h"
#include "platform/Prompts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

TFormUstawieniaProgramu *FormUstawieniaProgramu = nullptr;

namespace {

const QString tytulPytania = QStringLiteral("Uwaga");
const QMessageBox::StandardButtons takNieAnuluj = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
// Shown in the disabled edit when grouping is off, and used by "Resetuj".
const int domyslnyRozmiarGrupy = 100;

LabelledPathEdit *poleFolderu(const char *nazwa, const QString &etykieta, QWidget *rodzic)
{
    auto *pole = new LabelledPathEdit(etykieta, LabelledPathEdit::Kind::Folder, rodzic);
    pole->setObjectName(QLatin1String(nazwa));
    pole->setLabelPosition(LabelledField::LabelPosition::Above);
    pole->setBrowseTitle(QStringLiteral("Wskaż katalog na zdjęcia"));
    return pole;
}

}

TFormUstawieniaProgramu::TFormUstawieniaProgramu(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUstawieniaProgramu"));
    setWindowTitle(QStringLiteral("Ustawienia programu"));
    setModal(true);

    auto *ogolne = new QGroupBox(QStringLiteral(" Ogólne "), this);
    CheckBoxLiczbaGrupy = new QCheckBox(QStringLiteral("Wyświetlaj obiekty na liście w grupach po"), ogolne);
    CheckBoxLiczbaGrupy->setObjectName(QStringLiteral("CheckBoxLiczbaGrupy"));
    AdvEditLiczbaGrupy = new LabelledEdit(QString(), ogolne);
    AdvEditLiczbaGrupy->setObjectName(QStringLiteral("AdvEditLiczbaGrupy"));
    AdvEditLiczbaGrupy->label()->hide();
    // The edit's own range is 0..NajwiekszaStrona; ZastosujUstawienia additionally clamps from
    // NajmniejszaStrona.
    AdvEditLiczbaGrupy->setNumberMode(0, ListPaging::NajwiekszaStrona);
    AdvEditLiczbaGrupy->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AdvEditLiczbaGrupy->setText(QString::number(domyslnyRozmiarGrupy));
    // Room for about ten digits plus a 16-pixel margin.
    AdvEditLiczbaGrupy->setFixedWidth(AdvEditLiczbaGrupy->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 10 + 16);
    CBAktualizujNaStarcie =
        new QCheckBox(QStringLiteral("Sprawdź czy jest nowa wersja po uruchomieniu programu"), ogolne);
    CBAktualizujNaStarcie->setObjectName(QStringLiteral("CBAktualizujNaStarcie"));

    auto *wierszGrupy = new QHBoxLayout;
    wierszGrupy->addWidget(CheckBoxLiczbaGrupy);
    wierszGrupy->addWidget(AdvEditLiczbaGrupy);
    wierszGrupy->addStretch();
    auto *ukladOgolne = new QVBoxLayout(ogolne);
    ukladOgolne->addLayout(wierszGrupy);
    ukladOgolne->addWidget(CBAktualizujNaStarcie);

    auto *katalogi = new QGroupBox(QStringLiteral(" Katalogi "), this);
    DirPicture = poleFolderu(
        "DirPicture", QStringLiteral("Katalog na zdjęcia przenoszone techniką \"Drag and Drop\" ze stron WWW"), katalogi);
    DirBackup = poleFolderu(
        "DirBackup", QStringLiteral("Miejsce gdzie mają być tworzone zarchiwizowane kopie plików z danymi"), katalogi);
    auto *ukladKatalogi = new QVBoxLayout(katalogi);
    ukladKatalogi->addWidget(DirPicture);
    ukladKatalogi->addSpacing(6);
    ukladKatalogi->addWidget(DirBackup);

    BitBtnZapisz = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QStringLiteral("Zastosuj"), this);
    BitBtnZapisz->setObjectName(QStringLiteral("BitBtnZapisz"));
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Zamknij"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3 = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("Resetuj"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    // No button takes Enter by itself; only BitBtnZapisz is set as default below.
    for (QPushButton *przycisk : {BitBtnZapisz, BitBtn2, BitBtn3}) {
        przycisk->setAutoDefault(false);
        przycisk->setMinimumWidth(100);
    }
    BitBtnZapisz->setDefault(true);

    auto *przyciski = new QHBoxLayout;
    przyciski->addWidget(BitBtn3);
    przyciski->addStretch();
    przyciski->addWidget(BitBtnZapisz);
    przyciski->addWidget(BitBtn2);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(ogolne);
    uklad->addWidget(katalogi);
    uklad->addStretch();
    uklad->addLayout(przyciski);
    resize(std::max(sizeHint().width(), 520), sizeHint().height());

    // All five controls report to one slot, which only records that something changed.
    connect(CheckBoxLiczbaGrupy, &QCheckBox::toggled, this, &TFormUstawieniaProgramu::LEAdresMiastoChange);
    connect(CBAktualizujNaStarcie, &QCheckBox::toggled, this, &TFormUstawieniaProgramu::LEAdresMiastoChange);
    connect(AdvEditLiczbaGrupy, &LabelledEdit::textChanged, this, &TFormUstawieniaProgramu::LEAdresMiastoChange);
    connect(DirPicture, &LabelledPathEdit::textChanged, this, &TFormUstawieniaProgramu::LEAdresMiastoChange);
    connect(DirBackup, &LabelledPathEdit::textChanged, this, &TFormUstawieniaProgramu::LEAdresMiastoChange);
    connect(BitBtnZapisz, &QPushButton::clicked, this, &TFormUstawieniaProgramu::BitBtnZapiszClick);
    // Closing through reject still passes through done, which asks about unapplied changes.
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormUstawieniaProgramu::BitBtn3Click);
}

void TFormUstawieniaProgramu::WczytajUstawienia()
{
    // setChecked and setText emit the signals wired to LEAdresMiastoChange; the guard keeps those
    // from counting as edits.
    Wczytywanie = true;
    Zmienione = false;
    PokazUstawienia();
    Wczytywanie = false;
    BitBtnZapisz->setEnabled(false);
}

void TFormUstawieniaProgramu::PokazUstawienia()
{
    CBAktualizujNaStarcie->setChecked(AktualizujNaStarcie == 1);
    // RozmiarGrupy -1 means no grouping.
    const bool grupy = RozmiarGrupy != -1;
    CheckBoxLiczbaGrupy->setChecked(grupy);
    AdvEditLiczbaGrupy->setText(QString::number(grupy ? RozmiarGrupy : domyslnyRozmiarGrupy));
    // Set here because LEAdresMiastoChange skips this step while loading.
    AdvEditLiczbaGrupy->setEnabled(grupy);
    DirPicture->setText(FolderZdjec);
    DirBackup->setText(FolderKopii);
}

void TFormUstawieniaProgramu::ZastosujUstawienia()
{
    AktualizujNaStarcie = CBAktualizujNaStarcie->isChecked() ? 1 : 0;
    if (CheckBoxLiczbaGrupy->isChecked()) {
        // An empty or unreadable edit reads as 0; a typed size is kept within what the list can page.
        const double wpisany = AdvEditLiczbaGrupy->numberValue();
        RozmiarGrupy = int(std::clamp(wpisany, double(ListPaging::NajmniejszaStrona),
                                      double(ListPaging::NajwiekszaStrona)));
    } else {
        RozmiarGrupy = -1;
    }
    // Folders are taken as typed; the commands that use them check them.
    FolderZdjec = DirPicture->text();
    FolderKopii = DirBackup->text();
    // Cleared so that done does not ask again after an apply.
    Zmienione = false;
}

void TFormUstawieniaProgramu::LEAdresMiastoChange()
{
    // While loading, Zmienione keeps its value, and the line below still disables the button from
    // it.
    if (!Wczytywanie) {
        Zmienione = true;
        AdvEditLiczbaGrupy->setEnabled(CheckBoxLiczbaGrupy->isChecked());
    }
    BitBtnZapisz->setEnabled(Zmienione);
}

void TFormUstawieniaProgramu::BitBtnZapiszClick()
{
    ZastosujUstawienia();
    // accept goes through done; Zmienione is already false here, so no question is asked.
    accept();
}

void TFormUstawieniaProgramu::BitBtn3Click()
{
    // Anything but Yes, including No, leaves the settings untouched.
    if (Prompts::current().question(tytulPytania, QStringLiteral("Czy chcesz przywrócić wartości domyślne?"),
                                    takNieAnuluj) != QMessageBox::Yes)
        return;
    // Only these two are reset; the folders keep their values. Because they are written to the
    // globals at once, WczytajUstawienia then reloads the controls and clears Zmienione.
    RozmiarGrupy = domyslnyRozmiarGrupy;
    AktualizujNaStarcie = 1;
    WczytajUstawienia();
}

void TFormUstawieniaProgramu::done(int wynik)
{
    if (Zmienione) {
        // Yes applies and closes, No closes without writing the globals, and Cancel or any other
        // answer returns and keeps the dialog open.
        switch (Prompts::current().question(tytulPytania, QStringLiteral("Zapisać zmiany?"), takNieAnuluj)) {
        case QMessageBox::Yes:
            ZastosujUstawienia();
            break;
        case QMessageBox::No:
            break;
        default:
            return;
        }
    }
    QDialog::done(wynik);
}
