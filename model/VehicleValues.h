// All the values of a vehicle at once, as the views show them one by one
// (GameData::Value): comparing two vehicles, or a vehicle and a pasted line,
// reads every column of each, and GameData reads the whole line again for
// each column.
#pragma once

#include "GameData.h"
#include "HandlingLine.h"
#include "VehicleColumns.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>

namespace VehicleValues {

// The 32 values of a vehicle's handling line, read as GameData reads them
// (blanks tidied, unless the editor rebuilt the line with an emptied value),
// as views into one copy of the line held here.
class Handling
{
public:
    explicit Handling(const GameData::VehicleState &state);
    Handling(const Handling &) = delete;
    Handling &operator=(const Handling &) = delete;

    // Empty where the line has no value in the field's place.
    QByteArrayView value(int field) const { return m_values[size_t(field)]; }

private:
    QByteArray m_line;
    std::array<QByteArrayView, HandlingLine::ValueCount> m_values;
};

using All = std::array<QByteArray, VehicleColumn::Count>;

// GameData::Value(row, column) of every column.
All of(const GameData &data, int row);

} // namespace VehicleValues
