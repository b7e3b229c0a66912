#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The prompt for the password of a protected data file.
class TInputHaslo : public QDialog
{
    Q_OBJECT
public:
    explicit TInputHaslo(QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *Password;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

    // Shows the prompt modally with an empty edit; true with the typed password when closed with OK.
    // The edit is emptied again afterwards, so the password is not kept in the window.
    bool PobierzHaslo(QString &haslo);

public slots:
    void FormActivate();
    void PasswordChange(const QString &tekst);

protected:
    void showEvent(QShowEvent *event) override;
};

extern TInputHaslo *InputHaslo;
