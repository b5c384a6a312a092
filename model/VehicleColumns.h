// The columns of a vehicle as every view shows them: the 32 values of its
// handling line, then the wheel model id and the wheel scale of its
// definition line, each with the caption and the help text of its label.
// Captions and help texts are plain ASCII and stand here and nowhere else.
#pragma once

#include "HandlingLine.h"

#include <QString>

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

} // namespace VehicleColumn
