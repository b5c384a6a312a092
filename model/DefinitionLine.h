// The wheel fields of a vehicle's definition line: the wheel model id before
// its last comma and the wheel scale after it. Nothing else of the line has a
// meaning to the editor.
//
// Functions of a line only: they hold no state and know nothing of widgets.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace DefinitionLine {

struct Wheels
{
    QByteArray model; // wheel model id
    QByteArray scale; // wheel scale
};

// The two fields with their surrounding blanks trimmed; nothing when the line
// has no comma.
std::optional<Wheels> ReadWheels(QByteArrayView line);

// The same as views into the line, for reading them without copying.
struct WheelViews
{
    QByteArrayView model;
    QByteArrayView scale;
};
std::optional<WheelViews> WheelsIn(QByteArrayView line);

// The line up to the comma before the wheel model id and the blank after that
// comma, then a blank, the model id, a comma, a blank and the scale. A line
// with one comma gets the model id at its start; a line with no comma is
// returned as it is.
QByteArray WriteWheels(QByteArrayView line, QByteArrayView model, QByteArrayView scale);

// Whether key stands in the line as a whole comma-separated field that a
// vehicle can be found by: at the start of the line or after a comma, blank
// or tab, and followed by optional blanks and a comma other than the line's
// last. The field before the last comma is the wheel model id, which a wheel
// edit rewrites, so it never names a vehicle. Case matters.
bool HoldsKey(QByteArrayView line, QByteArrayView key);

// Calls visit with each word of the line that HoldsKey could find: each run
// of characters other than comma, blank and tab that is followed, after
// optional blanks, by a comma other than the line's last.
template <typename Visit> void ForEachKeyWord(QByteArrayView line, Visit visit);

} // namespace DefinitionLine

template <typename Visit> void DefinitionLine::ForEachKeyWord(QByteArrayView line, Visit visit)
{
    const auto isSeparator = [](char c) { return c == ',' || c == ' ' || c == '\t'; };
    const qsizetype last = line.lastIndexOf(',');
    for (qsizetype comma = line.indexOf(','); comma >= 0 && comma < last;
         comma = line.indexOf(',', comma + 1)) {
        qsizetype end = comma;
        while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t'))
            --end;
        qsizetype begin = end;
        while (begin > 0 && !isSeparator(line[begin - 1]))
            --begin;
        if (begin < end)
            visit(line.sliced(begin, end - begin));
    }
}
