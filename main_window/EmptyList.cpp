/*
 * Builds the empty-list reason from the loaded data and puts it on the combo box as placeholder
 * and tool tip.
 */
#include "EmptyList.h"

#include "GameData.h"
#include "HelpTip.h"

#include <QComboBox>
#include <QDir>

QString EmptyListReason(const GameData &data)
{
    const QString folder = QDir::toNativeSeparators(data.GameDir());
    const QString file =
        QDir::toNativeSeparators(QDir(data.GameDir()).relativeFilePath(data.HandlingPath()));
    // A read failure comes first and carries its error; a file read without error gets the
    // no-vehicles text.
    if (!data.HandlingReadOk())
        return QStringLiteral("Cannot read %1 under %2: %3")
            .arg(file, folder, data.HandlingReadError());
    return QStringLiteral("No vehicles in %1 under %2").arg(file, folder);
}

void ExplainEmptyList(QComboBox *list, const GameData &data)
{
    const QString reason = list->count() == 0 ? EmptyListReason(data) : QString();
    list->setPlaceholderText(reason);
    SetHelpTip(list, reason);
}
