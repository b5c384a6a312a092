// The two line lookups as plain scans from the first line, the answers that
// the model's indexed lookups must give after any sequence of edits.
#pragma once

#include "Cp1252.h"
#include "TextFile.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The first line whose identifier (up to the first blank or tab) equals key,
// ignoring case. A line without identifier is no vehicle's, so the empty key
// finds nothing.
inline std::optional<int> FindLineScan(const Lines &lines, QByteArrayView key)
{
    if (key.isEmpty())
        return std::nullopt;
    for (int index = 0; index < lines.size(); ++index) {
        const QByteArray &line = lines.at(index);
        qsizetype end = 0;
        while (end < line.size() && line.at(end) != ' ' && line.at(end) != '\t')
            ++end;
        if (end != key.size())
            continue;
        bool equal = true;
        for (qsizetype i = 0; i < end && equal; ++i) {
            equal = Cp1252::toLower(static_cast<unsigned char>(line.at(i))) ==
                    Cp1252::toLower(static_cast<unsigned char>(key.at(i)));
        }
        if (equal)
            return index;
    }
    return std::nullopt;
}

// The first line holding key as a whole field: at the start of the line or
// after a comma, blank or tab, then optional blanks and a comma other than the
// line's last (the field before the last comma is the wheel model id, which
// editing the wheels rewrites). Case matters. A tab counts as a blank before
// the comma too, so that normalising a line's blanks never changes which line
// a key finds.
inline std::optional<int> FindIDELineScan(const Lines &lines, QByteArrayView key)
{
    // An empty field names no vehicle.
    if (key.isEmpty())
        return std::nullopt;
    for (int index = 0; index < lines.size(); ++index) {
        const QByteArray &line = lines.at(index);
        const qsizetype lastComma = line.lastIndexOf(',');
        for (qsizetype start = 0; start + key.size() <= line.size(); ++start) {
            if (start > 0) {
                const char before = line.at(start - 1);
                if (before != ',' && before != ' ' && before != '\t')
                    continue;
            }
            if (QByteArrayView(line).sliced(start, key.size()) != key)
                continue;
            qsizetype after = start + key.size();
            while (after < line.size() && (line.at(after) == ' ' || line.at(after) == '\t'))
                ++after;
            if (after < lastComma && line.at(after) == ',')
                return index;
        }
    }
    return std::nullopt;
}
