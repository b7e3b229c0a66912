#pragma once

#include "core/DGFiltr.h"

#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

// The filter dialog: four condition rows and five status conditions, applied to the catalogue while the
// dialog stays open beside the main window. It keeps what was entered in it between showings.
class TFormSzukajOsoby : public QDialog
{
    Q_OBJECT
public:
    explicit TFormSzukajOsoby(QWidget *parent = nullptr);

    static constexpr int LiczbaWierszy = DGFiltr::LiczbaWarunkow;

    std::array<QComboBox *, LiczbaWierszy> ComboBoxPole{};
    std::array<QComboBox *, LiczbaWierszy> ComboBoxWar{};
    std::array<QLineEdit *, LiczbaWierszy> EditWar{};
    QComboBox *ComboBoxZdjecia = nullptr;
    QComboBox *ComboBoxDokumenty = nullptr;
    QComboBox *ComboBoxWyp = nullptr;
    QComboBox *ComboBoxPoz = nullptr;
    QComboBox *ComboBoxSprzedane = nullptr;
    QPushButton *BitBtn1 = nullptr;   // "Zastosuj"
    QPushButton *BitBtn2 = nullptr;   // "Zamknij"
    QPushButton *BitBtn3 = nullptr;   // "Resetuj"

    // The dialog's own filter, filled by "Zastosuj" and taken over by the main window.
    DGFiltr Filtr;

    // Called by "Zastosuj" once Filtr is filled; the main window connects its take-over here.
    std::function<void()> PrzejmijFiltr;

public slots:
    void ComboBoxPole1Change();
    void ComboBoxWar1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

private:
    QComboBox *comboStanu(const char *nazwa);
};

extern TFormSzukajOsoby *FormSzukajOsoby;
