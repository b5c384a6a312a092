#include "EditHistory.h"

#include "Cp1252.h"
#include "HistoryKeys.h"
#include "VehicleChange.h"
#include "VehicleTableModel.h"

#include <QAction>
#include <QUndoStack>

#include <algorithm>
#include <vector>

EditHistory::EditHistory(VehicleTableModel &model, QObject *parent)
    : QObject(parent), m_model(model), m_stack(new QUndoStack(this)),
      m_undo(m_stack->createUndoAction(this)), m_redo(m_stack->createRedoAction(this)),
      m_keys(new HistoryKeys(this))
{
    m_undo->setObjectName(QStringLiteral("actUndo"));
    m_undo->setShortcuts(HistoryKeys::undoKeys());
    m_redo->setObjectName(QStringLiteral("actRedo"));
    m_redo->setShortcuts(HistoryKeys::redoKeys());
}

bool EditHistory::setValue(int row, int column, const QString &text, bool typing)
{
    return changeValue(row, column, text,
                       QStringLiteral("Change %1").arg(VehicleColumn::name(column)), typing);
}

bool EditHistory::revertValue(int row, int column)
{
    const QModelIndex index = m_model.index(row, column);
    if (!index.data(VehicleTableModel::ChangedRole).toBool())
        return false;
    return changeValue(row, column, index.data(VehicleTableModel::SavedValueRole).toString(),
                       QStringLiteral("Revert %1").arg(VehicleColumn::name(column)), false);
}

bool EditHistory::changeValue(int row, int column, const QString &text, const QString &description,
                              bool typing)
{
    VehicleChange::Row change{row, m_model.stateOf(row), {}};
    if (!m_model.setData(m_model.index(row, column), text))
        return false;
    change.after = m_model.stateOf(row);
    push({change}, description, typing ? column : -1);
    return true;
}

bool EditHistory::setValues(const QList<Cell> &cells, const QString &description, Cell *refused)
{
    // Every text is checked before any is written.
    const GameData &data = m_model.gameData();
    QList<QByteArray> bytes;
    bytes.reserve(cells.size());
    for (const Cell &cell : cells) {
        QByteArray encoded;
        if (!data.HasColumn(cell.row, cell.column) ||
            !VehicleTableModel::whyRefused(cell.column, cell.text).isEmpty() ||
            !Cp1252::encode(cell.text, &encoded)) {
            if (refused)
                *refused = cell;
            return false;
        }
        bytes.append(std::move(encoded));
    }
    // The cells are written in the order of the vehicles' lines in the
    // file, whatever order the table shows them in. Cells of one vehicle
    // keep their order.
    std::vector<int> cellRows(size_t(cells.size()));
    for (qsizetype k = 0; k < cells.size(); ++k)
        cellRows[size_t(k)] = cells[k].row;
    const std::vector<qsizetype> order = data.InLineOrder(cellRows);
    // Each vehicle's lines before its first change and after its last; a
    // batch of values without a wheel field changes no definition line.
    const bool wheels = std::any_of(cells.cbegin(), cells.cend(), [](const Cell &cell) {
        return VehicleColumn::isWheel(cell.column);
    });
    const GameData::StateLines lines =
        wheels ? GameData::StateLines::Both : GameData::StateLines::HandlingOnly;
    QList<VehicleChange::Row> rows;
    rows.reserve(cells.size());
    const VehicleTableModel::Batch batch(m_model);
    for (const qsizetype k : order) {
        const int row = cells[k].row;
        if (rows.isEmpty() || rows.back().row != row)
            rows.append({row, m_model.stateOf(row, lines), {}});
        m_model.setValue(row, cells[k].column, bytes[k]);
    }
    for (VehicleChange::Row &row : rows)
        row.after = m_model.stateOf(row.row, lines);
    push(rows, description, -1);
    return true;
}

void EditHistory::revertVehicles(const QList<int> &rows, const QString &description)
{
    revertChanged(rows, description);
}

void EditHistory::revertAllVehicles(const QString &description)
{
    revertChanged(m_model.gameData().ChangedRows(), description);
}

void EditHistory::revertChanged(const QList<int> &rows, const QString &description)
{
    QList<VehicleChange::Row> changes;
    const VehicleTableModel::Batch batch(m_model);
    for (int row : rows) {
        // Entries that share a line were reverted with the first of them.
        if (!m_model.gameData().IsVehicleChanged(row))
            continue;
        VehicleChange::Row change{row, m_model.stateOf(row), m_model.gameData().SavedStateOf(row)};
        m_model.restore(row, change.after);
        changes.append(change);
    }
    if (changes.isEmpty())
        return;
    push(changes, description, -1);
}

void EditHistory::push(QList<VehicleChange::Row> rows, const QString &description, int typingCell)
{
    m_stack->push(new VehicleChange(m_model, std::move(rows), description, typingCell,
                                    [this](int changed) { emit aboutToChange(changed); }));
}

void EditHistory::clear()
{
    m_stack->clear();
}
