#include "VehicleKeys.h"

#include "Cp1252.h"

#include <algorithm>

namespace VehicleKeys {

QByteArray folded(QByteArrayView identifier)
{
    QByteArray result(identifier.size(), Qt::Uninitialized);
    std::transform(identifier.begin(), identifier.end(), result.begin(),
                   [](char c) { return char(Cp1252::toLower(static_cast<unsigned char>(c))); });
    return result;
}

QHash<QByteArray, int> firstRows(const QList<VehicleEntry> &vehicles)
{
    QHash<QByteArray, int> rows;
    rows.reserve(vehicles.size());
    // From the last row up, so that the first row of a key is the one kept.
    for (int row = int(vehicles.size()) - 1; row >= 0; --row)
        rows.insert(folded(vehicles[row].key), row);
    return rows;
}

} // namespace VehicleKeys
