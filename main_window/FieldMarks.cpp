/*
 * Keeps each registered field with its column. show(row) reads that row's tint and tool tip
 * through ValueMarks and passes them to apply, which touches the widget only where a value differs
 * from what it stored last.
 */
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
    m_fields.push_back(Field{column, field, QColor(), QString()});
}

void FieldMarks::show(int row)
{
    for (Field &field : m_fields) {
        // A negative row gives an invalid index, so every field gets an invalid colour and an
        // empty tool tip, which clears its marks.
        const QModelIndex index = row < 0 ? QModelIndex() : m_model.index(row, field.column);
        apply(field, index.isValid() ? ValueMarks::tint(index) : QColor(),
              index.isValid() ? ValueMarks::toolTip(index) : QString());
    }
}

void FieldMarks::apply(Field &field, const QColor &tint, const QString &toolTip)
{
    QWidget *widget = field.widget;
    // The tint alone: a bold text is wider, and would no longer fit the
    // narrow fields, such as the flags.
    if (tint != field.tint) {
        // Starting from a default palette means an invalid tint restores the default Base colour
        // and removes an earlier tint.
        QPalette palette;
        if (tint.isValid())
            palette.setColor(QPalette::Base, tint);
        widget->setPalette(palette);
    }
    if (toolTip != field.toolTip)
        widget->setToolTip(toolTip);
    field.tint = tint;
    field.toolTip = toolTip;
}
