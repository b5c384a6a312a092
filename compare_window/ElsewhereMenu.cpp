#include "ElsewhereMenu.h"

#include "CompareWindow.h"
#include "EditHistory.h"
#include "HandlingLineClipboard.h"
#include "VehicleTableModel.h"

#include <QAction>
#include <QWidget>

ElsewhereMenu::ElsewhereMenu(EditHistory &history, Platform &platform, Rows chosenRows,
                             Row currentRow, QWidget *owner)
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
    connect(m_copyLines, &QAction::triggered, this, [&history, chosenRows] {
        HandlingLineClipboard::copy(history.model().gameData(), chosenRows());
    });
    connect(m_pasteLines, &QAction::triggered, this, [&history, &platform, currentRow, owner] {
        HandlingLineClipboard::paste(history, currentRow(), platform, owner);
    });
    connect(m_compareWithFolder, &QAction::triggered, this, [&history, &platform, owner] {
        CompareWindow::compareWithFolder(history, platform, owner);
    });
    connect(m_compareWithOriginals, &QAction::triggered, this, [&history, &platform, owner] {
        CompareWindow::compareWithOriginals(history, platform, owner);
    });
}

QList<QAction *> ElsewhereMenu::actions() const
{
    return {m_copyLines, m_pasteLines, m_separator, m_compareWithFolder, m_compareWithOriginals};
}
