/*
 * Builds and runs the detailed report dialog. It has a scope box of three radio buttons, with the
 * filtered books checked at the start, a settings box of check boxes, and the shared printer,
 * generate and close buttons. Callers set NumerZaznaczonego and call PrzygotujRaport, which
 * switches the scope to the marked book when the flag is 0. Generating copies every choice into
 * Raport and asks FormCreateWydruk for the detailed report and its preview. "Wszystkie dokumenty"
 * is enabled only while "Dołącz listę dokumentów" is checked.
 */
#include "reports/TFormRaportOsobySzczegoly.h"

#include "platform/Prompts.h"
#include "platform/TWaitCursor.h"
#include "reports/RaportyWspolne.h"
#include "reports/document/TFormCreateWydruk.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormRaportOsobySzczegoly *FormRaportOsobySzczegoly = nullptr;

namespace {

// Creates a check box owned by rodzic, with the given object name and starting state.
QCheckBox *pole(QWidget *rodzic, const char *nazwa, const QString &tekst, bool zaznaczone)
{
    auto *p = new QCheckBox(tekst, rodzic);
    p->setObjectName(QLatin1String(nazwa));
    p->setChecked(zaznaczone);
    return p;
}

}

TFormRaportOsobySzczegoly::TFormRaportOsobySzczegoly(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormRaportOsobySzczegoly"));
    setWindowTitle(QStringLiteral("Raport szczegółowy"));
    setModal(true);

    auto *zakres = new QGroupBox(QStringLiteral(" Zakres raportu "), this);
    RadioButtonZbiorcze = new QRadioButton(QStringLiteral("Zaznaczona pozycja"), zakres);
    RadioButtonZbiorcze->setObjectName(QStringLiteral("RadioButtonZbiorcze"));
    RadioButtonZbiorczeZPodzialem = new QRadioButton(QStringLiteral("Pozycje spełniające warunki filtru"), zakres);
    RadioButtonZbiorczeZPodzialem->setObjectName(QStringLiteral("RadioButtonZbiorczeZPodzialem"));
    RadioButtonZbiorczeZPodzialem->setChecked(true);
    RadioButtonZbiorczyDlaWybranej = new QRadioButton(QStringLiteral("Wszystkie pozycje"), zakres);
    RadioButtonZbiorczyDlaWybranej->setObjectName(QStringLiteral("RadioButtonZbiorczyDlaWybranej"));
    auto *ukladZakresu = new QVBoxLayout(zakres);
    for (QRadioButton *r : {RadioButtonZbiorcze, RadioButtonZbiorczeZPodzialem, RadioButtonZbiorczyDlaWybranej})
        ukladZakresu->addWidget(r);

    auto *ustawienia = new QGroupBox(QStringLiteral(" Ustawienia "), this);
    CheckBoxNowaStrona = pole(ustawienia, "CheckBoxNowaStrona", QStringLiteral("Każda pozycja na nowej stronie"), true);
    CheckBoxDolaczNumer = pole(ustawienia, "CheckBoxDolaczNumer", QStringLiteral("Dołącz do tytułu numer pozycji"), true);
    CheckBoxDrukujZdjecia = pole(ustawienia, "CheckBoxDrukujZdjecia", QStringLiteral("Dołącz zdjęcia"), true);
    CheckBoxDrukujDokumenty =
        pole(ustawienia, "CheckBoxDrukujDokumenty", QStringLiteral("Dołącz listę dokumentów"), true);
    CheckBoxWszystkieDokumenty =
        pole(ustawienia, "CheckBoxWszystkieDokumenty", QStringLiteral("Wszystkie dokumenty"), false);
    CheckBoxUwagi = pole(ustawienia, "CheckBoxUwagi", QStringLiteral("Dołącz uwagi"), true);
    CheckBoxRec = pole(ustawienia, "CheckBoxRec", QStringLiteral("Dołącz recenzję"), true);
    auto *ukladUstawien = new QVBoxLayout(ustawienia);
    for (QCheckBox *p : {CheckBoxNowaStrona, CheckBoxDolaczNumer, CheckBoxDrukujZdjecia, CheckBoxDrukujDokumenty})
        ukladUstawien->addWidget(p);
    auto *wciecie = new QHBoxLayout;
    // The 22-pixel indent shows "Wszystkie dokumenty" as a sub-option of the documents list.
    wciecie->addSpacing(22);
    wciecie->addWidget(CheckBoxWszystkieDokumenty);
    ukladUstawien->addLayout(wciecie);
    ukladUstawien->addWidget(CheckBoxUwagi);
    ukladUstawien->addWidget(CheckBoxRec);

    // The connections below use the BitBtn1, BitBtn2 and BitBtn3 set here.
    QHBoxLayout *przyciski = RaportyWspolne::UtworzPrzyciski(this, BitBtn1, BitBtn2, BitBtn3);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(zakres);
    uklad->addWidget(ustawienia);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormRaportOsobySzczegoly::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormRaportOsobySzczegoly::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    // All three boxes call the same slot, but it reads only the documents box, so clicks on the
    // others just re-sync it. clicked fires only on user action, not on setChecked.
    for (QCheckBox *p : {CheckBoxDrukujDokumenty, CheckBoxUwagi, CheckBoxRec})
        connect(p, &QCheckBox::clicked, this, &TFormRaportOsobySzczegoly::CheckBoxDrukujDokumentyClick);
    // Matches the enabled state to the starting check states before the dialog is first shown.
    CheckBoxDrukujDokumentyClick();
}

// The text argument is unused.
void TFormRaportOsobySzczegoly::PrzygotujRaport(unsigned char flaga, const QString &)
{
    if (flaga == 0)
        RadioButtonZbiorcze->setChecked(true);
}

void TFormRaportOsobySzczegoly::BitBtn1Click()
{
    RaportyWspolne::WybierzDrukarke(this);
}

void TFormRaportOsobySzczegoly::CheckBoxDrukujDokumentyClick()
{
    CheckBoxWszystkieDokumenty->setEnabled(CheckBoxDrukujDokumenty->isChecked());
}

void TFormRaportOsobySzczegoly::BitBtn2Click()
{
    // Choosing the marked book when none is marked stops with a message before Raport is touched.
    if (RadioButtonZbiorcze->isChecked() && NumerZaznaczonego == -1) {
        Prompts::current().message(QStringLiteral("Nie zaznaczono żadnej pozycji na liście!"));
        return;
    }
    Raport.Kolumny.clear();
    TWaitCursor klepsydra;
    Raport.NumerZaznaczonego = NumerZaznaczonego;
    Raport.WszystkiePozycje = RadioButtonZbiorczyDlaWybranej->isChecked();
    Raport.PozycjeFiltru = RadioButtonZbiorczeZPodzialem->isChecked();
    Raport.ZaznaczonaPozycja = RadioButtonZbiorcze->isChecked();
    Raport.NowaStrona = CheckBoxNowaStrona->isChecked();
    Raport.NumerWTytule = CheckBoxDolaczNumer->isChecked();
    Raport.DrukujUwagi = CheckBoxUwagi->isChecked();
    Raport.DrukujRecenzje = CheckBoxRec->isChecked();
    Raport.DrukujDokumenty = CheckBoxDrukujDokumenty->isChecked();
    Raport.WszystkieDokumenty = CheckBoxWszystkieDokumenty->isChecked();
    Raport.DrukujZdjecia = CheckBoxDrukujZdjecia->isChecked();
    // All photos are always requested; no check box controls this.
    Raport.WszystkieZdjecia = true;
    // Without a print form, the method returns after filling Raport and shows no preview.
    if (!FormCreateWydruk)
        return;
    FormCreateWydruk->TytulRaportu = QStringLiteral("Shelvio - Raport szczegółowy");
    FormCreateWydruk->TworzRaportSzczegolowy(&Raport);
    // Passes a width of 0; unlike the list report, it sums no column widths.
    FormCreateWydruk->PokazPodglad(0);
}
