#pragma once

#include "core/TObiektyQZ.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QTreeWidget;

// Picks an attribute set of the column-scheme file as the columns of the main list.
class TFormDostosujKolumny : public QDialog
{
    Q_OBJECT
public:
    explicit TFormDostosujKolumny(QWidget *parent = nullptr);

    QComboBox *AdvComboBoxSchemat = nullptr;
    QPushButton *Button2 = nullptr;   // "Edytuj ..."
    QTreeWidget *ListViewPola = nullptr;
    QPushButton *BitBtn1 = nullptr;   // "Zastosuj"
    QPushButton *BitBtn2 = nullptr;   // "Zamknij"

    // Fills the set combo (the named set selected, else the first) and shows the selected set.
    void WczytajSchematy(const QString &nazwa);
    // The rows shown, in order; false, with the message, when a width or code is not a whole number.
    bool Kolumny(ListaKolumn &kolumny, QString &blad) const;

public slots:
    void AdvComboBoxSchematChange();
    void Button2Click();
};

extern TFormDostosujKolumny *FormDostosujKolumny;
