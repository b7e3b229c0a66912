#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// A one-line text prompt.
class TFormTekst : public QDialog
{
    Q_OBJECT
public:
    explicit TFormTekst(QWidget *parent = nullptr);

    QLabel *Etykieta = nullptr;
    QLineEdit *AdvEdit1 = nullptr;
    QPushButton *ButtonTak = nullptr;
    QPushButton *ButtonNie = nullptr;

    bool Zaakceptowany = false;

    // Shows the prompt modally with that caption, label and text. The text typed is written back to
    // wartosc whether accepted or not; true only for "Akceptuj" or Enter.
    bool WpiszTekst(const QString &tytul, const QString &etykieta, QString &wartosc);

public slots:
    void ButtonTakClick();
    void ButtonNieClick();
    void FormActivate();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TFormTekst *FormTekst;
