/*
 * Locates a definition line's wheel fields by its last two commas, then reads, rewrites or
 * searches around them, working on byte views without copying until a result needs its own bytes.
 */
#include "DefinitionLine.h"

namespace DefinitionLine {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Only spaces are trimmed here; tabs stay part of the view.
QByteArrayView trimmedBlanks(QByteArrayView text)
{
    while (!text.isEmpty() && text.front() == ' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == ' ')
        text.chop(1);
    return text;
}

} // namespace

std::optional<WheelViews> WheelsIn(QByteArrayView line)
{
    const qsizetype last = line.lastIndexOf(',');
    if (last < 0)
        return std::nullopt;
    // For "a, w, 0.7" last is 4 and before is 1, giving model "w" and scale "0.7". With one comma,
    // before is -1 and the model runs from the line's start.
    const qsizetype before = last > 0 ? line.lastIndexOf(',', last - 1) : -1;
    return WheelViews{trimmedBlanks(line.sliced(before + 1, last - before - 1)),
                      trimmedBlanks(line.sliced(last + 1))};
}

std::optional<Wheels> ReadWheels(QByteArrayView line)
{
    const std::optional<WheelViews> wheels = WheelsIn(line);
    if (!wheels)
        return std::nullopt;
    return Wheels{wheels->model.toByteArray(), wheels->scale.toByteArray()};
}

QByteArray WriteWheels(QByteArrayView line, QByteArrayView model, QByteArrayView scale)
{
    const qsizetype last = line.lastIndexOf(',');
    if (last < 0)
        return line.toByteArray();
    const qsizetype before = last > 0 ? line.lastIndexOf(',', last - 1) : -1;
    QByteArray written;
    if (before >= 0) {
        // Where no blank followed the comma, one is put in its place, so
        // that rebuilding the line again with the same texts leaves it as it
        // is.
        const bool blankAfter = before + 1 < line.size() && isBlank(line[before + 1]);
        written = line.first(before + 1).toByteArray();
        // For "a,w,0.7" with model m and scale 1 this writes "a,  m, 1", and rewriting that line
        // with the same texts gives the same text again.
        written += blankAfter ? line[before + 1] : ' ';
        written += ' ';
    }
    written += model;
    written += ", ";
    written += scale;
    return written;
}

bool HoldsKey(QByteArrayView line, QByteArrayView key)
{
    // An empty key would be found at every position of the line.
    if (key.isEmpty())
        return false;
    const qsizetype last = line.lastIndexOf(',');
    for (qsizetype at = line.indexOf(key); at >= 0; at = line.indexOf(key, at + 1)) {
        if (at > 0 && !(line[at - 1] == ',' || isBlank(line[at - 1])))
            continue;
        qsizetype after = at + key.size();
        while (after < line.size() && isBlank(line[after]))
            ++after;
        // In "car, 12, w, 0.7" the key car is followed by the comma at 3 and matches. The key w is
        // followed only by the last comma at 10, so it does not match.
        if (after < last && line[after] == ',')
            return true;
    }
    return false;
}

} // namespace DefinitionLine
