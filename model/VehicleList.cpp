#include "VehicleList.h"

#include "Cp1252.h"
#include "HandlingLine.h"

#include <algorithm>
#include <vector>

namespace {

bool isComment(const QByteArray &line)
{
    const char first = line.front();
    return first == ';' || first == '%' || first == '!' || first == '$';
}

} // namespace

QList<VehicleEntry> ListVehicles(const Lines &handling)
{
    const Cp1252::CaseTable &upper = Cp1252::upperTable();
    const Cp1252::CaseTable &lower = Cp1252::lowerTable();

    QList<VehicleEntry> entries;
    std::vector<QByteArray> sortKeys; // the folded names, by entry
    for (const QByteArray &line : handling) {
        if (line.isEmpty() || isComment(line))
            continue;
        const qsizetype keySize = HandlingLine::Identifier(line).size();
        // The name runs to the first blank; past a tab, that is beyond the key.
        qsizetype nameSize = line.indexOf(' ');
        if (nameSize < 0)
            nameSize = line.size();
        const auto upperOf = [&](qsizetype at) { return upper[static_cast<uchar>(line[at])]; };
        if (nameSize > 0 && upperOf(nameSize - 1) < '@')
            --nameSize;
        if (nameSize > 0 && upperOf(nameSize - 1) > 'Z')
            --nameSize;
        // Lines whose name comes out empty (a leading blank, a one-character
        // name) could not be told apart in the list.
        if (nameSize == 0 || keySize == 0)
            continue;
        QByteArray name = line.first(nameSize);
        QByteArray sortKey(nameSize, Qt::Uninitialized);
        std::transform(name.cbegin(), name.cend(), sortKey.begin(),
                       [&lower](char c) { return char(lower[static_cast<uchar>(c)]); });
        sortKeys.push_back(std::move(sortKey));
        entries.append({std::move(name), line.first(keySize)});
    }

    std::vector<int> order(size_t(entries.size()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // QByteArray compares bytes as unsigned, shorter first where one begins
    // the other.
    std::stable_sort(order.begin(), order.end(), [&sortKeys](int a, int b) {
        return sortKeys[size_t(a)] < sortKeys[size_t(b)];
    });

    QList<VehicleEntry> sorted;
    sorted.reserve(entries.size());
    for (int at : order)
        sorted.append(std::move(entries[at]));
    return sorted;
}
