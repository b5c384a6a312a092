/*
 * A flat table model over the list of paste changes, one row per change and five fixed columns,
 * reading each vehicle's key from the game data it holds by reference. setChanges replaces the
 * whole list at once, and data() turns a change into display text on demand.
 */
#include "PastePlanModel.h"

#include "Cp1252.h"
#include "GameData.h"
#include "VehicleColumns.h"

#include <utility>

PastePlanModel::PastePlanModel(const GameData &data, QObject *parent)
    : QAbstractTableModel(parent), m_data(data)
{
}

void PastePlanModel::setChanges(QList<HandlingPaste::Change> changes)
{
    // The new list may have any number of rows, so views are reset and read everything again
    // rather than being told of single rows.
    beginResetModel();
    m_changes = std::move(changes);
    endResetModel();
}

int PastePlanModel::rowCount(const QModelIndex &parent) const
{
    // Only the invisible root has rows, so the model stays a flat table.
    return parent.isValid() ? 0 : int(m_changes.size());
}

int PastePlanModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PastePlanModel::data(const QModelIndex &index, int role) const
{
    // A valid index guarantees that row() lies within m_changes, so the lookup below needs no
    // bounds check of its own.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    const HandlingPaste::Change &change = m_changes[index.row()];
    switch (index.column()) {
    case Line:
        return change.number;
    case Vehicle:
        // The full identifier, as the pasted lines name vehicles.
        return Cp1252::decode(m_data.Vehicles().at(change.row).key);
    case Value:
        return VehicleColumn::name(change.column);
    case Now:
        return Cp1252::decode(change.before);
    case Pasted:
        return Cp1252::decode(change.after);
    default:
        return {};
    }
}

QVariant PastePlanModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Line:
        return QStringLiteral("Line");
    case Vehicle:
        return QStringLiteral("Vehicle");
    case Value:
        return QStringLiteral("Value");
    case Now:
        return QStringLiteral("Now");
    case Pasted:
        return QStringLiteral("Pasted");
    default:
        return {};
    }
}
