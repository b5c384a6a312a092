// The vehicle list's order: the entries ListVehicles() gives are those of the
// lines in file order, put through a plain stable sort by their names'
// case-insensitive form (the code page's small letters). Each line's own
// entry is taken from a list of that line alone, so that only the order is
// under test here, not the naming rule.
//
// The lines are checked as they stand, and again with the first line put in
// front of every other: the first line is then a beginning that many names
// share, so that they are told apart only after their sixteenth byte, where
// the list's sort looks at them differently.

#include "Cp1252.h"
#include "GameData.h"
#include "Require.h"
#include "TextFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

struct Expected
{
    QByteArray name;
    QByteArray key;
    QByteArray folded;
};

QByteArray folded(const QByteArray &name)
{
    QByteArray result = name;
    for (char &c : result)
        c = char(Cp1252::toLower(static_cast<unsigned char>(c)));
    return result;
}

void requireOrder(const Lines &lines)
{
    GameData game;
    std::vector<Expected> expected;
    for (const QByteArray &line : lines) {
        game.SetLines({line}, {});
        const QList<VehicleEntry> own = game.ListVehicles();
        require(own.size() <= 1, "one line gave more than one entry");
        for (const VehicleEntry &entry : own)
            expected.push_back({entry.name, entry.key, folded(entry.name)});
    }
    // QByteArray compares its bytes as unsigned numbers, as the list does.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Expected &a, const Expected &b) { return a.folded < b.folded; });

    game.SetLines(lines, {});
    const QList<VehicleEntry> listed = game.ListVehicles();
    require(listed.size() == qsizetype(expected.size()),
            "the list does not hold one entry for each line that names a vehicle");
    for (qsizetype i = 0; i < listed.size(); ++i) {
        requireEqual(listed[i].name, expected[size_t(i)].name,
                     "the list's order is not the stable case-insensitive order of its names");
        requireEqual(listed[i].key, expected[size_t(i)].key,
                     "equal names are not listed in file order");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Lines lines = SplitLines(bytes);
    requireOrder(lines);

    if (lines.size() > 1) {
        Lines prefixed;
        for (qsizetype i = 1; i < lines.size(); ++i)
            prefixed.append(lines.first() + lines[i]);
        requireOrder(prefixed);
    }
    return 0;
}
