#pragma once

#include <QDialog>

class LabelledEdit;
class LabelledPathEdit;
class QCheckBox;
class QPushButton;

// The program settings: list page size, the update check at start, the picture and backup folders. It
// edits the settings globals, which reach the settings file when the main window closes.
class TFormUstawieniaProgramu : public QDialog
{
    Q_OBJECT
public:
    explicit TFormUstawieniaProgramu(QWidget *parent = nullptr);

    QCheckBox *CheckBoxLiczbaGrupy = nullptr;
    LabelledEdit *AdvEditLiczbaGrupy = nullptr;
    QCheckBox *CBAktualizujNaStarcie = nullptr;
    LabelledPathEdit *DirPicture = nullptr;
    LabelledPathEdit *DirBackup = nullptr;
    QPushButton *BitBtnZapisz = nullptr;   // "Zastosuj"
    QPushButton *BitBtn2 = nullptr;        // "Zamknij"
    QPushButton *BitBtn3 = nullptr;        // "Resetuj"

    // A control was changed since the dialog was loaded or applied.
    bool Zmienione = false;
    // True while the controls are being filled; their changes do not count then.
    bool Wczytywanie = false;

    // Fills the controls from the settings; call before showing the dialog.
    void WczytajUstawienia();
    void PokazUstawienia();
    // Stores the controls in the settings.
    void ZastosujUstawienia();

public slots:
    void LEAdresMiastoChange();
    void BitBtnZapiszClick();
    void BitBtn3Click();

    // Every way of closing comes here: with unapplied changes it asks whether to apply them first, and
    // Cancel keeps the dialog open.
    void done(int wynik) override;
};

extern TFormUstawieniaProgramu *FormUstawieniaProgramu;
