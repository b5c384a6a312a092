// Values the game may not read as the player meant them: text that is not a
// number where the game reads a number, and a value outside the range or the
// choices that the help text of its column gives in brackets ("[0.0-1.0]",
// "[1/0]", "[4/R/F]"). A value that fails a check is still a value: the
// editor marks it and the player decides, nothing is refused or blocked.
//
// The kinds, ranges and choices are those of VehicleColumns.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace ValueCheck {

// Why the game may not read the value as meant, as a sentence for the player;
// empty when nothing is wrong with it or the column has no rule.
QString problem(int column, QByteArrayView value);

} // namespace ValueCheck
