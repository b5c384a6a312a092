/*
 * Opens the program's per-user native settings store under one fixed name.
 */
#include "ProgramSettings.h"

namespace ProgramSettings {

QSettings open()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("TarvikLumo"));
}

} // namespace ProgramSettings
