#pragma once

#include "reports/RaportStatystyka.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;

// "Raport szczegółowy": the detailed report of the marked book, the filtered books or all books.
class TFormRaportOsobySzczegoly : public QDialog
{
    Q_OBJECT
public:
    explicit TFormRaportOsobySzczegoly(QWidget *parent = nullptr);

    QRadioButton *RadioButtonZbiorcze = nullptr;            // "Zaznaczona pozycja"
    QRadioButton *RadioButtonZbiorczeZPodzialem = nullptr;  // "Pozycje spełniające warunki filtru"
    QRadioButton *RadioButtonZbiorczyDlaWybranej = nullptr; // "Wszystkie pozycje"
    QCheckBox *CheckBoxNowaStrona = nullptr;
    QCheckBox *CheckBoxDolaczNumer = nullptr;
    QCheckBox *CheckBoxDrukujZdjecia = nullptr;
    QCheckBox *CheckBoxDrukujDokumenty = nullptr;
    QCheckBox *CheckBoxWszystkieDokumenty = nullptr;
    QCheckBox *CheckBoxUwagi = nullptr;
    QCheckBox *CheckBoxRec = nullptr;
    QPushButton *BitBtn1 = nullptr;   // "Drukarki"
    QPushButton *BitBtn2 = nullptr;   // "Generuj raport"
    QPushButton *BitBtn3 = nullptr;   // "Zamknij"

    // Record number of the book "Zaznaczona pozycja" means; -1 none. Its callers set it.
    int NumerZaznaczonego = -1;
    RaportStatystyka Raport;

    // Flag 0 checks "Zaznaczona pozycja"; any other leaves the scope as the user left it.
    void PrzygotujRaport(unsigned char flaga, const QString &tekst);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void CheckBoxDrukujDokumentyClick();
};

extern TFormRaportOsobySzczegoly *FormRaportOsobySzczegoly;
