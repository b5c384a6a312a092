#include "ValueMarks.h"

#include "VehicleTableModel.h"

#include <QStringList>

namespace ValueMarks {

QColor tint(const QModelIndex &index)
{
    if (!index.data(VehicleTableModel::WarningRole).toString().isEmpty())
        return WarningTint;
    if (index.data(VehicleTableModel::ChangedRole).toBool())
        return ChangedTint;
    return QColor();
}

QString toolTip(const QModelIndex &index)
{
    QStringList tips;
    if (index.data(VehicleTableModel::ChangedRole).toBool()) {
        const QString saved = index.data(VehicleTableModel::SavedValueRole).toString();
        tips << QStringLiteral("In the file: %1")
                    .arg(saved.isEmpty() ? QStringLiteral("(empty)") : saved);
    }
    const QString warning = index.data(VehicleTableModel::WarningRole).toString();
    if (!warning.isEmpty())
        tips << QStringLiteral("The game may not read this as meant. %1").arg(warning);
    return tips.join(u'\n');
}

} // namespace ValueMarks
