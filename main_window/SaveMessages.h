// What the editor tells the user after a save: the text of the message for a
// save's result, naming the files, the reasons, and what became of the edits.
#pragma once

#include "GameFiles.h"

#include <QString>

namespace SaveMessages {

// The confirmation of a save that wrote every file.
QString savedText();

// The message for any other result: a save that left a file alone, or one
// that failed. Empty for a save that wrote every file.
QString problemText(const SaveResult &result);

// The question asked when another program changed the files.
QString changedOnDiskQuestion(const SaveResult &result);

} // namespace SaveMessages
