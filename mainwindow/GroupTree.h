#pragma once

#include "core/SzukanieOsob.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QTreeView;
class GroupTreeModel;
class TObiektyQZ;

// The group tree of the main window: the choice of grouping attribute and the tree of that attribute's
// distinct values under "Wszystko", the node of books without a value first.
class GroupTree : public QWidget
{
    Q_OBJECT
public:
    explicit GroupTree(TObiektyQZ *katalog, QWidget *parent = nullptr);

    QLabel *Etykieta;
    QComboBox *AdvComboBoxFiltrGrupa;
    QTreeView *TreeViewListaWartosci;

    // The text of the node of books without a value.
    static const QString BrakDanych;

    // The nine grouping choices, each with its code; the first ("Brak grupowania") selected, no tree.
    void WypelnijGrupowania();
    // Rebuilds the tree for a grouping code: -1 no values, -4 the authors' first letters, else an
    // attribute ID. Nothing is selected and no book's visibility changes.
    void WypelnijDrzewo(int kod);
    // The selected level-1 node; none for the root or no selection.
    SzukanieOsob::Grupa WybranaGrupa() const;

signals:
    // The user chose a grouping (the tree is rebuilt before).
    void grupowanieZmienione();
    // A node was selected.
    void wezelWybrany();

private:
    void AdvComboBoxFiltrGrupaChange();

    TObiektyQZ *m_katalog;
    GroupTreeModel *m_wezly;
};
