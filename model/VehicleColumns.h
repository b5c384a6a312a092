// The columns of a vehicle as every view shows them: the 32 values of its
// handling line, then the wheel model id and the wheel scale of its
// definition line, each with the caption and the help text of its label,
// what kind of value it holds and the range or the choices its help gives.
// Captions, help texts and rules are plain ASCII and stand here and nowhere
// else: the fields, the cells, the marks, sorting, scaling and the
// suspension picture all read them here.
#pragma once

#include "HandlingLine.h"

#include <QByteArrayList>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <utility>

namespace VehicleColumn {

constexpr int ValueCount = HandlingLine::ValueCount;
constexpr int WheelModel = ValueCount;
constexpr int WheelScale = ValueCount + 1;
constexpr int Count = ValueCount + 2;

// The field indexes of the values that name a choice rather than a number.
constexpr int DriveType = 14;
constexpr int EngineType = 15;
constexpr int Flags = 29;
constexpr int FrontLights = 30;
constexpr int RearLights = 31;

// What a column holds, as its help text or its choice list says. None is
// enforced: a value of another kind is marked, never refused.
enum class Kind {
    Number,
    WholeNumber,
    Code, // a whole number that names one of several things, such as a light
    ZeroOrOne,
    FlagWord, // seven hexadecimal characters, written by the flags editor
    Choice,   // one letter of those its help gives
    WheelModel,
};

inline bool isWheel(int column)
{
    return column == WheelModel || column == WheelScale;
}

// The label's caption, such as "Mass:"; empty outside the columns.
QString caption(int column);
// The caption without its colon, as a column is named in headers and
// messages: "Mass".
QString name(int column);
// The label's help text; empty outside the columns.
QString helpText(int column);

Kind kind(int column);
// Whether the game reads the column as a number.
bool holdsNumber(int column);
// Whether the column holds an amount, which scaling may multiply; a code, a
// choice, a flag word or a wheel model id is no amount.
bool isQuantity(int column);
// The range or the choices as the help writes them ("[0.0-1.0]", "[1/0]");
// empty when the help gives none.
QString bracket(int column);
// The closed range the help gives, if any.
std::optional<std::pair<double, double>> range(int column);
// The texts the help allows, if it lists them ("1", "0").
QByteArrayList choices(int column);

// Why a value (in the files' bytes) cannot stand in the column: a line break,
// or a separator of the line it is written into (a blank or tab in a value,
// a comma in a wheel field); in a wheel field also what reading the line
// would not give back as it stands (a blank at either end, a tab, two blanks
// in a row). Empty when it can.
QString whyRefused(int column, QByteArrayView value);

// The number a value stands for, read as the game reads a number that fills
// its field: an optional sign, digits with at most one full stop (a digit on
// one side of it at least), then an optional exponent ("e" or "E", an
// optional sign, digits). Nothing else is a number, whatever the locale:
// no blanks, no comma, no "inf" or "nan", nothing too large for a double.
std::optional<double> number(QByteArrayView text);

} // namespace VehicleColumn
