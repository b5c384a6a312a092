// Finds a vehicle's lines: its handling line by identifier, ignoring case, and
// its definition line by the identifier standing there as a field. Both give
// the first line that matches in the lines as Build was given them, as a scan
// of those from the top would: a vehicle's lines are found once, in the files
// as read, and tidying a line later moves no vehicle to another.
#pragma once

#include "TextFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <optional>

class LineLookup
{
public:
    // Indexes both line arrays; the handling lines' identifiers are the keys
    // that definition lines are searched for.
    void Build(const Lines &handling, const Lines &ide);

    // The first handling line whose identifier equals key, ignoring case. An
    // empty key finds nothing: an empty line has no identifier and is no
    // vehicle's line.
    std::optional<int> FindLine(QByteArrayView key) const;

    // The first definition line that holds key as a field (see
    // DefinitionLine::HoldsKey).
    std::optional<int> FindIDELine(const Lines &ide, QByteArrayView key) const;

private:
    // Folded identifier -> first handling line.
    QHash<QByteArray, int> m_lines;
    // Identifier of some handling line -> first definition line that holds
    // it, or -1.
    QHash<QByteArray, int> m_definitions;
};
