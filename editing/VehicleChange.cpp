#include "VehicleChange.h"

#include "VehicleTableModel.h"

#include <algorithm>

VehicleChange::VehicleChange(VehicleTableModel &model, QList<Row> rows, const QString &text,
                             int typingCell, Notify aboutToChange, Notify changed)
    : QUndoCommand(text), m_model(model), m_rows(std::move(rows)), m_typingCell(typingCell),
      m_aboutToChange(std::move(aboutToChange)), m_changed(std::move(changed))
{
    updateObsolete();
}

void VehicleChange::undo()
{
    apply(false);
}

void VehicleChange::redo()
{
    // Pushing a step runs redo(); the change itself was already made.
    if (m_done) {
        m_done = false;
        return;
    }
    apply(true);
}

void VehicleChange::apply(bool after)
{
    if (m_rows.isEmpty())
        return;
    QList<int> rows;
    rows.reserve(m_rows.size());
    for (const Row &row : std::as_const(m_rows))
        rows.append(row.row);
    if (m_aboutToChange)
        m_aboutToChange(rows);
    {
        const VehicleTableModel::Batch batch(m_model);
        if (after) {
            for (const Row &row : std::as_const(m_rows))
                m_model.restore(row.row, row.after, row.before);
        } else {
            // Backwards: where two rows hold one line (two spellings of one
            // identifier), the first row's state before is the oldest.
            for (auto row = m_rows.crbegin(); row != m_rows.crend(); ++row)
                m_model.restore(row->row, row->before, row->after);
        }
    }
    if (m_changed)
        m_changed(rows);
}

int VehicleChange::id() const
{
    return m_typingCell >= 0 ? TypingId : -1;
}

bool VehicleChange::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const VehicleChange *>(other);
    if (next->m_typingCell != m_typingCell || next->m_rows.size() != 1 || m_rows.size() != 1 ||
        next->m_rows.front().row != m_rows.front().row)
        return false;
    m_rows.front().after = next->m_rows.front().after;
    updateObsolete();
    return true;
}

void VehicleChange::updateObsolete()
{
    // A step that changed nothing, or whose keystrokes ended where they
    // began, is no step.
    setObsolete(std::all_of(m_rows.cbegin(), m_rows.cend(),
                            [](const Row &row) { return row.before == row.after; }));
}
