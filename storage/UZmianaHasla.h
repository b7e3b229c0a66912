#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

// Sets or changes the password of the open data file; the next save writes the protected form.
class TPasswordDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TPasswordDlg(QWidget *parent = nullptr);

    // Shown when "Zmień hasło" meets a password that Windows-1250 cannot hold.
    static const QString NiedozwoloneZnaki;

    QLineEdit *LEPass;
    QGroupBox *GroupBox1;
    QLineEdit *LE1;
    QLineEdit *LE2;
    QLabel *Label1;
    QToolButton *SBHaslo;
    QToolButton *SpeedButton3;

public slots:
    void FormActivate();
    void SprawdzHaslo();
    void LEPassChange();
    void SBHasloClick();
    void SpeedButton3Click();
    void OKBtnClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void wyczyscPola();
};

extern TPasswordDlg *PasswordDlg;
