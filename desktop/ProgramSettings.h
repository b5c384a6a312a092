// The program's settings store: the game folder, and how the windows were
// left (sizes, column widths). It is the registry key "TarvikLumo" on
// Windows and TarvikLumo.conf in the user's configuration folder elsewhere;
// every part of the program opens it here.
#pragma once

#include <QSettings>

namespace ProgramSettings {

QSettings open();

} // namespace ProgramSettings
