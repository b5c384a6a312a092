// Showing any handling line only tidies its blanks; rebuilding it from the
// fields keeps the line's identifier and every value (those after the 32nd
// included), touches no other line, and settles: rebuilding again or showing
// the line again changes nothing. An edit of one field changes that value only.
// Reading a value without showing the vehicle gives what showing gives.

#include "Cp1252.h"
#include "GameData.h"
#include "LineScan.h"
#include "OneSpaceScan.h"
#include "Require.h"
#include "ShownVehicle.h"
#include "TextFile.h"

#include <cstddef>
#include <cstdint>

namespace {

// Enough vehicles to carry one's field texts over to the next a few times.
constexpr int VehiclesShown = 8;

QByteArray identifierOf(const QByteArray &line)
{
    qsizetype end = 0;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t')
        ++end;
    return line.left(end);
}

// The values of a normalised line: the pieces after its first blank, cut at
// every blank, less the empty pieces that blanks at the end leave.
QList<QByteArray> valuesOf(const QByteArray &line)
{
    const qsizetype first = line.indexOf(' ');
    if (first < 0)
        return {};
    QList<QByteArray> values = line.mid(first + 1).split(' ');
    while (!values.isEmpty() && values.last().isEmpty())
        values.removeLast();
    return values;
}

QByteArray rebuiltForm(const QByteArray &identifier, const QList<QByteArray> &values)
{
    QByteArray line = identifier;
    for (const QByteArray &value : values)
        line += ' ' + value;
    return line;
}

void requireOthersUnchanged(const Lines &before, const Lines &after, int index)
{
    require(before.size() == after.size(), "the number of handling lines changed");
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (i != index)
            requireEqual(after[i], before[i], "a line other than the one shown changed");
    }
}

void requireLookups(const GameData &data, const QList<VehicleEntry> &entries)
{
    for (const VehicleEntry &entry : entries) {
        require(data.FindLine(entry.key) == FindLineScan(data.HandlingLines(), entry.key),
                "FindLine does not answer what a scan does");
    }
}

void requireFieldsShow(const ShownVehicle &fields, const QList<QByteArray> &values)
{
    for (int k = 0; k < HandlingLine::ValueCount; ++k) {
        const QString expected = k < values.size() ? Cp1252::decode(values[k]) : QString();
        require(fields.valueText(k) == expected, "a field does not show its column's value");
    }
}

// Rebuilds the line on show from the fields as they are, as typing a digit at
// the end of the first field and taking it back does; false, changing
// nothing, where the field holds what it would refuse to be typed (a control
// character read from the file).
bool rebuildFromFields(ShownVehicle &fields)
{
    const QString first = fields.valueText(0);
    QByteArray typed;
    if (!Cp1252::encode(first + QStringLiteral("0"), &typed) ||
        !VehicleColumn::whyRefused(0, typed).isEmpty())
        return false;
    require(fields.setValueText(0, first + QStringLiteral("0")) && fields.setValueText(0, first),
            "a field shows what no byte holds");
    return true;
}

void checkVehicle(GameData &data, ShownVehicle &fields, const QList<VehicleEntry> &entries, int row,
                  unsigned seed)
{
    const QByteArray &key = entries[row].key;
    const Lines before = data.HandlingLines();
    const std::optional<int> found = data.FindLine(key);
    require(found.has_value(), "a listed vehicle's line is not found");
    const int index = *found;
    const QByteArray original = before[index];
    const QByteArray normalised = OneSpaceScan(original);
    const QByteArray identifier = identifierOf(original);
    const QList<QByteArray> values = valuesOf(normalised);
    const QByteArray rebuilt = rebuiltForm(identifier, values);

    // Reading a value, which changes no line, gives what showing gives.
    for (int k = 0; k < HandlingLine::ValueCount; ++k)
        requireEqual(data.Value(row, k), k < values.size() ? values[k] : QByteArray(),
                     "reading a value gives other than showing it");
    requireEqual(data.HandlingLines()[index], original, "reading a value changed the line");

    // Showing only tidies the line, whatever was shown before.
    fields.show(key);
    const QByteArray shown = data.HandlingLines()[index];
    requireOthersUnchanged(before, data.HandlingLines(), index);
    require(identifierOf(shown) == identifier, "showing a line changed its identifier");
    require(valuesOf(shown) == values, "showing a line lost or changed a value");
    requireEqual(shown, normalised, "a shown line is not just tidied");
    requireFieldsShow(fields, values);
    requireLookups(data, entries);
    require(data.Save().status != SaveResult::Status::InvalidValue,
            "a shown line without an edit is refused as invalid");

    // Rebuilding from unchanged fields settles at the rebuilt form.
    if (!rebuildFromFields(fields))
        return;
    requireEqual(data.HandlingLines()[index], rebuilt, "rebuilding does not give the rebuilt form");
    rebuildFromFields(fields);
    requireEqual(data.HandlingLines()[index], rebuilt, "rebuilding twice changed the line");

    // Showing the same line again changes neither fields nor line.
    fields.valueChanges = 0;
    fields.show(key);
    require(fields.valueChanges == 0, "showing a line again changed a field");
    requireEqual(data.HandlingLines()[index], rebuilt, "showing a line again changed it");

    if (values.isEmpty())
        return;
    // An edit of one field writes that value and nothing else.
    const int field = int(seed % unsigned(std::min<qsizetype>(values.size(), 32)));
    QList<QByteArray> edited = values;
    edited[field] = "e" + QByteArray::number(seed % 1000);
    fields.setValueText(field, Cp1252::decode(edited[field]));
    requireOthersUnchanged(before, data.HandlingLines(), index);
    requireEqual(data.HandlingLines()[index], rebuiltForm(identifier, edited),
                 "an edit changed more than its own value");
    requireLookups(data, entries);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    unsigned seed = 0;
    for (char c : bytes)
        seed = seed * 31 + static_cast<unsigned char>(c);

    GameData game;
    game.SetLines(SplitLines(bytes), {});
    ShownVehicle fields(game);
    const QList<VehicleEntry> entries = game.ListVehicles();
    for (qsizetype i = 0; i < entries.size() && i < VehiclesShown; ++i)
        checkVehicle(game, fields, entries, int(i), seed + unsigned(i));
    return 0;
}
