// Finds a vehicle's lines: its handling line by identifier, ignoring case, and
// its definition line by the identifier standing there as a field. Both give
// the first line that matches, as a scan from the top would; the tables built
// at load make a lookup cost the same however long the files are.
#pragma once

#include "TextFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QSet>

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

    // Whether more than one handling line has the identifier of this line
    // (ignoring case), so that several list entries find this one line.
    bool IsShared(int line) const { return m_shared.contains(line); }

    // Keeps the definition index right after the line at index, which read
    // oldLine, was rewritten.
    void DefinitionLineChanged(const Lines &ide, int index, QByteArrayView oldLine);

private:
    // Folded identifier -> first handling line.
    QHash<QByteArray, int> m_lines;
    // Identifier of some handling line -> first definition line that holds
    // it, or -1.
    QHash<QByteArray, int> m_definitions;
    QSet<int> m_shared;
};
