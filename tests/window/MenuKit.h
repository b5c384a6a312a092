// Context menus as a user opens and uses them: a right click on a widget,
// then a click on an entry of the menu that pops up.
#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

namespace MenuKit {

// Right-clicks the widget at pos (its centre when not given) and returns the
// menu that opened, or null. QTest's mouse clicks reach the widget without
// the context menu event that the platform adds to a right click, so that
// event is sent as the platform sends it.
inline QMenu *openContextMenu(QWidget *widget, QPoint pos = QPoint())
{
    if (pos.isNull())
        pos = widget->rect().center();
    QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, pos);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu || !QTest::qWaitForWindowExposed(menu))
        return nullptr;
    return menu;
}

inline QAction *findAction(const QMenu *menu, const QString &name)
{
    for (QAction *action : menu->actions()) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

// Chooses the menu's entry of that action as a user does with the keys: it
// becomes the active entry and Return takes it, which every Qt release
// handles alike (a click straight after the menu opens is ignored by some).
// False when the menu lacks the entry or it is disabled.
inline bool clickEntry(QMenu *menu, const QString &name)
{
    QAction *action = findAction(menu, name);
    if (!action || !action->isEnabled())
        return false;
    menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_Return);
    return QTest::qWaitFor([menu] { return !menu->isVisible(); });
}

} // namespace MenuKit
