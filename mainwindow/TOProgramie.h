#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box: the program's picture, name and version, the maker's web address and "Zamknij".
class TOProgramie : public QDialog
{
    Q_OBJECT
public:
    explicit TOProgramie(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *LabelNazwa = nullptr;
    QLabel *Label1 = nullptr;   // the web address
    QPushButton *BitBtn1 = nullptr;

public slots:
    void FormShow();
    void Label1Click();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

extern TOProgramie *OProgramie;
