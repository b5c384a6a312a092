/*
 * Shows each row of the vehicle table as one list entry, named by that row's vertical header text.
 * It keeps no copy of its own: row count and names are read from the table on each call, and the
 * table's resets and header changes are passed on.
 */
#include "VehicleListModel.h"

#include "VehicleTableModel.h"

#include <QFont>

VehicleListModel::VehicleListModel(VehicleTableModel &vehicles, QObject *parent)
    : QAbstractListModel(parent), m_vehicles(vehicles)
{
    // The table's reset is passed on as this list's own reset, begin before end, so views drop
    // their entries before the rows change.
    connect(&m_vehicles, &QAbstractItemModel::modelAboutToBeReset, this,
            &VehicleListModel::beginResetModel);
    connect(&m_vehicles, &QAbstractItemModel::modelReset, this, &VehicleListModel::endResetModel);
    connect(&m_vehicles, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation orientation, int first, int last) {
                // A rename of table rows first to last becomes a change of the same list rows;
                // horizontal header changes are ignored.
                if (orientation == Qt::Vertical)
                    emit dataChanged(index(first), index(last));
            });
}

int VehicleListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : m_vehicles.rowCount();
}

QVariant VehicleListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // The entry shows, and edits, the same text as the table's row header.
        return m_vehicles.headerData(index.row(), Qt::Vertical, Qt::DisplayRole);
    case Qt::FontRole:
        // A vehicle whose values differ from the files is bold; only the
        // weight is given, so the list's own font decides the rest.
        if (m_vehicles.headerData(index.row(), Qt::Vertical, VehicleTableModel::RowChangedRole)
                .toBool()) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return QVariant();
    default:
        return QVariant();
    }
}
