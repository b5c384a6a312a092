// The "All Vehicles" window: every vehicle of the list in one table, a row
// each in list order, a column for each value and wheel field, with the
// labels' captions and help texts as the column headers. It sorts by any
// column, filters by name, edits cells as the editor window edits its
// fields, and changes many cells at once (set, scale, revert, paste), each
// change one step of the one undo history. Its caption is marked while edits
// wait to be saved, as the editor window's is.
//
// It is a view of the vehicle model that the editor window also shows, so a
// change made in either appears in both at once. It knows nothing of the
// editor window: rowChosen and showRow are how the two follow each other.
#pragma once

#include "EditHistory.h"

#include <QModelIndex>
#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QTableView;
class Platform;
class Session;
class VehicleSortProxy;
class VehicleTableModel;

class VehicleTableWindow : public QWidget
{
    Q_OBJECT

public:
    // Questions and messages go through platform.
    VehicleTableWindow(Session &session, Platform &platform, QWidget *parent = nullptr);
    ~VehicleTableWindow() override;

    // The window's name, the title of its questions and messages too.
    static QString title() { return QStringLiteral("All Vehicles"); }

    QTableView *table() const { return tblVehicles; }
    VehicleSortProxy *proxy() const { return m_proxy; }

    // Selects the vehicle model's row, when the filter shows it.
    void showRow(int row);

    // The operations of the context menu and of their keys, on the
    // selected cells (paste: from the current cell on). Each is one undo
    // step, or nothing at all when a cell refuses its text
    // (VehicleTableBatch.cpp).
    void setSelectedTo();
    void scaleSelected();
    void revertSelected();
    void copySelected();
    void paste();

signals:
    // The user made another vehicle the current one (a model row).
    void rowChosen(int row);
    // The user asked for the chart of the vehicles on show (Ctrl+G).
    void chartRequested();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void buildWindow();
    void fitColumns();
    void addActions();
    void addUndoKeys();
    void restoreSettings();
    void saveSettings() const;
    void updateCount();
    void currentChanged(const QModelIndex &current);
    // An undo or redo scrolls to the first cell it changed in the table's
    // order: in the first of its rows on show, the first changed column.
    void stepAboutToChange(const QList<int> &rows);
    void stepChanged();
    QStringList valuesOf(int row) const;

    // The selected cells as the vehicle model's rows and columns, in the
    // table's order, their texts left empty; cells with no place for a
    // value (no definition line for the wheel fields) left out.
    QList<EditHistory::Cell> selectedCells() const;
    // Writes the cells as one step; false, with a message naming the cell,
    // when one refuses its text.
    bool apply(const QList<EditHistory::Cell> &cells, const QString &description);
    bool apply(const QList<EditHistory::Value> &values, const QString &description);
    void warnRefused(int row, int column, const QString &text);
    QString cellName(int row, int column) const;
    void warn(const QString &text);

    VehicleTableModel &m_vehicles;
    EditHistory &m_history;
    Platform &m_platform;
    VehicleSortProxy *m_proxy = nullptr;
    bool m_following = false;
    // The width of each column as fitted to its header and values when the
    // window was made; a width that differs was set by the user.
    QList<int> m_fittedWidths;
    // The vehicle model's row that the undo or redo under way changes first
    // in the table's order, and its values before.
    int m_stepRow = -1;
    QStringList m_stepValues;

    QLineEdit *txtFilter = nullptr;
    QLabel *lblCount = nullptr;
    QTableView *tblVehicles = nullptr;
};
