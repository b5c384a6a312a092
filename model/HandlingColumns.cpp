/*
 * Maps a field index of a handling line to the caption shown beside its value, taken from a fixed
 * table of Latin-1 strings in column order; an index outside the table gives an empty string.
 */
#include "HandlingColumns.h"

namespace {

// Sized by Count, so a table with more captions than there are columns does not compile.
const char *const Labels[HandlingColumns::Count] = {
    "Mass:",
    "Width (x):",
    "Length (y):",
    "Height (z):",
    "CentreOfMass.x:",
    "CentreOfMass.y:",
    "CentreOfMass.z:",
    "Percent Submerged:",
    "Traction Multiplier:",
    "Traction Loss:",
    "Traction Bias:",
    "Number of Gears:",
    "Max Velocity:",
    "Engine Acceleration:",
    "Drive Type:",
    "Engine Type:",
    "Brake Deceleration:",
    "Brake Bias:",
    "ABS:",
    "Steering Lock:",
    "Suspension Force Level:",
    "Suspension Damping Level:",
    "Seat Offset:",
    "Collision Damage Multiplier:",
    "Monetary Value:",
    "Suspension Upper Limit:",
    "Suspension Lower Limit:",
    "Suspension Bias:",
    "Anti Dive Multiplier:",
    "Flags:",
    "Front Lights:",
    "Rear Lights:",
};

} // namespace

namespace HandlingColumns {

QString label(int fieldIndex)
{
    if (fieldIndex < 0 || fieldIndex >= Count)
        return QString();
    return QString::fromLatin1(Labels[fieldIndex]);
}

} // namespace HandlingColumns
