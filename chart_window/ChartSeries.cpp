#include "ChartSeries.h"

#include "GameData.h"
#include "VehicleColumns.h"

#include <optional>

namespace ChartSeries {

namespace {

struct Value
{
    std::optional<double> number;
    bool changed = false;
};

// Whether a line of the vehicle differs from the files; when neither does,
// no value can (as GameData::IsVehicleChanged holds), and reading the saved
// value is spared. Reading it for every bar took about half of the 9 to
// 11 ms that charting 10,000 vehicles spent reading values.
bool linesChanged(const GameData &data, int row)
{
    const GameData::VehicleState now = data.StateOf(row);
    const GameData::VehicleState saved = data.SavedStateOf(row);
    return now.handling != saved.handling || now.ide != saved.ide;
}

Value valueOf(const GameData &data, int row, int column, bool linesChanged)
{
    const QByteArray bytes = data.Value(row, column);
    const std::optional<double> number = VehicleColumn::number(bytes);
    return {number, number && linesChanged && bytes != data.SavedValue(row, column)};
}

} // namespace

Marks bars(const GameData &data, const std::vector<int> &rows, int column)
{
    Marks result;
    result.marks.reserve(rows.size());
    for (const int row : rows) {
        const Value value = valueOf(data, row, column, linesChanged(data, row));
        if (!value.number) {
            ++result.leftOut;
            continue;
        }
        result.marks.push_back({row, double(result.marks.size()), *value.number, value.changed});
    }
    return result;
}

Marks points(const GameData &data, const std::vector<int> &rows, int across, int up)
{
    Marks result;
    result.marks.reserve(rows.size());
    for (const int row : rows) {
        const bool changed = linesChanged(data, row);
        const Value x = valueOf(data, row, across, changed);
        const Value y = valueOf(data, row, up, changed);
        if (!x.number || !y.number) {
            ++result.leftOut;
            continue;
        }
        result.marks.push_back({row, *x.number, *y.number, x.changed || y.changed});
    }
    return result;
}

} // namespace ChartSeries
