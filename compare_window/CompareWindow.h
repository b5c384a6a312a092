// The compare window: the vehicles whose values differ from those of another
// game folder, or of the originals the editor kept, a row each with a column
// per value, each differing cell marked and showing the other's value after
// this folder's. It takes the other's values for the selected cells, the
// selected vehicles or everything, each one step of the undo history, and
// lists the vehicles found in only one of the two. Nothing is added or
// removed, and the other's files are only read.
//
// It is a view of the vehicle model like every window: an edit, an undo or a
// take anywhere shows here at once. Its caption is marked while edits wait to
// be saved, as the other windows' are.
#pragma once

#include "FolderComparison.h"

#include <QWidget>

class ComparisonModel;
class EditHistory;
class Platform;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class Session;
class VehicleTableModel;

class CompareWindow : public QWidget
{
    Q_OBJECT

public:
    CompareWindow(Session &session, Platform &platform, FolderComparison comparison,
                  QWidget *parent = nullptr);

    // Asks for a game folder and opens a window on it; nullptr when the user
    // cancels, or when its handling file cannot be read (a message then names
    // the files and the reasons).
    static CompareWindow *compareWithFolder(Session &session, Platform &platform, QWidget *owner);
    // Opens a window on the originals the editor kept of this folder's files.
    static CompareWindow *compareWithOriginals(Session &session, Platform &platform,
                                               QWidget *owner);

    ComparisonModel *model() const { return m_model; }
    QTableView *table() const { return tblDifferences; }

    // The other's values of the selected cells, of every value of the
    // selected vehicles, or of every vehicle; each one undo step, and none
    // when nothing would change.
    void takeSelectedCells();
    void takeSelectedVehicles();
    void takeEverything();

private:
    static CompareWindow *open(Session &session, Platform &platform, FolderComparison comparison,
                               QWidget *owner);
    void buildWindow();
    // The controls' signals, and following the rows on show and the history.
    void connectWindow();
    void addActions();
    QString readText() const;
    void updateCount();
    void showOnlyInOne();
    // The vehicle model's rows of the selected cells, in the table's order.
    QList<int> selectedRows() const;
    // Takes the other's value of each cell that would change, as one step.
    void take(const QList<QPair<int, int>> &cells);

    Session &m_session;
    EditHistory &m_history;
    VehicleTableModel &m_vehicles;
    Platform &m_platform;
    ComparisonModel *m_model;

    QLabel *lblComparedWith = nullptr;
    QCheckBox *chkOnlyDiffering = nullptr;
    QLabel *lblCount = nullptr;
    QTableView *tblDifferences = nullptr;
    QPushButton *cmdTakeCells = nullptr;
    QPushButton *cmdTakeVehicles = nullptr;
    QPushButton *cmdTakeAll = nullptr;
    QPlainTextEdit *txtOnlyInOne = nullptr;
};
