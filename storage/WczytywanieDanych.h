#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QPushButton;

// The loading window, shown (not modally) while a data file is read.
class TFormWczytywanieDanych : public QDialog
{
    Q_OBJECT
public:
    explicit TFormWczytywanieDanych(QWidget *parent = nullptr);

    QLabel *Label1;
    QProgressBar *ProgressBar1;
    QLabel *Label7;
    QLabel *Label5;
    QProgressBar *ProgressBar3;
    QLabel *Label9;
    QPushButton *BitBtn2;

    // Both bars to 0, both count labels empty, then the window is redrawn.
    void Wyzeruj();
    // Bar 1 or 3: at position 0 the bar takes the total as its maximum and its label shows it; then the
    // bar moves to the value.
    void UstawPostep(int pasek, int wartosc, int razem);

public slots:
    void BitBtn2Click();

private:
    // Draws the window without handing the user's input to any window of the program.
    void odswiez(bool zawsze);

    QElapsedTimer m_odOdswiezenia;
};

extern TFormWczytywanieDanych *FormWczytywanieDanych;
