/*
 * Serves a two-level tree without node objects. An index's internal ID is 0 for the root and
 * podKorzeniem for a node under it; the row picks the value. Row 0 under the root is the node
 * without a value, and row r above 0 shows m_wartosci[r - 1]. ustaw replaces all state inside one
 * model reset; the three public setters only choose which parts exist.
 */
#include "mainwindow/GroupTreeModel.h"

#include "mainwindow/GroupTree.h"
#include "platform/ValueListModel.h"

void GroupTreeModel::ustaw(bool korzen, bool wezly, int atrybut, const QStringList &wartosci)
{
    // Views drop every index before the flags and list change, so no old index points into the new
    // list.
    beginResetModel();
    m_korzen = korzen;
    m_wezly = wezly;
    m_atrybut = atrybut;
    m_wartosci = wartosci;
    endResetModel();
}

void GroupTreeModel::wyczysc()
{
    ustaw(false, false, 0, {});
}

void GroupTreeModel::ustawKorzen()
{
    ustaw(true, false, 0, {});
}

void GroupTreeModel::ustawWartosci(int atrybut, const QStringList &wartosci)
{
    ustaw(true, true, atrybut, wartosci);
}

QModelIndex GroupTreeModel::korzen() const
{
    // The only top-level row; there is none when m_korzen is false.
    return m_korzen ? createIndex(0, 0, quintptr(0)) : QModelIndex();
}

QModelIndex GroupTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // Checking against rowCount rejects children of a leaf and rows past the list.
    if (row < 0 || column != 0 || row >= rowCount(parent))
        return {};
    // A child carries podKorzeniem, which is all parent() needs to find the root.
    return parent.isValid() ? createIndex(row, 0, podKorzeniem) : createIndex(row, 0, quintptr(0));
}

QModelIndex GroupTreeModel::parent(const QModelIndex &child) const
{
    return child.isValid() && child.internalId() == podKorzeniem ? korzen() : QModelIndex();
}

int GroupTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return m_korzen ? 1 : 0;
    // Nodes under the root have no children; in ustawKorzen mode neither does the root.
    if (parent.internalId() == podKorzeniem || !m_wezly)
        return 0;
    // One extra row for the node without a value; e.g. three values give four rows.
    return int(m_wartosci.size()) + 1;
}

int GroupTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

// A value's node is a leaf: said so, a view keeps no state for each of them (expanding all would otherwise
// hold a persistent index per value).
Qt::ItemFlags GroupTreeModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags wlasciwosci = QAbstractItemModel::flags(index);
    if (index.isValid() && index.internalId() == podKorzeniem)
        wlasciwosci |= Qt::ItemNeverHasChildren;
    return wlasciwosci;
}

QVariant GroupTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (index.internalId() != podKorzeniem) {
        if (role == Qt::DisplayRole)
            return QStringLiteral("Wszystko");
        return {};
    }
    if (index.row() == 0) {
        switch (role) {
        case Qt::DisplayRole:
        case WartoscRole:
            return GroupTree::BrakDanych;
        case KodRole:
            // Attribute 7 gives -7 here, which marks the node without a value.
            return -m_atrybut;
        default:
            return {};
        }
    }
    // Rows are shifted by one past the node without a value.
    const QString &wartosc = m_wartosci[index.row() - 1];
    switch (role) {
    case Qt::DisplayRole:
        // The shown text and the value the node stands for come from separate ValueListModel
        // helpers, so they can differ.
        return ValueListModel::shown(wartosc);
    case WartoscRole:
        return ValueListModel::picked(wartosc);
    case KodRole:
        return m_atrybut;
    default:
        return {};
    }
}
