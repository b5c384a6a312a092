// The marks on the fields of the vehicle on show: a value that differs from
// the files as last read or saved stands on a pale tint, and its tooltip
// gives the value in the file; a value the game may not read as meant (see
// ValueCheck) stands on a warning colour, and its tooltip says why. The
// marks only tell: nothing is refused or blocked.
//
// Everything is read from the vehicle model, so the marks are right after
// any change, wherever it was made (a field, an undo, a revert, a save).
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <vector>

class QWidget;
class VehicleTableModel;

class FieldMarks : public QObject
{
    Q_OBJECT

public:
    explicit FieldMarks(const VehicleTableModel &model, QObject *parent = nullptr);

    // The field that shows the column (a line edit or an editable combo box).
    void addField(int column, QWidget *field);

    // Marks every field after the row's values; -1 clears every mark.
    void show(int row);

private:
    struct Field
    {
        int column = -1;
        QWidget *widget = nullptr;
        // What the widget shows now, so that a keystroke restyles nothing
        // that stays the same.
        QColor tint;
        QString toolTip;
    };

    void apply(Field &field, const QColor &tint, const QString &toolTip);

    const VehicleTableModel &m_model;
    std::vector<Field> m_fields;
};
