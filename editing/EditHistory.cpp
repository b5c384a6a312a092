#include "EditHistory.h"

#include "Cp1252.h"
#include "HistoryKeys.h"
#include "VehicleChange.h"
#include "VehicleTableModel.h"

#include <QAction>
#include <QUndoStack>

#include <algorithm>
#include <memory>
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
    // Every change of a value is a step, so the stack tells when the values
    // may have come to differ from the files or back.
    const auto tell = [this] { emit unsavedChanged(hasUnsavedChanges()); };
    connect(m_stack, &QUndoStack::indexChanged, this, tell);
    connect(m_stack, &QUndoStack::cleanChanged, this, tell);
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
    // The first cell refused, in the cells' order, whether for a character
    // the files cannot hold or for what its bytes would do.
    QList<Value> values;
    values.reserve(cells.size());
    qsizetype unencodable = -1;
    for (const Cell &cell : cells) {
        QByteArray bytes;
        if (!Cp1252::encode(cell.text, &bytes)) {
            unencodable = values.size();
            break;
        }
        values.append({cell.row, cell.column, std::move(bytes)});
    }
    qsizetype first = firstRefused(values);
    if (first < 0)
        first = unencodable;
    if (first >= 0) {
        if (refused)
            *refused = cells[first];
        return false;
    }
    write(values, description);
    return true;
}

bool EditHistory::setValues(const QList<Value> &values, const QString &description, Value *refused)
{
    const qsizetype first = firstRefused(values);
    if (first >= 0) {
        if (refused)
            *refused = values[first];
        return false;
    }
    write(values, description);
    return true;
}

qsizetype EditHistory::firstRefused(const QList<Value> &values) const
{
    const GameData &data = m_model.gameData();
    for (qsizetype k = 0; k < values.size(); ++k) {
        const Value &value = values[k];
        if (!data.HasColumn(value.row, value.column) ||
            !VehicleTableModel::whyRefused(value.column, value.bytes).isEmpty())
            return k;
    }
    return -1;
}

void EditHistory::write(const QList<Value> &values, const QString &description)
{
    const GameData &data = m_model.gameData();
    // The values are written in the order of the vehicles' lines in the
    // file, whatever order the table shows them in. Values of one vehicle
    // keep their order.
    std::vector<int> valueRows(size_t(values.size()));
    for (qsizetype k = 0; k < values.size(); ++k)
        valueRows[size_t(k)] = values[k].row;
    const std::vector<qsizetype> order = data.InLineOrder(valueRows);
    // Each row's states are taken around its own changes, the one after
    // them when the next row begins, while its lines are still at hand: the
    // step is a log of changes one after another, which undo takes back in
    // reverse and redo makes again in order (see VehicleChange).
    QList<VehicleChange::Row> rows;
    rows.reserve(values.size());
    const auto finish = [&] {
        if (!rows.isEmpty())
            rows.back().after = m_model.stateOf(rows.back().row);
    };
    const VehicleTableModel::Batch batch(m_model);
    for (const qsizetype k : order) {
        const int row = values[k].row;
        if (rows.isEmpty() || rows.back().row != row) {
            finish();
            rows.append({row, m_model.stateOf(row), {}});
        }
        m_model.setValue(row, values[k].column, values[k].bytes);
    }
    finish();
    push(rows, description, -1);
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
        m_model.restore(row, change.after, change.before);
        changes.append(change);
    }
    if (changes.isEmpty())
        return;
    push(changes, description, -1);
}

void EditHistory::push(QList<VehicleChange::Row> rows, const QString &description, int typingCell)
{
    const int first = rows.isEmpty() ? -1 : rows.front().row;
    auto step = std::make_unique<VehicleChange>(
        m_model, std::move(rows), description, typingCell,
        [this](const QList<int> &rows) {
            m_lastRow = rows.front();
            emit aboutToChange(rows);
        },
        [this](const QList<int> &rows) { emit changed(rows); });
    // A change that changed nothing (the rim box's own pick of the text it
    // holds as it loses the focus, say) is no step. Pushed, it would
    // still throw away every step that could be redone.
    if (step->isObsolete())
        return;
    m_lastRow = first;
    m_stack->push(step.release());
}

void EditHistory::clear()
{
    m_lastRow = -1;
    m_stack->clear();
}

bool EditHistory::hasUnsavedChanges() const
{
    // At the save's step nothing differs: every change of a value is a step.
    // Elsewhere the values tell, the vehicle of the last step asked first.
    if (m_stack->index() == m_stack->cleanIndex())
        return false;
    return m_model.gameData().HasChanges(m_lastRow);
}

void EditHistory::markSaved()
{
    m_stack->setClean();
}
