#include "GameData.h"

#include <algorithm>
#include <utility>

void GameData::reset()
{
    m_handling.saved = m_handling.lines;
    m_ide.saved = m_ide.lines;
    m_lookup.Build(m_handling.lines, m_ide.lines);
    m_vehicles = ::ListVehicles(m_handling.lines);
    m_links.assign(size_t(m_vehicles.size()), Links());
    std::vector<int> handlingFinders(size_t(m_handling.lines.size()), 0);
    std::vector<int> ideFinders(size_t(m_ide.lines.size()), 0);
    for (int row = 0; row < m_vehicles.size(); ++row) {
        Links &links = m_links[size_t(row)];
        links.handling = FindLine(m_vehicles[row].key).value_or(-1);
        links.ide = FindIDELine(m_vehicles[row].key).value_or(-1);
        if (links.handling >= 0)
            ++handlingFinders[size_t(links.handling)];
        if (links.ide >= 0)
            ++ideFinders[size_t(links.ide)];
    }
    m_rowsOfHandling.clear();
    m_rowsOfIDE.clear();
    for (int row = 0; row < m_vehicles.size(); ++row) {
        const Links &links = m_links[size_t(row)];
        if (links.handling >= 0 && handlingFinders[size_t(links.handling)] > 1)
            m_rowsOfHandling[links.handling].append(row);
        if (links.ide >= 0 && ideFinders[size_t(links.ide)] > 1)
            m_rowsOfIDE[links.ide].append(row);
    }
    m_invalidValue.clear();
}

void GameData::Load(const QString &gameDir)
{
    m_gameDir = gameDir;
    m_handling = ReadDataFile(gameDir, QStringLiteral("handling.cfg"));
    m_ide = ReadDataFile(gameDir, QStringLiteral("default.ide"));
    reset();
}

void GameData::SetLines(Lines handling, Lines ide)
{
    m_gameDir.clear();
    m_handling = DataFile();
    m_handling.lines = std::move(handling);
    m_ide = DataFile();
    m_ide.lines = std::move(ide);
    reset();
}

QByteArray GameData::readable(QByteArray line, bool rebuiltWithEmptyValue)
{
    if (!rebuiltWithEmptyValue)
        OneSpace(line);
    return line;
}

void GameData::LoadVehic(int lineIndex)
{
    if (lineIndex < 0 || lineIndex >= m_handling.lines.size())
        return;
    // A line rebuilt with an emptied value holds that value as two blanks in
    // a row, or a blank at its end: normalising it would move every later
    // value up a column.
    if (!m_invalidValue.contains(lineIndex))
        OneSpace(m_handling.lines[lineIndex]);
}

void GameData::LoadIDE(int ideIndex)
{
    // Normalising changes only blanks and tabs, which no lookup depends on.
    if (ideIndex >= 0 && ideIndex < m_ide.lines.size())
        OneSpace(m_ide.lines[ideIndex]);
}

int GameData::savedColumns(int lineIndex) const
{
    return HandlingLine::Read(readable(m_handling.saved.value(lineIndex), false)).columns;
}

void GameData::UpdateVehic(int lineIndex, int field, QByteArrayView value)
{
    const bool rebuiltWithEmptyValue = m_invalidValue.contains(lineIndex);
    const QByteArray line = readable(m_handling.lines[lineIndex], rebuiltWithEmptyValue);
    // A batch changes one value of many lines, most of them plain once
    // normalised: the value is put in its place there. Reading and
    // rebuilding every line instead made scaling the mass column of 10,000
    // vehicles take 51 to 61 ms, 42 to 55 times as long as reading and
    // splitting the files, against 34 to 35 ms (27 to 29 times) with it; the
    // target is 20 times.
    if (!rebuiltWithEmptyValue && HandlingLine::IsPlain(line)) {
        if (std::optional<QByteArray> spliced = HandlingLine::WithPlainValue(line, field, value)) {
            m_handling.lines[lineIndex] = std::move(*spliced);
            return;
        }
    }
    HandlingLine::Values values = HandlingLine::Read(line, rebuiltWithEmptyValue);
    values.values[size_t(field)] = value.toByteArray();
    // The line keeps the columns it had in the files: a column typed past
    // its end and emptied again is gone again, while an emptied value within
    // them stays a column, so that no later value moves.
    values.columns = std::min(values.columns, savedColumns(lineIndex));
    rebuildLine(lineIndex, values);
}

void GameData::rebuildLine(int index, const HandlingLine::Values &values)
{
    QByteArray &line = m_handling.lines[index];
    HandlingLine::Rebuilt rebuilt = HandlingLine::Rebuild(Identifier(line), values);
    line = std::move(rebuilt.line);
    if (rebuilt.invalidField >= 0)
        m_invalidValue.insert(index, rebuilt.invalidField);
    else
        m_invalidValue.remove(index);
}

void GameData::UpdateIDE(int ideIndex, QByteArrayView model, QByteArrayView scale)
{
    m_ide.lines[ideIndex] = DefinitionLine::WriteWheels(m_ide.lines[ideIndex], model, scale);
}

// --- Any vehicle -------------------------------------------------------------

std::optional<int> GameData::lineOf(int row) const
{
    if (row < 0 || row >= m_vehicles.size() || m_links[size_t(row)].handling < 0)
        return std::nullopt;
    return m_links[size_t(row)].handling;
}

std::optional<int> GameData::ideLineOf(int row) const
{
    if (row < 0 || row >= m_vehicles.size() || m_links[size_t(row)].ide < 0)
        return std::nullopt;
    return m_links[size_t(row)].ide;
}

void GameData::ShowVehicle(int row)
{
    if (const std::optional<int> line = lineOf(row))
        LoadVehic(*line);
    if (const std::optional<int> ide = ideLineOf(row))
        LoadIDE(*ide);
}

bool GameData::HasColumn(int row, int column) const
{
    if (column >= 0 && column < VehicleColumn::ValueCount)
        return lineOf(row).has_value();
    if (!VehicleColumn::isWheel(column))
        return false;
    const std::optional<int> ide = ideLineOf(row);
    return ide && m_ide.lines[*ide].contains(',');
}

QByteArray GameData::columnOf(int row, int column, const Lines &handling, const Lines &ide,
                              bool asTheyStand) const
{
    if (column >= 0 && column < VehicleColumn::ValueCount) {
        const std::optional<int> line = lineOf(row);
        if (!line)
            return {};
        // One value, not all 32: sorting or scaling a column reads one of
        // every vehicle, and the views read a vehicle's values one by one.
        // Reading all 32 made scaling the mass column of 10,000 vehicles
        // take 50 to 55 ms, 44 to 46 times as long as reading and splitting
        // the files, against 34 to 35 ms (27 to 29 times) reading one; the
        // target is 20 times.
        const QByteArray text =
            readable(handling.value(*line), asTheyStand && m_invalidValue.contains(*line));
        return HandlingLine::Value(text, column).toByteArray();
    }
    if (!VehicleColumn::isWheel(column))
        return {};
    const std::optional<int> ideLine = ideLineOf(row);
    if (!ideLine)
        return {};
    const std::optional<DefinitionLine::Wheels> wheels = wheelsOf(ide.value(*ideLine));
    if (!wheels)
        return {};
    return column == VehicleColumn::WheelModel ? wheels->model : wheels->scale;
}

std::optional<DefinitionLine::Wheels> GameData::wheelsOf(QByteArray line)
{
    return DefinitionLine::ReadWheels(OneSpace(line));
}

QByteArray GameData::Value(int row, int column) const
{
    return columnOf(row, column, m_handling.lines, m_ide.lines, true);
}

QByteArray GameData::SavedValue(int row, int column) const
{
    // The saved lines hold no emptied value: they were read or written whole.
    return columnOf(row, column, m_handling.saved, m_ide.saved, false);
}

bool GameData::IsVehicleChanged(int row) const
{
    const VehicleState now = StateOf(row);
    const VehicleState saved = SavedStateOf(row);
    if (now.handling == saved.handling && now.ide == saved.ide)
        return false;
    for (int column = 0; column < VehicleColumn::Count; ++column) {
        if (IsChanged(row, column))
            return true;
    }
    return false;
}

namespace {

// Lines that were never changed share their bytes with the saved ones, which
// settles them without reading a byte.
bool sameBytes(const QByteArray &line, const QByteArray &saved)
{
    return (line.constData() == saved.constData() && line.size() == saved.size()) || line == saved;
}

std::vector<bool> differingLines(const Lines &lines, const Lines &saved)
{
    std::vector<bool> differs(size_t(lines.size()), false);
    for (qsizetype i = 0; i < lines.size(); ++i)
        differs[size_t(i)] = i >= saved.size() || !sameBytes(lines[i], saved[i]);
    return differs;
}

} // namespace

QList<int> GameData::ChangedRows() const
{
    return changedRows(-1);
}

bool GameData::HasChanges(int likelyRow) const
{
    if (likelyRow >= 0 && likelyRow < VehicleCount() && IsVehicleChanged(likelyRow))
        return true;
    return !changedRows(1).isEmpty();
}

QList<int> GameData::changedRows(qsizetype atMost) const
{
    const std::vector<bool> handling = differingLines(m_handling.lines, m_handling.saved);
    const std::vector<bool> ide = differingLines(m_ide.lines, m_ide.saved);
    const bool anyIDE = std::find(ide.cbegin(), ide.cend(), true) != ide.cend();
    QList<int> rows;
    for (int row = 0; row < VehicleCount(); ++row) {
        const std::optional<int> line = lineOf(row);
        bool differs = line && handling[size_t(*line)];
        // Finding a definition line costs a lookup; most edits leave them all
        // as they were.
        if (!differs && anyIDE) {
            const std::optional<int> ideLine = ideLineOf(row);
            differs = ideLine && ide[size_t(*ideLine)];
        }
        if (differs && IsVehicleChanged(row)) {
            rows.append(row);
            if (rows.size() == atMost)
                break;
        }
    }
    return rows;
}

std::vector<qsizetype> GameData::InLineOrder(const std::vector<int> &rows) const
{
    // Each position keyed by its line (rows without one first) above the
    // position itself, so that positions of one line keep their order.
    std::vector<quint64> keys(rows.size());
    for (size_t k = 0; k < rows.size(); ++k)
        keys[k] = (quint64(lineOf(rows[k]).value_or(-1) + 1) << 32) | quint64(k);
    std::sort(keys.begin(), keys.end());
    std::vector<qsizetype> order(rows.size());
    std::transform(keys.begin(), keys.end(), order.begin(),
                   [](quint64 key) { return qsizetype(key & 0xFFFFFFFFu); });
    return order;
}

QList<int> GameData::RowsSharingLines(int row) const
{
    QList<int> rows;
    if (const std::optional<int> line = lineOf(row))
        rows += m_rowsOfHandling.value(*line);
    if (const std::optional<int> ide = ideLineOf(row))
        rows += m_rowsOfIDE.value(*ide);
    if (rows.isEmpty())
        return {row};
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

bool GameData::SetValue(int row, int column, QByteArrayView value, Show show)
{
    if (!HasColumn(row, column) || !VehicleColumn::whyRefused(column, value).isEmpty())
        return false;
    // A value given its own text changes nothing, as a field given its own
    // text does not.
    if (value == Value(row, column))
        return true;
    if (show == Show::First)
        ShowVehicle(row);
    if (column < VehicleColumn::ValueCount) {
        UpdateVehic(*lineOf(row), column, value);
        return true;
    }
    // The other wheel field keeps what the line holds. A batch writes the
    // line as showing it would have left it.
    const int ide = *ideLineOf(row);
    if (show == Show::Not)
        LoadIDE(ide);
    const std::optional<DefinitionLine::Wheels> wheels = wheelsOf(m_ide.lines[ide]);
    const QByteArray other =
        wheels ? (column == VehicleColumn::WheelModel ? wheels->scale : wheels->model)
               : QByteArray();
    if (column == VehicleColumn::WheelModel)
        UpdateIDE(ide, value, other);
    else
        UpdateIDE(ide, other, value);
    return true;
}

bool GameData::VehicleState::operator==(const VehicleState &other) const
{
    return line == other.line && handling == other.handling && invalidField == other.invalidField &&
           ideLine == other.ideLine && ide == other.ide;
}

GameData::VehicleState GameData::StateOf(int row) const
{
    VehicleState state;
    if (const std::optional<int> line = lineOf(row)) {
        state.line = *line;
        state.handling = m_handling.lines[*line];
        state.invalidField = m_invalidValue.value(*line, -1);
    }
    if (const std::optional<int> ide = ideLineOf(row)) {
        state.ideLine = *ide;
        state.ide = m_ide.lines[*ide];
    }
    return state;
}

GameData::VehicleState GameData::SavedStateOf(int row) const
{
    VehicleState state;
    if (const std::optional<int> line = lineOf(row)) {
        state.line = *line;
        state.handling = m_handling.saved.value(*line);
    }
    if (const std::optional<int> ide = ideLineOf(row)) {
        state.ideLine = *ide;
        state.ide = m_ide.saved.value(*ide);
    }
    return state;
}

void GameData::Restore(const VehicleState &state, const VehicleState &from)
{
    const bool handlingDiffers = state.line != from.line || state.handling != from.handling ||
                                 state.invalidField != from.invalidField;
    if (handlingDiffers && state.line >= 0 && state.line < m_handling.lines.size()) {
        m_handling.lines[state.line] = state.handling;
        if (state.invalidField >= 0)
            m_invalidValue.insert(state.line, state.invalidField);
        else
            m_invalidValue.remove(state.line);
    }
    const bool ideDiffers = state.ideLine != from.ideLine || state.ide != from.ide;
    if (ideDiffers && state.ideLine >= 0 && state.ideLine < m_ide.lines.size())
        m_ide.lines[state.ideLine] = state.ide;
}

SaveResult GameData::Save(const SaveOptions &options, FileWriter &writer)
{
    if (!m_invalidValue.isEmpty()) {
        const int first = *std::min_element(m_invalidValue.keyBegin(), m_invalidValue.keyEnd());
        SaveResult result;
        result.status = SaveResult::Status::InvalidValue;
        result.vehicle = Identifier(m_handling.lines[first]).toByteArray();
        result.field = m_invalidValue.value(first);
        return result;
    }
    // The lines written become the saved lines, which a change is then
    // measured against.
    return SaveDataFiles({&m_handling, &m_ide}, options, writer);
}
