#pragma once

#include <QAbstractItemModel>
#include <QStringList>

// The nodes of the group tree: the root "Wszystko" and under it the node of books without a value and one
// node per value, held as one list so that any number of values goes in at once. A value too long to read
// is shown cut with a sign that it goes on, and its node stands for what it shows.
class GroupTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    // The attribute code a node carries: the negative ID on the node without a value.
    static constexpr int KodRole = Qt::UserRole;
    // The value a node stands for.
    static constexpr int WartoscRole = Qt::UserRole + 1;

    using QAbstractItemModel::QAbstractItemModel;

    // No node at all.
    void wyczysc();
    // The root alone.
    void ustawKorzen();
    // The root, the node without a value of the attribute and one node per value.
    void ustawWartosci(int atrybut, const QStringList &wartosci);

    QModelIndex korzen() const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // The root's index carries 0, a node under it 1.
    static constexpr quintptr podKorzeniem = 1;

    void ustaw(bool korzen, bool wezly, int atrybut, const QStringList &wartosci);

    bool m_korzen = false;
    bool m_wezly = false;
    int m_atrybut = 0;
    QStringList m_wartosci;
};
