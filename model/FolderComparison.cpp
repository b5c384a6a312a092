#include "FolderComparison.h"

#include "DefinitionLine.h"
#include "HandlingLine.h"
#include "VehicleValues.h"

#include <QFileInfo>
#include <QSet>

#include <utility>

namespace {

// The backup that a save makes of a file's original (see SaveDataFiles).
QString backupOf(const QString &path)
{
    return path + QStringLiteral(".bak");
}

} // namespace

Lines FolderComparison::readLines(const QString &path, bool *ok)
{
    const FileRead read = ReadTextFile(path);
    *ok = read.ok;
    if (!read.ok) {
        m_unread.append({path, read.error});
        return Lines();
    }
    m_read.append(path);
    return SplitLines(read.text);
}

void FolderComparison::index()
{
    m_lookup.Build(m_handling, m_ide);
    m_vehicles = ListVehicles(m_handling);
}

FolderComparison FolderComparison::ofFolder(const QString &dir)
{
    // Only lines and lookups, not all that the folder being edited keeps
    // (each vehicle's rows and lines both ways, the files' hashes): these
    // files are never edited nor saved.
    FolderComparison comparison;
    comparison.m_name = dir;
    comparison.m_handling = comparison.readLines(
        LocateDataFile(dir, QStringLiteral("handling.cfg")), &comparison.m_handlingRead);
    comparison.m_ide = comparison.readLines(LocateDataFile(dir, QStringLiteral("default.ide")),
                                            &comparison.m_ideRead);
    comparison.index();
    return comparison;
}

bool FolderComparison::hasOriginals(const GameData &data)
{
    const QString paths[] = {data.HandlingPath(), data.IDEPath()};
    for (const QString &path : paths) {
        if (!path.isEmpty() && QFileInfo::exists(backupOf(path)))
            return true;
    }
    return false;
}

FolderComparison FolderComparison::ofOriginals(const GameData &data)
{
    FolderComparison comparison;
    comparison.m_name = QStringLiteral("the kept originals");
    // A file without a backup was never saved over: it is its own original.
    const auto original = [](const QString &path) {
        return QFileInfo::exists(backupOf(path)) ? backupOf(path) : path;
    };
    if (!data.HandlingPath().isEmpty()) {
        comparison.m_handling =
            comparison.readLines(original(data.HandlingPath()), &comparison.m_handlingRead);
    }
    if (!data.IDEPath().isEmpty())
        comparison.m_ide = comparison.readLines(original(data.IDEPath()), &comparison.m_ideRead);
    comparison.index();
    return comparison;
}

void FolderComparison::match(const GameData &mine)
{
    m_matches.assign(size_t(mine.VehicleCount()), Match());
    m_onlyHere.clear();
    m_onlyThere.clear();
    QSet<int> matched;
    for (int row = 0; row < mine.VehicleCount(); ++row) {
        const std::optional<int> line = m_lookup.FindLine(mine.Vehicles()[row].key);
        if (!line) {
            m_onlyHere.append(row);
            continue;
        }
        matched.insert(*line);
        // The definition line of the other's own spelling of the identifier,
        // as the other folder would find it.
        const QByteArrayView identifier = HandlingLine::Identifier(m_handling[*line]);
        m_matches[size_t(row)] = {*line, m_lookup.FindIDELine(m_ide, identifier).value_or(-1)};
    }
    for (int entry = 0; entry < m_vehicles.size(); ++entry) {
        if (!matched.contains(m_lookup.FindLine(m_vehicles[entry].key).value_or(-1)))
            m_onlyThere.append(entry);
    }
}

FolderComparison::Match FolderComparison::matchOf(int row) const
{
    return row >= 0 && size_t(row) < m_matches.size() ? m_matches[size_t(row)] : Match();
}

GameData::VehicleState FolderComparison::stateThere(int row) const
{
    GameData::VehicleState state;
    const Match match = matchOf(row);
    if (match.line >= 0) {
        state.line = match.line;
        state.handling = m_handling[match.line];
    }
    if (match.ideLine >= 0) {
        state.ideLine = match.ideLine;
        state.ide = m_ide[match.ideLine];
    }
    return state;
}

FolderComparison::Columns FolderComparison::differences(const GameData &mine, int row) const
{
    Columns differ;
    if (!hasMatch(row))
        return differ;
    const GameData::VehicleState here = mine.StateOf(row);
    const GameData::VehicleState there = stateThere(row);
    // Most vehicles of two copies of a game have lines of the same bytes,
    // which settles them without reading a value.
    const bool sameHandling =
        here.handling == there.handling && here.invalidField == there.invalidField;
    const bool sameIDE =
        !m_ideRead || (here.ide == there.ide && (here.ideLine < 0) == (there.ideLine < 0));
    if (!sameHandling) {
        const VehicleValues::Handling hereValues(here);
        const VehicleValues::Handling thereValues(there);
        for (int field = 0; field < HandlingLine::ValueCount; ++field)
            differ[size_t(field)] = hereValues.value(field) != thereValues.value(field);
    }
    if (!sameIDE) {
        for (const int column : {VehicleColumn::WheelModel, VehicleColumn::WheelScale})
            differ[size_t(column)] = mine.Value(row, column) != otherValue(row, column);
    }
    return differ;
}

QByteArray FolderComparison::otherValue(int row, int column) const
{
    const GameData::VehicleState there = stateThere(row);
    if (column >= 0 && column < VehicleColumn::ValueCount)
        return VehicleValues::Handling(there).value(column).toByteArray();
    if (!VehicleColumn::isWheel(column) || there.ideLine < 0)
        return QByteArray();
    // As GameData reads the wheel fields: from the line with its blanks tidied.
    QByteArray line = there.ide;
    const std::optional<DefinitionLine::Wheels> wheels = DefinitionLine::ReadWheels(OneSpace(line));
    if (!wheels)
        return QByteArray();
    return column == VehicleColumn::WheelModel ? wheels->model : wheels->scale;
}
