/*
 * Gives the first reason a cell's value may be misread, checking in a fixed order: a number
 * column's text must parse as a number, that number must lie in the column's closed range, and the
 * value must be one of the column's choices. Number columns compare choices by value, and other
 * columns compare them byte for byte.
 */
#include "ValueCheck.h"

#include "VehicleColumns.h"

#include <optional>

namespace {

bool isChoice(int column, QByteArrayView value, std::optional<double> number)
{
    const bool numeric = VehicleColumn::holdsNumber(column);
    for (const QByteArray &choice : VehicleColumn::choices(column)) {
        // "1.0" is the 1 of [1/0] to a game that reads a number.
        if (numeric ? (number && number == VehicleColumn::number(choice)) : value == choice)
            return true;
    }
    return false;
}

} // namespace

namespace ValueCheck {

QString problem(int column, QByteArrayView value)
{
    if (column < 0 || column >= VehicleColumn::Count)
        return QString();
    std::optional<double> number;
    if (VehicleColumn::holdsNumber(column)) {
        number = VehicleColumn::number(value);
        if (!number)
            return value.isEmpty() ? QStringLiteral("It is empty; the game reads a number here.")
                                   : QStringLiteral("It is not a number; the game reads a "
                                                    "number here.");
    }
    const auto range = VehicleColumn::range(column);
    // Only columns with a range reach this check, and only with a parsed number. For example,
    // "1.5" in Traction Bias is outside [0.0-1.0].
    if (number && range && (*number < range->first || *number > range->second))
        return QStringLiteral("It is outside %1, the range its help gives.")
            .arg(VehicleColumn::bracket(column));
    // A number can pass the range check and still fail here. For example, "2" in ABS parses and
    // has no range, but it matches neither "1" nor "0".
    if (!VehicleColumn::choices(column).isEmpty() && !isChoice(column, value, number))
        return QStringLiteral("It is none of %1, the values its help gives.")
            .arg(VehicleColumn::bracket(column));
    return QString();
}

} // namespace ValueCheck
