#include "GameData.h"

#include <algorithm>
#include <utility>

void GameData::reset()
{
    m_savedHandling = m_handling.lines;
    m_savedIDE = m_ide.lines;
    m_lookup.Build(m_handling.lines, m_ide.lines);
    m_vehicles = ::ListVehicles(m_handling.lines);
    m_links.assign(size_t(m_vehicles.size()), Links());
    m_rowsOfHandling.clear();
    m_rowsOfIDE.clear();
    for (int row = 0; row < m_vehicles.size(); ++row) {
        Links &links = m_links[size_t(row)];
        links.handling = FindLine(m_vehicles[row].key).value_or(-1);
        links.ide = FindIDELine(m_vehicles[row].key).value_or(-1);
        if (links.handling >= 0)
            m_rowsOfHandling[links.handling].append(row);
        if (links.ide >= 0)
            m_rowsOfIDE[links.ide].append(row);
    }
    m_shown = ShownLine();
    m_shownIDE = -1;
    m_shownRow = -1;
    m_invalidValue.clear();
}

void GameData::Load(const QString &gameDir)
{
    // The texts on show outlive the lines they were read from.
    settleTexts();
    m_gameDir = gameDir;
    m_handling = ReadDataFile(gameDir, QStringLiteral("handling.cfg"));
    m_ide = ReadDataFile(gameDir, QStringLiteral("default.ide"));
    reset();
}

void GameData::SetLines(Lines handling, Lines ide)
{
    settleTexts();
    m_gameDir.clear();
    m_handling = DataFile();
    m_handling.lines = std::move(handling);
    m_ide = DataFile();
    m_ide.lines = std::move(ide);
    reset();
}

const HandlingLine::Values &GameData::valuesOf(const QByteArray &line,
                                               bool rebuiltWithEmptyValue) const
{
    for (const ReadLine &read : m_readLines) {
        if (read.used && read.rebuiltWithEmptyValue == rebuiltWithEmptyValue && read.line == line)
            return read.values;
    }
    ReadLine &read = m_readLines[m_nextReadLine];
    m_nextReadLine = (m_nextReadLine + 1) % m_readLines.size();
    read.used = true;
    read.line = line;
    read.rebuiltWithEmptyValue = rebuiltWithEmptyValue;
    if (rebuiltWithEmptyValue) {
        read.values = HandlingLine::Read(line, true);
    } else {
        QByteArray normalised = line;
        OneSpace(normalised);
        read.values = HandlingLine::Read(normalised);
    }
    return read.values;
}

QByteArray GameData::valueOf(const QByteArray &line, bool rebuiltWithEmptyValue, int field) const
{
    // Sorting or scaling a column reads one value of every vehicle; reading
    // all 32 of each would cost some thirty allocations a line.
    if (!rebuiltWithEmptyValue) {
        if (const std::optional<QByteArrayView> value = HandlingLine::ValueInPlace(line, field))
            return value->toByteArray();
    }
    return valuesOf(line, rebuiltWithEmptyValue).values[size_t(field)];
}

HandlingLine::Values GameData::LoadVehic(std::optional<int> lineIndex)
{
    showLine(lineIndex);
    if (m_shown.index < 0)
        return {};
    settleTexts();
    HandlingLine::Values values;
    values.values = m_texts.values;
    values.columns = m_shown.columns;
    values.extra = m_shown.extra;
    return values;
}

void GameData::showLine(std::optional<int> lineIndex, Tidy tidy)
{
    m_shownRow = -1;
    if (!lineIndex || *lineIndex < 0 || *lineIndex >= m_handling.lines.size()) {
        m_shown = ShownLine();
        m_texts.values = {};
        m_textsFromLine = false;
        return;
    }
    const int index = *lineIndex;
    // A line rebuilt with an emptied value holds that value as two blanks in
    // a row, or a blank at its end: it is cut at each blank as it was
    // written.
    const bool rebuiltWithEmptyValue = m_invalidValue.contains(index);
    if (tidy == Tidy::No && !rebuiltWithEmptyValue &&
        !HandlingLine::IsPlain(m_handling.lines[index])) {
        // The values are read from a tidied copy; the line keeps its bytes.
        QByteArray tidied = m_handling.lines[index];
        HandlingLine::Values values = HandlingLine::Read(OneSpace(tidied));
        m_shown = ShownLine{index, values.columns, values.extra};
        m_texts.values = std::move(values.values);
        m_textsFromLine = false;
        return;
    }
    QByteArray &line = m_handling.lines[index];
    if (!rebuiltWithEmptyValue) {
        if (HandlingLine::IsPlain(line) || HandlingLine::IsPlain(OneSpace(line))) {
            // A plain line is what its own values rebuild, so the line is
            // the same whether or not the texts on show before differ from
            // its values. They are read from it when something asks.
            m_shown = ShownLine{index, 0, {}};
            m_textsFromLine = true;
            return;
        }
    }
    // Showing only tidies the blanks: what was shown before has no say in
    // the line's bytes. The next edit rebuilds the line from these values.
    HandlingLine::Values values = HandlingLine::Read(line, rebuiltWithEmptyValue);
    m_shown = ShownLine{index, values.columns, values.extra};
    m_texts.values = std::move(values.values);
    m_textsFromLine = false;
}

void GameData::settleTexts()
{
    if (!m_textsFromLine)
        return;
    m_textsFromLine = false;
    HandlingLine::Values values = HandlingLine::Read(m_handling.lines[m_shown.index]);
    m_texts.values = std::move(values.values);
    m_shown.columns = values.columns;
    m_shown.extra = std::move(values.extra);
}

QByteArrayView GameData::shownValue(int field) const
{
    if (m_textsFromLine)
        return HandlingLine::ValueInPlace(m_handling.lines[m_shown.index], field)
            .value_or(QByteArrayView());
    return m_texts.values[size_t(field)];
}

void GameData::UpdateVehic(int lineIndex, int field, QByteArrayView value)
{
    if (lineIndex < 0 || lineIndex >= m_handling.lines.size() || field < 0 ||
        field >= HandlingLine::ValueCount)
        return;
    if (lineIndex == m_shown.index && m_textsFromLine) {
        // Rebuilding a plain line with one value in another's place is
        // putting it there; the line stays plain and the texts stay its
        // values.
        if (std::optional<QByteArray> line =
                HandlingLine::WithPlainValue(m_handling.lines[lineIndex], field, value)) {
            m_handling.lines[lineIndex] = std::move(*line);
            return;
        }
    }
    HandlingLine::Values values;
    if (lineIndex == m_shown.index) {
        // The line on show is rebuilt from the fields, and keeps the shape it
        // had when shown: a column typed past its end and emptied again is
        // gone again.
        settleTexts();
        m_texts.values[size_t(field)] = value.toByteArray();
        values.values = m_texts.values;
        values.columns = m_shown.columns;
        values.extra = m_shown.extra;
    } else {
        const bool rebuiltWithEmptyValue = m_invalidValue.contains(lineIndex);
        const QByteArray &line = m_handling.lines[lineIndex];
        if (!rebuiltWithEmptyValue) {
            // The line's values are those of its normalised form, which is
            // mostly plain: then the value is put in its place there.
            QByteArray normalised = line;
            if (HandlingLine::IsPlain(normalised) || HandlingLine::IsPlain(OneSpace(normalised))) {
                if (std::optional<QByteArray> spliced =
                        HandlingLine::WithPlainValue(normalised, field, value)) {
                    m_handling.lines[lineIndex] = std::move(*spliced);
                    return;
                }
            }
        }
        values = valuesOf(line, rebuiltWithEmptyValue);
        values.values[size_t(field)] = value.toByteArray();
    }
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

std::optional<DefinitionLine::Wheels> GameData::LoadIDE(std::optional<int> ideIndex)
{
    showIDELine(ideIndex);
    if (m_shownIDE < 0 || !m_ide.lines[m_shownIDE].contains(','))
        return std::nullopt;
    return DefinitionLine::Wheels{m_texts.wheelModel, m_texts.wheelScale};
}

void GameData::showIDELine(std::optional<int> ideIndex, Tidy tidy)
{
    m_shownRow = -1;
    if (!ideIndex || *ideIndex < 0 || *ideIndex >= m_ide.lines.size()) {
        m_shownIDE = -1;
        showWheels(std::nullopt);
        return;
    }
    const int index = *ideIndex;
    m_shownIDE = index;
    // Normalising changes only blanks and tabs, which no lookup depends on.
    QByteArray tidied = m_ide.lines[index];
    OneSpace(tidied);
    if (tidy == Tidy::Yes)
        m_ide.lines[index] = tidied;
    const std::optional<DefinitionLine::WheelViews> wheels = DefinitionLine::WheelsIn(tidied);
    if (!wheels) {
        showWheels(std::nullopt);
        return;
    }
    // As with the values, only an edit writes the wheel fields anew.
    m_texts.wheelModel = wheels->model.toByteArray();
    m_texts.wheelScale = wheels->scale.toByteArray();
}

void GameData::showWheels(const std::optional<DefinitionLine::Wheels> &wheels)
{
    m_texts.wheelModel = wheels ? wheels->model : QByteArray();
    m_texts.wheelScale = wheels ? wheels->scale : QByteArray();
}

void GameData::UpdateIDE(int ideIndex, QByteArrayView model, QByteArrayView scale)
{
    if (ideIndex < 0 || ideIndex >= m_ide.lines.size())
        return;
    if (ideIndex == m_shownIDE) {
        m_texts.wheelModel = model.toByteArray();
        m_texts.wheelScale = scale.toByteArray();
    }
    setIDELine(ideIndex, DefinitionLine::WriteWheels(m_ide.lines[ideIndex], model, scale));
}

void GameData::setIDELine(int index, QByteArray line)
{
    if (m_ide.lines[index] != line)
        m_ide.lines[index] = std::move(line);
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

void GameData::ShowVehicle(int row, Tidy tidy)
{
    if (row < 0 || row >= m_vehicles.size())
        return;
    showLine(lineOf(row), tidy);
    showIDELine(ideLineOf(row), tidy);
    m_shownRow = row;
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
                              bool onShow) const
{
    if (column >= 0 && column < VehicleColumn::ValueCount) {
        const std::optional<int> line = lineOf(row);
        if (!line)
            return {};
        // By reference: reading a column of every vehicle would otherwise
        // count each line's bytes up and down again.
        static const QByteArray none;
        const QByteArray &bytes = *line < handling.size() ? handling.at(*line) : none;
        return valueOf(bytes, onShow && m_invalidValue.contains(*line), column);
    }
    if (!VehicleColumn::isWheel(column))
        return {};
    const std::optional<int> ideLine = ideLineOf(row);
    if (!ideLine)
        return {};
    const std::optional<DefinitionLine::Wheels> wheels = shownWheels(ide.value(*ideLine));
    if (!wheels)
        return {};
    return column == VehicleColumn::WheelModel ? wheels->model : wheels->scale;
}

std::optional<DefinitionLine::Wheels> GameData::shownWheels(QByteArray line)
{
    return DefinitionLine::ReadWheels(OneSpace(line));
}

QByteArray GameData::Value(int row, int column) const
{
    return columnOf(row, column, m_handling.lines, m_ide.lines, true);
}

QByteArrayView GameData::ValueView(int row, int column, QByteArray &scratch) const
{
    if (column >= 0 && column < VehicleColumn::ValueCount) {
        const std::optional<int> line = lineOf(row);
        if (line && *line < m_handling.lines.size() && !m_invalidValue.contains(*line)) {
            if (const std::optional<QByteArrayView> value =
                    HandlingLine::ValueInPlace(m_handling.lines.at(*line), column))
                return *value;
        }
    }
    scratch = Value(row, column);
    return scratch;
}

QByteArray GameData::SavedValue(int row, int column) const
{
    // The saved lines hold no emptied value: they were read or written whole.
    return columnOf(row, column, m_savedHandling, m_savedIDE, false);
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
    const std::vector<bool> handling = differingLines(m_handling.lines, m_savedHandling);
    const std::vector<bool> ide = differingLines(m_ide.lines, m_savedIDE);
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
    if (!HasColumn(row, column))
        return false;
    if (show == Show::First && row != m_shownRow)
        ShowVehicle(row);
    if (column < VehicleColumn::ValueCount) {
        // A value given its own text changes nothing, as a field does not.
        if (value != Value(row, column))
            UpdateVehic(*lineOf(row), column, value);
        return true;
    }
    const int ide = *ideLineOf(row);
    if (ide != m_shownIDE) {
        // A line not on show (a batch, or a vehicle on show whose definition
        // line moved since): the other wheel field keeps what the line
        // holds. A batch writes the line as showing it would have left it.
        QByteArray line = m_ide.lines[ide];
        if (show == Show::Not)
            OneSpace(line);
        const std::optional<DefinitionLine::WheelViews> wheels = DefinitionLine::WheelsIn(line);
        const bool model = column == VehicleColumn::WheelModel;
        const QByteArrayView other =
            wheels ? (model ? wheels->scale : wheels->model) : QByteArrayView();
        setIDELine(ide, model ? DefinitionLine::WriteWheels(line, value, other)
                              : DefinitionLine::WriteWheels(line, other, value));
        return true;
    }
    // The other wheel field keeps the text on show, as typed.
    QByteArray model = m_texts.wheelModel;
    QByteArray scale = m_texts.wheelScale;
    if ((column == VehicleColumn::WheelModel ? model : scale) == value)
        return true;
    (column == VehicleColumn::WheelModel ? model : scale) = value.toByteArray();
    UpdateIDE(ide, model, scale);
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
        if (state.line == m_shown.index) {
            const HandlingLine::Values values = valuesOf(state.handling, state.invalidField >= 0);
            m_shown.columns = values.columns;
            m_shown.extra = values.extra;
            m_texts.values = values.values;
            m_textsFromLine = false;
        }
    }
    const bool ideDiffers = state.ideLine != from.ideLine || state.ide != from.ide;
    if (ideDiffers && state.ideLine >= 0 && state.ideLine < m_ide.lines.size()) {
        setIDELine(state.ideLine, state.ide);
        if (state.ideLine == m_shownIDE)
            showWheels(shownWheels(state.ide));
    }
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
