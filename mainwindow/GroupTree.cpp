#include "mainwindow/GroupTree.h"

#include "core/TObiektyQZ.h"
#include "platform/ValueListModel.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

const QString GroupTree::BrakDanych = QStringLiteral("   -  brak danych  - ");

namespace {

struct Grupowanie {
    const char *tekst;
    int kod;
};

constexpr Grupowanie grupowania[] = {
    {"Brak grupowania", -1}, {"Autor", 4},        {"Autor pierwsza litera", -4},
    {"Kategoria", 7},        {"Seria", 10},       {"Wydawca", 8},
    {"Rok wydania", 9},      {"Drukarnia", 44},   {"Oprawa", 35},
};

constexpr int rolaKodu = Qt::UserRole;
// The value a node stands for, where its text shows it cut.
constexpr int rolaWartosci = Qt::UserRole + 1;

}

GroupTree::GroupTree(TObiektyQZ *katalog, QWidget *parent)
    : QWidget(parent), m_katalog(katalog)
{
    Etykieta = new QLabel(QStringLiteral("Grupuj dane według pola"), this);
    AdvComboBoxFiltrGrupa = new QComboBox(this);
    AdvComboBoxFiltrGrupa->setObjectName(QStringLiteral("AdvComboBoxFiltrGrupa"));
    Etykieta->setBuddy(AdvComboBoxFiltrGrupa);

    TreeViewListaWartosci = new QTreeWidget(this);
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
    connect(TreeViewListaWartosci, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *wezel) {
        if (wezel)
            emit wezelWybrany();
    });
}

void GroupTree::WypelnijGrupowania()
{
    const QSignalBlocker blokada(AdvComboBoxFiltrGrupa);
    AdvComboBoxFiltrGrupa->clear();
    for (const Grupowanie &g : grupowania)
        AdvComboBoxFiltrGrupa->addItem(QString::fromUtf8(g.tekst), g.kod);
    AdvComboBoxFiltrGrupa->setCurrentIndex(0);
}

void GroupTree::AdvComboBoxFiltrGrupaChange()
{
    const int indeks = AdvComboBoxFiltrGrupa->currentIndex();
    WypelnijDrzewo(indeks < 1 ? -1 : AdvComboBoxFiltrGrupa->itemData(indeks).toInt());
    emit grupowanieZmienione();
}

void GroupTree::WypelnijDrzewo(int kod)
{
    QTreeWidget *drzewo = TreeViewListaWartosci;
    const QSignalBlocker blokada(drzewo);
    drzewo->setUpdatesEnabled(false);
    drzewo->clear();
    auto *korzen = new QTreeWidgetItem(QStringList(QStringLiteral("Wszystko")));
    if (kod != -1) {
        const int atrybut = kod == -4 ? 4 : kod;
        QStringList wartosci;
        m_katalog->ZbierzWartosci(atrybut, wartosci, kod == -4 ? 2 : 1);
        QList<QTreeWidgetItem *> wezly;
        wezly.reserve(wartosci.size() + 1);
        auto *pusty = new QTreeWidgetItem(QStringList(BrakDanych));
        pusty->setData(0, rolaKodu, -atrybut);
        wezly.append(pusty);
        for (const QString &wartosc : std::as_const(wartosci)) {
            auto *wezel = new QTreeWidgetItem(QStringList(ValueListModel::shown(wartosc)));
            wezel->setData(0, rolaKodu, atrybut);
            // A long value is sought by what the node shows of it.
            if (wartosc.size() > ValueListModel::LongestShown)
                wezel->setData(0, rolaWartosci, ValueListModel::picked(wartosc));
            wezly.append(wezel);
        }
        korzen->addChildren(wezly);
    }
    drzewo->addTopLevelItem(korzen);
    drzewo->expandAll();
    drzewo->setCurrentItem(nullptr);
    drzewo->clearSelection();
    drzewo->setUpdatesEnabled(true);
}

SzukanieOsob::Grupa GroupTree::WybranaGrupa() const
{
    const QTreeWidgetItem *wezel = TreeViewListaWartosci->currentItem();
    if (!wezel || !wezel->parent())
        return {};
    const QVariant wartosc = wezel->data(0, rolaWartosci);
    return {true, wezel->data(0, rolaKodu).toInt(), wartosc.isValid() ? wartosc.toString() : wezel->text(0)};
}
