#include "FieldMarks.h"

#include "ValueMarks.h"
#include "VehicleTableModel.h"

#include <QWidget>

FieldMarks::FieldMarks(const VehicleTableModel &model, QObject *parent)
    : QObject(parent), m_model(model)
{
}

void FieldMarks::addField(int column, QWidget *field)
{
    m_fields.push_back(Field{column, field, false, QString(), QString()});
}

void FieldMarks::show(int row)
{
    for (Field &field : m_fields) {
        if (row < 0) {
            apply(field, false, QString(), QString());
            continue;
        }
        const QModelIndex index = m_model.index(row, field.column);
        const bool changed = index.data(VehicleTableModel::ChangedRole).toBool();
        const QString warning = index.data(VehicleTableModel::WarningRole).toString();
        apply(field, changed, warning, ValueMarks::toolTip(index));
    }
}

void FieldMarks::apply(Field &field, bool changed, const QString &warning, const QString &toolTip)
{
    QWidget *widget = field.widget;
    // The tint alone: a bold text is wider, and would no longer fit the
    // narrow fields, such as the flags.
    if (changed != field.changed || warning.isEmpty() != field.warning.isEmpty()) {
        QPalette palette = widget->palette();
        if (!warning.isEmpty())
            palette.setColor(QPalette::Base, ValueMarks::WarningTint);
        else if (changed)
            palette.setColor(QPalette::Base, ValueMarks::ChangedTint);
        else
            palette = QPalette();
        widget->setPalette(palette);
    }
    if (toolTip != field.toolTip)
        widget->setToolTip(toolTip);
    field.changed = changed;
    field.warning = warning;
    field.toolTip = toolTip;
}
