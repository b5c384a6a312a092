#include "VehicleListModel.h"

#include "Cp1252.h"

VehicleListModel::VehicleListModel(QObject *parent) : QAbstractListModel(parent) {}

void VehicleListModel::setEntries(QList<VehicleEntry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

int VehicleListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant VehicleListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return QVariant();
    const VehicleEntry &entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Cp1252::decode(entry.name);
    case KeyRole:
        return entry.key;
    default:
        return QVariant();
    }
}
