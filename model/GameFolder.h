// Where the game keeps its data files under a game folder.
#pragma once

#include <QString>

// The path of data/<fileName> under gameDir. Installations copied from other
// systems may spell the folder and the file in another case, so each is
// matched ignoring case where the exact name does not exist. The path is
// returned whether or not the file exists (the exact spelling where nothing
// matches), so that a caller can report where it looked.
QString LocateDataFile(const QString &gameDir, const QString &fileName);
