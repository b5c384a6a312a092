#include "HistoryKeys.h"

#include <QKeyEvent>

namespace {

bool isHistoryKey(const QKeyEvent &event)
{
    // The field's own bindings of the platform, and those the history adds.
    if (event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo))
        return true;
    // Asked of every key pressed in every watched field.
    static const QList<QKeySequence> undo = HistoryKeys::undoKeys();
    static const QList<QKeySequence> redo = HistoryKeys::redoKeys();
    const QKeySequence pressed(event.keyCombination());
    return undo.contains(pressed) || redo.contains(pressed);
}

} // namespace

QList<QKeySequence> HistoryKeys::undoKeys()
{
    return {QKeySequence(Qt::CTRL | Qt::Key_Z)};
}

QList<QKeySequence> HistoryKeys::redoKeys()
{
    return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)};
}

void HistoryKeys::watch(QObject *field)
{
    field->installEventFilter(this);
}

bool HistoryKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (isHistoryKey(*static_cast<QKeyEvent *>(event))) {
            // Not claimed: the shortcut of the window's undo or redo runs.
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress:
        // Reaches the field only when no shortcut took it (nothing to undo).
        if (isHistoryKey(*static_cast<QKeyEvent *>(event)))
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
