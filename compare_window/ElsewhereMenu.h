// The entries that take values from elsewhere, as the vehicle list's context
// menu and the All Vehicles window offer them: copying the chosen vehicles'
// handling lines, pasting lines, and comparing this folder with another or
// with the originals the editor kept. The owner adds them where it offers
// them and gives them keys where it has any.
#pragma once

#include <QList>
#include <QObject>

#include <functional>

class Platform;
class Session;
class QAction;
class QWidget;

class ElsewhereMenu : public QObject
{
    Q_OBJECT

public:
    // The owner's chosen vehicles (model rows) to copy, and the one vehicle
    // that a single pasted line may go to (-1 for none).
    using Rows = std::function<QList<int>()>;
    using Row = std::function<int()>;

    ElsewhereMenu(Session &session, Platform &platform, Rows chosenRows, Row currentRow,
                  QWidget *owner);

    QAction *copyLines() const { return m_copyLines; }
    QAction *pasteLines() const { return m_pasteLines; }
    QAction *compareWithFolder() const { return m_compareWithFolder; }
    QAction *compareWithOriginals() const { return m_compareWithOriginals; }

    // All four in menu order, a separator before the comparisons.
    QList<QAction *> actions() const;

    // Adds the entries to a menu, or to a widget whose context menu shows
    // its actions, after a separator. With keys, copying and pasting lines
    // take Ctrl+Shift+C and Ctrl+Shift+V wherever the focus is in the
    // widget, so that a cell being edited keeps its own Ctrl+C and Ctrl+V.
    enum class Keys { No, Yes };
    void addTo(QWidget *widget, Keys keys);

private:
    QAction *m_copyLines;
    QAction *m_pasteLines;
    QAction *m_separator;
    QAction *m_compareWithFolder;
    QAction *m_compareWithOriginals;
};
