// Handling lines through the clipboard, as every window offers them: the
// chosen vehicles' lines copied as text, and lines pasted from elsewhere
// given to the vehicles they name after a preview.
#pragma once

#include <QList>

class EditHistory;
class GameData;
class PastePreview;
class Platform;
class QWidget;

namespace HandlingLineClipboard {

// Puts the vehicles' handling lines on the clipboard, as a save would write
// them (see HandlingPaste::copiedLines).
void copy(const GameData &data, const QList<int> &rows);

// Reads the handling lines on the clipboard and opens the preview of what
// they would do, over every window until it closes; its OK writes them.
// When a line cannot be taken, or the clipboard holds no handling line, a
// message names the line and the reason and nothing opens (nullptr).
// chosenRow is the vehicle chosen in the owner, or -1.
PastePreview *paste(EditHistory &history, int chosenRow, Platform &platform, QWidget *owner);

} // namespace HandlingLineClipboard
