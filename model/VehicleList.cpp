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
    // Each listed line's entry, and its name folded to lower case to sort by.
    struct Listed
    {
        QByteArray sortKey;
        VehicleEntry entry;
    };
    std::vector<Listed> listed;
    listed.reserve(size_t(handling.size()));
    for (const QByteArray &line : handling) {
        if (line.isEmpty() || isComment(line))
            continue;
        const qsizetype keySize = HandlingLine::Identifier(line).size();
        // The name runs to the first blank; past a tab, that is beyond the key.
        qsizetype nameSize = line.indexOf(' ');
        if (nameSize < 0)
            nameSize = line.size();
        const auto upperOf = [&](qsizetype at) {
            return Cp1252::toUpper(static_cast<uchar>(line[at]));
        };
        if (nameSize > 0 && upperOf(nameSize - 1) < '@')
            --nameSize;
        if (nameSize > 0 && upperOf(nameSize - 1) > 'Z')
            --nameSize;
        // Lines whose name comes out empty (a leading blank, a one-character
        // name) could not be told apart in the list.
        if (nameSize == 0 || keySize == 0)
            continue;
        QByteArray sortKey = line.first(nameSize);
        for (char &c : sortKey)
            c = char(Cp1252::toLower(static_cast<uchar>(c)));
        listed.push_back({std::move(sortKey), {line.first(nameSize), line.first(keySize)}});
    }

    // Case-insensitive byte order (QByteArray compares its bytes as unsigned
    // numbers, shorter first where one begins the other), file order kept
    // among equal names.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const Listed &a, const Listed &b) { return a.sortKey < b.sortKey; });

    QList<VehicleEntry> entries;
    entries.reserve(qsizetype(listed.size()));
    for (Listed &entry : listed)
        entries.append(std::move(entry.entry));
    return entries;
}
