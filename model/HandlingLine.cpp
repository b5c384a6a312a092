#include "HandlingLine.h"

#include "TextFile.h"

#include <algorithm>
#include <utility>

namespace HandlingLine {

QByteArrayView Identifier(QByteArrayView line)
{
    const auto end =
        std::find_if(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
    return line.first(end - line.begin());
}

Values Read(QByteArrayView line, bool keepEmpty)
{
    Values result;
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
    result.columns = std::min(pieces, ValueCount);
    for (int k = result.columns; k < ValueCount; ++k)
        result.values[size_t(k)].clear();
    if (pieces > ValueCount && extraFrom >= 0) {
        // Up to the end of the last piece that counts.
        QByteArrayView extra = line.sliced(extraFrom);
        if (!keepEmpty) {
            while (extra.endsWith(' '))
                extra.chop(1);
        }
        result.extra = extra.toByteArray();
    }
    return result;
}

Rebuilt Rebuild(QByteArrayView identifier, const Values &values)
{
    int columns = values.columns;
    for (int k = ValueCount - 1; k >= columns; --k) {
        if (!values.values[size_t(k)].isEmpty()) {
            columns = k + 1;
            break;
        }
    }
    Rebuilt result;
    qsizetype size = identifier.size() + 1 + values.extra.size();
    for (int k = 0; k < columns; ++k)
        size += values.values[size_t(k)].size() + 1;
    result.line.reserve(size);
    result.line.append(identifier);
    for (int k = 0; k < columns; ++k) {
        const QByteArray &value = values.values[size_t(k)];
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
    return !line.isEmpty() && line.front() != ' ' && line.back() != ' ' && IsSingleSpaced(line);
}

namespace {

// Where the field's value stands in a plain line: its start and its length;
// a length of 0 when the line has no column for it.
std::pair<qsizetype, qsizetype> plainValueSpan(QByteArrayView line, int field)
{
    qsizetype start = line.indexOf(' ');
    if (start < 0 || field < 0 || field >= ValueCount)
        return {0, 0};
    ++start;
    for (int piece = 0; piece < field; ++piece) {
        start = line.indexOf(' ', start);
        if (start < 0)
            return {0, 0};
        ++start;
    }
    const qsizetype blank = line.indexOf(' ', start);
    return {start, (blank < 0 ? line.size() : blank) - start};
}

} // namespace

std::optional<QByteArrayView> ValueInPlace(QByteArrayView line, int field)
{
    if (field < 0 || field >= ValueCount)
        return std::nullopt;
    // Normalising turns tabs into blanks and every run of them into one
    // blank, short of a last blank that would be its only change, which
    // leaves an empty piece where there is none anyway. The normalised
    // line's pieces are the line's pieces between runs of blanks and tabs,
    // but for a line shorter than three characters, which keeps its tabs.
    const auto isSeparator = [](char c) { return c == ' ' || c == '\t'; };
    if (line.size() < 3 && line.contains('\t'))
        return std::nullopt;
    const auto end = line.end();
    auto at = std::find_if(line.begin(), end, isSeparator);
    for (int piece = 0; piece <= field; ++piece) {
        if (at == end)
            return QByteArrayView();
        const auto start = std::find_if_not(at, end, isSeparator);
        at = std::find_if(start, end, isSeparator);
        if (piece == field)
            return QByteArrayView(start, at);
    }
    return QByteArrayView();
}

std::optional<QByteArray> WithPlainValue(QByteArrayView line, int field, QByteArrayView value)
{
    Q_ASSERT(IsPlain(line));
    if (value.isEmpty() || value.contains(' ') || value.contains('\t'))
        return std::nullopt;
    const auto [start, length] = plainValueSpan(line, field);
    if (length == 0)
        return std::nullopt;
    return Joined({line.first(start), value, line.sliced(start + length)});
}

} // namespace HandlingLine
