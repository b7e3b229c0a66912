#pragma once

#include "core/SzukanieOsob.h"

#include <QWidget>

class LabelledCombo;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
class TObiektyQZ;

// The search panel above the list: the title and author boxes, the box for a chosen field, the clear
// button and the quick filters. It only reads and fills its boxes; what a search does is the window's.
class SearchPanel : public QWidget
{
    Q_OBJECT
public:
    explicit SearchPanel(TObiektyQZ *katalog, QWidget *parent = nullptr);

    QLabel *Label3;                  // "&Tytuł"
    QLabel *Label4;                  // "&Autor"
    LabelledCombo *ComboBoxTytul;    // Tag 1
    LabelledCombo *ComboBoxAutor;    // Tag 2
    QComboBox *ComboBoxSzukajOsoba;  // the field searched by EditSearchOsoby
    LabelledCombo *EditSearchOsoby;  // Tag 3
    QPushButton *SpeedButton2;       // "&Wyczyść (F10)"
    QToolButton *AdvToolButton1;     // "&Szybki filtr"
    QMenu *PopupMenuWidoki;

    // The box's tag: 1 title, 2 author, 3 the chosen field; 0 for anything else.
    int Tag(const QObject *pole) const;
    // The attribute a box searches (the chosen field's ID for the field box; -1 when none is chosen).
    int Atrybut(const LabelledCombo *pole) const;
    // The boxes in the order they narrow: field, title, author.
    SzukanieOsob::Pola Pola() const;
    // Replaces the box's list with the attribute's distinct values over the whole catalogue.
    void WypelnijListe(LabelledCombo *pole);
    // Empties the three boxes without searching.
    void WyczyscPola();

signals:
    // A box's text changed; several changes in a row give one signal, for the last box changed.
    void szukanieZadane(QObject *pole);
    // The clear button.
    void wyczyszczenieZadane();
    // A quick filter was chosen (its code).
    void szybkiFiltrWybrany(int kod);

private:
    LabelledCombo *poleSzukania(const QString &nazwa, const QString &etykieta, int szerokosc);

    TObiektyQZ *m_katalog;
    QTimer *m_opoznienie;
    QObject *m_zmienionePole = nullptr;
    bool m_czyszczenie = false;
};
