// How every window marks a value: a pale tint when it differs from the
// files, a pale red tint when the game may not read it as meant, and a
// tooltip that says what the files hold and what may be wrong. The text
// keeps its font: a bold text is wider, and would no longer fit the narrow
// fields of the editor window or the columns sized to the values.
#pragma once

#include <QColor>
#include <QString>

class QModelIndex;

namespace ValueMarks {

// Pale enough that black text reads as well as on white, distinct on the
// editor window's blue panels and from each other.
inline constexpr QColor ChangedTint(255, 243, 176);
inline constexpr QColor WarningTint(255, 176, 160);

// The tint of a cell of the vehicle model (or of a view of it): the warning
// tint where the game may not read the value as meant, else the changed
// tint where it differs from the files; an invalid colour for neither.
QColor tint(const QModelIndex &index);

// The tooltip of a cell of the vehicle model (or of a view of it): what the
// files hold when the value differs, and why the game may not read it as
// meant. Empty when neither.
QString toolTip(const QModelIndex &index);

} // namespace ValueMarks
