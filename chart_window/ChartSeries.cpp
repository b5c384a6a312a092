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

Value valueOf(const GameData &data, int row, int column)
{
    const QByteArray bytes = data.Value(row, column);
    const std::optional<double> number = VehicleColumn::number(bytes);
    // Only a value that is drawn is asked whether it differs from the files.
    return {number, number && bytes != data.SavedValue(row, column)};
}

} // namespace

Marks bars(const GameData &data, const std::vector<int> &rows, int column)
{
    Marks result;
    result.marks.reserve(rows.size());
    for (const int row : rows) {
        const Value value = valueOf(data, row, column);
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
        const Value x = valueOf(data, row, across);
        const Value y = valueOf(data, row, up);
        if (!x.number || !y.number) {
            ++result.leftOut;
            continue;
        }
        result.marks.push_back({row, *x.number, *y.number, x.changed || y.changed});
    }
    return result;
}

} // namespace ChartSeries
