#include "VehicleList.h"

#include "Cp1252.h"
#include "HandlingLine.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <string>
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

    // Each listed line: where it stands, how long its name and key are, and
    // its name folded to lower case, which most names are short enough to
    // keep inside the string.
    struct Listed
    {
        // The first eight bytes of sortKey as a number that compares as they
        // do, so that most comparisons look no further.
        quint64 prefix;
        std::string sortKey;
        int line;
        int nameSize;
        int keySize;
    };
    std::vector<Listed> listed;
    listed.reserve(size_t(handling.size()));
    int index = -1;
    for (const QByteArray &line : handling) {
        ++index;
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
        std::string sortKey(size_t(nameSize), '\0');
        std::transform(line.cbegin(), line.cbegin() + nameSize, sortKey.begin(),
                       [&lower](char c) { return char(lower[static_cast<uchar>(c)]); });
        char first[8] = {};
        std::memcpy(first, sortKey.data(), std::min<size_t>(8, sortKey.size()));
        const quint64 prefix = qFromBigEndian<quint64>(first);
        listed.push_back({prefix, std::move(sortKey), index, int(nameSize), int(keySize)});
    }

    // Case-insensitive byte order (std::string compares its bytes as
    // unsigned, shorter first where one begins the other), file order kept
    // among equal names.
    // Sorting their places moves less than sorting the entries; the place
    // breaks ties, which keeps the sort stable.
    std::vector<int> order(listed.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::sort(order.begin(), order.end(), [&listed](int a, int b) {
        const Listed &x = listed[size_t(a)];
        const Listed &y = listed[size_t(b)];
        if (x.prefix != y.prefix)
            return x.prefix < y.prefix;
        const int byName = x.sortKey.compare(y.sortKey);
        return byName != 0 ? byName < 0 : a < b;
    });

    QList<VehicleEntry> entries;
    entries.reserve(qsizetype(listed.size()));
    for (int at : order) {
        const Listed &entry = listed[size_t(at)];
        const QByteArray &line = handling[entry.line];
        entries.append({line.first(entry.nameSize), line.first(entry.keySize)});
    }
    return entries;
}
