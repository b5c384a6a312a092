/*
 * Turns vehicles' handling lines into text and back. copiedLines decodes each row's saved handling
 * line once. parse splits pasted text into lines, skips empty and comment lines, and reads each
 * other line into an identifier and 32 encoded values, refusing the whole text at the first line
 * that fails. plan matches the parsed lines to vehicles by folded identifier, lists only the
 * values that would differ, and gives a reason for each line it passes over. Each value is judged
 * by VehicleTableModel::whyRefused.
 */
#include "HandlingPaste.h"

#include "Cp1252.h"
#include "VehicleColumns.h"
#include "VehicleKeys.h"
#include "VehicleTableModel.h"
#include "VehicleValues.h"

#include <QHash>
#include <QSet>

namespace HandlingPaste {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The pieces of a line between runs of blanks and tabs.
QList<QStringView> pieces(QStringView line)
{
    QList<QStringView> result;
    qsizetype at = 0;
    while (at < line.size()) {
        while (at < line.size() && isBlank(line[at]))
            ++at;
        const qsizetype start = at;
        while (at < line.size() && !isBlank(line[at]))
            ++at;
        // Runs of blanks and tabs count as one separator, and blanks at either end give no piece:
        // "\tcar  1 2 " gives car, 1 and 2.
        if (at > start)
            result.append(line.sliced(start, at - start));
    }
    return result;
}

// Empty lines and those the vehicle list passes over as comments (see
// ListVehicles), once any leading blanks are dropped.
bool isVehicleLine(QStringView line)
{
    while (!line.isEmpty() && isBlank(line.front()))
        line = line.sliced(1);
    if (line.isEmpty())
        return false;
    const QChar first = line.front();
    // Only the first character that is not a blank decides whether the line is a comment.
    return first != u';' && first != u'%' && first != u'!' && first != u'$';
}

// The line read, or the reason it cannot be.
std::optional<QString> read(QStringView line, PastedLine *pasted)
{
    const QList<QStringView> parts = pieces(line);
    // The first piece is the identifier, so exactly 32 pieces must follow it.
    const qsizetype values = parts.size() - 1;
    if (values != HandlingLine::ValueCount)
        return QStringLiteral("It holds %1 value%2 after the name; a handling line holds %3.")
            .arg(values)
            .arg(values == 1 ? QString() : QStringLiteral("s"))
            .arg(HandlingLine::ValueCount);
    if (!Cp1252::encode(parts.front(), &pasted->identifier))
        return QStringLiteral("Its name holds a character that the game files cannot hold.");
    for (int column = 0; column < HandlingLine::ValueCount; ++column) {
        // Asked of the bytes, as the model asks of a batch; of the text only
        // where a character has no byte, for the message.
        const QStringView value = parts[column + 1];
        QByteArray &bytes = pasted->values[size_t(column)];
        const QString why = Cp1252::encode(value, &bytes)
                                ? VehicleTableModel::whyRefused(column, bytes)
                                : VehicleTableModel::whyRefused(column, value.toString());
        // The first refused value ends the read; later columns are not checked.
        if (!why.isEmpty())
            return QStringLiteral("Its %1 (\"%2\") cannot be taken: %3")
                .arg(VehicleColumn::name(column), value.toString(), why);
    }
    return std::nullopt;
}

} // namespace

QString copiedLines(const GameData &data, const QList<int> &rows)
{
    QSet<int> copied;
    QStringList lines;
    for (const int row : rows) {
        const GameData::VehicleState state = data.StateOf(row);
        // Rows that share a line give it once, in the order of the first row that has it; a row
        // with no line gives nothing.
        if (state.line < 0 || copied.contains(state.line))
            continue;
        copied.insert(state.line);
        lines.append(Cp1252::decode(state.handling));
    }
    return lines.join(u'\n');
}

Parsed parse(QStringView text)
{
    Parsed parsed;
    int number = 0;
    qsizetype start = 0;
    // Because of <=, a text that ends in a line break yields one more, empty, line, which is
    // numbered and skipped; an empty text yields one empty line.
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        const QStringView line = text.sliced(start, end - start);
        ++number;
        // CR LF ends one line, not two.
        start = end + 1;
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++start;
        if (!isVehicleLine(line))
            continue;
        PastedLine pasted;
        pasted.number = number;
        if (const std::optional<QString> why = read(line, &pasted)) {
            parsed.lines.clear();
            // number counts every line, skipped ones included, so the problem names the line where
            // it stands in the pasted text.
            parsed.problem = Problem{number, line.toString(), *why};
            return parsed;
        }
        parsed.lines.append(std::move(pasted));
    }
    return parsed;
}

namespace {

void addChanges(const GameData &data, const PastedLine &line, int row, Plan *plan)
{
    const VehicleValues::Handling before(data.StateOf(row));
    for (int column = 0; column < HandlingLine::ValueCount; ++column) {
        const QByteArray &after = line.values[size_t(column)];
        // Only values that differ become changes, so a line equal to the vehicle's values plans
        // nothing.
        if (before.value(column) != after)
            plan->changes.append(
                {row, column, before.value(column).toByteArray(), after, line.number});
    }
}

} // namespace

Plan plan(const GameData &data, const QList<PastedLine> &lines, int targetRow)
{
    Plan result;
    // A target row counts only with exactly one line and a row in range; otherwise the lines are
    // matched by name even when a target is given.
    if (targetRow >= 0 && lines.size() == 1 && targetRow < data.VehicleCount()) {
        addChanges(data, lines.front(), targetRow, &result);
        return result;
    }
    const QHash<QByteArray, int> rows = VehicleKeys::firstRows(data.Vehicles());
    // The pasted line that first named each vehicle.
    QHash<int, int> namedBy;
    for (const PastedLine &line : lines) {
        // The rows are keyed by folded identifier, so the pasted name is folded the same way
        // before the lookup.
        const auto found = rows.constFind(VehicleKeys::folded(line.identifier));
        if (found == rows.constEnd()) {
            result.ignored.append({line.number, line.identifier,
                                   QStringLiteral("No vehicle of this folder has that name.")});
            continue;
        }
        // Line numbers start at 1, so the default of 0 means no earlier line has named this row.
        if (const int earlier = namedBy.value(found.value()); earlier > 0) {
            result.ignored.append(
                {line.number, line.identifier,
                 QStringLiteral("Line %1 already gives this vehicle its values.").arg(earlier)});
            continue;
        }
        namedBy.insert(found.value(), line.number);
        addChanges(data, line, found.value(), &result);
    }
    return result;
}

} // namespace HandlingPaste
