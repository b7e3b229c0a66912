#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

// The start-up choice while no data file is open: create a new file, open one, or end the program.
class TSelectFunkcja : public QDialog
{
    Q_OBJECT
public:
    explicit TSelectFunkcja(QWidget *parent = nullptr);

    QRadioButton *RadioButtonNowyPlik = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QPushButton *BitBtn4 = nullptr;   // "Uruchom"
    QPushButton *BitBtn1 = nullptr;   // "Zamknij program"

    // Set when the user chose to end the program ("Zamknij program" or Esc).
    bool Zakoncz = false;

    bool NowyPlik() const;

public slots:
    void FormShow();
    void BitBtn1Click();
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
};

extern TSelectFunkcja *SelectFunkcja;
