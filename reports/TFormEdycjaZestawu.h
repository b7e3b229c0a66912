#pragma once

#include "core/TObiektyQZ.h"

#include <QDialog>
#include <QString>

class PlikSchematow;
class QComboBox;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The attribute-set editor: picks a set of the column-scheme file, moves columns between the available
// attributes and the set, edits captions and widths, and alone writes the file.
class TFormEdycjaZestawu : public QDialog
{
    Q_OBJECT
public:
    explicit TFormEdycjaZestawu(QWidget *parent = nullptr);

    QTabWidget *PageControl1 = nullptr;
    QComboBox *AdvComboBoxSchemat = nullptr;
    QPushButton *ButtonZapiszJako = nullptr;   // "Nowy zestaw ..."
    QPushButton *ButtonUsun = nullptr;
    QTreeWidget *ListViewPolaAll = nullptr;    // available attributes
    QTreeWidget *ListViewPola = nullptr;       // columns of the set
    QToolButton *SpeedButton3 = nullptr;       // into the set
    QToolButton *SpeedButton2 = nullptr;       // back
    QToolButton *SpeedButton4 = nullptr;       // all back
    QToolButton *SpeedButtonGora = nullptr;
    QToolButton *SpeedButtonDol = nullptr;
    QToolButton *SpeedButtonEdytujWpis = nullptr;
    QPushButton *ButtonZapisz = nullptr;
    QPushButton *ButtonZamknij = nullptr;

    QString ZestawPoczatkowy;
    bool SortujRosnaco = false;

    // Loads the list of sets and shows the given one (nothing selected when it is not listed).
    void OtworzZestawy(const QString &nazwa);
    // Writes the set (a new one with no columns, else the set list's rows) and the list of sets, in one write
    // of the file; a failure is reported to the user and gives false.
    bool ZapiszZestaw(const QString &nazwa, bool nowy);
    // The message that refuses a new set's name (trimmed), or an empty text when the name can be taken.
    QString BladNazwy(const QString &nazwa) const;

public slots:
    void AdvComboBoxSchematChange();
    void ButtonZapiszClick();
    void ButtonZapiszJakoClick();
    void ButtonUsunClick();
    void SpeedButton3Click();
    void Powrot();
    void WszystkoZpowrotem();
    void SpeedButtonGoraClick();
    void SpeedButtonDolClick();
    void SpeedButtonEdytujWpisClick();
    void ListViewPolaAllSelectItem(bool zaznaczony);
    void ListViewPolaAllColumnClick();

private:
    PlikSchematow plik() const;
    const TObiektyQZ &katalog() const;
    QStringList nazwyZestawow() const;
    void sortujDostepne();
    void zglosBladZapisu(const PlikSchematow &schematy, const QString &powod);
    void przesun(int oIle);
};

extern TFormEdycjaZestawu *FormEdycjaZestawu;
