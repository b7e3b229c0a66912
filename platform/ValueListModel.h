#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The items of a drop-down list of values to search by, held as one list of texts so that any number of
// them goes in at once. A text longer than a reader can use is shown cut with a sign that it goes on, and
// is picked cut without the sign: a search for what it begins with still finds it.
class ValueListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // Characters shown of a long text, before the sign.
    static constexpr qsizetype LongestShown = 200;

    using QAbstractListModel::QAbstractListModel;

    void setValues(const QStringList &values);
    const QStringList &values() const { return m_values; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The text as shown: whole, or cut with the sign; and as picked: whole, or cut.
    static QString shown(const QString &value);
    static QString picked(const QString &value);

private:
    QStringList m_values;
};
