#include "VehicleKeys.h"

#include "Cp1252.h"

#include <algorithm>

namespace VehicleKeys {

QByteArray folded(QByteArrayView identifier)
{
    const Cp1252::CaseTable &lower = Cp1252::lowerTable();
    QByteArray result(identifier.size(), Qt::Uninitialized);
    std::transform(identifier.begin(), identifier.end(), result.begin(),
                   [&lower](char c) { return char(lower[static_cast<unsigned char>(c)]); });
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
