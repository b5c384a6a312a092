#include "FolderComparison.h"

#include "VehicleKeys.h"
#include "VehicleValues.h"

#include <QFileInfo>

namespace {

// The backup that a save makes of a file's original (see SaveDataFiles).
QString backupOf(const QString &path)
{
    return path + QStringLiteral(".bak");
}

} // namespace

FolderComparison FolderComparison::ofFolder(const QString &dir)
{
    FolderComparison comparison;
    comparison.m_name = dir;
    GameData &other = comparison.m_other;
    other.Load(dir);
    const auto note = [&comparison](bool ok, const QString &path, const QString &reason) {
        if (ok)
            comparison.m_read.append(path);
        else
            comparison.m_unread.append({path, reason});
    };
    note(other.HandlingReadOk(), other.HandlingPath(), other.HandlingReadError());
    note(other.IDEReadOk(), other.IDEPath(), other.IDEReadError());
    comparison.m_handlingRead = other.HandlingReadOk();
    comparison.m_ideRead = other.IDEReadOk();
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
    const auto readOriginal = [&comparison](const QString &path, bool *ok) {
        *ok = false;
        if (path.isEmpty())
            return Lines();
        const QString backup = backupOf(path);
        const QString source = QFileInfo::exists(backup) ? backup : path;
        const FileRead read = ReadTextFile(source);
        if (!read.ok) {
            comparison.m_unread.append({source, read.error});
            return Lines();
        }
        comparison.m_read.append(source);
        *ok = true;
        return SplitLines(read.text);
    };
    Lines handling = readOriginal(data.HandlingPath(), &comparison.m_handlingRead);
    Lines ide = readOriginal(data.IDEPath(), &comparison.m_ideRead);
    comparison.m_other.SetLines(std::move(handling), std::move(ide));
    return comparison;
}

void FolderComparison::match(const GameData &mine)
{
    const QHash<QByteArray, int> otherRows = VehicleKeys::firstRows(m_other.Vehicles());
    const QHash<QByteArray, int> myRows = VehicleKeys::firstRows(mine.Vehicles());
    m_otherRow.assign(size_t(mine.VehicleCount()), -1);
    m_onlyHere.clear();
    m_onlyThere.clear();
    for (int row = 0; row < mine.VehicleCount(); ++row) {
        const int other = otherRows.value(VehicleKeys::folded(mine.Vehicles()[row].key), -1);
        m_otherRow[size_t(row)] = other;
        if (other < 0)
            m_onlyHere.append(row);
    }
    for (int row = 0; row < m_other.VehicleCount(); ++row) {
        if (!myRows.contains(VehicleKeys::folded(m_other.Vehicles()[row].key)))
            m_onlyThere.append(row);
    }
}

int FolderComparison::otherRow(int row) const
{
    return row >= 0 && size_t(row) < m_otherRow.size() ? m_otherRow[size_t(row)] : -1;
}

FolderComparison::Columns FolderComparison::differences(const GameData &mine, int row) const
{
    Columns differ;
    const int other = otherRow(row);
    if (other < 0)
        return differ;
    const GameData::VehicleState here = mine.StateOf(row);
    const GameData::VehicleState there = m_other.StateOf(other);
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
            differ[size_t(column)] = mine.Value(row, column) != m_other.Value(other, column);
    }
    return differ;
}

QByteArray FolderComparison::otherValue(int row, int column) const
{
    const int other = otherRow(row);
    return other < 0 ? QByteArray() : m_other.Value(other, column);
}
