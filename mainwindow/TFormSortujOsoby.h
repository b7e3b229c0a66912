#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QPushButton;
struct UstawieniaSortowania;

// The sort dialog: up to three keys, each an attribute and a direction. It is loaded from the catalogue's
// sort settings at every opening; "Zastosuj" hands the keys to the main window.
class TFormSortujOsoby : public QDialog
{
    Q_OBJECT
public:
    explicit TFormSortujOsoby(QWidget *parent = nullptr);

    static constexpr int LiczbaKluczy = 3;

    QComboBox *ComboBoxS1 = nullptr;
    QComboBox *ComboBoxS2 = nullptr;
    QComboBox *ComboBoxS3 = nullptr;
    QComboBox *ComboBoxS1T = nullptr;
    QComboBox *ComboBoxS2T = nullptr;
    QComboBox *ComboBoxS3T = nullptr;
    QPushButton *BitBtn1 = nullptr;   // "Zastosuj"
    QPushButton *BitBtn2 = nullptr;   // "Zamknij"
    QPushButton *BitBtn3 = nullptr;   // "Resetuj"

    // Called by "Zastosuj"; the main window connects its take-over here.
    std::function<void()> PrzejmijSortowanie;

    void WczytajKlucze(const UstawieniaSortowania &ustawienia);
    void ZapiszKlucze(UstawieniaSortowania &ustawienia) const;

public slots:
    void ResetSort();
    void ComboBoxS1Change();
    void BitBtn1Click();

private:
    void wypelnijKlucze();

    std::array<QComboBox *, LiczbaKluczy> m_klucze{};
    std::array<QComboBox *, LiczbaKluczy> m_kierunki{};
};

extern TFormSortujOsoby *FormSortujOsoby;
