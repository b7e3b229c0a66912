/*
 * Serves a drop-down from one list: setValues replaces it whole inside a model reset; data gives
 * display and tooltip the shown form, and edit the picked form.
 */
#include "platform/ValueListModel.h"

#include "platform/CutText.h"

void ValueListModel::setValues(const QStringList &values)
{
    beginResetModel();
    m_values = values;
    endResetModel();
}

int ValueListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_values.size());
}

QVariant ValueListModel::data(const QModelIndex &index, int role) const
{
    // A row past the list's end gets no value instead of reading outside it.
    if (!index.isValid() || index.row() >= m_values.size())
        return {};
    const QString &value = m_values[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return shown(value);
    case Qt::EditRole:
        return picked(value);
    default:
        return {};
    }
}

QString ValueListModel::picked(const QString &value)
{
    return CutText::start(value, LongestShown).toString();
}

QString ValueListModel::shown(const QString &value)
{
    return CutText::shown(value, LongestShown);
}
