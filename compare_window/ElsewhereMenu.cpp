/*
 * Builds the entries for copying and pasting handling lines and for opening compare windows, as
 * actions owned by the widget that offers them. The owner passes callbacks for its chosen rows and
 * its current row, and each entry calls them when triggered, not when it is built. addTo puts the
 * entries on a widget and can give copy and paste their keys.
 */
#include "ElsewhereMenu.h"

#include "CompareWindow.h"
#include "HandlingLineClipboard.h"
#include "Session.h"

#include <QAction>
#include <QWidget>

// Every action is parented to the owner, and so is this object, so they are deleted with it.
// session and platform are captured by reference, so they must outlive the owner.
ElsewhereMenu::ElsewhereMenu(Session &session, Platform &platform, Rows chosenRows, Row currentRow,
                             QWidget *owner)
    : QObject(owner), m_copyLines(new QAction(QStringLiteral("Copy handling lines"), owner)),
      m_pasteLines(new QAction(QStringLiteral("Paste handling lines..."), owner)),
      m_separator(new QAction(owner)),
      m_compareWithFolder(new QAction(QStringLiteral("Compare with another folder..."), owner)),
      m_compareWithOriginals(new QAction(QStringLiteral("Compare with the kept originals"), owner))
{
    m_copyLines->setObjectName(QStringLiteral("actCopyHandlingLines"));
    m_pasteLines->setObjectName(QStringLiteral("actPasteHandlingLines"));
    m_separator->setSeparator(true);
    m_compareWithFolder->setObjectName(QStringLiteral("actCompareWithFolder"));
    m_compareWithOriginals->setObjectName(QStringLiteral("actCompareWithOriginals"));
    connect(m_copyLines, &QAction::triggered, this,
            [&session, chosenRows] { HandlingLineClipboard::copy(session.data(), chosenRows()); });
    connect(m_pasteLines, &QAction::triggered, this, [&session, &platform, currentRow, owner] {
        HandlingLineClipboard::paste(session.history(), currentRow(), platform, owner);
    });
    connect(m_compareWithFolder, &QAction::triggered, this, [&session, &platform, owner] {
        CompareWindow::compareWithFolder(session, platform, owner);
    });
    connect(m_compareWithOriginals, &QAction::triggered, this, [&session, &platform, owner] {
        CompareWindow::compareWithOriginals(session, platform, owner);
    });
}

QList<QAction *> ElsewhereMenu::actions() const
{
    return {m_copyLines, m_pasteLines, m_separator, m_compareWithFolder, m_compareWithOriginals};
}

void ElsewhereMenu::addTo(QWidget *widget, Keys keys)
{
    // The keys are set on the shared actions themselves, so they stay once any addTo call has
    // asked for them.
    if (keys == Keys::Yes) {
        m_copyLines->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        m_pasteLines->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
        for (QAction *action : {m_copyLines, m_pasteLines})
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    // A new separator is made for each widget, placed before the entries. m_separator is the one
    // that falls between paste and the comparisons.
    auto *separator = new QAction(widget);
    separator->setSeparator(true);
    widget->addAction(separator);
    widget->addActions(actions());
}
