// Handling lines as text, to take them out of the editor and to bring them
// in: copying vehicles' lines, reading lines pasted from elsewhere (a mod's
// text file, a forum post, another vehicle), and working out which values
// of which vehicles such lines would change.
//
// Pasted text is read as the game reads its file: values may be separated by
// any run of blanks and tabs, and empty lines and comments are passed over.
// Functions of their arguments only.
#pragma once

#include "GameData.h"
#include "HandlingLine.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace HandlingPaste {

// The vehicles' handling lines exactly as a save would write them, decoded
// from code page 1252, one a line ('\n' between them, none after the
// last). Rows that share a line give it once.
QString copiedLines(const GameData &data, const QList<int> &rows);

struct PastedLine
{
    int number = 0; // from 1, counting every line of the text
    QByteArray identifier;
    std::array<QByteArray, HandlingLine::ValueCount> values;
};

// Why a pasted text cannot be taken: the line at fault and the reason.
struct Problem
{
    int number = 0;
    QString text; // the line as pasted
    QString reason;
};

struct Parsed
{
    QList<PastedLine> lines;
    // Set when a line cannot be taken; then lines is empty.
    std::optional<Problem> problem;
};

// Reads every handling line of the text. A line that does not hold exactly
// 32 values after its identifier, or a value (or identifier) that the files
// could not hold, makes the whole text a problem: nothing is half taken.
// Lines end at LF, CR LF or CR.
Parsed parse(QStringView text);

// A value that pasting would change.
struct Change
{
    int row = -1;
    int column = -1;
    QByteArray before;
    QByteArray after;
    int number = 0; // the pasted line that gives it
};

// A pasted line that changes no vehicle, and why.
struct Ignored
{
    int number = 0;
    QByteArray identifier;
    QString reason;
};

struct Plan
{
    QList<Change> changes; // in the lines' order, each line's in column order
    QList<Ignored> ignored;
};

// What the lines would do: each line gives the vehicle it names (ignoring
// case) those of its values that differ from the vehicle's own. A line that
// names no vehicle, or one that an earlier line already named, is ignored.
// With a target row, the one line given instead goes to that vehicle,
// whatever it names; the vehicle keeps its identifier.
Plan plan(const GameData &data, const QList<PastedLine> &lines, int targetRow = -1);

} // namespace HandlingPaste
