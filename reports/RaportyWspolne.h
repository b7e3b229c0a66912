#pragma once

// Parts the three report dialogs share: the scope and title groups and the printer choice.

class LabelledEdit;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QPrinter;
class QRadioButton;
class QWidget;
class TFormCreateWydruk;

namespace RaportyWspolne {

// " Zakres raportu " with "Pozycje spełniające warunki filtru" (checked) and "Wszystkie pozycje".
QGroupBox *UtworzZakres(QWidget *rodzic, QRadioButton *&pozycjeFiltru, QRadioButton *&wszystkiePozycje);

// " Ogólne " with the title edit ("Tytuł raportu", text "Nazwa raportu") and the automatic-title box (on).
QGroupBox *UtworzOgolne(QWidget *rodzic, LabelledEdit *&tytul, QCheckBox *&tytulAutomatyczny);

// The button row "Drukarki" (BitBtn1), "Generuj raport" (BitBtn2, the default button), "Zamknij" (BitBtn3).
QHBoxLayout *UtworzPrzyciski(QWidget *rodzic, QPushButton *&drukarki, QPushButton *&generuj, QPushButton *&zamknij);

// The printer the reports print on, from the first use to the end of the program.
QPrinter &Drukarka();

// The document form paginates for this printer's paper and turns this printer when a report asks for portrait.
void PolaczDrukarke(TFormCreateWydruk &forma);

// "Drukarki": the printer-setup dialog; the printer chosen there prints the reports, and its paper is
// what the reports are laid out for.
void WybierzDrukarke(QWidget *rodzic);

}
