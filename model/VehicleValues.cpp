#include "VehicleValues.h"

#include "TextFile.h"

namespace VehicleValues {

Handling::Handling(const GameData::VehicleState &state) : m_line(state.handling)
{
    // A line rebuilt with an emptied value holds it as two blanks in a row
    // or a blank at its end, and is cut at each blank as it was written.
    if (state.invalidField < 0)
        OneSpace(m_line);
    // Each value is the piece after the next blank, the identifier's first:
    // what HandlingLine::Value gives of the line for each field.
    const QByteArrayView line(m_line);
    qsizetype blank = state.line < 0 ? -1 : line.indexOf(' ');
    for (QByteArrayView &value : m_values) {
        if (blank < 0) {
            value = QByteArrayView();
            continue;
        }
        const qsizetype next = line.indexOf(' ', blank + 1);
        value = line.sliced(blank + 1, (next < 0 ? line.size() : next) - blank - 1);
        blank = next;
    }
}

All of(const GameData &data, int row)
{
    All all;
    const Handling handling(data.StateOf(row));
    for (int field = 0; field < HandlingLine::ValueCount; ++field)
        all[size_t(field)] = handling.value(field).toByteArray();
    all[VehicleColumn::WheelModel] = data.Value(row, VehicleColumn::WheelModel);
    all[VehicleColumn::WheelScale] = data.Value(row, VehicleColumn::WheelScale);
    return all;
}

} // namespace VehicleValues
