#pragma once

#include "reports/GrupowanieRaportu.h"
#include "reports/RaportStatystyka.h"

#include <QDialog>
#include <QList>
#include <QString>

class LabelledEdit;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QGridLayout;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

// "Raport lista": the books in chosen columns, optionally grouped; its second tab exports them to CSV in
// the columns of an attribute set.
class TFormRaportListaObiektow : public QDialog
{
    Q_OBJECT
public:
    explicit TFormRaportListaObiektow(QWidget *parent = nullptr);

    LabelledEdit *LabeledEditRaportName = nullptr;
    QCheckBox *CheckBoxTytul = nullptr;
    QRadioButton *RadioButtonZbiorczeZPodzialem = nullptr;   // "Pozycje spełniające warunki filtru"
    QRadioButton *RadioButtonZbiorczyDlaWybranej = nullptr;  // "Wszystkie pozycje"
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheetLista = nullptr;
    QWidget *TabSheetCSV = nullptr;
    QListWidget *CheckListBoxListaKolumn = nullptr;   // each entry holds its report column's position
    QGroupBox *RadioGroupGrupowanie = nullptr;
    QComboBox *AdvComboBoxSchemat = nullptr;
    QPushButton *Button1 = nullptr;                   // "Edytuj ..."
    QTreeWidget *ListViewPola = nullptr;
    QPushButton *BitBtn1 = nullptr;                   // "Drukarki"
    QPushButton *BitBtnCSV = nullptr;
    QPushButton *BitBtnRaportLista = nullptr;         // "Generuj"
    QPushButton *BitBtnZamknij = nullptr;

    QString SeparatorCSV = QStringLiteral(";");
    RaportStatystyka Raport;

    // Fills the grouping choice and the column list once, then the attribute sets, the named one chosen.
    void PrzygotujRaport(unsigned char flaga, const QString &nazwaZestawu);

    // The grouping chosen: its attribute ID, -1 for "Bez grupowania".
    int WybraneGrupowanie() const;
    // How the books of the report are grouped under the current choices.
    OpcjeGrupowania OpcjeGrup() const;

public slots:
    void BitBtn1Click();
    void BitBtnRaportListaClick();
    void BitBtnCSVClick();
    void AdvComboBoxSchematChange();
    void Button1Click();
    void PageControl1Change();
    void FormActivate();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QButtonGroup *m_grupowania = nullptr;
    QGridLayout *m_ukladGrupowan = nullptr;
    QList<int> m_idGrupowan;   // attribute ID per grouping choice; -1 for none
};

extern TFormRaportListaObiektow *FormRaportListaObiektow;
