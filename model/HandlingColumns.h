// The labels of the 32 value columns of a handling line, by field index
// (field i holds column i + 1; column 0 is the vehicle identifier).
#pragma once

#include <QString>

namespace HandlingColumns {

constexpr int Count = 32;

// The caption of the field's label, such as "Mass:".
QString label(int fieldIndex);

} // namespace HandlingColumns
