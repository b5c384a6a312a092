// The keys of the one undo history: Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y
// redo, in every window of the editor and whatever has the focus there.
//
// A text field (a line edit, an editable combo box) has a small undo of its
// own and claims these keys before any shortcut sees them. Watching a field
// takes the keys from it: the field no longer claims them, so the window's
// undo and redo shortcuts get them, and the field never runs its own undo,
// even when there is nothing for the history to undo.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class HistoryKeys : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    static QList<QKeySequence> undoKeys();
    static QList<QKeySequence> redoKeys();

    // Takes the undo and redo keys from the field (any widget that handles
    // keys). A filter on the application takes them from every field.
    void watch(QObject *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
