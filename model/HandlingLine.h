// A handling line as the editor reads and writes it: the vehicle's
// identifier, then up to 32 values separated by single blanks, then whatever
// a line holds after its 32nd value, which the editor keeps but never shows.
//
// Functions of a line only: they hold no state and know nothing of widgets.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <optional>

namespace HandlingLine {

constexpr int ValueCount = 32;

// The identifier: the line's first field, ended by the first blank or tab.
QByteArrayView Identifier(QByteArrayView line);

struct Values
{
    // A value past `columns` is empty.
    std::array<QByteArray, ValueCount> values;
    // How many value columns the line has, at most 32.
    int columns = 0;
    // What stood after the 32nd value, without the blank before it.
    QByteArray extra;
};

// The values of a line whose blanks are already single: the line is cut at
// every blank after the identifier. Trailing empty pieces (a blank at the
// end) are dropped unless keepEmpty is set, which reads a line that the
// editor rebuilt with an emptied value, where two blanks in a row or a blank
// at the end stand for an empty value.
Values Read(QByteArrayView line, bool keepEmpty = false);

// One value of such a line, as Read gives it (with keepEmpty or without:
// either way it is the piece of the line in the field's place): empty where
// the line has no piece there, and for a field past the 32nd.
QByteArrayView Value(QByteArrayView line, int field);

struct Rebuilt
{
    QByteArray line;
    // The first value that would not survive being read back (empty, or
    // holding a blank or tab), or -1.
    int invalidField = -1;
};

// The identifier, a blank and each value up to the last that has a column:
// the line's own columns, or more where a later value is not empty. What
// stood after the 32nd value follows, after a blank.
Rebuilt Rebuild(QByteArrayView identifier, const Values &values);

// A plain line: no tab, no two blanks in a row, no blank at either end. Such
// a line is its own normalised form, Read gives each piece as it stands, and
// Rebuild gives the line back unchanged; so one value can be put in its
// place without rebuilding the line from all its values.
bool IsPlain(QByteArrayView line);

// A plain line (the caller knows it is) with value in the field's place:
// what Rebuild gives of the line's values with that one replaced, found
// without reading the others. Nothing when the line has no column for the
// field, or the value is empty or holds a blank or tab (the rebuilt line
// would not be plain).
std::optional<QByteArray> WithPlainValue(QByteArrayView line, int field, QByteArrayView value);

} // namespace HandlingLine
