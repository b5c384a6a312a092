/*
 * Cuts a handling line into its identifier and values and puts it back together, working on byte
 * views. Read and Value count the same pieces between single blanks, so they agree on which piece
 * holds a field. Rebuild joins values back into a line and reports the first one that would not
 * read back the same. WithPlainValue takes the position Value finds and splices a single value
 * into a plain line, giving what Rebuild would give without rebuilding the line.
 */
#include "HandlingLine.h"

#include "TextFile.h"

#include <algorithm>

namespace HandlingLine {

QByteArrayView Identifier(QByteArrayView line)
{
    // A tab also ends the identifier here, while Read and Value cut only at blanks; a line with
    // neither is its identifier whole.
    const auto end =
        std::find_if(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
    return line.first(end - line.begin());
}

Values Read(QByteArrayView line, bool keepEmpty)
{
    Values result;
    // A line without a blank has no values: columns stays 0.
    qsizetype start = line.indexOf(' ');
    if (start < 0)
        return result;
    ++start;
    // The pieces after the 32nd value are gathered with the blanks between
    // them, as they stood.
    qsizetype extraFrom = -1;
    int count = 0;
    int lastNonEmpty = -1;
    for (;;) {
        const qsizetype blank = line.indexOf(' ', start);
        const QByteArrayView piece =
            blank < 0 ? line.sliced(start) : line.sliced(start, blank - start);
        // Pieces past the 32nd are not stored; only where the first of them starts is kept, so
        // that the tail can be copied as it stood.
        if (count < ValueCount) {
            result.values[size_t(count)] = piece.toByteArray();
        } else if (extraFrom < 0) {
            extraFrom = start;
        }
        if (!piece.isEmpty())
            lastNonEmpty = count;
        ++count;
        if (blank < 0)
            break;
        start = blank + 1;
    }
    // Without keepEmpty a trailing blank is no value.
    const int pieces = keepEmpty ? count : lastNonEmpty + 1;
    // For "car 1 2 " the pieces are "1", "2" and "", so count is 3 and lastNonEmpty is 1: columns
    // is 2 without keepEmpty and 3 with it.
    result.columns = std::min(pieces, ValueCount);
    for (int k = result.columns; k < ValueCount; ++k)
        result.values[size_t(k)].clear();
    // pieces is above 32 only when a 33rd piece was seen, so extraFrom is set by then.
    if (pieces > ValueCount && extraFrom >= 0) {
        // Up to the end of the last piece that counts.
        QByteArrayView extra = line.sliced(extraFrom);
        if (!keepEmpty) {
            // Drops the empty trailing pieces that were not counted.
            while (extra.endsWith(' '))
                extra.chop(1);
        }
        result.extra = extra.toByteArray();
    }
    return result;
}

QByteArrayView Value(QByteArrayView line, int field)
{
    if (field < 0 || field >= ValueCount)
        return {};
    // The piece for a field starts after the (field + 1)th blank; running out of blanks first
    // means the line has no piece there.
    qsizetype blank = line.indexOf(' ');
    for (int piece = 0; piece < field && blank >= 0; ++piece)
        blank = line.indexOf(' ', blank + 1);
    if (blank < 0)
        return {};
    const qsizetype start = blank + 1;
    const qsizetype end = line.indexOf(' ', start);
    return line.sliced(start, (end < 0 ? line.size() : end) - start);
}

Rebuilt Rebuild(QByteArrayView identifier, const Values &values)
{
    int columns = values.columns;
    // A value set past the line's own columns widens the line up to it. With columns 2 and only
    // value 4 set, columns becomes 5, values 2 and 3 go out as empty pieces, and invalidField is
    // 2.
    for (int k = ValueCount - 1; k >= columns; --k) {
        if (!values.values[size_t(k)].isEmpty()) {
            columns = k + 1;
            break;
        }
    }
    Rebuilt result;
    // Exact when there is a tail; one byte over when there is none.
    qsizetype size = identifier.size() + 1 + values.extra.size();
    for (int k = 0; k < columns; ++k)
        size += values.values[size_t(k)].size() + 1;
    result.line.reserve(size);
    result.line.append(identifier);
    for (int k = 0; k < columns; ++k) {
        const QByteArray &value = values.values[size_t(k)];
        // Only the first bad value is recorded, but the line is still built in full.
        if (result.invalidField < 0 &&
            (value.isEmpty() || value.contains(' ') || value.contains('\t')))
            result.invalidField = k;
        result.line.append(' ');
        result.line.append(value);
    }
    if (!values.extra.isEmpty()) {
        result.line.append(' ');
        result.line.append(values.extra);
    }
    return result;
}

bool IsPlain(QByteArrayView line)
{
    // An empty line is not plain.
    return !line.isEmpty() && line.front() != ' ' && line.back() != ' ' && IsSingleSpaced(line);
}

std::optional<QByteArray> WithPlainValue(QByteArrayView line, int field, QByteArrayView value)
{
    Q_ASSERT(IsPlain(line));
    // An empty value or one holding a separator would move the pieces after it, so the splice
    // would not match Rebuild's line.
    if (value.isEmpty() || value.contains(' ') || value.contains('\t'))
        return std::nullopt;
    const QByteArrayView old = Value(line, field);
    // Every piece of a plain line is non-empty, so an empty view means the line has no column for
    // the field.
    if (old.isEmpty())
        return std::nullopt;
    // old points into line, so its offset from the line's start is where the splice goes: in "car
    // 10 20", field 1 starts at offset 7 with length 2.
    return line.toByteArray().replace(old.data() - line.data(), old.size(), value);
}

} // namespace HandlingLine
