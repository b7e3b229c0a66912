/*
 * Builds the group panel of the main window: a label, a combo box of grouping choices and a tree
 * view over a GroupTreeModel. WypelnijGrupowania fills the combo box. A pick in it rebuilds the
 * tree from the catalogue's values for the chosen code, then emits grupowanieZmienione. Selecting
 * a valid node emits wezelWybrany. Rebuilding never emits it, because the tree's selection signals
 * are blocked while the model is reset. WybranaGrupa reads the code and value back from the
 * current node's roles.
 */
#include "mainwindow/GroupTree.h"

#include "core/TObiektyQZ.h"
#include "mainwindow/GroupTreeModel.h"
#include "mainwindow/ValueLists.h"
#include "platform/TWaitCursor.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeView>
#include <QVBoxLayout>

// Shared with GroupTreeModel, which shows it as the text and value of the first node under the
// root.
const QString GroupTree::BrakDanych = QStringLiteral("   -  brak danych  - ");

namespace {

struct Grupowanie {
    const char *tekst;
    int kod;
};

// Combo order; positive codes are attribute IDs, -4 is turned into attribute 4 by WypelnijDrzewo.
// The first entry must stay the one with no grouping, since AdvComboBoxFiltrGrupaChange maps any
// index below 1 to -1 without reading its data.
constexpr Grupowanie grupowania[] = {
    {"Brak grupowania", -1}, {"Autor", 4},        {"Autor pierwsza litera", -4},
    {"Kategoria", 7},        {"Seria", 10},       {"Wydawca", 8},
    {"Rok wydania", 9},      {"Drukarnia", 44},   {"Oprawa", 35},
};

}

GroupTree::GroupTree(TObiektyQZ *katalog, QWidget *parent)
    : QWidget(parent), m_katalog(katalog)
{
    Etykieta = new QLabel(QStringLiteral("Grupuj dane według pola"), this);
    AdvComboBoxFiltrGrupa = new QComboBox(this);
    AdvComboBoxFiltrGrupa->setObjectName(QStringLiteral("AdvComboBoxFiltrGrupa"));
    Etykieta->setBuddy(AdvComboBoxFiltrGrupa);

    TreeViewListaWartosci = new QTreeView(this);
    // Parented to the view, so the model is destroyed with it.
    m_wezly = new GroupTreeModel(TreeViewListaWartosci);
    TreeViewListaWartosci->setModel(m_wezly);
    TreeViewListaWartosci->setObjectName(QStringLiteral("TreeViewListaWartosci"));
    TreeViewListaWartosci->setHeaderHidden(true);
    TreeViewListaWartosci->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeViewListaWartosci->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeViewListaWartosci->setUniformRowHeights(true);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(6, 6, 0, 6);
    uklad->setSpacing(4);
    uklad->addWidget(Etykieta);
    uklad->addWidget(AdvComboBoxFiltrGrupa);
    uklad->addWidget(TreeViewListaWartosci, 1);

    // Every pick rebuilds the tree, also of the choice already shown: that is how the user brings it up to date.
    connect(AdvComboBoxFiltrGrupa, &QComboBox::activated, this, &GroupTree::AdvComboBoxFiltrGrupaChange);
    // The selection model exists only once setModel has run, so this connection must follow it.
    connect(TreeViewListaWartosci->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &wezel) {
                if (wezel.isValid())
                    emit wezelWybrany();
            });
}

void GroupTree::WypelnijGrupowania()
{
    // The combo box's signals are held while it is refilled; the tree is not rebuilt here and
    // keeps what it showed until the user picks.
    const QSignalBlocker blokada(AdvComboBoxFiltrGrupa);
    AdvComboBoxFiltrGrupa->clear();
    for (const Grupowanie &g : grupowania)
        AdvComboBoxFiltrGrupa->addItem(QString::fromUtf8(g.tekst), g.kod);
    AdvComboBoxFiltrGrupa->setCurrentIndex(0);
}

void GroupTree::AdvComboBoxFiltrGrupaChange()
{
    const int indeks = AdvComboBoxFiltrGrupa->currentIndex();
    // Index -1 (empty box) and 0 both give -1. Example: picking "Autor pierwsza litera" is index
    // 2, whose data is -4.
    WypelnijDrzewo(indeks < 1 ? -1 : AdvComboBoxFiltrGrupa->itemData(indeks).toInt());
    emit grupowanieZmienione();
}

void GroupTree::WypelnijDrzewo(int kod)
{
    QTreeView *drzewo = TreeViewListaWartosci;
    // With the selection model's signals held, the reset and the clear below emit no
    // currentChanged, so a rebuild never reports a node as chosen.
    const QSignalBlocker blokada(drzewo->selectionModel());
    // The wait cursor shows only when values are gathered and the catalogue reports itself large.
    const TWaitCursor klepsydra(kod != -1 && m_katalog->CzyDuzy());
    if (kod == -1) {
        m_wezly->ustawKorzen();
    } else {
        // Kod -4 reads attribute 4 with list mode 2; any other code is its own attribute with mode
        // 1, e.g. 7 reads attribute 7.
        const int atrybut = kod == -4 ? 4 : kod;
        m_wezly->ustawWartosci(atrybut, WartosciDoListy(*m_katalog, atrybut, kod == -4 ? 2 : 1));
    }
    drzewo->expandAll();
    // Nothing stays selected, so WybranaGrupa returns an empty group right after a rebuild.
    drzewo->selectionModel()->clear();
}

SzukanieOsob::Grupa GroupTree::WybranaGrupa() const
{
    const QModelIndex wezel = TreeViewListaWartosci->currentIndex();
    // The root has no valid parent, so only level-1 nodes count.
    if (!wezel.isValid() || !wezel.parent().isValid())
        return {};
    // On the node without a value the code is the negated attribute and the value is BrakDanych,
    // so a caller can tell that node apart.
    return {true, wezel.data(GroupTreeModel::KodRole).toInt(), wezel.data(GroupTreeModel::WartoscRole).toString()};
}
