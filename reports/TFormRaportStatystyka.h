#pragma once

#include "reports/GrupowanieRaportu.h"
#include "reports/RaportStatystyka.h"

#include <QDialog>
#include <QList>

class LabelledEdit;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

// "Zestawienia ilościowe": the number of books (and their prices) per value of one attribute.
class TFormRaportStatystyka : public QDialog
{
    Q_OBJECT
public:
    explicit TFormRaportStatystyka(QWidget *parent = nullptr);

    LabelledEdit *LabeledEditRaportName = nullptr;
    QCheckBox *CheckBoxTytul = nullptr;
    QRadioButton *RadioButtonZbiorczeZPodzialem = nullptr;
    QRadioButton *RadioButtonZbiorczyDlaWybranej = nullptr;
    QComboBox *ComboBoxPole = nullptr;
    QCheckBox *CheckBoxTylkoRok = nullptr;
    QCheckBox *CheckBoxCenyZakupu = nullptr;
    QCheckBox *CheckBoxWycena = nullptr;
    QComboBox *AdvComboBoxNazwa = nullptr;
    QComboBox *AdvComboBoxKierunek = nullptr;
    QPushButton *BitBtn1 = nullptr;   // "Drukarki"
    QPushButton *BitBtn2 = nullptr;   // "Generuj raport"
    QPushButton *BitBtn3 = nullptr;   // "Zamknij"

    RaportStatystyka Raport;

    // Nothing to prepare: the dialog is ready from its creation.
    void PrzygotujRaport() {}

    // The attribute chosen in the field combo.
    int WybranyAtrybut() const;
    // How the books are grouped under the current choices.
    OpcjeGrupowania OpcjeGrup() const;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void ComboBoxPoleChange();

private:
    QList<int> m_idAtrybutow;
};

extern TFormRaportStatystyka *FormRaportStatystyka;
