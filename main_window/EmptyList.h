// Why the vehicle list is empty after a game folder was opened. Opening a
// folder that is not a game folder is no error (the folder is kept and the
// editor stays open), so the list itself says what it found: which file could
// not be read, or held no vehicle, under which folder.
#pragma once

#include <QString>

class GameData;
class QComboBox;

// The reason, naming the handling file (as found, relative to the game
// folder) and the game folder, for a list that is empty after data was loaded.
QString EmptyListReason(const GameData &data);

// Shows the reason on the list when it is empty, as the placeholder that it
// shows while no entry is chosen and, since the list is too narrow for a long
// folder, whole as its tool tip; clears both when the list has entries.
void ExplainEmptyList(QComboBox *list, const GameData &data);
