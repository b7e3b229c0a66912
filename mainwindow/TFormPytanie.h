#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The program's own yes/no box: the question in bold red, "TAK" and "NIE", the focus on "NIE".
class TFormPytanie : public QDialog
{
    Q_OBJECT
public:
    explicit TFormPytanie(QWidget *parent = nullptr);

    QLabel *LabelTekstPytania = nullptr;
    QPushButton *ButtonTak = nullptr;
    QPushButton *ButtonNie = nullptr;

    bool Odpowiedz = false;

    // True only when "TAK" was pressed; Enter, Esc and closing the box answer no.
    bool Zapytaj(const QString &pytanie);

public slots:
    void FormActivate();
    void ButtonTakClick();
    void ButtonNieClick();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TFormPytanie *FormPytanie;
