// The lookups and the blank normalisation written the slow, obvious way: the
// answers the model's indexed lookups and single-pass OneSpace must give.
#pragma once

#include "Cp1252.h"
#include "TextFile.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// Positions count from 1; the bound is the length on entry less one and is
// never recomputed; every pass turns all tabs into blanks; after a removal the
// same position is tested again. Quadratic: only for short texts.
inline QByteArray OneSpaceScan(QByteArray text)
{
    const qsizetype bound = text.size() - 1;
    // A position past the end reads as no character, which is never a blank.
    const auto at = [&text](qsizetype position) -> char {
        return position >= 1 && position <= text.size() ? text.at(position - 1) : '\0';
    };
    qsizetype i = 2;
    while (i <= bound) {
        text.replace('\t', ' ');
        if (at(i - 1) == ' ' && at(i) == ' ')
            text.remove(i - 1, 1);
        else
            ++i;
    }
    return text;
}

// The first line whose identifier (up to the first blank or tab) equals key,
// ignoring case.
inline std::optional<int> FindLineScan(const Lines &lines, QByteArrayView key)
{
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
// after a comma, blank or tab, then optional blanks or tabs (a tab reads as the
// blank that normalising the line turns it into) and a comma other than the
// line's last, which follows the wheel model id. Case matters.
inline std::optional<int> FindIDELineScan(const Lines &lines, QByteArrayView key)
{
    for (int index = 0; index < lines.size(); ++index) {
        const QByteArray &line = lines.at(index);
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
            if (after < line.size() && line.at(after) == ',' && after != line.lastIndexOf(','))
                return index;
        }
    }
    return std::nullopt;
}
