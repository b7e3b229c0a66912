/*
 * Builds the widgets the report dialogs share and keeps the one printer all reports use. The
 * builders create children of the given parent and hand the key widgets back through reference
 * parameters, so each dialog keeps its own pointers while Qt parenting owns the widgets. Drukarka
 * creates the printer on its first call. PolaczDrukarke and WybierzDrukarke read and change that
 * printer, and WybierzDrukarke also copies its page layout into FormCreateWydruk when that form
 * exists.
 */
#include "reports/RaportyWspolne.h"

#include "platform/LabelledEdit.h"
#include "platform/Prompts.h"
#include "reports/document/TFormCreateWydruk.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace RaportyWspolne {

QGroupBox *UtworzZakres(QWidget *rodzic, QRadioButton *&pozycjeFiltru, QRadioButton *&wszystkiePozycje)
{
    auto *grupa = new QGroupBox(QStringLiteral(" Zakres raportu "), rodzic);
    pozycjeFiltru = new QRadioButton(QStringLiteral("Pozycje spełniające warunki filtru"), grupa);
    pozycjeFiltru->setObjectName(QStringLiteral("RadioButtonZbiorczeZPodzialem"));
    // Only the filter choice starts checked. Both buttons share the group box, so picking one
    // clears the other.
    pozycjeFiltru->setChecked(true);
    wszystkiePozycje = new QRadioButton(QStringLiteral("Wszystkie pozycje"), grupa);
    wszystkiePozycje->setObjectName(QStringLiteral("RadioButtonZbiorczyDlaWybranej"));
    auto *uklad = new QVBoxLayout(grupa);
    uklad->addWidget(pozycjeFiltru);
    uklad->addWidget(wszystkiePozycje);
    return grupa;
}

QGroupBox *UtworzOgolne(QWidget *rodzic, LabelledEdit *&tytul, QCheckBox *&tytulAutomatyczny)
{
    auto *grupa = new QGroupBox(QStringLiteral(" Ogólne "), rodzic);
    tytul = new LabelledEdit(QStringLiteral("Tytuł raportu"), grupa);
    tytul->setObjectName(QStringLiteral("LabeledEditRaportName"));
    tytul->setLabelPosition(LabelledField::LabelPosition::Above);
    tytul->setText(QStringLiteral("Nazwa raportu"));
    tytulAutomatyczny = new QCheckBox(QStringLiteral("Twórz tytuł raportu automatycznie"), grupa);
    tytulAutomatyczny->setObjectName(QStringLiteral("CheckBoxTytul"));
    tytulAutomatyczny->setChecked(true);
    auto *uklad = new QVBoxLayout(grupa);
    uklad->addWidget(tytul);
    uklad->addWidget(tytulAutomatyczny);
    return grupa;
}

QHBoxLayout *UtworzPrzyciski(QWidget *rodzic, QPushButton *&drukarki, QPushButton *&generuj, QPushButton *&zamknij)
{
    drukarki = new QPushButton(QStringLiteral("Drukarki"), rodzic);
    drukarki->setObjectName(QStringLiteral("BitBtn1"));
    drukarki->setAutoDefault(false);
    generuj = new QPushButton(QStringLiteral("Generuj raport"), rodzic);
    generuj->setObjectName(QStringLiteral("BitBtn2"));
    generuj->setDefault(true);
    zamknij = new QPushButton(QStringLiteral("Zamknij"), rodzic);
    zamknij->setObjectName(QStringLiteral("BitBtn3"));
    zamknij->setAutoDefault(false);
    // The layout is created without a parent, so the caller owns it until it adds it to a layout
    // of its own.
    auto *przyciski = new QHBoxLayout;
    przyciski->addWidget(drukarki);
    przyciski->addStretch();
    przyciski->addWidget(generuj);
    przyciski->addWidget(zamknij);
    return przyciski;
}

QPrinter &Drukarka()
{
    // The printer is created on first use, not at start-up, and the static keeps it for the rest
    // of the program.
    static std::unique_ptr<QPrinter> drukarka;
    if (!drukarka)
        drukarka = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *drukarka;
}

void PolaczDrukarke(TFormCreateWydruk &forma)
{
    // The lambdas read the printer's page layout at the moment they run, so they see any later
    // change made in the printer dialog.
    forma.PapierDrukarki = [] { return Drukarka().pageLayout(); };
    forma.ObrocDrukarke = [](QPageLayout::Orientation orientacja) { Drukarka().setPageOrientation(orientacja); };
}

void WybierzDrukarke(QWidget *rodzic)
{
    QPrintDialog dialog(&Drukarka(), rodzic);
    dialog.setObjectName(QStringLiteral("DrukarkiDialog"));
    // What is offered here is honoured by every print: the range by "Drukuj", copies, collation and order by
    // both print commands.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
                      | QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCollateCopies);
    // On cancel, or when no document form exists, the form's page layout is left as it was.
    if (Prompts::current().exec(dialog) != QDialog::Accepted || !FormCreateWydruk)
        return;
    // The layout is copied so the form lays out its pages for the paper and orientation just
    // chosen.
    FormCreateWydruk->UkladStrony = Drukarka().pageLayout();
}

}
