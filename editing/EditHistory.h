// The one undo history of the editor. Every change of a value, wherever it is
// made (a field, a choice list, the flags editor, a table cell, a batch of
// cells, a revert), is a step here, and a step holds the lines of each
// vehicle it changed as they were before and after, so that undoing it puts
// back exactly the bytes that stood there.
//
// Every window of the editor adds undoAction() and redoAction() to itself,
// which gives it the history's keys, and hands its text fields to keys() so
// that their own small undo does not compete.
#pragma once

#include "GameData.h"
#include "VehicleChange.h"

#include <QList>
#include <QObject>
#include <QString>

class HistoryKeys;
class QAction;
class QUndoStack;
class VehicleTableModel;

class EditHistory : public QObject
{
    Q_OBJECT

public:
    // A cell and the text to write into it.
    struct Cell
    {
        int row = -1;
        int column = -1;
        QString text;
    };
    // A cell and its value as the files hold it (code page 1252).
    struct Value
    {
        int row = -1;
        int column = -1;
        QByteArray bytes;
    };

    EditHistory(VehicleTableModel &model, QObject *parent = nullptr);

    QUndoStack *stack() const { return m_stack; }
    VehicleTableModel &model() const { return m_model; }

    // Undo and redo, with their keys (HistoryKeys) as shortcuts, enabled and
    // named after the step they would take back or make again.
    QAction *undoAction() const { return m_undo; }
    QAction *redoAction() const { return m_redo; }
    // The filter that takes the undo and redo keys from text fields.
    HistoryKeys &keys() const { return *m_keys; }

    // One cell, as one step. Keystrokes (typing) in one cell of one vehicle
    // that follow each other merge into one step. False, changing nothing,
    // when the model refuses the text or the vehicle has no place for it.
    bool setValue(int row, int column, const QString &text, bool typing = false);

    // Many cells as one step, all or nothing: when any cell refuses its
    // text, nothing is changed and *refused (if given) is that cell. No
    // vehicle is shown: only the lines holding the cells change (see
    // VehicleTableModel::setValue).
    bool setValues(const QList<Cell> &cells, const QString &description, Cell *refused = nullptr);
    // The same of values already in the files' bytes, which spares a batch
    // that reads and writes values, such as scaling a column, decoding and
    // encoding each one.
    bool setValues(const QList<Value> &values, const QString &description,
                   Value *refused = nullptr);

    // Puts one value back as the files hold it, as one step; false, and no
    // step, when it already is.
    bool revertValue(int row, int column);

    // Puts the lines of the vehicles whose values differ from the files as
    // they were last read or saved, as one step (none when no value
    // differs). A vehicle whose lines only differ in their blanks, from
    // being shown, is left as it is.
    void revertVehicles(const QList<int> &rows, const QString &description);
    // The same for every vehicle; the cost grows with the vehicles changed,
    // not with the length of the list.
    void revertAllVehicles(const QString &description);

    // Forgets every step (a new game folder was loaded).
    void clear();

    // Whether any vehicle's values differ from the files as last read or
    // saved: work that a save would keep and closing would lose. Where the
    // history stands where the files were loaded or saved (or has come back
    // there), nothing differs; elsewhere the values are compared with the
    // files (GameData::HasChanges).
    bool hasUnsavedChanges() const;
    // The files were saved from the values as they stand.
    void markSaved();

signals:
    // An undo or redo is about to change these vehicles (model rows, the
    // first the one the step began with); the editor window shows that one
    // first when it is not the one on show.
    void aboutToChange(const QList<int> &rows);
    // An undo or redo has changed these vehicles, and the model has told
    // its views; the windows bring a changed value into sight.
    void changed(const QList<int> &rows);
    // After every step made, undone or redone, and after a load or a save:
    // what hasUnsavedChanges() now gives. The windows mark their captions.
    void unsavedChanged(bool unsaved);

private:
    bool changeValue(int row, int column, const QString &text, const QString &description,
                     bool typing);
    // The first value that the model refuses or that has no place, or -1.
    qsizetype firstRefused(const QList<Value> &values) const;
    // Writes values already checked, as one step.
    void write(const QList<Value> &values, const QString &description);
    // One step of changes already made (see VehicleChange); typingCell is the
    // column typed into, or -1.
    void push(QList<VehicleChange::Row> rows, const QString &description, int typingCell);
    // Reverts those of the rows whose values differ from the files.
    void revertChanged(const QList<int> &rows, const QString &description);

    VehicleTableModel &m_model;
    QUndoStack *m_stack;
    QAction *m_undo;
    QAction *m_redo;
    HistoryKeys *m_keys;
    // The first vehicle of the step last made, undone or redone.
    int m_lastRow = -1;
};
