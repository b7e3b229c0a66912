#pragma once

#include <QDialog>
#include <QString>

class LabelledEdit;
class QCheckBox;
class QPushButton;

// The entry dialog of one document or web link: its name, its file path or address and the print flag.
class TFormEdycjaPliku : public QDialog
{
    Q_OBJECT
public:
    explicit TFormEdycjaPliku(QWidget *parent = nullptr);

    // The texts shown at the next showing.
    void Ustaw(const QString &nazwa, const QString &plik, const QString &doWydruku);

    bool Zatwierdzono = false;
    QString Nazwa;
    QString Plik;
    QString DoWydruku;

    LabelledEdit *AdvEditNazwa = nullptr;
    LabelledEdit *AdvFileNameEditProgram = nullptr;
    QPushButton *ButtonWybierz = nullptr;
    QCheckBox *CheckBoxDoWydruku = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void Button1Click();
    void FormActivate();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Characters the data file cannot hold are removed from both texts soon after they came in, with a word.
    void zaplanujUsuniecieZnakow(const QString &tekst);
    void usunNiedozwoloneZnaki();
    bool m_usuniecieZnakowZaplanowane = false;
};

extern TFormEdycjaPliku *FormEdycjaPliku;
