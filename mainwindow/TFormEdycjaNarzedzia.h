#pragma once

#include <QDialog>

class LabelledEdit;
class LabelledPathEdit;
class QPushButton;

// One external tool: its name and the program or web address it opens. The caller sets Nazwa and Program,
// shows the dialog and takes them back when Zapisano is set.
class TFormEdycjaNarzedzia : public QDialog
{
    Q_OBJECT
public:
    explicit TFormEdycjaNarzedzia(QWidget *parent = nullptr);

    LabelledEdit *AdvEditNazwa = nullptr;
    LabelledPathEdit *AdvFileNameEditProgram = nullptr;
    QPushButton *BitBtn1 = nullptr;   // "Zapisz"
    QPushButton *BitBtn2 = nullptr;   // "Zamknij"

    bool Zapisano = false;
    QString Nazwa;
    QString Program;

public slots:
    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TFormEdycjaNarzedzia *FormEdycjaNarzedzia;
