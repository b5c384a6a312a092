// What a chart shows of the vehicles: a mark for each vehicle whose values
// are numbers, in the order given, and how many were left out because a
// value is not a number (VehicleColumn::number gives nothing, or the vehicle
// has no line to hold it). Derived from the game data whenever asked; it
// keeps nothing of its own.
#pragma once

#include <vector>

class GameData;

namespace ChartSeries {

struct Mark
{
    int row = -1;         // the vehicle model's row
    double across = 0;    // one value: the bar's place, 0, 1, 2...; two values: the first value
    double up = 0;        // the value up the chart
    bool changed = false; // a value shown differs from the files as last read or saved
};

struct Marks
{
    std::vector<Mark> marks;
    int leftOut = 0;
};

// One value: a bar for each of the rows, side by side in their order, its
// height the column's value.
Marks bars(const GameData &data, const std::vector<int> &rows, int column);
// Two values: a point for each of the rows, the first column across and the
// second up.
Marks points(const GameData &data, const std::vector<int> &rows, int across, int up);

} // namespace ChartSeries
