// Showing any definition line's wheel fields and rebuilding the line from them
// changes nothing up to its second-to-last comma, touches no other line, shows
// the last two fields, and settles: rebuilding again changes nothing, and
// showing the line again only normalises it. Editing either wheel field writes that field only, and
// the lookup answers what a scan from the top does after every change.

#include "Cp1252.h"
#include "GameData.h"
#include "LineScan.h"
#include "OneSpaceScan.h"
#include "Require.h"
#include "ShownVehicle.h"
#include "TextFile.h"

#include <QSet>

#include <cstddef>
#include <cstdint>

namespace {

constexpr int VehiclesShown = 8;

QByteArrayView trimmedBlanks(QByteArrayView text)
{
    while (!text.isEmpty() && text.front() == ' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == ' ')
        text.chop(1);
    return text;
}

// The vehicle keys of a definition file: each line's first field, where it is
// a single word.
QList<QByteArray> keysOf(const Lines &lines)
{
    QList<QByteArray> keys;
    QSet<QByteArray> seen;
    for (const QByteArray &line : lines) {
        const qsizetype comma = line.indexOf(',');
        if (comma < 0)
            continue;
        QByteArray key = line.left(comma).trimmed();
        if (key.isEmpty() || key.contains(' ') || key.contains('\t') || key.contains('\r') ||
            key.contains('\n') || key.contains('\v') || key.contains('\f'))
            continue;
        if (!seen.contains(key)) {
            seen.insert(key);
            keys.append(key);
        }
    }
    return keys;
}

struct WheelFields
{
    qsizetype commas = 0;
    QByteArray head; // up to and including the second-to-last comma
    QByteArray rim;  // the second-to-last field, blanks trimmed
    QByteArray size; // the last field, blanks trimmed
};

WheelFields wheelFieldsOf(const QByteArray &line)
{
    WheelFields result;
    result.commas = line.count(',');
    if (result.commas == 0)
        return result;
    const qsizetype last = line.lastIndexOf(',');
    const qsizetype before = last > 0 ? line.lastIndexOf(',', last - 1) : -1;
    result.head = line.left(before + 1);
    result.rim =
        trimmedBlanks(QByteArrayView(line).sliced(before + 1, last - before - 1)).toByteArray();
    result.size = trimmedBlanks(QByteArrayView(line).sliced(last + 1)).toByteArray();
    return result;
}

void requireOthersUnchanged(const Lines &before, const Lines &after, std::optional<int> index)
{
    require(before.size() == after.size(), "the number of definition lines changed");
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (!index || i != *index)
            requireEqual(after[i], before[i], "a line other than the vehicle's changed");
    }
}

void requireLookups(const GameData &data, const QList<QByteArray> &keys)
{
    for (const QByteArray &key : keys) {
        require(data.FindIDELine(key) == FindIDELineScan(data.IDELines(), key),
                "FindIDELine does not answer what a scan does");
    }
}

// The line keeps everything up to its second-to-last comma, and its last two
// fields read as expected.
void requireWheels(const QByteArray &line, const WheelFields &expected, const char *explanation)
{
    const WheelFields now = wheelFieldsOf(line);
    require(now.commas == expected.commas, explanation);
    if (expected.commas >= 2)
        requireEqual(now.head, expected.head, explanation);
    requireEqual(now.rim, expected.rim, explanation);
    requireEqual(now.size, expected.size, explanation);
}

// Writes the wheel texts on show into the line, as typing a digit at the end
// of the wheel size and taking it back does.
void rewriteFromFields(ShownVehicle &fields)
{
    const QString size = fields.wheelSizeText();
    require(fields.setWheelSizeText(size + QStringLiteral("0")) && fields.setWheelSizeText(size),
            "a wheel field shows what no byte holds");
}

void checkVehicle(GameData &data, ShownVehicle &fields, const QList<QByteArray> &keys,
                  const QByteArray &key, unsigned seed)
{
    const Lines before = data.IDELines();
    const std::optional<int> found = data.FindIDELine(key);
    require(found == FindIDELineScan(before, key), "FindIDELine does not answer what a scan does");

    fields.show(key);
    requireOthersUnchanged(before, data.IDELines(), found);
    if (!found) {
        require(fields.rimText().isEmpty() && fields.wheelSizeText().isEmpty(),
                "a vehicle without a definition line shows wheel fields");
        return;
    }
    const int index = *found;
    const QByteArray normalised = OneSpaceScan(before[index]);
    const WheelFields expected = wheelFieldsOf(normalised);
    if (expected.commas == 0) {
        requireEqual(data.IDELines()[index], normalised, "a line without commas was rewritten");
        require(fields.rimText().isEmpty() && fields.wheelSizeText().isEmpty(),
                "a line without commas shows wheel fields");
        return;
    }
    require(fields.rimText() == Cp1252::decode(expected.rim), "the wheel model id shown is wrong");
    require(fields.wheelSizeText() == Cp1252::decode(expected.size),
            "the wheel scale shown is wrong");
    const QByteArray shown = data.IDELines()[index];
    requireWheels(shown, expected, "showing the wheel fields changed the line's other fields");
    requireLookups(data, keys);

    rewriteFromFields(fields);
    const QByteArray rebuilt = data.IDELines()[index];
    requireWheels(rebuilt, expected, "rebuilding changed the line's other fields");
    rewriteFromFields(fields);
    requireEqual(data.IDELines()[index], rebuilt, "rebuilding twice changed the line");

    // Showing it again only normalises the rebuilt line: the two blanks that a
    // rebuild puts before the wheel model id collapse to one.
    fields.wheelChanges = 0;
    fields.show(key);
    require(fields.wheelChanges == 0, "showing the wheel fields again changed one");
    requireEqual(data.IDELines()[index], OneSpaceScan(rebuilt),
                 "showing the wheel fields again did more than normalise the line");
    requireLookups(data, keys);

    // Edits of either field write that field only.
    WheelFields edited = expected;
    edited.rim = "r" + QByteArray::number(seed % 1000);
    fields.setRimText(Cp1252::decode(edited.rim));
    requireOthersUnchanged(before, data.IDELines(), index);
    requireWheels(data.IDELines()[index], edited, "editing the wheel model id changed more");
    requireLookups(data, keys);
    edited.size = "s" + QByteArray::number(seed % 997);
    fields.setWheelSizeText(Cp1252::decode(edited.size));
    requireOthersUnchanged(before, data.IDELines(), index);
    requireWheels(data.IDELines()[index], edited, "editing the wheel scale changed more");
    requireLookups(data, keys);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    unsigned seed = 0;
    for (char c : bytes)
        seed = seed * 31 + static_cast<unsigned char>(c);

    const Lines ide = SplitLines(bytes);
    const QList<QByteArray> keys = keysOf(ide);
    // The handling file lists the same vehicles, so that the model's lookups
    // run through their index rather than a scan.
    Lines handling;
    for (const QByteArray &key : keys)
        handling.append(key + " 1");

    GameData game;
    game.SetLines(handling, ide);
    // Only a vehicle of the list can be shown, as in the window.
    ShownVehicle fields(game);
    const QList<VehicleEntry> &entries = game.Vehicles();
    for (qsizetype i = 0; i < entries.size() && i < VehiclesShown; ++i)
        checkVehicle(game, fields, keys, entries[i].key, seed + unsigned(i));
    return 0;
}
