#include "GameData.h"

#include <algorithm>

void GameData::reset()
{
    m_savedHandling = m_handling.lines;
    m_savedIDE = m_ide.lines;
    m_lookup.Build(m_handling.lines, m_ide.lines);
    m_vehicles = ::ListVehicles(m_handling.lines);
    m_rowLines.assign(size_t(m_vehicles.size()), -2);
    m_shown = ShownLine();
    m_shownRow = -1;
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

HandlingLine::Values GameData::valuesOf(const QByteArray &line, bool rebuiltWithEmptyValue) const
{
    if (rebuiltWithEmptyValue)
        return HandlingLine::Read(line, true);
    QByteArray normalised = line;
    OneSpace(normalised);
    return HandlingLine::Read(normalised);
}

QByteArray GameData::valueOf(const QByteArray &line, bool rebuiltWithEmptyValue, int field) const
{
    // Sorting or scaling a column reads one value of every vehicle; reading
    // all 32 of each would cost some thirty allocations a line.
    if (!rebuiltWithEmptyValue && HandlingLine::IsPlain(line)) {
        const HandlingLine::PlainLayout layout = HandlingLine::LayOutPlain(line, field);
        return layout.from < 0 ? QByteArray() : line.sliced(layout.from, layout.length);
    }
    return valuesOf(line, rebuiltWithEmptyValue).values[size_t(field)];
}

HandlingLine::Values GameData::LoadVehic(std::optional<int> lineIndex)
{
    if (!lineIndex || *lineIndex < 0 || *lineIndex >= m_handling.lines.size()) {
        m_shown = ShownLine();
        return {};
    }
    const int index = *lineIndex;
    // A line rebuilt with an emptied value holds that value as two blanks in
    // a row, or a blank at its end: it is cut at each blank as it was
    // written.
    const bool rebuiltWithEmptyValue = m_invalidValue.contains(index);
    if (!rebuiltWithEmptyValue)
        OneSpace(m_handling.lines[index]);
    HandlingLine::Values values =
        HandlingLine::Read(m_handling.lines[index], rebuiltWithEmptyValue);
    m_shown = ShownLine{index, values.columns, values.extra};
    return values;
}

void GameData::UpdateVehic(int lineIndex, int field, QByteArrayView value)
{
    if (lineIndex < 0 || lineIndex >= m_handling.lines.size() || field < 0 ||
        field >= HandlingLine::ValueCount)
        return;
    QByteArray &line = m_handling.lines[lineIndex];
    HandlingLine::Values values = valuesOf(line, m_invalidValue.contains(lineIndex));
    // The line on show keeps the shape it had when shown: a column typed
    // past its end and emptied again is gone again.
    if (lineIndex == m_shown.index) {
        values.columns = m_shown.columns;
        values.extra = m_shown.extra;
    }
    values.values[size_t(field)] = value.toByteArray();
    HandlingLine::Rebuilt rebuilt = HandlingLine::Rebuild(Identifier(line), values);
    line = std::move(rebuilt.line);
    if (rebuilt.invalidField >= 0)
        m_invalidValue.insert(lineIndex, rebuilt.invalidField);
    else
        m_invalidValue.remove(lineIndex);
}

std::optional<DefinitionLine::Wheels> GameData::LoadIDE(std::optional<int> ideIndex)
{
    if (!ideIndex || *ideIndex < 0 || *ideIndex >= m_ide.lines.size())
        return std::nullopt;
    // Normalising changes only blanks and tabs, which no lookup depends on.
    return DefinitionLine::ReadWheels(OneSpace(m_ide.lines[*ideIndex]));
}

void GameData::UpdateIDE(int ideIndex, QByteArrayView model, QByteArrayView scale)
{
    if (ideIndex < 0 || ideIndex >= m_ide.lines.size())
        return;
    setIDELine(ideIndex, DefinitionLine::WriteWheels(m_ide.lines[ideIndex], model, scale));
}

void GameData::setIDELine(int index, QByteArray line)
{
    if (m_ide.lines[index] == line)
        return;
    const QByteArray old = std::exchange(m_ide.lines[index], std::move(line));
    m_lookup.DefinitionLineChanged(m_ide.lines, index, old);
}

// --- Any vehicle -------------------------------------------------------------

std::optional<int> GameData::lineOf(int row) const
{
    if (row < 0 || row >= m_vehicles.size())
        return std::nullopt;
    int &line = m_rowLines[size_t(row)];
    if (line == -2)
        line = FindLine(m_vehicles[row].key).value_or(-1);
    if (line < 0)
        return std::nullopt;
    return line;
}

std::optional<int> GameData::ideLineOf(int row) const
{
    if (row < 0 || row >= m_vehicles.size())
        return std::nullopt;
    // Looked up each time: a wheel edit can move a vehicle's definition
    // line, when the line it was found on no longer holds its key.
    return FindIDELine(m_vehicles[row].key);
}

void GameData::ShowVehicle(int row)
{
    if (row < 0 || row >= m_vehicles.size())
        return;
    m_shownRow = row;
    LoadVehic(lineOf(row));
    LoadIDE(ideLineOf(row));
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

QByteArray GameData::Value(int row, int column) const
{
    if (column >= 0 && column < VehicleColumn::ValueCount) {
        const std::optional<int> line = lineOf(row);
        if (!line)
            return {};
        return valueOf(m_handling.lines[*line], m_invalidValue.contains(*line), column);
    }
    if (!VehicleColumn::isWheel(column))
        return {};
    const std::optional<int> ide = ideLineOf(row);
    if (!ide)
        return {};
    QByteArray line = m_ide.lines[*ide];
    const std::optional<DefinitionLine::Wheels> wheels = DefinitionLine::ReadWheels(OneSpace(line));
    if (!wheels)
        return {};
    return column == VehicleColumn::WheelModel ? wheels->model : wheels->scale;
}

QByteArray GameData::SavedValue(int row, int column) const
{
    if (column >= 0 && column < VehicleColumn::ValueCount) {
        const std::optional<int> line = lineOf(row);
        if (!line)
            return {};
        return valueOf(m_savedHandling.value(*line), false, column);
    }
    if (!VehicleColumn::isWheel(column))
        return {};
    const std::optional<int> ide = ideLineOf(row);
    if (!ide)
        return {};
    QByteArray line = m_savedIDE.value(*ide);
    const std::optional<DefinitionLine::Wheels> wheels = DefinitionLine::ReadWheels(OneSpace(line));
    if (!wheels)
        return {};
    return column == VehicleColumn::WheelModel ? wheels->model : wheels->scale;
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

QList<int> GameData::RowsSharingLine(int row) const
{
    const std::optional<int> line = lineOf(row);
    if (!line || !m_lookup.IsShared(*line))
        return {row};
    QList<int> rows;
    for (int other = 0; other < VehicleCount(); ++other) {
        if (lineOf(other) == line)
            rows.append(other);
    }
    return rows;
}

bool GameData::SetValue(int row, int column, QByteArrayView value)
{
    if (!HasColumn(row, column))
        return false;
    if (column < VehicleColumn::ValueCount && setPlainValue(row, column, value))
        return true;
    if (row != m_shownRow)
        ShowVehicle(row);
    if (column < VehicleColumn::ValueCount) {
        UpdateVehic(*lineOf(row), column, value);
        return true;
    }
    const int ide = *ideLineOf(row);
    const std::optional<DefinitionLine::Wheels> wheels =
        DefinitionLine::ReadWheels(m_ide.lines[ide]);
    if (column == VehicleColumn::WheelModel)
        UpdateIDE(ide, value, wheels ? wheels->scale : QByteArray());
    else
        UpdateIDE(ide, wheels ? wheels->model : QByteArray(), value);
    return true;
}

bool GameData::setPlainValue(int row, int field, QByteArrayView value)
{
    const int index = *lineOf(row);
    if (m_invalidValue.contains(index) || value.isEmpty() || value.contains(' ') ||
        value.contains('\t'))
        return false;
    const QByteArray &line = std::as_const(m_handling.lines)[index];
    if (!HandlingLine::IsPlain(line))
        return false;
    const HandlingLine::PlainLayout layout = HandlingLine::LayOutPlain(line, field);
    if (layout.from < 0)
        return false;
    const QByteArray extra = layout.extraFrom < 0 ? QByteArray() : line.sliced(layout.extraFrom);
    if (row == m_shownRow) {
        // The vehicle on show keeps the shape it had when shown; a line
        // that has since grown a column is rebuilt the long way.
        if (m_shown.index != index || m_shown.columns != layout.columns || m_shown.extra != extra)
            return false;
    } else {
        // What showing the vehicle does: a plain handling line is already
        // normalised, and so is a definition line without a tab or two
        // blanks in a row; any other is normalised as showing does it.
        if (const std::optional<int> ide = ideLineOf(row)) {
            const QByteArray &ideLine = std::as_const(m_ide.lines)[*ide];
            if (ideLine.contains('\t') || ideLine.contains(QByteArrayView("  ")))
                LoadIDE(ide);
        }
        m_shownRow = row;
        m_shown = ShownLine{index, layout.columns, extra};
    }
    // Rebuilding a plain line with one value replaced changes only that
    // value's bytes.
    QByteArray changed;
    changed.reserve(line.size() - layout.length + value.size());
    changed.append(QByteArrayView(line).first(layout.from));
    changed.append(value);
    changed.append(QByteArrayView(line).sliced(layout.from + layout.length));
    m_handling.lines[index] = std::move(changed);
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
        state.handling = m_savedHandling.value(*line);
    }
    if (const std::optional<int> ide = ideLineOf(row)) {
        state.ideLine = *ide;
        state.ide = m_savedIDE.value(*ide);
    }
    return state;
}

void GameData::Restore(const VehicleState &state)
{
    if (state.line >= 0 && state.line < m_handling.lines.size()) {
        m_handling.lines[state.line] = state.handling;
        if (state.invalidField >= 0)
            m_invalidValue.insert(state.line, state.invalidField);
        else
            m_invalidValue.remove(state.line);
    }
    if (state.ideLine >= 0 && state.ideLine < m_ide.lines.size())
        setIDELine(state.ideLine, state.ide);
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
    SaveResult result = SaveDataFiles({&m_handling, &m_ide}, options, writer);
    if (result.ok()) {
        // What was written is what a change is now measured against.
        if (m_handling.readOk)
            m_savedHandling = m_handling.lines;
        if (m_ide.readOk)
            m_savedIDE = m_ide.lines;
    }
    return result;
}
