/*
 * Turns a SaveResult into the text shown to the user, with its own wording for each status. Paths
 * appear with native separators, and a list of paths has one path to a line. Every message about a
 * save that wrote nothing ends by saying that the edits are still in the editor.
 */
#include "SaveMessages.h"

#include "Cp1252.h"
#include "VehicleColumns.h"

#include <QDir>
#include <QStringList>

namespace {

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString natives(const QStringList &paths)
{
    QStringList result;
    for (const QString &path : paths)
        result << native(path);
    // For example, two paths "a" and "b" become "a\nb".
    return result.join(QStringLiteral("\n"));
}

const QString EditsKept = QStringLiteral("Your changes are kept in the editor.");

} // namespace

namespace SaveMessages {

QString savedText()
{
    return QStringLiteral("File Saved Successfully!");
}

QString problemText(const SaveResult &result)
{
    switch (result.status) {
    case SaveResult::Status::Saved: {
        // A save that wrote every file has nothing to report, so the caller gets an empty text and
        // shows savedText instead.
        if (result.leftAlone.isEmpty())
            return QString();
        // Each file left alone adds a blank line, a sentence with its path, and its reason.
        QString text = QStringLiteral("Saved:\n%1\n").arg(natives(result.savedPaths));
        for (const SaveResult::LeftAlone &file : result.leftAlone)
            text += QStringLiteral("\nNot saved: %1 could not be read when the game directory was "
                                   "opened, so it is left as it is.\n%2\n")
                        .arg(native(file.path), file.reason);
        return text;
    }
    case SaveResult::Status::InvalidValue: {
        // The vehicle's name is decoded from its code page bytes, and the field is named by its
        // column name.
        return QStringLiteral("Nothing was saved: the value of \"%1\" of the vehicle %2 is empty "
                              "or holds a blank, and the game could not read the line back.\n\n%3")
            .arg(VehicleColumn::name(result.field), Cp1252::decode(result.vehicle), EditsKept);
    }
    case SaveResult::Status::NotReadAtStart:
        return QStringLiteral("Nothing was saved: %1 could not be read when the game directory "
                              "was opened, so it is not written over.\n\n%2")
            .arg(native(result.path), result.reason);
    case SaveResult::Status::RollbackFailed:
        return QStringLiteral("The save failed halfway.\n\n%1 could not be written: %2\n\n"
                              "These files already held the new text, and putting their old text "
                              "back failed too (%3), so they now hold your edits:\n%4\n\n"
                              "%1 still holds its old text.\n\n%5")
            .arg(native(result.path), result.reason, result.rollbackReason,
                 natives(result.newTextPaths), EditsKept);
    // Both statuses leave the switch and share the general text below.
    case SaveResult::Status::ChangedOnDisk:
    case SaveResult::Status::Failed:
        break;
    }
    // This text is also reached for any status value that the switch does not list.
    return QStringLiteral("Nothing was saved: %1 could not be written.\n\n%2\n\n%3")
        .arg(native(result.path), result.reason, EditsKept);
}

QString changedOnDiskQuestion(const SaveResult &result)
{
    return QStringLiteral("Another program has changed these files since they were read:\n\n"
                          "%1\n\nOverwrite them with the editor's data?")
        .arg(natives(result.changedPaths));
}

} // namespace SaveMessages
