#pragma once

#include <QDialog>
#include <QString>

class LabelledEdit;
class QPushButton;

// Edits one column of an attribute set: its caption and its width.
class TFormFormularzEdycjaPolaRaportu : public QDialog
{
    Q_OBJECT
public:
    explicit TFormFormularzEdycjaPolaRaportu(QWidget *parent = nullptr);

    LabelledEdit *LabeledEditOpis = nullptr;
    LabelledEdit *LabeledEditSzerokosc = nullptr;
    QPushButton *BitBtn1 = nullptr;   // "Zastosuj"
    QPushButton *BitBtn2 = nullptr;   // "Zamknij"
    QPushButton *BitBtn3 = nullptr;   // "Resetuj"

    QString Nazwa;
    int Szerokosc = 0;
    int Wynik = -1;   // 1 when the entry was accepted

    // Shows Nazwa and Szerokosc in the boxes; the caller then shows the dialog.
    void PokazWpis();

public slots:
    void SpeedButton1Click();
    void BitBtn3Click();
    void FormActivate();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TFormFormularzEdycjaPolaRaportu *FormFormularzEdycjaPolaRaportu;
