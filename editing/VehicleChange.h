// One step of the undo history: the lines of each vehicle it changed, as
// they were before and after.
#pragma once

#include "GameData.h"

#include <QList>
#include <QUndoCommand>

#include <functional>

class VehicleTableModel;

class VehicleChange : public QUndoCommand
{
public:
    struct Row
    {
        int row = -1;
        GameData::VehicleState before;
        GameData::VehicleState after;
    };

    // Keystrokes into the same cell merge into one step.
    static constexpr int TypingId = 1;

    // Told the model rows of the vehicles an undo or redo changes, the
    // step's first row first.
    using Notify = std::function<void(const QList<int> &rows)>;

    // rows hold each vehicle's lines before and after a change already made.
    // typingCell is the column typed into, or -1 for a step of its own.
    // aboutToChange is called before an undo or redo changes the vehicles,
    // changed after the model has told its views.
    VehicleChange(VehicleTableModel &model, QList<Row> rows, const QString &text, int typingCell,
                  Notify aboutToChange, Notify changed);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    void apply(bool after);
    void updateObsolete();

    VehicleTableModel &m_model;
    QList<Row> m_rows;
    int m_typingCell;
    Notify m_aboutToChange;
    Notify m_changed;
    bool m_done = true; // the change was made before the step was pushed
};
